#pragma once
// The macro writers: CAD sessions that write every call as a statement of a script the user
// runs inside the CAD program, in the program's own macro language (CATIA: a CATScript macro;
// Rhinoceros: a Python script on rhinoscriptsyntax; SolidWorks: a VBA module). Each call
// becomes one statement in the order made, with the values the call carries; a call that
// means nothing inside the program (attaching to it, making it visible) becomes a comment
// that names it. The macro is written before the program answers anything, so:
//  - queries answer with an object that stands for the program's answer at run time, and
//    IfNothing / IfSomething write their body under the test of that answer;
//  - SetFailureMode writes the same failure handling into the macro (the message shown in
//    the program, critical icon, titled "Message From Quillworth");
//  - UnitSystem answers 4 (metres), so the calls carry metres, and the script reads the
//    model's unit system itself and scales every point it sends by RhinoModelScale's table.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/catia_session.h"
#include "platform/rhino_session.h"
#include "platform/solidworks_session.h"

namespace qw::platform {

// What kind of file a macro is and how the user runs it.
struct MacroFile {
  std::string program;    // "CATIA", "Rhinoceros", "SolidWorks"
  std::string extension;  // without the dot
  std::string filter;     // for the save dialog: "Description|*.ext"
  std::string howToRun;   // one or two sentences for the user
};

class CadMacro {
 public:
  virtual ~CadMacro() = default;
  // The lines of the file.
  virtual std::vector<std::string> Lines() const = 0;
  virtual const MacroFile& File() const = 0;
  // The whole file, lines ending CR LF.
  std::string Text() const;
};

// Lines with indentation, and the variables that stand for objects.
class MacroText {
 public:
  explicit MacroText(std::string nothing) : nothing_(std::move(nothing)) {}
  void Add(const std::string& line);
  void Indent() { ++depth_; }
  void Dedent() { --depth_; }
  void Open(const std::string& line) { Add(line); Indent(); }
  void Close(const std::string& line) { Dedent(); Add(line); }
  // A variable for an object: the same name gives the same object.
  CadObject Bind(const std::string& name);
  // The next element of an array variable: "pt(1)", "pt(2)"...
  CadObject BindIndexed(const std::string& array);
  // The variable of an object; the language's nothing for kNothing.
  std::string Name(CadObject o) const;
  const std::vector<std::string>& Scalars() const { return scalars_; }
  const std::vector<std::pair<std::string, int>>& Arrays() const { return arrays_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::string nothing_;
  std::vector<std::string> lines_;
  int depth_ = 1;
  std::map<CadObject, std::string> names_;
  std::vector<std::string> scalars_;
  std::vector<std::pair<std::string, int>> arrays_;
};

// Literals and comments that outside text (an imported airfoil's title) cannot break out of.
std::string VbString(const std::string& utf8);  // "..." with ChrW() for what is not plain ASCII
std::string PyString(const std::string& utf8);  // u"..." with escapes for what is not plain ASCII
std::string CommentText(const std::string& utf8);  // plain ASCII, '?' for anything else
std::string JoinCrLf(const std::vector<std::string>& lines);

// The Visual Basic side shared by the CATIA and SolidWorks macros.
class VbMacro {
 public:
  MacroText text{"Nothing"};
  // `canStop`: the language has On Error GoTo (VBA, not VBScript).
  void SetFailureMode(FailureMode mode, const std::string& message, bool canStop);
  void IfNothing(CadObject o, const std::function<void()>& body);
  void IfSomething(CadObject o, const std::function<void()>& body);
  // Every scalar object variable set to Nothing, on one line, with a trailing comment.
  std::string ReleaseLine(const std::string& comment) const;
  // The procedure `header` (e.g. "Sub CATMain()") with declarations, the body and the
  // failure handling; `before` are the file's lines above it.
  std::vector<std::string> Procedure(const std::vector<std::string>& before,
                                     const std::string& header) const;
  // A double written so that VBA takes it as a Double ("0#").
  static std::string Double(double v);

 private:
  bool reportAtEnd_ = false;
  bool handler_ = false;
};

class CatiaMacroWriter : public CatiaSession, public CadMacro {
 public:
  // `title`: what the macro makes, for its first comment line.
  explicit CatiaMacroWriter(std::string title) : title_(std::move(title)) {}
  std::vector<std::string> Lines() const override;
  const MacroFile& File() const override;

  void SetFailureMode(FailureMode mode, const std::string& message) override;
  void IfNothing(CadObject o, const std::function<void()>& body) override { vb_.IfNothing(o, body); }
  bool IfSomething(CadObject o, const std::function<void()>& body) override {
    vb_.IfSomething(o, body);
    return true;
  }

