// The Joukowsky section against its worked values and against the exact conformal map.
#include "airfoils/builders/joukowsky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "app/workspace.h"
#include "common/numtext.h"

using namespace qw;
using namespace qw::builders;

namespace {

JoukowskyInputs Boxes(const std::string& t, const std::string& c, bool spline = false) {
  JoukowskyInputs in;
  in.Thickness = BoxNumberOf(t);
  in.Camber = BoxNumberOf(c);
  in.Spline = spline;
  return in;
}

JoukowskySection Build(const std::string& t, const std::string& c, const std::string& nop = "71",
                       bool spline = false, int distribution = 0) {
  return BuildJoukowsky(num::ToNumber(t), num::ToNumber(c), Boxes(t, c, spline), BoxNumberOf(nop), distribution);
}

// The section as the exact map gives it, sampled densely: chord from its least x to the cusp,
// the cusp's x on that chord, and twice its largest half thickness in percent.
struct ExactSection {
  double chord = 0.0, cuspX = 0.0, thicknessPercent = 0.0;
};
ExactSection Exact(double t, double c) {
  const double b = std::sqrt(1 - c * c) - t;
  double xmin = 0.0, xmax = 2 * b, ymax = 0.0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const double th = 2 * 3.141592653589793 * i / n;
    const std::complex<double> zeta(std::cos(th) - t, std::sin(th) + c);
    const std::complex<double> z = zeta + b * b / zeta;
    xmin = std::min(xmin, z.real());
    xmax = std::max(xmax, z.real());
    ymax = std::max(ymax, z.imag());
  }
  ExactSection e;
  e.chord = xmax - xmin;
  e.cuspX = (2 * b - xmin) / e.chord;
  e.thicknessPercent = 200 * ymax / e.chord;
  return e;
}

struct Fixture {
  Workspace ws;
  JoukowskyInputs kept;
  JoukowskyGeneration Run(const JoukowskyInputs& in, const std::string& nop = "71") {
    return GenerateJoukowskyAirfoil(in, BoxNumberOf(nop), PointDistributionFrom(ws.AirfoilParams()).code, kept,
                                    ws.airfoil, ws.AirfoilParams(), ws.view);
  }
};

}  // namespace

TEST(Joukowsky, DefaultsAfterLoadingTheWindow) {
  const JoukowskySection s = Build("-0.120", "0.14");
  EXPECT_NEAR(s.b, 1.1101515, 1e-7);
  // The chord runs from the least x of the samples to the cusp: a little short of the exact
  // section's (from dense sampling of the map), never longer.
  const ExactSection e = Exact(-0.12, 0.14);
  EXPECT_LE(s.chord, e.chord);
  EXPECT_NEAR(s.chord, e.chord, 1e-3);
  EXPECT_EQ(s.Count, 71);
  EXPECT_EQ(s.X[0], 71.0f);
  // The smallest-x point is the leading edge at x = 0, a little above the axis.
  EXPECT_EQ(s.LeadingEdge, 29);
  EXPECT_EQ(s.X[29], 0.0f);
  EXPECT_GT(s.Y[29], 0.0f);
  EXPECT_EQ(s.ThicknessText, "15.697992");
  EXPECT_EQ(s.AirfoilName, "15.697992% Joukowsky. Parms.: T=-0.120, C=0.14");
}

// Both surfaces end at the cusp, the image of the circle's real point b, for raw points and
// the spline, odd and even counts, thin and thick, with and without camber.
TEST(Joukowsky, ContourStartsAndEndsAtTheCusp) {
  for (auto [t, c] : {std::pair{"-0.120", "0.14"}, std::pair{"-0.05", "0.1"},
                      std::pair{"-0.3", "0.4"}, std::pair{"-0.12", "0"}, std::pair{"0", "0.2"}}) {
    const ExactSection e = Exact(num::ToNumber(t), num::ToNumber(c));
    for (const char* nop : {"71", "72", "161", "201"}) {
      for (bool spline : {false, true}) {
        for (int distribution : {0, 1, 2, 3}) {
          if (!spline && distribution > 0) continue;
          const JoukowskySection s = Build(t, c, nop, spline, distribution);
          const std::string where = std::string("T=") + t + " C=" + c + " " + nop +
                                    (spline ? " spline " : " raw ") + std::to_string(distribution);
          for (int j : {1, s.Count}) {
            EXPECT_NEAR(s.X[j], e.cuspX, 1e-7) << where << " point " << j;
            EXPECT_NEAR(s.Y[j], 0.0, 1e-7) << where << " point " << j;
          }
          // The first step leaves the cusp over the upper surface, the last arrives on it from
          // the lower (for T = 0 the two are one arc).
          EXPECT_GE(s.Y[2], s.Y[s.Count - 1] - 1e-6) << where;
        }
      }
    }
  }
}

