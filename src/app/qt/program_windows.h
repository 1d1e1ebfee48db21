#pragma once
// Registers every family and tool window of the program with the main window's commands
// (family_registry.h, tool_registry.h) and the construction parameters' regeneration
// (frmGeometryProperties.h). Runs once, when the first main window is made.
//
// The registrations are named here, not left to a static object in each window's .cpp: the
// windows build into a static library, and the linker leaves out of the program an object
// file that nothing refers to, together with any registration inside it. A window that lands
// adds its lines to program_windows.cpp, e.g.
//   RegisterFamilyWindow<NACA4>("N4");
//   RegisterAirfoilWindow<NACA4>("N4");
//   RegisterToolWindow<BLOptions>();
namespace qw {

void RegisterProgramWindows();

}  // namespace qw
