// The wing's sections: resampled at unit chord, then in feet (trailing edge, scale, incidence,
// dihedral, offset and the sweep angle).
#include <gtest/gtest.h>

#include <cmath>

#include "common/numtext.h"
#include "support/fixtures.h"
#include "wing/section_geometry.h"
#include "wing/wing_inputs.h"

using namespace qw;
using namespace qw::wing;

namespace {

struct Station {
  float buttline, chord, incidence, offset;
};

// Rows with one five-point section each, unit chord: the trailing edges at +-gap/2, the
// leading edge (point 3) at the origin.
WingState Sections(std::initializer_list<Station> rows, float gap = 0) {
  WingState st;
  st.WingStationLast = static_cast<int>(rows.size()) - 1;
  const float x[] = {1, 0.5f, 0, 0.5f, 1}, y[] = {gap / 2, 0.06f, 0, -0.04f, -gap / 2};
  int k = 0;
  for (const Station& s : rows) {
    st.WingStations(k, wcol::Buttline) = s.buttline;
    st.WingStations(k, wcol::Chord) = s.chord;
    st.WingStations(k, wcol::Incidence) = s.incidence;
    st.WingStations(k, wcol::Offset) = s.offset;
    st.WingSectionX(k, 0) = 5;
    for (int i = 1; i <= 5; ++i) {
      st.WingSectionX(k, i) = x[i - 1];
      st.WingSectionY(k, i) = y[i - 1];
      st.WingSectionZ(k, i) = 1;
    }
    ++k;
  }
  return st;
}

struct SectionGeometryTest : ::testing::Test {
  std::string sweep;
};

}  // namespace

TEST_F(SectionGeometryTest, TrailingEdgeThickness) {
  // 0.5 in on a 5-ft chord: t/c = 0.008333, half of it up and half down; the nose stays.
  WingState st = Sections({{0, 5, 0, 0}, {10, 5, 0, 0}});
  ASSERT_TRUE(PlaceWingSections(st, 0.5, 0, sweep).ok());
  EXPECT_NEAR(st.WingSectionY(0, 1) / 5, 0.0041667, 1e-6);
  EXPECT_NEAR(st.WingSectionY(0, 5) / 5, -0.0041667, 1e-6);
  EXPECT_NEAR((st.WingSectionY(0, 1) - st.WingSectionY(0, 5)) * 12, 0.5, 1e-5);
  EXPECT_EQ(st.WingSectionY(0, 3), 0.0f);
  // An open edge closed with 0; left as it is with a negative thickness.
  st = Sections({{0, 5, 0, 0}, {10, 5, 0, 0}}, 0.02f);
  ASSERT_TRUE(PlaceWingSections(st, 0.00, 0, sweep).ok());
  EXPECT_NEAR(st.WingSectionY(1, 1), st.WingSectionY(1, 5), 1e-6);
  st = Sections({{0, 5, 0, 0}, {10, 5, 0, 0}}, 0.02f);
  ASSERT_TRUE(PlaceWingSections(st, -1, 0, sweep).ok());
  EXPECT_FLOAT_EQ(st.WingSectionY(1, 1), 0.05f);
  EXPECT_FLOAT_EQ(st.WingSectionY(1, 5), -0.05f);
}

