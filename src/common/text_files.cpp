#include "common/text_files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace qw {

namespace fs = std::filesystem;

std::string KeepUnreadable(const std::string& path) {
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    std::string target = path + ".unreadable" + (n ? "." + std::to_string(n) : std::string());
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    return ec ? std::string() : target;
  }
  return std::string();
}

Outcome WriteTextFileReplacing(const std::string& path, const std::vector<std::string>& lines) {
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return Outcome::Failure("Cannot create " + tmp);
    for (const auto& l : lines) out << l << "\r\n";
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return Outcome::Failure("Cannot write " + tmp);
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return Outcome::Failure("Cannot replace " + path);
  }
  return Outcome::Ok();
}

}  // namespace qw
