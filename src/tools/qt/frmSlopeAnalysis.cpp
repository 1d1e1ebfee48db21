/*
 * Builds the slope window and wires it so that every redraw ends in Analyse. Analyse computes the
 * slope table of the current airfoil and draws the chosen derivative in the workspace's Slope view
 * row. Calculate, a change of derivative, Restore and a zoom release all reach Command1_Click; the
 * first three pass through the regeneration runner with a QPointer guard. Mouse events go straight
 * to the ZoomBox, which changes the same Slope row that Analyse reads, so a zoom lasts until
 * Restore resets it. Send to EXCEL computes the table afresh and does not redraw.
 */
#include "tools/qt/frmSlopeAnalysis.h"

#include <QGroupBox>
#include <QPointer>

#include "app/workspace.h"
#include "platform/qt/qt_platform.h"
#include "settings/qt/frmGeometryProperties.h"
#include "tools/slope_analysis.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace qw {

namespace {
constexpr double kZoomRatio = 1.62;

// A legend in the colour of its curve, bold; without a colour, plain.
QLabel* Legend(QWidget* parent, const char* name, const char* text, const QRgb* colour, double l, double t,
               double w, double h) {
  auto* c = ui::MakeText<QLabel>(parent, name, text, l, t, w, h);
  // Word wrap lets a legend longer than its width continue on the next row of its box.
  c->setWordWrap(true);
  if (colour) {
    ui::SetForeground(c, *colour);
    ui::SetFont(c, 0, true);
  }
  return c;
}
}  // namespace

