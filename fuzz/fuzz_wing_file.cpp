// The wing file reader: any bytes; a file read without fault has its five airfoils within the
// store's bounds with finite points, and its written lines read back to the same items.
#include <cmath>

#include "fuzz_support.h"
#include "wing/wing_file.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteInput("input.qwf", data, size);
  wing::WingFile f;
  const Outcome r = wing::ReadWingFile(path, f);
  if (!r) {
    QW_FUZZ_CHECK(!r.message.empty());
    return 0;
  }
  for (const wing::WingFileAirfoil& a : f.airfoils) {
    QW_FUZZ_CHECK(a.x.size() == a.y.size());
    QW_FUZZ_CHECK(a.x.size() <= static_cast<size_t>(wing::kWingFileMaxPoints));
    for (size_t i = 0; i < a.x.size(); ++i) QW_FUZZ_CHECK(std::isfinite(a.x[i]) && std::isfinite(a.y[i]));
  }
  wing::WingFile again;
  QW_FUZZ_CHECK(wing::ParseWingFile(wing::WingFileLines(f), again).ok());
  for (int k = 0; k < wing::kWingFileSlots; ++k)
    QW_FUZZ_CHECK(again.airfoils[k].x.size() == f.airfoils[k].x.size());
  return 0;
}
