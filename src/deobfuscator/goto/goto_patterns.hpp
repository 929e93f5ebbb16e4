#pragma once
// Patterns of the goto unwrapper: the two process-wide ones, compiled once
// without JIT, and a per-call set for patterns built from label names.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::deobfuscator::goto_ {

// `if (C) goto X;` with a balanced condition: group 1 is "if", the condition
// and the whitespace after it; group 3 the goto statement.
inline constexpr std::string_view kIfGotoBarePattern =
    R"((?msi)\b(if\s*(\([^)(]*+(?:(?2)[^)(]*)*+\))\s*)(goto\s*\w+;))";
// `L: if (C) { goto A; T: } goto B;` with T a synthetic label.
inline constexpr std::string_view kIfCondGotoPattern =
    R"((?msi)\b(\w+):\s*if\s*(\([^)(]*+(?:(?2)[^)(]*)*+\))\s*\{\s*goto\s*(\w+);\s*(tmp_spec_label[0-9]+):\s*\}\s*goto\s*(\w+);)";

// The compiled process-wide patterns, or null when one failed to compile
// (the step that uses it is then skipped). Built on first use.
const pcre2_utils::Pcre2Code* if_goto_bare_re();
const pcre2_utils::Pcre2Code* if_cond_goto_re();

// A fresh utility-limit context for one call and one pattern; failing to
// allocate it is fatal (utils::Panic).
pcre2_utils::Pcre2MatchContext new_call_context();

// The first match of `code` in `subject` from `start`, with raw byte
// offsets; nothing on no match or a match error.
std::optional<pcre2_utils::GroupsWithOffsets> first_match_at(const pcre2_utils::Pcre2Code& code,
                                                             std::string_view subject,
                                                             std::size_t start,
                                                             pcre2_utils::Pcre2MatchContext& ctx);

// The raw bytes of group `i` of a match, or "" when the group is absent.
std::string_view group_bytes(std::string_view subject, const pcre2_utils::GroupsWithOffsets& m,
                             std::size_t i);

// Patterns whose text embeds names taken from the scanned file. They are
// compiled like quick patterns (caseless, multi-line, dot-all, JIT) for one
// use and freed at once, so hostile label names can grow neither the
// per-thread pattern cache nor the call's memory. A call compiles at most
// kMaxCondShapes x 10 of them.
class CallPatterns {
 public:
  // Groups of the first match; nothing on no match, failure or bad pattern.
  std::optional<pcre2_utils::GroupList> captures(const std::string& pattern,
                                                 std::string_view subject);
  bool is_match(const std::string& pattern, std::string_view subject);
};

// Escapes a value for literal use inside a pattern: a backslash before each
// of # $ & ( ) * + - . ? [ \ ] ^ { | } ~.
std::string escape_literal(std::string_view value);

}  // namespace tarnwick::deobfuscator::goto_
