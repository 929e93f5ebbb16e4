// Safe PHP functions that transform strings and lists.
// Most read the byte view of their arguments and answer the text of the
// resulting bytes; growing outputs are checked against the output cap
// before anything is allocated.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "deobfuscator/helpers/safe_functions.hpp"
#include "deobfuscator/helpers/safe_text.hpp"
#include "utils/text.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec::fns {
namespace {

using decode_ops::byte_view;
using decode_ops::bytes_to_latin1;

bool has(Args a, size_t i) { return a.size() > i; }

using utils::ascii_lower;
// Upper and lower case lie 32 apart in ASCII. Bytes outside a to z, including those from 0x80 up,
// pass through unchanged.
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Applies `f` to the byte view in place, one byte for one byte. The number of bytes cannot grow,
// which is why there is no output cap check here.
template <typename F>
Result map_bytes(const std::string& arg, F f) {
  std::string bytes = byte_view(arg);
  for (char& c : bytes) c = f(c);
  return bytes_to_latin1(bytes);
}

// Saturating a + b * c for size estimates.
uint64_t size_estimate(uint64_t a, uint64_t b, uint64_t c) {
  // Dividing tests for overflow without causing it, and c is checked first because it is the
  // divisor. A wrapped product could look small and slip under the output cap.
  if (c != 0 && b > (UINT64_MAX - a) / c) return UINT64_MAX;
  return a + b * c;
}

}  // namespace

Result strrev(Args a) {
  std::string bytes = byte_view(a[0]);
  std::reverse(bytes.begin(), bytes.end());
  return bytes_to_latin1(bytes);
}

Result str_rot13(Args a) {
  return map_bytes(a[0], [](char c) {
    // The first half of each alphabet moves up and the second half down, so "a" becomes "n" and
    // "n" becomes "a"; applying it twice restores the text.
    if ((c >= 'a' && c <= 'm') || (c >= 'A' && c <= 'M')) return static_cast<char>(c + 13);
    if ((c >= 'n' && c <= 'z') || (c >= 'N' && c <= 'Z')) return static_cast<char>(c - 13);
    return c;
  });
}

Result strtolower(Args a) { return map_bytes(a[0], [](char c) { return ascii_lower(c); }); }
Result strtoupper(Args a) { return map_bytes(a[0], ascii_upper); }

Result ucfirst(Args a) {
  std::string bytes = byte_view(a[0]);
  if (!bytes.empty()) bytes[0] = ascii_upper(bytes[0]);
  return bytes_to_latin1(bytes);
}

Result lcfirst(Args a) {
  std::string bytes = byte_view(a[0]);
  if (!bytes.empty()) bytes[0] = ascii_lower(bytes[0]);
  return bytes_to_latin1(bytes);
}

Result trim(Args a) { return std::string(text::trim(a[0], true, true)); }
Result ltrim(Args a) { return std::string(text::trim(a[0], true, false)); }
Result rtrim(Args a) { return std::string(text::trim(a[0], false, true)); }

// Offsets count bytes of the byte view, and negative ones count from the end: "abcdef" with start
// -3 and length -1 gives start 3, end 5 and the result "de". A missing or unreadable length means
// up to the end.
Result substr(Args a) {
  const std::string bytes = byte_view(a[0]);
  const auto n = static_cast<int64_t>(bytes.size());
  int64_t start = has(a, 1) ? text::parse_integer(a[1]).value_or(0) : 0;
  if (start < 0) start = std::max<int64_t>(start + n, 0);  // start >= INT64_MIN + 0, n >= 0
  // From here on 0 <= start < n, which the subtraction and the casts below rely on.
  if (start >= n) return std::string();
  const auto length = has(a, 2) ? text::parse_integer(a[2]) : std::nullopt;
  int64_t end = n;
  if (length && *length >= 0) {
    // Comparing with n - start avoids adding a huge length to start, which could overflow.
    end = *length > n - start ? n : start + *length;
  } else if (length) {
    end = n + *length;  // no overflow: n >= 0 and *length < 0
    // A negative length may end at or before the start; returning here keeps end - start positive
    // for the unsigned cast.
    if (end <= start) return std::string();
  }
  return bytes_to_latin1(std::string_view(bytes).substr(static_cast<size_t>(start),
                                                        static_cast<size_t>(end - start)));
}

