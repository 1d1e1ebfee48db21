// The wing tool's window: opening with the default wing, the station rows, the flow
// conditions and the settings it leaves for the next start.
#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "atmosphere/qt/frmAtmosphere.h"
#include "settings/settings_file.h"
#include "support/test_app.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/window_registry.h"
#include "wing/qt/frmWingEstimator.h"

using namespace qw;

namespace {

// Each test gets a fresh app and main form, declared in that order so t exists before MakeMainForm
// is called on it. SetUp swaps the window's class-wide BUILD / ANALYZE hook for a counter, so
// tests can see how often the analysis runs without computing anything. TearDown puts nullptr back
// so the counter, which captures this fixture, is not left behind for later tests.
struct WingWindowTest : ::testing::Test {
  ui::TestApp t{"wingwin"};
  fMainForm* main = t.MakeMainForm();
  int analyses = 0;
  void SetUp() override {
    frmWingEstimator::BuildAndAnalyze() = [this](frmWingEstimator&) { ++analyses; };
  }
  void TearDown() override { frmWingEstimator::BuildAndAnalyze() = nullptr; }
  // Fires the named menu action and then looks the window up in the registry. The result is
  // nullptr if the action opened no wing window. Reopening while the window is up leaves the
  // earlier pointer in use, as the first test does.
  frmWingEstimator* Open(const char* item = "mnuSpanSmithMain") {
    main->Menu(QString::fromUtf8(item))->trigger();
    return Windows().Find<frmWingEstimator>();
  }
};

}  // namespace

// Opening places the window near (200, 200), marks the tool open and runs the analysis once, with
// no message. The default wing has stations 0 to 2. AR = 36² / 176.60 = 1296 / 176.6 = 7.34. Taper
// = 3.75 / 5.33 = 0.70, from the tip and root chords the analysis tests use.
TEST_F(WingWindowTest, OpensAtItsPlaceWithTheDefaultWing) {
  frmWingEstimator* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_NEAR(w->Left(), 200, 15);
  EXPECT_NEAR(w->Top(), 200, 15);
  EXPECT_TRUE(t.ws.WingParams()(wp::WingToolOpen).Is(1.0));
  EXPECT_EQ(analyses, 1);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  EXPECT_EQ(t.ws.wing.WingStationLast, 2);
  EXPECT_EQ(w->txtWingArea->text(), QString("176.60"));
  EXPECT_EQ(w->txtWingSpan->text(), QString("36.00"));
  EXPECT_EQ(w->txtAR->text(), QString("7.34"));
  EXPECT_EQ(w->txtTaper->text(), QString("0.70"));
  EXPECT_EQ(w->txtMAC_Y->text(), QString("8.47"));
  EXPECT_EQ(w->txtMAC_C->text(), QString("4.95"));
  EXPECT_EQ(w->Density->text(), QString("0.002377"));
  EXPECT_EQ(w->txtReyN->text(), QString("7044403"));
  EXPECT_EQ(w->txtVelocity->text(), QString("207.8"));
  // With the last station at 2, every row from 3 up is hidden and its airfoil chooser disabled.
  for (int k = 3; k < frmWingEstimator::kStations; ++k) {
    EXPECT_TRUE(w->txtButtline[k]->isHidden());
    EXPECT_FALSE(w->cmbChosenAirfoil[k]->isEnabled());
  }
  const ViewRect v = t.ws.view.Get(viewrow::Wing);
  // 18.9 is 1.05 times the 18 ft half span; the top keeps a width-to-height ratio of 1.618.
  EXPECT_NEAR(v.right, 18.9, 1e-5);
  EXPECT_NEAR(v.top, 18.9 / 1.618, 1e-5);
  // Tab choices of the other menu items.
  Open("mnuWingImportExport");
  // The import/export item opens the seventh tab, and reopening through the main item does not
  // move it.
  EXPECT_EQ(w->SSTab1->currentIndex(), 6);
  Open("mnuSpanSmithMain");
  EXPECT_EQ(w->SSTab1->currentIndex(), 6);
}

