// Reads a stored block back into a screen description. Every length and code
// is checked against the bytes actually there before anything is taken, so a
// damaged block ends in a StoredFormError that says at which byte and why,
// and never in a read outside the block.
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "ui/stored_form.h"
#include "ui/stored_form_ids.h"
#include "ui/stored_form_layout.h"

namespace tavernix {

// The message puts the byte offset first and keeps it in offset_, so a caller can get the position
// without parsing the text.
StoredFormError::StoredFormError(std::size_t offset, const std::string& what)
    : std::runtime_error("stored screen block, byte " + std::to_string(offset) + ": " + what), offset_(offset) {}

namespace {

using namespace stored_form;

// The shortest possible record: length, number, a one-letter name with its
// length and zero byte, class code, the FF.
constexpr std::uint32_t kShortestRecord = 4 + 1 + 2 + 1 + 1 + 1 + 1;

// Turns a byte into "0x" and two uppercase hex digits, high nibble first; for example 0x3A gives
// digit 3 from byte >> 4 and 'A' from byte & 0x0F.
std::string Hex(std::uint8_t byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

// Space (0x20) through tilde (0x7E) pass; control bytes, DEL and every byte from 0x80 up fail.
bool IsPrintableAscii(std::uint8_t c) { return c >= 0x20 && c <= 0x7E; }

// Reads forward through [pos, end) of the block, never beyond `end`: the end
// of the block, or the FF that the current record's length points at.
class Cursor {
 public:
  // The outer cursor ends at the block's end, and a record's cursor ends at the FF its length
  // points at. boundary names that limit in overrun messages, and context starts every error
  // message.
  Cursor(std::span<const std::uint8_t> block, std::size_t pos, std::size_t end, std::string boundary,
         std::string context)
      : block_(block), pos_(pos), end_(end), boundary_(std::move(boundary)), context_(std::move(context)) {}

  std::size_t pos() const { return pos_; }
  // Cannot go negative: Take refuses before advancing past end_, so pos_ never passes end_.
  std::size_t left() const { return end_ - pos_; }
  void SetContext(std::string context) { context_ = std::move(context); }

  // at may lie before pos_, so an error can point at the start of a field that has already been
  // read.
  [[noreturn]] void Fail(std::size_t at, const std::string& what) const {
    throw StoredFormError(at, context_ + ": " + what);
  }

  // Checks the count before slicing, so subspan never reaches beyond end_. The result is a view
  // into the block and stays valid only as long as the block does.
  std::span<const std::uint8_t> Take(std::size_t n, std::string_view what) {
    if (left() < n) {
      Fail(pos_, std::string(what) + " needs " + std::to_string(n) + " bytes but runs past " + boundary_ + " (" +
                     std::to_string(left()) + " left)");
    }
    const std::span<const std::uint8_t> taken = block_.subspan(pos_, n);
    pos_ += n;
    return taken;
  }

  std::uint8_t U8(std::string_view what) { return Take(1, what)[0]; }
  std::uint16_t U16(std::string_view what) { return static_cast<std::uint16_t>(Little(2, what)); }
  std::uint32_t U32(std::string_view what) { return Little(4, what); }
  // Reinterprets the two bytes as signed; for example FF FF gives -1.
  std::int16_t I16(std::string_view what) { return static_cast<std::int16_t>(U16(what)); }
  std::int32_t I32(std::string_view what) { return static_cast<std::int32_t>(U32(what)); }

 private:
  // Byte i is shifted left by 8*i, least significant first; for example bytes 34 12 give 0x1234.
  std::uint32_t Little(std::size_t width, std::string_view what) {
    const std::span<const std::uint8_t> bytes = Take(width, what);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
  }

  std::span<const std::uint8_t> block_;
  std::size_t pos_;
  std::size_t end_;
  std::string boundary_;
  std::string context_;
};

// Reports the absolute offset at + i of the first byte outside printable ASCII, not the offset of
// the text's start.
void CheckPrintable(const Cursor& in, std::span<const std::uint8_t> text, std::size_t at, std::string_view what) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsPrintableAscii(text[i])) {
      in.Fail(at + i, std::string(what) + " holds byte " + Hex(text[i]) + ", outside printable ASCII");
    }
  }
}

