#pragma once
// A temporary folder of the running test, and writing small files into it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qw::test {

class ImportFolder {
 public:
  ImportFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("qw_import_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ImportFolder() { std::filesystem::remove_all(dir_); }
  ImportFolder(const ImportFolder&) = delete;
  ImportFolder& operator=(const ImportFolder&) = delete;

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
  std::filesystem::path dir_;
};

inline std::string FixturePath(const std::string& name) {
  return (std::filesystem::path(QW_TEST_DATA) / "import" / name).string();
}

}  // namespace qw::test
