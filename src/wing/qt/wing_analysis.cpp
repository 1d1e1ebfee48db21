// The wing window's BUILD / ANALYZE, stall speeds and 3-D view: the window reads its boxes,
// hands them to the computations of wing/wing_analysis.h and wing/view3d.h and shows what they give.
#include <QGroupBox>

#include <algorithm>

#include "app/workspace.h"
#include "platform/qt/qt_platform.h"
#include "settings/qt/frmGeometryProperties.h"
#include "tunnel/solver/qt/Progress.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/window_registry.h"
#include "wing/qt/frmWingEstimator.h"
#include "wing/qt/wing_controls.h"
#include "wing/view3d.h"

namespace qw {

using platform::FromQ;
using platform::ToQ;

namespace {

using wingui::SetText;
using wingui::Text;

// One line each, not wrapped.
QLabel* Label(QWidget* p, const char* text, double l, double t, double w) {
  // Unlike wingui::Label, this caption is not set to wrap, so it stays on one line of the 300-twip
  // height.
  return ui::MakeLabel(p, nullptr, text, l, t, w, 300);
}
// Result boxes start empty and are made locked, which wingui::Box shows with a grey background;
// only ApplyResults and ApplyStall fill them.
QLineEdit* ResultBox(QWidget* p, const char* name, double l, double t, double w) {
  return wingui::Box(p, name, "", l, t, w, true);
}
QSlider* Slider(QWidget* p, const char* name, Qt::Orientation o, int lo, int hi, double l, double t, double w,
                double h) {
  auto* s = ui::Make<QSlider>(p, name, l, t, w, h);
  s->setOrientation(o);
  s->setRange(lo, hi);
  // Every slider starts at 0 whatever its range, the position cmdReset_Click returns it to: the
  // maximum of the pitch slider's -90..0 and the middle of the yaw slider's -90..90.
  s->setValue(0);
  s->setSingleStep(5);
  s->setPageStep(5);
  s->setTickInterval(10);
  s->setTickPosition(o == Qt::Vertical ? QSlider::TicksRight : QSlider::TicksBelow);
  return s;
}

}  // namespace

void frmWingEstimator::BuildAnalysisControls() {
  // The wire frame is first drawn in the window's text colour; picWING1_MouseUp switches pen_ to
  // black after a zoom.
  pen_ = ui::ToRgb(palette().color(QPalette::WindowText));

  // The 3-D view's frame: the picture, its two sliders, RESET and the zoom hint.
  QWidget* view = picWING1->parentWidget();
  // The sliders along the picture's right and lower edges, the rest below.
  const QRect pic = picWING1->geometry();
  // QRect::right() and bottom() give the last pixel inside the picture, so adding 1 gives its
  // outer edge; each position is converted to twips because the control kit places in twips.
  const double picRight = ui::PxToTwips(pic.right() + 1), picBottom = ui::PxToTwips(pic.bottom() + 1);
  const double picWidth = ui::PxToTwips(pic.width()), picHeight = ui::PxToTwips(pic.height());
  // The pitch slider runs down the picture's right side, 30 twips clear of it and as tall as it;
  // the yaw slider lies 60 twips under it and as wide, with its captions, RESET and the hint
  // stacked below.
  sliderWingPitch = Slider(view, "sliderWingPitch", Qt::Vertical, -90, 0, picRight + 30, 300, 330, picHeight);
  sliderWingYaw = Slider(view, "sliderWingYaw", Qt::Horizontal, -90, 90, 120, picBottom + 60, picWidth, 420);
  Label(view, "Z-Axis View Rotation", 120, picBottom + 510, picWidth)->setAlignment(Qt::AlignCenter);
  Label(view, "Y-Axis View Rotation (not AOA)", 120, picBottom + 840, picWidth)->setAlignment(Qt::AlignCenter);
  cmdReset = ui::MakeText<QPushButton>(view, "cmdReset", "RESET", 120, picBottom + 1230, 1200, 390);
  // The hint on a row of its own: beside RESET it does not fit the frame.
  Label(view, "(Drag box with left mouse button to zoom)", 120, picBottom + 1680, picWidth);
  // The zoom box is given the workspace's view table and the wing's row, the same view entry
  // DrawWing reads and cmdReset_Click overwrites.
  zoom_ = std::make_unique<ZoomBox>(WS().view, viewrow::Wing, wing::kWingZoomRatio);
  // valueChanged also fires when code sets a value, so cmdReset_Click and an import redraw once
  // for each slider that actually moves.
  connect(sliderWingPitch, &QSlider::valueChanged, this, [this] { DrawWing(); });
  connect(sliderWingYaw, &QSlider::valueChanged, this, [this] { DrawWing(); });
  connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
  connect(picWING1, &ui::PictureBox::MouseDown, this,
          [this](int b, int s, float x, float y) { picWING1_MouseDown(b, s, x, y); });
  connect(picWING1, &ui::PictureBox::MouseMove, this,
          [this](int b, int s, float x, float y) { picWING1_MouseMove(b, s, x, y); });
  connect(picWING1, &ui::PictureBox::MouseUp, this,
          [this](int b, int s, float x, float y) { picWING1_MouseUp(b, s, x, y); });

  // The results of the ANALYZE tab.
  QWidget* a = SSTab1->widget(2);
  QGroupBox* lift = ui::MakeFrame(a, nullptr, "Lift RESULTS", 120, 2220, 8340, 1500);
  Label(lift, "Total Lift Force (LBS):", 120, 360, 3000);
  txtTotalLift = ResultBox(lift, "txtTotalLift", 3240, 330, 1500);
  Label(lift, "Total Lift Coefficient:", 120, 720, 3000);
  txtCL = ResultBox(lift, "txtCL", 3240, 690, 1500);
  Label(lift, "L/D:", 120, 1080, 3000);
  txtLD = ResultBox(lift, "txtLD", 3240, 1050, 1500);

  QGroupBox* drag = ui::MakeFrame(a, nullptr, "Drag RESULTS", 120, 3840, 8340, 1560);
  struct Cell {
    const char *caption, *name;
    QLineEdit** box;
  };
  // The outer index g is a column (forces, coefficients, Cd*S) and r is a row (friction, induced,
  // total); for g = 1, r = 2 the caption sits at 2880, 1140 and txtCDtotal at 4530, 1110, 1020
  // wide.
  const Cell cells[3][3] = {
      {{"Frictional Drag:", "txtFrictionDrag", &txtFrictionDrag},
       {"Induced Drag:", "txtInducedDrag", &txtInducedDrag},
       {"TOTAL DRAG:", "txtTotalDrag", &txtTotalDrag}},
      {{"Frictional Cd:", "txtCDfriction", &txtCDfriction},
       {"Induced Cd:", "txtCDinduced", &txtCDinduced},
       {"TOTAL Cd:", "txtCDtotal", &txtCDtotal}},
      {{"Frictional Cd*S", "txtCDSf", &txtCDSf}, {"Induced Cd*S", "txtCDSi", &txtCDSi}, {"TOTAL Cd*S", "txtCDSt", &txtCDSt}}};
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < 3; ++r) {
      const double l = 120 + g * 2760, t = 330 + r * 390;
      Label(drag, cells[g][r].caption, l, t + 30, 1620);
      *cells[g][r].box = ResultBox(drag, cells[g][r].name, l + 1650, t, 1020);
    }

