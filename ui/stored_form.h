// The stored form of a screen: one self-contained block of bytes, a fixed
// header, then the screen's own record and one record per control, each with
// only the properties that differ from the class defaults, every picture file
// embedded whole. The writer runs at build time; the reader when a screen is
// first referred to. Neither touches the window system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/description.h"

namespace tavernix {

// A malformed block: says at which byte and what was wrong there.
class StoredFormError : public std::runtime_error {
 public:
  StoredFormError(std::size_t offset, const std::string& what);
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

// Every picture must carry its file's bytes. Throws std::invalid_argument for
// a description that the stored form cannot hold.
std::vector<std::uint8_t> WriteBlock(const Screen& screen);

// Validates as it walks and never reads outside `block`.
Screen ReadBlock(std::span<const std::uint8_t> block);

}  // namespace tavernix
