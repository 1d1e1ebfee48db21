/*
 * Tests the Rhinoceros airfoil export against a recorder: point scaling from chord, chosen unit
 * and model unit system; the polyline in the x-z plane plus a closing line for an open trailing
 * edge; a prompt guarded by a flag the caller holds; and the retry loop for the script object with
 * its failure messages. Send converts a unit index to metres and lends a local flag when the test
 * does not watch the prompt.
 */
#include <gtest/gtest.h>

#include "cad_test_support.h"
#include "common/constants.h"
#include "output/cad_rhino.h"

using namespace qw;
using namespace qw::platform;
using qwtest::Contour;
using qwtest::TestHost;

namespace {

Outcome Send(RhinoRecorder& rhino, TestHost& t, const Contour& c, float chord = 12.0f,
             int unit = 0, RhinoVersion v = RhinoVersion::V2, bool* promptShown = nullptr) {
  bool local = false;
  // Without a caller flag, every call starts with the prompt not yet shown.
  bool& shown = promptShown ? *promptShown : local;
  return SendAirfoilToRhino(rhino, chord, CadUnitMetres(unit), v, shown, c.x, c.y, t.host);
}

}  // namespace

TEST(RhinoExport, TwelveInchesIntoAMillimetreModel) {
  TestHost t;
  // Code 2 scales metres by 1000, so 12 × 0.0254 × 1000 = 304.8 per contour unit.
  RhinoRecorder rhino;  // model in millimetres (code 2)
  Contour c = qwtest::Section(71);
  bool shown = false;
  ASSERT_TRUE(Send(rhino, t, c, 12.0f, 0, RhinoVersion::V2, &shown).ok());
  EXPECT_EQ(rhino.Names(), (std::vector<std::string>{"CreateObject", "GetScriptObject", "Visible",
                                                     "UnitSystem", "AddPolyline", "AddLine",
                                                     "Visible", "Release"}));
  EXPECT_EQ(rhino.Find("CreateObject")->texts, std::vector<std::string>{"Rhino.Application"});
  // Point 36 (index 35) is the leading edge at the origin, and the first point is the trailing
  // edge at 304.8.
  std::vector<CadPoint> p = rhino.Polyline();
  ASSERT_EQ(p.size(), 71u);
  for (int i = 1; i <= 71; ++i) {
    EXPECT_NEAR(p[i - 1].x, 304.8 * c.x[i], 1e-4);
    EXPECT_EQ(p[i - 1].y, 0.0);
    EXPECT_NEAR(p[i - 1].z, 304.8 * c.y[i], 1e-4);
  }
  EXPECT_EQ(p[35].x, 0.0);
  EXPECT_EQ(p[35].z, 0.0);
  EXPECT_NEAR(p[0].x, 304.8, 1e-3);
  // The open trailing edge is closed by a line between the two ends.
  EXPECT_EQ(rhino.Find("AddLine")->numbers,
            (std::vector<double>{p[0].x, p[0].y, p[0].z, p[70].x, p[70].y, p[70].z}));
  // The prompt once, titled "Quillworth"; events let through once before creating.
  ASSERT_EQ(t.dialogs.MessageCount(), 1);
  EXPECT_EQ(t.dialogs.asked[0].text,
            "Is Rhino V2 already open?  Please open it before pushing the OK button.  You will "
            "only get this prompt once.");
  EXPECT_EQ(t.dialogs.asked[0].title, "Quillworth");
  EXPECT_TRUE(shown);
  EXPECT_EQ(t.events, 1);
  // The script object comes on the first attempt, so nothing sleeps.
  EXPECT_TRUE(t.sleeper.slept.empty());
}

// The length is chord × metre factor × model scale: 12 × 0.0254 × 39.3700787 = 12, 2 × 1 ×
// 3.2808399 = 6.5616798, 1.5 × 0.3048 × 100 = 45.72, and code 5 falls back to 1, giving 0.3048.
TEST(RhinoExport, ModelUnitsScaleTheChord) {
  struct Case { int code; float chord; int unit; double length; } cases[] = {
      {8, 12.0f, 0, 12.0}, {9, 2.0f, 5, 6.5616798}, {3, 1.5f, 1, 45.72},
      {4, 1.5f, 1, 0.4572}, {5, 12.0f, 0, 0.3048}, {0, 3.0f, 6, 3.0}};
  for (const auto& k : cases) {
    TestHost t;
    RhinoRecorder rhino;
    rhino.unitSystem = k.code;
    ASSERT_TRUE(Send(rhino, t, qwtest::FivePoints(), k.chord, k.unit).ok());
    EXPECT_NEAR(rhino.Polyline()[0].x, k.length, 1e-5 * k.length) << k.code;
  }
  // Only codes 2, 3, 8 and 9 have a factor other than 1.
  for (int code : {2, 3, 4, 8, 9, 0, 1, 5, 10})
    EXPECT_EQ(RhinoModelScale(code), code == 2 ? 1000 : code == 3 ? 100 : code == 8 ? 39.3700787
                                     : code == 9 ? 3.2808399 : 1.0);
}

TEST(RhinoExport, NoUnitsAndMetresDrawTheSame) {
  TestHost t;
  RhinoRecorder a, b;
  // Indices 5 and 6 both have metre factor 1.
  ASSERT_TRUE(Send(a, t, qwtest::FivePoints(), 0.3f, 5).ok());
  ASSERT_TRUE(Send(b, t, qwtest::FivePoints(), 0.3f, 6).ok());
  EXPECT_EQ(a.Find("AddPolyline")->numbers, b.Find("AddPolyline")->numbers);
}

