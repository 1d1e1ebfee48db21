/*
 * Reads, writes and samples camber files. ReadCamberFile builds the points in a local CamberPoints
 * and moves it into out only after every check has passed, so a failed read leaves out as it was.
 * CamberFileLines makes the text that WriteCamberFile passes to WriteTextFileReplacing. CamberAt
 * fits a cubic through four neighbouring points of any rising x/y arrays, such as those a read
 * returns.
 */
#include "tools/camber_file.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "common/text_files.h"
#include "geometry/cubic.h"

namespace qw {

namespace {

// Width of one print zone: the y value of each written point starts at the next multiple of this
// column.
constexpr int kPrintZone = 14;

Outcome Unusable(const std::string& path, const std::string& why) {
  return Outcome::Failure("The camber file " + path + " cannot be used: " + why + ".");
}

}  // namespace

Outcome ReadCamberFile(const std::string& path, CamberPoints& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return Outcome::Failure("The camber file " + path + " was not found.", err::kFileNotFound);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Unusable(path, "it cannot be opened");
  std::string title;
  if (!std::getline(in, title)) return Unusable(path, "it is empty");
  // With CR LF line ends, getline leaves the CR on the title; it is dropped so the title does not
  // keep it.
  if (!title.empty() && title.back() == '\r') title.pop_back();
  std::stringstream rest;
  rest << in.rdbuf();
  const std::string text = rest.str();
  const auto fields = num::NumberFields(text);

  double count = 0;
  // The count is the first number field; fields 2k-1 and 2k then hold point k, so point 3 reads
  // fields 5 and 6.
  if (fields.empty() || !num::TryFileNumber(fields[0], count) || count != std::floor(count))
    return Unusable(path, "the point count is not a whole number");
  if (count < 4) return Unusable(path, "it holds fewer than 4 points");
  if (count > kMaxCamberFilePoints)
    return Unusable(path, "it holds more than " + std::to_string(kMaxCamberFilePoints) + " points");

  CamberPoints p;
  p.Title = title;
  p.Count = static_cast<int>(count);
  for (int k = 1; k <= p.Count; ++k) {
    const std::size_t f = 2 * static_cast<std::size_t>(k) - 1;
    // f + 1 is the index of the y value, so this also catches a file whose last point has an x but
    // no y.
    if (f + 1 >= fields.size())
      return Unusable(path, "it ends before point " + std::to_string(k));
    double x = 0, y = 0;
    // Each value is stored as a float, so values beyond FLT_MAX are refused here.
    if (!num::TryFileNumber(fields[f], x) || !num::TryFileNumber(fields[f + 1], y) ||
        std::fabs(x) > FLT_MAX || std::fabs(y) > FLT_MAX)
      return Unusable(path, "point " + std::to_string(k) + " is not two numbers");
    p.X[k] = static_cast<float>(x);
    p.Y[k] = static_cast<float>(y);
    // The negated test also refuses equal x values and NaN, whose comparisons are false.
    if (k > 1 && !(p.X[k] > p.X[k - 1]))
      return Unusable(path, "its x values do not rise at point " + std::to_string(k));
  }
  out = std::move(p);
  return Outcome::Ok();
}

std::vector<std::string> CamberFileLines(const std::string& title, const Array<float>& x,
                                         const Array<float>& y) {
  const int n = CountOf(x[0]);
  std::vector<std::string> lines = {title, num::FileNumber(static_cast<long long>(n))};
  for (int i = 1; i <= n; ++i) {
    std::string line = num::FormatPoint(x[i], "#0.000000");
    // Pads to the next zone boundary with at least one blank: an x text of 8 characters gets 6
    // blanks, so y starts at column 14; one of 14 characters gets 14 blanks, so y starts at 28.
    line.append((line.size() / kPrintZone + 1) * kPrintZone - line.size(), ' ');
    lines.push_back(line + num::FormatPoint(y[i], "#0.000000"));
  }
  return lines;
}

Outcome WriteCamberFile(const std::string& path, const std::string& title, const Array<float>& x,
                        const Array<float>& y) {
  std::vector<std::string> lines;
  try {
    // A QwError thrown while the lines are built becomes a failed Outcome before any file is
    // touched.
    lines = CamberFileLines(title, x, y);
  } catch (const QwError& e) {
    return Outcome::FromError(e, "WriteCamberFile");
  }
  if (const Outcome w = WriteTextFileReplacing(path, lines); !w)
    return Outcome::Failure("The camber file " + path + " could not be written: " + w.description + ".");
  return Outcome::Ok();
}

float CamberAt(const Array<float>& x, const Array<float>& y, int n, float at) {
  int first;
  if (at <= x[4]) {
    first = 1;
  } else if (at >= x[n - 3]) {
    first = n - 3;
  } else {
    int j = 1;
    // j ends as the last point at or left of at. With n = 10 and at between x(5) and x(6), j = 5,
    // so the cubic runs through points 4 to 7.
    for (int k = 1; k <= n; ++k)
      if (at >= x[k]) j = k;
    first = j - 1;
  }
  double s[4], w[4];
  for (int k = 0; k < 4; ++k) {
    s[k] = x[first + k];
    w[k] = y[first + k];
  }
  return ToSingle(CubicThrough(s, w)(at));
}

}  // namespace qw
