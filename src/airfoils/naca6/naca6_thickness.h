#pragma once
// Half thickness of any NACA 6- or 6A-series section, interpolated in the tabulated thickness
// forms across thickness, across series and along the chord; and the fitted leading-edge
// radius of the family.
#include "common/array.h"

namespace qw::naca6 {

// Stineman's interpolation at q of the points (tx(k), ty(k)), k = 1..n, with the slope at each
// node taken from the parabola through it and its neighbours (at the ends, the first or last
// three nodes). tx strictly rising; n is 1 or at least 3. A query outside tx(1)..tx(n) takes
// the formula of the end interval. Some intermediates are singles, as the family's published
// values were made with them.
double InterpolateNACA6Forms(int n, const Array<double>& tx, const Array<double>& ty, double q);

// Half thickness of series digit s (3..7; 3..5 for 6A, fractions blend neighbouring series)
// and thickness t (% chord) at the stations x(1..h) into yt(1..h). Thicknesses below 6 % or
// above 21 % scale the 6 % or the 21 % form. Stations at or before x = 0.005 take a curve
// y = A sqrt(x) + B x through the first two table points behind the leading edge; later ones
// the cubic through the four nearest table points.
void CalcNACA6Thickness(double s, double t, bool sixA, const Array<float>& x, int h,
                        Array<float>& yt);

// Leading-edge radius in % chord of series digit s and thickness t (% chord) from the
// family's fitted curves (the 6A fits for series up to 65 when sixA). 0 beyond series 67;
// 0.01 for t = 0.
float EstimateNACA6LeRadius(double s, double t, bool sixA);

}  // namespace qw::naca6
