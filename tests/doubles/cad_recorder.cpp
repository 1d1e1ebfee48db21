/*
 * Recording test doubles for the CAD automation calls: each call is appended to one log with its
 * object handles, numbers, texts and flags, and is only then checked, so a call that fails still
 * appears in the log marked failed. A kNothing target raises kObjectNotSet, and a name listed in
 * failing raises kAutomation. Each recorder keeps just enough state (running, installed, an open
 * document, the selection and the part's features) to fail where the real order of calls matters,
 * such as sketching with nothing selected. Tests then read the log back through Count, Names, Find
 * and Polyline.
 */
#include "doubles/cad_recorder.h"

#include <algorithm>
#include <utility>

#include "common/qwerror.h"

namespace qw::platform {

// Counts every logged call of that name, failed ones included.
int CadCallLog::Count(const std::string& name) const {
  return static_cast<int>(
      std::count_if(calls.begin(), calls.end(), [&](const CadCall& c) { return c.name == name; }));
}

std::vector<std::string> CadCallLog::Names() const {
  std::vector<std::string> names;
  for (const auto& c : calls) names.push_back(c.name);
  return names;
}

// Returns the k-th call with that name, counting from 0, or null when there are fewer; k counts
// down only on calls whose name matches.
const CadCall* CadCallLog::Find(const std::string& name, int k) const {
  for (const auto& c : calls)
    if (c.name == name && k-- == 0) return &c;
  return nullptr;
}

CadCall& CadCallLog::Log(std::string name) {
  calls.push_back({});
  calls.back().name = std::move(name);
  return calls.back();
}

// Marks the call failed before raising, so the log shows which call stopped the run.
void CadCallLog::Fail(CadCall& call, int number) {
  call.failed = true;
  Raise(number);
}

// Targets are checked before the failing set, so a missing object is reported as kObjectNotSet
// even when the call is also listed as failing.
void CadCallLog::Require(CadCall& call, std::initializer_list<CadObject> targets) {
  for (CadObject o : targets)
    if (o == kNothing) Fail(call, err::kObjectNotSet);
  if (failing.count(call.name)) Fail(call, err::kAutomation);
}

CadCall& CadCallLog::Call(std::string name, std::initializer_list<CadObject> objects,
                          CadArguments args) {
  // The arguments are moved into the record before Require, so a call that fails still keeps them
  // for the test to inspect.
  CadCall& c = Log(std::move(name));
  c.objects = objects;
  c.numbers = std::move(args.numbers);
  c.texts = std::move(args.texts);
  c.flags = std::move(args.flags);
  Require(c, objects);
  return c;
}

// Records the class name; an unreachable class fails with kCannotCreateObject, and a reachable one
// can still be made to fail through failing.
void CadCallLog::Reach(std::string name, const std::string& className, bool reachable) {
  CadCall& c = Log(std::move(name));
  c.texts = {className};
  if (!reachable) Fail(c, err::kCannotCreateObject);
  Require(c);
}

// ---- CATIA ----

void CatiaRecorder::GetObject(const std::string& className) {
  // GetObject works only when the recorder is marked running, while CreateObject always reaches
  // the application.
  Reach("GetObject", className, running);
}

void CatiaRecorder::CreateObject(const std::string& className) {
  Reach("CreateObject", className, true);
}

void CatiaRecorder::SetVisible(bool visible) { Call("Visible", {}, {.flags = {visible}}); }

void CatiaRecorder::SetUserControl(bool userControl) {
  Call("UserControl", {}, {.flags = {userControl}});
}

// The call is logged even with no document open, and then it returns kNothing without setting
// result; the first successful answer makes a document handle that later calls reuse.
CadObject CatiaRecorder::ActiveDocument() {
  CadCall& c = Call("ActiveDocument", {});
  if (!documentOpen) return kNothing;
  if (document_ == kNothing) document_ = Make();
  return c.result = document_;
}

CadObject CatiaRecorder::DocumentsAdd(const std::string& type) {
  CadCall& c = Call("Documents.Add", {}, {.texts = {type}});
  // Adding a document opens it and makes its handle the one ActiveDocument returns.
  documentOpen = true;
  return document_ = NewResult(c);
}

CadObject CatiaRecorder::HybridBodiesAdd(CadObject document) {
  return NewResult(Call("HybridBodies.Add", {document}));
}

CadObject CatiaRecorder::CreateReferenceFromObject(CadObject document, CadObject object) {
  return NewResult(Call("CreateReferenceFromObject", {document, object}));
}

void CatiaRecorder::ChangeFeatureName(CadObject document, CadObject reference,
                                      const std::string& name) {
  Call("ChangeFeatureName", {document, reference}, {.texts = {name}});
}

CadObject CatiaRecorder::AddNewPointCoord(CadObject document, double x, double y, double z) {
  return NewResult(Call("AddNewPointCoord", {document}, {.numbers = {x, y, z}}));
}

void CatiaRecorder::AppendHybridShape(CadObject set, CadObject shape) {
  Call("AppendHybridShape", {set, shape});
}

CadObject CatiaRecorder::AddNewSpline(CadObject document) {
  return NewResult(Call("AddNewSpline", {document}));
}

void CatiaRecorder::SetSplineType(CadObject spline, std::int16_t type) {
  Call("SetSplineType", {spline}, {.numbers = {static_cast<double>(type)}});
}

void CatiaRecorder::SetClosing(CadObject spline, std::int16_t closing) {
  Call("SetClosing", {spline}, {.numbers = {static_cast<double>(closing)}});
}

void CatiaRecorder::AddPointWithConstraintExplicit(CadObject spline, CadObject point,
                                                   CadObject tangent, std::int16_t tangentNorm,
                                                   std::int16_t invertTangent, CadObject curvature,
                                                   std::int16_t curvatureRadius) {
  CadCall& c = Log("AddPointWithConstraintExplicit");
  c.objects = {spline, point, tangent, curvature};
  c.numbers = {static_cast<double>(tangentNorm), static_cast<double>(invertTangent),
               static_cast<double>(curvatureRadius)};
  // All four objects are logged, but only the spline and the point must be set, so the tangent and
  // curvature may be kNothing.
  Require(c, {spline, point});
}

CadObject CatiaRecorder::AddNewControlPoint(CadObject document, CadObject reference) {
  return NewResult(Call("AddNewControlPoint", {document, reference}));
}

void CatiaRecorder::AddControlPoint(CadObject spline, CadObject controlPoint) {
  Call("AddControlPoint", {spline, controlPoint});
}

void CatiaRecorder::Update(CadObject document) { Call("Update", {document}); }

void CatiaRecorder::Release() { Log("Release"); }

// ---- Rhinoceros ----

void RhinoRecorder::CreateObject(const std::string& className) {
  Reach("CreateObject", className, installed);
  // app_ is set only if Reach did not raise, so after a failed create the later calls fail with
  // kObjectNotSet.
  app_ = Make();
}

void RhinoRecorder::GetScriptObject() {
  CadCall& c = Log("GetScriptObject");
  Require(c, {app_});
  ++attempts_;
  // Fails on every attempt before scriptObjectAtAttempt, and on all attempts when it is zero or
  // less; with 3, the first two calls fail and the third gives a script object. attempts_ also
  // counts the failed tries.
  if (scriptObjectAtAttempt <= 0 || attempts_ < scriptObjectAtAttempt) Fail(c, err::kAutomation);
  script_ = Make();
}

void RhinoRecorder::SetVisible(bool visible) {
  CadCall& c = Log("Visible");
  c.flags = {visible};
  Require(c, {app_});
}

int RhinoRecorder::UnitSystem() {
  // The unit system is returned only once a script object exists.
  Require(Log("UnitSystem"), {script_});
  return unitSystem;
}

void RhinoRecorder::AddPolyline(const std::vector<CadPoint>& points) {
  CadCall& c = Log("AddPolyline");
  // Points are flattened into x, y, z triples, which Polyline later regroups.
  for (const auto& p : points) c.numbers.insert(c.numbers.end(), {p.x, p.y, p.z});
  Require(c, {script_});
}

void RhinoRecorder::AddLine(const CadPoint& start, const CadPoint& end) {
  CadCall& c = Log("AddLine");
  c.numbers = {start.x, start.y, start.z, end.x, end.y, end.z};
  Require(c, {script_});
}

CadObject RhinoRecorder::CurrentView() {
  CadCall& c = Log("CurrentView");
  Require(c, {script_});
  return NewResult(c);
}

void RhinoRecorder::ZoomExtents(CadObject view, bool all) {
  CadCall& c = Log("ZoomExtents");
  c.objects = {view};
  c.flags = {all};
  Require(c, {script_, view});
}

void RhinoRecorder::Release() {
  Log("Release");
  // Clearing both handles makes any later call fail with kObjectNotSet.
  app_ = script_ = kNothing;
}

std::vector<CadPoint> RhinoRecorder::Polyline(int k) const {
  std::vector<CadPoint> points;
  // A missing k-th AddPolyline gives no points, and any trailing incomplete triple is ignored.
  if (const CadCall* c = Find("AddPolyline", k))
    for (size_t i = 0; i + 2 < c->numbers.size(); i += 3)
      points.push_back({c->numbers[i], c->numbers[i + 1], c->numbers[i + 2]});
  return points;
}

// ---- SolidWorks ----

void SolidWorksRecorder::GetObject(const std::string& className) {
  Reach("GetObject", className, running);
  // app_ is set only after Reach succeeds.
  app_ = Make();
}

void SolidWorksRecorder::CreateObject(const std::string& className) {
  Reach("CreateObject", className, installed);
  app_ = Make();
}

void SolidWorksRecorder::SetVisible(bool visible) {
  CadCall& c = Log("Visible");
  c.flags = {visible};
  Require(c, {app_});
}

void SolidWorksRecorder::SetUserControl(bool userControl) {
  CadCall& c = Log("UserControl");
  c.flags = {userControl};
  Require(c, {app_});
}

CadObject SolidWorksRecorder::ActiveDoc() {
  CadCall& c = Log("ActiveDoc");
  Require(c, {app_});
  if (!documentOpen) return kNothing;
  if (document_ == kNothing) document_ = Make();
  return c.result = document_;
}

// A new part resets the open document, the selection, the features and the plane numbering, so
// planes in each part start again at Plane1.
CadObject SolidWorksRecorder::NewPart() {
  CadCall& c = Log("NewPart");
  Require(c, {app_});
  documentOpen = true;
  selection = false;
  features.clear();
  planesMade_ = 0;
  return document_ = NewResult(c);
}

void SolidWorksRecorder::SetFrameState(CadObject document, int state) {
  Call("FrameState", {document}, {.numbers = {static_cast<double>(state)}});
}

bool SolidWorksRecorder::Select(const std::string& name) {
  static const char* const kStandard[] = {"Front", "Top", "Right",
                                          "Front Plane", "Top Plane", "Right Plane"};
  // A name matches a feature this part has made or one of the standard planes, in short or long
  // form; a miss leaves the earlier selection as it was.
  bool found = std::find(features.begin(), features.end(), name) != features.end() ||
               std::any_of(std::begin(kStandard), std::end(kStandard),
                           [&](const char* s) { return name == s; });
  if (found) {
    selection = true;
    selected = name;
  }
  return found;
}

bool SolidWorksRecorder::SelectByID2(CadObject document, const std::string& name,
                                     const std::string& type, double x, double y, double z,
                                     bool append, int mark, CadObject callout, int options) {
  CadCall& c = Log("SelectByID2");
  c.objects = {document, callout};
  c.texts = {name, type};
  c.numbers = {x, y, z, static_cast<double>(mark), static_cast<double>(options)};
  c.flags = {append};
  // All arguments are logged but only the document is checked, and only the name decides the
  // result, so type, coordinates and mark do not matter.
  Require(c, {document});
  return Select(name);
}

bool SolidWorksRecorder::SelectByID(CadObject document, const std::string& name,
                                    const std::string& type, double x, double y, double z) {
  Call("SelectByID", {document}, {.numbers = {x, y, z}, .texts = {name, type}});
  return Select(name);
}

void SolidWorksRecorder::MakePlane() {
  // SolidWorks numbers a new plane after the planes the part already has.
  std::string name;
  // Names already taken are skipped: after Plane1 is renamed Plane2, the next plane made is
  // Plane3.
  do name = "Plane" + std::to_string(++planesMade_);
  while (std::find(features.begin(), features.end(), name) != features.end());
  features.push_back(name);
}

void SolidWorksRecorder::CreatePlaneAtOffset(CadObject document, double distance, int flip) {
  CadCall& c = Call("CreatePlaneAtOffset", {document},
                    {.numbers = {distance, static_cast<double>(flip)}});
  // Like the sketch calls, a plane needs a selection; this form names the plane but hands out no
  // handle for it.
  if (!selection) Fail(c, err::kAutomation);
  MakePlane();
}

CadObject SolidWorksRecorder::CreatePlaneAtOffset3(CadObject document, double distance, bool flip,
                                                   bool throughLines) {
  CadCall& c = Call("CreatePlaneAtOffset3", {document},
                    {.numbers = {distance}, .flags = {flip, throughLines}});
  if (!selection) Fail(c, err::kAutomation);
  MakePlane();
  CadObject o = NewResult(c);
  // Tying the handle to the plane's name lets Select2 and SetFeatureName find it later.
  featureObjects_.push_back({o, features.back()});
  return o;
}

void SolidWorksRecorder::Select2(CadObject feature, bool append, int mark) {
  Call("Select2", {feature}, {.numbers = {static_cast<double>(mark)}, .flags = {append}});
  // The selection is always marked, but the selected name changes only for a handle tied to a
  // name; any other handle leaves the earlier name in place.
  for (const auto& [o, name] : featureObjects_)
    if (o == feature) selected = name;
  selection = true;
}

CadObject SolidWorksRecorder::FeatureByName(CadObject document, const std::string& name) {
  CadCall& c = Call("FeatureByName", {document}, {.texts = {name}});
  // A name the part lacks gives kNothing but is still logged; otherwise the handle is tied to the
  // name for Select2 and renaming.
  if (std::find(features.begin(), features.end(), name) == features.end()) return kNothing;
  CadObject o = NewResult(c);
  featureObjects_.push_back({o, name});
  return o;
}

void SolidWorksRecorder::SetFeatureName(CadObject feature, const std::string& name) {
  Call("Name", {feature}, {.texts = {name}});
  // The rename updates features and the entry for this handle, so later selects and lookups by the
  // new name succeed and the old name no longer matches.
  for (auto& [o, old] : featureObjects_)
    if (o == feature) {
      std::replace(features.begin(), features.end(), old, name);
      old = name;
    }
}

void SolidWorksRecorder::ClearSelection2(CadObject document, bool all) {
  Call("ClearSelection2", {document}, {.flags = {all}});
  // After clearing, a following sketch or offset-plane call fails until something is selected
  // again.
  selection = false;
  selected.clear();
}

void SolidWorksRecorder::InsertSketch(CadObject document) {
  CadCall& c = Call("InsertSketch", {document});
  if (!selection) Fail(c, err::kAutomation);
}

void SolidWorksRecorder::SketchManagerInsertSketch(CadObject document, bool updateEditRebuild) {
  CadCall& c = Call("SketchManager.InsertSketch", {document}, {.flags = {updateEditRebuild}});
  if (!selection) Fail(c, err::kAutomation);
  // Records the selected name, so tests can see which plane each sketch was placed on.
  sketchPlanes.push_back(selected);
}

void SolidWorksRecorder::SketchSpline(CadObject document, int pointsToFollow, double x, double y,
                                      double z) {
  Call("SketchSpline", {document}, {.numbers = {static_cast<double>(pointsToFollow), x, y, z}});
}

void SolidWorksRecorder::CreateLineDB(CadObject document, double x1, double y1, double z1,
                                      double x2, double y2, double z2) {
  Call("CreateLineDB", {document}, {.numbers = {x1, y1, z1, x2, y2, z2}});
}

void SolidWorksRecorder::EditRebuild3(CadObject document) { Call("EditRebuild3", {document}); }

void SolidWorksRecorder::ViewZoomtofit2(CadObject document) {
  Call("ViewZoomtofit2", {document});
}

void SolidWorksRecorder::Release() {
  Log("Release");
  // Only the application handle is cleared, and the document handle is kept.
  app_ = kNothing;
}

}  // namespace qw::platform
