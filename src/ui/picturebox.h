#pragma once
// The picture box every plot of the program draws into: a widget with a user coordinate scale
// (left, top, right, bottom; either axis may run either way) and the classic drawing
// primitives. Every primitive is recorded in a display list together with the scale, pen and
// draw mode in force, so the picture survives repaints (paintEvent replays it), renders into an
// image of any size for the clipboard and the printer, and can be read back by tests. It is the
// on-screen implementation of the common drawing interface, so every plot routine written
// against draw::Canvas draws into it directly.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <unordered_map>
#include <vector>

#include "common/canvas.h"

class QPainter;

namespace qw::ui {

// The classic names of the draw modes, line styles and fill styles.
constexpr draw::DrawMode kInvertMode = draw::DrawMode::Invert;
constexpr draw::DrawMode kXorPen = draw::DrawMode::Xor;
constexpr draw::DrawMode kCopyPen = draw::DrawMode::Copy;
constexpr draw::LineStyle kSolid = draw::LineStyle::Solid, kDash = draw::LineStyle::Dash,
                          kDot = draw::LineStyle::Dot, kDashDot = draw::LineStyle::DashDot,
                          kDashDotDot = draw::LineStyle::DashDotDot,
                          kTransparent = draw::LineStyle::Transparent;
constexpr draw::FillStyle kFillSolid = draw::FillStyle::Solid,
                          kFillTransparent = draw::FillStyle::Transparent;

inline QColor ToQColor(draw::Rgb c) { return QColor(c.r, c.g, c.b); }
inline draw::Rgb ToRgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// Mouse button codes: in press and release the button that changed; in move the set held.
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
// Shift codes.
constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

struct UserScale {
  double left = 0, top = 0, right = 1, bottom = 1;
};

enum class DrawKind { Line, Box, FilledBox, Circle, Point, Text };

// One recorded primitive, in the user coordinates of the scale it was drawn with.
struct DrawOp {
  DrawKind kind = DrawKind::Line;
  UserScale scale;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line and box ends; circle centre, point, text corner in (x1, y1)
  double radius = 0;                      // circle radius in x units
  QRgb color = 0xff000000;                // pen colour (text: the fore colour)
  int width = 1;                          // pen width in pixels
  draw::LineStyle style = kSolid;
  draw::DrawMode mode = kCopyPen;
  bool filled = false;                    // circle filled with fillColor
  QRgb fillColor = 0xff000000;
  QString text;
  QFont font;
};

class PictureBox : public QWidget, public draw::Canvas {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // --- scale -------------------------------------------------------------------------------
  // Maps (left, top) to the upper-left and (right, bottom) to the lower-right corner. A scale
  // of zero width or height is refused with error 380 "Invalid property value".
  void Scale(double left, double top, double right, double bottom) override;
  UserScale CurrentScale() const { return scale_; }
  double ScaleLeft() const { return scale_.left; }
  double ScaleTop() const { return scale_.top; }
  double ScaleWidth() const { return scale_.right - scale_.left; }
  double ScaleHeight() const { return scale_.bottom - scale_.top; }
  // Pixel position (widget coordinates) of a user point under the current scale, and back.
  QPointF ToPixel(double x, double y) const;
  QPointF ToUser(QPointF pixel) const;

  // --- drawing ----------------------------------------------------------------------------
  void Cls() override;  // erases the picture to the back colour; CurrentX/CurrentY := 0
  void Refresh() { repaint(); }
  using draw::Canvas::Box;
  using draw::Canvas::Circle;
  using draw::Canvas::Line;
  using draw::Canvas::PSet;
  void Line(double x1, double y1, double x2, double y2, draw::Rgb c) override;
  void Box(double x1, double y1, double x2, double y2, draw::Rgb c) override;  // outline
  void FilledBox(double x1, double y1, double x2, double y2, draw::Rgb c) override;
  // A true circle; the radius is measured in horizontal user units.
  void Circle(double x, double y, double radius, draw::Rgb c) override;
  // The same circle, replacing in the display list the last opaque solid circle of identical
  // place and size (any colour), which it hides completely: hover marks drawn again and again
  // over the same points keep the list from growing.
  void MarkCircle(double x, double y, double radius, draw::Rgb c);
  void PSet(double x, double y, draw::Rgb c) override;
  // Prints at the current position (the text's upper-left corner), then moves the current
  // position to the start of the next line.
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) const override;   // in user units, positive
  double TextHeight(const std::string& text) const override;  // in user units, positive

