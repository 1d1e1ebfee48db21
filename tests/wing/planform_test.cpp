// Station packing, planform figures and the layout actions of the wing tool.
#include <gtest/gtest.h>

#include "common/numtext.h"
#include "station_rows.h"
#include "wing/planform.h"

using namespace qw;
using namespace qw::wing;
using qwtest::DefaultStationRows;

namespace {

// The rows through the window's input function, then an engine step, as the window runs them.
Outcome Figures(const StationRows& rows, WingState& st, PlanformBoxes& boxes) {
  Wing w;
  Outcome o = WingFromRows(rows, w);
  // A refusal from the rows gets the window's message and returns before UpdateParms, so the state
  // and the figure boxes stay as they were.
  if (!o) {
    o.message = RefusalMessage(o, kPlanformMessage);
    return o;
  }
  return UpdateParms(w, st, boxes);
}
// A layout action's texts written back into the rows' column, as into the boxes.
template <class Action>
Outcome Apply(StationRows& rows, std::string StationRow::*box, Action action) {
  Wing w;
  Outcome o = WingFromRows(rows, w);
  // Nothing is written when the rows or the action are refused, so the rows keep their texts; the
  // refusal checks at the end of EvenlyButtons rely on this.
  if (!o) return o;
  ColumnTexts texts;
  o = action(w, texts);
  if (!o) return o;
  for (int k = 0; k < kWingStationCount; ++k)
    if (texts[k]) rows[k].*box = *texts[k];
  return o;
}
Outcome ButtlineEvenly(StationRows& rows) { return Apply(rows, &StationRow::buttline, wing::ButtlineEvenly); }
Outcome ChordEvenly(StationRows& rows) { return Apply(rows, &StationRow::chord, wing::ChordEvenly); }
Outcome IncidenceEvenly(StationRows& rows) { return Apply(rows, &StationRow::incidence, wing::IncidenceEvenly); }
Outcome ApplySweepOption(StationRows& rows, SweepOption option, std::string& angle) {
  return Apply(rows, &StationRow::offset,
               [&](const Wing& w, ColumnTexts& t) { return wing::ApplySweepOption(w, option, t, angle); });
}

// Each test starts with a fresh state and fresh boxes, and Figures writes its results into them.
struct PlanformTest : ::testing::Test {
  WingState st;
  PlanformBoxes boxes;
};

}  // namespace

TEST_F(PlanformTest, DefaultWingFigures) {
  ASSERT_TRUE(Figures(DefaultStationRows(), st, boxes).ok());
  // The three default rows are packed into slots 0 to 2.
  EXPECT_EQ(st.WingStationLast, 2);
  EXPECT_EQ(boxes.area, "176.60");
  EXPECT_EQ(boxes.span, "36.00");
  // The aspect ratio is 36² / 176.6 ≈ 7.34, and the taper is 3.75 / 5.33 ≈ 0.70.
  EXPECT_EQ(boxes.aspectRatio, "7.34");
  EXPECT_EQ(boxes.taper, "0.70");
  EXPECT_EQ(boxes.macY, "8.47");
  EXPECT_EQ(boxes.macC, "4.95");
}

TEST_F(PlanformTest, SwitchedOffRowsLeaveNoGap) {
  StationRows rows = DefaultStationRows();
  // Row 3 stays off, so row 4 packs into slot 3 directly after the tip of the default wing.
  rows[4].enabled = true;
  rows[4].airfoil = 3;
  Wing w;
  ASSERT_TRUE(WingFromRows(rows, w).ok());
  RebuildWingStations(w, st);
  EXPECT_EQ(st.WingStationLast, 3);
  EXPECT_FLOAT_EQ(st.WingStations(3, wcol::Buttline), 40.0f);
  EXPECT_FLOAT_EQ(st.WingStations(3, wcol::Airfoil), 3.0f);
  EXPECT_FLOAT_EQ(st.WingStations(2, wcol::Buttline), 18.0f);
}

TEST_F(PlanformTest, FailuresLeaveTheLaterBoxesAlone) {
  struct Case {
    const char* what;
    void (*edit)(StationRows&);
    // Each flag tells whether that box is written before the step that fails; the boxes after it
    // keep "old".
    bool area, aspect, taper, mac;
  } cases[] = {
      {"no number", [](StationRows& r) { r[2].chord = ""; }, false, false, false, false},
      {"zero root chord", [](StationRows& r) { r[0].chord = "0"; }, true, true, false, false},
      {"equal buttlines", [](StationRows& r) { r[2].buttline = "8.33"; }, true, true, true, false},
      {"zero area", [](StationRows& r) { for (auto& x : r) x.chord = "0"; }, true, false, false, false},
  };
  for (const Case& c : cases) {
    // All six boxes start as "old", so any write shows up.
    PlanformBoxes b{"old", "old", "old", "old", "old", "old"};
    StationRows rows = DefaultStationRows();
    c.edit(rows);
    const Outcome o = Figures(rows, st, b);
    EXPECT_FALSE(o.ok()) << c.what;
    EXPECT_EQ(o.message, kPlanformMessage);
    EXPECT_EQ(b.area != "old", c.area) << c.what;
    EXPECT_EQ(b.aspectRatio != "old", c.aspect) << c.what;
    EXPECT_EQ(b.taper != "old", c.taper) << c.what;
    EXPECT_EQ(b.macC != "old", c.mac) << c.what;
  }
}

