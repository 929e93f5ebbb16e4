// Safe PHP functions on numbers and digests. Their results are plain ASCII.
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cmath>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/safe_functions.hpp"
#include "deobfuscator/helpers/safe_text.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec::fns {
namespace {

// Above this a float converts to the largest 64-bit integer (the nearest
// double below 2^63 and everything beyond).
constexpr double kIntvalSaturationHigh = 9.223372036854775e18;
// Exactly -2^63, which a double can hold and an int64_t can take, so the test against it is a
// strict "less than".
constexpr double kIntvalSaturationLow = -9223372036854775808.0;

// For optional arguments only; the required ones are guaranteed by the minimum count in the
// dispatch table.
bool has(Args a, size_t i) { return a.size() > i; }

std::string_view trimmed(const std::string& s) { return text::trim(s, true, true); }

// The prefix must not be empty, since removing nothing would repeat for ever.
std::string_view strip_prefix_runs(std::string_view s, std::string_view prefix) {
  while (s.starts_with(prefix)) s.remove_prefix(prefix.size());
  return s;
}

// Leading "0x" runs, then leading "0X" runs (in this order, as PHP
// droppers write them).
std::string_view strip_hex_prefixes(std::string_view s) {
  // The inner call runs first: "0x0X1f" becomes "1f", while "0X0x1f" keeps its second prefix and
  // becomes "0x1f".
  return strip_prefix_runs(strip_prefix_runs(s, "0x"), "0X");
}

int64_t saturating_float_to_int(double v) {
  // NaN has to be caught first: it compares false with both limits and would reach the cast, which
  // is undefined for it.
  if (std::isnan(v)) return 0;
  if (v > kIntvalSaturationHigh) return INT64_MAX;
  if (v < kIntvalSaturationLow) return INT64_MIN;
  return static_cast<int64_t>(v);  // truncates toward zero, in range here
}

// Collects digits from the lowest up and returns them reversed: 10 in base 2 gives 0, 1, 0, 1 and
// then "1010". The do-while makes zero come out as "0". The base must be 2 to 36, which
// base_convert checks.
std::string digits_in_base(uint64_t v, unsigned base) {
  static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string out;
  do {
    out.push_back(kDigits[v % base]);
    v /= base;
  } while (v != 0);
  return {out.rbegin(), out.rend()};
}

std::string hex_digest(const EVP_MD* md, const std::string& input) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(input.data(), input.size(), digest, &len, md, nullptr) != 1) return {};
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string out;
  // Two lowercase digits per byte, high half first, so 0x0a is written "0a". `len` is set by the
  // digest: 16 bytes for MD5, 20 for SHA-1.
  for (unsigned i = 0; i < len; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0x0F]);
  }
  return out;
}

}  // namespace

// Counts the byte view, not the UTF-8 the argument is stored in.
Result strlen(Args a) { return fmt::format("{}", decode_ops::byte_view(a[0]).size()); }

Result ord(Args a) {
  const std::string bytes = decode_ops::byte_view(a[0]);
  if (bytes.empty()) return std::nullopt;
  // Without the unsigned cast, bytes from 0x80 up could print as negative numbers.
  return fmt::format("{}", static_cast<unsigned char>(bytes[0]));
}

Result chr(Args a) {
  // Text that does not parse as an integer counts as 0 and gives a NUL byte.
  const int64_t v = text::parse_integer(a[0]).value_or(0);
  // Euclidean remainder: -1 gives 255, 321 gives 65.
  const auto byte = static_cast<char>(static_cast<uint64_t>(v) & 0xFF);
  return decode_ops::bytes_to_latin1(std::string_view(&byte, 1));
}

Result hexdec(Args a) {
  const auto v = text::parse_radix(strip_hex_prefixes(trimmed(a[0])), 16);
  if (!v) return std::nullopt;
  return fmt::format("{}", *v);
}