// One overload per value type, mirroring the writer's.
void GetValue(Cursor& in, std::string& text, std::string_view what) {
  // A text is a 16-bit length, the characters, then one zero byte. A two-character text takes 2 +
  // 2 + 1 = 5 bytes.
  const std::uint16_t length = in.U16(what);
  const std::size_t at = in.pos();
  const std::span<const std::uint8_t> characters = in.Take(length, what);
  const std::size_t zeroAt = in.pos();
  const std::uint8_t zero = in.U8(what);
  if (zero != 0) {
    in.Fail(zeroAt, std::string(what) + ": the text of " + std::to_string(length) + " characters is followed by " +
                        Hex(zero) + ", not its zero byte");
  }
  // A zero inside the text is refused here, as the writer refuses it. Otherwise a reader that
  // stops at the first zero would see a shorter text.
  const auto inner = std::ranges::find(characters, 0);
  if (inner != characters.end()) {
    in.Fail(at + static_cast<std::size_t>(inner - characters.begin()),
            std::string(what) + ": a zero byte inside the text of " + std::to_string(length) + " characters");
  }
  text.assign(characters.begin(), characters.end());
}

// Only 00 and FF are accepted, so any other byte is taken as damage rather than as true.
void GetValue(Cursor& in, bool& flag, std::string_view what) {
  const std::size_t at = in.pos();
  const std::uint8_t byte = in.U8(what);
  if (byte != kFalse && byte != kTrue) in.Fail(at, std::string(what) + ": flag " + Hex(byte) + " is neither 00 nor FF");
  flag = byte == kTrue;
}

// The plain numbers and the colour are taken as they are, with no range check.
void GetValue(Cursor& in, std::uint8_t& number, std::string_view what) { number = in.U8(what); }
void GetValue(Cursor& in, std::int16_t& number, std::string_view what) { number = in.I16(what); }
void GetValue(Cursor& in, std::int32_t& number, std::string_view what) { number = in.I32(what); }
void GetValue(Cursor& in, ColorValue& colour, std::string_view what) { colour = in.U32(what); }

// The four bytes are copied raw, in stored order.
void GetValue(Cursor& in, Fixed4& bytes, std::string_view what) {
  const std::span<const std::uint8_t> taken = in.Take(bytes.size(), what);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = taken[i];
}

// Four two-byte signed values in the order left, top, width, height; the ScreenPlace overload
// below uses four-byte values in the same order.
void GetValue(Cursor& in, ControlPlace& place, std::string_view what) {
  place.left = in.I16(what);
  place.top = in.I16(what);
  place.width = in.I16(what);
  place.height = in.I16(what);
}

void GetValue(Cursor& in, ScreenPlace& place, std::string_view what) {
  place.left = in.I32(what);
  place.top = in.I32(what);
  place.width = in.I32(what);
  place.height = in.I32(what);
}

// Font layout: version (1), charset (2), style (1), weight (2), size (4), face length (1) and the
// face. That is 11 bytes plus the face, so a five-letter face takes 16.
void GetValue(Cursor& in, Font& font, std::string_view what) {
  const std::string name(what);
  const std::size_t versionAt = in.pos();
  const std::uint8_t version = in.U8(what);
  if (version != kFontVersion) in.Fail(versionAt, name + ": font version " + Hex(version) + " is not 0x01");
  font.charset = in.U16(what);
  const std::size_t styleAt = in.pos();
  const std::uint8_t style = in.U8(what);
  constexpr std::uint8_t kKnownBits = kItalicBit | kUnderlineBit | kStrikethroughBit;
  // The known bits add up to 0x0E, so bit 0x01 or any bit from 0x10 up is refused. For example
  // 0x06 reads as italic and underline.
  if ((style & ~kKnownBits) != 0) {
    in.Fail(styleAt, name + ": style bits " + Hex(style) + " set more than italic, underline and strikethrough");
  }
  font.italic = (style & kItalicBit) != 0;
  font.underline = (style & kUnderlineBit) != 0;
  font.strikethrough = (style & kStrikethroughBit) != 0;
  font.weight = in.U16(what);
  font.size = in.U32(what);
  const std::size_t lengthAt = in.pos();
  const std::uint8_t length = in.U8(what);
  // An empty face is refused, matching the writer, whose CheckPrintable rejects an empty face.
  if (length == 0) in.Fail(lengthAt, name + ": the face name is empty");
  const std::size_t faceAt = in.pos();
  const std::span<const std::uint8_t> face = in.Take(length, what);
  CheckPrintable(in, face, faceAt, name + ": the face name");
  font.face.assign(face.begin(), face.end());
}

