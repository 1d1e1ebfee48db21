#include "tunnel/plots/tunnel_plots.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "tunnel/solver/solver_report.h"
#include "tunnel/solver/tunnel_inputs.h"

namespace qw::plots {

namespace {

// Runs a plot body and turns any failure into the routine's error box text.
template <class F>
std::optional<std::string> Trap(const char* routine, F&& body) {
  try {
    body();
    return std::nullopt;
  } catch (const QwError& e) {
    return RoutineErrorText(routine, e.description());
  } catch (const std::exception& e) {
    return RoutineErrorText(routine, e.what());
  }
}

// The run's Reynolds number; a setting that is no number fails the plot as reading it would.
double Reynolds(const SettingsArray& t) {
  const std::optional<double> re = ReynoldsNumberSetting(t);
  if (!re) Raise(err::kTypeMismatch);
  return *re;
}

// The outline window, shared by the outline, the markers and the transition marks.
constexpr double kOutL = -0.1, kOutT = 0.55, kOutR = 1.05, kOutB = -0.55;

enum class PlotKind { Pressure, Velocity, BoundaryLayer };

// The parameters by which the three plots differ in the shared frame.
struct Frame {
  PlotKind kind;
  double far = 0;        // F
  double winTop = 0, winBottom = 0;
  double base = 0;       // B
  double vgFrom = 0, vgTo = 0;
  double labelOffset = 0;
  std::string title;

  // Grid and label levels from the base toward the far level in steps of `step`.
  std::vector<double> Levels(double step) const {
    std::vector<double> out;
    for (int k = 0; k < 100000; ++k) {
      if (kind == PlotKind::Pressure) {
        double level = base - k * step;
        if (!(level > far - 0.5)) break;
        out.push_back(level);
      } else {
        double level = base + k * step;
        if (!(level <= far)) break;
        out.push_back(level);
      }
    }
    return out;
  }

