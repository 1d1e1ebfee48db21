#pragma once
// A written file's lines as a reader of the program's files sees them: split at line feeds,
// without the carriage return of a CR LF ending. An unreadable file has no lines.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qw::test {

inline std::vector<std::string> FileLines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

}  // namespace qw::test
