/*
 * Implements the picture box: each drawing call snapshots the current scale, pen and draw mode
 * into a DrawOp and hands it to Append. Append keeps ops_ as a list with a parallel alive_ flag
 * vector and a dead_ count. Superseded entries are only flagged, and Compact removes them once
 * enough pile up. The widget shows a cached image. Append paints onto that cache when it already
 * matches the widget size; otherwise EnsureCache rebuilds it by replaying the live list, and
 * resizing or Cls drops it. Mouse events become user coordinates plus button and shift codes and
 * are emitted as signals.
 */
#include "ui/picturebox.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/qwerror.h"

namespace qw::ui {

namespace {

// Error code that Scale passes to Raise when it refuses a scale.
constexpr int kInvalidPropertyValue = 380;

// Solid and any style not listed here draw solid lines.
Qt::PenStyle PenStyleFor(draw::LineStyle style) {
  switch (style) {
    case kDash: return Qt::DashLine;
    case kDot: return Qt::DotLine;
    case kDashDot: return Qt::DashDotLine;
    case kDashDotDot: return Qt::DashDotDotLine;
    case kTransparent: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// Modes not listed leave the painter's composition mode as it was.
void SetMode(QPainter& p, draw::DrawMode mode) {
  switch (mode) {
    case kXorPen: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case kInvertMode: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case kCopyPen: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
  }
}

// Draws one primitive onto a painter whose device is w x h logical pixels.
void Paint(QPainter& p, const DrawOp& op, double w, double h) {
  // The save/restore pair keeps this primitive's pen, brush, mode and font from leaking into the
  // next one that Replay or RenderTo paints.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  SetMode(p, op.mode);
  QPen pen{QColor(op.color)};
  pen.setWidth(op.width);
  pen.setStyle(PenStyleFor(op.style));
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // Points are mapped with the scale stored in the op, not the box's current one, so a later Scale
  // call does not move primitives already drawn.
  const QPointF a = MapToPixel(op.scale, op.x1, op.y1, w, h);
  switch (op.kind) {
    case DrawKind::Line: {
      const QPointF b = MapToPixel(op.scale, op.x2, op.y2, w, h);
      // A zero-length line still marks its pixel.
      if (a == b) p.drawPoint(a);
      else p.drawLine(a, b);
      break;
    }
    case DrawKind::Box:
    case DrawKind::FilledBox: {
      const QPointF b = MapToPixel(op.scale, op.x2, op.y2, w, h);
      // Normalizing lets the two corners come in either order.
      QRectF r = QRectF(a, b).normalized();
      if (op.kind == DrawKind::FilledBox) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(op.color));
        // Without a pen, a rect fills only up to its right and bottom edges. Corners at (10,10)
        // and (12,12) give a 2x2 area, and growing it by one makes the fill cover pixels 10 to 12,
        // as the outline does.
        p.drawRect(r.adjusted(0, 0, 1, 1));
      } else if (r.width() == 0 && r.height() == 0) {
        p.drawPoint(a);
      } else if (r.width() == 0 || r.height() == 0) {
        // A flat box is drawn as the line it collapses to.
        p.drawLine(r.topLeft(), r.bottomRight());
      } else {
        p.drawRect(r);
      }
      break;
    }
    case DrawKind::Circle: {
      const double sw = std::fabs(op.scale.right - op.scale.left);
      // The radius is in horizontal user units and is used for both axes, so the circle stays
      // round. With a scale 100 wide and w = 500, radius 10 becomes 50 pixels.
      const double rp = sw > 0 ? op.radius / sw * w : 0.0;
      if (op.filled) p.setBrush(QColor(op.fillColor));
      p.drawEllipse(a, rp, rp);
      break;
    }
    case DrawKind::Point: {
      // Wider points are discs whose diameter is the pen width.
      if (op.width <= 1) {
        p.drawPoint(a);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(op.color));
        p.drawEllipse(a, op.width / 2.0, op.width / 2.0);
      }
      break;
    }
    case DrawKind::Text: {
      p.setFont(op.font);
      QFontMetricsF fm(op.font, p.device());
      // The stored y is the text's top, so adding the ascent finds the baseline. Metrics are taken
      // on the painter's device, so they match its resolution.
      p.drawText(QPointF(a.x(), a.y() + fm.ascent()), op.text);
      break;
    }
  }
  p.restore();
}

// Packs the raw bytes of nine doubles into a string. Colour is left out, so a mark in another
// colour at the same place and size gives the same key.
std::string MarkKey(const DrawOp& op) {
  // Geometry only: kind, position, radius, pen width, the scale.
  double v[] = {op.x1, op.y1, op.radius, op.scale.left, op.scale.top, op.scale.right,
                op.scale.bottom, static_cast<double>(op.width), static_cast<double>(op.kind)};
  return std::string(reinterpret_cast<const char*>(v), sizeof v);
}

// Compares every field, colour and text included; XOR cancellation needs an exact match.
bool SameOp(const DrawOp& a, const DrawOp& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.radius == b.radius && a.color == b.color && a.width == b.width && a.style == b.style &&
         a.mode == b.mode && a.filled == b.filled && a.fillColor == b.fillColor &&
         a.text == b.text && a.font == b.font && a.scale.left == b.scale.left &&
         a.scale.top == b.scale.top && a.scale.right == b.scale.right &&
         a.scale.bottom == b.scale.bottom;
}

// Only unfilled, solid, copy-pen circles are tracked as marks.
bool IsOpaqueMark(const DrawOp& op) {
  return op.mode == kCopyPen && op.style == kSolid && !op.filled && op.kind == DrawKind::Circle;
}

}  // namespace

