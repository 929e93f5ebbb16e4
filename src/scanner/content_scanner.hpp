#pragma once
// The content scanner: the stage of a file's road after the file gate and
// the prescan, and the whole road of a buffer.
//
// Contract. In: the bytes of one file or buffer (already bounded by the
// read cap or --cloudscan-size), its path, its lower-case extension, the
// hint that only the extended-suspicious check is wanted, and the
// `ReportContext` its detection carries; plus the file's `FileContext`,
// which receives the timings, decision rows and content views. Out: an
// error when the engine set is unavailable, else no detection or exactly
// one (`ContentScanner::scan`, the pipeline in content_pipeline.cpp).
// It never opens or reads a file: the bytes come from the file gate's
// descriptor or from the caller, and it knows nothing of the scan around
// it (roots, discovery, batches, reports).
//
// What it owns: the engine set (built at once or on first need, then kept),
// the whitelist and the SHA-256 ignore list it exits on, and the pipeline's
// services built from the engine set (`PipelineHooks`, built at the first
// file and kept for every later one). One content scanner is built per
// scan session, before its first file, and shared read-only by every scanning
// thread; the inline-verify totals it adds to are atomic.
//
// Bounds: the named sizes below, the output cap of decoding helpers and
// interpreter jobs (the scan's --max-decompress-size), and the match limits
// of pcre2_utils on every regular expression; per file, a memory allowance
// for its views (a share of the budget) and a time budget (each ends the
// file with its own scan error, and the scan goes on); per family check, a
// budget of restarts after exception-covered matches (family_match.hpp). No step recurses on
// content.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scanner/config/config.hpp"
#include "scanner/detection.hpp"
#include "scanner/engines/engines.hpp"
#include "scanner/file_context.hpp"
#include "utils/error.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::scanner {

// The interpreter runs only on texts this small: larger ones take seconds of
// budget for little gain, and the worker copies the content.
inline constexpr size_t kVmMaxContentBytes = 1'048'576;
// The scan error of a file the interpreter gate admitted but no pool slot
// took within the file's time budget.
inline constexpr std::string_view kVmNoSlotError =
    "deobfuscation skipped: no interpreter slot within the file's time budget";
// The second interpreter pass and the goto-unwrapped view run only on texts
// under 100 KiB: both are whole-text rewrites on the scanning thread.
inline constexpr size_t kSecondPassMaxBytes = 102'399;
inline constexpr size_t kGotoViewMaxBytes = 102'400;
// The goto fallback rewrites the whole raw text; past 2 MiB it is not worth
// the time.
inline constexpr size_t kGotoFallbackMaxBytes = 2'097'152;
// Derived texts shorter than this carry no payload worth matching.
inline constexpr size_t kMinUsefulDerivedBytes = 21;
// Each scanning thread's file may hold 1 / (threads + kSpareAllowanceShares)
// of what the memory budget has left when the scan starts; the spare share
// covers the scan's own structures (batches, results, the interpreter pool).
inline constexpr uint64_t kSpareAllowanceShares = 1;
// An inline base64 expansion holds up to this many copies of the content it
// may grow to (the current pass, the next one with its growth slack, the
// result), so its content cap is the room left divided by it.
inline constexpr uint64_t kExpansionCopies = 4;
// The text of the scan error of a file whose views outgrow their allowance.
inline constexpr std::string_view kOverAllowanceError = "file exceeds its memory allowance";

// The per-file allowance for a budget of `limit` bytes with `in_use` spent,
// shared by `threads` scanning threads; 0 (none) without a budget.
uint64_t file_memory_allowance(uint64_t limit, uint64_t in_use, size_t threads);

// Time one file may spend in the content pipeline, checked between its
// stages and between the family rows; past it the file gets a scan error
// naming the stage. The interpreter keeps its own, shorter budgets.
inline constexpr std::chrono::seconds kFileTimeBudget{30};

// What a detection of the content pipeline carries from its caller.
struct ReportContext {
  std::string report_path;
  uint64_t size = 0;
  int64_t mtime = 0;
  int64_t ctime = 0;
};

