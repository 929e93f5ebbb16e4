#pragma once
// The scanner core: one configured `Scanner` per one-shot scan or resident
// process, and the scan of one file or buffer.
//
// What it is for: `Scanner::create` builds everything a scan needs from a
// `ScanConfig` (scan roots, the engine set, file filters and finder,
// whitelist, SHA-256 ignore list, smart and host filters, the cloud clients'
// shared state, and the file gate over the scan roots). `Scanner::scan`
// runs a whole scan; `scan_file` scans one discovered file through the
// prescan gates, opening it once through the gate; `scan_content` scans a
// buffer;
// both end in the content scanner (content_scanner.hpp), which gives at most
// one detection per file: classification, normalisation, whitelist and
// ignore-list exits, the inline-confirmed pass, deobfuscation, extra views,
// and the signature families tried in a fixed order.
//
// Ownership: the scanner owns every field; the shared ones (configuration,
// engine set, whitelist, statistics, filters) are reference counted and also
// held by the scan pool, the finder and the cloud clients. A scanner cannot
// be moved (it holds mutexes and atomics), so `create` hands it out boxed.
//
// Thread-safety: after construction the scanner is read-mostly and shared by
// reference with the scan pool. What changes during a scan is atomic
// (inline-verify counters), behind its own mutex (cloud clients and their
// caches, cloud-only usage and scan id) or a set-once cell (scan-list error).
// What one file's road observes (timings, decision rows, scan errors,
// content views) goes to that file's `FileContext`, owned by the thread
// that scans it; the regex match contexts are per thread. Neither is locked.
//
// Bounds: `scan_content` refuses buffers over `--cloudscan-size`; the
// pipeline deobfuscates at most `kVmMaxContentBytes`, runs the goto fallback
// on at most `kGotoFallbackMaxBytes`, and bounds every regex by the match
// limits of pcre2_utils. No step recurses on content.
//
// Where the member functions live: construction and the small accessors in
// scanner.cpp; the content scanner's pipeline and `scan_content` in
// content_pipeline.cpp; normalisation dispatch in normalize_dispatch.cpp;
// family matching in family_match.cpp; content hashing and ignore-list
// extraction in content_hash.cpp; the obfuscation heuristics in
// heuristics.cpp. The scan driver (set-up, discovery, batches, finishing)
// and the prescan gates are implemented in their own files.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cloudonly/cloudonly.hpp"
#include "cloudscan/cloud_scanner.hpp"
#include "filters/corvane_filter.hpp"
#include "filters/filters.hpp"
#include "filters/smart_filter.hpp"
#include "progress/progress.hpp"
#include "scanner/config/config.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/detection.hpp"
#include "scanner/engines/engines.hpp"
#include "scanner/content_scanner.hpp"
#include "scanner/file_context.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/finder/finder.hpp"
#include "scanner/io_pacer/io_pacer.hpp"
#include "scanner/result/result.hpp"
#include "scanner/scan_list/scan_list.hpp"
#include "signatures/compiled_signature.hpp"
#include "signatures/signatures.hpp"
#include "utils/digest.hpp"
#include "utils/error.hpp"
#include "utils/unique_fd.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::cis {
class CisClient;
}

