/*
 * Writes CAD macros as source text rather than driving the programs. MacroText collects indented
 * lines and maps each CadObject handle to a variable name, either a plain scalar or the next
 * element of a counted array. VbMacro wraps one MacroText with the Visual Basic error handling,
 * declarations and Sub framing that the CATIA and SolidWorks writers share, while the Rhinoceros
 * writer emits a Python script whose statements are wrapped in try blocks by failure mode. Each
 * writer call appends its lines at once, so calls must come in the order the macro is to run.
 * Lines() then adds the header, declarations and failure reporting around the body.
 */
#include "platform/cad_macro.h"

#include <cstdio>
#include <stdexcept>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "platform/dialogs.h"

namespace qw::platform {

namespace {

// Code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<char32_t> CodePoints(const std::string& s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // Lead bytes C2..DF start a two-byte sequence, E0..EF three, F0..F4 four; any other byte,
    // including a stray continuation byte, gets no extra bytes and stands for itself.
    int extra = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
    char32_t cp = extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // Every continuation byte must lie inside the string. For "é" (C3 A9): extra is 1, cp starts
    // at 3, and the loop gives (3 << 6) | 0x29 = 0xE9.
    bool ok = extra > 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Values above 0x10FFFF and the UTF-16 surrogate range are rejected and fall back to the lead
    // byte.
    ok = ok && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    if (ok) {
      out.push_back(cp);
      i += static_cast<size_t>(extra) + 1;
    } else {
      // Only the lead byte is consumed, so the bytes after it are read again as the start of new
      // sequences.
      out.push_back(b);
      ++i;
    }
  }
  return out;
}

// Printable ASCII only: tab, line breaks, other control characters and DEL count as not plain.
bool PlainAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

// Both languages spell their booleans so.
std::string TrueFalse(bool b) { return b ? "True" : "False"; }

// The message box title in both languages, wrapped in double quotes.
const std::string kTitleLiteral = std::string("\"") + kMessageTitle + "\"";

}  // namespace

// ---- text ----

void MacroText::Add(const std::string& line) {
  // Four spaces per open block; a blank line stays empty instead of carrying trailing spaces.
  lines_.push_back(line.empty() ? line : std::string(4 * depth_, ' ') + line);
}

// Binding a name a second time returns its first handle. Handles are numbered names_.size() + 1,
// so they start at 1 and never repeat. Scalars keep their binding order, which the Dim and release
// lines follow.
CadObject MacroText::Bind(const std::string& name) {
  for (const auto& [o, n] : names_)
    if (n == name) return o;
  CadObject o = static_cast<CadObject>(names_.size()) + 1;
  names_[o] = name;
  scalars_.push_back(name);
  return o;
}

// Each call takes the next element of the named array: the first "pt" gives pt(1), the second
// pt(2). The count kept in arrays_ becomes the array's Dim bound. Array elements are not scalars,
// so they are never released.
CadObject MacroText::BindIndexed(const std::string& array) {
  int k = 0;
  for (auto& [name, count] : arrays_)
    if (name == array) k = ++count;
  if (k == 0) arrays_.push_back({array, k = 1});
  CadObject o = static_cast<CadObject>(names_.size()) + 1;
  names_[o] = array + "(" + std::to_string(k) + ")";
  return o;
}

// kNothing prints as nothing_. A handle this text never bound raises kObjectNotSet instead of
// producing a name.
std::string MacroText::Name(CadObject o) const {
  if (o == kNothing) return nothing_;
  auto it = names_.find(o);
  if (it == names_.end()) Raise(err::kObjectNotSet);
  return it->second;
}

