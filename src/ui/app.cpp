#include "ui/app.h"

namespace qw {

App& TheApp() {
  static App app;
  return app;
}

void ShowHelpTopic(const std::string& topic) {
  App& a = TheApp();
  if (!a.launcher || !a.dialogs) return;
  platform::OpenHelpTopic(*a.launcher, *a.dialogs, a.shareFolder, topic);
}

}  // namespace qw
