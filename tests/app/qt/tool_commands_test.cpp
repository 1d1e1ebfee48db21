/*
 * Tests the tool menu commands by firing their menu actions on a main form made by a test app and
 * checking what they leave behind: the recorded message boxes, settings flags, loaded windows,
 * display lists and the clipboard image. A test makes an airfoil by setting the type code to "N4";
 * the fixture's "0" gives a refusal instead. RegistrationGuard swaps the command registered under
 * a window name for the scope of a test, so fake windows or recording callbacks take the place of
 * the tool windows. SetUp routes printing and spreadsheet output into recording doubles and
 * TearDown removes them again.
 */
#include <QAction>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/qt/fMainForm.h"
#include "app/qt/frmCOPY.h"
#include "doubles/print_recorder.h"
#include "doubles/recording_spreadsheet.h"
#include "output/qt/PrintFrm.h"
#include "platform/spreadsheet.h"
#include "registration_guard.h"
#include "support/test_app.h"
#include "ui/twips.h"

using namespace qw;
using platform::Buttons;
using platform::Icon;

namespace {

// A child window under the tunnel's name that counts loads and unloads. The counts are static, so
// they are shared by every instance and outlive a test; SetUp sets them back to zero.
class FakeTunnel : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmWindTunnel";
  static inline int loads = 0, unloads = 0;
  FakeTunnel() : MdiChild(kName) {}
  void Form_Load() override { ++loads; }
  void Form_Unload() override {
    ++unloads;
    // Unloading clears TunnelOpen, so a test can tell that the command's closing step went through
    // this window.
    WS().TunnelParams()[tp::TunnelOpen] = 0;
  }
};

// An empty window under the options name, so a test can look it up and see that the command loaded
// and showed it.
class FakeOptions : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "BLOptions";
  FakeOptions() : MdiChild(kName) {}
};

// An empty window under the atmosphere name, used in the same way as FakeOptions.
class FakeAtmosphere : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmAtmosphere";
  FakeAtmosphere() : MdiChild(kName) {}
};

using ToolRegistration = test::RegistrationGuard<&App::toolWindows>;

// Builds a command whose open loads W into the window registry and shows it. Its close is left at
// the command's default.
template <class W>
ui::WindowCommand LoadAndShow() {
  ui::WindowCommand e;
  e.open = [] { Windows().Load<W>()->Show(); };
  return e;
}

// Fixture shared by every test here: the test app, its main form, and the recording printer and
// spreadsheet.
class ToolCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeTunnel::loads = FakeTunnel::unloads = 0;
    main = t.MakeMainForm();
    // Each test starts with no airfoil; tests that need one set "N4" themselves.
    AP()[ap::TypeCode] = "0";
    // Nothing reaches the desktop's printers or spreadsheet program.
    printers.Add("Test printer", 8.0, 10.5);
    // These point at the fixture's own members, which is why TearDown sets both back to null
    // before the fixture is destroyed.
    SetOutputPrinters(&printers);
    SetOutputSpreadsheet(&sheet);
  }
  void TearDown() override {
    SetOutputPrinters(nullptr);
    SetOutputSpreadsheet(nullptr);
  }
  SettingsArray& AP() { return t.ws.AirfoilParams(); }
  // Fires the main form's action with this object name, as choosing the menu item would.
  void Trigger(const char* item) { main->Menu(item)->trigger(); }
  // Fills 1-based coordinate arrays and stores the point count in slot 0 of both the x and y
  // array. Three points give x[1..3] and y[1..3], with x[0] = y[0] = 3.
  void SetSurfaces(std::initializer_list<std::pair<float, float>> upper,
                   std::initializer_list<std::pair<float, float>> lower) {
    auto fill = [](Array<float>& x, Array<float>& y, auto pts) {
      int i = 0;
      for (auto [px, py] : pts) {
        ++i;
        x[i] = px;
        y[i] = py;
      }
      x[0] = static_cast<float>(i);
      y[0] = static_cast<float>(i);
    };
    fill(t.ws.airfoil.UpperX, t.ws.airfoil.UpperY, upper);
    fill(t.ws.airfoil.LowerX, t.ws.airfoil.LowerY, lower);
  }
  // A closed contour of n points on an ellipse of thickness 0.12, upper trailing edge first.
  void SetContour(int n) {
    auto& a = t.ws.airfoil;
    a.ActiveAirfoilX[0] = static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
      // th runs from 0 to 2π, so the last point lands back on the first and closes the contour.
      // For n = 71, i = 1 gives (1, 0), i = 36 gives (0, 0) at the leading edge, and i = 71 gives
      // (1, ~0).
      const double th = 2.0 * 3.14159265358979 * (i - 1) / (n - 1);
      a.ActiveAirfoilX[i] = static_cast<float>(0.5 + 0.5 * std::cos(th));
      a.ActiveAirfoilY[i] = static_cast<float>(0.06 * std::sin(th));
    }
  }

  ui::TestApp t{"tools"};
  fMainForm* main = nullptr;
  platform::RecordingPrinters printers;
  RecordingSpreadsheet sheet;
};

}  // namespace

