/*
 * Builds the drag-polar window and connects its buttons, guide options and mouse moves to the
 * workspace's polar store and the shared plot routines. DrawDP redraws both picture boxes from
 * ws_.tunnel.polars and the tunnel parameters, and it guards against being re-entered from events
 * handled while it draws. The delete and reset buttons only lower the polar count in the tunnel
 * parameters and then redraw. Mouse moves over the Eppler picture turn the chosen guide into XOR
 * lines. xold_/yold_ hold the last guide position, with a text copy in the hidden Xold/Yold boxes,
 * and SetOld(0, 0) resets it whenever the picture or the chosen guide changes.
 */
#include "tunnel/plots/qt/frmDragPolar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/workspace.h"
#include "common/numtext.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/spreadsheet_desktop.h"
#include "platform/spreadsheet.h"
#include "tunnel/plots/drag_polar_sheets.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/picturebox.h"
#include "ui/twips.h"

namespace qw {

namespace {

// The controls of this window are placed by its layouts.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, bool bold = false) {
  QPushButton* b = ui::MakeButton(parent, name, text, 0, 0, 0, 0);
  if (bold) ui::SetFont(b, 0, true);
  return b;
}
}  // namespace

frmDragPolar::frmDragPolar() : frmDragPolar(WS(), Dlg()) {}

frmDragPolar::frmDragPolar(Workspace& ws, platform::Dialogs& dialogs)
    : MdiChild(kName), ws_(ws), dialogs_(dialogs) {
  // Build runs inside the constructor, so every control pointer is set before any slot or hook can
  // reach it.
  Build();
}

frmDragPolar::~frmDragPolar() = default;

void frmDragPolar::Build() {
  setWindowTitle("Quillworth:  Drag Polar Plotter");
  setFixedSize(ui::TwipsToPx(13590), ui::TwipsToPx(10200));
  fixedBorder = true;
  controlBox = false;
  minButton = false;
  maxButton = false;
  // This is the default caption date. DrawDP calls it on each drawing, so a replacement set after
  // construction takes effect on the next draw.
  today = [] { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); };

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  Picture2 = new ui::PictureBox;
  Picture2->setObjectName("Picture2");
  Picture1 = new ui::PictureBox;
  Picture1->setObjectName("Picture1");
  for (auto* p : {Picture1, Picture2}) {
    p->setFixedSize(ui::TwipsToPx(12735), ui::TwipsToPx(7900));
    p->SetBackColor(Qt::white);
  }
  SSTab1->addTab(Picture2, "&Classic NACA Format");
  SSTab1->addTab(Picture1, "Eppler Format");
  // Picture2 was added first, at index 0, so index 1 opens the window on the Eppler tab.
  SSTab1->setCurrentIndex(1);

  btnCopyNACA = MakeButton(this, "btnCopyNACA", "Copy NACA Plot To Clipboard");
  btnCopyEPPLER = MakeButton(this, "btnCopyEPPLER", "Copy EPPLER Plot To Clipboard");
  btnSendPolarsToExcel = MakeButton(this, "btnSendPolarsToExcel", "Send ALL To Excel");
  cmdDelete = MakeButton(this, "cmdDelete", "DELETE Most Recent");
  btnErase = MakeButton(this, "btnErase", "Reset All", true);
  btnCloseHide = MakeButton(this, "btnCloseHide", "&Close/Hide", true);

  fraHelperLines = ui::MakeBoldFrame(this, "fraHelperLines", "Helper Lines", 0, 0, 0, 0);
  Option1 = ui::MakeOption(fraHelperLines, "Option1", "L/D", 0, 0, 0, 0);
  Option2 = ui::MakeOption(fraHelperLines, "Option2", "Cross-Hairs", 0, 0, 0, 0);
  LDBox = ui::MakeValueBox(fraHelperLines, "LDBox", "0.0", 0, 0, 0, 0);
  auto* hl = new QHBoxLayout(fraHelperLines);
  hl->addWidget(Option1);
  hl->addWidget(Option2);
  hl->addWidget(LDBox);

  Xold = ui::MakeValueBox(this, "Xold", "0.0", 0, 0, 0, 0);
  // Xold and Yold are never shown; SetOld keeps their text in step with xold_ and yold_.
  Xold->hide();
  Yold = ui::MakeValueBox(this, "Yold", "0.0", 0, 0, 0, 0);
  Yold->hide();

  LDBox->setMinimumWidth(110);
  auto* left = new QVBoxLayout;
  auto* copyRow = new QHBoxLayout;
  copyRow->addWidget(btnCopyNACA);
  copyRow->addWidget(btnCopyEPPLER);
  left->addLayout(copyRow);
  auto* storeRow = new QHBoxLayout;
  storeRow->addWidget(btnSendPolarsToExcel);
  storeRow->addWidget(cmdDelete);
  storeRow->addWidget(btnErase);
  storeRow->addWidget(btnCloseHide);
  left->addLayout(storeRow);
  auto* buttons = new QHBoxLayout;
  buttons->addLayout(left, 1);
  buttons->addWidget(fraHelperLines);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(6, 6, 6, 6);
  v->addWidget(SSTab1);
  v->addLayout(buttons);

  connect(cmdDelete, &QPushButton::clicked, this, &frmDragPolar::cmdDelete_Click);
  connect(btnErase, &QPushButton::clicked, this, &frmDragPolar::btnErase_Click);
  connect(btnCloseHide, &QPushButton::clicked, this, &frmDragPolar::btnCloseHide_Click);
  connect(btnCopyEPPLER, &QPushButton::clicked, this, &frmDragPolar::btnCopyEPPLER_Click);
  connect(btnCopyNACA, &QPushButton::clicked, this, &frmDragPolar::btnCopyNACA_Click);
  connect(btnSendPolarsToExcel, &QPushButton::clicked, this, &frmDragPolar::btnSendPolarsToExcel_Click);
  connect(Option1, &QRadioButton::clicked, this, &frmDragPolar::Option1_Click);
  connect(Option2, &QRadioButton::clicked, this, &frmDragPolar::Option2_Click);
  // Only Picture1 receives mouse moves, so guides appear over the Eppler plot alone.
  connect(Picture1, &ui::PictureBox::MouseMove, this, &frmDragPolar::Picture1_MouseMove);

}

