// A new user's road to a tunnel result through the main window: an airfoil is made, the
// TOOLS_analysis command opens the tunnel, the run fills the result boxes; the options command
// shows the boundary-layer options.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "airfoils/naca/qt/naca_windows.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/qt/fMainForm.h"
#include "app/workspace.h"
#include "doubles/qt/memory_clipboard.h"
#include "doubles/recording_launcher.h"
#include "doubles/scripted_dialogs.h"
#include "platform/qt/qt_platform.h"
#include "support/test_settings.h"
#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/app.h"

using namespace qw;

TEST(TunnelRoad, FromTheMenuToAResult) {
  test::TempFolder folder("road");
  Workspace ws;
  test::DefaultSettingsIn(ws.settings, folder);
  ws.AirfoilParams()(ap::TypeCode) = "0";
  platform::ScriptedDialogs dlg;
  platform::RecordingLauncher launcher;
  platform::MemoryClipboard clip;
  App& a = TheApp();
  a.ws = &ws;
  a.dialogs = &dlg;
  a.launcher = &launcher;
  a.clipboard = &clip;
  {
    fMainForm form;
    a.mainForm = &form;
    a.windows = &form.windows();
    form.show();

    // No airfoil yet: refused.
    form.Menu("mnuWindTunnel")->trigger();
    EXPECT_TRUE(dlg.WasAsked("You have to create an airfoil before you can evaluate it."));
    EXPECT_EQ(form.windows().Find<frmWindTunnel>(), nullptr);

    // Airfoil > NACA_Airfoils > NACA 4 Digit: the type code, then the family window, whose
    // loading makes NACA 2412 the current airfoil.
    form.Menu("mnuNACA4")->trigger();
    EXPECT_EQ(ws.AirfoilParams()(ap::TypeCode).Str(), "N4");
    EXPECT_NE(form.windows().Find<NACA4>(), nullptr);
    EXPECT_EQ(ws.AirfoilParams()(ap::AirfoilName).Str(), "NACA 2412");
    EXPECT_EQ(ws.airfoil.ActiveAirfoilX(0), 71.0f);

    form.Menu("mnuWindTunnel")->trigger();
    frmWindTunnel* w = form.windows().Find<frmWindTunnel>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShown());
    EXPECT_NE(w->frame(), nullptr);  // a child window of the main window
    w->cmdSOLVE->click();
    EXPECT_EQ(dlg.MessageCount(), 1);
    EXPECT_NE(w->txtCL->text(), "EMPTY");
    EXPECT_NE(w->txtCD->text(), "EMPTY");

    // Choosing the command again opens a fresh window.
    form.Menu("mnuWindTunnel")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmWindTunnel* again = form.windows().Find<frmWindTunnel>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->txtCL->text(), "EMPTY");

    form.Menu("mnuBLO")->trigger();
    ASSERT_NE(form.windows().Find<BLOptions>(), nullptr);
    EXPECT_TRUE(form.windows().Find<BLOptions>()->IsShown());

    form.windows().UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  TheApp() = App{};
}
