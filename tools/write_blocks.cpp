// Build-time tool: writes each screen's stored block from its table in
// screens/ and its picture files in assets/, and the C++ source of the table
// of screens that embeds the blocks in the executable.
//
//   write_blocks <assets-folder> <output-folder>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "screens/screens.h"
#include "ui/stored_form.h"

namespace fs = std::filesystem;
using namespace tavernix;

namespace {

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // Reads the whole file as raw bytes; the default-constructed iterator marks the end of the
  // stream.
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checking the stream after the write catches both a failed open and a failed write.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void LoadPicture(std::optional<Picture>& picture, const fs::path& assets) {
  // Only a picture that the table names is loaded. Its asset path is taken relative to the assets
  // folder, and its bytes are filled in so WriteBlock can embed them.
  if (picture) picture->bytes = ReadFile(assets / picture->asset);
}

std::string HexBytes(const std::array<std::uint8_t, 16>& bytes) {
  std::ostringstream out;
  // Writes decimal values separated by commas for a brace initialiser, e.g. bytes 1, 2, 3 become
  // "1, 2, 3".
  for (std::size_t i = 0; i < bytes.size(); ++i) out << (i ? ", " : "") << static_cast<int>(bytes[i]);
  return out.str();
}

std::string TableSource(const fs::path& out, const std::vector<std::size_t>& sizes) {
  std::ostringstream src;
  src << "// Written by tools/write_blocks.cpp at build time; not to be edited.\n"
      << "#include \"app/stored_screens.h\"\n\n"
      << "#ifdef _WIN32\n#define TAVERNIX_RODATA \".section .rdata,\\\"dr\\\"\\n\"\n"
      << "#else\n#define TAVERNIX_RODATA \".section .rodata\\n\"\n#endif\n\n"
      << "__asm__(TAVERNIX_RODATA\n";
  for (int n = 1; n <= kScreenCount; ++n) {
    // An absolute path lets the .incbin find the block from any working directory. generic_string
    // gives forward slashes, which need no escaping inside the generated string literal.
    fs::path block = fs::absolute(out / ("Form" + std::to_string(n) + ".bin"));
    // Each block is aligned to 4 bytes and gets its own label in the read-only section chosen per
    // target (.rdata on Windows, .rodata otherwise).
    src << "        \".balign 4\\ntavernix_block_" << n << ": .incbin \\\"" << block.generic_string() << "\\\"\\n\"\n";
  }
  // Switching back to .text leaves the assembler in its usual section after the inline block.
  src << "        \".text\\n\");\n\n";
  for (int n = 1; n <= kScreenCount; ++n) {
    // The asm label binds each C++ array name to the undecorated symbol defined above.
    src << "extern \"C\" const std::uint8_t tavernix_block_" << n << "[] __asm__(\"tavernix_block_" << n << "\");\n";
  }
  src << "\nnamespace tavernix {\n\nconst std::array<StoredScreen, kFormCount> kStoredScreens = {{\n";
  for (int n = 1; n <= kScreenCount; ++n) {
    // sizes[n - 1] is the byte count of block n, because main pushes the sizes in the same order,
    // 1 to kScreenCount.
    src << "    {{" << HexBytes(ScreenTable(n).descriptionId) << "}, " << sizes[n - 1] << ", tavernix_block_" << n
        << "},\n";
  }
  src << "}};\n\n}  // namespace tavernix\n";
  return src.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_blocks <assets-folder> <output-folder>\n");
    // Exit status 2 means wrong usage; 1 means any failure below.
    return 2;
  }
  try {
    fs::path assets = argv[1], out = argv[2];
    fs::create_directories(out);
    std::vector<std::size_t> sizes;
    for (int n = 1; n <= kScreenCount; ++n) {
      Screen screen = ScreenTable(n);
      LoadPicture(screen.picture, assets);
      for (Control& control : screen.controls) LoadPicture(control.picture, assets);
      std::vector<std::uint8_t> block = WriteBlock(screen);
      sizes.push_back(block.size());
      WriteFile(out / (screen.name + ".bin"), std::string(block.begin(), block.end()));
    }
    // The table source is written last, once every block size is known.
    WriteFile(out / "screen_table.cpp", TableSource(out, sizes));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "write_blocks: %s\n", error.what());
    return 1;
  }
  return 0;
}
