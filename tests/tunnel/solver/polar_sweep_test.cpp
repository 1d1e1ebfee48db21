/*
 * Exercises the drag-polar sweep: the angle-list builder, the Reynolds text check, how sweep
 * inputs and the polar count are read from the settings, and CalcDP driven by a fake solver with a
 * known polar. The fixture puts fixed tunnel settings into a Workspace. Run builds the inputs
 * through SweepInputs, then calls CalcDP with a RecordingProgress and FakeSolver's hooks. The fake
 * solver reads the angle and batch flag that the sweep writes into the tunnel parameters. That
 * lets each case check which angles ran, what each slot stored, and that the angle and batch flag
 * are put back afterwards.
 */
#include "tunnel/solver/polar_sweep.h"

#include <gtest/gtest.h>

#include "app/workspace.h"

using namespace qw;

namespace {

// Keeps every status line plus the last caption, maximum and value the sweep reported; cancel is
// what Cancelled returns, so a hook or DoEvents can set it to act as the Cancel button, and
// ResetCancel clears it.
class RecordingProgress : public Progress {
 public:
  void SetStatus(const std::string& t) override { statuses.push_back(t); }
  void SetCaption(const std::string& t) override { caption = t; }
  void SetMax(int m) override { max = m; }
  void SetValue(int v) override { value = v; }
  void DoEvents() override { ++events; }
  bool Cancelled() const override { return cancel; }
  void ResetCancel() override { cancel = false; }
  std::vector<std::string> statuses;
  std::string caption;
  int max = -1, value = -1, events = 0;
  bool cancel = false;
};

// A solver stand-in with a known polar: CL = 0.1 a + 0.2, CD = 0.006 + 0.0001 a^2, CM = -0.05.
struct FakeSolver {
  // One entry per AnalyseAngle call, in call order: the angle and batch flag the sweep had written
  // into the tunnel parameters at that moment.
  std::vector<double> seenAngles;
  std::vector<int> seenBatch;
  // The 1e9 defaults lie beyond every angle swept here, so neither trigger fires unless a case
  // sets it; exact == works because the swept angles are whole or half degrees.
  double failAt = 1e9;       // this angle fails
  double cancelAt = 1e9;     // Cancel pressed while this angle runs
  bool failAll = false;
  bool bodyFails = false;
  bool zeroLift = false;
  int bodies = 0;
  // Must point at the fixture's workspace before any hook runs, since AnalyseAngle dereferences
  // it; SetUp sets it.
  Workspace* ws = nullptr;  // the sweep's

