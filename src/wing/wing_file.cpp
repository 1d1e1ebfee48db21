/*
 * Turns a WingFile into text lines and back, moves the five stored airfoils into and out of it,
 * and writes their store files. WingFileLines and ParseWingFile must walk the items in exactly the
 * same order with matching encodings: real values scaled by kWingFileScale, counters and choices
 * as plain numbers, and text as whole lines. ItemReader consumes one line per item and throws a
 * QwError naming the line on any fault, which ParseWingFile catches. WriteWingFile runs the same
 * parse on its own output before writing, so a file the reader refuses is never produced.
 */
#include "wing/wing_file.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "airfoils/store/store_files.h"
#include "common/numtext.h"
#include "common/qwerror.h"
#include "common/text_files.h"
#include "output/save_text.h"
#include "wing/wing_inputs.h"

namespace qw::wing {

namespace {

// Real values are multiplied by 1000000 before formatting, so 0.25 ft is written as 250000.
std::string Scaled(double v) { return num::FileNumberPoint(v * kWingFileScale); }
std::string Whole(long long v) { return num::FileNumber(v); }
// Coordinates are scaled the same way and formatted with at least ten digits, so 0.5 becomes
// 0000500000.
std::string Point(float v) { return num::FormatPoint(static_cast<double>(v) * kWingFileScale, "0000000000"); }

// Reads the items in order; every failure names its line.
class ItemReader {
 public:
  explicit ItemReader(const std::vector<std::string>& lines) : lines_(lines) {}

  const std::string& Line() {
    // Reading past the last line raises input-past-end, naming how many lines were read.
    if (next_ >= lines_.size()) Raise(err::kInputPastEnd, "Input past end of file (after line " + std::to_string(next_) + ")");
    return lines_[next_++];
  }
  std::string Text() { return Line(); }
  double Number() {
    const std::string& line = Line();
    const auto fields = num::NumberFields(line);
    double v = 0;
    // A line must hold exactly one number; two fields or non-numeric text is a type mismatch.
    if (fields.size() != 1 || !num::TryFileNumber(fields[0], v)) Fail(err::kTypeMismatch, "a number was expected");
    return v;
  }
  double Scaled() { return Number() / kWingFileScale; }
  // A real value of a box, within the box's rule.
  double Scaled(const BoxRule& r) {
    const double v = Scaled();
    if (!WithinRule(r, v)) Fail(err::kInvalidCall, RangeMessage(r));
    return v;
  }
  // A counter's whole number, within its box's rule.
  int Count(const BoxRule& r) {
    const double v = Number();
    if (!WithinRule(r, v)) Fail(err::kInvalidCall, RangeMessage(r));
    return static_cast<int>(v);
  }
  // A whole number within lo..hi (a real value is rounded as the window's controls take it).
  int Whole(double lo, double hi) {
    const double v = Number();
    // Accepts values up to half a unit outside the range and rounds half to even. With hi 90, 90.5
    // gives 90 and 90.6 is refused; 2.5 gives 2.
    if (!(v >= lo - 0.5 && v <= hi + 0.5)) Fail(err::kSubscript, "a value out of its range");
    return static_cast<int>(num::RoundHalfEven(v));
  }
  // The whole part of a number within lo..hi (a chooser's list index).
  int WholePart(double lo, double hi) {
    // Unlike Whole, the fraction is dropped before the range check instead of being rounded.
    const double v = num::IntPart(Number());
    if (!(v >= lo && v <= hi)) Fail(err::kSubscript, "a value out of its range");
    return static_cast<int>(v);
  }
  void Pair(float& x, float& y) {
    const auto fields = num::NumberFields(Line());
    double a = 0, b = 0;
    if (fields.size() != 2 || !num::TryFileNumber(fields[0], a) || !num::TryFileNumber(fields[1], b))
      Fail(err::kTypeMismatch, "two numbers were expected");
    // Coordinates are unscaled and checked as doubles first, then checked again after narrowing to
    // float, since the store files receive the float values.
    a /= kWingFileScale;
    b /= kWingFileScale;
    // The store files take them next: the store reader's rule.
    if (!StoreCoordinateInRange(a) || !StoreCoordinateInRange(b)) Fail(err::kOverflow, "a coordinate out of range");
    x = static_cast<float>(a);
    y = static_cast<float>(b);
    if (!StoreKeepsCoordinate(x) || !StoreKeepsCoordinate(y)) Fail(err::kOverflow, "a coordinate out of range");
  }
  [[noreturn]] void Fail(int number, const std::string& what) {
    // next_ has already moved past the offending line, so it equals that line's 1-based number.
    Raise(number, ClassicDescription(number) + " (line " + std::to_string(next_) + ": " + what + ")");
  }