// Picture layout: length (4), the tag (4), image size (4) and the image, with length = size + 8. A
// 100-byte image has length 108 and takes 112 bytes.
void GetValue(Cursor& in, Picture& picture, std::string_view what) {
  const std::string name(what);
  const std::size_t lengthAt = in.pos();
  const std::uint32_t length = in.U32(what);
  const std::size_t tagAt = in.pos();
  if (!std::ranges::equal(in.Take(kPictureTag.size(), what), kPictureTag)) {
    in.Fail(tagAt, name + ": the picture's tag is not 6C 74 00 00");
  }
  const std::size_t sizeAt = in.pos();
  const std::uint32_t size = in.U32(what);
  if (size == 0) in.Fail(sizeAt, name + ": the image is empty");
  // Compared in 64 bits, so a size near 2^32 cannot wrap around and appear to match the length.
  if (std::uint64_t{length} != std::uint64_t{size} + kPictureLengthOverImage) {
    in.Fail(lengthAt, name + ": picture length " + std::to_string(length) + " is not the image size " +
                          std::to_string(size) + " + 8");
  }
  const std::span<const std::uint8_t> image = in.Take(size, what);
  // The block holds only the image bytes, so any asset name the picture held before is dropped.
  picture.asset.clear();
  picture.bytes.assign(image.begin(), image.end());
}

// Where a record's fixed fields were found, for the checks that depend on
// which record it is.
struct RecordStart {
  // The offsets are kept so that ReadBlock's checks can point back at the field that was wrong.
  std::size_t numberAt = 0;
  std::uint8_t number = 0;
  std::size_t nameAt = 0;
  std::string name;
  std::size_t classAt = 0;
  std::uint8_t classCode = 0;
};

// Reads the record's length, number, name and class code from `in`, and
// leaves `in` just past the record's FF, returning a cursor over its properties.
Cursor OpenRecord(Cursor& in, std::span<const std::uint8_t> block, RecordStart& start) {
  // The record length counts from its own first byte through the FF, so the FF sits at recordAt +
  // length - 1. The shortest record, 11 bytes, puts it at recordAt + 10.
  const std::size_t recordAt = in.pos();
  in.SetContext("the record at byte " + std::to_string(recordAt));
  const std::uint32_t length = in.U32("the record length");
  // A length of at least 11 keeps length - 4 from underflowing, and leaves the record cursor at
  // least the 6 bytes the fixed fields need.
  if (length < kShortestRecord) {
    in.Fail(recordAt, "record length " + std::to_string(length) + " is below the shortest record's " +
                          std::to_string(kShortestRecord));
  }
  // length - 4 is the part of the record after the length field, compared with what the outer
  // cursor still holds.
  if (length - 4 > in.left()) {
    in.Fail(recordAt, "record length " + std::to_string(length) + " runs past the end of the block (" +
                          std::to_string(in.left()) + " bytes follow the length)");
  }
  const std::size_t ffAt = recordAt + length - 1;
  // Skips the whole record, FF included, so that on return `in` stands at the code byte that
  // follows the record.
  in.Take(length - 4, "the record");

  // This cursor starts after the length and stops before the FF. Every field and value must
  // therefore fit inside the length, and GetProperties checks the FF itself.
  Cursor record(block, recordAt + 4, ffAt,
                "the record's FF at byte " + std::to_string(ffAt) + " (record length " + std::to_string(length) + ")",
                "the record at byte " + std::to_string(recordAt));
  start.numberAt = record.pos();
  start.number = record.U8("the record number");
  const std::uint16_t nameLength = record.U16("the name length");
  start.nameAt = record.pos();
  // The error points at the two-byte length field, which starts 2 bytes before the name.
  if (nameLength == 0) record.Fail(start.nameAt - 2, "the name is empty");
  const std::span<const std::uint8_t> name = record.Take(nameLength, "the name");
  CheckPrintable(record, name, start.nameAt, "the name");
  start.name.assign(name.begin(), name.end());
  const std::size_t zeroAt = record.pos();
  const std::uint8_t zero = record.U8("the zero byte after the name");
  if (zero != 0) record.Fail(zeroAt, "the name is followed by " + Hex(zero) + ", not a zero byte");
  // From here on, errors inside the record carry its name, and errors after it say which record
  // they follow.
  record.SetContext(start.name);
  in.SetContext("after the record of " + start.name);
  start.classAt = record.pos();
  start.classCode = record.U8("the class code");
  return record;
}

