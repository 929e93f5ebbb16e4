/*
 * Decodes single UTF-8 characters strictly and builds the Unicode trim on top of that, beside
 * ASCII case-insensitive comparison and search. The decoder checks the lead byte, then the second
 * byte's range, then the remaining bytes, and yields nothing at the first misfit. The trim tries
 * ASCII whitespace first and decodes only when a non-ASCII byte is left at an edge. No state is
 * kept between calls, and the trimmed result is a view into the caller's text, which must outlive
 * it.
 */
#include "scanner/normalize/unicode_text.hpp"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "scanner/normalize/normalize.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::normalize::detail {
namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::optional<Utf8Char> decode_utf8_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) return Utf8Char{b0, 1};
  if (b0 < 0xC2 || b0 > 0xF4) return std::nullopt;  // continuation, overlong lead or out of range
  const std::size_t len = utf8_lead_length(b0);
  // Must come before the reads below: it keeps pos + 1 to pos + 3 in bounds, and a sequence cut
  // short by the end of the text gives nothing.
  if (pos + len > text.size()) return std::nullopt;
  const auto b1 = static_cast<unsigned char>(text[pos + 1]);
  // Second-byte ranges that exclude overlong forms, surrogates and > U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 == 0xE0) lo = 0xA0;
  if (b0 == 0xED) hi = 0x9F;
  if (b0 == 0xF0) lo = 0x90;
  if (b0 == 0xF4) hi = 0x8F;
  if (b1 < lo || b1 > hi) return std::nullopt;
  char32_t cp = 0;
  if (len == 2) {
    cp = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
  } else if (len == 3) {
    const auto b2 = static_cast<unsigned char>(text[pos + 2]);
    if (!is_continuation(b2)) return std::nullopt;
    // For E2 82 AC: 0x2000 | 0x80 | 0x2C = U+20AC.
    cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  } else {
    const auto b2 = static_cast<unsigned char>(text[pos + 2]);
    const auto b3 = static_cast<unsigned char>(text[pos + 3]);
    if (!is_continuation(b2) || !is_continuation(b3)) return std::nullopt;
    cp = ((b0 & 0x07u) << 18) | ((b1 & 0x3Fu) << 12) | ((b2 & 0x3Fu) << 6) | (b3 & 0x3Fu);
  }
  return Utf8Char{cp, len};
}

void append_utf8(std::string& out, char32_t cp) { utils::append_utf8(out, cp); }

bool is_white_space(char32_t cp) { return utils::is_unicode_space(cp); }

std::string_view trim_white_space(std::string_view text) {
  // ASCII ends first: of the bytes below 0x80 only TAB..CR and SPACE have the
  // White_Space property, so most texts need no decoding and no ICU call.
  std::size_t first = 0;
  while (first < text.size() && utils::is_ascii_space(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && utils::is_ascii_space(text[last - 1])) --last;
  if ((first == last || static_cast<unsigned char>(text[first]) < 0x80) &&
      (last == first || static_cast<unsigned char>(text[last - 1]) < 0x80)) {
    return text.substr(first, last - first);
  }
  // Starts again from the untrimmed text, as ASCII and wider whitespace may alternate at an edge.
  // Malformed bytes end the trim and are kept.
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto ch = decode_utf8_at(text, begin);
    if (!ch || !is_white_space(ch->code_point)) break;
    begin += ch->length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // The last character starts at most three continuation bytes back.
    std::size_t start = end - 1;
    while (start > begin && end - start < 4 &&
           is_continuation(static_cast<unsigned char>(text[start]))) {
      --start;
    }
    const auto ch = decode_utf8_at(text, start);
    // The character must end exactly at `end`. In 61 C2 A0 80 the walk back reaches C2 at 1, but 1
    // + 2 is not 4, so the stray 80 stays and so does the space before it.
    if (!ch || start + ch->length != end || !is_white_space(ch->code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

bool ascii_iequals(std::string_view a, std::string_view b) {
  // Folding ASCII letters keeps the length, so different sizes settle it and the loop can index
  // both views.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

bool ascii_icontains(std::string_view haystack, std::string_view needle) {
  return utils::find_ascii_icase(haystack, needle, 0) != std::string_view::npos;
}

}  // namespace tarnwick::scanner::normalize::detail

namespace tarnwick::scanner::normalize {

std::string_view trim_white_space(std::string_view text) { return detail::trim_white_space(text); }

}  // namespace tarnwick::scanner::normalize
