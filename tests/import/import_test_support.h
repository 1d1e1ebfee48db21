#pragma once
// A temporary folder of the running test, and writing small files into it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qw::test {

class ImportFolder {
 public:
  ImportFolder() : folder_("import"), dir_(folder_.path()) {}

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string dir() const { return dir_.string(); }

  // Writes the lines, each ended by `eol`; returns the path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines,
                    const std::string& eol = "\r\n") const {
    std::ofstream out(Path(name), std::ios::binary);
    for (const auto& l : lines) out << l << eol;
    return Path(name);
  }
  std::string WriteRaw(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out << bytes;
    return Path(name);
  }

 private:
  TempFolder folder_;
  std::filesystem::path dir_;
};

inline std::string FixturePath(const std::string& name) {
  return (std::filesystem::path(QW_TEST_DATA) / "import" / name).string();
}

}  // namespace qw::test
