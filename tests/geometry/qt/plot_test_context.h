#pragma once
// A fresh application context for window tests: a workspace with the default settings,
// scripted dialogs and a window registry without an MDI area. Restores the previous context.
#include <QCoreApplication>

#include "app/workspace.h"
#include "settings/settings_file.h"
#include "platform/scripted_dialogs.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw::test {

struct PlotTestContext {
  Workspace ws;
  platform::ScriptedDialogs dialogs;
  ui::WindowRegistry windows;
  App saved;

  PlotTestContext() {
    SetDefaultSettings(ws.settings);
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
