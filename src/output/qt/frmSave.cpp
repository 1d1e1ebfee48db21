#include "output/qt/frmSave.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "app/workspace.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

// The title boxes as the workspace keeps them, whether their windows are shown or hidden.
SaveTitleBoxes CurrentSaveTitleBoxes() {
  SaveTitleBoxes b;
  b.importInfo = WS().importer.FileInfo;  // the information box's title, without the notes below it
  b.mixDescription = WS().builders.mixDescription;
  b.deformName = WS().builders.deform.Name;
  return b;
}

frmSave::frmSave() : MdiChild(kName) {
  setWindowTitle(QString::fromUtf8(kCaption));
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  resize(ui::TwipsToPx(6210), ui::TwipsToPx(3675));

  Frame5 = ui::MakeBoldFrame(this, "Frame5", "Select Format", 234, 117, 5746, 715);
  cmbSaveFormat = ui::Make<QComboBox>(Frame5, "cmbSaveFormat", 117, 234, 4225, 312);
  cmdHelp = ui::MakeButton(Frame5, "cmdHelp", "Help", 4563, 234, 1066, 300);
  Frame2 = ui::MakeBoldFrame(this, "Frame2", "Select Filename", 234, 1170, 5746, 702);
  // The default name lies in the home folder, the base of the default paths of user files.
  const std::string name =
      (std::filesystem::path(WS().settings.InstallFolder) / "MyGreatAirfoil.dat").string();
  txtFilename = ui::MakeValueBox(Frame2, "txtFilename", "", 117, 234, 4186, 285);
  txtFilename->setText(QString::fromStdString(name));
  txtFilename->setAlignment(Qt::AlignCenter);
  cmdBrowse = ui::MakeButton(Frame2, "cmdBrowse", "Browse", 4563, 234, 1066, 300);
  Frame7 = ui::MakeBoldFrame(this, "Frame7", "Enter Chordlength", 234, 2160, 2236, 702);
  txtChordlength = ui::MakeValueBox(Frame7, "txtChordlength", "12.0", 117, 234, 1963, 285);
  txtChordlength->setAlignment(Qt::AlignCenter);
  cmdSave = ui::MakeButton(this, "cmdSave", "&Save", 3600, 2280, 1066, 598);
  ui::SetFont(cmdSave, 0, true);
  cmdCancel = ui::MakeButton(this, "cmdCancel", "&Cancel", 4920, 2280, 1066, 598);
  // The note takes three lines with this platform's font: it starts higher than in the design
  // and is as high as its lines, inside the design's window.
  Label1 = ui::MakeLabel(this, "Label1",
                                "NOTE: Gridgen users should request the custom Glyph script from Marrowgate "
                                "Software.  This will automate the gridding around 2D airfoils.",
                                120, 2940, 6015, 675);
  Label1->setWordWrap(true);

  connect(cmbSaveFormat, QOverload<int>::of(&QComboBox::activated), this, [this] { cmbSaveFormat_Click(); });
  connect(cmdBrowse, &QPushButton::clicked, this, &frmSave::cmdBrowse_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &frmSave::cmdHelp_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSave::cmdCancel_Click);
}

void frmSave::Form_Load() {
  Move(45, 345);
  for (const SaveFormat& f : kSaveFormats) cmbSaveFormat->addItem(QString::fromUtf8(f.caption));
  cmbSaveFormat->setCurrentIndex(0);
  cmbSaveFormat_Click();
}

void frmSave::cmbSaveFormat_Click() {
  txtFilename->setText(QString::fromStdString(
      SwapSaveExtension(txtFilename->text().toStdString(), cmbSaveFormat->currentIndex())));
}

void frmSave::cmdBrowse_Click() {
  platform::FileRequest r;
  r.filter = SaveFilterString();
  r.initialFolder = WS().GeneralSettings()[gs::SaveFolder].Str();
  const int k = cmbSaveFormat->currentIndex();
  if (k >= 0) r.filterIndex = k + 1;
  // The platform's save dialog asks before it lets an existing file be chosen.
  const auto chosen = Dlg().SaveFile(r);
  if (chosen && !chosen->empty()) txtFilename->setText(QString::fromStdString(*chosen));
}

void frmSave::cmdHelp_Click() { ShowHelpTopic("windows_save"); }

void frmSave::cmdSave_Click() {
  const BoxNumber chord = ui::Number(txtChordlength);
  if (!chord.shown.empty()) {
    const Outcome saved = SaveAirfoilFile(chord, ui::Text(txtFilename), cmbSaveFormat->currentIndex(),
                                          WS().airfoil, WS().settings, CurrentSaveTitleBoxes());
    if (!saved.ok())
      Dlg().MsgBox(saved.message, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
  }
  Hide();
}

void frmSave::cmdCancel_Click() { Hide(); }

}  // namespace qw