// Stations are kept packed in row order. Switching on row 4 adds its buttline 40 at index 3, after
// the tip's 18 at index 2. Switching off row 2 then slides 40 down to index 2 and hides row 2's
// box.
TEST_F(WingWindowTest, ARowSwitchedOnOrOffRepacksTheStations) {
  frmWingEstimator* w = Open();
  w->chkAirfoil[4]->click();
  EXPECT_FALSE(w->txtButtline[4]->isHidden());
  EXPECT_EQ(t.ws.wing.WingStationLast, 3);
  EXPECT_FLOAT_EQ(t.ws.wing.WingStations(3, wcol::Buttline), 40.0f);
  EXPECT_FLOAT_EQ(t.ws.wing.WingStations(2, wcol::Buttline), 18.0f);
  w->chkAirfoil[2]->click();
  EXPECT_EQ(t.ws.wing.WingStationLast, 2);
  EXPECT_FLOAT_EQ(t.ws.wing.WingStations(2, wcol::Buttline), 40.0f);
  EXPECT_TRUE(w->txtButtline[2]->isHidden());
}

// Evenly spaced buttlines split the 18 ft half span over indices 0 to 2, giving 9 and 18. Sweep
// option 2 lines up the trailing edges: 0.75 × 3.75 − 0.75 × 5.33 = −1.185, shown as −1.19.
// atan(−1.19 / 18) gives −3.78°.
TEST_F(WingWindowTest, LayoutButtonsAndBadBoxes) {
  frmWingEstimator* w = Open();
  w->cmdButtlineEvenly->click();
  EXPECT_EQ(w->txtButtline[1]->text(), QString("9.00"));
  EXPECT_EQ(w->txtButtline[2]->text(), QString("18.00"));
  w->cmbSweepOptions->activated(2);
  EXPECT_EQ(w->txtQuarterChordOffset[2]->text(), QString("-1.19"));
  EXPECT_EQ(w->txtSweepAngle->text(), QString("-3.78"));
  // Two analyses so far, counting the one run on opening.
  EXPECT_EQ(analyses, 2);
  // An empty chord box makes the chord spacing report the planform message rather than spread the
  // chords.
  w->txtChordlength[2]->setText("");
  w->cmdChordEvenly->click();
  EXPECT_TRUE(t.dialogs.WasAsked(wing::kPlanformMessage));
  w->txtAOA->setText("abc");
  // A non-numeric angle is left as typed by the step button.
  w->cmdAOAup->click();
  EXPECT_EQ(w->txtAOA->text(), QString("abc"));
  // 15 lies outside −10..+10, so Enter resets the box to 0.00.
  w->txtAOA->setText("15");
  w->txtAOA_Enter();
  EXPECT_EQ(w->txtAOA->text(), QString("0.00"));
  // Section counts stay within bounds.
  w->txtSliceCount->setText("0");
  // Stepping down from 0 keeps the slice count at 0, its lower bound.
  w->cmdWINGspans_DOWN->click();
  EXPECT_EQ(w->txtSliceCount->text(), QString("0"));
}

// The ends of the root angle's range show whole, typed or stepped.
TEST_F(WingWindowTest, TheRootAngleAtTheEndsOfItsRangeShowsWhole) {
  frmWingEstimator* w = Open();
  // Each case either types a range end directly, or types one short of it and steps once. Steps of
  // 1 take −9 to −10 and 9 to 10.
  struct Case {
    const char* typed;
    int steps;  // then stepped up (+) or down (-)
    const char* shown;
  } cases[] = {{"-10", 0, "-10.000"}, {"10", 0, "10.000"}, {"-9", -1, "-10.000"}, {"9", +1, "10.000"}};
  for (const Case& c : cases) {
    w->txtAOA->setText(c.typed);
    w->txtAOA_Enter();
    // The sign of steps picks the button and its magnitude the number of clicks.
    for (int i = 0; i < std::abs(c.steps); ++i) (c.steps > 0 ? w->cmdAOAup : w->cmdAOAdown)->click();
    EXPECT_EQ(w->txtAOA->text(), QString(c.shown)) << c.typed;
    // The three-decimal text must fit the box with 10 px to spare.
    EXPECT_LE(w->txtAOA->fontMetrics().horizontalAdvance(w->txtAOA->text()) + 10, w->txtAOA->width());
  }
  // No range message for any case means both ends count as inside the range.
  EXPECT_FALSE(t.dialogs.WasAsked("Angle-Of-Attack must be a number between -10 and +10. Resetting to 0."));
}

// Digit grouping is accepted on Enter. The stored value is 1000000, and it is shown back without
// separators.
TEST_F(WingWindowTest, AGroupedReynoldsEntryIsTakenAndShownPlain) {
  frmWingEstimator* w = Open();
  w->txtReyN->setText("1,000,000");
  w->txtReyN_Enter();
  EXPECT_FALSE(t.dialogs.WasAsked(wing::kReynoldsRangeMessage));
  EXPECT_TRUE(t.ws.WingParams()(wp::WingReynolds).Is(1000000.0));
  EXPECT_EQ(w->txtReyN->text(), QString("1000000"));
}

