#pragma once
// Starting other programs and opening documents or pages with the desktop's default program.
// Arguments always travel as a list: nothing is ever handed to a shell, so a path with blanks
// or quotes in it stays one argument.
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace qw::platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts program with the arguments, detached; false when it could not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;
  // Opens a file or a URL with the desktop's default program; false when that failed.
  virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
};

// The page of a help topic: <share folder>/help/html/<topic>.htm.
std::string HelpTopicPath(const std::string& shareFolder, const std::string& topic);

// Opens the topic page in the desktop's browser. When the help is not installed (the page
// does not exist) or the browser cannot be started, says so in a message box instead.
// Returns whether the page was handed to the browser.
bool OpenHelpTopic(Launcher& launcher, Dialogs& dialogs, const std::string& shareFolder,
                   const std::string& topic);

}  // namespace qw::platform
