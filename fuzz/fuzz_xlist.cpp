// The chord-station list (x_list) of the custom redistribution: any text is parsed; the
// values of a list read without fault are finite singles, and redistributing the default
// airfoil through them ends in a result or a reported failure.
#include <cmath>

#include "airfoils/store/store_files.h"
#include "common/qwerror.h"
#include "fuzz_support.h"
#include "geometry/current_airfoil.h"
#include "tools/redistribution.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  XList list;
  const Outcome r = ParseXList(text, "input.x_list", list);
  if (!r) {
    QW_FUZZ_CHECK(!r.message.empty());
    return 0;
  }
  for (float v : list.Values) QW_FUZZ_CHECK(std::isfinite(v));
  static CurrentAirfoil* airfoil = [] {
    auto* a = new CurrentAirfoil();
    a->ActiveAirfoilX[0] = a->ActiveAirfoilY[0] = static_cast<float>(kDefaultStorePoints);
    for (int i = 1; i <= kDefaultStorePoints; ++i) {
      a->ActiveAirfoilX[i] = kDefaultStoreX[i - 1];
      a->ActiveAirfoilY[i] = kDefaultStoreY[i - 1];
    }
    return a;
  }();
  static StoredAirfoils* stored = new StoredAirfoils();
  MasterAirfoil master;
  if (!ChooseMaster(5, *airfoil, *stored, "NACA 2412", master)) return 0;
  Redistribution out;
  try {
    (void)Redistribute(master, list.Values, out);
  } catch (const QwError&) {
  }
  return 0;
}
