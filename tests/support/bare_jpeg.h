// A JPEG file that is only headers: start of image, an APP0 segment, a frame
// header of the given coding and size, and an empty scan. Its headers are
// sound, but it carries no tables and no data, so a real decoder refuses it.
#pragma once

#include <cstdint>
#include <vector>

namespace tavernix {

inline std::vector<std::uint8_t> BareJpeg(std::uint8_t frameMarker, int width, int height) {
  auto high = [](int v) { return static_cast<std::uint8_t>(v >> 8); };
  auto low = [](int v) { return static_cast<std::uint8_t>(v); };
  return {0xFF,         0xD8,                                            // start of image
          0xFF,         0xE0,        0x00,        0x04,       'J', 'F',  // APP0
          0xFF,         frameMarker, 0x00,        0x0B,       8,         // frame header: length 11, 8-bit samples
          high(height), low(height), high(width), low(width), 1,   1,   0x11, 0,  // one component
          0xFF,         0xDA,        0x00,        0x02,                           // start of scan
          0xFF,         0xD9};                                                    // end of image
}

}  // namespace tavernix
