// The standard atmosphere window, its speed conversion and its send-back to the wind tunnel.
#include <QAction>
#include <gtest/gtest.h>

#include "atmosphere/qt/frmAtmosphere.h"
#include "support/test_app.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/picturebox.h"
#include "ui/window_registry.h"

using namespace qw;

namespace {

struct AtmosphereWindowTest : ::testing::Test {
  ui::TestApp t{"atmoswin"};
  fMainForm* main = t.MakeMainForm();
  frmAtmosphere* Atmosphere() { return Windows().Find<frmAtmosphere>(); }
  QString Box(int k) { return Atmosphere()->results[k]->text(); }
  // The tunnel opened on a NACA section and the question mark at its Reynolds box pressed.
  void AskFromTheTunnel(frmWindTunnel*& tunnel, frmAtmosphere*& w) {
    t.Trigger("mnuNACA4");
    t.Trigger("mnuWindTunnel");
    tunnel = Windows().Find<frmWindTunnel>();
    ASSERT_NE(tunnel, nullptr);
    tunnel->btnGetReynoldsNumber->click();
    w = Atmosphere();
    ASSERT_NE(w, nullptr);
  }
  // Sea level, a 2 ft length and 150 ft/s updated and sent back: the Reynolds number shown.
  QString SendSeaLevelReynoldsNumber(frmAtmosphere* w) {
    w->txtAltitude->setText("0");
    w->txtReferenceLength->setText("2");
    w->txtVelocity->setText("150");
    w->cmdAtmosphere->click();
    const QString re = w->txtRN->text();
    w->btnSendReToVWT->click();
    ui::TestApp::Flush();
    return re;
  }
};

}  // namespace

TEST_F(AtmosphereWindowTest, MenusOpenTheDesignValues) {
  t.Trigger("mnuAtmosphereSimple");
  frmAtmosphere* w = Atmosphere();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_TRUE(w->btnSendReToVWT->isHidden());
  EXPECT_TRUE(w->btnSendReToWINGTOOL->isHidden());
  EXPECT_EQ(Box(atmos::kDensity), QString("0.002377"));
  EXPECT_EQ(Box(atmos::kPressure1), QString("2116.22"));
  EXPECT_EQ(Box(atmos::kTemperature2), QString("518.7"));
  EXPECT_EQ(Box(atmos::kViscosity), QString("3.73719712e-7"));
  w->txtAltitude->setText("36089");
  w->cmdAtmosphere->click();
  const atmos::AtmosphereResult r = atmos::AtmosCalc({36089, 1, 1, atmos::UnitSystem::Feet});
  EXPECT_NEAR(r.values.temperature, 389.97, 0.01);
  for (int k = 0; k < atmos::kResultBoxCount; ++k) EXPECT_EQ(Box(k).toStdString(), r.texts[k]);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

TEST_F(AtmosphereWindowTest, ABadInputShowsItsMessageAndCrossesTheResults) {
  t.Trigger("mnuAtmosphere");
  frmAtmosphere* w = Atmosphere();
  struct Case {
    const char *altitude, *length, *speed, *message;
  } cases[] = {{"abc", "1", "1", atmos::kAltitudeNumberMessage},
               {"-10", "1", "1", atmos::kAltitudeNegativeMessage},
               {"230001", "1", "1", atmos::kAltitudeFeetMessage},
               {"0", "0", "1", atmos::kLengthPositiveMessage},
               {"0", "1", "fast", atmos::kVelocityMessage}};
  for (const Case& c : cases) {
    w->txtAltitude->setText(c.altitude);
    w->txtReferenceLength->setText(c.length);
    w->txtVelocity->setText(c.speed);
    w->cmdAtmosphere->click();
    ASSERT_FALSE(t.dialogs.asked.empty());
    EXPECT_EQ(t.dialogs.asked.back().text, c.message);
    EXPECT_EQ(t.dialogs.asked.back().icon, platform::Icon::Critical);
    for (int k = 0; k < atmos::kResultBoxCount; ++k) EXPECT_EQ(Box(k), QString("X")) << c.altitude;
    EXPECT_EQ(w->txtAltitude->text(), QString(c.altitude));
  }
}

TEST_F(AtmosphereWindowTest, UnitSwitchAndSpeedConversion) {
  t.Trigger("mnuAtmosphere");
  frmAtmosphere* w = Atmosphere();
  w->txtAltitude->setText("10000");
  w->txtVelocity->setText("200");
  w->cmdAtmosphere->click();
  const QString re = w->txtRN->text(), mach = Box(atmos::kMachNumber);
  w->optMETERS->click();
  EXPECT_EQ(w->txtAltitude->text(), QString("3048.0371"));
  EXPECT_EQ(w->lblVelocity->text(), QString("(METERS PER SEC)"));
  EXPECT_EQ(Box(atmos::kMachNumber), mach);

  w->btnConversion->click();
  auto* c = Windows().Find<frmSpeedConversion>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->opt3->text(), QString("Feet Per Second"));
  w->optFEET->click();
  EXPECT_EQ(w->txtAltitude->text(), QString("10000.0001"));
  w->btnConversion->click();
  EXPECT_EQ(c->opt3->text(), QString("Meters Per Second"));
  c->txtSpeedINPUT->setText("65");
  c->btnConvert->click();
  EXPECT_EQ(c->txtSpeedOUTPUT->text(), QString("95.34"));
  c->txtSpeedINPUT->setText("quick");
  c->btnConvert->click();
  EXPECT_EQ(t.dialogs.asked.back().text, atmos::kSpeedInputMessage);
  EXPECT_EQ(c->txtSpeedOUTPUT->text(), QString("95.34"));
  c->btnReturnValueToAtmosphere->click();
  EXPECT_EQ(w->txtVelocity->text(), QString("95.34"));
  EXPECT_FALSE(c->IsShown());

  // A box without a number refuses the switch and changes nothing.
  w->txtReferenceLength->setText("long");
  w->optMETERS->click();
  EXPECT_TRUE(w->optFEET->isChecked());
  EXPECT_EQ(w->txtAltitude->text(), QString("10000.0001"));
  EXPECT_EQ(w->lblAltitude->text(), QString("(FEET)"));
}

