#pragma once
// The application context that every window can reach: the workspace, the platform services,
// the main window and its window registry, and how the program ends. main() fills it with
// the real services; window tests fill it with doubles (see tests/support/test_app.h).
#include <functional>
#include <memory>
#include <string>

#include "common/numtext.h"
#include "platform/beeper.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/registry.h"
#include "ui/window_commands.h"

class QWidget;

namespace qw::platform {
class Clipboard;
}

namespace qw {

// The shell owns the workspace; windows that read its parts include app/workspace.h themselves.
struct Workspace;

namespace ui {
class WindowRegistry;
}

struct App {
  Workspace* ws = nullptr;
  platform::Dialogs* dialogs = nullptr;
  platform::Registry* registry = nullptr;
  platform::Beeper* beeper = nullptr;
  platform::Launcher* launcher = nullptr;
  platform::Clipboard* clipboard = nullptr;
  QWidget* mainForm = nullptr;            // the main window
  ui::WindowRegistry* windows = nullptr;   // the main window's
  // What the main window's commands open, and how a family regenerates its airfoil.
  // The shell sets the keys of the two registries by type code (app/qt/program_windows.h).
  ui::WindowCommands familyWindows;                                // by type code
  ui::WindowCommands toolWindows = ui::ToolWindowCommands();       // by window name
  ui::WindowCommands regenerations;                                // by type code
  std::string shareFolder;                 // help pages and images
  // Ends the program (quits the event loop); tests record the call instead.
  std::function<void()> endProgram;
  // The locale's number format, current while the application holds it (set at start-up).
  std::shared_ptr<num::NumberFormatScope> numberFormat;
};

// The one context of this process.
App& TheApp();

// Shortcuts.
inline Workspace& WS() { return *TheApp().ws; }
inline platform::Dialogs& Dlg() { return *TheApp().dialogs; }
inline ui::WindowRegistry& Windows() { return *TheApp().windows; }

// Opens a help topic page (<share>/help/html/<topic>.htm) in the desktop's browser, or says
// that the help is not installed. Every help button calls this.
void ShowHelpTopic(const std::string& topic);

// Shows a text file in a text viewer of the desktop, or says which viewers were tried. Every
// "view the file" button calls this.
void ShowTextFileOrSay(const std::string& path);

}  // namespace qw