frmSlopeAnalysis::frmSlopeAnalysis() : MdiChild(kName), zoom_(WS().view, viewrow::Slope, kZoomRatio) {
  setWindowTitle(QStringLiteral("Coordinate Slope Analysis Window"));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(9645), ui::TwipsToPx(6570));
  // The window itself is painted white to match the plot.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  // The legends at the left are as wide as "BLUE=LOWER" in bold; the abscissa label has a row of
  // its own between the plot and the controls.
  Picture1 = ui::Make<ui::PictureBox>(this, "Picture1", 1530, 120, 8000, 4950);
  Picture1->SetBackColor(Qt::white);
  Picture1->SetToolTipText(QStringLiteral("X/C=0.0"));
  Label1 = Legend(this, "Label1", "RED=UPPER", &ui::colour::kRed, 120, 120, 1395, 300);
  Label2 = Legend(this, "Label2", "BLUE=LOWER", &ui::colour::kBlue, 120, 4680, 1395, 300);
  // Both slope labels share one place; Analyse shows only the one for the chosen derivative.
  picDYDX = Legend(this, "picDYDX", kSlopeLabelFirst, nullptr, 120, 2280, 1395, 600);
  picDYDX2 = Legend(this, "picDYDX2", kSlopeLabelSecond, nullptr, 120, 2280, 1395, 600);
  picDYDX2->hide();
  picXoverC = Legend(this, "picXoverC", kSlopeLabelX, nullptr, 5250, 5100, 1000, 270);

  QGroupBox* frame = ui::MakeBoldFrame(this, "Frame1", "Choose Slope Form", 120, 5400, 2400, 840);
  cmbWhichDerivative = ui::Make<QComboBox>(frame, "cmbWhichDerivative", 120, 360, 2160, 345);
  Check1 = ui::MakeText<QCheckBox>(this, "Check1", "Clear Screen", 2640, 5520, 1560, 300);
  Check1->setChecked(true);
  Command1 = ui::MakeText<QPushButton>(this, "Command1", "Calculate SLOPE", 4320, 5460, 1800, 375);
  cmdSendExcel = ui::MakeText<QPushButton>(this, "cmdSendExcel", "Send to EXCEL", 6240, 5460, 1560, 375);
  cmdRestore = ui::MakeText<QPushButton>(this, "cmdRestore", "RestoreView", 7920, 5460, 1560, 375);
  btnHelp = ui::MakeText<QPushButton>(this, "btnHelp", "&Help", 6240, 5910, 1560, 375);
  cmdClose = ui::MakeText<QPushButton>(this, "cmdClose", "&Close", 7920, 5910, 1560, 375);

  QPointer<frmSlopeAnalysis> self(this);
  // Wraps a handler into a slot that hands it to the regeneration runner under the window's name
  // and skips it if the window has since been destroyed.
  auto guarded = [self](void (frmSlopeAnalysis::*fn)()) {
    return [self, fn] {
      WS().view.Regeneration.Run("frmSlopeAnalysis", [self, fn] {
        if (self) (self.data()->*fn)();
      });
    };
  };
  connect(Command1, &QPushButton::clicked, this, guarded(&frmSlopeAnalysis::Command1_Click));
  // currentIndexChanged also fires on changes made in code, which is why Form_Load blocks it while
  // filling the list.
  connect(cmbWhichDerivative, &QComboBox::currentIndexChanged, this, guarded(&frmSlopeAnalysis::Command1_Click));
  connect(cmdRestore, &QPushButton::clicked, this, guarded(&frmSlopeAnalysis::cmdRestore_Click));
  connect(cmdSendExcel, &QPushButton::clicked, this, [this] { cmdSendExcel_Click(); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("tools_slopes"); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
  connect(Picture1, &ui::PictureBox::MouseDown, this, &frmSlopeAnalysis::Picture1_MouseDown);
  connect(Picture1, &ui::PictureBox::MouseMove, this, &frmSlopeAnalysis::Picture1_MouseMove);
  connect(Picture1, &ui::PictureBox::MouseUp, this, &frmSlopeAnalysis::Picture1_MouseUp);
}

void frmSlopeAnalysis::Form_Load() {
  {
    // Without the blocker, the first addItem moves the index from -1 to 0 and would start an
    // analysis through the runner; Form_Load runs the one analysis itself, directly.
    const QSignalBlocker quiet(cmbWhichDerivative);
    cmbWhichDerivative->addItem(QStringLiteral("1st Derivative"));
    cmbWhichDerivative->addItem(QStringLiteral("2nd Derivative"));
    cmbWhichDerivative->setCurrentIndex(0);
  }
  Command1_Click();
}

void frmSlopeAnalysis::Command1_Click() { Analyse(); }

void frmSlopeAnalysis::Analyse() {
  Workspace& ws = WS();
  const SlopeTable table = ComputeSlopeTable(ws.airfoil);
  // Index 1 is the second derivative; any other index, including -1 for an empty list, draws the
  // first.
  const bool second = cmbWhichDerivative->currentIndex() == 1;
  picDYDX->setVisible(!second);
  picDYDX2->setVisible(second);
  // Check1 goes in as the clear flag, checked by default.
  const Outcome o = DrawSlopeAnalysis(*Picture1, ws.view.Get(viewrow::Slope), table,
                                      second ? SlopeDerivative::Second : SlopeDerivative::First,
                                      Check1->isChecked());
  // Only a failure is reported, with the application's title and a critical icon.
  if (o.failed())
    Dlg().MsgBox(o.message, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
}

void frmSlopeAnalysis::cmdRestore_Click() {
  // Resets the shared Slope row to the standard view before redrawing.
  WS().view.Set(viewrow::Slope, kStandardDefaultView);
  Command1_Click();
}

void frmSlopeAnalysis::cmdSendExcel_Click() {
  Workbook book("Slopes");
  // The table is recomputed from the current airfoil, not taken from the last drawing.
  ExcelSlopeSheets(book, ComputeSlopeTable(WS().airfoil));
  ShowWorkbook(book);
}

void frmSlopeAnalysis::Picture1_MouseDown(int button, int, float x, float y) { zoom_.Press(button, x, y); }

void frmSlopeAnalysis::Picture1_MouseMove(int button, int, float x, float y) {
  // The construction window, when open, gets the position times 100, so x = 0.25 is passed as 25.
  if (auto* c = ConstructionWindow())
    c->SetReadout(SlopeReadoutText(100 * x), SlopeReadoutText(100 * y));
  Picture1->SetToolTipText(platform::ToQ(SlopeReadoutToolTip(x, y)));
  const ZoomBox::Drag d = zoom_.Move(button, x, y);
  if (!d.draw) return;
  Picture1->SetForeColor(draw::color::kWhite);
  Picture1->SetDrawMode(ui::kXorPen);
  Picture1->SetDrawStyle(ui::kSolid);
  Picture1->SetDrawWidth(1);
  // With the XOR pen, drawing the previous band again erases it before the new one is drawn; a
  // rectangle whose corners coincide is skipped.
  for (const BandRect& b : {d.erase, d.band})
    if (b.x1 != b.x2 || b.y1 != b.y2) Picture1->Box(b.x1, b.y1, b.x2, b.y2);
}

void frmSlopeAnalysis::Picture1_MouseUp(int button, int, float, float) {
  const ZoomBox::Release r = zoom_.Up(button);
  // Any release that is not ignored restores the copy pen; only Zoom and Cancel redraw the plot.
  if (r == ZoomBox::Release::Ignored) return;
  Picture1->SetForeColor(draw::color::kBlack);
  Picture1->SetDrawMode(ui::kCopyPen);
  Picture1->SetDrawStyle(ui::kSolid);
  if (r == ZoomBox::Release::Zoom || r == ZoomBox::Release::Cancel) Command1_Click();
}

}  // namespace qw
