// The settings file: any bytes are read, checked at start-up and written back; every slot a
// computation reads as a number is usable afterwards.
#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"
#include "settings/slot_checks.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const num::NumberFormatScope format(num::NumberFormat{size % 2 ? ',' : '.'});
  SettingsStore s;
  SetStorePaths(s, fuzz::Folder().string(), fuzz::Folder().string());
  std::filesystem::create_directories(s.DataFolder);
  fuzz::WriteInput("zode2Za2/qw6parms.bin", data, size);
  const SettingsReadResult r = ReadSettingsFile(s);
  if (r.outcome.failed()) {
    // An unreadable file was put aside; start-up goes on with the defaults.
    std::error_code ec;
    if (!r.keptAs.empty()) std::filesystem::remove(r.keptAs, ec);
    SetDefaultSettings(s);
  }
  ResetUnusableNumericSlots(s);
  SettingsStore* store = &s;
  for (SettingsArray* a : {&store->GeneralSettings, &store->AirfoilParams, &store->TunnelParams,
                           &store->WingParams})
    for (int i = 1; i <= 50; ++i) {
      const SettingValue& v = (*a)[i];
      if (const NumericSlot* e = FindNumericSlot(
              a == &s.GeneralSettings  ? SlotArray::General
              : a == &s.AirfoilParams ? SlotArray::Airfoil
              : a == &s.TunnelParams  ? SlotArray::Tunnel
                                      : SlotArray::Wing,
              i)) {
        QW_FUZZ_CHECK(v.IsNumeric());
        const double d = v.Num();
        QW_FUZZ_CHECK(d >= e->lo && d <= e->hi);
        QW_FUZZ_CHECK(std::isfinite(v.Sng()));
      }
      (void)v.Str();
      (void)v.IsNumeric();
      try {
        (void)v.Lng();
      } catch (const QwError&) {
      }
    }
  const auto lines = SettingsFileLines(s);
  QW_FUZZ_CHECK(lines.size() == static_cast<size_t>(kSettingsFileLines));
  return 0;
}
