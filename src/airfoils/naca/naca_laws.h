#pragma once
// Thickness and mean-line laws of the analytic NACA families, as plain functions of the chord
// station x (0 <= x <= 1). The generators combine them; the meanline tools may reuse them.

namespace qw::naca {

// 4-digit half thickness for thickness ratio t (open trailing edge: 0.0105 t at x = 1).
double FourDigitHalfThickness(double x, double t);

// 4-digit mean line: maximum camber m at chord position p (both chord fractions).
struct FourDigitMeanLine {
  double m = 0.0, p = 0.0;
  // Ordinate and slope at x; a flat line when m or p is 0.
  void At(double x, double& yc, double& dyc) const;
};

// Modified 4-digit thickness law: leading-edge index I (6 the normal nose, 0 a sharp one) and
// position M of maximum thickness. Scaled for thickness ratio 0.2: 0.1 at x = M.
struct ModifiedThickness {
  double M = 0.3, I = 6.0;
  double d1 = 0, d2 = 0, d3 = 0, a0 = 0, r1 = 0, a1 = 0, a2 = 0, a3 = 0;
  // The front polynomial serves x <= M; the 16 series hands x = M itself to the aft one.
  bool frontIncludesM = true;
  // The modified 4-digit generator forms the coefficients over combined denominators
  // (a / (10 b)); the 16-series and modified 5-digit generators divide step by step (a / 10 / b).
  // The two agree to the last bits of a double, which the stored singles can still show.
  enum class Grouping { Combined, Stepwise };
  static ModifiedThickness Make(double M, double I, Grouping g = Grouping::Combined);
  // Half thickness of the section of thickness ratio 0.2 (multiply by 5t for ratio t).
  double Unit(double x) const;
  // Half thickness for the thickness factor 5t (formed by the caller, single precision).
  double At(double x, float fiveT) const { return static_cast<double>(fiveT) * Unit(x); }
};

// Leading-edge radius of a modified section in chord units: 1.1019 (t I/6)^2. I = 6 gives the
// 4-digit radius 1.1019 t^2.
float ModifiedNoseRadius(float t, double I);

// 5-digit mean line, standard or reflexed. Constants from the classic table for the first
// digit 2 at 5..25 %, else from the standard line's relation between m and p.
struct FiveDigitMeanLine {
  double m = 0.0;   // where the cubic front part ends
  double k1 = 0.0;  // scale factor
  double r = 0.0;   // k2/k1, used by the reflexed line only
  double Q = 0.0;   // iteration branch only
  bool reflexed = false;
  bool fromTable = false;
  int passes = 0;   // evaluations of the position of maximum camber (iteration branch)

  // firstDigit: the designation's first digit (design lift coefficient times 20/3);
  // locationPercent: position of maximum camber in percent of chord. Throws QwError when the
  // iteration does not settle within kMaxPasses or leaves 0 < m < 1 (no such line exists for
  // positions beyond about 42 %).
  // How the first digit enters the scale factor: in tenths, D' = digit/10 and k1 = 9 D'/Q (the
  // 5-digit generator), or as the digit itself, k1 = 0.9 D/Q (the modified 5-digit one). The
  // two differ in the last bit of a double for some digits.
  enum class DigitForm { Tenths, Whole };
  static FiveDigitMeanLine Make(double firstDigit, double locationPercent, bool reflexed,
                                DigitForm form = DigitForm::Tenths);
  void At(double x, double& yc, double& dyc) const;

  static constexpr int kMaxPasses = 60;
};

// a = 1.0 (uniform load) mean line of the 16 series for design lift coefficient cl, at
// 0 < x < 1. Slope dyc/dx. Callers handle the end points.
void UniformLoadMeanLine(double cl, double x, double& yc, double& dyc);

}  // namespace qw::naca