Result octdec(Args a) {
  const auto v = text::parse_radix(trimmed(a[0]), 8);
  if (!v) return std::nullopt;
  return fmt::format("{}", *v);
}

Result dechex(Args a) {
  const auto v = text::parse_integer(a[0]);
  if (!v) return std::nullopt;
  // Going through uint64_t prints a negative number as its 64-bit two's complement: -1 gives
  // sixteen "f" digits.
  return fmt::format("{:x}", static_cast<uint64_t>(*v));
}

Result decoct(Args a) {
  const auto v = text::parse_integer(a[0]);
  if (!v) return std::nullopt;
  return fmt::format("{:o}", static_cast<uint64_t>(*v));
}

Result base_convert(Args a) {
  // A base that is missing or does not parse counts as 10, whereas one that parses but lies
  // outside 2 to 36 makes the whole call fail below.
  auto base_arg = [&](size_t i) -> uint64_t {
    if (!has(a, i)) return 10;
    return text::parse_unsigned(a[i], UINT32_MAX).value_or(10);
  };
  const uint64_t from = base_arg(1);
  const uint64_t to = base_arg(2);
  // digits_in_base depends on this range: base 0 would divide by zero, base 1 would never finish,
  // and above 36 there are no digits left.
  if (from < 2 || from > 36 || to < 2 || to > 36) return std::nullopt;
  const auto v = text::parse_radix(trimmed(a[0]), static_cast<unsigned>(from));
  if (!v) return std::nullopt;
  // Only base 10 keeps a sign: the value -255 prints as "-255" here but as "ff" for base 16.
  if (to == 10) return fmt::format("{}", *v);
  // The sign is dropped; the magnitude of INT64_MIN still fits unsigned.
  const uint64_t magnitude = *v < 0 ? ~static_cast<uint64_t>(*v) + 1 : static_cast<uint64_t>(*v);
  return digits_in_base(magnitude, static_cast<unsigned>(to));
}

Result intval(Args a) {
  // An absent or unreadable base stays empty, equals neither 16 nor 8, and so takes the float
  // path.
  const auto base = has(a, 1) ? text::parse_unsigned(a[1], UINT32_MAX) : std::nullopt;
  if (base == 16u) {
    return fmt::format("{}", text::parse_radix(strip_hex_prefixes(trimmed(a[0])), 16).value_or(0));
  }
  if (base == 8u) {
    // "077" loses its leading zero and is read as octal 77, giving 63.
    return fmt::format("{}", text::parse_radix(strip_prefix_runs(trimmed(a[0]), "0"), 8).value_or(0));
  }
  // Other bases are not honoured: the text is read as a float.
  const auto f = text::parse_float(trimmed(a[0]));
  // The fraction is cut off, so "12.9" gives 12; text that does not parse gives 0.
  return fmt::format("{}", f ? saturating_float_to_int(*f) : 0);
}

Result md5(Args a) { return hex_digest(EVP_md5(), a[0]); }
Result sha1(Args a) { return hex_digest(EVP_sha1(), a[0]); }

Result crc32(Args a) {
  // The leading "::" selects zlib's function, which this function's own name would otherwise hide.
  // Called with a null buffer it returns the starting value.
  uLong crc = ::crc32(0L, Z_NULL, 0);
  const std::string& s = a[0];
  // zlib takes lengths as uInt; feed large texts in pieces.
  for (size_t pos = 0; pos < s.size();) {
    const size_t n = std::min<size_t>(s.size() - pos, 1u << 30);
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(s.data() + pos), static_cast<uInt>(n));
    pos += n;
  }
  // Printed as a signed 32-bit number, so checksums from 0x80000000 up come out negative:
  // 0xFFFFFFFF gives -1.
  return fmt::format("{}", static_cast<int32_t>(static_cast<uint32_t>(crc)));
}

}  // namespace tarnwick::deobfuscator::helpers::safe_exec::fns