  // Builds the two callbacks CalcDP calls, PrepareBody (counted in bodies) and AnalyseAngle per
  // angle; both capture this, so the FakeSolver must outlive the hooks.
  PolarSweepHooks Hooks() {
    PolarSweepHooks h;
    h.PrepareBody = [this] {
      ++bodies;
      return bodyFails ? Refusal("PrepareBodyCoordinates", "no body") : Outcome{};
    };
    h.AnalyseAngle = [this](Progress& progress) {
      Workspace& ws = *this->ws;
      double a = ws.TunnelParams()(tp::AngleOfAttack).Num();
      seenAngles.push_back(a);
      seenBatch.push_back(static_cast<int>(ws.TunnelParams()(tp::BatchRun).Num()));
      auto& p = ws.tunnel.panel;
      // Whatever an earlier angle left must never be stored for a failed one.
      if (failAll || a == failAt) return Refusal("CalcPanelMethod", "singular");
      // At a = 4 this gives CL = 0.6 and CD = 0.006 + 0.0016 = 0.0076; with zeroLift every angle
      // has CL = 0.
      p.SectionCL = zeroLift ? 0.0 : 0.1 * a + 0.2;
      p.SectionCD = 0.006 + 0.0001 * a * a;
      p.SectionCM = -0.05f;
      // Fresh coefficients are already in the panel when Cancelled is returned, so a sweep that
      // kept this point would show it; the cancel cases expect it dropped.
      if (a == cancelAt) {
        // Valid only because every caller passes a RecordingProgress or a type derived from it.
        static_cast<RecordingProgress&>(progress).cancel = true;
        Outcome r;
        r.status = OutcomeStatus::Cancelled;
        return r;
      }
      return Outcome{};
    };
    return h;
  }
};

// Setup: angle 4 and batch flag 0 are the values ExpectRestored looks for. PolarFullRange 999
// keeps the low/high range in use, and PolarCount 0 makes the first sweep take slot 1.
// GeneratedX(0) = 71 shows up in labels as #Pts=71.
struct SweepFixture : ::testing::Test {
  void SetUp() override {
    solver.ws = &ws;
    auto& tp = ws.TunnelParams();
    tp(tp::AngleOfAttack) = 4.0;
    tp(tp::ReynoldsNumber) = 3000000.0;
    tp(tp::MomentReference) = 0.25;
    tp(tp::PolarFullRange) = 999;
    tp(tp::PolarCount) = 0;
    tp(tp::PolarHighAngle) = 16;
    tp(tp::PolarLowAngle) = -5;
    tp(tp::PolarHalfSteps) = 0;
    tp(tp::BatchRun) = 0;
    ws.AirfoilParams()(ap::AirfoilName) = "NACA 2412";
    ws.airfoil.GeneratedX(0) = 71;
    in.ReynoldsText = "3000000";
  }
  // The sweep's inputs as the window reads them from its Reynolds box and the settings, with
  // the transition `in` holds.
  PolarSweepResult Run() {
    // The false is the insects flag; the transition fields are then replaced from `in`, so cases
    // set transition directly rather than through the settings.
    PolarSweepInputs typed = SweepInputs(ws.settings.TunnelParams, in.ReynoldsText, false);
    typed.ForcedTransition = in.ForcedTransition;
    typed.TransitionUpperPercent = in.TransitionUpperPercent;
    typed.TransitionLowerPercent = in.TransitionLowerPercent;
    return CalcDP(ws.tunnel, ws.settings, ws.airfoil, typed, progress, solver.Hooks());
  }
  // Whatever the sweep's outcome (stored, refused, failed or cancelled), the angle and batch flag
  // must be back at their fixture values and the cancel flag cleared.
  void ExpectRestored() {
    EXPECT_EQ(ws.TunnelParams()(tp::AngleOfAttack).Num(), 4.0);
    EXPECT_EQ(ws.TunnelParams()(tp::BatchRun).Num(), 0.0);
    EXPECT_FALSE(progress.cancel);
  }
  Workspace ws;
  PolarSweepInputs in;
  RecordingProgress progress;
  FakeSolver solver;
};

}  // namespace

TEST(PolarSweepAngles, RangesAndLimits) {
  const struct { double lo, hi; bool half; size_t n; float first, last; } cases[] = {
      {-5, 16, false, 22, -5, 16}, {-5, 16, true, 43, -5, 16}, {3, 3, false, 1, 3, 3},
      {-20, 20, true, 81, -20, 20}, {-5, 16.5, false, 22, -5, 16}, {-5, 194, false, 200, -5, 194},
  };
  for (auto& c : cases) {
    auto a = PolarSweepAngles(c.lo, c.hi, c.half);
    ASSERT_EQ(a.size(), c.n) << c.lo << ".." << c.hi;
    EXPECT_EQ(a.front(), c.first);
    EXPECT_EQ(a.back(), c.last);
  }
  EXPECT_TRUE(PolarSweepAngles(-5, 195, false).empty());  // 201 angles
  EXPECT_TRUE(PolarSweepAngles(-5, 200, true).empty());
  EXPECT_TRUE(PolarSweepAngles(5, 4, false).empty());
  EXPECT_TRUE(PolarSweepAngles(0, std::nan(""), false).empty());
}

