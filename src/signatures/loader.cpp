// Loading the signature database: through the validated cache or afresh
// (optimising every list and rewriting the cache), the scan-mode step and
// the built-in set.
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

#include "pcre2_utils/pcre2_utils.hpp"
#include "signatures/cache.hpp"
#include "signatures/pattern_compile.hpp"
#include "signatures/pattern_merger.hpp"
#include "signatures/pattern_preprocess.hpp"
#include "signatures/signatures.hpp"
#include "signatures/text_layers.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"
#include "utils/sys.hpp"

namespace tarnwick::signatures {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::signatures::loader";

// Length of the hash prefix shown in log lines and errors.
constexpr std::size_t kHashShown = 16;

// Entry of a serialized string array; compiled once, matched without JIT.
constexpr std::string_view kIdxPattern = R"(i:(\d+);s:(\d+):")";

using detection::DetectionCategory;

// Cache arrays read back by the validated path, in reading order.
constexpr std::pair<std::string_view, ListId> kCachedArrays[] = {
    {"_FlexDBShe", ListId::FlexDbShe},     {"X_FlexDBShe", ListId::XFlexDbShe},
    {"XX_FlexDBShe", ListId::XXFlexDbShe}, {"_JSVirSig", ListId::JsVirSig},
    {"X_JSVirSig", ListId::XJsVirSig},     {"_SusDB", ListId::SusDb},
    {"_CronDB", ListId::CronDb},           {"_ExceptFlex", ListId::ExceptFlex},
    {"_AdwareSig", ListId::AdwareSig},     {"_PhishingSig", ListId::PhishingSig},
};

std::string shown(std::string_view hash) { return std::string(hash.substr(0, kHashShown)); }

std::string quoted(const std::filesystem::path& p) { return utils::debug_quote(p.string()); }

// Accepts one leading plus and then digits to the end of the text. "+12" gives 12, while "", "+",
// "++1", "12a" and a number beyond 64 bits give none.
std::optional<std::uint64_t> parse_decimal(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  std::uint64_t v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// The static is initialised once, even with several threads. A failed compile is remembered as an
// empty pointer, so the caller has to test it before use.
const pcre2_utils::SharedPcre2Code& idx_pattern() {
  static const pcre2_utils::SharedPcre2Code code = [] {
    auto c = pcre2_utils::Pcre2Code::create_shared(kIdxPattern, false, false, false, false);
    return c ? *c : pcre2_utils::SharedPcre2Code();
  }();
  return code;
}

bool on_char_boundary(std::string_view text, std::size_t pos) {
  // UTF-8 continuation bytes have the form 10xxxxxx. In the two bytes C3 A9, C3 masks to C0 and is
  // a boundary, while A9 masks to 80 and is not. The end of the text counts as a boundary.
  return pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

// Sums the eight lists named here; the suspicious, exception, adware and phishing lists are left
// out. The result is used for a log line.
std::size_t matched_total(const SignatureDatabase& db) {
  return db.db_she.size() + db.x_db_she.size() + db.flex_db_she.size() +
         db.x_flex_db_she.size() + db.xx_flex_db_she.size() + db.js_vir_sig.size() +
         db.x_js_vir_sig.size() + db.cron_db.size();
}

void append_all(std::vector<CompiledSignature>& to, std::vector<CompiledSignature>& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  // The moved-from signatures are still elements of the source, so it is cleared to keep hollow
  // entries from being used or counted.
  from.clear();
}

// Each key is computed once and sorted together with its index, which avoids recomputing keys in
// comparisons and swapping whole signatures. Equal keys keep their previous order.
void sort_by_key(std::vector<CompiledSignature>& list) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(compute_sort_key(list[i].pattern), i);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CompiledSignature> sorted;
  sorted.reserve(list.size());
  // Each index occurs exactly once in keys, so no signature is moved from twice.
  for (const auto& [key, i] : keys) sorted.push_back(std::move(list[i]));
  list = std::move(sorted);
}

std::string utc_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

// Empties the lists of opt by moving them out, so opt must not be read afterwards. The name table
// and metadata are copied because parsed is const here.
cache::CacheData make_cache_data(OptimizedPatterns& opt, const ParsedDatabase& parsed,
                                 std::string_view hash) {
  auto take = [&](ListId id) { return std::move(opt.lists[static_cast<std::size_t>(id)]); };
  cache::CacheData d;
  d.db_she = take(ListId::DbShe);
  d.x_db_she = take(ListId::XDbShe);
  d.flex_db_she = take(ListId::FlexDbShe);
  d.x_flex_db_she = take(ListId::XFlexDbShe);
  d.xx_flex_db_she = take(ListId::XXFlexDbShe);
  d.js_vir_sig = take(ListId::JsVirSig);
  d.x_js_vir_sig = take(ListId::XJsVirSig);
  d.sus_db = take(ListId::SusDb);
  d.cron_db = take(ListId::CronDb);
  d.except_flex = take(ListId::ExceptFlex);
  d.adware_sig = take(ListId::AdwareSig);
  d.phishing_sig = take(ListId::PhishingSig);
  d.meta_info = {parsed.version, parsed.build_date};
  d.hash = std::string(hash);
  d.mnemo = parsed.signature_names;
  // Taken from d because the lists of opt have already been moved away. It covers the PHP flex and
  // JavaScript lists after merging, so it counts merged patterns and not the raw ones.
  d.count = d.flex_db_she.size() + d.x_flex_db_she.size() + d.xx_flex_db_she.size() +
            d.js_vir_sig.size() + d.x_js_vir_sig.size();
  d.count_susp = d.sus_db.size();
  return d;
}

// One line for every pattern of a load that PCRE2 refused: such a
// signature never matches, and that must not go unnoticed.
void warn_uncompiled(size_t count) {
  if (count == 0) return;
  TW_WARN("{} signature pattern(s) failed to compile and are not used", count);
}

}  // namespace