 private:
  // Refers to the caller's vector, which must outlive the reader.
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

}  // namespace

void CopyStoredAirfoils(const StoredAirfoils& stored, WingFile& file) {
  for (int s = 0; s < kWingFileSlots; ++s) {
    WingFileAirfoil& a = file.airfoils[s];
    a.name = stored.MyAirfoilNames(s);
    // Counts outside 0..1005 are clamped, and the stored points are read from index 1.
    const int n = std::clamp(stored.MyAirfoilCounts(s), 0, kWingFileMaxPoints);
    a.x.assign(n, 0.0f);
    a.y.assign(n, 0.0f);
    for (int j = 1; j <= n; ++j) {
      a.x[j - 1] = stored.MyAirfoilX(s, j);
      a.y[j - 1] = stored.MyAirfoilY(s, j);
    }
  }
}

void CommitStoredAirfoils(const WingFile& file, StoredAirfoils& stored) {
  for (int s = 0; s < kWingFileSlots; ++s) {
    const WingFileAirfoil& a = file.airfoils[s];
    const int n = static_cast<int>(a.x.size());
    stored.MyAirfoilNames[s] = a.name;
    stored.MyAirfoilCounts[s] = n;
    // Element 0 of each coordinate row holds the point count as a float, ahead of points 1..n.
    stored.MyAirfoilX(s, 0) = static_cast<float>(n);
    stored.MyAirfoilY(s, 0) = static_cast<float>(n);
    for (int j = 1; j <= n; ++j) {
      stored.MyAirfoilX(s, j) = a.x[j - 1];
      stored.MyAirfoilY(s, j) = a.y[j - 1];
    }
  }
}

std::vector<std::string> WingFileLines(const WingFile& f) {
  using save::OneLine;
  std::vector<std::string> l;
  l.push_back(OneLine(f.name));
  l.push_back(Whole(f.pitch));
  l.push_back(Whole(f.yaw));
  // This order is the file format. ParseWingFile reads the same items in the same order, so any
  // change must be made in both.
  for (double v : {f.altitude, f.reynolds, f.velocity, f.dihedral, f.teThickness}) l.push_back(Scaled(v));
  for (const auto* group : {&f.offset, &f.incidence, &f.chord, &f.buttline})
    for (double v : *group) l.push_back(Scaled(v));
  for (int c : f.checkState) l.push_back(Whole(c));
  for (const std::string& e : f.chooserEntries) l.push_back(OneLine(e));
  for (int s : f.selection) l.push_back(Whole(s));
  l.push_back(Whole(f.flow3d));
  l.push_back(Scaled(f.oswald));
  l.push_back(Scaled(f.aoa));
  l.push_back(Whole(f.momentReference));
  l.push_back(Scaled(f.vehicleWeight));
  l.push_back(Scaled(f.clMax));
  for (const std::string* t : {&f.plot3dPath, &f.cmarcPath, &f.slicePath}) l.push_back(OneLine(*t));
  l.push_back(Scaled(f.sliceButtline));
  // The two counters are written unscaled, matching Count when reading.
  l.push_back(num::General(static_cast<long long>(f.sliceCount)));
  l.push_back(num::General(static_cast<long long>(f.pointTotal)));
  for (const WingFileAirfoil& a : f.airfoils) {
    l.push_back(OneLine(a.name));
    // The point count is followed by one line per point, holding x and y.
    l.push_back(Whole(static_cast<long long>(a.x.size())));
    for (std::size_t j = 0; j < a.x.size(); ++j) l.push_back(save::Zones({Point(a.x[j]), Point(a.y[j])}));
  }
  return l;
}

Outcome ParseWingFile(const std::vector<std::string>& lines, WingFile& f) {
  ItemReader r(lines);
  try {
    f.name = r.Text();
    // Pitch is accepted within -90..0 and yaw within -90..90, each rounded to whole degrees.
    f.pitch = r.Whole(-90, 0);
    f.yaw = r.Whole(-90, 90);
    f.altitude = r.Scaled(rule::Altitude);
    f.reynolds = r.Scaled(rule::Reynolds);
    f.velocity = r.Scaled(rule::Velocity);
    f.dihedral = r.Scaled(rule::Dihedral);
    f.teThickness = r.Scaled(rule::TEThickness);
    for (auto [group, rule] : {std::pair{&f.offset, &rule::Offset}, {&f.incidence, &rule::Incidence},
                               {&f.chord, &rule::Chord}, {&f.buttline, &rule::Buttline}})
      for (double& v : *group) v = r.Scaled(*rule);
    // The check states and the moment reference accept any 16-bit value, while flow3d is reduced
    // to 0 or 1.
    for (int& c : f.checkState) c = r.Whole(-32768, 32767);
    for (std::string& e : f.chooserEntries) e = r.Text();
    // Selections are list indices from -1 (none) to kWingFileSlots - 1.
    for (int& s : f.selection) s = r.WholePart(-1, kWingFileSlots - 1);
    f.flow3d = r.Whole(-32768, 32767) != 0 ? 1 : 0;
    f.oswald = r.Scaled(rule::Oswald);
    f.aoa = r.Scaled(rule::RootAngle);
    f.momentReference = r.Whole(-32768, 32767);
    f.vehicleWeight = r.Scaled(rule::VehicleWeight);
    f.clMax = r.Scaled(rule::CLMax);
    for (std::string* t : {&f.plot3dPath, &f.cmarcPath, &f.slicePath}) *t = r.Text();
    f.sliceButtline = r.Scaled(rule::SliceButtline);
    f.sliceCount = r.Count(rule::SectionsBetween);
    f.pointTotal = r.Count(rule::PointTotal);
    for (WingFileAirfoil& a : f.airfoils) {
      a.name = r.Text();
      // An airfoil holds 0 to 1005 points, each x-y pair on its own line.
      const int n = r.Whole(0, kWingFileMaxPoints);
      a.x.assign(n, 0.0f);
      a.y.assign(n, 0.0f);
      for (int j = 0; j < n; ++j) r.Pair(a.x[j], a.y[j]);
    }
  } catch (const QwError& e) {
    // Every reader fault is reported under the import routine's name.
    return Outcome::FromError(e, "cmdImport_Click");
  }
  return Outcome::Ok();
}

Outcome ReadWingFile(const std::string& path, WingFile& file) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Outcome::FromError(QwError(err::kFileNotFound, ClassicDescription(err::kFileNotFound)), "cmdImport_Click");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Lines are read in binary mode with a trailing CR dropped, so CR LF and LF files parse alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return ParseWingFile(lines, file);
}

Outcome WriteWingFile(const std::string& path, const WingFile& file) {
  const std::vector<std::string> lines = WingFileLines(file);
  // What the reader would refuse is never written.
  WingFile check;
  // Parsing the lines just produced catches any value the reader would refuse, such as an
  // out-of-range box value.
  Outcome readable = ParseWingFile(lines, check);
  if (!readable) {
    // The parse failure keeps its message but is reported under the export routine's name.
    readable.routine = "cmdExport_Click";
    return readable;
  }
  return WriteTextFileReplacing(path, lines);
}

Outcome WriteWingFileStore(const WingFile& file, const std::string& dataFolder) {
  // All five are written beside their targets first, so that a failure leaves every store
  // file as it was; only then are they renamed into place.
  std::array<std::unique_ptr<PendingTextFile>, kWingFileSlots> pending;
  for (int s = 0; s < kWingFileSlots; ++s) {
    const WingFileAirfoil& a = file.airfoils[s];
    // Each store file gets a pending file with the suffix .import. The first write failure returns
    // before any commit.
    pending[s] = std::make_unique<PendingTextFile>(".import");
    const Outcome o = pending[s]->Write(
        StoreFilePath(dataFolder, s),
        QwStoreLines(save::OneLine(a.name), num::FileNumber(static_cast<long long>(a.x.size())), a.x.data(),
                     a.y.data(), static_cast<int>(a.x.size())));
    if (!o) return o;
  }
  for (auto& p : pending)
    if (const Outcome o = p->Commit(); !o) return o;
  return Outcome::Ok();
}

}  // namespace qw::wing
