#pragma once
// The colours of the tunnel and drag-polar plots, and the names of the common drawing
// interface the plots draw against.
#include "common/canvas.h"

namespace qw::plots {

using draw::Canvas;
using draw::DrawMode;
using draw::LineStyle;
using draw::Rgb;

namespace color {
using namespace draw::color;
constexpr Rgb kGridLight{240, 240, 240};
constexpr Rgb kGridMajor{192, 192, 192};
constexpr Rgb kOutline{64, 64, 64};
constexpr Rgb kOlive{128, 128, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kBubbleGreen{0, 255, 0};
}  // namespace color

}  // namespace qw::plots
