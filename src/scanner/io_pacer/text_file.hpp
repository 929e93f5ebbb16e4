#pragma once
// Whole small files read as text, for the pacer's sysfs and statistics
// reads. Private to the module.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tarnwick::scanner::io_pacer {

// The file's content when it can be read, holds at most `max_bytes` and is
// valid UTF-8; none otherwise.
[[nodiscard]] std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                                        std::uint64_t max_bytes);

}  // namespace tarnwick::scanner::io_pacer
