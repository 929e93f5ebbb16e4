#pragma once
// The scan session: what one scan (or one resident process) owns, built
// once from a `ScanConfig` and then read by every stage of every file.
//
// What it holds: the configuration; the scan roots, their canonical forms
// and the file gate over them; the engine set; the file filter and the
// finder; the host and smart filters; the decision statistics; the content
// stage with its whitelist and SHA-256 ignore list; the inline-verify
// totals; the failures a scan records; and the slots of the cloud clients
// (hash lookup, cloud-only service, CIS uploader, hash-verdict reporter).
// Construction is forgiving: only an engine set that fails to build at once
// fails it; every other missing input is logged and left off.
//
// The per-file stages never see the session whole: they take the
// read-only `FileStageContext` (`file_context()`), the file the gate opened
// and the file's `FileContext`, and return values. The scan driver (set-up,
// discovery, the batch pipeline and finishing) takes the session itself.
//
// Ownership: the session owns every field; the shared ones (configuration,
// engine set, whitelist, statistics, filters) are reference counted and
// also held by the scan pool, the finder and the cloud clients. A session
// cannot be moved (it holds mutexes), so `create` hands it out boxed.
//
// Thread-safety: after construction the session is read-mostly and shared by
// reference with the scan pool. What changes during a scan is atomic
// (inline-verify totals), behind its own mutex (cloud clients, cloud-only
// usage and scan id) or a set-once cell (scan-list and scan-pool failures).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cloudonly/cloudonly.hpp"
#include "cloudscan/cloud_scanner.hpp"
#include "filters/corvane_filter.hpp"
#include "filters/filters.hpp"
#include "filters/smart_filter.hpp"
#include "scanner/config/config.hpp"
#include "scanner/content_scanner.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/engines/engines.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/finder/finder.hpp"
#include "scanner/io_pacer/io_pacer.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::cis {
class CisClient;
}
namespace tarnwick::hash_verdicts {
class Reporter;
}

namespace tarnwick::scanner {

using engines::EngineLoad;
// TARNWICK_LAZY_ENGINES, then the configuration's setting, then whether the
// cloud-only service would be active. `env_value` is the variable's value
// (none when unset); the flag file is read only when the first two do not
// decide.
EngineLoad resolve_engine_load(const config::ScanConfig& config,
                               const std::optional<std::string>& env_value,
                               const std::filesystem::path& flags_file);

// What a per-file stage may read of the session: nothing that changes
// during the scan, nothing of the scan around the file.
struct FileStageContext {
  // Every touch of the system a stage makes.
  utils::sys::Env& env;
  const config::ScanConfig& config;
  const FileGate& gate;
  const ContentScanner& content;
  const filters::SmartFilter& smart_filter;
  const filters::CorvaneFilter* host_filter;  // null when off
  // --follow-symlinks or detached: detections are filed under the
  // canonical path.
  bool canonical_report_paths = false;

  // The path a detection of `path` reports: the canonical path when
  // `canonical_report_paths`, else `path` itself.
  [[nodiscard]] std::string report_path(const std::string& path) const;
  [[nodiscard]] const whitelist::OptionalWhitelist& whitelist() const {
    return content.whitelist();
  }
  [[nodiscard]] const whitelist::ReloadableIgnoreHashList& ignore_hashes() const {
    return content.ignore_hashes();
  }
};

// The cloud clients of a session; each slot is empty until the client it
// names exists (this build makes only the hash-lookup client).
struct CloudSlots {
  struct GuardedCloudScanner {
    explicit GuardedCloudScanner(cloudscan::CloudScanner c) : client(std::move(c)) {}
    std::mutex mutex;
    cloudscan::CloudScanner client;
  };
  // The hash-lookup client of a session with a server identity.
  std::shared_ptr<GuardedCloudScanner> hash_lookup;
  // The cloud-only client (keyed by its URL), its breaker and stream state.
  std::mutex cloud_only_mutex;
  std::optional<std::pair<std::string, std::shared_ptr<cloudonly::CloudOnlyClient>>> cloud_only;
  std::shared_ptr<cloudonly::BreakerState> cloud_only_breaker;
  std::shared_ptr<cloudonly::StreamState> cloud_only_stream;
  std::mutex cloud_only_usage_mutex;
  std::pair<uint64_t, uint64_t> cloud_only_usage{0, 0};  // files, bytes
  struct CloudOnlyScanId {
    cloudonly::ScanId id{};
    uint16_t word = 0;
  };
  std::mutex cloud_only_scan_id_mutex;
  std::shared_ptr<CloudOnlyScanId> cloud_only_scan_id;
  // The CIS uploader kept across resident jobs (the resident instant-scan
  // stage fills and empties it under `cis_mutex`; a one-shot scan makes
  // its own clients per scan).
  std::mutex cis_mutex;
  std::shared_ptr<cis::CisClient> cis_uploader;
  // The hash-verdict reporter.
  std::shared_ptr<hash_verdicts::Reporter> hash_verdict_reporter;
};

class ScanSession {
 public:
  // Every touch of the system the session and its stages make goes through
  // `env`, which must outlive the session.
  [[nodiscard]] static utils::Result<std::unique_ptr<ScanSession>> create(
      config::ScanConfig config, utils::sys::Env& env = utils::sys::default_env());
  ScanSession(const ScanSession&) = delete;
  ScanSession& operator=(const ScanSession&) = delete;
  ~ScanSession();

