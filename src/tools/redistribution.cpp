/*
 * Carries a station list from file to sheet. ReadXList loads the text for ParseXList, and
 * ChooseMaster copies the master's contour into 1-based arrays. Redistribute maps the list onto
 * 0..1 and interpolates a height at each station. DrawRedistribution and ExcelCoordinateSheet then
 * show the result. Each step that can fail returns an Outcome and leaves its output untouched on
 * failure.
 */
#include "tools/redistribution.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "geometry/airfoil_drawing.h"
#include "geometry/plotview.h"

namespace qw {

namespace {

constexpr double kMarkRadius = 0.005;
constexpr draw::Rgb kMark = draw::color::kRed;
constexpr draw::Rgb kMaster = draw::color::kBlack;

// A title reads as a number by the locale's rules or by the file's.
bool ReadsAsNumber(const std::string& line) {
  double v = 0;
  return num::IsNumber(line) || num::TryFileNumber(num::Trim(line), v);
}

// Cuts a bad field to 24 characters plus "..." for the message, so a 30-character field shows only
// its first 24.
std::string Shown(std::string_view field) {
  constexpr std::size_t kMax = 24;
  return field.size() <= kMax ? std::string(field) : std::string(field.substr(0, kMax)) + "...";
}

}  // namespace

Outcome ParseXList(std::string_view text, const std::string& path, XList& out) {
  const std::size_t eol = text.find('\n');
  std::string title(text.substr(0, eol));
  // Drops the carriage return of a CRLF line end so it does not become part of the title.
  if (!title.empty() && title.back() == '\r') title.pop_back();
  if (ReadsAsNumber(title)) return Outcome::Failure(kXListTitleMessage);

  XList list;
  list.Title = title;
  if (eol != std::string_view::npos) {
    for (std::string_view field : num::NumberFields(text.substr(eol + 1))) {
      // Fields past the 1000th are ignored without being checked.
      if (static_cast<int>(list.Values.size()) == kMaxXListValues) break;
      double v = 0;
      // Values beyond single precision, such as 1e39, are refused before the cast to float.
      if (!num::TryFileNumber(field, v) || std::fabs(v) > FLT_MAX)
        return Outcome::Failure("The X_List file " + path + " cannot be used: \"" + Shown(field) +
                                "\" is not a number.");
      // The end mark compares exactly and is not stored; fields after it are not checked.
      if (v == kXListEnd) break;
      list.Values.push_back(static_cast<float>(v));
    }
  }
  out = std::move(list);
  return Outcome::Ok();
}

Outcome ReadXList(const std::string& path, XList& out) {
  if (path.empty()) return Outcome::Failure(kXListNameMessage);
  std::error_code ec;
  // The error_code form makes a filesystem error, or a directory, read as not found instead of
  // throwing.
  if (!std::filesystem::is_regular_file(path, ec))
    return Outcome::Failure("The X_List file " + path + " was not found.", err::kFileNotFound);
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !in.is_open())
    return Outcome::Failure("The X_List file " + path + " cannot be read.", err::kDeviceIO);
  return ParseXList(text, path, out);
}

Outcome ChooseMaster(int index, const CurrentAirfoil& a, const StoredAirfoils& st,
                     const std::string& currentName, MasterAirfoil& out) {
  MasterAirfoil m;
  const Array<float>* x = nullptr;
  const Array<float>* y = nullptr;
  if (index == kCurrentAirfoilChoice) {
    m.Name = currentName;
    // The current airfoil's point count is held as a number in element 0 of its X array.
    m.Count = CountOf(num::IntPart(a.ActiveAirfoilX[0]));
    x = &a.ActiveAirfoilX;
    y = &a.ActiveAirfoilY;
  } else if (index >= 0 && index < kCurrentAirfoilChoice) {
    m.Name = st.MyAirfoilNames(index);
    m.Count = st.MyAirfoilCounts(index);
  } else {
    return Outcome::Failure("Choose the master airfoil from the list.");
  }
  const int hi = x ? x->hi() : st.MyAirfoilX.hi2();
  // Count is checked against the source arrays' upper bound so the copy stays in range; a Count of
  // 0 passes here and is refused by Redistribute.
  if (m.Count < 0 || m.Count > hi)
    return Outcome::Failure("The master airfoil " + m.Name + " has no usable point count.");
  m.X.Redim(0, m.Count);
  m.Y.Redim(0, m.Count);
  for (int i = 1; i <= m.Count; ++i) {
    m.X[i] = x ? (*x)[i] : st.MyAirfoilX(index, i);
    m.Y[i] = y ? (*y)[i] : st.MyAirfoilY(index, i);
  }
  out = std::move(m);
  return Outcome::Ok();
}

