/*
 * Turns the panel pressures into the section's lift, drag, moment and centre of pressure, then may
 * bend the lift near the stall. SectionForces does the shared work and writes its results into
 * PanelState. CalcCoefficients then runs AltCL and fills the result texts, while
 * CalcCoefficientsWing stops after SectionForces. The panel count sits in BodyX(0), and
 * SkinFrictionDrag must already hold the boundary layer's result.
 */
#include "tunnel/solver/coefficients.h"

#include <cmath>

#include "common/constants.h"
#include "common/numtext.h"

namespace qw {

namespace {


// Steps 1 to 8, shared by both routines.
void SectionForces(PanelState& p, const CoefficientOptions& o) {
  double CX = 0.0, CY = 0.0;
  p.SectionCM = 0.0f;
  const double alpha = o.AngleOfAttack * kPi / 180.0;
  const int N = static_cast<int>(num::RoundHalfEven(p.BodyX(0)));
  const int NP = N - 1;
  const double ref = o.MomentReference;

  // Panels with Cp above 1 keep their old velocity instead of taking the square root of a negative
  // number.
  for (int i = 1; i <= NP; ++i)
    if (p.PanelCp(i) <= 1.0f) p.PanelVelocity(i) = ToSingle(std::sqrt(1.0 - p.PanelCp(i)));

  for (int i = 1; i <= NP; ++i) {
    const double Cp = p.PanelCp(i);
    const double dx = double(p.BodyXRaw(i + 1)) - p.BodyXRaw(i);
    const double dy = double(p.BodyYRaw(i + 1)) - p.BodyYRaw(i);
    const double xm = p.PanelMidXRaw(i), ym = p.PanelMidYRaw(i);
    // Each panel's pressure acts normal to its side: Cp dy adds to the x force and -Cp dx to the y
    // force. The moment is taken about (ref, 0).
    CX += Cp * dy;
    CY -= Cp * dx;
    p.SectionCM = ToSingle(p.SectionCM + (xm - ref) * Cp * dx + ym * Cp * dy);
  }
  p.SectionCL = Finite(CY * std::cos(alpha) - CX * std::sin(alpha));

  // The trailing-edge gap carries the mean pressure of the two trailing-edge panels.
  CX += (double(p.BodyYRaw(1)) - p.BodyYRaw(N)) * (double(p.PanelCp(1)) + p.PanelCp(NP)) / 2.0;
  const double Cdp = CY * std::sin(alpha) + CX * std::cos(alpha);
  // At 0 degrees the pressure term vanishes, so the drag is the friction plus 0.0004.
  p.SectionCD = Finite(o.SkinFrictionDrag + std::fabs(Cdp) * std::sin(std::fabs(alpha)) + 0.0004);

  const std::optional<float> cop = CenterOfPressurePercent(ref, p.SectionCM, p.SectionCL);
  p.CenterOfPressureDefined = cop.has_value();
  if (cop) p.CenterOfPressure = *cop;
}

}  // namespace

std::optional<float> CenterOfPressurePercent(double momentReference, double cm, double cl) {
  // The negated test also returns empty for a NaN lift.
  if (!(std::fabs(cl) >= kCenterOfPressureMinLift)) return std::nullopt;
  const double cop = 100.0 * (momentReference - cm / cl);
  if (!std::isfinite(cop) || std::fabs(cop) > 3.4e38) return std::nullopt;
  return static_cast<float>(cop);
}

Outcome CalcCoefficients(PanelState& p, const CoefficientOptions& o, bool clMaxDisabled,
                              const MaxLiftInputs& maxLift, RandomSource& random,
                              CoefficientTexts* texts) {
  try {
    SectionForces(p, o);
  } catch (const QwError& e) {
    return RoutineFailure("CalcCoefficients", e);
  }
  // A failed AltCL returns before the texts, so `written` stays false.
  if (!clMaxDisabled) {
    Outcome r = AltCL(p.SectionCL, o.AngleOfAttack, maxLift, random);
    if (!r.ok()) return r;
  }
  if (!o.BatchRun && texts) {
    texts->written = true;
    texts->txtCL = num::Format(p.SectionCL, "#0.000");
    texts->txtCM = num::Format(p.SectionCM, "#0.000");
    texts->txtCOP = p.CenterOfPressureDefined ? num::Format(p.CenterOfPressure, "##0.00") : "";
    texts->txtCD = num::Format(p.SectionCD, "#0.0000");
  }
  return {};
}

Outcome CalcCoefficientsWing(PanelState& p, const CoefficientOptions& o) {
  try {
    SectionForces(p, o);
  } catch (const QwError& e) {
    return RoutineFailure("CalcCoefficients", e);
  }
  return {};
}

Outcome AltCL(double& SectionCL, double AngleOfAttack, const MaxLiftInputs& in,
                   RandomSource& random) {
  try {
    if (in.CLMaxOption == 0) return {};
    const double alpha = AngleOfAttack;
    const double t = in.ThicknessPercent, rho = in.NoseRadiusPercent;
    // A zero nose radius takes the cap of 18 directly.
    double r = rho != 0.0 ? Div(t, rho) : 18.0;
    if (r > 18.0) r = 18.0;
    // Lift extrapolated back to 0 degrees at 0.117 per degree: CL 0.817 at 6 degrees gives CL0
    // 0.115.
    const double CL0 = SectionCL - 0.117 * alpha;
    double stall = 11.035 + 0.9683 * r - 0.0633 * r * r;
    double clmax = 0.6924 + 0.224 * r - 0.0168 * r * r + 0.0003 * r * r * r;
    if (clmax < 1.0) clmax = 1.0;
    // Sections 8 % thick or thinner use a base of 1 whatever the ratio gives.
    if (t <= 8.0) clmax = 1.0;
    clmax -= 0.1 * CL0;

    if (!in.GeneratedX || !in.GeneratedY) Raise(err::kInvalidCall);
    const Array<float>& gx = *in.GeneratedX;
    const Array<float>& gy = *in.GeneratedY;
    const int M = static_cast<int>(num::RoundHalfEven(gx(0)));
    double yHigh = -100.0, yLow = 100.0, xHigh = 0.0, xLow = 0.0;
    // The mean x of the highest and lowest contour points moves clmax by 2 per chord away from the
    // quarter chord.
    for (int k = 1; k <= M; ++k) {
      if (gy(k) > yHigh) {
        yHigh = gy(k);
        xHigh = gx(k);
      }
      if (gy(k) < yLow) {
        yLow = gy(k);
        xLow = gx(k);
      }
    }
    const double xc = (xHigh + xLow) / 2.0;
    clmax -= 2.0 * (xc - 0.25);
    clmax -= 0.15;
    // This adds 0.2 at Re 3e6 and 0.4 at 9e6, so with the 0.15 above the net change at 3e6 is
    // +0.05.
    clmax += 0.2 + (in.ReynoldsNumber - 3000000.0) * (0.2 / 6000000.0);

    if (in.CLMaxOption == 2) {
      clmax = in.ForcedCLMax;
      stall = in.ForcedStallAngle;
    }

    const double yb = 0.6 * clmax;
    const double a1 = (yb - CL0) / 0.117;
    // Lift below 60 % of clmax stays linear.
    if (SectionCL < yb) return {};

    // The parabola runs through (a1, yb), (stall, clmax) and its mirror (2 stall - a1, yb), so it
    // is symmetric about the stall angle. It is degenerate when stall equals a1.
    const double x1 = a1, y1 = yb, x2 = stall, y2 = clmax, x3 = 2.0 * stall - a1, y3 = yb;
    const double a = Div((y3 - y1) - (x3 - x1) * Div(y2 - y1, x2 - x1),
                         (x3 * x3 - x1 * x1) - (x3 - x1) * Div(x2 * x2 - x1 * x1, x2 - x1));
    const double b = Div((y2 - y1) - a * (x2 * x2 - x1 * x1), x2 - x1);
    const double c = y1 - a * x1 * x1 - b * x1;
    double cl = Finite(a * alpha * alpha + b * alpha + c);
    const double linear = yb + 0.117 * (alpha - a1);
    if (cl > linear) cl = linear;
    // Past the stall, lift below two thirds of clmax is raised to that level plus up to 0.1 of
    // random scatter.
    if (alpha > stall && cl < 0.667 * clmax) cl = 0.667 * clmax + 0.1 * random();
    SectionCL = cl;
  } catch (const QwError& e) {
    return RoutineFailure("AltCL", e);
  }
  return {};
}

}  // namespace qw
