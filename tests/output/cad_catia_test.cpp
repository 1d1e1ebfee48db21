/*
 * Tests the CATIA airfoil export against a recorder that logs every automation call by name, with
 * its numbers, texts, object arguments and result, and also covers the unit, chord and caption
 * helpers shared by the CAD dialogs. Send fills in a default export and title, and ExpectedNames
 * builds the exact call sequence for a point count, a release and whether a new part is made, so a
 * test can compare the whole log in one assertion. Single calls are then looked up by name and
 * occurrence to check coordinates, references and spline arguments. TestHost counts notices, event
 * pumps and dialogs for the user-facing side.
 */
#include <gtest/gtest.h>

#include "output/cad_catia.h"
#include "cad_test_support.h"

using namespace qw;
using namespace qw::platform;
using qwtest::Contour;
using qwtest::TestHost;

namespace {

// An empty CatiaExport takes the struct's defaults, which the first test shows to be the front
// view with contour units scaled by 304.8.
Outcome Send(CatiaRecorder& catia, TestHost& t, const Contour& c, CatiaExport e = {},
             const std::string& name = "NACA 0012") {
  return SendAirfoilToCATIA(catia, e, c.x, c.y, name, t.host);
}

// For five points with release 1 and no new part this gives 4 + 4 + 10 + 3 + 10 + 3 = 34 names;
// release 2 gives 39, since each point then takes three spline calls instead of two.
std::vector<std::string> ExpectedNames(int n, int release, bool newDocument) {
  std::vector<std::string> v = {"GetObject", "Visible", "UserControl", "ActiveDocument"};
  // The second ActiveDocument that follows is where the newly added part is picked up, as the
  // new-part test checks.
  if (newDocument) v.push_back("Documents.Add");
  v.insert(v.end(), {"ActiveDocument", "HybridBodies.Add", "CreateReferenceFromObject",
                     "ChangeFeatureName"});
  // Every point is created and appended before the spline exists, so occurrence i of
  // AddNewPointCoord is contour point i + 1.
  for (int i = 0; i < n; ++i) v.insert(v.end(), {"AddNewPointCoord", "AppendHybridShape"});
  v.insert(v.end(), {"AddNewSpline", "SetSplineType", "SetClosing"});
  for (int i = 0; i < n; ++i) {
    // Occurrence 0 of CreateReferenceFromObject belongs to the header steps, so the reference for
    // point i is occurrence i + 1, as the tests below look it up.
    v.push_back("CreateReferenceFromObject");
    // The failure messages tie release 1 to V5 R12 or newer, which adds each reference to the
    // spline directly; the other release makes a control point first and then adds that.
    if (release == 1) {
      v.push_back("AddPointWithConstraintExplicit");
    } else {
      v.insert(v.end(), {"AddNewControlPoint", "AddControlPoint"});
    }
  }
  v.insert(v.end(), {"AppendHybridShape", "Update", "Release"});
  return v;
}

}  // namespace

// Each metre factor is the millimetre factor divided by 1000, and the last index gives 1 in both
// tables, so it passes numbers through unscaled.
TEST(CadUnits, FactorsOfBothDialogs) {
  const float mm[] = {25.4f, 304.8f, 914.4f, 1.0f, 10.0f, 1000.0f, 1.0f};
  const float m[] = {0.0254f, 0.3048f, 0.9144f, 0.001f, 0.01f, 1.0f, 1.0f};
  for (int i = 0; i < kCadUnitCount; ++i) {
    EXPECT_EQ(CadUnitMillimetres(i), mm[i]) << kCadUnitItems[i];
    EXPECT_EQ(CadUnitMetres(i), m[i]) << kCadUnitItems[i];
  }
  // No selection (a text typed into the box).
  EXPECT_EQ(CadUnitMillimetres(-1), 1.0f);
  // Index -1 falls back to factor 1 in both tables rather than reading outside them.
  EXPECT_EQ(CadUnitMetres(-1), 1.0f);
}

