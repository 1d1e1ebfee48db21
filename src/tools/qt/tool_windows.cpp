/*
 * Registers the three geometry tool windows and gives the main window two hooks into an open
 * meanline window. The camber opener and both hooks do nothing when the application has no window
 * registry.
 */
#include "tools/qt/tool_windows.h"

#include "tools/qt/frmCamber.h"
#include "tools/qt/frmCustomX.h"
#include "tools/qt/frmSlopeAnalysis.h"
#include "ui/app.h"
#include "ui/register_windows.h"
#include "ui/window_registry.h"

namespace qw {

void RegisterGeometryToolWindows() {
  ui::WindowCommand camber;
  camber.open = [] {
    if (!TheApp().windows) return;
    frmCamber* w = Windows().Load<frmCamber>();
    w->Show();
    w->Refresh();
  };
  TheApp().toolWindows.Register(frmCamber::kName, camber);
  ui::RegisterToolWindow<frmSlopeAnalysis>();
  ui::RegisterToolWindow<frmCustomX>();
}

void ReapplyMeanlineTool() {
  if (!TheApp().windows) return;
  if (frmCamber* w = Windows().Find<frmCamber>()) {
    // Clearing the action makes the run reapply the present modification instead of repeating the
    // last press.
    w->ClearAction();
    w->Update_AirfoilName();
  }
}

bool SelectMeanlineTab(int tab) {
  if (!TheApp().windows) return false;
  frmCamber* w = Windows().Find<frmCamber>();
  if (!w) return false;
  w->SelectTab(tab);
  return true;
}

}  // namespace qw
