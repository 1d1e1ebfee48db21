#pragma once
// The CATIA V5 automation calls of the airfoil export, one method each, named after the
// member they call. `document` is the document the export works on; its part, hybrid shape
// factory and hybrid bodies are reached through it (document.Part.HybridShapeFactory...).
#include <cstdint>
#include <string>

#include "platform/cad_session.h"

namespace qw::platform {

class CatiaSession : public CadSession {
 public:
  static constexpr const char* kClassName = "CATIA.Application";

  // GetObject(, className): attaches to the running CATIA; raises 429 when none runs.
  virtual void GetObject(const std::string& className) = 0;
  // CreateObject(className): starts CATIA; the object is released at once.
  virtual void CreateObject(const std::string& className) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetUserControl(bool userControl) = 0;
  // ActiveDocument: the active document, nothing when no document is open.
  virtual CadObject ActiveDocument() = 0;
  // Documents.Add(type): a new document, which becomes the active one.
  virtual CadObject DocumentsAdd(const std::string& type) = 0;
  // document.Part.HybridBodies.Add(): a new geometrical set.
  virtual CadObject HybridBodiesAdd(CadObject document) = 0;
  // document.Part.CreateReferenceFromObject(object).
  virtual CadObject CreateReferenceFromObject(CadObject document, CadObject object) = 0;
  // document.Part.HybridShapeFactory.ChangeFeatureName(reference, name).
  virtual void ChangeFeatureName(CadObject document, CadObject reference,
                                 const std::string& name) = 0;
  // document.Part.HybridShapeFactory.AddNewPointCoord(x, y, z), millimetres.
  virtual CadObject AddNewPointCoord(CadObject document, double x, double y, double z) = 0;
  // set.AppendHybridShape(shape).
  virtual void AppendHybridShape(CadObject set, CadObject shape) = 0;
  // document.Part.HybridShapeFactory.AddNewSpline().
  virtual CadObject AddNewSpline(CadObject document) = 0;
  virtual void SetSplineType(CadObject spline, std::int16_t type) = 0;
  virtual void SetClosing(CadObject spline, std::int16_t closing) = 0;
  // spline.AddPointWithConstraintExplicit(point, tangent, tangentNorm, invertTangent,
  // curvature, curvatureRadius); the export passes nothing for the two directions.
  virtual void AddPointWithConstraintExplicit(CadObject spline, CadObject point,
                                              CadObject tangent, std::int16_t tangentNorm,
                                              std::int16_t invertTangent, CadObject curvature,
                                              std::int16_t curvatureRadius) = 0;
  // document.Part.HybridShapeFactory.AddNewControlPoint(reference).
  virtual CadObject AddNewControlPoint(CadObject document, CadObject reference) = 0;
  // spline.AddControlPoint(controlPoint).
  virtual void AddControlPoint(CadObject spline, CadObject controlPoint) = 0;
  // document.Part.Update.
  virtual void Update(CadObject document) = 0;
  // Releases every object of this export.
  virtual void Release() = 0;
};

}  // namespace qw::platform
