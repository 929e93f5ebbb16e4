#pragma once
// Lowercase hexadecimal encoding of digests and strict decoding.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::utils::hex {

// Two lowercase characters per byte, high nibble first.
[[nodiscard]] std::string encode(std::span<const std::uint8_t> bytes);

// Decodes pairs of 0-9/a-f/A-F. None for an odd length or any other
// character; nothing partial is ever returned.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

// The same decoding into a caller's buffer, for lookups that must not
// allocate: true and `out` filled when `text` decodes to exactly
// `out.size()` bytes; false otherwise (`out` is then unspecified).
[[nodiscard]] bool decode_into(std::string_view text, std::span<std::uint8_t> out);

}  // namespace tarnwick::utils::hex