Result str_repeat(Args a) {
  const auto count = text::parse_unsigned(a[1]);
  // The count has its own limit because the size check cannot stop a huge count on an empty text,
  // whose estimate is 0.
  if (!count || *count > kMaxStrRepeatCount) return std::nullopt;
  // The estimate saturates, so a product too large for 64 bits is refused before the plain
  // multiplication below.
  if (!text::within_output_cap(size_estimate(0, a[0].size(), *count))) return std::nullopt;
  std::string out;
  out.reserve(a[0].size() * *count);
  for (uint64_t i = 0; i < *count; ++i) out.append(a[0]);
  return out;
}

// Pads to a length in bytes, on the left for type 0 and on the right for type 1, the default. "5"
// padded to 3 with "0" and type 0 gives "005".
Result str_pad(Args a) {
  const auto target = text::parse_unsigned(a[1]);
  if (!target) return std::nullopt;
  std::string input = byte_view(a[0]);
  const std::string pad = has(a, 2) ? byte_view(a[2]) : std::string(" ");
  const int64_t type = has(a, 3) ? text::parse_integer(a[3]).value_or(1) : 1;
  // Returning here also protects the steps below: the subtraction cannot wrap, and an empty pad
  // cannot keep the fill loop running for ever.
  if (*target <= input.size() || pad.empty() || (type != 0 && type != 1)) {
    return bytes_to_latin1(input);
  }
  // A 64-bit target is checked before anything is built.
  if (!text::within_output_cap(*target)) return std::nullopt;
  const size_t missing = static_cast<size_t>(*target) - input.size();
  std::string padding;
  padding.reserve(missing);
  while (padding.size() < missing) {
    // The last copy of the pad is cut to fit: five missing bytes filled with "ab" give "ababa".
    padding.append(pad, 0, std::min(pad.size(), missing - padding.size()));
  }
  return bytes_to_latin1(type == 0 ? padding + input : input + padding);
}

Result chunk_split(Args a) {
  uint64_t chunk = 76;
  if (has(a, 1)) {
    // A length that does not parse keeps the default of 76; a parsed zero is refused below, as it
    // would divide by zero.
    if (const auto parsed = text::parse_unsigned(a[1])) chunk = *parsed;
  }
  if (chunk == 0) return std::nullopt;
  const std::string end = has(a, 2) ? a[2] : std::string("\r\n");
  const std::string bytes = byte_view(a[0]);
  if (bytes.empty()) return std::string();
  // Rounds up: 10 bytes in chunks of 4 give 9 / 4 + 1 = 3. The empty case must have returned
  // already, or size() - 1 would wrap.
  const uint64_t chunks = (bytes.size() - 1) / chunk + 1;
  if (!text::within_output_cap(size_estimate(bytes.size(), chunks, end.size()))) {
    return std::nullopt;
  }
  std::string out;
  out.reserve(static_cast<size_t>(size_estimate(bytes.size(), chunks, end.size())));
  // The step is limited to what is left, so a huge chunk length cannot overflow `pos`.
  for (size_t pos = 0; pos < bytes.size(); pos += static_cast<size_t>(std::min<uint64_t>(chunk, bytes.size() - pos))) {
    const auto len = static_cast<size_t>(std::min<uint64_t>(chunk, bytes.size() - pos));
    out.append(bytes_to_latin1(std::string_view(bytes).substr(pos, len)));
    // The last, possibly shorter, chunk is followed by the ending too: "abcde" in twos with "-"
    // gives "ab-cd-e-".
    out.append(end);
  }
  return out;
}

