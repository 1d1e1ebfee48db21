/*
 * Drives a CAD scripting session to draw an airfoil contour. AirfoilRhinoReach picks the
 * application class and the one-time prompt for a version. ReachRhino creates the application and
 * polls for its script object. SendAirfoilToRhino then switches the session to stop on failure,
 * draws the scaled polyline and the trailing-edge line, and releases the session. Any QwError
 * raised along the way ends in one critical message and a failed Outcome.
 */
#include "output/cad_rhino.h"

#include <vector>

#include "common/constants.h"

namespace qw {

using platform::CadPoint;
using platform::FailureMode;

RhinoReach AirfoilRhinoReach(RhinoVersion version) {
  auto prompt = [](const std::string& v) {
    return "Is Rhino " + v +
           " already open?  Please open it before pushing the OK button.  You will only get "
           "this prompt once.";
  };
  // V5, and any value outside the four enumerators, falls through to the entry after the switch.
  // Every entry here leaves creationFailureEnds false, so a failed creation is passed over.
  switch (version) {
    case RhinoVersion::V2: return {"Rhino.Application", prompt("V2"), false};
    case RhinoVersion::V3: return {"Rhino3.Application", prompt("V3"), false};
    case RhinoVersion::V4: return {"Rhino4.Application", prompt("V4"), false};
    case RhinoVersion::V5: break;
  }
  return {"Rhino5.Interface", prompt("V5 (non-64-bit)"), false};
}

std::string RhinoUnableToGrabMessage() {
  return std::string("Unable to grab Rhino Version 4's script interface. Please send an email to ") +
         kSupportAddress;
}

void ReachRhino(platform::RhinoSession& rhino, const RhinoReach& reach, bool& promptShown,
                CadHost& host) {
  // `promptShown` belongs to the caller, so the prompt appears once per flag, across exports, not
  // once per call.
  if (!reach.prompt.empty() && !promptShown) {
    host.dialogs.MsgBox(reach.prompt, platform::Buttons::OK, kRhinoPromptTitle);
    promptShown = true;
  }
  // With creationFailureEnds, the failure mode is switched to Skip only after creating, so a
  // creation failure is raised under whatever mode the caller set.
  if (reach.creationFailureEnds) {
    rhino.CreateObject(reach.className);
    rhino.SetFailureMode(FailureMode::Skip);
  } else {
    rhino.SetFailureMode(FailureMode::Skip);
    host.doEvents();
    SkipFailure([&] { rhino.CreateObject(reach.className); });
  }
  // Rhinoceros gives its script object only once it is ready.
  bool got = false;
  // The wait is at most 20 attempts of 500 ms each, about 10 s; SkipFailure returns true when the
  // call failed.
  for (int attempt = 0; attempt < kRhinoAttempts && !got; ++attempt) {
    got = !SkipFailure([&] { rhino.GetScriptObject(); });
    if (!got) host.sleeper.Sleep(kRhinoAttemptPauseMs);
  }
  if (!got) host.dialogs.MsgBox(RhinoUnableToGrabMessage(), platform::Buttons::OK, kRhinoPromptTitle);
}

Outcome SendAirfoilToRhino(platform::RhinoSession& rhino, float chord, float unitMetres,
                           RhinoVersion version, bool& promptShown, const Array<float>& x,
                           const Array<float>& y, CadHost& host) {
  try {
    // ReachRhino leaves the session in Skip mode, so Stop is set again afterwards; the first call
    // covers the prompt and creation.
    rhino.SetFailureMode(FailureMode::Stop, kRhinoAirfoilFailure);
    ReachRhino(rhino, AirfoilRhinoReach(version), promptShown, host);
    rhino.SetFailureMode(FailureMode::Stop, kRhinoAirfoilFailure);
    rhino.SetVisible(true);
    // chord × unit in single precision, then the model's factor.
    const double k = static_cast<double>(chord * unitMetres) * platform::RhinoModelScale(rhino.UnitSystem());
    const int n = CadPointCount(x);
    std::vector<CadPoint> points;
    // The contour's y becomes Z, so the outline lies in the XZ plane.
    for (int i = 1; i <= n; ++i) points.push_back({x(i) * k, 0.0, y(i) * k});
    rhino.AddPolyline(points);
    // Openness is judged on y alone: ends that differ only in x get no closing line.
    if (n >= 1 && y(n) != y(1)) rhino.AddLine(points.front(), points.back());
    rhino.SetVisible(true);
    rhino.Release();
    return Outcome::Ok();
  } catch (const QwError& e) {
    // Releasing inside SkipFailure keeps a second failure from escaping the handler.
    SkipFailure([&] { rhino.Release(); });
    host.dialogs.MsgBox(kRhinoAirfoilFailure, platform::Buttons::OK, platform::kMessageTitle,
                        platform::Icon::Critical);
    return Outcome::Failure(kRhinoAirfoilFailure, e.number(), "SendAirfoilToRhino");
  }
}

}  // namespace qw