// Plain runs become quoted pieces with inner quotes doubled; every other character becomes a ChrW
// call, joined with " & ". For a"é this gives "a""" & ChrW(233). Empty input gives "".
std::string VbString(const std::string& utf8) {
  std::string out, run;
  auto flush = [&] {
    if (run.empty()) return;
    if (!out.empty()) out += " & ";
    out += "\"" + run + "\"";
    run.clear();
  };
  auto chr = [&](unsigned v) {
    flush();
    if (!out.empty()) out += " & ";
    out += "ChrW(" + std::to_string(v) + ")";
  };
  for (char32_t c : CodePoints(utf8)) {
    if (PlainAscii(c)) {
      run += static_cast<char>(c);
      if (c == '"') run += '"';
    } else if (c > 0xFFFF) {  // a UTF-16 surrogate pair, as VB strings hold it
      c -= 0x10000;
      chr(0xD800 + (c >> 10));
      chr(0xDC00 + (c & 0x3FF));
    } else {
      chr(static_cast<unsigned>(c));
    }
  }
  flush();
  return out.empty() ? "\"\"" : out;
}

std::string PyString(const std::string& utf8) {
  std::string out = "u\"";
  for (char32_t c : CodePoints(utf8)) {
    char buf[16];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (PlainAscii(c)) {
      out += static_cast<char>(c);
    } else if (c > 0xFFFF) {
      std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(c));
      out += buf;
    } else {
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    }
  }
  return out + "\"";
}

// Each non-plain code point becomes one '?', so no line break or odd byte can end a comment line
// early.
std::string CommentText(const std::string& utf8) {
  std::string out;
  for (char32_t c : CodePoints(utf8)) out += PlainAscii(c) ? static_cast<char>(c) : '?';
  return out;
}

// CRLF follows every line, including the last.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

std::string CadMacro::Text() const { return JoinCrLf(Lines()); }

// ---- Visual Basic ----

void VbMacro::SetFailureMode(FailureMode mode, const std::string& message, bool canStop) {
  switch (mode) {
    case FailureMode::Skip:
      text.Add("On Error Resume Next");
      break;
    case FailureMode::SkipThenReport:
      text.Add("failMessage = " + VbString(message));
      text.Add("On Error Resume Next");
      // The report is only flagged here; Procedure adds the single Err.Number test after the whole
      // body.
      reportAtEnd_ = true;
      break;
    case FailureMode::Stop:
      if (!canStop) throw std::logic_error("this macro language has no On Error GoTo");
      text.Add("failMessage = " + VbString(message));
      text.Add("On Error GoTo Failed");
      // Makes Procedure close the body with Exit Sub and a Failed: label.
      handler_ = true;
      break;
  }
}

void VbMacro::IfNothing(CadObject o, const std::function<void()>& body) {
  text.Open("If " + text.Name(o) + " Is Nothing Then");
  body();
  text.Close("End If");
}

void VbMacro::IfSomething(CadObject o, const std::function<void()>& body) {
  text.Open("If Not " + text.Name(o) + " Is Nothing Then");
  body();
  text.Close("End If");
}

// Joins "Set v = Nothing" for every bound scalar on one line, separated by ": ", then the comment
// if any; with no scalars it is the comment alone or an empty line.
std::string VbMacro::ReleaseLine(const std::string& comment) const {
  std::string line;
  for (const auto& v : text.Scalars()) line += (line.empty() ? "" : ": ") + ("Set " + v + " = Nothing");
  if (!comment.empty()) line += (line.empty() ? "' " : " ' ") + comment;
  return line;
}

