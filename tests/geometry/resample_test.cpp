#include "geometry/resample.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analytic_contours.h"
#include "geometry/stations.h"

using namespace qw;
using namespace qwtest;

namespace {

struct Contour {
  Array<float> x{0, 1010}, y{0, 1010};
  int n = 0;
};

Contour Naca(int per = 100) {
  Contour c;
  c.n = MakeNaca0012(per, c.x, c.y);
  return c;
}

Contour Circle(int n = 201) {
  Contour c;
  c.n = MakeCircle(n, c.x, c.y);
  return c;
}

struct Out {
  Out() {
    x.Fill(-7.0f);
    y.Fill(-7.0f);
  }
  Array<float> x{0, 1005}, y{0, 1005};
  bool Untouched() const {
    for (int i = 0; i <= 1005; ++i)
      if (x[i] != -7.0f || y[i] != -7.0f) return false;
    return true;
  }
};

// Largest deviation of the resampled points from the analytic curve: vertical for the 0012,
// normal distance for the circle (whose slope is vertical at both ends of the chord).
double WorstDeviation(bool circle, const Out& o, int nop) {
  const int mid = (nop + 1) / 2;
  double worst = 0.0;
  for (int k = 1; k <= nop; ++k) {
    const double xk = o.x[k], yk = o.y[k];
    double e;
    if (circle) {
      e = CircleDistance(xk, yk);
    } else {
      const double ya = k < mid ? Naca0012(xk) : k > mid ? -Naca0012(xk) : 0.0;
      e = std::fabs(yk - ya);
    }
    worst = std::max(worst, e);
  }
  return worst;
}

// x outputs: station values mirrored about the leading edge at the middle index.
void ExpectStationLayout(const Out& o, int nop, int code) {
  const int h = (nop - 1) / 2;
  Array<float> s(0, 2000);
  ComputeChordStationsD(code, h, h, s);
  EXPECT_EQ(o.x[0], static_cast<float>(nop));
  EXPECT_EQ(o.x[h + 1], 0.0f);
  for (int i = 1; i <= h; ++i) {
    EXPECT_EQ(o.x[h + 1 - i], s[i]);
    EXPECT_EQ(o.x[h + 1 + i], s[i]);
  }
}

}  // namespace

TEST(ResampleRSpline, ThreePointsGiveOneZeroOne) {
  Contour c = Naca();
  for (int code = 0; code <= 3; ++code) {
    Out o;
    ResampleStatus st = ResampleRSpline(c.n, c.x, c.y, 3, code, o.x, o.y);
    ASSERT_TRUE(st.ok()) << st.outcome.message;
    EXPECT_EQ(st.nop, 3);
    EXPECT_EQ(o.x[0], 3.0f);
    EXPECT_EQ(o.x[1], 1.0f);
    EXPECT_EQ(o.x[2], 0.0f);
    EXPECT_EQ(o.x[3], 1.0f);
    EXPECT_EQ(o.y[0], -7.0f);  // element 0 of the y output is the caller's
    EXPECT_EQ(o.y[1], c.y[1]);  // trailing-edge points sit exactly at x = 1
    EXPECT_EQ(o.y[3], c.y[c.n]);
    EXPECT_EQ(o.y[2], 0.0f);
  }
}

TEST(ResampleRSpline, AnalyticContoursStayOnTheCurve) {
  for (bool circle : {false, true}) {
    Contour c = circle ? Circle() : Naca();
    for (int code = 0; code <= 3; ++code) {
      Out o;
      ResampleStatus st = ResampleRSpline(c.n, c.x, c.y, 71, code, o.x, o.y);
      ASSERT_TRUE(st.ok()) << st.outcome.message;
      ExpectStationLayout(o, 71, code);
      EXPECT_LT(WorstDeviation(circle, o, 71), 1e-4) << (circle ? "circle" : "0012") << " code " << code;
      EXPECT_GT(o.y[2], 0.0f);  // the first half stays on the surface the input starts with
      EXPECT_LT(o.y[70], 0.0f);
    }
  }
}