// Accepts 90000 to 9000000 inclusive, with surrounding spaces allowed; empty or non-numeric text
// is refused.
TEST(ValidReynoldsText, AdmitsTheTunnelRange) {
  const struct { const char* text; bool ok; } cases[] = {
      {"3000000", true}, {"90000", true}, {"9000000", true}, {"89999", false},
      {"9000001", false}, {"abc", false}, {"", false}, {" 250000 ", true}};
  for (auto& c : cases) {
    double v = 0;
    EXPECT_EQ(ValidReynoldsText(c.text, v), c.ok) << c.text;
  }
}

TEST_F(SweepFixture, DefaultSweepFillsSlotOneWithTheAngleListAndLabel) {
  PolarSweepResult r = Run();
  ASSERT_EQ(r.outcome.status, OutcomeStatus::Ok);
  EXPECT_TRUE(r.drawPolars);
  EXPECT_TRUE(r.outcome.message.empty());
  EXPECT_EQ(r.slot, 1);
  EXPECT_EQ(r.points, 22);
  const auto& st = ws.tunnel.polars;
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 1.0);
  EXPECT_EQ(st.PolarPointCount(1), 22);
  EXPECT_EQ(st.PolarLabel(1), "NACA 2412, #Pts=71, Re=3000000");
  EXPECT_EQ(st.PolarReynoldsText(1), "3000000");
  EXPECT_EQ(st.PolarAirfoilPoints(1), 71);
  for (int j = 1; j <= 22; ++j) {
    float a = -5.0f + (j - 1);
    EXPECT_EQ(st.PolarAlpha(1, j), a);
    EXPECT_FLOAT_EQ(st.PolarCL(1, j), 0.1f * a + 0.2f);
    EXPECT_FLOAT_EQ(st.PolarCD(1, j), 0.006f + 0.0001f * a * a);
    EXPECT_FLOAT_EQ(st.PolarCM(1, j), -0.05f);
    // Centre of pressure is 100 * (0.25 + 0.05 / CL); at a = 4, CL = 0.6, so 100 * (0.25 + 0.0833)
    // = 33.33. At a = -2, CL is 0 and the formula has no value, so that angle is not checked.
    if (a != -2.0f) EXPECT_NEAR(st.PolarCOP(1, j), 100 * (0.25 + 0.05 / (0.1 * a + 0.2)), 1e-3);
  }
  EXPECT_EQ(solver.bodies, 1);
  for (int b : solver.seenBatch) EXPECT_EQ(b, 1);
  EXPECT_EQ(progress.caption, kPolarProgressCaption);
  // The maximum is one more than the 22 angles, and the value ends at 22, the number of the last
  // angle processed.
  EXPECT_EQ(progress.max, 23);
  EXPECT_EQ(progress.value, 22);
  EXPECT_EQ(progress.statuses.front(), "Processing Angle #1 of 22. AOA=-5.0\xC2\xB0");
  EXPECT_EQ(progress.statuses.back(), "Processing Angle #22 of 22. AOA=16.0\xC2\xB0");
  // The angle index is left at the number of the last angle swept.
  EXPECT_EQ(ws.TunnelParams()(tp::PolarAngleIndex).Num(), 22.0);
  ExpectRestored();
}

// The slots hold text, as read back from a settings file, and are still taken as numbers: half
// steps over -5..16 give 43 angles.
TEST_F(SweepFixture, HalfStepsAndTextSlotsFromTheSettingsFile) {
  auto& tp = ws.TunnelParams();
  tp(tp::PolarHalfSteps) = "1";
  tp(tp::PolarLowAngle) = "-5";
  tp(tp::PolarHighAngle) = "16";
  PolarSweepResult r = Run();
  ASSERT_EQ(r.outcome.status, OutcomeStatus::Ok);
  EXPECT_EQ(r.points, 43);
  EXPECT_EQ(ws.tunnel.polars.PolarAlpha(1, 2), -4.5f);
  EXPECT_EQ(ws.tunnel.polars.PolarAlpha(1, 43), 16.0f);
}

