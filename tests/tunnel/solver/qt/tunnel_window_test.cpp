/*
 * Drives the tunnel window through its own controls on a fresh program and checks its boxes, the
 * workspace slots, the scripted dialogs, and the spreadsheet and clipboard doubles. A value is put
 * in a box with Type and committed with Enter, a Return key press; a key press without Return
 * draws the caution line instead. Hooks().DrawCP and DrawDP are swapped for counters to learn
 * whether a run or sweep reached its plots. Results are compared with a solver run on a separate
 * workspace, and a cancelled or failed run must leave the progress window hidden and the window
 * not busy.
 */
#include "tunnel/solver/qt/frmWindTunnel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

#include "airfoils/naca/naca_generators.h"
#include "app/qt/fMainForm.h"
#include "app/workspace.h"
#include "common/numtext.h"
#include "doubles/scripted_dialogs.h"
#include "platform/qt/qt_platform.h"
#include "platform/spreadsheet.h"
#include "settings/settings_file.h"
#include "tunnel/plots/qt/frmDragPolar.h"
#include "tunnel/plots/qt/tunnel_plot_hooks.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/polar_sweep.h"
#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel/solver/qt/Progress.h"
#include "tunnel/solver/qt/tunnel_commands.h"
#include "tunnel_window_fixture.h"
#include "ui/app.h"
#include "ui/picturebox.h"
#include "ui/window_registry.h"

using namespace qw;

namespace {

struct TunnelWindowTest : test::TunnelWindowFixture {
  // Sets the text without any key event: handlers bound to text changes still run (the Mach box
  // checks its value at once), while those waiting for Enter or a key press do not.
  static void Type(QLineEdit* box, const QString& text) {
    box->setText(text);
  }
  // True only for a Text op carrying the exact caution string; any other op kind is ignored even
  // if its text matches.
  static bool HasCaution(ui::PictureBox* pic) {
    for (const auto& op : pic->DisplayList())
      if (op.kind == ui::DrawKind::Text && op.text == "CAUTION: RESULTS FROM OLD SETTINGS") return true;
    return false;
  }
  // Sends one Return press with carriage-return text straight to the box; the tests use it to
  // commit a typed value.
  static void Enter(QLineEdit* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(box, &press);
  }
};

}  // namespace

TEST_F(TunnelWindowTest, OpensWithItsDesignAndTheSettings) {
  frmWindTunnel* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ws.TunnelParams()(tp::TunnelOpen).Num(), 1.0);
  EXPECT_EQ(w->windowTitle(), "Virtual Wind Tunnel For 2D Preliminary Analysis");
  // Six entries, the last (index 5) being the current airfoil, which is the one selected on
  // opening; index 0 is the first stored slot.
  ASSERT_EQ(w->cmbChosenAirfoil->count(), 6);
  EXPECT_FALSE(w->cmbChosenAirfoil->isEditable());
  EXPECT_EQ(w->cmbChosenAirfoil->currentIndex(), 5);
  EXPECT_EQ(w->cmbChosenAirfoil->itemText(5), "Most  Recent  Active  Airfoil");
  EXPECT_TRUE(w->cmbChosenAirfoil->itemText(0).startsWith("MyAirfoil_1: "));
  // The angle shows three decimals, the Reynolds number none and the Mach number two; Mach stays
  // disabled until its check box is ticked.
  EXPECT_EQ(w->txtAOA->text(), "3.000");
  EXPECT_EQ(w->txtReyN->text(), "3000000");
  EXPECT_EQ(w->txtMACH->text(), "0.30");
  EXPECT_FALSE(w->txtMACH->isEnabled());
  for (QLineEdit* b : {w->txtCL, w->txtCD, w->txtCM, w->txtLoverD, w->txtMINCP, w->txtMAXCP, w->txtCOP})
    EXPECT_EQ(b->text(), "EMPTY");
  // The coefficient boxes are locked, the pressure summary boxes are not.
  for (QLineEdit* b : {w->txtCL, w->txtCD, w->txtCM, w->txtLoverD}) EXPECT_TRUE(b->isReadOnly());
  for (QLineEdit* b : {w->txtMINCP, w->txtMAXCP, w->txtCOP}) EXPECT_FALSE(b->isReadOnly());
  // The pressure exports and the polar view wait for results, while the velocity export is
  // available from the start.
  EXPECT_FALSE(w->cmdClipboardCP->isEnabled());
  EXPECT_FALSE(w->cmdExcelCP->isEnabled());
  EXPECT_TRUE(w->cmdExcelVV->isEnabled());
  EXPECT_FALSE(w->cmdViewPolars->isEnabled());
  // Displacement thickness is disabled and momentum thickness chosen until a run enables the other
  // option.
  EXPECT_FALSE(w->optBLdelta1->isEnabled());
  EXPECT_TRUE(w->optBLdelta2->isChecked());
  // The default moment reference 0.265 is not the quarter chord.
  EXPECT_EQ(w->btnMomentModify->text(), "WARNING");
  EXPECT_TRUE(w->btnMomentModify->font().bold());
  // The start hint.
  bool hint = false;
  for (const auto& op : w->picCP->DisplayList())
    hint |= op.kind == ui::DrawKind::Text && op.text == "PUSH THE GREEN BUTTON TO RUN ANALYSIS";
  EXPECT_TRUE(hint);
  EXPECT_EQ(w->findChild<QPushButton*>("cmdSOLVE")->text(), "PUSH  TO  RUN  ANALYSIS");
}

