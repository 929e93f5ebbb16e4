// The engine of the seven optional databases: loading the directory, the
// family precheck and the inline-confirmed pass.
#include <sys/stat.h>

#include "filters/filters.hpp"
#include "hyperscan/hyperscan.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"
#include "utils/sys.hpp"

namespace tarnwick::hyperscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::hyperscan::engine";

// The processor variant the runtime package is built for.
constexpr std::string_view kRuntimeVariant = "core2";

std::string_view bool_text(bool v) { return v ? "true" : "false"; }

// Any failure of `stat` counts as absent, a denied permission included.
bool path_exists(const std::filesystem::path& path) {
  struct stat st{};
  return utils::sys::stat(path.c_str(), &st) == 0;
}

// A missing or unreadable file gives an empty version, which does not stop `load`.
std::string read_version(const std::filesystem::path& dir) {
  const auto path = dir / "version.txt";
  if (!path_exists(path)) {
    TW_WARN("No version.txt found in Hyperscan folder");
    return {};
  }
  auto text = utils::read_file_bounded(path, kMaxVersionFileBytes);
  if (!text) return {};
  return std::string(utils::trim_unicode_whitespace(utils::utf8_lossy(*text)));
}

// One family of the precheck: the normalised content first, the raw one
// only when the first had no hit.
struct FamilyHit {
  bool hit = false;
  bool normalised = false;
};
// Costs one scan on a normalised hit and two otherwise. `normalised` is true only together with
// `hit`, so a raw hit gives {true, false} and a miss {false, false}.
FamilyHit check_family(const HsDb& db, std::string_view raw, std::string_view normalised) {
  if (db.scan(normalised)) return {true, true};
  return {db.scan(raw).has_value(), false};
}

}  // namespace

// Three outcomes: an engine, none when the folder or all four basic databases are missing, and an
// error when `load_from_file` fails on a file that exists. A file that is absent, empty or not a
// usable database only leaves its member null.
utils::Result<std::optional<HyperscanEngine>> HyperscanEngine::load(
    const std::filesystem::path& dir) {
  if (!path_exists(dir)) {
    TW_WARN("Hyperscan database folder not found: {}", dir.string());
    return std::nullopt;
  }
  TW_INFO("Hyperscan library version: {} (variant: {})", hyperscan_version(), kRuntimeVariant);

  HyperscanEngine engine;
  engine.version = read_version(dir);
  // Pairs each file with the member it fills. An error on one file returns from the loop at once,
  // and the local engine releases the databases loaded before it.
  const std::pair<const char*, std::shared_ptr<HsDb>*> files[] = {
      {"hs_php.db", &engine.php},           {"hs_js.db", &engine.js},
      {"hs_sus.db", &engine.sus},           {"hs_cron.db", &engine.cron},
      {"hs_combined.db", &engine.combined}, {"hs_susext.db", &engine.susext},
      {"hs_early_filter.db", &engine.early_filter}};
  for (const auto& [name, member] : files) {
    *member = TW_TRY(HsDb::load_from_file(dir / name));
  }
  if (engine.early_filter) TW_INFO("Early filter database loaded");
  // The combined, susext and early filter databases do not count here: a folder holding only
  // hs_combined.db yields no engine.
  if (!engine.php && !engine.js && !engine.sus && !engine.cron) {
    TW_WARN("No Hyperscan databases could be loaded");
    return std::nullopt;
  }
  if (engine.php) {
    if (auto info = engine.php->info()) TW_INFO("PHP database info: {}", *info);
  }
  if (engine.combined) {
    TW_INFO("Combined (PHP+JS+SUS) database loaded - single-scan mode enabled");
  }
  TW_INFO(
      "Hyperscan engine initialized: PHP={}, JS={}, SUS={}, CRON={}, COMBINED={}, SUSEXT={}, "
      "EARLY_FILTER={}, version={}",
      bool_text(engine.php != nullptr), bool_text(engine.js != nullptr),
      bool_text(engine.sus != nullptr), bool_text(engine.cron != nullptr),
      bool_text(engine.combined != nullptr), bool_text(engine.susext != nullptr),
      bool_text(engine.early_filter != nullptr), engine.version);
  return engine;
}

