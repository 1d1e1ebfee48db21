/*
 * Computes finite-difference first and second derivatives of each airfoil surface, plots them, and
 * writes them to a spreadsheet. ComputeSurfaceSlopes copies a surface's points into a
 * SurfaceSlopes and fills S from neighbouring points, then T from neighbouring S values. Each
 * result is narrowed through Single. DrawSlopeAnalysis and ExcelSlopeSheets only read a finished
 * SlopeTable: the plot draws x times the chosen derivative, and FillSheet writes one row per
 * point.
 */
#include "tools/slope_analysis.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/numtext.h"
#include "geometry/airfoil_drawing.h"

namespace qw {

namespace {

constexpr draw::Rgb kUpper = draw::color::kRed;
constexpr draw::Rgb kLower = draw::color::kBlue;
constexpr double kPointMark = 0.0001;
constexpr const char* kSheetFormat = "#0.00000";
constexpr int kSheetFormatLastRow = 5000;

// Single precision as the table keeps it; a finite value beyond its range is infinite there.
float Single(double v) {
  // A value such as 1e39 becomes +INFINITY, keeping its sign; NaN and infinities go through the
  // cast as they are.
  if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return v > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(v);
}

double Plotted(const SurfaceSlopes& s, SlopeDerivative which, int i) {
  // Both factors are widened to double before multiplying, so x = 0.5 and S = 0.2 plot at 0.1.
  return static_cast<double>(s.X[i]) * (which == SlopeDerivative::First ? s.S[i] : s.T[i]);
}

void FillSheet(Worksheet& sh, const SurfaceSlopes& s, const char* xHead, const char* yHead) {
  const char* heads[4] = {xHead, yHead, "1st_Derivative", "2nd_Derivative"};
  for (int c = 0; c < 4; ++c) sh.SetText(1, c + 1, heads[c]);
  sh.SetNumberFormat(2, 1, kSheetFormatLastRow, 4, kSheetFormat);
  auto put = [&](int row, int col, float v) {
    // A NaN, from 0/0, is neither finite nor infinite, so its cell is left empty.
    if (std::isfinite(v))
      sh.SetNumber(row, col, v);
    else if (std::isinf(v))
      sh.SetText(row, col, "INF");
  };
  for (int i = 1; i <= s.Count; ++i) {
    const int row = i + 1;
    sh.SetNumber(row, 1, s.X[i]);
    sh.SetNumber(row, 2, s.Y[i]);
    // The first row always shows "INF" text in both derivative columns instead of the S[1] and
    // T[1] array values.
    if (i == 1) {
      sh.SetText(row, 3, "INF");
      sh.SetText(row, 4, "INF");
      continue;
    }
    put(row, 3, s.S[i]);
    // T starts at point 3, so column 4 of row 3 (point 2) stays empty.
    if (i >= 3) put(row, 4, s.T[i]);
  }
}

}  // namespace

SurfaceSlopes ComputeSurfaceSlopes(const Array<float>& x, const Array<float>& y) {
  SurfaceSlopes s;
  // The count is the smaller of ContourCount(x) and y's upper bound, so reading y[i] stays in
  // bounds; a negative result becomes 0, and then no loop below runs.
  s.Count = std::max(0, std::min(ContourCount(x), y.hi()));
  for (auto* a : {&s.X, &s.Y, &s.S, &s.T}) a->Redim(0, s.Count);
  for (int i = 1; i <= s.Count; ++i) {
    s.X[i] = x[i];
    s.Y[i] = y[i];
  }
  // Worked example: points (0,0), (1,1), (2,4) give S2 = 1 and S3 = 3, so T3 = 2(3-1)/(2-0) = 2.
  // Equal x values give an infinite or NaN quotient.
  for (int i = 2; i <= s.Count; ++i)
    s.S[i] = Single((static_cast<double>(s.Y[i]) - s.Y[i - 1]) /
                    (static_cast<double>(s.X[i]) - s.X[i - 1]));
  for (int i = 3; i <= s.Count; ++i)
    s.T[i] = Single(2.0 * (static_cast<double>(s.S[i]) - s.S[i - 1]) /
                    (static_cast<double>(s.X[i]) - s.X[i - 2]));
  return s;
}

SlopeTable ComputeSlopeTable(const CurrentAirfoil& a) {
  return {ComputeSurfaceSlopes(a.UpperX, a.UpperY), ComputeSurfaceSlopes(a.LowerX, a.LowerY)};
}

Outcome DrawSlopeAnalysis(draw::Canvas& box, const ViewRect& v, const SlopeTable& t,
                          SlopeDerivative which, bool clear) {
  if (clear) box.Cls();
  box.Scale(v.left, v.top, v.right, v.bottom);
  DrawAirfoilGrid(box, v);
  // A false return stops the drawing after the grid, before any axis or curve.
  if (!box.DoEvents()) return Outcome::Cancel("DrawSlopeAnalysis");
  box.Line(0, 0, 1, 0, draw::color::kBlack);
  box.Line(-5, 0, 5, 0, draw::color::kBlack);

  // Point 1 has no difference (0 in the table): each curve starts there at 0.
  auto segment = [&](const SurfaceSlopes& s, int i, draw::Rgb c) {
    const double q0 = Plotted(s, which, i - 1), q = Plotted(s, which, i);
    if (!std::isfinite(q)) return false;
    box.Line(s.X[i - 1], q0, s.X[i], q, c);
    box.Circle(s.X[i], q, kPointMark, c);
    return true;
  };
  // The loop runs to the longer surface; past its own count, the shorter surface adds nothing.
  const int last = std::max(t.Upper.Count, t.Lower.Count);
  for (int i = 2; i <= last; ++i) {
    if (i <= t.Upper.Count && !segment(t.Upper, i, kUpper))
      return Outcome::Failure(kSlopeDivisionMessage, err::kDivisionByZero, "DrawSlopeAnalysis");
    if (i <= t.Lower.Count && !segment(t.Lower, i, kLower))
      return Outcome::Failure(kSlopeDivisionMessage, err::kDivisionByZero, "DrawSlopeAnalysis");
  }
  return Outcome::Ok();
}

std::string SlopeReadoutText(float v) { return num::Format(v, "##0.000") + "%"; }

std::string SlopeReadoutToolTip(float x, float y) {
  return "X/C= " + num::Format(x, "0.00") + ", Y/C= " + num::Format(y, "0.00");
}

// The upper surface goes into the workbook's existing first sheet, and the lower surface goes into
// a sheet added after it.
void ExcelSlopeSheets(Workbook& book, const SlopeTable& t) {
  Worksheet& upper = book.Sheet(1);
  upper.SetName("Upper_Surface");
  FillSheet(upper, t.Upper, "X_Upper", "Y_Upper");
  Worksheet& lower = book.AddSheet();
  lower.SetName("Lower_Surface");
  FillSheet(lower, t.Lower, "X_Lower", "Y_Lower");
}

}  // namespace qw
