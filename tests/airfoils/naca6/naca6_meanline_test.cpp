// The NACA 6-series mean lines: closed-form values, the tangent rule near the nose, the
// trailing-edge rules, and the slope as the derivative of the ordinate.
#include <gtest/gtest.h>

#include <cmath>

#include "airfoils/naca6/naca6_meanline.h"
#include "common/constants.h"

using namespace qw;
using namespace qw::naca6;

namespace {

struct Line {
  const char* name;
  float a;
  bool sixA;
};
const Line kLines[] = {{"uniform load", 1.0f, false}, {"a = 0.5", 0.5f, false},
                       {"a = 0", 0.0f, false},        {"a = 0.8", 0.8f, false},
                       {"modified 6A", 0.8f, true}};

Array<float> Stations(std::initializer_list<float> xs) {
  Array<float> x(0, static_cast<int>(xs.size()));
  int i = 0;
  for (float v : xs) x[++i] = v;
  return x;
}

}  // namespace

TEST(Naca6MeanLine, UniformLoadPeaksAtMidChord) {
  const MeanLinePoint p = Naca6MeanLineAt(1.0f, 1.0f, false, 0.5f);
  EXPECT_NEAR(p.y, std::log(2.0) / (4 * kPi), 1e-15);
  EXPECT_NEAR(p.y, 0.0551589, 1e-7);
  EXPECT_NEAR(p.slope, 0.0, 1e-15);
  // The published uniform-load line (a = 1, CL = 1): 1.580 % at 5 %, 2.587 % at 10 %.
  EXPECT_NEAR(100 * Naca6MeanLineAt(1.0f, 1.0f, false, 0.05f).y, 1.580, 0.0006);
  EXPECT_NEAR(100 * Naca6MeanLineAt(1.0f, 1.0f, false, 0.1f).y, 2.587, 0.0006);
}

TEST(Naca6MeanLine, ASeriesAtItsLoadBreak) {
  // x = a: the distance a - x is 0 and stands as 0.0001.
  const MeanLinePoint p = Naca6MeanLineAt(1.0f, 0.5f, false, 0.5f);
  EXPECT_NEAR(p.y, 0.0735452, 1e-7);
  EXPECT_NEAR(p.slope, -0.0528562, 1e-7);
  // a = 0 is the line of a = 0.0001.
  for (float x : {0.003f, 0.1f, 0.5f, 0.9f}) {
    EXPECT_EQ(Naca6MeanLineAt(0.4f, 0.0f, false, x).y, Naca6MeanLineAt(0.4f, 0.0001f, false, x).y);
    EXPECT_EQ(Naca6MeanLineAt(0.4f, 0.0f, false, x).slope,
              Naca6MeanLineAt(0.4f, 0.0001f, false, x).slope);
  }
}

TEST(Naca6MeanLine, SlopeIsTheDerivativeAndTheEndsCloseOnTheChord) {
  for (const Line& l : kLines) {
    for (float x : {0.02f, 0.2f, 0.45f, 0.7f, 0.95f}) {
      const float h = 1e-3f;
      const double dy = (Naca6MeanLineAt(0.7f, l.a, l.sixA, x + h).y -
                         Naca6MeanLineAt(0.7f, l.a, l.sixA, x - h).y) /
                        (static_cast<double>(x + h) - static_cast<double>(x - h));
      EXPECT_NEAR(Naca6MeanLineAt(0.7f, l.a, l.sixA, x).slope, dy, 2e-4) << l.name << " x " << x;
    }
    if (!l.sixA) {
      EXPECT_NEAR(Naca6MeanLineAt(0.7f, l.a, l.sixA, 0.99999f).y, 0.0, 2e-5) << l.name;
      EXPECT_EQ(Naca6MeanLineAt(0.7f, l.a, l.sixA, 1.0f).y, 0.0) << l.name;
    }
  }
}

TEST(Naca6MeanLine, TangentNearTheNose) {
  // The uniform-load line's ordinate and slope at 0.005 exactly.
  const double k = 1 / (4 * kPi);
  const double y0 = -k * (0.995 * std::log(0.995) + 0.005 * std::log(0.005));
  const double s0 = k * (std::log(0.995) - std::log(0.005));
  const MeanLinePoint p = Naca6MeanLineAt(1.0f, 1.0f, false, 0.002f);
  EXPECT_NEAR(p.slope, s0, 1e-14);
  EXPECT_NEAR(p.y, s0 * static_cast<double>(0.002f) + (y0 - 0.005 * s0), 1e-16);
  // The single station 0.005 lies just before 0.005 and takes the tangent too.
  EXPECT_EQ(Naca6MeanLineAt(1.0f, 1.0f, false, 0.005f).slope, p.slope);
  // The modified line's tangent takes over strictly before 0.005.
  const MeanLinePoint m = Naca6MeanLineAt(1.0f, 0.8f, true, 0.0049f);
  const MeanLinePoint m0 = Naca6MeanLineAt(1.0f, 0.8f, true, 0.00499f);
  EXPECT_EQ(m.slope, m0.slope);
}

