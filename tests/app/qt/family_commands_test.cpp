/*
 * Drives the main form's airfoil family menu commands against fake family and import windows,
 * which each test registers through a RegistrationGuard on App::familyWindows. Each fake's
 * Form_Load records the type code, the Generators view row and whether the geometry properties
 * window is shown. A test can therefore check what the command had already set when the family
 * window opened. The fixture counts calls of the meanline reapply hook. The tests check which
 * windows are created, shown or recreated and where they are placed, which menus are enabled, how
 * clicks during a running command are handled, how an import failure is reported, and the order of
 * the menu items.
 */
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "app/qt/fMainForm.h"
#include "app/qt/family_commands.h"
#include "ui/register_windows.h"
#include "settings/qt/frmGeometryProperties.h"
#include "common/qwerror.h"
#include "registration_guard.h"
#include "support/test_app.h"
#include "ui/twips.h"

using namespace qw;

namespace {

// What the fake family windows saw when they were loaded, in order.
struct LoadRecord {
  std::string window;
  std::string typeCode;
  // The Generators view row at load time; the next-family test expects it to be already reset to
  // the standard view.
  ViewRect row4;
  // Also false when no properties window exists.
  bool propertiesShown;
};
// Globals, because the fakes are created by the command code and have no link to the fixture;
// SetUp clears both.
std::vector<LoadRecord> loadsSeen;
int unloadsSeen = 0;

// Runs inside Form_Load, so it captures the state the command set before opening the window.
void Record(const char* window) {
  auto* gp = Windows().Find<frmGeometryProperties>();
  loadsSeen.push_back({window, WS().AirfoilParams()[ap::TypeCode].Str(),
                       WS().view.Get(viewrow::Generators), gp && gp->IsShown()});
}

// Minimal family windows: each load is recorded and each unload counted.
class FakeNACA4 : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA4";
  FakeNACA4() : MdiChild(kName) {}
  void Form_Load() override { Record(kName); }
  void Form_Unload() override { ++unloadsSeen; }
};

class FakeNACA5 : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "NACA5";
  FakeNACA5() : MdiChild(kName) {}
  void Form_Load() override { Record(kName); }
  void Form_Unload() override { ++unloadsSeen; }
};

// The import window as far as the import commands touch it.
class FakeImport : public ui::MdiChild, public ui::FileFamilyWindow {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmIMPORT";
  // Set by a test to make Form_Load throw a QwError after recording the load.
  static inline bool failOnLoad = false;
  // Form_Load sets the DAT pattern, and a command's filePattern callback may overwrite it
  // afterwards, which reveals the order of the two calls.
  static inline QString pattern;
  // The window starts with the DAT captions, so the DXF test can see the command change them and a
  // recreated window restore them.
  FakeImport() : MdiChild(kName) {
    SetCaption("DAT, QW  &  DXF  Airfoil File Importer");
    Frame3 = new QGroupBox("FILE OPERATIONS:", this);
    Frame3->setObjectName("Frame3");
    txtFileInfo = new QLineEdit("NACA 2412 coordinates", this);
    txtFileInfo->setObjectName("txtFileInfo");
  }
  void Form_Load() override {
    pattern = "*.dat;*.qw;*.dxf";
    Record(kName);
    // The throw comes after Record, so the load is recorded before it fails.
    if (failOnLoad) throw QwError(71, "Disk not ready");
  }
  // The FileFamilyWindow hooks used by the import commands: the failure path clears the file box,
  // and the DXF path retitles the frame.
  void ClearFileDescription() override { txtFileInfo->clear(); }
  void SetFileFrameCaption(const QString& caption) override { Frame3->setTitle(caption); }
  QGroupBox* Frame3;
  QLineEdit* txtFileInfo;
};

using FamilyRegistration = test::RegistrationGuard<&App::familyWindows>;

