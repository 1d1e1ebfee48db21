#pragma once
// The stored-airfoils window ("My Airfoils (Long Term Storage)"). The main window loads it
// hidden at start-up; its Form_Load reads the five stored airfoils (writing the default store
// when they cannot be read) and shows their titles. Windows that list the stored airfoils
// (the tunnel's and the wing tool's choosers) connect to StoreReloaded, which every load
// emits after the arrays have been refilled.
#include <QVector>

#include "ui/mdichild.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qw {

class frmMyAirfoils : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmMyAirfoils";
  frmMyAirfoils();
  void Form_Load() override;

  QVector<QLineEdit*> txtMA_Name;     // 0..4
  QVector<QPushButton*> cmdStore;     // 0..4, disabled in the design
  QVector<QRadioButton*> optStore;    // 0..4, hidden in the design

 signals:
  void StoreReloaded();
};

}  // namespace qw
