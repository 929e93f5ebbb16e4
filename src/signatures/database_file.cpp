// Readers of the signature database file: the shared front end that
// unscrambles the container, the name table, the JSON metadata line and the
// twelve pattern lists.
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "signatures/codec.hpp"
#include "signatures/pattern_preprocess.hpp"
#include "signatures/signatures.hpp"
#include "signatures/text_layers.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::signatures {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::signatures::loader";

// Container line numbers beyond the twelve lists.
constexpr std::size_t kIdsLine = 14;
// These indexes are zero-based: identifiers are the fifteenth line, names the sixteenth, metadata
// the seventeenth. A size check against the highest index used must come before each access.
constexpr std::size_t kNamesLine = 15;
constexpr std::size_t kMetadataLine = 16;

// The position in this table is both the container line and the numeric ListId, because the parser
// casts a line index straight to ListId. Reordering the entries would label lists with the wrong
// name.
constexpr std::array<std::string_view, kListCount> kListNames = {
    "_DBShe",     "X_DBShe",      "_FlexDBShe", "X_FlexDBShe", "XX_FlexDBShe", "_ExceptFlex",
    "_AdwareSig", "_PhishingSig", "_JSVirSig",  "X_JSVirSig",  "_SusDB",       "_CronDB"};

// Layers 1 to 5: lossy text, trimmed, reversed, ROT13, base64, DEFLATE, text.
utils::Result<std::string> unscramble(std::string_view bytes) {
  const std::string text = utils::utf8_lossy(bytes);
  // Whitespace must go first, since the strict decoder refuses it, and a trailing newline would
  // otherwise end up at the front after the reversal. As an example of these text steps, "=VHD"
  // reversed is "DHV=", ROT13 makes it "QUI=", and base64 gives the bytes "AB".
  const std::string b64 = text::rot13(text::reverse_chars(utils::trim_unicode_whitespace(text)));
  auto compressed = codec::base64_decode_strict(b64);
  if (!compressed) {
    return utils::fail(utils::Error("not canonical base64").context("Base64 decode failed"));
  }
  // This uses the default output cap, so a container that inflates beyond kMaxInflatedBytes is an
  // error rather than a truncated text.
  auto inflated = codec::inflate_raw(*compressed);
  if (!inflated) {
    return utils::fail(std::move(inflated).error().context("Deflate decompression failed"));
  }
  return utils::utf8_lossy(*inflated);
}

