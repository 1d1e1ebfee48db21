/*
 * Holds the captions, point layout and failure message of the CATIA export, and drives a CATIA
 * session through it. The export checks that CATIA is running, uses or adds a Part document, adds
 * a geometrical set named after the airfoil, adds one point per contour point and builds a spline
 * through references to those points. A failed call is counted instead of stopping the run, and
 * one message reports failures at the end.
 */
#include "output/cad_catia.h"

#include <vector>

namespace qw {

using platform::CadObject;
using platform::kNothing;

std::string CatiaReleaseCaption(int release) {
  return release == 1 ? "V5, R12 or newer" : "V5, R11 or older";
}

std::string CatiaViewCaption(int view) {
  return view == 1 ? "Front View" : view == 2 ? "Top View" : "Right Side";
}

platform::CadPoint CatiaPoint(float x, float y, float scale, int view) {
  // Single-precision products, as the values reach CATIA.
  const float xs = x * scale, ys = y * scale;
  // View 1 lays the contour in the Y-Z plane, view 2 in X-Y with y as -X, any other in X-Z with x
  // as -X; e.g. x 0.5 at chord 12 inches (scale 12 × 25.4 = 304.8) gives xs 152.4, so front view
  // (0, 152.4, ys).
  switch (view) {
    case 1: return {0.0, xs, ys};
    case 2: return {-ys, xs, 0.0};
    default: return {-xs, 0.0, ys};
  }
}

std::string CatiaFailureMessage(int release) {
  return "CATIA did not accept every step of the export.  The CATIA version chosen is \"" +
         CatiaReleaseCaption(release) +
         "\": if CATIA is of the other version, choose that one and push the SEND button "
         "again.  What CATIA accepted stays there.";
}

Outcome SendAirfoilToCATIA(platform::CatiaSession& catia, const CatiaExport& request,
                           const Array<float>& x, const Array<float>& y,
                           const std::string& airfoilName, CadHost& host) {
  using platform::CatiaSession;
  const char* kRoutine = "SendAirfoilToCATIA";
  // A failed GetObject means no session is running; even when the user starts CATIA the run is
  // cancelled, so SEND must be pushed again.
  if (SkipFailure([&] { catia.GetObject(CatiaSession::kClassName); })) {
    if (host.dialogs.MsgBox(kCatiaNotLoaded, platform::Buttons::OKCancel) ==
        platform::Answer::OK)
      SkipFailure([&] { catia.CreateObject(CatiaSession::kClassName); });
    return Outcome::Cancel(kRoutine);
  }

  // Every later failure is passed over so that CATIA keeps what it accepted; the user is
  // told once at the end.
  const std::string failure = CatiaFailureMessage(request.release);
  catia.SetFailureMode(platform::FailureMode::SkipThenReport, failure);
  int failures = 0;
  // skip counts each failed call; make returns kNothing when its call failed, and later calls then
  // receive kNothing.
  auto skip = [&](auto&& call) { failures += SkipFailure(call) ? 1 : 0; };
  auto make = [&](auto&& call) {
    CadObject o = kNothing;
    skip([&] { o = call(); });
    return o;
  };

  skip([&] { catia.SetVisible(true); });
  skip([&] { catia.SetUserControl(true); });
  CadObject doc = make([&] { return catia.ActiveDocument(); });
  // When no document is active a Part is added, and the active document is read again.
  catia.IfNothing(doc, [&] { skip([&] { catia.DocumentsAdd("Part"); }); });
  doc = make([&] { return catia.ActiveDocument(); });
  CadObject set = make([&] { return catia.HybridBodiesAdd(doc); });
  CadObject setReference = make([&] { return catia.CreateReferenceFromObject(doc, set); });

  host.showNotice();
  host.doEvents();

  skip([&] { catia.ChangeFeatureName(doc, setReference, airfoilName); });
  const int n = CadPointCount(x);
  const float scale = request.chord * request.unitMillimetres;
  // Sized n+1 so points[i] matches the contour's 1-based index; element 0 stays kNothing.
  std::vector<CadObject> points(static_cast<size_t>(n) + 1, kNothing);
  for (int i = 1; i <= n; ++i) {
    platform::CadPoint p = CatiaPoint(x(i), y(i), scale, request.view);
    points[i] = make([&] { return catia.AddNewPointCoord(doc, p.x, p.y, p.z); });
    skip([&] { catia.AppendHybridShape(set, points[i]); });
  }

  CadObject spline = make([&] { return catia.AddNewSpline(doc); });
  skip([&] { catia.SetSplineType(spline, 0); });
  skip([&] { catia.SetClosing(spline, 0); });
  for (int i = 1; i <= n; ++i) {
    CadObject reference = make([&] { return catia.CreateReferenceFromObject(doc, points[i]); });
    // Release 1 adds each reference straight to the spline; other releases first wrap it in a
    // control point.
    if (request.release == 1) {
      skip([&] { catia.AddPointWithConstraintExplicit(spline, reference, kNothing, -1, 1, kNothing, 0); });
    } else {
      CadObject control = make([&] { return catia.AddNewControlPoint(doc, reference); });
      skip([&] { catia.AddControlPoint(spline, control); });
    }
  }
  skip([&] { catia.AppendHybridShape(set, spline); });
  skip([&] { catia.Update(doc); });
  // A failed Release is not counted, so on its own it never makes the result a failure.
  SkipFailure([&] { catia.Release(); });
  host.closeNotice();

  if (failures == 0) return Outcome::Ok();
  host.dialogs.MsgBox(failure, platform::Buttons::OK, platform::kMessageTitle,
                      platform::Icon::Critical);
  return Outcome::Failure(failure, 0, kRoutine);
}

}  // namespace qw
