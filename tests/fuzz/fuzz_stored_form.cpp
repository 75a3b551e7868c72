// The block reader on arbitrary bytes. A malformed block may only end in a
// StoredFormError; anything else (a crash, a sanitizer report, another
// exception) is a finding. A block that the reader accepts must also write
// back to exactly the same bytes, since the reader accepts no block that the
// writer would not produce.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "ui/stored_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> block(data, size);
  tavernix::Screen screen;
  try {
    screen = tavernix::ReadBlock(block);
  } catch (const tavernix::StoredFormError&) {
    return 0;
  }
  const std::vector<std::uint8_t> written = tavernix::WriteBlock(screen);
  if (written.size() != size || !std::equal(written.begin(), written.end(), data)) {
    std::fprintf(stderr, "accepted a block of %zu bytes that writes back as %zu different bytes\n", size,
                 written.size());
    std::abort();
  }
  return 0;
}
