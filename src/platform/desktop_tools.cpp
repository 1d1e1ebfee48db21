/*
 * Maps each desktop tool to a fixed, ordered list of program names, tries them in turn through the
 * Launcher until one starts, and builds the message shown when none does. The lists are
 * function-local statics, so the returned references stay valid and the starters and the messages
 * read the same order.
 */
#include "platform/desktop_tools.h"

namespace qw::platform {

const std::vector<std::string>& DesktopToolPrograms(DesktopTool tool) {
  static const std::vector<std::string> calculators{"gnome-calculator", "kcalc", "galculator", "mate-calc",
                                                    "qalculate-gtk", "xcalc"};
  static const std::vector<std::string> editors{"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad",
                                                "pluma", "xed", "featherpad", "leafpad"};
  static const std::vector<std::string> paint{"kolourpaint", "pinta", "drawing", "mtpaint", "gnome-paint"};
  switch (tool) {
    case DesktopTool::Calculator: return calculators;
    case DesktopTool::TextEditor: return editors;
    // Paint breaks out so the function returns the paint list after the switch, which also covers
    // any value not named in it.
    case DesktopTool::Paint: break;
  }
  return paint;
}

std::string DesktopToolMissingMessage(DesktopTool tool) {
  const char* what = tool == DesktopTool::Calculator   ? "a calculator"
                     : tool == DesktopTool::TextEditor ? "a text editor"
                                                       : "a paint program";
  std::string names;
  // The separator goes before every name but the first, so for Paint the list reads "kolourpaint,
  // pinta, drawing, mtpaint, gnome-paint".
  for (const std::string& p : DesktopToolPrograms(tool)) names += (names.empty() ? "" : ", ") + p;
  return std::string("Woops. According to this desktop, you don't have ") + what +
         " installed (Quillworth looks for " + names + ").";
}

bool StartDesktopTool(Launcher& launcher, DesktopTool tool) {
  // StartProgram answers false when a program could not be started, so the loop moves on and the
  // first success ends it.
  for (const std::string& p : DesktopToolPrograms(tool))
    if (launcher.StartProgram(p, {})) return true;
  return false;
}

bool ShowTextFile(Launcher& launcher, const std::string& path) {
  for (const std::string& p : DesktopToolPrograms(DesktopTool::TextEditor))
    if (launcher.StartProgram(p, {path})) return true;
  return false;
}

std::string TextFileViewerMissingMessage(const std::string& path) {
  // The editor message ends in ")." and the two spaces separate the sentence about the file.
  return DesktopToolMissingMessage(DesktopTool::TextEditor) + "  So " + path + " cannot be shown.";
}

}  // namespace qw::platform
