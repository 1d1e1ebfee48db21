// Coordinate import: any bytes as a DAT, qw save or DXF file (the extension from the first
// byte). A file read without fault holds finite points within the raw arrays; the removal of
// repeats keeps the count within them too.
#include <cmath>

#include "common/qwerror.h"
#include "fuzz_support.h"
#include "import/coordinate_file.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kNames[] = {"input.dat", "input.qw", "input.dxf", "input.IMP", "input.txt"};
  const char* name = kNames[data[0] % 5];
  const std::string path = fuzz::WriteInput(name, data + 1, size - 1);
  CoordinateFile f = ReadCoordinateFile(path);
  if (f.outcome.ok()) {
    PointSet& p = f.points;
    QW_FUZZ_CHECK(p.Count >= 0 && p.Count <= kMaxRawPoints);
    for (int i = 1; i <= p.Count; ++i) QW_FUZZ_CHECK(std::isfinite(p.X[i]) && std::isfinite(p.Y[i]));
    int count = p.Count;
    const int removed = RemoveDuplicatePoints(count, p.X, p.Y);
    QW_FUZZ_CHECK(removed >= 0 && count >= 0 && count + removed == p.Count);
  } else {
    QW_FUZZ_CHECK(!f.outcome.message.empty());
  }
  return 0;
}
