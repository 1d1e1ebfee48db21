#pragma once
// Small contour utilities: levelling the chord line, extents of a raw point set, the nose
// radius of the current contour, the full-turn arc tangent, and the check of a contour before
// it is published as the current airfoil.
#include <string>

#include "common/array.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"

namespace qw {


// Turns points 1..n about the origin so that the chord from the leading edge (the first point
// of smallest x) to the trailing edge (the mean of the two points of largest x, the last of
// equal ones each) becomes level. With the leading edge at the origin the trailing edge lands
// on the x axis at its own distance from the origin; nothing is rescaled. Fewer than two
// points are left as they are.
void RotateChordlineFlat(int n, Array<float>& x, Array<float>& y);

// Smallest and largest x and y of points 1..n, and the y of the smallest-x point (ties go to
// the later point). The start values are 10000 / -10000; with n < 1 the four extents keep them
// and yAtXMin is not written.
void FindExtents(int n, const Array<float>& x, const Array<float>& y, float& xMin, float& xMax,
                 float& yMin, float& yMax, float& yAtXMin);

// The circle through the leading edge (first point of smallest x among points 1..x(0)) and
// its two neighbours in contour order. ok is false when there is no such circle: the leading
// edge is the first or last point, a chord from it lies parallel to an axis, points coincide,
// or the three points lie on one line.
struct NoseCircle {
  bool ok = false;
  double diameter = 0.0;  // chord units
};
NoseCircle NoseCircleThroughLeadingEdge(const Array<float>& x, const Array<float>& y);

// Measures the nose of GeneratedX/GeneratedY and records NoseRadius (the diameter, chord
// units) and NoseRadiusPercent (AirfoilParams slot 10, the radius in percent of chord). When
// no circle can be found both become 0, so the radius of an earlier airfoil never stands for
// this one; the result then is false. No message is shown either way. A generator that has a
// radius of its own for this airfoil (from its formulas) writes it again after a false result,
// or asks NoseCircleThroughLeadingEdge first.
bool EstimateNoseRadius(CurrentAirfoil& airfoil, SettingsArray& airfoilParams);

// ---- what may be published as the current airfoil --------------------------------------------
// A generator, the importer or a builder that reports success publishes only finite values
// within the scale of the section it built: a point lies at most this many chords (the
// contour's x-extent) from the leading edge. Any unit-chord section, however thick or cambered,
// stays well inside; one that ran away (a control point next to the nose, a surface resampled
// far past its own points) lies far outside.
inline constexpr double kMaxChordsFromLeadingEdge = 5.0;

// The first of points 1..n with the least x (1 when there are fewer than two).
int FirstLeastX(int n, const Array<float>& x);

// "" when a reach of `chords` lies within kMaxChordsFromLeadingEdge, else why not: "<what>
// reaches 1.8E+36 chords from <from>, more than the 5 a section can span".
std::string BeyondReach(const std::string& what, double chords, const std::string& from);

// Why points 1..x(0) of a contour are no section a user can use, or "" when they are one: too
// few points, a value that is not finite, no x-extent, or a point farther than
// kMaxChordsFromLeadingEdge chords from the leading edge (its first point of least x). The
// reason reads on after "cannot be made: ".
std::string UnsoundContour(const Array<float>& x, const Array<float>& y);

// Error 6 (Overflow) carrying that reason, for the generators whose failure handling takes
// runtime errors; and for a published number (a thickness, a nose radius) that is not finite.
void RequireSoundContour(const Array<float>& x, const Array<float>& y);
void RequireFiniteValue(double v, const char* what);

// Direction angle of the vector (x, y) over a full turn, in (-pi/2, 3pi/2]; (0, 0) gives 0.
// Note the argument order: y first.
float ArcTan2(float y, float x);

}  // namespace qw
