#include "scanner/io_pacer/text_file.hpp"

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"

namespace tarnwick::scanner::io_pacer {

std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::uint64_t max_bytes) {
  auto bytes = utils::read_file_bounded(path, max_bytes);
  if (!bytes) return std::nullopt;
  // The validator skips ASCII runs word by word, so plain statistics files
  // cost one pass.
  if (!utils::is_valid_utf8(*bytes)) return std::nullopt;
  return std::move(*bytes);
}

}  // namespace tarnwick::scanner::io_pacer