TEST_F(PlanformTest, EvenlyButtons) {
  StationRows rows = DefaultStationRows();
  // The span of 18 over two gaps puts row 1 at 9.00, and the root is not rewritten.
  ASSERT_TRUE(ButtlineEvenly(rows).ok());
  EXPECT_EQ(rows[1].buttline, "9.00");
  EXPECT_EQ(rows[2].buttline, "18.00");
  EXPECT_EQ(rows[0].buttline, "0");

  rows = DefaultStationRows();
  rows[2].enabled = false;
  rows[3].enabled = true;
  // Row 2 is off and keeps its "18"; rows 1 and 3 share the 30 of row 3: 30 / 2 = 15.
  ASSERT_TRUE(ButtlineEvenly(rows).ok());
  EXPECT_EQ(rows[1].buttline, "15.00");
  EXPECT_EQ(rows[3].buttline, "30.00");
  EXPECT_EQ(rows[2].buttline, "18");

  rows = DefaultStationRows();
  // The chord is taken linearly by buttline: 5.33 + (3.75 − 5.33) × 8.33 / 18 ≈ 4.60.
  ASSERT_TRUE(ChordEvenly(rows).ok());
  EXPECT_EQ(rows[1].chord, "4.60");
  EXPECT_EQ(rows[2].chord, "3.75");
  rows[2].incidence = "-3";
  ASSERT_TRUE(IncidenceEvenly(rows).ok());
  // By the same rule, −3 × 8.33 / 18 ≈ −1.39.
  EXPECT_EQ(rows[1].incidence, "-1.39");

  // Bad boxes and degenerate wings are refused with the window's message, nothing written.
  rows = DefaultStationRows();
  for (int k = 1; k < kWingStationCount; ++k) rows[k].enabled = false;
  EXPECT_EQ(ButtlineEvenly(rows).message, kPlanformMessage);
  rows = DefaultStationRows();
  // With the tip at the root's buttline there is no span to divide, so row 1 keeps 5.33.
  rows[2].buttline = "0";
  EXPECT_FALSE(ChordEvenly(rows).ok());
  EXPECT_EQ(rows[1].chord, "5.33");
  rows = DefaultStationRows();
  rows[1].buttline = "wide";
  EXPECT_FALSE(ChordEvenly(rows).ok());
  EXPECT_EQ(rows[2].chord, "3.75");
}

TEST_F(PlanformTest, SweepOptions) {
  struct Case {
    SweepOption option;
    const char *o1, *o2, *angle;
  } cases[] = {{SweepOption::AlignLE, "0.00", "0.40", "1.27"},
               {SweepOption::AlignTE, "0.00", "-1.19", "-3.78"},
               {SweepOption::Zeroes, "0", "0", "0.00"}};
  for (const Case& c : cases) {
    StationRows rows = DefaultStationRows();
    std::string angle;
    ASSERT_TRUE(ApplySweepOption(rows, c.option, angle).ok());
    EXPECT_EQ(rows[1].offset, c.o1);
    EXPECT_EQ(rows[2].offset, c.o2);
    EXPECT_EQ(angle, c.angle);
  }
  // The last active station sets the sweep; "Use Last" lines the others up with it.
  StationRows rows = DefaultStationRows();
  rows[2].enabled = false;
  rows[3].enabled = true;
  rows[3].offset = "3";
  std::string angle;
  // The angle is atan(3 / 30) ≈ 5.71°, and row 1 lies at 8.33 × 0.1 ≈ 0.83.
  ASSERT_TRUE(ApplySweepOption(rows, SweepOption::UseLast, angle).ok());
  EXPECT_EQ(rows[1].offset, "0.83");
  EXPECT_EQ(rows[3].offset, "3.00");
  EXPECT_EQ(angle, "5.71");
  rows[3].buttline = "0";
  // The last station now sits at the root's buttline, so the option is refused and row 1 keeps
  // 0.83.
  EXPECT_EQ(ApplySweepOption(rows, SweepOption::Zeroes, angle).message, kPlanformMessage);
  EXPECT_EQ(rows[1].offset, "0.83");
}
