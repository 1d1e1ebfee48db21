#include "app/qt/program_windows.h"

#include "airfoils/naca/qt/naca_windows.h"
#include "app/qt/family_registry.h"
#include "app/qt/frmGeometryProperties.h"
#include "app/qt/tool_registry.h"
#include "tunnel/solver/qt/tunnel_commands.h"

namespace qw {

void RegisterProgramWindows() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterNacaWindows();
  RegisterTunnelWindows();
}

}  // namespace qw