// Builds the command a family registers. Open goes through OpenFamilyWindow with the family code,
// close unloads the window and always returns true, and filePattern is passed on for the import
// commands.
template <class W>
ui::WindowCommand WindowEntry(const char* code, std::function<void(const QString&)> pattern = {}) {
  ui::WindowCommand e;
  e.open = [c = std::string(code)] { ui::OpenFamilyWindow<W>(c); };
  e.close = [] {
    Windows().Unload<W>();
    return true;
  };
  e.filePattern = std::move(pattern);
  return e;
}

class FamilyCommandsTest : public ::testing::Test {
 protected:
  // The statics of the fakes are reset first, since they outlive each test.
  void SetUp() override {
    loadsSeen.clear();
    unloadsSeen = 0;
    FakeImport::failOnLoad = false;
    main = t.MakeMainForm();
    // A main window of 15000 by 9000 twips gives the properties window a right edge to align to.
    main->resize(ui::TwipsToPx(15000), ui::TwipsToPx(9000));
    main->windows().Load<frmMyAirfoils>();  // as start-up does
    AP()[ap::TypeCode] = "0";
    // The hook counts calls into reapplied; TearDown restores the previous hook so it does not
    // leak into later tests.
    previousReapply = SetMeanlineReapply([this] { ++reapplied; });
  }
  void TearDown() override { SetMeanlineReapply(previousReapply); }

  SettingsArray& AP() { return t.ws.AirfoilParams(); }
  void Trigger(const char* item) { main->Menu(item)->trigger(); }
  // A zoomed Generators row that a family change must reset and other commands must leave alone.
  void Zoom() { t.ws.view.Set(viewrow::Generators, ViewRect{0.1f, 0.05f, 0.3f, -0.05f}); }

  ui::TestApp t{"family"};
  fMainForm* main = nullptr;
  int reapplied = 0;
  std::function<void()> previousReapply;
};

}  // namespace

// A registration with an empty command makes the family unavailable: neither menu item changes the
// code, the view, the windows, the menus, the dialogs or the hook count.
TEST_F(FamilyCommandsTest, FamilyWithoutItsWindowIsInert) {
  FamilyRegistration none("N5", {});
  Zoom();
  Trigger("mnuNACA5");
  Trigger("mnuNACA5new");
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "0");
  EXPECT_EQ(t.ws.view.Get(viewrow::Generators), (ViewRect{0.1f, 0.05f, 0.3f, -0.05f}));
  EXPECT_FALSE(main->windows().Find<frmGeometryProperties>());
  EXPECT_FALSE(main->windows().Find<frmMyAirfoils>()->IsShown());
  EXPECT_FALSE(main->Menu("mnuTools")->isEnabled());
  EXPECT_FALSE(main->Menu("mnuExport")->isEnabled());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  EXPECT_EQ(reapplied, 0);
}

TEST_F(FamilyCommandsTest, FirstFamilyOpensPropertiesWithStoredAirfoilsBelow) {
  FamilyRegistration n4("N4", WindowEntry<FakeNACA4>("N4"));
  Trigger("mnuNACA4");

  ASSERT_EQ(loadsSeen.size(), 1u);
  EXPECT_EQ(loadsSeen[0].window, "NACA4");
  EXPECT_EQ(loadsSeen[0].typeCode, "N4");  // recorded before the window generates
  EXPECT_TRUE(loadsSeen[0].propertiesShown);
  EXPECT_EQ(unloadsSeen, 0);  // nothing was open for "0"
  auto* n4w = main->windows().Find<FakeNACA4>();
  ASSERT_TRUE(n4w);
  EXPECT_TRUE(n4w->IsShown());

  auto* gp = main->windows().Find<frmGeometryProperties>();
  auto* my = main->windows().Find<frmMyAirfoils>();
  ASSERT_TRUE(gp && my);
  EXPECT_TRUE(gp->IsShown());
  EXPECT_TRUE(my->IsShown());
  // Top right of the main window, the stored airfoils 4500 twips below.
  EXPECT_NEAR(gp->Left(), main->Width() - gp->Width() - 1000, 15);
  // The tolerance of 15 covers rounding between twips and pixels.
  EXPECT_NEAR(gp->Top(), 20, 15);
  EXPECT_EQ(my->Left(), gp->Left());
  EXPECT_EQ(my->Top(), gp->Top() + 4500);
  // Every store button is enabled once a family is open.
  for (QPushButton* b : my->cmdStore) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  EXPECT_TRUE(main->Menu("mnuTools")->isEnabled());
  EXPECT_TRUE(main->Menu("mnuExport")->isEnabled());
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "N4");
  // Each family also sets its default designation, here 2412 for N4.
  EXPECT_TRUE(AP()[ap::FamilyDesignation].Is(2412.0));
}

