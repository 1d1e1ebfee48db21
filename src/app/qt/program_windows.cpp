#include "app/qt/program_windows.h"

#include "airfoils/naca/qt/naca_windows.h"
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
