#pragma once
// Tokens of a PCRE pattern text, as far as literal extraction needs them.
//
// The extractor asks one question of a pattern: which runs of bytes must
// occur in the content for any match. The lexer reduces the text to the
// few token kinds that decide it: literal bytes, atoms that break a run
// (classes, escapes such as \d or \x41, anchors, back-references, verbs),
// group openers and closers with the kind of group, alternation bars and
// quantifiers (with whether they allow zero repetitions). Constructs that
// match nothing and do not separate their neighbours for a quantifier are
// dropped: comments, option settings, callouts, \E, and whitespace and
// #-comments where extended mode ((?x)) is on.
//
// Whatever the input, the lexer does not fail: it reads every byte once
// (classes, names and braces are scanned forward only), so time and memory
// are linear in the text. `distrusted` tells that no literal of the text
// can be trusted: it holds (*ACCEPT), which can end a match before text
// that looks required, or it is too long to lex.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarnwick::prefilter::detail {

enum class TokenKind : std::uint8_t { Char, Atom, Open, Close, Alt, Quant };

enum class GroupKind : std::uint8_t {
  Plain,       // "(": capturing, unnamed
  NonCapture,  // exactly "(?:"
  Other,       // named, atomic, branch reset, "(?i:", positive lookarounds:
               // what they match still lies in the content
  Opaque,      // negative lookarounds, conditionals, unknown forms: their
               // text need not occur in the content at all
};

struct Token {
  TokenKind kind = TokenKind::Char;
  GroupKind group = GroupKind::Plain;  // Open only
  bool min_zero = false;               // Quant only: allows zero repetitions
  unsigned char byte = 0;              // Char only
  std::uint32_t begin = 0;             // byte offsets in the text
  std::uint32_t end = 0;
};

struct LexedPattern {
  std::vector<Token> tokens;
  // For Open and Close tokens: the index of the matching token, or
  // kUnmatched; unused for other kinds.
  std::vector<std::uint32_t> partner;
  bool distrusted = false;
  static constexpr std::uint32_t kUnmatched = 0xFFFFFFFFu;
};

// Texts longer than this are not lexed (offsets are 32-bit); the extractor
// then has no literal for them.
inline constexpr std::size_t kMaxLexedBytes = std::size_t{1} << 30;

[[nodiscard]] LexedPattern lex_pattern(std::string_view text);

}  // namespace tarnwick::prefilter::detail
