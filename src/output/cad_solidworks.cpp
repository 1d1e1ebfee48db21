/*
 * Connects to a CAD session and draws an airfoil on a new reference plane. ReachSolidWorks
 * attaches to or starts the application and finds or makes a document, passing over every failure.
 * SendAirfoilToSolidWorks switches to stop-on-failure, adds and renames the plane, sketches the
 * spline and the closing line, then hands over to EndSolidWorksSend. SolidWorksSendFailed is the
 * shared path when any of those calls raises a QwError.
 */
#include "output/cad_solidworks.h"

#include <cmath>

namespace qw {

using platform::CadObject;
using platform::FailureMode;
using platform::kNothing;
using platform::SolidWorksSession;

SolidWorksDocuments ReachSolidWorks(SolidWorksSession& sw, CadHost& host) {
  // Skip mode holds for the whole reach, so each step below may fail without ending it.
  sw.SetFailureMode(FailureMode::Skip);
  // The running instance is tried first; a new one is created only when that attach fails.
  if (SkipFailure([&] { sw.GetObject(SolidWorksSession::kClassName); }))
    SkipFailure([&] { sw.CreateObject(SolidWorksSession::kClassName); });
  SkipFailure([&] { sw.SetVisible(true); });
  SkipFailure([&] { sw.SetUserControl(true); });
  SolidWorksDocuments d;
  SkipFailure([&] { d.document = sw.ActiveDoc(); });
  // Runs only when no document was active: a new part is made, taken as the document, and its
  // "Front" plane selected.
  sw.IfNothing(d.document, [&] {
    SkipFailure([&] { d.newPart = sw.NewPart(); });
    SkipFailure([&] { d.document = sw.ActiveDoc(); });
    SkipFailure([&] { sw.SetFrameState(d.document, 1); });
    SkipFailure([&] { sw.SelectByID2(d.newPart, "Front", "PLANE", 0, 0, 0, false, 0, kNothing, 0); });
    SkipFailure([&] { sw.SetFrameState(d.document, 1); });
  });
  host.doEvents();
  return d;
}

std::string SolidWorksPlaneName(platform::RandomSource& random) {
  // For example, a draw of 0.4567 gives floor(457.7) = 457, so the name is "Plane457".
  return "Plane" + std::to_string(static_cast<int>(std::floor(1000.0 * random.Draw() + 1.0)));
}

Outcome EndSolidWorksSend(platform::SolidWorksSession& sw, CadObject doc, CadHost& host) {
  sw.ViewZoomtofit2(doc);
  // Setting the frame state to 0, letting events through, and then setting it back to 1 makes the
  // window redraw its frame.
  sw.SetFrameState(doc, 0);
  host.doEvents();
  sw.SetFrameState(doc, 1);
  sw.Release();
  return Outcome::Ok();
}

Outcome SolidWorksSendFailed(platform::SolidWorksSession& sw, const QwError& e, const char* where,
                             CadHost& host) {
  SkipFailure([&] { sw.Release(); });
  host.dialogs.MsgBox(kSolidWorksPlaneOrFace, platform::Buttons::OK, platform::kMessageTitle,
                      platform::Icon::Critical);
  return Outcome::Failure(kSolidWorksPlaneOrFace, e.number(), where);
}

Outcome SendAirfoilToSolidWorks(SolidWorksSession& sw, float chord, float unitMetres,
                                const Array<float>& x, const Array<float>& y, CadHost& host) {
  // Called outside the try: failures while reaching are skipped, not reported as a failed send.
  SolidWorksDocuments d = ReachSolidWorks(sw, host);
  const CadObject doc = d.document;
  try {
    sw.SetFailureMode(FailureMode::Stop, kSolidWorksPlaneOrFace);
    sw.SelectByID(doc, "Plane1", "PLANE", 0, 0, 0);
    sw.CreatePlaneAtOffset(doc, 0.0, 0);
    const std::string name = SolidWorksPlaneName(host.random);
    // The new plane is looked up as "Plane1" and given the random name; when no such feature is
    // found, pending events are let through instead.
    CadObject feature = sw.FeatureByName(doc, "Plane1");
    if (!sw.IfSomething(feature, [&] { sw.SetFeatureName(feature, name); })) host.doEvents();
    sw.InsertSketch(doc);

    const int n = CadPointCount(x);
    const float s = chord * unitMetres;  // metres per chord, single precision
    // The second argument counts the points still to come: with n = 3, the calls pass 2, 1 and 0.
    for (int i = 1; i <= n; ++i) sw.SketchSpline(doc, n - i, x(i) * s, y(i) * s, 0.0);
    // The trailing-edge line only where the trailing edge is open: a line of no length is
    // a degenerate sketch entity.
    if (n >= 1 && (x(1) * s != x(n) * s || y(1) * s != y(n) * s))
      sw.CreateLineDB(doc, x(1) * s, y(1) * s, 0.0, x(n) * s, y(n) * s, 0.0);
    sw.EditRebuild3(doc);
    return EndSolidWorksSend(sw, doc, host);
  } catch (const QwError& e) {
    return SolidWorksSendFailed(sw, e, "SendAirfoilToSolidWorks", host);
  }
}

}  // namespace qw