// 400000 ft is out of range, so it draws the range message and the altitude parameter keeps its
// earlier value.
TEST_F(WingWindowTest, AltitudeEntryAndAtmosphereSendBack) {
  frmWingEstimator* w = Open();
  w->txtAltitude->setText("400000");
  w->txtAltitude_Enter();
  EXPECT_TRUE(t.dialogs.WasAsked(wing::kAltitudeRangeMessage));
  EXPECT_NE(t.ws.WingParams()(wp::WingAltitude).Str(), "400000");

  w->txtAltitude->setText("5000");
  w->cmdReynoldsGet->click();
  // Asking for the Reynolds number opens the atmosphere window filled from the wing. It gets the
  // altitude and the root chord 5.33 as reference length, and shows the button that sends results
  // back.
  auto* a = Windows().Find<frmAtmosphere>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->txtAltitude->text(), QString("5000"));
  EXPECT_EQ(a->txtReferenceLength->text(), QString("5.33"));
  EXPECT_FALSE(a->btnSendReSpeedToWINGTOOL->isHidden());
  a->txtVelocity->setText("250");
  a->cmdAtmosphere_Click();
  const QString re = a->txtRN->text();
  a->btnSendReSpeedToWINGTOOL->click();
  // Flush runs the deferred close, so the atmosphere window is gone before the registry is
  // checked.
  ui::TestApp::Flush();
  EXPECT_EQ(Windows().Find<frmAtmosphere>(), nullptr);
  EXPECT_EQ(w->txtAltitude->text(), QString("5000"));
  // The wing shows the atmosphere's computed Reynolds number and the velocity to one decimal, and
  // stores the velocity as 250.
  EXPECT_EQ(w->txtReyN->text().toDouble(), re.toDouble());
  EXPECT_EQ(w->txtVelocity->text(), QString("250.0"));
  EXPECT_TRUE(t.ws.WingParams()(wp::WingVelocity).Is(250.0));
}

TEST_F(WingWindowTest, TheWingIsSentToTheTunnel) {
  frmWingEstimator* w = Open();
  // The tunnel starts closed, so the send itself must open it.
  ASSERT_EQ(Windows().Find<frmWindTunnel>(), nullptr);  // the tunnel window is closed
  w->txtReyN->setText("2500000");
  w->cmdReynoldsGSendVWT->click();
  ui::TestApp::Flush();
  auto* tunnel = Windows().Find<frmWindTunnel>();
  ASSERT_NE(tunnel, nullptr);
  EXPECT_TRUE(tunnel->IsShown());  // opened with the values arrived
  EXPECT_EQ(tunnel->txtReyN->text(), QString("2500000"));
  EXPECT_EQ(tunnel->txtMACH->text(), w->MachBox->text());
  EXPECT_EQ(tunnel->txtReyN->text(), w->txtReyN->text());
  // The tunnel's parameters hold the exact strings shown in the wing's boxes.
  EXPECT_EQ(t.ws.TunnelParams()(tp::ReynoldsNumber).Str(), w->txtReyN->text().toStdString());
  EXPECT_EQ(t.ws.TunnelParams()(tp::MachNumber).Str(), w->MachBox->text().toStdString());
}

// PrepareToClose writes the settings file and clears the open flag.
TEST_F(WingWindowTest, TheSettingsWrittenAtExitBringTheSameWingBack) {
  frmWingEstimator* w = Open();
  w->txtChordlength[2]->setText("4.25");
  w->chkAirfoil[3]->click();
  w->txtWingName->setText("Glider");
  ASSERT_TRUE(main->PrepareToClose());
  EXPECT_TRUE(t.ws.WingParams()(wp::WingToolOpen).Is(0.0));

  // The file is read into a copy, seeded with defaults so that keys absent from the file keep
  // default values. Only its wing parameters go back into the live store before reopening.
  SettingsStore read = t.ws.settings;
  SetDefaultSettings(read);
  ASSERT_TRUE(ReadSettingsFile(read).outcome.ok());
  Windows().Unload<frmWingEstimator>();
  ui::TestApp::Flush();
  t.ws.settings.WingParams = read.WingParams;
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtChordlength[2]->text().toDouble(), 4.25);
  EXPECT_TRUE(w->chkAirfoil[3]->isChecked());
  EXPECT_EQ(w->txtWingName->text(), QString("Glider"));
  // The row switched on before exit brings the last station index back to 3.
  EXPECT_EQ(t.ws.wing.WingStationLast, 3);
}

