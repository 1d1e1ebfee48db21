/*
 * Lays out and drives the part that every NACA generator window shares. The constructor sizes a
 * fixed-border child window given in twips. The Make helpers place the steppers, frames, help
 * button and plot in two twip columns, and they connect each button through OnClick, which queues
 * a click behind any drawing under a key made of the window and button names. A stepper press goes
 * through Step, which moves and bounds the value, writes it back and calls the family's
 * Update_AirfoilName; the generation that follows comes back through DrawGeneration, which keeps
 * the result and draws it. Picture1 and plotView exist only after MakePlot, so MakePlot must run
 * before Form_Load.
 */
#include "airfoils/naca/qt/naca_window.h"

#include <exception>

#include "airfoils/naca/naca_designation.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "settings/qt/frmGeometryProperties.h"
#include "common/numtext.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {

namespace {
// The left-hand column of every window: the parameters frames.
constexpr double kFrameLeft = 120, kFrameTop = 120, kFrameWidth = 4695;
// The right-hand column of every window: help button above the plot frame.
constexpr double kRightLeft = 4935, kRightWidth = 3135;
constexpr double kHelpTop = 120, kHelpHeight = 420, kPlotFrameTop = 630;

}  // namespace

NacaWindow::NacaWindow(const char* name, const char* caption, double widthTw, double heightTw)
    : MdiChild(name) {
  setWindowTitle(QString::fromUtf8(caption));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(widthTw), ui::TwipsToPx(heightTw));
}

double NacaWindow::Value(const QLineEdit* box) { return num::ToNumber(box->text().toStdString()); }

void NacaWindow::SetValue(QLineEdit* box, double v) {
  box->setText(QString::fromStdString(num::General(v)));
}

QLineEdit* NacaWindow::MakeValueBox(QWidget* parent, const char* name, const char* text, double l, double t,
                                    double pointSize) {
  QLineEdit* b = ui::MakeValueBox(parent, name, text, l, t, kStepperShape.boxWidth, kStepperShape.boxHeight, true);
  b->setAlignment(Qt::AlignCenter);
  ui::SetFont(b, pointSize, false);
  return b;
}

QToolButton* NacaWindow::MakeArrow(QWidget* parent, const char* name, bool up, double l, double t) {
  return ui::MakeArrow(parent, name, up, l, t, kStepperShape.arrowWidth, kStepperShape.arrowHeight, false);
}

NacaWindow::Stepper NacaWindow::MakeStepper(QWidget* parent, ui::StepperNames names, const char* text, double l,
                                            double t, double pointSize, const char* labelName, const char* label) {
  const Stepper s = ui::MakeStepper(parent, names, text, l, t, kStepperShape);
  s.box->setAlignment(Qt::AlignCenter);
  ui::SetFont(s.box, pointSize, false);
  const double labelLeft = l + kStepperShape.boxWidth + kStepperShape.arrowWidth + 120;
  MakeControl<QLabel>(parent, labelName, label, labelLeft, t - 20, 3000, 450)->setWordWrap(true);
  return s;
}

void NacaWindow::MakeThicknessRow(QWidget* parent, const char* labelName, double l, double t) {
  const ui::Stepper s = MakeStepper(parent, {"txtThickness", "btnThicknessUP", "btnThicknessDOWN"}, "12",
                                    l, t, 9.75, labelName,
                                "Max AIRFOIL Thickness As Percentage Of Chord");
  txtThickness = s.box;
  btnThicknessUP = s.up;
  btnThicknessDOWN = s.down;
  OnClick(btnThicknessUP, &NacaWindow::btnThicknessUP_Click);
  OnClick(btnThicknessDOWN, &NacaWindow::btnThicknessDOWN_Click);
}

void NacaWindow::MakeParametersFrame(const char* caption, double height) {
  // Only the height varies by family. 1800 twips holds the three rows at 300, 780 and 1260 of the
  // 4-digit windows, 2130 also holds the reflex row, and 1320 holds the two rows of NACA16.
  Frame1 = MakeFrame(this, "Frame1", caption, kFrameLeft, kFrameTop, kFrameWidth, height);
}

void NacaWindow::MakeModificationFrame(const char* caption, double top) {
  // Frame2 is 7965 twips wide, so it spans both columns. Callers pass a top 120 twips below
  // Frame1, for example 120 + 1800 + 120 = 2040 for NACA4M. Its two boxes start at 6 and 30.
  Frame2 = MakeFrame(this, "Frame2", caption, kFrameLeft, top, 7965, 1260);
  const ui::Stepper i = MakeStepper(Frame2, {"txtMOD1", "cmdMOD1UP", "cmdMOD1DOWN"}, "6", 120, 300, 12,
                                    "Label8", "Leading Edge Roundness \"Factor\"");
  const ui::Stepper m = MakeStepper(Frame2, {"txtMOD2", "cmdMOD2UP", "cmdMOD2DOWN"}, "30", 120, 780, 12,
                                    "Label7", "Chordwise Location Of Maximum Thickness (percentage chord)");
  txtMOD1 = i.box;
  cmdMOD1UP = i.up;
  cmdMOD1DOWN = i.down;
  txtMOD2 = m.box;
  cmdMOD2UP = m.up;
  cmdMOD2DOWN = m.down;
  OnClick(cmdMOD1UP, &NacaWindow::cmdMOD1UP_Click);
  OnClick(cmdMOD1DOWN, &NacaWindow::cmdMOD1DOWN_Click);
  OnClick(cmdMOD2UP, &NacaWindow::cmdMOD2UP_Click);
  OnClick(cmdMOD2DOWN, &NacaWindow::cmdMOD2DOWN_Click);
}