// Surrounding spaces and exponent notation are accepted; zero, negatives, non-numbers, empty text,
// values beyond float range and values that underflow to zero are all rejected.
TEST(CadUnits, ChordMustBeAPositiveNumber) {
  struct Case { const char* text; bool ok; float chord; } cases[] = {
      {"12", true, 12.0f}, {" 2.5 ", true, 2.5f}, {"1e-3", true, 0.001f}, {"0", false, 0},
      {"-5", false, 0},    {"abc", false, 0},     {"", false, 0},         {"1e39", false, 0},
      {"1e-50", false, 0}};  // rounds to zero in single precision
  for (const auto& c : cases) {
    // The -1 start value means a success that never wrote chord would fail the comparison.
    float chord = -1;
    EXPECT_EQ(CadChord(c.text, chord), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(chord, c.chord) << c.text;
  }
}

// A lower-case "solidworks" anywhere selects SolidWorks, while the word RHINOCEROS on its own does
// not select Rhinoceros.
TEST(CadUnits, TheCaptionChoosesTheExport) {
  EXPECT_EQ(CadExportTarget("Sending AIRFOIL Directly To SolidWorks"), CadTarget::SolidWorks);
  EXPECT_EQ(CadExportTarget("solidworks, rhino"), CadTarget::SolidWorks);
  EXPECT_EQ(CadExportTarget("Sending AIRFOIL Directly To Rhinoceros"), CadTarget::Rhinoceros);
  EXPECT_EQ(CadExportTarget("SENDING TO RHINOCEROS"), CadTarget::None);
  EXPECT_EQ(CadExportTarget("Send AIRFOIL To SOME CAD PACKAGE...."), CadTarget::None);
}

// With the defaults each point becomes (0, 304.8·x, 304.8·y): the airfoil lies in the y-z plane,
// and the first point, the trailing edge at x = 1, lands at 304.8.
TEST(CatiaExport, FrontViewTwelveInchesIsScale304_8Millimetres) {
  TestHost t;
  CatiaRecorder catia;
  Contour c = qwtest::Section(71);
  ASSERT_TRUE(Send(catia, t, c).ok());
  EXPECT_EQ(catia.Names(), ExpectedNames(71, 1, false));
  EXPECT_EQ(catia.Find("ChangeFeatureName")->texts, std::vector<std::string>{"NACA 0012"});
  for (int i = 1; i <= 71; ++i) {
    const CadCall* p = catia.Find("AddNewPointCoord", i - 1);
    EXPECT_EQ(p->numbers[0], 0.0);
    EXPECT_NEAR(p->numbers[1], 304.8 * c.x[i], 1e-4);
    EXPECT_NEAR(p->numbers[2], 304.8 * c.y[i], 1e-4);
  }
  // Occurrence 35 is point 36 of 71, the leading edge, which must land exactly at the origin.
  const CadCall* le = catia.Find("AddNewPointCoord", 35);
  EXPECT_EQ(le->numbers, (std::vector<double>{0, 0, 0}));
  EXPECT_NEAR(catia.Find("AddNewPointCoord", 0)->numbers[1], 304.8, 1e-3);
  // The spline: type 0, open, through the points in contour order.
  EXPECT_EQ(catia.Find("SetSplineType")->numbers, std::vector<double>{0});
  EXPECT_EQ(catia.Find("SetClosing")->numbers, std::vector<double>{0});
  // Each spline call takes the spline, the point's reference and two empty objects, with the
  // numbers -1, 1 and 0.
  for (int i = 0; i < 71; ++i) {
    CadObject point = catia.Find("AddNewPointCoord", i)->result;
    const CadCall* ref = catia.Find("CreateReferenceFromObject", i + 1);
    EXPECT_EQ(ref->objects[1], point);
    const CadCall* add = catia.Find("AddPointWithConstraintExplicit", i);
    EXPECT_EQ(add->objects, (std::vector<CadObject>{catia.Find("AddNewSpline")->result,
                                                     ref->result, kNothing, kNothing}));
    EXPECT_EQ(add->numbers, (std::vector<double>{-1, 1, 0}));
  }
  // The notice is shown once and events let through once; no message.
  EXPECT_EQ(t.notices, 1);
  EXPECT_EQ(t.noticesClosed, 1);
  EXPECT_EQ(t.events, 1);
  EXPECT_EQ(t.dialogs.MessageCount(), 0);
  // One failure mode is set for the whole export: a rejected call is passed over and reported at
  // the end, as the last test shows.
  ASSERT_EQ(catia.modes.size(), 1u);
  EXPECT_EQ(catia.modes[0].mode, FailureMode::SkipThenReport);
}

// With release 2 each point is chained reference → AddNewControlPoint → AddControlPoint, checked
// through the objects[1] argument of each call.
TEST(CatiaExport, OlderReleaseBuildsTheSplineFromControlPoints) {
  TestHost t;
  CatiaRecorder catia;
  Contour c = qwtest::Section(201);
  CatiaExport e;
  e.release = 2;
  ASSERT_TRUE(Send(catia, t, c, e).ok());
  EXPECT_EQ(catia.Names(), ExpectedNames(201, 2, false));
  for (int i = 0; i < 201; ++i) {
    const CadCall* ref = catia.Find("CreateReferenceFromObject", i + 1);
    EXPECT_EQ(ref->objects[1], catia.Find("AddNewPointCoord", i)->result);
    const CadCall* control = catia.Find("AddNewControlPoint", i);
    EXPECT_EQ(control->objects[1], ref->result);
    EXPECT_EQ(catia.Find("AddControlPoint", i)->objects[1], control->result);
  }
}

// The scale is 2 × CadUnitMillimetres(5) = 2000. View 1 maps (x, y) to (0, 2000x, 2000y), view 2
// to (-2000y, 2000x, 0), view 3 to (-2000x, 0, 2000y), and view 7 gives the same result as view 3.
TEST(CatiaExport, ViewsLayTheAirfoilInThreePlanes) {
  // Chord 2 meters: 2000 mm per chord.
  struct Case { int view; CadPoint p; } cases[] = {
      {1, {0, 1000, 100}}, {2, {-100, 1000, 0}}, {3, {-1000, 0, 100}}, {7, {-1000, 0, 100}}};
  for (const auto& k : cases) {
    CadPoint p = CatiaPoint(0.5f, 0.05f, 2.0f * CadUnitMillimetres(5), k.view);
    EXPECT_NEAR(p.x, k.p.x, 1e-3) << k.view;
    EXPECT_NEAR(p.y, k.p.y, 1e-3) << k.view;
    EXPECT_NEAR(p.z, k.p.z, 1e-3) << k.view;
  }
  TestHost t;
  CatiaRecorder catia;
  // The fields run chord, unit factor, release, view, so this is view 2 at 2000 per contour unit.
  CatiaExport e{2.0f, CadUnitMillimetres(5), 1, 2};
  ASSERT_TRUE(Send(catia, t, qwtest::FivePoints(), e).ok());
  std::vector<double> second = catia.Find("AddNewPointCoord", 1)->numbers;
  // Under the view-2 mapping above, these numbers correspond to the second point lying at x 0.5, y
  // 0.06 in contour units.
  EXPECT_NEAR(second[0], -120.0, 1e-3);
  EXPECT_NEAR(second[1], 1000.0, 1e-3);
  EXPECT_EQ(second[2], 0.0);
}

// Unit indices 3 and 6 both have a millimetre factor of 1, so a 250 chord gives identical
// coordinates.
TEST(CatiaExport, NoUnitsAndMillimetresGiveTheSameNumbers) {
  TestHost t;
  CatiaRecorder a, b;
  ASSERT_TRUE(Send(a, t, qwtest::FivePoints(), {250.0f, CadUnitMillimetres(3), 1, 1}).ok());
  ASSERT_TRUE(Send(b, t, qwtest::FivePoints(), {250.0f, CadUnitMillimetres(6), 1, 1}).ok());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(a.Find("AddNewPointCoord", i)->numbers, b.Find("AddNewPointCoord", i)->numbers);
}

// The part made by Documents.Add("Part") is the one the second ActiveDocument returns, and it owns
// both the new hybrid body and the final Update.
TEST(CatiaExport, NoDocumentOpenMakesANewPart) {
  TestHost t;
  CatiaRecorder catia;
  catia.documentOpen = false;
  ASSERT_TRUE(Send(catia, t, qwtest::FivePoints()).ok());
  EXPECT_EQ(catia.Names(), ExpectedNames(5, 1, true));
  EXPECT_EQ(catia.Find("Documents.Add")->texts, std::vector<std::string>{"Part"});
  CadObject part = catia.Find("Documents.Add")->result;
  EXPECT_EQ(catia.Find("ActiveDocument", 1)->result, part);
  EXPECT_EQ(catia.Find("HybridBodies.Add")->objects[0], part);
  EXPECT_EQ(catia.Find("Update")->objects[0], part);
}

// Both answers end the run as cancelled with no notice shown. OK also starts the application
// through CreateObject but sends no geometry in that run.
TEST(CatiaExport, NotRunningAsksAndSendsNothing) {
  for (Answer answer : {Answer::OK, Answer::Cancel}) {
    TestHost t;
    CatiaRecorder catia;
    catia.running = false;
    t.dialogs.answers = {answer};
    Outcome o = Send(catia, t, qwtest::FivePoints());
    EXPECT_TRUE(o.cancelled());
    ASSERT_EQ(t.dialogs.asked.size(), 1u);
    EXPECT_EQ(t.dialogs.asked[0].text, kCatiaNotLoaded);
    EXPECT_EQ(t.dialogs.asked[0].buttons, Buttons::OKCancel);
    EXPECT_EQ(t.dialogs.asked[0].title, kMessageTitle);
    std::vector<std::string> names = {"GetObject"};
    if (answer == Answer::OK) names.push_back("CreateObject");
    EXPECT_EQ(catia.Names(), names);
    EXPECT_EQ(t.notices, 0);
    if (answer == Answer::OK) {
      EXPECT_EQ(catia.Find("CreateObject")->texts, std::vector<std::string>{"CATIA.Application"});
      // Once CATIA is up, SEND again sends the airfoil.
      catia.running = true;
      // Clearing the log makes the count below cover only the second send.
      catia.calls.clear();
      EXPECT_TRUE(Send(catia, t, qwtest::FivePoints()).ok());
      EXPECT_EQ(catia.Count("AddNewPointCoord"), 5);
    }
  }
}

// With every spline-point call failing, the remaining steps still run and the outcome is failed; a
// single critical message names the release, and release 2 names the older one instead.
TEST(CatiaExport, RejectedCallsAreSkippedAndReportedOnceNamingTheRelease) {
  TestHost t;
  CatiaRecorder catia;
  catia.failing = {"AddPointWithConstraintExplicit"};
  Outcome o = Send(catia, t, qwtest::FivePoints());
  EXPECT_TRUE(o.failed());
  // Every step still ran, so CATIA keeps what it accepted.
  EXPECT_EQ(catia.Names(), ExpectedNames(5, 1, false));
  EXPECT_EQ(t.noticesClosed, 1);
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text, CatiaFailureMessage(1));
  EXPECT_NE(t.dialogs.asked[0].text.find("\"V5, R12 or newer\""), std::string::npos);
  EXPECT_EQ(t.dialogs.asked[0].icon, Icon::Critical);
  EXPECT_NE(CatiaFailureMessage(2).find("\"V5, R11 or older\""), std::string::npos);
}