// Each family sets its own flag, but the label names just the first one that hit, in the order
// php, js, cron, sus. If php misses and js hits in the raw content alone, the label is
// "match_o:1,u:0_js".
HyperscanPrecheck HyperscanEngine::precheck(std::string_view raw, std::string_view normalised,
                                            bool want_suspicious) const {
  TW_TRACE("precheck: raw_content len={}, normalized_content len={}", raw.size(),
           normalised.size());
  HyperscanPrecheck out;
  std::optional<std::string> label;
  // Absent database: the family may match. Present: as scanned.
  auto family = [&](const std::shared_ptr<HsDb>& db, std::string_view tag, bool* flag) {
    if (!db) {
      *flag = true;
      // The empty hit leaves the label alone, so a flag can be true while the label still reads
      // "no_match".
      return FamilyHit{};
    }
    const FamilyHit hit = check_family(*db, raw, normalised);
    *flag = hit.hit;
    if (hit.hit && !label) {
      label = fmt::format("{}{}", hit.normalised ? "match_o:?,u:1_" : "match_o:1,u:0_", tag);
    }
    return hit;
  };
  const FamilyHit php_hit = family(php, "php", &out.php);
  if (php) TW_TRACE("precheck PHP: matched={}, unwrapped_matched={}", php_hit.hit,
                    php_hit.normalised);
  family(js, "js", &out.js);
  family(cron, "cron", &out.cron);
  // When suspicious matches are not wanted, `out.sus` keeps its initial value, even if the sus
  // database is absent.
  if (want_suspicious) family(sus, "sus", &out.sus);
  out.label = label.value_or("no_match");
  return out;
}

// Runs the passes in order and stops at the first confirmed detection. All passes share one
// context, from which the counters are copied at the end. With no combined database, differing
// contents, suspicious matches wanted and a cron file, a search that finds nothing takes 2 php, 1
// js, 1 sus and 2 cron scans; identical contents save the second php and cron scans.
InlineVerifyResult HyperscanEngine::scan_inline_verify(
    std::string_view raw, std::string_view normalised, const VerifyLookup& lookup,
    pcre2_utils::Pcre2MatchContext& match_context, std::string_view path,
    bool want_suspicious) const {
  InlineVerifyContext ctx(lookup, match_context, want_suspicious);
  const bool same = raw == normalised;
  ctx.raw_skipped = same;

  // One database pass; true once it confirmed a detection.
  auto pass = [&](const std::shared_ptr<HsDb>& db, std::string_view content, std::uint8_t which) {
    if (!db) return false;
    // Set before the scan because the callback runs inside it and is handed this context; 0 is the
    // normalised content, 1 the raw.
    ctx.pass = which;
    // A true result from the scan says only that it ran, matches or not, so the detection must be
    // tested as well.
    return db->scan_with_inline_verify(content, ctx) && ctx.detection.has_value();
  };
  // Normalised content, then the raw one unless it is the same.
  auto both = [&](const std::shared_ptr<HsDb>& db) {
    return pass(db, normalised, 0) || (!same && pass(db, raw, 1));
  };

  bool found = false;
  // The combined database replaces the php, js and sus passes. It is scanned whatever
  // `want_suspicious` says; that choice reaches the callback through `ctx`.
  if (combined) {
    found = both(combined);
  } else {
    // Only php also gets the raw content here; js and sus see the normalised one alone.
    found = both(php) || pass(js, normalised, 0) || (want_suspicious && pass(sus, normalised, 0));
  }
  // Cron rules run last and only for cron paths, since the combined database does not cover them.
  if (!found && cron && filters::FileFilter::is_cron_file(path)) found = both(cron);

  InlineVerifyResult out;
  out.hs_matches = ctx.hs_matches;
  out.pcre_attempts = ctx.pcre_attempts;
  out.pcre_confirms = ctx.pcre_confirms;
  out.raw_skipped = ctx.raw_skipped;
  // The counters are already filled in, so a caller gets them with or without a detection.
  if (found) {
    out.detection = std::move(ctx.detection);
    out.detection_pass = ctx.detection_pass;
    return out;
  }
  if (ctx.hs_matches != 0) {
    TW_DEBUG("Inline verify: {} HS matches, {} PCRE attempts, {} confirms (no detection)",
             ctx.hs_matches, ctx.pcre_attempts, ctx.pcre_confirms);
  }
  return out;
}

}  // namespace tarnwick::hyperscan
