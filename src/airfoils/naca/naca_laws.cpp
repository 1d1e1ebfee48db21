/*
 * Evaluates the analytic NACA thickness and mean-line laws at single chord stations x. The 4-digit
 * laws are closed-form. ModifiedThickness and FiveDigitMeanLine form their coefficients once in
 * Make and then answer each station through Unit or At from the stored fields, so Make must run
 * before any evaluation. The 5-digit constants come either from a five-row table or from a
 * fixed-point search on the standard line's position of maximum camber.
 */
#include "airfoils/naca/naca_laws.h"

#include <cmath>

#include "common/constants.h"
#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw::naca {

namespace {
}

double FourDigitHalfThickness(double x, double t) {
  // At x = 0.3 the bracket is about 0.10003, so t = 0.12 gives a half thickness of about 0.0600,
  // half of t.
  return (t / 0.2) * (0.2969 * Sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                      0.1015 * x * x * x * x);
}

void FourDigitMeanLine::At(double x, double& yc, double& dyc) const {
  // A zero in either value gives a flat line, which also keeps p² and (1 − p)² out of the
  // divisors.
  if (m == 0.0 || p == 0.0) {
    yc = dyc = 0.0;
  } else if (x < p) {
    yc = Div(m, p * p) * (2.0 * p * x - x * x);
    dyc = Div(2.0 * m, p * p) * (p - x);
  } else {
    const double q = (1.0 - p) * (1.0 - p);
    yc = Div(m, q) * ((1.0 - 2.0 * p) + 2.0 * p * x - x * x);
    dyc = Div(2.0 * m, q) * (p - x);
  }
}

ModifiedThickness ModifiedThickness::Make(double M, double I, Grouping g) {
  ModifiedThickness c;
  c.M = M;
  c.I = I;
  // a is the length of the aft run, over which u = 1 − x falls from a to 0.
  const double a = 1.0 - M;
  // a0 scales the square-root term with I, so I = 0 removes that term entirely.
  c.a0 = 0.296904 * I / 6.0;
  if (g == Grouping::Combined) {
    // The aft coefficients make the cubic reach 0.1 at x = M. For M = 0.3, d1 ≈ 0.2336, d2 ≈
    // −0.0675 and d3 ≈ −0.0946, and 0.002 + 0.7·d1 + 0.49·d2 + 0.343·d3 ≈ 0.1.
    c.d1 = Div(2.24 - 5.42 * M + 12.3 * M * M, 10.0 * (1.0 - 0.878 * M));
    c.d2 = Div(0.294 - 2.0 * a * c.d1, a * a);
    c.d3 = Div(-0.196 + a * c.d1, a * a * a);
    c.r1 = Div(a * a, 5.0 * (0.588 - 2.0 * a * c.d1));
    c.a1 = Div(0.3, M) - Div(15.0 * c.a0, 8.0 * Sqrt(M)) - Div(M, 10.0 * c.r1);
    c.a2 = Div(-0.3, M * M) + Div(5.0 * c.a0, 4.0 * std::pow(M, 1.5)) + Div(1.0, 5.0 * c.r1);
    c.a3 = Div(0.1, M * M * M) - Div(0.375 * c.a0, std::pow(M, 2.5)) - Div(1.0, 10.0 * c.r1 * M);
  } else {
    c.d1 = Div(Div(2.24 - 5.42 * M + 12.3 * M * M, 10.0), 1.0 - 0.878 * M);
    c.d2 = Div(0.294 - 2.0 * a * c.d1, a * a);
    c.d3 = Div(-0.196 + a * c.d1, a * a * a);
    c.r1 = Div(a * a / 5.0, 0.588 - 2.0 * c.d1 * a);
    c.a1 = Div(0.3, M) - Div(15.0 * c.a0 / 8.0, Sqrt(M)) - Div(M / 10.0, c.r1);
    c.a2 = Div(-0.3, M * M) + Div(5.0 * c.a0 / 4.0, std::pow(M, 1.5)) + Div(1.0 / 5.0, c.r1);
    c.a3 = Div(0.1, M * M * M) - Div(0.375 * c.a0, std::pow(M, 2.5)) - Div(Div(1.0 / 10.0, c.r1), M);
  }
  return c;
}

double ModifiedThickness::Unit(double x) const {
  if (frontIncludesM ? x <= M : x < M) return a0 * Sqrt(x) + a1 * x + a2 * x * x + a3 * x * x * x;
  const double u = 1.0 - x;
  // At x = 1, u = 0 and the half thickness is 0.002, so the trailing edge stays open.
  return 0.002 + d1 * u + d2 * u * u + d3 * u * u * u;
}

float ModifiedNoseRadius(float t, double I) {
  const double r = static_cast<double>(t) * I / 6.0;
  return ToSingle(1.1019 * r * r);
}

namespace {
struct TableRow { double m, k1, mr, k1r; };
// First digit 2, positions 5..25 %: standard m, k1; reflexed m, k1.
constexpr TableRow kFiveDigitTable[5] = {
    {0.058, 361.4, 0.0586, 363.0},
    {0.126, 51.64, 0.13, 51.99},
    {0.2025, 15.957, 0.217, 15.793},
    {0.29, 6.643, 0.318, 6.52},
    {0.391, 3.23, 0.441, 3.191},
};
}  // namespace