  // optMRC1 must already exist when this runs: the total moment and coefficient boxes go into its
  // parent frame.
  QWidget* moment = optMRC1->parentWidget();
  Label(moment, "Total Pitching Moment:", 120, 360, 2400);
  txtTotalMOMENT = ResultBox(moment, "txtTotalMOMENT", 2580, 330, 1500);
  Label(moment, "FootPounds", 4200, 360, 1500);
  Label(moment, "Moment Coefficient:", 120, 720, 2400);
  txtMomentCOEFFICIENT = ResultBox(moment, "txtMomentCOEFFICIENT", 2580, 690, 1500);
  // Kept hidden: cmdSendSlideToMyAIRFOILS_Click checks it for the length of one build, and
  // AnalysisBoxTexts passes it on as geometryOnly.
  chkSTORE = ui::MakeText<QCheckBox>(a, "chkSTORE", "StoreInMyairfoils", 120, 7500, 3000, 300);
  chkSTORE->hide();

  // The stall speeds' results.
  QWidget* stall = txtVehicleWeight->parentWidget();
  Label(stall, "Then the stall speed would possibly be:", 120, 1650, 8000);
  const Cell speeds[] = {{"MPH", "txtSTALLmph", &txtSTALLmph},
                         {"FPS", "txtSTALLfps", &txtSTALLfps},
                         {"KTS", "txtSTALLkts", &txtSTALLkts}};
  for (int g = 0; g < 3; ++g) {
    *speeds[g].box = ResultBox(stall, speeds[g].name, 120 + g * 2640, 2040, 1500);
    Label(stall, speeds[g].caption, 1740 + g * 2640, 2070, 800);
  }
  Label(stall, "Hypothetical Wing Loading:", 120, 2550, 3000);
  txtWS = ResultBox(stall, "txtWS", 3240, 2520, 1500);
  cmdSTALLSPEEDS = ui::MakeText<QPushButton>(stall, "cmdSTALLSPEEDS", "PUSH  TO  UPDATE", 120, 3000, 3000, 480);
  connect(cmdSTALLSPEEDS, &QPushButton::clicked, this, [this] { cmdSTALLSPEEDS_Click(); });
}

