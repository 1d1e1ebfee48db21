/*
 * Checks the SolidWorks export against a recording double: the order of recorded calls, their
 * numeric and text arguments, the unit scaling, the random plane name and the messages shown on
 * failure. Send passes a test contour to SendAirfoilToSolidWorks through a TestHost. Each test
 * then reads the recorder's calls back by member name and occurrence index. Tail and Join build
 * the expected call-name sequences from the part shared by every successful export.
 */
#include <gtest/gtest.h>

#include "cad_test_support.h"
#include "output/cad_solidworks.h"

using namespace qw;
using namespace qw::platform;
using qwtest::Contour;
using qwtest::TestHost;

namespace {

Outcome Send(SolidWorksRecorder& sw, TestHost& t, const Contour& c, float chord = 12.0f,
             int unit = 0) {
  return SendAirfoilToSolidWorks(sw, chord, CadUnitMetres(unit), c.x, c.y, t.host);
}

// Builds the expected call names from plane selection to release: one SketchSpline per contour
// point, then a CreateLineDB only when `line` is set. Tail(5, true) gives 5 + 1 + 10 = 16 names.
std::vector<std::string> Tail(int n, bool line) {
  std::vector<std::string> v = {"SelectByID", "CreatePlaneAtOffset", "FeatureByName", "Name",
                                "InsertSketch"};
  for (int i = 0; i < n; ++i) v.push_back("SketchSpline");
  if (line) v.push_back("CreateLineDB");
  v.insert(v.end(), {"EditRebuild3", "ViewZoomtofit2", "FrameState", "FrameState", "Release"});
  return v;
}

// Takes `a` by value so that the caller's list can be a braced temporary; returns `a` with `b`
// appended.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(SolidWorksExport, TwelveInchesIsPoint3048Metres) {
  TestHost t;
  // The single draw of 0.536 is what makes the offset plane name Plane537 below.
  t.random.values = {0.536};
  SolidWorksRecorder sw;
  Contour c = qwtest::FivePoints();
  ASSERT_TRUE(Send(sw, t, c).ok());
  // With SolidWorks running and a document open, only GetObject, Visible, UserControl and
  // ActiveDoc come before the shared tail.
  EXPECT_EQ(sw.Names(), Join({"GetObject", "Visible", "UserControl", "ActiveDoc"}, Tail(5, true)));
  EXPECT_EQ(sw.Find("GetObject")->texts, std::vector<std::string>{"SldWorks.Application"});
  EXPECT_EQ(sw.Find("SelectByID")->texts, (std::vector<std::string>{"Plane1", "PLANE"}));
  EXPECT_EQ(sw.Find("SelectByID")->numbers, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(sw.Find("CreatePlaneAtOffset")->numbers, (std::vector<double>{0, 0}));
  EXPECT_EQ(sw.Find("Name")->texts, std::vector<std::string>{"Plane537"});
  EXPECT_EQ(sw.features, std::vector<std::string>{"Plane537"});
  // The spline points come in contour order, and the first argument counts down from n - 1 to 0.
  // Coordinates are the contour values times the chord in metres, with z always 0.
  for (int i = 1; i <= 5; ++i) {
    const CadCall* s = sw.Find("SketchSpline", i - 1);
    EXPECT_EQ(s->numbers[0], 5 - i);
    EXPECT_NEAR(s->numbers[1], 0.3048 * c.x[i], 1e-7);
    EXPECT_NEAR(s->numbers[2], 0.3048 * c.y[i], 1e-7);
    EXPECT_EQ(s->numbers[3], 0.0);
  }
  // The middle point is the leading edge (0, 0), so its only non-zero number is its countdown
  // index 2.
  EXPECT_EQ(sw.Find("SketchSpline", 2)->numbers, (std::vector<double>{2, 0, 0, 0}));
  // The closing line joins the first spline point (1.0 × 0.3048, 0.0025 × 0.3048) to the last one.
  // Its numbers run x1, y1, z1, x2, y2, so line[4] is the last point's y.
  std::vector<double> line = sw.Find("CreateLineDB")->numbers;
  EXPECT_NEAR(line[0], 0.3048, 1e-7);
  EXPECT_EQ(line[0], sw.Find("SketchSpline", 0)->numbers[1]);
  EXPECT_EQ(line[1], sw.Find("SketchSpline", 0)->numbers[2]);
  EXPECT_EQ(line[4], sw.Find("SketchSpline", 4)->numbers[2]);
  // With a document already open, the frame state is set to 0 first and back to 1 at the end.
  EXPECT_EQ(sw.Find("FrameState", 0)->numbers, std::vector<double>{0});
  EXPECT_EQ(sw.Find("FrameState", 1)->numbers, std::vector<double>{1});
  // The host's event callback runs twice during a successful export.
  EXPECT_EQ(t.events, 2);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
}

TEST(SolidWorksExport, ChordUnitsInMetres) {
  // Unit codes follow the dialog's unit list: 3 is millimetres (250 → 0.25), 1 feet (1.5 →
  // 0.4572), 5 metres, 6 no units (kept as given) and 2 yards (3 → 2.7432).
  struct Case { float chord; int unit; double metres; } cases[] = {
      {250.0f, 3, 0.25}, {1.5f, 1, 0.4572}, {0.8f, 5, 0.8}, {0.8f, 6, 0.8}, {3.0f, 2, 2.7432}};
  for (const auto& k : cases) {
    TestHost t;
    SolidWorksRecorder sw;
    ASSERT_TRUE(Send(sw, t, qwtest::FivePoints(), k.chord, k.unit).ok());
    // The tolerance scales with the expected value, so every case is held to about one part in a
    // million.
    EXPECT_NEAR(sw.Find("SketchSpline", 0)->numbers[1], k.metres, 1e-6 * k.metres);
  }
}

TEST(SolidWorksExport, SeventyOnePointsFollowTheCountDown) {
  TestHost t;
  SolidWorksRecorder sw;
  ASSERT_TRUE(Send(sw, t, qwtest::Section(71)).ok());
  ASSERT_EQ(sw.Count("SketchSpline"), 71);
  // For 71 points the first argument runs from 70 down to 0.
  for (int i = 0; i < 71; ++i) EXPECT_EQ(sw.Find("SketchSpline", i)->numbers[0], 70 - i);
  EXPECT_EQ(sw.Count("CreateLineDB"), 1);
}

TEST(SolidWorksExport, ClosedTrailingEdgeGetsNoLine) {
  TestHost t;
  SolidWorksRecorder sw;
  Contour c = qwtest::Section(21, true);
  // Section(21, true) puts its first and last points at x = 1. Zeroing both y values makes them
  // the same point, so no trailing-edge line is drawn.
  c.y[1] = c.y[21] = 0.0f;
  ASSERT_TRUE(Send(sw, t, c).ok());
  EXPECT_EQ(sw.Count("SketchSpline"), 21);
  EXPECT_EQ(sw.Count("CreateLineDB"), 0);
}

TEST(SolidWorksExport, NoDocumentMakesAPartOnItsFrontPlane) {
  TestHost t;
  SolidWorksRecorder sw;
  // Not running makes GetObject fail and CreateObject follow it. No open document adds NewPart, a
  // second ActiveDoc and a selection of the new part's front plane before the shared tail.
  sw.running = false;
  sw.documentOpen = false;
  ASSERT_TRUE(Send(sw, t, qwtest::FivePoints()).ok());
  EXPECT_EQ(sw.Names(), Join({"GetObject", "CreateObject", "Visible", "UserControl", "ActiveDoc",
                              "NewPart", "ActiveDoc", "FrameState", "SelectByID2", "FrameState"},
                             Tail(5, true)));
  const CadCall* front = sw.Find("SelectByID2");
  EXPECT_EQ(front->texts, (std::vector<std::string>{"Front", "PLANE"}));
  EXPECT_EQ(front->numbers, (std::vector<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(front->flags, std::vector<bool>{false});
  // SelectByID2 is given the object that NewPart returned, followed by kNothing.
  EXPECT_EQ(front->objects, (std::vector<CadObject>{sw.Find("NewPart")->result, kNothing}));
  // After a new part is created, both frame-state calls pass 1.
  EXPECT_EQ(sw.Find("FrameState", 0)->numbers, std::vector<double>{1});
  EXPECT_EQ(sw.Find("FrameState", 1)->numbers, std::vector<double>{1});
}

TEST(SolidWorksExport, NoSelectionEndsWithThePlaneOrFaceMessage) {
  TestHost t;
  SolidWorksRecorder sw;
  // Without a selection, CreatePlaneAtOffset fails and the export stops there.
  sw.selection = false;
  Outcome o = Send(sw, t, qwtest::FivePoints());
  EXPECT_TRUE(o.failed());
  // No call after the rejected plane but the release.
  EXPECT_EQ(sw.Names(), (std::vector<std::string>{"GetObject", "Visible", "UserControl",
                                                  "ActiveDoc", "SelectByID",
                                                  "CreatePlaneAtOffset", "Release"}));
  // The failed call is still recorded, and it is marked failed.
  EXPECT_TRUE(sw.Find("CreatePlaneAtOffset")->failed);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text,
            "Please select either a PLANE or a FACE so Quillworth knows where to draw the "
            "airfoil.");
  EXPECT_EQ(t.dialogs.asked[0].title, kMessageTitle);
  EXPECT_EQ(t.dialogs.asked[0].icon, Icon::Critical);
}

TEST(SolidWorksExport, UnreachableSolidWorksEndsWithTheSameMessage) {
  TestHost t;
  SolidWorksRecorder sw;
  // When SolidWorks is neither running nor installed, the first selection call fails and no offset
  // plane is tried. The user sees the same plane-or-face message.
  sw.running = sw.installed = false;
  EXPECT_TRUE(Send(sw, t, qwtest::FivePoints()).failed());
  EXPECT_TRUE(sw.Find("SelectByID")->failed);
  EXPECT_EQ(sw.Count("CreatePlaneAtOffset"), 0);
  EXPECT_EQ(t.dialogs.Messages(), std::vector<std::string>{kSolidWorksPlaneOrFace});
}

TEST(SolidWorksExport, PlaneNamesRunFromOneToAThousand) {
  FixedRandom r;
  // The three draws give 1, 537 and 1000, so plane numbers run from 1 to 1000 inclusive as the
  // draw rises from 0 toward 1.
  r.values = {0.0, 0.536, 0.9999999};
  EXPECT_EQ(SolidWorksPlaneName(r), "Plane1");
  EXPECT_EQ(SolidWorksPlaneName(r), "Plane537");
  EXPECT_EQ(SolidWorksPlaneName(r), "Plane1000");
  // The clock-based source must keep every draw in [0, 1) for the plane number to stay within that
  // range.
  ClockRandom clock;
  for (int k = 0; k < 100; ++k) {
    double v = clock.Draw();
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
}
