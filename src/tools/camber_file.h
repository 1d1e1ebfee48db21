#pragma once
// Camber files (.cam): a title line, the point count, then one point per line (x, y) from the
// leading edge to the trailing edge, chord fractions, CR LF line ends. Numbers are written and
// read with '.' whatever the locale.
#include <string>
#include <vector>

#include "common/array.h"
#include "common/outcome.h"

namespace qw {

inline constexpr int kMaxCamberFilePoints = 1010;

struct CamberPoints {
  CamberPoints() {
    X.Redim(0, kMaxCamberFilePoints);
    Y.Redim(0, kMaxCamberFilePoints);
  }
  std::string Title;
  int Count = 0;
  Array<float> X, Y;  // points 1..Count
};

// Reads and checks a whole camber file: a title line, a whole count of 4..1010, then that many
// pairs of numbers (separated by blanks, commas or line ends) with x strictly rising. On any
// fault nothing is returned but the failure, with a message naming the file and the fault.
Outcome ReadCamberFile(const std::string& path, CamberPoints& out);

// The file's lines: title, the count (" 36 "), then x and y of points 1..x(0), each "#0.000000",
// y in the next print zone of 14 columns.
std::vector<std::string> CamberFileLines(const std::string& title, const Array<float>& x,
                                         const Array<float>& y);
// Writes them through a temporary file renamed over the target; a failure is reported.
Outcome WriteCamberFile(const std::string& path, const std::string& title, const Array<float>& x,
                        const Array<float>& y);

// The value at x of the cubic through four consecutive points of x/y(1..n) (n >= 4, x rising):
// the first four up to x(4), the last four from x(n - 3), otherwise two points on each side.
// No clamping: outside x(1)..x(n) the end cubics extrapolate.
float CamberAt(const Array<float>& x, const Array<float>& y, int n, float at);

}  // namespace qw
