// The lexer-based passes of the PHP token normaliser: the __halt_compiler
// split, whitespace and comment normalisation, the fast comment strip and
// PHP number literals.
//
// split_halt_compiler and strip_comments_fast feed the whitelist digests, so
// their output is fixed byte for byte; the rules below are deliberately
// literal (for example the comment strip keeps the last byte of an
// unterminated block comment).
#include <algorithm>
#include <charconv>
#include <string>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "scanner/php_tokenizer/tokenizer_internal.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::php_tokenizer {
namespace {

// Kept in lower case because halt_in_code_token looks for it in a lowered copy of the token.
constexpr std::string_view kHaltCompiler = "__halt_compiler";


// Returns text.size() when whitespace runs to the end, so the caller must check the bound before
// reading.
std::size_t skip_lexer_ws(std::string_view text, std::size_t pos) {
  while (pos < text.size() && detail::is_lexer_ws(text[pos])) ++pos;
  return pos;
}

// "( ) ;" with lexer whitespace around each, read from `pos` across tokens.
bool call_follows(std::string_view text, std::size_t pos) {
  // Only whitespace is skipped, so a comment between the name and the "(" gives false.
  for (char expected : {'(', ')', ';'}) {
    pos = skip_lexer_ws(text, pos);
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
  }
  return true;
}

// A "$" before the name makes it a variable, an identifier byte makes it the end of a longer name.
bool is_name_byte_before(char c) { return c == '$' || detail::is_ident_byte(c); }

// The first real __halt_compiler inside one Code token, as an offset into the
// whole text.
std::optional<std::size_t> halt_in_code_token(std::string_view text, std::string_view token,
                                              std::size_t token_offset) {
  // ASCII lowering keeps the length, so a position in the copy is also a position in the token.
  const std::string lowered = utils::ascii_lower(token);
  for (std::size_t hit = lowered.find(kHaltCompiler); hit != std::string::npos;
       hit = lowered.find(kHaltCompiler, hit + 1)) {
    if (hit > 0 && is_name_byte_before(token[hit - 1])) continue;
    const std::size_t at = token_offset + hit;
    // The check reads the whole text, not the token, because whitespace after the name is a token
    // of its own and the parentheses may stand beyond it. It also turns down longer names such as
    // "__halt_compilers", whose next byte is neither whitespace nor "(".
    if (call_follows(text, at + kHaltCompiler.size())) return at;
  }
  return std::nullopt;
}


// ---- strip_comments_fast ----

class CommentStripper {
 public:
  // One reservation is enough: no step writes more bytes than it consumes.
  explicit CommentStripper(std::string_view text) : in_(text) { out_.reserve(text.size()); }

  // Each handler consumes at least one byte, which is what ends this loop. A new handler must do
  // the same.
  std::string run() {
    while (pos_ < in_.size()) {
      if (!in_php_) {
        outside_php();
      } else if (in_single_ || in_double_) {
        in_string();
      } else if (in_heredoc_) {
        in_heredoc();
      } else {
        in_code();
      }
    }
    return std::move(out_);
  }

 private:
  bool starts(std::string_view s) const { return in_.substr(pos_).starts_with(s); }
  void copy(std::size_t n) {
    out_.append(in_.substr(pos_, n));
    pos_ += n;
  }

  void outside_php() {
    // Any "<?" switches to code, so "<?=" counts as well; a following "php" is copied in whatever
    // case it was written.
    if (!starts("<?")) return copy(1);
    copy(2);
    in_php_ = true;
    if (in_.size() - pos_ >= 3 && utils::ascii_lower(in_.substr(pos_, 3)) == "php") copy(3);
  }

  void in_code() {
    const char c = in_[pos_];
    // Tested only outside strings and heredocs, so a "?>" inside a literal does not leave PHP
    // mode.
    if (starts("?>")) {
      copy(2);
      in_php_ = in_single_ = in_double_ = in_heredoc_ = false;
    } else if (c == '"' || c == '\'') {
      (c == '"' ? in_double_ : in_single_) = true;
      copy(1);
    } else if ((c == '#' && !(pos_ > 0 && in_[pos_ - 1] == '$')) || starts("//")) {
      line_comment();
    } else if (starts("/*")) {
      block_comment();
    } else if (starts("<<<")) {
      heredoc_start();
    } else {
      copy(1);
    }
  }

