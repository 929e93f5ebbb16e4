#pragma once
// The pattern engine of the library's regular-expression functions.
//
// Subjects are bytes. A pattern runs on the automaton engine (RE2) in its
// Latin-1 mode, where every byte is one character, or in its UTF-8 mode when
// the literal carries the `u` modifier; a pattern the automaton engine
// cannot run (backreferences, look-around, some group syntax) runs on PCRE2
// in byte mode under the match and depth limits of the scanner's utility
// matches. Offsets are byte offsets into the subject.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "php_vm/builtins/regex/delimiters.hpp"

namespace re2 {
class RE2;
}

namespace tarnwick::pcre2_utils {
class Pcre2Code;
}

namespace tarnwick::php_vm::builtins {

struct GroupSpan {
  size_t start = 0;
  size_t end = 0;
};
// One entry per group, 0 the whole match; none for a group that took no part.
using GroupSpans = std::vector<std::optional<GroupSpan>>;

class PhpPattern {
 public:
  // The expression of a stripped literal; dot matches line ends when
  // `dot_nl` (as the preg functions always have it). Nothing when neither
  // engine compiles it.
  [[nodiscard]] static std::optional<PhpPattern> compile(const RegexLiteral& literal, bool dot_nl = true);

  PhpPattern(PhpPattern&&) noexcept;
  PhpPattern& operator=(PhpPattern&&) noexcept;
  ~PhpPattern();

  // Groups including the whole match.
  [[nodiscard]] size_t groups() const { return groups_; }
  // Named groups with their numbers, in the order of their numbers.
  [[nodiscard]] const std::vector<std::pair<std::string, size_t>>& names() const { return names_; }
  // The UTF-8 mode: an empty match steps over a whole character.
  [[nodiscard]] bool utf8() const { return utf8_; }

  // The leftmost match starting at or after `pos`: true with `out` filled,
  // false for none, nothing when the engine gave up (a PCRE2 limit).
  [[nodiscard]] std::optional<bool> search(std::string_view subject, size_t pos, GroupSpans& out) const;

  // Where the search goes on after an empty match at `at`: the next byte,
  // or the next character in UTF-8 mode.
  [[nodiscard]] size_t step_after_empty(std::string_view subject, size_t at) const;

 private:
  PhpPattern() = default;

  std::unique_ptr<re2::RE2> re2_;
  std::shared_ptr<const pcre2_utils::Pcre2Code> pcre_;
  size_t groups_ = 1;
  std::vector<std::pair<std::string, size_t>> names_;
  bool utf8_ = false;
};

}  // namespace tarnwick::php_vm::builtins
