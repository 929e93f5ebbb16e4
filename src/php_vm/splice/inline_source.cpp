/*
 * Replaces literal base64_decode calls and numbered reads of $GLOBALS tables in a source text with
 * the strings they stand for. Two regex passes run in order over a UTF-8 copy, each using
 * `rewrite_pass` with its own rewrite function, and the second works on the first one's result.
 * Table contents come from the caller's lookup, not from the text. Only if some match was replaced
 * are the table definition lines dropped and a text returned; otherwise the result is empty.
 */
#include "php_vm/splice/inline_source.hpp"

#include <charconv>
#include <cstdint>

#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm {

namespace {

using pcre2_utils::GroupList;
using pcre2_utils::Pcre2Code;
using pcre2_utils::Pcre2MatchContext;

// Group 1 is the whole argument: one or more single-quoted strings joined by dots. An argument
// holding a variable or double quotes does not match.
constexpr std::string_view kLiteralPattern =
    R"(base64_decode\s*\(\s*('[^']*'(?:\s*\.\s*'[^']*')*)\s*\))";
constexpr std::string_view kTablePattern =
    R"(\$GLOBALS\s*\[\s*'([^']+)'\s*\]\s*\[\s*(\d+)\s*\])";

// Gives the replacement of one match, or none to keep the match as it is.
using MatchRewrite = std::function<std::optional<std::string>(const GroupList&)>;

// Every match of `code` in `text` rewritten; a matching error ends the pass
// with the rest copied unchanged.
std::string rewrite_pass(std::string_view text, const Pcre2Code& code, Pcre2MatchContext& ctx,
                         const MatchRewrite& rewrite, bool& changed) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t from = 0;
  // The bound includes the end of the text, where an empty match is still possible.
  while (from <= text.size()) {
    auto match = code.captures_with_offsets_at(text, from, ctx);
    if (!match || !*match) break;
    const pcre2_utils::GroupsWithOffsets& m = **match;
    if (m.offsets.empty() || !m.offsets[0]) break;
    const pcre2_utils::ByteSpan whole = *m.offsets[0];
    out.append(text.substr(copied, whole.start - copied));
    if (std::optional<std::string> replacement = rewrite(m.groups)) {
      out.append(*replacement);
      changed = true;
    } else {
      out.append(text.substr(whole.start, whole.end - whole.start));
    }
    copied = whole.end;
    // An empty match moves the search one byte on, or the loop would find it forever. `copied`
    // stays at the match, so the skipped byte still reaches the output with the next piece.
    from = whole.end > whole.start ? whole.end : whole.end + 1;
  }
  out.append(text.substr(copied));
  return out;
}

std::optional<std::string> decode_literals(const GroupList& groups) {
  if (groups.size() < 2 || !groups[1]) return std::nullopt;
  std::string b64;
  for (const char c : *groups[1]) {
    // Drops the quotes, dots and spaces between the pieces: 'YWJj' . 'ZGVm' becomes YWJjZGVm,
    // which decodes to abcdef. Other whitespace is left for the strict decoder to judge.
    if (c != ' ' && c != '\'' && c != '.') b64.push_back(c);
  }
  auto decoded = utils::base64_decode_strict(b64);
  // Binary results keep the original call, so the rewritten source remains valid UTF-8 text.
  if (!decoded || !utils::is_valid_utf8(*decoded)) return std::nullopt;
  return std::move(*decoded);
}

std::optional<std::string> look_up_table(const GroupList& groups,
                                         const GlobalsTableLookup& tables) {
  if (groups.size() < 3 || !groups[1] || !groups[2]) return std::nullopt;
  const std::string& digits = *groups[2];
  uint64_t index = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // An index too large for 64 bits reports an error here and leaves the match as it was.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // An empty `std::function` would throw when called, so it is tested first and treated like an
  // unknown table.
  const std::vector<std::string>* table = tables ? tables(*groups[1]) : nullptr;
  if (table == nullptr || index >= table->size()) return std::nullopt;
  return (*table)[index];
}

// The lines of `text` without those that define a $GLOBALS table.
std::string drop_table_definitions(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool first = true;
  std::size_t p = 0;
  while (p < text.size()) {
    std::size_t lf = text.find('\n', p);
    const std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
    std::string_view line = text.substr(p, (lf == std::string_view::npos ? text.size() : lf) - p);
    // Only a "\r" directly before a "\n" belongs to the line ending; one at the end of an
    // unterminated last line is content and stays.
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    p = next;
    const std::string_view trimmed = utils::trim_unicode_whitespace(line);
    if (trimmed.starts_with("$GLOBALS[") &&
        trimmed.find("]=Array(") != std::string_view::npos) {
      continue;
    }
    // The separator goes before each kept line except the first, so line endings become "\n" and a
    // final one disappears: "a\r\nb\n" gives "a\nb".
    if (!first) out.push_back('\n');
    out.append(line);
    first = false;
  }
  return out;
}

}  // namespace

utils::Result<std::optional<std::string>> resolve_inline_source(
    std::string_view file, const GlobalsTableLookup& tables, const MatchContextMaker& make_context) {
  // A cheap search that spares texts with neither marker the UTF-8 copy and the compiling of both
  // patterns.
  if (file.find("base64_decode") == std::string_view::npos &&
      file.find("$GLOBALS[") == std::string_view::npos) {
    return std::optional<std::string>();
  }
  const std::string text = utils::utf8_lossy(file);
  auto literal = Pcre2Code::create(kLiteralPattern, false, false, true, false);
  auto table = Pcre2Code::create(kTablePattern, false, false, true, false);
  if (!literal) return std::unexpected(literal.error());
  if (!table) return std::unexpected(table.error());
  auto literal_ctx = make_context();
  if (!literal_ctx) return utils::fail(std::string(kInlineSourceAllocationError));
  auto table_ctx = make_context();
  if (!table_ctx) return utils::fail(std::string(kInlineSourceAllocationError));

  bool changed = false;
  const std::string decoded = rewrite_pass(text, *literal, *literal_ctx, decode_literals, changed);
  // Running second lets it resolve table reads that appeared only when a literal was decoded. Both
  // passes set the same `changed` flag, so one replacement in either is enough to return a text.
  const std::string resolved = rewrite_pass(
      decoded, *table, *table_ctx,
      [&](const GroupList& g) { return look_up_table(g, tables); }, changed);
  if (!changed) return std::optional<std::string>();
  return std::optional<std::string>(drop_table_definitions(resolved));
}

utils::Result<std::optional<std::string>> resolve_inline_source(std::string_view file,
                                                                const GlobalsTableLookup& tables) {
  return resolve_inline_source(file, tables, [] {
    // Supplies contexts with match and depth limits, so a costly match ends with an error;
    // `rewrite_pass` then stops and copies the rest as it is.
    return Pcre2MatchContext::try_new(pcre2_utils::kUtilityMatchLimit,
                                      pcre2_utils::kUtilityDepthLimit);
  });
}

}  // namespace tarnwick::php_vm