FiveDigitMeanLine FiveDigitMeanLine::Make(double firstDigit, double locationPercent, bool reflexed,
                                          DigitForm form) {
  FiveDigitMeanLine c;
  c.reflexed = reflexed;
  const double dPrime = firstDigit / 10.0;
  // D is the digit rounded to a whole number; only D = 2 can use the table.
  const long D = num::RoundHalfEven(form == DigitForm::Tenths ? 10.0 * dPrime : firstDigit);
  const double p = locationPercent / 100.0;
  // P picks the table row. For example, 15 % gives p = 0.15 and P = 3, which selects m = 0.2025
  // and k1 = 15.957 (reflexed: 0.217 and 15.793).
  const long P = num::RoundHalfEven(20.0 * p);
  double m = p / 20.0;
  if (D == 2 && P >= 1 && P <= 5) {
    const TableRow& row = kFiveDigitTable[P - 1];
    m = reflexed ? row.mr : row.m;
    c.k1 = reflexed ? row.k1r : row.k1;
    c.fromTable = true;
  } else {
    // Position of maximum camber of the standard line with parameter m; find the m whose
    // position is p. Bounded: the window's positions settle within 18 evaluations.
    bool settled = false;
    while (c.passes < kMaxPasses) {
      ++c.passes;
      // The square root holds a perfect square, so pc = m(1 − √(m/3)). Each pass scales m by p/pc
      // until pc is within 0.00001 of p.
      const double pc = m * Sqrt(1.0 - 2.0 * Sqrt(m / 3.0) + m / 3.0);
      if (std::fabs(p - pc) <= 0.00001) {
        settled = true;
        break;
      }
      m = Div(m * p, pc);
    }
    // A location of 0 settles at once with m = 0, and the range test then refuses it.
    if (!settled || !(m > 0.0 && m < 1.0))
      Raise(err::kInvalidCall, "The 5-digit mean line has no solution for this camber position");
    const double z = 1.0 - 2.0 * m;
    double A;
    // A is arcsin z written through atan; z = ±1 is set directly because 1 − z² is 0 there.
    if (z == 0.0) A = 0.0;
    else if (z == 1.0) A = kPi / 2.0;
    else if (z == -1.0) A = -kPi / 2.0;
    else A = std::atan(z / Sqrt(1.0 - z * z));
    c.Q = Div(3.0 * m - 7.0 * m * m + 8.0 * m * m * m - 4.0 * m * m * m * m, Sqrt(m * (1.0 - m))) -
          1.5 * (1.0 - 2.0 * m) * (0.5 * kPi - A);
    c.k1 = form == DigitForm::Tenths ? Div(9.0 * dPrime, c.Q) : Div(0.9 * firstDigit, c.Q);
  }
  c.m = m;
  // r is formed in both the table and the search branch, but only the reflexed At uses it.
  c.r = Div(3.0 * (m - p) * (m - p) - m * m * m, (1.0 - m) * (1.0 - m) * (1.0 - m));
  return c;
}

void FiveDigitMeanLine::At(double x, double& yc, double& dyc) const {
  const double k = k1 / 6.0, m3 = m * m * m, a3 = (1.0 - m) * (1.0 - m) * (1.0 - m);
  if (!reflexed) {
    // Standard line: a cubic up to m, then straight down to zero at x = 1. Both parts give k·m³(1
    // − m) at x = m.
    if (x <= m) {
      yc = k * (x * x * x - 3.0 * m * x * x + m * m * (3.0 - m) * x);
      dyc = k * (3.0 * x * x - 6.0 * m * x + m * m * (3.0 - m));
    } else {
      yc = k * m3 * (1.0 - x);
      dyc = -k * m3;
    }
  } else {
    // Both reflexed parts give 0 at the ends: at x = 0 the d³ term cancels m³, and at x = 1 the
    // r·a3 terms cancel.
    const double d = x - m;
    if (x <= m) {
      yc = k * (d * d * d - r * a3 * x - m3 * x + m3);
      dyc = k * (3.0 * d * d - r * a3 - m3);
    } else {
      yc = k * (r * d * d * d - r * a3 * x - m3 * x + m3);
      dyc = k * (3.0 * r * d * d - r * a3 - m3);
    }
  }
}

void UniformLoadMeanLine(double cl, double x, double& yc, double& dyc) {
  // At x = 0.5 the bracket is ln 0.5 ≈ −0.693, so cl = 0.2 gives yc ≈ 0.0110 and a slope of 0, the
  // peak at mid-chord.
  const double f = -cl / (4.0 * kPi);
  yc = f * ((1.0 - x) * Log(1.0 - x) + x * Log(x));
  // The derivative of the bracket term by term; the three rational terms cancel to the last
  // bits of a double, leaving ln x - ln(1 - x).
  const double u = 1.0 - x;
  dyc = f * (-1.0 / u - Log(u) + x / u + Log(x) + 1.0);
}

}  // namespace qw::naca