TEST(ResampleRSpline, DoubleInputGivesTheSameContour) {
  Contour c = Naca();
  Array<double> xd(0, 1010), yd(0, 1010);
  for (int j = 1; j <= c.n; ++j) { xd[j] = c.x[j]; yd[j] = c.y[j]; }
  Out a, b;
  ASSERT_TRUE(ResampleRSpline(c.n, c.x, c.y, 51, 1, a.x, a.y).ok());
  ASSERT_TRUE(ResampleRSpline(c.n, xd, yd, 51, 1, b.x, b.y).ok());
  for (int k = 0; k <= 51; ++k) {
    EXPECT_EQ(a.x[k], b.x[k]);
    EXPECT_EQ(a.y[k], b.y[k]);
  }
}

TEST(ResampleRSpline, PointsAlreadyAtTheStationsAreKept) {
  // A 71-point 0012 on the dense-endpoints stations, resampled to the same stations.
  Contour c = Naca(35);
  Out o;
  ASSERT_TRUE(ResampleRSpline(c.n, c.x, c.y, 71, 0, o.x, o.y).ok());
  for (int k = 1; k <= 71; ++k) EXPECT_EQ(o.y[k], c.y[k]) << k;
}

TEST(ResampleRSpline, ReversedInputGivesTheMirroredOrder) {
  Contour c = Naca(), r;
  r.n = c.n;
  for (int j = 1; j <= c.n; ++j) { r.x[j] = c.x[c.n + 1 - j]; r.y[j] = c.y[c.n + 1 - j]; }
  Out a, b;
  ASSERT_TRUE(ResampleRSpline(c.n, c.x, c.y, 41, 0, a.x, a.y).ok());
  ASSERT_TRUE(ResampleRSpline(r.n, r.x, r.y, 41, 0, b.x, b.y).ok());
  for (int k = 1; k <= 41; ++k) EXPECT_NEAR(b.y[k], a.y[42 - k], 1e-6) << k;
}

TEST(ResampleRSpline, FailuresLeaveTheOutputsAlone) {
  Contour c = Naca();
  Contour dup = Naca();  // a repeated point in the middle of the upper surface
  dup.n = c.n + 1;
  for (int j = 1; j <= c.n; ++j) {
    dup.x[j + (j > 50)] = c.x[j];
    dup.y[j + (j > 50)] = c.y[j];
  }
  dup.x[51] = c.x[50];
  dup.y[51] = c.y[50];
  struct { const Contour* c; int n; int nop; int number; } cases[] = {
      {&c, c.n, 1, 11},     // no station step
      {&c, c.n, 70, 5},     // even count: no leading-edge station
      {&c, c.n, 2001, 9},   // past the working tables
      {&c, 3, 71, 5},       // no four-point stencil
      {&c, 2001, 71, 9},
      {&dup, dup.n, 71, 11},  // coincident arc lengths inside a stencil
  };
  for (auto k : cases) {
    Out o;
    ResampleStatus st = ResampleRSpline(k.n, k.c->x, k.c->y, k.nop, 0, o.x, o.y);
    EXPECT_FALSE(st.ok()) << k.nop;
    EXPECT_EQ(st.outcome.errorNumber, k.number) << k.nop;
    EXPECT_FALSE(st.outcome.message.empty());
    EXPECT_TRUE(o.Untouched()) << k.nop;
  }
}

TEST(ResampleRSpline, OutputArrayTooSmallIsAFailure) {
  Contour c = Naca();
  Array<float> xo(0, 50), yo(0, 50);
  xo.Fill(-7.0f);
  ResampleStatus st = ResampleRSpline(c.n, c.x, c.y, 71, 0, xo, yo);
  EXPECT_FALSE(st.ok());
  EXPECT_EQ(st.outcome.errorNumber, 9);
  EXPECT_EQ(xo[0], -7.0f);
}

