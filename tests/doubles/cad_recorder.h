#pragma once
// The recording CAD sessions, for tests: every call is logged with its arguments, objects are
// numbered 1, 2, ... as they are made, and switches make the program absent, slow or
// unwilling the way the exports' failure paths expect. A call on an object that is nothing
// fails with 91, a call named in `failing` with 440; a failed call is logged too.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/catia_session.h"
#include "platform/rhino_session.h"
#include "platform/solidworks_session.h"

namespace qw::platform {

struct CadCall {
  std::string name;                // the member called, as the macro spells it ("Documents.Add")
  std::vector<double> numbers;     // numeric arguments (and a property's number), in order
  std::vector<std::string> texts;  // text arguments, in order
  std::vector<bool> flags;         // boolean arguments, in order
  std::vector<CadObject> objects;  // object arguments, in order (kNothing for nothing)
  CadObject result = kNothing;     // the object the call returned
  bool failed = false;
};

// The arguments of a call besides its objects.
struct CadArguments {
  std::vector<double> numbers{};
  std::vector<std::string> texts{};
  std::vector<bool> flags{};
};

// The log and the switches all recorders share.
class CadCallLog {
 public:
  std::vector<CadCall> calls;
  std::set<std::string> failing;  // members that always fail (440)
  struct Mode {
    FailureMode mode;
    std::string message;
  };
  std::vector<Mode> modes;        // the failure modes announced, in order

  int Count(const std::string& name) const;
  std::vector<std::string> Names() const;
  // The k-th call (from 0) of that name; nullptr when there are fewer.
  const CadCall* Find(const std::string& name, int k = 0) const;

 protected:
  CadCall& Log(std::string name);
  // Fails the call just logged with 91 when a target is nothing, with 440 when its member is
  // in `failing`.
  void Require(CadCall& call, std::initializer_list<CadObject> targets = {});
  [[noreturn]] void Fail(CadCall& call, int number);
  CadObject Make() { return ++lastObject_; }

  // Logs a call on `objects` with its other arguments, then requires the objects.
  CadCall& Call(std::string name, std::initializer_list<CadObject> objects, CadArguments args = {});
  // GetObject or CreateObject of the program's class: fails with 429 when the program cannot
  // be reached.
  void Reach(std::string name, const std::string& className, bool reachable);
  // A new object as the call's result.
  CadObject NewResult(CadCall& call) { return call.result = Make(); }

 private:
  CadObject lastObject_ = 0;
};

// A recorder of one program's session: the members every session has, answered from the log.
template <class Session>
class CadRecorder : public Session, public CadCallLog {
 public:
  void SetFailureMode(FailureMode mode, const std::string& message) override {
    modes.push_back({mode, message});
  }
  void IfNothing(CadObject o, const std::function<void()>& body) override {
    if (o == kNothing) body();
  }
  bool IfSomething(CadObject o, const std::function<void()>& body) override {
    if (o == kNothing) return false;
    body();
    return true;
  }
};

class CatiaRecorder : public CadRecorder<CatiaSession> {
 public:
  bool running = true;       // false: GetObject fails (CATIA is not loaded)
  bool documentOpen = true;  // false: no document until Documents.Add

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
  CadObject document_ = kNothing;
};

class RhinoRecorder : public CadRecorder<RhinoSession> {
 public:
  bool installed = true;           // false: CreateObject fails
  int scriptObjectAtAttempt = 1;   // GetScriptObject succeeds at this attempt (1..); 0 never
  int unitSystem = 2;              // the model's unit system code

  void CreateObject(const std::string& className) override;
  void GetScriptObject() override;
  void SetVisible(bool visible) override;
  int UnitSystem() override;
  void AddPolyline(const std::vector<CadPoint>& points) override;
  void AddLine(const CadPoint& start, const CadPoint& end) override;
  CadObject CurrentView() override;
  void ZoomExtents(CadObject view, bool all) override;
  void Release() override;

  // The points of the k-th AddPolyline call (from 0).
  std::vector<CadPoint> Polyline(int k = 0) const;

 private:
  CadObject app_ = kNothing, script_ = kNothing;
  int attempts_ = 0;
};

class SolidWorksRecorder : public CadRecorder<SolidWorksSession> {
 public:
  bool running = true;       // false: GetObject fails
  bool installed = true;     // false: CreateObject fails too
  bool documentOpen = true;  // false: ActiveDoc answers nothing until NewPart
  bool selection = true;     // the user has selected a plane or face in the open document
  std::string selected;      // the plane selected last by name or as a feature ("" for none)
  std::vector<std::string> sketchPlanes;  // the plane each SketchManager sketch was opened on
  // Features of the document by name; a plane made at an offset is added as "Plane" and
  // the next number no feature of the document has yet.
  std::vector<std::string> features;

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
  bool Select(const std::string& name);
  void MakePlane();
  CadObject app_ = kNothing, document_ = kNothing;
  int planesMade_ = 0;
  std::vector<std::pair<CadObject, std::string>> featureObjects_;
};

}  // namespace qw::platform
