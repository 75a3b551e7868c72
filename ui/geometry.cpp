#include "ui/geometry.h"

#include <cstdlib>

namespace tavernix {

namespace {

// a * b / c rounded to nearest, halves away from zero, without overflow for
// the 32-bit twip values that a screen stores.
int MulDivRound(long long a, long long b, long long c) {
  long long product = a * b;
  long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

}  // namespace

int TwipsToPixels(int twips, int dpi) { return MulDivRound(twips, dpi, kTwipsPerInch); }

Rect PixelRect(const ControlPlace& place, int dpi) {
  Rect rect;
  rect.left = TwipsToPixels(place.left, dpi);
  rect.top = TwipsToPixels(place.top, dpi);
  rect.right = TwipsToPixels(place.left + place.width, dpi);
  rect.bottom = TwipsToPixels(place.top + place.height, dpi);
  return rect;
}

int FontHeightPixels(std::uint32_t tenThousandthsOfPoint, int dpi) {
  // points * dpi / 72, with the points in ten-thousandths.
  return -MulDivRound(tenThousandthsOfPoint, dpi, 72LL * 10000);
}

}  // namespace tavernix