// An empty box stops cmdClose with the message, and the window and its open flag stay.
TEST_F(WingWindowTest, CloseRefusesABoxWithoutANumber) {
  frmWingEstimator* w = Open();
  w->txtChordlength[0]->setText("");
  w->cmdClose->click();
  EXPECT_TRUE(t.dialogs.WasAsked(
      "One of the values you entered is causing a problem.  Please be sure that none of the entry boxes is empty.."));
  EXPECT_NE(Windows().Find<frmWingEstimator>(), nullptr);
  EXPECT_TRUE(t.ws.WingParams()(wp::WingToolOpen).Is(1.0));
  w->txtChordlength[0]->setText("5.5");
  w->cmdClose->click();
  // The close is deferred, so Flush must run before the window disappears. On closing, the root
  // chord is stored as 5.5.
  ui::TestApp::Flush();
  EXPECT_EQ(Windows().Find<frmWingEstimator>(), nullptr);
  EXPECT_TRUE(t.ws.WingParams()(wp::StationChord).Is(5.5));
}

// Every way into a computation is fed overflow, its negative, a near-underflow value and NaN. Any
// message must be a known one. Every value but the silent cases must produce at least one message,
// and no other box may show Inf or NaN.
TEST_F(WingWindowTest, ExtremeEntriesAreRefusedAndNoBoxShowsInfOrNaN) {
  frmWingEstimator* w = Open();
  // The snapshot and restore rely on findChildren returning the same box order both times.
  const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
  std::vector<QString> design;
  for (QLineEdit* b : boxes) design.push_back(b->text());
  auto restore = [&] {
    for (int i = 0; i < boxes.size(); ++i) {
      // Signals are blocked so restoring the texts fires no handlers. UpdateParms then brings the
      // state in line with the restored boxes in one step.
      const QSignalBlocker quiet(boxes[i]);
      boxes[i]->setText(design[i]);
    }
    w->UpdateParms();
  };
  using Step = std::function<void(frmWingEstimator&, const QString&)>;
  // The column is a pointer to one of the window's six-box station arrays. The returned step types
  // into box k and then runs the follow-up action.
  auto station = [](std::array<QLineEdit*, 6> frmWingEstimator::*column, int k, Step then) {
    return [column, k, then](frmWingEstimator& w, const QString& t) {
      (w.*column)[k]->setText(t);
      then(w, t);
    };
  };
  const Step chordEvenly = [](frmWingEstimator& w, const QString&) { w.cmdChordEvenly->click(); };
  const Step incidenceEvenly = [](frmWingEstimator& w, const QString&) { w.cmdIncidenceEvenly->click(); };
  const Step buttlineEvenly = [](frmWingEstimator& w, const QString&) { w.cmdButtlineEvenly->click(); };
  auto sweep = [](int option) -> Step {
    return [option](frmWingEstimator& w, const QString&) { w.cmbSweepOptions->activated(option); };
  };
  const char* const dihedral = "dihedral";
  const struct {
    const char* what;
    Step enter;
  } entries[] = {
      {"root chord, chord EVENLY", station(&frmWingEstimator::txtChordlength, 0, chordEvenly)},
      {"last chord, chord EVENLY", station(&frmWingEstimator::txtChordlength, 2, chordEvenly)},
      {"last buttline, chord EVENLY", station(&frmWingEstimator::txtButtline, 2, chordEvenly)},
      {"last buttline, incidence EVENLY", station(&frmWingEstimator::txtButtline, 2, incidenceEvenly)},
      {"last incidence, incidence EVENLY", station(&frmWingEstimator::txtIncidence, 2, incidenceEvenly)},
      {"last buttline, buttline EVENLY", station(&frmWingEstimator::txtButtline, 2, buttlineEvenly)},
      {"root chord, Align LE", station(&frmWingEstimator::txtChordlength, 0, sweep(1))},
      {"last chord, Align TE", station(&frmWingEstimator::txtChordlength, 2, sweep(2))},
      {"last buttline, Use Last", station(&frmWingEstimator::txtButtline, 2, sweep(3))},
      {"last offset, Use Last", station(&frmWingEstimator::txtQuarterChordOffset, 2, sweep(3))},
      {"velocity, UPDATE",
       [](frmWingEstimator& w, const QString& t) {
         w.txtVelocity->setText(t);
         w.cmdDensity->click();
       }},
      {"altitude, Enter",
       [](frmWingEstimator& w, const QString& t) {
         w.txtAltitude->setText(t);
         w.txtAltitude_Enter();
       }},
      {"Reynolds number, Enter",
       [](frmWingEstimator& w, const QString& t) {
         w.txtReyN->setText(t);
         w.txtReyN_Enter();
       }},
      {dihedral, [](frmWingEstimator& w, const QString& t) { w.txtDihedral->setText(t); }},
  };
  // What the window may say: the planform's, the flow's and the ranges' messages, never a bare
  // error number.
  std::vector<std::string> known = {wing::kPlanformMessage, wing::kUpdateFailedMessage, wing::kReynoldsFailedMessage,
                                    wing::kAltitudeRangeMessage, wing::kReynoldsRangeMessage,
                                    wing::WingAnalyzerMessage()};
  // Each box rule's range message is also allowed.
  for (const wing::BoxRule* r : {&wing::rule::Buttline, &wing::rule::Chord, &wing::rule::Incidence,
                                 &wing::rule::Offset, &wing::rule::Velocity, &wing::rule::Dihedral})
    known.push_back(wing::RangeMessage(*r));
  for (const auto& e : entries) {
    for (const char* text : {"1e300", "-1e300", "1e-307", "NaN"}) {
      SCOPED_TRACE(std::string(e.what) + " " + text);
      const std::size_t before = t.dialogs.Messages().size();
      e.enter(*w, QString::fromLatin1(text));
      const std::vector<std::string> said = t.dialogs.Messages();
      for (std::size_t i = before; i < said.size(); ++i)
        EXPECT_NE(std::find(known.begin(), known.end(), said[i]), known.end()) << said[i];
      // A tiny number is a number of every range here; a text that is no number typed into
      // the dihedral box is passed over until it is one.
      const bool silent = std::string(text) == "1e-307" || (std::string(text) == "NaN" && e.what == dihedral);
      if (!silent) EXPECT_GT(said.size(), before);
      // No box but the one typed into shows a value that is not finite.
      for (QLineEdit* b : boxes)
        if (b->text() != QString::fromLatin1(text))
          EXPECT_FALSE(b->text().contains("Inf", Qt::CaseInsensitive) ||
                       b->text().contains("NaN", Qt::CaseInsensitive))
              << b->objectName().toStdString() << " " << b->text().toStdString();
      // Each case starts from the design as opened, so failures do not carry over.
      restore();
    }
  }
}

