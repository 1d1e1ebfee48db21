#pragma once
// The plot-view table: one row per plot (0..25), columns 0,1 the zoom box's moving corner,
// 2..5 left, top, right, bottom. Also the window-independent logic of the airfoil plot view:
// the per-window table, the zoom box, Restore View, the nearest-point readout, and the guard
// that keeps a regeneration from running inside a drawing.
#include <deque>
#include <functional>
#include <string>

#include <vector>

#include "settings/settings.h"
#include "common/array.h"

namespace qw {

constexpr float kDefaultViewLeft = -0.05f, kDefaultViewTop = 0.34f, kDefaultViewRight = 1.05f,
                kDefaultViewBottom = -0.34f;

struct ViewRect {
  float left = 0, top = 0, right = 0, bottom = 0;
  // A rectangle of zero width or height cannot be shown.
  bool IsZeroSize() const { return left == right || top == bottom; }
  bool operator==(const ViewRect&) const = default;
};

constexpr ViewRect kStandardDefaultView{kDefaultViewLeft, kDefaultViewTop, kDefaultViewRight,
                                        kDefaultViewBottom};
constexpr ViewRect kEllipseDefaultView{-0.05f, 0.55f, 1.05f, -0.55f};

// Rows of the table with a fixed owner.
namespace viewrow {
constexpr int Generators = 4;   // shared by the generator windows, the importer, the stored airfoils
constexpr int Meanline = 5;
constexpr int Wing = 6;
constexpr int ImportPan = 9;
constexpr int NACA6 = 11;
constexpr int Slope = 25;
}  // namespace viewrow

// Keeps the calls that would regenerate the current airfoil from running inside a drawing.
// A drawing lets pending events through once; a regeneration requested then is queued (one
// per key, the last request wins) and runs as soon as the outermost regeneration or drawing
// has finished, so the shared coordinate arrays are never written by two at once.
class RegenerationGuard {
 public:
  // Runs fn now, or queues it when a regeneration or drawing is under way. Returns whether it
  // ran now.
  bool Run(const std::string& key, std::function<void()> fn);
  bool Busy() const { return depth_ > 0; }
  int Pending() const { return static_cast<int>(pending_.size()); }

  // Marks a drawing (or any other stretch that must not be interleaved with a regeneration).
  class Scope {
   public:
    explicit Scope(RegenerationGuard& g) : g_(g) { ++g_.depth_; }
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RegenerationGuard& g_;
  };

 private:
  void Drain();
  int depth_ = 0;
  bool draining_ = false;
  std::deque<std::pair<std::string, std::function<void()>>> pending_;
};

struct PlotViewTable {
  PlotViewTable() {
    ViewWindow.Redim(0, 25, 0, 5);
    ResetAll();
  }
  Array2<float> ViewWindow;
  RegenerationGuard Regeneration;

  // Start-up: rows 1..25 to the standard default rectangle, the corner columns to 0.
  void ResetAll();
  ViewRect Get(int row) const;                    // columns 2..5
  void Set(int row, const ViewRect& r);           // columns 2..5; columns 0, 1 unchanged
};

// ---- the per-window table ------------------------------------------------------------------

enum class PlotPoints { Generated, Raw };  // GeneratedX/Y points 1..n, or RawX/Y points 1..RawCount

struct PlotWindow {
  const char* window;          // the window's name
  int row;                     // its row of ViewWindow
  double ratio;                // zoom box width : height
  const char* restoreButton;   // the Restore View button's name
  const char* restoreCaption;
  ViewRect defaultView;
  PlotPoints points;
  const char* designedToolTip; // shown until the first move over the plot
  bool printsZoomHint;         // the load prints the zoom hint
};

// The eleven airfoil windows that share the plot behaviour, in a fixed order.
const PlotWindow* PlotWindows(int* count);
// The row for a window name; nullptr for a window without the shared plot behaviour.
const PlotWindow* FindPlotWindow(const std::string& window);

constexpr const char* kZoomHint = "(Using Left mouse button, drag a box to zoom in)";
constexpr float kZoomHintX = 0.0f, kZoomHintY = 0.3f;

// ---- the zoom box --------------------------------------------------------------------------

// A rectangle of the rubber band, corners (x1, y1) and (x2, y2).
struct BandRect {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What a press, drag and release do to one row. The row itself holds the anchor and the
// moving corner during a drag; the view before the press is kept so that a click without a
// drag, or a box of zero size, leaves the view as it was.
class ZoomBox {
 public:
  ZoomBox(PlotViewTable& table, int row, double ratio) : t_(table), row_(row), ratio_(ratio) {}

