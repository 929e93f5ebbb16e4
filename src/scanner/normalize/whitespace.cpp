// Byte-wise whitespace and punctuation passes, and the one-byte reduction of
// multi-byte text.
//
// The passes only ever drop ASCII bytes or replace ASCII bytes by ASCII
// bytes, so valid UTF-8 stays valid. Each is one linear pass with an output
// buffer reserved at the input's size.
#include <algorithm>
#include <optional>
#include <string>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"

namespace tarnwick::scanner::normalize {
namespace {

// Whitespace right after one of these goes: «f( $a» reads as «f($a».
constexpr std::string_view kSpaceDropAfter = "#%&(,.;<=>?^_{}";
// Whitespace right before one of these goes. The sets differ on purpose:
// "!", "$" and ")" drop a space before them but never after them.
constexpr std::string_view kSpaceDropBefore = "!#$%&(),.;<=>?^_{}";

bool drops_space_after(char c) { return kSpaceDropAfter.find(c) != std::string_view::npos; }
bool drops_space_before(char c) { return kSpaceDropBefore.find(c) != std::string_view::npos; }

bool has_lead_byte(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0xC0) return true;
  }
  return false;
}

bool is_ascii_ws(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whether a whitespace run is dropped in the general rule or the HTML rule.
struct RunContext {
  bool at_input_start;
  std::optional<char> last_written;
  std::optional<char> next;
};

bool drop_run_general(const RunContext& r) {
  return (r.next && drops_space_before(*r.next)) ||
         (r.last_written && drops_space_after(*r.last_written));
}

bool drop_run_html(const RunContext& r) {
  return drop_run_general(r) || r.at_input_start || (r.last_written && *r.last_written == '>') ||
         (r.next && *r.next == '<');
}

// Shared walk of collapse_and_normalize and normalize_html_whitespace: "@" is
// dropped; a whitespace run together with the "@" bytes right after it is
// one unit that becomes nothing or one space.
template <typename DropRule>
std::string collapse_runs(std::string_view in, DropRule drop) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c == '@') {
      ++i;
      continue;
    }
    if (!is_ascii_ws(c)) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < in.size() && is_ascii_ws(in[j])) ++j;
    while (j < in.size() && in[j] == '@') ++j;
    RunContext ctx{i == 0, out.empty() ? std::nullopt : std::optional<char>(out.back()),
                   j < in.size() ? std::optional<char>(in[j]) : std::nullopt};
    if (!drop(ctx)) out.push_back(' ');
    i = j;
  }
  return out;
}

}  // namespace

std::string collapse_whitespace_fast(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  bool in_run = false;
  for (char c : bytes) {
    if (is_ascii_ws(c)) {
      if (!in_run) out.push_back(' ');
      in_run = true;
    } else {
      out.push_back(c);
      in_run = false;
    }
  }
  return out;
}

std::string collapse_and_normalize(std::string_view bytes) {
  return collapse_runs(bytes, drop_run_general);
}

std::string normalize_html_whitespace(std::string_view bytes) {
  return collapse_runs(bytes, drop_run_html);
}

std::string normalize_php_content_bytes(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c == '@') {
      ++i;
      continue;
    }
    if (c != ' ') {
      out.push_back(c);
      ++i;
      continue;
    }
    // Every space of a run sees the same neighbours (the bytes around the
    // run in the input), so the run is judged once and its spaces are kept or
    // dropped together; runs are never merged into one space.
    std::size_t j = i;
    while (j < in.size() && in[j] == ' ') ++j;
    const bool drop = (i > 0 && drops_space_after(in[i - 1])) ||
                      (j < in.size() && drops_space_before(in[j]));
    if (!drop) out.append(j - i, ' ');
    i = j;
  }
  return out;
}

std::optional<std::string> strip_multibyte_utf8(std::string_view bytes) {
  if (!has_lead_byte(bytes)) return std::nullopt;
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0xC0) {  // ASCII or a stray continuation byte
      out.push_back(bytes[i]);
      ++i;
      continue;
    }
    // The whole expected length is consumed even when the sequence is
    // broken (cut short at the end of the input).
    const std::size_t len = std::min(detail::utf8_lead_length(b), bytes.size() - i);
    const auto ch = detail::decode_utf8_at(bytes.substr(0, i + len), i);
    std::optional<char> one;
    if (ch && ch->length == len) one = transliterate_to_latin(ch->code_point);
    out.push_back(one.value_or('?'));
    i += len;
  }
  return out;
}

}  // namespace tarnwick::scanner::normalize