namespace tarnwick::scanner {

struct PipelineHooks;

// ---- Shared per-file types ------------------------------------------------

// The stages of one file's road have their own headers: the file gate that
// opens each file once (file_gate.hpp), the content scanner's contract and
// bounds (content_scanner.hpp) and the per-file context the stages fill
// (file_context.hpp).

using engines::EngineLoad;
// TARNWICK_LAZY_ENGINES, then the configuration's setting, then whether the
// cloud-only service would be active. `env_value` is the variable's value
// (none when unset); the flag file is read only when the first two do not
// decide.
EngineLoad resolve_engine_load(const config::ScanConfig& config,
                               const std::optional<std::string>& env_value,
                               const std::filesystem::path& flags_file);

// Name of the heuristic detection of an ELF executable, whether it was
// scanned (prescan) or too big to scan (discovery).
inline constexpr std::string_view kHeuristicElfName = "SMW-HEUR-ELF";

// A detection reported from a file's hashes alone (ELF heuristics, the
// oversize mu-plugin rule): no signature, offset or length (prescan.cpp).
[[nodiscard]] Detection heuristic_detection(std::string report_path, std::string_view name,
                                            const utils::DualDigest& digest, int64_t mtime,
                                            int64_t ctime, DetectionCategory category);

// Result of the bounded read of a discovered file.
struct BoundedRead {
  std::string bytes;  // at most the cap
  bool complete = false;
  uint64_t actual_size = 0;
};

// Each scanning thread reuses the buffer of its last file read for the next
// one while the buffer holds at most this much; a larger one is released once
// its file is scanned, so a thread keeps no more than this between files.
inline constexpr size_t kKeptReadBufferBytes = 1'048'576;
// Hands a file's read buffer back to the calling thread for its next read
// (released instead when over kKeptReadBufferBytes); what the thread keeps,
// in bytes of capacity.
void give_back_read_buffer(std::string&& bytes);
size_t kept_read_buffer_capacity();

// Outcome of the prescan gates of one file.
struct PrescanSkip {
  bool smart_skipped = false;
};
struct PrescanDetections {
  std::vector<Detection> detections;
};
struct PrescanFailed {
  utils::Error error;
};
struct PrescanContent {
  std::string bytes;
  std::string extension;  // lower case; empty when none or not UTF-8
  uint64_t actual_size = 0;
  bool esus_only = false;
};
using PrescanOutcome = std::variant<PrescanSkip, PrescanDetections, PrescanFailed, PrescanContent>;

// Ascending indexes into one compiled signature list: the prefilter's
// candidates for that family.
using CandidateIndexes = std::vector<size_t>;

// ---- Content hashing and small classifiers (content_hash.cpp) ------------

// SHA-1 stored in a detection: plain for ELF content, else over the
// normalised text with only bytes 0x21..0x7F kept.
std::string compute_sha1(std::string_view content);
// SHA-1 looked up in the whitelist for a text file: comments stripped
// before a real __halt_compiler, the tail kept unchanged.
std::string whitelist_text_hash(std::string_view content);
std::array<uint8_t, 32> sha256_bytes(std::string_view content);
std::string sha256_hex(std::string_view content);
// The hash when present and non-empty, else "" after a warning.
std::string sha256_or_warn(const std::optional<std::string>& hash, std::string_view path,
                           std::string_view context);
// Paths under /var/spool/cron (ASCII case ignored); false for non-UTF-8
// (the cron family's rule, `filters::cron_family_applies`).
bool is_crontab_file(std::string_view path);
// Fonts, media and wasm: never scanned. `extension` is lower case.
bool is_pure_binary_extension(std::string_view extension);

// Records the decision rows and hash verdicts of a file that the
// inline-confirmed pass flagged (content_pipeline.cpp).
void record_iv_observations(FileContext& ctx, std::string_view path, std::string_view content,
                            uint64_t normalised_len, const Detection& detection,
                            std::optional<bool> raw_hit);

// The order class of a path's extension within a batch (0 PHP .. 5 none).
uint8_t ext_order(std::string_view path);

class Scanner {
 public:
  // ---- Construction (scanner.cpp) ----
  [[nodiscard]] static utils::Result<std::unique_ptr<Scanner>> create(config::ScanConfig config);
  // As `create`, then an empty preloaded engine set, no whitelist and an
  // empty ignore list: a scanner that only records content views.
  [[nodiscard]] static utils::Result<std::unique_ptr<Scanner>> create_for_content_views(
      config::ScanConfig config);

  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;
  ~Scanner();

  // ---- Accessors (scanner.cpp) ----
  [[nodiscard]] std::string db_version() const;
  [[nodiscard]] bool engines_were_loaded() const;
  [[nodiscard]] std::optional<std::string> engines_load_failure() const;
  [[nodiscard]] std::optional<std::string> scan_list_failure() const;
  // Records the scan-list read-back failure; the first one recorded stays.
  void set_scan_list_failure(std::string text);
  // The scan pool of the last scan could not be created (the scan ran no
  // file); the caller makes a failed scan of it. The first one recorded
  // stays.
  [[nodiscard]] std::optional<std::string> scan_pool_failure() const;
  void set_scan_pool_failure(std::string text);
  // The path a detection of `path` reports: the canonical path when links
  // are followed or the run is detached, else `path` itself.
  [[nodiscard]] std::string resolve_report_path(const std::string& path) const;

