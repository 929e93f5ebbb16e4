// One scan of a session: set-up and discovery, the cloud set-up of the
// scan, the batch pipeline and finishing, in that order, on the calling
// thread.
#include "scanner/scan_driver.hpp"

#include <thread>

#include "allocator_runtime/allocator_runtime.hpp"
#include "scanner/cloud_only_activation.hpp"
#include "feature_flags/feature_flags.hpp"
#include "scanner/prescan.hpp"
#include "scanner/rapid_fingerprint.hpp"
#include "scanner/scan_session.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::pipeline {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";
// The cloud-only service of one scan: the client when it is active, with
// the scan's deadline, a fresh scan handle and the usage record at zero.
std::optional<CloudOnlyInputs> cloud_only_set_up(ScanSession& session) {
  CloudSlots& slots = session.cloud();
  auto client =
      cloud_only_client(slots, session.config(), default_cloud_only_inputs(), session.env());
  // The handle and the zeroed usage are stored before the client is checked, so a scan without the
  // service does not leave the values of an earlier scan in the session's slots. Each slot is
  // written under its own mutex, held just for the assignment.
  auto scan = std::make_shared<cloudonly::ScanHandle>(cloudonly::random_scan_id(session.env()));
  {
    std::lock_guard lock(slots.cloud_only_scan_id_mutex);
    slots.cloud_only_scan_id = scan;
  }
  {
    std::lock_guard lock(slots.cloud_only_usage_mutex);
    slots.cloud_only_usage = {};
  }
  if (!client) return std::nullopt;
  CloudOnlyInputs co;
  // An absolute point on the client's monotonic clock: at 100 s with a 30 s allowance it is 130 s.
  // It has to be computed before `client` is moved away below.
  co.deadline = client->clock().monotonic() +
                std::chrono::duration_cast<std::chrono::nanoseconds>(client->deadline());
  co.client = std::move(client);
  co.scan = std::move(scan);
  // A plain pointer into the session, which must outlive these inputs.
  co.stage = &session.file_context();
  return co;
}