  // Dropped up to the line end (written as one LF) or up to a "?>".
  void line_comment() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '\n' || c == '\r') {
        // CR LF is taken as one line end: "a // b\r\nc" becomes "a \nc".
        pos_ += (c == '\r' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\n') ? 2 : 1;
        out_.push_back('\n');
        return;
      }
      // The "?>" is left unread so that in_code copies it and leaves PHP mode.
      if (starts("?>")) return;
      ++pos_;
    }
  }

  // Dropped through "*/". Unterminated: everything but the text's last byte
  // goes, and that byte is then read as code.
  void block_comment() {
    const std::size_t search_from = pos_ + 2;
    const std::size_t close =
        search_from <= in_.size() ? in_.find("*/", search_from) : std::string_view::npos;
    if (close != std::string_view::npos) {
      pos_ = close + 2;
    } else if (search_from < in_.size()) {
      pos_ = in_.size() - 1;
    } else {
      pos_ = in_.size();
    }
  }

  void heredoc_start() {
    copy(3);
    // Only the opening quote is handled here; the closing one after the label is copied as the
    // first byte of the body.
    if (pos_ < in_.size() && (in_[pos_] == '"' || in_[pos_] == '\'')) copy(1);
    const std::size_t label_start = pos_;
    while (pos_ < in_.size() && detail::is_ident_byte(in_[pos_])) ++pos_;
    label_.assign(in_.substr(label_start, pos_ - label_start));
    out_.append(label_);
    // Without a label right after the "<<<", reading goes on as code.
    in_heredoc_ = !label_.empty();
  }

  void in_string() {
    const char c = in_[pos_];
    // A backslash takes the next byte with it, so an escaped quote cannot end the string. As the
    // last byte of the text it is copied alone.
    if (c == '\\' && pos_ + 1 < in_.size()) return copy(2);
    // The other kind of quote is plain content, as in "it's".
    if ((c == '"' && in_double_) || (c == '\'' && in_single_)) in_single_ = in_double_ = false;
    copy(1);
  }

  void in_heredoc() {
    const char c = in_[pos_];
    copy(1);
    if (c != '\n') return;
    if (!in_.substr(pos_).starts_with(label_)) return;
    const std::size_t after = pos_ + label_.size();
    // With the label EOT, a line that starts with "EOTX" stays in the body.
    if (after >= in_.size() || in_[after] == '\n' || in_[after] == '\r' || in_[after] == ';') {
      in_heredoc_ = false;  // the label itself is then copied as code
    }
  }

  std::string_view in_;
  std::string out_;
  std::size_t pos_ = 0;
  // At most one of the string and heredoc flags is set at a time, and only while in_php_ is set;
  // run() relies on this to pick the handler.
  bool in_php_ = false;
  bool in_single_ = false;
  bool in_double_ = false;
  bool in_heredoc_ = false;
  std::string label_;
};

std::expected<uint32_t, ParseNumberError> read_u32(std::string_view digits, int base) {
  // std::from_chars accepts no plus sign. One is removed, so "++5" fails as InvalidDigit.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::unexpected(ParseNumberError::Empty);
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (ec == std::errc::result_out_of_range) return std::unexpected(ParseNumberError::TooLarge);
  // from_chars stops quietly at the first foreign byte, so "12a" is caught only by comparing the
  // end pointer.
  if (ec != std::errc() || end != digits.data() + digits.size()) {
    return std::unexpected(ParseNumberError::InvalidDigit);
  }
  return value;
}

// True for an empty view; parse_number calls it with at least one byte.
bool all_octal(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '7'; });
}

}  // namespace

std::optional<HaltSplit> PhpTokenizer::split_halt_compiler(std::string_view text) {
  // Two cheap searches spare most texts the tokenizer.
  if (text.find("__") == std::string_view::npos) return std::nullopt;
  if (!normalize::detail::ascii_icontains(text, kHaltCompiler)) return std::nullopt;
  for (const PhpToken& t : tokenize(text)) {
    if (t.kind != PhpTokenKind::Code) continue;
    // Tokens are views into text, so the pointer difference is the offset.
    const auto offset = static_cast<std::size_t>(t.text.data() - text.data());
    if (const auto at = halt_in_code_token(text, t.text, offset)) {
      return HaltSplit{text.substr(0, *at), text.substr(*at)};
    }
  }
  return std::nullopt;
}

PhpText PhpTokenizer::normalize(std::string_view text) {
  const auto split = split_halt_compiler(text);
  const std::string_view code = split ? split->head : text;
  std::string out;
  bool needed = false;
  // The lambda's return value becomes the string's length and must not exceed the size requested
  // here.
  out.resize_and_overwrite(code.size() + detail::kSqueezeSlack, [&](char* buffer, std::size_t) {
    detail::SqueezeSink sink(buffer, code.data() + code.size());
    detail::tokenize_into(code, sink);
    needed = sink.needed;
    return sink.size();
  });
  // With a split the result is always built anew, since head and tail are joined again below.
  if (!split && !needed) return PhpText::borrowed(text);
  if (!out.empty() && out.back() == ' ') out.pop_back();
  if (split) out.append(split->tail);
  return PhpText::owned(std::move(out));
}

PhpText PhpTokenizer::strip_comments_fast(std::string_view text) {
  // Without either byte no comment can begin, so the walk would copy the text unchanged.
  if (text.find_first_of("/#") == std::string_view::npos) return PhpText::borrowed(text);
  std::string out = CommentStripper(text).run();
  // A slash outside a comment, as in "a/b", gets this far without a change; the caller's bytes are
  // then returned.
  if (out == text) return PhpText::borrowed(text);
  return PhpText::owned(std::move(out));
}

std::expected<uint32_t, ParseNumberError> PhpTokenizer::parse_number(std::string_view text) {
  const std::string_view t = normalize::trim_white_space(text);
  if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return read_u32(t.substr(2), 16);
  // "017" gives 15, while "08" is not all octal and falls through to decimal 8. A lone "0" is also
  // read as decimal. The prefixes are tested before any "+" is removed, so "+0x1F" is
  // InvalidDigit.
  if (t.size() >= 2 && t[0] == '0' && all_octal(t.substr(1))) return read_u32(t.substr(1), 8);
  return read_u32(t, 10);
}

}  // namespace tarnwick::scanner::php_tokenizer
