// The fixed parts of a stored block that the writer lays down and the reader
// checks: header fields, the code bytes between records, and the constants
// inside font and picture values. Numbers are little-endian throughout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavernix::stored_form {

inline constexpr std::array<std::uint8_t, 4> kSignature = {0xFF, 0xCC, 0x31, 0x00};

// Header offsets. The remaining length counts from its own first byte, so a
// block is always kRemainingLengthOffset bytes longer than that number.
inline constexpr std::size_t kCountOffset = 4;
inline constexpr std::size_t kDescriptionIdOffset = 5;
inline constexpr std::size_t kInterfaceIdOffset = 21;
inline constexpr std::size_t kClassIdOffset = 37;
inline constexpr std::size_t kZeroesOffset = 53;
inline constexpr std::size_t kZeroesSize = 36;
inline constexpr std::size_t kRemainingLengthOffset = 89;
inline constexpr std::size_t kHeaderSize = 93;

// The code byte that follows each record's closing kEndOfProperties.
inline constexpr std::uint8_t kControlsFollow = 0x01;  // after the screen's record
inline constexpr std::uint8_t kListEnds = 0x02;        // after the last control
inline constexpr std::uint8_t kAnotherControl = 0x03;  // between controls
inline constexpr std::uint8_t kBlockEnds = 0x04;       // after kListEnds, last byte

inline constexpr std::uint8_t kEndOfProperties = 0xFF;
inline constexpr std::uint8_t kScreenRecordNumber = 0;

inline constexpr std::uint8_t kFalse = 0x00;
inline constexpr std::uint8_t kTrue = 0xFF;

inline constexpr std::uint8_t kFontVersion = 1;
inline constexpr std::uint8_t kItalicBit = 0x02;
inline constexpr std::uint8_t kUnderlineBit = 0x04;
inline constexpr std::uint8_t kStrikethroughBit = 0x08;

// "lt" and two zero bytes; the picture length always counts the tag and the
// image size field on top of the image itself.
inline constexpr std::array<std::uint8_t, 4> kPictureTag = {0x6C, 0x74, 0x00, 0x00};
inline constexpr std::uint32_t kPictureLengthOverImage = 8;

}  // namespace tavernix::stored_form
