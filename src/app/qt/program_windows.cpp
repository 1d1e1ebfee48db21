/*
 * Holds the table of airfoil type codes with the windows they name, and wires every window of the
 * program into the shell's command registries. RegisterProgramWindows first keys the family-window
 * and regeneration registries by those codes, then calls each area's registration function in
 * turn, and last installs the meanline reapply hook.
 */
#include "app/qt/program_windows.h"

#include "airfoils/builders/qt/builder_windows.h"
#include "airfoils/naca/qt/naca_windows.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "airfoils/naca6/qt/naca6_windows.h"
#include "output/qt/PrintFrm.h"
#include "output/qt/cad_windows.h"
#include "app/qt/family_commands.h"
#include "atmosphere/qt/frmAtmosphere.h"
#include "tools/qt/tool_windows.h"
#include "import/qt/frmIMPORT.h"
#include "tunnel/solver/qt/tunnel_commands.h"
#include "wing/qt/frmWingEstimator.h"
#include "ui/app.h"

namespace qw {

const std::vector<TypeCodeWindow>& TypeCodeWindows() {
  static const std::vector<TypeCodeWindow> table = {
      {"N4", "NACA4"},         {"N4M", "NACA4M"},     {"N5", "NACA5"},   {"N5M", "NACA5M"},
      {"N6", "NACA6"},         {"N16", "NACA16"},     {"IMP", "frmIMPORT"}, {"MNM", "frmMixnMatch"},
      {"DEF", "DeformIt"},     {"ELL", "ELLIPSE"},    {"JOU", "JOUK"},   {"MYARF", "frmMyAirfoils"},
  };
  return table;
}

// A linear scan of the table; the first matching code wins, and any code not listed, "0" included,
// gives the empty string.
std::string TypeCodeWindowName(const std::string& code) {
  for (const auto& t : TypeCodeWindows())
    if (code == t.code) return t.window;
  return {};
}

namespace {
// A key is accepted only when the table names a window for it.
bool IsTypeCode(const std::string& code) { return !TypeCodeWindowName(code).empty(); }
}  // namespace

void KeyByTypeCodes(ui::WindowCommands& registry) { registry.SetKeys(IsTypeCode, TypeCodeWindowName); }

void RegisterProgramWindows() {
  // Both registries get their keys before any of the registration calls below add entries to them.
  KeyByTypeCodes(TheApp().familyWindows);
  KeyByTypeCodes(TheApp().regenerations);
  RegisterNacaWindows();
  RegisterNaca6Windows();
  RegisterBuilderWindows();
  RegisterStoredAirfoilWindow();
  RegisterImportWindows();
  RegisterTunnelWindows();
  RegisterCadWindows();
  RegisterPrintWindow();
  RegisterGeometryToolWindows();
  RegisterAtmosphereWindows();
  RegisterWingWindows();
  SetMeanlineReapply(ReapplyMeanlineTool);
}

}  // namespace qw
