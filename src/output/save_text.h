#pragma once
// Line pieces shared by the save layouts.
#include <initializer_list>
#include <string>

namespace qw::save {

// Fields in 14-column print zones: each field but the last is followed by 14 - (L mod 14)
// blanks, so the next one starts at the next zone boundary.
inline std::string Zones(std::initializer_list<std::string> fields) {
  std::string line;
  std::size_t k = 0;
  for (const auto& f : fields) {
    line += f;
    if (++k < fields.size()) line.append(14 - f.size() % 14, ' ');
  }
  return line;
}

// A title from a multi-line box written as one line: a line break would split the title line
// and shift every line after it.
inline std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

}  // namespace qw::save
