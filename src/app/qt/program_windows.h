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
namespace qw {

void RegisterProgramWindows();

}  // namespace qw
