#include "app/qt/family_commands.h"

#include <QCoreApplication>
#include <QPushButton>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/construction_params.h"
#include "app/qt/frmGeometryProperties.h"
#include "ui/window_registry.h"

namespace qw {

namespace {
std::function<void()>& MeanlineReapply() {
  static std::function<void()> fn;
  return fn;
}
}  // namespace

void SetMeanlineReapply(std::function<void()> reapply) { MeanlineReapply() = std::move(reapply); }

void NormalizeValuesForm() {
  ui::WindowRegistry* windows = TheApp().windows;
  if (!windows) return;
  const std::string code = WS().AirfoilParams()(ap::TypeCode).Str();
  for (const TypeCodeWindow& t : TypeCodeWindows())
    if (code == t.code) windows->Unload(QString::fromLatin1(t.window));
  windows->Unload<frmGeometryProperties>();
  WS().view.Set(viewrow::Generators, kStandardDefaultView);

  auto* store = windows->Load<frmMyAirfoils>();
  for (QPushButton* b : store->cmdStore) b->setEnabled(true);
  auto* props = windows->Load<frmGeometryProperties>();
  props->Show();
  props->Refresh();
  store->SetLeft(props->Left());
  store->SetTop(props->Top() + 4500);
  store->Show();

  if (fMainForm* main = TheApp().mainForm)
    for (const char* menu : {"mnuTools", "mnuExport"})
      if (QAction* a = main->Menu(QString::fromLatin1(menu))) a->setEnabled(true);
}

void RedoCamberOptional() {
  QCoreApplication::processEvents();
  if (WS().AirfoilParams()(ap::CamberToolOpen).Is(1.0) && MeanlineReapply()) MeanlineReapply()();
}

void BeginFamily(const char* typeCode, long designation) {
  NormalizeValuesForm();
  WS().AirfoilParams()(ap::TypeCode) = SettingValue(typeCode);
  WS().AirfoilParams()(ap::FamilyDesignation) = SettingValue(designation);
}

}  // namespace qw
