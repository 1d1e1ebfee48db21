#include "doubles/cad_recorder.h"

#include <algorithm>
#include <utility>

#include "common/qwerror.h"

namespace qw::platform {

int CadCallLog::Count(const std::string& name) const {
  return static_cast<int>(
      std::count_if(calls.begin(), calls.end(), [&](const CadCall& c) { return c.name == name; }));
}

std::vector<std::string> CadCallLog::Names() const {
  std::vector<std::string> names;
  for (const auto& c : calls) names.push_back(c.name);
  return names;
}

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

void CadCallLog::Fail(CadCall& call, int number) {
  call.failed = true;
  Raise(number);
}

void CadCallLog::Require(CadCall& call, std::initializer_list<CadObject> targets) {
  for (CadObject o : targets)
    if (o == kNothing) Fail(call, err::kObjectNotSet);
  if (failing.count(call.name)) Fail(call, err::kAutomation);
}

// ---- CATIA ----

void CatiaRecorder::GetObject(const std::string& className) {
  CadCall& c = Log("GetObject");
  c.texts = {className};
  if (!running) Fail(c, err::kCannotCreateObject);
  Require(c);
}

void CatiaRecorder::CreateObject(const std::string& className) {
  CadCall& c = Log("CreateObject");
  c.texts = {className};
  Require(c);
}

void CatiaRecorder::SetVisible(bool visible) {
  CadCall& c = Log("Visible");
  c.flags = {visible};
  Require(c);
}

void CatiaRecorder::SetUserControl(bool userControl) {
  CadCall& c = Log("UserControl");
  c.flags = {userControl};
  Require(c);
}

CadObject CatiaRecorder::ActiveDocument() {
  CadCall& c = Log("ActiveDocument");
  Require(c);
  if (!documentOpen) return kNothing;
  if (document_ == kNothing) document_ = Make();
  return c.result = document_;
}

CadObject CatiaRecorder::DocumentsAdd(const std::string& type) {
  CadCall& c = Log("Documents.Add");
  c.texts = {type};
  Require(c);
  documentOpen = true;
  return c.result = document_ = Make();
}

CadObject CatiaRecorder::HybridBodiesAdd(CadObject document) {
  CadCall& c = Log("HybridBodies.Add");
  c.objects = {document};
  Require(c, {document});
  return c.result = Make();
}

CadObject CatiaRecorder::CreateReferenceFromObject(CadObject document, CadObject object) {
  CadCall& c = Log("CreateReferenceFromObject");
  c.objects = {document, object};
  Require(c, {document, object});
  return c.result = Make();
}

void CatiaRecorder::ChangeFeatureName(CadObject document, CadObject reference,
                                      const std::string& name) {
  CadCall& c = Log("ChangeFeatureName");
  c.objects = {document, reference};
  c.texts = {name};
  Require(c, {document, reference});
}

CadObject CatiaRecorder::AddNewPointCoord(CadObject document, double x, double y, double z) {
  CadCall& c = Log("AddNewPointCoord");
  c.objects = {document};
  c.numbers = {x, y, z};
  Require(c, {document});
  return c.result = Make();
}

void CatiaRecorder::AppendHybridShape(CadObject set, CadObject shape) {
  CadCall& c = Log("AppendHybridShape");
  c.objects = {set, shape};
  Require(c, {set, shape});
}

CadObject CatiaRecorder::AddNewSpline(CadObject document) {
  CadCall& c = Log("AddNewSpline");
  c.objects = {document};
  Require(c, {document});
  return c.result = Make();
}

void CatiaRecorder::SetSplineType(CadObject spline, std::int16_t type) {
  CadCall& c = Log("SetSplineType");
  c.objects = {spline};
  c.numbers = {static_cast<double>(type)};
  Require(c, {spline});
}

void CatiaRecorder::SetClosing(CadObject spline, std::int16_t closing) {
  CadCall& c = Log("SetClosing");
  c.objects = {spline};
  c.numbers = {static_cast<double>(closing)};
  Require(c, {spline});
}

void CatiaRecorder::AddPointWithConstraintExplicit(CadObject spline, CadObject point,
                                                   CadObject tangent, std::int16_t tangentNorm,
                                                   std::int16_t invertTangent, CadObject curvature,
                                                   std::int16_t curvatureRadius) {
  CadCall& c = Log("AddPointWithConstraintExplicit");
  c.objects = {spline, point, tangent, curvature};
  c.numbers = {static_cast<double>(tangentNorm), static_cast<double>(invertTangent),
               static_cast<double>(curvatureRadius)};
  Require(c, {spline, point});
}

CadObject CatiaRecorder::AddNewControlPoint(CadObject document, CadObject reference) {
  CadCall& c = Log("AddNewControlPoint");
  c.objects = {document, reference};
  Require(c, {document, reference});
  return c.result = Make();
}

void CatiaRecorder::AddControlPoint(CadObject spline, CadObject controlPoint) {
  CadCall& c = Log("AddControlPoint");
  c.objects = {spline, controlPoint};
  Require(c, {spline, controlPoint});
}

void CatiaRecorder::Update(CadObject document) {
  CadCall& c = Log("Update");
  c.objects = {document};
  Require(c, {document});
}

void CatiaRecorder::Release() { Log("Release"); }

// ---- Rhinoceros ----

void RhinoRecorder::CreateObject(const std::string& className) {
  CadCall& c = Log("CreateObject");
  c.texts = {className};
  if (!installed) Fail(c, err::kCannotCreateObject);
  Require(c);
  app_ = Make();
}

void RhinoRecorder::GetScriptObject() {
  CadCall& c = Log("GetScriptObject");
  Require(c, {app_});
  ++attempts_;
  if (scriptObjectAtAttempt <= 0 || attempts_ < scriptObjectAtAttempt) Fail(c, err::kAutomation);
  script_ = Make();
}

void RhinoRecorder::SetVisible(bool visible) {
  CadCall& c = Log("Visible");
  c.flags = {visible};
  Require(c, {app_});
}

int RhinoRecorder::UnitSystem() {
  Require(Log("UnitSystem"), {script_});
  return unitSystem;
}

void RhinoRecorder::AddPolyline(const std::vector<CadPoint>& points) {
  CadCall& c = Log("AddPolyline");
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
  return c.result = Make();
}

void RhinoRecorder::ZoomExtents(CadObject view, bool all) {
  CadCall& c = Log("ZoomExtents");
  c.objects = {view};
  c.flags = {all};
  Require(c, {script_, view});
}

void RhinoRecorder::Release() {
  Log("Release");
  app_ = script_ = kNothing;
}

std::vector<CadPoint> RhinoRecorder::Polyline(int k) const {
  std::vector<CadPoint> points;
  if (const CadCall* c = Find("AddPolyline", k))
    for (size_t i = 0; i + 2 < c->numbers.size(); i += 3)
      points.push_back({c->numbers[i], c->numbers[i + 1], c->numbers[i + 2]});
  return points;
}

// ---- SolidWorks ----

void SolidWorksRecorder::GetObject(const std::string& className) {
  CadCall& c = Log("GetObject");
  c.texts = {className};
  if (!running) Fail(c, err::kCannotCreateObject);
  Require(c);
  app_ = Make();
}

void SolidWorksRecorder::CreateObject(const std::string& className) {
  CadCall& c = Log("CreateObject");
  c.texts = {className};
  if (!installed) Fail(c, err::kCannotCreateObject);
  Require(c);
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

CadObject SolidWorksRecorder::NewPart() {
  CadCall& c = Log("NewPart");
  Require(c, {app_});
  documentOpen = true;
  selection = false;
  features.clear();
  planesMade_ = 0;
  return c.result = document_ = Make();
}

void SolidWorksRecorder::SetFrameState(CadObject document, int state) {
  CadCall& c = Log("FrameState");
  c.objects = {document};
  c.numbers = {static_cast<double>(state)};
  Require(c, {document});
}

bool SolidWorksRecorder::Select(const std::string& name) {
  static const char* const kStandard[] = {"Front", "Top", "Right",
                                          "Front Plane", "Top Plane", "Right Plane"};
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
  Require(c, {document});
  return Select(name);
}

bool SolidWorksRecorder::SelectByID(CadObject document, const std::string& name,
                                    const std::string& type, double x, double y, double z) {
  CadCall& c = Log("SelectByID");
  c.objects = {document};
  c.texts = {name, type};
  c.numbers = {x, y, z};
  Require(c, {document});
  return Select(name);
}

void SolidWorksRecorder::MakePlane() {
  // SolidWorks numbers a new plane after the planes the part already has.
  std::string name;
  do name = "Plane" + std::to_string(++planesMade_);
  while (std::find(features.begin(), features.end(), name) != features.end());
  features.push_back(name);
}

void SolidWorksRecorder::CreatePlaneAtOffset(CadObject document, double distance, int flip) {
  CadCall& c = Log("CreatePlaneAtOffset");
  c.objects = {document};
  c.numbers = {distance, static_cast<double>(flip)};
  Require(c, {document});
  if (!selection) Fail(c, err::kAutomation);
  MakePlane();
}

CadObject SolidWorksRecorder::CreatePlaneAtOffset3(CadObject document, double distance, bool flip,
                                                   bool throughLines) {
  CadCall& c = Log("CreatePlaneAtOffset3");
  c.objects = {document};
  c.numbers = {distance};
  c.flags = {flip, throughLines};
  Require(c, {document});
  if (!selection) Fail(c, err::kAutomation);
  MakePlane();
  CadObject o = c.result = Make();
  featureObjects_.push_back({o, features.back()});
  return o;
}

void SolidWorksRecorder::Select2(CadObject feature, bool append, int mark) {
  CadCall& c = Log("Select2");
  c.objects = {feature};
  c.flags = {append};
  c.numbers = {static_cast<double>(mark)};
  Require(c, {feature});
  for (const auto& [o, name] : featureObjects_)
    if (o == feature) selected = name;
  selection = true;
}

CadObject SolidWorksRecorder::FeatureByName(CadObject document, const std::string& name) {
  CadCall& c = Log("FeatureByName");
  c.objects = {document};
  c.texts = {name};
  Require(c, {document});
  if (std::find(features.begin(), features.end(), name) == features.end()) return kNothing;
  CadObject o = c.result = Make();
  featureObjects_.push_back({o, name});
  return o;
}

void SolidWorksRecorder::SetFeatureName(CadObject feature, const std::string& name) {
  CadCall& c = Log("Name");
  c.objects = {feature};
  c.texts = {name};
  Require(c, {feature});
  for (auto& [o, old] : featureObjects_)
    if (o == feature) {
      std::replace(features.begin(), features.end(), old, name);
      old = name;
    }
}

void SolidWorksRecorder::ClearSelection2(CadObject document, bool all) {
  CadCall& c = Log("ClearSelection2");
  c.objects = {document};
  c.flags = {all};
  Require(c, {document});
  selection = false;
  selected.clear();
}

void SolidWorksRecorder::InsertSketch(CadObject document) {
  CadCall& c = Log("InsertSketch");
  c.objects = {document};
  Require(c, {document});
  if (!selection) Fail(c, err::kAutomation);
}

void SolidWorksRecorder::SketchManagerInsertSketch(CadObject document, bool updateEditRebuild) {
  CadCall& c = Log("SketchManager.InsertSketch");
  c.objects = {document};
  c.flags = {updateEditRebuild};
  Require(c, {document});
  if (!selection) Fail(c, err::kAutomation);
  sketchPlanes.push_back(selected);
}

void SolidWorksRecorder::SketchSpline(CadObject document, int pointsToFollow, double x, double y,
                                      double z) {
  CadCall& c = Log("SketchSpline");
  c.objects = {document};
  c.numbers = {static_cast<double>(pointsToFollow), x, y, z};
  Require(c, {document});
}

void SolidWorksRecorder::CreateLineDB(CadObject document, double x1, double y1, double z1,
                                      double x2, double y2, double z2) {
  CadCall& c = Log("CreateLineDB");
  c.objects = {document};
  c.numbers = {x1, y1, z1, x2, y2, z2};
  Require(c, {document});
}

void SolidWorksRecorder::EditRebuild3(CadObject document) {
  CadCall& c = Log("EditRebuild3");
  c.objects = {document};
  Require(c, {document});
}

void SolidWorksRecorder::ViewZoomtofit2(CadObject document) {
  CadCall& c = Log("ViewZoomtofit2");
  c.objects = {document};
  Require(c, {document});
}

void SolidWorksRecorder::Release() {
  Log("Release");
  app_ = kNothing;
}

}  // namespace qw::platform
