#pragma once
// Window geometry is given in twips: 15 twips make one pixel (at 96 dpi).
#include <cmath>

namespace qw::ui {

constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double PxToTwips(int px) { return px * kTwipsPerPixel; }

}  // namespace qw::ui
