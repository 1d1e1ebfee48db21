#include "import/point_ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "fixture_contours.h"

using namespace qw;

namespace {

using Points = std::vector<std::pair<float, float>>;

struct Set {
  Array<float> x{0, 1010}, y{0, 1010};
  int n = 0;
  explicit Set(const Points& p) {
    for (auto [a, b] : p) {
      ++n;
      x[n] = a;
      y[n] = b;
    }
  }
  Points v() const {
    Points out;
    for (int i = 1; i <= n; ++i) out.emplace_back(x[i], y[i]);
    return out;
  }
};

Points Contour(const float* x, const float* y, int n) {
  Points p;
  for (int i = 0; i < n; ++i) p.emplace_back(x[i], y[i]);
  return p;
}

Points Shuffled(Points p, unsigned seed) {
  std::mt19937 g(seed);
  std::shuffle(p.begin(), p.end(), g);
  return p;
}

Points Ordered(const Points& shuffled, ImportSortMode mode) {
  Set s(shuffled);
  FuzzyLineTable lines;
  SortPointsByX(s.n, s.x, s.y);
  if (mode == ImportSortMode::Fuzzy) FitFuzzyLines(s.n, s.x, s.y, lines);
  ChainContourPoints(s.n, s.x, s.y, mode, lines);
  return s.v();
}

TEST(SortPointsByX, AscendingWithEqualXInTheirOrder) {
  Set s({{0.5f, 1}, {0.2f, 2}, {0.5f, 3}, {0.0f, 4}, {0.5f, 5}, {0.2f, 6}});
  SortPointsByX(s.n, s.x, s.y);
  EXPECT_EQ(s.v(), (Points{{0, 4}, {0.2f, 2}, {0.2f, 6}, {0.5f, 1}, {0.5f, 3}, {0.5f, 5}}));
}

TEST(FuzzyWindow, TenWindowsOfATenthAndTheLevelLineBeyond) {
  const std::pair<float, int> cases[] = {{0.0f, 1},   {0.094f, 1}, {0.095f, 2}, {-0.1f, 2},
                                         {0.194f, 2}, {0.5f, 6},   {0.99f, 10}, {0.995f, 11},
                                         {1.05f, 11}, {1.2f, 11},  {50.0f, 11}, {-3.0f, 11}};
  for (auto [x, j] : cases) EXPECT_EQ(FuzzyWindow(x), j) << x;
}

TEST(FitFuzzyLines, ALineThroughEachWindowAndLevelWhereThereIsNone) {
  // Points on y = 0.1 x - 0.02 in the first half only.
  Points p;
  for (int i = 0; i <= 50; ++i) p.emplace_back(i / 100.0f, 0.1f * (i / 100.0f) - 0.02f);
  Set s(p);
  FuzzyLineTable t;
  FitFuzzyLines(s.n, s.x, s.y, t);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_NEAR(t.A[j], 0.1f, 1e-4) << j;
    EXPECT_NEAR(t.B[j], -0.02f, 1e-5) << j;
  }
  for (int j = 7; j <= 11; ++j) {
    EXPECT_EQ(t.A[j], 0.0f) << j;
    EXPECT_EQ(t.B[j], 0.0f) << j;
  }
}

TEST(ChainContourPoints, UpDownRestoresAShuffledSymmetricContour) {
  const Points want = Contour(test::kNaca0012BluntX, test::kNaca0012BluntY, test::kNaca0012BluntCount);
  for (unsigned seed : {1u, 2u, 3u}) EXPECT_EQ(Ordered(Shuffled(want, seed), ImportSortMode::UpDown), want) << seed;
}

TEST(ChainContourPoints, FuzzyRestoresAShuffledCamberedContour) {
  const Points want = Contour(test::kNaca2412X, test::kNaca2412Y, test::kNaca2412Count);
  // The closed trailing edge is listed twice; the chain starts at one copy, takes the other
  // at once, and the closing fix moves it to the end.
  for (unsigned seed : {4u, 5u, 6u}) EXPECT_EQ(Ordered(Shuffled(want, seed), ImportSortMode::Fuzzy), want) << seed;
}

TEST(ChainContourPoints, EquallyNearPointsGoToTheLowerIndex) {
  // From the start (1, 0) the points 2 and 3 are equally near and no side rule applies yet.
  Set s({{0.0f, 0.0f}, {0.6f, 0.04f}, {0.6f, -0.04f}, {1.0f, 0.0f}});
  FuzzyLineTable level;
  ChainContourPoints(s.n, s.x, s.y, ImportSortMode::Fuzzy, level);
  EXPECT_EQ(s.v(), (Points{{1.0f, 0.0f}, {0.6f, 0.04f}, {0.6f, -0.04f}, {0.0f, 0.0f}}));
}

TEST(ChainContourPoints, WhenNoPointIsOnTheExpectedSideTheNearestIsTakenAndNoneIsLost) {
  // Up/down with the leading edge below y = 0 (no leading-edge shift): once the points above
  // are used up, the side rule accepts nothing; every point must still appear once.
  const Points p = {{0.0f, -0.01f}, {0.3f, 0.05f}, {0.3f, -0.05f}, {0.7f, 0.03f}, {0.7f, -0.03f}, {1.0f, 0.0f}};
  Set s(p);
  FuzzyLineTable none;
  SortPointsByX(s.n, s.x, s.y);
  ChainContourPoints(s.n, s.x, s.y, ImportSortMode::UpDown, none);
  Points got = s.v(), sorted = p;
  EXPECT_EQ(got.front(), (std::pair{1.0f, 0.0f}));
  std::sort(got.begin(), got.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(got, sorted);
}

TEST(ChainContourPoints, NoSortAndTinySetsAreLeftAlone) {
  Set s({{0.5f, 0.1f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
  FuzzyLineTable none;
  ChainContourPoints(s.n, s.x, s.y, ImportSortMode::None, none);
  EXPECT_EQ(s.v(), (Points{{0.5f, 0.1f}, {0.0f, 0.0f}, {1.0f, 0.0f}}));
  Set one({{0.5f, 0.1f}});
  ChainContourPoints(one.n, one.x, one.y, ImportSortMode::Fuzzy, none);
  EXPECT_EQ(one.v(), (Points{{0.5f, 0.1f}}));
}

}  // namespace
