// Who the program is: the title that captions its message box, and the text
// of its version message.
#pragma once

namespace tavernix {

inline constexpr const char* kApplicationTitle = "tavernix";
inline constexpr const char* kVersionMessage = "Tavernix Version 1.1";

}  // namespace tavernix
