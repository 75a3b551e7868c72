// Twips to pixels, and pixel rectangles. A twip is 1/1440 inch; at 96 dots
// per inch a pixel is 15 twips, and every stored place is a multiple of 15.
#pragma once

#include "ui/description.h"

namespace tavernix {

inline constexpr int kTwipsPerInch = 1440;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const Rect&) const = default;
};

// Rounds to the nearest pixel, halves away from zero.
int TwipsToPixels(int twips, int dpi);

// Left and top are converted, then right and bottom from left + width, so that
// neighbours that share an edge in twips share it in pixels.
Rect PixelRect(const ControlPlace& place, int dpi);

// Font sizes are stored in ten-thousandths of a point; a negative height asks
// the font mapper for the character height rather than the cell height.
int FontHeightPixels(std::uint32_t tenThousandthsOfPoint, int dpi);

}  // namespace tavernix