// Order of the result: the caller's lines, the Sub header, failMessage (declared always), the
// scalar and array Dims, every scalar set to Nothing, the body, then the end-of-run report or the
// handler, and End Sub.
std::vector<std::string> VbMacro::Procedure(const std::vector<std::string>& before,
                                            const std::string& header) const {
  const std::string in = "    ";
  std::vector<std::string> lines = before;
  lines.push_back(header);
  lines.push_back(in + "Dim failMessage");
  std::string dims, arrays;
  for (const auto& v : text.Scalars()) dims += (dims.empty() ? "" : ", ") + v;
  for (const auto& [a, n] : text.Arrays())
    arrays += (arrays.empty() ? "" : ", ") + a + "(" + std::to_string(n) + ")";
  if (!dims.empty()) lines.push_back(in + "Dim " + dims);
  if (!arrays.empty()) lines.push_back(in + "Dim " + arrays);
  // Objects start as Nothing, so that the tests on them hold before anything is assigned.
  if (!text.Scalars().empty()) lines.push_back(in + ReleaseLine(""));
  lines.insert(lines.end(), text.Lines().begin(), text.Lines().end());
  const std::string box = "MsgBox failMessage, vbCritical, " + kTitleLiteral;
  if (reportAtEnd_) lines.push_back(in + "If Err.Number <> 0 Then " + box);
  // On success Exit Sub skips the handler. An error under On Error GoTo lands at Failed:, which
  // releases the objects and then shows failMessage.
  if (handler_) {
    lines.push_back(in + "Exit Sub");
    lines.push_back("Failed:");
    if (!text.Scalars().empty()) lines.push_back(in + ReleaseLine(""));
    lines.push_back(in + box);
  }
  lines.push_back("End Sub");
  return lines;
}

// A number whose exact text has no point or exponent gets VB's "#" Double suffix, so 2 becomes 2#
// and 0.5 stays 0.5.
std::string VbMacro::Double(double v) {
  std::string s = num::Exact(Finite(v));
  return s.find_first_of(".E") == std::string::npos ? s + "#" : s;
}

// ---- CATIA ----

const MacroFile& CatiaMacroWriter::File() const {
  static const MacroFile f{"CATIA", "CATScript", "CATIA macro (*.CATScript)|*.CATScript",
                           "In CATIA V5 choose Tools > Macro > Macros..., push Select..., pick "
                           "this file and push Run."};
  return f;
}

// A CATScript begins with its Language line; the title and instructions go in comment lines before
// Sub CATMain.
std::vector<std::string> CatiaMacroWriter::Lines() const {
  return vb_.Procedure(
      {"Language=\"VBSCRIPT\"", "' " + CommentText(title_), "' " + File().howToRun, ""},
      "Sub CATMain()");
}

// The HybridShapeFactory of the document's part, the receiver of every geometry call below.
std::string CatiaMacroWriter::Factory(CadObject document) const {
  return vb_.text.Name(document) + ".Part.HybridShapeFactory";
}

void CatiaMacroWriter::SetFailureMode(FailureMode mode, const std::string& message) {
  vb_.SetFailureMode(mode, message, false);
}

// Emits only a comment; the running CATIA object is already at hand in the macro, so no code is
// needed.
void CatiaMacroWriter::GetObject(const std::string& className) {
  vb_.text.Add("' GetObject(, \"" + CommentText(className) + "\"): this macro runs inside CATIA");
}

void CatiaMacroWriter::CreateObject(const std::string& className) {
  vb_.text.Add("' CreateObject(\"" + CommentText(className) + "\"): this macro runs inside CATIA");
}

void CatiaMacroWriter::SetVisible(bool visible) {
  vb_.text.Add("' Visible = " + TrueFalse(visible) + ": the macro runs in the CATIA on the screen");
}

void CatiaMacroWriter::SetUserControl(bool userControl) {
  vb_.text.Add("' UserControl = " + TrueFalse(userControl) +
               ": the macro runs in the CATIA the user works in");
}

CadObject CatiaMacroWriter::ActiveDocument() {
  // The Nothing-first line keeps doc valid for IfNothing tests when no document is open.
  CadObject o = vb_.text.Bind("doc");
  // Asking for the active document with none open is an error in CATIA, not a Nothing.
  vb_.text.Add("Set doc = Nothing: If CATIA.Documents.Count > 0 Then Set doc = CATIA.ActiveDocument");
  return o;
}

CadObject CatiaMacroWriter::DocumentsAdd(const std::string& type) {
  CadObject o = vb_.text.Bind("newDoc");
  vb_.text.Add("Set newDoc = CATIA.Documents.Add(" + VbString(type) + ")");
  return o;
}

