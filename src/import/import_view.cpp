/*
 * Lists the importer's files by wildcard patterns and carries out the Shift-drag that pans the
 * shared view. MatchesFilePattern splits the list at ';', trims spaces and tries each pattern with
 * a case-blind wildcard matcher; ListImportFiles applies it to the folder's regular files and
 * sorts the names. ImportPan keeps the view's corners in row ImportPan at the press and uses row
 * Generators as scratch while dragging. Move and Release do nothing until Press has run.
 */
#include "import/import_view.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace qw {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// '?' takes any one character and other characters compare lowercased. On a mismatch after a '*',
// the star swallows one more character of the name and matching resumes just past it. Example:
// "*.dat" against "x.dat.DAT" first fails at the second '.', then retries until ".DAT" lines up.
bool Match(const char* p, const char* pe, const char* s, const char* se) {
  // Iterative wildcard match with one backtrack point for the last '*'.
  const char* star = nullptr;
  const char* retry = nullptr;
  while (s != se) {
    if (p != pe && (*p == '?' || Lower(*p) == Lower(*s))) {
      ++p;
      ++s;
    } else if (p != pe && *p == '*') {
      star = p++;
      retry = s;
    } else if (star) {
      p = star + 1;
      s = ++retry;
    } else {
      return false;
    }
  }
  while (p != pe && *p == '*') ++p;
  // Trailing stars may match nothing, so "a*" matches "a".
  return p == pe;
}

}  // namespace

bool MatchesFilePattern(const std::string& name, const std::string& patterns) {
  std::size_t start = 0;
  // `<=` lets the segment after the last ';' be tried, and also a list with no ';' at all. An
  // empty list yields one empty segment and so no match.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string p = patterns.substr(start, end - start);
    p.erase(0, p.find_first_not_of(' '));
    // An all-space segment is emptied by the first erase; npos + 1 wraps to 0, so this erase
    // leaves it empty.
    p.erase(p.find_last_not_of(' ') + 1);
    if (!p.empty() && Match(p.data(), p.data() + p.size(), name.data(), name.data() + name.size()))
      return true;
    start = end + 1;
  }
  return false;
}

bool ListImportFiles(const std::string& folder, const std::string& patterns,
                     std::vector<std::string>& names) {
  names.clear();
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  // An error while advancing clears the partial list, so a caller never gets half a folder.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) {
      names.clear();
      return false;
    }
    std::error_code fe;
    // An entry whose type cannot be read is skipped without ending the listing.
    if (!it->is_regular_file(fe)) continue;
    const std::string name = it->path().filename().string();
    if (MatchesFilePattern(name, patterns)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
  });
  return true;
}

// ---- pan ---------------------------------------------------------------------------------

void ImportPan::Press(float x, float y) {
  auto& w = t_.ViewWindow;
  // The view's corners (columns 2..5) are saved before row 4 becomes the drag's scratch, so
  // Release can restore or shift them.
  for (int c = 2; c <= 5; ++c) w(viewrow::ImportPan, c) = w(viewrow::Generators, c);
  const int r = viewrow::Generators;
  w(r, 0) = x;
  w(r, 1) = y;
  w(r, 2) = x;
  w(r, 3) = y;
  pressed_ = true;
  dragged_ = false;
}

ImportPan::Drag ImportPan::Move(float x, float y) {
  Drag out;
  if (!pressed_) return out;
  auto& w = t_.ViewWindow;
  const int r = viewrow::Generators;
  out.draw = true;
  // This runs from the anchor to the previous pointer, so on the first move it has zero length.
  out.erase = {w(r, 2), w(r, 3), w(r, 0), w(r, 1)};
  out.line = {w(r, 2), w(r, 3), x, y};
  w(r, 4) = x;
  w(r, 5) = y;
  w(r, 0) = x;
  w(r, 1) = y;
  dragged_ = true;
  return out;
}

bool ImportPan::Release() {
  if (!pressed_) return false;
  pressed_ = false;
  auto& w = t_.ViewWindow;
  const int r = viewrow::Generators, kept = viewrow::ImportPan;
  if (!dragged_) {
    for (int c = 2; c <= 5; ++c) w(r, c) = w(kept, c);
    return false;
  }
  dragged_ = false;
  // The view moves against the drag. Example: a drag from x 0.2 to 0.5 gives dx 0.3, and a kept
  // left of 0 becomes -0.3, so the drawing follows the mouse to the right.
  const float dx = w(r, 4) - w(r, 2), dy = w(r, 5) - w(r, 3);
  w(r, 2) = w(kept, 2) - dx;
  w(r, 3) = w(kept, 3) - dy;
  w(r, 4) = w(kept, 4) - dx;
  w(r, 5) = w(kept, 5) - dy;
  return true;
}

}  // namespace qw