TEST(Naca6MeanLine, Modified6AJoinsItsStraightRearPart) {
  const float xr = static_cast<float>(kRearStart);
  const MeanLinePoint rear = Naca6MeanLineAt(1.0f, 0.8f, true, xr);
  EXPECT_NEAR(rear.y, 0.0302164, 1e-7);
  EXPECT_EQ(rear.slope, -0.245209);
  const MeanLinePoint front = Naca6MeanLineAt(1.0f, 0.8f, true, std::nextafter(xr, 0.0f));
  EXPECT_NEAR(front.y, 0.0302164, 1e-7);
  EXPECT_NEAR(front.slope, -0.245209, 1e-6);
  // The curved part is the a = 0.8 line divided by 1.0209.
  const MeanLinePoint a8 = Naca6MeanLineAt(1.0f, 0.8f, false, 0.5f);
  const MeanLinePoint mid = Naca6MeanLineAt(1.0f, 0.8f, true, 0.5f);
  EXPECT_NEAR(mid.y, a8.y / 1.0209, 1e-16);
  EXPECT_NEAR(mid.slope, a8.slope / 1.0209, 1e-16);
  // It ends slightly below the chord.
  const MeanLinePoint te = Naca6MeanLineAt(0.5f, 0.8f, true, 1.0f);
  EXPECT_NEAR(te.y, 0.5 * (0.0302164 - 0.245209 * (1 - 0.87437)), 1e-9);
  EXPECT_LT(te.y, 0.0);
  EXPECT_EQ(te.slope, -0.245209 * 0.5);
}

TEST(Naca6MeanLine, NegativeLiftMirrorsTheLine) {
  for (const Line& l : kLines)
    for (float x : {0.001f, 0.3f, 0.8f, 0.9f}) {
      const MeanLinePoint p = Naca6MeanLineAt(0.3f, l.a, l.sixA, x);
      const MeanLinePoint n = Naca6MeanLineAt(-0.3f, l.a, l.sixA, x);
      EXPECT_EQ(n.y, -p.y) << l.name;
      EXPECT_EQ(n.slope, -p.slope) << l.name;
    }
}

TEST(Naca6MeanLine, AddingLinesSumsThemAndTheTrailingEdgeIsSet) {
  const Array<float> x = Stations({0.002f, 0.1f, 0.5f, 0.9f, 1.0f});
  for (const Line& l : kLines) {
    if (l.sixA) continue;
    Array<double> y(0, 5), s(0, 5), y5(0, 5), s5(0, 5);
    y[5] = s[5] = 7.0;  // whatever the trailing edge held is replaced
    AddNACA6MeanLine(0.3f, l.a, false, x, 5, y, s);
    AddNACA6MeanLine(0.2f, l.a, false, x, 5, y, s);
    AddNACA6MeanLine(0.5f, l.a, false, x, 5, y5, s5);
    for (int i = 1; i <= 4; ++i) {  // 0.3f + 0.2f is 0.5f to a single's rounding
      EXPECT_NEAR(y[i], y5[i], 5e-8) << l.name;
      EXPECT_NEAR(s[i], s5[i], 5e-8) << l.name;
    }
    EXPECT_EQ(y[5], 0.0) << l.name;
    EXPECT_EQ(s[5], 0.0) << l.name;
  }
  // The modified line keeps its rear part at x = 1.
  Array<double> y(0, 5), s(0, 5);
  AddNACA6MeanLine(1.0f, 0.8f, true, x, 5, y, s);
  EXPECT_EQ(s[5], -0.245209);
  EXPECT_LT(y[5], 0.0);
}

TEST(Naca6MeanLine, AParameterOutsideTheRangeIsRefused) {
  EXPECT_THROW(Naca6MeanLineAt(0.2f, 1.2f, false, 0.5f), QwError);
  EXPECT_THROW(Naca6MeanLineAt(0.2f, -0.1f, false, 0.5f), QwError);
}