Result strtr(Args a) {
  const std::string from = byte_view(a[1]);
  const std::string to = byte_view(a[2]);
  // First position of each byte in `from` wins.
  std::array<int, 256> map;
  // -1 marks a byte that does not occur in `from` and is left alone.
  map.fill(-1);
  // Walking backwards lets earlier positions overwrite later ones: `from` "aa" with `to` "xy" maps
  // "a" to "x".
  for (size_t j = from.size(); j-- > 0;) {
    const auto b = static_cast<unsigned char>(from[j]);
    // A byte of `from` with no partner in a shorter `to` maps to itself.
    map[b] = j < to.size() ? static_cast<unsigned char>(to[j]) : b;
  }
  std::string bytes = byte_view(a[0]);
  for (char& c : bytes) {
    const int m = map[static_cast<unsigned char>(c)];
    if (m >= 0) c = static_cast<char>(m);
  }
  return bytes_to_latin1(bytes);
}

// Rewrites the format in place. "%s%%%d" with "a" and "7" becomes "a%%%d", then "a%%d", then
// "a%7".
Result sprintf(Args a) {
  std::string out = a[0];
  size_t p = 0;
  size_t k = 1;  // next argument (0-based; the format is argument 0)
  for (;;) {
    const size_t pct = out.find('%', p);
    if (pct == std::string::npos || pct + 1 >= out.size()) break;
    if (out[pct + 1] == '%') {
      // Drops one of the two percent signs and steps past the other, so it is not read as the
      // start of a conversion.
      out.erase(pct, 1);
      p = pct + 1;
      continue;
    }
    // When the arguments run out, the remaining conversions stay in the text as written.
    if (k >= a.size()) break;
    const std::string& arg = a[k++];
    std::string inserted;
    switch (out[pct + 1]) {
      case 's': inserted = arg; break;
      case 'd': inserted = fmt::format("{}", text::parse_integer(arg).value_or(0)); break;
      case 'x':
        inserted = fmt::format("{:x}", static_cast<uint64_t>(text::parse_integer(arg).value_or(0)));
        break;
      default: return out;  // flags, widths and other conversions are not evaluated
    }
    out.replace(pct, 2, inserted);
    // Skipping the inserted text keeps a "%" inside an argument from being treated as a
    // conversion.
    p = pct + inserted.size();
  }
  return out;
}

// A list travels as one string with NUL between its elements. With a single argument that argument
// is the list, and the elements are joined with nothing between them.
Result implode(Args a) {
  if (has(a, 1)) return text::join(text::split_nul(a[1]), a[0]);
  return text::join(text::split_nul(a[0]), "");
}

Result explode(Args a) {
  const std::string& delimiter = a[0];
  // An empty delimiter would match at every start without advancing, and the loop would not end.
  if (delimiter.empty()) return std::nullopt;
  std::vector<std::string_view> pieces;
  const std::string_view subject = a[1];
  size_t start = 0;
  for (size_t hit; (hit = subject.find(delimiter, start)) != std::string_view::npos;
       start = hit + delimiter.size()) {
    pieces.push_back(subject.substr(start, hit - start));
  }
  // The rest after the last delimiter is a piece even when empty, so "a," gives "a" and an empty
  // element.
  pieces.push_back(subject.substr(start));
  return text::join(pieces, std::string_view("\0", 1));
}

Result array_reverse(Args a) {
  auto items = text::split_nul(a[0]);
  std::reverse(items.begin(), items.end());
  return text::join(items, std::string_view("\0", 1));
}

Result array_map(Args a) {
  // Only allow-listed callbacks pass, so the execute_wrapper call below does not fall through to
  // the interpreter. array_map as its own callback gets one argument, fewer than the two it needs,
  // and yields no result, which ends the nesting.
  if (!convert_to_safe_func(a[0])) return std::nullopt;
  std::string out;
  bool first = true;
  for (const auto item : text::split_nul(a[1])) {
    const std::array<std::string, 1> one = {std::string(item)};
    const auto mapped = execute_wrapper(a[0], one);
    // One element without a result fails the whole call; no partial list is returned.
    if (!mapped) return std::nullopt;
    // Each element's result is capped on its own; the joined list is too.
    if (!first && !text::append_capped(out, std::string_view("\0", 1))) return std::nullopt;
    if (!text::append_capped(out, *mapped)) return std::nullopt;
    // A flag is needed because `out` may still be empty after the first element, and the separator
    // must then still be written.
    first = false;
  }
  return out;
}

}  // namespace tarnwick::deobfuscator::helpers::safe_exec::fns