std::vector<CompiledSignature>& SignatureDatabase::list(ListId id) {
  // Reuses the const overload to keep a single switch. Removing const again is valid because this
  // overload is only called on a non-const object.
  return const_cast<std::vector<CompiledSignature>&>(std::as_const(*this).list(id));
}

const std::vector<CompiledSignature>& SignatureDatabase::list(ListId id) const {
  switch (id) {
    case ListId::DbShe: return db_she;
    case ListId::XDbShe: return x_db_she;
    case ListId::FlexDbShe: return flex_db_she;
    case ListId::XFlexDbShe: return x_flex_db_she;
    case ListId::XXFlexDbShe: return xx_flex_db_she;
    case ListId::ExceptFlex: return except_flex;
    case ListId::AdwareSig: return adware_sig;
    case ListId::PhishingSig: return phishing_sig;
    case ListId::JsVirSig: return js_vir_sig;
    case ListId::XJsVirSig: return x_js_vir_sig;
    case ListId::SusDb: return sus_db;
    case ListId::CronDb: return cron_db;
  }
  // Reached only by a value outside the enumeration, such as a bad cast from an index.
  throw utils::Panic("unknown signature list");
}

DetectionCategory SignatureDatabase::list_category(ListId id) {
  switch (id) {
    case ListId::AdwareSig: return DetectionCategory::Adware;
    case ListId::PhishingSig: return DetectionCategory::Phishing;
    case ListId::JsVirSig:
    case ListId::XJsVirSig: return DetectionCategory::JsMalware;
    case ListId::SusDb: return DetectionCategory::Suspicious;
    // Covers the remaining PHP lists and also the cron and exception lists.
    default: return DetectionCategory::PhpMalware;
  }
}

utils::Result<SignatureDatabase> SignatureDatabase::load_from_file(
    const std::filesystem::path& path) {
  TW_INFO("Loading signature database from {}", quoted(path));
  const std::filesystem::path cache_path = cache::cache_path_for(path);
  // The database is read even when a cache exists, because the expected hash comes from its name
  // lines. A missing or damaged database therefore fails the load whatever the cache holds.
  const std::string bytes = TW_TRY(read_database_file(path));
  ParsedDatabase parsed = TW_TRY(parse_database_raw(bytes));
  const std::string hash = cache::compute_mnemo_hash_from_raw(parsed.ids_text, parsed.names_text);
  TW_DEBUG("Computed _Mnemo hash: {}", shown(hash));

  struct stat st {};
  // A missing cache is the normal first run and goes straight to regeneration; only a cache that
  // exists and fails is warned about and deleted.
  if (utils::sys::stat(cache_path.c_str(), &st) == 0) {
    auto cached = load_from_php_cache_validated(path, cache_path, hash);
    if (cached) return cached;
    TW_WARN("Cache invalid or corrupted: {}, regenerating", cached.error().message());
    cache::delete_cache_silently(cache_path);
  }
  return generate_cache_consuming(std::move(parsed), hash, cache_path);
}