  [[nodiscard]] const config::ScanConfig& config() const { return *config_; }
  [[nodiscard]] const std::shared_ptr<const config::ScanConfig>& shared_config() const {
    return config_;
  }
  [[nodiscard]] const std::shared_ptr<engines::LazyEngines>& engines() const { return engines_; }
  [[nodiscard]] const filters::FileFilter& file_filter() const { return file_filter_; }
  [[nodiscard]] const finder::Finder& finder() const { return finder_; }
  [[nodiscard]] finder::Finder& finder() { return finder_; }
  [[nodiscard]] const std::shared_ptr<decision_stats::LockedDecisionStats>& decision_stats() const {
    return decision_stats_;
  }
  [[nodiscard]] const whitelist::OptionalWhitelist& whitelist() const {
    return content_->whitelist();
  }
  [[nodiscard]] const whitelist::ReloadableIgnoreHashList& ignore_hashes() const {
    return content_->ignore_hashes();
  }
  // The content stage every file and buffer of this scanner ends in.
  [[nodiscard]] const ContentScanner& content_scanner() const { return *content_; }
  [[nodiscard]] const filters::SmartFilter& smart_filter() const { return smart_filter_; }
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
  [[nodiscard]] bool has_cloud_scanner() const { return cloud_scanner_ != nullptr; }
  [[nodiscard]] bool collects_decision_stats() const { return decision_stats_ != nullptr; }

  // Test seams: replace what construction loaded.
  void set_whitelist_for_tests(whitelist::OptionalWhitelist whitelist);
  void set_ignore_hashes_for_tests(whitelist::ReloadableIgnoreHashList list);
  // Replaces the matching and deobfuscation services of the content
  // pipeline (pipeline_hooks.hpp); null restores the build's own.
  void set_pipeline_hooks_for_tests(std::shared_ptr<const PipelineHooks> hooks) {
    content_->set_pipeline_hooks_for_tests(std::move(hooks));
  }
  // The clock and sleep of the I/O pacer of later scans; null restores the
  // system clock.
  void set_io_pacer_clock_for_tests(std::shared_ptr<io_pacer::Clock> clock);
  // Replaces kFileTimeBudget.
  void set_file_time_budget_for_tests(std::chrono::nanoseconds budget) {
    content_->set_file_time_budget_for_tests(budget);
  }
  [[nodiscard]] std::chrono::nanoseconds file_time_budget() const {
    return content_->file_time_budget();
  }

  // ---- The whole scan (scan driver) ----
  // The scan's result, or the engine set's load failure, the scan list's or
  // the scan pool's failure when one ended it (their texts as the getters
  // give them).
  [[nodiscard]] utils::Result<ScanResult> scan();

  // ---- One file or buffer ----
  // Prescan gates, then the content pipeline (prescan files). What the
  // file's road observes goes to `context`; the forms without one drop it.
  [[nodiscard]] FileScanResult scan_file(const finder::FileEntry& entry,
                                         const config::ScanConfig& config,
                                         FileContext& context) const;
  [[nodiscard]] FileScanResult scan_file(const finder::FileEntry& entry,
                                         const config::ScanConfig& config) const;
  [[nodiscard]] PrescanOutcome prescan_file(const finder::FileEntry& entry,
                                            const config::ScanConfig& config,
                                            FileContext& context) const;
  [[nodiscard]] PrescanOutcome prescan_file(const finder::FileEntry& entry,
                                            const config::ScanConfig& config) const;
  // `scan_file` with an internal fault (an escaped exception) turned into a
  // failed file; what the scan pool and the scanning thread call.
  [[nodiscard]] FileScanResult scan_file_guarded(const finder::FileEntry& entry,
                                                 FileContext& context) const;
  // The gate through which every discovered file is opened (once).
  [[nodiscard]] const FileGate& file_gate() const { return *gate_; }
  [[nodiscard]] utils::Result<utils::UniqueFd> open_file_entry(const finder::FileEntry& entry) const;
  [[nodiscard]] utils::Result<BoundedRead> read_file_entry_bounded(const finder::FileEntry& entry,
                                                                   uint64_t cap) const;
  // A buffer with no file behind it (content_pipeline.cpp): empty or over
  // `--cloudscan-size` gives no list.
  [[nodiscard]] FileScanResult scan_content(std::string_view content, std::string_view path,
                                            std::string_view extension) const;
  // The same, with what the road observes (content views when asked for)
  // going to `context`.
  [[nodiscard]] FileScanResult scan_content(std::string_view content, std::string_view path,
                                            std::string_view extension,
                                            FileContext& context) const;