// ---- queries -------------------------------------------------------------------------------

// A symmetric section, where every way of taking the moments agrees.
TEST_F(ToolCommandsTest, AreaQueryShowsTheReportOfAKnownSection) {
  // The surfaces form a diamond of chord 1 and thickness 0.2, so area = 0.5 × 1 × 0.2 = 0.100.
  // Each side measures 2 × √(0.5² + 0.1²) ≈ 1.0198, which is the 101.98%.
  struct Case {
    std::initializer_list<std::pair<float, float>> upper, lower;
    const char* text;
  } cases[] = {
      {{{0, 0}, {0.5f, 0.1f}, {1, 0}},
       {{0, 0}, {0.5f, -0.1f}, {1, 0}},
       "Based on a chordlength of 1.0 (unity):\r\r"
       "Estimated two-dimensional area = 0.100\r"
       "Estimated Xcg = 50.00% X/C\r"
       "Estimated Ycg = 0.00% X/C\r"
       "Estimated Upper_Surface_Length = 101.98% X/C\r"
       "Estimated Lower_Surface_Length = 101.98% X/C\r"
       "Estimated Total_Surface_Length = 203.96% X/C\r"},
  };
  // With an airfoil present the query reports instead of refusing.
  AP()[ap::TypeCode] = "N4";
  for (const auto& c : cases) {
    t.dialogs.asked.clear();
    SetSurfaces(c.upper, c.lower);
    Trigger("mnuArea");
    ASSERT_EQ(t.dialogs.MessageCount(), 1);
    EXPECT_EQ(t.dialogs.asked[0].text, c.text);
    EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
    EXPECT_EQ(t.dialogs.asked[0].buttons, Buttons::OK);
    EXPECT_EQ(t.dialogs.asked[0].icon, Icon::None);
  }
}

TEST_F(ToolCommandsTest, NoseRadiusQueryShowsTheStoredValue) {
  AP()[ap::TypeCode] = "N4";
  // The query prints the stored value with two decimals and does not compute it.
  AP()[ap::NoseRadiusPercent] = 2.5;
  Trigger("mnuNoseRadius");
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text, "Estimated nose radius = 2.50% X/C");
  EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
  EXPECT_EQ(t.dialogs.asked[0].icon, Icon::None);
}

