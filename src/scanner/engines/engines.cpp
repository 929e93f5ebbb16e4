// Building the engine set once: the signature database (file or built-in)
// merged for the scan mode, the literal prefilter over it, then the
// Hyperscan databases and the lookup that confirms their hits. Only the
// database (and an automaton too large to build) can fail the build.
#include "scanner/engines/engines.hpp"

#include <fstream>
#include <numeric>

#include "scanner/detached/detached.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::engines {
namespace {

// Loads signatures and builds the scan engines on first demand, then hands the same shared set to
// later callers. `create` either triggers that build at once or defers it to the first `get`,
// which runs `build` under a once flag. A build that returns leaves either `set_` or `error_`, and
// that outcome is kept without a retry. `done_` is raised afterwards, so the version, name and
// error queries can use the result without starting a load; until then `info_` answers for the
// first two. Hyperscan and its lookup are optional and may be null in a good set.
constexpr std::string_view kLogTarget = "tarnwick::scanner::engines";

// Lists counted as malware signatures in the load summary (all but the
// suspicious, exception, adware and phishing lists).
uint64_t compiled_malware_count(const signatures::SignatureDatabase& db) {
  return db.db_she.size() + db.x_db_she.size() + db.flex_db_she.size() + db.x_flex_db_she.size() +
         db.xx_flex_db_she.size() + db.js_vir_sig.size() + db.x_js_vir_sig.size() +
         db.cron_db.size();
}

std::string_view bool_text(bool v) { return v ? "true" : "false"; }

// Returns null for every reason Hyperscan cannot be used, and the build carries on without it.
std::shared_ptr<const hyperscan::HyperscanEngine> load_hyperscan(const EngineParams& params) {
  if (!params.hyperscan_enabled) {
    TW_INFO("Hyperscan disabled: MALWARE_SCANNING.hyperscan=false (agent-config)");
    return nullptr;
  }
  const std::filesystem::path dir =
      params.hyperscan_dir.value_or(std::filesystem::path(hyperscan::kDefaultHyperscanDir));
  auto loaded = hyperscan::HyperscanEngine::load(dir);
  if (!loaded) {
    TW_INFO("Hyperscan disabled: failed to load ({})", loaded.error().full());
    return nullptr;
  }
  // A successful load can still hold nothing: finding no databases is a separate outcome from
  // failing to load them, and both end in null.
  if (!*loaded) {
    TW_INFO("Hyperscan disabled: no databases found at {}", utils::debug_quote(dir.string()));
    return nullptr;
  }
  auto engine = std::make_shared<const hyperscan::HyperscanEngine>(std::move(**loaded));
  TW_INFO("Hyperscan enabled: PHP={}, JS={}, SUS={}, CRON={}, version={}",
          bool_text(engine->php != nullptr), bool_text(engine->js != nullptr),
          bool_text(engine->sus != nullptr), bool_text(engine->cron != nullptr), engine->version);
  detached::log_rss("after Hyperscan load");
  return engine;
}

std::shared_ptr<const hyperscan::LazyVerifyLookup> load_inline_verify(const EngineParams& params) {
  // The lookup is made from the file itself, not from the database `build` holds, because that one
  // has already been through `premerge_by_mode`. Built-in signatures have no such file, so they
  // run without inline verify.
  if (!params.avdb_path) {
    TW_WARN("Inline verify requires --avdb, disabling");
    return nullptr;
  }
  detached::log_rss("before inline verify build");
  auto lookup = hyperscan::LazyVerifyLookup::from_avdb(*params.avdb_path, params.mode);
  if (!lookup) {
    TW_WARN("Failed to build unmerged lookup: {}, disabling inline verify",
            lookup.error().message());
    return nullptr;
  }
  // An empty lookup is dropped rather than stored, so a set may carry Hyperscan with a null
  // `inline_verify`.
  if ((*lookup)->empty()) {
    TW_WARN(
        "Unmerged signature lookup is empty (all patterns failed to compile?), disabling inline "
        "verify");
    return nullptr;
  }
  TW_INFO("Inline verify lookup: {} unmerged signatures", (*lookup)->id_count());
  detached::log_rss("after inline verify build");
  return std::move(*lookup);
}

}  // namespace

std::string_view engine_load_name(EngineLoad load) {
  return load == EngineLoad::Eager ? "Eager" : "Lazy";
}

std::string engines_unavailable_text(std::string_view load_error) {
  return fmt::format("scan engines unavailable (signature database failed to load): {}",
                     load_error);
}

LazyEngines::LazyEngines(EngineParams params, bool eager)
    : params_(std::move(params)), eager_(eager), info_(params_.avdb_path) {}

utils::Result<std::shared_ptr<LazyEngines>> LazyEngines::create(EngineParams params,
                                                                 EngineLoad load) {
  const bool eager = load == EngineLoad::Eager;
  std::shared_ptr<LazyEngines> engines(new LazyEngines(std::move(params), eager));
  if (!eager) {
    TW_DEBUG(
        "Scan engines deferred (cloud-only): signature DB / Hyperscan will load only if a file "
        "falls back to local scanning");
    return engines;
  }
  // An eager load turns a build failure into a failure of `create`; a lazy one succeeds here and
  // reports the same error from its first `get`.
  if (auto set = engines->get(); !set) return std::unexpected(std::move(set).error());
  return engines;
}

