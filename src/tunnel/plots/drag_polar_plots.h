#pragma once
// The drag-polar plots: every stored polar in the Eppler layout (Picture1: drag polar on the
// left, lift and moment against the angle on the right, one shared lift axis) and the classic
// NACA layout (Picture2: lift and moment against the angle; drag and moment against the lift),
// and the guide lines of the drag-polar window. No Qt here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "tunnel/plots/plot_palette.h"
#include "tunnel/solver/polar_store.h"

namespace qw::plots {

// Colour and line styles of a polar slot (1..6).
struct PolarStyle {
  Rgb color;
  LineStyle eppler;      // Eppler curves and legend sample
  LineStyle nacaLegend;  // NACA legend sample (the NACA curves are solid, two pixels)
};
PolarStyle PolarStyleOf(int slot);

// ", FT=10/12": the note of a polar computed with forced transition.
std::string ForcedTransitionNote(float upperPercent, float lowerPercent);

// Legend rows: Eppler (x0, y) and NACA y of slot 1..6 (error 9 otherwise).
struct LegendRow {
  double epplerX0, epplerY, nacaY;
};
LegendRow LegendRowOf(int slot);

// The moment curves of the NACA layout: y = 40 Cm, which its labels (y / 40) state.
constexpr double kNacaMomentScale = 40.0;
// The Eppler layout's moment curve: y = 50 Cm.
constexpr double kEpplerMomentScale = 50.0;

// The Eppler rectangle that Picture1 keeps for the guide lines.
constexpr double kEpplerLeft = -2, kEpplerTop = 26, kEpplerRight = 36, kEpplerBottom = -7;

// The frame of one plot panel in its picture's coordinates; every curve keeps inside its own.
struct PlotFrame {
  double left, right, bottom, top;
};
constexpr PlotFrame kEpplerDragFrame{0, 25, -5, 20};      // 1000 Cd 0..25 by 10 Cl -5..20
constexpr PlotFrame kEpplerAngleFrame{22.5, 35, -5, 20};  // 25 + a / 2 for a -5..20 degrees
constexpr PlotFrame kNacaFrame{-16, 16, -20, 32};         // the grid of either NACA graph

// The part of the segment from (x1, y1) to (x2, y2) inside the frame, borders included, as
// {x1, y1, x2, y2}; nothing when no part is inside. A segment wholly inside comes back as it is.
std::optional<std::array<double, 4>> ClipSegment(double x1, double y1, double x2, double y2,
                                                 const PlotFrame& f);

struct DrawDPResult {
  bool completed = false;               // the end steps are due (window shown, batch ended)
  std::optional<std::string> caption;   // new window caption when a slot was drawn
  std::optional<std::string> error;     // the failure message
  int location = 0;                     // last drawing stage begun
};

// Draws the polars 1..PolarCount of the store onto both pictures, appends each forced-
// transition polar's note to its label once, and on completion sets BatchRun to 0.
// `dateText` is today's date in the user's short form.
DrawDPResult DrawDP(Canvas& picture1, Canvas& picture2, PolarStore& polars,
                    SettingsArray& tunnelParams, const std::string& dateText);

// Failure message of DrawDP at a drawing stage (0 = before the first stage).
std::string DrawDPErrorMessage(int location, const std::string& description);

// Guide lines of Picture1 on a pointer move.
enum class Guide { None, LiftToDrag, CrossHairs };
struct GuideStep {
  std::vector<std::array<double, 4>> xorLines;  // drawn with the green inverting pen, in order
  bool redrawAxes = false;                      // then the two axes with the black copy pen
  std::optional<std::string> ldText;            // new LDBox text
  float xold = 0, yold = 0;                     // new Xold, Yold
};
GuideStep GuideMove(Guide g, float x, float y, float xold, float yold);
constexpr Rgb kGuideColor{0, 255, 0};

}  // namespace qw::plots
