// Normalisation dispatch: picks one of four chains of normalisation passes
// (deobfuscated, PHP, HTML, plain) by the caller's hints and the content
// classifiers, and runs the chain's passes in a fixed order.
//
// It normalises nothing itself beyond byte-order marks and line ends. Each
// pass is skipped when its trigger bytes are absent, so texts without
// entities, escapes or titles never pay for those passes. The chains and
// their order decide what signatures see and must not drift.
#include "scanner/normalize_dispatch/normalize_dispatch.hpp"

#include <string>
#include <string_view>

#include "deobfuscator/helpers/string_ops.hpp"
#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::normalize_dispatch {
namespace {

using php_tokenizer::PhpTokenizer;
namespace norm = normalize;

bool contains(std::string_view t, std::string_view needle) {
  return utils::contains_bytes(t, needle);
}

// ASCII case-insensitive search for a needle that starts with "<".
bool contains_ci(std::string_view t, std::string_view needle) {
  return norm::detail::ascii_icontains(t, needle);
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
// turned into spaces. Content that needs none of it is borrowed, not copied.
utils::BytesView prepare(std::string_view content) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  auto converted = utils::strip_bom_and_convert(content);
  const bool has_cr = converted.view().find('\r') != std::string_view::npos;
  const bool has_bom = contains(converted.view(), kBom);
  if (!has_cr && !has_bom) return converted;
  std::string t = has_cr ? utils::normalize_line_endings(converted.view()).to_string()
                         : std::move(converted).take();
  if (has_bom) utils::replace_every_in_place(t, kBom, "   ");
  return utils::BytesView::owned(std::move(t));
}

std::string strip_multibyte_or_keep(std::string text) {
  if (auto stripped = norm::strip_multibyte_utf8(text)) return std::move(*stripped);
  return text;
}

void trim_in_place(std::string& text) {
  const std::string_view kept = norm::trim_white_space(text);
  if (kept.size() == text.size()) return;
  const std::size_t begin = static_cast<std::size_t>(kept.data() - text.data());
  text.resize(begin + kept.size());
  text.erase(0, begin);
}

std::string php_chain(std::string_view t) {
  std::string s = PhpTokenizer::normalize_for_scanning(t);
  norm::normalize_php_content_bytes_in_place(s);
  norm::space_after_open_tags(s);
  if (contains(s, "&")) norm::decode_html_entities_in_place(s);
  if (contains_ci(s, "<title")) s = norm::homoglyph_normalize_titles(s);
  return strip_multibyte_or_keep(std::move(s));
}

std::string html_chain(std::string_view t) {
  std::string s = utils::utf8_lossy(t);
  norm::decode_chr_calls_in_place(s);
  norm::decode_escape_sequences_in_place(s);
  norm::url_decode_in_place(s);
  if (contains(s, "&")) norm::decode_html_entities_in_place(s);
  if (contains_ci(s, "<title")) s = norm::homoglyph_normalize_titles(s);
  if (utils::may_hold_literal_join(s))
    s = deobfuscator::helpers::string_ops::concat_strings_in_content(s);
  norm::normalize_html_whitespace_in_place(s);
  trim_in_place(s);
  return strip_multibyte_or_keep(std::move(s));
}

std::string plain_chain(std::string_view t, bool encoding_mark) {
  std::string s;
  if (contains(t, "<?php")) {
    s = PhpTokenizer::normalize(t).take();
    utils::utf8_lossy_in_place(s);
  } else {
    s = utils::utf8_lossy(t);
  }
  s = norm::normalize_like_php_owned(std::move(s));
  if (encoding_mark) s = strip_multibyte_or_keep(std::move(s));
  return s;
}

}  // namespace

std::string normalize_content_with_hints(std::string_view content, bool deobfuscated, bool php,
                                         bool html) {
  const bool encoding_mark = has_encoding_mark(content);
  const utils::BytesView prepared = prepare(content);
  const std::string_view t = prepared.view();
  if (deobfuscated) return norm::normalize_deobfuscated_content(t);
  if (php || norm::is_likely_php(t)) return php_chain(t);
  if (html || norm::is_likely_html(t)) return html_chain(t);
  return plain_chain(t, encoding_mark);
}

}  // namespace tarnwick::scanner::normalize_dispatch