TEST(SplinePointCount, TheBoxGivesAnOddCount) {
  struct { const char* box; int nop; } cases[] = {
      {"70", 69}, {"72", 73}, {"71", 71}, {"71.9", 71}, {" 3 ", 3},
      {"1", 1},   {"2", 1},   {"4003", 4003}, {"32767", 32767}, {"-32767", -32767}};
  for (auto k : cases) EXPECT_EQ(SplinePointCount(BoxNumberOf(k.box)), k.nop) << k.box;
}

TEST(SplinePointCount, NoNumberOrAWholePartBeyond32767IsAnError) {
  // The second and third would not fit an int once doubled.
  struct { const char* box; int number; const char* text; } cases[] = {
      {"abc", 13, "Type mismatch"}, {"32768", 6, "Overflow"}, {"3e9", 6, "Overflow"},
      {"-32769", 6, "Overflow"}};
  for (auto k : cases) {
    try {
      SplinePointCount(BoxNumberOf(k.box));
      ADD_FAILURE() << k.box;
    } catch (const QwError& e) {
      EXPECT_EQ(e.number(), k.number) << k.box;
      EXPECT_EQ(e.description(), k.text) << k.box;
    }
  }
}

TEST(ResampleAltSpline, CountFromTheBoxRoundsToAnOddNumber) {
  Contour c = Naca();
  struct { const char* box; int nop; } cases[] = {
      {"70", 69}, {"72", 73}, {"71", 71}, {"71.9", 71}, {" 3 ", 3}};
  for (auto k : cases) {
    Out o;
    ResampleStatus st =
        ResampleAltSpline(c.n, c.x, c.y, SplinePointCount(BoxNumberOf(k.box)), 0, false, o.x, o.y);
    ASSERT_TRUE(st.ok()) << k.box << ": " << st.outcome.message;
    EXPECT_EQ(st.nop, k.nop) << k.box;
    EXPECT_EQ(o.x[0], static_cast<float>(k.nop)) << k.box;
    EXPECT_EQ(o.y[0], -7.0f);
    const int mid = (k.nop + 1) / 2;
    EXPECT_EQ(o.x[mid], 0.0f);
    EXPECT_EQ(o.y[mid], 0.0f);
  }
}

TEST(ResampleAltSpline, LeadingEdgeAtOriginAndTrailingEdgeCopied) {
  // Shifted a little forward and up, with an open, unequal trailing edge: the smallest-x point
  // is not the origin, yet the output's leading edge is.
  Contour c = Naca();
  for (int j = 1; j <= c.n; ++j) { c.x[j] -= 0.0004f; c.y[j] += 0.0003f; }
  c.x[1] = 1.002f;
  c.y[1] = 0.004f;
  c.x[c.n] = 0.997f;
  c.y[c.n] = -0.003f;
  Out o;
  ResampleStatus st = ResampleAltSpline(c.n, c.x, c.y, 71, 0, false, o.x, o.y);
  ASSERT_TRUE(st.ok()) << st.outcome.message;
  EXPECT_EQ(o.x[36], 0.0f);
  EXPECT_EQ(o.y[36], 0.0f);
  EXPECT_EQ(o.x[1], 1.002f);
  EXPECT_EQ(o.y[1], 0.004f);
  EXPECT_EQ(o.x[71], 0.997f);
  EXPECT_EQ(o.y[71], -0.003f);
}

TEST(ResampleAltSpline, AnalyticContoursStayOnTheCurve) {
  for (bool circle : {false, true}) {
    Contour c = circle ? Circle() : Naca();
    for (int code = 0; code <= 3; ++code) {
      for (bool altNose : {false, true}) {
        Out o;
        ResampleStatus st = ResampleAltSpline(c.n, c.x, c.y, 71, code, altNose, o.x, o.y);
        ASSERT_TRUE(st.ok()) << st.outcome.message;
        // Interpolated stations: the first and last output points are the input's own.
        Array<float> s(0, 2000);
        ComputeChordStationsD(code, 35, 35, s);
        for (int i = 1; i <= 34; ++i) {
          EXPECT_EQ(o.x[36 - i], s[i]);
          EXPECT_EQ(o.x[36 + i], s[i]);
        }
        EXPECT_LT(WorstDeviation(circle, o, 71), 1e-4)
            << (circle ? "circle" : "0012") << " code " << code << " alt nose " << altNose;
      }
    }
  }
}

