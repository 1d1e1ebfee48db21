// The flap boxes of the meanline tool: any texts typed into the hinge and deflection boxes, then
// any stepper (by 1's or 5's), then the flap run on a NACA 2412. The boxes always hold a finite
// number afterwards, and a flap that runs leaves a finite airfoil that moved by no more than its
// geometry allows; one that is refused leaves the airfoil as it was.
#include <cmath>
#include <string>

#include "airfoils/naca/naca_generators.h"
#include "common/numtext.h"
#include "fuzz_support.h"
#include "published_airfoil.h"
#include "geometry/current_airfoil.h"
#include "settings/settings_file.h"
#include "tools/meanline_controls.h"
#include "tools/meanline_engine.h"
#include "tools/meanline_state.h"

using namespace qw;

namespace {


bool FiniteNumber(const std::string& text) {
  double v;
  return num::TryNumber(text, v) && std::isfinite(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes b(data, size);
  const auto stepper = static_cast<FlapStepper>(b.Small(0, 3));
  const bool byOnes = b.Small(0, 1) == 1;
  const std::string rest = b.Rest();
  const auto cut = rest.find('\n');
  MeanlineParams p;
  p.FlapX = BoxNumberOf(rest.substr(0, cut));
  p.FlapAngle = BoxNumberOf(cut == std::string::npos ? std::string() : rest.substr(cut + 1));

  const FlapStep step = StepFlap(stepper, byOnes, p);
  // The stepped box holds a finite number whatever was typed: a step, its limit, or the reset.
  const bool hinge = stepper == FlapStepper::HingeLeft || stepper == FlapStepper::HingeRight;
  QW_FUZZ_CHECK(FiniteNumber((hinge ? p.FlapX : p.FlapAngle).shown));
  (void)step;

  fuzz::Start* work = &fuzz::FreshNaca2412();
  static MeanlineState* state = new MeanlineState();
  *state = MeanlineState();
  MeanlineControls c;
  c.OldName = c.ModName = "NACA 2412";
  c.MeanlineActionCode = "FLAP";
  c.Decamber = true;
  const Outcome o = ModifyMeanline(work->airfoil, *state, work->settings.AirfoilParams, c, p, BoxNumberOf("71"),
                                   PointDistributionFrom(work->settings.AirfoilParams));
  double h = 0, d = 0;
  const bool inRange = FlapBoxValue(FlapBox::Hinge, p.FlapX, h) && FlapBoxValue(FlapBox::Deflection, p.FlapAngle, d);
  QW_FUZZ_CHECK(o.ok() == inRange);
  const CurrentAirfoil& a = work->airfoil;
  if (!o.ok()) {
    QW_FUZZ_CHECK(!o.message.empty());
    for (int i = 0; i <= static_cast<int>(fuzz::Naca2412().airfoil.ActiveAirfoilX[0]); ++i)
      QW_FUZZ_CHECK(a.ActiveAirfoilY[i] == fuzz::Naca2412().airfoil.ActiveAirfoilY[i]);
    return 0;
  }
  // The flap part drops by tan(deflection) times its chord at most, over the section's height.
  const double reach = std::tan(kFlapDeflectionMax * 3.14159265358979 / 180.0) + 0.1;
  for (int i = 1; i <= 71; ++i) {
    QW_FUZZ_CHECK(std::isfinite(a.ActiveAirfoilY[i]) && std::isfinite(a.ActiveAirfoilX[i]));
    QW_FUZZ_CHECK(std::fabs(a.ActiveAirfoilY[i]) <= reach);
  }
  QW_FUZZ_CHECK(c.ModName.find("nan") == std::string::npos && c.ModName.find("inf") == std::string::npos);
  return 0;
}
