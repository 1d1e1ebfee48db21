#pragma once
// The drag-polar window: the stored polars in the Eppler layout (Picture1) and the classic
// NACA layout (Picture2), guide lines over the Eppler plot, deleting the latest or all polars,
// clipboard copies of either plot and the spreadsheet sheets of all polars.
#include <QWidget>

#include <functional>
#include <string>

#include "tunnel/plots/drag_polar_plots.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qw {
struct Workspace;
class Spreadsheet;
namespace ui {
class PictureBox;
}

class frmDragPolar : public QWidget {
  Q_OBJECT

 public:
  // `report` shows a failure message (a message box titled "Message From Quillworth");
  // `endBatch` runs when a drawing completes: it clears the progress window's cancel flag,
  // hides that window and gives the tunnel window its arrow pointer back.
  frmDragPolar(Workspace& ws, Spreadsheet& spreadsheet, std::function<void(const std::string&)> report,
               std::function<void()> endBatch = {}, QWidget* parent = nullptr);

  // Draws every stored polar anew on both plots; shows the window when done.
  void DrawDP();

  void Form_Load();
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
  void ShowSelf();

  Workspace& ws_;
  Spreadsheet& spreadsheet_;
  std::function<void(const std::string&)> report_;
  std::function<void()> endBatch_;
  float xold_ = 0, yold_ = 0;
  bool drawing_ = false;
  bool redrawPending_ = false;
};

}  // namespace qw
