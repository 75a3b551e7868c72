// The window system refused something that creating a screen needs, or a
// stored block could not be read: names the screen or control and the reason.
#pragma once

#include <stdexcept>
#include <string>

namespace tavernix {

class FormsError : public std::runtime_error {
 public:
  explicit FormsError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tavernix