// With the full-range switch on, the sweep yields 41 points, as many as -20..20 in whole steps;
// the second sweep, with high equal to low, is a one-point polar in the next slot.
TEST_F(SweepFixture, FullRangeSwitchAndOnePointPolar) {
  ws.TunnelParams()(tp::PolarFullRange) = 1;
  EXPECT_EQ(Run().points, 41);
  ws.TunnelParams()(tp::PolarFullRange) = 999;
  ws.TunnelParams()(tp::PolarHighAngle) = -5;
  PolarSweepResult r = Run();
  EXPECT_EQ(r.slot, 2);
  EXPECT_EQ(r.points, 1);
}

// Each case must be refused before any work: no slot taken, PolarCount and ReynoldsNumber
// unchanged, and no angle analysed. The cases are a bad Reynolds text, a Reynolds below 90000,
// -5..200 in half steps (411 angles), a highest angle below the lowest, and a highest angle that
// is no number.
TEST_F(SweepFixture, InvalidInputsAreRefusedBeforeASlotIsTaken) {
  const struct { const char* re; const char* hi; double half; const char* msg; } cases[] = {
      {"abc", "16", 0, kReynoldsRangeMessage},
      {"50000", "16", 0, kReynoldsRangeMessage},
      {"3000000", "200", 1, kPolarRangeMessage},  // more than 200 angles
      {"3000000", "-6", 0, kPolarRangeMessage},   // highest below lowest
      {"3000000", "high", 0, kPolarRangeMessage},
  };
  for (auto& c : cases) {
    in.ReynoldsText = c.re;
    ws.TunnelParams()(tp::PolarHighAngle) = c.hi;
    ws.TunnelParams()(tp::PolarHalfSteps) = c.half;
    PolarSweepResult r = Run();
    EXPECT_TRUE(r.outcome.failed() && r.refused) << c.re << " " << c.hi;
    EXPECT_EQ(r.outcome.message, c.msg);
    // The window resets the box the refusal names.
    EXPECT_EQ(SweepInputs(ws.settings.TunnelParams, c.re, false).box == TunnelBox::Reynolds,
              std::string(c.msg) == kReynoldsRangeMessage);
    EXPECT_EQ(r.slot, 0);
    EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 0.0);
    EXPECT_EQ(ws.TunnelParams()(tp::ReynoldsNumber).Num(), 3000000.0);
    EXPECT_TRUE(solver.seenAngles.empty());
    ExpectRestored();
  }
}

// Six sweeps fill slots 1 to 6 with Re 100000 to 600000. The seventh reuses slot 1 and sets
// PolarCount back to 1, so the count follows the last slot written.
TEST_F(SweepFixture, SeventhSweepStartsOverAtSlotOne) {
  for (int k = 1; k <= 6; ++k) {
    in.ReynoldsText = std::to_string(k * 100000);
    EXPECT_EQ(Run().slot, k);
  }
  EXPECT_EQ(ws.tunnel.polars.PolarLabel(6), "NACA 2412, #Pts=71, Re=600000");
  in.ReynoldsText = "3000000";
  EXPECT_EQ(Run().slot, 1);
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 1.0);
  EXPECT_EQ(ws.tunnel.polars.PolarLabel(1), "NACA 2412, #Pts=71, Re=3000000");
  EXPECT_EQ(ws.TunnelParams()(tp::ReynoldsNumber).Num(), 3000000.0);
}

// Only angle 3 fails, leaving 21 points; the skipped angle and the solver's text reach the
// message, and the polar still counts as drawable.
TEST_F(SweepFixture, FailedAngleIsLeftOutNotStoredWithThePreviousValues) {
  solver.failAt = 3;
  PolarSweepResult r = Run();
  ASSERT_EQ(r.outcome.status, OutcomeStatus::Ok);
  EXPECT_TRUE(r.drawPolars);
  EXPECT_EQ(r.points, 21);
  ASSERT_EQ(r.skippedAngles.size(), 1u);
  EXPECT_EQ(r.skippedAngles[0], 3.0f);
  EXPECT_NE(r.outcome.message.find("AOA=3.0"), std::string::npos);
  EXPECT_NE(r.outcome.message.find("singular"), std::string::npos);
  const auto& st = ws.tunnel.polars;
  EXPECT_EQ(st.PolarPointCount(1), 21);
  for (int j = 1; j <= 21; ++j) {
    EXPECT_NE(st.PolarAlpha(1, j), 3.0f);
    // Each stored CL matches its own angle, so no point carries another angle's values.
    EXPECT_FLOAT_EQ(st.PolarCL(1, j), 0.1f * st.PolarAlpha(1, j) + 0.2f);
  }
  ExpectRestored();
}

