#pragma once
// The default wing of the settings as the station rows hold it: stations 0..2 active.
#include "wing/wing_inputs.h"

namespace qwtest {

inline qw::wing::StationRows DefaultStationRows() {
  const char* b[] = {"0", "8.33", "18", "30", "40", "50"};
  const char* c[] = {"5.33", "5.33", "3.75", "3", "3", "3"};
  qw::wing::StationRows rows;
  for (int k = 0; k < qw::kWingStationCount; ++k) rows[k] = {k < 3, 0, b[k], c[k], "0", "0"};
  return rows;
}

}  // namespace qwtest
