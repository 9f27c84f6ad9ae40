#pragma once

// Window layouts and reports are measured in twips; on screen 15 twips make one
// device-independent pixel, so windows keep their proportions on high-DPI screens.
namespace Twips {
inline constexpr int PerPixel = 15;
inline constexpr int toPixels(int twips) {
    return twips / PerPixel;
}
}  // namespace Twips
