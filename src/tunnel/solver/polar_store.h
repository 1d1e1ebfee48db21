#pragma once
// The drag-polar store: up to six polars (slots 1..6; 0, 7 and 8 exist but are never filled)
// of up to 200 points (1..200). Zero at start, never cleared as a whole.
#include <cstdint>
#include <string>

#include "common/array.h"
#include "common/numtext.h"
#include "settings/settings.h"

namespace qw {

constexpr int kPolarSlots = 6;         // slots in use, 1..6
constexpr int kPolarSlotHi = 8;        // declared slot bound
constexpr int kPolarPoints = 200;      // capacity of one polar, points 1..200

struct PolarStore {
  PolarStore() {
    for (auto* a : {&PolarAlpha, &PolarCL, &PolarCD, &PolarCM, &PolarCOP})
      a->Redim(0, kPolarSlotHi, 0, kPolarPoints);
    PolarMarkFlag.Redim(0, kPolarSlotHi, 0, kPolarPoints);
    PolarCOPDefined.Redim(0, kPolarSlotHi, 0, kPolarPoints);
    PolarPointCount.Redim(0, kPolarSlotHi);
    PolarLabel.Redim(0, kPolarSlotHi);
    PolarReynoldsText.Redim(0, kPolarSlotHi);
    PolarAirfoilPoints.Redim(0, kPolarSlotHi);
    PolarForcedTransition.Redim(0, kPolarSlotHi);
    PolarTransitionUpperPercent.Redim(0, kPolarSlotHi);
    PolarTransitionLowerPercent.Redim(0, kPolarSlotHi);
    PolarNoteAdded.Redim(0, kPolarSlotHi);
  }

  // Point (i, j): polar slot i, point j.
  Array2<float> PolarAlpha;   // angle of attack, degrees
  Array2<float> PolarCL;      // SectionCL at that angle
  Array2<float> PolarCD;      // SectionCD
  Array2<float> PolarCM;      // SectionCM
  Array2<float> PolarCOP;     // centre of pressure, percent of chord
  Array2<std::int16_t> PolarMarkFlag;  // 1: mark the point with a green circle
  Array2<std::uint8_t> PolarCOPDefined;  // 0 where the lift was zero (centre of pressure blank)

  // PolarInfo(i, 1..4), one field per column.
  Array<int> PolarPointCount;             // column 1: number of angles of the polar
  Array<std::string> PolarLabel;          // column 2: legend label
  Array<std::string> PolarReynoldsText;   // column 3: Reynolds number text of the sweep
  Array<int> PolarAirfoilPoints;          // column 4: the current airfoil's point count

  // The forced-transition state each polar was computed with, so that the legend note
  // describes the polar and not the options of the moment.
  Array<std::uint8_t> PolarForcedTransition;
  Array<float> PolarTransitionUpperPercent;
  Array<float> PolarTransitionLowerPercent;
  Array<std::uint8_t> PolarNoteAdded;     // the ", FT=u/l" note is appended once
};

// The polars the store holds, as the PolarCount slot says: its whole part, or 0 when the slot
// holds no number or one outside 0..6. Only a sweep, Delete and Erase write the slot, and the
// start clears it, so every reader takes it through here.
inline int PolarCountOf(const SettingsArray& tunnelParams) {
  const SettingValue& v = tunnelParams(tp::PolarCount);
  if (!v.IsNumeric()) return 0;
  const double n = num::IntPart(v.Num());
  return n >= 0 && n <= kPolarSlots ? static_cast<int>(n) : 0;
}

}  // namespace qw