TEST_F(ToolCommandsTest, QueriesRefuseWithoutAnAirfoil) {
  struct Case {
    const char* item;
    const char* text;
  } cases[] = {
      {"mnuArea", "You have to create an airfoil before you can calculate such information."},
      {"mnuNoseRadius", "You have to create an airfoil before you can estimate the nose radius."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    t.dialogs.asked.clear();
    // Set before every case so each one shows on its own that the refusal clears the flag.
    AP()[ap::CamberToolOpen] = 1;
    Trigger(c.item);
    ASSERT_EQ(t.dialogs.MessageCount(), 1);
    EXPECT_EQ(t.dialogs.asked[0].text, c.text);
    EXPECT_EQ(t.dialogs.asked[0].icon, Icon::Critical);
    EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
    EXPECT_TRUE(AP()[ap::CamberToolOpen].Is(0.0));
  }
}

// ---- geometry, export, save and print tools -------------------------------------------------

TEST_F(ToolCommandsTest, ToolsRefuseWithoutAnAirfoil) {
  const char* kMeanline = "You have to create an airfoil before you can modify the meanline.";
  const char* kSlopes = "You have to create an airfoil before you can Analyze Slopes.";
  const char* kExcel = "You have to create an airfoil before you can send it to Excel.";
  const char* kSave = "You have to create an airfoil before you can save one.";
  struct Case {
    const char* item;
    const char* text;
    bool clearsCamberTool, setsSaveMenuUsed;
  } cases[] = {
      {"mnuCamberMod", kMeanline, true, false},
      {"mnuSimFlap", kMeanline, true, false},
      {"mnuCoordinateSlope", kSlopes, false, false},
      {"mnuCustomX", kSlopes, false, false},
      {"mnuSendCoordsToExcel", kExcel, false, false},
      {"mnuSendCoordsToExcel2", kExcel, false, false},
      {"mnuAirfoilToCATIA", "You have to create an airfoil before you can send it to CATIA.", false,
       false},
      {"mnuAirfoilToSolidWorks",
       "You have to create an airfoil before you can send it to SolidWorks.", false, false},
      {"mnuRhinoAirfoil", "You have to create an airfoil before you can send it to Rhinoceros.",
       false, false},
      {"mnuAirfoilS", kSave, false, true},
      {"mnuSaveDXF", kSave, false, false},
      {"mnuSaveVellum", kSave, false, false},
      {"mnuPrintAirfoil", "You have to create an airfoil before you can print one.", false, false},
  };
  main->EnableMenus(true);  // as the agreement does
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    t.dialogs.asked.clear();
    // Both flags are reset before every case so its expectations don't depend on the case before.
    AP()[ap::CamberToolOpen] = 1;
    t.ws.GeneralSettings()[gs::SaveMenuUsed] = 0;
    Trigger(c.item);
    ASSERT_EQ(t.dialogs.MessageCount(), 1);
    EXPECT_EQ(t.dialogs.asked[0].text, c.text);
    EXPECT_EQ(t.dialogs.asked[0].buttons, Buttons::OK);
    EXPECT_EQ(t.dialogs.asked[0].icon, Icon::Critical);
    EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
    // Only the two meanline commands clear the camber flag, and only mnuAirfoilS marks the save
    // menu as used, even when it refuses.
    EXPECT_TRUE(AP()[ap::CamberToolOpen].Is(c.clearsCamberTool ? 0.0 : 1.0));
    EXPECT_TRUE(t.ws.GeneralSettings()[gs::SaveMenuUsed].Is(c.setsSaveMenuUsed ? 1.0 : 0.0));
  }
  // With an airfoil none of them refuses.
  t.dialogs.asked.clear();
  AP()[ap::TypeCode] = "N4";
  // Every command runs again with an airfoil; afterwards none of the refusal texts may appear
  // among the recorded messages.
  for (const auto& c : cases) Trigger(c.item);
  // (The tools they open may have things of their own to say about an empty airfoil.)
  for (const auto& c : cases) EXPECT_FALSE(t.dialogs.WasAsked(c.text)) << c.item;
}

TEST_F(ToolCommandsTest, SlopeAndRedistributionWindowsOpenWithAnAirfoil) {
  std::vector<std::string> opened;
  auto entry = [&](const char* name) {
    ui::WindowCommand e;
    // The name is copied into the closure because the lambda outlives the call to entry.
    e.open = [&opened, n = std::string(name)] { opened.push_back(n); };
    return e;
  };
  ToolRegistration slope("frmSlopeAnalysis", entry("frmSlopeAnalysis"));
  ToolRegistration custom("frmCustomX", entry("frmCustomX"));
  Trigger("mnuCoordinateSlope");
  Trigger("mnuCustomX");
  // Without an airfoil neither command opens its window.
  EXPECT_TRUE(opened.empty());
  AP()[ap::TypeCode] = "N4";
  Trigger("mnuCoordinateSlope");
  Trigger("mnuCustomX");
  EXPECT_EQ(opened, (std::vector<std::string>{"frmSlopeAnalysis", "frmCustomX"}));
}

