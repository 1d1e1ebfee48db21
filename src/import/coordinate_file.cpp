#include "import/coordinate_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

#include "common/numtext.h"

namespace qw {

namespace fs = std::filesystem;

namespace {

// No coordinate file has lines this long; a longer one is not a coordinate file, and reading
// it whole would only exhaust memory.
constexpr std::size_t kMaxLineLength = 1 << 20;

// Why a reading stopped; turned into the outcome's message with the file's name.
struct ReadFailure {
  std::string reason;
};

// Lines of a text file ended by CR LF, LF or a lone CR, without their ends.
class LineReader {
 public:
  explicit LineReader(const std::string& path) : in_(path, std::ios::binary) {}
  bool is_open() const { return in_.is_open(); }
  int lineNumber() const { return line_; }

  bool Next(std::string& out) {
    out.clear();
    if (done_) return false;
    int c;
    bool any = false;
    while ((c = in_.get()) != std::char_traits<char>::eof()) {
      any = true;
      if (c == '\n') break;
      if (c == '\r') {
        if (in_.peek() == '\n') in_.get();
        break;
      }
      if (out.size() >= kMaxLineLength)
        throw ReadFailure{"line " + std::to_string(line_ + 1) + " is too long for a coordinate file"};
      out += static_cast<char>(c);
    }
    if (!any) {
      done_ = true;
      if (in_.bad()) throw ReadFailure{"the file cannot be read to its end"};
      return false;
    }
    ++line_;
    if (line_ == 1 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);  // UTF-8 mark
    return true;
  }