// Type code "0" means no airfoil: the command asks one critical message, no window is registered,
// so Open finds none and returns null.
TEST_F(TunnelWindowTest, NoAirfoilRefusesTheTunnel) {
  ws.AirfoilParams()(ap::TypeCode) = "0";
  EXPECT_EQ(Open(), nullptr);
  ASSERT_EQ(dlg.asked.size(), 1u);
  EXPECT_EQ(dlg.asked[0].text, "You have to create an airfoil before you can evaluate it.");
  EXPECT_EQ(dlg.asked[0].title, "Message From Quillworth");
  EXPECT_EQ(dlg.asked[0].icon, platform::Icon::Critical);
}

TEST_F(TunnelWindowTest, RunShowsTheSolversCoefficients) {
  frmWindTunnel* w = Open();
  int plots = 0;
  // Counting DrawCP calls shows whether the run got as far as its plots.
  frmWindTunnel::Hooks().DrawCP = [&](frmWindTunnel&) { ++plots; };
  Type(w->txtAOA, "4");
  Enter(w->txtAOA);
  // Enter rewrites "4" with three decimals.
  EXPECT_EQ(w->txtAOA->text(), "4.000");
  Type(w->txtReyN, "3000000");
  Enter(w->txtReyN);
  w->cmdSOLVE->click();
  EXPECT_EQ(dlg.MessageCount(), 0) << (dlg.asked.empty() ? "" : dlg.asked[0].text);
  EXPECT_EQ(plots, 1);

  // The same analysis straight from the solver, on a workspace of its own.
  Workspace ref;
  SetDefaultSettings(ref.settings);
  naca::GenerateNACA4Airfoil(naca::TargetOf(ref), naca::Naca4Options{});
  ref.TunnelParams()(tp::AngleOfAttack) = 4.0;
  ref.TunnelParams()(tp::ReynoldsNumber) = 3000000.0;
  NullProgress quiet;
  ClassicRandom rnd;
  RandomSource src = [&] { return rnd(); };
  AnalysisResult r = RunTunnelAnalysis(ref.tunnel, ref.settings, ref.airfoil, ref.stored, TunnelControls{}, quiet, src);
  ASSERT_TRUE(r.ok()) << r.report.message;
  const PanelState& p = ref.tunnel.panel;
  EXPECT_GT(p.SectionCL, 0.5);  // a cambered section at 4 degrees
  // Each box is the solver's value through the window's format: CL and CM to three decimals, CD to
  // four, the centre of pressure to two.
  EXPECT_EQ(w->txtCL->text().toStdString(), num::Format(p.SectionCL, "#0.000"));
  EXPECT_EQ(w->txtCD->text().toStdString(), num::Format(p.SectionCD, "#0.0000"));
  EXPECT_EQ(w->txtCM->text().toStdString(), num::Format(p.SectionCM, "#0.000"));
  EXPECT_EQ(w->txtCOP->text().toStdString(), num::Format(p.CenterOfPressure, "##0.00"));
  // L/D comes from the rounded texts, not the raw coefficients: for instance "0.700" over "0.0100"
  // gives 70.0 in the "#0.0" format.
  const double ld = num::ToNumber(w->txtCL->text().toStdString()) / num::ToNumber(w->txtCD->text().toStdString());
  EXPECT_EQ(w->txtLoverD->text().toStdString(), num::Format(ld, "#0.0"));
  // The window's run writes its panel results into the program's own workspace, not a copy.
  EXPECT_EQ(ws.tunnel.panel.SectionCL, p.SectionCL);

  // A finished run shortens the title, enables the pressure exports and the displacement option,
  // and hides the progress window.
  EXPECT_EQ(w->windowTitle(), "Virtual Wind Tunnel");
  EXPECT_TRUE(w->cmdClipboardCP->isEnabled());
  EXPECT_TRUE(w->cmdExcelCP->isEnabled());
  EXPECT_TRUE(w->optBLdelta1->isEnabled());
  EXPECT_FALSE(w->ProgressWindow().isVisible());
  EXPECT_EQ(ws.TunnelParams()(tp::AngleOfAttack).Num(), 4.0);
  // Compressibility stays off because the Mach box was never ticked.
  EXPECT_EQ(ws.TunnelParams()(tp::CompressibilityOn).Num(), 0.0);
  EXPECT_FALSE(w->Busy());

  // The run's tables and pictures.
  w->cmdExcelCP->click();
  ASSERT_EQ(sheet.shown.size(), 1u);
  // Sheet 1, AIRFOIL, holds six header rows (name in row 1, angle in row 2, column headings in row
  // 6) and one row per point after them, so 6 + 71 rows for 71 points.
  const Worksheet& s = sheet.shown[0].Sheet(1);
  EXPECT_EQ(s.Name(), "AIRFOIL");
  EXPECT_EQ(s.Text(1, 2), "NACA 2412");
  EXPECT_EQ(s.Number(2, 2), 4.0);
  EXPECT_EQ(s.Text(4, 2), "N/A");
  EXPECT_EQ(s.Text(6, 6), "Pressure_Coefficient");
  EXPECT_EQ(s.LastRow(), 6 + 71);
  // Row 7 + 35 is compared with PanelCp(36): data starts at row 7 and the panel indices count from
  // 1.
  EXPECT_FLOAT_EQ(s.Number(7 + 35, 6), ws.tunnel.panel.PanelCp(36));
  // From here the spreadsheet double answers with a failure, whose text must reach the user as a
  // message.
  sheet.answer = SpreadsheetResult{Outcome::Failure("no spreadsheet program"), ""};
  w->cmdExcelBL->click();
  EXPECT_TRUE(dlg.WasAsked("no spreadsheet program"));
  w->cmdClipboardBL->click();
  // The boundary-layer picture goes to the clipboard as an image.
  EXPECT_EQ(clip.images, 1);
}