utils::Result<SignatureDatabase> SignatureDatabase::load_from_php_cache_validated(
    const std::filesystem::path& db_path, const std::filesystem::path& cache_path,
    std::string_view expected_hash) {
  const std::string text = TW_TRY(cache::read_cache_text(cache_path));
  const std::string stored = TW_TRY(cache::find_stored_hash(text));
  // Compared before any pattern is extracted, so a cache made for another name table costs no
  // compile work.
  if (stored != expected_hash) {
    return utils::fail(fmt::format("Cache hash mismatch: expected {}, got {}", shown(expected_hash),
                                   shown(stored)));
  }
  TW_DEBUG("Cache hash validated: {}", shown(expected_hash));

  SignatureDatabase db;
  // Names and version come from the database, not the cache. If this second read fails they stay
  // empty, and the patterns are still loaded.
  if (auto bytes = read_database_file(db_path)) {
    if (auto md = parse_metadata_only(*bytes)) {
      db.version = std::move(md->version);
      db.build_date = std::move(md->build_date);
      // Must be filled before the loop below, which passes the table to the compiler.
      db.signature_names = std::move(md->signature_names);
      TW_INFO("Loaded {} signature names from database", db.signature_names.size());
    }
  }

  // This array is required: when its header is missing the whole cache is rejected and rebuilt.
  // The other arrays may be missing and then count as empty.
  const std::vector<std::string> flex = TW_TRY(extract_php_array(text, "_FlexDBShe"));
  TW_INFO("Extracted {} _FlexDBShe patterns from validated cache", flex.size());
  size_t uncompiled = 0;
  for (const auto& [key, id] : kCachedArrays) {
    std::vector<std::string> entries =
        id == ListId::FlexDbShe ? flex : extract_php_array(text, key).value_or(std::vector<std::string>{});
    // Counts the entries before compilation, so a pattern that PCRE2 refuses is still included.
    if (auto slot = count_slot(id)) db.pattern_counts[std::size_t(*slot)] = entries.size();
    db.list(id) = compile_cached_patterns(entries, db.signature_names, list_category(id));
    // This relies on the compiler returning at most one signature for an entry; more would make
    // the unsigned subtraction wrap.
    uncompiled += entries.size() - db.list(id).size();
  }
  warn_uncompiled(uncompiled);
  db.from_cache = true;
  TW_INFO("Loaded {} patterns from validated cache (flex: {}, js: {}, sus: {})", matched_total(db),
          db.flex_db_she.size(), db.js_vir_sig.size(), db.sus_db.size());
  TW_INFO("Loaded validated cache from {}", quoted(cache_path));
  return db;
}

utils::Result<SignatureDatabase> SignatureDatabase::generate_cache_consuming(
    ParsedDatabase parsed, std::string_view hash, const std::filesystem::path& cache_path) {
  const RawPatterns raw = TW_TRY(parse_avdb_raw_patterns(parsed.content));
  // Works on a copy of the patterns, so raw.counts still holds the counts taken before merging
  // when it is stored in the result below.
  OptimizedPatterns opt = optimize_all(raw);
  TW_INFO("Optimized patterns: {} flex_db_she (merged), {} js_vir_sig",
          opt.lists[std::size_t(ListId::FlexDbShe)].size(),
          opt.lists[std::size_t(ListId::JsVirSig)].size());

  SignatureDatabase db;
  size_t uncompiled = 0;
  for (std::size_t i = 0; i < kListCount; ++i) {
    const auto id = static_cast<ListId>(i);
    db.list(id) = compile_cached_patterns(opt.lists[i], parsed.signature_names, list_category(id));
    uncompiled += opt.lists[i].size() - db.list(id).size();
  }
  warn_uncompiled(uncompiled);
  TW_INFO("Compiled {} flex_db_she, {} js_vir_sig patterns", db.flex_db_she.size(),
          db.js_vir_sig.size());
  // Copied and not moved, because parsed is still needed to build the cache data below.
  db.signature_names = parsed.signature_names;
  db.version = parsed.version;
  db.build_date = parsed.build_date;
  db.pattern_counts = raw.counts;
  db.from_cache = false;

  // Has to follow the compile loop, since it moves the pattern texts out of opt.
  const cache::CacheData data = make_cache_data(opt, parsed, hash);
  // A failed write, for example in a read-only directory, is only logged. The database in memory
  // is complete, and the next load simply regenerates again.
  if (auto written = cache::write_cache_file(cache_path, data); !written) {
    TW_WARN("Failed to generate cache: {}", written.error().message());
  } else {
    TW_INFO("Generated cache: {} patterns at {}", data.count, quoted(cache_path));
  }
  return db;
}

