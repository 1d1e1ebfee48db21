#pragma once
// Base of every child window of the main window. A child window is created by the window
// registry (WindowRegistry::Load), which puts it into the main window's MDI area hidden and
// then runs its Form_Load; Unload runs Form_Unload and destroys it, so the next Load starts
// again from the design values. Placement is in twips and concerns the whole window frame.
//
// A window class declares its name, which is also its Qt object name:
//   class NACA4 : public qw::ui::MdiChild {
//    public:
//     static constexpr const char* kName = "NACA4";
//     NACA4() : MdiChild(kName) { ... build controls ... }
//     void Form_Load() override { ... }
//   };
#include <QPoint>
#include <QWidget>

#include <optional>

class QMdiSubWindow;

namespace qw::ui {

class WindowRegistry;

// Places a control inside its window, in twips.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

class MdiChild : public QWidget {
  Q_OBJECT
 public:
  explicit MdiChild(const char* name, QWidget* parent = nullptr);
  ~MdiChild() override;

  // Runs once right after the registry has created and registered the window.
  virtual void Form_Load() {}
  // Runs when the window is unloaded, before it is destroyed.
  virtual void Form_Unload() {}

  // Border style of the frame, applied when the registry adopts the window.
  bool fixedBorder = false;   // a fixed dialog border: the user cannot resize it
  bool controlBox = true;     // the close box (and system menu); without it the user cannot close it
  bool minButton = true;
  bool maxButton = true;

  // The MDI frame around the window (null when the window stands alone, as in some tests).
  QMdiSubWindow* frame() const;
  // The widget that is moved, shown and hidden: the frame, or the window itself.
  QWidget* outer() const;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);
  void Move(double left, double top, double width, double height);
  void Move(double left, double top);
  // Sizes the outer window in pixels; a fixed border keeps the user from changing it.
  void SizeOuter(int w, int h);
  // Keeps the frame inside the visible part of the main window's area: at the place the
  // program gave it (or the area chose for it) where the window fits there, otherwise moved in
  // by the least distance; a window larger than the area keeps its top-left corner, and with
  // it the title bar, in sight. Runs when the window is shown, placed or sized and when the
  // area changes size; a window the user has moved stays where the user put it.
  void KeepInArea();

  void Show();
  void Hide();
  bool IsShown() const;
  void Refresh();
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  QString Caption() const { return windowTitle(); }
  // Unloads the window through its registry (Form_Unload, then destruction later).
  void Unload();

  WindowRegistry* registry() const { return registry_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  friend class WindowRegistry;
  void PlaceAt(QPoint wanted);

  WindowRegistry* registry_ = nullptr;
  bool unloading_ = false;
  std::optional<QPoint> wanted_;  // the frame's place as the program gave it, in pixels
  std::optional<QPoint> placed_;  // where it was last put while on the screen
};

}  // namespace qw::ui
