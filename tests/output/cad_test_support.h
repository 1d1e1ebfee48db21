#pragma once
// Shared by the CAD export tests: contours, a host with scripted dialogs, and a reader that
// takes the calls back out of a written macro (member name, numbers and texts of each call
// statement, in order) so a macro can be checked against a recorded call sequence.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "common/array.h"
#include "doubles/cad_recorder.h"
#include "doubles/scripted_clock.h"
#include "doubles/scripted_dialogs.h"
#include "output/cad_export.h"
#include "support/temp_folder.h"

extern char** environ;

namespace qwtest {

struct Contour {
  Contour() : x(0, 1005), y(0, 1005) {}
  void Set(const std::vector<std::pair<float, float>>& points) {
    n = static_cast<int>(points.size());
    x[0] = static_cast<float>(n);
    y[0] = static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
      x[i] = points[i - 1].first;
      y[i] = points[i - 1].second;
    }
  }
  qw::Array<float> x, y;
  int n = 0;
};

// Five points from the upper trailing edge around the leading edge; the trailing edge open.
inline Contour FivePoints() {
  Contour c;
  c.Set({{1.0f, 0.0025f}, {0.5f, 0.06f}, {0.0f, 0.0f}, {0.5f, -0.04f}, {1.0f, -0.0025f}});
  return c;
}

// A symmetric section of `n` points (odd), cosine-spaced, leading edge at point (n + 1) / 2.
inline Contour Section(int n, bool closed = false) {
  Contour c;
  std::vector<std::pair<float, float>> p;
  const int per = (n - 1) / 2;
  const double pi = 4.0 * std::atan(1.0);
  for (int j = 1; j <= n; ++j) {
    int i = j <= per + 1 ? per + 1 - j : j - per - 1;
    double xi = 0.5 - 0.5 * std::cos(i * pi / per);
    double t = 0.6 * (0.2969 * std::sqrt(xi) - 0.126 * xi - 0.3516 * xi * xi +
                      0.2843 * xi * xi * xi - (closed ? 0.1036 : 0.1015) * xi * xi * xi * xi);
    p.push_back({static_cast<float>(xi), static_cast<float>(j <= per + 1 ? t : -t)});
  }
  c.Set(p);
  return c;
}

struct TestHost {
  qw::platform::ScriptedDialogs dialogs;
  qw::platform::RecordingSleeper sleeper;
  qw::platform::FixedRandom random;
  int events = 0, notices = 0, noticesClosed = 0;
  qw::CadHost host{dialogs, sleeper, random, [this] { ++events; }, [this] { ++notices; },
                   [this] { ++noticesClosed; }};
};

// ---- reading calls back out of a macro ----

struct MacroStatement {
  std::string text;  // the statement (continuation lines joined)
};

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t p = 0;
  while (p < text.size()) {
    size_t e = text.find("\r\n", p);
    if (e == std::string::npos) e = text.size();
    lines.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  return lines;
}

inline bool HasWord(const std::string& line, const std::string& name) {
  std::string esc;
  for (char c : name) esc += c == '.' ? std::string("\\.") : std::string(1, c);
  return std::regex_search(line, std::regex("(^|[^A-Za-z0-9_])" + esc + "([^A-Za-z0-9_]|$)"));
}

// The statements between the line `from` and the first line that trims to one of `to`, that
// name one of `members`, in order.
inline std::vector<std::string> CallStatements(const std::string& text, const std::string& from,
                                               const std::vector<std::string>& to,
                                               const std::vector<std::string>& members) {
  std::vector<std::string> out;
  bool inside = false;
  std::string pending;
  int depth = 0;
  for (const auto& line : SplitLines(text)) {
    if (!inside) {
      inside = line == from;
      continue;
    }
    std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (depth == 0 && std::find(to.begin(), to.end(), trimmed) != to.end()) break;
    pending += (pending.empty() ? "" : " ") + trimmed;
    bool quoted = false;
    for (char c : trimmed) {
      if (c == '"') quoted = !quoted;
      if (!quoted && (c == '(' || c == '[')) ++depth;
      if (!quoted && (c == ')' || c == ']')) --depth;
    }
    if (depth > 0) continue;
    for (const auto& m : members)
      if (HasWord(pending, m)) {
        out.push_back(pending);
        break;
      }
    pending.clear();
  }
  return out;
}

// Numbers and texts written after `name` in a statement.
inline void Arguments(const std::string& statement, const std::string& name,
                      std::vector<double>& numbers, std::vector<std::string>& texts) {
  std::smatch m;
  std::string esc;
  for (char c : name) esc += c == '.' ? std::string("\\.") : std::string(1, c);
  std::regex_search(statement, m, std::regex("(^|[^A-Za-z0-9_])" + esc + "([^A-Za-z0-9_]|$)"));
  std::string s = statement.substr(static_cast<size_t>(m.position(0) + m.length(0)) - (m[2].length()));
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '"') {
      std::string t;
      for (++i; i < s.size(); ++i) {
        if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') t += s[++i];
        else if (s[i] == '"') break;
        else t += s[i];
      }
      ++i;
      texts.push_back(t);
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
      if (i < s.size() && s[i] == '"') continue;  // u"..."
      std::smatch idx;  // an array element: pt(3)
      std::string rest = s.substr(i);
      if (std::regex_search(rest, idx, std::regex("^\\(\\d+\\)"))) i += idx.length(0);
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               ((c == '-' || c == '.') && i + 1 < s.size() &&
                (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '.'))) {
      char* end = nullptr;
      numbers.push_back(std::strtod(s.c_str() + i, &end));
      i = static_cast<size_t>(end - s.c_str());
      if (i < s.size() && s[i] == '#') ++i;
    } else {
      ++i;
    }
  }
}

// Checks that the macro's call statements are the recorded calls: same members, numbers and
// texts, same order.
inline void ExpectMacroReplays(const std::vector<qw::platform::CadCall>& calls,
                               const std::vector<std::string>& statements) {
  ASSERT_EQ(statements.size(), calls.size());
  for (size_t k = 0; k < calls.size(); ++k) {
    SCOPED_TRACE(statements[k]);
    ASSERT_TRUE(HasWord(statements[k], calls[k].name)) << calls[k].name;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    Arguments(statements[k], calls[k].name, numbers, texts);
    EXPECT_EQ(numbers, calls[k].numbers) << calls[k].name;
    EXPECT_EQ(texts, calls[k].texts) << calls[k].name;
  }
}

// Runs a program with an argument list (no shell); its exit status, -1 when it did not start.
inline int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A temporary folder of this test, removed with the object.
struct TempFolder {
  qw::test::TempFolder folder{"cad"};
  std::filesystem::path path = folder.path();
};

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace qwtest
