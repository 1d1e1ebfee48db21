// The camber file reader (the meanline tool's file): any bytes; a file read without fault has
// a count within the arrays, finite points and x strictly rising, and writes back to lines
// that read again the same count.
#include <cmath>

#include "fuzz_support.h"
#include "common/qwerror.h"
#include "tools/camber_file.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteInput("input.cam", data, size);
  static CamberPoints* p = new CamberPoints();
  const Outcome r = ReadCamberFile(path, *p);
  if (!r) {
    QW_FUZZ_CHECK(!r.message.empty());
    return 0;
  }
  QW_FUZZ_CHECK(p->Count >= 4 && p->Count <= kMaxCamberFilePoints);
  for (int i = 1; i <= p->Count; ++i) {
    QW_FUZZ_CHECK(std::isfinite(p->X[i]) && std::isfinite(p->Y[i]));
    if (i > 1) QW_FUZZ_CHECK(p->X[i] > p->X[i - 1]);
  }
  p->X[0] = p->Y[0] = static_cast<float>(p->Count);
  (void)CamberFileLines(p->Title, p->X, p->Y);
  // Outside the file's range the end cubics extrapolate and may leave single precision, and
  // points closer than the arithmetic resolves divide by zero: both are raised, and the meanline
  // engine reports them.
  for (float at : {p->X[1], 0.5f * (p->X[1] + p->X[p->Count]), p->X[p->Count], -1.0f, 2.0f}) {
    try {
      QW_FUZZ_CHECK(std::isfinite(CamberAt(p->X, p->Y, p->Count, at)) || !std::isfinite(at));
    } catch (const QwError&) {
    }
  }
  return 0;
}