// A close callback that counts its calls and reports success. Both meanline commands call it
// before their airfoil test, so there are 2 closes and 2 refusals.
TEST_F(ToolCommandsTest, MeanlineCommandsCloseTheOpenToolBeforeTheirTest) {
  int closed = 0;
  ui::WindowCommand e;
  e.open = [] {};
  e.close = [&closed] {
    ++closed;
    return true;
  };
  ToolRegistration camber("frmCamber", e);
  Trigger("mnuCamberMod");
  Trigger("mnuSimFlap");
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(t.dialogs.MessageCount(), 2);
}

// ---- analysis tools ------------------------------------------------------------------------

TEST_F(ToolCommandsTest, TunnelRefusesWithoutAnAirfoilAfterClosingTheOpenOne) {
  ToolRegistration reg("frmWindTunnel", LoadAndShow<FakeTunnel>());
  // An open tunnel with TunnelOpen = 1; the command must unload it and clear the flag before it
  // refuses.
  Windows().Load<FakeTunnel>()->Show();
  t.ws.TunnelParams()[tp::TunnelOpen] = 1;
  Trigger("mnuWindTunnel");
  EXPECT_EQ(FakeTunnel::unloads, 1);
  EXPECT_FALSE(Windows().Find<FakeTunnel>());
  EXPECT_TRUE(t.ws.TunnelParams()[tp::TunnelOpen].Is(0.0));
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text, "You have to create an airfoil before you can evaluate it.");
  EXPECT_EQ(t.dialogs.asked[0].icon, Icon::Critical);
  EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
}

// Each use unloads the previous tunnel and loads a new one. Two triggers give 2 loads, 1 unload
// and a different window pointer.
TEST_F(ToolCommandsTest, TunnelOpensAFreshWindowEachTime) {
  ToolRegistration reg("frmWindTunnel", LoadAndShow<FakeTunnel>());
  AP()[ap::TypeCode] = "N4";
  Trigger("mnuWindTunnel");
  FakeTunnel* first = Windows().Find<FakeTunnel>();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IsShown());
  EXPECT_TRUE(t.ws.TunnelParams()[tp::TunnelOpen].Is(1.0));
  Trigger("mnuWindTunnel");
  EXPECT_EQ(FakeTunnel::loads, 2);
  EXPECT_EQ(FakeTunnel::unloads, 1);
  ASSERT_TRUE(Windows().Find<FakeTunnel>());
  EXPECT_NE(Windows().Find<FakeTunnel>(), first);
  EXPECT_TRUE(t.ws.TunnelParams()[tp::TunnelOpen].Is(1.0));
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

TEST_F(ToolCommandsTest, TunnelWithoutItsWindowOnlyRefuses) {
  // An empty command has no open. The command still refuses without an airfoil, but with one it
  // opens nothing and leaves TunnelOpen at 0.
  ToolRegistration none("frmWindTunnel", {});
  Trigger("mnuWindTunnel");
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  AP()[ap::TypeCode] = "N4";
  Trigger("mnuWindTunnel");
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_TRUE(t.ws.TunnelParams()[tp::TunnelOpen].Is(0.0));
}