CadObject CatiaMacroWriter::HybridBodiesAdd(CadObject document) {
  std::string doc = vb_.text.Name(document);
  // The document's name is read before the new body is bound; each body gets its own variable:
  // hybridBody1, hybridBody2, and so on.
  CadObject o = vb_.text.Bind("hybridBody" + std::to_string(++sets_));
  vb_.text.Add("Set " + vb_.text.Name(o) + " = " + doc + ".Part.HybridBodies.Add()");
  return o;
}

CadObject CatiaMacroWriter::CreateReferenceFromObject(CadObject document, CadObject object) {
  std::string call = vb_.text.Name(document) + ".Part.CreateReferenceFromObject(" +
                     vb_.text.Name(object) + ")";
  // References go into the ref array, one element per call, instead of taking a new scalar each.
  CadObject o = vb_.text.BindIndexed("ref");
  vb_.text.Add("Set " + vb_.text.Name(o) + " = " + call);
  return o;
}

void CatiaMacroWriter::ChangeFeatureName(CadObject document, CadObject reference,
                                         const std::string& name) {
  vb_.text.Add("Call " + Factory(document) + ".ChangeFeatureName(" + vb_.text.Name(reference) +
               ", " + VbString(name) + ")");
}

// Coordinates use num::Exact directly, without the # suffix that VbMacro::Double adds.
CadObject CatiaMacroWriter::AddNewPointCoord(CadObject document, double x, double y, double z) {
  std::string call = Factory(document) + ".AddNewPointCoord(" + num::Exact(Finite(x)) + ", " +
                     num::Exact(Finite(y)) + ", " + num::Exact(Finite(z)) + ")";
  CadObject o = vb_.text.BindIndexed("pt");
  vb_.text.Add("Set " + vb_.text.Name(o) + " = " + call);
  return o;
}

void CatiaMacroWriter::AppendHybridShape(CadObject set, CadObject shape) {
  vb_.text.Add("Call " + vb_.text.Name(set) + ".AppendHybridShape(" + vb_.text.Name(shape) + ")");
}

CadObject CatiaMacroWriter::AddNewSpline(CadObject document) {
  std::string call = Factory(document) + ".AddNewSpline()";
  CadObject o = vb_.text.Bind("spline" + std::to_string(++splines_));
  vb_.text.Add("Set " + vb_.text.Name(o) + " = " + call);
  return o;
}

void CatiaMacroWriter::SetSplineType(CadObject spline, std::int16_t type) {
  vb_.text.Add("Call " + vb_.text.Name(spline) + ".SetSplineType(" + std::to_string(type) + ")");
}

void CatiaMacroWriter::SetClosing(CadObject spline, std::int16_t closing) {
  vb_.text.Add("Call " + vb_.text.Name(spline) + ".SetClosing(" + std::to_string(closing) + ")");
}

void CatiaMacroWriter::AddPointWithConstraintExplicit(CadObject spline, CadObject point,
                                                      CadObject tangent, std::int16_t tangentNorm,
                                                      std::int16_t invertTangent,
                                                      CadObject curvature,
                                                      std::int16_t curvatureRadius) {
  // A kNothing tangent or curvature prints as the nothing text, so the macro passes no constraint
  // for it.
  const MacroText& t = vb_.text;
  vb_.text.Add("Call " + t.Name(spline) + ".AddPointWithConstraintExplicit(" + t.Name(point) +
               ", " + t.Name(tangent) + ", " + std::to_string(tangentNorm) + ", " +
               std::to_string(invertTangent) + ", " + t.Name(curvature) + ", " +
               std::to_string(curvatureRadius) + ")");
}

CadObject CatiaMacroWriter::AddNewControlPoint(CadObject document, CadObject reference) {
  std::string call = Factory(document) + ".AddNewControlPoint(" + vb_.text.Name(reference) + ")";
  CadObject o = vb_.text.BindIndexed("ctrlPt");
  vb_.text.Add("Set " + vb_.text.Name(o) + " = " + call);
  return o;
}

