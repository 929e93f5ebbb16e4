// Confusable folding: the table lookups, homoglyph_normalize and the title
// folding passes.
//
// Titles are folded only when they mix scripts inside words (a non-ASCII byte
// right against an ASCII letter, digit or "_"): a Cyrillic "а" hidden in a
// Latin word is the trick, while text written wholly in another script is
// left alone. Once a title qualifies every character of it is folded,
// including the ASCII digits 0 and 1 that the table maps to O and l.
#include "scanner/normalize/confusables.hpp"

#include <algorithm>
#include <string>

#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"

namespace tarnwick::scanner::normalize {
namespace detail {
namespace {
#include "scanner/normalize/confusables_table.inc"
}  // namespace

std::span<const ConfusableRow> confusable_rows() { return kConfusableRows; }
std::span<const TransliterationRow> transliteration_rows() { return kTransliterationRows; }

namespace {

template <typename Row>
const Row* find_row(std::span<const Row> rows, char32_t cp) {
  const auto it = std::lower_bound(rows.begin(), rows.end(), cp,
                                   [](const Row& r, char32_t c) { return r.code_point < c; });
  if (it == rows.end() || it->code_point != cp) return nullptr;
  return &*it;
}

}  // namespace
}  // namespace detail

namespace {

constexpr std::string_view kMainChainTitlePattern = R"((?si)<title[^>]{0,99}>\s*(.{0,300}?)</title>)";
constexpr std::string_view kDispatchTitlePattern =
    R"((?msi)<title[^>]{0,99}>\s*(.{0,300}?)(?=</title>))";
// The dispatch pass skips texts too short to hold "<title".
constexpr std::size_t kMinTitleTextBytes = 5;

// A title mixes scripts when a non-ASCII byte stands right next to an ASCII
// word byte, in either order.
bool title_mixes_scripts(std::string_view t) {
  if (t.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    const auto a = static_cast<unsigned char>(t[i]);
    const auto b = static_cast<unsigned char>(t[i + 1]);
    if ((a >= 0x80 && detail::is_ascii_word(b)) || (detail::is_ascii_word(a) && b >= 0x80)) {
      return true;
    }
  }
  return false;
}

const std::string& whole_match(const pcre2_utils::GroupList& g) {
  static const std::string kEmpty;
  return (!g.empty() && g[0]) ? *g[0] : kEmpty;
}

const std::string& group_or_empty(const pcre2_utils::GroupList& g, std::size_t i) {
  static const std::string kEmpty;
  return (i < g.size() && g[i]) ? *g[i] : kEmpty;
}

}  // namespace

std::optional<char32_t> confusable_to_ascii(char32_t code_point) {
  const auto* row = detail::find_row(detail::confusable_rows(), code_point);
  if (row == nullptr) return std::nullopt;
  return static_cast<char32_t>(row->target);
}

std::optional<char> transliterate_to_latin(char32_t code_point) {
  const auto* row = detail::find_row(detail::transliteration_rows(), code_point);
  if (row == nullptr) return std::nullopt;
  return static_cast<char>(row->target);
}

std::string homoglyph_normalize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto ch = detail::decode_utf8_at(text, pos);
    if (!ch) {  // not UTF-8: the byte is copied as it is
      out.push_back(text[pos]);
      ++pos;
      continue;
    }
    if (const auto target = confusable_to_ascii(ch->code_point)) {
      detail::append_utf8(out, *target);
    } else {
      out.append(text.substr(pos, ch->length));
    }
    pos += ch->length;
  }
  return out;
}

namespace detail {

// Title step of the main chain: the whole match with every occurrence of the
// title text replaced by its folded form.
std::string fold_titles_in_main_chain(std::string_view text) {
  return pcre2_utils::quick::replace_all(
      kMainChainTitlePattern, text, [](const pcre2_utils::GroupList& g) -> std::string {
        const std::string& match = whole_match(g);
        const std::string& title = group_or_empty(g, 1);
        if (!title_mixes_scripts(title)) return match;
        return replace_every(match, title, homoglyph_normalize(title));
      });
}

}  // namespace detail

std::string homoglyph_normalize_titles(std::string_view text) {
  if (text.size() <= kMinTitleTextBytes || !detail::ascii_icontains(text, "<title")) {
    return std::string(text);
  }
  return pcre2_utils::quick::replace_all(
      kDispatchTitlePattern, text, [](const pcre2_utils::GroupList& g) -> std::string {
        const std::string& match = whole_match(g);
        const std::string& title = group_or_empty(g, 1);
        if (!title_mixes_scripts(title) || title.size() > match.size()) return match;
        std::string out = match.substr(0, match.size() - title.size());
        out += homoglyph_normalize(title);
        return out;
      });
}

}  // namespace tarnwick::scanner::normalize
