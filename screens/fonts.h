// The fonts that screens store, by face and size.
#pragma once

#include "ui/description.h"

namespace tavernix {

inline constexpr std::uint16_t kHebrewCharset = 177;

// Sizes in ten-thousandths of a point.
inline Font Rod(std::uint32_t size) { return Font{.face = "Rod", .charset = kHebrewCharset, .size = size}; }
inline Font SansSerif(std::uint32_t size) { return Font{.face = "MS Sans Serif", .charset = 0, .size = size}; }

}  // namespace tavernix
