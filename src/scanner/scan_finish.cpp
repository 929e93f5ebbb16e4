// Finishing a scan: the end of the scanning phase, the instant-scan
// finalisation and result processing, each in its own trace state.
//
// The instant-scan clients are closed here and their verdicts filed as
// cloud-hash detections. No cloud-only client or hash-verdict reporter
// exists in this build, so their steps find nothing to do; the counters
// they would fill stay 0. An open rapid-scan store is finished here: its
// new generation becomes the current one.
#include "hash_verdicts/hash_verdicts.hpp"
#include "scanner/scan_driver.hpp"
#include "shm_progress/shm_progress.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::pipeline {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

void end_scanning_phase(const FinishInputs& in, ScanResult& result) {
  const config::ScanConfig& config = in.session->config();
  if (in.batches != nullptr && in.batches->failure()) {
    const std::string& text = *in.batches->failure();
    TW_ERROR("{}", text);
    in.session->set_scan_list_failure(text);
    result.errors.push_back(ScanError{config.target_path.native(), text});
  }
  if (config.progress_file) (void)in.session->env().unlink(config.progress_file->c_str());
  if (in.progress && in.progress->console_on()) {
    in.progress->display_progress(in.progress->files_total());
    in.progress->end_line();
  }
  if (config.shm_progress) {
    std::lock_guard lock(config.shm_progress->mutex);
    if (auto* block = config.shm_progress->usable()) block->done();
  }
  state_tracker::end_state();
}

void finish_rapid_store(rapidscan::RapidAccountScan& store, const PipelineCounters& counters,
                        ScanResult& result) {
  auto summary = store.finish();
  if (!summary) {
    TW_WARN("Failed to finalize RapidScan database: {}", summary.error().message());
    return;
  }
  TW_INFO("RapidScan complete: {} skipped (cache hit), {} rescanned, {} written",
          counters.cache_hits, summary->rescanned, summary->writes);
  result.rapid_writes = summary->writes;
  result.rapid_hits = summary->hits;
  result.rapid_misses = summary->misses;
  result.rapid_withheld = summary->withheld;
  TW_INFO("RapidScan: {} records withheld, file changed after scan", summary->withheld);
  TW_INFO("RapidScan: {} CAS white verdicts recorded this scan", counters.cas_white_records);
}

void process_result(const FinishInputs& in, ScanResult& result) {
  const config::ScanConfig& config = in.session->config();
  state_tracker::start_state("result_processing");
  result.scan_time = std::chrono::duration_cast<Duration>(
      std::chrono::steady_clock::time_point(in.session->env().monotonic()) - in.started);
  result.scanned_files = in.counters.processed;
  if (in.pacer != nullptr) {
    result.io_paused = in.pacer->paused_total();
    result.io_pause_count = in.pacer->pause_count();
  }
  if (const auto reporter = hash_verdicts::current()) {
    // The reporter's totals run across the process's scans: this scan's
    // share is the growth since it started (0 if a new day reset them).
    const auto since = [](uint64_t now, uint64_t then) { return now > then ? now - then : 0; };
    const auto base = in.hash_verdict_baseline.value_or(std::pair<uint64_t, uint64_t>{0, 0});
    result.hash_verdicts_recorded = since(reporter->verdicts(), base.first);
    result.hash_verdicts_deduped = since(reporter->deduped(), base.second);
  }
  if (result.io_pause_count != 0) {
    TW_INFO("io_pacer: scan paused {:.1f}s across {} episode(s) on disk pressure",
            std::chrono::duration<double>(result.io_paused).count(), result.io_pause_count);
  }
  if (result.cas_incomplete) {
    TW_INFO("CloudScan: {} batches unanswered ({} files fell back to local scanning)",
            result.cas_batches_skipped, result.cas_files_unanswered);
  }
  result.rapid_requested = config.rapid_account_scan.has_value();
  result.rapid_enabled = in.rapid != nullptr;
  if (in.rapid != nullptr) finish_rapid_store(*in.rapid, in.counters, result);
  if (in.session->engines_were_loaded() && !in.session->engines_load_failure()) {
    in.session->inline_verify_stats().report();
  }
  state_tracker::end_state();
  state_tracker::finalize();
}

}  // namespace

void finish_scan(const FinishInputs& in, ScanResult& result) {
  end_scanning_phase(in, result);
  if (in.cis != nullptr) finalize_instant_scan(*in.cis, result, in.session->env());
  process_result(in, result);
}

}  // namespace tarnwick::scanner::pipeline
