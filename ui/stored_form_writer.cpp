// Lays a screen description down as its stored block. Everything the reader
// would reject is refused here first, so that every written block reads back
// to the description it came from.
#include <array>
#include <bitset>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/stored_form.h"
#include "ui/stored_form_ids.h"
#include "ui/stored_form_layout.h"

namespace tavernix {
namespace {

using namespace stored_form;

// A growing byte buffer written least significant byte first. PatchU32 fills in lengths that were
// reserved as zero placeholders, and Take moves the bytes out once writing ends.
class Bytes {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) { Little(value, 2); }
  void U32(std::uint32_t value) { Little(value, 4); }
  void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  template <class Range>
  void Append(const Range& range) {
    bytes_.insert(bytes_.end(), std::begin(range), std::end(range));
  }
  // at + 4 must not exceed size(); it is only used on placeholders written earlier by U32(0).
  void PatchU32(std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  // Low byte first; for example 0x1234 with width 2 gives 34 12.
  void Little(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

bool IsPrintableAscii(char c) { return c >= 0x20 && c <= 0x7E; }

// Names and font faces: the forms layer finds controls by name and hands faces
// to the window system, so both stay within printable ASCII.
void CheckPrintable(const std::string& text, std::size_t maxLength, const std::string& what) {
  if (text.empty()) throw std::invalid_argument(what + " is empty");
  if (text.size() > maxLength) {
    throw std::invalid_argument(what + " has " + std::to_string(text.size()) + " characters; at most " +
                                std::to_string(maxLength) + " fit");
  }
  for (char c : text) {
    if (!IsPrintableAscii(c)) throw std::invalid_argument(what + " holds a character outside printable ASCII");
  }
}

// Guards each cast of a size_t length to the 32-bit fields.
std::uint32_t CheckedU32(std::size_t value, const std::string& what) {
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    throw std::invalid_argument(what + " of " + std::to_string(value) + " bytes does not fit a 32-bit length");
  }
  return static_cast<std::uint32_t>(value);
}

// One overload per value type; each value type has exactly one encoding.
void PutValue(Bytes& out, const std::string& text, const std::string& what) {
  // The text's length goes into a 16-bit field, hence the limit of 65535.
  if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
    throw std::invalid_argument(what + " has " + std::to_string(text.size()) +
                                " characters; a text holds at most 65535");
  }
  // The zero byte behind a text ends it for whoever reads it as a C string.
  if (text.find('\0') != std::string::npos) throw std::invalid_argument(what + " holds a zero byte");
  out.U16(static_cast<std::uint16_t>(text.size()));
  out.Append(text);
  out.U8(0);
}

// Every flag goes out as 00 or FF, the only two bytes the reader takes.
void PutValue(Bytes& out, bool flag, const std::string&) { out.U8(flag ? kTrue : kFalse); }
void PutValue(Bytes& out, std::uint8_t number, const std::string&) { out.U8(number); }
void PutValue(Bytes& out, std::int16_t number, const std::string&) { out.I16(number); }
void PutValue(Bytes& out, std::int32_t number, const std::string&) { out.I32(number); }
void PutValue(Bytes& out, ColorValue colour, const std::string&) { out.U32(colour); }
void PutValue(Bytes& out, const Fixed4& bytes, const std::string&) { out.Append(bytes); }

void PutValue(Bytes& out, const ControlPlace& place, const std::string&) {
  out.I16(place.left);
  out.I16(place.top);
  out.I16(place.width);
  out.I16(place.height);
}

void PutValue(Bytes& out, const ScreenPlace& place, const std::string&) {
  out.I32(place.left);
  out.I32(place.top);
  out.I32(place.width);
  out.I32(place.height);
}

// The face length goes into one byte, so at most 255 characters. CheckPrintable also refuses an
// empty face, which the reader rejects.
void PutValue(Bytes& out, const Font& font, const std::string& what) {
  CheckPrintable(font.face, std::numeric_limits<std::uint8_t>::max(), what + ": the face name");
  out.U8(kFontVersion);
  out.U16(font.charset);
  // Only the italic, underline and strikethrough bits can be set, so the reader's unknown-bit
  // check always passes.
  out.U8(static_cast<std::uint8_t>((font.italic ? kItalicBit : 0) | (font.underline ? kUnderlineBit : 0) |
                                   (font.strikethrough ? kStrikethroughBit : 0)));
  out.U16(font.weight);
  out.U32(font.size);
  out.U8(static_cast<std::uint8_t>(font.face.size()));
  out.Append(font.face);
}

// An asset name alone cannot be stored, and the name appears only in the message. The bytes must
// already be loaded.
void PutValue(Bytes& out, const Picture& picture, const std::string& what) {
  if (picture.bytes.empty()) {
    throw std::invalid_argument(what + (picture.asset.empty() ? "" : " (" + picture.asset + ")") +
                                " carries no image bytes; load the file before writing");
  }
  // Checking size + 8 for overflow also keeps the image size, written as length - 8, within 32
  // bits. For example 100 bytes give 108, then 100.
  const std::uint32_t length = CheckedU32(picture.bytes.size() + kPictureLengthOverImage, what + " image");
  out.U32(length);
  out.Append(kPictureTag);
  out.U32(length - kPictureLengthOverImage);
  out.Append(picture.bytes);
}

// Writes the rows of cls in table order, skipping unset optional members. Because the reader
// demands strictly rising ids, each class's rows must appear in the table in rising id order.
template <class Owner, std::size_t N>
void PutProperties(Bytes& out, const Owner& owner, ControlClass cls, const PropertyId<Owner> (&table)[N],
                   const std::string& where) {
  for (const PropertyId<Owner>& row : table) {
    if (row.cls != cls) continue;
    std::visit(
        [&]<class Member>(Member Owner::*member) {
          const Member& value = owner.*member;
          const std::string what = where + ": " + std::string(row.name);
          if constexpr (kIsOptional<Member>) {
            if (!value) return;
            out.U8(row.id);
            PutValue(out, *value, what);
          } else {
            out.U8(row.id);
            PutValue(out, value, what);
          }
        },
        row.field);
  }
}

// The length is a placeholder until the FF is down, then set to out.size() - start, which counts
// from the length's first byte through the FF. A one-letter name with no properties gives 11, the
// reader's shortest record.
template <class Owner, std::size_t N>
void PutRecord(Bytes& out, const Owner& owner, std::uint8_t number, const std::string& name, ControlClass cls,
               const PropertyId<Owner> (&table)[N], const std::string& where) {
  const std::size_t start = out.size();
  out.U32(0);  // the record length, known once the properties are down
  out.U8(number);
  // The name's size fits 16 bits because CheckPrintable capped it at 65535 before any record is
  // written.
  out.U16(static_cast<std::uint16_t>(name.size()));
  out.Append(name);
  out.U8(0);
  out.U8(static_cast<std::uint8_t>(cls));
  PutProperties(out, owner, cls, table, where);
  out.U8(kEndOfProperties);
  out.PatchU32(start, CheckedU32(out.size() - start, where + " record"));
}

// A property set on a control whose class has no id for it would be lost.
void CheckStorable(const Control& control, const std::string& where) {
  // For each row of another class whose member is set, with non-optional members always counting
  // as set, the same member must also appear in some row of the control's own class.
  for (const PropertyId<Control>& row : kControlProperties) {
    if (row.cls == control.cls) continue;
    const bool set = std::visit(
        [&]<class Member>(Member Control::*member) {
          if constexpr (kIsOptional<Member>)
            return (control.*member).has_value();
          else
            return true;
        },
        row.field);
    if (!set) continue;
    bool storable = false;
    for (const PropertyId<Control>& own : kControlProperties) {
      storable = storable || (own.cls == control.cls && own.field == row.field);
    }
    if (!storable) {
      // FindClass cannot return null here: CheckControls checks the class before it calls
      // CheckStorable.
      const std::string_view className = FindClass(static_cast<std::uint8_t>(control.cls))->name;
      throw std::invalid_argument(where + ": a " + std::string(className) + " cannot store " + std::string(row.name));
    }
  }
}

// Applies, before any byte is written, the same rules ReadBlock enforces on the count, names,
// classes and numbers.
void CheckControls(const Screen& screen) {
  const std::size_t count = screen.controls.size();
  // The code bytes between records leave no way to say "no controls".
  if (count == 0) throw std::invalid_argument(screen.name + " has no controls; a stored screen holds 1 to 255");
  if (count > std::numeric_limits<std::uint8_t>::max()) {
    throw std::invalid_argument(screen.name + " has " + std::to_string(count) +
                                " controls; a stored screen holds 1 to 255");
  }
  std::bitset<256> numbers;
  std::set<std::string> names;
  for (const Control& control : screen.controls) {
    const std::string where = screen.name + ", " + control.name;
    const ClassCode* known = FindClass(static_cast<std::uint8_t>(control.cls));
    if (known == nullptr || control.cls == ControlClass::Form) {
      throw std::invalid_argument(where + ": class code " + std::to_string(static_cast<int>(control.cls)) +
                                  " is not a control class");
    }
    CheckPrintable(control.name, std::numeric_limits<std::uint16_t>::max(), where + ": the name");
    if (!names.insert(control.name).second) throw std::invalid_argument(where + ": a second control of that name");
    // The numbers must fill 1 to count with no repeats, because the reader requires exactly that.
    if (control.number == 0 || control.number > count) {
      throw std::invalid_argument(where + ": number " + std::to_string(control.number) + " is outside 1 to " +
                                  std::to_string(count));
    }
    if (numbers.test(control.number)) {
      throw std::invalid_argument(where + ": number " + std::to_string(control.number) + " is used twice");
    }
    numbers.set(control.number);
    CheckStorable(control, where);
  }
}

}  // namespace

// Validates first, then writes the header with a zero placeholder for the remaining length. Then
// come the screen's record and 01, each control's record followed by 03 or, after the last, 02,
// and finally 04. Last of all the placeholder is patched.
std::vector<std::uint8_t> WriteBlock(const Screen& screen) {
  CheckPrintable(screen.name, std::numeric_limits<std::uint16_t>::max(), "the screen's name");
  CheckControls(screen);

  Bytes out;
  out.Append(kSignature);
  // The cast cannot truncate: CheckControls limited the count to 1 through 255.
  out.U8(static_cast<std::uint8_t>(screen.controls.size()));
  out.Append(screen.descriptionId);
  out.Append(screen.interfaceId);
  out.Append(kFormClassId);
  out.Append(std::array<std::uint8_t, kZeroesSize>{});
  out.U32(0);  // the remaining length, known at the end

  PutRecord(out, screen, kScreenRecordNumber, screen.name, ControlClass::Form, kScreenProperties, screen.name);
  out.U8(kControlsFollow);
  // Records go out in vector order; the numbers are stored as given and need not follow that
  // order.
  for (std::size_t i = 0; i < screen.controls.size(); ++i) {
    const Control& control = screen.controls[i];
    PutRecord(out, control, control.number, control.name, control.cls, kControlProperties,
              screen.name + ", " + control.name);
    out.U8(i + 1 < screen.controls.size() ? kAnotherControl : kListEnds);
  }
  out.U8(kBlockEnds);

  // The remaining length counts from its own first byte to the end, size - 89; for example 111 for
  // a 200-byte block.
  out.PatchU32(kRemainingLengthOffset, CheckedU32(out.size() - kRemainingLengthOffset, screen.name + " block"));
  return out.Take();
}

}  // namespace tavernix