// One base64 line decoded to lossy text; none when the base64 is bad.
std::optional<std::string> decode_line_text(std::string_view line) {
  auto bytes = codec::base64_decode_strict(line);
  if (!bytes) return std::nullopt;
  return utils::utf8_lossy(*bytes);
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// An identifier entry: one optional leading '+', hex digits, value in 64 bits.
std::optional<std::uint64_t> parse_identifier(std::string_view entry) {
  entry = utils::trim_unicode_whitespace(entry);
  if (entry.empty() || entry == "+" || entry == "-") return std::nullopt;
  if (entry.front() == '+') entry.remove_prefix(1);
  if (entry.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : entry) {
    if (!is_hex_digit(c)) return std::nullopt;
    // Checked before the shift: a value above this bound has bits in its top four places, which
    // the shift would drop. Sixteen significant digits therefore fit, a seventeenth is refused,
    // and leading zeros do not count.
    if (value > (UINT64_MAX >> 4)) return std::nullopt;
    // Setting bit 0x20 turns an upper-case ASCII letter into lower case, so 'F' and 'f' both give
    // 15. Digits sort before letters in ASCII, which makes the first comparison enough.
    const unsigned digit = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
    value = (value << 4) | digit;
  }
  return value;
}

// Streaming reader of the metadata object: keeps only the three keys of the
// top-level object, so a deeply nested value builds no tree.
class MetadataSax {
 public:
  using number_integer_t = nlohmann::json::number_integer_t;
  using number_unsigned_t = nlohmann::json::number_unsigned_t;
  using number_float_t = nlohmann::json::number_float_t;
  using string_t = nlohmann::json::string_t;
  using binary_t = nlohmann::json::binary_t;

  bool null() { return value(nullptr); }
  bool boolean(bool) { return value(nullptr); }
  bool number_integer(number_integer_t) { return value(nullptr); }
  bool number_unsigned(number_unsigned_t) { return value(nullptr); }
  bool number_float(number_float_t, const string_t&) { return value(nullptr); }
  bool string(string_t& s) { return value(&s); }
  bool binary(binary_t&) { return value(nullptr); }
  bool start_object(std::size_t) {
    // Only the outermost value can start at depth 0, so an object inside a top-level array does
    // not count as the root.
    if (depth_ == 0) root_is_object_ = true;
    // Reported before the depth rises, so that an object standing as a member of the root is
    // recorded as present but not text. After the increment its contents are at depth 2 or more
    // and are ignored.
    value(nullptr);
    ++depth_;
    return true;
  }
  bool end_object() {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) {
    value(nullptr);
    ++depth_;
    return true;
  }
  bool end_array() {
    --depth_;
    return true;
  }
  bool key(string_t& k) {
    // Nested keys are not stored, so a key such as "version" inside an inner object cannot replace
    // the root key being read.
    if (depth_ == 1) key_ = k;
    return true;
  }
  // Returning false ends the parse and makes sax_parse return false, so the caller discards
  // members gathered before the error.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  [[nodiscard]] bool root_is_object() const { return root_is_object_; }
  // A member: absent, present but not a string (empty text), or a string.
  std::optional<std::string> version, build_dash, build_underscore;

 private:
  // Records a value that stands directly in the top-level object.
  bool value(const string_t* s) {
    // Depth 1 is the inside of the root. A repeated key overwrites the earlier value, so the last
    // one wins. In a root array key_ stays empty and matches none of the three names.
    if (depth_ != 1) return true;
    std::string text = s != nullptr ? *s : std::string();
    if (key_ == "version") version = text;
    if (key_ == "build-date") build_dash = text;
    if (key_ == "build_date") build_underscore = text;
    return true;
  }

  std::size_t depth_ = 0;
  bool root_is_object_ = false;
  std::string key_;
};

struct Metadata {
  std::string version;
  std::string build_date;
};

// Line 16: base64 of one strict UTF-8 JSON object; any problem gives empty texts.
Metadata parse_metadata_line(std::string_view line) {
  auto bytes = codec::base64_decode_strict(line);
  if (!bytes || !utils::is_valid_utf8(*bytes)) return {};
  MetadataSax sax;
  if (!nlohmann::json::sax_parse(*bytes, &sax) || !sax.root_is_object()) return {};
  Metadata md;
  md.version = sax.version.value_or("");
  // Presence decides, not content: when "build-date" is there but is a number, the date is empty
  // and "build_date" is not consulted.
  md.build_date = sax.build_dash ? *sax.build_dash : sax.build_underscore.value_or("");
  return md;
}

// Front-end steps 8 and 9 shared by the full and the light parse.
struct NameLines {
  SignatureNameTable names;
  Metadata metadata;
};
NameLines read_name_lines(const std::vector<std::string_view>& lines) {
  NameLines out;
  // Both lines must exist, since names are matched to identifiers by position. A shorter container
  // gives an empty table and no error.
  if (lines.size() > kNamesLine) {
    out.names = SignatureDatabase::parse_mnemo_parts(lines[kIdsLine], lines[kNamesLine]);
  }
  if (lines.size() > kMetadataLine) out.metadata = parse_metadata_line(lines[kMetadataLine]);
  return out;
}

// One pattern-list line: its cleaned patterns and raw count.
std::pair<std::vector<std::string>, std::uint64_t> parse_list_line(std::string_view line) {
  if (utils::trim_unicode_whitespace(line).empty()) return {};
  auto decoded = decode_line_text(line);
  if (!decoded) return {};
  const auto parts = text::split_lf(*decoded);
  if (parts.size() < 2) return {};
  std::vector<std::string> patterns;
  for (std::string_view part : parts) {
    if (utils::trim_unicode_whitespace(part).empty()) continue;
    patterns.push_back(preprocess_pattern(part));
  }
  return {std::move(patterns), parts.size()};
}

}  // namespace

std::string_view list_name(ListId id) { return kListNames[static_cast<std::size_t>(id)]; }
// Unlike the overload above, this one checks its index and throws std::out_of_range for a line
// beyond the lists.
std::string_view list_name(std::size_t line) { return kListNames.at(line); }

// The exception, adware and phishing lists have no slot, so callers must test the result before
// indexing a counts array.
std::optional<CountSlot> count_slot(ListId id) {
  switch (id) {
    case ListId::DbShe: return CountSlot::DbShe;
    case ListId::XDbShe: return CountSlot::XDbShe;
    case ListId::FlexDbShe: return CountSlot::FlexDbShe;
    case ListId::XFlexDbShe: return CountSlot::XFlexDbShe;
    case ListId::XXFlexDbShe: return CountSlot::XXFlexDbShe;
    case ListId::JsVirSig: return CountSlot::JsVirSig;
    case ListId::XJsVirSig: return CountSlot::XJsVirSig;
    case ListId::CronDb: return CountSlot::CronDb;
    case ListId::SusDb: return CountSlot::SusDb;
    default: return std::nullopt;
  }
}

utils::Result<std::string> read_database_file(const std::filesystem::path& path) {
  auto bytes = utils::read_file_bounded(path, kMaxDatabaseFileBytes);
  if (!bytes) {
    return utils::fail(utils::Error(bytes.error().message)
                           .context(fmt::format("Failed to read {}", utils::debug_quote(path.string()))));
  }
  return std::move(*bytes);
}