// The cloud set-up of one scan: the hash-lookup client (made with the
// scanner), the instant-scan clients (into `cis`), the cloud-only service
// (into `cloud_only`) and the rapid-scan store. Returns the opened store, if
// any: a store that cannot be opened leaves the scan to run in full.
std::optional<rapidscan::RapidAccountScan> cloud_set_up(ScanSession& session,
                                                        std::unique_ptr<CisScanClients>& cis,
                                                        std::optional<CloudOnlyInputs>& cloud_only) {
  const config::ScanConfig& config = session.config();
  if (session.has_cloud_scanner()) TW_INFO("Cloud-assisted scanning enabled");
  CisSetUpInputs cis_in;
  cis_in.flags_file = feature_flags::flags_path();
  cis_in.cloud_instant_scan = config.cloud_instant_scan;
  cis_in.server_id = config.cloud_token;
  cis_in.client_options.env = &session.env();
  cis = set_up_instant_scan(cis_in);
  cloud_only = cloud_only_set_up(session);
  // Both early returns come before `start_state`, so neither leaves the "rapidscan_init" state
  // open. The instant-scan and cloud-only outputs are already filled by then and stay valid
  // without a store.
  if (!config.rapid_account_scan) return std::nullopt;
  if (!config.cloud_token) {
    TW_WARN("RapidScan requires --cloud-assist to be enabled. Disabling RapidScan.");
    return std::nullopt;
  }
  state_tracker::start_state("rapidscan_init");
  rapidscan::RapidScanConfig rc;
  rc.db_path = *config.rapid_account_scan;
  rc.rescan_frequency = config.rapid_scan_rescan_frequency;
  // The lambda captures its own copy of the engines pointer and asks for the signature ids only
  // when called, so setting up the store does not need them yet.
  rc.signatures = rapidscan::LoadedSignatures::lazy(
      [engines = session.engines()] { return engines->signature_ids(); });
  // The larger of the two limits, so the cap covers both kinds of file: 1 MB and 5 MB give 5 MB.
  rc.hash_cap = std::max(config.cloudscan_size, config.cloudscan_max_elf_size);
  rc.mode = config.rescan_mode;
  rc.fingerprint = rapid_verdict_fingerprint(config, session.db_version());
  auto opened = rapidscan::RapidAccountScan::open(std::move(rc));
  std::optional<rapidscan::RapidAccountScan> store;
  // A failed open is only logged. Control still passes through `end_state` below, and the empty
  // optional tells the caller to go on without a store.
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

// Sets up, runs and finishes one scan, with `found.result` carried through all stages. The
// pipeline inputs hold raw pointers and reference captures into `found`, `rapid`, `cis` and the
// session, so these are declared before `batches` and are destroyed after it.
ScanResult run_scan(ScanSession& session) {
  DiscoveredScan found = set_up_and_discover(session);
  // Without a scan list there is nothing to run, and the result goes back as discovery left it.
  // The explicit move is needed because a member of a local object would otherwise be copied on
  // return.
  if (!found.scan_list) return std::move(found.result);
  std::unique_ptr<CisScanClients> cis;
  std::optional<CloudOnlyInputs> cloud_only;
  std::optional<rapidscan::RapidAccountScan> rapid = cloud_set_up(session, cis, cloud_only);
  // Noted now because `cloud_only` is moved into the pipeline inputs before finishing asks whether
  // the service was active.
  const bool has_cloud_only = cloud_only.has_value();

  const config::ScanConfig& config = session.config();
  const FileStageContext& stage = session.file_context();
  // From here on `progress` is never null; the pipeline and the finishing step share the same
  // object.
  std::shared_ptr<progress::Progress> progress =
      found.progress ? found.progress : std::make_shared<progress::Progress>();
  PipelineInputs in;
  in.env = &session.env();
  // `hardware_concurrency` may return 0 when the number is unknown; the floor of 1 keeps that out
  // of the calculation.
  const size_t threads = thread_count_for(config.jobs, config.parallel,
                                          std::max(1u, std::thread::hardware_concurrency()));
  // Worked out once from the allocator's state before the pipeline starts, so every file of this
  // scan gets the same allowance however memory use changes later.
  const uint64_t allowance = file_memory_allowance(
      allocator_runtime::ALLOCATOR.limit(), allocator_runtime::ALLOCATOR.allocated(), threads);
  // The allowance is written into the context before the scan call that receives it. It is
  // captured by value, while `stage` is a reference into the session.
  in.scan_file = [&stage, allowance](const finder::FileEntry& entry, FileContext& context) {
    context.memory_allowance = allowance;
    return scan_discovered_file_guarded(stage, entry, context);
  };
  in.engines_load_failure = [&session] { return session.engines_load_failure(); };
  in.record_scan_list_failure = [&session](std::string text) {
    session.set_scan_list_failure(std::move(text));
  };
  in.record_pool_failure = [&session](std::string text) {
    session.set_scan_pool_failure(std::move(text));
  };
  in.scan_target = config.target_path.native();
  in.threads = threads;
  // Without a cloud scanner `hash_lookup` stays unset, and the slot is not dereferenced.
  if (session.has_cloud_scanner()) {
    const auto& guarded = session.cloud().hash_lookup;
    HashLookupInputs lookup;
    // Client and mutex are passed as a pair because the client is shared through the session;
    // whoever uses the one needs the other.
    lookup.client = &guarded->client;
    lookup.client_mutex = &guarded->mutex;
    lookup.gate = &stage.gate;
    lookup.report_path = [&stage](const std::string& path) { return stage.report_path(path); };
    lookup.ignore_hashes = &session.content_scanner().ignore_hashes();
    // Points into the local optional, as do `in.rapid` and `finish.rapid`, so lookup, pipeline and
    // finishing work on one store. Null means that no store was opened.
    lookup.rapid = rapid ? &*rapid : nullptr;
    lookup.max_size = config.max_size;
    lookup.cloudscan_size = config.cloudscan_size;
    lookup.cloudscan_max_elf_size = config.cloudscan_max_elf_size;
    lookup.clock = &session.env();
    lookup.collect_decisions = session.collects_decision_stats();
    in.hash_lookup = std::move(lookup);
  }
  in.shm = config.shm_progress;
  in.progress = progress;
  // Refers to the pacer inside `found` instead of copying it, so finishing later receives the same
  // object that the batches have driven.
  in.pace = [&pacer = found.pacer] { pacer.pace(); };
  in.collect_decisions = session.collects_decision_stats();
  if (rapid) {
    in.rapid = &*rapid;
    in.rapid_settings.report_path = [&stage](const std::string& path) {
      return stage.report_path(path);
    };
    in.rapid_settings.gate = &stage.gate;
    // Reads for the store go through the same gate as the file stage, with the limit chosen by the
    // caller at each call.
    in.rapid_settings.read_bounded = [&stage](const finder::FileEntry& entry, uint64_t cap) {
      return read_file_entry_bounded(stage.gate, entry, cap);
    };
    in.rapid_settings.max_size = config.max_size;
    in.rapid_settings.follow_symlinks = config.follow_symlinks;
  }
  in.cloud_only = std::move(cloud_only);

  // `cis` itself must be non-null here even when instant scan is off; only its `main` client may
  // be absent. In that case the hand-off stays empty.
  if (cis->main) {
    in.cis_hand_off = [clients = cis.get(), &stage](const finder::FileEntry& entry,
                                                    const std::vector<Detection>& detections) {
      hand_off_to_cis(*clients, stage.gate, entry, detections);
    };
  }

  // Releasing per cycle keeps directories from piling up in the gate over a long scan.
  in.end_cycle = [&stage] { stage.gate.release_directories(); };

  // `in` is moved from here on, so every input has to be set above this line.
  BatchPipeline batches(std::move(in), found.result, found.files_found, found.batch_size);
  // The dereference relies on the early return above, which has ruled out an absent scan list. The
  // list is consumed by the run.
  auto reader = batches.run(std::move(*found.scan_list));
  // A pipeline stopped before its last cycle may still keep some.
  stage.gate.release_directories();
  // With no reader there are no batches to finish from, so `finish_scan` is skipped and the result
  // is returned with what it holds so far.
  if (!reader) return std::move(found.result);

  FinishInputs finish;
  finish.session = &session;
  finish.batches = &*reader;
  // Taken after `run` has returned, so the counters cover the whole run.
  finish.counters = batches.counters();
  finish.files_found = found.files_found;
  finish.started = found.started;
  finish.hash_verdict_baseline = found.hash_verdict_baseline;
  finish.progress = progress;
  finish.pacer = &found.pacer;
  // Finishing borrows the store and the clients by pointer; both live until this function returns,
  // after `finish_scan` is done with them.
  finish.rapid = rapid ? &*rapid : nullptr;
  finish.cloud_only = has_cloud_only;
  finish.cis = cis.get();
  finish_scan(finish, found.result);
  return std::move(found.result);
}

}  // namespace tarnwick::scanner::pipeline
