#pragma once
// A fresh application context for window tests: a workspace with the default settings and
// its data folder in a temporary folder of its own, scripted dialogs and a window registry
// without an MDI area. Restores the previous context.
#include <QCoreApplication>

#include "app/workspace.h"
#include "doubles/scripted_dialogs.h"
#include "support/test_settings.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw::test {

struct PlotTestContext {
  TempFolder folder{"plot"};
  Workspace ws;
  platform::ScriptedDialogs dialogs;
  ui::WindowRegistry windows;
  App saved;

  PlotTestContext() {
    DefaultSettingsIn(ws.settings, folder);
    saved = TheApp();
    App& a = TheApp();
    a.ws = &ws;
    a.dialogs = &dialogs;
    a.windows = &windows;
    a.mainForm = nullptr;
  }
  ~PlotTestContext() {
    windows.UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TheApp() = saved;
  }
};

}  // namespace qw::test
