#pragma once
// The settings store: four arrays of 51 loosely typed values (slot 0 unused), persisted as
// the 200-line settings file. Every used slot has a named constant below.
#include <cstdint>
#include <string>
#include <variant>

#include "common/array.h"

namespace qw {

// A loosely typed slot value: empty, integer, single, double or text. After a read of the
// settings file every slot holds the text of its line.
class SettingValue {
 public:
  SettingValue() = default;
  SettingValue(int v) : v_(static_cast<long long>(v)) {}
  SettingValue(long v) : v_(static_cast<long long>(v)) {}
  SettingValue(long long v) : v_(v) {}
  SettingValue(float v) : v_(v) {}
  SettingValue(double v) : v_(v) {}
  SettingValue(const char* s) : v_(std::string(s)) {}
  SettingValue(std::string s) : v_(std::move(s)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  bool IsNumeric() const;  // a number, or a text that converts to one

  // Numeric use: a text is converted with blanks ignored and the locale's separator;
  // empty is 0; a text that is no number raises error 13.
  double Num() const;
  float Sng() const { return static_cast<float>(Num()); }
  long Lng() const;  // rounded half to even
  // Text use: a text unchanged; a number in the general form; empty gives "".
  std::string Str() const;
  // The settings file's line for this value.
  std::string FileLine() const;

  // Comparisons as the readers make them: against a number numerically, against a text exactly.
  bool Is(double n) const;
  bool Is(const std::string& s) const { return IsText() && std::get<std::string>(v_) == s; }
  bool Is(const char* s) const { return Is(std::string(s)); }

  const auto& raw() const { return v_; }

 private:
  std::variant<std::monostate, long long, float, double, std::string> v_;
};

using SettingsArray = Array<SettingValue>;  // 0..50

namespace gs {  // GeneralSettings
constexpr int SaveFolder = 5, ImportFolder = 6, DecimalPointFlag = 8, XListFile = 9, MixFolder = 10,
              CamberFile = 11, EventsEnabled = 15, ProgramVersion = 19, SaveMenuUsed = 20,
              PrintRibCount = 21, PrintTipChord = 22, PrintRootChord = 23, ShowTipsAtStart = 25,
              PrintUnits = 29, ProgramTitle = 35;
}
namespace ap {  // AirfoilParams
constexpr int TypeCode = 1, AirfoilName = 2, PointCount = 4, PointDistribution = 7,
              ThicknessIncrement = 8, ThicknessPercent = 9, NoseRadiusPercent = 10,
              TrailingEdgeAngle = 11, NormalizeChord = 12, ConstructionMethod = 14,
              CamberToolOpen = 15, MenuOpenMark = 16, ShowSurfacePoints = 21, ShowCamberLine = 22,
              FamilyDesignation = 25, ImportState = 30, PreviousHighlightedPoint = 31,
              HighlightedPoint = 32, ImportShiftLeadingEdge = 33, ImportRotateFlat = 34,
              ImportSortMode = 35, ForcedThickness = 36, DeformCamberX = 41, DeformCamberY = 42,
              DeformUpperX = 43, DeformUpperY = 44, DeformLowerX = 45, DeformLowerY = 46,
              DeformEllipticNose = 47;
}
namespace tp {  // TunnelParams
constexpr int AngleOfAttack = 1, TunnelOpen = 2, CompressibilityOn = 5, MachNumber = 6,
              TransitionCriterion = 9, ReynoldsNumber = 11, ForcedTransition = 12,
              TransitionUpperPercent = 13, TransitionLowerPercent = 14, BLLinearizationPercent = 15,
              TrailingEdgeOption = 16, MomentReference = 17,
              InsectsOnLeadingEdge = 18,  // a spare slot: older versions keep it and ignore it
              QuietBLProgress = 21, MachText = 22,
              CLMaxOption = 25, ForcedCLMax = 26, ForcedStallAngle = 27, TurbulenceParameter = 28,
              BatchRun = 29, VehicleWeight = 32, WingCLMax = 33, TrailingEdgeThickness = 34,
              PolarFullRange = 38, PolarAngleIndex = 39, PolarCount = 41, PolarHighAngle = 43,
              PolarLowAngle = 44, PolarHalfSteps = 45;
}
namespace wp {  // WingParams
constexpr int WingName = 1, WingAltitude = 2, WingVelocity = 3, WingReynolds = 4, WingDihedral = 5,
              WingRootAngle = 6, Plot3dFile = 7, CmarcFile = 8, SliceFile = 9, WingExportFile = 10,
              SectionsBetweenAirfoils = 11, WingPointCount = 12, SliceButtline = 13,
              StationEnabled = 14,            // 14..19, station k = 0..5
              StationAirfoil = 20,            // 20..25
              StationButtline = 26,           // 26..31
              StationChord = 32,              // 32..37
              StationIncidence = 38,          // 38..43
              StationQuarterChordOffset = 44, // 44..49
              WingToolOpen = 50;
}

struct SettingsStore {
  SettingsStore() {
    GeneralSettings.Redim(0, 50);
    AirfoilParams.Redim(0, 50);
    TunnelParams.Redim(0, 50);
    WingParams.Redim(0, 50);
  }
  SettingsArray GeneralSettings;
  SettingsArray AirfoilParams;
  SettingsArray TunnelParams;
  SettingsArray WingParams;
  std::string InstallFolder;     // base of the default paths (the user's home folder here)
  std::string DataFolder;        // per-user data folder
  std::string SettingsFilePath;  // DataFolder / "qw6parms.bin"
};

}  // namespace qw
