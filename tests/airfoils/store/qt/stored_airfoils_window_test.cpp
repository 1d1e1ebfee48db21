#include "airfoils/store/qt/frmMyAirfoils.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "airfoils/store/store_files.h"
#include "support/test_app.h"
#include "ui/picturebox.h"

using namespace qw;

namespace {

struct StoredWindowTest : ::testing::Test {
  ui::TestApp t{"stored_window"};
  fMainForm* main = t.MakeMainForm();
  std::string Code() { return t.ws.AirfoilParams()[ap::TypeCode].Str(); }
  std::string Name() { return t.ws.AirfoilParams()[ap::AirfoilName].Str(); }
  frmMyAirfoils* My() { return main->windows().Find<frmMyAirfoils>(); }
};

}  // namespace

TEST_F(StoredWindowTest, StoreExpandMakeCurrentAndCompress) {
  t.Trigger("mnuNACA4");
  ASSERT_NE(My(), nullptr);
  EXPECT_EQ(Name(), "NACA 2412");
  // The default store was written at the first load; the thumbnails show it.
  EXPECT_EQ(My()->txtMA_Name[0]->text(), QString("NACA 2412"));
  EXPECT_GT(My()->Picture_MA[0]->DisplayListSize(), 10);

  // A 4-digit 0015 stored in slot 4 (index 3).
  ui::MdiChild* naca4 = main->windows().Find(QStringLiteral("NACA4"));
  ASSERT_NE(naca4, nullptr);
  t.ws.AirfoilParams()[ap::AirfoilName] = std::string("Stored Section");
  My()->cmdStore[3]->click();
  EXPECT_EQ(My()->txtMA_Name[3]->text(), QString("Stored Section"));
  EXPECT_EQ(t.ws.stored.MyAirfoilCounts[3], 71);
  const float y10 = t.ws.airfoil.ActiveAirfoilY[10];

  My()->optStore[3]->setChecked(true);
  My()->optionNoSpline->setChecked(true);  // the stored points themselves
  My()->btnEstablish->click();
  EXPECT_TRUE(My()->Expanded());
  EXPECT_EQ(Code(), "MYARF");
  EXPECT_FALSE(naca4->IsShown());
  EXPECT_FALSE(main->Menu("mnuAirfoil")->isEnabled());
  EXPECT_EQ(Name(), "Stored Section");
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);
  EXPECT_NEAR(t.ws.airfoil.GeneratedY[10], y10, 5e-7);  // seven digits in the file
  EXPECT_EQ(My()->btnEstablish->text(), QString("------> COMPRESS VIEW <------"));
  EXPECT_FALSE(My()->optStore[0]->isHidden());

  // Another slot becomes current, raw and then resampled.
  My()->optStore[0]->click();
  EXPECT_EQ(Name(), "NACA 2412");
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 21.0f);
  EXPECT_EQ(My()->txtThickness->text(), QString("12.074%"));
  My()->optionSpline->click();
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);
  EXPECT_EQ(t.ws.airfoil.UpperX[0], 36.0f);

  // Compressing brings the 4-digit window and its airfoil back.
  My()->btnEstablish->click();
  EXPECT_FALSE(My()->Expanded());
  EXPECT_EQ(Code(), "N4");
  EXPECT_TRUE(naca4->IsShown());
  EXPECT_EQ(Name(), "NACA 2412");
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);
  EXPECT_TRUE(main->Menu("mnuAirfoil")->isEnabled());
  EXPECT_FALSE(My()->cmdStore[0]->isHidden());
}