 private:
  std::ifstream in_;
  int line_ = 0;
  bool done_ = false;
};

std::string Quoted(std::string_view s) {
  constexpr std::size_t kShown = 40;
  std::string t(s.substr(0, kShown));
  if (s.size() > kShown) t += "...";
  return "\"" + t + "\"";
}

// A coordinate as the arrays hold it: single precision, finite.
float Coordinate(double v, int line) {
  if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
    throw ReadFailure{"line " + std::to_string(line) + " holds a value too large for a coordinate"};
  return static_cast<float>(v);
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

Outcome Failure(const std::string& path, const std::string& reason) {
  return Outcome::Failure("The file " + path + " cannot be imported: " + reason + ".", 0,
                          "ReadCoordinateFile");
}

std::string TooMany() {
  return "it holds more than " + std::to_string(kMaxRawPoints) + " points, the most the importer takes";
}

void Append(PointSet& p, float x, float y) {
  if (p.Count >= kMaxRawPoints) throw ReadFailure{TooMany()};
  ++p.Count;
  p.X[p.Count] = x;
  p.Y[p.Count] = y;
}

struct Value {
  double v;
  int line;
};

// A title as the program shows it: UTF-8. A file written with a Windows code page (a degree
// sign or an accented name as one byte) is taken as Windows-1252, so no title reaches the
// screen as replacement characters.
std::string TitleText(const std::string& bytes) {
  auto valid = [&] {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      std::size_t extra;
      if (c < 0x80) extra = 0;
      else if (c >= 0xC2 && c <= 0xDF) extra = 1;
      else if (c >= 0xE0 && c <= 0xEF) extra = 2;
      else if (c >= 0xF0 && c <= 0xF4) extra = 3;
      else return false;
      if (i + extra >= bytes.size() && extra > 0) return false;
      for (std::size_t k = 1; k <= extra; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
      i += extra + 1;
    }
    return true;
  };
  if (valid()) return bytes;
  // 0x80..0x9F of Windows-1252 (0 where it has no character: kept as '?').
  static const char16_t k1252[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
                                     0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
  std::string out;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    char32_t u = c;
    if (c >= 0x80 && c < 0xA0) u = k1252[c - 0x80] ? k1252[c - 0x80] : U'?';
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

std::string Lines(int n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

// The numbers of a line when every field of it is one; false for a line that holds anything
// else (a word, a web address).
bool NumbersOf(std::string_view line, std::vector<double>& out) {
  out.clear();
  for (std::string_view f : num::NumberFields(line)) {
    double v;
    if (!num::TryFileNumber(f, v)) return false;
    out.push_back(v);
  }
  return true;
}

// The numbers of a DAT file after its header, as one stream, up to the first line that is not
// numbers. Lines not read (that line and every non-empty one after it) go into the notes.
std::vector<Value> NumberStream(LineReader& r, std::vector<Value> values, CoordinateFile& f) {
  std::string line;
  std::vector<double> nums;
  int skipped = 0;
  while (r.Next(line)) {
    if (num::NumberFields(line).empty()) continue;  // an empty line
    if (!NumbersOf(line, nums)) {
      if (values.empty()) {  // a header comment between the title and the points
        ++skipped;
        continue;
      }
      const int stop = r.lineNumber();
      const std::string first = num::Trim(line);
      int notRead = 1;
      while (r.Next(line))
        if (!num::NumberFields(line).empty()) ++notRead;
      f.notes.push_back(Lines(notRead) + " after the last point " + (notRead == 1 ? "was" : "were") +
                        " not read (from line " + std::to_string(stop) + ": " + Quoted(first) + ").");
      break;
    }
    for (double v : nums) {
      // Two values per point: a stream longer than the arrays can take is refused before it
      // fills memory. (A Lednicer file may list its leading edge twice, and has its two counts.)
      if (values.size() >= 2 * static_cast<std::size_t>(kMaxRawPoints + 1) + 2)
        throw ReadFailure{TooMany()};
      values.push_back({v, r.lineNumber()});
    }
  }
  if (skipped > 0)
    f.notes.insert(f.notes.begin(), Lines(skipped) + " between the title and the first point " +
                                        (skipped == 1 ? "was" : "were") + " skipped.");
  return values;
}

bool IsWholeCount(double v) { return v >= 2 && v <= kMaxRawPoints + 1 && v == std::floor(v); }

// The two leading values are the point counts of an upper and a lower block that the rest of
// the stream holds exactly.
bool LooksLednicer(const std::vector<Value>& v) {
  if (v.size() < 2 || !IsWholeCount(v[0].v) || !IsWholeCount(v[1].v)) return false;
  const std::size_t nu = static_cast<std::size_t>(v[0].v), nl = static_cast<std::size_t>(v[1].v);
  return v.size() - 2 == 2 * (nu + nl);
}

struct XY {
  float x, y;
};

// The two surfaces, each from the leading edge to the trailing edge, as one contour from the
// upper trailing edge round the nose. The lower block's leading-edge point is the upper
// block's first one again when the two are equal.
void AppendTwoBlocks(const std::vector<XY>& upper, const std::vector<XY>& lower, PointSet& p) {
  for (auto k = upper.size(); k-- > 0;) Append(p, upper[k].x, upper[k].y);
  std::size_t first = 0;
  if (!lower.empty() && !upper.empty() && lower[0].x == upper[0].x && lower[0].y == upper[0].y) ++first;
  for (std::size_t k = first; k < lower.size(); ++k) Append(p, lower[k].x, lower[k].y);
}

std::vector<XY> Pairs(const std::vector<Value>& v, std::size_t from, std::size_t count) {
  std::vector<XY> out;
  for (std::size_t k = 0; k < count; ++k) {
    const Value& a = v[from + 2 * k];
    const Value& b = v[from + 2 * k + 1];
    out.push_back({Coordinate(a.v, a.line), Coordinate(b.v, b.line)});
  }
  return out;
}

void ReadLednicer(const std::vector<Value>& v, PointSet& p) {
  const auto nu = static_cast<std::size_t>(v[0].v), nl = static_cast<std::size_t>(v[1].v);
  AppendTwoBlocks(Pairs(v, 2, nu), Pairs(v, 2 + 2 * nu, nl), p);
}

// Where the points run twice from the leading edge to the trailing edge (x rising, a jump back
// to the leading edge, rising again): the index of the second run's first point; 0 when the
// points are in any other order.
std::size_t SecondBlock(const std::vector<XY>& pts) {
  if (pts.size() < 4) return 0;
  float lo = pts[0].x, hi = pts[0].x;
  for (const XY& q : pts) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
  const double chord = static_cast<double>(hi) - lo;
  if (!(chord > 0)) return 0;
  std::size_t split = 0;
  for (std::size_t k = 1; k < pts.size(); ++k)
    if (pts[k].x < pts[k - 1].x) {
      if (split != 0) return 0;  // x falls more than once: not two rising blocks
      split = k;
    }
  if (split < 2 || pts.size() - split < 2) return 0;
  // Each run starts at the leading edge and reaches the trailing edge.
  auto near = [&](float x, float to, double share) { return std::fabs(static_cast<double>(x) - to) <= share * chord; };
  if (!near(pts[0].x, lo, 0.01) || !near(pts[split].x, lo, 0.01)) return 0;
  if (!near(pts[split - 1].x, hi, 0.1) || !near(pts.back().x, hi, 0.1)) return 0;
  return split;
}

void ReadDat(const std::string& path, CoordinateFile& f) {
  LineReader r(path);
  if (!r.is_open()) throw ReadFailure{"the file cannot be opened"};
  std::string first;
  if (!r.Next(first)) throw ReadFailure{"the file is empty"};
  std::vector<Value> values;
  // A first line of exactly two numbers is a point: the file has no title line.
  std::vector<double> head;
  if (NumbersOf(first, head) && head.size() == 2) {
    f.title = FileName(path);
    values = {{head[0], 1}, {head[1], 1}};
  } else {
    f.title = TitleText(first);
  }
  values = NumberStream(r, std::move(values), f);
  // A stray value after the last point has no partner in any layout: it goes before the layout
  // is decided, so a two-block file with one reads as it does without it.
  if (values.size() % 2 != 0) {
    f.notes.push_back("The last value (line " + std::to_string(values.back().line) +
                      ") has no partner and was not read.");
    values.pop_back();
  }

  if (LooksLednicer(values)) {
    f.layout = CoordinateLayout::LednicerDat;
    ReadLednicer(values, f.points);
  } else {
    const std::vector<XY> pts = Pairs(values, 0, values.size() / 2);
    if (const std::size_t split = SecondBlock(pts)) {
      f.layout = CoordinateLayout::TwoBlockDat;
      // Of the two runs, the one lying higher is the upper surface.
      double first = 0, second = 0;
      for (std::size_t k = 0; k < pts.size(); ++k) (k < split ? first : second) += pts[k].y;
      std::vector<XY> a(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(split));
      std::vector<XY> b(pts.begin() + static_cast<std::ptrdiff_t>(split), pts.end());
      const bool firstUpper = first / static_cast<double>(a.size()) >= second / static_cast<double>(b.size());
      AppendTwoBlocks(firstUpper ? a : b, firstUpper ? b : a, f.points);
      f.notes.push_back("The points run twice from the leading edge to the trailing edge: read as the " +
                        std::string(firstUpper ? "upper, then the lower" : "lower, then the upper") +
                        " surface.");
    } else {
      f.layout = CoordinateLayout::SeligDat;
      for (const XY& q : pts) Append(f.points, q.x, q.y);
    }
  }
  if (f.points.Count == 0) throw ReadFailure{"it holds no point"};
}

void ReadQw(const std::string& path, CoordinateFile& f) {
  LineReader r(path);
  if (!r.is_open()) throw ReadFailure{"the file cannot be opened"};
  std::string line;
  auto need = [&](const char* what) {
    if (!r.Next(line)) throw ReadFailure{std::string("it ends before ") + what};
  };
  need("its title");
  need("its title");
  need("its title");
  f.title = TitleText(line);
  f.layout = CoordinateLayout::QwSave;
  need("its point count");
  need("its point count");
  auto firstNumber = [&](const char* what) {
    const auto fs = num::NumberFields(line);
    double v;
    if (fs.empty() || !num::TryFileNumber(fs[0], v))
      throw ReadFailure{"line " + std::to_string(r.lineNumber()) + " should hold " + what +
                        " but holds " + Quoted(line)};
    return v;
  };
  const double count = firstNumber("the point count");
  if (count != std::floor(count))
    throw ReadFailure{"its point count " + Quoted(num::Trim(line)) + " is not a whole number"};
  if (count < 1) throw ReadFailure{"it holds no point (its point count is " + num::Trim(line) + ")"};
  if (count > kMaxRawPoints) throw ReadFailure{TooMany()};
  const int n = static_cast<int>(count);
  need("its decimal shift");
  need("its decimal shift");
  const double shift = firstNumber("the decimal shift");
  // The save writes 6; a shift outside a few digits either way would turn every field into
  // zero or infinity.
  if (shift != std::floor(shift) || std::fabs(shift) > 20)
    throw ReadFailure{"its decimal shift " + Quoted(num::Trim(line)) + " is not a whole number from -20 to 20"};
  const double scale = std::pow(10.0, shift);

  std::vector<Value> values;
  while (static_cast<int>(values.size()) < 2 * n && r.Next(line)) {
    for (std::string_view fd : num::NumberFields(line)) {
      if (static_cast<int>(values.size()) == 2 * n) break;
      double v;
      if (!num::TryFileNumber(fd, v)) {
        std::string why = "line " + std::to_string(r.lineNumber()) + " holds " + Quoted(fd) +
                          ", which is not a number";
        if (values.empty() && line.rfind("//", 0) == 0)
          why += " (a stored-airfoil file: the importer reads the layout the airfoil save writes)";
        throw ReadFailure{why};
      }
      values.push_back({v, r.lineNumber()});
    }
  }
  if (static_cast<int>(values.size()) < 2 * n)
    throw ReadFailure{"it breaks off after " + std::to_string(values.size() / 2) + " of its " +
                      std::to_string(n) + " points"};
  for (int k = 0; k < n; ++k)
    Append(f.points, Coordinate(values[2 * k].v / scale, values[2 * k].line),
           Coordinate(values[2 * k + 1].v / scale, values[2 * k + 1].line));
}

// ---- DXF ------------------------------------------------------------------------------------

// One entity of a drawing that carries points, or entities joined into one (LINE entities end
// to end, a run of POINT entities).
struct DxfCarrier {
  std::string kind;  // the entity type
  std::vector<XY> points;
  int entities = 1;  // how many entities of the drawing it stands for
  bool tooMany = false;
};

bool IsRectangle(std::vector<XY> p) {
  if (p.size() == 5 && p[4].x == p[0].x && p[4].y == p[0].y) p.pop_back();
  if (p.size() != 4) return false;
  // A parallelogram (the diagonals halve each other) whose diagonals are equal.
  auto d = [](XY a, XY b) { return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y); };
  const double size = std::max(d(p[0], p[2]), d(p[1], p[3]));
  if (!(size > 0)) return false;
  const double tol = 1e-6 * size;
  const double mx = (static_cast<double>(p[0].x) + p[2].x) - (static_cast<double>(p[1].x) + p[3].x);
  const double my = (static_cast<double>(p[0].y) + p[2].y) - (static_cast<double>(p[1].y) + p[3].y);
  return std::fabs(mx) <= tol && std::fabs(my) <= tol && std::fabs(d(p[0], p[2]) - d(p[1], p[3])) <= tol;
}

void Extent(const std::vector<XY>& p, double& dx, double& dy) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const XY& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  dx = static_cast<double>(x1) - x0;
  dy = static_cast<double>(y1) - y0;
}

// The airfoil among several carriers: the most points of those longer in x than in y, never a
// rectangle; ties go to the longer in x, then to the first.
std::size_t ChooseAirfoil(const std::vector<DxfCarrier>& c) {
  auto better = [&](std::size_t a, std::size_t b) {  // a before b?
    if (c[a].points.size() != c[b].points.size()) return c[a].points.size() > c[b].points.size();
    double ax, ay, bx, by;
    Extent(c[a].points, ax, ay);
    Extent(c[b].points, bx, by);
    return ax > bx;
  };
  for (int pass = 0; pass < 3; ++pass) {
    std::size_t best = c.size();
    for (std::size_t k = 0; k < c.size(); ++k) {
      double dx, dy;
      Extent(c[k].points, dx, dy);
      const bool rect = IsRectangle(c[k].points);
      if ((pass == 0 && (rect || !(dx > dy))) || (pass == 1 && rect)) continue;
      if (best == c.size() || better(k, best)) best = k;
    }
    if (best != c.size()) return best;
  }
  return 0;
}

std::string Entities(int n) { return std::to_string(n) + (n == 1 ? " other entity" : " other entities"); }

std::string Described(const DxfCarrier& c) {
  const std::string points = std::to_string(c.points.size()) + " points";
  if (c.kind == "LINE")
    return c.entities == 1 ? "a LINE (2 points)" : std::to_string(c.entities) + " LINE entities joined end to end (" + points + ")";
  if (c.kind == "POINT") return std::to_string(c.entities) + " POINT entities";
  return "the " + c.kind + " of " + points;
}

void ReadDxf(const std::string& path, CoordinateFile& f) {
  LineReader r(path);
  if (!r.is_open()) throw ReadFailure{"the file cannot be opened"};
  f.layout = CoordinateLayout::Dxf;

  std::vector<DxfCarrier> carriers;
  int others = 0;             // entities that carry no airfoil points (text, circles, ...)
  std::string type;           // the entity being read
  bool inPolyline = false;    // between a POLYLINE and its SEQEND
  bool sectioned = false, inEntities = false, sectionName = false, eof = false;
  bool lineOpen = false;      // the last entity was a LINE that may go on
  XY lineEnd{0, 0}, start{0, 0}, end{0, 0};
  bool haveStart[2] = {false, false}, haveEnd[2] = {false, false};
  double pendingX = 0;
  bool pending = false;       // a vertex's x waiting for its y
  int xLine = 0;

  auto add = [&](DxfCarrier& c, XY q) {
    if (c.points.size() >= static_cast<std::size_t>(kMaxRawPoints)) {
      c.tooMany = true;
      return;
    }
    c.points.push_back(q);
  };
  // The end of the entity being read: a LINE joins the chain or starts one.
  auto finish = [&] {
    if (type == "LINE") {
      if (haveStart[0] && haveStart[1] && haveEnd[0] && haveEnd[1]) {
        if (lineOpen && start.x == lineEnd.x && start.y == lineEnd.y) {
          add(carriers.back(), end);
          ++carriers.back().entities;
        } else {
          carriers.push_back({"LINE", {start, end}});
        }
        lineEnd = end;
        lineOpen = true;
        return;
      }
      ++others;
    }
    if (type != "VERTEX" && type != "SEQEND") lineOpen = false;
  };

  std::string codeText, value;
  while (true) {
    if (!r.Next(codeText)) break;
    const int codeLine = r.lineNumber();
    if (!r.Next(value)) break;
    double code;
    if (!num::TryFileNumber(num::Trim(codeText), code) || code != std::floor(code))
      throw ReadFailure{"line " + std::to_string(codeLine) + " should hold a group code but holds " +
                        Quoted(num::Trim(codeText))};
    const std::string word = num::Trim(value);
    if (code == 0) {
      finish();
      pending = false;
      if (word == "EOF") {
        eof = true;
        break;
      }
      if (word == "SECTION") {
        sectionName = true;
        type.clear();
        continue;
      }
      if (word == "ENDSEC") {
        inEntities = false;
        type.clear();
        continue;
      }
      type = (sectioned && !inEntities) ? std::string() : word;
      if (type.empty()) continue;
      if (type != "VERTEX" && type != "SEQEND") inPolyline = false;
      haveStart[0] = haveStart[1] = haveEnd[0] = haveEnd[1] = false;
      if (type == "LWPOLYLINE" || type == "SPLINE") {
        carriers.push_back({type, {}});
      } else if (type == "POLYLINE") {
        carriers.push_back({type, {}});
        inPolyline = true;  // its own point is no vertex; the VERTEX entities are
      } else if (type == "POINT") {
        if (carriers.empty() || carriers.back().kind != "POINT" || !carriers.back().entities)
          carriers.push_back({"POINT", {}, 0});
        ++carriers.back().entities;
      } else if (type == "SEQEND") {
        inPolyline = false;
      } else if (type != "LINE" && !(type == "VERTEX" && inPolyline)) {
        ++others;
      }
      continue;
    }
    if (code == 2 && sectionName) {
      sectionName = false;
      sectioned = true;
      inEntities = word == "ENTITIES";
      continue;
    }
    if (type.empty()) continue;
    if (code != 10 && code != 20 && code != 11 && code != 21) continue;
    double v;
    if (!num::TryFileNumber(word, v))
      throw ReadFailure{"line " + std::to_string(r.lineNumber()) + " holds " + Quoted(word) +
                        ", which is not a coordinate"};
    const float c = Coordinate(v, r.lineNumber());
    if (type == "LINE") {
      const bool atStart = code == 10 || code == 20;
      const int k = code == 10 || code == 11 ? 0 : 1;
      XY& q = atStart ? start : end;
      (k == 0 ? q.x : q.y) = c;
      (atStart ? haveStart : haveEnd)[k] = true;
      continue;
    }
    const bool vertexEntity = type == "LWPOLYLINE" || type == "SPLINE" || type == "POINT" ||
                              (type == "VERTEX" && inPolyline);
    if (!vertexEntity || code == 11 || code == 21) continue;
    // A vertex is its group 10 followed by its group 20.
    if (code == 10) {
      pendingX = v;
      pending = true;
      xLine = r.lineNumber();
    } else if (pending) {
      add(carriers.back(), {Coordinate(pendingX, xLine), c});
      pending = false;
    }
  }
  if (!eof) finish();
  f.title = "Imported_" + FileName(path);

  std::erase_if(carriers, [](const DxfCarrier& c) { return c.points.empty(); });
  if (carriers.empty()) throw ReadFailure{"it holds no point (no entity with a group 10 followed by a group 20)"};
  const std::size_t k = carriers.size() == 1 ? 0 : ChooseAirfoil(carriers);
  const DxfCarrier& taken = carriers[k];
  if (taken.tooMany) throw ReadFailure{TooMany()};
  for (const XY& q : taken.points) Append(f.points, q.x, q.y);
  int passed = others;
  for (std::size_t j = 0; j < carriers.size(); ++j)
    if (j != k) passed += carriers[j].entities;
  if (passed > 0)
    f.notes.push_back("Taken as the airfoil: " + Described(taken) + "; " + Entities(passed) + " passed over.");
  if (!eof) f.notes.push_back("The file ends without its EOF line; the points up to its end were read.");
}

std::string UpperExtension(const std::string& path) {
  std::string last = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return last;
}

template <class Reader>
CoordinateFile Read(const std::string& path, Reader reader) {
  CoordinateFile f;
  try {
    reader(path, f);
  } catch (const ReadFailure& e) {
    f.outcome = Failure(path, e.reason);
    f.points.Count = 0;
  } catch (const QwError& e) {
    f.outcome = Failure(path, ErrorText(e));
    f.points.Count = 0;
  }
  return f;
}

}  // namespace

CoordinateFile ReadDatFile(const std::string& path) { return Read(path, ReadDat); }
CoordinateFile ReadQwSaveFile(const std::string& path) { return Read(path, ReadQw); }
CoordinateFile ReadDxfFile(const std::string& path) { return Read(path, ReadDxf); }

CoordinateFile ReadCoordinateFile(const std::string& path) {
  const std::string ext = UpperExtension(path);
  if (ext == "DAT" || ext == "IMP") return ReadDatFile(path);
  if (ext == ".QW") return ReadQwSaveFile(path);
  if (ext == "DXF") return ReadDxfFile(path);
  CoordinateFile f;
  f.layout = CoordinateLayout::Refused;
  f.outcome = Outcome::Failure(kRefusedExtensionMessage, 0, "ReadCoordinateFile");
  return f;
}

int RemoveDuplicatePoints(int& count, Array<float>& x, Array<float>& y) {
  float maxX = -10000.0f;
  for (int i = 1; i <= count; ++i)
    if (x[i] > maxX) maxX = x[i];
  // Removing the later of each equal pair and starting over, as often as pairs are found,
  // keeps exactly the first of every group; one pass that compares each point with those
  // kept before it gives the same result in quadratic time.
  int kept = 0;
  for (int j = 1; j <= count; ++j) {
    bool repeat = false;
    if (x[j] != maxX)
      for (int i = 1; i <= kept && !repeat; ++i) repeat = x[i] == x[j] && y[i] == y[j];
    if (repeat) continue;
    ++kept;
    x[kept] = x[j];
    y[kept] = y[j];
  }
  const int removed = count - kept;
  count = kept;
  return removed;
}

}  // namespace qw
