/*
 * Tests TunnelInputsFrom and WingStationInputsFrom, which read the tunnel and airfoil settings,
 * the window's controls and optionally the three text boxes into one TunnelInputs holding panel,
 * boundary-layer, coefficient and maximum-lift options. A failure names either a box with its
 * range message, or the settings array and slot that held no number, with the routine name, error
 * number and message of the routine that reads it. The fixture loads the tunnel defaults at 4
 * degrees, and each test then spoils or sets slots and reads again. RunTunnelAnalysis is checked
 * to fail with the same message without changing the tunnel state. ReynoldsNumberSetting and
 * ReynoldsNumberText read the Reynolds slot alone.
 */
#include "tunnel/solver/tunnel_inputs.h"

#include <gtest/gtest.h>

#include "app/workspace.h"
#include "support/fixtures.h"
#include "tunnel/solver/analysis.h"

namespace qw {
namespace {

// Read passes no boxes by default, so angle, Reynolds and Mach come from the settings slots, and
// it reads as the Tunnel kind unless told otherwise.
struct InputsTest : ::testing::Test {
  void SetUp() override { fixtures::TunnelDefaults(ws.settings, 4.0); }
  TunnelInputsResult Read(const TunnelBoxes* boxes = nullptr,
                          TunnelAnalysisKind kind = TunnelAnalysisKind::Tunnel) {
    return TunnelInputsFrom(ws.settings, controls, kind, boxes);
  }
  Workspace ws;
  TunnelControls controls;
};

// Ranges seen in the table: Reynolds from 90000 to 9000000, with commas and surrounding spaces
// allowed; angle from -20 to 20, rounded to three decimals (3.14159 becomes 3.142); Mach from 0 to
// 0.7. Empty, non-numeric, NaN, infinite and overflowing text fails. The tiny 1e-320 is refused as
// a Reynolds number, becomes 0 as an angle and is kept as is for Mach.
TEST_F(InputsTest, EveryBoxTextOutsideItsRangeGivesThatBoxsMessage) {
  enum Box { Re, Angle, Mach };
  const struct {
    Box box;
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {Re, "3000000", true, 3e6},      {Re, "90000", true, 9e4},      {Re, "9000000", true, 9e6},
      {Re, "9,000,000", true, 9e6},    {Re, " 250000 ", true, 2.5e5}, {Re, "89999", false, 0},
      {Re, "9000001", false, 0},       {Re, "", false, 0},            {Re, "abc", false, 0},
      {Re, "1e308", false, 0},         {Re, "-1e308", false, 0},      {Re, "NaN", false, 0},
      {Re, "1e-320", false, 0},        {Re, "inf", false, 0},
      {Angle, "20", true, 20},         {Angle, "-20", true, -20},     {Angle, "3.14159", true, 3.142},
      {Angle, "1e-320", true, 0},      {Angle, "20.001", false, 0},   {Angle, "", false, 0},
      {Angle, "abc", false, 0},        {Angle, "1e308", false, 0},    {Angle, "-1e308", false, 0},
      {Angle, "NaN", false, 0},
      {Mach, "0", true, 0},            {Mach, "0.7", true, 0.7},      {Mach, "1e-320", true, 1e-320},
      {Mach, "0.71", false, 0},        {Mach, "-0.1", false, 0},      {Mach, "", false, 0},
      {Mach, "abc", false, 0},         {Mach, "1e308", false, 0},     {Mach, "-1e308", false, 0},
      {Mach, "NaN", false, 0},
  };
  // messages and named are indexed by the Box enum, so their order must stay Re, Angle, Mach.
  const char* messages[] = {kReynoldsRangeMessage, kAngleRangeMessage, kMachRangeMessage};
  const TunnelBox named[] = {TunnelBox::Reynolds, TunnelBox::Angle, TunnelBox::Mach};
  for (const auto& c : cases) {
    // Starts from boxes that all pass (angle 0, Reynolds 3000000, Mach 0.2, compressibility
    // ticked) and spoils only the box under test, so a failure can come only from it; the tick
    // lets the Mach value reach panel.MachNumber.
    TunnelBoxes b{"0", "3000000", "0.2", true};
    (c.box == Re ? b.reynolds : c.box == Angle ? b.angle : b.mach) = c.text;
    const TunnelInputsResult r = Read(&b);
    if (!c.ok) {
      EXPECT_TRUE(r.outcome.failed()) << c.text;
      EXPECT_EQ(r.box, named[c.box]) << c.text;
      EXPECT_EQ(r.outcome.message, messages[c.box]) << c.text;
      // A box, not a slot, is blamed here, so the slot stays 0.
      EXPECT_EQ(r.slot, 0) << c.text;
      continue;
    }
    ASSERT_TRUE(r.ok()) << c.text << ": " << r.outcome.message;
    const TunnelInputs& in = r.inputs;
    if (c.box == Re) {
      // The accepted Reynolds number feeds both the boundary-layer and the maximum-lift options.
      EXPECT_EQ(in.boundaryLayer.ReynoldsNumber, c.value) << c.text;
      EXPECT_EQ(in.maxLift.ReynoldsNumber, c.value) << c.text;
    }
    if (c.box == Angle) {
      // The rounded angle reaches the panel, boundary-layer and coefficient options alike.
      EXPECT_DOUBLE_EQ(in.panel.AngleOfAttack, c.value) << c.text;
      EXPECT_EQ(in.boundaryLayer.AngleOfAttack, in.panel.AngleOfAttack);
      EXPECT_EQ(in.coefficients.AngleOfAttack, in.panel.AngleOfAttack);
    }
    if (c.box == Mach) EXPECT_EQ(in.panel.MachNumber, c.value) << c.text;
  }
  // The boxes are checked in the order of a run: the Reynolds box first, the Mach box last.
  TunnelBoxes all{"abc", "abc", "abc", false};
  EXPECT_EQ(Read(&all).box, TunnelBox::Reynolds);
  all.reynolds = "3000000";
  EXPECT_EQ(Read(&all).box, TunnelBox::Angle);
  all.angle = "3";
  EXPECT_EQ(Read(&all).box, TunnelBox::Mach);
}

// The three slots hold text that is not a number and compressibility is off in the settings, so a
// successful read shows that the boxes and their tick replace those settings.
TEST_F(InputsTest, TheBoxesStandForTheirSettingsAndTheRunTakesTheAngleAsShown) {
  SettingsArray& t = ws.settings.TunnelParams;
  t(tp::AngleOfAttack) = "abc";  // not read: the box stands for it
  t(tp::ReynoldsNumber) = "abc";
  t(tp::MachNumber) = "abc";
  t(tp::CompressibilityOn) = 0;
  TunnelBoxes b{"3.14159", "250000", "0.3", true};
  TunnelInputsResult r = Read(&b);
  ASSERT_TRUE(r.ok()) << r.outcome.message;
  // The box text itself is rewritten to the rounded angle, which is the value the panel method
  // receives.
  EXPECT_EQ(r.inputs.angleBoxText, "3.142");
  EXPECT_DOUBLE_EQ(r.inputs.panel.AngleOfAttack, 3.142);
  EXPECT_TRUE(r.inputs.panel.CompressibilityOn);
  EXPECT_EQ(r.inputs.panel.MachNumber, 0.3);
  EXPECT_EQ(r.inputs.boundaryLayer.ReynoldsNumber, 250000);
  // Without compressibility the panel method takes Mach 0; the box's number is kept for the
  // window's setting.
  b.compressibility = false;
  r = Read(&b);
  EXPECT_EQ(r.inputs.panel.MachNumber, 0.0);
  EXPECT_EQ(r.inputs.boxMachNumber, 0.3);
  // A refused Mach box still hands on the Reynolds number that was accepted before it.
  b.mach = "0.9";
  r = Read(&b);
  EXPECT_EQ(r.box, TunnelBox::Mach);
  EXPECT_EQ(r.inputs.boxReynoldsNumber, 250000);
}

// Each case spoils one slot. Compressibility, forced transition and CLMaxOption 2 are switched on
// so that the Mach, transition and forced maximum-lift slots are read at all. Text gives error 13,
// and 1e300 in CLMaxOption gives error 6, reported as Overflow. The boundary-layer routine words
// its message differently, so only the message's opening is compared.
TEST_F(InputsTest, ASlotWithoutANumberIsNamedWithTheMessageOfTheRoutineReadingIt) {
  struct Case {
    SlotArray array;
    int slot;
    SettingValue value;
    const char* routine;
    int error;
    const char* prefix;
  } cases[] = {
      {SlotArray::Tunnel, tp::AngleOfAttack, "abc", "CalcPanelMethod", 13,
       "An error has occured during the subroutine CalcPanelMethod.  Error Description: Type mismatch."},
      {SlotArray::Tunnel, tp::MachNumber, "fast", "CalcPanelMethod", 13,
       "An error has occured during the subroutine CalcPanelMethod."},
      {SlotArray::Tunnel, tp::ReynoldsNumber, "abc", "CalcBoundaryLayer", 13,
       "Woops, there has been an error with the Virtual Wind Tunnel computations."},
      {SlotArray::Tunnel, tp::BLLinearizationPercent, "abc", "CalcBoundaryLayer", 13, "Woops"},
      {SlotArray::Tunnel, tp::TransitionUpperPercent, "abc", "CalcBoundaryLayer", 13, "Woops"},
      {SlotArray::Tunnel, tp::MomentReference, "abc", "CalcCoefficients", 13,
       "An error has occured during the subroutine CalcCoefficients."},
      {SlotArray::Tunnel, tp::CLMaxOption, 1e300, "AltCL", 6,
       "An error has occured during the subroutine AltCL.  Error Description: Overflow."},
      {SlotArray::Tunnel, tp::ForcedCLMax, "abc", "AltCL", 13, "An error has occured during the subroutine AltCL."},
      {SlotArray::Airfoil, ap::NoseRadiusPercent, "abc", "AltCL", 13,
       "An error has occured during the subroutine AltCL."},
  };
  // A fresh workspace per case keeps exactly one slot spoiled at a time.
  for (const Case& c : cases) {
    Workspace w;
    fixtures::TunnelDefaults(w.settings, 4.0);
    w.settings.TunnelParams(tp::CompressibilityOn) = 1;
    w.settings.TunnelParams(tp::MachNumber) = 0.3;
    w.settings.TunnelParams(tp::ForcedTransition) = 1;
    w.settings.TunnelParams(tp::CLMaxOption) = 2;
    (c.array == SlotArray::Airfoil ? w.settings.AirfoilParams : w.settings.TunnelParams)(c.slot) = c.value;
    // Without boxes every value comes from the slots, so the failure carries TunnelBox::None and
    // names the array and slot instead.
    const TunnelInputsResult r = TunnelInputsFrom(w.settings, controls, TunnelAnalysisKind::Tunnel);
    ASSERT_TRUE(r.outcome.failed()) << c.slot;
    EXPECT_EQ(r.box, TunnelBox::None);
    EXPECT_EQ(r.slotArray, c.array) << c.slot;
    EXPECT_EQ(r.slot, c.slot);
    EXPECT_EQ(r.outcome.routine, c.routine) << c.slot;
    EXPECT_EQ(r.outcome.errorNumber, c.error) << c.slot;
    // rfind with position 0 returns 0 only when the message starts with the expected prefix.
    EXPECT_EQ(r.outcome.message.rfind(c.prefix, 0), 0u) << r.outcome.message;

    // The analysis that reads the settings reports it before it touches anything.
    w.tunnel.panel.BodyX(0) = 42;
    NullProgress progress;
    ClassicRandom rnd;
    RandomSource random = rnd;
    const AnalysisResult a = RunTunnelAnalysis(w.tunnel, w.settings, w.airfoil, w.stored, controls, progress, random);
    EXPECT_EQ(a.report.message, r.outcome.message);
    EXPECT_EQ(w.tunnel.panel.BodyX(0), 42.0f);
  }
}

// Bad text sits in slots that only some paths read: ForcedCLMax, read by the tunnel's own run
// unless maximum lift is disabled; Mach, with compressibility off; and upper transition, with
// natural transition. A wing station passes and leaves EllipseBody off even with type code ELL,
// which the tunnel run turns on.
TEST_F(InputsTest, EachKindReadsOnlyTheSlotsItUses) {
  SettingsArray& t = ws.settings.TunnelParams;
  t(tp::CLMaxOption) = 2;
  t(tp::ForcedCLMax) = "abc";
  t(tp::MachNumber) = "abc";      // compressibility is off
  t(tp::TransitionUpperPercent) = "abc";  // natural transition
  ws.settings.AirfoilParams(ap::TypeCode) = "ELL";
  TunnelInputsResult wing = Read(nullptr, TunnelAnalysisKind::WingStation);
  ASSERT_TRUE(wing.ok()) << wing.outcome.message;
  EXPECT_FALSE(wing.inputs.panel.EllipseBody);
  EXPECT_FALSE(Read().ok());  // the tunnel's own run reads the forced maximum lift
  // Disabling maximum lift in the controls stops the ForcedCLMax slot from being read, so the same
  // settings now pass.
  controls.CLMaxDisabled = true;
  TunnelInputsResult tunnel = Read();
  ASSERT_TRUE(tunnel.ok()) << tunnel.outcome.message;
  EXPECT_TRUE(tunnel.inputs.panel.EllipseBody);
  // The rest as the settings say.
  controls.CLMaxDisabled = false;
  t(tp::ForcedCLMax) = 1.3;
  t(tp::ForcedStallAngle) = 14;
  t(tp::ReynoldsNumber) = "500000";
  t(tp::MomentReference) = 0.3;
  t(tp::BLLinearizationPercent) = 90;
  // BatchRun 1 reaches all three option sets, while insects, the transition criterion and
  // trailing-edge closing come from the controls.
  t(tp::BatchRun) = 1;
  controls.Insects = true;
  controls.Criterion = TransitionCriterion::Michel;
  controls.CloseTrailingEdge = false;
  tunnel = Read();
  ASSERT_TRUE(tunnel.ok()) << tunnel.outcome.message;
  const TunnelInputs& in = tunnel.inputs;
  EXPECT_EQ(in.maxLift.CLMaxOption, 2);
  EXPECT_EQ(in.maxLift.ForcedCLMax, 1.3);
  EXPECT_EQ(in.maxLift.ForcedStallAngle, 14);
  EXPECT_EQ(in.maxLift.ReynoldsNumber, 500000);
  EXPECT_EQ(in.boundaryLayer.ReynoldsNumber, 500000);
  EXPECT_EQ(in.coefficients.MomentReference, 0.3);
  EXPECT_EQ(in.boundaryLayer.BLLinearizationPercent, 90);
  EXPECT_TRUE(in.panel.BatchRun && in.boundaryLayer.BatchRun && in.coefficients.BatchRun);
  EXPECT_TRUE(in.boundaryLayer.Insects);
  EXPECT_EQ(in.boundaryLayer.Criterion, TransitionCriterion::Michel);
  EXPECT_FALSE(in.panel.CloseTrailingEdge);
  // With no boxes, the angle is the fixture's 4 degrees.
  EXPECT_DOUBLE_EQ(in.panel.AngleOfAttack, 4.0);
}

// A wing station computes its own angle, Reynolds and Mach numbers: they stand for the slots,
// whatever those hold, and the station shows its progress; the other slots are read as ever.
TEST_F(InputsTest, AStationsFlowStandsForItsSlots) {
  SettingsArray& t = ws.settings.TunnelParams;
  t(tp::AngleOfAttack) = "abc";
  t(tp::ReynoldsNumber) = "abc";
  t(tp::MachNumber) = "abc";
  t(tp::BatchRun) = 1;
  for (const bool compressible : {true, false}) {
    t(tp::CompressibilityOn) = compressible ? 1 : 0;
    // The station's angle 3.5, Reynolds 1.5e6 and Mach 0.3 replace the spoiled slots. The Mach
    // number reaches the panel only with compressibility on; otherwise the PanelOptions default
    // stays.
    const TunnelInputsResult r = WingStationInputsFrom(ws.settings, controls, {3.5, 1.5e6, 0.3});
    ASSERT_TRUE(r.ok()) << r.outcome.message;
    const TunnelInputs& in = r.inputs;
    EXPECT_EQ(in.panel.AngleOfAttack, 3.5);
    EXPECT_EQ(in.boundaryLayer.AngleOfAttack, 3.5);
    EXPECT_EQ(in.coefficients.AngleOfAttack, 3.5);
    EXPECT_EQ(in.boundaryLayer.ReynoldsNumber, 1.5e6);
    EXPECT_EQ(in.panel.CompressibilityOn, compressible);
    EXPECT_EQ(in.panel.MachNumber, compressible ? 0.3 : PanelOptions{}.MachNumber);
    // BatchRun is 1 in the settings, yet a station comes out with all three batch flags false.
    EXPECT_FALSE(in.panel.BatchRun || in.boundaryLayer.BatchRun || in.coefficients.BatchRun);
  }
  // MomentReference is not one of the station's own values, so text there still fails in
  // CalcCoefficients.
  t(tp::MomentReference) = "abc";
  const TunnelInputsResult bad = WingStationInputsFrom(ws.settings, controls, {3.5, 1.5e6, 0.3});
  EXPECT_TRUE(bad.outcome.failed());
  EXPECT_EQ(bad.slot, tp::MomentReference);
  EXPECT_EQ(bad.outcome.routine, "CalcCoefficients");
}

// A SettingsArray built with bounds 0 to 50 starts empty, and an empty slot reads as 0. Text that
// is not a number gives no value, and ReynoldsNumberText returns the slot unchanged, spaces
// included.
TEST(ReynoldsNumberSetting, NumberEmptyOrNone) {
  SettingsArray t(0, 50);
  EXPECT_EQ(ReynoldsNumberSetting(t), 0.0);  // empty, as a slot reads
  t(tp::ReynoldsNumber) = " 3000000 ";
  EXPECT_EQ(ReynoldsNumberSetting(t), 3e6);
  EXPECT_EQ(ReynoldsNumberText(t), " 3000000 ");
  t(tp::ReynoldsNumber) = "X";
  EXPECT_FALSE(ReynoldsNumberSetting(t).has_value());
  EXPECT_EQ(ReynoldsNumberText(t), "X");
}

}  // namespace
}  // namespace qw
