#pragma once
// What the hand-shaped builders keep between generations: the values of the last generation
// that succeeded. A box holding a value that cannot be used goes back to its kept value, and a
// window loaded again only to regenerate (the construction parameters changed after it was
// closed) starts from them, so the section does not fall back to the family's defaults.
#include <string>

#include "common/box_number.h"
#include "import/import_pipeline.h"

namespace qw {

// The parameters the Joukowsky window offers: its steppers, its parameter plot and its boxes
// all keep T and C within these.
inline constexpr double kJoukowskyThicknessMin = -1.0, kJoukowskyThicknessMax = 0.0;
inline constexpr double kJoukowskyCamberMin = 0.0, kJoukowskyCamberMax = 1.0;

// The Joukowsky window's inputs, as its boxes hold them (each box's number and its text).
struct JoukowskyInputs {
  BoxNumber Thickness = BoxNumberOf("-0.120");  // T, txtThickness (the load's text)
  BoxNumber Camber = BoxNumberOf("0.14");       // C, txtCamber
  bool Spline = false;                          // "Use Alt-Spline" selected instead of "Use Raw Points"
};

// The deformable window's inputs, as its boxes hold them.
struct DeformInputs {
  BoxNumber UpperX = BoxNumberOf("0.20"), UpperY = BoxNumberOf("0.06");    // Xmaxupper, Ymaxupper
  BoxNumber LowerX = BoxNumberOf("0.40"), LowerY = BoxNumberOf("-0.06");   // Xmaxlower, Ymaxlower
  BoxNumber CamberX = BoxNumberOf("0.40"), CamberY = BoxNumberOf("0.02");  // txtCamberX, txtCamberY
  BoxNumber TEHeight = BoxNumberOf("0.002");                               // txtTEHeight
  std::string Name = "New Airfoil Name Goes Here";                         // txtAirfoilName
  bool Elliptic = false;                           // the hidden chkElliptic
};

// What a path box holds while no file is chosen.
inline constexpr const char* kNoFileChosen = "999";

// The mix-and-match window's controls as a run reads them.
struct MixInputs {
  std::string UpperFile = kNoFileChosen;  // txtUpperFile
  std::string LowerFile = kNoFileChosen;  // txtLowerFile
  bool UpperSwitch = false;  // the first file gives its other surface, reversed and mirrored
  bool LowerSwitch = false;  // the same for the second file
  bool ForceThickness = false;
  BoxNumber NewThickness = BoxNumberOf("12.000");  // percent of chord, in (0, 50]
  ImportSpline Spline = ImportSpline::RSpline;
  bool AltNose = false;
  std::string Description = "My New Airfoil";
};

struct BuilderState {
  JoukowskyInputs joukowsky;
  DeformInputs deform;
  MixInputs mixnmatch;
  // The mix-and-match description box's text as it stands (not only as the last run read it):
  // the save's title while the type code is "MNM", with the window shown or hidden.
  std::string mixDescription;
};

}  // namespace qw
