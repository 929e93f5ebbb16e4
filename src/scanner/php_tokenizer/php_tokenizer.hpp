#pragma once
// The PHP token normaliser: a light byte-level PHP lexer and the text passes
// built on it.
//
// What it is for: telling code, strings, comments and whitespace of a PHP
// text apart well enough to drop comments, squeeze whitespace and find the
// real `__halt_compiler();`. It gives the normalised PHP view the PHP
// signature families are matched against (`normalize_for_scanning`), the
// comment-free text whose SHA-1 is looked up in the whitelist
// (`split_halt_compiler` + `strip_comments_fast`), and the first step of the
// content hashes (`normalize`). Whitelist digests are stored by the byte, so
// the output of those operations must never drift. It is not the
// interpreter's tokenizer.
//
// Ownership: `PhpTokenizer` holds no state. Tokens are views into the input
// and live as long as it. `normalize` and `strip_comments_fast` answer with
// the input itself (`PhpText::is_borrowed()`) when nothing changed.
//
// Thread-safety: every operation is a pure function and may run on any
// number of threads; the regex passes of `normalize_for_scanning` use only
// the per-thread quick pattern cache and context pool of pcre2_utils.
//
// Bounds: the lexer, the split and the comment strip are single linear
// passes with no recursion (malformed text lexes as far as it goes; an
// unterminated string, heredoc or comment runs to the end of the text). The
// decoding loop of `normalize_for_scanning` runs at most
// `kMaxDecodeIterations` times; every regex match runs under the quick API's
// match and depth limits, and a failed match leaves the rest unchanged.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarnwick::scanner::php_tokenizer {

// chr(), escape and %XX decoding can uncover further layers; ten rounds
// unfold real droppers, and the cap keeps the view linear in the input.
inline constexpr int kMaxDecodeIterations = 10;

enum class PhpTokenKind : uint8_t {
  Code = 0,        // code, inline HTML, open and close tags
  String = 1,      // quoted string with its quotes; heredoc/nowdoc with its label
  Comment = 2,     // "#" or "//" comment without its line end; "/* */" comment
  Whitespace = 3,  // a run of TAB, LF, FF, CR and SPACE inside PHP code
};

// One token: a non-empty slice of the input. The tokens of a text are
// contiguous and together spell the input byte for byte.
struct PhpToken {
  std::string_view text;
  PhpTokenKind kind;
  bool operator==(const PhpToken&) const = default;
};

// Either the caller's own bytes (nothing changed) or a new buffer.
class PhpText {
 public:
  static PhpText borrowed(std::string_view v) { return PhpText(v); }
  static PhpText owned(std::string s) { return PhpText(std::move(s)); }

  [[nodiscard]] std::string_view view() const {
    if (const auto* s = std::get_if<std::string>(&data_)) return *s;
    return std::get<std::string_view>(data_);
  }
  [[nodiscard]] bool is_borrowed() const {
    return std::holds_alternative<std::string_view>(data_);
  }
  // The owned buffer itself (moved out), or a copy of the borrowed bytes.
  [[nodiscard]] std::string take() && {
    if (auto* s = std::get_if<std::string>(&data_)) return std::move(*s);
    return std::string(std::get<std::string_view>(data_));
  }

 private:
  explicit PhpText(std::string_view v) : data_(v) {}
  explicit PhpText(std::string s) : data_(std::move(s)) {}
  std::variant<std::string_view, std::string> data_;
};

// A text cut before its real __halt_compiler: `tail` starts with it.
struct HaltSplit {
  std::string_view head;
  std::string_view tail;
};

enum class ParseNumberError : uint8_t { Empty, InvalidDigit, TooLarge };

class PhpTokenizer {
 public:
  // The token list of a text (empty for an empty text).
  static std::vector<PhpToken> tokenize(std::string_view text);
  // Splits before the first __halt_compiler (any case) that stands in code,
  // is not part of a longer name or a variable, and is followed by "(", ")"
  // and ";" (whitespace allowed between them).
  static std::optional<HaltSplit> split_halt_compiler(std::string_view text);
  // Comments dropped, whitespace squeezed to single spaces; a
  // __halt_compiler tail is appended untouched.
  static PhpText normalize(std::string_view text);
  // The normalised PHP view matched by the PHP signature families: normalize,
  // then ASCII-only decoding of chr(), escapes, %XX and entities, "@" and
  // operator whitespace fused, string literals joined. Valid UTF-8.
  static std::string normalize_for_scanning(std::string_view text);
  // PHP comments removed (a fast single pass, without the lexer).
  static PhpText strip_comments_fast(std::string_view text);
  // "0x" hexadecimal, "0" + octal digits octal, else decimal; an optional
  // "+"; an unsigned 32-bit result.
  static std::expected<uint32_t, ParseNumberError> parse_number(std::string_view text);
};

// Drops every "@" and turns each whitespace run into nothing (next to one of
// the operators !#$%&(),.;<=>?^_{}) or one space.
std::string fuse_at_ws_ops(std::string_view text);
// The same over an owned text, written in place (the pass never lengthens).
void fuse_at_ws_ops_in_place(std::string& text);
// Every run of whitespace (TAB, LF, VT, FF, CR, SPACE) becomes one space.
std::string collapse_whitespace(std::string_view text);

}  // namespace tarnwick::scanner::php_tokenizer