void NacaWindow::MakePlot(const char* designText, double plotTop, double plotWidth,
                          double plotHeight) {
  // Ends above what stands below it: the plot or the modification frame, from 2040 twips.
  PlotFrame = MakeFrame(this, "PlotFrame", "Airfoil Plot Parameters", kRightLeft, kPlotFrameTop, kRightWidth,
                        1380);
  btn_RestoreView = ui::MakeButton(PlotFrame, "btn_RestoreView", "Generate / Restore View", 120, 300, 2895, 435);
  ui::SetBackground(btn_RestoreView, ui::colour::kLightCyan);
  // This box holds the composed designation, and CommonOptions reads it back as AirfoilName, so
  // the text shown here is the text the generator receives.
  txtAirfoilName = ui::MakeValueBox(PlotFrame, "txtAirfoilName", designText, 120, 840, 2895, 435, true);
  txtAirfoilName->setAlignment(Qt::AlignCenter);
  ui::SetBackground(txtAirfoilName, ui::colour::kGreyE0);
  ui::SetForeground(txtAirfoilName, ui::colour::kBlue);
  ui::SetFont(txtAirfoilName, 0, true);

  Picture1 = ui::Make<ui::PictureBox>(this, "Picture1", 120, plotTop, plotWidth, plotHeight);
  // The view gets the window's name and a callback into Update_AirfoilName, through which it can
  // have the designation recomposed and the airfoil regenerated.
  plotView = new AirfoilPlotView(Picture1, MdiChild::objectName().toUtf8().constData(),
                                 [this] { Update_AirfoilName(); }, this);
  OnClick(btn_RestoreView, &NacaWindow::btn_RestoreView_Click);
}

QPushButton* NacaWindow::MakeHelpButton(const char* name, const char* caption, const char* topic) {
  auto* b = ui::MakeButton(this, name, caption, kRightLeft, kHelpTop, kRightWidth, kHelpHeight);
  // The topic is copied into a std::string so the lambda owns its text instead of holding on to
  // the caller's pointer.
  const std::string page = topic;
  connect(b, &QPushButton::clicked, this, [page] { ShowHelpTopic(page); });
  return b;
}

// The order matters here. The plot is made white before the first generation draws on it,
// Update_AirfoilName runs that first generation, and the zoom hint is printed last, on the drawn
// plot.
void NacaWindow::Form_Load() {
  Refresh();
  Picture1->SetBackColor(Qt::white);
  Move(200, 200);
  Update_AirfoilName();
  PrintZoomHint(*Picture1);
}

void NacaWindow::Form_Unload() {
  if (!TheApp().windows) return;
  if (auto* w = TheApp().windows->Find<frmGeometryProperties>()) w->Hide();
  if (auto* w = TheApp().windows->Find<frmMyAirfoils>()) w->Hide();
}

void NacaWindow::btn_RestoreView_Click() { plotView->RestoreView_Click(); }

void NacaWindow::Step(QLineEdit* box, double delta, double lo, double hi) {
  // naca::StepWithin keeps the value inside lo..hi before it is written. Update_AirfoilName then
  // recomposes the designation and regenerates, so each press yields one new airfoil.
  SetValue(box, naca::StepWithin(Value(box), delta, lo, hi));
  Update_AirfoilName();
}

void NacaWindow::btnThicknessUP_Click() { StepThickness(+1); }
void NacaWindow::btnThicknessDOWN_Click() { StepThickness(-1); }

void NacaWindow::StepThickness(int direction) {
  // The step size is read from the construction-parameters window's boxes on every press, so the
  // arrows move the thickness by whatever that window holds at the time, bounded by
  // naca::kThicknessMin..kThicknessMax.
  const double step = CurrentConstructionBoxes().ThicknessStep();
  Step(txtThickness, direction * step, naca::kThicknessMin, naca::kThicknessMax);
}

void NacaWindow::cmdMOD1UP_Click() { Step(txtMOD1, +1, 0, 9); }
void NacaWindow::cmdMOD1DOWN_Click() { Step(txtMOD1, -1, 0, 9); }
void NacaWindow::cmdMOD2UP_Click() { Step(txtMOD2, +10, 10, 90); }
void NacaWindow::cmdMOD2DOWN_Click() { Step(txtMOD2, -10, 10, 90); }

naca::ConstructionParams NacaWindow::Construction() const {
  const ConstructionBoxes boxes = CurrentConstructionBoxes();
  return naca::ReadConstructionParams(WS().settings, boxes.PointCount());
}

void NacaWindow::DrawGeneration(const naca::GenerationResult& r, int fineGridHalfRows) {
  // The result is stored before the ok() check, so LastGeneration reports a failed generation too,
  // while the plot is left undrawn for it.
  last_ = r;
  if (!r.ok()) return;
  // The row is read once so that both drawing attempts use the same row, and the reset below
  // applies to that row.
  const int row = plotView->row();
  const auto draw = [&] {
    DrawAirfoilPlot(*Picture1, WS().view, WS().airfoil, WS().settings.AirfoilParams, row,
                    r.MeanLineShown, static_cast<float>(r.MarkerX), static_cast<float>(r.MarkerY),
                    r.MarkerShown, fineGridHalfRows);
  };
  try {
    draw();
  } catch (const std::exception&) {
    // A view the plot refuses (zero width or height): the default view, and draw once more.
    WS().view.Set(row, kStandardDefaultView);
    try {
      draw();
    } catch (const std::exception&) {
    }
  }
}

}  // namespace qw