// Reads id/value pairs until the cursor reaches the FF position exactly. Each id must belong to
// cls in the table and must be higher than the one before, so repeated ids fail as well.
// Afterwards it checks the FF and requires every non-optional property of cls to have appeared.
template <class Owner, std::size_t N>
void GetProperties(Cursor& record, std::span<const std::uint8_t> block, ControlClass cls, std::string_view className,
                   const PropertyId<Owner> (&table)[N], Owner& owner) {
  std::bitset<256> seen;
  // Starting at -1 lets id 0 come first.
  int previous = -1;
  while (record.left() > 0) {
    const std::size_t idAt = record.pos();
    const std::uint8_t id = record.U8("a property id");
    // An FF here means the values ended before the record length says they should. The message
    // gives where the length puts the FF: idAt + 1 + left().
    if (id == kEndOfProperties) {
      record.Fail(idAt, "the properties end here, but the record length puts their FF at byte " +
                            std::to_string(idAt + 1 + record.left()));
    }
    const PropertyId<Owner>* row = FindProperty(table, cls, id);
    if (row == nullptr) record.Fail(idAt, "id " + Hex(id) + " is no property of a " + std::string(className));
    if (id <= previous) {
      record.Fail(idAt, "id " + Hex(id) + " follows id " + Hex(static_cast<std::uint8_t>(previous)) +
                            "; ids must rise strictly");
    }
    previous = id;
    seen.set(id);
    // An optional member is read into a fresh value and then assigned, which makes it engaged. Any
    // other member is read straight into place. A value that would run past the FF fails inside
    // Take.
    std::visit(
        [&]<class Member>(Member Owner::*member) {
          if constexpr (kIsOptional<Member>) {
            typename Member::value_type value{};
            GetValue(record, value, row->name);
            owner.*member = std::move(value);
          } else {
            GetValue(record, owner.*member, row->name);
          }
        },
        row->field);
  }

  // The loop ends only when left() is 0, so pos() is exactly the FF position, which OpenRecord
  // already checked lies inside the block.
  const std::size_t ffAt = record.pos();
  if (block[ffAt] != kEndOfProperties) {
    record.Fail(ffAt, "byte " + Hex(block[ffAt]) + " where the record length puts the FF that ends the properties");
  }
  // Rows of other classes, and rows seen in the record, are skipped. Only a missing non-optional
  // member of this class fails.
  for (const PropertyId<Owner>& row : table) {
    if (row.cls != cls || seen.test(row.id)) continue;
    const bool optional = std::visit([]<class Member>(Member Owner::*) { return kIsOptional<Member>; }, row.field);
    if (!optional) {
      record.Fail(ffAt,
                  "the record lacks " + std::string(row.name) + " (id " + Hex(row.id) + "), which every screen stores");
    }
  }
}

// Reads one code byte and requires it to be the expected one, reporting the offset of the byte.
void ExpectCode(Cursor& in, std::uint8_t expected, std::string_view where) {
  const std::size_t at = in.pos();
  const std::uint8_t code = in.U8("the code byte");
  if (code != expected) in.Fail(at, "code " + Hex(code) + " " + std::string(where) + ", not " + Hex(expected));
}

}  // namespace

