// Half thickness from the tabulated forms: the interpolator, the three directions of
// interpolation, the nose curve, and the fitted leading-edge radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "airfoils/naca6/naca6_forms.h"
#include "airfoils/naca6/naca6_thickness.h"

using namespace qw;
using namespace qw::naca6;

namespace {

Array<double> Values(std::initializer_list<double> v) {
  Array<double> a(1, static_cast<int>(v.size()));
  int i = 0;
  for (double d : v) a[++i] = d;
  return a;
}

// The 26 table stations as a generator's single-precision stations 1..25 (the leading edge is
// not a station).
Array<float> TableStations() {
  const Naca6Tables& t = LoadNACA6Tables();
  Array<float> x(0, 25);
  for (int j = 2; j <= 26; ++j) x[j - 1] = static_cast<float>(t.NACA6StationX[j]);
  return x;
}

Array<float> Thickness(double s, double t, bool sixA, const Array<float>& x) {
  Array<float> yt(0, x.hi());
  CalcNACA6Thickness(s, t, sixA, x, x.hi(), yt);
  return yt;
}

// Form number of series digit s and thickness index m.
double Form(bool sixA, int s, int m, int j) {
  const Naca6Tables& t = LoadNACA6Tables();
  return sixA ? t.NACA6AFormY(7 * (s - 3) + m, j) : t.NACA6FormY(8 * (s - 3) + m, j);
}

}  // namespace

TEST(Naca6Interpolation, LinearDataComesBackExactly) {
  const Array<double> x = Values({1, 2, 3, 4, 6}), y = Values({3, 5, 7, 9, 13});  // y = 2x + 1
  for (double q : {1.0, 1.5, 2.25, 3.0, 4.5, 5.75, 6.0, 0.5, 7.0})
    EXPECT_EQ(InterpolateNACA6Forms(5, x, y, q), 2 * q + 1) << q;
  // Any line: to the single precision the linear part is held in.
  const Array<double> tx = Values({0.06, 0.08, 0.09, 0.10, 0.12, 0.15, 0.18, 0.21});
  Array<double> ty(1, 8);
  for (int k = 1; k <= 8; ++k) ty[k] = 0.37 * tx[k] - 0.0123;
  for (double q : {0.065, 0.0899, 0.111, 0.2, 0.21})
    EXPECT_NEAR(InterpolateNACA6Forms(8, tx, ty, q), 0.37 * q - 0.0123, 3e-9) << q;
}

TEST(Naca6Interpolation, NodesSinglePointAndShape) {
  const Array<double> x = Values({3, 4, 5, 6, 7}), y = Values({0.1, 0.4, 0.2, 0.9, 0.3});
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(InterpolateNACA6Forms(5, x, y, x[k]), y[k], 1e-7) << k;
  EXPECT_EQ(InterpolateNACA6Forms(1, Values({2}), Values({0.25}), 9.0), 0.25);
  // The curve is continuous at the nodes, where the interval changes.
  for (int k = 2; k <= 4; ++k) {
    EXPECT_NEAR(InterpolateNACA6Forms(5, x, y, x[k] - 1e-9), y[k], 1e-7) << k;
    EXPECT_NEAR(InterpolateNACA6Forms(5, x, y, x[k] + 1e-9), y[k], 1e-7) << k;
  }
}

TEST(Naca6Thickness, ATabulatedSectionComesBackAtTheTableStations) {
  const Array<float> x = TableStations();
  struct Case {
    double s, t;
    bool sixA;
    int m;
  };
  for (const Case& c : {Case{5, 15, false, 6}, Case{3, 10, false, 4}, Case{6, 9, false, 3},
                        Case{7, 21, false, 8}, Case{4, 12, true, 4}, Case{5, 6, true, 1}}) {
    const Array<float> yt = Thickness(c.s, c.t, c.sixA, x);
    for (int j = 2; j <= 26; ++j)
      EXPECT_NEAR(yt[j - 1], Form(c.sixA, static_cast<int>(c.s), c.m, j), 2e-8)
          << c.s << " " << c.t << " station " << j;
  }
  // The closed forms end at 0, the 6A forms at their finite trailing edge.
  EXPECT_EQ(Thickness(5, 15, false, x)[25], 0.0f);
  EXPECT_NEAR(Thickness(4, 12, true, x)[25], 0.00025, 1e-9);
}

