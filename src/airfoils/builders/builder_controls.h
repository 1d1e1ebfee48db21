#pragma once
// What the Joukowsky and deformable windows' own controls do to their boxes, free of any
// window: the steppers with their limits and couplings, the click in the Joukowsky parameter
// plot, the fixed-value buttons and the drags in the deformable window's two pictures. A box
// whose text is no number is left as it is; the generation that follows puts it back.
#include <string>
#include <vector>

#include "airfoils/builders/builders_state.h"
#include "settings/settings.h"

namespace qw::builders {

// ---- Joukowsky -----------------------------------------------------------------------------

enum class JoukowskyStepper { CamberUp, CamberDown, ThicknessRight, ThicknessLeft };

// One click: the stepped value in the pattern "0.00"; a camber that becomes 0 reads "0.001".
void StepJoukowsky(JoukowskyStepper s, JoukowskyInputs& boxes);

// A click in the parameter plot at (x, y) = (T, C): a T outside -1..0 and a C outside 0..1
// become 0.
void ClickJoukowskyParameters(double x, double y, JoukowskyInputs& boxes);

// The window's Reset button.
void ResetJoukowsky(JoukowskyInputs& boxes);

// ---- deformable ----------------------------------------------------------------------------

// The boxes a loading window starts from: the six shape values from AirfoilParams slots 41..46
// as texts (unless slot 41 holds 999; the elliptic nose is then unticked), the rest from kept,
// the values of the last generation.
DeformInputs DeformBoxesAtLoad(const SettingsArray& airfoilParams, const DeformInputs& kept);

enum class DeformStepper {
  UpperXRight, UpperXLeft, UpperYUp, UpperYDown,
  LowerXRight, LowerXLeft, LowerYUp, LowerYDown,
  CamberXRight, CamberXLeft, CamberYUp, CamberYDown,
  TEHeightUp, TEHeightDown,
};

// One click: the value moves only while its test holds; the box is written back in its
// pattern either way, and the camber buttons apply their couplings.
void StepDeform(DeformStepper s, DeformInputs& boxes);

void CamberDefault(DeformInputs& boxes);  // "DEFAULT": peak at 0.400, 0.020
void ZeroCamber(DeformInputs& boxes);     // "ZERO": peak at 0.400, 0.000
// "RESET  ALL VALUES": the camber peak and both control points (upper x 0.400, lower x 0.200);
// the trailing-edge height and the name stay. The caller also restores the default view.
void ResetDeform(DeformInputs& boxes);

// The drag state of the two pictures (the window's hidden Connect, Upper and Lower boxes).
struct DeformDrag {
  bool Connect = false;
  bool Upper = false;
  bool Lower = false;
};

enum class MarkerColour { Red, Blue, Green };
struct DragMarker {
  float x = 0.0f, y = 0.0f;
  MarkerColour colour = MarkerColour::Red;
};
constexpr float kDragHitRadius = 0.02f;  // also the markers' radius

struct DragResult {
  std::vector<DragMarker> markers;  // drawn in this order, circles of kDragHitRadius
  bool regenerate = false;
};

// The thickness picture: a press picks the control points within the hit radius; a move holds
// the pointer inside x 0.05..0.5 and y -0.2..0.2 (the upper point above, the lower below the
// chord) and, with the left button, moves the picked point.
DragResult ThicknessMouseDown(DeformDrag& d, DeformInputs& boxes, float x, float y);
DragResult ThicknessMouseMove(DeformDrag& d, DeformInputs& boxes, bool leftHeld, float x, float y);
void ThicknessMouseUp(DeformDrag& d);

// The camber picture: after a press anywhere, the peak follows the pointer with the left
// button, y within -0.2..0.2 and x within the chord (0..0.99: a peak at the trailing edge has
// no mean line).
DragResult CamberMouseDown(DeformDrag& d, const DeformInputs& boxes, float x, float y);
DragResult CamberMouseMove(DeformDrag& d, DeformInputs& boxes, bool leftHeld, float x, float y);
void CamberMouseUp(DeformDrag& d);
constexpr float kCamberDragMaxX = 0.99f;

}  // namespace qw::builders
