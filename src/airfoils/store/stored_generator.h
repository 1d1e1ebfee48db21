#pragma once
// Making a stored airfoil the current airfoil (the stored-airfoils window's expanded view), its
// plot, and the store buttons' writer.
//
// A generation works in its own arrays and publishes only when the whole contour is made, so a
// failure (an empty slot, a resampling that fails) leaves the previous airfoil whole. The
// airfoil it publishes carries its own thickness and nose radius and an empty mean line, never
// the previous airfoil's.
#include <string>

#include "airfoils/store/stored_airfoils.h"
#include "common/canvas.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "common/box_number.h"
#include "settings/settings.h"

namespace qw {

struct StoredOptions {
  int slot = 0;                       // 0..4, the selected VIEW option
  bool spline = false;                // "Use R-Spline" instead of "Use Raw Points"
  bool forceThickness = false;        // the forced-thickness check box
  double forcedThickness = 12.0;      // percent of chord
  BoxNumber pointCount = BoxNumberOf("71");  // the construction parameters' number of points
  int pointDistribution = 0;          // AirfoilParams slot 7
};

struct StoredGeneration {
  Outcome outcome;
  std::string countText;      // the slot's point count (the window's txtNOP)
  std::string description;    // the slot's title
  std::string thicknessText;  // the slot's own height, "####0.000" followed by "%"
};

// Publishes RawX/RawY (count in element 0), GeneratedX/Y, ActiveAirfoilX/Y, the surfaces split
// at the leading edge, an empty mean line, NoseRadius, and the slots AirfoilName, PointCount,
// ThicknessPercent (the raw height, before any forcing) and NoseRadiusPercent.
StoredGeneration GenerateStoredAirfoil(const StoredAirfoils& stored, const StoredOptions& o,
                                       CurrentAirfoil& airfoil, SettingsArray& airfoilParams);

// The expanded view's plot in view row 4: the grid, the slot's points ringed in grey, the
// resampled points marked in red (spline, with ShowSurfacePoints), and the outline (black
// through the slot's points, red through the resampled contour). Lets pending events through
// once, after the grid. A row of zero width or height raises error 380 before anything is
// erased.
void DrawStoredAirfoil(draw::Canvas& box, PlotViewTable& view, const StoredAirfoils& stored,
                       int slot, const CurrentAirfoil& airfoil, const SettingsArray& airfoilParams,
                       bool spline);

// Writes the current contour (ActiveAirfoilX/Y with the count of its element 0) and the name
// into store file k, replacing it through a temporary file.
Outcome StoreCurrentAirfoil(const CurrentAirfoil& airfoil, const SettingsArray& airfoilParams,
                            const std::string& dataFolder, int k);

}  // namespace qw