void CatiaMacroWriter::AddControlPoint(CadObject spline, CadObject controlPoint) {
  vb_.text.Add("Call " + vb_.text.Name(spline) + ".AddControlPoint(" +
               vb_.text.Name(controlPoint) + ")");
}

void CatiaMacroWriter::Update(CadObject document) {
  vb_.text.Add("Call " + vb_.text.Name(document) + ".Part.Update");
}

// Sets every scalar to Nothing on one line; array elements are left as they are.
void CatiaMacroWriter::Release() { vb_.text.Add(vb_.ReleaseLine("Release: every object of the export")); }

// ---- Rhinoceros ----

const MacroFile& RhinoMacroWriter::File() const {
  static const MacroFile f{"Rhinoceros", "py", "Rhinoceros Python script (*.py)|*.py",
                           "In Rhinoceros 5 or newer choose Tools > PythonScript > Run (the "
                           "command RunPythonScript) and pick this file."};
  return f;
}

// The table maps each code of kRhinoUnitSystems to RhinoModelScale, for example "4: 1". The body
// lines go inside def send(), whose global line lets it assign model_scale, which scaled() reads.
std::vector<std::string> RhinoMacroWriter::Lines() const {
  std::string table;
  for (int code : kRhinoUnitSystems)
    table += (table.empty() ? "" : ", ") + std::to_string(code) + ": " +
             num::Exact(RhinoModelScale(code));
  std::vector<std::string> lines = {
      "# -*- coding: utf-8 -*-",
      "# " + CommentText(title_),
      "# " + File().howToRun,
      "import rhinoscriptsyntax as rs",
      "",
      "# Metres to the unit of the model, by the model's unit system code; 1 for any other code.",
      "MODEL_SCALE = {" + table + "}",
      "failure_message = None",
      "failures = 0",
      "model_scale = 1.0",
      "",
      "",
      "def scaled(point):",
      "    return (point[0] * model_scale, point[1] * model_scale, point[2] * model_scale)",
      "",
      "",
      "def send():",
      "    global failure_message, failures, model_scale",
  };
  lines.insert(lines.end(), text_.Lines().begin(), text_.Lines().end());
  const std::string box = "    rs.MessageBox(failure_message, 16, " + kTitleLiteral + ")";
  // An exception that leaves send() with no failure message set is raised again, so Python reports
  // it. Once a message exists, the message box shows that message instead.
  lines.insert(lines.end(), {"", "", "try:", "    send()", "except Exception:",
                             "    if failure_message is None:", "        raise", box});
  // The extra four spaces nest the box under "if failures:"; the else branch runs only when send()
  // finished without raising.
  if (counted_) lines.insert(lines.end(), {"else:", "    if failures:", "    " + box});
  return lines;
}

// Under Stop a statement goes out bare, so its exception leaves send() and reaches the outer
// handler. Otherwise each statement gets its own try, and a failure is passed over or counted
// before the next statement runs.
void RhinoMacroWriter::Statement(const std::vector<std::string>& lines) {
  if (mode_ == FailureMode::Stop) {
    for (const auto& l : lines) text_.Add(l);
    return;
  }
  text_.Open("try:");
  for (const auto& l : lines) text_.Add(l);
  text_.Close("except Exception:");
  text_.Indent();
  text_.Add(mode_ == FailureMode::Skip ? "pass" : "failures += 1");
  text_.Dedent();
}

std::string RhinoMacroWriter::Point(const CadPoint& p) {
  return "(" + num::Exact(Finite(p.x)) + ", " + num::Exact(Finite(p.y)) + ", " +
         num::Exact(Finite(p.z)) + ")";
}

// counted_ stays set once SkipThenReport is used. The failure_message line is written only when
// the message changes, and Skip neither writes nor remembers one.
void RhinoMacroWriter::SetFailureMode(FailureMode mode, const std::string& message) {
  mode_ = mode;
  if (mode == FailureMode::SkipThenReport) counted_ = true;
  if (mode != FailureMode::Skip && message != message_) text_.Add("failure_message = " + PyString(message));
  if (mode != FailureMode::Skip) message_ = message;
}