// No detection list (skipped), or the list (possibly empty).
using FileScanResult = utils::Result<std::optional<std::vector<Detection>>>;

struct PipelineHooks;

// Totals of the inline-confirmed pass over one session's lifetime, updated by
// all scanning threads with relaxed atomic additions.
struct InlineVerifyAggregateStats {
  std::atomic<uint64_t> files_scanned{0};
  std::atomic<uint64_t> hs_matches{0};
  std::atomic<uint64_t> pcre_attempts{0};
  std::atomic<uint64_t> pcre_confirms{0};
  std::atomic<uint64_t> files_with_detections{0};
  std::atomic<uint64_t> files_without_hs_match{0};
  std::atomic<uint64_t> raw_scans_skipped{0};

  // Logs the totals at the end of a scan (defined with result finishing).
  void report() const;
};

// Records the decision rows and hash verdicts of a file that the
// inline-confirmed pass flagged.
void record_iv_observations(FileContext& ctx, std::string_view path, std::string_view content,
                            uint64_t normalised_len, const Detection& detection,
                            std::optional<bool> raw_hit);

class ContentScanner {
 public:
  // What the stage is built from; each part is shared with the session that
  // builds it (the configuration and engine set also with the scan pool).
  struct Parts {
    std::shared_ptr<const config::ScanConfig> config;
    std::shared_ptr<engines::LazyEngines> engines;
    std::shared_ptr<const whitelist::OptionalWhitelist> whitelist;
    whitelist::ReloadableIgnoreHashList ignore_hashes;
    std::shared_ptr<InlineVerifyAggregateStats> inline_verify_stats;
  };
  explicit ContentScanner(Parts parts);
  ContentScanner(const ContentScanner&) = delete;
  ContentScanner& operator=(const ContentScanner&) = delete;
  ~ContentScanner();

  // The pipeline over one file's or buffer's bytes (see the contract above).
  [[nodiscard]] FileScanResult scan(std::string_view content, std::string_view path,
                                    std::string_view extension, bool esus_only,
                                    const ReportContext& report, FileContext& context) const;

  [[nodiscard]] const config::ScanConfig& config() const { return *config_; }
  [[nodiscard]] const whitelist::OptionalWhitelist& whitelist() const { return *whitelist_; }
  [[nodiscard]] const whitelist::ReloadableIgnoreHashList& ignore_hashes() const {
    return ignore_hashes_;
  }
  [[nodiscard]] std::chrono::nanoseconds file_time_budget() const { return file_time_budget_; }

  // Test seams, called before the first file. Replaces the matching and
  // deobfuscation services (pipeline_hooks.hpp); null restores the build's
  // own.
  void set_pipeline_hooks_for_tests(std::shared_ptr<const PipelineHooks> hooks);
  // Replaces kFileTimeBudget.
  void set_file_time_budget_for_tests(std::chrono::nanoseconds budget) { file_time_budget_ = budget; }
  void set_whitelist_for_tests(whitelist::OptionalWhitelist whitelist);
  void set_ignore_hashes_for_tests(whitelist::ReloadableIgnoreHashList list);

 private:
  std::shared_ptr<const config::ScanConfig> config_;
  std::shared_ptr<engines::LazyEngines> engines_;
  std::shared_ptr<const whitelist::OptionalWhitelist> whitelist_;
  whitelist::ReloadableIgnoreHashList ignore_hashes_;
  std::shared_ptr<InlineVerifyAggregateStats> inline_verify_stats_;
  std::chrono::nanoseconds file_time_budget_ = kFileTimeBudget;
  // Built from the engine set at the first file that needs them, then kept
  // for every later file; tests may install their own.
  mutable std::atomic<std::shared_ptr<const PipelineHooks>> hooks_;
  [[nodiscard]] std::shared_ptr<const PipelineHooks> pipeline_hooks(
      const engines::EngineSet& set) const;
};

}  // namespace tarnwick::scanner
