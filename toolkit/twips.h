#pragma once
// Places and sizes are kept in twips, 15 to a (logical) pixel.
#include <cmath>

namespace tk {

inline constexpr int TwipsPerPixel = 15;

// Nearest whole pixel; a place such as -305 twips (-20.33 px) lands on -20.
inline int toPixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }
inline float toTwips(int pixels) { return float(pixels * TwipsPerPixel); }

} // namespace tk