  // Moves detections whose SHA-256 is on the ignore list out of
  // `detections`; returns them re-filed as IgnoredByHash (content_hash.cpp).
  std::vector<Detection> extract_ignored(std::vector<Detection>& detections) const;

  // ---- Normalisation dispatch (normalize_dispatch.cpp) ----
  [[nodiscard]] static std::string normalize_content_with_hints(std::string_view content,
                                                                bool deobfuscated, bool php,
                                                                bool html);

  // ---- Obfuscation heuristics (heuristics.cpp) ----
  [[nodiscard]] static bool looks_like_obfuscated_php(std::string_view content);
  [[nodiscard]] static bool is_ioncube_or_binary(std::string_view content);
  [[nodiscard]] static bool has_case_insensitive_create_function(std::string_view content);
  [[nodiscard]] static bool has_preg_replace_e(std::string_view content);
  [[nodiscard]] static bool has_sourcecop_pattern(std::string_view content);
  [[nodiscard]] static bool has_dropper_pattern(std::string_view content);
  [[nodiscard]] static bool has_string_built_eval(std::string_view content);
  [[nodiscard]] static bool has_concat_function_call(std::string_view content);

  // ---- Signature matching by family (family_match.cpp) ----
  // Each family check walks its compiled list of `db` (the engine set's
  // database) with the calling thread's signature match context; adware and
  // phishing always run the whole list.
  using SignatureList = std::vector<signatures::CompiledSignature>;
  // A family check stops (finding nothing more) once this time has passed;
  // the clock is read between signatures.
  using Deadline = std::chrono::steady_clock::time_point;
  static constexpr Deadline kNoDeadline = Deadline::max();
  using DetectionResult = utils::Result<std::optional<Detection>>;
  static DetectionResult check_php_malware_first(std::string_view view,
                                                 const signatures::SignatureDatabase& db,
                                                 const CandidateIndexes* candidates,
      Deadline deadline = kNoDeadline);
  static DetectionResult check_js_malware_first(std::string_view view,
                                                const signatures::SignatureDatabase& db,
                                                const CandidateIndexes* candidates,
      Deadline deadline = kNoDeadline);
  static DetectionResult check_adware_first(std::string_view view,
                                            const signatures::SignatureDatabase& db,
      Deadline deadline = kNoDeadline);
  static DetectionResult check_phishing_first(std::string_view view,
                                              const signatures::SignatureDatabase& db,
      Deadline deadline = kNoDeadline);
  static DetectionResult check_suspicious_first(std::string_view view,
                                                const signatures::SignatureDatabase& db,
                                                const CandidateIndexes* candidates,
      Deadline deadline = kNoDeadline);
  static DetectionResult check_cron_first(std::string_view view,
                                          const signatures::SignatureDatabase& db,
                                          const CandidateIndexes* candidates,
      Deadline deadline = kNoDeadline);
  // The first signature of `list` (over `candidates` when given) that
  // matches, with its category or the override.
  static DetectionResult check_signatures_first_ctx(
      std::string_view view, const SignatureList& list, const CandidateIndexes* candidates,
      std::optional<DetectionCategory> category_override, const signatures::SignatureDatabase& db,
      pcre2_utils::Pcre2MatchContext& ctx,
      Deadline deadline = kNoDeadline);
  // Searches again after a match that an exception covers, shared by the
  // signatures tried on one view. A restart searches the rest of the view
  // again, so hostile text (a long match covered at every start) would make
  // them quadratic; past the budget the view is judged on the matches found
  // so far (a covered match stays covered) and one debug line says so.
  struct RestartBudget {
    explicit RestartBudget(size_t view_size);
    size_t restarts_left;       // from kMaxExceptionRestarts
    size_t search_bytes_left;   // bytes the restarted searches may cover
    size_t restarts = 0;        // restarts made
    bool spent = false;         // a restart was refused
  };
  // One signature over one view: the first match no exception of `db`
  // covers, named through `db`'s name table for merged members. Without a
  // budget, the call has one of its own.
  static std::optional<Detection> match_signature_with_offset_ctx(
      std::string_view view, const signatures::CompiledSignature& signature,
      const signatures::SignatureDatabase& db, pcre2_utils::Pcre2MatchContext& ctx,
      RestartBudget* budget = nullptr);
  // Whether an exception signature of `db` matches the window around a
  // match at `start` (from start - 10, 70 bytes, clamped to the view).
  // Exception runs that fail (a match or depth limit) are counted into
  // `failed_runs` when given.
  static bool exception_covers(std::string_view view, size_t start,
                               const signatures::SignatureDatabase& db,
                               pcre2_utils::Pcre2MatchContext& ctx,
                               size_t* failed_runs = nullptr);

