#include "airfoils/store/store_files.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/numtext.h"
#include "common/text_files.h"

namespace qw {

namespace fs = std::filesystem;

const float kDefaultStoreX[kDefaultStorePoints] = {
    1.0f,     0.84454f, 0.69214f, 0.54677f, 0.41226f, 0.29126f, 0.188f,
    0.10548f, 0.04586f, 0.0105f,  0.0f,     0.01412f, 0.05202f, 0.11249f,
    0.19393f, 0.29447f, 0.4121f,  0.54516f, 0.68971f, 0.84245f, 0.99983f};
const float kDefaultStoreY[kDefaultStorePoints] = {
    0.00126f, 0.030321f, 0.05278f,  0.06862f,  0.07754f,  0.07854f, 0.07128f,
    0.05756f, 0.03968f,  0.01993f,  0.0f,      -0.0175f,  -0.03049f, -0.03873f,
    -0.0422f, -0.04142f, -0.03756f, -0.03099f, -0.02219f, -0.01218f, -0.00126f};

std::string AirfoilChooserEntry(const StoredAirfoils& st, int index) {
  if (index == kStoredSlots) return kCurrentAirfoilEntry;
  return "MyAirfoil_" + std::to_string(index + 1) + ": " + st.MyAirfoilNames(index);
}

std::string StoreFilePath(const std::string& dataFolder, int k) {
  return (fs::path(dataFolder) / ("MyAirfoil" + std::to_string(k) + ".qw")).string();
}

std::string QwPointField(double v, int shift) {
  return num::Format(v * std::pow(10.0, shift), "0000000");
}

std::vector<std::string> QwStoreLines(const std::string& title, const std::string& countLine,
                                      const float* x, const float* y, int n, int shift) {
  std::vector<std::string> lines = {"qw_format",
                                    "//TITLE",
                                    title,
                                    "//NUMBER OF COORDINATE SETS",
                                    countLine,
                                    "//NUMBER OF DECIMAL PLACE SHIFTS",
                                    num::FileNumber(static_cast<long long>(shift)),
                                    "//LIST OF X AND Y COORDINATES"};
  for (int i = 0; i < n; ++i)
    lines.push_back(QwPointField(x[i], shift) + "    " + QwPointField(y[i], shift));
  return lines;
}

namespace {

// Puts the default contour into the active pair (ActiveAirfoilX/Y 1..21, 21 in element 0) only
// while it holds no airfoil (a first start): the user's airfoil is never replaced behind its
// name and windows.
void PutDefaultIntoEmptyCurrentAirfoil(CurrentAirfoil& a) {
  if (a.ActiveAirfoilX[0] >= 1.0f) return;
  a.ActiveAirfoilX[0] = static_cast<float>(kDefaultStorePoints);
  a.ActiveAirfoilY[0] = static_cast<float>(kDefaultStorePoints);
  for (int i = 1; i <= kDefaultStorePoints; ++i) {
    a.ActiveAirfoilX[i] = kDefaultStoreX[i - 1];
    a.ActiveAirfoilY[i] = kDefaultStoreY[i - 1];
  }
}

}  // namespace

Outcome WriteDefaultStoreFiles(CurrentAirfoil& a, const std::string& dataFolder) {
  PutDefaultIntoEmptyCurrentAirfoil(a);
  auto lines = QwStoreLines(kDefaultStoreTitle, num::FileNumber(static_cast<long long>(kDefaultStorePoints)),
                            kDefaultStoreX, kDefaultStoreY, kDefaultStorePoints);
  Outcome first;
  for (int k = 0; k < kStoreFilesWritten; ++k) {
    Outcome w = WriteTextFileReplacing(StoreFilePath(dataFolder, k), lines);
    if (first.ok() && !w.ok()) first = std::move(w);
  }
  return first;
}

std::vector<std::string> DefaultCamberLines() {
  static const char* const rows[36] = {
      "0.000000      0.000000", "0.002013      0.000401", "0.008035      0.001575",
      "0.018019      0.003441", "0.031883      0.005868", "0.049516      0.008677",
      "0.070776      0.011651", "0.095492      0.014539", "0.123464      0.017071",
      "0.154469      0.018963", "0.188255      0.019931", "0.224552      0.019981",
      "0.263066      0.019876", "0.303488      0.019665", "0.345492      0.019339",
      "0.388740      0.018887", "0.432883      0.018305", "0.477568      0.017592",
      "0.522432      0.016751", "0.567117      0.015788", "0.611261      0.014715",
      "0.654509      0.013544", "0.696513      0.012296", "0.736934      0.010991",
      "0.775449      0.009652", "0.811745      0.008305", "0.845531      0.006978",
      "0.876536      0.005697", "0.904509      0.004490", "0.929224      0.003382",
      "0.950485      0.002399", "0.968117      0.001562", "0.981982      0.000891",
      "0.991965      0.000400", "0.997987      0.000101", "1.000000      0.000000"};
  std::vector<std::string> lines = {"Quillworth Basic Camber", "36"};
  for (const char* r : rows) lines.emplace_back(r);
  return lines;
}

Outcome WriteDefaultCamberFile(const std::string& dataFolder) {
  return WriteTextFileReplacing((fs::path(dataFolder) / kCamberFileName).string(),
                                DefaultCamberLines());
}

namespace {

// Numbers in a store file: a point is the separator whatever the locale.
bool LineNumber(const std::string& line, double& out) {
  return num::TryFileNumber(num::Trim(line), out);
}

bool TwoNumbers(const std::string& line, double& a, double& b) {
  const auto toks = num::NumberFields(line);
  return toks.size() >= 2 && num::TryFileNumber(toks[0], a) && num::TryFileNumber(toks[1], b);
}

}  // namespace

bool StoreCoordinateInRange(double v) { return std::fabs(v) <= FLT_MAX; }

bool StoreKeepsCoordinate(float v) {
  double a = 0;
  return num::TryFileNumber(QwPointField(v), a) && StoreCoordinateInRange(a / std::pow(10.0, kStoreShift));
}

Outcome ReadStoreFile(const std::string& path, StoredAirfoils& st, int k) {
  auto fail = [&](const std::string& why) {
    return Outcome::Failure(path + ": " + why, 0, "ReadStoreFile");
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("the file cannot be opened");
  int lineNo = 0;
  auto next = [&](std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lineNo;
    return true;
  };
  std::string line;
  for (int i = 0; i < 2; ++i)
    if (!next(line)) return fail("the file ends early");
  if (!next(line)) return fail("the file ends early");
  st.MyAirfoilNames[k] = line;
  if (!next(line) || !next(line)) return fail("the file ends early");
  double count;
  if (!LineNumber(line, count)) return fail("the point count is not a number");
  // Read into a whole-number slot: halves go to the even neighbour.
  if (std::fabs(count) > 1e6) return fail("the point count is out of range");
  long n = num::RoundHalfEven(count);
  if (n < 0 || n > kMaxStoredPoints) return fail("the point count is out of range");
  st.MyAirfoilCounts[k] = static_cast<int>(n);
  if (!next(line) || !next(line)) return fail("the file ends early");
  double shift;
  if (!LineNumber(line, shift)) return fail("the shift is not a number");
  // A shift whose power of ten is no longer a finite, non-zero number would make every point
  // infinite or undefined.
  const double scale = std::pow(10.0, shift);
  if (!std::isfinite(scale) || scale == 0.0) return fail("the shift is out of range");
  if (!next(line)) return fail("the file ends early");
  for (int j = 1; j <= n; ++j) {
    if (!next(line)) return fail("the file ends before point " + std::to_string(j));
    double a, b;
    if (!TwoNumbers(line, a, b)) return fail("line " + std::to_string(lineNo) + " holds no two numbers");
    const double x = a / scale, y = b / scale;
    if (!StoreCoordinateInRange(x) || !StoreCoordinateInRange(y))
      return fail("point " + std::to_string(j) + " is out of range");
    st.MyAirfoilX(k, j) = static_cast<float>(x);
    st.MyAirfoilY(k, j) = static_cast<float>(y);
  }
  return Outcome::Ok();
}

namespace {

// The default airfoil in slot k of the arrays, as its default file would read.
void PutDefaultSlot(StoredAirfoils& st, int k) {
  st.MyAirfoilNames[k] = kDefaultStoreTitle;
  st.MyAirfoilCounts[k] = kDefaultStorePoints;
  for (int j = 1; j <= kDefaultStorePoints; ++j) {
    st.MyAirfoilX(k, j) = kDefaultStoreX[j - 1];
    st.MyAirfoilY(k, j) = kDefaultStoreY[j - 1];
  }
}

Outcome WriteDefaultStoreFile(const std::string& dataFolder, int k) {
  return WriteTextFileReplacing(
      StoreFilePath(dataFolder, k),
      QwStoreLines(kDefaultStoreTitle, num::FileNumber(static_cast<long long>(kDefaultStorePoints)),
                   kDefaultStoreX, kDefaultStoreY, kDefaultStorePoints));
}

}  // namespace

StoreLoadResult LoadStoredAirfoils(StoredAirfoils& stored, CurrentAirfoil& airfoil,
                                   const std::string& dataFolder) {
  StoreLoadResult r;
  std::string report;
  auto note = [&](const std::string& line) { report += (report.empty() ? "" : "\n") + line; };
  std::error_code ec;
  // No store file at all is a first start (or a fresh data folder): the default store is made
  // without a word. A file missing among others is one the user has lost, and is reported.
  bool anyPresent = false;
  for (int k = 0; k < kStoredSlots; ++k) anyPresent = anyPresent || fs::exists(StoreFilePath(dataFolder, k), ec);
  for (int k = 0; k < kStoredSlots; ++k) {
    const std::string path = StoreFilePath(dataFolder, k);
    const std::string slot = "MyAirfoil_" + std::to_string(k + 1);
    const bool present = fs::exists(path, ec);
    if (!present && anyPresent) {
      note(slot + "'s file " + path + " was missing; it has been written again with the default airfoil.");
      r.missingSlots.push_back(k);
    }
    if (present) {
      const Outcome read = ReadStoreFile(path, stored, k);
      if (read) continue;
      // A damaged file is kept for the user; only this slot takes the default.
      const std::string kept = KeepUnreadable(path);
      note(slot + " could not be read (" + read.message + ").  " +
           (kept.empty() ? "It could not be moved aside either." : "It has been kept as " + kept + "."));
      r.damagedSlots.push_back(k);
    }
    // A missing file (always so at a first start) simply takes the default.
    PutDefaultSlot(stored, k);
    r.defaultsWritten = true;
    if (!present || !fs::exists(path, ec)) {
      if (const Outcome w = WriteDefaultStoreFile(dataFolder, k); !w) {
        note(slot + " holds the default airfoil, which could not be written: " + w.message);
        r.writeFailed = true;
      }
    }
  }
  if (r.defaultsWritten) {
    // At a first start the default also becomes the active contour, so that the tunnel's
    // entry for the current airfoil has it; a repair never touches an airfoil the user has.
    PutDefaultIntoEmptyCurrentAirfoil(airfoil);
    // The sixth file and the camber file are written where they are missing, never replaced.
    if (!fs::exists(StoreFilePath(dataFolder, kStoredSlots), ec))
      if (const Outcome w = WriteDefaultStoreFile(dataFolder, kStoredSlots); !w) r.writeFailed = true;
    if (!fs::exists(fs::path(dataFolder) / kCamberFileName, ec))
      if (const Outcome w = WriteDefaultCamberFile(dataFolder); !w) {
        note("The default camber file could not be written: " + w.message);
        r.writeFailed = true;
      }
  }
  if (!report.empty()) r.outcome = Outcome::Failure(report, 0, "LoadStoredAirfoils");
  return r;
}

}  // namespace qw
