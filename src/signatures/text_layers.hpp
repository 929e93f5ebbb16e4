#pragma once
// Text steps of the signature database layers: character reversal, ROT13,
// and the two ways the format cuts text into lines (patterns are ordered by
// utils::unicode_lower).
//
// Inputs are UTF-8 (the readers decode lossily first). Stateless and
// thread-safe.
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::signatures::text {

// Reverses the order of the Unicode scalar values (not the bytes).
[[nodiscard]] std::string reverse_chars(std::string_view utf8);
// ROT13 of the ASCII letters; every other byte unchanged.
[[nodiscard]] std::string rot13(std::string_view text);
// Lines of the container: a line ends at LF or CR LF (both removed); a lone
// CR stays in its line; a line end at the very end adds no empty line.
[[nodiscard]] std::vector<std::string_view> split_lines(std::string_view text);
// Parts between line feeds only; a trailing LF yields a final empty part.
[[nodiscard]] std::vector<std::string_view> split_lf(std::string_view text);

}  // namespace tarnwick::signatures::text
