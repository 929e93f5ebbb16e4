#include "utils/text.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include <string.h>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarnwick::utils {
namespace {

// Unicode White_Space characters as UTF-8 sequences.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",      // U+0085 NEXT LINE
    "\xC2\xA0",      // U+00A0 NO-BREAK SPACE
    "\xE1\x9A\x80",  // U+1680 OGHAM SPACE MARK
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A",  // U+2000..U+200A
    "\xE2\x80\xA8",  // U+2028 LINE SEPARATOR
    "\xE2\x80\xA9",  // U+2029 PARAGRAPH SEPARATOR
    "\xE2\x80\xAF",  // U+202F NARROW NO-BREAK SPACE
    "\xE2\x81\x9F",  // U+205F MEDIUM MATHEMATICAL SPACE
    "\xE3\x80\x80",  // U+3000 IDEOGRAPHIC SPACE
};

bool strip_one_prefix(std::string_view& s) {
  for (std::string_view ws : kWhiteSpace) {
    if (s.starts_with(ws)) {
      s.remove_prefix(ws.size());
      return true;
    }
  }
  return false;
}

bool strip_one_suffix(std::string_view& s) {
  for (std::string_view ws : kWhiteSpace) {
    if (s.ends_with(ws)) {
      s.remove_suffix(ws.size());
      return true;
    }
  }
  return false;
}

// Strict UTF-16 (code units after the mark, even length) to UTF-8; none on
// an unpaired surrogate.
std::optional<std::string> utf16_to_utf8(std::string_view units, bool little_endian) {
  auto unit_at = [&](std::size_t i) -> std::uint32_t {
    const auto a = static_cast<std::uint8_t>(units[i]);
    const auto b = static_cast<std::uint8_t>(units[i + 1]);
    return little_endian ? (std::uint32_t{b} << 8 | a) : (std::uint32_t{a} << 8 | b);
  };
  std::string out;
  out.reserve(units.size() + units.size() / 2);
  for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
    const std::uint32_t u = unit_at(i);
    if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;  // lone low surrogate
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= units.size()) return std::nullopt;
      const std::uint32_t low = unit_at(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
      i += 2;
      continue;
    }
    append_utf8(out, u);
  }
  return out;
}

}  // namespace

std::string_view trim_unicode_whitespace(std::string_view text) {
  while (strip_one_prefix(text)) {
  }
  while (strip_one_suffix(text)) {
  }
  return text;
}

BytesView strip_bom_and_convert(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return BytesView::borrowed(bytes.substr(3));
  const bool utf16_shape = bytes.size() >= 4 && bytes.size() % 2 == 0;
  if (utf16_shape && bytes.starts_with("\xFF\xFE")) {
    if (auto s = utf16_to_utf8(bytes.substr(2), true)) return BytesView::owned(std::move(*s));
  } else if (utf16_shape && bytes.starts_with("\xFE\xFF")) {
    if (auto s = utf16_to_utf8(bytes.substr(2), false)) return BytesView::owned(std::move(*s));
  }
  return BytesView::borrowed(bytes);
}

BytesView normalize_line_endings(std::string_view bytes) {
  std::size_t cr = bytes.find('\r');
  if (cr == std::string_view::npos) return BytesView::borrowed(bytes);
  std::string out;
  out.reserve(bytes.size());
  std::size_t from = 0;
  while (cr != std::string_view::npos) {
    out.append(bytes.substr(from, cr - from));
    out.push_back('\n');
    from = cr + 1;
    if (from < bytes.size() && bytes[from] == '\n') ++from;
    cr = bytes.find('\r', from);
  }
  out.append(bytes.substr(from));
  return BytesView::owned(std::move(out));
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string replace_every(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (std::size_t hit = text.find(from); hit != std::string_view::npos;
       hit = text.find(from, pos)) {
    out.append(text.substr(pos, hit - pos)).append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

bool may_hold_literal_join(std::string_view text) {
  const auto is_space = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == ' ' || (b >= '\t' && b <= '\r') || b == 0x85 || b == 0xA0;
  };
  const auto is_quote = [](char c) { return c == '\'' || c == '"'; };
  const std::size_t n = text.size();
  ByteFinder quotes(text, false, '\'', '"');
  for (std::size_t i = quotes.next(0); i < n; i = quotes.next(i + 1)) {
    std::size_t j = i + 1;
    while (j < n && is_space(text[j])) ++j;
    std::size_t k = j;
    while (k < n && (text[k] == '.' || text[k] == '+')) ++k;
    if (k == j) continue;
    while (k < n && is_space(text[k])) ++k;
    if (k < n && is_quote(text[k])) return true;
  }
  return false;
}

std::size_t ascii_prefix_length(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 64 <= n; i += 64) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 48));
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0) break;
  }
  for (; i + 16 <= n; i += 16) {
    const int mask =
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from, char extra) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i four = _mm_set1_epi8(4);
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i other = _mm_set1_epi8(extra);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // TAB..CR: v - TAB, read unsigned, is at most 4.
    const __m128i t = _mm_sub_epi8(v, tab);
    const __m128i ctl = _mm_cmpeq_epi8(_mm_min_epu8(t, four), t);
    const __m128i hit =
        _mm_or_si128(ctl, _mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, other)));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; i < n; ++i) {
    const char c = p[i];
    if (c == ' ' || (c >= '\t' && c <= '\r') || c == extra) return i;
  }
  return n;
}

