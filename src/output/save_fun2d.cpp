// The FUN2D grid-generator input: the airfoil as the first curve (a second segment closes an
// open trailing edge), a circle of radius 30 as the outer boundary, fixed spacing parameters.
#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "output/save_formats.h"
#include "output/save_text.h"

namespace qw {

namespace {

// One knot line: the index, then x and y with eight decimals, each field starting on a 14-column
// zone boundary through save::Zones.
std::string Knot(long long index, float x, float y) {
  return save::Zones({num::FileNumber(index), num::FormatSinglePoint(x, "#0.00000000"),
                      num::FormatSinglePoint(y, "#0.00000000")});
}

// Every knot list in the file reuses this heading, including segment 2 of the airfoil and the
// outer boundary, so its wording stays fixed whatever segment follows.
const char* const kKnotHeading = "# Index and x & y Coordinates of Knots for Segment 1 of Curve 1";

// Appends the comment block naming the six spacing parameters, then the segment's own parameter
// line in that same order, then the heading of the knot control point list that the caller appends
// next.
void ParameterHeadings(std::vector<std::string>& l, const std::string& pointsLine) {
  l.insert(l.end(), {"#", "#", "# Number of Points to be Placed on Segment 1 ||",
                     "# Number of Knot Control Points ||",
                     "# Boundary type (0=inviscid, 1=viscous, 2=farfield) ||",
                     "# Curvature Adaptation Tolerance ||", "# Number of Laplacian Sweeps ||",
                     "# Relaxation Coef for Laplacian Sweeps ||", "#", pointsLine, "#",
                     "# Knot Control Points", "#", "# Knot Index || Spacing Parameter", "#"});
}

}  // namespace

std::vector<std::string> Fun2dLines(const ScaledContour& c, const std::string& title) {
  const int n = c.n();
  // The contour counts as closed only when its first and last points are exactly equal in single
  // precision; x and y must hold at least element 1.
  const bool closed = c.x[1] == c.x[n] && c.y[1] == c.y[n];
  // An open trailing edge gets a second segment, a straight two-knot line from the last point back
  // to the first.
  const int segments = closed ? 1 : 2;
  std::vector<std::string> l = {"# " + title,
                                "# 200",
                                "#***************************************",
                                "# Coordinates for: " + title,
                                "#                                      *",
                                "#***************************************",
                                "#",
                                "# Total Number Of Curves:",
                                "#",
                                " 2",
                                "##########################################",
                                "################ CURVE 1 #################",
                                "##########################################",
                                "#",
                                "# Number Of Segments In Curve 1",
                                "#",
                                "  " + std::to_string(segments),
                                "#",
                                "# Number Of Knots On Segment 1 Of Curve 1",
                                "#",
                                "  " + std::to_string(n),
                                "#",
                                kKnotHeading};
  for (int i = 1; i <= n; ++i) l.push_back(Knot(i, c.x[i], c.y[i]));
  // 200 points on the airfoil, 3 knot control points (the three lines below), boundary type 1,
  // viscous.
  ParameterHeadings(l, "  200 3 1 1.0002 0 0.5");
  // Fine spacing at knots 1 and n, coarser at the middle knot; n/2 is integer division, so n = 161
  // gives knot 80.
  l.insert(l.end(), {"  1   3.0e-4", "  " + std::to_string(n / 2) + "  9.5e-4",
                     "  " + std::to_string(n) + "  3.0e-4", "#"});
  if (segments == 2) {
    l.insert(l.end(), {"# Number Of Knots On Segment 2 Of Curve 1", "#", "  2", "#", kKnotHeading});
    // Segment 2 starts where the airfoil ends and finishes at its first point, closing the gap.
    l.push_back(Knot(1, c.x[n], c.y[n]));
    l.push_back(Knot(2, c.x[1], c.y[1]));
    ParameterHeadings(l, "  20 2 1 1.0002 0 0.5");
    l.insert(l.end(), {"  1   3.0e-2", "  2   3.0e-2", "#"});
  }
  l.insert(l.end(), {"##########################################",
                     "######## LAST CURVE: OUTER BOUNDARY ######",
                     "##########################################", "#",
                     "# Number Of Segments In Last Curve", "#", " 1", "#",
                     "# Number Of Knots On Segment 1 Of Last Curve", "#", " 13", "#", kKnotHeading});
  // The outer boundary does not follow the chord; its rounded pi leaves three coordinates
  // slightly off zero, as FUN2D files made here have always had them.
  for (int k = 0; k <= 11; ++k) {
    // Steps of -30 degrees: k = 0 gives (30, 0), k = 3 gives about (0, -30), so the circle runs
    // clockwise.
    const double theta = -(2.0 * 3.141592654 * k) / 12.0;
    l.push_back(Knot(k + 1, ToSingle(30.0 * std::cos(theta)), ToSingle(30.0 * std::sin(theta))));
  }
  // Knot 13 repeats knot 1 exactly instead of computing k = 12, so the circle closes without
  // rounding error.
  l.push_back(Knot(13, 30.0f, 0.0f));
  // 57 points, 2 control points, boundary type 2, farfield.
  ParameterHeadings(l, "  57 2 2 1 0.0000 0.050");
  l.insert(l.end(), {"  1   0.30369E+01", "  13  0.30369E+01"});
  return l;
}

}  // namespace qw
