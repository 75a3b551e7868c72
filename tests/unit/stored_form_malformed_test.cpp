// Damaged blocks: each is refused with the byte where the damage shows and
// what is wrong there, and no input at all makes the reader read outside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/stored_form_samples.h"
#include "ui/stored_form.h"

namespace tavernix {
namespace {

using testing::EveryPropertyScreen;
using testing::kSmallBlock;
using Block = std::vector<std::uint8_t>;

// Writes value little-endian, low byte first: 177 becomes B1 00 00 00. It does no bounds check, so
// at + 4 must be within the block.
void Put32(Block& block, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) block[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The byte is captured by value, so each row keeps its own offset and value.
std::function<void(Block&)> Set(std::size_t at, std::uint8_t value) {
  return [=](Block& block) { block[at] = value; };
}

std::function<void(Block&)> Set32(std::size_t at, std::uint32_t value) {
  return [=](Block& block) { Put32(block, at, value); };
}

// Offsets are those written beside kSmallBlock's bytes.
struct Damage {
  std::string what;
  std::function<void(Block&)> change;
  // The byte error.offset() must report. The message must also name it as "byte N".
  std::size_t offset;
  std::string message;  // a part of what the error says
};

// In kSmallBlock the remaining length at byte 89 counts the bytes after it. 176 gives 89 + 176 =
// 265 bytes, so 177 claims 266.
const Damage kDamages[] = {
    // header
    {"a wrong signature", Set(2, 0x32), 0, "signature"},
    {"a count of 0", Set(4, 0), 4, "count of control records is 0"},
    {"a count above the records", Set(4, 3), 263, "ends after 2 records; the header counts 3"},
    {"a count below a control's number", Set(4, 1), 176, "control number 2 is outside 1 to 1"},
    {"a wrong class identifier", Set(40, 0x00), 37, "class identifier"},
    {"a byte in the zero area", Set(60, 0x01), 60, "among the header's zero bytes"},
    {"a remaining length one too many", Set32(89, 177), 89, "remaining length 177 makes a block of 266 bytes"},
    {"a remaining length one too few", Set32(89, 175), 89, "but the block has 265"},
    {"a trailing byte", [](Block& b) { b.push_back(0x00); }, 89, "but the block has 266"},
    {"a trailing byte counted in the remaining length",
     [](Block& b) {
       // With the length patched to match the extra byte, the header agrees with the size. The
       // fault then shows at byte 265, after the closing 04 at 264.
       b.push_back(0x00);
       Put32(b, 89, 177);
     },
     265, "1 bytes follow the block's closing 04"},

    // record frames
    {"a record length past its FF", Set32(93, 79), 170, "the properties end here"},
    {"a record length short of its FF", Set32(93, 77), 169, "runs past the record's FF at byte 169"},
    {"a record length past the block", Set32(226, 0x1000), 226, "runs past the end of the block"},
    {"a record length below any record", Set32(226, 5), 226, "below the shortest record"},
    {"a record length of 0", Set32(226, 0), 226, "below the shortest record"},
    {"a record length of 4 GB", Set32(172, 0xFFFFFFFF), 172, "runs past the end of the block"},
    {"a screen record number 1", Set(97, 1), 97, "the screen's own record has number 1, not 0"},
    {"a first record that is no Form", Set(106, 0x04), 106, "the first record has class code 0x04"},
    {"a Form among the controls", Set(188, 0x0D), 188, "Command1: a Form record among the controls"},
    {"an unknown class code", Set(188, 0x07), 188, "class code 0x07 names no class"},
    {"a control number 0", Set(230, 0), 230, "Label1: control number 0 is outside 1 to 2"},
    {"a control number above the count", Set(230, 3), 230, "control number 3 is outside 1 to 2"},
    {"a control number used twice", Set(230, 2), 230, "control number 2 is used twice"},
    {"a name outside printable ASCII", Set(180, 0x07), 180, "the name holds byte 0x07"},
    {"a name without its zero byte", Set(187, 'X'), 187, "the name is followed by 0x58"},
    {"an empty name",
     [](Block& b) {
       // Bytes 177 and 178 hold the 16-bit length of the name Command1. Zeroing both leaves a name
       // of no characters.
       b[177] = 0;
       b[178] = 0;
     },
     177, "the name is empty"},
    {"two controls of one name",
     [](Block& b) {
       // The 2-byte length 8, then the 8 letters, laid out as the block stores a name.
       const Block command1 = {0x08, 0x00, 'C', 'o', 'm', 'm', 'a', 'n', 'd', '1'};
       // Replacing Label1's 8 bytes with these 10 makes the block 2 bytes longer.
       b.erase(b.begin() + 231, b.begin() + 239);  // Label1's name and its length
       b.insert(b.begin() + 231, command1.begin(), command1.end());
       // The record length (37) and the remaining length (176) both grow by 2. The frame then
       // checks out, and the error comes from the repeated name at its first letter, byte 233.
       Put32(b, 226, 37 + 2);
       Put32(b, 89, 176 + 2);
     },
     233, "a second control of this name"},

    // properties
    {"an id that is no button's", Set(204, 0x0A), 204, "id 0x0A is no property of a CommandButton"},
    {"an id that is no screen's", Set(168, 0x45), 168, "id 0x45 is no property of a Form"},
    {"an id below the one before", Set(206, 0x04), 206, "id 0x04 follows id 0x09"},
    {"an id twice", Set(204, 0x04), 204, "id 0x04 follows id 0x04"},
    {"a flag that is neither 00 nor FF", Set(205, 0x01), 205, "Visible: flag 0x01 is neither 00 nor FF"},
    {"a text without its zero byte", Set(194, 'x'), 194, "Caption: the text of 2 characters is followed by 0x78"},
    {"a text one character too long", Set(242, 1), 245, "followed by 0x04, not its zero byte"},
    {"a zero byte inside a text", Set(111, 0x00), 111, "Caption: a zero byte inside the text of 4 characters"},
    {"a font version 2", Set(210, 2), 210, "font version 0x02"},
    {"a style bit for bold", Set(213, 0x01), 213, "style bits 0x01"},
    {"an empty face name", Set(220, 0), 220, "face name is empty"},
    {"a face outside printable ASCII", Set(222, 0x80), 222, "face name holds byte 0x80"},
    {"a picture length other than size + 8", Set32(121, 13), 121, "picture length 13 is not the image size 4 + 8"},
    {"a wrong picture tag", Set(126, 0x75), 125, "tag is not 6C 74 00 00"},
    {"an empty image",
     [](Block& b) {
       // The picture length stays the image size plus 8, so the reader passes that check and
       // reaches the empty image.
       Put32(b, 121, 8);
       Put32(b, 129, 0);
     },
     129, "the image is empty"},
    {"an image running past the record",
     [](Block& b) {
       // 0x1008 is 0x1000 + 8, consistent again, so the fault is that 4096 bytes of image do not
       // fit before the FF.
       Put32(b, 121, 0x1008);
       Put32(b, 129, 0x1000);
     },
     133, "Picture needs 4096 bytes but runs past the record's FF at byte 170"},
    {"a screen record without its caption",
     [](Block& b) {
       // Removes the 8 bytes of the Caption property. The record length and the remaining length
       // shrink by 8, so only the missing property is left to report.
       b.erase(b.begin() + 107, b.begin() + 115);
       Put32(b, 93, 78 - 8);
       Put32(b, 89, 176 - 8);
     },
     162, "Form2: the record lacks Caption (id 0x01)"},
    {"a screen record without its place",
     [](Block& b) {
       // The same for the 17 bytes of the place property.
       b.erase(b.begin() + 151, b.begin() + 168);
       Put32(b, 93, 78 - 17);
       Put32(b, 89, 176 - 17);
     },
     153, "the record lacks ClientLeft, ClientTop, ClientWidth, ClientHeight (id 0x35)"},
    {"a record's FF replaced", Set(224, 0xFE), 224, "byte 0xFE where the record length puts the FF"},

    // codes between records
    {"a 03 after the screen's record", Set(171, 0x03), 171, "code 0x03 after the screen's own record, not 0x01"},
    {"a 02 between controls", Set(225, 0x02), 225, "ends after 1 records; the header counts 2"},
    {"an unknown code between controls", Set(225, 0x05), 225, "code 0x05 after a control record"},
    {"a 03 after the last control", Set(263, 0x03), 263, "code 0x03 announces a record beyond the 2"},
    {"no 04 at the end", Set(264, 0x02), 264, "code 0x02 after the list of controls, not 0x04"},
};

TEST(StoredFormReader, NamesTheByteAndTheFaultOfEachDamage) {
  // The undamaged block must read first, so each refusal below comes from its damage.
  ASSERT_NO_THROW(ReadBlock(kSmallBlock));
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    // Each damage is applied to a fresh copy of the block.
    Block block = kSmallBlock;
    damage.change(block);
    try {
      ReadBlock(block);
      // Only StoredFormError is caught here. Any other exception leaves the loop and fails the
      // test.
      ADD_FAILURE() << "read without complaint";
    } catch (const StoredFormError& error) {
      EXPECT_EQ(error.offset(), damage.offset) << error.what();
      EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("byte " + std::to_string(damage.offset)), std::string::npos)
          << error.what();
    }
  }
}

// Cut blocks: with the header's remaining length left as it was, and patched
// to the cut so that the walk gets as far as the cut itself.
TEST(StoredFormReader, RefusesEveryTruncation) {
  // Runs over the small sample and a block written from a screen that holds every property.
  for (const Block& whole : {kSmallBlock, WriteBlock(EveryPropertyScreen())}) {
    for (std::size_t length = 0; length < whole.size(); ++length) {
      SCOPED_TRACE("cut to " + std::to_string(length) + " bytes of " + std::to_string(whole.size()));
      Block cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      // Every shorter prefix, down to the empty block, must be refused with StoredFormError.
      EXPECT_THROW(ReadBlock(cut), StoredFormError);
      // 93 is 89 + 4, where the 4-byte remaining length is whole and can be patched. It is set to
      // length - 89 so the header agrees with the cut.
      if (length >= 93) {
        Put32(cut, 89, static_cast<std::uint32_t>(length - 89));
        try {
          ReadBlock(cut);
          ADD_FAILURE() << "read without complaint";
        } catch (const StoredFormError& error) {
          // The reported byte may lie at the cut but never beyond the data that was given.
          EXPECT_LE(error.offset(), length) << error.what();
        }
      }
    }
  }
}

// Whatever one damaged byte does, the reader either refuses the block or
// reads a description that writes back to exactly that block.
TEST(StoredFormReader, AcceptsADamagedByteOnlyWhereItWritesBackTheSame) {
  for (const Block& whole : {kSmallBlock, WriteBlock(EveryPropertyScreen())}) {
    int accepted = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
      // Three values per byte: 00, FF, and the byte with its low bit flipped. A value equal to the
      // original is skipped.
      for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(whole[at] ^ 0x01)}) {
        if (value == whole[at]) continue;
        Block damaged = whole;
        damaged[at] = value;
        try {
          const Screen read = ReadBlock(damaged);
          ++accepted;
          // An accepted block must write back byte for byte.
          EXPECT_EQ(WriteBlock(read), damaged) << "byte " << at << " set to " << int{value};
        } catch (const StoredFormError& error) {
          // A refused block must report a byte within it, or at its end.
          EXPECT_LE(error.offset(), damaged.size()) << error.what();
        }
      }
    }
    // Values such as identifiers and colours take any byte.
    EXPECT_GT(accepted, 0);
  }
}

}  // namespace
}  // namespace tavernix