Outcome Redistribute(const MasterAirfoil& master, const std::vector<float>& v, Redistribution& out) {
  const Array<float>& x = master.X;
  const Array<float>& y = master.Y;
  const int n = master.Count;
  Redistribution r;
  const int L = static_cast<int>(v.size());
  // Each value but the first appears once per surface, so L = 3 gives 5 stations.
  r.Count = L > 0 ? 2 * L - 1 : 0;
  r.X.Redim(0, r.Count);
  r.Y.Redim(0, r.Count);
  // An empty list succeeds before the master is examined, so any master is accepted with it.
  if (L == 0) {
    out = std::move(r);
    return Outcome::Ok();
  }

  // The leading edge: the point of least x, the last of several.
  int e = 0;
  // For x = 1, 0.5, 0, 0, 0.5, 1 this gives e = 4.
  for (int i = 1; i <= n; ++i)
    if (e == 0 || x[i] <= x[e]) e = i;
  // The leading edge must lie strictly between the ends of at least three points, so each surface
  // has a segment.
  if (n < 3 || e <= 1 || e >= n)
    return Outcome::Failure("The master airfoil " + master.Name +
                            " cannot be redistributed: its points must run from the upper "
                            "trailing edge around the leading edge to the lower trailing edge.");

  float lo = v[0], hi = v[0];
  for (float val : v) {
    lo = std::fmin(lo, val);
    hi = std::fmax(hi, val);
  }
  const float range = hi - lo;
  // The list backwards along the upper part, then forwards again without its first value.
  for (int k = 1; k <= L; ++k) r.X[k] = v[L - k];
  for (int j = 1; j <= L - 1; ++j) r.X[L + j] = v[j];
  // For v = 0, 0.5, 1 the stations come out 1, 0.5, 0, 0.5, 1. When all values are equal the range
  // is 0, and they stay in the file's units.
  if (range != 0.0f)
    for (int k = 1; k <= r.Count; ++k) r.X[k] = (r.X[k] - lo) / range;

  // Split is the last station not above its predecessor: for 1, 0.5, 0, 0.5, 1 it is 3; with one
  // value it stays 0.
  for (int k = 2; k <= r.Count; ++k)
    if (r.X[k] <= r.X[k - 1]) r.Split = k;

  // Along the bracketing segment (j - 1, j), extrapolated beyond it; a segment of no width
  // stands at the station's own x, so the height is its point j.
  auto height = [&](int j, float at) {
    const float dx = x[j] - x[j - 1];
    if (dx == 0.0f) return y[j];
    const float a = (y[j] - y[j - 1]) / dx;
    const float b = y[j] - a * x[j];
    const float h = b + a * at;
    // Points (0.5, 0.06) and (0, 0) at 0.25 give slope 0.12 and height 0.03; a non-finite result
    // falls back to point j.
    return std::isfinite(h) ? h : y[j];
  };
  for (int k = 1; k <= r.Split; ++k) {
    int j = e + 1;  // ahead of the leading edge: the first segment of the lower part
    // On the upper part x falls from the trailing edge, so the first point at or ahead of the
    // station closes the segment around it.
    for (int i = 2; i <= e; ++i)
      if (x[i] <= r.X[k]) {
        j = i;
        break;
      }
    r.Y[k] = height(j, r.X[k]);
  }
  // The Split station is computed by both loops and keeps the lower part's height; with Split 0
  // the lower loop still starts at 1.
  for (int k = std::max(r.Split, 1); k <= r.Count; ++k) {
    int j = n;  // behind the last point: the last segment
    // A station at or ahead of the leading edge's x stops at i = e and uses the last upper
    // segment.
    for (int i = e; i <= n; ++i)
      if (x[i] >= r.X[k]) {
        j = i;
        break;
      }
    r.Y[k] = height(j, r.X[k]);
  }
  out = std::move(r);
  return Outcome::Ok();
}

bool DrawRedistribution(draw::Canvas& box, const MasterAirfoil& m, const Redistribution& r) {
  const ViewRect v = kStandardDefaultView;
  box.Scale(v.left, v.top, v.right, v.bottom);
  box.Cls();
  DrawAirfoilGrid(box, v);
  if (!box.DoEvents()) return false;
  // The outline is left open, because the last point is not joined back to the first.
  for (int i = 2; i <= m.Count; ++i) box.Line(m.X[i - 1], m.Y[i - 1], m.X[i], m.Y[i], kMaster);
  box.SetFillStyle(draw::FillStyle::Transparent);
  for (int k = 1; k <= r.Count; ++k) box.Circle(r.X[k], r.Y[k], kMarkRadius, kMark);
  return true;
}

void ExcelCoordinateSheet(Workbook& book, const std::string& title, const Redistribution& r) {
  Worksheet& sh = book.Sheet(1);
  sh.SetText(1, 1, title);
  sh.SetName("AIRFOIL");
  sh.SetText(2, 1, "INDEX");
  sh.SetText(2, 2, "X_Coord");
  sh.SetText(2, 3, "Y_Coord");
  // Count 5 formats rows 3 to 7 of columns B and C; an empty result sets no format.
  if (r.Count > 0) sh.SetNumberFormat(3, 2, r.Count + 2, 3, "#0.000000");
  for (int k = 1; k <= r.Count; ++k) {
    sh.SetNumber(k + 2, 1, k);
    sh.SetNumber(k + 2, 2, r.X[k]);
    sh.SetNumber(k + 2, 3, r.Y[k]);
  }
}

}  // namespace qw