TEST_F(TunnelWindowTest, AngleOutsideTheRangeIsRefusedAndReset) {
  frmWindTunnel* w = Open();
  const struct { const char* text; bool ok; const char* shown; } cases[] = {
      {"25", false, "0.00"}, {"20", true, "20.000"}, {"-20", true, "-20.000"},
      {"20.001", false, "0.00"}, {"abc", false, "0.00"}};
  // The slot is set to 3 before each case, so a refused entry proves the slot kept 3 while the box
  // shows "0.00": 25 and 20.001 lie beyond 20 and "abc" is no number, while 20 and -20 are
  // accepted and shown with three decimals.
  for (auto& c : cases) {
    ws.TunnelParams()(tp::AngleOfAttack) = 3.0;
    int before = dlg.MessageCount();
    Type(w->txtAOA, c.text);
    Enter(w->txtAOA);
    EXPECT_EQ(w->txtAOA->text(), c.shown) << c.text;
    EXPECT_EQ(dlg.MessageCount() - before, c.ok ? 0 : 1) << c.text;
    if (!c.ok) {
      EXPECT_EQ(dlg.asked.back().text, "Angle-Of-Attack must be a number between -20 and +20. Resetting to 0.");
      EXPECT_EQ(ws.TunnelParams()(tp::AngleOfAttack).Num(), 3.0);
    }
  }
  // Steps: at 19.5 up gives 20.500, at 20 nothing.
  Type(w->txtAOA, "19.5");
  w->cmdAOAup->click();
  EXPECT_EQ(w->txtAOA->text(), "20.500");
  Type(w->txtAOA, "19.6");
  w->cmdAOAup->click();
  EXPECT_EQ(w->txtAOA->text(), "20.600");
  Type(w->txtAOA, "20");
  w->cmdAOAup->click();
  EXPECT_EQ(w->txtAOA->text(), "20");
  // Down from -19 gives -20.000 and writes -20 to the slot, so a step commits its value without
  // Enter.
  Type(w->txtAOA, "-19");
  w->cmdAOAdown->click();
  EXPECT_EQ(w->txtAOA->text(), "-20.000");
  EXPECT_EQ(ws.TunnelParams()(tp::AngleOfAttack).Num(), -20.0);
  // Typing stops at six characters.
  Type(w->txtAOA, "-12.25");
  // Sent as a real key event so the box's own input handling applies to it.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QCoreApplication::sendEvent(w->txtAOA, &key);
  EXPECT_EQ(w->txtAOA->text(), "-12.25");
  // A key without Enter prints the caution line on all three plots.
  for (ui::PictureBox* pic : {w->picCP, w->picV, w->picBL}) pic->Cls();
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
  Type(w->txtAOA, "1");
  QCoreApplication::sendEvent(w->txtAOA, &digit);
  for (ui::PictureBox* pic : {w->picCP, w->picV, w->picBL}) EXPECT_TRUE(HasCaution(pic));
  // A run with 25 in the box: the Reynolds check's caution line, the message, the reset, and
  // no run.
  w->picV->Cls();
  Type(w->txtAOA, "25");
  w->cmdSOLVE->click();
  // The refused angle resets the box to "0.00" and the result boxes keep "EMPTY", since no
  // analysis ran.
  EXPECT_EQ(w->txtAOA->text(), "0.00");
  EXPECT_EQ(w->txtCL->text(), "EMPTY");
  EXPECT_TRUE(HasCaution(w->picV));
}