TEST(ResampleAltSpline, AltNoseChangesOnlyTheTwoNoseIntervals) {
  Contour c = Naca(20);  // coarse, so several stations fall next to the nose
  const float x2 = c.x[19];  // end of the second interval from the leading edge
  Out a, b;
  ASSERT_TRUE(ResampleAltSpline(c.n, c.x, c.y, 71, 1, false, a.x, a.y).ok());
  ASSERT_TRUE(ResampleAltSpline(c.n, c.x, c.y, 71, 1, true, b.x, b.y).ok());
  int differing = 0;
  for (int k = 1; k <= 71; ++k) {
    if (a.x[k] > x2) EXPECT_EQ(a.y[k], b.y[k]) << k;
    else if (a.y[k] != b.y[k]) ++differing;
  }
  EXPECT_GT(differing, 0);
}

TEST(ResampleAltSpline, FailuresLeaveTheOutputsAlone) {
  Contour c = Naca();
  // A first surface of two points whose nose curve ends at x = 0.02: every station behind it
  // lies outside the curve, which used to halve for ever.
  Contour shortNose;
  shortNose.x[1] = 0.02f; shortNose.y[1] = 0.025f;
  shortNose.x[2] = 0.01f; shortNose.y[2] = 0.02f;
  shortNose.x[3] = 0.0f;  shortNose.y[3] = 0.0f;
  for (int i = 1; i <= 100; ++i) {
    shortNose.x[3 + i] = c.x[101 + i];
    shortNose.y[3 + i] = c.y[101 + i];
  }
  shortNose.n = 103;
  struct { const Contour* c; int nop; int code; int number; const char* text; } cases[] = {
      {&c, 1, 0, 11, "Division by zero"},
      {&c, -1, 0, 9, "Subscript out of range"},
      {&c, 4003, 0, 9, "Subscript out of range"},
      {&c, 70, 0, 5, "Invalid procedure call or argument"},
      {&c, 71, 4, 5, "Invalid procedure call or argument"},
      {&shortNose, 11, 0, 5, "The chord station 0.095492 lies outside the nose curve"},
  };
  for (auto k : cases) {
    Out o;
    ResampleStatus st = ResampleAltSpline(k.c->n, k.c->x, k.c->y, k.nop, k.code, false, o.x, o.y);
    EXPECT_FALSE(st.ok()) << k.nop;
    EXPECT_EQ(st.outcome.errorNumber, k.number) << k.nop;
    EXPECT_EQ(st.outcome.message, k.text) << k.nop;
    EXPECT_EQ(st.nop, 0);
    EXPECT_TRUE(o.Untouched()) << k.nop;
  }
}

TEST(ResampleRSpline, StationsBeyondTheContourEndAtTheLastPoint) {
  // A 0012 cut short at x = 0.9 (both ends) on 21 points. On equal stations of 1/35, the
  // stations past 0.9 lie beyond every point: the cubic never reaches them, the bisection ends
  // at the stencil's last arc length and the station takes that point's y.
  Contour c = Naca(10);
  for (int j = 1; j <= c.n; ++j) { c.x[j] *= 0.9f; c.y[j] *= 0.9f; }
  Out o;
  ASSERT_TRUE(ResampleRSpline(c.n, c.x, c.y, 71, 3, o.x, o.y).ok());
  for (int i = 32; i <= 35; ++i) {
    EXPECT_EQ(o.y[36 - i], c.y[1]) << i;    // first half: the first input point
    EXPECT_EQ(o.y[36 + i], c.y[c.n]) << i;  // second half: the last one
  }
  EXPECT_EQ(o.x[1], 1.0f);
  EXPECT_NE(o.y[36 + 31], c.y[c.n]);  // 31/35 lies inside the contour
}

