// The thirteen screens by name; the number is the screen's slot.
#pragma once

#include <string>

namespace tavernix {

enum FormId : int {
  Form1 = 1,
  Form2,
  Form3,
  Form4,
  Form5,
  Form6,
  Form7,
  Form8,
  Form9,
  Form10,
  Form11,
  Form12,
  Form13,
};

inline constexpr int kFormCount = 13;

inline std::string FormName(int screen) { return "Form" + std::to_string(screen); }

}  // namespace tavernix
