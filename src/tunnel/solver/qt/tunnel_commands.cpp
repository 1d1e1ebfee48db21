#include "tunnel/solver/qt/tunnel_commands.h"

#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/app.h"
#include "ui/register_windows.h"
#include "ui/window_registry.h"

namespace qw {

void RegisterTunnelWindows() {
  ui::WindowCommand tunnel;
  tunnel.open = [] {
    if (TheApp().windows) Windows().Load<frmWindTunnel>()->Show();
  };
  tunnel.close = [] {
    if (!TheApp().windows) return true;
    auto* w = Windows().Find<frmWindTunnel>();
    // Its arrays belong to the analysis it is running; it is not closed under it.
    if (w && w->Busy()) return false;
    Windows().Unload<frmWindTunnel>();
    return true;
  };
  TheApp().toolWindows.Register(frmWindTunnel::kName, tunnel);
  ui::RegisterToolWindow<BLOptions>();
}

bool TunnelBusy() {
  if (!TheApp().windows) return false;
  auto* w = Windows().Find<frmWindTunnel>();
  return w && w->Busy();
}

}  // namespace qw
