// The wing's CAD exports against the recording sessions: Rhinoceros placement and units, the
// version table, SolidWorks planes offset from the root plane and each sketch on the plane
// its creation returned.
#include <gtest/gtest.h>

#include "wing/wing_cad.h"
#include "wing_sections.h"

using namespace qw;
using namespace qw::platform;
using namespace qw::wing;
using qwtest::TestHost;

TEST(WingRhino, MillimetreModel) {
  WingState w;
  qwtest::FillWing(w, {{0, 5}, {10, 4}}, 11);
  TestHost t;
  RhinoRecorder rhino;  // millimetres (code 2)
  rhino.CreateObject("x");
  rhino.calls.clear();
  bool shown = true;
  ASSERT_TRUE(SendWingToRhino(rhino, RhinoVersion::V4, shown, w, t.host).ok());
  EXPECT_EQ(rhino.Names(), (std::vector<std::string>{"CreateObject", "GetScriptObject", "Visible", "UnitSystem",
                                                     "AddPolyline", "AddLine", "AddPolyline", "AddLine",
                                                     "CurrentView", "ZoomExtents", "Visible", "Release"}));
  EXPECT_EQ(rhino.Find("CreateObject")->texts, std::vector<std::string>{"Rhino4.Interface"});
  const std::vector<CadPoint> root = rhino.Polyline(0), station = rhino.Polyline(1);
  ASSERT_EQ(root.size(), 11u);
  // Root chord 5 ft: the leading edge 1.25 ft ahead of the quarter chord, the trailing edge 3.75 aft.
  EXPECT_NEAR(root[5].x, -381.0, 1e-4);
  EXPECT_EQ(root[5].y, 0.0);
  EXPECT_EQ(root[5].z, 0.0);
  EXPECT_NEAR(root[0].x, 1143.0, 1e-3);
  for (const CadPoint& p : station) EXPECT_NEAR(p.y, 3048.0, 1e-9);
  EXPECT_NEAR(station[0].z, 304.8 * w.WingSectionY(1, 1), 1e-4);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);  // the prompt was shown before
}

TEST(WingRhino, VersionsPromptsAndUnits) {
  WingState w;
  qwtest::FillWing(w, {{0, 5}, {10, 4}}, 5);
  for (int k = 0; k <= 1; ++k) {  // closed trailing edges: no line across them
    w.WingSectionY(k, 1) = 0.01f;
    w.WingSectionY(k, 5) = 0.01f;
  }
  {  // V3 not installed: the message at once, without the attempts.
    TestHost t;
    RhinoRecorder rhino;
    rhino.installed = false;
    bool shown = false;
    EXPECT_TRUE(SendWingToRhino(rhino, RhinoVersion::V3, shown, w, t.host).failed());
    EXPECT_TRUE(t.sleeper.slept.empty());
    ASSERT_EQ(t.dialogs.MessageCount(), 1);
    EXPECT_EQ(t.dialogs.asked[0].text, kRhinoWingFailure);
    EXPECT_EQ(rhino.Find("CreateObject")->texts, std::vector<std::string>{"Rhino3.Application"});
  }
  {  // V4 twice: the prompt the first time only; a model in feet takes the wing's feet.
    TestHost t;
    bool shown = false;
    for (int run = 0; run < 2; ++run) {
      RhinoRecorder rhino;
      rhino.unitSystem = 9;
      ASSERT_TRUE(SendWingToRhino(rhino, RhinoVersion::V4, shown, w, t.host).ok());
      EXPECT_EQ(rhino.Count("AddLine"), 0);
      EXPECT_NEAR(rhino.Polyline(1)[0].y, 10.0, 1e-6);
    }
    ASSERT_EQ(t.dialogs.MessageCount(), 1);
    EXPECT_EQ(t.dialogs.asked[0].text,
              "Is Rhino V4 already open?  Please open it before pushing the OK button.  You will only get this prompt once.");
  }
  {  // A unit system the table does not know: metres.
    TestHost t;
    RhinoRecorder rhino;
    rhino.unitSystem = 7;
    bool shown = true;
    ASSERT_TRUE(SendWingToRhino(rhino, RhinoVersion::V5, shown, w, t.host).ok());
    EXPECT_NEAR(rhino.Polyline(1)[0].y, 3.048, 1e-9);
    EXPECT_EQ(rhino.Find("CreateObject")->texts, std::vector<std::string>{"Rhino5.Interface"});
  }
}

TEST(WingSolidWorks, PlanesFromTheRootPlaneAndTheirOwnSketches) {
  WingState w;
  qwtest::FillWing(w, {{0, 5}, {12, 4}, {18, 3}}, 7);
  TestHost t;
  SolidWorksRecorder sw;
  sw.features = {"Plane1"};  // the part has a plane already: new ones are Plane2, Plane3, ...
  ASSERT_TRUE(SendWingToSolidWorks(sw, RootPlane::Top, w, t.host).ok());
  EXPECT_EQ(sw.Count("CreatePlaneAtOffset3"), 3);
  EXPECT_EQ(sw.Count("SketchSpline"), 21);
  EXPECT_EQ(sw.Count("CreateLineDB"), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(sw.Find("SelectByID2", row)->texts, (std::vector<std::string>{"Top Plane", "PLANE"}));
    EXPECT_EQ(sw.Find("CreatePlaneAtOffset3", row)->flags, (std::vector<bool>{false, true}));
  }
  EXPECT_NEAR(sw.Find("CreatePlaneAtOffset3", 1)->numbers[0], 3.6576, 1e-12);
  EXPECT_EQ(sw.sketchPlanes, (std::vector<std::string>{"Plane2", "Plane3", "Plane4"}));
  const CadCall* first = sw.Find("SketchSpline", 7);  // row 1, point 1
  EXPECT_EQ(first->numbers[0], 6);
  EXPECT_NEAR(first->numbers[1], 0.3048 * w.WingSectionX(1, 1), 1e-9);
  EXPECT_NEAR(first->numbers[3], 3.6576, 1e-6);
  EXPECT_EQ(sw.Names().back(), "Release");
  EXPECT_EQ(t.dialogs.MessageCount(), 0);

  // No plane can be made: the plane-or-face message; what was made stays.
  TestHost u;
  SolidWorksRecorder none;
  none.failing = {"CreatePlaneAtOffset3"};
  EXPECT_TRUE(SendWingToSolidWorks(none, RootPlane::Right, w, u.host).failed());
  EXPECT_EQ(none.Find("SelectByID2", 0)->texts[0], "Right Plane");
  ASSERT_EQ(u.dialogs.MessageCount(), 1);
  EXPECT_EQ(u.dialogs.asked[0].text, "Please select either a PLANE or a FACE so Quillworth knows where to draw the airfoil.");
}
