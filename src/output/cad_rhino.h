#pragma once
// The Rhinoceros airfoil export (SendAirfoilToRhino): one polyline through the contour points
// in the model's XZ plane, plus a line across an open trailing edge, scaled to the chord and
// converted to the unit system of the model. ReachRhino is the way to Rhinoceros that the
// wing export shares.
#include <string>

#include "common/array.h"
#include "common/outcome.h"
#include "output/cad_export.h"
#include "platform/rhino_session.h"

namespace qw {

enum class RhinoVersion { V2, V3, V4, V5 };

// How one Rhinoceros version is reached.
struct RhinoReach {
  std::string className;          // the application class created
  std::string prompt;             // asked once before creating ("" for none)
  bool creationFailureEnds = false;  // a failure to create ends the export at once
};

// The airfoil export's table: class name and prompt of each version.
RhinoReach AirfoilRhinoReach(RhinoVersion version);

inline constexpr const char* kRhinoPromptTitle = "Quillworth";
inline constexpr int kRhinoAttempts = 20;
inline constexpr int kRhinoAttemptPauseMs = 500;
inline constexpr const char* kRhinoAirfoilFailure =
    "A problem was encountered.  If Rhinoceros isn't already open, please do so first.  This is "
    "especially important with Versions 4 and 5.  Note: Quillworth cannot export to 64-bit "
    "versions of Rhino.  Also, be sure to select the correct version of Rhino3D that you are "
    "using.";
// "Unable to grab Rhino Version 4's script interface. Please send an email to " and the
// support address.
std::string RhinoUnableToGrabMessage();

// Shows the version's prompt unless `promptShown` (then sets it), creates the application
// object and asks for its script object up to 20 times, 500 ms apart; when it never comes,
// says so. A failure to create passes unless `reach.creationFailureEnds`, when it is raised.
// Announces its failure modes to the session; the caller sets its own afterwards.
void ReachRhino(platform::RhinoSession& rhino, const RhinoReach& reach, bool& promptShown,
                CadHost& host);

// Sends the contour x/y (count in element 0, points 1..n in contour order, chord 1): chord in
// the dialog's unit, `unitMetres` metres per unit. Ok when Rhinoceros took everything; Failed
// when a call failed (the objects are released and the user has been told).
Outcome SendAirfoilToRhino(platform::RhinoSession& rhino, float chord, float unitMetres,
                           RhinoVersion version, bool& promptShown, const Array<float>& x,
                           const Array<float>& y, CadHost& host);

}  // namespace qw