// Moving to N5 unloads N4, resets the Generators view before N5 loads, keeps ViewWindow(4, 0) as
// set, and builds a new properties window.
TEST_F(FamilyCommandsTest, NextFamilyClosesThePreviousAndResetsTheSharedView) {
  FamilyRegistration n4("N4", WindowEntry<FakeNACA4>("N4"));
  FamilyRegistration n5("N5", WindowEntry<FakeNACA5>("N5"));
  Trigger("mnuNACA4");
  // QPointer becomes null if the window is deleted, so the comparison below never reads a dangling
  // pointer.
  QPointer<frmGeometryProperties> firstProperties = main->windows().Find<frmGeometryProperties>();
  // A hidden flag set on the first window, to show that it does not carry over to the new one.
  firstProperties->chkCLMAX->setChecked(true);
  t.ws.view.ViewWindow(4, 0) = 0.25f;  // the zoom box corner stays
  Zoom();

  Trigger("mnuNACA5new");  // the New Airfoil twin runs the same command
  EXPECT_EQ(unloadsSeen, 1);
  EXPECT_FALSE(main->windows().Find<FakeNACA4>());
  ASSERT_TRUE(main->windows().Find<FakeNACA5>());
  EXPECT_TRUE(main->windows().Find<FakeNACA5>()->IsShown());
  ASSERT_EQ(loadsSeen.size(), 2u);
  // This row was recorded during Form_Load, so the reset happens before the new window opens.
  EXPECT_EQ(loadsSeen[1].row4, kStandardDefaultView);
  EXPECT_EQ(t.ws.view.Get(viewrow::Generators), kStandardDefaultView);
  EXPECT_FLOAT_EQ(t.ws.view.ViewWindow(4, 0), 0.25f);
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "N5");
  EXPECT_TRUE(AP()[ap::FamilyDesignation].Is(23012.0));
  // The construction parameters are a fresh window: the hidden flags are clear again.
  auto* gp = main->windows().Find<frmGeometryProperties>();
  ASSERT_TRUE(gp);
  EXPECT_NE(gp, firstProperties.data());
  EXPECT_FALSE(gp->chkCLMAX->isChecked());
}

// Choosing the open family again unloads it and loads a new instance rather than reusing the old
// one.
TEST_F(FamilyCommandsTest, SameFamilyAgainRecreatesItsWindow) {
  FamilyRegistration n4("N4", WindowEntry<FakeNACA4>("N4"));
  Trigger("mnuNACA4");
  FakeNACA4* first = main->windows().Find<FakeNACA4>();
  Trigger("mnuNACA4new");
  EXPECT_EQ(unloadsSeen, 1);
  EXPECT_EQ(loadsSeen.size(), 2u);
  ASSERT_TRUE(main->windows().Find<FakeNACA4>());
  EXPECT_NE(main->windows().Find<FakeNACA4>(), first);
}

// With type code MYARF, a family command replaces the stored airfoils window with a new, shown
// one.
TEST_F(FamilyCommandsTest, FromTheExpandedStoredViewTheStoredWindowIsFresh) {
  FamilyRegistration n4("N4", WindowEntry<FakeNACA4>("N4"));
  frmMyAirfoils* expanded = main->windows().Find<frmMyAirfoils>();
  AP()[ap::TypeCode] = "MYARF";
  Trigger("mnuNACA4");
  auto* my = main->windows().Find<frmMyAirfoils>();
  ASSERT_TRUE(my);
  EXPECT_NE(my, expanded);
  EXPECT_TRUE(my->IsShown());
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "N4");
}

