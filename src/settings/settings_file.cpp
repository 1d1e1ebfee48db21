/*
 * Builds the settings store's defaults and its data-folder paths, and writes and reads the
 * 200-line settings file. SetStorePaths should run before SetDefaultSettings, because the defaults
 * join file names onto InstallFolder and DataFolder. SettingsFileLines writes the four arrays in a
 * fixed order, General, Airfoil, Tunnel, Wing, slots 1..50 each. ReadSettingsFile maps the lines
 * back by the same order, so the two must change together. ResetPreferences reapplies the defaults
 * and uses IsRunStateSlot to keep the slots that describe the running program.
 */
#include "settings/settings_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/numtext.h"
#include "common/text_files.h"

namespace qw {

namespace fs = std::filesystem;

// The path operator inserts the platform's separator, so callers pass bare folder and file names.
static std::string Join(const std::string& folder, const char* file) {
  return (fs::path(folder) / file).string();
}

// DataFolder is set first because SettingsFilePath is built on it.
void SetStorePaths(SettingsStore& s, const std::string& dataBase, const std::string& home) {
  s.DataFolder = Join(dataBase, kDataFolderName);
  s.SettingsFilePath = Join(s.DataFolder, kSettingsFileName);
  s.InstallFolder = home;
}

void SetDefaultSettings(SettingsStore& s) {
  // Every slot is cleared first, so slot 0 and slots with no named default end up empty; they
  // write an empty line and read as 0 numerically.
  for (auto* a : {&s.GeneralSettings, &s.AirfoilParams, &s.TunnelParams, &s.WingParams})
    a->Fill(SettingValue());
  const std::string& inst = s.InstallFolder;

  auto& g = s.GeneralSettings;
  g[gs::SaveFolder] = inst;
  g[gs::ImportFolder] = inst;
  g[gs::DecimalPointFlag] = 1;
  // The sample list is written into the data folder at a first start, so point there.
  g[gs::XListFile] = Join(s.DataFolder.empty() ? inst : s.DataFolder, kSampleXListName);
  g[gs::MixFolder] = inst;
  g[gs::CamberFile] = Join(inst, "MyNewCamberLine.cam");
  g[gs::EventsEnabled] = 1;
  g[gs::ProgramVersion] = 999;
  g[gs::SaveMenuUsed] = 1;
  g[gs::PrintRibCount] = 5;
  g[gs::PrintTipChord] = 1;
  g[gs::PrintRootChord] = 1;
  g[gs::ShowTipsAtStart] = 1;
  g[gs::PrintUnits] = 999;

  auto& a = s.AirfoilParams;
  a[ap::TypeCode] = "N4";
  a[ap::AirfoilName] = "NACA 2412";
  a[ap::PointCount] = 71;
  a[ap::PointDistribution] = 0;
  a[ap::ThicknessIncrement] = 0;
  a[ap::ThicknessPercent] = 12;
  a[ap::NoseRadiusPercent] = 1.5;
  a[ap::TrailingEdgeAngle] = 5;
  a[ap::NormalizeChord] = 1;
  a[ap::ConstructionMethod] = 0;
  a[ap::CamberToolOpen] = 0;
  a[ap::MenuOpenMark] = 999;
  a[ap::ShowSurfacePoints] = 1;
  a[ap::ShowCamberLine] = 1;
  a[ap::FamilyDesignation] = 999;
  a[ap::ImportState] = 0;
  a[ap::PreviousHighlightedPoint] = 999;
  a[ap::HighlightedPoint] = 999;
  a[ap::ImportShiftLeadingEdge] = 1;
  a[ap::ImportRotateFlat] = 1;
  a[ap::ImportSortMode] = 2;
  a[ap::ForcedThickness] = 12;
  a[ap::DeformCamberX] = 0.4;
  a[ap::DeformCamberY] = 0.02;
  a[ap::DeformUpperX] = 0.2;
  a[ap::DeformUpperY] = 0.06;
  a[ap::DeformLowerX] = 0.4;
  a[ap::DeformLowerY] = -0.06;
  a[ap::DeformEllipticNose] = 999;

  auto& t = s.TunnelParams;
  t[tp::AngleOfAttack] = 3;
  t[tp::TunnelOpen] = 0;
  t[tp::CompressibilityOn] = 0;
  t[tp::MachNumber] = 0.3;
  t[tp::TransitionCriterion] = 0;
  t[tp::ReynoldsNumber] = 3000000L;
  t[tp::ForcedTransition] = 0;
  t[tp::TransitionUpperPercent] = 5;
  t[tp::TransitionLowerPercent] = 5;
  t[tp::BLLinearizationPercent] = 100;
  t[tp::TrailingEdgeOption] = 2;
  t[tp::MomentReference] = 0.265;
  t[tp::QuietBLProgress] = 1;
  t[tp::MachText] = 999;
  t[tp::CLMaxOption] = 1;
  t[tp::ForcedCLMax] = 1.5;
  t[tp::ForcedStallAngle] = 15;
  t[tp::TurbulenceParameter] = -0.06;
  t[tp::BatchRun] = 0;
  t[tp::VehicleWeight] = 2200;
  t[tp::WingCLMax] = 1.6;
  t[tp::TrailingEdgeThickness] = 0;
  t[tp::PolarFullRange] = 999;
  t[tp::PolarAngleIndex] = 0;
  t[tp::PolarCount] = 0;
  t[tp::PolarHighAngle] = 16;
  t[tp::PolarLowAngle] = -5;
  t[tp::PolarHalfSteps] = 0;

  auto& w = s.WingParams;
  w[wp::WingName] = "My First Wing";
  w[wp::WingAltitude] = 0;
  w[wp::WingVelocity] = 207.8;
  w[wp::WingReynolds] = 7040000L;
  w[wp::WingDihedral] = 0;
  w[wp::WingRootAngle] = 0;
  w[wp::Plot3dFile] = Join(inst, "WingFile.p3d");
  w[wp::CmarcFile] = Join(inst, "WingFile.in");
  w[wp::SliceFile] = Join(inst, "WingSlice.dat");
  w[wp::WingExportFile] = Join(inst, "Export.qwf");
  w[wp::SectionsBetweenAirfoils] = 10;
  w[wp::WingPointCount] = 71;
  w[wp::SliceButtline] = 3;
  const int enabled[6] = {1, 1, 1, 0, 0, 0};
  const double buttline[6] = {0, 8.33, 18, 30, 40, 50};
  const double chord[6] = {5.33, 5.33, 3.75, 3, 3, 3};
  // Station k goes to slot base + k: for k = 2, StationEnabled slot 16 gets 1, StationButtline
  // slot 28 gets 18 and StationChord slot 34 gets 3.75. Only the first three stations start
  // enabled.
  for (int k = 0; k < 6; ++k) {
    w[wp::StationEnabled + k] = enabled[k];
    w[wp::StationAirfoil + k] = 0;
    w[wp::StationButtline + k] = buttline[k];
    w[wp::StationChord + k] = chord[k];
    w[wp::StationIncidence + k] = 0;
    w[wp::StationQuarterChordOffset + k] = 0;
  }
  w[wp::WingToolOpen] = 0;
}

// The array is identified by its address, so it must be one of s's own arrays; a copy or another
// store's array gives false for every slot.
bool IsRunStateSlot(const SettingsStore& s, const SettingsArray& a, int slot) {
  if (&a == &s.GeneralSettings)
    return slot == gs::ProgramTitle || slot == gs::ProgramVersion ||
           slot == gs::DecimalPointFlag || slot == gs::EventsEnabled;
  if (&a == &s.AirfoilParams)
    return slot == ap::TypeCode || slot == ap::CamberToolOpen ||
           slot == ap::HighlightedPoint || slot == ap::PreviousHighlightedPoint;
  if (&a == &s.TunnelParams) return slot == tp::TunnelOpen || slot == tp::PolarCount;
  if (&a == &s.WingParams) return slot == wp::WingToolOpen;
  return false;
}

void ResetPreferences(SettingsStore& s) {
  // The copy keeps the running values that the defaults are about to overwrite. The run-state
  // slots are then copied back, so HighlightedPoint survives while PointCount returns to 71.
  SettingsStore before = s;
  SetDefaultSettings(s);
  const SettingsArray* olds[4] = {&before.GeneralSettings, &before.AirfoilParams,
                                  &before.TunnelParams, &before.WingParams};
  SettingsArray* news[4] = {&s.GeneralSettings, &s.AirfoilParams, &s.TunnelParams, &s.WingParams};
  // Slot 0 is never visited, so it keeps the empty value that SetDefaultSettings gave it.
  for (int k = 0; k < 4; ++k)
    for (int i = 1; i <= 50; ++i)
      if (IsRunStateSlot(s, *news[k], i)) (*news[k])[i] = (*olds[k])[i];
}

std::vector<std::string> SettingsFileLines(const SettingsStore& s) {
  std::vector<std::string> lines;
  lines.reserve(kSettingsFileLines);
  // This order must match the reader's index arithmetic: line n belongs to array n / 50, slot n %
  // 50 + 1.
  for (const auto* a : {&s.GeneralSettings, &s.AirfoilParams, &s.TunnelParams, &s.WingParams})
    for (int i = 1; i <= 50; ++i) lines.push_back((*a)[i].FileLine());
  return lines;
}

SettingsReadResult ReadSettingsFile(SettingsStore& s) {
  SettingsReadResult r;
  std::error_code ec;
  // With the error_code overload a failed check returns false instead of throwing, so an
  // inaccessible path is also reported as missing.
  if (!fs::exists(s.SettingsFilePath, ec)) {
    r.missing = true;
    return r;
  }
  SettingsArray* arrays[4] = {&s.GeneralSettings, &s.AirfoilParams, &s.TunnelParams, &s.WingParams};
  std::string error;
  {
    // Binary mode keeps any CR, which the loop strips itself, so files with CR LF and with LF line
    // ends read alike.
    std::ifstream in(s.SettingsFilePath, std::ios::binary);
    if (!in) {
      error = "The file cannot be opened.";
    } else {
      std::string line;
      // Lines after the 200th are ignored.
      while (r.linesRead < kSettingsFileLines && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        (*arrays[r.linesRead / 50])[r.linesRead % 50 + 1] = line;
        ++r.linesRead;
      }
      // Only bad() counts as a read error; the fail state at end of file is the normal way the
      // loop ends.
      if (in.bad()) error = "The file cannot be read.";
    }
  }
  // Success leaves the outcome at its default.
  if (r.linesRead == kSettingsFileLines && error.empty()) return r;
  if (error.empty())
    error = "The file ends after line " + std::to_string(r.linesRead) + " of " +
            std::to_string(kSettingsFileLines) + ".";
  r.outcome = Outcome::Failure(error, 0, "ReadSettingsFile");
  r.keptAs = KeepUnreadable(s.SettingsFilePath);
  return r;
}

Outcome WriteSettingsFile(const SettingsStore& s) {
  return WriteTextFileReplacing(s.SettingsFilePath, SettingsFileLines(s));
}

std::vector<std::string> SampleXListLines() {
  std::vector<std::string> lines;
  lines.push_back("TITLE: This file contains a sample customized chord location set.");
  // With a point whatever the locale: the list reader takes a comma between two values.
  for (int i = 0; i <= 10; ++i) lines.push_back(num::FileNumberPoint(0.1 * i));
  lines.push_back(num::FileNumber(999LL));
  return lines;
}

// The list goes into the same folder that SetDefaultSettings points XListFile at when DataFolder
// is set.
Outcome WriteSampleXList(const std::string& dataFolder) {
  return WriteTextFileReplacing(Join(dataFolder, kSampleXListName), SampleXListLines());
}

}  // namespace qw
