// The table of screens that the executable carries: for each screen, Form1
// first, its description identifier and its stored block. The table and the
// blocks are written at build time (tools/write_blocks.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "app/form_id.h"

namespace tavernix {

struct StoredScreen {
  std::array<std::uint8_t, 16> descriptionId;
  std::uint32_t size;
  const std::uint8_t* block;

  std::span<const std::uint8_t> Block() const { return {block, size}; }
};

extern const std::array<StoredScreen, kFormCount> kStoredScreens;

}  // namespace tavernix