// The "pass" line keeps the if block valid when the body adds nothing. Dedent ends the block with
// no closing line, since Python has none.
void RhinoMacroWriter::IfNothing(CadObject o, const std::function<void()>& body) {
  text_.Open("if " + text_.Name(o) + " is None:");
  text_.Add("pass");
  body();
  text_.Dedent();
}

bool RhinoMacroWriter::IfSomething(CadObject o, const std::function<void()>& body) {
  text_.Open("if " + text_.Name(o) + " is not None:");
  text_.Add("pass");
  body();
  text_.Dedent();
  return true;
}

void RhinoMacroWriter::CreateObject(const std::string& className) {
  text_.Add("# CreateObject(\"" + CommentText(className) + "\"): this script runs inside Rhinoceros");
}

void RhinoMacroWriter::GetScriptObject() {
  text_.Add("# GetScriptObject: the script object is rhinoscriptsyntax (rs), imported above");
}

void RhinoMacroWriter::SetVisible(bool visible) {
  text_.Add("# Visible = " + TrueFalse(visible) + ": the script runs in the Rhinoceros on the screen");
}

// Always reports code 4, which RhinoModelScale maps to 1.0, so coordinates are sent in metres. The
// script looks up the model's own unit when it runs and scaled() multiplies every point by it.
int RhinoMacroWriter::UnitSystem() {
  Statement({"unit_system = rs.UnitSystem()",
             "model_scale = MODEL_SCALE.get(unit_system, 1.0)"});
  return 4;  // metres: the script scales by the model's own unit when it runs
}

void RhinoMacroWriter::AddPolyline(const std::vector<CadPoint>& points) {
  // The points are written as a list literal and each is scaled when the script runs.
  std::vector<std::string> lines = {"rs.AddPolyline([scaled(p) for p in ["};
  for (const auto& p : points) lines.push_back("    " + Point(p) + ",");
  lines.push_back("]])");
  Statement(lines);
}

void RhinoMacroWriter::AddLine(const CadPoint& start, const CadPoint& end) {
  Statement({"rs.AddLine(scaled(" + Point(start) + "), scaled(" + Point(end) + "))"});
}

CadObject RhinoMacroWriter::CurrentView() {
  // view is set to None outside the guarded statement, so later tests on it work even when
  // CurrentView fails under a skipping mode.
  CadObject o = text_.Bind("view");
  text_.Add("view = None");
  Statement({"view = rs.CurrentView()"});
  return o;
}

void RhinoMacroWriter::ZoomExtents(CadObject view, bool all) {
  Statement({"rs.ZoomExtents(" + text_.Name(view) + ", " + TrueFalse(all) + ")"});
}

void RhinoMacroWriter::Release() {
  text_.Add("# Release: the script object and the application object belong to Rhinoceros here");
}

// ---- SolidWorks ----

const MacroFile& SolidWorksMacroWriter::File() const {
  static const MacroFile f{
      "SolidWorks", "bas", "SolidWorks VBA macro module (*.bas)|*.bas",
      "In SolidWorks select the plane or face to draw on, choose Tools > Macro > New... and "
      "save the new macro; in the macro editor choose File > Import File..., pick this file, "
      "put the cursor in its procedure main and press F5."};
  return f;
}

std::vector<std::string> SolidWorksMacroWriter::Lines() const {
  // The Attribute line gives the module its name when the .bas file is imported.
  return vb_.Procedure({"Attribute VB_Name = \"QuillworthMacro\"", "' " + CommentText(title_),
                        "' " + File().howToRun, ""},
                       "Sub main()");
}

void SolidWorksMacroWriter::SetFailureMode(FailureMode mode, const std::string& message) {
  // SolidWorks VBA has On Error GoTo, so Stop is allowed here.
  vb_.SetFailureMode(mode, message, true);
}

