/*
 * Keeps a table of the numeric settings slots, each with a label and an inclusive range. The table
 * is used to check a typed entry and to replace stored values that are not numbers or are out of
 * range. It is built once from the fixed list plus 24 wing-station entries, and FindNumericSlot
 * searches it linearly. Slots missing from the table accept any number in CheckSlotEntry and are
 * never reset by ResetUnusableNumericSlots.
 */
#include "settings/slot_checks.h"

#include <cfloat>
#include <cmath>
#include <iterator>

#include "common/numtext.h"
#include "settings/settings_file.h"

namespace qw {

namespace {

// Any value that stays finite in single precision, where no narrower range is known.
constexpr double kAny = FLT_MAX;
constexpr SlotArray G = SlotArray::General, A = SlotArray::Airfoil, T = SlotArray::Tunnel,
                    W = SlotArray::Wing;

// Each entry is array, slot, label, lowest and highest allowed value, both bounds inclusive.
const NumericSlot kFixedSlots[] = {
    {G, gs::PrintRibCount, "Number of Ribs", 0, 10000},
    {G, gs::PrintTipChord, "Tip Chord", -kAny, kAny},
    {G, gs::PrintRootChord, "Root Chord", -kAny, kAny},
    {A, ap::PointCount, "Number Of Points", 3, 1005},
    {A, ap::PointDistribution, "Point Distribution", 0, 3},
    {A, ap::ThicknessIncrement, "Thickness Increment", 0, 2},
    {A, ap::ThicknessPercent, "Thickness", -kAny, kAny},
    {A, ap::NoseRadiusPercent, "Nose Radius", -kAny, kAny},
    {A, ap::NormalizeChord, "Normalize Chord", 0, 1},
    {A, ap::ConstructionMethod, "Construction Method", 0, 1},
    {A, ap::ImportSortMode, "Point Sorting", 0, 2},
    {A, ap::ForcedThickness, "Forced Thickness", -kAny, kAny},
    {A, ap::DeformCamberX, "Deformable Camber X", -kAny, kAny},
    {A, ap::DeformCamberY, "Deformable Camber Y", -kAny, kAny},
    {A, ap::DeformUpperX, "Deformable Upper X", -kAny, kAny},
    {A, ap::DeformUpperY, "Deformable Upper Y", -kAny, kAny},
    {A, ap::DeformLowerX, "Deformable Lower X", -kAny, kAny},
    {A, ap::DeformLowerY, "Deformable Lower Y", -kAny, kAny},
    {T, tp::AngleOfAttack, "Angle Of Attack", -90, 90},
    {T, tp::MachNumber, "Mach Number", 0, 1},
    {T, tp::ReynoldsNumber, "Reynolds Number", 1, 1e12},
    {T, tp::TransitionUpperPercent, "Upper Surface Percentage", 0, 100},
    {T, tp::TransitionLowerPercent, "Lower Surface Percentage", 0, 100},
    {T, tp::BLLinearizationPercent, "BL Linearization %", 0, 100},
    {T, tp::MomentReference, "Moment Reference Center", 0, 1},
    {T, tp::ForcedCLMax, "CL_Max", -kAny, kAny},
    {T, tp::ForcedStallAngle, "AOA_CL_Max", -90, 90},
    {T, tp::TurbulenceParameter, "TurbParm", -kAny, kAny},
    {T, tp::VehicleWeight, "Vehicle Weight", -kAny, kAny},
    {T, tp::WingCLMax, "Wing CL_Max", -kAny, kAny},
    {T, tp::TrailingEdgeThickness, "Trailing Edge Thickness", -kAny, kAny},
    // The sweep's angles are the tunnel's: -20 to 20 degrees.
    {T, tp::PolarHighAngle, "Highest Angle", -20, 20},
    {T, tp::PolarLowAngle, "Lowest Angle", -20, 20},
    {W, wp::WingAltitude, "Altitude", -kAny, kAny},
    {W, wp::WingVelocity, "Velocity", -kAny, kAny},
    {W, wp::WingReynolds, "Wing Reynolds Number", -kAny, kAny},
    {W, wp::WingDihedral, "Dihedral", -kAny, kAny},
    {W, wp::WingRootAngle, "Root Angle", -kAny, kAny},
    {W, wp::SectionsBetweenAirfoils, "Sections between Airfoils", 0, 10000},
    {W, wp::WingPointCount, "Chordwise point total", 3, 1005},
    {W, wp::SliceButtline, "Slice Buttline", -kAny, kAny},
    {W, wp::StationAirfoil + 0, "Root Airfoil", 0, 4},
    {W, wp::StationAirfoil + 1, "Station 1 Airfoil", 0, 4},
    {W, wp::StationAirfoil + 2, "Station 2 Airfoil", 0, 4},
    {W, wp::StationAirfoil + 3, "Station 3 Airfoil", 0, 4},
    {W, wp::StationAirfoil + 4, "Station 4 Airfoil", 0, 4},
    {W, wp::StationAirfoil + 5, "Station 5 Airfoil", 0, 4},
};

// The table: the slots above and the wing stations' lengths and angles (any finite value).
const std::vector<NumericSlot>& Table() {
  // A function-local static is built once, on the first call, so the pointers FindNumericSlot
  // returns stay valid for the program's life.
  static const std::vector<NumericSlot> table = [] {
    std::vector<NumericSlot> t(std::begin(kFixedSlots), std::end(kFixedSlots));
    const struct { int first; const char* label; } groups[] = {
        {wp::StationButtline, "Station Buttline"},
        {wp::StationChord, "Station Chord"},
        {wp::StationIncidence, "Station Incidence"},
        {wp::StationQuarterChordOffset, "Station Quarter Chord Offset"}};
    for (const auto& g : groups)
      for (int k = 0; k < 6; ++k) t.push_back({W, g.first + k, g.label, -kAny, kAny});
    return t;
  }();
  return table;
}

// Any value other than the first three maps to WingParams.
SettingsArray& Of(SettingsStore& s, SlotArray a) {
  switch (a) {
    case SlotArray::General: return s.GeneralSettings;
    case SlotArray::Airfoil: return s.AirfoilParams;
    case SlotArray::Tunnel: return s.TunnelParams;
    default: return s.WingParams;
  }
}

const char* ArrayName(SlotArray a) {
  switch (a) {
    case SlotArray::General: return "GeneralSettings";
    case SlotArray::Airfoil: return "AirfoilParams";
    case SlotArray::Tunnel: return "TunnelParams";
    default: return "WingParams";
  }
}

bool Usable(const SettingValue& v, double lo, double hi) {
  // A non-numeric text is rejected here, before Num could raise its error on it.
  if (!v.IsNumeric()) return false;
  const double d = v.Num();
  return d >= lo && d <= hi;  // false for NaN
}

}  // namespace

const NumericSlot* FindNumericSlot(SlotArray array, int slot) {
  for (const NumericSlot& e : Table())
    if (e.array == array && e.slot == slot) return &e;
  return nullptr;
}

bool CheckSlotEntry(SlotArray array, int slot, const std::string& text, double& value,
                    std::string& message) {
  const NumericSlot* e = FindNumericSlot(array, slot);
  double v = 0;
  const bool number = num::TryNumber(text, v);
  // A number is accepted when the slot is unlisted or the number lies within the bounds. value is
  // written only on success.
  if (number && (!e || (v >= e->lo && v <= e->hi))) {
    value = v;
    return true;
  }
  const std::string label = e ? e->label : "value";
  // Full-range slots get the shorter message. So 1e39 for Thickness fails as "must be a number",
  // since it exceeds the single-precision limit, while 2 for Number Of Points names the range 3 to
  // 1005.
  if (!e || (e->lo == -kAny && e->hi == kAny))
    message = "The " + label + " must be a number.";
  else
    message = "The " + label + " must be a number from " + num::General(e->lo) + " to " +
              num::General(e->hi) + ".";
  return false;
}

std::vector<std::string> ResetUnusableNumericSlots(SettingsStore& s) {
  // A separate store with the same folders supplies the defaults, so s changes only in the slots
  // that are replaced.
  SettingsStore defaults;
  defaults.InstallFolder = s.InstallFolder;
  defaults.DataFolder = s.DataFolder;
  SetDefaultSettings(defaults);
  std::vector<std::string> reset;
  for (const NumericSlot& e : Table()) {
    SettingValue& v = Of(s, e.array)[e.slot];
    if (Usable(v, e.lo, e.hi)) continue;
    v = Of(defaults, e.array)[e.slot];
    // Each report reads like "Number Of Points (AirfoilParams 4)".
    reset.push_back(std::string(e.label) + " (" + ArrayName(e.array) + " " + std::to_string(e.slot) + ")");
  }
  return reset;
}

}  // namespace qw