// For every item the command runs the registered open once, sets the code and designation, keeps
// or clears MenuOpenMark as the table says, and reapplies the meanline tool once. Only mnuJOUK,
// mnuArch and mnuArchnew clear the mark.
TEST_F(FamilyCommandsTest, EveryFamilyItemSetsItsCodeAndDesignation) {
  struct Case {
    const char* item;
    const char* code;
    double designation;
    bool clearsMenuOpenMark;
  } cases[] = {
      {"mnuNACA4", "N4", 2412, false},       {"mnuNACA4new", "N4", 2412, false},
      {"mnuNACA4M", "N4M", 241263, false},   {"mnuNACA4Mnew", "N4M", 241263, false},
      {"mnuNACA5", "N5", 23012, false},      {"mnuNACA5new", "N5", 23012, false},
      {"mnuNACA5M", "N5M", 2301263, false},  {"mnuNACA5Mnew", "N5M", 2301263, false},
      {"mnuNACA16", "N16", 16212, false},    {"mnuNACA16new", "N16", 16212, false},
      {"mnuNACA6", "N6", 66215, false},      {"mnuNACA6new", "N6", 66215, false},
      {"mnuELLIPT", "ELL", 22, false},       {"mnuELLIPTnew", "ELL", 22, false},
      {"mnuJOUK", "JOU", 0, true},
      {"mnuDeformIt", "DEF", 999, false},    {"mnuDeformItnew", "DEF", 999, false},
      {"mnuMixnMatch", "MNM", 9999, false},  {"mnuMixnMatchNew", "MNM", 9999, false},
      {"mnuArch", "IMP", 9999, true},        {"mnuArchnew", "IMP", 9999, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    std::vector<std::string> opened;
    ui::WindowCommand e;
    e.open = [&opened, code = std::string(c.code)] { opened.push_back(code); };
    // The guard lives for one pass of the loop, so each case has only its own code registered.
    FamilyRegistration reg(c.code, e);
    // MenuOpenMark starts at 5 so that a clear to 0 shows; CamberToolOpen at 1 makes the reapply
    // run.
    AP()[ap::MenuOpenMark] = 5;
    AP()[ap::CamberToolOpen] = 1;
    reapplied = 0;
    Trigger(c.item);
    EXPECT_EQ(opened, std::vector<std::string>{c.code});
    EXPECT_EQ(AP()[ap::TypeCode].Str(), c.code);
    EXPECT_TRUE(AP()[ap::FamilyDesignation].Is(c.designation));
    EXPECT_TRUE(AP()[ap::MenuOpenMark].Is(c.clearsMenuOpenMark ? 0.0 : 5.0));
    EXPECT_EQ(reapplied, 1);  // the open meanline tool is applied to the new airfoil
  }
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

// Reapply runs only while CamberToolOpen is nonzero and only after the window's open; an empty
// hook is skipped.
TEST_F(FamilyCommandsTest, MeanlineToolReappliedOnlyWhileOpenAndAfterTheWindow) {
  std::vector<std::string> order;
  ui::WindowCommand e;
  e.open = [&] { order.push_back("open"); };
  FamilyRegistration reg("ELL", e);
  SetMeanlineReapply([&] { order.push_back("reapply"); });
  AP()[ap::CamberToolOpen] = 0;
  Trigger("mnuELLIPT");
  EXPECT_EQ(order, (std::vector<std::string>{"open"}));
  AP()[ap::CamberToolOpen] = 1;
  Trigger("mnuELLIPT");
  EXPECT_EQ(order, (std::vector<std::string>{"open", "open", "reapply"}));
  // With no meanline tool registered nothing is run.
  SetMeanlineReapply({});
  Trigger("mnuELLIPT");
  // Four entries: the third trigger opened the window but ran no hook.
  EXPECT_EQ(order.size(), 4u);
}

// A click that arrives while a family command is still running, here from inside the reapply hook,
// is dropped for both the family and the DXF command, and the first command finishes as if it had
// not come.
TEST_F(FamilyCommandsTest, FamilyChosenWhileAnotherIsSetUpIsIgnored) {
  std::vector<std::string> opened;
  auto entry = [&](const char* code) {
    ui::WindowCommand e;
    e.open = [&opened, c = std::string(code)] { opened.push_back(c); };
    return e;
  };
  FamilyRegistration n4("N4", entry("N4"));
  FamilyRegistration n5("N5", entry("N5"));
  // IMP is registered so that the DXF click is dropped by the running command rather than for lack
  // of a window.
  FamilyRegistration imp("IMP", entry("IMP"));
  AP()[ap::CamberToolOpen] = 1;
  // A click that arrives while the command lets events through.
  SetMeanlineReapply([&] {
    ++reapplied;
    Trigger("mnuNACA5");
    Trigger("mnuOpenDXF");
  });
  Trigger("mnuNACA4");
  EXPECT_EQ(opened, std::vector<std::string>{"N4"});
  EXPECT_EQ(reapplied, 1);
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "N4");
  // Once it has ended the next command runs.
  SetMeanlineReapply({});
  Trigger("mnuNACA5");
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "N5");
}

