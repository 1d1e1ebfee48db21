#pragma once
// The two geometry queries of the main window's TOOLS_geometry menu: area, centroid and arc
// lengths of the current section, and the nose radius its generator recorded. They return the
// message the window layer shows; neither changes the airfoil.
#include <string>

#include "common/array.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"

namespace qw {


enum class MessageIcon { None, Critical };

struct QueryMessage {
  std::string text;
  MessageIcon icon = MessageIcon::None;
  std::string title = "Message From Quillworth";
  bool refused = false;  // no airfoil: only the refusal is shown
};

// Area and centroid of the closed section bounded by the two surfaces (each from the leading
// edge, point 1, to the trailing edge, count in element 0 of the x array), and the arc length
// of each surface. A zero-area section has no centroid: hasCentroid is then false and xcg, ycg
// stay 0.
struct SectionProperties {
  double area = 0.0;
  double xcg = 0.0, ycg = 0.0;
  bool hasCentroid = false;
  double upperLength = 0.0, lowerLength = 0.0;
};
SectionProperties ComputeSectionProperties(const Array<float>& upperX, const Array<float>& upperY,
                                           const Array<float>& lowerX, const Array<float>& lowerY);

// The report's text, lines ended by a carriage return each.
std::string SectionPropertiesText(const SectionProperties& p);

// "Query Airfoil Area, CG, Arc-Length". With no airfoil (type code "0") the refusal, and
// CamberToolOpen is cleared.
QueryMessage QueryAreaCgArcLength(const CurrentAirfoil& airfoil, SettingsArray& airfoilParams);

// "Query Nose Radius": the stored NoseRadiusPercent, or the refusal as above.
QueryMessage QueryNoseRadius(SettingsArray& airfoilParams);

}  // namespace qw
