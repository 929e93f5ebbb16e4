#include "utils/debug_form.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>
#include <simdjson.h>

namespace tarnwick::utils {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence starting at s[i], or 0 when invalid;
// on invalid input `maximal` receives the length of the maximal subpart.
[[gnu::always_inline]] inline size_t utf8_sequence(std::string_view s, size_t i, size_t* maximal,
                                                   uint32_t* cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  *maximal = 1;
  if (c < 0x80) {
    *cp = c;
    return 1;
  }
  size_t need;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
    *cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    need = 2;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
    *cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    need = 3;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
    *cp = c & 0x07;
  } else {
    return 0;
  }
  for (size_t k = 1; k <= need; ++k) {
    if (i + k >= s.size()) return 0;
    unsigned char n = b(i + k);
    unsigned char l = (k == 1) ? lo : 0x80;
    unsigned char h = (k == 1) ? hi : 0xBF;
    if (n < l || n > h) return 0;
    *cp = (*cp << 6) | (n & 0x3F);
    *maximal = k + 1;
  }
  return need + 1;
}

// Offset of the first byte before `stop` that is not part of a valid UTF-8
// sequence, or, when there is none, a sequence boundary at or after `stop`
// (at most the size). Long ASCII runs are skipped in blocks; text that is
// mostly multi-byte (translations, non-Latin pages) or binary is walked
// sequence by sequence, stepping over the few ASCII bytes between words
// eight at a time, and the common two- and three-byte sequences are checked
// inline.
size_t walk_to_invalid(std::string_view bytes, size_t i, size_t stop) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  size_t maximal;
  uint32_t cp;
  while (true) {
    while (i < stop) {
      const unsigned char c = p[i];
      if (c < 0x80) {
        if (i + 8 > n) {
          while (i < n && p[i] < 0x80) ++i;
          continue;
        }
        // The next eight bytes at once: a gap between words ends at the
        // first high bit; eight ASCII bytes start a run for the block scan.
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        const std::uint64_t high = word & 0x8080808080808080u;
        if (high == 0) {
          i += 8;
          break;
        }
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        i += static_cast<size_t>(__builtin_ctzll(high)) / 8;
#else
        i += static_cast<size_t>(__builtin_clzll(high)) / 8;
#endif
        continue;
      }
      if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
        i += 2;
        continue;
      }
      if (c >= 0xE0 && c <= 0xEF && i + 2 < n) {
        // E0 needs a second byte of A0 or above (no overlong form), ED one
        // of 9F or below (no surrogate).
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
        if (p[i + 1] >= lo && p[i + 1] <= hi && (p[i + 2] & 0xC0) == 0x80) {
          i += 3;
          continue;
        }
      }
      const size_t len = utf8_sequence(bytes, i, &maximal, &cp);
      if (len == 0) return i;
      i += len;
    }
    if (i >= stop) return std::min(i, n);
    i += ascii_prefix_length(bytes.substr(i));
  }
}

// The first chunk handed to the wide validator when a text is first looked
// at: most texts are valid, and a valid text costs one or a few calls.
constexpr size_t kFirstChunk = size_t{16} << 10;
// Chunks grow by doubling up to this size while they are valid.
constexpr size_t kLargestChunk = size_t{256} << 10;
// Below this many bytes the byte walk runs instead of the wide validator:
// right after an invalid byte (text in a single-byte code page has many) and
// inside a chunk the validator found broken.
constexpr size_t kWalkSpan = 64;

// A chunk end at or before `want` (and after `from`) that does not fall on a
// continuation byte, so no sequence is split; `want` itself when the bytes
// before it are not a sequence's start (the text is broken there anyway).
size_t chunk_end(std::string_view bytes, size_t from, size_t want) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (want >= bytes.size()) return bytes.size();
  size_t end = want;
  while (end > from && want - end < 3 && (p[end] & 0xC0) == 0x80) --end;
  return (p[end] & 0xC0) == 0x80 || end == from ? want : end;
}

