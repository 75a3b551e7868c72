// Pictures decoded by the Windows Imaging Component (JPEG, baseline and
// progressive, and BMP) into a bitmap drawn at its own pixel size.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

namespace tavernix::win32 {

class Image {
 public:
  Image() = default;
  Image(HBITMAP bitmap, int width, int height) : bitmap_(bitmap), width_(width), height_(height) {}
  ~Image();
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool Empty() const { return bitmap_ == nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Unscaled, its top left at (x, y); whatever lies outside the DC's clip is cut.
  void Draw(HDC dc, int x, int y) const;

 private:
  HBITMAP bitmap_ = nullptr;
  int width_ = 0, height_ = 0;
};

// Throws FormsError naming `what` when the file cannot be decoded.
Image DecodeImage(std::span<const std::uint8_t> file, const std::string& what);

}  // namespace tavernix::win32