TEST_F(SectionGeometryTest, ScaleIncidenceDihedralAndOffset) {
  WingState st = Sections({{0, 5.33f, 0, 0}, {10, 4, 2, 0}, {20, 3, 0, -2}});
  ASSERT_TRUE(PlaceWingSections(st, -1, 5, sweep).ok());
  // Root: leading edge a quarter chord forward of the origin, trailing edge three quarters aft.
  EXPECT_FLOAT_EQ(st.WingSectionX(0, 3), 0.25f * 5.33f);
  EXPECT_FLOAT_EQ(st.WingSectionY(0, 3), 0);
  EXPECT_FLOAT_EQ(st.WingSectionZ(0, 3), 0);
  EXPECT_FLOAT_EQ(st.WingSectionX(0, 1), -0.75f * 5.33f);
  // 2 degrees about the quarter chord raise the 4-ft chord's nose (at 1 ft) to 0.0349 ft, plus
  // the dihedral's 10 sin 5 deg.
  EXPECT_NEAR(st.WingSectionX(1, 3), 0.9994, 1e-4);
  EXPECT_NEAR(st.WingSectionY(1, 3) - 10 * std::sin(5 * fixtures::kPi / 180), 0.0349, 1e-4);
  EXPECT_FLOAT_EQ(st.WingSectionZ(1, 3), 10);
  // Buttline 20 rises by 1.7431 ft at every point and moves 2 ft aft.
  EXPECT_NEAR(st.WingSectionY(2, 3), 1.7431, 1e-4);
  EXPECT_NEAR(st.WingSectionY(2, 2) - 3 * 0.06, 1.7431, 1e-4);
  EXPECT_NEAR(st.WingSectionX(2, 3), 0.75 - 2, 1e-6);
  EXPECT_EQ(sweep, "-5.71");
}

TEST_F(SectionGeometryTest, Failures) {
  // A box without a number, a zero chord under a thickness, a last station at buttline 0.
  // The boxes are refused before the sections are placed.
  for (const auto& [te, dihedral] : {std::pair{"x", "0"}, {"0", ""}}) {
    AnalysisBoxes b;
    b.geometryOnly = true;
    b.teThickness = te;
    b.dihedral = dihedral;
    AnalysisInputs in;
    EXPECT_TRUE(AnalysisInputsFromBoxes(b, in).failed());
  }
  const struct {
    WingState st;
    double te, dihedral;
  } cases[] = {{Sections({{0, 0, 0, 0}, {10, 5, 0, 0}}), 0.5, 0},
               {Sections({{0, 5, 0, 0}, {0, 5, 0, 0}}), 0, 0}};
  for (const auto& c : cases) {
    WingState st = c.st;
    EXPECT_TRUE(PlaceWingSections(st, c.te, c.dihedral, sweep).failed());
  }
}

TEST_F(SectionGeometryTest, ResampledStationsAtUnitChord) {
  StoredAirfoils stored;
  const fixtures::Contour c = fixtures::Naca4(2, 4, 12, 61);
  stored.MyAirfoilCounts(1) = c.size();
  for (int i = 0; i < c.size(); ++i) {
    stored.MyAirfoilX(1, i + 1) = static_cast<float>(c.x[i]);
    stored.MyAirfoilY(1, i + 1) = static_cast<float>(c.y[i]);
  }
  WingState st;
  st.WingStationLast = 1;
  st.WingStations(0, wcol::Airfoil) = 1;
  st.WingStations(1, wcol::Airfoil) = 1;
  ASSERT_TRUE(ResampleWingSections(st, stored, 71, 0).ok());
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(st.WingSectionX(k, 0), 71.0f);
    EXPECT_NEAR(st.WingSectionX(k, 36), 0, 1e-6);
    EXPECT_NEAR(st.WingSectionY(k, 36), 0, 1e-6);
    EXPECT_NEAR(st.WingSectionX(k, 1), 1, 1e-5);
    EXPECT_NEAR(st.WingSectionY(k, 1), c.y.front(), 1e-4);
    EXPECT_NEAR(st.WingSectionY(k, 71), c.y.back(), 1e-4);
    EXPECT_EQ(st.WingSectionZ(k, 20), 1.0f);
  }
  // No airfoil chosen, an empty slot, more points than a section holds.
  st.WingStations(1, wcol::Airfoil) = -1;
  EXPECT_TRUE(ResampleWingSections(st, stored, 71, 0).failed());
  st.WingStations(1, wcol::Airfoil) = 2;
  EXPECT_TRUE(ResampleWingSections(st, stored, 71, 0).failed());
  st.WingStations(1, wcol::Airfoil) = 1;
  EXPECT_TRUE(ResampleWingSections(st, stored, 301, 0).failed());
}
