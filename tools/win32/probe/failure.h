// How a command fails: it throws Failure with a message for a person; main
// prints it as {"error": ...} on stdout and as text on stderr, and exits 1.
#pragma once

#include <stdexcept>
#include <string>

namespace probe {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Wrong arguments: main adds the usage text and exits 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace probe
