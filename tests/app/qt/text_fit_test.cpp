// Every window of the program shows its captions whole with this platform's fonts: each family
// and tool command is opened as the menus open it, the shell's own windows and those other
// windows open are loaded, and every label, button, check box, option button and frame title
// of every loaded window must fit its control.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/qt/fMainForm.h"
#include "app/qt/shell_windows.h"
#include "atmosphere/qt/frmAtmosphere.h"
#include "output/qt/cad_windows.h"
#include "output/qt/frmSave.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/captions_fit.h"
#include "support/test_app.h"
#include "tunnel/plots/qt/frmDragPolar.h"

namespace qw {
namespace {


TEST(TextFitTest, EveryWindowShowsItsCaptionsWhole) {
  ui::TestApp t("textfit");
  fMainForm* main = t.MakeMainForm();
  main->EnableMenus(true);
  main->show();
  t.ws.AirfoilParams()[ap::TypeCode] = "N4";
  auto& reg = main->windows();

  std::set<std::string> cut, seen;
  auto check = [&] {
    t.Flush();  // lays out the windows that place their controls with layouts
    for (ui::MdiChild* w : reg.Loaded()) {
      seen.insert(w->objectName().toStdString());
      for (const std::string& s : test::CutCaptions(w)) cut.insert(s);
    }
  };
  // Some windows change their controls with the command that opens them (the CAD exports):
  // each command is checked as it leaves the windows.
  for (ui::WindowCommands* r : {&TheApp().familyWindows, &TheApp().toolWindows})
    for (const std::string& key : r->Keys()) {
      r->Open(key);
      check();
    }
  // The shell's windows and those the windows above open themselves (the copy window is never
  // shown: it only draws the clipboard's picture).
  reg.Load<frmCYA>()->Show();
  reg.Load<About>()->Show();
  reg.Load<frmTip>()->Show();
  reg.Load<frmGeometryProperties>()->Show();
  reg.Load<frmMyAirfoils>()->Show();
  reg.Load<frmSave>()->Show();
  reg.Load<frmDragPolar>()->Show();
  reg.Load<frmSpeedConversion>()->Show();
  reg.Load<frmWaiting>()->Show();
  check();

  EXPECT_GE(seen.size(), 29u);  // the windows opened above, and those they load themselves
  for (const std::string& s : cut) ADD_FAILURE() << s;
}

}  // namespace
}  // namespace qw
