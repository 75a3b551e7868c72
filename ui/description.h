// What a screen is made of: its own properties and its controls, as the
// screen tables in screens/ spell them out and as a stored block yields them.
// Every property that a record may leave out is optional: absent means the
// class default, and the stored form keeps the difference byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavernix {

// 0x00BBGGRR, or with the top bit set a system colour whose index is the low byte.
using ColorValue = std::uint32_t;

inline constexpr ColorValue kScrollBarColor = 0x80000000;      // COLOR_SCROLLBAR
inline constexpr ColorValue kActiveCaptionColor = 0x80000002;  // COLOR_ACTIVECAPTION
inline constexpr ColorValue kWindowColor = 0x80000005;         // COLOR_WINDOW
inline constexpr ColorValue kButtonFaceColor = 0x8000000F;     // COLOR_BTNFACE
inline constexpr ColorValue kButtonTextColor = 0x80000012;     // COLOR_BTNTEXT

enum class ControlClass : std::uint8_t {
  PictureBox = 0x00,
  Label = 0x01,
  CommandButton = 0x04,
  Timer = 0x0B,
  Form = 0x0D,
};

struct Font {
  std::string face;
  std::uint16_t charset = 0;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::uint16_t weight = 400;
  std::uint32_t size = 82500;  // ten-thousandths of a point

  bool operator==(const Font&) const = default;
};

// The default font of every button and label that stores none.
Font DefaultFont();

// An image file carried whole: a JPEG or a BMP, exactly as on disk.
// Screen tables name the file in assets/; a block read back holds its bytes.
struct Picture {
  std::string asset;
  std::vector<std::uint8_t> bytes;

  bool operator==(const Picture&) const = default;
};

struct ControlPlace {
  std::int16_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ControlPlace&) const = default;
};

struct ScreenPlace {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ScreenPlace&) const = default;
};

using Fixed4 = std::array<std::uint8_t, 4>;
inline constexpr Fixed4 kFixedBytes = {0x01, 0x00, 0x42, 0x00};

struct Control {
  ControlClass cls = ControlClass::CommandButton;
  std::string name;
  std::uint8_t number = 0;  // identity within the screen, 1..count

  std::optional<std::string> caption;   // button, label
  std::optional<ColorValue> backColor;  // button
  std::optional<ColorValue> foreColor;  // label
  std::optional<ControlPlace> place;    // button, label, picture box
  std::optional<bool> visible;
  std::optional<std::int16_t> tabIndex;
  std::optional<Font> font;
  std::optional<std::uint8_t> graphicalByte;  // the one-byte value of the graphical button
  std::optional<ColorValue> maskColor;
  std::optional<bool> useMaskColor;
  std::optional<std::uint8_t> style;
  std::optional<Picture> picture;        // picture box
  std::optional<Fixed4> fixedBytes;      // picture box, always 01 00 42 00
  std::optional<bool> enabled;           // timer
  std::optional<std::int32_t> interval;  // timer, ms
  std::optional<std::int32_t> timerLeft, timerTop;

  bool operator==(const Control&) const = default;

  bool IsVisible() const { return visible.value_or(true); }
};

struct Screen {
  std::string name;  // Form1 .. Form13
  std::array<std::uint8_t, 16> descriptionId{};
  std::array<std::uint8_t, 16> interfaceId{};

  std::string caption;
  std::optional<ColorValue> backColor;
  Fixed4 fixedBytes = kFixedBytes;
  std::optional<std::uint8_t> drawStyle;
  std::optional<Picture> picture;
  std::optional<std::uint8_t> borderStyle;
  std::int32_t fixedMinusOne = -1;
  std::string linkTopic;
  ScreenPlace place;
  std::optional<std::uint8_t> showInTaskbar;  // stored as 0 (False) by the title screen only
  std::optional<std::uint8_t> besideTaskbar;
  std::optional<std::uint8_t> startUpPosition;

  std::vector<Control> controls;  // stacking order, topmost first

  bool operator==(const Screen&) const = default;

  const Control* Find(std::string_view controlName) const;
};

// The same 16 bytes in every block: the class identifier of a screen.
extern const std::array<std::uint8_t, 16> kFormClassId;

}  // namespace tavernix
