#pragma once
// What the meanline tool window's own controls do to its boxes, free of the window: the
// parameter steppers with their limits and couplings, the designation boxes they rebuild, the
// "Change by 0.01" and "Modified 6A Series" ticks, the flap steppers, and DE-CAMBER's name.
// The parameter boxes are locked against typing, so they always hold numbers; the two flap
// boxes take typing, and a text there that is no number is reported and reset.
#include <string>

#include "tools/meanline_engine.h"

namespace qw {

inline constexpr const char* kMeanlineCaption =
    "Meanline Modification Tool  &  Flap Simulator  (VERSION 6.1)";
inline constexpr const char* kFlapTabNotice =
    "The CL_Max prediction routines are invalid for flapped airfoils.  Therefore, CL_Max "
    "prediction and/or nonlinearity correction is disabled while the Flap Simulation tool is "
    "open.  Any Lift Coefficients above 2 may be unreasonable.  To re-enable the CL_Max "
    "prediction, close the Flap Simulation window.";
inline constexpr const char* kFlapClosedNotice =
    "The CL_Max prediction routines have been re-enabled by closing the flap simulator.";
inline constexpr const char* kRevertWithoutAirfoil =
    "Something has gone wrong.  Close the Camber tool and regenerate an airfoil..";
inline constexpr const char* kDecamberSuffix = " -CAMBER ";

enum class MeanlineStepper {
  HeightUpN4, HeightDownN4, LocationUpN4, LocationDownN4,
  DigitUpN5, DigitDownN5, LocationUpN5, LocationDownN5,
  CLUpN6, CLDownN6, MeanlineUpN6, MeanlineDownN6,
};

// One click. The value steps only while its test on the value before the step holds; the NACA
// 4 boxes leave and reach zero camber together; after a first-digit step of the NACA 5 line the
// reflex box is enabled only for the digit 2 (and cleared otherwise). Returns whether the
// reflex box is enabled afterwards.
bool StepMeanlineParam(MeanlineStepper s, MeanlineParams& p, bool reflexEnabled);

// The designation boxes: "NACA 24xx MEANLINE", "NACA 230xx MEANLINE",
// "NACA 6x-2xx,  A=1.0 MEANLINE" (bracketed lift coefficient "(10)" for 1, below 0 or by
// hundredths; "6xA" for the modified 6A series).
std::string LabelN4(const MeanlineParams& p);
std::string LabelN5(const MeanlineParams& p);
std::string LabelN6(const MeanlineParams& p);

// "Change by 0.01": the lift coefficient rewritten in "0.00" when ticked, "0.0" when cleared.
void SetByHundredths(MeanlineParams& p, bool ticked);
// "Modified 6A Series": a becomes 0.8 either way (the a steppers are disabled while ticked).
void SetModified6A(MeanlineParams& p, bool ticked);

enum class FlapStepper { HingeLeft, HingeRight, DeflectionUp, DeflectionDown };
enum class FlapStep { Taken, AtLimit, Refused };
// One click with the step of the stepper's option (1 or 5): hinge within 70..95 percent of
// chord, deflection within -20..20 degrees from the start values. A box that holds no number
// within the range of its geometry (FlapBoxValue) is reset to its initial value ("75" or "0")
// and reported (Refused); the caller shows FlapBoxMessage. Only a step taken runs the flap.
FlapStep StepFlap(FlapStepper s, bool byOnes, MeanlineParams& p);
// The box's range and its reset ("... It has been reset to 75.").
std::string FlapBoxMessage(FlapStepper s);

// DE-CAMBER's name: " -CAMBER " appended unless the name already holds " -CAMBER".
std::string DecamberName(const std::string& modName);

}  // namespace qw