void frmDragPolar::Form_Load() {
  LDBox->setText("0");
  Move(20, 20);
  Picture1->SetBackColor(Qt::white);
}

// Picture1_MouseMove compares against these float copies, not the text boxes.
void frmDragPolar::SetOld(float x, float y) {
  xold_ = x;
  yold_ = y;
  Xold->setText(QString::fromStdString(num::GeneralSingle(x)));
  Yold->setText(QString::fromStdString(num::GeneralSingle(y)));
}

void frmDragPolar::CopyImage(const QImage& image) {
  // An application-level clipboard, when set, takes the image. Otherwise the system clipboard is
  // cleared first and then given the image.
  if (TheApp().clipboard) {
    TheApp().clipboard->SetImage(image);
  } else {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(image);
  }
  QCoreApplication::processEvents();
}

// For example, pressing Reset while polars are drawing sets redrawPending_. The loop then makes a
// second pass that draws with the count at 0. A failed pass ends the loop even if another redraw
// was requested.
void frmDragPolar::DrawDP() {
  // A drawing asked for while one is under way (from the events it lets through) follows it,
  // so the picture always ends with the store as it is now.
  if (drawing_) {
    redrawPending_ = true;
    return;
  }
  drawing_ = true;
  plots::DrawDPResult r;
  do {
    redrawPending_ = false;
    // The L/D text of an earlier guide no longer matches the redrawn plot.
    LDBox->setText("");
    r = plots::DrawDP(*Picture1, *Picture2, ws_.tunnel.polars, ws_.settings.TunnelParams,
                      today ? today() : std::string());
    if (r.caption) setWindowTitle(QString::fromStdString(*r.caption));
    // The cleared picture holds no guide line, so none is left to remove.
    SetOld(0, 0);
  } while (redrawPending_ && !r.error);
  // drawing_ is cleared before the message box opens. Otherwise a redraw requested from the box's
  // event loop would set redrawPending_ after the loop had ended and be lost.
  drawing_ = false;
  if (r.error) {
    dialogs_.MsgBox(*r.error, platform::Buttons::OK, platform::kMessageTitle);
    return;
  }
  // The window is shown and endBatch runs only when no error occurred.
  Show();
  if (endBatch) endBatch();
}

