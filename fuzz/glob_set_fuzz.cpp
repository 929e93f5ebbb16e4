// Glob sets of the file filters: translation to RE2 and whole-path matching
// over arbitrary bytes.
// Input: a first glob, a newline, a second glob, a newline, then a path.
// Checked on every input: an escaped path matches itself, a text without glob
// metacharacters matches itself, and a two-glob set matches exactly when one
// of its globs does on its own.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "filters/glob_set.hpp"

namespace {

using tarnwick::filters::GlobSet;

// The set-versus-members check builds three RE2 sets per input; keep it to
// globs and paths short enough that no set runs into RE2's memory limit,
// where a failed match would be a false alarm.
constexpr size_t kMaxComparedBytes = 512;

struct Split {
  std::string first;
  std::string second;
  std::string path;
};

Split split_input(std::string_view in) {
  Split s;
  const size_t a = in.find('\n');
  s.first = std::string(in.substr(0, a));
  if (a == std::string_view::npos) return s;
  const size_t b = in.find('\n', a + 1);
  s.second = std::string(in.substr(a + 1, b == std::string_view::npos ? b : b - a - 1));
  if (b != std::string_view::npos) s.path = std::string(in.substr(b + 1));
  return s;
}

bool has_glob_metacharacter(std::string_view text) {
  return text.find_first_of("*?[]{},\\") != std::string_view::npos;
}

void check_escape_round_trip(const std::string& path) {
  const std::string escaped = tarnwick::filters::glob_escape(path);
  if (escaped.size() > tarnwick::filters::kMaxGlobLength) return;
  if (!tarnwick::filters::glob_to_regex(escaped)) std::abort();
  if (!GlobSet::build({escaped}).matches(path)) std::abort();
  if (!has_glob_metacharacter(path) && escaped != path) std::abort();
}

void check_set_is_union(const Split& s) {
  const GlobSet one = GlobSet::build({s.first});
  const GlobSet two = GlobSet::build({s.second});
  const GlobSet both = GlobSet::build({s.first, s.second});
  if (both.size() != one.size() + two.size()) return;  // RE2 refused one of the sets
  if (both.matches(s.path) != (one.matches(s.path) || two.matches(s.path))) std::abort();
  // A translated glob reaches the set; one that does not translate never does.
  if (one.size() != (tarnwick::filters::glob_to_regex(s.first) ? 1u : 0u)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  const Split s = split_input(in);

  (void)tarnwick::filters::glob_to_regex(s.first);
  (void)GlobSet::build({s.first}).matches(s.path);
  check_escape_round_trip(s.path);
  if (s.first.size() <= kMaxComparedBytes && s.second.size() <= kMaxComparedBytes &&
      s.path.size() <= kMaxComparedBytes) {
    check_set_is_union(s);
  }
  return 0;
}
