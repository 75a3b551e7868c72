// The thirteen screen tables, with their picture files from assets/, as
// blocks: each well formed, and each read back to its table.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "screens/screens.h"
#include "ui/stored_form.h"

namespace tavernix {
namespace {

std::vector<std::uint8_t> ReadAsset(const std::string& name) {
  const std::string path = std::string(TAVERNIX_ASSETS_DIR) + "/" + name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open the picture file " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t Little32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The table as the reader gives it back: every picture carries its file's
// bytes and no file name.
Screen WithPicturesLoaded(Screen screen) {
  auto load = [](std::optional<Picture>& picture) {
    if (!picture) return;
    picture->bytes = ReadAsset(picture->asset);
    picture->asset.clear();
  };
  load(screen.picture);
  for (Control& control : screen.controls) load(control.picture);
  return screen;
}

// A whole image file: a JPEG from its FF D8 to its FF D9, or a BMP whose own
// size field is its size.
void ExpectWholeImage(const std::vector<std::uint8_t>& image) {
  ASSERT_GE(image.size(), 6u);
  if (image[0] == 0xFF && image[1] == 0xD8) {
    EXPECT_EQ(image[image.size() - 2], 0xFF);
    EXPECT_EQ(image[image.size() - 1], 0xD9);
  } else {
    ASSERT_EQ(image[0], 'B') << "neither a JPEG nor a BMP";
    ASSERT_EQ(image[1], 'M') << "neither a JPEG nor a BMP";
    EXPECT_EQ(Little32(image, 2), image.size());
  }
}

// Walks the records by their lengths alone, without decoding a property:
// each record's FF lies at its length - 1, and a code byte follows it.
void ExpectRecordsEndWhereTheirLengthsSay(const std::vector<std::uint8_t>& block, std::size_t controls) {
  std::size_t at = 93;
  std::size_t records = 0;
  for (;;) {
    ASSERT_LE(at + 4, block.size());
    const std::uint32_t length = Little32(block, at);
    ASSERT_LT(at + length, block.size()) << "record at " << at;
    EXPECT_EQ(block[at + length - 1], 0xFF) << "record at " << at;
    const std::uint8_t code = block[at + length];
    EXPECT_EQ(code, records == 0 ? 0x01 : (records == controls ? 0x02 : 0x03)) << "after the record at " << at;
    ++records;
    at += length + 1;
    if (code == 0x02 || records > controls) break;
  }
  EXPECT_EQ(records, controls + 1);
  EXPECT_EQ(at + 1, block.size());
}

TEST(StoredFormScreenTables, EveryScreenWritesAWellFormedBlockThatReadsBackToItsTable) {
  for (int number = 1; number <= kScreenCount; ++number) {
    SCOPED_TRACE("Form" + std::to_string(number));
    Screen expected;
    try {
      expected = WithPicturesLoaded(ScreenTable(number));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      continue;
    }
    const std::vector<std::uint8_t> block = WriteBlock(expected);

    ASSERT_GE(block.size(), 96u);
    EXPECT_EQ(block[4], expected.controls.size());
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 5, block.begin() + 21),
              std::vector<std::uint8_t>(expected.descriptionId.begin(), expected.descriptionId.end()));
    EXPECT_EQ(std::vector<std::uint8_t>(block.end() - 3, block.end()), (std::vector<std::uint8_t>{0xFF, 0x02, 0x04}));
    ExpectRecordsEndWhereTheirLengthsSay(block, expected.controls.size());

    if (expected.picture) ExpectWholeImage(expected.picture->bytes);
    for (const Control& control : expected.controls) {
      if (control.picture) ExpectWholeImage(control.picture->bytes);
    }

    EXPECT_EQ(ReadBlock(block), expected);
  }
}

}  // namespace
}  // namespace tavernix