// Angles -5 and -4 complete and are kept; the third, -3, was analysed but dropped.
TEST_F(SweepFixture, CancelKeepsTheCompleteAnglesWithTheirLabel) {
  solver.cancelAt = -3;  // the third angle is cut short
  PolarSweepResult r = Run();
  EXPECT_EQ(r.outcome.status, OutcomeStatus::Cancelled);
  EXPECT_FALSE(r.drawPolars);
  EXPECT_EQ(r.slot, 1);
  EXPECT_EQ(r.points, 2);
  const auto& st = ws.tunnel.polars;
  EXPECT_EQ(st.PolarPointCount(1), 2);
  EXPECT_EQ(st.PolarAlpha(1, 2), -4.0f);
  EXPECT_EQ(st.PolarLabel(1), "NACA 2412, #Pts=71, Re=3000000");
  EXPECT_EQ(solver.seenAngles.size(), 3u);
  // The short polar is said to be short.
  EXPECT_EQ(r.outcome.message,
            "The drag polar was cancelled: polar 1 holds the 2 of the 22 angles computed before "
            "the cancel (AOA=-5.0\xC2\xB0 to -4.0\xC2\xB0).");
  ExpectRestored();
}

// Filling all six slots first puts an older polar in slot 1, so the case can show a cancel at the
// very first angle neither overwrites it nor changes the count of 6.
TEST_F(SweepFixture, CancelBeforeAnyPointLeavesTheStoreAlone) {
  for (int k = 1; k <= 6; ++k) Run();
  const std::string old = ws.tunnel.polars.PolarLabel(1);
  in.ReynoldsText = "500000";
  solver.cancelAt = -5;
  PolarSweepResult r = Run();
  EXPECT_EQ(r.outcome.status, OutcomeStatus::Cancelled);
  EXPECT_EQ(r.slot, 0);
  EXPECT_TRUE(r.outcome.message.empty());  // nothing kept, nothing to say
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 6.0);
  EXPECT_EQ(ws.tunnel.polars.PolarLabel(1), old);
  EXPECT_EQ(ws.tunnel.polars.PolarPointCount(1), 22);
  ExpectRestored();
  // A cancel pressed before the sweep looks at the flag stops it before the first angle.
  solver.cancelAt = 1e9;
  solver.seenAngles.clear();
  PolarSweepHooks h = solver.Hooks();
  // Setting the flag in DoEvents stops the sweep before any angle is analysed, and the flag is
  // cleared again on return.
  struct CancelOnEvents : RecordingProgress {
    void DoEvents() override { cancel = true; }
  } p3;
  r = CalcDP(ws.tunnel, ws.settings, ws.airfoil, SweepInputs(ws.settings.TunnelParams, in.ReynoldsText, false), p3, h);
  EXPECT_EQ(r.outcome.status, OutcomeStatus::Cancelled);
  EXPECT_TRUE(solver.seenAngles.empty());
  EXPECT_FALSE(p3.cancel);
}

// With every angle failing, nothing is stored and the result is a failure, not a refusal. A
// failing PrepareBody returns its own text and no angles run, so seenAngles still holds only the
// first sweep's 22.
TEST_F(SweepFixture, NothingStoredWhenNoAngleOrNoBodySucceeds) {
  solver.failAll = true;
  PolarSweepResult r = Run();
  EXPECT_TRUE(r.outcome.failed() && !r.refused);
  EXPECT_EQ(r.slot, 0);
  EXPECT_FALSE(r.outcome.message.empty());
  EXPECT_EQ(ws.TunnelParams()(tp::PolarCount).Num(), 0.0);
  ExpectRestored();
  solver.failAll = false;
  solver.bodyFails = true;
  r = Run();
  EXPECT_TRUE(r.outcome.failed() && !r.refused);
  EXPECT_EQ(r.outcome.message, "no body");
  EXPECT_TRUE(solver.seenAngles.size() == 22u);  // only the first sweep's angles
  ExpectRestored();
}

