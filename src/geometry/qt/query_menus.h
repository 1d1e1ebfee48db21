#pragma once
// The two query commands of the main window's TOOLS_geometry menu, "Query Nose Radius"
// (mnuNoseRadius) and "Query Airfoil Area, CG, Arc-Length" (mnuArea). The main window connects
// them once with ConnectQueryMenus(*this).
namespace qw {

class fMainForm;

void mnuNoseRadius_Click();
void mnuArea_Click();
void ConnectQueryMenus(fMainForm& form);

}  // namespace qw
