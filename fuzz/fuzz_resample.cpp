// The two resamplers on arbitrary points (any count, any values including NaN and infinities)
// and arbitrary output counts, distributions and number-of-points texts. A result is either
// refused with a message or a whole contour of finite points.
#include <cmath>

#include "common/array.h"
#include "common/numtext.h"
#include "fuzz_support.h"
#include "geometry/resample.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes in(data, size);
  const uint8_t mode = in.Take<uint8_t>();
  const int distribution = static_cast<int8_t>(in.Take<uint8_t>()) % 5;
  const int nop = in.Take<uint16_t>() % 2100;
  const bool useDouble = mode & 2, alt = mode & 4, altNose = mode & 8;
  const int n = static_cast<int>(std::min<size_t>(in.left() / (useDouble ? 16 : 8), 2005));
  Array<float> xo(0, 2000), yo(0, 2000);
  ResampleStatus r;
  if (useDouble && !alt) {
    Array<double> x(0, std::max(n, 1)), y(0, std::max(n, 1));
    for (int i = 1; i <= n; ++i) {
      x[i] = in.Take<double>();
      y[i] = in.Take<double>();
    }
    r = ResampleRSpline(n, x, y, nop, distribution, xo, yo);
  } else {
    Array<float> x(0, std::max(n, 1)), y(0, std::max(n, 1));
    for (int i = 1; i <= n; ++i) {
      x[i] = in.Take<float>();
      y[i] = in.Take<float>();
    }
    if (alt) {
      int count = nop;
      if (mode & 16) {
        // The count a box's text asks for; a text that gives none is refused before any point.
        try {
          count = SplinePointCount(BoxNumberOf(in.Rest()));
        } catch (const QwError& e) {
          QW_FUZZ_CHECK(e.number() == 13 || e.number() == 6);
          return 0;
        }
      }
      r = ResampleAltSpline(n, x, y, count, distribution, altNose, xo, yo);
    } else {
      r = ResampleRSpline(n, x, y, nop, distribution, xo, yo);
    }
  }
  if (r.ok()) {
    QW_FUZZ_CHECK(r.nop >= 3 && r.nop <= 2000);
    for (int i = 1; i <= r.nop; ++i) QW_FUZZ_CHECK(std::isfinite(xo[i]) && std::isfinite(yo[i]));
  } else {
    QW_FUZZ_CHECK(!r.outcome.message.empty());
  }
  return 0;
}
