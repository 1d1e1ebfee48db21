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

namespace qw {

void RegisterProgramWindows() {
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