  // What the per-file stages read.
  [[nodiscard]] const FileStageContext& file_context() const { return *stage_; }

  [[nodiscard]] utils::sys::Env& env() const { return *env_; }
  [[nodiscard]] const config::ScanConfig& config() const { return *config_; }
  [[nodiscard]] const std::shared_ptr<const config::ScanConfig>& shared_config() const {
    return config_;
  }
  [[nodiscard]] const std::shared_ptr<engines::LazyEngines>& engines() const { return engines_; }
  [[nodiscard]] std::string db_version() const { return engines_->db_version(); }
  [[nodiscard]] bool engines_were_loaded() const { return engines_->load_attempted(); }
  [[nodiscard]] std::optional<std::string> engines_load_failure() const {
    return engines_->load_error();
  }
  [[nodiscard]] const filters::FileFilter& file_filter() const { return file_filter_; }
  [[nodiscard]] finder::Finder& finder() { return finder_; }
  [[nodiscard]] const std::shared_ptr<decision_stats::LockedDecisionStats>& decision_stats() const {
    return decision_stats_;
  }
  // Whether the scan collects decision statistics: the file contexts the
  // scan makes record decision rows only then.
  [[nodiscard]] bool collects_decision_stats() const { return decision_stats_ != nullptr; }
  [[nodiscard]] const ContentScanner& content_scanner() const { return *content_; }
  [[nodiscard]] ContentScanner& content_scanner() { return *content_; }
  [[nodiscard]] const std::shared_ptr<const filters::CorvaneFilter>& corvane_filter() const {
    return corvane_filter_;
  }
  [[nodiscard]] const InlineVerifyAggregateStats& inline_verify_stats() const {
    return *inline_verify_stats_;
  }
  [[nodiscard]] const std::vector<std::filesystem::path>& scan_roots() const { return scan_roots_; }
  [[nodiscard]] const std::vector<std::filesystem::path>& canonical_roots() const {
    return canonical_roots_;
  }
  [[nodiscard]] const FileGate& file_gate() const { return *gate_; }
  [[nodiscard]] const CloudSlots& cloud() const { return cloud_; }
  // The cloud state a job changes (cached clients, cloud-only usage and
  // scan id), each part behind its own mutex.
  [[nodiscard]] CloudSlots& cloud() { return cloud_; }
  [[nodiscard]] bool has_cloud_scanner() const { return cloud_.hash_lookup != nullptr; }

  // Failures that end a scan; the first one recorded of each stays.
  [[nodiscard]] std::optional<std::string> scan_list_failure() const;
  void set_scan_list_failure(std::string text);
  [[nodiscard]] std::optional<std::string> scan_pool_failure() const;
  void set_scan_pool_failure(std::string text);

  // The I/O pacer's clock for later scans; null is the system clock.
  [[nodiscard]] const std::shared_ptr<io_pacer::Clock>& io_pacer_clock() const {
    return io_pacer_clock_;
  }
  void set_io_pacer_clock_for_tests(std::shared_ptr<io_pacer::Clock> clock) {
    io_pacer_clock_ = std::move(clock);
  }
  // Replaces the content stage with one over an empty preloaded engine set,
  // no whitelist and an empty ignore list (the content-views run).
  void use_empty_engines();

 private:
  ScanSession() = default;
  // The hash-lookup client and hash-verdict reporting of a session with a
  // server identity.
  void set_up_cloud_lookup(const config::ScanConfig& config);
  void build_stage_context();

  // Fields, in release order.
  utils::sys::Env* env_ = nullptr;
  std::shared_ptr<const config::ScanConfig> config_;
  std::shared_ptr<engines::LazyEngines> engines_;
  filters::FileFilter file_filter_{false};
  finder::Finder finder_{filters::FileFilter(false)};
  std::shared_ptr<decision_stats::LockedDecisionStats> decision_stats_;
  filters::SmartFilter smart_filter_;
  std::shared_ptr<const filters::CorvaneFilter> corvane_filter_;
  std::shared_ptr<InlineVerifyAggregateStats> inline_verify_stats_;
  std::vector<std::filesystem::path> scan_roots_;
  std::vector<std::filesystem::path> canonical_roots_;
  std::shared_ptr<const FileGate> gate_;
  CloudSlots cloud_;
  mutable std::mutex failure_mutex_;
  std::optional<std::string> scan_list_error_;
  std::optional<std::string> scan_pool_error_;
  std::shared_ptr<io_pacer::Clock> io_pacer_clock_;
  // The content stage: it shares the configuration, the engine set and the
  // inline-verify totals, and owns the whitelist, the ignore list and the
  // pipeline's services.
  std::unique_ptr<ContentScanner> content_;
  std::unique_ptr<FileStageContext> stage_;
};

}  // namespace tarnwick::scanner