// The message writes "90,000": a Reynolds number with the locale's digit grouping is taken.
TEST_F(TunnelWindowTest, ReynoldsWithDigitGroupingIsTaken) {
  // Grouped digits are kept as typed and stored as 1e6; "1,000,00" has a short last group, so it
  // is refused with one message and the box falls back to the earlier value in plain digits.
  frmWindTunnel* w = Open();
  Type(w->txtReyN, "1,000,000");
  Enter(w->txtReyN);
  EXPECT_EQ(dlg.MessageCount(), 0);
  EXPECT_EQ(w->txtReyN->text(), "1,000,000");
  EXPECT_EQ(ws.TunnelParams()(tp::ReynoldsNumber).Num(), 1e6);
  Type(w->txtReyN, "1,000,00");
  Enter(w->txtReyN);
  EXPECT_EQ(dlg.MessageCount(), 1);
  EXPECT_EQ(w->txtReyN->text(), "1000000");
}

TEST_F(TunnelWindowTest, InvalidReynoldsOrMachStopsTheRun) {
  frmWindTunnel* w = Open();
  Type(w->txtReyN, "abc");
  w->cmdSOLVE->click();
  // The bad number is refused before any analysis: the box returns to the last good value,
  // 3000000, and no result is shown.
  EXPECT_TRUE(dlg.WasAsked("The Reynolds Number must be a number between 90,000 and 9million.  Resetting to previous value."));
  EXPECT_EQ(w->txtReyN->text(), "3000000");
  EXPECT_EQ(w->txtCL->text(), "EMPTY");
  // The sweep's button enables the polar view first, then refuses the box as the run does.
  Type(w->txtReyN, "89999");
  int asked = dlg.MessageCount();
  w->cmdDragPolar->click();
  EXPECT_EQ(dlg.MessageCount(), asked + 1);
  EXPECT_EQ(w->txtReyN->text(), "3000000");
  EXPECT_TRUE(w->cmdViewPolars->isEnabled());
  // No polar was stored, since the sweep stopped at the check.
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 0.0);

  // The Mach value is checked on the change itself, without Enter: "0.8" resets both the box and
  // the MachText slot to "0.2"; this message's title has a lower-case "from", unlike the
  // no-airfoil one.
  w->chkMACH->setChecked(true);
  EXPECT_TRUE(w->txtMACH->isEnabled());
  Type(w->txtMACH, "0.8");
  EXPECT_TRUE(dlg.WasAsked("The Mach number must be within the range: 0 to 0.7. Resetting to 0.2"));
  EXPECT_EQ(dlg.asked.back().title, "Message from Quillworth");
  EXPECT_EQ(w->txtMACH->text(), "0.2");
  EXPECT_EQ(ws.TunnelParams()(tp::MachText).Str(), "0.2");
  int before = dlg.MessageCount();
  // An empty box asks nothing and leaves the slot at "0.2"; only the run refuses it, with one
  // message, and puts "0.2" back.
  Type(w->txtMACH, "");
  EXPECT_EQ(dlg.MessageCount(), before);
  EXPECT_EQ(ws.TunnelParams()(tp::MachText).Str(), "0.2");
  w->cmdSOLVE->click();
  EXPECT_EQ(dlg.MessageCount(), before + 1);
  EXPECT_EQ(w->txtMACH->text(), "0.2");
  EXPECT_EQ(w->txtCL->text(), "EMPTY");
}

