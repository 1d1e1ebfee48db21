#include "import/point_ordering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "common/numtext.h"

namespace qw {

void SortPointsByX(int n, Array<float>& x, Array<float>& y) {
  if (n < 2) return;
  // A stable sort gives what repeated passes of neighbour swaps on a strictly greater x give,
  // in n log n.
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return x[a] < x[b]; });
  std::vector<float> sx, sy;
  sx.reserve(order.size());
  sy.reserve(order.size());
  for (int i : order) {
    sx.push_back(x[i]);
    sy.push_back(y[i]);
  }
  for (int i = 1; i <= n; ++i) {
    x[i] = sx[static_cast<std::size_t>(i - 1)];
    y[i] = sy[static_cast<std::size_t>(i - 1)];
  }
}

void FitFuzzyLines(int n, const Array<float>& x, const Array<float>& y, FuzzyLineTable& lines) {
  for (int j = 1; j <= 10; ++j) {
    const double lo = 0.1 * (j - 1) - 0.05, hi = 0.1 * j + 0.05;
    double m = 0, sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (int i = 1; i <= n; ++i) {
      const double xi = x[i], yi = y[i];
      if (xi < lo || xi > hi) continue;
      m += 1;
      sx += xi;
      sy += yi;
      sxy += xi * yi;
      sxx += xi * xi;
    }
    double a = 0, b = 0;
    const double d = m * sxx - sx * sx;
    if (m > 0 && d != 0) {
      a = (m * sxy - sx * sy) / d;
      b = sy / m - a * sx / m;
    }
    // A line steeper than single precision holds judges no point sensibly: level it.
    if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > 1e30 || std::fabs(b) > 1e30) a = b = 0;
    lines.A[j] = static_cast<float>(a);
    lines.B[j] = static_cast<float>(b);
  }
  lines.A[11] = 0.0f;
  lines.B[11] = 0.0f;
}

int FuzzyWindow(float x) {
  // The product is a single value, as the window's bounds (0.095 in window 2) assume.
  const float r100 = 100.0f * x;
  if (!(std::fabs(r100) < 1e9f)) return 11;
  const long r = num::RoundHalfEven(r100);
  const long j = std::labs(r / 10) + 1;  // division truncates toward zero
  // Points beyond the last fitted window (only possible without the leading-edge shift) are
  // judged against the level line of window 11 instead of failing on an index past the table.
  return static_cast<int>(std::min(j, 11L));
}

void ChainContourPoints(int n, Array<float>& x, Array<float>& y, ImportSortMode mode,
                        const FuzzyLineTable& lines) {
  if (mode == ImportSortMode::None || n < 2) return;
  std::vector<char> used(static_cast<std::size_t>(n) + 1, 0);
  std::vector<float> cx(static_cast<std::size_t>(n) + 1), cy(static_cast<std::size_t>(n) + 1);
  // The two points of largest x: the higher one (the later on equal heights) starts the chain.
  const int start = y[n] >= y[n - 1] ? n : n - 1;
  cx[1] = x[start];
  cy[1] = y[start];
  used[static_cast<std::size_t>(start)] = 1;
  const int A = static_cast<int>(std::floor(0.4 * n)), B = static_cast<int>(std::floor(0.8 * n));

  for (int k = 2; k <= n; ++k) {
    const double X = cx[static_cast<std::size_t>(k - 1)], Y = cy[static_cast<std::size_t>(k - 1)];
    const double xp = cx[static_cast<std::size_t>(k - 1)];  // the single value, against 0.1 exactly
    auto accepts = [&](int i) {
      if (mode == ImportSortMode::UpDown) return used[1] ? y[i] < 0.0f : y[i] >= 0.0f;
      const int j = FuzzyWindow(x[i]);
      const double line = static_cast<double>(lines.A[j]) * x[i] + lines.B[j];
      if (xp > 0.1 && k < A) return y[i] > line;
      if (xp > 0.1 && k > B) return y[i] < line;
      return true;
    };
    // Downward over the points with an equal distance accepted: of equally near points the
    // lowest index wins. The nearest unused point of any side stands in when the side rule
    // leaves none.
    double best = 1e300, nearest = 1e300;
    int chosen = 0, fallback = 0;
    for (int i = n; i >= 1; --i) {
      if (used[static_cast<std::size_t>(i)]) continue;
      const double d = std::hypot(x[i] - X, y[i] - Y);
      if (d <= nearest) {
        nearest = d;
        fallback = i;
      }
      if (d <= best && accepts(i)) {
        best = d;
        chosen = i;
      }
    }
    if (chosen == 0) chosen = fallback;
    used[static_cast<std::size_t>(chosen)] = 1;
    cx[static_cast<std::size_t>(k)] = x[chosen];
    cy[static_cast<std::size_t>(k)] = y[chosen];
  }
  for (int i = 1; i <= n; ++i) {
    x[i] = cx[static_cast<std::size_t>(i)];
    y[i] = cy[static_cast<std::size_t>(i)];
  }
  // A start point listed twice is taken again at once: move the copy to the end.
  if (n >= 2 && x[1] == x[2] && y[1] == y[2]) {
    for (int i = 2; i <= n - 1; ++i) {
      x[i] = x[i + 1];
      y[i] = y[i + 1];
    }
    x[n] = x[1];
    y[n] = y[1];
  }
}

}  // namespace qw
