#pragma once
// Shell-style glob sets matched against whole paths.
//
// glibc fnmatch knows neither braces nor "**", so each glob is translated into
// an anchored RE2 expression over raw bytes and the whole set is matched in one
// linear-time pass (RE2::Set), whatever the number of globs or stars.
//
// Syntax: "*" matches any run of bytes, "/" included; "?" one character (a
// whole UTF-8 sequence, or one byte that is not valid UTF-8); "**" at the
// start of a component and followed by "/" spans zero or more components, any
// other "**" behaves as "*"; "[abc]", "[a-z]", "[!abc]" / "[^abc]" match one
// character of (or outside) a class, "]" first in the class is a member, and a
// backslash inside a class is an ordinary member; "{a,b}" matches one of the
// alternatives (nested up to kMaxBraceDepth); outside classes a backslash
// quotes the next character. Matching is case-sensitive.
//
// A glob that does not translate (unclosed class or brace, dangling
// backslash, too long, too deeply nested) is left out of its set; a set that
// RE2 cannot build at all is empty. Both cases are silent: the callers treat
// a rule they cannot use as no rule.
//
// Thread-safety: a built set is immutable; copies share the compiled set and
// `matches` may run on any number of threads at once.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utils/error.hpp"

namespace re2 {
class RE2;
}

namespace tarnwick::filters {

// Longest glob text accepted; paths are at most PATH_MAX and a longer glob is
// a mistake or an attack on the compiler.
inline constexpr size_t kMaxGlobLength = 8192;
// Deepest nesting of brace groups; real patterns use one level.
inline constexpr size_t kMaxBraceDepth = 10;
// Memory RE2 may use to compile one set of globs.
inline constexpr int64_t kMaxGlobSetMemory = 64 << 20;

// The RE2 expression (for Latin-1 byte matching, unanchored) of one glob.
[[nodiscard]] utils::Result<std::string> glob_to_regex(std::string_view glob);

// Quotes every glob metacharacter so that the result matches `text` literally.
[[nodiscard]] std::string glob_escape(std::string_view text);

class GlobSet {
 public:
  GlobSet() = default;  // the empty set: matches nothing

  // Builds the set from the globs that translate; the others are left out.
  [[nodiscard]] static GlobSet build(const std::vector<std::string>& globs);

  [[nodiscard]] bool empty() const { return count_ == 0; }
  // Number of globs in the set.
  [[nodiscard]] size_t size() const { return count_; }
  // True when any glob of the set matches the whole path.
  [[nodiscard]] bool matches(std::string_view path) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> compiled_;
  size_t count_ = 0;
};

}  // namespace tarnwick::filters