// Linear map from user to pixel coordinates. For left 0, right 10 and w 200, x = 2.5 maps to 50. A
// reversed axis flips the result: with top 10 and bottom 0, y = 10 maps to 0. A zero extent maps
// to 0.
QPointF MapToPixel(const UserScale& s, double x, double y, double w, double h) {
  const double sw = s.right - s.left, sh = s.bottom - s.top;
  return QPointF(sw != 0 ? (x - s.left) / sw * w : 0.0, sh != 0 ? (y - s.top) / sh * h : 0.0);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // paintEvent covers the whole widget with the cache, so nothing underneath needs painting.
  // Tracking makes MouseMove fire without a button held.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  font_ = font();
}

QSize PictureBox::LogicalSize() const {
  QSize s = size();
  // A minimum of 1 keeps the divisions in ToUser, TextWidth, TextHeight and RenderTo away from
  // zero.
  return QSize(std::max(1, s.width()), std::max(1, s.height()));
}

void PictureBox::Scale(double left, double top, double right, double bottom) {
  if (right - left == 0 || bottom - top == 0 || !std::isfinite(left) || !std::isfinite(top) ||
      !std::isfinite(right) || !std::isfinite(bottom))
    Raise(kInvalidPropertyValue, "Invalid property value");
  scale_ = {left, top, right, bottom};
}

QPointF PictureBox::ToPixel(double x, double y) const {
  QSize s = LogicalSize();
  return MapToPixel(scale_, x, y, s.width(), s.height());
}

// Inverse of MapToPixel under the current scale.
QPointF PictureBox::ToUser(QPointF pixel) const {
  QSize s = LogicalSize();
  return QPointF(scale_.left + pixel.x() / s.width() * (scale_.right - scale_.left),
                 scale_.top + pixel.y() / s.height() * (scale_.bottom - scale_.top));
}

DrawOp PictureBox::NewOp(DrawKind kind) const {
  DrawOp op;
  op.kind = kind;
  op.scale = scale_;
  op.color = fore_;
  op.width = width_;
  op.style = style_;
  op.mode = mode_;
  return op;
}

void PictureBox::Cls() {
  ops_.clear();
  alive_.clear();
  marks_.clear();
  dead_ = 0;
  currentX_ = currentY_ = 0;
  // With the cache gone, the next paint replays the empty list onto the back colour.
  cache_ = QImage();
  update();
}

void PictureBox::SetBackColor(const QColor& c) {
  back_ = c.rgb();
  Cls();
}

