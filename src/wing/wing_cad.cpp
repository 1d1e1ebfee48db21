/*
 * Sends each built station's section contour to a CAD session, one curve per row from the root
 * outwards. The Rhino path reaches the session for the chosen version through WingRhinoReach and
 * ReachRhino, draws polylines in model units and releases it. The other path reaches its document
 * first. Then, for each row, it makes an offset plane, a sketch with a spline and a closing line,
 * and rebuilds, finishing through EndSolidWorksSend. Both put the session into Stop mode so that a
 * failed call throws a QwError, which is caught here.
 */
#include "wing/wing_cad.h"

#include <vector>

#include "output/cad_solidworks.h"
#include "wing/span_slice.h"

namespace qw::wing {

using platform::CadObject;
using platform::CadPoint;
using platform::FailureMode;
using platform::kNothing;

RhinoReach WingRhinoReach(RhinoVersion version) {
  auto prompt = [](const char* v) {
    return std::string("Is Rhino ") + v +
           " already open?  Please open it before pushing the OK button.  You will only get this prompt once.";
  };
  switch (version) {
    case RhinoVersion::V2:
    // V2 is handled exactly as V3.
    case RhinoVersion::V3: return {"Rhino3.Application", "", true};
    case RhinoVersion::V4: return {"Rhino4.Interface", prompt("V4"), false};
    case RhinoVersion::V5: break;
  }
  // V5, and any value outside the enum, falls through to the V5 entry.
  return {"Rhino5.Interface", prompt("V5"), false};
}

Outcome SendWingToRhino(platform::RhinoSession& rhino, RhinoVersion version, bool& promptShown,
                        const WingState& w, CadHost& host) {
  try {
    rhino.SetFailureMode(FailureMode::Stop, kRhinoWingFailure);
    ReachRhino(rhino, WingRhinoReach(version), promptShown, host);
    // Set again once the session is reached, so the drawing calls run under Stop with the wing's
    // message whatever ReachRhino left in place.
    rhino.SetFailureMode(FailureMode::Stop, kRhinoWingFailure);
    rhino.SetVisible(true);
    // Converts feet to metres, then to the document's unit system: a point at 1 ft becomes 0.3048
    // times the model-scale factor.
    const double k = kFeetToMetres * platform::RhinoModelScale(rhino.UnitSystem());
    const int n = WingSectionCount(w);
    // Model X aft from the root quarter chord, Y along the span, Z up.
    auto at = [&](int s, int i) {
      return CadPoint{-w.WingSectionX(s, i) * k, w.WingSectionZ(s, i) * k, w.WingSectionY(s, i) * k};
    };
    for (int s = 0; s <= w.WingStationLast; ++s) {
      std::vector<CadPoint> points;
      // Sends points 1..n; element 0 is not sent.
      for (int i = 1; i <= n; ++i) points.push_back(at(s, i));
      rhino.AddPolyline(points);
      // The closing line is added only when the first and last points differ in section Y, that
      // is, when the trailing edge is open.
      if (n >= 1 && w.WingSectionY(s, n) != w.WingSectionY(s, 1)) rhino.AddLine(at(s, 1), at(s, n));
    }
    rhino.ZoomExtents(rhino.CurrentView(), true);
    rhino.SetVisible(true);
    rhino.Release();
    return Outcome::Ok();
  } catch (const QwError& e) {
    // Errors from the release are swallowed, so the original error's number is the one reported.
    SkipFailure([&] { rhino.Release(); });
    host.dialogs.MsgBox(kRhinoWingFailure, platform::Buttons::OK, platform::kMessageTitle, platform::Icon::Critical);
    return Outcome::Failure(kRhinoWingFailure, e.number(), "SendWingToRhino");
  }
}

const char* RootPlaneName(RootPlane plane) {
  switch (plane) {
    case RootPlane::Front: return "Front Plane";
    case RootPlane::Top: return "Top Plane";
    case RootPlane::Right: break;
  }
  return "Right Plane";
}

Outcome SendWingToSolidWorks(platform::SolidWorksSession& sw, RootPlane root, const WingState& w,
                             CadHost& host) {
  // The document is reached before the try, so a failure there is not handled by this catch.
  const CadObject doc = ReachSolidWorks(sw, host).document;
  try {
    sw.SetFailureMode(FailureMode::Stop, kSolidWorksPlaneOrFace);
    const int n = WingSectionCount(w);
    auto m = [](float v) { return v * kFeetToMetres; };
    for (int s = 0; s <= w.WingStationLast; ++s) {
      // The root plane is selected afresh for each row, because the selection is cleared after
      // every plane and sketch.
      sw.SelectByID2(doc, RootPlaneName(root), "PLANE", 0, 0, 0, false, 0, kNothing, 0);
      // The offset is the row's section Z at point 1, converted to metres.
      const CadObject plane = sw.CreatePlaneAtOffset3(doc, m(w.WingSectionZ(s, 1)), false, true);
      sw.ClearSelection2(doc, true);
      // The plane just made, as SolidWorks returned it: its name depends on the planes the
      // part had before.
      sw.Select2(plane, false, 0);
      sw.SketchManagerInsertSketch(doc, true);
      sw.ClearSelection2(doc, true);
      for (int i = 1; i <= n; ++i)
        sw.SketchSpline(doc, n - i, m(w.WingSectionX(s, i)), m(w.WingSectionY(s, i)), m(w.WingSectionZ(s, i)));
      if (n >= 1)
        sw.CreateLineDB(doc, m(w.WingSectionX(s, 1)), m(w.WingSectionY(s, 1)), m(w.WingSectionZ(s, n)),
                        m(w.WingSectionX(s, n)), m(w.WingSectionY(s, n)), m(w.WingSectionZ(s, n)));
      sw.EditRebuild3(doc);
      sw.ClearSelection2(doc, true);
    }
    return EndSolidWorksSend(sw, doc, host);
  } catch (const QwError& e) {
    // Hands release and the user message to the shared handler, tagged with this routine's name.
    return SolidWorksSendFailed(sw, e, "SendWingToSolidWorks", host);
  }
}

}  // namespace qw::wing
