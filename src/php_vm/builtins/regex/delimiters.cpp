#include "php_vm/builtins/regex/delimiters.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// The closing delimiter for an opening byte, or 0 when the byte opens none.
// Every delimiter is ASCII, so working on bytes of UTF-8 text is exact: no
// ASCII byte occurs inside a multi-byte sequence.
char closing_delimiter(char open) {
  switch (open) {
    case '!': case '#': case '%': case '/': case '@': case '_': case '~': return open;
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return 0;
  }
}

}  // namespace

RegexLiteral strip_php_regex_delimiters(std::string_view literal) {
  if (literal.empty()) return {};
  const char close = closing_delimiter(literal.front());
  if (close == 0) return {std::string(literal), false};
  const size_t end = literal.rfind(close);
  if (end == std::string_view::npos || end == 0) return {std::string(literal), false};
  const std::string_view modifiers = literal.substr(end + 1);
  return {std::string(literal.substr(1, end - 1)), modifiers.find('i') != std::string_view::npos,
          modifiers.find('u') != std::string_view::npos};
}

}  // namespace tarnwick::php_vm::builtins
