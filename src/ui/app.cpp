/*
 * Keeps the process's one application context, built on first use, and the help and text-viewer
 * actions that go through its services.
 */
#include "ui/app.h"

#include "platform/desktop_tools.h"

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

void ShowTextFileOrSay(const std::string& path) {
  App& a = TheApp();
  // No launcher, or a viewer that cannot show the file, ends in an exclamation message box naming
  // the file.
  if (!a.launcher || !platform::ShowTextFile(*a.launcher, path))
    a.dialogs->MsgBox(platform::TextFileViewerMissingMessage(path), platform::Buttons::OK, platform::kMessageTitle,
                      platform::Icon::Exclamation);
}

}  // namespace qw
