// The deformable airfoil: its worked values, the half-thickness conditions, the construction
// and the failure paths of one generation.
#include "airfoils/builders/deformable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/workspace.h"

using namespace qw;
using namespace qw::builders;

namespace {

naca::ConstructionParams Params(const std::string& nop = "71", int distribution = 0,
                                bool normal = true, bool normalise = true) {
  naca::ConstructionParams p;
  p.PointCount = BoxNumberOf(nop);
  p.PointDistribution = distribution;
  p.NormalToMeanLine = normal;
  p.NormalizeChord = normalise;
  return p;
}

struct Fixture {
  Workspace ws;
  DeformInputs kept;
  DeformGeneration Run(const DeformInputs& in, const naca::ConstructionParams& p = Params()) {
    return GenerateDeformItAirfoil(in, p, kept, ws.airfoil, ws.AirfoilParams(), ws.view);
  }
};

}  // namespace

// Runs with default inputs and checks three things: the section's worked values, the contour
// published to the workspace, and the parameter slots.
TEST(Deformable, DefaultValues) {
  Fixture f;
  const DeformGeneration g = f.Run(DeformInputs{});
  ASSERT_TRUE(g.outcome.ok()) << g.outcome.message;
  const DeformSection& s = g.section;
  // With 71 points each surface has N = 36 stations, nose included. The contour has 2N − 1 = 71
  // points because the nose is shared.
  EXPECT_EQ(s.h, 35);
  EXPECT_EQ(s.shape.N, 36);
  EXPECT_NEAR(s.Upper.F, 0.278733, 1e-6);
  EXPECT_NEAR(s.Upper.G, -0.334900, 1e-6);
  EXPECT_NEAR(s.Upper.E, 0.058167, 1e-6);
  EXPECT_EQ(s.ThicknessText, "11.5%");

  const CurrentAirfoil& a = f.ws.airfoil;
  // Element 0 of each published array holds that array's point count as a float, and the points
  // start at index 1.
  EXPECT_EQ(a.GeneratedX[0], 71.0f);
  EXPECT_EQ(a.ActiveAirfoilX[0], 71.0f);
  EXPECT_EQ(a.UpperX[0], 36.0f);
  EXPECT_EQ(a.CamberX[0], 36.0f);
  // The leading-edge point sits at index 36 of the contour, index 1 of each surface.
  EXPECT_EQ(a.GeneratedX[36], a.UpperX[1]);
  // The last contour point is the lower surface's trailing-edge point.
  EXPECT_EQ(a.GeneratedX[71], a.LowerX[36]);
  // Chord normalisation puts the further of the two trailing-edge points at x = 1.
  EXPECT_FLOAT_EQ(std::max(a.UpperX[36], a.LowerX[36]), 1.0f);

  const SettingsArray& p = f.ws.AirfoilParams();
  EXPECT_DOUBLE_EQ(p[ap::ThicknessPercent].Num(), 12.0);
  EXPECT_NEAR(p[ap::TrailingEdgeAngle].Num(), 0.278800, 1e-6);
  EXPECT_EQ(p[ap::PointCount].Num(), 71);
  EXPECT_EQ(p[ap::AirfoilName].Str(), "New Airfoil Name Goes Here");
  EXPECT_GT(p[ap::NoseRadiusPercent].Num(), 0.0);
  // The six values are kept as the boxes' texts.
  EXPECT_EQ(p[ap::DeformCamberX].Str(), "0.40");
  EXPECT_EQ(p[ap::DeformCamberY].Str(), "0.02");
  EXPECT_EQ(p[ap::DeformUpperX].Str(), "0.20");
  EXPECT_EQ(p[ap::DeformUpperY].Str(), "0.06");
  EXPECT_EQ(p[ap::DeformLowerX].Str(), "0.40");
  EXPECT_EQ(p[ap::DeformLowerY].Str(), "-0.06");
}

