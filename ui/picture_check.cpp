/*
 * Checks a picture file's headers without decoding it. The first two bytes choose between a walk
 * over the JPEG segments up to the first frame header and a read of the fixed BMP headers. The
 * result is the first problem found, as a phrase, or nothing. Every read is preceded by a size
 * check.
 */
#include "ui/picture_check.h"

#include <cstddef>

namespace tavernix {

namespace {

// Callers make sure at + 1 lies inside the span.
unsigned BigEndian16(std::span<const std::uint8_t> b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::uint32_t LittleEndian16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return LittleEndian16(b, at) | (LittleEndian16(b, at + 2) << 16);
}

// JPEG frame markers: SOF0 baseline, SOF1 extended sequential, SOF2
// progressive (all Huffman-coded). The others (lossless, arithmetic coding)
// are codings that Windows' decoder does not read.
bool IsReadableFrame(unsigned marker) { return marker >= 0xC0 && marker <= 0xC2; }
// Three codes inside this range are excluded, so their segments are skipped like any other.
bool IsOtherFrame(unsigned marker) {
  return marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<std::string> JpegProblem(std::span<const std::uint8_t> file) {
  // PictureProblem has already matched bytes 0 and 1, so the scan starts at 2.
  std::size_t at = 2;  // after the start-of-image marker
  while (true) {
    while (at < file.size() && file[at] == 0xFF) ++at;  // a marker and its fill bytes
    // Fails when the file ends among fill bytes, or when no 0xFF came before this byte, so no
    // marker starts here.
    if (at >= file.size() || file[at - 1] != 0xFF) return "a JPEG file with no frame header";
    unsigned marker = file[at++];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
    if (marker == 0xD9) return "a JPEG file that ends before its frame header";
    if (marker == 0xDA) return "a JPEG file whose data comes before its frame header";
    if (at + 2 > file.size()) return "a JPEG file cut off in a header";
    std::size_t length = BigEndian16(file, at);
    // The length counts its own two bytes: a length of 17 read at offset 20 puts the next marker
    // scan at 37.
    if (length < 2 || at + length > file.size()) return "a JPEG file cut off in a header";
    if (IsOtherFrame(marker)) return "a JPEG coding that is neither baseline nor progressive";
    if (IsReadableFrame(marker)) {
      // precision (1), height (2), width (2), components (1)
      if (length < 8) return "a JPEG frame header too short";
      // The precision byte is at at + 2, so the height is at at + 3 and the width at at + 5. A
      // length of at least 8 keeps both inside the file.
      if (BigEndian16(file, at + 3) == 0 || BigEndian16(file, at + 5) == 0) return "a JPEG picture with no pixels";
      return std::nullopt;
    }
    at += length;
  }
}

std::optional<std::string> BmpProblem(std::span<const std::uint8_t> file) {
  constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
  // 54 bytes cover every fixed-offset read below.
  if (file.size() < kFileHeader + kInfoHeader) return "a BMP file cut off in its headers";
  std::uint32_t pixelsAt = LittleEndian32(file, 10);
  std::uint32_t infoSize = LittleEndian32(file, 14);
  auto width = static_cast<std::int32_t>(LittleEndian32(file, 18));
  auto height = static_cast<std::int32_t>(LittleEndian32(file, 22));
  if (infoSize < kInfoHeader) return "a BMP file with an unknown header";
  if (LittleEndian16(file, 26) != 1 || LittleEndian16(file, 28) != 24 || LittleEndian32(file, 30) != 0) {
    return "a BMP file that is not uncompressed 24-bit";
  }
  if (width <= 0 || height == 0 || height == INT32_MIN) return "a BMP picture with no pixels";
  // Either sign of height is accepted, and its magnitude is the row count.
  std::uint64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
  // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and is stored in 16.
  std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
  // The pixels may not start inside the headers, and all rows must fit in the file. The sizes are
  // multiplied in 64 bits.
  if (pixelsAt < kFileHeader + infoSize || pixelsAt + stride * rows > file.size())
    return "a BMP file cut off in its pixels";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PictureProblem(std::span<const std::uint8_t> file) {
  if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8) return JpegProblem(file);
  if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') return BmpProblem(file);
  // Files shorter than two bytes also land here.
  return "neither a JPEG nor a BMP file";
}

}  // namespace tavernix
