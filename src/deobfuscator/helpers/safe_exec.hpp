#pragma once
// Native evaluation of 57 allow-listed PHP decoding functions on text
// arguments (see helpers.hpp for the module overview).
//
// Arguments are texts; a PHP byte string travels as its text of bytes
// (decode_ops::bytes_to_latin1) and a PHP array as one text whose elements
// are joined by NUL. No result means "not evaluated": unknown name, too few
// arguments, unsupported form, failed parse or decode, or a exceeded cap;
// callers then leave the PHP call as it was.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::deobfuscator::helpers::safe_exec {

// The allow-list, in the order names are compared.
inline constexpr std::array<std::string_view, 57> SAFE_FUNCTIONS = {
    "base64_decode", "base64_encode", "urldecode", "rawurldecode",
    "htmlspecialchars_decode", "html_entity_decode", "convert_uudecode", "utf8_encode",
    "utf8_decode", "gzinflate", "gzdecode", "gzuncompress", "bzdecompress", "strrev",
    "str_rot13", "stripslashes", "stripcslashes", "str_replace", "str_repeat", "strtr",
    "substr", "str_pad", "chunk_split", "implode", "join", "preg_replace", "strtolower",
    "strtoupper", "ucfirst", "lcfirst", "strlen", "ord", "chr", "sprintf", "trim", "ltrim",
    "rtrim", "hex2bin", "bin2hex", "hexdec", "octdec", "dechex", "decoct", "base_convert",
    "intval", "pack", "unpack", "md5", "sha1", "crc32", "explode", "array_reverse",
    "array_map", "strstr", "stristr", "str_ireplace", "strcmp"};

// str_repeat refuses more repetitions than this (PHP droppers never need
// more, and it bounds the work before the output cap is even consulted).
inline constexpr unsigned long long kMaxStrRepeatCount = 100'000;

// The name test every caller uses: Unicode-lower-cased, trimmed of Unicode
// whitespace, leading "@" removed, then looked up exactly. Returns the
// list's own spelling, or nothing.
std::optional<std::string_view> convert_to_safe_func(std::string_view name);

// Evaluates an allow-listed function natively. Unknown names and calls with
// too few arguments give no result; surplus arguments are ignored.
std::optional<std::string> execute_wrapper_core(std::string_view name,
                                                std::span<const std::string> args);

// execute_wrapper_core for allow-listed names; any other name goes to the
// interpreter's library as given, through the hooks the interpreter
// installs (interpreter_hooks.hpp); none without them.
std::optional<std::string> execute_wrapper(std::string_view name,
                                           std::span<const std::string> args);

// Codecs behind the safe functions of the same names.
// Seven named entities, then numeric entities (";" optional).
std::string html_entity_decode(std::string_view text);
// uudecode of the text's byte view; Latin-1 text, never fails.
std::string uudecode(std::string_view text);
// PHP stripslashes of the byte view (\" \' \\ and \0 only); Latin-1 text.
std::string php_stripslashes(std::string_view text);
// Non-hex characters dropped; odd digit count gives no result; Latin-1 text.
std::optional<std::string> hex_to_bin(std::string_view text);
// Two lower-case hex digits per byte of the byte view.
std::string bin_to_hex(std::string_view text);

// The process-wide base64 codec of the safe functions: standard alphabet,
// "=" padding when encoding; decoding accepts non-zero trailing bits and
// does not check the padding.
class Base64Codec {
 public:
  struct Options {
    bool strict_padding;       // padding must be canonical
    bool reject_trailing_bits; // non-zero unused bits of the last symbol fail
  };
  constexpr explicit Base64Codec(Options options) : options_(options) {}

  std::string encode(std::string_view bytes) const;
  // No result with the reason in `error` (when given).
  std::optional<std::string> decode(std::string_view text, std::string* error = nullptr) const;

 private:
  Options options_;
};

inline constexpr Base64Codec BASE64{{.strict_padding = false, .reject_trailing_bits = false}};

}  // namespace tarnwick::deobfuscator::helpers::safe_exec