// Offset of the first byte at or after `i` that is not part of a valid UTF-8
// sequence, or the size when the rest is valid. The wide validator passes
// over valid chunks, starting with `chunk` bytes and doubling; a chunk it
// rejects holds the first invalid byte (or the chunk's last sequence runs on
// past it), and is narrowed down to spans that the byte walk takes. Both
// agree on what is valid, so the offset is the byte walk's.
size_t first_invalid(std::string_view bytes, size_t i, size_t chunk) {
  const size_t n = bytes.size();
  while (i < n) {
    if (chunk <= kWalkSpan) {
      const size_t stop = std::min(n, i + kWalkSpan);
      i = walk_to_invalid(bytes, i, stop);
      if (i < stop) return i;
      chunk = 2 * kWalkSpan;
      continue;
    }
    const size_t end = chunk_end(bytes, i, chunk >= n - i ? n : i + chunk);
    if (simdjson::validate_utf8(bytes.data() + i, end - i)) {
      i = end;
      chunk = std::min(2 * chunk, kLargestChunk);
    } else {
      chunk = kWalkSpan;
    }
  }
  return n;
}

// The same from the start of a text: a leading ASCII run, all of many texts,
// is skipped by the block scan first.
size_t first_invalid(std::string_view bytes) {
  return first_invalid(bytes, ascii_prefix_length(bytes), kFirstChunk);
}

// The lossy text of `bytes`, whose first invalid byte is at `bad`.
std::string lossy_from(std::string_view bytes, size_t bad) {
  std::string out;
  out.reserve(bytes.size() + 8);
  size_t i = 0;
  while (bad < bytes.size()) {
    out.append(bytes.substr(i, bad - i));
    size_t maximal;
    uint32_t cp;
    utf8_sequence(bytes, bad, &maximal, &cp);
    out += kReplacement;
    i = bad + maximal;
    bad = first_invalid(bytes, i, kWalkSpan);
  }
  out.append(bytes.substr(i));
  return out;
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
  const size_t bad = first_invalid(bytes);
  if (bad == bytes.size()) return std::string(bytes);
  return lossy_from(bytes, bad);
}

BytesView utf8_lossy_view(std::string_view bytes) {
  const size_t bad = first_invalid(bytes);
  if (bad == bytes.size()) return BytesView::borrowed(bytes);
  return BytesView::owned(lossy_from(bytes, bad));
}

bool is_valid_utf8(std::string_view bytes) { return first_invalid(bytes) == bytes.size(); }

void utf8_lossy_in_place(std::string& text) {
  const size_t bad = first_invalid(text);
  if (bad != text.size()) text = lossy_from(text, bad);
}

std::string debug_quote(std::string_view text) {
  std::string valid = utf8_lossy(text);
  std::string out = "\"";
  size_t i = 0, maximal;
  uint32_t cp;
  while (i < valid.size()) {
    size_t n = utf8_sequence(valid, i, &maximal, &cp);
    switch (cp) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
          out += fmt::format("\\u{{{:x}}}", cp);
        } else {
          out.append(valid, i, n);
        }
    }
    i += n;
  }
  out += '"';
  return out;
}

std::string debug_option(const std::optional<std::string>& value) {
  return value ? "Some(" + debug_quote(*value) + ")" : "None";
}

std::string debug_list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += debug_quote(items[i]);
  }
  return out + "]";
}

namespace {
// Integer part plus a fraction with trailing zeros trimmed.
std::string decimal(uint64_t integer, uint64_t frac, uint64_t frac_scale, std::string_view unit) {
  std::string out = std::to_string(integer);
  if (frac) {
    std::string digits;
    for (uint64_t scale = frac_scale / 10; scale > 0; scale /= 10) {
      digits += static_cast<char>('0' + (frac / scale) % 10);
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out += "." + digits;
  }
  return out + std::string(unit);
}
}  // namespace

std::string debug_duration(std::chrono::nanoseconds d) {
  uint64_t ns = d.count() < 0 ? 0 : static_cast<uint64_t>(d.count());
  if (ns >= 1'000'000'000) return decimal(ns / 1'000'000'000, ns % 1'000'000'000, 1'000'000'000, "s");
  if (ns >= 1'000'000) return decimal(ns / 1'000'000, ns % 1'000'000, 1'000'000, "ms");
  if (ns >= 1'000) return decimal(ns / 1'000, ns % 1'000, 1'000, "\xC2\xB5s");
  return std::to_string(ns) + "ns";
}

std::string escape_for_log(std::string_view text) {
  std::string valid = utf8_lossy(text);
  std::string out;
  out.reserve(valid.size());
  size_t i = 0, maximal;
  uint32_t cp;
  while (i < valid.size()) {
    size_t n = utf8_sequence(valid, i, &maximal, &cp);
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      switch (cp) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += fmt::format("\\u{{{:x}}}", cp);
      }
    } else {
      out.append(valid, i, n);
    }
    i += n;
  }
  return out;
}

}  // namespace tarnwick::utils