// A load that throws QwError 71 shows one OK message and empties both the window's file box and
// the importer's FileInfo.
TEST_F(FamilyCommandsTest, ImportFailureEmptiesTheFileBoxAndSaysSo) {
  FamilyRegistration imp("IMP", WindowEntry<FakeImport>("IMP"));
  AP()[ap::CamberToolOpen] = 1;
  FakeImport::failOnLoad = true;
  t.ws.importer.FileInfo = "NACA 2412";  // an earlier file's title, which the save would read
  Trigger("mnuArchnew");
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text, "No Disk In Drive. Resetting To C:");
  EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
  EXPECT_EQ(t.dialogs.asked[0].buttons, platform::Buttons::OK);
  auto* w = main->windows().Find<FakeImport>();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txtFileInfo->text(), QString());
  EXPECT_EQ(t.ws.importer.FileInfo, "");
  EXPECT_EQ(reapplied, 0);  // the steps after the failure are skipped
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "IMP");  // nothing done is undone
}

// The DXF command opens the import window, then passes *.DXF through filePattern and retitles the
// window and its frame; one DXF command runs the reapply hook twice.
TEST_F(FamilyCommandsTest, DxfImportPresetsTheImportWindowOnce) {
  FamilyRegistration imp("IMP", WindowEntry<FakeImport>("IMP", [](const QString& p) {
                           FakeImport::pattern = p;
                         }));
  AP()[ap::CamberToolOpen] = 1;
  Trigger("mnuOpenDXF");
  auto* w = main->windows().Find<FakeImport>();
  ASSERT_TRUE(w);
  // Form_Load wrote the DAT pattern first, so this value shows that filePattern ran after the
  // load.
  EXPECT_EQ(FakeImport::pattern, QString("*.DXF"));
  EXPECT_EQ(w->Caption(), QString("DXF File Input Tool"));
  EXPECT_EQ(w->Frame3->title(), QString("DXF Files"));
  EXPECT_EQ(reapplied, 2);
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "IMP");

  // A later DAT import re-creates the window with its own pattern and captions.
  Trigger("mnuArch");
  // mnuArch recreated the window, so its constructor captions and its Form_Load pattern are back.
  w = main->windows().Find<FakeImport>();
  ASSERT_TRUE(w);
  EXPECT_EQ(FakeImport::pattern, QString("*.dat;*.qw;*.dxf"));
  EXPECT_EQ(w->Caption(), QString("DAT, QW  &  DXF  Airfoil File Importer"));
  EXPECT_EQ(w->Frame3->title(), QString("FILE OPERATIONS:"));
}

