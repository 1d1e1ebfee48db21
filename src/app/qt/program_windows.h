#pragma once
// Registers every family and tool window of the program with the shell context's command
// registries (ui/window_commands.h): the family and tool commands, and the construction
// parameters' regeneration. Runs whenever a main window is made (registering again replaces).
//
// The registrations are named here, not left to a static object in each window's .cpp: the
// windows build into a static library, and the linker leaves out of the program an object
// file that nothing refers to, together with any registration inside it. A window that lands
// adds its lines to program_windows.cpp (ui/register_windows.h), e.g.
//   ui::RegisterFamilyWindow<NACA4>("N4");
//   ui::RegisterAirfoilWindow<NACA4>("N4");
//   ui::RegisterToolWindow<BLOptions>();
#include <string>
#include <vector>

#include "ui/window_commands.h"

namespace qw {

// Sets the family and regeneration registries to the airfoils' type codes, then registers.
void RegisterProgramWindows();

// The type codes that name a window able to regenerate the current airfoil, with the window's
// name.
struct TypeCodeWindow {
  const char* code;
  const char* window;
};
const std::vector<TypeCodeWindow>& TypeCodeWindows();
// The window a type code names ("" for none).
std::string TypeCodeWindowName(const std::string& code);

// Keys the registry by the type codes of TypeCodeWindows(), which also name its windows; an
// entry under any other key goes. RegisterProgramWindows does this to the family windows and
// the regenerations.
void KeyByTypeCodes(ui::WindowCommands& registry);

}  // namespace qw
