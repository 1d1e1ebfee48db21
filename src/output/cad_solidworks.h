#pragma once
// The SolidWorks airfoil export (SendAirfoilToSolidWorks): a reference plane at offset 0 from
// the plane or face selected in SolidWorks, a sketch on it with one spline through the contour
// points and a line across an open trailing edge, in metres. ReachSolidWorks is the way to
// SolidWorks (and to a new part when none is open) that the wing export shares.
#include <string>

#include "common/array.h"
#include "common/outcome.h"
#include "output/cad_export.h"
#include "platform/solidworks_session.h"

namespace qw {

inline constexpr const char* kSolidWorksPlaneOrFace =
    "Please select either a PLANE or a FACE so Quillworth knows where to draw the airfoil.";

struct SolidWorksDocuments {
  platform::CadObject document = platform::kNothing;  // the document to work on
  platform::CadObject newPart = platform::kNothing;   // the part made when none was open
};

// Attaches to SolidWorks or starts it, shows it, and takes the active document; when none is
// open, makes a new part and selects its plane "Front". Failures are passed over. Ends by
// letting pending window events through once.
SolidWorksDocuments ReachSolidWorks(platform::SolidWorksSession& sw, CadHost& host);

// "Plane" and a whole number from 1 to 1000 drawn from `random`.
std::string SolidWorksPlaneName(platform::RandomSource& random);

// The end of a send: the view fitted, the window's frame redrawn, the session released.
Outcome EndSolidWorksSend(platform::SolidWorksSession& sw, platform::CadObject doc, CadHost& host);
// A call that failed during a send: the session released, the user told to select a plane or
// face; `where` names the sending routine in the failure.
Outcome SolidWorksSendFailed(platform::SolidWorksSession& sw, const QwError& e, const char* where,
                             CadHost& host);

// Sends the contour x/y (count in element 0, points 1..n in contour order, chord 1): chord in
// the dialog's unit, `unitMetres` metres per unit. Ok when SolidWorks took everything; Failed
// when a call failed from the new plane on (the objects are released and the user has been
// told to select a plane or face).
Outcome SendAirfoilToSolidWorks(platform::SolidWorksSession& sw, float chord, float unitMetres,
                                const Array<float>& x, const Array<float>& y, CadHost& host);

}  // namespace qw