// Without an import registration the DXF command changes nothing and shows no message.
TEST_F(FamilyCommandsTest, DxfImportWithoutTheImportWindowIsInert) {
  FamilyRegistration none("IMP", {});
  Trigger("mnuOpenDXF");
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "0");
  EXPECT_FALSE(main->windows().Find<frmGeometryProperties>());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

// mnuAirfoilDepository creates the properties window hidden, only to place the stored airfoils
// window below it, and changes neither the type code nor the view.
TEST_F(FamilyCommandsTest, ViewMyAirfoilsPlacesTheStoreBelowTheParameters) {
  Zoom();
  Trigger("mnuAirfoilDepository");
  auto* gp = main->windows().Find<frmGeometryProperties>();
  auto* my = main->windows().Find<frmMyAirfoils>();
  ASSERT_TRUE(gp && my);
  EXPECT_FALSE(gp->IsShown());  // created for its place only
  EXPECT_TRUE(my->IsShown());
  EXPECT_EQ(my->Left(), gp->Left());
  // The top is 4520 twips as rounded through pixels, so the expected value is converted the same
  // way.
  EXPECT_EQ(my->Top(), ui::PxToTwips(ui::TwipsToPx(4520)));
  EXPECT_EQ(AP()[ap::TypeCode].Str(), "0");
  EXPECT_EQ(t.ws.view.Get(viewrow::Generators), (ViewRect{0.1f, 0.05f, 0.3f, -0.05f}));
}

#include "family_commands_test.moc"

// Each submenu's actions are listed as objectName|text in menu order, so both the object names and
// the captions are checked.
TEST_F(FamilyCommandsTest, FamilyMenusListTheirItemsInOrder) {
  auto names = [this](const char* menu) {
    std::vector<std::string> r;
    for (QAction* a : main->SubMenu(menu)->actions())
      r.push_back(a->objectName().toStdString() + "|" + a->text().toStdString());
    return r;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names("mnuNew"), (V{"mnuNewNACA|NACA_Airfoils", "mnuNewOther|Other_Airfoils",
                                "mnuArchnew|Import DAT Coordinate File",
                                "mnuOpenDXF|Import DXF Coordinate File"}));
  EXPECT_EQ(names("mnuNewNACA"),
            (V{"mnuNACA4new|NACA 4 Digit", "mnuNACA4Mnew|NACA 4 Digit Modified",
               "mnuNACA5new|NACA 5 Digit", "mnuNACA5Mnew|NACA 5 Digit Modified",
               "mnuNACA16new|NACA 16 Series", "mnuNACA6new|NACA 6 Series"}));
  // mnuNewOther has no Joukowsky item; Joukowsky appears only under mnuAirfoilOther.
  EXPECT_EQ(names("mnuNewOther"),
            (V{"mnuELLIPTnew|Elliptical Or Circular", "mnuDeformItnew|Deformable Airfoil",
               "mnuMixnMatchNew|Mix And Match Builder"}));
  EXPECT_EQ(names("mnuAirfoil"), (V{"mnuAirfoilNACA|NACA_Airfoils",
                                    "mnuAirfoilOther|Other_Airfoils",
                                    "mnuArch|Import Coordinate File"}));
  EXPECT_EQ(names("mnuAirfoilNACA"),
            (V{"mnuNACA4|NACA 4 Digit", "mnuNACA4M|NACA 4 Digit Modified", "mnuNACA5|NACA 5 Digit",
               "mnuNACA5M|NACA 5 Digit Modified", "mnuNACA16|NACA 16 Series",
               "mnuNACA6|NACA 6 Series"}));
  EXPECT_EQ(names("mnuAirfoilOther"),
            (V{"mnuELLIPT|Elliptical Or Circular", "mnuJOUK|Joukowsky",
               "mnuDeformIt|Deformable Airfoil", "mnuMixnMatch|Mix And Match Builder"}));
}