TEST(ResampleAltSpline, RulesOnAFewPointSurface) {
  // Five points after the leading edge on each surface: no local cubic anywhere. Equal
  // stations 0.2, 0.4, 0.6, 0.8 (11 points). First surface (input points 6 down to 1):
  //   x 0, 0.05, 0.2, 0.4, 0.7, 1.0;  y 0, 0.03, 0.05, 0.06, 0.04, 0.
  // Second surface (input points 6 up to 11), ending short of the last station at x = 0.7:
  //   x 0, 0.05, 0.2, 0.4, 0.55, 0.7;  y 0, -0.02, -0.03, -0.035, -0.03, -0.02.
  const float ux[] = {1.0f, 0.7f, 0.4f, 0.2f, 0.05f, 0.0f}, uy[] = {0.0f, 0.04f, 0.06f, 0.05f, 0.03f, 0.0f};
  const float lx[] = {0.05f, 0.2f, 0.4f, 0.55f, 0.7f}, ly[] = {-0.02f, -0.03f, -0.035f, -0.03f, -0.02f};
  Contour c;
  for (int j = 1; j <= 6; ++j) { c.x[j] = ux[j - 1]; c.y[j] = uy[j - 1]; }
  for (int j = 7; j <= 11; ++j) { c.x[j] = lx[j - 7]; c.y[j] = ly[j - 7]; }
  c.n = 11;
  for (bool altNose : {false, true}) {
    Out o;
    ResampleStatus st = ResampleAltSpline(c.n, c.x, c.y, 11, 3, altNose, o.x, o.y);
    ASSERT_TRUE(st.ok()) << st.outcome.message;
    ASSERT_EQ(st.nop, 11);
    struct { int k; float x; double y, tol; } cases[] = {
        {1, 1.0f, 0.0, 1e-9},             // input point 1 as it is
        {2, 0.8f, 0.04 - 0.04 / 0.3 * 0.1, 1e-7},   // last interval: a straight line
        {3, 0.6f, 0.06 - 0.02 / 0.3 * 0.2, 1e-7},
        {4, 0.4f, 0.06, 1e-7},           // a station on a point belongs to the interval ending there
        {5, 0.2f, 0.05, 1e-5},           // second interval: nose curve (or the line P1-P2) through P2
        {6, 0.0f, 0.0, 1e-9},
        {7, 0.2f, -0.03, 1e-5},
        {8, 0.4f, -0.035, 1e-7},
        {9, 0.6f, -0.03 + 0.01 / 0.15 * 0.05, 1e-7},
        {10, 0.8f, -0.03 + 0.01 / 0.15 * 0.25, 1e-7},  // beyond the surface: the last interval extended
        {11, 0.7f, -0.02, 1e-9},         // input point n as it is
    };
    for (auto k : cases) {
      EXPECT_FLOAT_EQ(o.x[k.k], k.x) << k.k;
      EXPECT_NEAR(o.y[k.k], k.y, k.tol) << k.k << " alt nose " << altNose;
    }
  }
}

