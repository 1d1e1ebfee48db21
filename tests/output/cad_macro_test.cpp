// The macro writers against the recorders: the same export written as a macro must replay
// the recorded calls statement by statement, and the macro must be a well-formed program of
// its language (Python: compiled by python3; Visual Basic: its blocks and literals checked).
#include <gtest/gtest.h>

#include "cad_test_support.h"
#include "output/cad_catia.h"
#include "output/cad_macro_file.h"
#include "output/cad_rhino.h"
#include "output/cad_solidworks.h"
#include "platform/cad_macro.h"

using namespace qw;
using namespace qw::platform;
using qwtest::TestHost;

namespace {

// These member names are the calls CallStatements extracts from the macro text, so the macro can
// be compared with the recorder log.
const std::vector<std::string> kCatiaMembers = {
    "GetObject", "CreateObject", "Visible", "UserControl", "ActiveDocument", "Documents.Add",
    "HybridBodies.Add", "CreateReferenceFromObject", "ChangeFeatureName", "AddNewPointCoord",
    "AppendHybridShape", "AddNewSpline", "SetSplineType", "SetClosing",
    "AddPointWithConstraintExplicit", "AddNewControlPoint", "AddControlPoint", "Update", "Release"};
const std::vector<std::string> kRhinoMembers = {
    "CreateObject", "GetScriptObject", "Visible", "UnitSystem", "AddPolyline", "AddLine",
    "CurrentView", "ZoomExtents", "Release"};
const std::vector<std::string> kSolidWorksMembers = {
    "GetObject", "CreateObject", "Visible", "UserControl", "ActiveDoc", "NewPart", "FrameState",
    "SelectByID2", "SelectByID", "CreatePlaneAtOffset", "CreatePlaneAtOffset3", "FeatureByName",
    "Name", "Select2", "ClearSelection2", "InsertSketch", "SketchManager.InsertSketch", "SketchSpline",
    "CreateLineDB", "EditRebuild3", "ViewZoomtofit2", "Release"};

// End Sub and Exit Sub are the markers passed in as the end of the procedure body being read.
std::vector<std::string> VbCalls(const std::string& text, const std::string& sub,
                                 const std::vector<std::string>& members) {
  return qwtest::CallStatements(text, sub, {"End Sub", "Exit Sub"}, members);
}

// What can be checked of a Visual Basic macro without the program: one procedure, block Ifs
// closed, string literals closed on every line, plain ASCII.
void ExpectWellFormedVb(const std::string& text, const std::string& sub) {
  // subs counts exact header lines, ends counts End Sub lines, and ifs tracks how many block Ifs
  // are open.
  int subs = 0, ends = 0, ifs = 0;
  for (const auto& line : qwtest::SplitLines(text)) {
    SCOPED_TRACE(line);
    // Tabs and any byte outside printable ASCII fail this check.
    for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F);
    std::string code = line;
    // A doubled quote toggles twice and so stays inside the literal; an apostrophe outside a
    // literal starts a comment, which is cut off before keywords are counted.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (!quoted && line[i] == '\'') {
        code = line.substr(0, i);
        break;
      }
    }
    // A line that ends inside a string literal has an odd number of quotes and fails here.
    EXPECT_FALSE(quoted);
    // On a line of only spaces, find_first_not_of returns npos, and min clamps it so t becomes
    // empty.
    std::string t = code.substr(std::min(code.find_first_not_of(' '), code.size()));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t == sub) ++subs;
    if (t == "End Sub") ++ends;
    // Only Ifs ending in " Then" open a block; the one-line "If … Then MsgBox …" form does not end
    // that way and so needs no End If.
    if (t.rfind("If ", 0) == 0 && t.size() >= 5 && t.substr(t.size() - 5) == " Then") ++ifs;
    if (t == "End If") --ifs;
    // A negative count means an End If arrived with no open If.
    EXPECT_GE(ifs, 0);
  }
  EXPECT_EQ(subs, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ifs, 0);
}