std::shared_ptr<LazyEngines> LazyEngines::preloaded_empty() {
  std::shared_ptr<LazyEngines> engines(new LazyEngines(
      EngineParams{.disable_prefilter = false, .hyperscan_enabled = false, .mode = 0}, true));
  // Spends the same once flag that `get` uses, so a later `get` skips `build` and returns this
  // empty set.
  std::call_once(engines->once_, [&] {
    auto set = std::make_shared<EngineSet>();
    set->db = std::make_shared<const signatures::SignatureDatabase>();
    set->prefilter = std::make_shared<const prefilter::SuperPrefilterEngine>(
        prefilter::SuperPrefilterEngine::build_empty());
    engines->set_ = std::move(set);
    engines->done_.store(true, std::memory_order_release);
  });
  return engines;
}

// Called only from `get`, inside the once flag, so it writes the members without a lock. An early
// return must set `error_` first, or `get` would report a failure with no reason.
void LazyEngines::build() {
  // Raised before any work, so it tells that a load was begun, not that it succeeded.
  load_attempted_.exchange(true);
  if (eager_) state_tracker::start_state("signature_loading");
  signatures::SignatureDatabase db;
  if (!params_.avdb_path) {
    TW_INFO("Using built-in signatures");
    db = signatures::SignatureDatabase::builtin();
  } else {
    const std::string shown = utils::debug_quote(params_.avdb_path->string());
    TW_INFO("Loading external signature database from {}", shown);
    auto loaded = signatures::SignatureDatabase::load_from_file(*params_.avdb_path);
    if (!loaded) {
      std::string text = fmt::format("Failed to load signature database from {}: {}", shown,
                                     loaded.error().message());
      TW_WARN("Scan engines failed to load: {}", text);
      error_ = std::move(text);
      return;
    }
    db = std::move(*loaded);
  }
  // Sums the first eight entries, which must exist. The 64-bit start value sets the type of the
  // sum; a plain 0 would add up in int. Both counts are taken before the merge, so they describe
  // the lists as loaded.
  const uint64_t counted = std::accumulate(db.pattern_counts.begin(), db.pattern_counts.begin() + 8,
                                           uint64_t{0});
  TW_INFO("Malware signatures: {} (compiled: {})", counted, compiled_malware_count(db));
  detached::log_rss("after signature loading");
  // Must come before the prefilter build, which takes its patterns from the lists as they stand
  // after this call.
  db.premerge_by_mode(params_.mode);

  auto prefilter = prefilter::SuperPrefilterEngine::build(db.flex_db_she, db.js_vir_sig,
                                                          db.sus_db, db.cron_db);
  if (!prefilter) {
    // Kept as the build's outcome like a database failure, so every caller
    // gets the same error instead of the process dying mid-scan.
    std::string text = prefilter.error().message();
    TW_WARN("Scan engines failed to load: {}", text);
    error_ = std::move(text);
    return;
  }
  // The flag changes only the log here: the prefilter is built and stored in the set either way.
  if (params_.disable_prefilter) {
    TW_INFO("AC prefilter DISABLED (--disable-prefilter): all patterns checked with PCRE2 directly");
  }
  detached::log_rss("after SuperPrefilterEngine");
  if (eager_) {
    state_tracker::end_state();
    state_tracker::start_state("prefilter_building");
  }

  auto set = std::make_shared<EngineSet>();
  // Moved only now, because the counts, the merge and the prefilter build above still work on
  // `db`.
  set->db = std::make_shared<const signatures::SignatureDatabase>(std::move(db));
  set->prefilter = std::make_shared<const prefilter::SuperPrefilterEngine>(std::move(*prefilter));
  set->hyperscan = load_hyperscan(params_);
  // The lookup serves to confirm Hyperscan hits, so its cost is skipped when there is no Hyperscan
  // engine.
  if (set->hyperscan) set->inline_verify = load_inline_verify(params_);
  if (eager_) state_tracker::end_state();
  // Assigned last, so `set_` is never a partly filled set.
  set_ = std::move(set);
}

utils::Result<std::shared_ptr<const EngineSet>> LazyEngines::get() {
  // Concurrent first callers wait here until one build finishes. If `build` throws, the flag stays
  // unspent and the next call tries again; a failure recorded in `error_` is final.
  std::call_once(once_, [this] {
    build();
    done_.store(true, std::memory_order_release);
  });
  // Read without a lock: passing the once flag makes the builder's writes visible to this thread.
  if (set_) return set_;
  return utils::fail(engines_unavailable_text(error_.value_or("")));
}

std::string LazyEngines::db_version() {
  // `built` is tested first so that `set_` is not read while another thread may be assigning it.
  // After a failed build the set is null and `info_` answers.
  if (built() && set_) return set_->db->version;
  return info_.version();
}

std::shared_ptr<const signatures::SignatureNameSet> LazyEngines::signature_ids() {
  if (built() && set_) {
    auto names = std::make_shared<signatures::SignatureNameSet>();
    // Names are copied into a new set on each call, and only from `flex_db_she`.
    for (const auto& sig : set_->db->flex_db_she) names->insert(sig.name);
    return names;
  }
  return info_.names();
}

std::optional<std::string> LazyEngines::load_error() const {
  // None has two meanings: no build has finished yet, or it finished without an error. Asking
  // never starts a load.
  if (!built()) return std::nullopt;
  return error_;
}

}  // namespace tarnwick::scanner::engines
