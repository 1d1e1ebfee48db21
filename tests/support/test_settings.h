#pragma once
// The default settings for a test, with the data folder and the home folder (on which the
// default paths of user files are built) inside the test's own temporary folder, so nothing
// the program saves lands anywhere else.
#include <filesystem>

#include "settings/settings_file.h"
#include "support/temp_folder.h"

namespace qw::test {

inline void DefaultSettingsIn(SettingsStore& s, const TempFolder& folder,
                              bool makeDataFolder = true) {
  SetStorePaths(s, (folder / "data").string(), (folder / "home").string());
  SetDefaultSettings(s);
  std::filesystem::create_directories(folder / "home");
  if (makeDataFolder) std::filesystem::create_directories(s.DataFolder);
}

}  // namespace qw::test
