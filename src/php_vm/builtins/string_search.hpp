#pragma once
// Byte-level helpers shared by the string builtins: splitting at a
// separator, replacing every occurrence of a byte string, and trimming ASCII
// white space. They work on raw bytes; nothing is decoded.
//
// Bounds: `bytes_replace` never builds a result longer than
// `result_byte_limit()` (the run's string cap, or what is left of the run's
// byte budget when that is less) and tests the run's deadline once per
// 4,096 scanned bytes; `bytes_split` returns at most the number of pieces
// its caller asks for.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::php_vm::builtins {

// The longest result a builtin may build now: the run's string cap
// (`BuiltinThreadState::max_string_len`), or the part of the run's byte
// budget not yet charged (`run_memory_limit` less `run_bytes_charged`) when
// that is less. Outside a run the budget is unlimited and the cap decides.
// Builtins that grow their input test against it before building, and
// answer not handled when the result would not fit.
[[nodiscard]] uint64_t result_byte_limit();

// The pieces of `haystack` between the non-overlapping occurrences of
// `separator`, found from left to right; views into `haystack`, never
// copies. A haystack without the separator is one piece (itself); a
// separator at either end gives an empty first or last piece. At most
// `max_pieces` pieces (at least one) are returned: when the haystack holds
// more, the last piece returned is the rest of the haystack from its start,
// separators included. `separator` must not be empty.
[[nodiscard]] std::vector<std::string_view> bytes_split(
    std::string_view haystack, std::string_view separator,
    size_t max_pieces = std::numeric_limits<size_t>::max());

// The number of non-overlapping occurrences of `separator` (not empty) in
// `haystack`, counted as `bytes_split` finds them.
[[nodiscard]] size_t bytes_count(std::string_view haystack, std::string_view separator);

// `subject` with every non-overlapping occurrence of `search`, found from
// left to right, replaced by `replacement`. An empty search, or one longer
// than the subject, gives a copy of the subject. Once the run's deadline has
// passed (tested at the scan positions that are multiples of 4,096) the rest
// of the subject is copied unreplaced. No value when the result would be
// longer than `result_byte_limit()`: the size is checked before every
// replacement is appended, so an over-long result is never built.
[[nodiscard]] std::optional<std::string> bytes_replace(std::string_view subject,
                                                       std::string_view search,
                                                       std::string_view replacement);

// `bytes` without leading and trailing space, tab, line feed, form feed and
// carriage return (vertical tab and NUL are kept). A view into `bytes`.
[[nodiscard]] std::string_view trim_ascii(std::string_view bytes);

}  // namespace tarnwick::php_vm::builtins
