#pragma once
// Literal extraction: the strings, any one of which a content must contain
// for a signature pattern to match it. The super prefilter enters them in
// its automaton; a pattern with no literal is checked on every content.
//
// The contract is one-sided: a literal list may flag contents the pattern
// does not match, but every content the pattern matches contains at least
// one literal of the list. Where that cannot be shown the list is empty.
//
// The walks follow a fixed set of rules over the tokens of pattern_lexer:
//  - the core walk collects runs of literal bytes outside classes and
//    outside groups a match may skip (groups with a bar directly inside,
//    groups quantified to allow zero repetitions, negative lookarounds and
//    conditionals); a quantifier that allows zero removes the last byte of
//    the run; it keeps the longest run of at least the minimum length;
//  - a top-level alternation, the group of an anchored "\A(?:" pattern and
//    otherwise the widest alternation group that every match must pass
//    through are split into branches, each of which must yield a literal
//    (retried with a shorter minimum, then through its own widest
//    alternation, down to `kMaxBranchDepth`), or the whole alternation
//    yields nothing.
// Literals are lower-cased in ASCII only: patterns run in byte mode, where
// only ASCII letters match caselessly, so every other byte must appear in
// the content as written.
//
// Stateless; any thread. Bounds: linear passes over the text; the branch
// recursion is at most `kMaxBranchDepth` + 1 calls deep.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::prefilter::literal_extractor {

// Shorter runs occur in too many contents to select anything.
inline constexpr std::size_t kMinLiteralLen = 4;
// A branch without a run of 4 bytes is tried once more with this minimum.
inline constexpr std::size_t kRetryMinLiteralLen = 3;
// Nesting of alternations searched for a branch without literal.
inline constexpr std::size_t kMaxBranchDepth = 3;

// The entry: the literals of one signature pattern (delimited or bare),
// longest first, without duplicates; empty means "always check".
[[nodiscard]] std::vector<std::string> extract_literals(std::string_view pattern);

// The core walk over a bare pattern text: its longest required run of at
// least `min_len` bytes, or nothing.
[[nodiscard]] std::vector<std::string> extract_literals_core_with_min(std::string_view text,
                                                                      std::size_t min_len);

// Literals covering every branch (each branch a bare pattern text), or
// nothing when one branch has none; longest first.
[[nodiscard]] std::vector<std::string> extract_from_branches_recursive(
    const std::vector<std::string>& branches, std::size_t depth);

// The pieces of `text` between bars outside classes and groups; at least
// one piece, pieces may be empty.
[[nodiscard]] std::vector<std::string> split_content_at_pipes(std::string_view text);

// The pattern body the signature compiler matches with: the text between
// the delimiters ("!#%/~") when flag letters alone follow the closing one.
// Empty optional when the compilers could read the text in different ways.
[[nodiscard]] std::optional<std::string_view> pattern_body(std::string_view text);

}  // namespace tarnwick::prefilter::literal_extractor