void SolidWorksMacroWriter::GetObject(const std::string& className) {
  // Binds swApp to the SolidWorks the macro runs in instead of calling GetObject; the class name
  // survives only in the comment.
  vb_.text.Bind("swApp");
  vb_.text.Add("Set swApp = Application.SldWorks ' GetObject(, \"" + CommentText(className) +
               "\"): the SolidWorks this macro runs in");
}

void SolidWorksMacroWriter::CreateObject(const std::string& className) {
  vb_.text.Bind("swApp");
  vb_.text.Add("Set swApp = CreateObject(" + VbString(className) + ")");
}

void SolidWorksMacroWriter::SetVisible(bool visible) {
  vb_.text.Add("swApp.Visible = " + TrueFalse(visible));
}

void SolidWorksMacroWriter::SetUserControl(bool userControl) {
  vb_.text.Add("swApp.UserControl = " + TrueFalse(userControl));
}

CadObject SolidWorksMacroWriter::ActiveDoc() {
  CadObject o = vb_.text.Bind("doc");
  vb_.text.Add("Set doc = swApp.ActiveDoc");
  return o;
}

CadObject SolidWorksMacroWriter::NewPart() {
  CadObject o = vb_.text.Bind("newPart");
  vb_.text.Add("Set newPart = swApp.NewPart");
  return o;
}

void SolidWorksMacroWriter::SetFrameState(CadObject document, int state) {
  vb_.text.Add(On(document) + ".ActiveView.FrameState = " + std::to_string(state));
}

bool SolidWorksMacroWriter::SelectByID2(CadObject document, const std::string& name,
                                        const std::string& type, double x, double y, double z,
                                        bool append, int mark, CadObject callout, int options) {
  vb_.text.Add("Call " + On(document) + ".Extension.SelectByID2(" + VbString(name) + ", " +
               VbString(type) + ", " + VbMacro::Double(x) + ", " + VbMacro::Double(y) + ", " +
               VbMacro::Double(z) + ", " + TrueFalse(append) + ", " + std::to_string(mark) + ", " +
               vb_.text.Name(callout) + ", " + std::to_string(options) + ")");
  return true;
}

bool SolidWorksMacroWriter::SelectByID(CadObject document, const std::string& name,
                                       const std::string& type, double x, double y, double z) {
  vb_.text.Add("Call " + On(document) + ".SelectByID(" + VbString(name) + ", " + VbString(type) +
               ", " + VbMacro::Double(x) + ", " + VbMacro::Double(y) + ", " + VbMacro::Double(z) +
               ")");
  return true;
}

// SolidWorks makes no plane without a selected plane or face but does not say so: the macro
// checks the selection itself, so the failure handling shows its message as the export would.
void SolidWorksMacroWriter::CreatePlaneAtOffset(CadObject document, double distance, int flip) {
  // Err.Raise 5 turns an empty selection into a runtime error, which the failure mode then skips,
  // counts or sends to Failed:.
  vb_.text.Add("If " + On(document) + ".SelectionManager.GetSelectedObjectCount2(-1) < 1 Then Err.Raise 5");
  vb_.text.Add("Call " + On(document) + ".CreatePlaneAtOffset(" + VbMacro::Double(distance) + ", " +
               std::to_string(flip) + ")");
}

CadObject SolidWorksMacroWriter::CreatePlaneAtOffset3(CadObject document, double distance, bool flip,
                                                      bool throughLines) {
  vb_.text.Add("If " + On(document) + ".SelectionManager.GetSelectedObjectCount2(-1) < 1 Then Err.Raise 5");
  const std::string call = On(document) + ".CreatePlaneAtOffset3(" + VbMacro::Double(distance) + ", " +
                           TrueFalse(flip) + ", " + TrueFalse(throughLines) + ")";
  CadObject o = vb_.text.Bind("plane" + std::to_string(++planes_));
  vb_.text.Add("Set " + vb_.text.Name(o) + " = " + call);
  // A Nothing plane is also treated as a failure, instead of letting later calls on it fail.
  vb_.text.Add("If " + vb_.text.Name(o) + " Is Nothing Then Err.Raise 5");
  return o;
}