TEST_F(StoredWindowTest, AStoreWithAStoreFileDeletedKeepsTheCurrentAirfoil) {
  t.Trigger("mnuNACA4");
  ASSERT_NE(My(), nullptr);
  t.ws.AirfoilParams()[ap::AirfoilName] = std::string("My Section");
  const CurrentAirfoil before = t.ws.airfoil;
  const int n = static_cast<int>(before.ActiveAirfoilX[0]);
  ASSERT_EQ(n, 71);
  std::filesystem::remove(StoreFilePath(t.ws.settings.DataFolder, 2));

  My()->cmdStore[0]->click();
  // The current airfoil keeps its points, count and name.
  EXPECT_EQ(t.ws.airfoil.ActiveAirfoilX[0], 71.0f);
  EXPECT_EQ(t.ws.AirfoilParams()[ap::PointCount].Num(), 71.0);
  EXPECT_EQ(Name(), "My Section");
  for (int i = 1; i <= n; ++i) {
    ASSERT_EQ(t.ws.airfoil.ActiveAirfoilX[i], before.ActiveAirfoilX[i]) << i;
    ASSERT_EQ(t.ws.airfoil.ActiveAirfoilY[i], before.ActiveAirfoilY[i]) << i;
  }
  // The slot is stored, the lost file is written again with the default, and the user is told.
  EXPECT_EQ(My()->txtMA_Name[0]->text(), QString("My Section"));
  EXPECT_EQ(t.ws.stored.MyAirfoilCounts[0], 71);
  EXPECT_TRUE(std::filesystem::exists(StoreFilePath(t.ws.settings.DataFolder, 2)));
  EXPECT_EQ(t.ws.stored.MyAirfoilNames[2], "NACA 2412");
  const std::vector<std::string> said = t.dialogs.Messages();
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said.back().find("MyAirfoil_3"), std::string::npos) << said.back();
  EXPECT_NE(said.back().find("missing"), std::string::npos) << said.back();

  // The next store saves the user's airfoil, not the default, under its name.
  My()->cmdStore[1]->click();
  EXPECT_EQ(t.ws.stored.MyAirfoilNames[1], "My Section");
  EXPECT_EQ(t.ws.stored.MyAirfoilCounts[1], 71);
  EXPECT_NEAR(t.ws.stored.MyAirfoilY(1, 10), before.ActiveAirfoilY[10], 5e-7);
}

TEST_F(StoredWindowTest, ARegenerationWhileExpandedRemakesTheSlot) {
  t.Trigger("mnuNACA4");
  My()->btnEstablish->click();
  t.ws.airfoil.GeneratedX[0] = 3;
  TheApp().regenerations.Regenerate("MYARF");
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);
  EXPECT_EQ(Name(), "NACA 2412");
}

// A distribution slot that holds no whole number gives no distribution: the resampling refuses
// it with a message and the previous airfoil stays, as for a number outside the list. The raw
// points take no distribution and are made as ever.
TEST_F(StoredWindowTest, ADistributionSlotWithoutAWholeNumberIsRefusedByTheResampling) {
  t.Trigger("mnuNACA4");
  My()->optStore[0]->setChecked(true);
  My()->btnEstablish->click();
  My()->optionSpline->click();
  ASSERT_EQ(t.ws.airfoil.GeneratedX[0], 71.0f);
  const CurrentAirfoil before = t.ws.airfoil;
  for (const char* slot : {"4", "abc", "1e308", "-1e308"}) {
    t.ws.AirfoilParams()[ap::PointDistribution] = slot;
    const int said = t.dialogs.MessageCount();
    My()->GenerateStoredAirfoil();
    ASSERT_EQ(t.dialogs.MessageCount(), said + 1) << slot;
    EXPECT_EQ(t.dialogs.Messages().back(),
              "Stored airfoil 1 could not be resampled (Invalid procedure call or argument). The "
              "previous airfoil is kept.")
        << slot;
    EXPECT_EQ(t.ws.airfoil.GeneratedY[10], before.GeneratedY[10]) << slot;
  }
  My()->optionNoSpline->setChecked(true);
  My()->GenerateStoredAirfoil();
  EXPECT_EQ(t.ws.airfoil.GeneratedX[0], 21.0f);
}