void PictureBox::Append(DrawOp op, bool replaceMark) {
  // Paint onto the kept image first: it shows exactly what the list replays.
  if (!cache_.isNull() && cache_.size() == LogicalSize()) {
    QPainter p(&cache_);
    Paint(p, op, cache_.width(), cache_.height());
    update();
  }
  if (op.mode == kXorPen) {
    // XOR primitives commute with each other, so an identical one drawn after nothing but
    // XOR primitives cancels it: drop both (the rubber band would otherwise pile up).
    for (std::size_t i = ops_.size(); i-- > 0;) {
      if (!alive_[i]) continue;
      if (ops_[i].mode != kXorPen) break;
      if (SameOp(ops_[i], op)) {
        alive_[i] = 0;
        ++dead_;
        Compact();
        return;
      }
    }
  } else if (IsOpaqueMark(op)) {
    const std::string key = MarkKey(op);
    auto it = marks_.find(key);
    // The earlier op is flagged dead only if it is still alive.
    if (replaceMark && it != marks_.end() && alive_[it->second]) {
      alive_[it->second] = 0;
      ++dead_;
    }
    // The key moves to the index the op is about to receive. This happens for plain Circle calls
    // too, so a later MarkCircle can replace one.
    marks_[key] = ops_.size();
  }
  ops_.push_back(std::move(op));
  alive_.push_back(1);
  Compact();
}

void PictureBox::Compact() {
  // Compacts only when at least 512 entries are dead and they make up at least half the list. With
  // 1000 ops and 512 dead it runs; with 1100 ops and 520 dead it does not.
  if (dead_ < 512 || dead_ * 2 < static_cast<int>(ops_.size())) return;
  std::vector<DrawOp> keep;
  keep.reserve(ops_.size() - dead_);
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (alive_[i]) keep.push_back(std::move(ops_[i]));
  ops_ = std::move(keep);
  alive_.assign(ops_.size(), 1);
  dead_ = 0;
  // Compaction shifts indices, so the mark index is rebuilt from the survivors.
  marks_.clear();
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (IsOpaqueMark(ops_[i])) marks_[MarkKey(ops_[i])] = i;
}

void PictureBox::Shape(DrawKind kind, double x1, double y1, double x2, double y2, QRgb color,
                       double radius, bool replaceMark) {
  DrawOp op = NewOp(kind);
  op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2;
  // The colour passed in replaces the fore colour that NewOp copied.
  op.color = color;
  if (kind == DrawKind::Circle) {
    op.radius = std::fabs(radius);
    op.filled = fillStyle_ == kFillSolid;
    op.fillColor = fillColor_;
  }
  Append(std::move(op), replaceMark);
  // Circles and points pass x2 = x1 and y2 = y1, so the current position becomes their centre.
  currentX_ = x2;
  currentY_ = y2;
}

void PictureBox::Line(double x1, double y1, double x2, double y2, draw::Rgb c) {
  Shape(DrawKind::Line, x1, y1, x2, y2, ToQColor(c).rgb());
}
void PictureBox::Box(double x1, double y1, double x2, double y2, draw::Rgb c) {
  Shape(DrawKind::Box, x1, y1, x2, y2, ToQColor(c).rgb());
}
void PictureBox::FilledBox(double x1, double y1, double x2, double y2, draw::Rgb c) {
  Shape(DrawKind::FilledBox, x1, y1, x2, y2, ToQColor(c).rgb());
}
void PictureBox::Circle(double x, double y, double radius, draw::Rgb c) {
  Shape(DrawKind::Circle, x, y, x, y, ToQColor(c).rgb(), radius);
}
void PictureBox::MarkCircle(double x, double y, double radius, draw::Rgb c) {
  Shape(DrawKind::Circle, x, y, x, y, ToQColor(c).rgb(), radius, true);
}
void PictureBox::PSet(double x, double y, draw::Rgb c) {
  Shape(DrawKind::Point, x, y, x, y, ToQColor(c).rgb());
}

void PictureBox::Print(const std::string& s) {
  const QString text = QString::fromStdString(s);
  DrawOp op = NewOp(DrawKind::Text);
  op.x1 = op.x2 = currentX_;
  op.y1 = op.y2 = currentY_;
  op.text = text;
  op.font = font_;
  op.style = kSolid;
  Append(std::move(op));
  // Next line: down the screen, whichever way the y axis runs.
  const double h = TextHeight(s);
  // A negative height means y grows upward, so subtracting still moves down the screen.
  currentY_ += ScaleHeight() < 0 ? -h : h;
  currentX_ = scale_.left;
}

double PictureBox::TextWidth(const std::string& text) const {
  QFontMetricsF fm(font_);
  // Pixel advance converted to user units. 80 pixels on a 400-pixel box whose scale is 100 wide
  // gives 20.
  return fm.horizontalAdvance(QString::fromStdString(text)) * std::fabs(ScaleWidth()) / LogicalSize().width();
}

