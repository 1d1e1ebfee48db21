#pragma once
// The drag-polar window: the stored polars in the Eppler layout (Picture1) and the classic
// NACA layout (Picture2), guide lines over the Eppler plot, deleting the latest or all polars,
// clipboard copies of either plot and the spreadsheet sheets of all polars.
#include <functional>
#include <memory>
#include <string>

#include "tunnel/plots/drag_polar_plots.h"
#include "ui/mdichild.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QImage;

namespace qw {
struct Workspace;

class Spreadsheet;
namespace platform {
class Dialogs;
}
namespace ui {
class PictureBox;
}

class frmDragPolar : public ui::MdiChild {
  Q_OBJECT

 public:
  static constexpr const char* kName = "frmDragPolar";
  // Works on the application's workspace and reports failures through its dialogs.
  frmDragPolar();
  frmDragPolar(Workspace& ws, platform::Dialogs& dialogs);
  ~frmDragPolar() override;

  // Runs when a drawing completes: the tunnel window clears the progress window's cancel flag,
  // hides that window and gives itself the arrow pointer back.
  std::function<void()> endBatch;
  // Where "Send ALL To Excel" goes; the desktop's spreadsheet program unless set.
  Spreadsheet* spreadsheet = nullptr;

  // Draws every stored polar anew on both plots; shows the window when done.
  void DrawDP();

  void Form_Load() override;
  void cmdDelete_Click();
  void btnErase_Click();
  void btnCloseHide_Click();
  void btnCopyEPPLER_Click();
  void btnCopyNACA_Click();
  void btnSendPolarsToExcel_Click();
  void Option1_Click();
  void Option2_Click();
  void Picture1_MouseMove(int button, int shift, float x, float y);

  // The date text of the caption (today's date in the user's short form); tests fix it.
  std::function<std::string()> today;

  QTabWidget* SSTab1 = nullptr;
  ui::PictureBox* Picture1 = nullptr;
  ui::PictureBox* Picture2 = nullptr;
  QPushButton* btnCopyNACA = nullptr;
  QPushButton* btnCopyEPPLER = nullptr;
  QPushButton* btnSendPolarsToExcel = nullptr;
  QGroupBox* fraHelperLines = nullptr;
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QLineEdit* LDBox = nullptr;
  QPushButton* cmdDelete = nullptr;
  QPushButton* btnErase = nullptr;
  QPushButton* btnCloseHide = nullptr;
  QLineEdit* Xold = nullptr;
  QLineEdit* Yold = nullptr;

 private:
  plots::Guide ChosenGuide() const;
  void SetOld(float x, float y);
  void Build();
  void CopyImage(const QImage& image);

  Workspace& ws_;
  platform::Dialogs& dialogs_;
  std::unique_ptr<Spreadsheet> desktopSpreadsheet_;
  float xold_ = 0, yold_ = 0;
  bool drawing_ = false;
  bool redrawPending_ = false;
};

}  // namespace qw
