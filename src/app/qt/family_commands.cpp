/*
 * Holds the steps the family commands share. NormalizeValuesForm closes the current family's
 * window through the family registry, unloads the construction-parameters window and resets the
 * view, then hands over to ShowConstructionAndStore, which reopens that window with the store
 * window below it and enables two menus. Both return early when the application has no window
 * registry. RedoCamberOptional runs a callback that the meanline tool installs through
 * SetMeanlineReapply.
 */
#include "app/qt/family_commands.h"

#include <QCoreApplication>
#include <QPushButton>

#include <utility>

#include "app/workspace.h"
#include "airfoils/store/qt/frmMyAirfoils.h"
#include "settings/construction_params.h"
#include "app/qt/fMainForm.h"
#include "settings/qt/frmGeometryProperties.h"
#include "ui/window_registry.h"

namespace qw {

namespace {
// A function-local static, so the callback is empty until a tool installs one, whatever the order
// of start-up.
std::function<void()>& MeanlineReapply() {
  static std::function<void()> fn;
  return fn;
}
}  // namespace

// Returning the old callback lets a caller put it back later.
std::function<void()> SetMeanlineReapply(std::function<void()> reapply) {
  return std::exchange(MeanlineReapply(), std::move(reapply));
}

void NormalizeValuesForm() {
  ui::WindowRegistry* windows = TheApp().windows;
  if (!windows) return;
  TheApp().familyWindows.Close(WS().AirfoilParams()(ap::TypeCode).Str());
  windows->Unload<frmGeometryProperties>();
  WS().view.Set(viewrow::Generators, kStandardDefaultView);

  // Load brings up the store window if it is not loaded yet, so every store button is enabled.
  for (QPushButton* b : windows->Load<frmMyAirfoils>()->cmdStore) b->setEnabled(true);
  ShowConstructionAndStore();
}

void ShowConstructionAndStore() {
  ui::WindowRegistry* windows = TheApp().windows;
  if (!windows) return;
  auto* store = windows->Load<frmMyAirfoils>();
  auto* props = windows->Load<frmGeometryProperties>();
  props->Show();
  props->Refresh();
  store->SetLeft(props->Left());
  store->SetTop(props->Top() + 4500);
  store->Show();

  // These are the menus named mnuTools and mnuExport; a name with no action is skipped.
  if (fMainForm* main = MainForm())
    for (const char* menu : {"mnuTools", "mnuExport"})
      if (QAction* a = main->Menu(QString::fromUtf8(menu))) a->setEnabled(true);
}

void RedoCamberOptional() {
  // Pending events run before the check, so they can still change the CamberToolOpen parameter.
  QCoreApplication::processEvents();
  if (!WS().AirfoilParams()(ap::CamberToolOpen).Is(1.0)) return;
  const std::function<void()> reapply = MeanlineReapply();  // the tool may replace it meanwhile
  if (reapply) reapply();
}

}  // namespace qw
