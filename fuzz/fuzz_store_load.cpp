// The load of all five slots with one of them damaged in any way: the others are never touched,
// the damaged one is kept aside and every slot ends up usable. The slot is then made the
// current airfoil (raw points, then resampled): a generation that reports success publishes a
// sound section, one that fails leaves the airfoil as it was.
#include <cmath>

#include "airfoils/store/store_files.h"
#include "airfoils/store/stored_generator.h"
#include "fuzz_support.h"
#include "published_airfoil.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  const fs::path dir = fuzz::Folder() / "store";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  static CurrentAirfoil* airfoil = new CurrentAirfoil();
  StoredAirfoils stored;
  // Four good slots (the default) and the input in slot k.
  if (!WriteDefaultStoreFiles(*airfoil, dir.string())) return 0;
  const int k = size % kStoredSlots;
  {
    std::ofstream out(StoreFilePath(dir.string(), k), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const StoreLoadResult r = LoadStoredAirfoils(stored, *airfoil, dir.string());
  for (int s = 0; s < kStoredSlots; ++s) {
    const int n = stored.MyAirfoilCounts[s];
    QW_FUZZ_CHECK(n >= 0 && n <= kMaxStoredPoints);
    for (int j = 1; j <= n; ++j)
      QW_FUZZ_CHECK(std::isfinite(stored.MyAirfoilX(s, j)) && std::isfinite(stored.MyAirfoilY(s, j)));
    if (s != k) QW_FUZZ_CHECK(stored.MyAirfoilCounts[s] == kDefaultStorePoints);
  }
  QW_FUZZ_CHECK(r.damagedSlots.empty() || (r.damagedSlots.size() == 1 && r.damagedSlots[0] == k));
  if (!r.damagedSlots.empty()) QW_FUZZ_CHECK(fs::exists(StoreFilePath(dir.string(), k) + ".unreadable"));

  static SettingsArray* params = new SettingsArray(0, 50);
  StoredOptions o;
  o.slot = k;
  for (bool spline : {false, true}) {
    o.spline = spline;
    const fuzz::PublishedState before(*airfoil, *params);
    const StoredGeneration g = GenerateStoredAirfoil(stored, o, *airfoil, *params);
    fuzz::CheckOutcome(g.outcome.ok(), before, *airfoil, *params);
  }
  return 0;
}
