// The contour queries on arbitrary points: area, centroid and arc lengths of two surfaces, the
// nose circle and radius, extents and the chord-line levelling, with any count in element 0.
// A numbered error is the designed way out (the caller's failure handling reports it).
#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "fuzz_support.h"
#include "geometry/contour.h"
#include "geometry/current_airfoil.h"
#include "geometry/queries.h"

using namespace qw;

namespace {
void Fill(fuzz::Bytes& in, Array<float>& x, Array<float>& y, int n) {
  for (int i = 1; i <= n && i <= x.hi(); ++i) {
    x[i] = in.Take<float>();
    y[i] = in.Take<float>();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CurrentAirfoil* a = new CurrentAirfoil();
  static SettingsArray* params = [] {
    auto* p = new SettingsArray();
    p->Redim(0, 50);
    return p;
  }();
  fuzz::Bytes in(data, size);
  const uint8_t mode = in.Take<uint8_t>();
  // Element 0 holds the count as the arrays carry it: any float, NaN and huge values included.
  const float countUpper = in.Take<float>(), countLower = in.Take<float>();
  const int per = static_cast<int>(std::min<size_t>(in.left() / 16, 400));
  a->UpperX[0] = countUpper;
  a->LowerX[0] = countLower;
  Fill(in, a->UpperX, a->UpperY, per);
  Fill(in, a->LowerX, a->LowerY, per);
  a->GeneratedX[0] = (mode & 1) ? countUpper : static_cast<float>(per);
  for (int i = 1; i <= per; ++i) {
    a->GeneratedX[i] = a->UpperX[i];
    a->GeneratedY[i] = a->LowerY[i];
  }
  (*params)[ap::TypeCode] = (mode & 2) ? "0" : "N4";
  (*params)[ap::NoseRadiusPercent] = static_cast<double>(countLower);
  try {
    const SectionProperties p = ComputeSectionProperties(a->UpperX, a->UpperY, a->LowerX, a->LowerY);
    (void)SectionPropertiesText(p);
    (void)QueryAreaCgArcLength(*a, *params);
    (void)QueryNoseRadius(*params);
  } catch (const QwError&) {
  }
  try {
    (void)NoseCircleThroughLeadingEdge(a->GeneratedX, a->GeneratedY);
    (void)EstimateNoseRadius(*a, *params);
  } catch (const QwError&) {
  }
  try {
    float x0, x1, y0, y1, ya;
    const int n = (mode & 4) ? per : static_cast<int>(mode) * 4;
    FindExtents(n, a->GeneratedX, a->GeneratedY, x0, x1, y0, y1, ya);
    RotateChordlineFlat(n, a->GeneratedX, a->GeneratedY);
    (void)ArcTan2(a->UpperY[1], a->UpperX[1]);
  } catch (const QwError&) {
  }
  return 0;
}
