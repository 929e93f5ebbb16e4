#pragma once
// Text clean-up of signature patterns and the key that orders them.
//
// `preprocess_pattern` rewrites known slow or fragile fragments of pattern
// texts into equivalent faster forms through fixed fix-up tables (an exact
// whole-text table, a substring table and a regex table); it runs on every
// pattern while the database is read. `compute_sort_key` gives the
// normalised, lower-cased text by which a freshly built database orders its
// lists (compared as bytes, sorted stably).
//
// The tables are constant; the regex fix-ups go through the quick API's
// per-thread cache, so both functions may run on any number of threads.
// Neither fails: they always return a text.
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::signatures {

struct FixUp {
  std::string_view from;
  std::string_view to;  // empty: delete what was found
};

std::string preprocess_pattern(std::string_view pattern);
std::string compute_sort_key(std::string_view pattern);

// The tables, for tests and diagnostics.
std::span<const FixUp> exact_replacements();
std::span<const FixUp> string_replacements();
std::span<const FixUp> regex_replacements();
std::span<const FixUp> optsig_string_replacements();
std::span<const FixUp> optsig_regex_replacements();

}  // namespace tarnwick::signatures