// Each triple is (peak x, peak half thickness, trailing-edge half thickness). Through must give a
// curve that passes the peak with zero slope and ends at e at x = 1.
TEST(Deformable, HalfThicknessMeetsItsThreeConditions) {
  for (auto [xm, ym, e] : {std::tuple{0.2, 0.06, 0.002}, std::tuple{0.45, 0.1, 0.0},
                           std::tuple{0.05, 0.01, 0.15}, std::tuple{0.7, 0.03, 0.01}}) {
    const HalfThickness h = HalfThickness::Through(xm, ym, e);
    EXPECT_NEAR(h.At(xm), ym, 1e-12);
    const double d = 1e-6;
    // A central difference with step 1e-6 stands in for the slope at the peak.
    EXPECT_NEAR((h.At(xm + d) - h.At(xm - d)) / (2 * d), 0.0, 1e-8);
    EXPECT_NEAR(h.At(1.0), e, 1e-12);
  }
  const HalfThickness h = HalfThickness::Through(0.2, 0.06, 0.002);
  EXPECT_GT(h.F, 0.0);
  EXPECT_LT(h.G, 0.0);
  // At x = 0.25 the factor C vanishes and E = 2e.
  EXPECT_NEAR(HalfThickness::Through(0.25, 0.06, 0.002).E, 0.004, 1e-15);
  // A peak at either end of the chord is refused with a QwError.
  EXPECT_THROW(HalfThickness::Through(0.0, 0.06, 0.002), QwError);
  EXPECT_THROW(HalfThickness::Through(1.0, 0.06, 0.002), QwError);
}

// Camber height is zero, with distribution 3 and no chord normalisation. Upper and lower then
// share each station's x, and the lower y is the negated lower curve.
TEST(Deformable, FlatMeanLineGivesTheTwoCurvesAboutTheAxis) {
  DeformValues v;
  v.CamberY = 0.0f;
  const DeformSection s = BuildDeformable(v, Params("41", 3, true, false));
  // Starts at 2 to leave out the nose point shared by both surfaces.
  for (int i = 2; i <= s.shape.N; ++i) {
    const double x = s.shape.UpperX[i];
    EXPECT_EQ(s.shape.LowerX[i], s.shape.UpperX[i]);
    EXPECT_NEAR(s.shape.UpperY[i], s.Upper.At(x), 1e-6);
    EXPECT_NEAR(s.shape.LowerY[i], -s.Lower.At(x), 1e-6);
    EXPECT_EQ(s.shape.CamberY[i], 0.0f);
  }
  // Total thickness at a station is below T when the two points lie apart.
  EXPECT_LT(std::stod(s.ThicknessText), 12.0);
}

TEST(Deformable, CountsFollowThePointCount) {
  // Worked counts: 70 points gives N = 35 (contour 69), and 72 gives N = 37 (contour 73).
  EXPECT_EQ(BuildDeformable({}, Params("70")).shape.N * 2 - 1, 69);
  EXPECT_EQ(BuildDeformable({}, Params("72")).shape.N * 2 - 1, 73);
  // Counts of 0, 1 and 2, a negative count and non-numeric text are each refused by the build
  // itself.
  for (const char* bad : {"0", "1", "2", "-5", "abc"})
    EXPECT_THROW(BuildDeformable({}, Params(bad)), QwError) << bad;
}

// Camber 0.1 at x = 0.2 with points laid normal to the mean line pushes the nose point forward of
// x = 0 before normalisation, so XMin < 0.
TEST(Deformable, StandardConstructionWithCamberMovesTheLeadingEdgePointOffTheNose) {
  DeformValues v;
  v.CamberX = 0.2f;
  v.CamberY = 0.1f;
  const DeformSection s = BuildDeformable(v, Params());
  EXPECT_LT(s.shape.XMin, 0.0f);
  // Normalisation shifts by −XMin and divides by Chord, which leaves the nose point at −XMin/Chord
  // rather than at 0.
  EXPECT_NEAR(s.shape.UpperX[1], -s.shape.XMin / s.shape.Chord, 1e-7);
  EXPECT_EQ(s.shape.UpperY[1], 0.0f);
  // The normalised contour lies within [0, 1], so 1 is a safe starting minimum.
  float least = 1.0f;
  for (int i = 1; i <= 2 * s.shape.N - 1; ++i) least = std::min(least, s.shape.ContourX[i]);
  EXPECT_EQ(least, 0.0f);
  EXPECT_GT(s.shape.UpperX[1], least);
  // The mean line stays between the two surfaces after the normalisation.
  for (int i = 2; i <= s.shape.N; ++i)
    if (std::fabs(s.shape.UpperX[i] - s.shape.CamberX[i]) < 1e-3) {
      EXPECT_LT(s.shape.CamberY[i], s.shape.UpperY[i]);
      EXPECT_GT(s.shape.CamberY[i], s.shape.LowerY[i]);
    }
}

