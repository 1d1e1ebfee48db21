// A stored-airfoil file: any bytes are read into a slot; a slot read without fault holds a
// count within the arrays and finite points.
#include <cmath>

#include "airfoils/store/store_files.h"
#include "common/qwerror.h"
#include "fuzz_support.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static StoredAirfoils* stored = new StoredAirfoils();
  const int k = size % kStoredSlots;
  const std::string path = fuzz::WriteInput("MyAirfoil.qw", data, size);
  const Outcome r = ReadStoreFile(path, *stored, k);
  if (r) {
    const int n = stored->MyAirfoilCounts[k];
    QW_FUZZ_CHECK(n >= 0 && n <= kMaxStoredPoints);
    for (int j = 1; j <= n; ++j) {
      QW_FUZZ_CHECK(std::isfinite(stored->MyAirfoilX(k, j)));
      QW_FUZZ_CHECK(std::isfinite(stored->MyAirfoilY(k, j)));
    }
    (void)AirfoilChooserEntry(*stored, k);
  } else {
    QW_FUZZ_CHECK(!r.message.empty());
  }
  return 0;
}
