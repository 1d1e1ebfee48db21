#pragma once
// The settings store's defaults and its file (200 lines, CR LF, the four arrays' slots 1..50 in
// order), the sample chord-station list written at a first start, and the data folder's paths.
#include <string>
#include <vector>

#include "common/outcome.h"
#include "settings/settings.h"

namespace qw {

inline constexpr const char* kProgramTitle = "Quillworth R6.47";
inline constexpr double kProgramVersion = 6.47;
inline constexpr const char* kDataFolderName = "zode2Za2";
inline constexpr const char* kSettingsFileName = "qw6parms.bin";
inline constexpr const char* kSampleXListName = "sample_xlist.x_list";
inline constexpr int kSettingsFileLines = 200;

// DataFolder := base / "zode2Za2", SettingsFilePath := DataFolder / "qw6parms.bin",
// InstallFolder := home (the base of the default paths of user files).
void SetStorePaths(SettingsStore& s, const std::string& dataBase, const std::string& home);

// Every slot's default (the empty value in unused slots). Paths are built on InstallFolder.
void SetDefaultSettings(SettingsStore& s);

// Whether a slot describes the running program rather than a preference: the reset of the
// defaults leaves these alone.
bool IsRunStateSlot(const SettingsStore& s, const SettingsArray& a, int slot);
// The defaults for every preference; the run-state slots keep their values.
void ResetPreferences(SettingsStore& s);

// The 200 lines of the file, without line ends.
std::vector<std::string> SettingsFileLines(const SettingsStore& s);

struct SettingsReadResult {
  Outcome outcome;       // failed: the file is unreadable; the message says why
  bool missing = false;  // there is no file (the outcome is ok)
  int linesRead = 0;
  std::string keptAs;    // where an unreadable file was put aside ("" if it could not be moved)
};
// Reads the first 200 lines of SettingsFilePath into the slots as texts. A file that cannot
// be read to its 200th line is renamed aside (qw6parms.bin.unreadable, .unreadable.1, ...)
// and reported as a failure; the slots then hold what was read.
SettingsReadResult ReadSettingsFile(SettingsStore& s);

// Writes the 200 lines to a temporary file beside SettingsFilePath and renames it over the
// old file, so a failure loses nothing; a failure's message gives the reason.
Outcome WriteSettingsFile(const SettingsStore& s);

// The 13-line sample chord-station list, and its writer.
std::vector<std::string> SampleXListLines();
Outcome WriteSampleXList(const std::string& dataFolder);

}  // namespace qw
