#pragma once
// The meanline engine: one run takes the current airfoil, resamples it, splits it into its
// surfaces and camber line at common chord stations, removes the camber on request, applies at
// most one mean-line action (a NACA 4, 5, 6/6A or custom line added, subtracted or put in place
// of the camber, or a plain flap), writes the result back as the current airfoil and names it.
// Points move vertically only; thickness is kept at every station.
//
// The run works on copies and writes the airfoil, the tool's state, the controls and the two
// settings slots only when it has succeeded: a failure (a box that holds no number, a camber
// file that cannot be used, a point count the arrays cannot take) leaves everything as it was,
// except that the pending action and de-camber request are consumed.
#include <string>

#include "common/box_number.h"
#include "settings/construction_params.h"
#include "settings/settings.h"
#include "common/outcome.h"

namespace qw {

struct CurrentAirfoil;
struct MeanlineState;

// The tool window's state fields, read and written by the engine.
struct MeanlineControls {
  std::string MeanlineActionCode = "0";  // txtCAMBER: "FLAP", "+CUST", "-N4", ...; else none
  bool CamberEstablished = false;        // chkCAMBER: the flap's base line has been captured
  bool Decamber = false;                 // chkDecamber: remove the camber in this run (one shot)
  bool Replace = true;                   // optCamberReplace selected (else optCamberAdd)
  std::string OldName;                   // txtOldName: the airfoil's name when the tool opened
  std::string ModName;                   // txtModName: the name of the modified airfoil
  std::string CustomTitle = "Empty: File not imported yet!";  // txtCamberNameCUSTOM
};

// The tool window's parameter boxes (each box's number, read by the locale's rules, and its
// text, which the names and labels quote) and ticks; defaults are the window's initial values.
struct MeanlineParams {
  BoxNumber CamberHEIGHTn4 = BoxNumberOf("2"), CamberLOCATIONn4 = BoxNumberOf("40");  // percent of chord
  BoxNumber CamberHeightn5 = BoxNumberOf("2"), CamberLocationn5 = BoxNumberOf("15");  // first digit; % chord
  bool Reflex = false;                                                                // chkReflex
  BoxNumber CL = BoxNumberOf("0.2"), Meanline = BoxNumberOf("1.0");                   // design CL; parameter a
  bool Modified6A = false, ByTenths = false;                                          // chk6A, chkByTenths
  std::string CamberImportFileName;  // camber file of "+CUST"/"-CUST"
  BoxNumber FlapX = BoxNumberOf("75"), FlapAngle = BoxNumberOf("0");  // hinge, % chord; degrees, TE down
};

// The flap boxes take the ranges of the flap's geometry: the hinge lies on the chord (percent of
// chord), and the deflection (degrees) stays short of a right angle, where the shear, its
// tangent, grows without bound.
enum class FlapBox { Hinge, Deflection };
inline constexpr double kFlapHingeMin = 0, kFlapHingeMax = 100, kFlapDeflectionMax = 89;
// The box's number, when it holds a number within the box's range.
bool FlapBoxValue(FlapBox box, const BoxNumber& entry, double& value);
// The range a box takes, as a sentence: "The hinge point must be a number from 0 to 100
// (percent of chord)."
std::string FlapBoxRange(FlapBox box);

// The fewest points a run makes: every run resamples the contour the last one wrote, and the
// resampling needs four points, so an odd count of at least five keeps every later run possible.
inline constexpr int kMinMeanlinePoints = 5;

// One run. pointCount is the construction parameters' number-of-points box; its number's whole part
// is the resampled point count (odd, 5..1005; any other count is refused with a message naming
// the range, and nothing changes). A current airfoil of fewer than four points is refused too,
// and so is a flap whose box holds no number in its range. pointDistribution places the
// resampled points; a slot that holds no whole number fails the run with its error (13 or 6),
// one outside the list with the resampler's. airfoilParams receives PointCount and, after an
// action, AirfoilName.
Outcome ModifyMeanline(CurrentAirfoil& airfoil, MeanlineState& state, SettingsArray& airfoilParams,
                       MeanlineControls& controls, const MeanlineParams& params,
                       const BoxNumber& pointCount, const PointDistributionInput& pointDistribution);

// The family's part of an action's name, behind " +" or " -": "N4(24XX)", "N5(230XX)",
// "N6(6x-2xx, A=1.0) ". Error 13 when a box holds no number.
std::string Naca4Suffix(const MeanlineParams& p);
std::string Naca5Suffix(const MeanlineParams& p);
std::string Naca6Suffix(const MeanlineParams& p);

}  // namespace qw
