#include "ui/description.h"

namespace tavernix {

Font DefaultFont() { return Font{.face = "MS Sans Serif", .charset = 0, .weight = 400, .size = 82500}; }

const Control* Screen::Find(std::string_view controlName) const {
  for (const Control& control : controls) {
    if (control.name == controlName) return &control;
  }
  return nullptr;
}

// Any fixed 16 bytes will do; these spell "Tavernix Form" in ASCII.
const std::array<std::uint8_t, 16> kFormClassId = {'T', 'a', 'v', 'e', 'r', 'n', 'i', 'x',
                                                   ' ', 'F', 'o', 'r', 'm', 0,   0,   1};

}  // namespace tavernix
