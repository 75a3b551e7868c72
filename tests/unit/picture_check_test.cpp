// Which picture files a screen can show: the checks both forms layers make
// before a picture is decoded, on small hand-made files, and on every picture
// that the program ships.
#include "ui/picture_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/bare_jpeg.h"
#include "tests/support/tiny_bmp.h"

namespace tavernix {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns a copy with one byte changed. at() throws if the index is past the end, so a case built
// on too short a file fails at once.
Bytes With(Bytes file, std::size_t at, std::uint8_t value) {
  file.at(at) = value;
  return file;
}

// Keeps the first size bytes, used here only to shorten a file.
Bytes Cut(Bytes file, std::size_t size) {
  file.resize(size);
  return file;
}

// Each case must either pass, or fail with a problem text that contains the expected phrase. Only
// that phrase is fixed, not the whole message.
TEST(PictureCheck, TellsWhatCanBeShownFromWhatCannot) {
  const Bytes bmp = TinyBmp(3, 2, 10, 20, 30);
  struct Case {
    const char* what;
    Bytes file;
    const char* problem;  // nullptr: it can be shown
  } cases[] = {
      {"a 24-bit BMP", bmp, nullptr},
      {"a top-down BMP", With(With(With(With(bmp, 22, 0xFE), 23, 0xFF), 24, 0xFF), 25, 0xFF), nullptr},  // height -2
      {"a baseline JPEG", BareJpeg(0xC0, 16, 8), nullptr},
      {"a progressive JPEG", BareJpeg(0xC2, 16, 8), nullptr},
      {"an empty file", {}, "neither a JPEG nor a BMP file"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "neither a JPEG nor a BMP file"},
      {"a JPEG that ends at once", {0xFF, 0xD8, 0xFF, 0xD9}, "ends before its frame header"},
      {"a JPEG with only its start", {0xFF, 0xD8}, "no frame header"},
      {"a JPEG whose segment runs past its end", Cut(BareJpeg(0xC0, 16, 8), 12), "cut off in a header"},
      {"a lossless JPEG", BareJpeg(0xC3, 16, 8), "neither baseline nor progressive"},
      {"an arithmetic-coded JPEG", BareJpeg(0xC9, 16, 8), "neither baseline nor progressive"},
      {"a JPEG of no width", BareJpeg(0xC0, 0, 8), "no pixels"},
      {"a JPEG whose data comes first", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, "data comes before"},
      {"a BMP cut in its headers", Cut(bmp, 40), "cut off in its headers"},
      {"a BMP cut in its pixels", Cut(bmp, bmp.size() - 1), "cut off in its pixels"},
      {"an 8-bit BMP", With(bmp, 28, 8), "not uncompressed 24-bit"},
      {"a compressed BMP", With(bmp, 30, 1), "not uncompressed 24-bit"},
      {"a BMP of no width", With(bmp, 18, 0), "no pixels"},
      {"a BMP with an old header", With(bmp, 14, 12), "unknown header"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> problem = PictureProblem(c.file);
    if (c.problem == nullptr) {
      EXPECT_EQ(problem, std::nullopt) << c.what;
    } else {
      // ASSERT, so that an absent problem stops the case before *problem is read.
      ASSERT_TRUE(problem.has_value()) << c.what;
      EXPECT_NE(problem->find(c.problem), std::string::npos) << c.what << ": " << *problem;
    }
  }
}

// Scans only the top level of TAVERNIX_ASSETS_DIR. Only files whose extension is exactly ".jpg" or
// ".bmp" are checked.
TEST(PictureCheck, EveryShippedPictureCanBeShown) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAVERNIX_ASSETS_DIR)) {
    std::string extension = entry.path().extension().string();
    if (extension != ".jpg" && extension != ".bmp") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // istreambuf_iterator reads every byte as it is, without skipping whitespace.
    Bytes file{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(PictureProblem(file), std::nullopt) << entry.path();
    ++checked;
  }
  // Keeps the test from passing when the directory holds no pictures at all.
  EXPECT_GT(checked, 0) << "no pictures found in " << TAVERNIX_ASSETS_DIR;
}

}  // namespace
}  // namespace tavernix
