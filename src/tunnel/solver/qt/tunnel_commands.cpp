#include "tunnel/solver/qt/tunnel_commands.h"

#include <QAction>

#include "app/qt/fMainForm.h"
#include "app/workspace.h"
#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw {

void mnuWindTunnel_Click() {
  ui::WindowRegistry& reg = Windows();
  if (auto* open = reg.Find<frmWindTunnel>()) {
    // Its arrays belong to the analysis it is running; it is not closed under it.
    if (open->Busy()) return;
    reg.Unload<frmWindTunnel>();
  }
  const SettingValue& type = WS().AirfoilParams()(ap::TypeCode);
  if (type.IsEmpty() || type.Str() == "0") {
    Dlg().MsgBox(kNoAirfoilToEvaluate, platform::Buttons::OK, platform::kMessageTitle,
                 platform::Icon::Critical);
    return;
  }
  WS().TunnelParams()(tp::TunnelOpen) = 1;
  reg.Load<frmWindTunnel>()->Show();
}

bool TunnelBusy() {
  if (!TheApp().windows) return false;
  auto* w = Windows().Find<frmWindTunnel>();
  return w && w->Busy();
}

void mnuBLO_Click() { Windows().Load<BLOptions>()->Show(); }

void ConnectTunnelCommands(fMainForm& form) {
  if (QAction* a = form.Menu("mnuWindTunnel")) QObject::connect(a, &QAction::triggered, &form, [] { mnuWindTunnel_Click(); });
  if (QAction* a = form.Menu("mnuBLO")) QObject::connect(a, &QAction::triggered, &form, [] { mnuBLO_Click(); });
}

}  // namespace qw
