#include "geometry/contour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analytic_contours.h"
#include "app/workspace.h"

using namespace qw;
using namespace qwtest;

TEST(ArcTan2, FullTurnWithYFirst) {
  const double pi = kPi;
  struct { float y, x; double angle; } cases[] = {
      {0, 0, 0.0},         {-1, 0, 1.5 * pi},   {0, -1, pi},          {1, 0, 0.5 * pi},
      {0, 1, 0.0},         {1, 1, 0.25 * pi},   {1, -1, 0.75 * pi},   {-1, -1, 1.25 * pi},
      {-1, 1, -0.25 * pi}, {-2, 0, 1.5 * pi},   {0.5f, -2, std::atan(-0.25) + pi}};
  for (auto c : cases)
    EXPECT_NEAR(ArcTan2(c.y, c.x), c.angle, 1e-6) << "y " << c.y << " x " << c.x;
}

namespace {

// A small contour whose leading edge and its two neighbours lie on a circle of radius r about
// (cx + r, cy), the neighbours at angles a (upper) and b (lower) from the leading edge.
Workspace NoseOnCircle(double r, double a, double b, double cx = 0.0, double cy = 0.0) {
  Workspace ws;
  auto& X = ws.airfoil.GeneratedX;
  auto& Y = ws.airfoil.GeneratedY;
  X[0] = 5;
  X[1] = static_cast<float>(cx + 1.0); Y[1] = static_cast<float>(cy + 0.01);
  X[2] = static_cast<float>(cx + r - r * std::cos(a)); Y[2] = static_cast<float>(cy + r * std::sin(a));
  X[3] = static_cast<float>(cx); Y[3] = static_cast<float>(cy);
  X[4] = static_cast<float>(cx + r - r * std::cos(b)); Y[4] = static_cast<float>(cy - r * std::sin(b));
  X[5] = static_cast<float>(cx + 1.0); Y[5] = static_cast<float>(cy - 0.01);
  return ws;
}

}  // namespace

TEST(EstimateNoseRadius, PointsOnACircleGiveItsRadius) {
  struct { double r, a, b, cx, cy; } cases[] = {
      {0.0158, 0.3, 0.3, 0, 0}, {0.05, 0.2, 0.5, 0, 0}, {0.2, 0.1, 0.1, 0, 0},
      {0.0158, 0.3, 0.3, 0.25, -0.1},  // leading edge away from the origin
  };
  for (auto c : cases) {
    Workspace ws = NoseOnCircle(c.r, c.a, c.b, c.cx, c.cy);
    ws.AirfoilParams()[ap::NoseRadiusPercent] = 99.0;
    EXPECT_TRUE(EstimateNoseRadius(ws.airfoil, ws.settings.AirfoilParams));
    EXPECT_NEAR(ws.airfoil.NoseRadius, 2 * c.r, 2e-4 * c.r) << c.r;
    EXPECT_NEAR(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), 100 * c.r, 1e-2 * c.r) << c.r;
    // The percentage is the product of the single diameter, not rounded to single again.
    EXPECT_EQ(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(),
              static_cast<double>(ws.airfoil.NoseRadius) * 0.5 * 100.0);
  }
}

TEST(EstimateNoseRadius, NoCircleClearsThePreviousRadius) {
  // Leading edge at the first point, at the last point (with a stale point after the end that
  // would make a fine circle), and a neighbour level with the leading edge.
  Workspace first = NoseOnCircle(0.05, 0.3, 0.3);
  first.airfoil.GeneratedX[1] = -0.5f;
  Workspace last = NoseOnCircle(0.05, 0.3, 0.3);
  last.airfoil.GeneratedX[0] = 3;
  Workspace level = NoseOnCircle(0.05, 0.3, 0.3);
  level.airfoil.GeneratedY[2] = 0.0f;
  for (Workspace* ws : {&first, &last, &level}) {
    ws->airfoil.NoseRadius = 0.03;
    ws->AirfoilParams()[ap::NoseRadiusPercent] = 1.5;
    EXPECT_FALSE(EstimateNoseRadius(ws->airfoil, ws->settings.AirfoilParams));
    EXPECT_EQ(ws->airfoil.NoseRadius, 0.0);
    EXPECT_EQ(ws->AirfoilParams()[ap::NoseRadiusPercent].Num(), 0.0);
  }
}

