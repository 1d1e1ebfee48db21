#pragma once
// What the five analytic NACA generator windows share: the locked value boxes with their
// arrow buttons, the thickness steppers, the designation box, the Restore View button, the
// help button and the airfoil plot, the load and unload steps, reading the construction
// parameters, and drawing a generation's result (with the default view as the cure for a view
// the plot refuses).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <string>

#include "airfoils/naca/naca_pipeline.h"
#include "geometry/qt/airfoil_plot.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/mdichild.h"
#include "ui/picturebox.h"

namespace qw {

class NacaWindow : public ui::MdiChild {
  Q_OBJECT
 public:
  // Composes the designation and regenerates; each window defines it.
  virtual void Update_AirfoilName() = 0;

  // Refresh, white plot, placed at 200, 200 twips, the first generation, the zoom hint.
  void Form_Load() override;
  // Hides the construction-parameters and stored-airfoils windows.
  void Form_Unload() override;

  void btnThicknessUP_Click();
  void btnThicknessDOWN_Click();
  void btn_RestoreView_Click();
  // The modified families' leading-edge index (0..9) and maximum-thickness position (10..90).
  void cmdMOD1UP_Click();
  void cmdMOD1DOWN_Click();
  void cmdMOD2UP_Click();
  void cmdMOD2DOWN_Click();

  QGroupBox* Frame1 = nullptr;
  QGroupBox* PlotFrame = nullptr;
  QLineEdit* txtThickness = nullptr;
  QToolButton* btnThicknessUP = nullptr;
  QToolButton* btnThicknessDOWN = nullptr;
  QPushButton* btn_RestoreView = nullptr;
  QLineEdit* txtAirfoilName = nullptr;
  ui::PictureBox* Picture1 = nullptr;
  AirfoilPlotView* plotView = nullptr;
  // Modified families only.
  QGroupBox* Frame2 = nullptr;
  QLineEdit* txtMOD1 = nullptr;
  QToolButton* cmdMOD1UP = nullptr;
  QToolButton* cmdMOD1DOWN = nullptr;
  QLineEdit* txtMOD2 = nullptr;
  QToolButton* cmdMOD2UP = nullptr;
  QToolButton* cmdMOD2DOWN = nullptr;

  // The outcome of the last generation (for the plot and for tests).
  const naca::GenerationResult& LastGeneration() const { return last_; }

  // Box values as numbers, and numbers back into boxes in the general number form.
  static double Value(const QLineEdit* box);
  static void SetValue(QLineEdit* box, double v);

 protected:
  NacaWindow(const char* name, const char* caption, double widthTw, double heightTw);

  // The construction parameters: the number-of-points box of the construction-parameters
  // window and the distribution, method and normalisation slots.
  naca::ConstructionParams Construction() const;
  // Keeps a generation's result and draws it when it succeeded. A failed generation has
  // published nothing and drawn nothing. fineGridHalfRows as FineGridLines takes it.
  void DrawGeneration(const naca::GenerationResult& r, int fineGridHalfRows = 6);

  // The kit's controls in this family's sizes and fonts (twips): bold 8.25 point frame
  // captions; locked, centred value boxes; arrows that leave the focus where it is.
  using Stepper = ui::Stepper;
  static constexpr ui::StepperShape kStepperShape{735, 420, 30, 255, 195, 210, true, false};
  template <class W>
  static W* MakeControl(QWidget* parent, const char* name, const char* text, double l, double t, double w,
                        double h) {
    return ui::MakeText<W>(parent, name, text, l, t, w, h);
  }
  static QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, double l, double t,
                              double w, double h) {
    return ui::MakeBoldFrame(parent, name, caption, l, t, w, h, 8.25);
  }
  static void SetFont(QWidget* w, double points, bool bold) { ui::SetFont(w, points, bold); }
  static QLineEdit* MakeValueBox(QWidget* parent, const char* name, const char* text, double l, double t,
                                 double pointSize);
  static QToolButton* MakeArrow(QWidget* parent, const char* name, bool up, double l, double t);
  // A value box with its up and down arrows and its label to the right.
  Stepper MakeStepper(QWidget* parent, ui::StepperNames names, const char* text, double l, double t,
                      double pointSize, const char* labelName, const char* label);
  // The thickness row: box "12", its two arrows, and its label.
  void MakeThicknessRow(QWidget* parent, const char* labelName, double l, double t);
  // Frame1, the family's parameters frame at the top left, of the given height.
  void MakeParametersFrame(const char* caption, double height);
  // The frame of the modified families with the leading-edge index and the position of
  // maximum thickness, below Frame1.
  void MakeModificationFrame(const char* caption, double top);
  // One press of a stepper whose value moves by delta within lo..hi, then the regeneration.
  void Step(QLineEdit* box, double delta, double lo, double hi);
  // Plot frame with Restore View and the designation box at the right, below the help button;
  // the plot box below.
  void MakePlot(const char* designText, double plotTop, double plotWidth, double plotHeight);
  // The help button at the top right, opening the given help topic.
  QPushButton* MakeHelpButton(const char* name, const char* caption, const char* topic);

  // Reads what every family's options share: construction parameters, thickness, designation.
  template <class Options>
  Options CommonOptions() const {
    return CommonOptions<Options>(Value(txtThickness));
  }
  // The same, with the thickness as the family reads its box.
  template <class Options>
  Options CommonOptions(double thickness) const {
    Options o;
    o.Construction = Construction();
    o.Thickness = thickness;
    o.AirfoilName = txtAirfoilName->text().toStdString();
    return o;
  }

  // Connects a button's click to a handler. A click that arrives while the airfoil is being
  // drawn runs when the drawing is done, so the shared arrays are never written mid-drawing.
  template <class W>
  void OnClick(QAbstractButton* b, void (W::*handler)()) {
    QPointer<W> self(static_cast<W*>(this));
    const std::string key = objectName().toStdString() + "." + b->objectName().toStdString();
    connect(b, &QAbstractButton::clicked, this, [self, handler, key] {
      WS().view.Regeneration.Run(key, [self, handler] {
        if (self) (self.data()->*handler)();
      });
    });
  }

 private:
  void StepThickness(int direction);
  naca::GenerationResult last_;
};

}  // namespace qw
