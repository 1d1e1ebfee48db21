/*
 * Holds the window-independent behaviour of the airfoil plot. A ZoomBox reads and writes one row
 * of the shared PlotViewTable: press, drag and release store the anchor and moving corner there,
 * and the view rectangle ends up in columns 2..5. Hover finds the contour point nearest the
 * pointer and keeps the highlighted and previous indices in the settings array. RegenerationGuard
 * serialises regenerations behind drawings with a keyed queue that the outermost Scope drains on
 * exit. The per-window table maps each window name to its row, zoom ratio, default view and point
 * source.
 */
#include "geometry/plotview.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/numtext.h"

namespace qw {

// ---- RegenerationGuard ---------------------------------------------------------------------

bool RegenerationGuard::Run(const std::string& key, std::function<void()> fn) {
  // While a Scope or a running fn holds depth above zero, requests are queued. A repeated key
  // replaces the stored function but keeps its place in the queue.
  if (depth_ > 0) {
    for (auto& p : pending_)
      if (p.first == key) {
        p.second = std::move(fn);
        return false;
      }
    pending_.emplace_back(key, std::move(fn));
    return false;
  }
  // The scope makes requests issued by fn itself queue up, and its destructor drains them once
  // depth falls back to zero.
  Scope s(*this);
  fn();
  return true;
}

RegenerationGuard::Scope::~Scope() {
  // The draining_ flag keeps a second drain from starting inside one that is already running.
  if (--g_.depth_ == 0 && !g_.draining_) g_.Drain();
}

void RegenerationGuard::Drain() {
  draining_ = true;
  while (!pending_.empty()) {
    // The item is moved out before it runs, so the same key requested again from inside it adds a
    // fresh entry instead of replacing the running one.
    auto item = std::move(pending_.front());
    pending_.pop_front();
    // Depth is raised around each item so that requests the item makes are appended and run by
    // this same loop rather than recursively.
    ++depth_;
    try {
      item.second();
    } catch (...) {
      // A generator reports its own failures; one that escapes must not stop the queue.
    }
    --depth_;
  }
  draining_ = false;
}

// ---- PlotViewTable -------------------------------------------------------------------------

void PlotViewTable::ResetAll() {
  // Row 0 is left as it is. Rows 1..25 get their corners cleared and the standard view.
  for (int r = 1; r <= 25; ++r) {
    ViewWindow(r, 0) = 0;
    ViewWindow(r, 1) = 0;
    Set(r, kStandardDefaultView);
  }
}

ViewRect PlotViewTable::Get(int row) const {
  return {ViewWindow(row, 2), ViewWindow(row, 3), ViewWindow(row, 4), ViewWindow(row, 5)};
}

void PlotViewTable::Set(int row, const ViewRect& r) {
  ViewWindow(row, 2) = r.left;
  ViewWindow(row, 3) = r.top;
  ViewWindow(row, 4) = r.right;
  ViewWindow(row, 5) = r.bottom;
}

// ---- the per-window table ------------------------------------------------------------------

namespace {
constexpr const char* kGenerate = "Generate / Restore View";
constexpr const char* kRestore = "Restore View";
constexpr const char* kDragA = "Drag A Box To Zoom In";
constexpr const char* kDragBox = "Drag Box To Zoom In";
constexpr double kRatio = 1.62;

// All generator windows but NACA6 share row 4, so a zoom in one of them carries over to the
// others. ELLIPSE zooms square with a taller default view. frmMixnMatch searches the raw points
// and prints no zoom hint.
const PlotWindow kPlotWindows[] = {
    {"NACA4", viewrow::Generators, kRatio, "btn_RestoreView", kGenerate, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"NACA5", viewrow::Generators, kRatio, "btn_RestoreView", kGenerate, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"NACA4M", viewrow::Generators, kRatio, "btn_RestoreView", kGenerate, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"NACA5M", viewrow::Generators, kRatio, "btn_RestoreView", kGenerate, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"NACA16", viewrow::Generators, kRatio, "btn_RestoreView", kGenerate, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"NACA6", viewrow::NACA6, kRatio, "btn_RestoreView", kGenerate, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"ELLIPSE", viewrow::Generators, 1.0, "btnRestoreView", kRestore, kEllipseDefaultView, PlotPoints::Generated, kDragA, true},
    {"JOUK", viewrow::Generators, kRatio, "btn_RestoreView", kRestore, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"DeformIt", viewrow::Generators, kRatio, "btn_RestoreView", kRestore, kStandardDefaultView, PlotPoints::Generated, kDragA, true},
    {"frmMixnMatch", viewrow::Generators, kRatio, "btnRestoreView", kRestore, kStandardDefaultView, PlotPoints::Raw, kDragBox, false},
    {"frmMyAirfoils", viewrow::Generators, kRatio, "btnRestoreView", kRestore, kStandardDefaultView, PlotPoints::Generated, kDragBox, true},
};
}  // namespace

const PlotWindow* PlotWindows(int* count) {
  if (count) *count = static_cast<int>(std::size(kPlotWindows));
  return kPlotWindows;
}

const PlotWindow* FindPlotWindow(const std::string& window) {
  for (const auto& s : kPlotWindows)
    if (window == s.window) return &s;
  return nullptr;
}

// ---- the zoom box --------------------------------------------------------------------------

void ZoomBox::Press(int button, float x, float y) {
  if (button != 1) return;
  // The press point goes into columns 2,3 as the anchor and 0,1 as the last corner. The earlier
  // view is kept so that a click can put it back.
  before_ = t_.Get(row_);
  pressed_ = true;
  dragged_ = false;
  t_.ViewWindow(row_, 0) = x;
  t_.ViewWindow(row_, 2) = x;
  t_.ViewWindow(row_, 1) = y;
  t_.ViewWindow(row_, 3) = y;
}

ZoomBox::Drag ZoomBox::Move(int button, float x, float y) {
  Drag out;
  if (button != 1 || !pressed_) return out;
  const float a = t_.ViewWindow(row_, 2), b = t_.ViewWindow(row_, 3);
  const float c = t_.ViewWindow(row_, 0), d0 = t_.ViewWindow(row_, 1);
  // For example, with ratio 1.62, anchor (0.2, 0.1) and pointer (0.5, 0.0): d = 0.3, the pointer
  // is below, so yy = 0.1 - 0.185 = -0.085.
  const float d = x > a ? x - a : a - x;
  // The box is d wide and d/ratio high, on the pointer's side of the anchor (level counts as up).
  const float yy = y < b ? static_cast<float>(b - d / ratio_) : static_cast<float>(b + d / ratio_);
  out.draw = true;
  out.erase = {a, b, c, d0};
  out.band = {a, b, x, yy};
  // Columns 4,5 take the new corner for the release to order. Columns 0,1 take it too, so the next
  // move erases this band.
  t_.ViewWindow(row_, 4) = x;
  t_.ViewWindow(row_, 5) = yy;
  t_.ViewWindow(row_, 0) = x;
  t_.ViewWindow(row_, 1) = yy;
  dragged_ = true;
  return out;
}

ZoomBox::Release ZoomBox::Up(int button) {
  if (button != 1 || !pressed_) return Release::Ignored;
  pressed_ = false;
  if (!dragged_) {
    // Press overwrote columns 2,3 with the press point, so the earlier view has to be put back.
    t_.Set(row_, before_);
    return Release::Click;
  }
  dragged_ = false;
  auto& w = t_.ViewWindow;
  // The corners are swapped so that left < right and top > bottom. A box dragged from x = 0.5 back
  // to 0.2 becomes 0.2..0.5.
  if (w(row_, 4) < w(row_, 2)) std::swap(w(row_, 2), w(row_, 4));
  if (w(row_, 5) > w(row_, 3)) std::swap(w(row_, 3), w(row_, 5));
  // A pointer released at the anchor's x gives d = 0, so both width and height are zero.
  if (t_.Get(row_).IsZeroSize()) {
    t_.Set(row_, before_);
    return Release::Cancel;
  }
  return Release::Zoom;
}

void ZoomBox::Restore(PlotViewTable& table, const PlotWindow& w) {
  table.Set(w.row, w.defaultView);
}

// ---- the hover readout ---------------------------------------------------------------------

int ContourCount(const Array<float>& px) {
  // An absent, non-finite or sub-1 count gives 0. Otherwise the count is rounded and clamped to
  // the array's upper bound: 160.4 becomes 160, and 2000 with hi 1005 becomes 1005.
  if (!px.InRange(0)) return 0;
  const float c = px(0);
  if (!std::isfinite(c) || c < 1) return 0;
  const double n = std::nearbyint(static_cast<double>(c));
  return static_cast<int>(std::min<double>(n, px.hi()));
}

int NearestPoint(const Array<float>& px, const Array<float>& py, int n, float x, float y) {
  n = std::min({n, px.hi(), py.hi()});
  // The strict < keeps the lower index on ties, and n < 1 leaves best at 0.
  float m = 10000.0f;
  int best = 0;
  for (int i = 1; i <= n; ++i) {
    const float dx = x - px(i), dy = y - py(i);
    const float s = std::sqrt(dx * dx + dy * dy);
    if (s < m) {
      m = s;
      best = i;
    }
  }
  return best;
}

// Taking fabs makes the corner order irrelevant. The default view's width of 1.1 gives a radius of
// 0.0044.
float PointMarkRadius(float left, float right) { return std::fabs(left - right) / 250.0f; }

std::string ReadoutText(float v) { return num::Format(v, "##0.00") + "%"; }

std::string ReadoutToolTip(float x, float y) {
  return "X/C=" + num::Format(x, "##0.000") + "%,  Y/C=" + num::Format(y, "##0.000") + "%";
}

namespace {
// An index held in a slot, or 0 when the slot holds no whole number.
int IndexFromSlot(const SettingValue& v) {
  // A non-numeric, non-finite, sub-1 or above-1e6 slot reads as 0; anything else is rounded.
  if (!v.IsNumeric()) return 0;
  const double d = v.Num();
  if (!std::isfinite(d) || d < 1 || d > 1e6) return 0;
  return static_cast<int>(std::nearbyint(d));
}
}  // namespace

HoverReadout Hover(SettingsArray& params, const PlotViewTable& table, int row,
                   const Array<float>& px, const Array<float>& py, int n, float x, float y) {
  HoverReadout out;
  // The count is clamped to both arrays' bounds and to no less than 0, so the indexing below stays
  // inside the arrays.
  n = std::max(0, std::min({n, px.hi(), py.hi()}));
  int h = NearestPoint(px, py, n, x, y);
  if (h > 0) params(ap::HighlightedPoint) = SettingValue(h);
  else h = IndexFromSlot(params(ap::HighlightedPoint));  // nothing searched: keeps its value
  const int prev = IndexFromSlot(params(ap::PreviousHighlightedPoint));
  out.highlighted = h;
  // Both indices may come from another plot's contour: use them only inside this one.
  out.valid = h >= 1 && h <= n;
  // During a drag, columns 2 and 4 hold the anchor and the moving corner, so the mark scales with
  // the box.
  out.radius = PointMarkRadius(table.ViewWindow(row, 2), table.ViewWindow(row, 4));
  // Marks are drawn only when ShowSurfacePoints equals exactly 1.
  if (params(ap::ShowSurfacePoints).Is(1.0)) {
    if (prev >= 1 && prev <= n) {
      out.markPrevious = true;
      out.prevX = px(prev);
      out.prevY = py(prev);
    }
    out.markHighlighted = out.valid;
  }
  // The copy comes after prev was read; otherwise this move's grey mark would sit on the
  // highlighted point itself.
  if (params(ap::HighlightedPoint).IsNumeric())
    params(ap::PreviousHighlightedPoint) = params(ap::HighlightedPoint);
  if (out.valid) {
    out.hiX = px(h);
    out.hiY = py(h);
    // The readout is a percentage of chord: a point at 0.25, 0.06 reads "25.00%" and "6.00%".
    const float xc = 100.0f * out.hiX, yc = 100.0f * out.hiY;
    out.txtXC = ReadoutText(xc);
    out.txtYC = ReadoutText(yc);
    out.toolTip = ReadoutToolTip(xc, yc);
  }
  return out;
}

// ---- the airfoil drawing's layout ----------------------------------------------------------

std::vector<Segment> FineGridLines(const ViewRect& v, int halfRows) {
  std::vector<Segment> out;
  // With halfRows 6 there are 13 lines, y = -0.30..0.30 in steps of 0.05, spanning the view's
  // width.
  for (int i = -halfRows; i <= halfRows; ++i) {
    const float y = static_cast<float>(i / 20.0);
    out.push_back({v.left, y, v.right, y});
  }
  // The vertical lines run x = 0..1 in steps of 0.05 and reach from the view's bottom to its top.
  for (int i = 0; i <= 20; ++i) {
    const float x = static_cast<float>(i / 20.0);
    out.push_back({x, v.bottom, x, v.top});
  }
  return out;
}

std::vector<Segment> CoarseGridLines() {
  std::vector<Segment> out;
  // Five horizontal and eleven vertical segments make sixteen, whatever the view.
  for (int i = -2; i <= 2; ++i) {
    const float y = static_cast<float>(i / 10.0);
    out.push_back({0.0f, y, 1.0f, y});
  }
  for (int i = 0; i <= 10; ++i) {
    const float x = static_cast<float>(i / 10.0);
    out.push_back({x, -0.2f, x, 0.2f});
  }
  return out;
}

}  // namespace qw
