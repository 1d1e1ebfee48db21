#pragma once
// The geometry tools' windows as the main window's TOOLS_geometry commands open them.
namespace qw {

// Registers "frmCamber" (loaded, shown and repainted), "frmSlopeAnalysis" and "frmCustomX".
void RegisterGeometryToolWindows();
// The open meanline tool, told to apply its present modification to a new airfoil (no
// pending action); nothing when it is not open.
void ReapplyMeanlineTool();
// Selects a tab of the open meanline tool as the user would; false when it is not open.
bool SelectMeanlineTab(int tab);

}  // namespace qw
