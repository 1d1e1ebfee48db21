#pragma once
// The wing's CAD exports: one section curve per station row of the built wing (root first),
// for the user to loft in the CAD program. Rhinoceros gets a polyline per section (and a line
// across an open trailing edge) in model units; SolidWorks a plane per row, offset from the
// chosen root plane by the row's buttline, with a sketch holding a spline through the section
// and its trailing-edge line, in metres. Both reach the program the way the airfoil exports do.
#include "common/outcome.h"
#include "output/cad_export.h"
#include "output/cad_rhino.h"
#include "platform/rhino_session.h"
#include "platform/solidworks_session.h"
#include "wing/wing_state.h"

namespace qw::wing {

inline constexpr double kFeetToMetres = 0.3048;
inline constexpr const char* kRhinoWingFailure =
    "A problem was encountered.  If Rhino3D isn't already open, please do so first.  This is "
    "especially important with Version 4.  Also, be sure to select the correct version of Rhino3D "
    "that you are using.";

// The wing export's versions: V3 creates "Rhino3.Application" without a prompt and ends at
// once when that fails; V4 and V5 create "Rhino4.Interface" / "Rhino5.Interface" after their
// prompt (once) and go on to the attempts when that fails.
RhinoReach WingRhinoReach(RhinoVersion version);

// SendWingToRhino. Ok when Rhinoceros took every section; Failed when a call failed (the
// objects are released and the user has been told).
Outcome SendWingToRhino(platform::RhinoSession& rhino, RhinoVersion version, bool& promptShown,
                        const WingState& wing, CadHost& host);

enum class RootPlane { Front, Top, Right };
const char* RootPlaneName(RootPlane plane);  // "Front Plane", "Top Plane", "Right Plane"

// SendWingToSolidWorks. Each row's sketch goes on the plane its creation returned. Ok when
// SolidWorks took everything; Failed when a call failed from the first plane on (the objects
// are released and the user has been told to select a plane or face).
Outcome SendWingToSolidWorks(platform::SolidWorksSession& sw, RootPlane root, const WingState& wing,
                             CadHost& host);

}  // namespace qw::wing
