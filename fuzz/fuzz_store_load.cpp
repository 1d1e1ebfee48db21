// The load of all five slots with one of them damaged in any way: the others are never touched,
// the damaged one is kept aside and every slot ends up usable.
#include <cmath>

#include "airfoils/store/store_files.h"
#include "fuzz_support.h"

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
  return 0;
}
