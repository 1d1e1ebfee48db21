#pragma once
// The slope analysis window: the first or second difference of both surfaces of the current
// airfoil, times x, plotted against x (upper red, lower blue) in a zoomable view with a cursor
// readout, and both surfaces sent to a spreadsheet.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "geometry/plotview.h"
#include "tools/qt/tool_sheet.h"
#include "ui/mdichild.h"
#include "ui/picturebox.h"

namespace qw {

class frmSlopeAnalysis : public ui::MdiChild, public ToolSheet {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmSlopeAnalysis";
  frmSlopeAnalysis();

  void Form_Load() override;
  void Command1_Click();
  void cmdRestore_Click();
  void cmdSendExcel_Click();
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_MouseUp(int button, int shift, float x, float y);

  ui::PictureBox* Picture1;
  QLabel *Label1, *Label2, *picDYDX, *picDYDX2, *picXoverC;
  QComboBox* cmbWhichDerivative;
  QCheckBox* Check1;
  QPushButton *Command1, *cmdSendExcel, *cmdRestore, *btnHelp, *cmdClose;

 private:
  void Analyse();
  ZoomBox zoom_;
};

}  // namespace qw