// The plane object SolidWorks returns is selected through its feature interface, which a
// typed variable asks it for.
void SolidWorksMacroWriter::Select2(CadObject feature, bool append, int mark) {
  // The Dim is emitted only at the first Select2; every later call reuses selectedFeature.
  if (!selectedDeclared_) vb_.text.Add("Dim selectedFeature As SldWorks.Feature");
  selectedDeclared_ = true;
  vb_.text.Add("Set selectedFeature = " + vb_.text.Name(feature));
  vb_.text.Add("Call selectedFeature.Select2(" + TrueFalse(append) + ", " + std::to_string(mark) + ")");
}

CadObject SolidWorksMacroWriter::FeatureByName(CadObject document, const std::string& name) {
  std::string call = On(document) + ".FeatureByName(" + VbString(name) + ")";
  CadObject o = vb_.text.Bind("feature" + std::to_string(++features_));
  vb_.text.Add("Set " + vb_.text.Name(o) + " = " + call);
  return o;
}

void SolidWorksMacroWriter::SetFeatureName(CadObject feature, const std::string& name) {
  vb_.text.Add(vb_.text.Name(feature) + ".Name = " + VbString(name));
}

void SolidWorksMacroWriter::ClearSelection2(CadObject document, bool all) {
  vb_.text.Add("Call " + On(document) + ".ClearSelection2(" + TrueFalse(all) + ")");
}

void SolidWorksMacroWriter::InsertSketch(CadObject document) {
  vb_.text.Add("Call " + On(document) + ".InsertSketch");
}

void SolidWorksMacroWriter::SketchManagerInsertSketch(CadObject document, bool updateEditRebuild) {
  vb_.text.Add("Call " + On(document) + ".SketchManager.InsertSketch(" + TrueFalse(updateEditRebuild) +
               ")");
}

void SolidWorksMacroWriter::SketchSpline(CadObject document, int pointsToFollow, double x, double y,
                                         double z) {
  vb_.text.Add("Call " + On(document) + ".SketchSpline(" + std::to_string(pointsToFollow) + ", " +
               VbMacro::Double(x) + ", " + VbMacro::Double(y) + ", " + VbMacro::Double(z) + ")");
}

void SolidWorksMacroWriter::CreateLineDB(CadObject document, double x1, double y1, double z1,
                                         double x2, double y2, double z2) {
  vb_.text.Add("Call " + On(document) + ".CreateLineDB(" + VbMacro::Double(x1) + ", " +
               VbMacro::Double(y1) + ", " + VbMacro::Double(z1) + ", " + VbMacro::Double(x2) +
               ", " + VbMacro::Double(y2) + ", " + VbMacro::Double(z2) + ")");
}

void SolidWorksMacroWriter::EditRebuild3(CadObject document) {
  vb_.text.Add("Call " + On(document) + ".EditRebuild3");
}

void SolidWorksMacroWriter::ViewZoomtofit2(CadObject document) {
  vb_.text.Add("Call " + On(document) + ".ViewZoomtofit2");
}

void SolidWorksMacroWriter::Release() {
  vb_.text.Add(vb_.ReleaseLine("Release: every object of the export"));
}

// Metres to the model unit by unit system code: 2 gives 1000 and 3 gives 100 (millimetres and
// centimetres), 4 gives 1, 8 gives 39.37 (inches), 9 gives 3.28 (feet). Any other code gives 1.
double RhinoModelScale(int unitSystem) {
  switch (unitSystem) {
    case 2: return 1000.0;
    case 3: return 100.0;
    case 4: return 1.0;
    case 8: return 39.3700787;
    case 9: return 3.2808399;
    default: return 1.0;
  }
}

}  // namespace qw::platform
