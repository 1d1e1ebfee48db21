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

// Every number of the lines still to come, as one stream.
std::vector<Value> NumberStream(LineReader& r) {
  std::vector<Value> values;
  std::string line;
  while (r.Next(line)) {
    for (std::string_view f : num::NumberFields(line)) {
      double v;
      if (!num::TryFileNumber(f, v))
        throw ReadFailure{"line " + std::to_string(r.lineNumber()) + " holds " + Quoted(f) +
                          ", which is not a number"};
      // Two values per point: a stream longer than the arrays can take is refused before it
      // fills memory.
      // (A Lednicer file may list its leading edge twice, and has its two counts.)
      if (values.size() >= 2 * static_cast<std::size_t>(kMaxRawPoints + 1) + 2)
        throw ReadFailure{TooMany()};
      values.push_back({v, r.lineNumber()});
    }
  }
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

void ReadLednicer(const std::vector<Value>& v, PointSet& p) {
  const int nu = static_cast<int>(v[0].v), nl = static_cast<int>(v[1].v);
  auto at = [&](int k, int c) { return Coordinate(v[2 + 2 * k + c].v, v[2 + 2 * k + c].line); };
  // The upper block runs from the leading edge to the trailing edge: taken backwards, so the
  // contour starts at the upper trailing edge. The lower block's leading-edge point is the
  // upper block's first one again when the two are equal.
  for (int k = nu - 1; k >= 0; --k) Append(p, at(k, 0), at(k, 1));
  int first = nu;
  if (at(nu, 0) == at(0, 0) && at(nu, 1) == at(0, 1)) ++first;
  for (int k = first; k < nu + nl; ++k) Append(p, at(k, 0), at(k, 1));
}

void ReadDat(const std::string& path, CoordinateFile& f) {
  LineReader r(path);
  if (!r.is_open()) throw ReadFailure{"the file cannot be opened"};
  std::string first;
  if (!r.Next(first)) throw ReadFailure{"the file is empty"};
  std::vector<Value> values;
  // A first line of exactly two numbers is a point: the file has no title line.
  const auto head = num::NumberFields(first);
  double a, b;
  if (head.size() == 2 && num::TryFileNumber(head[0], a) && num::TryFileNumber(head[1], b)) {
    f.title = FileName(path);
    values = {{a, 1}, {b, 1}};
  } else {
    f.title = first;
  }
  auto rest = NumberStream(r);
  values.insert(values.end(), rest.begin(), rest.end());

  if (LooksLednicer(values)) {
    f.layout = CoordinateLayout::LednicerDat;
    ReadLednicer(values, f.points);
  } else {
    f.layout = CoordinateLayout::SeligDat;
    if (values.size() % 2 != 0)
      throw ReadFailure{"it breaks off inside a point (line " + std::to_string(values.back().line) +
                        " holds an x without its y)"};
    for (std::size_t k = 0; k + 1 < values.size(); k += 2)
      Append(f.points, Coordinate(values[k].v, values[k].line),
             Coordinate(values[k + 1].v, values[k + 1].line));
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
  f.title = line;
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

bool Contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

void ReadDxf(const std::string& path, CoordinateFile& f) {
  LineReader r(path);
  if (!r.is_open()) throw ReadFailure{"the file cannot be opened"};
  f.layout = CoordinateLayout::Dxf;
  std::string line;
  auto next = [&] {
    if (!r.Next(line)) throw ReadFailure{"it breaks off: it ends without the line EOF"};
    return !Contains(line, "EOF");
  };
  auto number = [](const std::string& s, double& v) { return num::TryFileNumber(num::Trim(s), v); };
  static const char* const kHeaderPoints[] = {"EXT", "LIM", "INS", "UCS", "PUC", "PIN", "PEX", "PLI"};
  // A drawing split into sections gives its points from the ENTITIES section only: the
  // viewport table and the block definitions carry corners and base points that are no part
  // of the airfoil. A bare list of entities is read whole.
  bool sectioned = false, inEntities = false;
  while (next()) {
    const std::string word = num::Trim(line);
    if (word == "SECTION") {
      if (!next() || !next()) break;
      sectioned = true;
      inEntities = num::Trim(line) == "ENTITIES";
      continue;
    }
    if (word == "ENDSEC") {
      inEntities = false;
      continue;
    }
    if (sectioned && !inEntities) continue;
    // Header variables that carry a point ($EXTMIN, $LIMMAX, $INSBASE, ...): their group 10
    // and x value are passed over, so their points are not taken.
    if (std::any_of(std::begin(kHeaderPoints), std::end(kHeaderPoints),
                    [&](const char* k) { return Contains(line, k); })) {
      if (!next() || !next()) break;
    }
    double code;
    if (!number(line, code) || code != 10) continue;
    std::string xs, cs, ys;
    if (!next()) break;
    xs = line;
    if (!next()) break;
    cs = line;
    if (!next()) break;
    ys = line;
    double x, c, y;
    // A value line that happens to read 10 starts a triple that is no point; it is passed over.
    if (!number(cs, c) || c != 20 || !number(xs, x) || !number(ys, y)) continue;
    Append(f.points, Coordinate(x, r.lineNumber() - 2), Coordinate(y, r.lineNumber()));
  }
  f.title = "Imported_" + FileName(path);
  if (f.points.Count == 0) throw ReadFailure{"it holds no point (no group 10 followed by a group 20)"};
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
