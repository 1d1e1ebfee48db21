#include "tools/slope_analysis.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "doubles/recording_canvas.h"

#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

using Kind = draw::RecordingCanvas::Kind;

// NACA 0012 half thickness (open trailing edge) and its derivatives, from the published form.
double T12(double x) {
  return 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                0.1015 * x * x * x * x);
}
double T12d1(double x) {
  return 0.6 * (0.2969 / (2 * std::sqrt(x)) - 0.1260 - 0.7032 * x + 0.8529 * x * x - 0.4060 * x * x * x);
}
double T12d3(double x) {
  return 0.6 * (0.2969 * 3.0 / (8.0 * std::pow(x, 2.5)) + 1.7058 - 2.4360 * x);
}

// A surface pair at n cosine-spaced stations from the leading edge: y = +-f(x).
CurrentAirfoil Surfaces(int n, const std::function<double(double)>& f, bool symmetric = true) {
  CurrentAirfoil a;
  for (auto* arr : {&a.UpperX, &a.UpperY, &a.LowerX, &a.LowerY}) (*arr)[0] = static_cast<float>(n);
  for (int i = 1; i <= n; ++i) {
    const double x = 0.5 * (1 - std::cos(M_PI * (i - 1) / (n - 1)));
    a.UpperX[i] = a.LowerX[i] = static_cast<float>(x);
    a.UpperY[i] = static_cast<float>(f(x));
    a.LowerY[i] = static_cast<float>(symmetric ? -f(x) : f(x));
  }
  return a;
}

TEST(SlopeAnalysis, Naca0012SlopesMatchTheAnalyticDerivative) {
  const CurrentAirfoil a = Surfaces(36, T12);
  const SlopeTable t = ComputeSlopeTable(a);
  ASSERT_EQ(t.Upper.Count, 36);
  EXPECT_EQ(t.Upper.S[1], 0.0f);
  for (int i = 2; i <= 36; ++i) {
    const double x0 = a.UpperX[i - 1], x1 = a.UpperX[i], h = x1 - x0;
    if (x0 < 0.02) continue;  // the nose: the error bound below grows without limit
    // A backward difference is the derivative at the interval's middle, within h^2/24 |y'''|.
    const double tol = h * h / 24.0 * std::fabs(T12d3(x0)) + 4e-7 / h;
    EXPECT_NEAR(t.Upper.S[i], T12d1(0.5 * (x0 + x1)), tol) << "station " << i;
    EXPECT_FLOAT_EQ(t.Lower.S[i], -t.Upper.S[i]);
  }
}

TEST(SlopeAnalysis, SecondDifferenceIsTheSecondDerivative) {
  // y = x^2 gives 2 at every point from 3; y = x^3 gives 6 times the mean of the three x's.
  const SlopeTable sq = ComputeSlopeTable(Surfaces(41, [](double x) { return x * x; }, false));
  const SlopeTable cu = ComputeSlopeTable(Surfaces(41, [](double x) { return x * x * x; }, false));
  EXPECT_EQ(sq.Upper.T[1], 0.0f);
  EXPECT_EQ(sq.Upper.T[2], 0.0f);
  for (int i = 3; i <= 41; ++i) {
    // Exact but for the rounding of single-precision points, amplified by the two intervals.
    const auto& x = sq.Upper.X;
    const double tol = 2e-6 / ((x[i] - x[i - 1]) * (x[i - 1] - x[i - 2]));
    EXPECT_NEAR(sq.Upper.T[i], 2.0, tol) << i;
    const double mean = (x[i] + x[i - 1] + x[i - 2]) / 3.0;
    EXPECT_NEAR(cu.Upper.T[i], 6.0 * mean, 3 * tol) << i;
  }
  // A straight segment has none.
  const SlopeTable line = ComputeSlopeTable(Surfaces(11, [](double x) { return 0.1 - 0.3 * x; }));
  for (int i = 3; i <= 11; ++i) EXPECT_NEAR(line.Upper.T[i], 0.0, 1e-4);
}

TEST(SlopeAnalysis, EverySurfacePointOfALargeAirfoilIsAnalysed) {
  CurrentAirfoil a = Surfaces(503, T12);
  a.LowerX[0] = a.LowerY[0] = 400;  // the surfaces keep their own counts
  const SlopeTable t = ComputeSlopeTable(a);
  EXPECT_EQ(t.Upper.Count, 503);
  EXPECT_EQ(t.Lower.Count, 400);
  EXPECT_LT(t.Upper.S[503], 0.0f);
  EXPECT_NE(t.Upper.T[503], 0.0f);
}

