#pragma once
// The pictures of the Joukowsky and deformable windows, written once against the common
// drawing interface: the Joukowsky parameter plot and airfoil plot, and the deformable
// window's airfoil, half-thickness and mean-line pictures.
#include "airfoils/builders/builder_controls.h"
#include "airfoils/builders/deformable.h"
#include "airfoils/builders/joukowsky.h"
#include "common/canvas.h"
#include "geometry/plotview.h"
#include "settings/settings.h"

namespace qw::builders {

// The parameter plot: x the thickness parameter T, y the camber parameter C, the frame of
// -1 <= T <= 0, 0 <= C <= 1, and the circle's centre (T, C) with the unit circle round it.
void DrawJoukowskyParameters(draw::Canvas& pic, double T, double C);

// The airfoil plot in view row 4: grid, the raw samples as silver circles, and the outline
// (black through the raw samples; red through the resampled points, marked when
// ShowSurfacePoints is 1). Lets pending events through once, after the grid.
void DrawJoukowskyAirfoil(draw::Canvas& pic, PlotViewTable& view, const JoukowskySection& s,
                          const SettingsArray& airfoilParams);

// The fixed scale of the thickness and mean-line pictures.
constexpr ViewRect kDeformPictureView = kStandardDefaultView;

// The three pictures of one deformable generation: the airfoil in view row 4 (grid, point
// marks, mean line with its peak marker, outline), the two half-thickness curves with their
// stations, and the mean line; the control points as red markers. Lets pending events through
// once, after the grids.
void DrawDeformable(draw::Canvas& airfoil, draw::Canvas& thickness, draw::Canvas& camber,
                    PlotViewTable& view, const DeformSection& s, const SettingsArray& airfoilParams);

// The markers a drag draws over a picture.
void DrawDragMarkers(draw::Canvas& pic, const DragResult& r);

}  // namespace qw::builders