std::size_t first_unsqueezed_space(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  const auto is_ws = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i four = _mm_set1_epi8(4);
  const __m128i space = _mm_set1_epi8(' ');
  // Each block also reads the byte after it, so it stops one byte early.
  for (; i + 17 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    const __m128i t = _mm_sub_epi8(v, tab);
    const __m128i ctl = _mm_cmpeq_epi8(_mm_min_epu8(t, four), t);
    const __m128i tn = _mm_sub_epi8(next, tab);
    const __m128i next_ws = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(tn, four), tn),
                                         _mm_cmpeq_epi8(next, space));
    const __m128i hit = _mm_or_si128(ctl, _mm_and_si128(_mm_cmpeq_epi8(v, space), next_ws));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; i < n; ++i) {
    if (p[i] != ' ' && is_ws(p[i])) return i;
    if (p[i] == ' ' && i + 1 < n && is_ws(p[i + 1])) return i;
  }
  return n;
}

namespace {

char fold_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool icase_equal_at(const char* p, std::string_view needle) {
  for (std::size_t k = 0; k < needle.size(); ++k) {
    if (fold_ascii(p[k]) != fold_ascii(needle[k])) return false;
  }
  return true;
}

#if defined(__SSE2__)
// Bytes of `v` equal to `c`, where a letter matches in either case: setting
// bit 0x20 folds exactly the two cases of a letter onto its lower case.
__m128i icase_eq(__m128i v, char c) {
  if (!is_ascii_letter(c)) return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
  return _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8(fold_ascii(c)));
}
#endif

}  // namespace

std::size_t find_ascii_icase(std::string_view text, std::string_view needle, std::size_t from) {
  constexpr std::size_t npos = std::string_view::npos;
  if (from > text.size()) return npos;
  if (needle.empty()) return from;
  if (needle.size() > text.size() - from) return npos;
  const char* p = text.data();
  const std::size_t last = text.size() - needle.size();
  std::size_t i = from;
#if defined(__SSE2__)
  if (needle.size() >= 2) {
    for (; i + 16 <= last + 1 && i + 17 <= text.size(); i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
      auto mask = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_and_si128(icase_eq(a, needle[0]), icase_eq(b, needle[1]))));
      while (mask != 0) {
        const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
        if (icase_equal_at(p + at, needle)) return at;
        mask &= mask - 1;
      }
    }
  }
#endif
  for (; i <= last; ++i) {
    if (icase_equal_at(p + i, needle)) return i;
  }
  return npos;
}

bool contains_any_bytes(std::string_view text, std::initializer_list<std::string_view> needles) {
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  const auto matches_at = [&](std::size_t at) {
    for (std::string_view needle : needles) {
      if (needle.size() <= n - at && std::memcmp(p + at, needle.data(), needle.size()) == 0) {
        return true;
      }
    }
    return false;
  };
#if defined(__SSE2__)
  if (needles.size() <= 4) {
    __m128i first[4], second[4];
    std::size_t count = 0;
    for (std::string_view needle : needles) {
      first[count] = _mm_set1_epi8(needle[0]);
      second[count] = _mm_set1_epi8(needle[1]);
      ++count;
    }
    for (; i + 17 <= n; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
      __m128i hit = _mm_setzero_si128();
      for (std::size_t k = 0; k < count; ++k) {
        hit = _mm_or_si128(hit, _mm_and_si128(_mm_cmpeq_epi8(a, first[k]),
                                              _mm_cmpeq_epi8(b, second[k])));
      }
      auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
      while (mask != 0) {
        if (matches_at(i + static_cast<std::size_t>(__builtin_ctz(mask)))) return true;
        mask &= mask - 1;
      }
    }
  }
#endif
  for (; i < n; ++i) {
    if (matches_at(i)) return true;
  }
  return false;
}