// The default sweep runs 22 angles from -5 in one-degree steps (to 16), fills polar slot 1 and
// opens the drag-polar window with that polar drawn.
TEST_F(TunnelWindowTest, SweepFillsOnePolarSlot) {
  frmWindTunnel* w = Open();
  ws.TunnelParams()(tp::AngleOfAttack) = 3.0;
  w->cmdDragPolar->click();
  EXPECT_EQ(dlg.MessageCount(), 0) << (dlg.asked.empty() ? "" : dlg.asked[0].text);
  // The drag-polar window shows the new polar, its delete button enabled.
  frmDragPolar* dp = reg.Find<frmDragPolar>();
  ASSERT_NE(dp, nullptr);
  EXPECT_TRUE(dp->IsShown());
  EXPECT_TRUE(dp->cmdDelete->isEnabled());
  EXPECT_GT(dp->Picture1->DisplayListSize(), 0);
  const PolarStore& st = ws.tunnel.polars;
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 1.0);
  ASSERT_EQ(st.PolarPointCount(1), 22);
  for (int j = 1; j <= 22; ++j) EXPECT_EQ(st.PolarAlpha(1, j), -5.0f + (j - 1));
  // The label joins the airfoil's name, its point count and the Reynolds number of the sweep.
  EXPECT_EQ(st.PolarLabel(1), "NACA 2412, #Pts=71, Re=3000000");
  // Lift rises through the linear range.
  EXPECT_LT(st.PolarCL(1, 1), st.PolarCL(1, 10));
  EXPECT_GT(st.PolarCD(1, 10), 0.0f);
  EXPECT_TRUE(w->cmdViewPolars->isEnabled());
  // After the sweep, the angle slot and box and the batch flag are as before it, and the progress
  // window is hidden with its cancel flag Text1 back at "0".
  EXPECT_EQ(ws.TunnelParams()(tp::AngleOfAttack).Num(), 3.0);
  EXPECT_EQ(ws.TunnelParams()(tp::BatchRun).Num(), 0.0);
  EXPECT_EQ(w->txtAOA->text(), "3.000");
  EXPECT_FALSE(w->ProgressWindow().isVisible());
  EXPECT_EQ(w->ProgressWindow().Text1->text(), "0");
}

// One point is enough here: what is checked is that the title reports forced transition after a
// sweep run with insects ticked.
TEST_F(TunnelWindowTest, ForcedTransitionInASweepShowsInTheCaption) {
  frmWindTunnel* w = Open();
  ws.TunnelParams()(tp::PolarHighAngle) = -5;  // one angle
  w->chkInsects->setChecked(true);              // forced transition at 5 % chord
  w->cmdDragPolar->click();
  EXPECT_EQ(dlg.MessageCount(), 0) << (dlg.asked.empty() ? "" : dlg.asked[0].text);
  EXPECT_EQ(ws.tunnel.polars.PolarPointCount(1), 1);
  EXPECT_EQ(w->windowTitle(), "Virtual Wind Tunnel:  Transition Forced!!!!!");
}

// The zero-delay timer fires when events are next processed, which during the click is inside the
// sweep, so Cancel is pressed while the sweep is under way.
TEST_F(TunnelWindowTest, CancelledSweepRestoresTheTunnel) {
  frmWindTunnel* w = Open();
  ws.TunnelParams()(tp::AngleOfAttack) = 3.0;
  int drawn = 0;
  frmWindTunnel::Hooks().DrawDP = [&](frmWindTunnel&) { ++drawn; };
  // Cancel is seen when the sweep first lets events through, before its first angle.
  QTimer::singleShot(0, w, [w] { w->ProgressWindow().Command1->click(); });
  w->cmdDragPolar->click();
  // No polar drawn or stored, the batch flag off and the angle back at 3: the cancelled sweep
  // leaves nothing behind.
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 0.0);
  EXPECT_EQ(ws.TunnelParams()(tp::BatchRun).Num(), 0.0);
  EXPECT_EQ(ws.TunnelParams()(tp::AngleOfAttack).Num(), 3.0);
  EXPECT_FALSE(w->ProgressWindow().isVisible());
  EXPECT_EQ(w->ProgressWindow().Text1->text(), "0");
  EXPECT_FALSE(w->Busy());
}

