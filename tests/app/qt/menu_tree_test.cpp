// The main window's menus as a user sees them on a fresh start: every menu and item in order,
// with its name, caption and whether it can be chosen.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>

#include "app/qt/fMainForm.h"
#include "support/test_app.h"

namespace qw {
namespace {

// Walks the actions depth first and writes one line for each: two spaces of indent per level, the
// object name, the caption in quotes, then " separator", " off" and " hidden" in that order for
// whichever apply. A submenu's items are written right after their parent's line. Each item's "
// off" reflects only its own enabled flag. So "mnuNew" at depth 1 gives "  mnuNew \"&New
// Airfoil...\" off", while its children, which are enabled themselves, carry no flag.
void Tree(const QList<QAction*>& actions, int depth, std::string& out) {
  for (QAction* a : actions) {
    out += std::string(2 * depth, ' ') + a->objectName().toStdString();
    out += " \"" + a->text().toStdString() + "\"";
    if (a->isSeparator()) out += " separator";
    if (!a->isEnabled()) out += " off";
    if (!a->isVisible()) out += " hidden";
    out += "\n";
    // Recursing only when the action has a menu keeps plain items as leaves; depth + 1 gives the
    // children two more spaces of indent.
    if (QMenu* m = a->menu()) Tree(m->actions(), depth + 1, out);
  }
}

// The form is made without EnableMenus, so the disabled top-level menus show the state before the
// agreement is accepted. Because the whole tree is compared as one string, any item that is added,
// removed, moved, renamed or recaptioned fails the test.
TEST(MenuTree, TheMenusAsDesigned) {
  ui::TestApp t("menutree");
  fMainForm* main = t.MakeMainForm();
  std::string tree;
  // Depth 0 leaves the menu-bar titles unindented; their items start at two spaces.
  Tree(main->menuBar()->actions(), 0, tree);
  // The "-----------------" items carry no " separator" flag: they are ordinary actions whose
  // caption is dashes. No line is " hidden", so every item shown here is visible at start.
  EXPECT_EQ(tree,
      "mnuFile \"&File\"\n"
      "  mnuNew \"&New Airfoil...\" off\n"
      "    mnuNewNACA \"NACA_Airfoils\"\n"
      "      mnuNACA4new \"NACA 4 Digit\"\n"
      "      mnuNACA4Mnew \"NACA 4 Digit Modified\"\n"
      "      mnuNACA5new \"NACA 5 Digit\"\n"
      "      mnuNACA5Mnew \"NACA 5 Digit Modified\"\n"
      "      mnuNACA16new \"NACA 16 Series\"\n"
      "      mnuNACA6new \"NACA 6 Series\"\n"
      "    mnuNewOther \"Other_Airfoils\"\n"
      "      mnuELLIPTnew \"Elliptical Or Circular\"\n"
      "      mnuDeformItnew \"Deformable Airfoil\"\n"
      "      mnuMixnMatchNew \"Mix And Match Builder\"\n"
      "    mnuArchnew \"Import DAT Coordinate File\"\n"
      "    mnuOpenDXF \"Import DXF Coordinate File\"\n"
      "  mnuAirfoilS \"Save Airfoil\" off\n"
      "  mnuPrintAirfoil \"Print Airfoil\" off\n"
      "  frmReset \"Reset Program Defaults\" off\n"
      "  frmReset2 \"Reset Program Defaults + MyAirfoils\" off\n"
      "  mnuFileExit \"E&xit\"\n"
      "mnuEdit \"&Edit\" off\n"
      "  mnuEditCopy \"Copy\"\n"
      "    mnuCopyAirfoil \"Airfoil Picture To Clipboard\"\n"
      "      mnuCopyAirfoilThick \"THICK_Lines\"\n"
      "      mnuCopyAirfoilThin \"THIN_Lines\"\n"
      "mnuAirfoil \"&Airfoil\" off\n"
      "  mnuAirfoilNACA \"NACA_Airfoils\"\n"
      "    mnuNACA4 \"NACA 4 Digit\"\n"
      "    mnuNACA4M \"NACA 4 Digit Modified\"\n"
      "    mnuNACA5 \"NACA 5 Digit\"\n"
      "    mnuNACA5M \"NACA 5 Digit Modified\"\n"
      "    mnuNACA16 \"NACA 16 Series\"\n"
      "    mnuNACA6 \"NACA 6 Series\"\n"
      "  mnuAirfoilOther \"Other_Airfoils\"\n"
      "    mnuELLIPT \"Elliptical Or Circular\"\n"
      "    mnuJOUK \"Joukowsky\"\n"
      "    mnuDeformIt \"Deformable Airfoil\"\n"
      "    mnuMixnMatch \"Mix And Match Builder\"\n"
      "  mnuArch \"Import Coordinate File\"\n"
      "mnuTools \"TOOLS_geometry\" off\n"
      "  mnuCamberMod \"&Modify Meanline\"\n"
      "  mnuSimFlap \"Simulate Simple Flap\"\n"
      "  mnuCoordinateSlope \"&Coordinate Slope Analysis\"\n"
      "  mnuCustomX \"&Custom X/C Redistribution\"\n"
      "  mnuEmpty0 \"-----------------\"\n"
      "  mnuNoseRadius \"Query Nose Radius\"\n"
      "  mnuArea \"Query Airfoil Area, CG, Arc-Length\"\n"
      "  mnuEmpty \"-----------------\"\n"
      "  mnuWindowsTools \"&Windows Tools\"\n"
      "    mnuRegularCalculator \"Windows_Calculator\"\n"
      "    mnuLaunchNotepad \"Windows_Notepad\"\n"
      "    mnuLaunchPaintbrush \"Windows_Paintbrush\"\n"
      "  mnuEmpty2 \"-----------------\"\n"
      "  mnuAirfoilDepository \"&View My Airfoils\"\n"
      "  mnuAtmosphereSimple \"Standard Atmosphere Model\"\n"
      "  mnuSendCoordsToExcel \"&Send Coordinates To Excel\"\n"
      "mnuToolsAnalysis \"TOOLS_analysis\" off\n"
      "  mnuWindTunnel \"&Virtual Wind Tunnel\"\n"
      "  mnuWindTunnelOptions \"Virtual Wind Tunnel -> Options\"\n"
      "    mnuBLO \"Boundary Layer Calc Options\"\n"
      "  mnuAtmosphere \"Atmosphere Simulator\"\n"
      "mnuExport \"CAD_Export\" off\n"
      "  mnuExportCATIA \"CATIA\"\n"
      "    mnuAirfoilToCATIA \"Send AIRFOIL To CATIA\"\n"
      "  mnuExportSolidWorks \"SolidWorks\"\n"
      "    mnuAirfoilToSolidWorks \"Send AIRFOIL To SolidWorks\"\n"
      "  mnuExportRhinoceros \"Rhinoceros\"\n"
      "    mnuRhinoAirfoil \"Send AIRFOIL To Rhinoceros\"\n"
      "  mnuExportSave \"Save\"\n"
      "    mnuSaveVellum \"Save In Vellum SPL Format\"\n"
      "    mnuSaveDXF \"Save In AutoCAD DXF Format\"\n"
      "  mnuSendCoordsToExcel2 \"Send Coordinates To Excel\"\n"
      "mnuWingMenu \"TOOLS_Wing\" off\n"
      "  mnuSpanSmithMain \"SpanSmith - Main\"\n"
      "  mnuWingGridgen \"SpanSmith - Export GRIDGEN file\"\n"
      "  mnuWingCMARC \"SpanSmith - Export CMARC file\"\n"
      "  mnuWingSolidWorks \"SpanSmith - Export to SOLIDWORKS\"\n"
      "  mnuWingRhinoceros \"SpanSmith - Export to RHINOCEROS\"\n"
      "  mnuWingImportExport \"SpanSmith - Import/Export QWW file\"\n"
      "mnuHelp \"&Help\"\n"
      "  mnuHelpAbout \"&About Quillworth\"\n"
      "  mnuHelpContents \"&User Guide / Tutorials\"\n"
      "  mnuShowFrmTips \"Show 3-Step Usage\"\n");
}

}  // namespace
}  // namespace qw
