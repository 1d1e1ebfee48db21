#pragma once
// The CATIA airfoil export (SendAirfoilToCATIA): one point per contour point in a new
// geometrical set named after the airfoil, and one open spline through them, scaled to the
// chord in millimetres and laid in one of three orientations.
#include <string>

#include "common/array.h"
#include "common/outcome.h"
#include "output/cad_export.h"
#include "platform/catia_session.h"

namespace qw {

struct CatiaExport {
  float chord = 12.0f;
  float unitMillimetres = 25.4f;  // CadUnitMillimetres of the chosen unit
  int release = 1;                // 1 "V5, R12 or newer"; any other "V5, R11 or older"
  int view = 1;                   // 1 Front View, 2 Top View, any other Right Side
};

// The captions of the release and view options.
std::string CatiaReleaseCaption(int release);
std::string CatiaViewCaption(int view);

// Contour point (x, y) at `scale` millimetres per chord, laid out by the view code.
platform::CadPoint CatiaPoint(float x, float y, float scale, int view);

inline constexpr const char* kCatiaNotLoaded =
    "CATIA is not loaded.  Push OK to start CATIA or Cancel to cancel.  Once CATIA is loaded, "
    "push the SEND button again.";
// The message after calls that CATIA rejected, naming the release chosen.
std::string CatiaFailureMessage(int release);

// Sends the contour x/y (count in element 0, points 1..n in contour order, chord 1) with the
// geometrical set named `airfoilName`. Ok: the airfoil was sent. Cancelled: CATIA was not
// running (the user was asked whether to start it). Failed: CATIA rejected some calls; what
// it accepted stays there and the user has been told once.
Outcome SendAirfoilToCATIA(platform::CatiaSession& catia, const CatiaExport& request,
                           const Array<float>& x, const Array<float>& y,
                           const std::string& airfoilName, CadHost& host);

}  // namespace qw