// The insect box and the options window's transition choice both write the ForcedTransition slot,
// and the later write is the one kept.
TEST_F(TunnelWindowTest, InsectsAndTheOptionsWindowShareTheForcedTransitionSlot) {
  frmWindTunnel* w = Open();
  SettingsArray& t = ws.TunnelParams();
  w->btnOptions1->click();
  BLOptions* o = reg.Find<BLOptions>();
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(o->optTrans1->isChecked());
  w->chkInsects->setChecked(true);
  EXPECT_EQ(t(tp::ForcedTransition).Num(), 1.0);
  // OK writes the window's optTrans1, which stores 0 over the insect box's 1.
  o->btnOK->click();  // the window's choice wins
  EXPECT_EQ(t(tp::ForcedTransition).Num(), 0.0);
  // Unticking and ticking again writes 1 once more; btnOptions2 shows the same options window, and
  // its Cancel reloads the choice from the slot, so optTrans2 ends up selected.
  w->chkInsects->setChecked(false);
  w->chkInsects->setChecked(true);
  w->btnOptions2->click();
  EXPECT_TRUE(o->IsShown());
  o->btnCancel->click();  // reloads from the slot
  EXPECT_TRUE(o->optTrans2->isChecked());
  // The criterion selected, OK or not, is the one the solver reads.
  const double stored = t(tp::TransitionCriterion).Num();
  // Michel is what Controls reports at once, while the stored criterion slot keeps its earlier
  // number.
  o->optTransCriterion2->setChecked(true);
  EXPECT_EQ(w->Controls().Criterion, TransitionCriterion::Michel);
  EXPECT_EQ(t(tp::TransitionCriterion).Num(), stored);
}

// The hook runs while the run is still in progress, so each other command is tried against a busy
// window, in the order run, sweep, close.
TEST_F(TunnelWindowTest, SecondRunSweepOrCloseWaitForTheRunningOne) {
  frmWindTunnel* w = Open();
  int runs = 0;
  frmWindTunnel::Hooks().DrawCP = [&](frmWindTunnel& t) {
    ++runs;
    EXPECT_TRUE(t.Busy());
    EXPECT_TRUE(TunnelBusy());
    t.cmdSolve_Click();       // refused
    t.cmdDragPolar_Click();   // refused
    t.close();                // deferred
    EXPECT_TRUE(reg.Find<frmWindTunnel>() != nullptr);
  };
  EXPECT_FALSE(TunnelBusy());
  w->cmdSOLVE->click();
  EXPECT_EQ(runs, 1);
  // The refused sweep stored no polar.
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 0.0);
  // The close asked for during the run happens once it has ended.
  EXPECT_EQ(reg.Find<frmWindTunnel>(), nullptr);
  // Closing also resets the TunnelOpen slot that opening set to 1.
  EXPECT_EQ(ws.TunnelParams()(tp::TunnelOpen).Num(), 0.0);
}

// Each click takes the next scripted input: 0.25 gives the plain "Modify MRC" label, 0.3 gives the
// bold "WARNING" and a message naming 0.3 beside the 0.25 standard.
TEST_F(TunnelWindowTest, MomentReferenceDialog) {
  frmWindTunnel* w = Open();
  dlg.inputs.push_back(std::string("0.25"));
  w->btnMomentModify->click();
  EXPECT_EQ(w->btnMomentModify->text(), "Modify MRC");
  EXPECT_FALSE(w->btnMomentModify->font().bold());
  EXPECT_EQ(ws.TunnelParams()(tp::MomentReference).Num(), 0.25);
  dlg.inputs.push_back(std::string("0.3"));
  w->btnMomentModify->click();
  EXPECT_EQ(w->btnMomentModify->text(), "WARNING");
  EXPECT_TRUE(dlg.WasAsked("From this time forward, the Pitching Moment Coefficient will be referenced to the location: X/C=0.3\n\n"
                           "Please keep in mind that the industry standard for airfoils is X/C= 0.25"));
  // The warning stays after the window is opened afresh.
  w = Open();
  // Open through the menu replaces the window; posted deletes are flushed so only the new one
  // remains, and its button is styled from the stored reference.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->btnMomentModify->text(), "WARNING");
  EXPECT_TRUE(w->btnMomentModify->font().bold());
  // After 1.5 the slot holds 0.25, not the 0.3 chosen before, and the last message was critical.
  dlg.inputs.push_back(std::string("1.5"));
  w->btnMomentModify->click();
  EXPECT_EQ(ws.TunnelParams()(tp::MomentReference).Num(), 0.25);
  EXPECT_EQ(dlg.asked.back().icon, platform::Icon::Critical);
  dlg.inputs.push_back(std::nullopt);  // Cancel keeps the value
  w->btnMomentModify->click();
  EXPECT_EQ(ws.TunnelParams()(tp::MomentReference).Num(), 0.25);
}