TEST_F(ToolCommandsTest, TunnelThatCannotCloseStopsTheCommand) {
  ui::WindowCommand e = LoadAndShow<FakeTunnel>();
  // A close that fails stops the command before anything else. Nothing loads with an airfoil, and
  // no refusal appears without one, so the close comes before the airfoil test.
  e.close = [] { return false; };
  ToolRegistration reg("frmWindTunnel", e);
  AP()[ap::TypeCode] = "N4";
  Trigger("mnuWindTunnel");
  EXPECT_EQ(FakeTunnel::loads, 0);
  AP()[ap::TypeCode] = "0";
  Trigger("mnuWindTunnel");
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

TEST_F(ToolCommandsTest, OptionsAndAtmosphereOpenWithoutATest) {
  {
    // With empty registrations these commands load no window.
    ToolRegistration none1("BLOptions", {});
    ToolRegistration none2("frmAtmosphere", {});
    // The type code is still "0" here, yet none of them refuses: these commands make no airfoil
    // test.
    for (const char* item : {"mnuBLO", "mnuAtmosphere", "mnuAtmosphereSimple"}) Trigger(item);
    EXPECT_TRUE(Windows().Loaded().isEmpty());
  }
  ToolRegistration blo("BLOptions", LoadAndShow<FakeOptions>());
  ToolRegistration atm("frmAtmosphere", LoadAndShow<FakeAtmosphere>());
  Trigger("mnuBLO");
  ASSERT_TRUE(Windows().Find<FakeOptions>());
  EXPECT_TRUE(Windows().Find<FakeOptions>()->IsShown());
  Trigger("mnuAtmosphere");
  ASSERT_TRUE(Windows().Find<FakeAtmosphere>());
  EXPECT_TRUE(Windows().Find<FakeAtmosphere>()->IsShown());
  Windows().Unload<FakeAtmosphere>();
  // The simple atmosphere command loads the same atmosphere window again after it was unloaded.
  Trigger("mnuAtmosphereSimple");
  EXPECT_TRUE(Windows().Find<FakeAtmosphere>());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

// ---- clipboard picture ---------------------------------------------------------------------

TEST_F(ToolCommandsTest, PictureOfA71PointAirfoilHas70SegmentsAndTheClosingOne) {
  // A 71-point contour gives 70 segments between neighbouring points plus one closing segment from
  // point 71 back to point 1, drawn at widths 3 and 1.
  SetContour(71);
  frmCOPY copy;
  for (int width : {3, 1}) {
    DrawAirfoilPicture(*copy.pictureCOPY, t.ws.airfoil, width);
    const auto ops = copy.pictureCOPY->DisplayList();
    ASSERT_EQ(ops.size(), 71u);
    const auto& a = t.ws.airfoil;
    for (int i = 0; i < 70; ++i) {
      // Op i runs from point i+1 to point i+2: its start x is one point and its end y is the next.
      EXPECT_FLOAT_EQ(static_cast<float>(ops[i].x1), a.ActiveAirfoilX[i + 1]);
      EXPECT_FLOAT_EQ(static_cast<float>(ops[i].y2), a.ActiveAirfoilY[i + 2]);
    }
    EXPECT_FLOAT_EQ(static_cast<float>(ops[70].x1), a.ActiveAirfoilX[71]);
    EXPECT_FLOAT_EQ(static_cast<float>(ops[70].x2), a.ActiveAirfoilX[1]);
    for (const auto& op : ops) {
      EXPECT_EQ(op.kind, ui::DrawKind::Line);
      EXPECT_EQ(op.width, width);
      // The scale spans 1.1 chord units across and 0.6875 down. Checked below: 1.1 / 18000 =
      // 0.6875 / 11250.
      EXPECT_DOUBLE_EQ(op.scale.left, -0.05);
      EXPECT_DOUBLE_EQ(op.scale.right, 1.05);
      EXPECT_DOUBLE_EQ(op.scale.top, 0.34375);
      EXPECT_DOUBLE_EQ(op.scale.bottom, -0.34375);
    }
  }
  // Equal length per chord unit in x and y: 1.1 x 0.6875 on 18000 x 11250 twips.
  EXPECT_DOUBLE_EQ(1.1 / frmCOPY::kPictureWidth, 0.6875 / frmCOPY::kPictureHeight);
}

TEST_F(ToolCommandsTest, PictureWindowKeepsItsDesignPlaceAndStaysHidden) {
  auto* copy = Windows().Load<frmCOPY>();
  EXPECT_EQ(copy->Caption(), QString("Window For Drawing/Copying Airfoil Graphics"));
  EXPECT_FALSE(copy->IsShown());
  // The design place is in twips, with a tolerance of 15 twips.
  EXPECT_NEAR(copy->Left(), 60, 15);
  EXPECT_NEAR(copy->Top(), 450, 15);
  EXPECT_NEAR(copy->Width(), 17580, 15);
  EXPECT_NEAR(copy->Height(), 12510, 15);
  const QRect pic = copy->pictureCOPY->geometry();
  EXPECT_EQ(pic, QRect(ui::TwipsToPx(240), ui::TwipsToPx(600), ui::TwipsToPx(18000),
                       ui::TwipsToPx(11250)));
  Windows().Unload<frmCOPY>();
}

TEST_F(ToolCommandsTest, PictureCommandPutsTheImageOnTheClipboard) {
  SetContour(71);
  AP()[ap::TypeCode] = "N4";
  // 1200 × 750 pixels is the 18000 × 11250 twip picture at 15 twips per pixel. The drawing window
  // is unloaded again after the copy.
  Trigger("mnuCopyAirfoilThick");
  ASSERT_EQ(t.clipboard.images, 1);
  EXPECT_EQ(t.clipboard.image.size(), QSize(1200, 750));
  EXPECT_FALSE(Windows().Find<frmCOPY>());  // the drawing window is gone again
  // Counts the pixels whose gray level is below 128.
  auto dark = [](const QImage& img) {
    int n = 0;
    for (int yy = 0; yy < img.height(); ++yy)
      for (int xx = 0; xx < img.width(); ++xx) n += qGray(img.pixel(xx, yy)) < 128;
    return n;
  };
  const int thick = dark(t.clipboard.image);
  Trigger("mnuCopyAirfoilThin");
  ASSERT_EQ(t.clipboard.images, 2);
  const int thin = dark(t.clipboard.image);
  EXPECT_GT(thin, 0);
  // The thick line must darken more than twice as many pixels as the thin one.
  EXPECT_GT(thick, 2 * thin);
  // The leading edge at (0, 0) is on the line; the middle of the section is not.
  const QPointF le = ui::MapToPixel({-0.05, 0.34375, 1.05, -0.34375}, 0.0, 0.0, 1200, 750);
  int darkest = 255;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      darkest = std::min(darkest, qGray(t.clipboard.image.pixel(static_cast<int>(le.x()) + dx,
                                                                static_cast<int>(le.y()) + dy)));
  EXPECT_LT(darkest, 128);
  // Pixel (600, 409) maps to x = 0.5, y ≈ −0.031, which lies between the surfaces at ±0.06 and so
  // off the outline.
  EXPECT_GT(qGray(t.clipboard.image.pixel(600, 409)), 128);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

TEST_F(ToolCommandsTest, PictureRefusesWithoutAnAirfoil) {
  // Unlike the other refusals, these have no icon.
  for (const char* item : {"mnuCopyAirfoilThick", "mnuCopyAirfoilThin"}) {
    t.dialogs.asked.clear();
    Trigger(item);
    ASSERT_EQ(t.dialogs.MessageCount(), 1);
    EXPECT_EQ(t.dialogs.asked[0].text,
              "You have to create an airfoil before you can copy it to the Windows Clipboard.");
    EXPECT_EQ(t.dialogs.asked[0].icon, Icon::None);
    EXPECT_EQ(t.dialogs.asked[0].buttons, Buttons::OK);
    EXPECT_EQ(t.dialogs.asked[0].title, "Message From Quillworth");
  }
  EXPECT_EQ(t.clipboard.images, 0);
  EXPECT_FALSE(Windows().Find<frmCOPY>());
}

TEST_F(ToolCommandsTest, PictureCountBeyondTheArraysDrawsWhatTheyHold) {
  SetContour(5);
  // A count far beyond the arrays makes the drawing stop at kMaxAirfoilPoints ops.
  t.ws.airfoil.ActiveAirfoilX[0] = 5000.0f;
  frmCOPY copy;
  DrawAirfoilPicture(*copy.pictureCOPY, t.ws.airfoil, 1);
  EXPECT_EQ(copy.pictureCOPY->DisplayListSize(), kMaxAirfoilPoints);
  // A count of zero draws nothing at all.
  t.ws.airfoil.ActiveAirfoilX[0] = 0.0f;
  DrawAirfoilPicture(*copy.pictureCOPY, t.ws.airfoil, 1);
  EXPECT_EQ(copy.pictureCOPY->DisplayListSize(), 0);
}

#include "tool_commands_test.moc"