tunnel::Progress& frmWingEstimator::ProgressWindow() {
  // Made on first use and then reused; DrawWing tests progress_ instead of calling this, so a
  // redraw never creates it.
  if (!progress_) progress_ = new tunnel::Progress(this);
  return *progress_;
}

void frmWingEstimator::DoEvents() { ProgressWindow().DoEvents(); }

// Only raw texts are gathered; AnalysisInputsFromBoxes and StallInputsFromBoxes parse them, so an
// empty or non-numeric box is refused there. The root chord is the first station row's chord, the
// root angle the AOA box.
wing::AnalysisBoxes frmWingEstimator::AnalysisBoxTexts() const {
  wing::AnalysisBoxes b;
  b.density = Text(Density);
  b.velocity = Text(txtVelocity);
  b.mach = Text(MachBox);
  b.reynolds = Text(txtReyN);
  b.wingArea = Text(txtWingArea);
  b.aspectRatio = Text(txtAR);
  b.meanChord = Text(txtMAC_C);
  b.oswald = Text(txtOswald);
  b.dihedral = Text(txtDihedral);
  b.rootChord = Text(txtChordlength[0]);
  b.rootAngle = Text(txtAOA);
  b.pointCount = Text(txtWingNOP);
  b.teThickness = Text(txtTEthickness);
  b.vehicleWeight = Text(txtVehicleWeight);
  b.clMax = Text(txtCLMAX);
  b.elliptic = chk3DFLOW->isChecked();
  b.transfer = optMRC1->isChecked()   ? wing::MomentTransfer::RootQuarterChord
               : optMRC2->isChecked() ? wing::MomentTransfer::RootNose
                                      : wing::MomentTransfer::None;
  b.geometryOnly = chkSTORE->isChecked();
  return b;
}

// The station runs take the tunnel's trailing-edge and boundary-layer options as the tunnel's
// windows keep them (what loading them would show when they are not loaded).
TunnelControls frmWingEstimator::StationControls() const {
  // The tunnel options and parameters are read from the workspace, so the result does not depend
  // on whether any tunnel window is open.
  const Workspace& ws = WS();
  return TunnelControlsFrom(ws.tunnel.options, ws.settings.TunnelParams);
}

void frmWingEstimator::cmdSolve_Click() { BuildAndAnalyzeWing(); }

