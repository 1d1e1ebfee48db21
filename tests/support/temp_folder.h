#pragma once
// A test's own temporary folder: created empty under the system's temporary directory, named
// after a tag, the process and a counter (so parallel tests and other checkouts never share
// one), and removed with everything in it when the object goes.
#include <filesystem>
#include <string>

namespace qw::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Where tests put pictures for a reviewer: the folder named by QW_SCREENSHOTS when it is set
// (created when missing), else a temporary folder of this process that goes at its end.
std::string ScreenshotFolder();

// Runs the tests with a temporary folder of this process as the working directory, so that a
// file written through a relative path lands there and not in the checkout; the run fails,
// naming the file, when a test leaves one behind.
int RunTestsInTempFolder();

}  // namespace qw::test
