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
    ASSERT_TRUE(st.ok) << st.message;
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
      ASSERT_TRUE(st.ok) << st.message;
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
  ASSERT_TRUE(ResampleRSpline(c.n, c.x, c.y, 51, 1, a.x, a.y).ok);
  ASSERT_TRUE(ResampleRSpline(c.n, xd, yd, 51, 1, b.x, b.y).ok);
  for (int k = 0; k <= 51; ++k) {
    EXPECT_EQ(a.x[k], b.x[k]);
    EXPECT_EQ(a.y[k], b.y[k]);
  }
}

TEST(ResampleRSpline, PointsAlreadyAtTheStationsAreKept) {
  // A 71-point 0012 on the dense-endpoints stations, resampled to the same stations.
  Contour c = Naca(35);
  Out o;
  ASSERT_TRUE(ResampleRSpline(c.n, c.x, c.y, 71, 0, o.x, o.y).ok);
  for (int k = 1; k <= 71; ++k) EXPECT_NEAR(o.y[k], c.y[k], 2e-7) << k;
}

TEST(ResampleRSpline, ReversedInputGivesTheMirroredOrder) {
  Contour c = Naca(), r;
  r.n = c.n;
  for (int j = 1; j <= c.n; ++j) { r.x[j] = c.x[c.n + 1 - j]; r.y[j] = c.y[c.n + 1 - j]; }
  Out a, b;
  ASSERT_TRUE(ResampleRSpline(c.n, c.x, c.y, 41, 0, a.x, a.y).ok);
  ASSERT_TRUE(ResampleRSpline(r.n, r.x, r.y, 41, 0, b.x, b.y).ok);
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
    EXPECT_FALSE(st.ok) << k.nop;
    EXPECT_EQ(st.errorNumber, k.number) << k.nop;
    EXPECT_FALSE(st.message.empty());
    EXPECT_TRUE(o.Untouched()) << k.nop;
  }
}

TEST(ResampleRSpline, OutputArrayTooSmallIsAFailure) {
  Contour c = Naca();
  Array<float> xo(0, 50), yo(0, 50);
  xo.Fill(-7.0f);
  ResampleStatus st = ResampleRSpline(c.n, c.x, c.y, 71, 0, xo, yo);
  EXPECT_FALSE(st.ok);
  EXPECT_EQ(st.errorNumber, 9);
  EXPECT_EQ(xo[0], -7.0f);
}

TEST(ResampleAltSpline, CountFromTheBoxRoundsToAnOddNumber) {
  Contour c = Naca();
  struct { const char* box; int nop; } cases[] = {
      {"70", 69}, {"72", 73}, {"71", 71}, {"71.9", 71}, {" 3 ", 3}};
  for (auto k : cases) {
    Out o;
    ResampleStatus st = ResampleAltSpline(c.n, c.x, c.y, k.box, 0, false, o.x, o.y);
    ASSERT_TRUE(st.ok) << k.box << ": " << st.message;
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
  ResampleStatus st = ResampleAltSpline(c.n, c.x, c.y, "71", 0, false, o.x, o.y);
  ASSERT_TRUE(st.ok) << st.message;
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
        ResampleStatus st = ResampleAltSpline(c.n, c.x, c.y, "71", code, altNose, o.x, o.y);
        ASSERT_TRUE(st.ok) << st.message;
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
  ASSERT_TRUE(ResampleAltSpline(c.n, c.x, c.y, "71", 1, false, a.x, a.y).ok);
  ASSERT_TRUE(ResampleAltSpline(c.n, c.x, c.y, "71", 1, true, b.x, b.y).ok);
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
  struct { const Contour* c; const char* box; int code; int number; const char* text; } cases[] = {
      {&c, "abc", 0, 13, "Type mismatch"},
      {&c, "1", 0, 11, "Division by zero"},
      {&c, "2", 0, 11, "Division by zero"},
      {&c, "4003", 0, 9, "Subscript out of range"},
      {&shortNose, "11", 0, 5, "The chord station 0.095492 lies outside the nose curve"},
  };
  for (auto k : cases) {
    Out o;
    ResampleStatus st = ResampleAltSpline(k.c->n, k.c->x, k.c->y, k.box, k.code, false, o.x, o.y);
    EXPECT_FALSE(st.ok) << k.box;
    EXPECT_EQ(st.errorNumber, k.number) << k.box;
    EXPECT_EQ(st.message, k.text) << k.box;
    EXPECT_EQ(st.nop, 0);
    EXPECT_TRUE(o.Untouched()) << k.box;
  }
}