// With CL = 0 at the single angle, the stored point marks its centre of pressure as undefined.
TEST_F(SweepFixture, ZeroLiftLeavesTheCentreOfPressureUndefined) {
  solver.zeroLift = true;
  ws.TunnelParams()(tp::PolarHighAngle) = -5;
  PolarSweepResult r = Run();
  ASSERT_EQ(r.outcome.status, OutcomeStatus::Ok);
  EXPECT_EQ(ws.tunnel.polars.PolarCOPDefined(1, 1), 0);
}

// Transition settings are stored with each slot; the second sweep, unforced, does not change slot
// 1's values.
TEST_F(SweepFixture, EachPolarKeepsItsForcedTransition) {
  in.ForcedTransition = true;
  in.TransitionUpperPercent = 12;
  in.TransitionLowerPercent = 30;
  Run();
  in.ForcedTransition = false;
  Run();
  const auto& st = ws.tunnel.polars;
  EXPECT_EQ(st.PolarForcedTransition(1), 1);
  EXPECT_EQ(st.PolarTransitionUpperPercent(1), 12.0f);
  EXPECT_EQ(st.PolarTransitionLowerPercent(1), 30.0f);
  EXPECT_EQ(st.PolarForcedTransition(2), 0);
}

// Natural transition gives no positions. Forced transition takes both percentages from the
// settings. Insects force 5% on both sides. An upper text that is no number becomes 0 while the
// lower stays 30.
TEST(SweepInputs, TransitionAsTheBoundaryLayerTakesIt) {
  struct Case {
    double forced;
    const char* upper;
    bool insects;
    bool wantForced;
    double wantUpper, wantLower;
  } cases[] = {
      {0, "12", false, false, 0, 0},     // natural transition: no positions
      {1, "12", false, true, 12, 30},    // the set percentages
      {1, "12", true, true, 5, 5},       // insects on the leading edge
      {1, "abc", false, true, 0, 30},    // a percentage that is no number
  };
  for (const Case& c : cases) {
    Workspace ws;
    auto& tp = ws.TunnelParams();
    tp(tp::ForcedTransition) = c.forced;
    tp(tp::TransitionUpperPercent) = std::string(c.upper);
    tp(tp::TransitionLowerPercent) = 30;
    const PolarSweepInputs in = SweepInputs(ws.settings.TunnelParams, "3000000", c.insects);
    EXPECT_EQ(in.ReynoldsText, "3000000");
    EXPECT_EQ(in.ForcedTransition, c.wantForced) << c.upper << c.insects;
    EXPECT_EQ(in.TransitionUpperPercent, c.wantUpper) << c.upper << c.insects;
    EXPECT_EQ(in.TransitionLowerPercent, c.wantLower) << c.upper << c.insects;
  }
}

// Whole or fractional numbers from 0 to 6 and number text give the count, truncated (2.9 gives 2);
// anything above 6, negative, huge, NaN, non-numeric or empty reads as 0.
TEST(PolarCountOf, TheSlotAsEveryReaderTakesIt) {
  const struct {
    SettingValue slot;
    int count;
  } cases[] = {{0, 0},   {3, 3},       {6, 6},        {2.9, 2},         {"4", 4},
               {7, 0},   {-1, 0},      {-0.5, 0},     {1e308, 0},       {-1e308, 0},
               {"abc", 0}, {"", 0},    {std::nan(""), 0}};
  for (const auto& c : cases) {
    SettingsStore settings;
    settings.TunnelParams(tp::PolarCount) = c.slot;
    EXPECT_EQ(PolarCountOf(settings.TunnelParams), c.count) << c.slot.Str();
  }
}