  // The y tick labels and their tops in the data window, `height` giving a text's height there:
  // each level's label at the frame's offset from it, but raised to end on the picture's bottom
  // edge where it would hang past it (the base label of a long Cp axis), and left out where it
  // would cover the label before it (there the levels stand closer than a line).
  template <class Height>
  std::vector<std::pair<std::string, double>> TickLabels(Height height) const {
    std::vector<std::pair<std::string, double>> out;
    for (double level : Levels(0.5)) {
      std::string text = num::Format(level, "0.0");
      const double h = height(text);
      double top = level + labelOffset;
      top = winBottom > winTop ? std::min(top, winBottom - h) : std::max(top, winBottom + h);
      if (!out.empty() && std::fabs(top - out.back().second) < h) continue;
      out.emplace_back(std::move(text), top);
    }
    return out;
  }
};

Frame PressureFrame(double L) {
  return {PlotKind::Pressure, L, L - 0.25, 1.2, 1.0, 1.05 * L, 1.0, -0.02, "Cp"};
}
Frame VelocityFrame(double T) {
  return {PlotKind::Velocity, T, T + 0.1, -0.2, 0.0, 0.0, T, 0.02, "V/V_inf"};
}
Frame BoundaryLayerFrame() {
  return {PlotKind::BoundaryLayer, 6.0, 6.6, -1.0, 0.0, 0.0, 6.0, 0.02,
          "BL Thickness (NON-Dimensionalized)"};
}

void SetDataWindow(Canvas& pic, const Frame& f) { pic.Scale(-0.1, f.winTop, 1.05, f.winBottom); }
void SetPageWindow(Canvas& pic) { pic.Scale(0, 100, 100, 0); }

// A one-line text by its top-left corner and size, in a window whose y runs up (the text hangs
// below its top).
struct TextRect {
  double left, top, width, height;
  bool Covers(const TextRect& o) const {
    return left < o.left + o.width && o.left < left + width && top > o.top - o.height && o.top > top - height;
  }
};
TextRect RectOf(const Canvas& pic, double left, double top, const std::string& text) {
  return {left, top, pic.TextWidth(text), pic.TextHeight(text)};
}

constexpr double kTickX = -0.08;  // the y tick labels' left, in the data window

// Font and erase (frame step 3).
void Erase(Canvas& pic) {
  pic.SetFontName("Courier");
  pic.Cls();
}

// Frame steps 5 to 8: grid, axes and y tick labels in the data window.
void DrawGridAndAxes(Canvas& pic, const Frame& f) {
  pic.SetDrawStyle(LineStyle::Solid);
  for (int k = 0; k <= 10; ++k) pic.Line(0.1 * k, f.vgFrom, 0.1 * k, f.vgTo, color::kGridLight);
  for (double level : f.Levels(0.25)) pic.Line(0, level, 1, level, color::kGridLight);
  for (double level : f.Levels(1.0)) pic.Line(0, level, 1, level, color::kGridMajor);
  pic.Line(0, f.base, 0, f.far, color::kBlack);
  pic.Line(1, f.base, 1, f.far, color::kBlack);
  pic.Line(0, f.base, 1, f.base, color::kBlack);
  pic.SetForeColor(color::kBlack);
  for (const auto& [label, top] : f.TickLabels([&](const std::string& s) { return pic.TextHeight(s); }))
    pic.Text(kTickX, top, label);
}

// Where the y-axis title starts on the page (its top at 98): at 4, unless a tick label would
// cover it there (the far label of a long Cp or velocity axis reaches the top of the picture);
// then one blank past the axis and past the widest tick label, on the same line.
double TitleLeft(const Canvas& page, const Frame& f) {
  // The data window spans x as the outline window does.
  auto pageX = [](double x) { return (x - kOutL) / (kOutR - kOutL) * 100; };
  const double span = f.winTop - f.winBottom;
  const TextRect title = RectOf(page, 4, 98, f.title);
  bool covered = false;
  double right = pageX(0);
  const auto dataHeight = [&](const std::string& s) { return page.TextHeight(s) * std::fabs(span) / 100; };
  for (const auto& [label, top] : f.TickLabels(dataHeight)) {
    const TextRect tick = RectOf(page, pageX(kTickX), (top - f.winBottom) / span * 100, label);
    covered = covered || tick.Covers(title);
    right = std::max(right, tick.left + tick.width);
  }
  return covered ? right + page.TextWidth(" ") : title.left;
}

// A chord-wise panel curve: the segment ending at panel i (2..n) in blue, the upper surface
// (i > n / 2) solid and the lower surface dotted.
void DrawPanelCurve(Canvas& pic, const Array<float>& x, const Array<float>& y, int n) {
  pic.SetDrawStyle(LineStyle::Solid);
  pic.SetDrawWidth(1);
  for (int i = 2; i <= n; ++i) {
    pic.SetDrawStyle(2 * i > n ? LineStyle::Solid : LineStyle::Dot);
    pic.Line(x(i), y(i), x(i - 1), y(i - 1), color::kBlue);
  }
}

// A marker at (x, 0) of the outline window: two circles and a cross.
void MarkerCross(Canvas& pic, double x, Rgb c) {
  pic.Circle(x, 0, 0.01, c);
  pic.Circle(x, 0, 0.015, c);
  pic.Line(x, -0.01, x, 0.01, c);
  pic.Line(x - 0.01, 0, x + 0.01, 0, c);
}

// Frame steps 11 to 14: outline, stagnation mark, markers, information box and titles.
void DrawFrameTail(Canvas& pic, const TunnelPlotData& d, const TunnelPlotOptions& opt, const Frame& f,
                   int n) {
  const PanelState& p = d.tunnel.panel;
  pic.Scale(kOutL, kOutT, kOutR, kOutB);
  if (opt.showAirfoil) {
    for (int i = 2; i <= n + 1; ++i) {
      pic.SetDrawStyle(i < n / 2 ? LineStyle::Dot : LineStyle::Solid);
      pic.Line(p.BodyXRaw(i), p.BodyYRaw(i), p.BodyXRaw(i - 1), p.BodyYRaw(i - 1), color::kOutline);
    }
    if (f.kind != PlotKind::BoundaryLayer) {
      int s = p.StagnationPanel;
      pic.Circle(p.BodyXRaw(s), p.BodyYRaw(s), 0.005, color::kBlue);
    }
    if (opt.showCOP && !opt.centerOfPressureBlank) {
      if (!opt.centerOfPressure) Raise(err::kTypeMismatch);
      double c = *opt.centerOfPressure / 100.0;
      MarkerCross(pic, c, color::kOlive);
      pic.Line(c, 0, c + 0.05, 0.03, color::kOlive);
      pic.SetForeColor(color::kOlive);
      pic.Text(c + 0.06, 0.04, "COP=" + num::Format(100.0 * c, "#0.00") + "%");
      pic.SetForeColor(color::kBlack);
    }
    if (opt.showMRC) {
      double m = d.tunnelParams(tp::MomentReference).Num();
      MarkerCross(pic, m, color::kGreen);
      pic.Line(m, 0, m + 0.04, -0.03, color::kGreen);
      pic.SetForeColor(color::kGreen);
      pic.Text(m + 0.045, -0.03, "MRC=" + num::Format(100.0 * m, "#0.00") + "%");
      pic.SetForeColor(color::kBlack);
    }
  }

  SetPageWindow(pic);
  const SettingsArray& t = d.tunnelParams;
  auto lines = InfoBoxLines(t(tp::AngleOfAttack).Num(), Reynolds(t),
                            !t(tp::CompressibilityOn).Is(0.0), t(tp::MachNumber).Num(), p.SectionCL,
                            p.SectionCM, p.SectionCD);
  // The box is drawn solid even when a dotted curve was the last thing drawn.
  pic.SetDrawStyle(LineStyle::Solid);
  pic.Box(76, 100, 95.7, 84, color::kBlack);
  pic.SetForeColor(color::kBlack);
  for (int k = 0; k < 6; ++k) pic.Text(78, 98 - 2 * k, lines[k]);

  pic.Text(TitleLeft(pic, f), 98, f.title);
  for (int p10 = 0; p10 <= 100; p10 += 10) pic.Text(8 + 0.85 * p10, 5, num::Format(p10, "##0") + "%");
  pic.Text(25, 2.5, "X/C Location (in Percentage Chord)");
}

// The orange critical line and, when reached, the sonic warning (closing step of the pressure
// and velocity plots).
void DrawCritical(Canvas& pic, const Frame& f, double level, float minimumCp, float criticalCp) {
  SetDataWindow(pic, f);
  pic.SetDrawStyle(LineStyle::Solid);
  pic.Line(-0.1, level, 1.1, level, color::kOrange);
  if (minimumCp <= criticalCp) {
    SetPageWindow(pic);
    pic.SetForeColor(color::kBlack);
    pic.Text(12, 20, "WARNING: Sonic velocities experienced on airfoil.");
    pic.Text(12, 18, "Critical CP=" + num::Format(criticalCp, "#0.00") + ", Coefficients may be invalid.");
  }
}

// Where a transition or turbulent label starts: `dx` right of its station, or as far left as
// the label needs to end inside the picture (a station near the trailing edge), never past the
// picture's left edge.
double LabelLeft(const Canvas& b, float x, double dx, const std::string& text) {
  return std::max(kOutL, std::min(x + dx, kOutR - b.TextWidth(text)));
}

// Whether a label standing at `left` spans the x of its leader's end (only a label moved left
// to stay inside the picture does: at its usual place it starts right of that end).
bool OverLeaderEnd(const Canvas& b, double left, const std::string& text, double endX) {
  return endX >= left && endX <= left + b.TextWidth(text);
}

// A label over its leader's end stands clear of it, above the end on the upper surface and
// below it on the lower, so that the leader meets the text's edge instead of running through it.
double TopClearOfLeader(const Canvas& b, double left, double top, const std::string& text, double endX,
                        double endY, bool upper) {
  if (!OverLeaderEnd(b, left, text, endX)) return top;
  return upper ? std::max(top, endY + b.TextHeight(text)) : std::min(top, endY);
}

// The turbulent label of a station at (x, y): its left and its top.
std::pair<double, double> TurbulentLabelPlace(const Canvas& b, float x, float y, bool upper, const std::string& text) {
  const double left = LabelLeft(b, x, 0.075, text);
  return {left, TopClearOfLeader(b, left, upper ? y + 0.08 : y - 0.06, text, x + 0.07,
                                 upper ? y + 0.075 : y - 0.075, upper)};
}

// The transition label's top when the turbulent label of the same surface would cover it: the
// transition label, the outer of the two, moves outward (up on the upper surface, down on the
// lower) until the two stand clear of each other. Stations close together on a sloping
// surface put both labels at one height. Nothing when they do not meet, or when the turbulent
// station lies outside the arrays (its own mark then reports that).
std::optional<double> ClearTransitionLabel(const Canvas& b, const BLState& bl, int s, bool upper,
                                           double transX, double transTop, const std::string& transText) {
  const int k = bl.BLTurbulentStartIndex(s);
  if (k < bl.BLStationX.lo2() || k > bl.BLStationX.hi2()) return std::nullopt;
  const float x = bl.BLStationX(s, k), y = bl.BLStationY(s, k);
  const std::string turbText = TurbulentStartLabel(x);
  const auto [turbLeft, turbTop] = TurbulentLabelPlace(b, x, y, upper, turbText);
  const TextRect turb = RectOf(b, turbLeft, turbTop, turbText);
  if (!RectOf(b, transX, transTop, transText).Covers(turb)) return std::nullopt;
  const double h = b.TextHeight(transText), gap = 0.25 * h;
  return upper ? turb.top + turb.height + gap : turb.top - h - gap;
}

}  // namespace

int PlotPanelCount(const CurrentAirfoil& airfoil, const StoredAirfoils& stored, int chosenAirfoil) {
  if (chosenAirfoil == 5) return num::CInt(airfoil.ActiveAirfoilX(0)) - 1;
  if (chosenAirfoil < 0 || chosenAirfoil > 4) Raise(err::kSubscript);
  return stored.MyAirfoilCounts(chosenAirfoil) - 1;
}

std::array<std::string, 6> InfoBoxLines(double aoa, double re, bool compressible, double mach,
                                        double cl, double cm, double cd) {
  std::array<std::string, 6> l;
  l[0] = (aoa < 0 ? "AOA= " : "AOA= +") + num::Format(aoa, "#0.000");
  if (re < 1000000.0)
    l[1] = "ReN= " + num::Format(re / 1000.0, "#0") + "K";
  else
    l[1] = "ReN= " + num::Format(re / 1000000.0, "#0.0") + "x10^6";
  l[2] = compressible ? "M  = " + num::Format(mach, "#0.000") : std::string("M  = N/A");
  l[3] = (cl < 0 ? "CL = " : "CL = +") + num::Format(cl, "#0.000");
  l[4] = (cm > 0 ? "CM = +" : "CM = ") + num::Format(cm, "#0.000");
  l[5] = "CD = " + num::Format(cd, "#0.0000");
  return l;
}

double PressureFarLevel(double smallestCp) { return num::RoundHalfEven(smallestCp) - 0.5; }
double VelocityFarLevel(double largestV) { return num::RoundHalfEven(largestV) + 0.5; }

std::string TransitionStartLabel(float x) {
  float pct = x * 100.0f;
  return "Transition Start=" + num::Format(pct, "#0.00") + "%";
}
std::string TurbulentStartLabel(float x) {
  float pct = x * 100.0f;
  return "Turbulent Start=" + num::Format(pct, "#0.00") + "%";
}

float DisplayThickness(float chordFraction, double reynolds) {
  return ToSingle(static_cast<double>(chordFraction) * Sqrt(reynolds));
}

std::optional<std::string> DrawCP(Canvas& pic, const TunnelPlotData& d, const TunnelPlotOptions& opt,
                                  CpSummary* summary) {
  return Trap("DrawCP", [&] {
    PanelState& p = d.tunnel.panel;
    const int n = PlotPanelCount(d.airfoil, d.stored, opt.chosenAirfoil);
    double maxCp = -100, maxV = -100, minCp = 100;
    for (int i = 1; i <= n; ++i) {
      if (p.PanelCp(i) > maxCp) maxCp = p.PanelCp(i);
      if (p.PanelVelocity(i) > maxV) maxV = p.PanelVelocity(i);
      if (p.PanelCp(i) < minCp) minCp = p.PanelCp(i);
    }
    if (summary) {
      summary->txtMINCP = num::Format(minCp, "#0.000");
      summary->txtMAXCP = num::Format(maxCp, "#0.000");
      summary->txtMaxV = num::Format(maxV, "#0.000");
    }
    p.MinimumCp = static_cast<float>(minCp);
    const Frame f = PressureFrame(PressureFarLevel(minCp));

    Erase(pic);
    SetDataWindow(pic, f);
    DrawGridAndAxes(pic, f);
    DrawPanelCurve(pic, p.PanelMidXRaw, p.PanelCp, n);
    pic.SetDrawStyle(LineStyle::Solid);
    pic.Line(p.PanelMidXRaw(1), p.PanelCp(1), p.PanelMidXRaw(n), p.PanelCp(n), color::kBlue);

    DrawFrameTail(pic, d, opt, f, n);
    if (opt.compressibility) DrawCritical(pic, f, p.CriticalCp, p.MinimumCp, p.CriticalCp);
  });
}

std::optional<std::string> DrawV(Canvas& pic, const TunnelPlotData& d, const TunnelPlotOptions& opt) {
  return Trap("DrawV", [&] {
    PanelState& p = d.tunnel.panel;
    const int n = PlotPanelCount(d.airfoil, d.stored, opt.chosenAirfoil);
    double maxV = -100;
    for (int i = 1; i <= n; ++i)
      if (p.PanelVelocity(i) > maxV) maxV = p.PanelVelocity(i);
    const Frame f = VelocityFrame(VelocityFarLevel(maxV));

    Erase(pic);
    SetDataWindow(pic, f);
    DrawGridAndAxes(pic, f);
    DrawPanelCurve(pic, p.PanelMidXRaw, p.PanelVelocity, n);

    if (opt.compressibility) {
      const double m = num::ToNumber(opt.machText);
      const double g = 1.4;
      const double m2 = m * m;
      const double cpStar = Div(2.0, g * m2) * (std::pow((2.0 + (g - 1.0) * m2) / (g + 1.0), g / (g - 1.0)) - 1.0);
      p.CriticalCp = ToSingle(cpStar);
    }

    DrawFrameTail(pic, d, opt, f, n);
    if (opt.compressibility) DrawCritical(pic, f, p.CriticalVelocity, p.MinimumCp, p.CriticalCp);
  });
}

std::optional<std::string> DrawBL(Canvas& pic, const TunnelPlotData& d, const TunnelPlotOptions& opt) {
  return Trap("DrawBL", [&] {
    const BLState& bl = d.tunnel.bl;
    const int n = PlotPanelCount(d.airfoil, d.stored, opt.chosenAirfoil);
    // Display copies of the thicknesses: the shared arrays keep chord fractions, so drawing
    // again (or after a sweep) never rescales a value twice.
    const double re = Reynolds(d.tunnelParams);
    const Array2<float>& src = opt.displacementThickness ? bl.BLDisplacementThickness : bl.BLMomentumThickness;
    std::array<std::vector<float>, 3> shown;
    for (int s = 1; s <= 2; ++s) {
      const int c = bl.BLStationCount(s);
      for (int j = 0; j <= c; ++j) {
        // Both arrays are checked alike, whichever is shown.
        (void)bl.BLDisplacementThickness(s, j);
        (void)bl.BLMomentumThickness(s, j);
        shown[s].push_back(DisplayThickness(src(s, j), re));
      }
    }
    const Frame f = BoundaryLayerFrame();

    Erase(pic);
    SetDataWindow(pic, f);
    pic.DoEvents();
    DrawGridAndAxes(pic, f);

    pic.SetDrawWidth(1);
    for (int s = 1; s <= 2; ++s) {
      pic.SetDrawStyle(s == 1 ? LineStyle::Solid : LineStyle::Dot);
      const int c = bl.BLStationCount(s);
      for (int j = 1; j <= c; ++j)
        pic.Line(bl.BLStationX(s, j), shown[s][j], bl.BLStationX(s, j - 1), shown[s][j - 1], color::kBlue);
    }

    DrawFrameTail(pic, d, opt, f, n);
  });
}

std::optional<std::string> DrawTransition(Canvas& picCP, Canvas& picV, Canvas& picBL,
                                          const BLState& bl) {
  return Trap("DrawTransition", [&] {
    Canvas* boxes[3] = {&picCP, &picV, &picBL};
    for (Canvas* b : boxes) b->Scale(kOutL, kOutT, kOutR, kOutB);
    picCP.DoEvents();
    for (int s = 1; s <= 2; ++s) {
      const double rTrans = 0.006, rTurb = 0.008, rBubble = 0.008;
      const bool upper = s == 1;
      for (Canvas* b : boxes) {
        if (bl.BLLaminarSeparationIndex(s) < bl.BLTransitionStartIndex(s)) {
          const int k = bl.BLLaminarSeparationIndex(s);
          const float x = bl.BLStationX(s, k), y = bl.BLStationY(s, k);
          b->Circle(x, y, rBubble, color::kBubbleGreen);
          b->Text(x - 0.01, upper ? y + 0.04 : y - 0.015, "B");
          b->Text(0.05, -0.3, "->Laminar bubble may exist at green circles.");
          b->Text(0.05, -0.33, "->Recommend forcing transition early to prevent separation.");
        }
        {
          const int k = bl.BLTransitionStartIndex(s);
          const float x = bl.BLStationX(s, k), y = bl.BLStationY(s, k);
          const std::string label = TransitionStartLabel(x);
          const double left = LabelLeft(*b, x, 0.055, label);
          double leaderEnd = upper ? y + 0.1 : y - 0.1;
          double top = TopClearOfLeader(*b, left, upper ? y + 0.12 : y - 0.1, label, x + 0.05, leaderEnd, upper);
          if (const auto moved = ClearTransitionLabel(*b, bl, s, upper, left, top, label)) {
            // The leader follows the label: it ends 0.02 below the top of an upper label and at
            // the top of a lower one, as it does at the usual place; under an upper label moved
            // over it, at the label's bottom edge.
            top = *moved;
            leaderEnd = upper ? top - 0.02 : top;
            if (upper && OverLeaderEnd(*b, left, label, x + 0.05)) leaderEnd = top - b->TextHeight(label);
          }
          b->Circle(x, y, rTrans, color::kMagenta);
          b->Line(x, y, x + 0.05, leaderEnd, color::kMagenta);
          b->SetForeColor(color::kMagenta);
          b->Text(left, top, label);
        }
        {
          const int k = bl.BLTurbulentStartIndex(s);
          const float x = bl.BLStationX(s, k), y = bl.BLStationY(s, k);
          b->Circle(x, y, rTurb, color::kMagenta);
          b->Line(x, y, x + 0.07, upper ? y + 0.075 : y - 0.075, color::kMagenta);
          b->SetForeColor(color::kMagenta);
          const std::string label = TurbulentStartLabel(x);
          const auto [left, top] = TurbulentLabelPlace(*b, x, y, upper, label);
          b->Text(left, top, label);
        }
        b->SetForeColor(color::kBlack);
      }
    }
  });
}

}  // namespace qw::plots
