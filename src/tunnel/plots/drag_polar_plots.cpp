#include "tunnel/plots/drag_polar_plots.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "tunnel/solver/solver_report.h"

namespace qw::plots {

namespace {

const char* const kDegree = "\xC2\xB0";
constexpr Rgb kEpplerGrid{224, 224, 224};
constexpr Rgb kNacaFine{192, 192, 192};
constexpr Rgb kNacaMajor{128, 128, 128};
constexpr Rgb kNacaAxes{64, 64, 64};

// Inclusive range a, a + s, .., b by a whole step count, so no drift creeps into the ends.
template <class F>
void Range(double a, double s, double b, F&& f) {
  const int steps = static_cast<int>(std::floor((b - a) / s + 1e-9));
  for (int k = 0; k <= steps; ++k) f(a + k * s);
}

void Font(Canvas& pic, double size, bool bold) {
  pic.SetFontSize(size);
  pic.SetFontBold(bold);
}

// A bold "C" with its bold subscript letter.
void Caption(Canvas& pic, double x, double y, double xs, double ys, const std::string& sub) {
  pic.SetForeColor(color::kBlack);
  Font(pic, 8, true);
  pic.Text(x, y, "C");
  pic.Text(xs, ys, sub);
  Font(pic, 8, false);
}

// A curve segment, drawn as far as it lies inside its panel's frame.
void FrameLine(Canvas& pic, const PlotFrame& f, double x1, double y1, double x2, double y2, Rgb c) {
  if (const auto s = ClipSegment(x1, y1, x2, y2, f)) pic.Line((*s)[0], (*s)[1], (*s)[2], (*s)[3], c);
}

struct Slot {
  int n;
  const PolarStore* s;
  int i;
  float a(int j) const { return s->PolarAlpha(i, j); }
  float cl(int j) const { return s->PolarCL(i, j); }
  float cd(int j) const { return s->PolarCD(i, j); }
  float cm(int j) const { return s->PolarCM(i, j); }
  bool AnySegment(int) const { return true; }
  bool LiftSegment(int j) const { return cl(j) != 0.0f; }
  bool DragSegment(int j) const { return cl(j) > cl(j - 1) && cd(j) < 0.03f; }
};

// Slot s's curve through its points (x(j), y(j)) on a panel's frame, segment by segment: the
// segments ending at a point j that `drawn` accepts.
template <class X, class Y>
void SlotCurve(Canvas& pic, const PlotFrame& f, const Slot& s, bool (Slot::*drawn)(int) const, X x, Y y, Rgb c) {
  for (int j = 2; j <= s.n; ++j)
    if ((s.*drawn)(j)) FrameLine(pic, f, x(j - 1), y(j - 1), x(j), y(j), c);
}

}  // namespace

PolarStyle PolarStyleOf(int slot) {
  switch (slot) {
    case 1: return {{0, 0, 255}, LineStyle::Solid, LineStyle::Solid};
    case 2: return {{0, 255, 255}, LineStyle::Solid, LineStyle::Solid};
    case 3: return {{0, 0, 0}, LineStyle::Dash, LineStyle::Dot};
    case 4: return {{255, 0, 255}, LineStyle::Dash, LineStyle::Dot};
    // Slot 5 takes the red solid style that the selection otherwise holds unused.
    case 5: return {{255, 0, 0}, LineStyle::Solid, LineStyle::Solid};
    case 6: return {{0, 0, 0}, LineStyle::Dash, LineStyle::Dot};
    default: return {{255, 0, 0}, LineStyle::Solid, LineStyle::Solid};
  }
}

std::string ForcedTransitionNote(float upper, float lower) {
  return ", FT=" + num::GeneralSingle(upper) + "/" + num::GeneralSingle(lower);
}

LegendRow LegendRowOf(int slot) {
  static const LegendRow rows[6] = {{0, 25.5, -8.5},  {0, 23.5, -10.5},  {0, 21.5, -12.5},
                                    {18, 25.5, -14.5}, {18, 23.5, -16.5}, {18, 21.5, -18.5}};
  if (slot < 1 || slot > 6) Raise(err::kSubscript);
  return rows[slot - 1];
}

std::optional<std::array<double, 4>> ClipSegment(double x1, double y1, double x2, double y2,
                                                 const PlotFrame& f) {
  auto inside = [&](double x, double y) { return x >= f.left && x <= f.right && y >= f.bottom && y <= f.top; };
  if (inside(x1, y1) && inside(x2, y2)) return std::array<double, 4>{x1, y1, x2, y2};
  for (double v : {x1, y1, x2, y2})
    if (!std::isfinite(v)) return std::nullopt;  // a point off every scale lies in no frame
  // Liang-Barsky: the parameter interval [t0, t1] of the segment inside each border.
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - f.left, f.right - x1, y1 - f.bottom, f.top - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return std::nullopt;  // parallel to this border and outside it
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (!(t0 <= t1)) return std::nullopt;
  // An end inside keeps its own coordinates.
  std::array<double, 4> s{x1, y1, x2, y2};
  if (t0 > 0.0) s = {x1 + t0 * dx, y1 + t0 * dy, s[2], s[3]};
  if (t1 < 1.0) s = {s[0], s[1], x1 + t1 * dx, y1 + t1 * dy};
  return s;
}

std::string DrawDPErrorMessage(int location, const std::string& description) {
  return "An error has occured during the subroutine DrawDP. Error Location: " +
         (location > 0 ? num::General(static_cast<long long>(location)) : std::string()) +
         ". Error Description: " + description + ".  Please send this to " + kTunnelSupportAddress;
}

namespace {

// The Eppler picture's start: pen, font and the rectangle (stage 1).
void StartEppler(Canvas& p1, int& loc) {
  loc = 1;
  p1.SetForeColor(color::kBlack);
  p1.SetDrawMode(DrawMode::Copy);
  p1.SetDrawWidth(1);
  p1.SetDrawStyle(LineStyle::Solid);
  p1.SetFontName("Sans Serif");
  Font(p1, 8, false);
  p1.Scale(kEpplerLeft, kEpplerTop, kEpplerRight, kEpplerBottom);
}

// The Eppler grid, axes and ticks (stages 2 to 4).
void EpplerFrame(Canvas& p1, int& loc) {
  loc = 2;
  Range(-5, 1, 20, [&](double y) { p1.Line(0, y, 35, y, kEpplerGrid); });
  loc = 3;
  Range(1, 1, 35, [&](double x) { p1.Line(x, -5, x, 20, kEpplerGrid); });

  loc = 4;
  const Rgb k = color::kBlack;
  p1.Line(0, 0, 35, 0, k);
  p1.Line(0, -5, 0, 20, k);
  p1.Line(25, -5, 25, 20, k);
  Range(1, 1, 36, [&](double x) { p1.Line(x, 0, x, -0.25, k); });
  Range(5, 5, 35, [&](double x) { p1.Line(x, 0, x, -0.5, k); });
  Range(-5, 1, 20, [&](double y) { p1.Line(0, y, -0.2, y, k); });
  Range(0, 5, 20, [&](double y) { p1.Line(0, y, -0.5, y, k); });
  Range(-5, 1, 20, [&](double y) { p1.Line(25, y, 25.2, y, k); });
  Range(0, 5, 15, [&](double y) { p1.Line(25, y, 25.5, y, k); });
  Range(-5, 0.5, 5, [&](double y) { p1.Line(25, y, 24.8, y, k); });
  Range(-5, 2.5, 5, [&](double y) { p1.Line(25, y, 24.5, y, k); });
  Range(22.5, 2.5, 35, [&](double x) { p1.Line(x, 0, x, 0.5, k); });
  Range(23, 1, 35, [&](double x) { p1.Line(x, -0.25, x, 0.25, k); });
  Range(22.5, 0.5, 35, [&](double x) { p1.Line(x, 0, x, 0.25, k); });
}

// Texts at their top-left corners.
void Texts(Canvas& pic, std::initializer_list<std::pair<std::string, std::pair<double, double>>> list) {
  for (const auto& [t, at] : list) pic.Text(at.first, at.second, t);
}

// The Eppler captions and labels (stages 5 and 6).
void EpplerTexts(Canvas& p1, int& loc) {
  loc = 5;
  Caption(p1, -1, 22, -0.7, 21.5, "l");
  Caption(p1, 24.5, 22, 24.8, 21.5, "l");

  loc = 6;
  Texts(p1, {{"-0.5", {-1.5, -4.5}}, {"0", {-1, 0.5}}, {"0.5", {-1.5, 5.5}}, {"1.0", {-1.5, 10.5}},
             {"1.5", {-1.5, 15.5}}, {"2.0", {-1.5, 20.5}}});
  Texts(p1, {{"0.5", {25.5, 5.5}}, {"1.0", {25.5, 10.5}}, {"1.5", {25.5, 15.5}}, {"2.0", {25.5, 20.5}}});
  Font(p1, 6, true);
  p1.Text(11, -2, "Cd*10^3");
  Font(p1, 8, false);
  Texts(p1, {{"5", {5, -1}}, {"10", {9.5, -1}}, {"15", {14.5, -1}}, {"20", {19.5, -1}}});
  Font(p1, 8, true);
  p1.Text(23, -6, "Cm");
  Font(p1, 8, false);
  Texts(p1, {{"0.10", {23, 5.5}}, {"0.05", {23, 3}}, {"-0.05", {23, -2}}, {"-0.10", {23, -4.5}}});
  const std::string d = kDegree;
  Texts(p1, {{"-5" + d, {22, 1.5}}, {"5" + d, {27.5, 1.5}}, {"10" + d, {29.5, 1.5}},
             {"15" + d, {32, 1.5}}, {"20" + d, {34.5, 1.5}}});
}

// Slot i's curves on the Eppler picture: lift and moment against the angle, the drag polar
// (stages 8 to 10). Each curve keeps to its panel: angles below -5 degrees would run across
// the drag polar, and drag above 0.025 into the angle panel.
void EpplerCurves(Canvas& p1, const Slot& s, const PolarStyle& st, int& loc) {
  const PlotFrame& angles = kEpplerAngleFrame;
  const auto angle = [&](int j) { return 25 + s.a(j) / 2.0; };
  const auto lift = [&](int j) { return 10 * s.cl(j); };
  loc = 8;
  SlotCurve(p1, angles, s, &Slot::LiftSegment, angle, lift, st.color);
  loc = 9;
  SlotCurve(p1, angles, s, &Slot::AnySegment, angle, [&](int j) { return kEpplerMomentScale * s.cm(j); }, st.color);
  loc = 10;
  SlotCurve(p1, kEpplerDragFrame, s, &Slot::DragSegment, [&](int j) { return 1000.0 * s.cd(j); }, lift, st.color);
}

// Slot i's label with its forced-transition note, appended once: the note describes how the
// polar was computed, whatever the options are now (stages 12 and 13, the text of the note).
const std::string& LabelWithNote(PolarStore& store, int i, int& loc) {
  loc = 12;
  const bool forced = store.PolarForcedTransition(i) != 0;
  const std::string note =
      forced ? ForcedTransitionNote(store.PolarTransitionUpperPercent(i), store.PolarTransitionLowerPercent(i))
             : std::string();
  loc = 13;
  std::string& label = store.PolarLabel(i);
  if (forced && !store.PolarNoteAdded(i) && label.find(", FT=") == std::string::npos) label += note;
  if (forced) store.PolarNoteAdded(i) = 1;
  return label;
}

// Every slot on the Eppler picture: curves, caption, note and legend entry (stages 7 to 13).
// A later slot's count and style report the stage its predecessor ended in.
void EpplerPolars(Canvas& p1, PolarStore& store, int count, const std::string& dateText, DrawDPResult& res,
                  int& loc) {
  loc = 7;
  for (int i = 1; i <= count; ++i) {
    const Slot s{store.PolarPointCount(i), &store, i};
    const PolarStyle st = PolarStyleOf(i);
    p1.SetDrawStyle(st.eppler);
    p1.SetDrawWidth(1);
    EpplerCurves(p1, s, st, loc);
    loc = 11;
    res.caption = "Drag Polar Generated By Quillworth On " + dateText;
    loc = 12;
    const LegendRow row = LegendRowOf(i);
    const std::string& label = LabelWithNote(store, i, loc);
    p1.Line(row.epplerX0, row.epplerY, row.epplerX0 + 3, row.epplerY, st.color);
    p1.SetForeColor(color::kBlack);
    p1.Text(row.epplerX0 + 3.5, row.epplerY + 0.5, label);
  }
  p1.SetDrawStyle(LineStyle::Solid);
}

// The classic layout's grid and axes, drawn alike in both rectangles of Picture2; the axes
// begin stage `axesLoc`.
void NacaGrid(Canvas& p2, int axesLoc, int& loc) {
  p2.SetDrawStyle(LineStyle::Solid);
  p2.SetDrawWidth(1);
  Range(-20, 1, 32, [&](double y) { p2.Line(-16, y, 16, y, kNacaFine); });
  Range(-20, 4, 32, [&](double y) { p2.Line(-17, y, 16, y, kNacaMajor); });
  Range(-16, 1, 16, [&](double x) { p2.Line(x, 32, x, -20, kNacaFine); });
  Range(-16, 4, 16, [&](double x) { p2.Line(x, 32, x, -21, kNacaMajor); });
  loc = axesLoc;
  p2.SetDrawWidth(2);
  p2.Line(0, -20, 0, 32, kNacaAxes);
  p2.Line(-16, 0, 16, 0, kNacaAxes);
  p2.SetDrawWidth(1);
  p2.SetFontName("Sans Serif");
  Font(p2, 8, false);
  p2.SetForeColor(color::kBlack);
}

// The left NACA graph: its rectangle, cleared, the grid and its labels (stages 14 to 20).
void NacaLeftGraph(Canvas& p2, int& loc) {
  loc = 14;
  p2.Scale(-30, 36, 65, -25);
  p2.Cls();
  p2.SetDrawMode(DrawMode::Copy);
  p2.DoEvents();
  NacaGrid(p2, 15, loc);
  loc = 16;
  for (int kk = 0; kk <= 16; kk += 2)
    p2.Text(-17 + 2.02 * kk, -21, num::Format(2 * kk - 16, "00") + kDegree);
  p2.Text(-10, -23, "Section angle of attack (DEGREES)");
  loc = 17;
  Range(-20, 4, 32, [&](double y) { p2.Text(-19, y + 0.5, num::Format(y / 10, "#0.0")); });
  loc = 18;
  Caption(p2, -19, 35, -18.2, 34.5, "l");
  loc = 19;
  Range(-20, 4, 0, [&](double y) { p2.Text(-24, y + 0.5, num::Format(y / 40, "#0.0")); });
  loc = 20;
  Caption(p2, -24, 3, -23.2, 2.5, "m");
}

// Every slot's lift and moment against the angle on the left NACA graph (stages 21 to 25).
void NacaLeftPolars(Canvas& p2, const PolarStore& store, int count, int& loc) {
  loc = 21;
  p2.SetDrawWidth(2);
  loc = 22;
  for (int i = 1; i <= count; ++i) {
    const Slot s{store.PolarPointCount(i), &store, i};
    loc = 23;
    const PolarStyle st = PolarStyleOf(i);
    p2.SetDrawStyle(LineStyle::Solid);
    p2.SetDrawWidth(2);
    const auto angle = [&](int j) { return s.a(j); };
    loc = 24;
    SlotCurve(p2, kNacaFrame, s, &Slot::LiftSegment, angle, [&](int j) { return 10 * s.cl(j); }, st.color);
    loc = 25;
    SlotCurve(p2, kNacaFrame, s, &Slot::AnySegment, angle, [&](int j) { return kNacaMomentScale * s.cm(j); },
              st.color);
  }
  p2.SetDrawWidth(1);
}

// The right NACA graph: its rectangle (not cleared), the grid and its labels (stages 26 to 31).
void NacaRightGraph(Canvas& p2, int& loc) {
  loc = 26;
  p2.Scale(-75, 36, 20, -25);
  NacaGrid(p2, 27, loc);
  loc = 28;
  for (int kk = 0; kk <= 16; kk += 2)
    p2.Text(-17 + 2.02 * kk, -21, num::Format((2 * kk - 16) / 10.0, "#0.0"));
  loc = 29;
  p2.Text(-5, -23, "Section Lift Coefficient");
  Range(4, 4, 32, [&](double y) { p2.Text(-21, y + 0.5, num::Format(y / 1000, "#0.0000")); });
  loc = 30;
  Caption(p2, -20, 35, -19.2, 34.5, "d");
  Range(-20, 4, 0, [&](double y) { p2.Text(-20, y + 0.5, num::Format(y / 40, "#0.0")); });
  loc = 31;
  Caption(p2, -23, -8, -22.2, -8.5, "m");
}

// Every slot's moment and drag against the lift on the right NACA graph (stages 32 to 35).
void NacaRightPolars(Canvas& p2, const PolarStore& store, int count, int& loc) {
  loc = 32;
  p2.SetDrawWidth(2);
  for (int i = 1; i <= count; ++i) {
    const Slot s{store.PolarPointCount(i), &store, i};
    loc = 33;
    const PolarStyle st = PolarStyleOf(i);
    p2.SetDrawStyle(LineStyle::Solid);
    p2.SetDrawWidth(2);
    const auto lift = [&](int j) { return 10 * s.cl(j); };
    loc = 34;
    SlotCurve(p2, kNacaFrame, s, &Slot::AnySegment, lift, [&](int j) { return kNacaMomentScale * s.cm(j); },
              st.color);
    loc = 35;
    SlotCurve(p2, kNacaFrame, s, &Slot::DragSegment, lift, [&](int j) { return 1000.0 * s.cd(j); }, st.color);
  }
  p2.SetDrawWidth(1);
}

// The NACA legend in the right graph's rectangle (stages 36 to 39).
void NacaLegend(Canvas& p2, const PolarStore& store, int count, int& loc) {
  for (int i = 1; i <= count; ++i) {
    loc = 36;
    const PolarStyle st = PolarStyleOf(i);
    p2.SetDrawStyle(st.nacaLegend);
    p2.SetDrawWidth(1);
    loc = 37;
    const LegendRow row = LegendRowOf(i);
    loc = 38;
    p2.Line(-14, row.nacaY, -11, row.nacaY, st.color);
    p2.SetForeColor(color::kBlack);
    p2.Text(-11, row.nacaY + 0.5, store.PolarLabel(i));
  }
  loc = 39;
  p2.SetDrawStyle(LineStyle::Solid);
}

}  // namespace

DrawDPResult DrawDP(Canvas& p1, Canvas& p2, PolarStore& polars, SettingsArray& tunnelParams,
                    const std::string& dateText) {
  DrawDPResult res;
  int& loc = res.location;
  try {
    const int count = PolarCountOf(tunnelParams);
    p1.Cls();
    StartEppler(p1, loc);
    EpplerFrame(p1, loc);
    EpplerTexts(p1, loc);
    EpplerPolars(p1, polars, count, dateText, res, loc);
    NacaLeftGraph(p2, loc);
    NacaLeftPolars(p2, polars, count, loc);
    NacaRightGraph(p2, loc);
    NacaRightPolars(p2, polars, count, loc);
    NacaLegend(p2, polars, count, loc);
    loc = 40;
    tunnelParams(tp::BatchRun) = 0;
    res.completed = true;
  } catch (const QwError& e) {
    res.error = DrawDPErrorMessage(loc, e.description());
  } catch (const std::exception& e) {
    res.error = DrawDPErrorMessage(loc, e.what());
  }
  return res;
}

GuideStep GuideMove(Guide g, float x, float y, float xo, float yo) {
  GuideStep st;
  st.xold = xo;
  st.yold = yo;
  auto ray = [&](float ex, float ey) {
    if (ex != 0.0f || ey != 0.0f) st.xorLines.push_back({0, 0, ex, ey});
  };
  auto cross = [&](float cx, float cy) {
    st.xorLines.push_back({0, cy, 35, cy});
    st.xorLines.push_back({cx, -5, cx, 20});
  };
  if (g == Guide::LiftToDrag && x > 0 && x < 25 && y > -5 && y < 20) {
    ray(xo, yo);
    ray(x, y);
    st.xold = x;
    st.yold = y;
    if (x != 0.0f) st.ldText = num::GeneralSingle(100.0f * y / x);
  } else if (g == Guide::CrossHairs && x >= 0 && x <= 35 && y >= -5 && y <= 20) {
    cross(xo, yo);
    cross(x, y);
    st.xold = x;
    st.yold = y;
    st.ldText = "CL:" + num::GeneralSingle(y / 10.0f);
    st.redrawAxes = true;
  } else if (g == Guide::LiftToDrag) {
    ray(xo, yo);
    st.xold = 0;
    st.yold = 0;
  } else if (g == Guide::CrossHairs) {
    cross(xo, yo);
    st.redrawAxes = true;
    st.xold = 0;
    st.yold = 0;
  }
  return st;
}

}  // namespace qw::plots
