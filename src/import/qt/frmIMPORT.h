#pragma once
// The coordinate importer ("DAT, QW  &  DXF  Airfoil File Importer", type code "IMP"): a file
// list of the import folder, the import options, the result boxes and the plot, where the mouse
// zooms, pans (Shift), reads out the nearest raw point and deletes it (right button). Every change
// runs the import pipeline through Update_AirfoilName; the pipeline works on the importer's own
// points (Workspace::importer) and publishes only when the run succeeded.
#include <QListWidget>

#include <string>

#include "geometry/plotview.h"
#include "import/import_pipeline.h"
#include "import/import_view.h"
#include "ui/file_family_window.h"
#include "ui/mdichild.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace qw {

namespace ui {
class PictureBox;
}

// The importer's file list: the files of one folder that match a pattern. A click on the
// selected entry counts as a click too, so choosing the same file again reads it afresh.
class ImportFileList : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;
  // Lists the folder again; keeps the selected name when it is still there. False when the
  // folder cannot be listed (the list is then empty).
  bool SetFolder(const std::string& folder);
  bool SetPattern(const std::string& pattern);
  const std::string& Folder() const { return folder_; }
  // The selected file's name ("" when none).
  std::string FileName() const;
  // The selected file's full path ("" when none).
  std::string Path() const;

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool Refill();
  std::string folder_;
  std::string pattern_ = kImportFilePattern;
};

class frmIMPORT : public ui::MdiChild, public ui::FileFamilyWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmIMPORT";
  static constexpr const char* kCaption = "DAT, QW  &  DXF  Airfoil File Importer";
  frmIMPORT();

  void Form_Load() override;
  void Form_Unload() override;

  // Runs the import pipeline while events are enabled.
  void Update_AirfoilName();
  // The default view, then the regeneration.
  void btn_RestoreView_Click();

  // Handlers.
  void listImportFiles_Click();
  void btnGetArchiveLocation_Click();
  void btnShowContents_Click();
  void btnHelp_Click();
  void chkThickness_Click();
  void btnThicknessUP_Click();
  void btnThicknessDOWN_Click();
  void chkShiftLE_Click();
  void chkRotate_Click();
  void optSort_Click(int mode);
  void optionSpline_Click();
  void Picture1_MouseDown(int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Picture1_MouseUp(int Button, int Shift, float X, float Y);

  // The DXF command's presets (FileFamilyWindow), and the list's pattern.
  void ClearFileDescription() override;
  void SetFileFrameCaption(const QString& caption) override;
  void SetFilePattern(const QString& pattern);

  // What the pipeline reads from this window and the construction parameters.
  ImportOptions Options() const;
  // The outcome of the last run (for tests).
  const ImportRun& LastRun() const { return last_; }

  QGroupBox* Frame3;
  ImportFileList* listImportFiles;
  QPushButton* btnGetArchiveLocation;
  QPushButton* btnShowContents;
  QGroupBox* Frame1;
  QPlainTextEdit* txtFileInfo;
  QTabWidget* SSTab1;
  QLineEdit* txtChord;
  QLineEdit* txtThickness;
  QLineEdit* txtUpper;
  QLineEdit* txtLower;
  QLineEdit* txtNOP;
  QCheckBox* chkThickness;
  QLineEdit* txtNewThickness;
  QToolButton* btnThicknessUP;
  QToolButton* btnThicknessDOWN;
  QGroupBox* Frame2;
  QRadioButton* optFuzzyAutoSort;
  QRadioButton* optUpDownSimple;
  QRadioButton* optNoSort;
  QCheckBox* chkRotate;
  QCheckBox* chkShiftLE;
  QGroupBox* Frame5;
  QPlainTextEdit* txtErrorSummary;
  QGroupBox* Frame4;
  QRadioButton* optionNoSpline;
  QRadioButton* optionSpline;
  QRadioButton* optionSplineOLD;
  QCheckBox* optNOSE;
  QPushButton* btnRestoreView;
  QPushButton* btnHelp;
  ui::PictureBox* Picture1;
  QLabel* lblZOOM_DELETE;
  QLabel* Label6;
  QLabel* Label7;

 private:
  bool EventsOn() const;
  void Generate();
  void ShowRun(const ImportRun& run);
  void Draw();
  void StepThickness(bool up);
  // Connects a click to a handler, deferred while a drawing lets events through.
  template <class B>
  void OnClick(B* b, void (frmIMPORT::*handler)());

  ImportRun last_;
  ZoomBox zoom_;
  ImportPan pan_;
};

// Registers the importer with the family commands and the regeneration by type code.
void RegisterImportWindows();

}  // namespace qw
