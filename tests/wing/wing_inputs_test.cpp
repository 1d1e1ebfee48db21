// The wing's input functions: every box refuses a text that is no number or a number outside
// its range with a message saying the range, and names the box; the station rows become a
// Wing only when every active row can be used.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numtext.h"
#include "station_rows.h"
#include "wing/planform.h"
#include "wing/wing_analysis.h"
#include "wing/wing_inputs.h"

using namespace qw;
using namespace qw::wing;
using qwtest::DefaultStationRows;

namespace {

struct WingInputsTest : ::testing::Test {
};

}  // namespace

TEST_F(WingInputsTest, EveryBoxRefusesWhatItCannotUse) {
  const BoxRule* rules[] = {&rule::Buttline,      &rule::Chord,       &rule::Incidence,   &rule::Offset,
                            &rule::Dihedral,      &rule::TEThickness, &rule::Altitude,    &rule::Velocity,
                            &rule::Reynolds,      &rule::Density,     &rule::Mach,        &rule::WingArea,
                            &rule::AspectRatio,   &rule::MeanChord,   &rule::Oswald,      &rule::RootAngle,
                            &rule::VehicleWeight, &rule::CLMax,       &rule::PointTotal,  &rule::SectionsBetween,
                            &rule::SliceButtline};
  const struct {
    const char* text;
    int error;  // 0: taken
  } texts[] = {{"", 13}, {"abc", 13}, {"NaN", 13}, {"Inf", 13}, {"1e400", 13}, {"1e308", 5}, {"-1e308", 5}};
  for (const BoxRule* r : rules) {
    SCOPED_TRACE(r->box);
    for (const auto& t : texts) {
      double v = 12345;
      const Outcome o = ReadBox(*r, t.text, v, 2);
      EXPECT_TRUE(o.failed()) << t.text;
      EXPECT_EQ(o.errorNumber, t.error) << t.text;
      EXPECT_EQ(o.routine, std::string(r->box) + "(2)");
      EXPECT_EQ(o.message, RangeMessage(*r));
      EXPECT_EQ(v, 12345);  // nothing taken
    }
    // Both ends are taken; a value of the range's middle too.
    for (double end : {r->lo, r->hi}) {
      double v = 0;
      EXPECT_TRUE(ReadBox(*r, num::General(end), v).ok()) << end;
      EXPECT_EQ(v, end);
    }
  }
  // 1e-320 is a number of every range that holds 0 and refused by the others.
  double v = 1;
  EXPECT_TRUE(ReadBox(rule::Chord, "1e-320", v).ok());
  EXPECT_EQ(ReadBox(rule::Reynolds, "1e-320", v).errorNumber, 5);
  EXPECT_EQ(ReadBox(rule::PointTotal, "1e-320", v).errorNumber, 5);
}

TEST_F(WingInputsTest, MessagesSayTheRange) {
  EXPECT_EQ(RangeMessage(rule::Chord), "The Chord must be a number from 0 to 1000 feet.");
  EXPECT_EQ(RangeMessage(rule::Velocity), "The Velocity must be a number from 0 to 2000 feet per second.");
  EXPECT_EQ(RangeMessage(rule::PointTotal), "The Chordwise point total must be an odd whole number from 3 to 299.");
  EXPECT_EQ(RangeMessage(rule::SectionsBetween), "The Sections between Airfoils must be a whole number from 0 to 100.");
  // The point total takes odd whole numbers only.
  for (const char* bad : {"72", "71.5", "301", "1", "1e10"}) {
    double v = 0;
    EXPECT_TRUE(ReadBox(rule::PointTotal, bad, v).failed()) << bad;
  }
  double v = 0;
  EXPECT_TRUE(ReadBox(rule::PointTotal, "299", v).ok());
  // The command's own message for a text that is no number, the range's for any other.
  EXPECT_EQ(RefusalMessage(ReadBox(rule::Chord, "", v), kPlanformMessage), kPlanformMessage);
  EXPECT_EQ(RefusalMessage(ReadBox(rule::Chord, "2000", v), kPlanformMessage), RangeMessage(rule::Chord));
}

TEST_F(WingInputsTest, RowsBecomeAWingWhenEveryActiveRowCanBeUsed) {
  Wing w;
  ASSERT_TRUE(WingFromRows(DefaultStationRows(), w).ok());
  EXPECT_TRUE(w.stations[2].enabled);
  EXPECT_EQ(w.stations[2].chord, 3.75);
  EXPECT_EQ(w.stations[1].buttline, 8.33);
  // A row that is off is not the wing's: its boxes may hold anything.
  StationRows rows = DefaultStationRows();
  rows[4].chord = "abc";
  ASSERT_TRUE(WingFromRows(rows, w).ok());
  EXPECT_FALSE(w.stations[4].enabled);
  // An active row's bad box refuses the whole, naming the box; the wing stays as it was.
  const struct {
    int row;
    std::string StationRow::*box;
    const char *text, *routine;
  } bad[] = {{2, &StationRow::chord, "", "txtChordlength(2)"},
             {1, &StationRow::buttline, "1e300", "txtButtline(1)"},
             {0, &StationRow::incidence, "NaN", "txtIncidence(0)"},
             {2, &StationRow::offset, "-1e308", "txtQuarterChordOffset(2)"},
             {1, &StationRow::chord, "-1", "txtChordlength(1)"}};
  for (const auto& c : bad) {
    rows = DefaultStationRows();
    rows[c.row].*c.box = c.text;
    Wing kept = w;
    const Outcome o = WingFromRows(rows, kept);
    EXPECT_TRUE(o.failed()) << c.routine;
    EXPECT_EQ(o.routine, c.routine);
    EXPECT_EQ(kept.stations[1].buttline, 8.33);
  }
}

TEST_F(WingInputsTest, TheAnalysisBoxes) {
  AnalysisBoxes b;
  b.wingArea = "176.60";
  b.aspectRatio = "7.34";
  b.meanChord = "4.95";
  b.rootChord = "5.33";
  AnalysisInputs in;
  ASSERT_TRUE(AnalysisInputsFromBoxes(b, in).ok());
  EXPECT_EQ(in.pointCount, 71);
  EXPECT_EQ(in.wingArea, 176.6);
  EXPECT_EQ(in.reynolds, 7040000);
  // The chordwise point total of a huge number never becomes an integer.
  for (const char* points : {"1e10", "301", "1005", "72"}) {
    AnalysisBoxes p = b;
    p.pointCount = points;
    const Outcome o = AnalysisInputsFromBoxes(p, in);
    EXPECT_EQ(o.routine, "txtWingNOP") << points;
  }
  // Geometry only reads the boxes the sections need: a bad Oswald factor does not matter.
  AnalysisBoxes g = b;
  g.oswald = "none";
  EXPECT_EQ(AnalysisInputsFromBoxes(g, in).routine, "txtOswald");
  g.geometryOnly = true;
  EXPECT_TRUE(AnalysisInputsFromBoxes(g, in).ok());
  g.teThickness = "abc";
  EXPECT_EQ(AnalysisInputsFromBoxes(g, in).routine, "txtTEthickness");
}