// UPDATE with boxes that hold no number: a speed box stops it after the air is shown, with one
// message; an empty root chord lets the air and the Mach number be shown and stops the
// Reynolds number and the speed, each with its message.
TEST_F(WingWindowTest, TheUpdateStopsAtTheFlowBoxItCannotRead) {
  // "fast" stops the update after the air is computed. One message appears, the density for 5000
  // ft is shown and stored, and the Mach number stays as it was because no speed was read.
  frmWingEstimator* w = Open();
  w->txtAltitude->setText("5000");
  w->txtVelocity->setText("fast");
  const QString mach = w->MachBox->text();
  std::size_t before = t.dialogs.Messages().size();
  w->cmdDensity->click();
  ASSERT_EQ(t.dialogs.Messages().size(), before + 1);
  EXPECT_EQ(t.dialogs.Messages().back(), wing::kUpdateFailedMessage);
  EXPECT_EQ(w->Density->text(), QString("0.002048"));
  EXPECT_EQ(w->MachBox->text(), mach);
  EXPECT_TRUE(t.ws.WingParams()(wp::WingAltitude).Is(5000.0));

  w->txtVelocity->setText("207.8");
  const QString reynolds = w->txtReyN->text();
  // With an empty root chord, the Reynolds step fails first and the update's message follows. The
  // Mach number changes for the new altitude, while the Reynolds number and velocity boxes keep
  // their texts.
  w->txtChordlength[0]->setText("");
  before = t.dialogs.Messages().size();
  w->cmdDensity->click();
  std::vector<std::string> said = t.dialogs.Messages();
  // Earlier messages are dropped so that only this click's messages, in their order, are compared.
  said.erase(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(before));
  EXPECT_EQ(said, (std::vector<std::string>{wing::kReynoldsFailedMessage, wing::kUpdateFailedMessage}));
  EXPECT_NE(w->MachBox->text(), mach);
  EXPECT_EQ(w->txtReyN->text(), reynolds);
  EXPECT_EQ(w->txtVelocity->text(), QString("207.8"));
}
