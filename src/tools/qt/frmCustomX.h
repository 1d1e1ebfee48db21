#pragma once
// The chord-station redistribution window: a master airfoil (a stored one or the current one)
// evaluated at the chord stations of a station list, shown as marks over its outline and sent
// on request to a spreadsheet. Nothing outside the window changes but the list's setting.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "tools/qt/tool_sheet.h"
#include "ui/mdichild.h"
#include "ui/picturebox.h"

namespace qw {

class frmCustomX : public ui::MdiChild, public ToolSheet {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmCustomX";
  frmCustomX();

  void Form_Load() override;
  // One redistribution with the chooser, the file-name box and the send request.
  void Update_AirfoilName();
  void btnInterpolate_Click();
  void btnSendToExcel_Click();
  void btnBrowse_Click();
  void btnViewFile_Click();

  QComboBox* cmbChosenAirfoil;
  QPushButton *btnInterpolate, *btnBrowse, *btnViewFile, *btnSendToExcel, *btnHelp, *btnClose;
  QLineEdit* txtXFileName;
  ui::PictureBox* Picture1;
  QCheckBox* chkExcel;  // hidden: the send request

 private:
  void Guarded(void (frmCustomX::*fn)());
};

}  // namespace qw
