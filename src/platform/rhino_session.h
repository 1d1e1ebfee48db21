#pragma once
// The Rhinoceros automation calls of the airfoil and wing exports, one method each, named
// after the member they call. The application object and its script object are the
// session's own: there is one of each per export.
#include <string>
#include <vector>

#include "platform/cad_session.h"

namespace qw::platform {

// The factor that turns metres into the unit of a Rhinoceros model, by the model's unit
// system code: 2 millimetres 1000, 3 centimetres 100, 4 metres 1, 8 inches 39.3700787,
// 9 feet 3.2808399, any other code 1.
double RhinoModelScale(int unitSystem);
// The codes that have a factor of their own, in that order (for writing the table).
inline constexpr int kRhinoUnitSystems[] = {2, 3, 4, 8, 9};

class RhinoSession : public CadSession {
 public:
  // CreateObject(className): the application object of that version, attached to the
  // running Rhinoceros or starting one; raises 429 when it cannot be made.
  virtual void CreateObject(const std::string& className) = 0;
  // application.GetScriptObject: raises while Rhinoceros is not ready (or there is no
  // application object).
  virtual void GetScriptObject() = 0;
  // application.Visible := visible.
  virtual void SetVisible(bool visible) = 0;
  // script.UnitSystem: the model's unit system code.
  virtual int UnitSystem() = 0;
  // script.AddPolyline(points): one polyline through the points in order.
  virtual void AddPolyline(const std::vector<CadPoint>& points) = 0;
  // script.AddLine(start, end).
  virtual void AddLine(const CadPoint& start, const CadPoint& end) = 0;
  // script.CurrentView: the active view (its name).
  virtual CadObject CurrentView() = 0;
  // script.ZoomExtents(view, all).
  virtual void ZoomExtents(CadObject view, bool all) = 0;
  // Releases the script object and the application object.
  virtual void Release() = 0;
};

}  // namespace qw::platform
