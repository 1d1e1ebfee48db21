#pragma once
// The construction parameters that every airfoil generator shares, without their window: the
// number-of-points check, the point distribution as the generators take it, the load of the
// window's controls from the settings (with its failure path), the thickness steps and the
// enabled-state rules other windows switch.
#include <optional>
#include <string>

#include "common/box_number.h"
#include "common/outcome.h"
#include "settings/settings.h"

namespace qw {

// ---- number of points ----------------------------------------------------------------------

constexpr int kDefaultPointCount = 71;
constexpr int kMinPointCount = 3;    // one point per surface and the leading edge
constexpr int kMaxPointCount = 999;  // three characters; the contour arrays hold 1005

struct PointCountCheck {
  enum Verdict { Accepted, NotANumber, NotOddInteger, OutOfRange } verdict = Accepted;
  int count = kDefaultPointCount;  // the accepted count, or 71
  std::string message;             // empty when accepted
  std::string title;
  bool critical = false;           // the critical-error icon
};

// The Enter check of the number-of-points box: odd whole numbers from 3 to 999 pass; anything
// else is answered by its message and replaced by 71.
PointCountCheck CheckPointCount(const std::string& text);

// ---- point distribution --------------------------------------------------------------------

constexpr int kPointDistributionItems = 4, kThicknessItems = 3, kMethodItems = 2,
              kNormalizeItems = 2;
extern const char* const kPointDistributionNames[kPointDistributionItems];

// The PointDistribution slot, read once for a generator or tool. The slot is taken as a whole
// number rounded half to even (as the construction window's list shows it); a whole number
// 0..3 is the code of the stations (see kPointDistributionNames). Anything else gives code -1,
// which every station layout and resampler refuses, and a failed outcome whose error number
// says why: 13 for a text that is no number, 6 for a number beyond any whole number (NaN too),
// 380 for a whole number outside the list. Nothing is converted unchecked.
struct PointDistributionInput {
  int code = 0;
  Outcome outcome;
  bool ok() const { return outcome.ok(); }
  // Whether the slot holds a whole number, in the list or not.
  bool WholeNumber() const { return ok() || outcome.errorNumber == err::kInvalidPropertyValue; }
  // For the readers that take the slot as a whole number first: raises the error that read
  // raises (13 or 6) when the slot holds none; a whole number outside the list passes as -1.
  void RaiseUnlessWholeNumber() const;
};
PointDistributionInput PointDistributionFrom(const SettingsArray& airfoilParams);

// ---- the window's load ---------------------------------------------------------------------
extern const char* const kThicknessStepNames[kThicknessItems];
extern const char* const kConstructionMethodNames[kMethodItems];
extern const char* const kNormalizeNames[kNormalizeItems];

struct ConstructionControls {
  int pointDistribution = 0;
  int thicknessIncrement = 0;
  int constructionMethod = 0;
  int normalized = 0;
  bool circles = false;
  bool camber = false;
  std::string nop = "71";
  bool failed = false;  // a step failed and the five slots were reset
};

// The control values the load sets from the slots, step by step. When a step fails (a slot
// that is no number, an index outside its list, a point count that is no valid count) the
// distribution, thickness step, normalisation and method slots become 0 and the point count
// 71, all five at once, and the failed step is done again; steps already done stay.
ConstructionControls LoadConstructionControls(SettingsArray& airfoilParams);

// ---- thickness step ------------------------------------------------------------------------

// The step of the thickness buttons: 1, 0.1 or 0.01 by list index; anything else gives the
// first step.
double ThicknessStepFor(int listIndex);

// ---- the window's values for the other windows ---------------------------------------------

// What the construction-parameters window's boxes hold, as the generators and tools read them.
struct ConstructionBoxes {
  std::string PointCountText = "71";  // txtNOP as it stands: checked only on Enter
  int ThicknessIncrement = 0;         // cmbThicknessIncrements' row (-1 none): the step, and
                                      // how the NACA 6 designation writes the thickness
  double ThicknessStep() const { return ThicknessStepFor(ThicknessIncrement); }
  BoxNumber PointCount() const { return BoxNumberOf(PointCountText); }
};

// The window keeps its boxes' values here (in the workspace) on its load and on every change,
// and clears them when it unloads, so no other window loads or finds it to read a control.
struct ConstructionState {
  std::optional<ConstructionBoxes> boxes;  // empty while the window is not loaded
  // The hidden "RhinoOpenAirfoil": the airfoil's Rhinoceros export has asked once whether to
  // open Rhinoceros. Cleared at the window's load and unload, so a new family asks again.
  bool RhinoOpenAirfoil = false;
};

// The boxes' values: the window's while it is loaded, else those its load would show (from
// the slots, as LoadConstructionControls reads them, without writing the slots).
ConstructionBoxes ConstructionBoxesOf(const ConstructionState& state, const SettingsArray& airfoilParams);

// ---- enabled-state rules -------------------------------------------------------------------

enum class ConstructionRule {
  ImportLoad,          // load of the import window
  RawPoints,           // "Use Raw Points" of the import, mix-and-match and stored-airfoil windows
  JoukowskyRawPoints,  // "Use Raw Points" of the Joukowsky window
  SplineOption,        // a spline option of the import, Joukowsky, mix-and-match, stored airfoils
  StoredCompress,      // compressing the expanded stored-airfoil view back to the list
};

// The Enabled state each rule gives the six controls; nullopt leaves a control unchanged.
struct ConstructionEnabled {
  std::optional<bool> chkCAMBER, txtNOP, cmbPointDistribution, cmbConstructionMethod,
      cmbNormalized, cmbThicknessIncrements;
};
ConstructionEnabled EnabledStatesFor(ConstructionRule rule);

}  // namespace qw
