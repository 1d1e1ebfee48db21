/*
 * Each temporary folder gets a fresh name under the system temporary directory, is emptied and
 * created on construction, and is removed on destruction. The test runner moves the working
 * directory into one such folder for the whole run.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <system_error>

namespace qw::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& tag) {
  // Shared by every folder in the process, so two folders with the same tag still differ.
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() /
          ("qw_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::error_code ec;
  fs::remove_all(path_, ec);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string ScreenshotFolder() {
  if (const char* named = std::getenv("QW_SCREENSHOTS"); named && *named) {
    fs::create_directories(named);
    return named;
  }
  static const auto folder = std::make_unique<TempFolder>("screenshots");
  return folder->str();
}

int RunTestsInTempFolder() {
  TempFolder work("cwd");
  const fs::path before = fs::current_path();
  fs::current_path(work.path());
  int rc = RUN_ALL_TESTS();
  for (const auto& e : fs::directory_iterator(work.path())) {
    std::cerr << "A test left " << e.path().filename() << " in its working folder\n";
    rc = 1;
  }
  fs::current_path(before);
  return rc;
}

}  // namespace qw::test