bool frmWingEstimator::BuildAndAnalyzeWing() {
  Workspace& ws = WS();
  // Pending events are let through during a build, so a second click can arrive while one runs; it
  // is refused with false rather than starting a nested build.
  if (analysing_) return false;
  if (BuildAndAnalyze()) {
    ws.wing.WingSectionsBuilt = false;
    if (StoreWing(false)) {
      UpdateParms();
      BuildAndAnalyze()(*this);
    }
    return ws.wing.WingSectionsBuilt;
  }
  ws.TunnelParams()[tp::BatchRun] = 0;
  tunnel::Progress& p = ProgressWindow();
  p.CloseWindow();  // a fresh one: no cancel left from before
  p.Place(100, 100);
  p.SetMax(100);
  p.SetValue(0);
  p.SetCaption("Wing Analysis Proceeding...");
  p.ShowWindow();
  analysing_ = true;
  // Every refusal goes through here, so the progress window closes and analysing_ is cleared; an
  // empty message closes without a dialog.
  auto fail = [&](const std::string& message) {
    // Nothing of the failed or cancelled build is shown; the view is marked as old.
    p.CloseWindow();
    analysing_ = false;
    if (!message.empty()) Problem(message);
    WingWarning();
    return false;
  };

  // Stored quietly so that only the analyzer's message is shown, once, rather than StoreWing's as
  // well.
  if (!StoreWing(false, true)) {
    ws.wing.WingSectionsBuilt = false;
    return fail(wing::WingAnalyzerMessage());
  }
  UpdateParms();
  wing::Wing w;
  wing::AnalysisInputs in;
  // The analysis inputs are parsed only when the station rows typed; either refusal gives the same
  // analyzer message and clears WingSectionsBuilt.
  Outcome typed = wing::WingFromRows(Rows(), w);
  if (typed) typed = wing::AnalysisInputsFromBoxes(AnalysisBoxTexts(), in);
  if (!typed) {
    ws.wing.WingSectionsBuilt = false;
    return fail(wing::WingAnalyzerMessage());
  }
  const wing::WingBuild r =
      wing::BuildAndAnalyzeWing(ws.wing, w, ws.stored, ws.settings, in, StationControls(), p);
  // A failed outcome shows its message; an outcome that is neither ok nor failed reaches fail with
  // an empty text and closes quietly.
  if (!r.outcome.ok()) return fail(r.outcome.failed() ? r.outcome.message : std::string());
  ApplyResults(r);
  // Remembered so that DrawWing never draws past the rows this build made, even after more rows
  // are switched on.
  builtLast_ = ws.wing.WingStationLast;
  DrawWing();
  p.CloseWindow();
  analysing_ = false;
  if (TheApp().windows)
    if (auto* geo = Windows().Find<frmGeometryProperties>()) {
      geo->hide();
      p.DoEvents();
      geo->show();
    }
  return true;
}

void frmWingEstimator::ApplyResults(const wing::WingBuild& r) {
  // When r.analysed is false the result and stall boxes keep their previous texts; the sweep angle
  // is written either way.
  if (r.analysed) {
    const wing::ResultBoxes& b = r.results;
    SetText(txtMAC_C, b.meanChord);
    SetText(txtTotalLift, b.totalLift);
    SetText(txtTotalMOMENT, b.totalMoment);
    SetText(txtCL, b.cl);
    SetText(txtMomentCOEFFICIENT, b.cm);
    SetText(txtFrictionDrag, b.frictionDrag);
    SetText(txtInducedDrag, b.inducedDrag);
    SetText(txtTotalDrag, b.totalDrag);
    SetText(txtCDfriction, b.cdFriction);
    SetText(txtCDinduced, b.cdInduced);
    SetText(txtCDtotal, b.cdTotal);
    SetText(txtCDSf, b.cdsFriction);
    SetText(txtCDSi, b.cdsInduced);
    SetText(txtCDSt, b.cdsTotal);
    SetText(txtLD, b.ld);
    ApplyStall(r.stall);
  }
  SetText(txtSweepAngle, r.sweepAngle);
}

void frmWingEstimator::ApplyStall(const wing::StallBoxes& s) {
  SetText(txtSTALLmph, s.mph);
  SetText(txtSTALLfps, s.fps);
  SetText(txtSTALLkts, s.kts);
  SetText(txtWS, s.wingLoading);
}

// This runs without BUILD / ANALYZE, parsing only the stall inputs. A refused box gives
// RefusalMessage's text; a failed computation gives the planform message alone.
void frmWingEstimator::cmdSTALLSPEEDS_Click() {
  wing::AnalysisInputs in;
  const Outcome typed = wing::StallInputsFromBoxes(AnalysisBoxTexts(), in);
  if (!typed) return Problem(wing::RefusalMessage(typed, wing::kPlanformMessage));
  wing::StallBoxes s;
  const Outcome o = wing::StallSpeeds(in, s);
  if (!o.ok()) return Problem(wing::kPlanformMessage);
  ApplyStall(s);
}

