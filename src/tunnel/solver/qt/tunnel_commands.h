#pragma once
// The main window's TOOLS_analysis commands of the tunnel: "&Virtual Wind Tunnel" and
// "Boundary Layer Calc Options".
namespace qw {

class fMainForm;

inline constexpr const char* kNoAirfoilToEvaluate = "You have to create an airfoil before you can evaluate it.";

// Closes an open tunnel window, refuses when no airfoil exists, else opens a fresh one.
// A tunnel window that is computing is left alone.
void mnuWindTunnel_Click();
// Shows the boundary-layer options window, loading it when needed.
void mnuBLO_Click();
// True while the tunnel window runs an analysis or a sweep: the airfoil arrays it reads must
// not be regenerated meanwhile (its progress window is modal, so user commands cannot reach
// them; code that regenerates on its own can ask here).
bool TunnelBusy();
// Connects both commands to the main window's menu items.
void ConnectTunnelCommands(fMainForm& form);

}  // namespace qw