double PictureBox::TextHeight(const std::string& text) const {
  QFontMetricsF fm(font_);
  // Each newline adds a line: "a\nb" counts 2.
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return fm.height() * lines * std::fabs(ScaleHeight()) / LogicalSize().height();
}

bool PictureBox::DoEvents() {
  // The QPointer becomes null if the box is deleted while events are processed.
  QPointer<PictureBox> alive(this);
  QCoreApplication::processEvents();
  return !alive.isNull();
}

void PictureBox::SetFontName(const std::string& s) {
  const QString name = QString::fromStdString(s);
  font_.setFamily(name);
  // Any family starting with Courier also gets a typewriter hint, so a fallback font is
  // monospaced.
  if (name.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0 ||
      name.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
    font_.setStyleHint(QFont::TypeWriter);
}

void PictureBox::SetFontSize(double points) {
  // Sizes of zero or below are ignored.
  if (points > 0) font_.setPointSizeF(points);
}

void PictureBox::SetFontBold(bool bold) { font_.setBold(bold); }

void PictureBox::SetToolTipText(const QString& text) {
  setToolTip(text);
  // A tooltip already on show is replaced only while the mouse is over this box.
  if (QToolTip::isVisible() && underMouse()) QToolTip::showText(QCursor::pos(), text, this);
}

std::vector<DrawOp> PictureBox::DisplayList() const {
  std::vector<DrawOp> out;
  out.reserve(ops_.size() - dead_);
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (alive_[i]) out.push_back(ops_[i]);
  return out;
}

int PictureBox::DisplayListSize() const { return static_cast<int>(ops_.size()) - dead_; }

void PictureBox::Replay(QImage& image) const {
  image.fill(QColor(back_));
  QPainter p(&image);
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (alive_[i]) Paint(p, ops_[i], image.width(), image.height());
}

void PictureBox::EnsureCache() const {
  const QSize s = LogicalSize();
  if (!cache_.isNull() && cache_.size() == s) return;
  // RGB32 has no alpha, which suits an opaque widget.
  cache_ = QImage(s, QImage::Format_RGB32);
  Replay(cache_);
}

QImage PictureBox::Image() const {
  EnsureCache();
  return cache_.copy();
}

QImage PictureBox::RenderImage(QSize size) const {
  // A null or empty size falls back to the widget-sized picture.
  if (!size.isValid() || size.isEmpty()) return Image();
  QImage img(size, QImage::Format_RGB32);
  img.fill(QColor(back_));
  QPainter p(&img);
  RenderTo(p, QRectF(QPointF(0, 0), QSizeF(size)));
  return img;
}

void PictureBox::RenderTo(QPainter& painter, const QRectF& target) const {
  const QSize s = LogicalSize();
  painter.save();
  painter.translate(target.topLeft());
  // Ops are painted at the logical size through a scaled painter, so coordinates and pen widths
  // grow together.
  painter.scale(target.width() / s.width(), target.height() / s.height());
  painter.fillRect(QRectF(0, 0, s.width(), s.height()), QColor(back_));
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (alive_[i]) Paint(painter, ops_[i], s.width(), s.height());
  painter.restore();
}

void PictureBox::paintEvent(QPaintEvent*) {
  EnsureCache();
  QPainter p(this);
  p.drawImage(0, 0, cache_);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  // The next paint replays the list at the new size, so recorded ops map onto the new pixels.
  cache_ = QImage();
  QWidget::resizeEvent(e);
}

namespace {
// The single button that changed; 0 for any other.
int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
  }
}
// The set held as a bitmask: left and middle together give 5.
int ButtonsCode(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? kLeftButton : 0) | (b & Qt::RightButton ? kRightButton : 0) |
         (b & Qt::MiddleButton ? kMiddleButton : 0);
}
int ShiftCode(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? kShiftMask : 0) | (m & Qt::ControlModifier ? kCtrlMask : 0) |
         (m & Qt::AltModifier ? kAltMask : 0);
}
}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* e) {
  const QPointF u = ToUser(e->position());
  // Coordinates are narrowed to float for the signal.
  emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), static_cast<float>(u.x()),
                 static_cast<float>(u.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  const QPointF u = ToUser(e->position());
  emit MouseMove(ButtonsCode(e->buttons()), ShiftCode(e->modifiers()), static_cast<float>(u.x()),
                 static_cast<float>(u.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF u = ToUser(e->position());
  emit MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), static_cast<float>(u.x()),
               static_cast<float>(u.y()));
}

}  // namespace qw::ui