void frmDragPolar::cmdDelete_Click() {
  const int c = PolarCountOf(ws_.settings.TunnelParams);
  // With c = 3 the count becomes 2 and the button stays enabled. With c = 1 it becomes 0 and the
  // button is disabled. With c = 0 it stays 0.
  ws_.settings.TunnelParams(tp::PolarCount) = c > 1 ? c - 1.0 : 0.0;
  if (c <= 1) cmdDelete->setEnabled(false);
  DrawDP();
}

void frmDragPolar::btnErase_Click() {
  // Only the count is zeroed; the polar store itself is not touched here.
  ws_.settings.TunnelParams(tp::PolarCount) = 0;
  cmdDelete->setEnabled(false);
  DrawDP();
  update();
}

void frmDragPolar::btnCloseHide_Click() {
  // Unselect both guides: an exclusive pair cannot be unchecked directly.
  Option1->setAutoExclusive(false);
  Option2->setAutoExclusive(false);
  Option1->setChecked(false);
  Option2->setChecked(false);
  Option1->setAutoExclusive(true);
  Option2->setAutoExclusive(true);
  Hide();
  // The copy pen is restored so the next drawing on Picture1 is not XORed onto the old one.
  Picture1->SetDrawMode(ui::kCopyPen);
  SetOld(0, 0);
}

void frmDragPolar::btnCopyEPPLER_Click() { CopyImage(Picture1->Image()); }

void frmDragPolar::btnCopyNACA_Click() { CopyImage(Picture2->Image()); }

void frmDragPolar::btnSendPolarsToExcel_Click() {
  // Reported as the tunnel's own exports report theirs: a workbook that could not be made or
  // shown is said, not passed over.
  try {
    Workbook book("DragPolars");
    plots::ExcelPolarSheets(book, ws_.tunnel.polars, ws_.settings.TunnelParams);
    // A caller-set spreadsheet wins. Otherwise a desktop spreadsheet is made on first use and kept
    // in desktopSpreadsheet_ for later sends.
    Spreadsheet* target = spreadsheet;
    if (!target) {
      if (!desktopSpreadsheet_) desktopSpreadsheet_ = MakeDesktopSpreadsheet();
      target = desktopSpreadsheet_.get();
    }
    const SpreadsheetResult r = target->Show(book);
    if (!r.ok()) dialogs_.MsgBox(r.outcome.message);
  } catch (const QwError& e) {
    dialogs_.MsgBox("The spreadsheet sheets could not be made: " + ErrorText(e));
  }
}

void frmDragPolar::Option1_Click() { SetOld(0, 0); }

// Both options share one handler: switching the guide forgets the last guide position.
void frmDragPolar::Option2_Click() { Option1_Click(); }

plots::Guide frmDragPolar::ChosenGuide() const {
  // Option1 is checked first and wins; after Close/Hide neither option is checked, which gives
  // Guide::None.
  if (Option1->isChecked()) return plots::Guide::LiftToDrag;
  if (Option2->isChecked()) return plots::Guide::CrossHairs;
  return plots::Guide::None;
}

void frmDragPolar::Picture1_MouseMove(int, int, float x, float y) {
  // GuideMove gets the guide, the current point and the last position. It returns the lines to XOR
  // (the previous guide plus the new one), whether the axes need redrawing, any L/D text and the
  // new last position.
  const plots::GuideStep st = plots::GuideMove(ChosenGuide(), x, y, xold_, yold_);
  if (!st.xorLines.empty()) {
    Picture1->SetDrawMode(ui::kXorPen);
    Picture1->SetDrawStyle(ui::kSolid);
    Picture1->SetDrawWidth(1);
    for (const auto& l : st.xorLines) Picture1->Line(l[0], l[1], l[2], l[3], plots::kGuideColor);
  }
  if (st.redrawAxes) {
    // The axes are redrawn with the copy pen, so XOR guides crossing them cannot leave them
    // inverted.
    Picture1->SetDrawMode(ui::kCopyPen);
    Picture1->SetDrawStyle(ui::kSolid);
    Picture1->SetDrawWidth(1);
    Picture1->Line(0, 0, 35, 0, draw::color::kBlack);
    Picture1->Line(0, -5, 0, 20, draw::color::kBlack);
  }
  if (st.ldText) LDBox->setText(QString::fromStdString(*st.ldText));
  // The text boxes are rewritten only when the position actually changed.
  if (st.xold != xold_ || st.yold != yold_) SetOld(st.xold, st.yold);
  // The copy pen is left as the default so later plot drawing is not XORed.
  Picture1->SetDrawMode(ui::kCopyPen);
}

}  // namespace qw