// Binary mode keeps the CRLF line ends as written. The exit status of py_compile is 0 only when
// the file parses, and python3 must be found on the path.
void ExpectPythonCompiles(const std::string& text) {
  qwtest::TempFolder tmp;
  auto file = tmp.path / "macro.py";
  std::ofstream(file, std::ios::binary) << text;
  EXPECT_EQ(qwtest::Run({"python3", "-m", "py_compile", file.string()}), 0) << text;
}

}  // namespace

// The same export runs once into the recorder and once into the writer, and the macro's statements
// must replay the recorder's calls one for one for each release.
TEST(CatiaMacro, ReplaysTheRecordedCallsOfBothReleases) {
  for (int release : {1, 2}) {
    SCOPED_TRACE(release);
    CatiaExport e{12.0f, CadUnitMillimetres(0), release, 1};
    TestHost t;
    CatiaRecorder recorder;
    recorder.documentOpen = false;  // the macro carries the new-part branch too
    ASSERT_TRUE(SendAirfoilToCATIA(recorder, e, qwtest::FivePoints().x, qwtest::FivePoints().y,
                                   "NACA 2412", t.host).ok());
    CatiaMacroWriter writer("NACA 2412 for CATIA");
    ASSERT_TRUE(SendAirfoilToCATIA(writer, e, qwtest::FivePoints().x, qwtest::FivePoints().y,
                                   "NACA 2412", t.host).ok());
    std::string text = writer.Text();
    qwtest::ExpectMacroReplays(recorder.calls, VbCalls(text, "Sub CATMain()", kCatiaMembers));
    ExpectWellFormedVb(text, "Sub CATMain()");
    // rfind at position 0 checks that the text starts with the language header.
    EXPECT_EQ(text.rfind("Language=\"VBSCRIPT\"\r\n", 0), 0u);
    // The new part only when no document is open; the failure told once, at the end.
    EXPECT_NE(text.find("    If doc Is Nothing Then\r\n        Set newDoc = CATIA.Documents.Add(\"Part\")\r\n    End If"),
              std::string::npos);
    // The failure text is stored once near the top as a VbString literal and shown once, at the
    // end, only if Err.Number is nonzero.
    EXPECT_NE(text.find("failMessage = " + VbString(CatiaFailureMessage(release))), std::string::npos);
    EXPECT_NE(text.find("If Err.Number <> 0 Then MsgBox failMessage, vbCritical, \"Message From Quillworth\"\r\nEnd Sub"),
              std::string::npos);
    // Only release 2 uses AddNewControlPoint, so only its macro declares the ctrlPt array.
    EXPECT_NE(text.find(release == 1 ? "Dim ref(6), pt(5)\r\n" : "Dim ref(6), pt(5), ctrlPt(5)\r\n"),
              std::string::npos);
  }
}

// The macro sends 12 × 0.0254 = 0.3048 metres and multiplies by MODEL_SCALE for the model's unit
// system; code 4 has factor 1, so the recorded numbers match the macro's.
TEST(RhinoMacro, ReplaysTheRecordedCallsAndCompiles) {
  TestHost t;
  bool shown = false;
  RhinoRecorder recorder;
  recorder.unitSystem = 4;  // the macro sends metres and scales them inside Rhinoceros
  ASSERT_TRUE(SendAirfoilToRhino(recorder, 12.0f, CadUnitMetres(0), RhinoVersion::V5, shown,
                                 qwtest::FivePoints().x, qwtest::FivePoints().y, t.host).ok());
  RhinoMacroWriter writer("NACA 2412 for Rhinoceros");
  // shown is shared, so the prompt raised by the first run is not raised again here.
  ASSERT_TRUE(SendAirfoilToRhino(writer, 12.0f, CadUnitMetres(0), RhinoVersion::V5, shown,
                                 qwtest::FivePoints().x, qwtest::FivePoints().y, t.host).ok());
  std::string text = writer.Text();
  qwtest::ExpectMacroReplays(recorder.calls,
                             qwtest::CallStatements(text, "def send():", {"try:"}, kRhinoMembers));
  ExpectPythonCompiles(text);
  EXPECT_NE(text.find("MODEL_SCALE = {2: 1000, 3: 100, 4: 1, 8: 39.3700787, 9: 3.2808399}"),
            std::string::npos);
  EXPECT_NE(text.find("    failure_message = u\"" + std::string(kRhinoAirfoilFailure) + "\""),
            std::string::npos);
}