// ---- the 3-D view --------------------------------------------------------------------------

void frmWingEstimator::DrawWing() {
  // progress_ is used directly, so a slider or reset redraw does not create the progress window;
  // during a build the status appears in it.
  if (progress_) progress_->SetStatus("Building active airfoil array....");
  WingState& w = WS().wing;
  // Rows switched on since the last build have no section yet; a box without a number leaves
  // the table short: the view draws what was built.
  wing::Wing typed;
  // When every row types, the station table is rebuilt from the boxes first; otherwise the table
  // from the last rebuild is drawn.
  const bool rows = wing::WingFromRows(Rows(), typed).ok();
  if (rows) wing::RebuildWingStations(typed, w);
  // For example, a build over rows 0..3 sets builtLast_ = 3; switching on row 4 makes
  // WingStationLast 4, yet only rows up to 3 are drawn.
  const int last = rows ? std::min(w.WingStationLast, builtLast_) : builtLast_;
  ViewRect v = WS().view.Get(viewrow::Wing);
  // A zero-size stored view would give the picture no usable scale, so it is replaced with
  // WingResetView(0) and written back.
  if (v.IsZeroSize()) {
    v = wing::WingResetView(0);
    WS().view.Set(viewrow::Wing, v);
  }
  if (!w.WingSectionsBuilt) {
    picWING1->Cls();
    picWING1->Scale(v.left, v.top, v.right, v.bottom);
    WingWarning();
    return;
  }
  wing::DrawWing(*picWING1, w, last, v, sliderWingPitch->value(), sliderWingYaw->value(), pen_);
}

void frmWingEstimator::cmdReset_Click() {
  const WingState& w = WS().wing;
  // The new view comes from the buttline in the last station row, with WingStationLast clamped
  // into 0..kStations so that a negative value reads row 0.
  WS().view.Set(viewrow::Wing,
                wing::WingResetView(w.WingStations(std::clamp(w.WingStationLast, 0, kStations), wcol::Buttline)));
  sliderWingPitch->setValue(0);
  sliderWingYaw->setValue(0);
  ProgressWindow().DoEvents();
  DrawWing();
  picWING1->Refresh();
}

void frmWingEstimator::picWING1_MouseDown(int button, int, float x, float y) { zoom_->Press(button, x, y); }

// XOR drawing in white lets the same rectangle be drawn twice to remove it: the old band is
// redrawn to erase it, then the new one is drawn.
void frmWingEstimator::picWING1_MouseMove(int button, int, float x, float y) {
  const ZoomBox::Drag d = zoom_->Move(button, x, y);
  if (!d.draw) return;
  picWING1->SetForeColor(draw::color::kWhite);
  picWING1->SetDrawMode(ui::kXorPen);
  picWING1->SetDrawStyle(ui::kSolid);
  picWING1->SetDrawWidth(1);
  // A band of zero size is never drawn, so it is never erased either.
  for (const BandRect& b : {d.erase, d.band})
    if (b.x1 != b.x2 || b.y1 != b.y2) picWING1->Box(b.x1, b.y1, b.x2, b.y2);
}

void frmWingEstimator::picWING1_MouseUp(int button, int, float, float) {
  const ZoomBox::Release r = zoom_->Up(button);
  if (r == ZoomBox::Release::Ignored) return;
  // Any release the zoom box does not ignore puts the picture back to copy drawing in black, so
  // the next wire frame is not XORed.
  picWING1->SetForeColor(draw::color::kBlack);
  picWING1->SetDrawMode(ui::kCopyPen);
  picWING1->SetDrawStyle(ui::kSolid);
  if (r != ZoomBox::Release::Zoom) return cmdReset_Click();  // a box of no size: the whole wing
  // After a zoom the frame is drawn in black instead of the window text colour.
  pen_ = draw::color::kBlack;
  DrawWing();
}

}  // namespace qw
