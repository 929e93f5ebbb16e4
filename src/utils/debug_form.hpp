#pragma once
// The "debug form" of values inside messages, used everywhere one is shown:
//   quoted text  "a\"b\n"   (escapes ", \, \n, \r, \t, \0, other controls as \u{..})
//   optional     Some("x") / None
//   list         ["a", "b"]
//   duration     5s, 1.5s, 500ms, 20µs, 7ns
// and the one lossy UTF-8 rule: each maximal invalid subsequence becomes one
// U+FFFD.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/text.hpp"

namespace tarnwick::utils {

// Quoted, escaped form of a text. Bytes that are not valid UTF-8 are shown
// as U+FFFD (the text is decoded lossily first).
std::string debug_quote(std::string_view text);
std::string debug_option(const std::optional<std::string>& value);
std::string debug_list(const std::vector<std::string>& items);
std::string debug_duration(std::chrono::nanoseconds d);

// Lossy UTF-8: valid sequences are kept, each maximal invalid subsequence
// (as defined by the Unicode standard's "substitution of maximal subparts")
// becomes U+FFFD.
std::string utf8_lossy(std::string_view bytes);
// The same rule without a copy where nothing changes: valid input comes back
// borrowed (a view of `bytes`), anything else as a new buffer.
BytesView utf8_lossy_view(std::string_view bytes);
// The same rule on an owned text; valid text is left as it is, untouched.
void utf8_lossy_in_place(std::string& text);
bool is_valid_utf8(std::string_view bytes);

// Escapes control characters (and invalid UTF-8) of a file name taken from a
// scanned tree, for console and log output. Printable text is unchanged.
std::string escape_for_log(std::string_view text);

}  // namespace tarnwick::utils
