#pragma once
// Test double of Launcher: records what would have been started; answers with `result`.
#include <string>
#include <vector>

#include "platform/launcher.h"

namespace qw::platform {

class RecordingLauncher : public Launcher {
 public:
  struct Started {
    std::string program;  // empty for OpenDocument
    std::vector<std::string> args;
  };
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override {
    started.push_back({program, args});
    return result;
  }
  bool OpenDocument(const std::string& pathOrUrl) override {
    started.push_back({"", {pathOrUrl}});
    return result;
  }
  std::vector<Started> started;
  bool result = true;
};

}  // namespace qw::platform
