// Normalisation dispatch: picks one of four chains of normalisation passes
// (deobfuscated, PHP, HTML, plain) by the caller's hints and the content
// classifiers, and runs the chain's passes in a fixed order.
//
// It normalises nothing itself beyond byte-order marks and line ends. Each
// pass is skipped when its trigger bytes are absent, so texts without
// entities, escapes or titles never pay for those passes. The chains and
// their order decide what signatures see and must not drift.
#include <string>
#include <string_view>

#include "deobfuscator/helpers/string_ops.hpp"
#include "scanner/normalize/normalize.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "scanner/scanner.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner {
namespace {

using php_tokenizer::PhpTokenizer;
namespace norm = normalize;

bool contains(std::string_view t, std::string_view needle) {
  return t.find(needle) != std::string_view::npos;
}

bool contains_ci(std::string_view t, std::string_view needle) {
  if (needle.size() > t.size()) return false;
  for (size_t p = 0; p + needle.size() <= t.size(); ++p) {
    size_t i = 0;
    for (; i < needle.size(); ++i) {
      char c = t[p + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      if (c != needle[i]) break;
    }
    if (i == needle.size()) return true;
  }
  return false;
}

// Every non-overlapping `from` replaced by `to`, in one left-to-right pass.
std::string replace_all(std::string_view t, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(t.size() + t.size() / 16);
  size_t pos = 0;
  for (size_t hit = t.find(from); hit != std::string_view::npos; hit = t.find(from, pos)) {
    out.append(t.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(t.substr(pos));
  return out;
}

// A byte-order mark, or the zero-byte shapes of UTF-16 text.
bool has_encoding_mark(std::string_view t) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
  if (t.size() < 2) return false;
  if ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF)) return true;
  if (t.size() < 3) return false;
  if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) return true;
  if (t.size() < 4) return false;
  if (b(0) == 0 && b(1) == 0 && b(2) == 0xFE && b(3) == 0xFF) return true;
  if (b(0) == 0 && b(2) == 0 && b(3) != 0) return true;
  return b(0) != 0 && b(1) == 0 && b(3) == 0;
}

// Leading mark dropped, UTF-16 converted, line ends unified, stray marks
// turned into spaces.
std::string prepare(std::string_view content) {
  const auto converted = utils::strip_bom_and_convert(content);
  std::string t = utils::normalize_line_endings(converted.view()).to_string();
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (contains(t, kBom)) t = replace_all(t, kBom, "   ");
  return t;
}

std::string strip_multibyte_or_keep(std::string text) {
  if (auto stripped = norm::strip_multibyte_utf8(text)) return std::move(*stripped);
  return text;
}

std::string php_chain(std::string_view t) {
  std::string s = PhpTokenizer::normalize_for_scanning(t);
  s = norm::normalize_php_content_bytes(s);
  s = replace_all(s, "<?php", "<?php ");
  if (contains(s, "<?php  ")) s = replace_all(s, "<?php  ", "<?php ");
  if (contains(s, "&")) s = norm::decode_html_entities(s);
  if (contains_ci(s, "<title")) s = norm::homoglyph_normalize_titles(s);
  return strip_multibyte_or_keep(std::move(s));
}

std::string html_chain(std::string_view t) {
  std::string s = norm::decode_chr_calls(utils::utf8_lossy(t));
  if (contains(s, "\\")) s = norm::decode_escape_sequences(s);
  if (contains(s, "%")) s = norm::url_decode_content(s);
  if (contains(s, "&")) s = norm::decode_html_entities(s);
  if (contains_ci(s, "<title")) s = norm::homoglyph_normalize_titles(s);
  s = deobfuscator::helpers::string_ops::concat_strings_in_content(s);
  s = norm::normalize_html_whitespace(s);
  s = std::string(norm::trim_white_space(s));
  return strip_multibyte_or_keep(std::move(s));
}

std::string plain_chain(std::string_view t, bool encoding_mark) {
  std::string s = contains(t, "<?php")
                      ? utils::utf8_lossy(PhpTokenizer::normalize(t).view())
                      : utils::utf8_lossy(t);
  s = norm::normalize_like_php(s);
  if (encoding_mark) s = strip_multibyte_or_keep(std::move(s));
  return s;
}

}  // namespace

std::string Scanner::normalize_content_with_hints(std::string_view content, bool deobfuscated,
                                                  bool php, bool html) {
  const bool encoding_mark = has_encoding_mark(content);
  const std::string t = prepare(content);
  if (deobfuscated) return norm::normalize_deobfuscated_content(t);
  if (php || norm::is_likely_php(t)) return php_chain(t);
  if (html || norm::is_likely_html(t)) return html_chain(t);
  return plain_chain(t, encoding_mark);
}

}  // namespace tarnwick::scanner
