#pragma once
// The Mix-N-Match workshop (frmMixnMatch): a source folder, one file for the upper and one for
// the lower surface, the switches, the forced thickness and the output option. Every change
// runs the builder once both files are chosen; the plot is the shared airfoil plot view.
#include <QListWidget>
#include <QRadioButton>

#include <string>

#include "airfoils/builders/mix_n_match.h"
#include "airfoils/naca/qt/naca_window.h"
#include "settings/construction_params.h"
#include "ui/file_family_window.h"

namespace qw {

// A file list box: the files of one folder that match a pattern. Choosing an entry, by the
// user or by setting the selection, is the list's click.
class MixFileList : public QListWidget {
  Q_OBJECT
 public:
  explicit MixFileList(QWidget* parent = nullptr);
  // Lists the folder's "*.dat" files, nothing selected; false (and an empty list) when the
  // folder cannot be listed.
  bool SetFolder(const std::string& folder);
  const std::string& Folder() const { return folder_; }
  // The selected entry's name ("" when none).
  std::string FileName() const;

 signals:
  void Click();

 private:
  std::string folder_;
};

// Frame1 and Frame2 (the two file frames), txtThickness (the thickness shown), the forced
// thickness arrows btnThicknessUP/DOWN and Picture1 are the shared generator window's.
class frmMixnMatch : public NacaWindow, public ui::FileFamilyWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmMixnMatch";
  frmMixnMatch();

  void Form_Load() override;
  // Runs the builder when both path boxes hold a path.
  void Update_AirfoilName() override;
  void GenerateMixnMatchAirfoil();
  void ClearFileDescription() override;

  void btnFindSource_Click();
  void File1_Click();
  void File2_Click();
  void btnViewFile1_Click();
  void btnViewFile2_Click();
  void chkThickness_Click();
  void btnThicknessUP_Click();
  void btnThicknessDOWN_Click();
  void optionNoSpline_Click();
  void optionSpline_Click();
  void optionSplineOLD_Click();
  void btnRestoreView_Click() { plotView->RestoreView_Click(); }

  // The controls' values as the builder reads them.
  MixInputs Inputs() const;
  // The outcome of the last run (for tests).
  const builders::MixRun& LastRun() const { return last_; }

  QPushButton* btnFindSource = nullptr;
  MixFileList* File1 = nullptr;
  MixFileList* File2 = nullptr;
  QCheckBox* chkUpperSwitch = nullptr;
  QCheckBox* chkLowerSwitch = nullptr;
  QLineEdit* txtFile1Description = nullptr;
  QLineEdit* txtFile2Description = nullptr;
  QPushButton* btnViewFile1 = nullptr;
  QPushButton* btnViewFile2 = nullptr;
  QLineEdit* txtUpperFile = nullptr;
  QLineEdit* txtLowerFile = nullptr;
  QGroupBox* Frame5 = nullptr;
  QLineEdit* txtDescription = nullptr;
  QLineEdit* txtNOPupper = nullptr;
  QLineEdit* txtNOPlower = nullptr;
  QGroupBox* Frame3 = nullptr;
  QCheckBox* chkThickness = nullptr;
  QLineEdit* txtNewThickness = nullptr;
  QPushButton* btnRestoreView = nullptr;
  QPushButton* btnHelp = nullptr;
  QGroupBox* Frame4 = nullptr;
  QRadioButton* optionNoSpline = nullptr;
  QRadioButton* optionSpline = nullptr;
  QRadioButton* optionSplineOLD = nullptr;
  QCheckBox* optNOSE = nullptr;

 private:
  void FileClick(MixFileList* list, QLineEdit* path);
  void ViewFile(const QLineEdit* path);
  void StepThickness(bool up);
  void Output(ConstructionRule rule, bool altNose);
  void SetInputs(const MixInputs& in);
  builders::MixRun last_;
};

}  // namespace qw
