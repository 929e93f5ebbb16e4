// `Scanner::scan`: set-up and discovery, the cloud set-up of the scan, the
// batch pipeline and finishing, in that order, on the calling thread.
#include <thread>

#include "allocator_runtime/allocator_runtime.hpp"
#include "scanner/rapid_fingerprint.hpp"
#include "scanner/scan_driver.hpp"
#include "scanner/scanner.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";
// The cloud set-up of one scan. Only the hash-lookup client (made with the
// scanner) and the rapid-scan store can exist; the instant-scan and
// cloud-only services are not part of this build and stay off. Returns the
// opened store, if any: a store that cannot be opened leaves the scan to
// run in full.
std::optional<rapidscan::RapidAccountScan> cloud_set_up(const Scanner& scanner) {
  const config::ScanConfig& config = scanner.config();
  if (scanner.has_cloud_scanner()) TW_INFO("Cloud-assisted scanning enabled");
  if (!config.rapid_account_scan) return std::nullopt;
  if (!config.cloud_token) {
    TW_WARN("RapidScan requires --cloud-assist to be enabled. Disabling RapidScan.");
    return std::nullopt;
  }
  state_tracker::start_state("rapidscan_init");
  rapidscan::RapidScanConfig rc;
  rc.db_path = *config.rapid_account_scan;
  rc.rescan_frequency = config.rapid_scan_rescan_frequency;
  rc.signatures = rapidscan::LoadedSignatures::lazy(
      [engines = scanner.engines()] { return engines->signature_ids(); });
  rc.hash_cap = std::max(config.cloudscan_size, config.cloudscan_max_elf_size);
  rc.mode = config.rescan_mode;
  rc.fingerprint = rapid_verdict_fingerprint(config, scanner.db_version());
  auto opened = rapidscan::RapidAccountScan::open(std::move(rc));
  std::optional<rapidscan::RapidAccountScan> store;
  if (!opened) {
    TW_WARN("Failed to initialize RapidScan: {}. Continuing without caching.",
            opened.error().message());
  } else {
    TW_INFO("RapidScan enabled: db={}, mode={}",
            utils::debug_quote(config.rapid_account_scan->native()), config.rescan_mode.display());
    store.emplace(std::move(*opened));
  }
  state_tracker::end_state();
  return store;
}

}  // namespace

// An internal fault while scanning one file fails that file only: the scan
// of a hostile tree must not end because one input hit a bug.
FileScanResult Scanner::scan_file_guarded(const finder::FileEntry& entry,
                                          FileContext& context) const {
  try {
    return scan_file(entry, *config_, context);
  } catch (...) {
    const std::string text = utils::panic_message(std::current_exception());
    TW_ERROR("Internal error while scanning {}: {}", utils::debug_quote(entry.path()), text);
    return std::unexpected(utils::Error("internal error: " + text));
  }
}

utils::Result<ScanResult> Scanner::scan() {
  ScanResult result = run_scan();
  if (auto failure = engines_load_failure()) return utils::fail(std::move(*failure));
  if (auto failure = scan_list_failure()) return utils::fail(std::move(*failure));
  if (auto failure = scan_pool_failure()) return utils::fail(std::move(*failure));
  return result;
}

ScanResult Scanner::run_scan() {
  DiscoveredScan found = set_up_and_discover();
  if (!found.scan_list) return std::move(found.result);
  std::optional<rapidscan::RapidAccountScan> rapid = cloud_set_up(*this);

  const config::ScanConfig& config = *config_;
  std::shared_ptr<progress::Progress> progress =
      found.progress ? found.progress : std::make_shared<progress::Progress>();
  pipeline::PipelineInputs in;
  const size_t threads = pipeline::thread_count_for(
      config.jobs, config.parallel, std::max(1u, std::thread::hardware_concurrency()));
  const uint64_t allowance = file_memory_allowance(
      allocator_runtime::ALLOCATOR.limit(), allocator_runtime::ALLOCATOR.allocated(), threads);
  in.scan_file = [this, allowance](const finder::FileEntry& entry, FileContext& context) {
    context.memory_allowance = allowance;
    return scan_file_guarded(entry, context);
  };
  in.engines_load_failure = [this] { return engines_load_failure(); };
  in.record_scan_list_failure = [this](std::string text) { set_scan_list_failure(std::move(text)); };
  in.record_pool_failure = [this](std::string text) { set_scan_pool_failure(std::move(text)); };
  in.scan_target = config.target_path.native();
  in.threads = threads;
  in.hash_lookup =
      has_cloud_scanner() ? pipeline::HashLookup::SwitchedOff : pipeline::HashLookup::None;
  in.shm = config.shm_progress;
  in.progress = progress;
  in.pace = [&pacer = found.pacer] { pacer.pace(); };
  in.collect_decisions = collects_decision_stats();
  if (rapid) {
    in.rapid = &*rapid;
    in.rapid_settings.report_path = [this](const std::string& path) {
      return resolve_report_path(path);
    };
    in.rapid_settings.read_bounded = [this](const finder::FileEntry& entry, uint64_t cap) {
      return read_file_entry_bounded(entry, cap);
    };
    in.rapid_settings.max_size = config.max_size;
    in.rapid_settings.follow_symlinks = config.follow_symlinks;
  }

  pipeline::BatchPipeline batches(std::move(in), found.result, found.files_found,
                                  found.batch_size);
  auto reader = batches.run(std::move(*found.scan_list));
  if (!reader) return std::move(found.result);

  pipeline::FinishInputs finish;
  finish.scanner = this;
  finish.batches = &*reader;
  finish.counters = batches.counters();
  finish.files_found = found.files_found;
  finish.started = found.started;
  finish.hash_verdict_baseline = found.hash_verdict_baseline;
  finish.progress = progress;
  finish.pacer = &found.pacer;
  finish.rapid = rapid ? &*rapid : nullptr;
  pipeline::finish_scan(finish, found.result);
  return std::move(found.result);
}

}  // namespace tarnwick::scanner