SignatureNameTable SignatureDatabase::parse_mnemo_parts(std::string_view ids_line,
                                                        std::string_view names_line) {
  const auto ids_text = decode_line_text(ids_line);
  const auto names_text = decode_line_text(names_line);
  if (!ids_text || !names_text) return {};
  const auto ids = text::split_lines(*ids_text);
  const auto names = text::split_lines(*names_text);
  SignatureNameTable table;
  // Extra entries on the longer side have no partner and are ignored.
  const std::size_t n = std::min(ids.size(), names.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto id = parse_identifier(ids[i]);
    // A bad identifier drops only its own pair; the index still moves on, so later names stay
    // aligned with their identifiers.
    if (!id) continue;
    // When an identifier occurs twice, the later name replaces the earlier one.
    table.insert_or_assign(*id, std::string(utils::trim_unicode_whitespace(names[i])));
  }
  TW_DEBUG("Parsed {} signature names from mnemo", table.size());
  return table;
}

utils::Result<ParsedDatabase> SignatureDatabase::parse_database_raw(std::string_view bytes) {
  ParsedDatabase parsed;
  parsed.content = TW_TRY(unscramble(bytes));
  // The lines are views into parsed.content, so that string must be in its final place before the
  // split and stay unchanged while they are used.
  const auto lines = text::split_lines(parsed.content);
  NameLines extra = read_name_lines(lines);
  if (lines.size() > kNamesLine) {
    // The decoded texts are kept beside the table because the cache hash is computed from them and
    // not from the parsed pairs. A line that does not decode counts as empty text.
    parsed.ids_text = decode_line_text(lines[kIdsLine]).value_or("");
    parsed.names_text = decode_line_text(lines[kNamesLine]).value_or("");
  }
  parsed.signature_names = std::move(extra.names);
  parsed.version = std::move(extra.metadata.version);
  parsed.build_date = std::move(extra.metadata.build_date);
  return parsed;
}

// The light path: it unscrambles the whole container but decodes no pattern list, so a container
// with too few lines still succeeds here with empty fields.
utils::Result<DatabaseMetadata> SignatureDatabase::parse_metadata_only(std::string_view bytes) {
  const std::string content = TW_TRY(unscramble(bytes));
  NameLines extra = read_name_lines(text::split_lines(content));
  return DatabaseMetadata{std::move(extra.metadata.version), std::move(extra.metadata.build_date),
                          std::move(extra.names)};
}

utils::Result<RawPatterns> SignatureDatabase::parse_avdb_raw_patterns(std::string_view content) {
  const auto lines = text::split_lines(content);
  if (lines.size() < kListCount) {
    return utils::fail(
        fmt::format("Invalid database format: expected at least 12 parts, got {}", lines.size()));
  }
  RawPatterns raw;
  // The line index doubles as the ListId. A list that cannot be decoded becomes empty and does not
  // fail the load; only too few lines does.
  for (std::size_t i = 0; i < kListCount; ++i) {
    auto [patterns, count] = parse_list_line(lines[i]);
    raw.lists[i] = std::move(patterns);
    if (auto slot = count_slot(static_cast<ListId>(i))) {
      raw.counts[static_cast<std::size_t>(*slot)] = count;
    }
  }
  TW_INFO("Parsed raw patterns: {} flex_db_she, {} js_vir_sig, {} sus_db, {} cron_db",
          raw.lists[std::size_t(ListId::FlexDbShe)].size(),
          raw.lists[std::size_t(ListId::JsVirSig)].size(),
          raw.lists[std::size_t(ListId::SusDb)].size(),
          raw.lists[std::size_t(ListId::CronDb)].size());
  return raw;
}

utils::Result<std::string> SignatureDatabase::read_version(const std::filesystem::path& path) {
  const std::string bytes = TW_TRY(read_database_file(path));
  return TW_TRY(parse_metadata_only(bytes)).version;
}

utils::Result<std::vector<std::string>> SignatureDatabase::read_signature_names(
    const std::filesystem::path& path) {
  const std::string bytes = TW_TRY(read_database_file(path));
  const DatabaseMetadata md = TW_TRY(parse_metadata_only(bytes));
  std::vector<std::string> names;
  names.reserve(md.signature_names.size());
  // Map order is unspecified, and a name held by several identifiers appears once for each of
  // them.
  for (const auto& [id, name] : md.signature_names) names.push_back(name);
  return names;
}

utils::Result<std::pair<RawPatterns, SignatureNameTable>>
SignatureDatabase::load_raw_patterns_and_mnemo(const std::filesystem::path& path) {
  const std::string bytes = TW_TRY(read_database_file(path));
  ParsedDatabase parsed = TW_TRY(parse_database_raw(bytes));
  RawPatterns raw = TW_TRY(parse_avdb_raw_patterns(parsed.content));
  return std::make_pair(std::move(raw), std::move(parsed.signature_names));
}

}  // namespace tarnwick::signatures
