// unwrap_goto_in_functions: obfuscators that scramble each function on its
// own leave the labels of different functions clashing, so each body is
// unwrapped by itself first.
#include <string>

#include "deobfuscator/goto/goto.hpp"

namespace tarnwick::deobfuscator::goto_ {

namespace {

constexpr std::string_view kGotoSpace = "goto ";
constexpr std::string_view kFunctionKeyword = "function ";

std::size_t count_goto_space(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t p = text.find(kGotoSpace); p != std::string_view::npos;
       p = text.find(kGotoSpace, p + kGotoSpace.size())) {
    ++n;
  }
  return n;
}

bool is_ascii_word(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The next "function " that does not continue a longer name.
std::size_t find_function(std::string_view text, std::size_t from) {
  for (std::size_t p = text.find(kFunctionKeyword, from); p != std::string_view::npos;
       p = text.find(kFunctionKeyword, p + 1)) {
    if (p == 0 || !is_ascii_word(text[p - 1])) return p;
  }
  return std::string_view::npos;
}

// The "}" matching the "{" just before `open_end`, skipping quoted strings
// (a quote preceded by a backslash does not close); npos without one.
std::size_t matching_brace(std::string_view text, std::size_t open_end) {
  std::size_t depth = 1;
  for (std::size_t i = open_end; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      std::size_t j = i + 1;
      while (j < text.size() && !(text[j] == c && text[j - 1] != '\\')) ++j;
      if (j >= text.size()) return std::string_view::npos;
      i = j;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string unwrap_body(std::string_view body, bool& replaced) {
  if (count_goto_space(body) < kMinFunctionGotos) return std::string(body);
  std::string result = unwrap_goto(body);
  if (result.size() < kMinFunctionResultBytes || result == body) return std::string(body);
  replaced = true;
  return result;
}

}  // namespace

std::string unwrap_goto_in_functions(std::string_view text) {
  if (text.size() > kMaxInputBytes || count_goto_space(text) < kMinFunctionGotos) {
    return std::string(text);
  }
  std::string rebuilt;
  rebuilt.reserve(text.size());
  bool replaced = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t fn = find_function(text, pos);
    if (fn == std::string_view::npos) break;
    const std::size_t open = text.find('{', fn + kFunctionKeyword.size());
    if (open == std::string_view::npos) break;
    const std::size_t close = matching_brace(text, open + 1);
    if (close == std::string_view::npos) break;
    rebuilt.append(text.substr(pos, open + 1 - pos));
    rebuilt.append(unwrap_body(text.substr(open + 1, close - open - 1), replaced));
    rebuilt.push_back('}');
    pos = close + 1;
  }
  rebuilt.append(text.substr(pos));
  if (!replaced) return unwrap_goto(text);
  return count_goto_space(rebuilt) >= kMinFunctionGotos ? unwrap_goto(rebuilt) : rebuilt;
}

}  // namespace tarnwick::deobfuscator::goto_