TEST(RhinoExport, ClosedTrailingEdgeGetsNoLine) {
  TestHost t;
  RhinoRecorder rhino;
  Contour c = qwtest::Section(21, true);
  // With both ends set to y 0, the trailing edge counts as closed and gets no extra line.
  c.y[1] = c.y[21] = 0.0f;
  ASSERT_TRUE(Send(rhino, t, c).ok());
  EXPECT_EQ(rhino.Count("AddPolyline"), 1);
  EXPECT_EQ(rhino.Count("AddLine"), 0);
}

TEST(RhinoExport, PromptOnlyUntilTheFlagIsSet) {
  TestHost t;
  bool shown = false;
  for (int k = 0; k < 2; ++k) {
    RhinoRecorder rhino;
    ASSERT_TRUE(Send(rhino, t, qwtest::FivePoints(), 12, 0, RhinoVersion::V4, &shown).ok());
  }
  EXPECT_EQ(t.dialogs.MessageCount(), 1);
  // Resetting the flag brings the prompt back.
  shown = false;  // the construction-parameters window was loaded again
  RhinoRecorder rhino;
  ASSERT_TRUE(Send(rhino, t, qwtest::FivePoints(), 12, 0, RhinoVersion::V4, &shown).ok());
  EXPECT_EQ(t.dialogs.MessageCount(), 2);
}

TEST(RhinoExport, VersionsHaveTheirClassesAndPrompts) {
  struct Case { RhinoVersion v; const char* cls; const char* shown; } cases[] = {
      {RhinoVersion::V2, "Rhino.Application", "Rhino V2 already"},
      {RhinoVersion::V3, "Rhino3.Application", "Rhino V3 already"},
      {RhinoVersion::V4, "Rhino4.Application", "Rhino V4 already"},
      {RhinoVersion::V5, "Rhino5.Interface", "Rhino V5 (non-64-bit) already"}};
  for (const auto& k : cases) {
    RhinoReach r = AirfoilRhinoReach(k.v);
    EXPECT_EQ(r.className, k.cls);
    EXPECT_NE(r.prompt.find(k.shown), std::string::npos) << r.prompt;
    // No version stops at a failed CreateObject; the not-installed test still sees every attempt.
    EXPECT_FALSE(r.creationFailureEnds);
  }
}

// Each of the 20 failed attempts sleeps 500; afterwards nothing is drawn, the objects are
// released, and the prompt, the grab failure and the critical failure follow in that order.
TEST(RhinoExport, TwentyAttemptsThenTheMessages) {
  TestHost t;
  RhinoRecorder rhino;
  rhino.scriptObjectAtAttempt = 0;  // Rhinoceros never gets ready
  Outcome o = Send(rhino, t, qwtest::FivePoints(), 12, 0, RhinoVersion::V4);
  EXPECT_TRUE(o.failed());
  EXPECT_EQ(rhino.Count("GetScriptObject"), 20);
  EXPECT_EQ(t.sleeper.slept, std::vector<int>(20, 500));
  // Nothing reaches Rhinoceros after the attempts; the objects are released.
  EXPECT_EQ(rhino.Count("AddPolyline"), 0);
  EXPECT_EQ(rhino.Names().back(), "Release");
  ASSERT_EQ(t.dialogs.MessageCount(), 3);
  EXPECT_NE(t.dialogs.asked[0].text.find("Rhino V4"), std::string::npos);
  EXPECT_EQ(t.dialogs.asked[1].text,
            std::string("Unable to grab Rhino Version 4's script interface. Please send an email "
                        "to ") + kSupportAddress);
  EXPECT_EQ(t.dialogs.asked[1].title, "Quillworth");
  EXPECT_EQ(t.dialogs.asked[2].text, kRhinoAirfoilFailure);
  EXPECT_EQ(t.dialogs.asked[2].title, kMessageTitle);
  EXPECT_EQ(t.dialogs.asked[2].icon, Icon::Critical);
}

TEST(RhinoExport, ScriptObjectAfterSomeAttempts) {
  TestHost t;
  RhinoRecorder rhino;
  rhino.scriptObjectAtAttempt = 3;
  ASSERT_TRUE(Send(rhino, t, qwtest::FivePoints()).ok());
  EXPECT_EQ(rhino.Count("GetScriptObject"), 3);
  // Success on attempt 3 leaves 2 sleeps, one after each failed attempt.
  EXPECT_EQ(t.sleeper.slept, std::vector<int>(2, 500));
  EXPECT_EQ(t.dialogs.MessageCount(), 1);  // the prompt only
}

TEST(RhinoExport, NotInstalledEndsInTheMessage) {
  TestHost t;
  RhinoRecorder rhino;
  rhino.installed = false;
  EXPECT_TRUE(Send(rhino, t, qwtest::FivePoints(), 12, 0, RhinoVersion::V3).failed());
  // The failed CreateObject is logged, yet all 20 script-object attempts still run.
  EXPECT_TRUE(rhino.Find("CreateObject")->failed);
  EXPECT_EQ(rhino.Count("GetScriptObject"), 20);
  EXPECT_EQ(t.dialogs.Messages().back(), kRhinoAirfoilFailure);
}

TEST(RhinoExport, ARejectedPolylineEndsTheExport) {
  TestHost t;
  RhinoRecorder rhino;
  rhino.failing = {"AddPolyline"};
  // In contrast to CATIA, a rejected polyline stops the export before the closing line.
  EXPECT_TRUE(Send(rhino, t, qwtest::FivePoints()).failed());
  EXPECT_EQ(rhino.Count("AddLine"), 0);
  EXPECT_EQ(t.dialogs.Messages().back(), kRhinoAirfoilFailure);
}