// Prepares one list: mark each pattern, drop duplicates, sort, merge, then add delimiters. Blank
// patterns are dropped, and an empty list passes through the same steps.
std::vector<std::string> SignatureDatabase::optimize_patterns_for_cache(
    const std::vector<std::string>& patterns) {
  std::vector<std::string> marked;
  marked.reserve(patterns.size());
  for (const auto& p : patterns) {
    if (utils::trim_unicode_whitespace(p).empty()) continue;
    // The identifier is taken from the pattern before the marker is added and before merging, so a
    // part of a merged pattern can still be traced to its own name.
    marked.push_back(p + member_marker(pattern_crc32(p)));
  }
  if (marked.size() >= 2) {
    std::sort(marked.begin(), marked.end());
    // std::unique removes only neighbouring duplicates, which is why the byte-order sort comes
    // first.
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(marked.size());
    // std::move is only a cast here: the lower-case copy is made while the arguments are
    // evaluated, before the pair takes over the string.
    for (auto& m : marked) keyed.emplace_back(utils::unicode_lower(m), std::move(m));
    // Orders without regard to case, so similar beginnings stand together before the merge. Byte
    // order puts "Zeta" before "alpha"; this order puts "alpha" first. The stable sort keeps byte
    // order between equal keys.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    marked.clear();
    for (auto& [lower, m] : keyed) marked.push_back(std::move(m));
  }
  std::vector<std::string> merged = pattern_merger::opt_merge_prefixes(marked);
  // Turns foo into ~foo~msi: dotall, multiline and caseless matching for the whole merged pattern.
  // The leading tilde is also what extract_php_array looks for when it reads the entry back.
  for (auto& m : merged) m = "~" + m + "~msi";
  return merged;
}

OptimizedPatterns SignatureDatabase::optimize_all(const RawPatterns& raw) {
  OptimizedPatterns opt;
  for (std::size_t i = 0; i < kListCount; ++i) opt.lists[i] = optimize_patterns_for_cache(raw.lists[i]);
  return opt;
}

// Mode 0 leaves the extended lists separate, mode 1 folds in the X lists and discards the XX list,
// and mode 2 or higher folds in both. With 10 flex, 5 X and 3 XX patterns, flex ends with 15 in
// mode 1 and 18 in mode 2.
void SignatureDatabase::premerge_by_mode(std::uint8_t mode) {
  if (mode >= 1) {
    append_all(flex_db_she, x_flex_db_she);
    if (mode >= 2) {
      append_all(flex_db_she, xx_flex_db_she);
    } else {
      xx_flex_db_she.clear();
    }
    append_all(js_vir_sig, x_js_vir_sig);
  }
  if (!from_cache) {
    // Runs after the appends, so each combined list is ordered as a whole and not part by part.
    for (auto* l : {&flex_db_she, &js_vir_sig, &adware_sig, &phishing_sig, &sus_db, &cron_db}) {
      sort_by_key(*l);
    }
  }
  TW_INFO("Pre-merged patterns for mode {}: {} flex_db_she, {} js_vir_sig (from_cache: {})", mode,
          flex_db_she.size(), js_vir_sig.size(), from_cache);
}

