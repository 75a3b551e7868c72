// Which property each id of a stored record stands for, class by class: the
// one table that both the writer and the reader of a block walk. An id means
// something only together with its record's class (0x03 is BackColor of a
// screen or button, Picture of a picture box, Interval of a timer).
//
// A member that is not optional is always written, and a record that lacks it
// cannot be read back into a description: the reader rejects it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "ui/description.h"

namespace tavernix::stored_form {

enum class Encoding {
  Text,               // 16-bit length, the characters, a zero byte
  Flag,               // 00 or FF
  Number8,            // unsigned
  Number16,           // signed
  Number32,           // signed
  Colour,             // a ColorValue
  ControlPlaceValue,  // four 16-bit numbers
  ScreenPlaceValue,   // four 32-bit numbers
  FontBlock,
  PictureBlock,
  FourBytes,  // stored as given
};

// Every kind of member a property may live in, of a Screen or of a Control.
template <class Owner>
using Field =
    std::variant<std::string Owner::*, std::optional<std::string> Owner::*, std::optional<bool> Owner::*,
                 std::optional<std::uint8_t> Owner::*, std::optional<std::int16_t> Owner::*, std::int32_t Owner::*,
                 std::optional<std::int32_t> Owner::*, std::optional<ColorValue> Owner::*,
                 std::optional<ControlPlace> Owner::*, ScreenPlace Owner::*, std::optional<Font> Owner::*,
                 std::optional<Picture> Owner::*, Fixed4 Owner::*, std::optional<Fixed4> Owner::*>;

template <class Owner>
struct PropertyId {
  ControlClass cls{};
  std::uint8_t id = 0;
  std::string_view name;
  Encoding encoding{};
  Field<Owner> field;
};

using enum ControlClass;
using enum Encoding;

inline constexpr PropertyId<Screen> kScreenProperties[] = {
    {Form, 0x01, "Caption", Text, &Screen::caption},
    {Form, 0x03, "BackColor", Colour, &Screen::backColor},
    {Form, 0x19, "the fixed four bytes", FourBytes, &Screen::fixedBytes},
    {Form, 0x1B, "DrawStyle", Number8, &Screen::drawStyle},
    {Form, 0x21, "Picture", PictureBlock, &Screen::picture},
    {Form, 0x22, "BorderStyle", Number8, &Screen::borderStyle},
    {Form, 0x23, "the fixed -1", Number32, &Screen::fixedMinusOne},
    {Form, 0x24, "LinkTopic", Text, &Screen::linkTopic},
    {Form, 0x35, "ClientLeft, ClientTop, ClientWidth, ClientHeight", ScreenPlaceValue, &Screen::place},
    {Form, 0x41, "ShowInTaskbar", Number8, &Screen::showInTaskbar},
    {Form, 0x44, "the byte beside ShowInTaskbar", Number8, &Screen::besideTaskbar},
    {Form, 0x46, "StartUpPosition", Number8, &Screen::startUpPosition},
};

inline constexpr PropertyId<Control> kControlProperties[] = {
    {CommandButton, 0x01, "Caption", Text, &Control::caption},
    {CommandButton, 0x03, "BackColor", Colour, &Control::backColor},
    {CommandButton, 0x04, "Left, Top, Width, Height", ControlPlaceValue, &Control::place},
    {CommandButton, 0x09, "Visible", Flag, &Control::visible},
    {CommandButton, 0x11, "TabIndex", Number16, &Control::tabIndex},
    {CommandButton, 0x1D, "Font", FontBlock, &Control::font},
    {CommandButton, 0x1F, "the graphical button's byte", Number8, &Control::graphicalByte},
    {CommandButton, 0x27, "MaskColor", Colour, &Control::maskColor},
    {CommandButton, 0x28, "UseMaskColor", Flag, &Control::useMaskColor},
    {CommandButton, 0x29, "Style", Number8, &Control::style},

    {Label, 0x01, "Caption", Text, &Control::caption},
    {Label, 0x04, "ForeColor", Colour, &Control::foreColor},
    {Label, 0x05, "Left, Top, Width, Height", ControlPlaceValue, &Control::place},
    {Label, 0x0A, "Visible", Flag, &Control::visible},
    {Label, 0x12, "TabIndex", Number16, &Control::tabIndex},
    {Label, 0x25, "Font", FontBlock, &Control::font},

    {PictureBox, 0x03, "Picture", PictureBlock, &Control::picture},
    {PictureBox, 0x05, "Left, Top, Width, Height", ControlPlaceValue, &Control::place},
    {PictureBox, 0x0A, "Visible", Flag, &Control::visible},
    {PictureBox, 0x12, "TabIndex", Number16, &Control::tabIndex},
    {PictureBox, 0x1A, "the fixed four bytes", FourBytes, &Control::fixedBytes},

    {Timer, 0x02, "Enabled", Flag, &Control::enabled},
    {Timer, 0x03, "Interval", Number32, &Control::interval},
    {Timer, 0x07, "Left", Number32, &Control::timerLeft},
    {Timer, 0x08, "Top", Number32, &Control::timerTop},
};

struct ClassCode {
  ControlClass cls;
  std::string_view name;
};

inline constexpr ClassCode kClassCodes[] = {
    {PictureBox, "PictureBox"}, {Label, "Label"}, {CommandButton, "CommandButton"}, {Timer, "Timer"}, {Form, "Form"},
};

// nullptr for a code that names no class.
constexpr const ClassCode* FindClass(std::uint8_t code) {
  for (const ClassCode& known : kClassCodes) {
    if (static_cast<std::uint8_t>(known.cls) == code) return &known;
  }
  return nullptr;
}

// nullptr where the class has no property of that id.
template <class Owner, std::size_t N>
constexpr const PropertyId<Owner>* FindProperty(const PropertyId<Owner> (&table)[N], ControlClass cls,
                                                std::uint8_t id) {
  for (const PropertyId<Owner>& row : table) {
    if (row.cls == cls && row.id == id) return &row;
  }
  return nullptr;
}

// The member's value type, with any std::optional taken off.
template <class T>
struct Stored {
  using type = T;
};
template <class T>
struct Stored<std::optional<T>> {
  using type = T;
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
constexpr Encoding EncodingOf() {
  if constexpr (std::is_same_v<T, std::string>)
    return Text;
  else if constexpr (std::is_same_v<T, bool>)
    return Flag;
  else if constexpr (std::is_same_v<T, std::uint8_t>)
    return Number8;
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return Number16;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return Number32;
  else if constexpr (std::is_same_v<T, ColorValue>)
    return Colour;
  else if constexpr (std::is_same_v<T, ControlPlace>)
    return ControlPlaceValue;
  else if constexpr (std::is_same_v<T, ScreenPlace>)
    return ScreenPlaceValue;
  else if constexpr (std::is_same_v<T, Font>)
    return FontBlock;
  else if constexpr (std::is_same_v<T, Picture>)
    return PictureBlock;
  else if constexpr (std::is_same_v<T, Fixed4>)
    return FourBytes;
}

// The encoding column must say what the member's type implies, and ids must
// rise within each class: the writer emits rows in table order.
template <class Owner, std::size_t N>
constexpr bool TableIsConsistent(const PropertyId<Owner> (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const Encoding implied = std::visit(
        []<class Member>(Member Owner::*) { return EncodingOf<typename Stored<Member>::type>(); }, table[i].field);
    if (implied != table[i].encoding) return false;
    if (table[i].id == 0xFF) return false;  // that byte ends a record's properties
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j].cls == table[i].cls && table[j].id >= table[i].id) return false;
    }
  }
  return true;
}
static_assert(TableIsConsistent(kScreenProperties));
static_assert(TableIsConsistent(kControlProperties));

}  // namespace tavernix::stored_form
