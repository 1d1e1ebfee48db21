/*
 * Builds the redistribution window and drives its one run, Update_AirfoilName: read the station
 * list named in the box, pick the master from the chooser, redistribute, plot, and build the sheet
 * only while the hidden chkExcel is checked. Send to EXCEL starts disabled until Import X's From
 * File enables it. It sets chkExcel around a single run. Handlers that redraw go through Guarded,
 * which hands them to the workspace's regeneration runner under the window's name. Browse writes
 * the chosen path to the XListFile setting, which Form_Load reads back into the box.
 */
#include "tools/qt/frmCustomX.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>

#include <filesystem>

#include "airfoils/store/store_files.h"
#include "app/workspace.h"
#include "platform/qt/qt_platform.h"
#include "tools/redistribution.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

using platform::FromQ;
using platform::ToQ;

namespace {
// Every message of this window has an OK button, the tool's own title and no icon.
void Say(const std::string& text) {
  Dlg().MsgBox(text, platform::Buttons::OK, kXListMessageTitle, platform::Icon::None);
}
}  // namespace

frmCustomX::frmCustomX() : MdiChild(kName) {
  setWindowTitle(QStringLiteral("Custom X/C Redistribution Tool (not analyzable)"));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(8460), ui::TwipsToPx(8640));

  // The frame's green carries to its chooser, which is bold too.
  QGroupBox* frame5 = ui::MakeBoldFrame(this, "Frame5", "Select Master Airfoil", 120, 120, 4560, 780);
  ui::SetForeground(frame5, ui::colour::kDarkGreen);
  cmbChosenAirfoil = ui::Make<QComboBox>(frame5, "cmbChosenAirfoil", 120, 330, 4320, 345);
  ui::SetFont(cmbChosenAirfoil, 0, true);
  btnInterpolate = ui::MakeText<QPushButton>(this, "btnInterpolate", "Import X's From File", 4860, 330, 3360, 450);
  ui::SetFont(btnInterpolate, 0, true);

  QGroupBox* frame1 =
      ui::MakeBoldFrame(this, "Frame1", "Filename For Custom X/C Distribution List", 120, 1020, 8100, 1140);
  txtXFileName = ui::MakeText<QLineEdit>(frame1, "txtXFileName", "Empty", 120, 300, 7860, 345);
  txtXFileName->setAlignment(Qt::AlignCenter);
  btnBrowse = ui::MakeText<QPushButton>(frame1, "btnBrowse", "&Browse", 120, 720, 1500, 345);
  btnViewFile = ui::MakeText<QPushButton>(frame1, "btnViewFile", "&View File", 1740, 720, 1500, 345);

  Picture1 = ui::Make<ui::PictureBox>(this, "Picture1", 120, 2280, 7969, 4890);
  Picture1->SetBackColor(Qt::white);

  btnSendToExcel = ui::MakeText<QPushButton>(this, "btnSendToExcel", "Send To EXCEL", 120, 7320, 2400, 450);
  ui::SetFont(btnSendToExcel, 0, true);
  btnSendToExcel->setEnabled(false);
  btnHelp = ui::MakeText<QPushButton>(this, "btnHelp", "Help", 4680, 7320, 1560, 450);
  btnClose = ui::MakeText<QPushButton>(this, "btnClose", "&Close", 6480, 7320, 1560, 450);
  chkExcel = ui::MakeText<QCheckBox>(this, "chkExcel", "EXCEL_OK", 2700, 7380, 1500, 300);
  chkExcel->hide();

  // activated fires only on a user's pick, even of the same entry, so Form_Load's setCurrentIndex
  // does not start a run.
  connect(cmbChosenAirfoil, &QComboBox::activated, this, [this] { Guarded(&frmCustomX::Update_AirfoilName); });
  connect(btnInterpolate, &QPushButton::clicked, this, [this] { Guarded(&frmCustomX::btnInterpolate_Click); });
  connect(btnSendToExcel, &QPushButton::clicked, this, [this] { Guarded(&frmCustomX::btnSendToExcel_Click); });
  connect(btnBrowse, &QPushButton::clicked, this, [this] { Guarded(&frmCustomX::btnBrowse_Click); });
  connect(btnViewFile, &QPushButton::clicked, this, [this] { btnViewFile_Click(); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("tools_newx"); });
  connect(btnClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmCustomX::Guarded(void (frmCustomX::*fn)()) {
  // The QPointer turns null if the window is destroyed before the runner calls back, and the
  // handler is then skipped.
  QPointer<frmCustomX> self(this);
  WS().view.Regeneration.Run(kName, [self, fn] {
    if (self) (self.data()->*fn)();
  });
}

void frmCustomX::Form_Load() {
  Workspace& ws = WS();
  txtXFileName->setText(ToQ(ws.GeneralSettings()(gs::XListFile).Str()));
  // Entries 0 to 4 are the stored slots and entry 5 the current airfoil, which is selected for the
  // first run.
  for (int k = 0; k <= kCurrentAirfoilChoice; ++k)
    cmbChosenAirfoil->addItem(ToQ(AirfoilChooserEntry(ws.stored, k)));
  cmbChosenAirfoil->setCurrentIndex(kCurrentAirfoilChoice);
  Update_AirfoilName();
}

void frmCustomX::Update_AirfoilName() {
  Workspace& ws = WS();
  XList list;
  Outcome o = ReadXList(FromQ(txtXFileName->text()), list);
  // A list or master failure is reported before anything is drawn, so the previous plot stays.
  if (!o.ok()) {
    Say(o.message);
    return;
  }
  MasterAirfoil master;
  o = ChooseMaster(cmbChosenAirfoil->currentIndex(), ws.airfoil, ws.stored,
                   ws.AirfoilParams()(ap::AirfoilName).Str(), master);
  if (!o.ok()) {
    Say(o.message);
    return;
  }
  Redistribution r;
  o = Redistribute(master, list.Values, r);
  // A failed redistribution still plots the master's outline, because the empty result has Count 0
  // and draws no marks; its message follows the plot.
  if (!o.ok()) r = Redistribution{};
  // A false return means the box went away while events were let through, so neither message nor
  // sheet follows.
  if (!DrawRedistribution(*Picture1, master, r)) return;
  if (!o.ok()) {
    Say(o.message);
    return;
  }
  if (!chkExcel->isChecked()) return;
  Workbook book("AIRFOIL");
  ExcelCoordinateSheet(book, master.Name, r);
  ShowWorkbook(book);
}

void frmCustomX::btnInterpolate_Click() {
  // Clearing the request keeps this run to the plot; the send button is usable from here on.
  chkExcel->setChecked(false);
  btnSendToExcel->setEnabled(true);
  Update_AirfoilName();
}

void frmCustomX::btnSendToExcel_Click() {
  chkExcel->setChecked(true);
  // Events are let through before the run and again after the repaint. The request is cleared
  // last, so later runs from the chooser or Browse only plot.
  QCoreApplication::processEvents();
  Update_AirfoilName();
  Refresh();
  QCoreApplication::processEvents();
  chkExcel->setChecked(false);
}

void frmCustomX::btnBrowse_Click() {
  platform::FileRequest req;
  req.title = "Open X_List File";
  req.filter = "X_List files (*.x_list)|*.x_list";
  const std::string current = WS().GeneralSettings()(gs::XListFile).Str();
  // The dialog opens in the folder of the saved list; an empty setting gives an empty folder and
  // file name.
  req.initialFolder = std::filesystem::path(current).parent_path().string();
  req.initialFile = current;
  // A cancelled dialog leaves the list and its setting as they were.
  const std::optional<std::string> path = Dlg().OpenFile(req);
  if (!path || path->empty()) return;
  txtXFileName->setText(ToQ(*path));
  // The setting is updated before the run, so the next opening starts from this file even if the
  // list then fails.
  WS().GeneralSettings()[gs::XListFile] = *path;
  Update_AirfoilName();
}

void frmCustomX::btnViewFile_Click() {
  // It shows whatever the box holds, typed text included; Update_AirfoilName reads the same text,
  // but only Browse saves it to the setting.
  const std::string path = FromQ(txtXFileName->text());
  ShowTextFileOrSay(path);
}

}  // namespace qw