TEST(ResampleAltSpline, NoseRules) {
  // One surface of a symmetric contour from the leading edge: P1, P2, then points enough for
  // the rest. Station 0.2 (equal distribution, 11 points) lies in the first interval when
  // P1.x = 0.25 and in the second when P1.x = 0.1.
  struct Case {
    float x1, y1, y2;
    bool altNose;
    double y;  // at x = 0.2
    double tol;
  } cases[] = {
      // |mu| = |y1|: no nose curve in either setting; the parabola x = a y^2 through P1.
      {0.25f, 0.03f, 0.03f, false, 0.03 * std::sqrt(0.2 / 0.25), 1e-5},
      {0.25f, 0.03f, 0.03f, true, 0.03 * std::sqrt(0.2 / 0.25), 1e-5},
      // Still moving away from the chord: the nose curve without Alt Nose, the parabola with it.
      {0.25f, 0.03f, 0.05f, true, 0.03 * std::sqrt(0.2 / 0.25), 1e-5},
      // In the second interval: |mu| = |y1| gives the straight line P1-P2.
      {0.1f, 0.03f, 0.03f, false, 0.03, 1e-7},
      {0.1f, 0.03f, 0.03f, true, 0.03, 1e-7},
  };
  for (const auto& k : cases) {
    const float sx[] = {0.0f, k.x1, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float sy[] = {0.0f, k.y1, k.y2, 0.035f, 0.03f, 0.02f, 0.0f};
    Contour c;
    c.n = 13;
    for (int i = 0; i <= 6; ++i) {
      c.x[7 - i] = sx[i]; c.y[7 - i] = sy[i];
      c.x[7 + i] = sx[i]; c.y[7 + i] = -sy[i];
    }
    Out o;
    ResampleStatus st = ResampleAltSpline(c.n, c.x, c.y, 11, 3, k.altNose, o.x, o.y);
    ASSERT_TRUE(st.ok()) << st.outcome.message;
    EXPECT_NEAR(o.y[5], k.y, k.tol) << k.x1 << " " << k.y2 << " " << k.altNose;
    EXPECT_NEAR(o.y[7], -k.y, k.tol) << k.x1 << " " << k.y2 << " " << k.altNose;
  }
}

TEST(ResampleAltSpline, EarlierOfTwoSmallestXIsTheLeadingEdge) {
  // A second point at x = 0 right after the leading edge belongs to the second surface, so the
  // first surface, and the first half of the output, are the same as without it.
  Contour a = Naca(20), b;
  b.n = a.n + 1;
  for (int j = 1; j <= 21; ++j) { b.x[j] = a.x[j]; b.y[j] = a.y[j]; }
  b.x[22] = 0.0f;
  b.y[22] = -0.002f;
  for (int j = 22; j <= a.n; ++j) { b.x[j + 1] = a.x[j]; b.y[j + 1] = a.y[j]; }
  Out oa, ob;
  ASSERT_TRUE(ResampleAltSpline(a.n, a.x, a.y, 41, 0, false, oa.x, oa.y).ok());
  ASSERT_TRUE(ResampleAltSpline(b.n, b.x, b.y, 41, 0, false, ob.x, ob.y).ok());
  for (int k = 1; k <= 21; ++k) EXPECT_EQ(oa.y[k], ob.y[k]) << k;
}

// Found by fuzzing: an undefined input point came through the alternative spline as a
// "successful" contour. Now it is a failure that leaves the output as it was.
TEST(ResampleAltSpline, UndefinedPointsAreAFailureNotAResult) {
  Array<float> x(0, 2), y(0, 2), xo(0, 2000), yo(0, 2000);
  x[1] = 1.1760007e21f;
  y[1] = 7.513074e-27f;
  x[2] = 1.9218749f;
  y[2] = std::nanf("");
  xo[0] = 42.0f;
  const ResampleStatus r = ResampleAltSpline(2, x, y, 3, 2, false, xo, yo);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(xo[0], 42.0f);
  for (float bad : {std::nanf(""), INFINITY}) {
    Array<float> cx(0, 5), cy(0, 5);
    const float px[] = {1, 0.5f, 0, 0.5f, 1}, py[] = {0, 0.05f, 0, -0.05f, 0};
    for (int i = 1; i <= 5; ++i) { cx[i] = px[i - 1]; cy[i] = py[i - 1]; }
    cy[4] = bad;
    EXPECT_FALSE(ResampleAltSpline(5, cx, cy, 21, 0, false, xo, yo).ok());
    EXPECT_FALSE(ResampleRSpline(5, cx, cy, 21, 0, xo, yo).ok());
  }
}
