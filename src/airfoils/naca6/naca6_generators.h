#pragma once
// The NACA 6- and 6A-series generator and the ellipse and circle generator, both built through
// the analytic NACA pipeline (stations, construction, leading-edge point, normalisation,
// publishing). Each takes its window's values and the construction parameters as an options
// struct and publishes the section only when the whole build succeeded.
#include <optional>
#include <string>
#include <vector>

#include "airfoils/naca/naca_pipeline.h"
#include "airfoils/naca6/naca6_state.h"

namespace qw::naca6 {

struct Naca6Options {
  naca::ConstructionParams Construction;
  double MinPressure = 50;  // position of minimum pressure, % chord: series digit MinPressure / 10
  double Thickness = 15;    // % chord
  bool SixA = false;        // 6A thickness forms and the modified 6A mean line
  // The mean lines summed into the section's (none: a symmetric section).
  std::vector<MeanLine> MeanLines{{0.2f, 1.0f}};
  // The designation recorded with the section; without one AirfoilName stays as it is.
  std::optional<std::string> AirfoilName;
};

// NoseRadiusPercent takes the family's fitted radius and TrailingEdgeAngle 999 (not set).
naca::FamilyLaw Naca6Family(const Naca6Options& o);
// On success also PointCount := the contour's count; on failure ViewWindow row 11 returns to
// the default rectangle and nothing is published.
naca::GenerationResult GenerateNACA6Airfoil(const naca::GenerationTarget& target, const Naca6Options& o);

struct EllipseOptions {
  naca::ConstructionParams Construction;
  double Thickness = 12;  // % chord; 100 is the circle of diameter 1
  std::string ThicknessText = "12";  // as the box holds it: "Ellipse 12% Thick"
};

// Name "Ellipse <text>% Thick", no mean line, TrailingEdgeAngle 999, and the nose radius
// measured on the contour (0 when the nose has no circle, as for a flat section).
naca::FamilyLaw EllipseFamily(const EllipseOptions& o);
// On success also PointCount := the contour's count; on failure ViewWindow row 4 returns to
// the default rectangle and nothing is published.
naca::GenerationResult GenerateEllipseAirfoil(const naca::GenerationTarget& target, const EllipseOptions& o);

constexpr double kTrailingEdgeAngleNotSet = 999.0;

}  // namespace qw::naca6
