#include "scanner/io_pacer/text_file.hpp"

#include <cstring>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"

namespace tarnwick::scanner::io_pacer {
namespace {

// Statistics files are plain ASCII: test eight bytes at a time and leave
// the full check to texts that hold other bytes.
bool is_ascii(const std::string& text) {
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & kHighBits) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) & 0x80) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::uint64_t max_bytes) {
  auto bytes = utils::read_file_bounded(path, max_bytes);
  if (!bytes) return std::nullopt;
  if (!is_ascii(*bytes) && !utils::is_valid_utf8(*bytes)) return std::nullopt;
  return std::move(*bytes);
}

}  // namespace tarnwick::scanner::io_pacer