// Each box is validated on its own. LowerX "abc" fails and takes back its kept 0.40, while UpperY
// 0.08 is accepted.
TEST(Deformable, BadBoxGoesBackToItsKeptValueAlone) {
  Fixture f;
  DeformInputs in;
  in.UpperY = BoxNumberOf("0.08");
  in.LowerX = BoxNumberOf("abc");
  const DeformGeneration g = f.Run(in);
  ASSERT_TRUE(g.outcome.ok());
  EXPECT_EQ(g.outcome.message, "LowerX must be a number greater than 0 and less than 1. Resetting to 0.40.");
  EXPECT_EQ(g.boxes.LowerX.shown, "0.40");
  EXPECT_EQ(g.boxes.UpperY.shown, "0.08");
  EXPECT_EQ(f.kept.UpperY.shown, "0.08");
  // 14 equals 100 × (0.08 + 0.06), the new upper peak plus the unchanged lower peak magnitude,
  // just as the defaults give 12.
  EXPECT_DOUBLE_EQ(f.ws.AirfoilParams()[ap::ThicknessPercent].Num(), 14.0);

  // Kept values are those of the last success: a later bad box returns to 0.08, not 0.06.
  in = g.boxes;
  in.UpperY = BoxNumberOf("");
  // "1" fails the open interval (0, 1). The messages come in box order, UpperX before UpperY,
  // joined by a newline.
  in.UpperX = BoxNumberOf("1");
  const DeformGeneration h = f.Run(in);
  EXPECT_EQ(h.boxes.UpperY.shown, "0.08");
  EXPECT_EQ(h.boxes.UpperX.shown, "0.20");
  EXPECT_EQ(h.outcome.message,
            "UpperX must be a number greater than 0 and less than 1. Resetting to 0.20.\n"
            "UpperY must be a number. Resetting to 0.08.");
}

// Here no box fails alone, but the set fails to build. The whole set then returns to the kept one:
// TEHeight goes back to 0.002 and CamberY keeps 0.05 from the first run.
TEST(Deformable, CamberPeakAtTheTrailingEdgeReturnsToTheLastGoodValues) {
  Fixture f;
  DeformInputs in;
  in.CamberY = BoxNumberOf("0.05");
  // This run makes CamberY 0.05 part of the kept set.
  ASSERT_TRUE(f.Run(in).outcome.ok());
  in.CamberX = BoxNumberOf("1.00");
  in.TEHeight = BoxNumberOf("0.004");
  const DeformGeneration g = f.Run(in);
  ASSERT_TRUE(g.outcome.ok());
  EXPECT_EQ(g.boxes.CamberX.shown, "0.40");
  EXPECT_EQ(g.boxes.CamberY.shown, "0.05");
  EXPECT_EQ(g.boxes.TEHeight.shown, "0.002");
  EXPECT_NE(g.outcome.message.find("Division by zero"), std::string::npos);
}

