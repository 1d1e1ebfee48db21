#pragma once
// The SolidWorks automation calls of the airfoil and wing exports, one method each, named
// after the member they call. The application object is the session's own; `document` is a
// part document the export took (ActiveDoc) or made (NewPart).
#include <string>

#include "platform/cad_session.h"

namespace qw::platform {

class SolidWorksSession : public CadSession {
 public:
  static constexpr const char* kClassName = "SldWorks.Application";

  // GetObject(, className): attaches to the running SolidWorks; raises 429 when none runs.
  virtual void GetObject(const std::string& className) = 0;
  // CreateObject(className): starts SolidWorks and takes its application object.
  virtual void CreateObject(const std::string& className) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetUserControl(bool userControl) = 0;
  // ActiveDoc: the active document, nothing when none is open.
  virtual CadObject ActiveDoc() = 0;
  // NewPart: a new part document, which becomes the active one.
  virtual CadObject NewPart() = 0;
  // document.ActiveView.FrameState := state.
  virtual void SetFrameState(CadObject document, int state) = 0;
  // document.Extension.SelectByID2(name, type, x, y, z, append, mark, callout, options);
  // the exports pass nothing as the callout.
  virtual bool SelectByID2(CadObject document, const std::string& name, const std::string& type,
                           double x, double y, double z, bool append, int mark,
                           CadObject callout, int options) = 0;
  // document.SelectByID(name, type, x, y, z).
  virtual bool SelectByID(CadObject document, const std::string& name, const std::string& type,
                          double x, double y, double z) = 0;
  // document.CreatePlaneAtOffset(distance, flip): a plane at that distance from the
  // selected plane or face.
  virtual void CreatePlaneAtOffset(CadObject document, double distance, int flip) = 0;
  // document.CreatePlaneAtOffset3(distance, flip, throughLines): the plane made, nothing
  // when SolidWorks made none.
  virtual CadObject CreatePlaneAtOffset3(CadObject document, double distance, bool flip,
                                         bool throughLines) = 0;
  // feature.Select2(append, mark): selects a feature the export holds (a plane it made).
  virtual void Select2(CadObject feature, bool append, int mark) = 0;
  // document.FeatureByName(name): the feature, nothing when there is none of that name.
  virtual CadObject FeatureByName(CadObject document, const std::string& name) = 0;
  // feature.Name := name.
  virtual void SetFeatureName(CadObject feature, const std::string& name) = 0;
  // document.ClearSelection2(all).
  virtual void ClearSelection2(CadObject document, bool all) = 0;
  // document.InsertSketch: opens a sketch on the selection.
  virtual void InsertSketch(CadObject document) = 0;
  // document.SketchManager.InsertSketch(updateEditRebuild).
  virtual void SketchManagerInsertSketch(CadObject document, bool updateEditRebuild) = 0;
  // document.SketchSpline(pointsToFollow, x, y, z): the call with 0 completes the spline.
  virtual void SketchSpline(CadObject document, int pointsToFollow, double x, double y,
                            double z) = 0;
  // document.CreateLineDB(x1, y1, z1, x2, y2, z2).
  virtual void CreateLineDB(CadObject document, double x1, double y1, double z1, double x2,
                            double y2, double z2) = 0;
  virtual void EditRebuild3(CadObject document) = 0;
  virtual void ViewZoomtofit2(CadObject document) = 0;
  // Releases every object of this export (documents, feature, application).
  virtual void Release() = 0;
};

}  // namespace qw::platform