TEST(Joukowsky, RawSamplesLieOnTheExactConformalImage) {
  // Independent truth: zeta + b^2/zeta in complex arithmetic, on the circle of centre (-T, C),
  // scaled by the same chord. Every raw point must be the image of some circle point.
  for (auto [t, c] : {std::pair{-0.12, 0.14}, std::pair{-0.3, 0.05}, std::pair{-0.05, 0.4}}) {
    const JoukowskySection s =
        Build(num::General(t), num::General(c), "101");
    const double b = std::sqrt(1 - c * c) - t;
    const int n = 100;
    for (int k = 1; k <= s.RawCount; ++k) {
      double best = 1e9;
      for (int i = 0; i < 20 * n; ++i) {
        const double th = 2 * 3.141592653589793 * i / (20 * n);
        const std::complex<double> zeta(std::cos(th) - t, std::sin(th) + c);
        const std::complex<double> z = zeta + b * b / zeta;
        best = std::min(best, std::abs(std::complex<double>((z.real() - s.xmin) / s.chord,
                                                            z.imag() / s.chord) -
                                       std::complex<double>(s.RawX[k], s.RawY[k])));
      }
      EXPECT_LT(best, 2e-3) << "T=" << t << " C=" << c << " point " << k;
    }
    // The trailing edge is the cusp 2b, the chord runs from the least x to it.
    EXPECT_NEAR(s.RawX[1], 1.0, 1e-12);
  }
}

TEST(Joukowsky, SymmetricSectionHasItsLeadingEdgeInTheMiddle) {
  const JoukowskySection s = Build("-0.12", "0");
  EXPECT_EQ(s.LeadingEdge, 36);
  EXPECT_NEAR(s.X[36], 0.0f, 1e-7);
  EXPECT_NEAR(s.Y[36], 0.0f, 1e-7);
  for (int j = 1; j <= 35; ++j) EXPECT_NEAR(s.Y[j], -s.Y[72 - j], 1e-6) << j;
  // Twice the largest half thickness of the samples (about 15.5, the exact section's
  // maximum from below), not the quadratic's 15.70.
  const double exact = Exact(-0.12, 0.0).thicknessPercent;
  EXPECT_LE(s.ThicknessPercent, exact);
  EXPECT_NEAR(s.ThicknessPercent, exact, 0.01);
}

TEST(Joukowsky, ThicknessEstimateCases) {
  EXPECT_EQ(Build("-0.12", "0.001").ThicknessText, "15.697992");  // the quadratic
  EXPECT_EQ(Build("0", "0.3").ThicknessText, "0");                // T = 0: a thin arc
  EXPECT_EQ(Build("0.00", "0").ThicknessText, "0");
}

TEST(Joukowsky, SplineResamplesToTheConstructionStations) {
  const JoukowskySection s = Build("-0.120", "0.14", "71", true, 0);
  EXPECT_EQ(s.Count, 71);
  EXPECT_EQ(s.RawCount, 71);
  EXPECT_EQ(s.LeadingEdge, 36);
  EXPECT_EQ(s.X[36], 0.0f);
  EXPECT_FLOAT_EQ(s.X[1], 1.0f);
  EXPECT_FLOAT_EQ(s.X[71], 1.0f);
  // An even count gives the odd count below it, as the other resamplers do.
  EXPECT_EQ(Build("-0.120", "0.14", "70", true, 0).Count, 69);
  EXPECT_EQ(Build("-0.120", "0.14", "70", false).Count, 70);
}

TEST(Joukowsky, PublishSplitsTheRawSurfacesAtTheLeadingEdge) {
  Fixture f;
  const JoukowskyGeneration g = f.Run(JoukowskyInputs{});
  ASSERT_TRUE(g.outcome.ok()) << g.outcome.message;
  EXPECT_EQ(g.outcome.message, "");
  const CurrentAirfoil& a = f.ws.airfoil;
  EXPECT_EQ(a.GeneratedX[0], 71.0f);
  EXPECT_EQ(a.ActiveAirfoilX[0], 71.0f);
  EXPECT_EQ(a.UpperX[0], 29.0f);
  EXPECT_EQ(a.LowerX[0], 43.0f);
  EXPECT_EQ(a.UpperX[1], 0.0f);
  EXPECT_EQ(a.LowerX[1], 0.0f);
  // Both surfaces end at the cusp.
  EXPECT_EQ(a.UpperX[29], 1.0f);
  EXPECT_EQ(a.UpperY[29], 0.0f);
  EXPECT_EQ(a.LowerX[43], 1.0f);
  EXPECT_EQ(a.LowerY[43], 0.0f);
  EXPECT_EQ(a.CamberX[0], 0.0f);
  const SettingsArray& p = f.ws.AirfoilParams();
  EXPECT_EQ(p[ap::AirfoilName].Str(), "15.697992% Joukowsky. Parms.: T=-0.120, C=0.14");
  EXPECT_EQ(p[ap::PointCount].Num(), 71);
  EXPECT_NEAR(p[ap::ThicknessPercent].Num(), 15.697992, 1e-9);
  EXPECT_EQ(p[ap::TrailingEdgeAngle].Num(), 0.01);
  EXPECT_GT(p[ap::NoseRadiusPercent].Num(), 0.0);
}