  // Every drawing primitive leaves the current position at its end (circle: its centre).
  void SetCurrentX(double x) override { currentX_ = x; }
  void SetCurrentY(double y) override { currentY_ = y; }
  double CurrentX() const override { return currentX_; }
  double CurrentY() const override { return currentY_; }
  // Lets pending events through; false when the box was destroyed meanwhile.
  bool DoEvents() override;

  // --- pen, colours, font ------------------------------------------------------------------
  void SetForeColor(draw::Rgb c) override { fore_ = ToQColor(c).rgb(); }
  draw::Rgb ForeColor() const override { return ToRgb(QColor(fore_)); }
  void SetBackColor(const QColor& c);  // also erases the picture
  QColor BackColor() const { return QColor(back_); }
  void SetDrawWidth(int w) override { width_ = w < 1 ? 1 : w; }
  int DrawWidth() const { return width_; }
  void SetDrawStyle(draw::LineStyle s) override { style_ = s; }
  draw::LineStyle DrawStyle() const { return style_; }
  void SetDrawMode(draw::DrawMode m) override { mode_ = m; }
  draw::DrawMode DrawMode() const { return mode_; }
  void SetFillStyle(draw::FillStyle s) override { fillStyle_ = s; }
  draw::FillStyle FillStyle() const { return fillStyle_; }
  void SetFillColor(draw::Rgb c) override { fillColor_ = ToQColor(c).rgb(); }
  draw::Rgb FillColor() const { return ToRgb(QColor(fillColor_)); }
  void SetFontName(const std::string& name) override;
  void SetFontSize(double points) override;
  void SetFontBold(bool bold) override;
  QFont DrawFont() const { return font_; }

  // --- tooltip -----------------------------------------------------------------------------
  // May be changed at any time; a tooltip on show is updated in place.
  void SetToolTipText(const QString& text);
  QString ToolTipText() const { return toolTip(); }

  // --- the display list and its renderings -------------------------------------------------
  std::vector<DrawOp> DisplayList() const;  // the live primitives in drawing order
  int DisplayListSize() const;
  // The picture as the widget shows it.
  QImage Image() const;
  // The picture rendered at another size (clipboard, printing): everything scales uniformly.
  QImage RenderImage(QSize size) const;
  void RenderTo(QPainter& painter, const QRectF& target) const;

  // Emits the mouse signals as the widget does for a real event (for tests and for windows
  // that forward events); x and y are user coordinates.
  void SendMouseDown(int button, int shift, float x, float y) { emit MouseDown(button, shift, x, y); }
  void SendMouseMove(int button, int shift, float x, float y) { emit MouseMove(button, shift, x, y); }
  void SendMouseUp(int button, int shift, float x, float y) { emit MouseUp(button, shift, x, y); }

  QSize sizeHint() const override { return QSize(531, 326); }

 signals:
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void Append(DrawOp op, bool replaceMark = false);
  void Shape(DrawKind kind, double x1, double y1, double x2, double y2, QRgb color,
             double radius = 0, bool replaceMark = false);
  DrawOp NewOp(DrawKind kind) const;
  void Replay(QImage& image) const;
  void Compact();
  void EnsureCache() const;
  QSize LogicalSize() const;

  UserScale scale_;
  QRgb fore_ = 0xff000000, back_ = 0xffffffff, fillColor_ = 0xff000000;
  int width_ = 1;
  draw::LineStyle style_ = kSolid;
  draw::DrawMode mode_ = kCopyPen;
  draw::FillStyle fillStyle_ = kFillTransparent;
  QFont font_;
  double currentX_ = 0, currentY_ = 0;

  std::vector<DrawOp> ops_;
  std::vector<char> alive_;
  int dead_ = 0;
  // The last opaque circle of each place and size, for MarkCircle.
  std::unordered_map<std::string, std::size_t> marks_;
  mutable QImage cache_;
};

// Pixel mapping of a scale onto a surface of w x h pixels.
QPointF MapToPixel(const UserScale& s, double x, double y, double w, double h);

}  // namespace qw::ui