// Each control writes its slot at the moment it changes: insects 1 to ForcedTransition with the
// caution line on picV, trailing edge raw 1 and closed 2.
TEST_F(TunnelWindowTest, InputsWriteTheirSlotsAndTheCautionLine) {
  frmWindTunnel* w = Open();
  w->picV->Cls();
  w->chkInsects->setChecked(true);
  EXPECT_EQ(ws.TunnelParams()(tp::ForcedTransition).Num(), 1.0);
  bool caution = false;
  for (const auto& op : w->picV->DisplayList()) caution |= op.text == "CAUTION: RESULTS FROM OLD SETTINGS";
  EXPECT_TRUE(caution);
  w->optTEraw->setChecked(true);
  EXPECT_EQ(ws.TunnelParams()(tp::TrailingEdgeOption).Num(), 1.0);
  w->optTEclose->setChecked(true);
  EXPECT_EQ(ws.TunnelParams()(tp::TrailingEdgeOption).Num(), 2.0);
  // Clearing the show-airfoil box clears the transitions box as well.
  w->chkShowAirfoil->setChecked(false);
  EXPECT_FALSE(w->chkBLtransitions->isChecked());
  w->btnOptions1->click();
  ASSERT_NE(reg.Find<BLOptions>(), nullptr);
  EXPECT_TRUE(reg.Find<BLOptions>()->IsShown());
  // Closing the tunnel closes the options window too.
  w->Unload();
  EXPECT_EQ(reg.Find<BLOptions>(), nullptr);
  EXPECT_EQ(ws.TunnelParams()(tp::TunnelOpen).Num(), 0.0);
}

TEST_F(TunnelWindowTest, ThicknessReadoutBeforeAndAfterARun) {
  frmWindTunnel* w = Open();
  w->picBL->SendMouseMove(0, 0, 0.5f, 0.5f);
  // Before any run there are no stations, and the readout shows 0.000.
  EXPECT_EQ(w->txtBLthicknessUpper->text(), "0.000");
  w->cmdSOLVE->click();
  // Over the station x of upper station 20 and lower station 30: their thicknesses scaled by
  // the square root of the Reynolds number, momentum or displacement as the option says.
  const BLState& bl = ws.tunnel.bl;
  ASSERT_GT(bl.BLStationCount(1), 20);
  ASSERT_GT(bl.BLStationCount(2), 30);
  // Readouts are thicknesses times the square root of the run's Reynolds number, about 1732.05 for
  // 3000000.
  const double root = std::sqrt(3000000.0);
  auto moveTo = [&](double xc) {
    // Inverts the picture's x scale, x/c = px / width × 1.15 − 0.1: x/c 0.5 lands at 0.6 / 1.15,
    // about 0.52 of the width; ToUser turns the pixel into the user coordinates the move event
    // takes.
    const double px = (xc + 0.1) / 1.15 * w->picBL->width();
    const QPointF user = w->picBL->ToUser(QPointF(px, 10));
    w->picBL->SendMouseMove(0, 0, static_cast<float>(user.x()), static_cast<float>(user.y()));
  };
  // A new Reynolds number entered after the run changes neither the readout nor the table: the
  // thicknesses were computed at 3000000.
  Type(w->txtReyN, "1000000");
  Enter(w->txtReyN);
  ASSERT_EQ(ws.TunnelParams()(tp::ReynoldsNumber).Num(), 1000000.0);
  moveTo(bl.BLStationX(1, 20));
  EXPECT_EQ(w->txtBLthicknessUpper->text().toStdString(), num::Format(bl.BLMomentumThickness(1, 20) * root, "0.000"));
  w->cmdExcelBL->click();
  ASSERT_EQ(sheet.shown.size(), 1u);
  const Worksheet& s = sheet.shown[0].Sheet(1);
  // Row 3 column 2 holds 1000000, the slot's current value, while column 5 in row 6 + 20, upper
  // station 20, is still scaled with 3000000.
  EXPECT_EQ(s.Number(3, 2), 1000000.0);
  EXPECT_FLOAT_EQ(s.Number(6 + 20, 5), static_cast<float>(bl.BLMomentumThickness(1, 20) * root));
  // Switching to displacement thickness changes the lower readout without a new run, and station
  // 30's value must not be zero.
  w->optBLdelta1->setChecked(true);
  moveTo(bl.BLStationX(2, 30));
  EXPECT_EQ(w->txtBLthicknessLower->text().toStdString(), num::Format(bl.BLDisplacementThickness(2, 30) * root, "0.000"));
  EXPECT_NE(w->txtBLthicknessLower->text(), "0.000");
}