// The expected order is the header, the screen's own record and 01, then control records separated
// by 03 with 02 after the last, then 04 and nothing after it.
Screen ReadBlock(std::span<const std::uint8_t> block) {
  Cursor in(block, 0, block.size(), "the end of the block", "the header");
  Screen screen;

  if (!std::ranges::equal(in.Take(kSignature.size(), "the signature"), kSignature)) {
    in.Fail(0, "the signature is not FF CC 31 00");
  }
  const std::uint8_t count = in.U8("the count of control records");
  if (count == 0) in.Fail(kCountOffset, "the count of control records is 0; a screen has at least one control");
  // The two identifiers are copied as they are. Only the class identifier and the zero bytes are
  // checked against fixed values.
  std::ranges::copy(in.Take(screen.descriptionId.size(), "the description identifier"), screen.descriptionId.begin());
  std::ranges::copy(in.Take(screen.interfaceId.size(), "the interface identifier"), screen.interfaceId.begin());
  if (!std::ranges::equal(in.Take(kFormClassId.size(), "the class identifier"), kFormClassId)) {
    in.Fail(kClassIdOffset, "the class identifier is not the Form class's");
  }
  const std::span<const std::uint8_t> zeroes = in.Take(kZeroesSize, "the zero bytes");
  const auto nonZero = std::ranges::find_if(zeroes, [](std::uint8_t b) { return b != 0; });
  if (nonZero != zeroes.end()) {
    const std::size_t at = kZeroesOffset + static_cast<std::size_t>(nonZero - zeroes.begin());
    in.Fail(at, "byte " + Hex(*nonZero) + " among the header's zero bytes");
  }
  // The block must be exactly remaining + 89 bytes; for example a 200-byte block stores 111. The
  // sum is taken in 64 bits so it cannot wrap.
  const std::uint32_t remaining = in.U32("the remaining length");
  if (std::uint64_t{remaining} + kRemainingLengthOffset != block.size()) {
    in.Fail(kRemainingLengthOffset, "the remaining length " + std::to_string(remaining) + " makes a block of " +
                                        std::to_string(std::uint64_t{remaining} + kRemainingLengthOffset) +
                                        " bytes, but the block has " + std::to_string(block.size()));
  }

  // start is reused for every record; OpenRecord overwrites all six of its fields each time.
  RecordStart start;
  Cursor own = OpenRecord(in, block, start);
  if (start.number != kScreenRecordNumber) {
    own.Fail(start.numberAt, "the screen's own record has number " + std::to_string(start.number) + ", not 0");
  }
  if (start.classCode != static_cast<std::uint8_t>(ControlClass::Form)) {
    own.Fail(start.classAt,
             "the first record has class code " + Hex(start.classCode) + "; the screen's own record is a Form (0x0D)");
  }
  screen.name = start.name;
  GetProperties(own, block, ControlClass::Form, "Form", kScreenProperties, screen);
  ExpectCode(in, kControlsFollow, "after the screen's own record");

  // The screen's own name is never put in names, so a control may share it; only names among the
  // controls must differ.
  std::bitset<256> numbers;
  std::set<std::string> names;
  for (;;) {
    Cursor record = OpenRecord(in, block, start);
    const ClassCode* known = FindClass(start.classCode);
    // The null check comes before known is dereferenced on the next line.
    if (known == nullptr) record.Fail(start.classAt, "class code " + Hex(start.classCode) + " names no class");
    if (known->cls == ControlClass::Form) record.Fail(start.classAt, "a Form record among the controls");
    // With numbers kept in 1 to count, no repeats and exactly count records, the numbers are each
    // of 1 to count once. Since count is at most 255, the 256-bit set is enough.
    if (start.number == 0 || start.number > count) {
      record.Fail(start.numberAt,
                  "control number " + std::to_string(start.number) + " is outside 1 to " + std::to_string(count));
    }
    if (numbers.test(start.number)) {
      record.Fail(start.numberAt, "control number " + std::to_string(start.number) + " is used twice");
    }
    numbers.set(start.number);
    if (!names.insert(start.name).second) record.Fail(start.nameAt, "a second control of this name");

    // Controls are appended in stored order, not sorted by number.
    Control& control = screen.controls.emplace_back();
    control.cls = known->cls;
    control.name = start.name;
    control.number = start.number;
    GetProperties(record, block, known->cls, known->name, kControlProperties, control);

    const std::size_t codeAt = in.pos();
    const std::uint8_t code = in.U8("the code byte after a control record");
    // Together with the check after 03, this makes the list exactly count records long: 02 too
    // early fails, and 03 after the count-th record fails.
    if (code == kListEnds) {
      if (screen.controls.size() < count) {
        in.Fail(codeAt, "the list of controls ends after " + std::to_string(screen.controls.size()) +
                            " records; the header counts " + std::to_string(count));
      }
      break;
    }
    if (code != kAnotherControl) in.Fail(codeAt, "code " + Hex(code) + " after a control record, not 0x03 or 0x02");
    if (screen.controls.size() == count) {
      in.Fail(codeAt, "code 0x03 announces a record beyond the " + std::to_string(count) + " that the header counts");
    }
  }
  ExpectCode(in, kBlockEnds, "after the list of controls");
  // The remaining-length check already tied the block size to the header, so bytes left here mean
  // the records ended short of the length the header claims.
  if (in.left() != 0) in.Fail(in.pos(), std::to_string(in.left()) + " bytes follow the block's closing 04");
  return screen;
}

}  // namespace tavernix
