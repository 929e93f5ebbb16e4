// Safe PHP functions that decode or encode: base64, URL and entity
// decoding, uudecode, decompression, unescaping and hex.
#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/decompress.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "deobfuscator/helpers/safe_functions.hpp"
#include "deobfuscator/helpers/string_ops.hpp"
#include "utils/log.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec::fns {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::deobfuscator::helpers::safe_exec";

bool is_base64_symbol(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '+' || c == '/' || c == '=';
}

// Continues after each match in the source text, so inserted text is not searched again within one
// call. `from` must not be empty: an empty match would leave `pos` where it is and the loop would
// not end.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out.append(to);
  }
  out.append(text, pos);
  return out;
}

}  // namespace

// Tolerates line breaks and stray characters: whatever lies outside the alphabet is dropped, the
// padding is rebuilt, and only then is the text decoded. A decode that still fails gives no
// result.
Result base64_decode(Args a) {
  // Non-ASCII characters are never alphabet symbols, so filtering the UTF-8
  // bytes keeps exactly the characters the filter keeps.
  std::string normalized;
  // The extra 3 is the most padding that can be added below.
  normalized.reserve(a[0].size() + 3);
  for (char c : a[0]) {
    if (is_base64_symbol(c)) normalized.push_back(c);
  }
  // This count is kept for the trace message only, before the padding changes. Trailing "=" are
  // then dropped and the length is filled up to a multiple of four, so "YQ" and "YQ=" both become
  // "YQ==".
  const size_t filtered_len = normalized.size();
  while (!normalized.empty() && normalized.back() == '=') normalized.pop_back();
  while (normalized.size() % 4 != 0) normalized.push_back('=');
  std::string error;
  auto decoded = BASE64.decode(normalized, &error);
  if (!decoded) {
    TW_TRACE("base64_decode failed: {}, input len={}, normalized len={}", error, filtered_len,
             normalized.size());
    return std::nullopt;
  }
  return decode_ops::latin1_text(*decoded);
}

Result base64_encode(Args a) { return BASE64.encode(a[0]); }

Result urldecode(Args a) { return string_ops::urldecode(a[0]); }

Result htmlspecialchars_decode(Args a) {
  std::string text = replace_all(a[0], "&amp;", "&");
  text = replace_all(std::move(text), "&lt;", "<");
  text = replace_all(std::move(text), "&gt;", ">");
  text = replace_all(std::move(text), "&quot;", "\"");
  return replace_all(std::move(text), "&#039;", "'");
}

Result html_entity_decode(Args a) { return safe_exec::html_entity_decode(a[0]); }
Result convert_uudecode(Args a) { return safe_exec::uudecode(a[0]); }
Result unchanged(Args a) { return a[0]; }

// Compressed data arrives as text, so the decompressors are handed its byte view and not the
// stored UTF-8.
Result gzinflate(Args a) { return safe_exec::gzinflate(decode_ops::byte_view(a[0])); }
Result gzuncompress(Args a) { return safe_exec::gzuncompress(decode_ops::byte_view(a[0])); }
// The cap is read anew on each call, so a changed limit applies from the next call on.
Result gzdecode(Args a) {
  return safe_exec::gzdecode_bounded(decode_ops::byte_view(a[0]), max_decompress_size());
}
Result bzdecompress(Args a) { return safe_exec::bzdecompress(decode_ops::byte_view(a[0])); }

Result stripslashes(Args a) { return safe_exec::php_stripslashes(a[0]); }
Result stripcslashes(Args a) { return string_ops::stripcslashes(a[0]); }
Result hex2bin(Args a) { return safe_exec::hex_to_bin(a[0]); }
Result bin2hex(Args a) { return safe_exec::bin_to_hex(a[0]); }

// Reading a[1] unchecked relies on the dispatch table asking for two arguments. A format other
// than the two accepted here gives no result.
Result pack(Args a) {
  // Only the hex-string formats; "H" also takes the whole text.
  if (a[0] != "H*" && a[0] != "H") return std::nullopt;
  return safe_exec::hex_to_bin(a[1]);
}

// Stands in the table for names that are recognised but not evaluated. Because the name is still
// found there, execute_wrapper does not pass such a call on to the interpreter.
Result no_result(Args) { return std::nullopt; }

}  // namespace tarnwick::deobfuscator::helpers::safe_exec::fns
