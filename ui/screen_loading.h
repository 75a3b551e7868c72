// A screen's description from its stored block, as both forms layers take it
// when the screen is first created: a block that cannot be read, or a
// picture that cannot be shown, is a FormsError that names the screen (and
// the control) and says what is wrong.
#pragma once

#include <cstdint>
#include <span>

#include "ui/description.h"

namespace tavernix {

Screen LoadScreen(int screen, std::span<const std::uint8_t> block);

}  // namespace tavernix