TEST_F(AtmosphereWindowTest, TheTunnelsQuestionMarkSendsTheReynoldsNumberBack) {
  frmWindTunnel* tunnel = nullptr;
  frmAtmosphere* w = nullptr;
  ASSERT_NO_FATAL_FAILURE(AskFromTheTunnel(tunnel, w));
  EXPECT_TRUE(w->IsShown());
  EXPECT_FALSE(w->btnSendReToVWT->isHidden());

  // After a failed update there is nothing to send: the window stays.
  w->txtAltitude->setText("high");
  w->cmdAtmosphere->click();
  w->btnSendReToVWT->click();
  EXPECT_EQ(t.dialogs.asked.back().text, atmos::kNoReynoldsMessage);
  ASSERT_NE(Atmosphere(), nullptr);
  EXPECT_NE(tunnel->txtReyN->text(), QString("X"));

  const QString re = SendSeaLevelReynoldsNumber(w);
  EXPECT_EQ(Atmosphere(), nullptr);
  EXPECT_EQ(tunnel->txtReyN->text(), re);
}

// Sent back after the tunnel window was closed, the Reynolds number is not lost: the tunnel
// window is loaded again, from its settings, and shown with the number in its Reynolds box.
TEST_F(AtmosphereWindowTest, TheSendBackReachesAClosedTunnel) {
  frmWindTunnel* tunnel = nullptr;
  frmAtmosphere* w = nullptr;
  ASSERT_NO_FATAL_FAILURE(AskFromTheTunnel(tunnel, w));
  Windows().Unload<frmWindTunnel>();
  ui::TestApp::Flush();
  ASSERT_EQ(Windows().Find<frmWindTunnel>(), nullptr);
  EXPECT_TRUE(t.ws.TunnelParams()[tp::TunnelOpen].Is(0.0));

  const QString re = SendSeaLevelReynoldsNumber(w);
  EXPECT_EQ(Atmosphere(), nullptr);
  tunnel = Windows().Find<frmWindTunnel>();
  ASSERT_NE(tunnel, nullptr);
  EXPECT_TRUE(tunnel->IsShown());
  EXPECT_TRUE(t.ws.TunnelParams()[tp::TunnelOpen].Is(1.0));
  EXPECT_EQ(tunnel->txtReyN->text(), re);
  EXPECT_EQ(tunnel->txtReyN->selectedText(), re);  // the number that arrived stands out
  // Unchecked until the next Enter or run, as a typed number; the plots say they are old.
  EXPECT_FALSE(t.ws.TunnelParams()[tp::ReynoldsNumber].Is(re.toDouble()));
  bool caution = false;
  for (const auto& op : tunnel->picCP->DisplayList())
    caution = caution || op.text == frmWindTunnel::kCaution;
  EXPECT_TRUE(caution);
}

// High up the design inputs give a Reynolds number below 1: the update shows every value the
// model defines and marks only the turbulent friction, without a message.
TEST_F(AtmosphereWindowTest, HighAltitudeMarksOnlyTheUndefinedBox) {
  t.Trigger("mnuAtmosphere");
  frmAtmosphere* w = Atmosphere();
  w->txtAltitude->setText("220000");
  w->cmdAtmosphere->click();
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  const atmos::AtmosphereResult r = atmos::AtmosCalc({220000, 1, 1, atmos::UnitSystem::Feet});
  for (int k = 0; k < atmos::kResultBoxCount; ++k) {
    EXPECT_EQ(Box(k).toStdString(), r.texts[k]) << atmos::kResultBoxNames[k];
    EXPECT_EQ(Box(k) == QString("X"), k == atmos::kFrictionTurbulent) << atmos::kResultBoxNames[k];
    EXPECT_EQ(w->results[k]->toolTip().isEmpty(), k != atmos::kFrictionTurbulent);
  }
  // Back down, the box shows its value again.
  w->txtAltitude->setText("0");
  w->cmdAtmosphere->click();
  EXPECT_EQ(Box(atmos::kFrictionTurbulent), QString("0.0145"));
  EXPECT_TRUE(w->results[atmos::kFrictionTurbulent]->toolTip().isEmpty());
}

// The speed conversion takes the unit system the atmosphere window shows at the press, from
// the workspace: feet again once that window is closed, as a fresh one would show.
TEST_F(AtmosphereWindowTest, TheConversionFollowsTheUnitsShown) {
  t.Trigger("mnuAtmosphere");
  frmAtmosphere* w = Atmosphere();
  w->btnConversion->click();
  auto* c = Windows().Find<frmSpeedConversion>();
  ASSERT_NE(c, nullptr);
  c->txtSpeedINPUT->setText("65");
  w->optMETERS->click();
  EXPECT_EQ(t.ws.atmosphere.units, atmos::UnitSystem::Meters);
  c->btnConvert->click();
  EXPECT_EQ(c->txtSpeedOUTPUT->text(), QString("29.06"));  // 65 mph in m/s
  Windows().Unload<frmAtmosphere>();
  ui::TestApp::Flush();
  EXPECT_EQ(t.ws.atmosphere.units, atmos::UnitSystem::Feet);
  c->btnConvert->click();
  EXPECT_EQ(c->txtSpeedOUTPUT->text(), QString("95.34"));
}
