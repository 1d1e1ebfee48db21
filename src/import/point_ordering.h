#pragma once
// Ordering raw points into one contour (upper trailing edge, forward over the upper surface,
// round the nose, back along the lower surface), for files that list their points in another
// order. SortPointsByX puts them in ascending x; FitFuzzyLines fits a local straight line in
// each of ten overlapping chord windows; ChainContourPoints walks from the trailing edge to the
// nearest point not yet taken, keeping to one surface at a time: by the sign of y (up/down) or
// by the side of the local line (fuzzy).
#include "common/array.h"

namespace qw {

enum class ImportSortMode { Fuzzy = 0, UpDown = 1, None = 2 };

// Slope a(j) and intercept b(j) of the local line of window j = 1..10; entry 11 is never
// fitted and stays y = 0 (the windows past x = 0.995).
struct FuzzyLineTable {
  FuzzyLineTable() : A(0, 11), B(0, 11) {}
  Array<float> A, B;
};

// Points 1..n in ascending x, in place; points of equal x keep their order.
void SortPointsByX(int n, Array<float>& x, Array<float>& y);

// Window j holds the points with 0.1 (j - 1) - 0.05 <= x <= 0.1 j + 0.05; its least-squares
// line, or y = 0 when the window holds no point or all its points share one x.
void FitFuzzyLines(int n, const Array<float>& x, const Array<float>& y, FuzzyLineTable& lines);

// The window whose line judges a point at x: 1 for |x| below 0.095, 2 up to 0.195, ..., 11
// from 0.995 on (also for points further out, which no window fits).
int FuzzyWindow(float x);

// Orders points 1..n (sorted by SortPointsByX; in fuzzy mode with `lines` filled) into one
// contour, in place. When no point on the expected side is left, the nearest unused point is
// taken, so every point appears exactly once. A start point repeated as the second is moved to
// the end, closing the contour. Mode None leaves the points as they are.
void ChainContourPoints(int n, Array<float>& x, Array<float>& y, ImportSortMode mode,
                        const FuzzyLineTable& lines);

}  // namespace qw
