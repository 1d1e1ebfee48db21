#pragma once
// A fresh program for the tunnel window's tests: default settings, NACA 2412 (71 points) as
// the current airfoil, doubles for the platform services, the plot hooks installed, and the
// window opened through the main window's menu command.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "airfoils/naca/naca_generators.h"
#include "app/qt/fMainForm.h"
#include "app/workspace.h"
#include "doubles/qt/memory_clipboard.h"
#include "doubles/recording_launcher.h"
#include "doubles/recording_spreadsheet.h"
#include "doubles/scripted_dialogs.h"
#include "platform/qt/qt_platform.h"
#include "support/test_settings.h"
#include "tunnel/plots/qt/tunnel_plot_hooks.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "tunnel/solver/qt/tunnel_commands.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw::test {

struct TunnelWindowFixture : ::testing::Test {
  void SetUp() override {
    DefaultSettingsIn(ws.settings, folder);
    ws.AirfoilParams()(ap::TypeCode) = "N4";
    naca::Naca4Options o;  // NACA 2412, 71 points
    naca::GenerateNACA4Airfoil(naca::TargetOf(ws), o);
    App& a = TheApp();
    a.ws = &ws;
    a.dialogs = &dlg;
    a.launcher = &launcher;
    a.clipboard = &clip;
    a.windows = &reg;
    frmWindTunnel::Hooks() = TunnelWindowHooks{};
    plots::InstallTunnelPlotHooks();
  }
  void TearDown() override {
    reg.UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmWindTunnel::Hooks() = TunnelWindowHooks{};
    TheApp() = App{};
  }
  frmWindTunnel* Open() {
    RegisterTunnelWindows();
    fMainForm::mnuWindTunnel_Click();
    auto* w = reg.Find<frmWindTunnel>();
    if (w) w->SetSpreadsheet(&sheet);
    return w;
  }

  TempFolder folder{"tunnel"};
  Workspace ws;
  platform::ScriptedDialogs dlg;
  platform::RecordingLauncher launcher;
  platform::MemoryClipboard clip;
  ui::WindowRegistry reg;
  RecordingSpreadsheet sheet;
};

}  // namespace qw::test
