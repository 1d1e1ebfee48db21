#pragma once
// The desktop's own calculator, text editor and paint program, which the tools menu starts.
// Each is the first of a short list of common programs that starts; started with an argument
// list, never through a shell.
#include <string>
#include <vector>

#include "platform/launcher.h"

namespace qw::platform {

enum class DesktopTool { Calculator, TextEditor, Paint };

// The programs tried, in order.
const std::vector<std::string>& DesktopToolPrograms(DesktopTool tool);
// What the user is told when none of them starts.
std::string DesktopToolMissingMessage(DesktopTool tool);
// Starts the first program of the list that starts; false when none did.
bool StartDesktopTool(Launcher& launcher, DesktopTool tool);

// Shows a text file: the first text editor of the list that starts, given the file's path as
// its one argument; false when none did.
bool ShowTextFile(Launcher& launcher, const std::string& path);
// What the user is told when no text editor started: the editors tried and the file.
std::string TextFileViewerMissingMessage(const std::string& path);

}  // namespace qw::platform
