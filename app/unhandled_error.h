// A step of a handler that the forms layer refused. No handler catches it: it
// leaves the handler at that step and is reported where the event came in.
#pragma once

#include <stdexcept>
#include <string>

namespace tavernix {

class UnhandledError : public std::runtime_error {
 public:
  // e.g. operation "Show", object "Form12"; detail is the layer's reason.
  UnhandledError(const std::string& operation, const std::string& object, const std::string& detail)
      : std::runtime_error(operation + " failed on " + object + (detail.empty() ? "" : ": " + detail)) {}
};

}  // namespace tavernix
