#include "airfoils/store/qt/frmMyAirfoils.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "airfoils/store/store_files.h"
#include "ui/app.h"
#include "ui/twips.h"

namespace qw {

using ui::PlaceTwips;

frmMyAirfoils::frmMyAirfoils() : MdiChild(kName) {
  SetCaption("My Airfoils (Long Term Storage)");
  resize(ui::TwipsToPx(5310 - 120), ui::TwipsToPx(5400));
  for (int k = 0; k < kStoredSlots; ++k) {
    auto* name = new QLineEdit("No Airfoil Yet -- 0%THICKNESS", this);
    name->setObjectName(QString("txtMA_Name_%1").arg(k));
    name->setReadOnly(true);
    PlaceTwips(name, 120, 120 + k * 1000, 3000, 285);
    txtMA_Name.push_back(name);
    auto* store = new QPushButton(QString("PUSH TO STORE STORAGE- %1").arg(k + 1), this);
    store->setObjectName(QString("cmdStore_%1").arg(k));
    store->setEnabled(false);
    PlaceTwips(store, 120, 440 + k * 1000, 3000, 360);
    cmdStore.push_back(store);
    auto* view = new QRadioButton("VIEW", this);
    view->setObjectName(QString("optStore_%1").arg(k));
    view->setChecked(k == 0);
    view->hide();
    PlaceTwips(view, 120, 440 + k * 1000, 1000, 300);
    optStore.push_back(view);
  }
}

void frmMyAirfoils::Form_Load() {
  SetWidth(5310);
  Workspace& ws = WS();
  StoreLoadResult r = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  for (int k = 0; k < kStoredSlots; ++k)
    txtMA_Name[k]->setText(QString::fromStdString(ws.stored.MyAirfoilNames[k]));
  if (!r.outcome) {
    std::string what = r.writeFailed
                           ? "The stored airfoils (MyAirfoils) could not be read, and the default "
                             "set could not be put in their place.\n"
                           : "The stored airfoils (MyAirfoils) could not be read, not even after "
                             "the default set was put in their place.\n";
    Dlg().MsgBox(what + r.outcome.message, platform::Buttons::OK, platform::kMessageTitle,
                 platform::Icon::Exclamation);
  }
  emit StoreReloaded();
}

}  // namespace qw