TEST(EstimateNoseRadius, Naca0012NoseCircle) {
  // Three points of a fine 0012 nose: close to the leading-edge radius 1.1019 t^2.
  Workspace ws;
  const int n = MakeNaca0012(400, ws.airfoil.GeneratedX, ws.airfoil.GeneratedY);
  ws.airfoil.GeneratedX[0] = static_cast<float>(n);
  ASSERT_TRUE(EstimateNoseRadius(ws.airfoil, ws.settings.AirfoilParams));
  EXPECT_NEAR(ws.AirfoilParams()[ap::NoseRadiusPercent].Num(), 110.19 * 0.12 * 0.12, 0.03);
}

TEST(RotateChordlineFlat, ChordFromLeadingToTrailingEdgeBecomesLevel) {
  // Trailing edges away from x = 1; the leading edge (first smallest x) at the origin, then a
  // point ahead of the origin as the leading edge.
  struct Case {
    std::vector<float> x, y;
    int le, te1, te2;
  } cases[] = {
      {{0.8f, 0.4f, 0.0f, 0.4f, 0.8f}, {0.09f, 0.1f, 0.0f, 0.0f, 0.07f}, 3, 1, 5},
      {{1.3f, 0.4f, 0.0f, 0.3f, 1.3f}, {-0.2f, 0.1f, 0.0f, -0.2f, -0.2f}, 3, 1, 5},
      {{0.8f, 0.4f, 0.0f, -0.02f, 0.4f, 0.8f}, {0.09f, 0.1f, 0.0f, 0.03f, 0.0f, 0.07f}, 4, 1, 6},
      // One point of largest x: the second trailing-edge point is the next largest, here on
      // the same surface.
      {{1.0f, 0.95f, 0.5f, 0.0f, 0.5f, 0.9f}, {0.02f, 0.03f, 0.06f, 0.0f, -0.03f, -0.01f}, 4, 1, 2},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.x.size());
    Array<float> x(0, 10), y(0, 10);
    for (int i = 1; i <= n; ++i) { x[i] = c.x[i - 1]; y[i] = c.y[i - 1]; }
    RotateChordlineFlat(n, x, y);
    const int l = c.le, a = c.te1, b = c.te2;
    const double xte = (c.x[a - 1] + c.x[b - 1]) / 2.0, yte = (c.y[a - 1] + c.y[b - 1]) / 2.0;
    const double theta = std::atan2(yte - c.y[l - 1], xte - c.x[l - 1]);
    EXPECT_NEAR((y[a] + y[b]) / 2.0, y[l], 1e-7);
    if (c.x[l - 1] == 0.0f && c.y[l - 1] == 0.0f) {
      EXPECT_NEAR((y[a] + y[b]) / 2.0, 0.0, 1e-7);
      EXPECT_NEAR((x[a] + x[b]) / 2.0, std::hypot(xte, yte), 1e-6);
    }
    for (int i = 1; i <= n; ++i) {
      // Every point keeps its distance from the origin and turns by the same angle.
      const double px = c.x[i - 1], py = c.y[i - 1];
      EXPECT_NEAR(std::hypot(x[i], y[i]), std::hypot(px, py), 1e-6) << i;
      if (px != 0.0 || py != 0.0)
        EXPECT_NEAR(std::remainder(std::atan2(py, px) - std::atan2(y[i], x[i]) - theta, 2 * kPi), 0.0, 1e-6)
            << i;
    }
  }
}