SignatureDatabase SignatureDatabase::builtin() {
  const std::vector<std::string> php = {
      R"(~\beval\s*\(\s*\$_(POST|GET|REQUEST|COOKIE)~i)",
      R"(~\beval\s*\(\s*base64_decode~i)",
      R"(~\beval\s*\(\s*gzinflate~i)",
      R"(~\beval\s*\(\s*gzuncompress~i)",
      R"(~\beval\s*\(\s*str_rot13~i)",
      // preg_replace with the e modifier: the first argument is a quoted
      // regex whose closing delimiter (any character but a letter, digit,
      // blank, backslash or quote) is followed by modifier letters with an
      // e among them, up to the closing quote. An e inside the regex or in
      // another argument is no modifier.
      R"(~\bpreg_replace\s*\(\s*['"][^'"]*[^\w\s\\'"][a-z]*e[a-z]*['"]\s*,~i)",
      R"(~\b(system|exec|passthru|shell_exec|popen|proc_open)\s*\(\s*\$~i)",
      R"(~\beval\s*\(\s*["']?\s*\$[a-z_]+\s*["']?\s*\)~i)",
      R"(~\b(file_put_contents|fwrite)\s*\([^)]*\$_(POST|GET|REQUEST)~i)",
      R"(~\bassert\s*\(\s*\$_(POST|GET|REQUEST|COOKIE)~i)",
      R"(~\bcreate_function\s*\([^)]*\$_(POST|GET|REQUEST)~i)",
  };
  std::string miner_domain;
  for (char c : kBuiltinMinerDomain) {
    // An unescaped dot would match any character, so a.b becomes a\.b in the pattern.
    if (c == '.') miner_domain.push_back('\\');
    miner_domain.push_back(c);
  }
  const std::vector<std::string> js = {
      R"(~\bcoinhive\b~i)",
      R"(~\bcryptonight\b~i)",
      fmt::format(R"(~\b{}~i)", miner_domain),
      R"(~document\.location\s*=\s*['"]https?://[^'"]+(?:click|track|redirect)~i)",
  };
  const std::vector<std::string> phishing = {
      R"(~<form[^>]+action\s*=\s*['"][^'"]*(?:login|password|credential)~i)",
      R"(~(?:paypal|bank|secure).*<input[^>]+type\s*=\s*['"]password~i)",
  };
  SignatureDatabase db;
  db.flex_db_she = compile_patterns_with_ids(php, DetectionCategory::PhpMalware);
  db.js_vir_sig = compile_patterns_with_ids(js, DetectionCategory::JsMalware);
  db.phishing_sig = compile_patterns_with_ids(phishing, DetectionCategory::Phishing);
  // The same text that load_database_version returns without a database path, so both ways of
  // asking for the version agree.
  db.version = "builtin";
  db.build_date = utc_date_today();
  // The phishing list has no count slot, so its patterns are loaded but do not enter the total
  // logged below.
  db.pattern_counts[std::size_t(CountSlot::FlexDbShe)] = php.size();
  db.pattern_counts[std::size_t(CountSlot::JsVirSig)] = js.size();
  std::uint64_t total = 0;
  for (auto c : db.pattern_counts) total += c;
  TW_INFO("Loaded {} built-in signatures", total);
  return db;
}

// A missing header is an error, while a declared size of zero or one too large for 64 bits gives
// an empty list. From s:7:"_CronDB";a:1:{i:0;s:7:"~ab~msi";} it returns the single text ~ab~msi.
utils::Result<std::vector<std::string>> SignatureDatabase::extract_php_array(std::string_view text,
                                                                             std::string_view key) {
  const std::string header =
      fmt::format(R"(s:\d+:"{}";a:(\d+):\{{)", pcre2_utils::quick::escape(key));
  auto found = pcre2_utils::quick::captures_with_offsets(header, text);
  if (!found || found->offsets.empty() || !found->offsets[0]) {
    return utils::fail(fmt::format("Array {} not found", key));
  }
  const auto declared =
      found->groups.size() > 1 && found->groups[1] ? parse_decimal(*found->groups[1]) : std::nullopt;
  if (!declared || *declared == 0) return std::vector<std::string>{};
  const auto& entry = idx_pattern();
  if (!entry) return utils::fail("Failed to compile IDX_PATTERN");

  std::vector<std::string> out;
  // Starts just behind the opening brace, where the first entry is expected.
  std::size_t pos = found->offsets[0]->end;
  while (out.size() < *declared && pos < text.size()) {
    auto m = entry->captures_with_offsets_at(text, pos, pcre2_utils::idx_context());
    if (!m || !m->has_value()) break;
    const auto& hit = **m;
    if (hit.offsets.empty() || !hit.offsets[0]) break;
    // The match ends with the opening quote, so s is the first byte of the string body.
    const std::size_t s = hit.offsets[0]->end;
    const std::uint64_t n =
        hit.groups.size() > 2 && hit.groups[2] ? parse_decimal(*hit.groups[2]).value_or(0) : 0;
    // The length test comes first and keeps s + n within the text for the two tests after it. The
    // body is taken by its declared length and not by searching for a quote, because a pattern may
    // itself contain quotes and semicolons.
    const bool fits = n <= text.size() - s && on_char_boundary(text, s + n) &&
                      text.substr(s + n).starts_with("\";");
    if (!fits) {
      // The search resumes inside the rejected body. As s lies beyond the old position, the loop
      // still moves forward and ends.
      pos = s;
      continue;
    }
    // Keeps only delimited patterns of at least three bytes; others are stepped over and do not
    // count towards the declared number.
    if (n >= 3 && text[s] == '~') out.emplace_back(text.substr(s, n));
    // Jumps over the body and its closing quote and semicolon, so text inside a pattern that looks
    // like an entry is not read as one. With n = 7 the position becomes s + 9.
    pos = s + n + 2;
  }
  TW_DEBUG("Extracted {} patterns from array {} (expected {})", out.size(), key, *declared);
  return out;
}

}  // namespace tarnwick::signatures