  // Left press: the anchor and the last drawn corner become the press point.
  void Press(int button, float x, float y);

  struct Drag {
    bool draw = false;     // draw the two rectangles with the XOR pen
    BandRect erase;        // the band last drawn (anchor to last corner)
    BandRect band;         // the new band (anchor to the new corner)
  };
  // Move: with the left button alone held, the fixed-aspect box to the pointer.
  Drag Move(int button, float x, float y);

  enum class Release {
    Ignored,  // not the left button, or no press seen: nothing changes
    Zoom,     // columns 2..5 ordered into the new view: regenerate
    Cancel,   // a drag whose box has zero size: the view before the press is back; regenerate
              // to clear the rubber band
    Click,    // a press and release without a drag: the view before the press is back
  };
  Release Up(int button);
  bool Dragged() const { return dragged_; }
  bool Pressed() const { return pressed_; }

  // Restore View: the default rectangle into columns 2..5.
  static void Restore(PlotViewTable& table, const PlotWindow& w);

 private:
  PlotViewTable& t_;
  int row_;
  double ratio_;
  bool pressed_ = false;
  bool dragged_ = false;
  ViewRect before_;
};

// ---- the hover readout ---------------------------------------------------------------------

// Index of the contour point nearest (x, y), points 1..n; 0 when n < 1. Equal distances keep
// the lower index.
int NearestPoint(const Array<float>& px, const Array<float>& py, int n, float x, float y);

// Point-mark radius: a 250th of the box's width (the view's width between drags).
float PointMarkRadius(float left, float right);

struct HoverReadout {
  int highlighted = 0;          // the new HighlightedPoint (or its old value when none found)
  bool valid = false;           // highlighted lies in 1..n: readout and red mark available
  bool markPrevious = false;    // grey circle at the previous point
  bool markHighlighted = false; // red circle at the highlighted point
  float radius = 0;
  float prevX = 0, prevY = 0, hiX = 0, hiY = 0;
  std::string txtXC, txtYC, toolTip;  // empty when !valid
};

// One mouse move's readout. Reads HighlightedPoint, PreviousHighlightedPoint and
// ShowSurfacePoints from params and writes the two indices back. Any index used is checked
// against 1..n of the contour first: a stale index from another plot reads nothing.
HoverReadout Hover(SettingsArray& params, const PlotViewTable& table, int row,
                   const Array<float>& px, const Array<float>& py, int n, float x, float y);

// The readout texts of a point: "25.00%", "6.00%", "X/C=25.000%,  Y/C=6.000%".
std::string ReadoutText(float v);
std::string ReadoutToolTip(float x, float y);

// The contour count a plot searches: element 0 of the x array (a whole number), held inside
// the array's bounds.
int ContourCount(const Array<float>& px);

// ---- the airfoil drawing's layout ----------------------------------------------------------

struct Segment {
  float x1, y1, x2, y2;
};
// Fine grid: horizontal lines y = k/20 for k = -halfRows..halfRows (13 by default; the square
// ellipse plot has 21) across the view, 21 vertical lines over its height.
std::vector<Segment> FineGridLines(const ViewRect& view, int halfRows = 6);
// Coarse grid: fixed extents, x 0..1 and y -0.2..0.2.
std::vector<Segment> CoarseGridLines();
constexpr float kCamberMarkerSize = 0.008f;

}  // namespace qw
