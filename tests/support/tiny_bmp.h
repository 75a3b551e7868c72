// A small picture that every decoder reads: an uncompressed 24-bit BMP of one
// colour, for fixtures that need a picture but not a particular one.
#pragma once

#include <cstdint>
#include <vector>

namespace tavernix {

inline std::vector<std::uint8_t> TinyBmp(int width, int height, std::uint8_t red, std::uint8_t green,
                                         std::uint8_t blue) {
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = stride * static_cast<std::uint32_t>(height);
  const std::uint32_t headers = 14 + 40;
  std::vector<std::uint8_t> file;
  auto put16 = [&](std::uint32_t v) {
    file.push_back(static_cast<std::uint8_t>(v));
    file.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  file.push_back('B');
  file.push_back('M');
  put32(headers + pixels);  // file size
  put32(0);                 // reserved
  put32(headers);           // where the pixels start
  put32(40);                // BITMAPINFOHEADER
  put32(static_cast<std::uint32_t>(width));
  put32(static_cast<std::uint32_t>(height));  // bottom-up
  put16(1);                                   // planes
  put16(24);                                  // bits a pixel
  put32(0);                                   // BI_RGB
  put32(pixels);
  put32(3780);  // 96 dots per inch, in pixels a metre
  put32(3780);
  put32(0);
  put32(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      file.push_back(blue);
      file.push_back(green);
      file.push_back(red);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < stride; ++pad) file.push_back(0);
  }
  return file;
}

}  // namespace tavernix