 private:
  Scanner() = default;

  // ---- Fields, in release order (construction in scanner.cpp) ----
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
  struct GuardedCloudScanner {
    std::mutex mutex;
    cloudscan::CloudScanner client;
  };
  std::shared_ptr<GuardedCloudScanner> cloud_scanner_;
  std::mutex cis_client_mutex_;
  std::shared_ptr<cis::CisClient> cis_client_;
  std::mutex cloud_only_client_mutex_;
  std::optional<std::pair<std::string, std::shared_ptr<cloudonly::CloudOnlyClient>>>
      cloud_only_client_;
  std::shared_ptr<cloudonly::BreakerState> cloud_only_breaker_;
  std::shared_ptr<cloudonly::StreamState> cloud_only_stream_;
  std::mutex cloud_only_usage_mutex_;
  std::pair<uint64_t, uint64_t> cloud_only_usage_{0, 0};  // files, bytes
  mutable std::mutex scan_list_error_mutex_;
  std::optional<std::string> scan_list_error_;
  std::optional<std::string> scan_pool_error_;  // under scan_list_error_mutex_
  struct CloudOnlyScanId {
    cloudonly::ScanId id{};
    uint16_t word = 0;
  };
  std::mutex cloud_only_scan_id_mutex_;
  std::shared_ptr<CloudOnlyScanId> cloud_only_scan_id_;
  // The I/O pacer's clock; null is the system clock.
  std::shared_ptr<io_pacer::Clock> io_pacer_clock_;

  // Discovery, batches and finishing, whatever failure they meet.
  ScanResult run_scan();

  // The hash-lookup client and hash-verdict reporting of a scanner with a
  // server identity.
  void set_up_cloud_lookup(const config::ScanConfig& config);

  // The content stage (content_scanner.hpp): it shares the configuration,
  // the engine set and the inline-verify totals, and owns the whitelist, the
  // ignore list and the pipeline's services.
  std::unique_ptr<ContentScanner> content_;

  // ---- Helpers added by the scan driver and prescan (keep below) ----
 public:
  // ---- Scan driver: what set-up and discovery hand to the batch pipeline ----
  // (`scan` is in scan_driver.cpp; the pipeline and finishing use only the
  // public members above.)
  struct DiscoveredScan {
    // The started result: scan path, database version, finder time, total
    // files, merged decision statistics and the oversize-ELF detections.
    ScanResult result;
    // The admitted paths. None when the scan ended during set-up (a listing
    // file that cannot be read): `scan` then returns `result` as it stands.
    std::optional<scan_list::ScanList> scan_list;
    uint64_t files_found = 0;
    // max(min(files found, 5,000), --batch-size); the pipeline takes 0 as 1.
    uint64_t batch_size = 1;
    // When the scan started (the scan time of the result runs from here).
    std::chrono::steady_clock::time_point started{};
    // The hash-verdict reporter's recorded and deduplicated totals when the
    // scan started, when a reporter exists.
    std::optional<std::pair<uint64_t, uint64_t>> hash_verdict_baseline;
    // Added with set-up and discovery: the scan's progress tracker, shared
    // with the pool workers.
    std::shared_ptr<progress::Progress> progress;
    // The scan's I/O pacer, used by the scanning thread alone: armed on the
    // rotational disks of the scan roots, inert for a listing file.
    io_pacer::IoPacer pacer = io_pacer::IoPacer::inert();
  };
  // Set-up and discovery (the scan set-up files). A set-up failure that must
  // fail the run is stored with `set_scan_list_failure` before returning
  // without a scan list.
  [[nodiscard]] DiscoveredScan set_up_and_discover();
};

}  // namespace tarnwick::scanner
