#pragma once
// The 3-D wing view: a wire frame of the built sections (every section contour, the leading-
// and trailing-edge lines) for the right half as built and the left half as its mirror image,
// turned by two view angles and drawn against the drawing interface. Only lines: no axes,
// scale or texts.
#include "common/canvas.h"
#include "geometry/plotview.h"
#include "wing/wing_state.h"

namespace qw::wing {

inline constexpr double kWingZoomRatio = 1.62;   // width : height of the zoom box
inline constexpr draw::Rgb kMirrorColor{128, 128, 128};  // the left half

// Turns a point by pitch (degrees, in the x-y plane) and then yaw (in the y-z plane). The view
// shows zr across and xr up; yr is the depth.
void Rotate3D(double x, double y, double z, double& xr, double& yr, double& zr, double pitch, double yaw);

// The whole-wing rectangle for a last active buttline b: +-1.05 b across, +-1.05 b / 1.618 up
// and down. A buttline of 0 (or not finite) has no extent; the view then spans +-1.05 ft.
ViewRect WingResetView(float lastButtline);

// Clears the canvas, sets the view rectangle as its scale and draws sections 0..lastRow (n
// points each, from element (0, 0) of WingSectionX): per segment the mirror half in grey, then
// the built half in `pen`; then the edge lines between neighbouring sections. The view angles
// come from the sliders: pitch = -pitchSlider (0..90), yaw = yawSlider (-90..90).
void DrawWing(draw::Canvas& c, const WingState& st, int lastRow, const ViewRect& view, int pitchSlider,
              int yawSlider, draw::Rgb pen);

}  // namespace qw::wing
