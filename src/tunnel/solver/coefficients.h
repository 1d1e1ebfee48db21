#pragma once
// Section coefficients from the panel pressures on the raw body, and the maximum-lift
// estimate that bends the linear lift near and past the stall.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/array.h"
#include "tunnel/solver/panel_state.h"
#include "tunnel/solver/solver_report.h"

namespace qw {

// Uniform pseudo-random values in [0, 1).
using RandomSource = std::function<double()>;

// The classic runtime's generator: a 24-bit linear congruential sequence with a fixed start,
// so that a program run without seeding repeats its values from start to start.
class ClassicRandom {
 public:
  double operator()() {
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<double>(state_) / 16777216.0;
  }

 private:
  std::uint32_t state_ = 327680u;
};

struct CoefficientOptions {
  double AngleOfAttack = 0.0;     // degrees
  double MomentReference = 0.265; // chord fraction on y = 0
  double SkinFrictionDrag = 0.0;  // from the boundary layer that ran just before
  bool BatchRun = false;          // a sweep: no result texts
};

// What the maximum-lift estimate reads of the current airfoil and the settings.
struct MaxLiftInputs {
  int CLMaxOption = 1;            // 0 do not predict, 1 predict, 2 force
  double ForcedCLMax = 0.0;
  double ForcedStallAngle = 0.0;  // degrees
  double ReynoldsNumber = 3000000.0;
  double ThicknessPercent = 0.0;  // t
  double NoseRadiusPercent = 0.0; // rho
  const Array<float>* GeneratedX = nullptr;  // contour, count in element 0
  const Array<float>* GeneratedY = nullptr;
};

// The texts the tunnel window's result boxes take (only when not a batch run).
struct CoefficientTexts {
  bool written = false;
  std::string txtCL, txtCD, txtCM, txtCOP;  // txtCOP blank when the centre is undefined
};

// Below this magnitude of the lift coefficient the centre of pressure is undefined and shown
// blank: a symmetric section at 0 degrees leaves a lift of a few 1e-7 from rounding, whose
// quotient CM/CL would put the centre anywhere along the chord. A real lift at the smallest
// angle the tunnel takes (0.001 degrees) is about 1e-4.
inline constexpr double kCenterOfPressureMinLift = 1e-5;

// 100 (reference - CM / CL), percent of chord; empty where the lift is below the tolerance or
// the quotient leaves the single-precision range.
std::optional<float> CenterOfPressurePercent(double momentReference, double cm, double cl);

// The tunnel's coefficient step. clMaxDisabled: the hidden "CL_Max disabled" box is ticked.
Outcome CalcCoefficients(PanelState& p, const CoefficientOptions& o, bool clMaxDisabled,
                              const MaxLiftInputs& maxLift, RandomSource& random,
                              CoefficientTexts* texts);

// The wing tool's twin: no maximum-lift estimate, no texts.
Outcome CalcCoefficientsWing(PanelState& p, const CoefficientOptions& o);

// Bends SectionCL (linear lift at AngleOfAttack degrees) as the estimate says.
Outcome AltCL(double& SectionCL, double AngleOfAttack, const MaxLiftInputs& in,
                   RandomSource& random);

}  // namespace qw