TEST_F(TunnelWindowTest, ThicknessReadoutTakesTheFirstOfEquallyNearStations) {
  frmWindTunnel* w = Open();
  BLState& bl = ws.tunnel.bl;
  bl.BLStationCount(1) = 2;
  bl.BLStationX(1, 1) = bl.BLStationX(1, 2) = 0.3f;
  bl.BLMomentumThickness(1, 1) = 0.001f;
  bl.BLMomentumThickness(1, 2) = 0.002f;
  bl.BLStationCount(2) = 0;
  w->picBL->SendMouseMove(1, 0, 0.5f, 0.5f);
  EXPECT_EQ(w->txtBLthicknessUpper->text(), "1.732");  // 0.001 x sqrt(3000000)
  EXPECT_EQ(w->txtBLthicknessLower->text(), "0.000");
}

// Cancel sets Text1 to "1" and Cancelled; CloseWindow clears that flag and keeps the title, so a
// following run starts uncancelled.
TEST(ProgressWindow, CancelFlagAndClose) {
  tunnel::Progress p;
  EXPECT_EQ(p.windowTitle(), "Virtual Wind Tunnel Progress...");
  EXPECT_EQ(p.Command1->text(), "&Cancel");
  EXPECT_FALSE(p.Cancelled());
  p.Command1->click();
  EXPECT_EQ(p.Text1->text(), "1");
  EXPECT_TRUE(p.Cancelled());
  p.SetCaption("Generating Drag Polar. Please wait.");
  p.SetMax(23);
  p.SetValue(5);
  // The status is given as UTF-8 bytes and shown as the degree sign.
  p.SetStatus("Processing Angle #1 of 22. AOA=-5.0\xC2\xB0");
  EXPECT_EQ(p.txtProgress->text(), QString::fromUtf8("Processing Angle #1 of 22. AOA=-5.0°"));
  p.CloseWindow();
  EXPECT_FALSE(p.Cancelled());
  EXPECT_EQ(p.windowTitle(), "Virtual Wind Tunnel Progress...");
}

TEST_F(TunnelWindowTest, CancelledRunShowsNoResults) {
  frmWindTunnel* w = Open();
  int plots = 0;
  frmWindTunnel::Hooks().DrawCP = [&](frmWindTunnel&) { ++plots; };
  // Cancel pressed while the run computes: the boundary layer sees it at its first poll.
  w->ProgressWindow().Command1->click();
  w->cmdSOLVE->click();
  EXPECT_EQ(plots, 0);
  EXPECT_EQ(w->txtCL->text(), "EMPTY");
  EXPECT_EQ(dlg.MessageCount(), 0);
  EXPECT_FALSE(w->ProgressWindow().isVisible());
  EXPECT_EQ(w->ProgressWindow().Text1->text(), "0");
  EXPECT_FALSE(w->Busy());
  // The next run computes as usual.
  w->cmdSOLVE->click();
  EXPECT_EQ(plots, 1);
  EXPECT_NE(w->txtCL->text(), "EMPTY");
}

// Stored slot 0 with zero points, chosen at combo index 0, makes the solver fail: one message, no
// plot, no results, exports left disabled.
TEST_F(TunnelWindowTest, SolverFailureStopsTheRunWithoutResults) {
  frmWindTunnel* w = Open();
  int plots = 0;
  frmWindTunnel::Hooks().DrawCP = [&](frmWindTunnel&) { ++plots; };
  // An empty stored slot: a body of no points cannot be analysed.
  ws.stored.MyAirfoilCounts(0) = 0;
  w->cmbChosenAirfoil->setCurrentIndex(0);
  w->cmdSOLVE->click();
  ASSERT_EQ(dlg.MessageCount(), 1);
  // The failure text is recorded in the test report rather than compared.
  RecordProperty("message", dlg.asked[0].text);
  EXPECT_EQ(plots, 0);
  EXPECT_EQ(w->txtCL->text(), "EMPTY");
  EXPECT_FALSE(w->cmdExcelCP->isEnabled());
  EXPECT_FALSE(w->ProgressWindow().isVisible());
  EXPECT_FALSE(w->Busy());
}

// A failed run must clear the results of the good run before it instead of leaving them in place.
TEST_F(TunnelWindowTest, AFailedRunEmptiesTheResultBoxesOfTheRunBefore) {
  frmWindTunnel* w = Open();
  w->cmdSOLVE->click();
  ASSERT_NE(w->txtCL->text(), "EMPTY");
  ws.stored.MyAirfoilCounts(0) = 0;
  w->cmbChosenAirfoil->setCurrentIndex(0);
  w->cmdSOLVE->click();
  ASSERT_EQ(dlg.MessageCount(), 1);
  // Each box that kept its text is named in the failure output by its object name.
  for (QLineEdit* box : {w->txtCL, w->txtCD, w->txtCM, w->txtLoverD, w->txtCOP})
    EXPECT_EQ(box->text(), "EMPTY") << box->objectName().toStdString();
}