  void GetObject(const std::string& className) override;
  void CreateObject(const std::string& className) override;
  void SetVisible(bool visible) override;
  void SetUserControl(bool userControl) override;
  CadObject ActiveDocument() override;
  CadObject DocumentsAdd(const std::string& type) override;
  CadObject HybridBodiesAdd(CadObject document) override;
  CadObject CreateReferenceFromObject(CadObject document, CadObject object) override;
  void ChangeFeatureName(CadObject document, CadObject reference, const std::string& name) override;
  CadObject AddNewPointCoord(CadObject document, double x, double y, double z) override;
  void AppendHybridShape(CadObject set, CadObject shape) override;
  CadObject AddNewSpline(CadObject document) override;
  void SetSplineType(CadObject spline, std::int16_t type) override;
  void SetClosing(CadObject spline, std::int16_t closing) override;
  void AddPointWithConstraintExplicit(CadObject spline, CadObject point, CadObject tangent,
                                      std::int16_t tangentNorm, std::int16_t invertTangent,
                                      CadObject curvature, std::int16_t curvatureRadius) override;
  CadObject AddNewControlPoint(CadObject document, CadObject reference) override;
  void AddControlPoint(CadObject spline, CadObject controlPoint) override;
  void Update(CadObject document) override;
  void Release() override;

 private:
  std::string Factory(CadObject document) const;
  std::string title_;
  VbMacro vb_;
  int sets_ = 0, splines_ = 0;
};

class RhinoMacroWriter : public RhinoSession, public CadMacro {
 public:
  explicit RhinoMacroWriter(std::string title) : title_(std::move(title)) {}
  std::vector<std::string> Lines() const override;
  const MacroFile& File() const override;

  void SetFailureMode(FailureMode mode, const std::string& message) override;
  void IfNothing(CadObject o, const std::function<void()>& body) override;
  bool IfSomething(CadObject o, const std::function<void()>& body) override;

  void CreateObject(const std::string& className) override;
  void GetScriptObject() override;
  void SetVisible(bool visible) override;
  int UnitSystem() override;
  void AddPolyline(const std::vector<CadPoint>& points) override;
  void AddLine(const CadPoint& start, const CadPoint& end) override;
  CadObject CurrentView() override;
  void ZoomExtents(CadObject view, bool all) override;
  void Release() override;

 private:
  // Writes a statement (one or more lines) under the failure mode in force.
  void Statement(const std::vector<std::string>& lines);
  static std::string Point(const CadPoint& p);
  std::string title_;
  MacroText text_{"None"};
  FailureMode mode_ = FailureMode::Stop;
  std::string message_;   // the failure message the script holds
  bool counted_ = false;  // some statement counts its failures (SkipThenReport)
};

class SolidWorksMacroWriter : public SolidWorksSession, public CadMacro {
 public:
  explicit SolidWorksMacroWriter(std::string title) : title_(std::move(title)) {}
  std::vector<std::string> Lines() const override;
  const MacroFile& File() const override;

  void SetFailureMode(FailureMode mode, const std::string& message) override;
  void IfNothing(CadObject o, const std::function<void()>& body) override { vb_.IfNothing(o, body); }
  bool IfSomething(CadObject o, const std::function<void()>& body) override {
    vb_.IfSomething(o, body);
    return true;
  }

  void GetObject(const std::string& className) override;
  void CreateObject(const std::string& className) override;
  void SetVisible(bool visible) override;
  void SetUserControl(bool userControl) override;
  CadObject ActiveDoc() override;
  CadObject NewPart() override;
  void SetFrameState(CadObject document, int state) override;
  bool SelectByID2(CadObject document, const std::string& name, const std::string& type,
                   double x, double y, double z, bool append, int mark, CadObject callout,
                   int options) override;
  bool SelectByID(CadObject document, const std::string& name, const std::string& type, double x,
                  double y, double z) override;
  void CreatePlaneAtOffset(CadObject document, double distance, int flip) override;
  CadObject CreatePlaneAtOffset3(CadObject document, double distance, bool flip,
                                 bool throughLines) override;
  void Select2(CadObject feature, bool append, int mark) override;
  CadObject FeatureByName(CadObject document, const std::string& name) override;
  void SetFeatureName(CadObject feature, const std::string& name) override;
  void ClearSelection2(CadObject document, bool all) override;
  void InsertSketch(CadObject document) override;
  void SketchManagerInsertSketch(CadObject document, bool updateEditRebuild) override;
  void SketchSpline(CadObject document, int pointsToFollow, double x, double y, double z) override;
  void CreateLineDB(CadObject document, double x1, double y1, double z1, double x2, double y2,
                    double z2) override;
  void EditRebuild3(CadObject document) override;
  void ViewZoomtofit2(CadObject document) override;
  void Release() override;

 private:
  std::string On(CadObject document) const { return vb_.text.Name(document); }
  std::string title_;
  VbMacro vb_;
  int features_ = 0, planes_ = 0;
  bool selectedDeclared_ = false;
};

}  // namespace qw::platform
