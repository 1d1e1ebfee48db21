/*
 * Builds the path of a help page under the share folder and hands it to the desktop's default
 * program, telling the user in a message box when the page is absent or cannot be opened.
 */
#include "platform/launcher.h"

#include <filesystem>
#include <system_error>

namespace qw::platform {

namespace fs = std::filesystem;

std::string HelpTopicPath(const std::string& shareFolder, const std::string& topic) {
  return (fs::path(shareFolder) / "help" / "html" / (topic + ".htm")).string();
}

bool OpenHelpTopic(Launcher& launcher, Dialogs& dialogs, const std::string& shareFolder,
                   const std::string& topic) {
  std::string page = HelpTopicPath(shareFolder, topic);
  // With the error_code overload, is_regular_file gives false instead of throwing, so an
  // unreadable or absent page gets the not-installed message.
  std::error_code ec;
  if (!fs::is_regular_file(page, ec)) {
    dialogs.MsgBox("The help pages are not installed, so the help topic \"" + topic +
                       "\" cannot be shown.  It was looked for here:\n" + page,
                   Buttons::OK, kMessageTitle, Icon::Information);
    return false;
  }
  if (!launcher.OpenDocument(page)) {
    dialogs.MsgBox("The help page could not be opened in a browser:\n" + page, Buttons::OK,
                   kMessageTitle, Icon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace qw::platform
