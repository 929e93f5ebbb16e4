// Building the engine set once: the signature database (file or built-in),
// merged for the scan mode.
#include "scanner/engines/engines.hpp"

#include <numeric>

#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::engines {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::engines";

// Lists counted as malware signatures in the load summary (all but the
// suspicious, exception, adware and phishing lists).
uint64_t compiled_malware_count(const signatures::SignatureDatabase& db) {
  return db.db_she.size() + db.x_db_she.size() + db.flex_db_she.size() + db.x_flex_db_she.size() +
         db.xx_flex_db_she.size() + db.js_vir_sig.size() + db.x_js_vir_sig.size() +
         db.cron_db.size();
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
  if (auto set = engines->get(); !set) return std::unexpected(std::move(set).error());
  return engines;
}

std::shared_ptr<LazyEngines> LazyEngines::preloaded_empty() {
  std::shared_ptr<LazyEngines> engines(new LazyEngines(EngineParams{.hyperscan_enabled = false,
                                                                    .mode = 0},
                                                       true));
  std::call_once(engines->once_, [&] {
    auto set = std::make_shared<EngineSet>();
    set->db = std::make_shared<const signatures::SignatureDatabase>();
    engines->set_ = std::move(set);
    engines->done_.store(true, std::memory_order_release);
  });
  return engines;
}

void LazyEngines::build() {
  load_attempted_.store(true);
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
  const uint64_t counted = std::accumulate(db.pattern_counts.begin(), db.pattern_counts.begin() + 8,
                                           uint64_t{0});
  TW_INFO("Malware signatures: {} (compiled: {})", counted, compiled_malware_count(db));
  db.premerge_by_mode(params_.mode);
  auto set = std::make_shared<EngineSet>();
  set->db = std::make_shared<const signatures::SignatureDatabase>(std::move(db));
  set_ = std::move(set);
}

utils::Result<std::shared_ptr<const EngineSet>> LazyEngines::get() {
  std::call_once(once_, [this] {
    build();
    done_.store(true, std::memory_order_release);
  });
  if (set_) return set_;
  return utils::fail(engines_unavailable_text(error_.value_or("")));
}

std::string LazyEngines::db_version() {
  if (built() && set_) return set_->db->version;
  return info_.version();
}

std::shared_ptr<const signatures::SignatureNameSet> LazyEngines::signature_ids() {
  if (built() && set_) {
    auto names = std::make_shared<signatures::SignatureNameSet>();
    for (const auto& sig : set_->db->flex_db_she) names->insert(sig.name);
    return names;
  }
  return info_.names();
}

std::optional<std::string> LazyEngines::load_error() const {
  if (!built()) return std::nullopt;
  return error_;
}

}  // namespace tarnwick::scanner::engines