TEST(SolidWorksMacro, ReplaysTheRecordedCalls) {
  TestHost t;
  // Both runs draw the same scripted random values, so the plane name written into the macro
  // matches the recorded one.
  t.random.values = {0.536, 0.536};
  SolidWorksRecorder recorder;
  recorder.documentOpen = false;
  ASSERT_TRUE(SendAirfoilToSolidWorks(recorder, 12.0f, CadUnitMetres(0), qwtest::FivePoints().x,
                                      qwtest::FivePoints().y, t.host).ok());
  SolidWorksMacroWriter writer("NACA 2412 for SolidWorks");
  ASSERT_TRUE(SendAirfoilToSolidWorks(writer, 12.0f, CadUnitMetres(0), qwtest::FivePoints().x,
                                      qwtest::FivePoints().y, t.host).ok());
  std::string text = writer.Text();
  qwtest::ExpectMacroReplays(recorder.calls, VbCalls(text, "Sub main()", kSolidWorksMembers));
  ExpectWellFormedVb(text, "Sub main()");
  // Errors jump to the Failed label placed after Exit Sub, where the critical message is shown
  // before End Sub.
  EXPECT_NE(text.find("    On Error GoTo Failed\r\n"), std::string::npos);
  EXPECT_NE(text.find("    Exit Sub\r\nFailed:\r\n"), std::string::npos);
  EXPECT_NE(text.find("    MsgBox failMessage, vbCritical, \"Message From Quillworth\"\r\nEnd Sub"),
            std::string::npos);
  EXPECT_NE(text.find("Call doc.CreatePlaneAtOffset(0#, 0)"), std::string::npos);
  // The plane is renamed only if FeatureByName found it.
  EXPECT_NE(text.find("If Not feature1 Is Nothing Then\r\n        feature1.Name = \"Plane537\""),
            std::string::npos);
}

// The calls the wing exports add, written and recorded alike.
TEST(CadMacro, WingCallsReplayToo) {
  // The lambda takes the base session type, so the same call sequence drives both the recorder and
  // the writer.
  auto rhinoCalls = [](RhinoSession& s) {
    s.SetFailureMode(FailureMode::Stop, "failed");
    s.GetScriptObject();
    s.AddPolyline({{-0.5, 3.048, 0.01}, {1.5, 3.048, 0}});
    CadObject view = s.CurrentView();
    s.ZoomExtents(view, true);
  };
  RhinoRecorder rr;
  rr.CreateObject("Rhino4.Interface");
  // The recorder is connected first and its log then cleared, so only the lambda's calls are
  // compared with the macro.
  rr.calls.clear();
  RhinoMacroWriter rw("wing");
  rhinoCalls(rr);
  rhinoCalls(rw);
  std::string text = rw.Text();
  qwtest::ExpectMacroReplays(rr.calls,
                             qwtest::CallStatements(text, "def send():", {"try:"}, kRhinoMembers));
  ExpectPythonCompiles(text);

  auto swCalls = [](SolidWorksSession& s) {
    s.GetObject(SolidWorksSession::kClassName);
    CadObject doc = s.ActiveDoc();
    s.SetFailureMode(FailureMode::Stop, "select");
    // Two rows repeat the selection, plane, sketch and spline calls, checking that a repeated
    // sequence also replays in order.
    for (int row = 0; row < 2; ++row) {
      s.SelectByID2(doc, "Right Plane", "PLANE", 0, 0, 0, false, 0, kNothing, 0);
      CadObject plane = s.CreatePlaneAtOffset3(doc, 3.6576 * row, false, true);
      s.ClearSelection2(doc, true);
      s.Select2(plane, false, 0);
      s.SketchManagerInsertSketch(doc, true);
      s.SketchSpline(doc, 0, 0.1, 0.2, 3.6576 * row);
      s.CreateLineDB(doc, 0.1, 0.2, 0, 0.3, 0.4, 0);
    }
  };
  SolidWorksRecorder sr;
  SolidWorksMacroWriter sw("wing");
  swCalls(sr);
  swCalls(sw);
  qwtest::ExpectMacroReplays(sr.calls, VbCalls(sw.Text(), "Sub main()", kSolidWorksMembers));
  ExpectWellFormedVb(sw.Text(), "Sub main()");
}