TEST(Naca6Thickness, ThicknessOutsideTheFormsScalesTheEndForm) {
  const Array<float> x = TableStations();
  const Array<float> thick = Thickness(6, 24, false, x), thin = Thickness(3, 4, false, x);
  for (int j = 2; j <= 26; ++j) {
    EXPECT_NEAR(thick[j - 1], Form(false, 6, 8, j) * 24 / 21, 2e-8) << j;
    EXPECT_NEAR(thin[j - 1], Form(false, 3, 1, j) * 4 / 6, 2e-8) << j;
  }
  EXPECT_NEAR(thin[12], 0.02, 1e-8);  // two thirds of the 63-006 maximum at 35 %
  // A negative thickness lies below 6 %: the 6 % form scaled, so the surfaces change sides.
  const Array<float> zero = Thickness(5, 0, false, x), negative = Thickness(5, -10, false, x);
  for (int j = 2; j <= 26; ++j) {
    EXPECT_EQ(zero[j - 1], 0.0f);
    EXPECT_NEAR(negative[j - 1], -Form(false, 5, 1, j) * 10 / 6, 2e-8) << j;
  }
}

TEST(Naca6Thickness, BetweenSeriesAndThicknessesTheFormsBlend) {
  const Array<float> x = TableStations();
  const Array<float> y45 = Thickness(4.5, 12, false, x);
  const Array<float> y13 = Thickness(5, 13, false, x);
  for (int j = 3; j <= 25; ++j) {
    const double a = Form(false, 4, 5, j), b = Form(false, 5, 5, j);
    EXPECT_GE(y45[j - 1], std::min(a, b) - 2e-4) << j;
    EXPECT_LE(y45[j - 1], std::max(a, b) + 2e-4) << j;
    EXPECT_GT(y13[j - 1], Form(false, 5, 5, j)) << j;  // between 65-012 and 65-015
    EXPECT_LT(y13[j - 1], Form(false, 5, 6, j)) << j;
  }
  EXPECT_NEAR(*std::max_element(&y13[1], &y13[25] + 1), 0.065, 2e-4);
}

TEST(Naca6Thickness, TheNoseCurveAndTheStationAfterIt) {
  const Naca6Tables& t = LoadNACA6Tables();
  const double y2 = t.NACA6FormY(22, 2), y3 = t.NACA6FormY(22, 3);  // 65-015 at 0.5 and 0.75 %
  const double a = (y3 - y2 * 0.0075 / 0.005) / (std::sqrt(0.0075) - 0.0075 / std::sqrt(0.005));
  const double b = (y2 - a * std::sqrt(0.005)) / 0.005;
  Array<float> x(0, 3);
  x[1] = 0.002f;
  x[2] = 0.005f;
  x[3] = 0.006f;
  const Array<float> y = Thickness(5, 15, false, x);
  EXPECT_NEAR(y[1], b * 0.002 + a * std::sqrt(0.002), 1e-8);
  EXPECT_NEAR(y[2], y2, 1e-7);  // x = 0.005 takes the nose curve, which meets the table there
  // The station after the nose uses the curve's point at 0.0025 as its first cubic point; alone
  // it uses the leading edge (0, 0).
  Array<float> alone(0, 1);
  alone[1] = 0.006f;
  const float y6 = Thickness(5, 15, false, alone)[1];
  EXPECT_NE(y[3], y6);
  EXPECT_GT(y[3], y2);
  EXPECT_LT(y[3], y3);
  EXPECT_GT(y6, y2);
  EXPECT_LT(y6, y3);
}

TEST(Naca6LeRadius, FittedCurves) {
  struct Case {
    double s, t;
    bool sixA;
    double r;
  };
  const Case cases[] = {
      {5, 10, false, 0.7142},
      {3, 21, false, 2.6725},                          // the limit takes the cubic
      {3, 21.5, false, 0.1767 * 21.5 - 1.06},
      {7, 15, false, 0.0001 * 3375 + 0.0049 * 225 + 0.0006 * 15 - 0.0008},
      {7, 16, false, 0.2047 * 16 - 1.547},
      {3, 18, true, 0.1863 * 18 - 1.165},
      {3.5, 12, false, -0.0001 * 1728 + 0.0099 * 144 - 0.0137 * 12 + 0.0012},
      {6, 12, true, -0.0001 * 1728 + 0.0094 * 144 - 0.0138 * 12 - 0.0011},  // no 66A fit
      {8, 12, false, 0.0},
      {8, 0, false, 0.01},
      {5, 0, true, 0.01},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EstimateNACA6LeRadius(c.s, c.t, c.sixA), c.r, 2e-6) << c.s << " " << c.t;
}
