// Obfuscation heuristics: cheap byte tests that decide whether a text is
// worth an interpreter run, and whether it is encoder output or binary data
// the interpreter cannot unpack.
//
// Every test is a substring search or count over raw bytes; false positives
// cost one interpreter run, false negatives skip deobfuscation for one file,
// and neither makes a detection by itself. The caller bounds the text size.
#include "scanner/heuristics/heuristics.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "utils/text.hpp"

namespace tarnwick::scanner::heuristics {
namespace {

using namespace std::string_view_literals;

// Texts from 100 KiB on count as large: a sink alone no longer decides.
constexpr size_t kLargeTextBytes = 102'400;
// "chr(" or "\x" this often without any sink still looks like an encoder.
constexpr size_t kEncodedCharThreshold = 50;
// More "function " than this marks a framework file rather than a dropper.
constexpr size_t kFewFunctions = 30;
constexpr size_t kManyFunctions = 100;
// Line counts above this are source trees, not droppers.
constexpr size_t kMaxDropperLines = 5'000;
// More distinct decoder markers than this make a large text suspicious.
constexpr size_t kDecoderMarkerThreshold = 4;
// The tail test looks at the last quarter, or at least this many bytes.
constexpr size_t kMinTailBytes = 32'768;
// preg_replace's pattern is looked for this far after the name.
constexpr size_t kPregWindowBytes = 200;
// Control bytes are counted over this many leading bytes.
constexpr size_t kBinaryProbeBytes = 2'048;

constexpr std::array kTransformMarkers = {"base64_decode"sv,
                                          "gzinflate"sv,
                                          "gzuncompress"sv,
                                          "str_rot13"sv,
                                          "str_replace"sv,
                                          "create_function"sv,
                                          "chr("sv,
                                          "pack("sv,
                                          "preg_replace"sv,
                                          "strrev("sv,
                                          "convert_uudecode"sv,
                                          "\\x"sv,
                                          "\\1"sv,
                                          "call_user_func"sv,
                                          "${"sv,
                                          "$$"sv,
                                          "array_map"sv,
                                          "rawurldecode"sv,
                                          "urldecode("sv,
                                          "array_filter"sv,
                                          "hex2bin"sv,
                                          "implode"sv,
                                          "substr("sv};

constexpr std::array kDecoderMarkers = {
    "base64_decode"sv,  "gzinflate"sv, "gzuncompress"sv, "str_rot13"sv,        "str_replace"sv,
    "chr("sv,           "pack("sv,     "strrev("sv,      "convert_uudecode"sv, "\\x"sv,
    "call_user_func"sv, "${"sv,        "$$"sv,           "urldecode("sv,       "hex2bin"sv,
    "rawurldecode"sv};

// The searches go through the block-at-a-time finder: most needles here
// open with a byte that is common in code ('e', '$', 'c', '\\'), which
// makes a first-byte search stop at nearly every word.
bool has(std::string_view t, std::string_view needle) { return utils::contains_bytes(t, needle); }

template <size_t N>
bool has_any(std::string_view t, const std::array<std::string_view, N>& needles) {
  return std::any_of(needles.begin(), needles.end(), [&](std::string_view n) { return has(t, n); });
}

bool has_any(std::string_view t, std::initializer_list<std::string_view> needles) {
  return std::any_of(needles.begin(), needles.end(), [&](std::string_view n) { return has(t, n); });
}

// eval with some upper-case letter, followed by "(", a space or "/".
bool has_mixed_case_eval(std::string_view t) {
  const size_t n = t.size();
  for (size_t p = utils::find_ascii_icase(t, "eval", 0); p != std::string_view::npos;
       p = utils::find_ascii_icase(t, "eval", p + 1)) {
    if (p + 5 > n) return false;
    const char next = t[p + 4];
    if (next != ' ' && next != '(' && next != '/') continue;
    const std::string_view five = t.substr(p, 5);
    if (five == "eval " || five == "eval(" || five == "eval/") continue;
    return true;
  }
  return false;
}

bool has_eval_sink(std::string_view t) {
  return has_any(t, {"eval("sv, "eval ("sv, "eval/*"sv}) || has_mixed_case_eval(t) ||
         has_any(t, {"assert("sv, "assert_options("sv, "create_function"sv}) ||
         has_case_insensitive_create_function(t) || has_preg_replace_e(t) ||
         has_sourcecop_pattern(t) || has_dropper_pattern(t) || has_string_built_eval(t) ||
         has_concat_function_call(t);
}

size_t distinct_decoder_markers(std::string_view t) {
  return static_cast<size_t>(std::count_if(kDecoderMarkers.begin(), kDecoderMarkers.end(),
                                           [&](std::string_view m) { return has(t, m); }));
}

bool tail_has_eval_and_decoder(std::string_view t) {
  const size_t w = std::max(t.size() / 4, kMinTailBytes);
  const std::string_view tail = t.size() <= w ? t : t.substr(t.size() - w);
  return has_any(tail, {"eval("sv, "eval ("sv}) &&
         has_any(tail, {"base64_decode"sv, "gzinflate"sv, "gzuncompress"sv, "str_rot13"sv});
}

// Letters after a slash: upper case and lower case other than "e" go on,
// "e" answers yes, anything else ends the run.
bool slash_run_has_e(std::string_view window, size_t slash) {
  for (size_t i = slash + 1; i < window.size(); ++i) {
    const char c = window[i];
    if (c == 'e') return true;
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return false;
  }
  return false;
}

}  // namespace

bool looks_like_obfuscated_php(std::string_view t) {
  const size_t n = t.size();
  if (!has_eval_sink(t)) {
    if (n >= kLargeTextBytes) return false;
    return utils::count_occurrences(t, "chr(") >= kEncodedCharThreshold ||
           utils::count_occurrences(t, "\\x") >= kEncodedCharThreshold;
  }
  if (n < kLargeTextBytes && utils::count_occurrences(t, "function ") <= kFewFunctions) return true;
  if (!has_any(t, kTransformMarkers)) return false;
  if (has_sourcecop_pattern(t) || has_dropper_pattern(t) || has_string_built_eval(t)) return true;
  if (utils::count_occurrences(t, "\n") > kMaxDropperLines) return false;
  const size_t functions = utils::count_occurrences(t, "function ");
  if (functions <= kFewFunctions) return true;
  if (functions <= kManyFunctions && distinct_decoder_markers(t) > kDecoderMarkerThreshold) {
    return true;
  }
  return tail_has_eval_and_decoder(t);
}

bool has_case_insensitive_create_function(std::string_view t) {
  constexpr std::string_view kWord = "create_function";
  for (size_t p = utils::find_ascii_icase(t, kWord, 0); p != std::string_view::npos;
       p = utils::find_ascii_icase(t, kWord, p + 1)) {
    if (t.substr(p, kWord.size()) != kWord) return true;
  }
  return false;
}

bool has_preg_replace_e(std::string_view t) {
  constexpr std::string_view kName = "preg_replace";
  for (size_t s = utils::find_bytes(t, kName, 0); s != std::string_view::npos;
       s = utils::find_bytes(t, kName, s + 1)) {
    const std::string_view window = t.substr(s, std::min(kPregWindowBytes, t.size() - s));
    // A slash at the last index has no byte after it inside the window.
    for (size_t i = 1; i + 1 < window.size(); ++i) {
      if (window[i] == '/' && slash_run_has_e(window, i)) return true;
    }
  }
  return false;
}

bool has_dropper_pattern(std::string_view t) {
  return has_any(t, {"file_put_contents"sv, "fwrite"sv}) &&
         has_any(t, {"base64_decode"sv, "gzinflate"sv, "str_rot13"sv});
}

bool has_sourcecop_pattern(std::string_view t) {
  return has_any(t, {"$GLOBALS['_"sv, "$GLOBALS[\"_"sv}) &&
         has_any(t, {"Array(base64_decode"sv, "array(base64_decode"sv, "Array( base64_decode"sv});
}

bool has_string_built_eval(std::string_view t) {
  const bool builder = has_any(t, {".= \"se\""sv, ".= 'se'"sv, ".= \"rt\""sv, ".= 'rt'"sv,
                                   ".= \"al\""sv, ".= 'al'"sv}) ||
                       (has(t, "\"as\"") && has(t, "\"rt\""));
  return builder && has_any(t, {"base64_decode"sv, "str_rot13"sv, "gzinflate"sv, "gzuncompress"sv});
}

bool has_concat_function_call(std::string_view t) {
  if ((!has(t, "'") && !has(t, "\"")) || !has(t, ".")) return false;
  if (has_any(t, {"\"cr\".\"ea\""sv, "'cr'.'ea'"sv, "\"cr\".\"eat\""sv, "'cr'.'eat'"sv}) &&
      has(t, "ction")) {
    return true;
  }
  if (has_any(t, {"\"e\".\"v\""sv, "'e'.'v'"sv}) && has_any(t, {"\"al\""sv, "'al'"sv})) {
    return true;
  }
  return has_any(t, {"'ev'.'al'"sv, "\"ev\".\"al\""sv});
}

bool is_ioncube_or_binary(std::string_view t) {
  if (has_any(t, {"IonCube"sv, "ioncube"sv, "SourceGuardian"sv, "sg_load"sv, "Zend Guard"sv,
                  "phpSHIELD"sv})) {
    return true;
  }
  const size_t probe = std::min(t.size(), kBinaryProbeBytes);
  size_t control = 0;
  for (size_t i = 0; i < probe; ++i) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') ++control;
  }
  if (control * 10 <= probe) return false;
  if (has(t, "<?php")) return false;
  return !has(t, "<? ");
}

}  // namespace tarnwick::scanner::heuristics