TEST(CadMacro, SkippedFailuresInPython) {
  RhinoMacroWriter w("skip");
  // In Skip mode the UnitSystem call is wrapped in try/except pass, with model_scale falling back
  // to 1.0 for codes missing from MODEL_SCALE; SkipThenReport instead counts each failure and
  // reports at the end.
  w.SetFailureMode(FailureMode::Skip, {});
  w.UnitSystem();
  w.SetFailureMode(FailureMode::SkipThenReport, "some failed");
  w.AddLine({0, 0, 0}, {1, 0, 0});
  std::string text = w.Text();
  EXPECT_NE(text.find("    try:\r\n        unit_system = rs.UnitSystem()\r\n        model_scale = "
                      "MODEL_SCALE.get(unit_system, 1.0)\r\n    except Exception:\r\n        pass\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("    except Exception:\r\n        failures += 1\r\n"), std::string::npos);
  EXPECT_NE(text.find("else:\r\n    if failures:\r\n"), std::string::npos);
  ExpectPythonCompiles(text);
}

TEST(CadMacro, OutsideTextStaysInsideItsLiteral) {
  // Inner quotes are doubled. Bytes outside printable ASCII become ChrW codes joined by &, a
  // four-byte UTF-8 sequence becomes two UTF-16 ChrW values, and a byte that is not valid UTF-8
  // stands for its own value.
  EXPECT_EQ(VbString("NACA 2412"), "\"NACA 2412\"");
  EXPECT_EQ(VbString("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(VbString(""), "\"\"");
  EXPECT_EQ(VbString("Profil\xC3\xA9\nX"), "\"Profil\" & ChrW(233) & ChrW(10) & \"X\"");
  EXPECT_EQ(VbString("\xF0\x9F\x98\x80"), "ChrW(55357) & ChrW(56832)");
  EXPECT_EQ(VbString("\xFF"), "ChrW(255)");  // not UTF-8: the byte for itself
  EXPECT_EQ(PyString("a\"b\\c\n\xC3\xA9"), "u\"a\\\"b\\\\c\\u000A\\u00E9\"");
  EXPECT_EQ(PyString("\xF0\x9F\x98\x80"), "u\"\\U0001F600\"");
  EXPECT_EQ(CommentText("two\r\nlines \xC3\xA9"), "two??lines ?");

  // An imported title that tries to end the literal and the line.
  const std::string name = "X\" : MsgBox \"owned\r\nCall Shell(\"rm\")";
  // A title holding a quote, a colon and a line break must stay inside one literal, leaving the
  // macro well formed with no line starting with the text after the break.
  TestHost t;
  CatiaMacroWriter writer(name);
  ASSERT_TRUE(SendAirfoilToCATIA(writer, {}, qwtest::FivePoints().x, qwtest::FivePoints().y,
                                 name, t.host).ok());
  std::string text = writer.Text();
  ExpectWellFormedVb(text, "Sub CATMain()");
  for (const auto& line : qwtest::SplitLines(text)) EXPECT_EQ(line.rfind("Call Shell", 0), std::string::npos);
  // A title with line breaks must not yield a Python line of its own, and the file must still
  // compile.
  RhinoMacroWriter py("title\nimport os\nos.remove('x')");
  ExpectPythonCompiles(py.Text());
  for (const auto& line : qwtest::SplitLines(py.Text())) EXPECT_NE(line, "import os");
}

TEST(CadMacroFile, SavesWhereTheUserChoseAndSaysHowToRun) {
  qwtest::TempFolder tmp;
  TestHost t;
  CatiaMacroWriter writer("NACA 2412");
  ASSERT_TRUE(SendAirfoilToCATIA(writer, {}, qwtest::FivePoints().x, qwtest::FivePoints().y,
                                 "NACA 2412", t.host).ok());
  ScriptedDialogs d;
  // The user types no extension, so SaveCadMacro must append .CATScript.
  std::string chosen = (tmp.path / "wing rib").string();  // no extension typed
  d.files = {chosen};
  // The first dialog starts in the given folder with the base name and the CATIA filter, and the
  // second tells the user where the file went and how to run it.
  ASSERT_TRUE(SaveCadMacro(writer, d, tmp.path.string(), CadMacroBaseName("NACA 2412")).ok());
  ASSERT_EQ(d.asked.size(), 2u);
  EXPECT_EQ(d.asked[0].file.initialFolder, tmp.path.string());
  EXPECT_EQ(d.asked[0].file.initialFile, "NACA 2412.CATScript");
  EXPECT_EQ(d.asked[0].file.filter, "CATIA macro (*.CATScript)|*.CATScript");
  std::string path = chosen + ".CATScript";
  EXPECT_EQ(qwtest::ReadFile(path), writer.Text());
  EXPECT_EQ(d.asked[1].text, CadMacroWrittenMessage(writer, path));
  EXPECT_NE(d.asked[1].text.find(path), std::string::npos);
  EXPECT_NE(d.asked[1].text.find("Tools > Macro > Macros..."), std::string::npos);
  // No .tmp file may be left beside the saved macro.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(CadMacroFile, CancelWritesNothingAndAFailureKeepsTheOldFile) {
  qwtest::TempFolder tmp;
  RhinoMacroWriter writer("x");
  ScriptedDialogs d;
  // A nullopt file choice is a cancel: the outcome is cancelled and the folder stays empty.
  d.files = {std::nullopt};
  EXPECT_TRUE(SaveCadMacro(writer, d, tmp.path.string(), "x").cancelled());
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path));

  // A path inside a folder that does not exist fails, with a critical message that quotes the
  // path.
  std::string missing = (tmp.path / "no such folder" / "x.py").string();
  d.files = {missing};
  Outcome o = SaveCadMacro(writer, d, tmp.path.string(), "x");
  EXPECT_TRUE(o.failed());
  EXPECT_EQ(d.asked.back().icon, Icon::Critical);
  EXPECT_NE(d.asked.back().text.find(missing), std::string::npos);
}

TEST(CadMacroFile, BaseNamesAreFileNames) {
  EXPECT_EQ(CadMacroBaseName("NACA 2412"), "NACA 2412");
  // As these cases show, slashes, colons, * and ? become '_', as does each byte of a non-ASCII
  // character, and leading dots are dropped.
  EXPECT_EQ(CadMacroBaseName("../etc/passwd"), "_etc_passwd");
  EXPECT_EQ(CadMacroBaseName("a:b*c?\xC3\xA9"), "a_b_c___");
  // A name that trims to nothing, or is empty to begin with, becomes Airfoil.
  EXPECT_EQ(CadMacroBaseName(" .. "), "Airfoil");
  EXPECT_EQ(CadMacroBaseName(""), "Airfoil");
}