TEST(SlopeAnalysis, PlotDrawsTheWeightedCurvesOverGridAndAxes) {
  const CurrentAirfoil a = Surfaces(21, T12);
  const SlopeTable t = ComputeSlopeTable(a);
  draw::RecordingCanvas box;
  ASSERT_TRUE(DrawSlopeAnalysis(box, kStandardDefaultView, t, SlopeDerivative::First, true).ok());
  EXPECT_EQ(box.clears, 1);
  EXPECT_EQ(box.events, 1);
  EXPECT_FLOAT_EQ(box.left, -0.05f);
  EXPECT_FLOAT_EQ(box.bottom, -0.34f);
  int grid = 0, axes = 0;
  std::vector<const draw::RecordingCanvas::Item*> red, blue;
  for (const auto& it : box.items) {
    if (it.kind != Kind::Line) continue;
    if (it.color == draw::Rgb{240, 240, 240} || it.color == draw::Rgb{192, 192, 192}) ++grid;
    else if (it.color == draw::color::kBlack) ++axes;
    else (it.color == draw::color::kRed ? red : blue).push_back(&it);
  }
  EXPECT_EQ(grid, 13 + 21 + 5 + 11);
  EXPECT_EQ(axes, 2);
  ASSERT_EQ(red.size(), 20u);
  ASSERT_EQ(blue.size(), 20u);
  // Both curves start at (x(1), 0); the symmetric section mirrors them; each point is x * S.
  EXPECT_EQ(red[0]->x1, 0.0);
  EXPECT_EQ(red[0]->y1, 0.0);
  for (size_t k = 0; k < red.size(); ++k) {
    EXPECT_DOUBLE_EQ(red[k]->y2, -blue[k]->y2);
    EXPECT_NEAR(red[k]->y2, a.UpperX[k + 2] * t.Upper.S[k + 2], 1e-6);
  }
  // The upper segment ending at a point is drawn before the lower one.
  EXPECT_EQ(box.Of(Kind::Circle).size(), 40u);

  // Without "Clear Screen" the second derivative draws over the first.
  ASSERT_TRUE(DrawSlopeAnalysis(box, kStandardDefaultView, t, SlopeDerivative::Second, false).ok());
  EXPECT_EQ(box.clears, 1);
  EXPECT_EQ(box.Of(Kind::Circle).size(), 80u);
}

TEST(SlopeAnalysis, EqualXStopsTheCurveWithTheMessage) {
  CurrentAirfoil a = Surfaces(11, T12);
  a.UpperX[6] = a.UpperX[5];  // a hard-to-see double x on the upper surface
  const SlopeTable t = ComputeSlopeTable(a);
  EXPECT_TRUE(std::isinf(t.Upper.S[6]));
  draw::RecordingCanvas box;
  const Outcome o = DrawSlopeAnalysis(box, kStandardDefaultView, t, SlopeDerivative::First, true);
  ASSERT_TRUE(o.failed());
  EXPECT_EQ(o.message, kSlopeDivisionMessage);
  // Upper and lower up to point 5, then nothing: the upper curve comes first at point 6.
  int red = 0, blue = 0;
  for (const auto& it : box.items)
    if (it.kind == Kind::Line) red += it.color == draw::color::kRed, blue += it.color == draw::color::kBlue;
  EXPECT_EQ(red, 4);
  EXPECT_EQ(blue, 4);
}

TEST(SlopeAnalysis, ReadoutTexts) {
  EXPECT_EQ(SlopeReadoutText(25.5f), "25.500%");
  EXPECT_EQ(SlopeReadoutToolTip(0.254f, -0.016f), "X/C= 0.25, Y/C= -0.02");
}

class SlopeSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
  }
  test::TempFolder folder{"slope"};
  fs::path dir;
};

TEST_F(SlopeSheets, BothSurfacesReadBackWithHeadersRowsAndFormats) {
  CurrentAirfoil a = Surfaces(12, [](double x) { return x * x; }, false);
  a.LowerX[0] = a.LowerY[0] = 9;
  a.LowerX[5] = a.LowerX[4];  // an infinite slope on the lower surface
  const SlopeTable t = ComputeSlopeTable(a);
  Workbook book;
  ExcelSlopeSheets(book, t);
  const std::string path = (dir / "slopes.xlsx").string();
  ASSERT_TRUE(XlsxSpreadsheet::WriteXlsx(book, path).ok());
  const auto sheets = test::ReadXlsx(path);
  ASSERT_EQ(sheets.size(), 2u);
  const auto& up = sheets[0];
  const auto& lo = sheets[1];
  EXPECT_EQ(up.name, "Upper_Surface");
  EXPECT_EQ(lo.name, "Lower_Surface");
  const char* upHeads[] = {"X_Upper", "Y_Upper", "1st_Derivative", "2nd_Derivative"};
  const char* loHeads[] = {"X_Lower", "Y_Lower", "1st_Derivative", "2nd_Derivative"};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(up.Text(1, c), upHeads[c - 1]);
    EXPECT_EQ(lo.Text(1, c), loHeads[c - 1]);
  }
  EXPECT_EQ(up.Format(2, 1), "#0.00000");
  EXPECT_EQ(up.Format(5000, 4), "#0.00000");
  EXPECT_EQ(up.Text(2, 3), "INF");
  EXPECT_EQ(up.Text(2, 4), "INF");
  EXPECT_EQ(up.At(3, 4), nullptr);  // no second difference at point 2
  EXPECT_EQ(up.LastRowOfColumn(1), 13);
  EXPECT_EQ(lo.LastRowOfColumn(1), 10);
  for (int i = 3; i <= 12; ++i) {
    EXPECT_FLOAT_EQ(up.Number(i + 1, 1), a.UpperX[i]);
    EXPECT_NEAR(up.Number(i + 1, 3), a.UpperX[i] + a.UpperX[i - 1], 1e-4);  // the secant of x^2
    EXPECT_NEAR(up.Number(i + 1, 4), 2.0, 2e-3);                          // for y = x^2: 2
  }
  EXPECT_EQ(lo.Text(6, 3), "INF");
}

}  // namespace