TEST(RotateChordlineFlat, TrailingEdgeAtUnitChordAndCoincidentEnds) {
  Array<float> x(0, 10), y(0, 10);
  const float px[] = {1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
  const float py[] = {0.05f, 0.1f, 0.0f, -0.02f, 0.05f};
  for (int i = 1; i <= 5; ++i) { x[i] = px[i - 1]; y[i] = py[i - 1]; }
  RotateChordlineFlat(5, x, y);
  EXPECT_NEAR(x[1], std::sqrt(1.0 + 0.05 * 0.05), 1e-6);
  EXPECT_NEAR(y[1], 0.0, 1e-7);
  EXPECT_EQ(x[1], x[5]);
  EXPECT_EQ(y[1], y[5]);
}

TEST(FindExtents, TiesGoToTheLaterPoint) {
  Array<float> x(0, 10), y(0, 10);
  const float px[] = {1.0f, 0.0f, 0.5f, 0.0f, 1.0f};
  const float py[] = {0.01f, 0.02f, -0.1f, -0.03f, 0.2f};
  for (int i = 1; i <= 5; ++i) { x[i] = px[i - 1]; y[i] = py[i - 1]; }
  float xMin, xMax, yMin, yMax, yAt = 42.0f;
  FindExtents(5, x, y, xMin, xMax, yMin, yMax, yAt);
  EXPECT_EQ(xMin, 0.0f);
  EXPECT_EQ(xMax, 1.0f);
  EXPECT_EQ(yMin, -0.1f);
  EXPECT_EQ(yMax, 0.2f);
  EXPECT_EQ(yAt, -0.03f);

  yAt = 42.0f;
  FindExtents(0, x, y, xMin, xMax, yMin, yMax, yAt);
  EXPECT_EQ(xMin, 10000.0f);
  EXPECT_EQ(xMax, -10000.0f);
  EXPECT_EQ(yMin, 10000.0f);
  EXPECT_EQ(yMax, -10000.0f);
  EXPECT_EQ(yAt, 42.0f);
}

// What may be published: a contour of finite points within a few chords of its leading edge.
TEST(UnsoundContour, TellsWhyAContourIsNoSection) {
  const float inf = INFINITY, nan = NAN;
  struct Case {
    std::vector<std::pair<float, float>> points;
    const char* why;  // the start of the reason, "" for a sound section
  } cases[] = {
      {{{1, 0}, {0.5f, 0.06f}, {0, 0}, {0.5f, -0.04f}, {1, 0}}, ""},
      // A very thick section at an offset far from the origin (unnormalised import): sound.
      {{{1001, 4}, {1000.5f, 4.5f}, {1000, 4}, {1000.5f, 3.5f}, {1001, 4}}, ""},
      {{{1, 0}, {0.5f, 4.9f}, {0, 0}, {0.5f, -0.04f}, {1, 0}}, ""},
      {{{1, 0}, {0.5f, 5.1f}, {0, 0}, {0.5f, -0.04f}, {1, 0}}, "the section reaches 5.1E+00 chords from its leading edge"},
      {{{1, 0}, {0.5f, -1.8e36f}, {0, 0}, {1, 0}}, "the section reaches 1.8E+36 chords"},
      {{{1, 0}, {0.5f, nan}, {0, 0}, {1, 0}}, "point 2 of the section is not a finite number"},
      {{{1, 0}, {0, 0}, {inf, 0}}, "point 3 of the section is not a finite number"},
      {{{0.5f, 0.1f}, {0.5f, 0}, {0.5f, -0.1f}}, "the section has no chord"},
      {{{1, 0}, {0, 0}}, "the section has fewer than three points"},
  };
  for (const Case& c : cases) {
    Array<float> x(0, 10), y(0, 10);
    x[0] = static_cast<float>(c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      x[i + 1] = c.points[i].first;
      y[i + 1] = c.points[i].second;
    }
    const std::string why = UnsoundContour(x, y);
    if (*c.why == '\0') {
      EXPECT_EQ(why, "");
      EXPECT_NO_THROW(RequireSoundContour(x, y));
    } else {
      EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
      try {
        RequireSoundContour(x, y);
        ADD_FAILURE() << c.why;
      } catch (const QwError& e) {
        EXPECT_EQ(e.number(), err::kOverflow);
        EXPECT_EQ(e.description(), why);
      }
    }
  }
}