std::size_t find_byte_at_least(std::string_view text, std::size_t from, unsigned char least) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i floor = _mm_set1_epi8(static_cast<char>(least));
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // Unsigned v >= least exactly when max(v, least) == v.
    const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, floor), v));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; i < n; ++i) {
    if (p[i] >= least) return i;
  }
  return n;
}

std::uint64_t ByteFinder::block_mask(std::size_t block) const {
  const char* p = text_.data() + (block << 6);
  const std::size_t len = std::min<std::size_t>(64, text_.size() - (block << 6));
  std::uint64_t mask = 0;
#if defined(__SSE2__)
  if (len == 64) {
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i four = _mm_set1_epi8(4);
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i va = _mm_set1_epi8(a_);
    const __m128i vb = _mm_set1_epi8(b_);
    for (int k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb));
      if (space_) {
        const __m128i t = _mm_sub_epi8(v, tab);
        hit = _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, four), t),
                                             _mm_cmpeq_epi8(v, space)));
      }
      mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit))) << (16 * k);
    }
    return mask;
  }
#endif
  for (std::size_t i = 0; i < len; ++i) {
    const char c = p[i];
    const bool ws = c == ' ' || (c >= '\t' && c <= '\r');
    if ((space_ && ws) || c == a_ || c == b_) mask |= std::uint64_t{1} << i;
  }
  return mask;
}

std::size_t find_bytes(std::string_view text, std::string_view needle, std::size_t from) {
  constexpr std::size_t npos = std::string_view::npos;
  if (from > text.size()) return npos;
  if (needle.empty()) return from;
  if (needle.size() > text.size() - from) return npos;
  if (needle.size() == 1) {
    const void* hit = std::memchr(text.data() + from, needle[0], text.size() - from);
    return hit == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
  }
  // Candidates are positions where the needle's first two bytes stand,
  // found sixteen at a time; each is confirmed by a compare of the rest.
  const char* p = text.data();
  const std::size_t last = text.size() - needle.size();  // last possible start
  const std::size_t rest = needle.size() - 2;
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i second = _mm_set1_epi8(needle[1]);
  // Both loads of a block stay inside the text: i + 16 < size.
  for (; i + 16 <= last + 1 && i + 17 <= text.size(); i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
    while (mask != 0) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
      if (std::memcmp(p + at + 2, needle.data() + 2, rest) == 0) return at;
      mask &= mask - 1;
    }
  }
#endif
  for (; i <= last; ++i) {
    if (p[i] == needle[0] && p[i + 1] == needle[1] &&
        std::memcmp(p + i + 2, needle.data() + 2, rest) == 0) {
      return i;
    }
  }
  return npos;
}

bool contains_bytes(std::string_view text, std::string_view needle) {
  return find_bytes(text, needle, 0) != std::string_view::npos;
}

std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == a || p[i] == b) return i;
  }
  return n;
}

bool replace_every_in_place(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return false;
  const std::size_t first = find_bytes(text, from, 0);
  if (first == std::string_view::npos) return false;
  std::string out;
  out.reserve(text.size() + (to.size() > from.size() ? text.size() / 8 : 0));
  const std::string_view in(text);
  out.append(in.substr(0, first)).append(to);
  std::size_t pos = first + from.size();
  for (std::size_t hit = find_bytes(in, from, pos); hit != std::string_view::npos;
       hit = find_bytes(in, from, pos)) {
    out.append(in.substr(pos, hit - pos)).append(to);
    pos = hit + from.size();
  }
  out.append(in.substr(pos));
  text = std::move(out);
  return true;
}

std::size_t count_occurrences(std::string_view text, std::string_view needle) {
  if (needle.empty()) return 0;
  std::size_t n = 0;
  for (std::size_t pos = text.find(needle); pos != std::string_view::npos;
       pos = text.find(needle, pos + needle.size())) {
    ++n;
  }
  return n;
}

std::string_view utf8_prefix(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < n; ++count) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

std::string ascii_lower(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return out;
}

bool ascii_iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + ('a' - 'A'));
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + ('a' - 'A'));
    if (x != y) return false;
  }
  return true;
}

}  // namespace tarnwick::utils