// Each box passes its own rule (a control point's x is checked by its magnitude), but a lower
// point a hair from the nose sends its curve to 1e36: the set goes back to the last one that
// gave a section, and what is published is that section, every number finite.
TEST(Deformable, BoxesThatTogetherGiveNoSoundSectionReturnToTheLastGoodValues) {
  Fixture f;
  ASSERT_TRUE(f.Run(DeformInputs{}).outcome.ok());
  const CurrentAirfoil before = f.ws.airfoil;
  const SettingsArray slots = f.ws.AirfoilParams();
  DeformInputs in;
  // The box is negative while the direct build below uses the positive value. The test expects
  // both to fail the same way.
  in.LowerX = BoxNumberOf("-2.65e-40");
  in.UpperX = BoxNumberOf("0.50");
  in.UpperY = BoxNumberOf("0.20");
  in.LowerY = BoxNumberOf("-0.20");
  in.CamberY = BoxNumberOf("0.10");
  in.TEHeight = BoxNumberOf("0.15");

  DeformValues v;
  v.LowerX = 2.65e-40;
  v.UpperX = 0.5;
  v.UpperY = v.LowerY = 0.2;
  v.CamberY = 0.1f;
  v.TEHeight = 0.15;
  // Building directly throws the overflow error whether or not the chord is normalised, so the
  // failure is not an artefact of scaling.
  for (bool normalise : {true, false}) {
    try {
      BuildDeformable(v, Params("71", 0, true, normalise));
      ADD_FAILURE() << "a section of such a size was built";
    } catch (const QwError& e) {
      EXPECT_EQ(e.number(), err::kOverflow);
      EXPECT_EQ(e.description().rfind("the lower half-thickness curve reaches ", 0), 0) << e.description();
    }
  }

  // Generation turns the thrown error into an ok outcome whose message quotes the error. It then
  // republishes the section built from the kept set.
  const DeformGeneration g = f.Run(in);
  ASSERT_TRUE(g.outcome.ok()) << g.outcome.message;
  EXPECT_EQ(g.outcome.message.rfind("These values give no airfoil (Error #6:the lower half-thickness curve reaches ", 0), 0)
      << g.outcome.message;
  // The kept set is the defaults from the first run, so the boxes return to the default texts.
  EXPECT_EQ(g.boxes.LowerX.shown, DeformInputs{}.LowerX.shown);
  EXPECT_EQ(g.boxes.TEHeight.shown, DeformInputs{}.TEHeight.shown);
  const CurrentAirfoil& a = f.ws.airfoil;
  // The republished section matches the earlier one point for point.
  ASSERT_EQ(a.GeneratedX[0], before.GeneratedX[0]);
  for (int i = 0; i <= 71; ++i) {
    EXPECT_EQ(a.GeneratedX[i], before.GeneratedX[i]) << i;
    EXPECT_EQ(a.GeneratedY[i], before.GeneratedY[i]) << i;
  }
  EXPECT_EQ(a.NoseRadius, before.NoseRadius);
  // The derived slots are unchanged and finite, so no overflowed value leaks into them.
  for (int slot : {ap::ThicknessPercent, ap::NoseRadiusPercent, ap::TrailingEdgeAngle}) {
    EXPECT_EQ(f.ws.AirfoilParams()[slot].Num(), slots[slot].Num()) << slot;
    EXPECT_TRUE(std::isfinite(f.ws.AirfoilParams()[slot].Num())) << slot;
  }
}

// A point count of 1 fails whatever the boxes hold. The previous airfoil and the kept set stay,
// and the user's text stays in its box.
TEST(Deformable, FailureThatTheBoxesCannotCureKeepsThePreviousAirfoil) {
  Fixture f;
  ASSERT_TRUE(f.Run(DeformInputs{}).outcome.ok());
  const float before = f.ws.airfoil.GeneratedY[10];
  DeformInputs in;
  in.UpperY = BoxNumberOf("0.1");
  const DeformGeneration g = f.Run(in, Params("1"));
  EXPECT_TRUE(g.outcome.failed());
  EXPECT_EQ(g.boxes.UpperY.shown, "0.1");  // the user's value stays in its box
  EXPECT_EQ(f.ws.airfoil.GeneratedY[10], before);
  EXPECT_EQ(f.ws.airfoil.GeneratedX[0], 71.0f);
  EXPECT_EQ(f.kept.UpperY.shown, "0.06");
  EXPECT_NE(g.outcome.message.find("The previous airfoil is kept."), std::string::npos);
}

// A zero-size view is stored in row 4 of the view table. Generation puts that row back to the
// standard default without resetting any box.
TEST(Deformable, ZeroSizeViewIsPutBackWithoutTouchingTheValues) {
  Fixture f;
  f.ws.view.Set(4, ViewRect{0.2f, 0.1f, 0.2f, -0.1f});
  DeformInputs in;
  in.UpperX = BoxNumberOf("0.30");
  const DeformGeneration g = f.Run(in);
  ASSERT_TRUE(g.outcome.ok());
  EXPECT_EQ(g.boxes.UpperX.shown, "0.30");
  EXPECT_EQ(f.ws.view.Get(4), kStandardDefaultView);
}
