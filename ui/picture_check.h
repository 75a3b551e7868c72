// The pictures a screen can show: JPEG, baseline or progressive, and
// uncompressed 24-bit BMP. The headers are checked here, without decoding,
// so that both forms layers refuse the same files; the real layer's decoder
// may still refuse a file whose headers are sound but whose data is not.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tavernix {

// Why the file cannot be shown, or nothing when its headers are sound.
std::optional<std::string> PictureProblem(std::span<const std::uint8_t> file);

}  // namespace tavernix
