// The two identifiers of each screen's block. Their values only need to be
// unique to the screen; these spell what they are, then the screen's number.
#pragma once

#include <array>
#include <cstdint>

namespace tavernix {

using Identifier = std::array<std::uint8_t, 16>;

constexpr Identifier DescriptionId(std::uint8_t screen) {
  return {'T', 'a', 'v', 'e', 'r', 'n', 'i', 'x', ' ', 'S', 'c', 'r', 'e', 'e', 'n', screen};
}

constexpr Identifier InterfaceId(std::uint8_t screen) {
  return {'T', 'a', 'v', 'e', 'r', 'n', 'i', 'x', ' ', 'F', 'a', 'c', 'e', ' ', ' ', screen};
}

}  // namespace tavernix
