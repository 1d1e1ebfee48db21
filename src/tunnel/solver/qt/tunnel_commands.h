#pragma once
// The tunnel's windows as the main window's TOOLS_analysis commands open them, and the busy
// test other code asks before it regenerates the airfoil.
namespace qw {

// Registers "frmWindTunnel" (a tunnel window that is computing refuses to close) and
// "BLOptions" with the main window's tool windows.
void RegisterTunnelWindows();
// True while the tunnel window runs an analysis or a sweep: the airfoil arrays it reads must
// not be regenerated meanwhile (its progress window is modal, so user commands cannot reach
// them; code that regenerates on its own can ask here).
bool TunnelBusy();

}  // namespace qw