TEST(Joukowsky, BadBoxGoesBackToItsKeptValueAlone) {
  Fixture f;
  ASSERT_TRUE(f.Run(Boxes("-0.20", "0.10")).outcome.ok());
  struct Case {
    const char* t;
    const char* c;
    const char* tAfter;
    const char* cAfter;
    const char* message;
  } cases[] = {
      {"abc", "0.30", "-0.20", "0.30",
       "Thickness must be a number between -1 and 0. Resetting to -0.20."},
      {"-0.05", "1.5", "-0.05", "0.10",
       "Camber must be a number between 0 and 1. Resetting to 0.10."},
      // The ranges are those of the steppers and the parameter plot, ends included.
      {"0.01", "-0.01", "-0.20", "0.10",
       "Thickness must be a number between -1 and 0. Resetting to -0.20.\n"
       "Camber must be a number between 0 and 1. Resetting to 0.10."},
      {"-1.01", "1.00", "-0.20", "1.00",
       "Thickness must be a number between -1 and 0. Resetting to -0.20."},
      {"-1.00", "0.50", "-1.00", "0.50", ""},
      // The circle through the map's singular point: no section, however each box reads.
      {"-1.00", "0.00", "-0.20", "0.10",
       "T=-1.00, C=0.00 give no airfoil (Error #6:the section reaches 1.6E+16 chords from its leading edge, "
       "more than the 5 a section can span). Resetting to T=-0.20, C=0.10."},
      {"", "", "-0.20", "0.10",
       "Thickness must be a number between -1 and 0. Resetting to -0.20.\n"
       "Camber must be a number between 0 and 1. Resetting to 0.10."},
  };
  for (const Case& c : cases) {
    f.kept = Boxes("-0.20", "0.10");
    const JoukowskyGeneration g = f.Run(Boxes(c.t, c.c));
    ASSERT_TRUE(g.outcome.ok()) << c.t << " " << c.c;
    EXPECT_EQ(g.outcome.message, c.message);
    EXPECT_EQ(g.boxes.Thickness.shown, c.tAfter);
    EXPECT_EQ(g.boxes.Camber.shown, c.cAfter);
    EXPECT_EQ(f.ws.AirfoilParams()[ap::AirfoilName].Str(),
              g.section.ThicknessText + "% Joukowsky. Parms.: T=" + c.tAfter + ", C=" + c.cAfter);
  }
}

TEST(Joukowsky, PairWithoutASectionReturnsToTheLastPairOnce) {
  // C = 1 with T = 0: the circle's real point is the origin and the map has no chord. Both
  // values are reachable with the steppers.
  Fixture f;
  ASSERT_TRUE(f.Run(Boxes("-0.01", "1.00")).outcome.ok());
  const JoukowskyGeneration g = f.Run(Boxes("0.00", "1.00"));
  ASSERT_TRUE(g.outcome.ok());
  EXPECT_EQ(g.boxes.Thickness.shown, "-0.01");
  EXPECT_EQ(g.boxes.Camber.shown, "1.00");
  EXPECT_EQ(g.outcome.message,
            "T=0.00, C=1.00 give no airfoil (Error #11:Division by zero). Resetting to T=-0.01, "
            "C=1.00.");

  // When the kept pair is the failing one there is nothing to go back to: the previous airfoil
  // stays, and the user is told once.
  f.kept = Boxes("0.00", "1.00");
  const float before = f.ws.airfoil.GeneratedY[5];
  const JoukowskyGeneration h = f.Run(Boxes("0.00", "1.00"));
  EXPECT_TRUE(h.outcome.failed());
  EXPECT_EQ(h.outcome.message,
            "No Joukowsky airfoil can be made (Error #11:Division by zero). The previous airfoil "
            "is kept.");
  EXPECT_EQ(f.ws.airfoil.GeneratedY[5], before);
}

TEST(Joukowsky, PointCountThatCannotServeKeepsThePreviousAirfoilAndTheBoxes) {
  Fixture f;
  ASSERT_TRUE(f.Run(JoukowskyInputs{}).outcome.ok());
  for (const char* nop : {"abc", "1", "2", "1200"}) {
    const JoukowskyGeneration g = f.Run(Boxes("-0.3", "0.2"), nop);
    EXPECT_TRUE(g.outcome.failed()) << nop;
    EXPECT_EQ(g.boxes.Thickness.shown, "-0.3");
    EXPECT_EQ(f.kept.Thickness.shown, "-0.120");
    EXPECT_EQ(f.ws.airfoil.GeneratedX[0], 71.0f);
    EXPECT_EQ(f.ws.AirfoilParams()[ap::AirfoilName].Str(),
              "15.697992% Joukowsky. Parms.: T=-0.120, C=0.14");
  }
}

TEST(Joukowsky, ZeroSizeViewIsPutBackToTheDefault) {
  Fixture f;
  f.ws.view.Set(4, ViewRect{0.2f, 0.1f, 0.3f, 0.1f});
  ASSERT_TRUE(f.Run(JoukowskyInputs{}).outcome.ok());
  EXPECT_EQ(f.ws.view.Get(4), kStandardDefaultView);
}
