// File-list scanning over the session's stages: entries, the file filter,
// the hash lookup, the cloud-only service and the local scan, in one pass on
// the calling thread.
//
// Opening. Every file the local scan reaches is opened once, before its
// scan, and the descriptor is kept on its entry for the prescan to duplicate;
// so a path that is gone, a directory, a FIFO or a link the gate refuses is a
// scan error of the job even where the prescan would not have read the file.
// With the caller's opener the descriptor it returns is the only one ever
// made for that path: in cloud mode 0 it is opened when the local scan
// reaches it (one descriptor held at a time); in modes 1 and 2 when the
// entries are made, since the lookup hashes it first (one descriptor per
// listed file is then held until that file has been scanned or settled).
#include "scanner/file_list_scan.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

#include "allocator_runtime/allocator_runtime.hpp"
#include "cloudonly/cloudonly.hpp"
#include "feature_flags/feature_flags.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "hash_verdicts/reporter.hpp"
#include "mu_plugins/mu_plugins.hpp"
#include "scanner/cloud_only_activation.hpp"
#include "scanner/cloud_only_stage.hpp"
#include "scanner/file_context.hpp"
#include "scanner/hash_lookup_stage.hpp"
#include "scanner/prescan.hpp"
#include "scanner/scan_session.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";
constexpr std::string_view kCloudOnlyFlag = "cloud_only_scan";
// Pending hash verdicts older than this are sent before a job starts.
constexpr std::chrono::seconds kVerdictFlushAge{300};

std::string shown(std::string_view path) { return utils::debug_quote(path); }

// A listed path's entry from its metadata (links followed); anything but a
// regular file is refused here, before any stage looks at it.
utils::Result<finder::FileEntry> stat_entry(utils::sys::Env& env, const std::string& path) {
  struct stat st {};
  if (env.stat(path.c_str(), &st) != 0) {
    const int err = errno;
    // A path longer than one call takes: the entry's own walk reads it.
    if (err == ENAMETOOLONG) return finder::FileEntry::from_path_no_fd(path);
    return utils::fail(utils::os_error_text(err));
  }
  if (!S_ISREG(st.st_mode)) return utils::fail("not a regular file");
  return finder::FileEntry::from_stat(path, st);
}

// A listed path opened by the caller's opener: the entry describes the
// descriptor it returned and keeps it.
utils::Result<finder::FileEntry> opener_entry(const FileListOpener& opener,
                                              const std::string& path) {
  auto opened = opener(path);
  if (!opened) return std::unexpected(std::move(opened).error());
  finder::FileEntry entry = finder::FileEntry::from_stat(path, opened->st());
  entry.keep_opened(std::move(*opened), {});
  return entry;
}

// Opens an entry through the gate, unless it already keeps a descriptor.
utils::Status open_through_gate(const FileGate& gate, finder::FileEntry& entry) {
  if (entry.file()) return {};
  auto opened = gate.open(entry);
  if (!opened) return std::unexpected(std::move(opened).error().error);
  entry.keep_opened(std::move(*opened), {});
  return {};
}

// The file filter of cloud modes 1 and 2: size range (the mu-plugins rule
// may admit a larger file) and every path rule.
bool filter_admits(const filters::FileFilter& filter, const finder::FileEntry& entry) {
  const uint64_t size = entry.size();
  if (size == 0 || size < filter.min_size()) return false;
  if (!mu_plugins::admits(entry.path(), size, filter.max_size())) return false;
  return filter.non_size_reason(entry.path()) == filters::FilterReason::Pass;
}

HashLookupInputs lookup_inputs(ScanSession& session, CloudSlots::GuardedCloudScanner& guarded) {
  const FileStageContext& stage = session.file_context();
  const config::ScanConfig& config = session.config();
  HashLookupInputs in;
  in.client = &guarded.client;
  in.client_mutex = &guarded.mutex;
  in.gate = &stage.gate;
  in.report_path = [&stage](const std::string& path) { return stage.report_path(path); };
  in.ignore_hashes = &session.content_scanner().ignore_hashes();
  in.rapid = nullptr;  // no rapid-scan store behind a file list
  in.max_size = config.max_size;
  in.cloudscan_size = config.cloudscan_size;
  in.cloudscan_max_elf_size = config.cloudscan_max_elf_size;
  in.clock = &session.env();
  return in;
}

// What the hash lookup of a job settled.
struct LookupStep {
  bool ran = false;
  bool complete = false;
};

LookupStep hash_lookup(ScanSession& session, const std::vector<finder::FileEntry>& entries,
                       ScanResult& result, cloudscan::PathSet& handled) {
  const std::shared_ptr<CloudSlots::GuardedCloudScanner> guarded = session.cloud().hash_lookup;
  if (!guarded) return {};
  std::unique_lock lock(guarded->mutex);
  if (guarded->client.disabled()) {
    lock.unlock();
    TW_DEBUG("CloudScan disabled (backoff active), skipping for scan_files ({} files)",
             entries.size());
    result.cas_batches_skipped += 1;
    result.cas_files_unanswered += entries.size();
    result.cas_incomplete = true;
    return {};
  }
  TW_INFO("Cloud-assisted scanning enabled for scan_files ({} files)", entries.size());
  cloudonly::CloudOnlyFunnel routing;  // the job's funnel is made by the cloud-only step
  const bool incomplete_before = result.cas_incomplete;
  result.cas_incomplete = false;
  const HashLookupOutcome out =
      hash_lookup_stage(lookup_inputs(session, *guarded), entries, result, routing);
  lock.unlock();
  const bool incomplete = result.cas_incomplete;
  result.cas_incomplete = incomplete || incomplete_before;
  if (incomplete) TW_INFO("Cloud-only skipped for this job: CAS did not answer for part of the batch");
  // White answers for files changed since they were hashed are not among
  // the settled ones: those files are scanned locally.
  for (const auto& e : out.settled) handled.insert(e.path());
  const uint64_t detected = out.settled.size() - out.settled_white;
  const uint64_t remaining = entries.size() > handled.size() ? entries.size() - handled.size() : 0;
  TW_INFO("CloudScan: {} handled ({} white, {} detected), {} remaining for local scan",
          handled.size(), out.settled_white, detected, remaining);
  return LookupStep{true, !incomplete};
}

// The cloud-only service's part of a job (cloud mode 2 after a complete
// lookup answer): the entries no lookup answer settled and within the cloud
// size limits go to the service; the files it settles join `handled`, and
// its detections are returned for filing before the local scan's. The
// usage and scan id are the session's, carried from job to job. The
// interrupt test may also end the service's waiting: files it did not
// settle are then left to the local scan, which stops before them.
std::vector<Detection> cloud_only_service(ScanSession& session, const FileStageContext& stage,
                                          const std::vector<finder::FileEntry>& entries,
                                          cloudscan::PathSet& handled,
                                          const InterruptTest& interrupt, PerfTimings& timings) {
  CloudSlots& slots = session.cloud();
  const std::shared_ptr<cloudonly::CloudOnlyClient> client =
      cloud_only_client(slots, session.config(), default_cloud_only_inputs(), session.env());
  if (!client) return {};
  const config::ScanConfig& config = session.config();
  const uint64_t larger = std::max(config.cloudscan_size, config.cloudscan_max_elf_size);
  cloudonly::CloudOnlyFunnel funnel;
  funnel.walked = entries.size();
  funnel.resolved_cas = handled.size();
  std::vector<finder::FileEntry> candidates;
  for (const auto& e : entries) {
    if (handled.contains(e.path())) continue;
    if (e.size() > larger) {
      ++funnel.residue_oversize;
      continue;
    }
    ++funnel.residue_cloud_unknown;
    candidates.push_back(e);
  }
  const std::chrono::nanoseconds deadline =
      client->clock().monotonic() +
      std::chrono::duration_cast<std::chrono::nanoseconds>(client->deadline());
  CloudOnlyUsage usage;
  {
    std::lock_guard lock(slots.cloud_only_usage_mutex);
    usage = slots.cloud_only_usage;
  }
  std::shared_ptr<cloudonly::ScanHandle> scan;
  {
    std::lock_guard lock(slots.cloud_only_scan_id_mutex);
    scan = slots.cloud_only_scan_id;
  }
  if (!scan) return {};
  const std::function<bool()> stop = [&interrupt] { return interrupt && interrupt(); };
  CloudOnlyStageResult out = cloud_only_stage(stage, std::move(candidates), *client, *scan,
                                              deadline, funnel, stop, usage);
  {
    std::lock_guard lock(slots.cloud_only_usage_mutex);
    slots.cloud_only_usage = usage;
  }
  for (const auto& e : out.finished) handled.insert(e.path());
  timings += out.context.timings;
  // Fallback entries are scanned by the local scan like every entry outside
  // `handled`; decided records are dropped, there is no rapid-scan store.
  funnel.log_summary();
  return std::move(out.detections);
}

bool is_engines_unavailable(const utils::Error& error) {
  static const std::string prefix = engines::engines_unavailable_text("");
  for (const auto& m : error.chain()) {
    if (std::string_view(m).starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

uint8_t resident_pipeline_mode(ScanSession& session, bool allow_cloud) {
  const config::ScanConfig& config = session.config();
  const auto flag =
      feature_flags::read_flag_with_params_from(feature_flags::flags_path(), kCloudOnlyFlag, false);
  const auto decision = cloudonly::decide_cloud_only_activation(
      flag.enabled, flag.params, config.cloud_only_scan_url, config.cloud_token);
  const bool enabled = decision.kind == cloudonly::CloudOnlyActivation::Kind::Enabled;
  CloudSlots& cloud = session.cloud();
  if (!enabled) release_cloud_only_client(cloud);
  {
    std::lock_guard lock(cloud.cloud_only_usage_mutex);
    cloud.cloud_only_usage = {};
  }
  auto id = std::make_shared<cloudonly::ScanHandle>(cloudonly::random_scan_id(session.env()));
  {
    std::lock_guard lock(cloud.cloud_only_scan_id_mutex);
    cloud.cloud_only_scan_id = std::move(id);
  }
  // Without a server identity there is no cloud to ask: local scan only.
  if (!allow_cloud || !config.cloud_token) return 0;
  return enabled ? 2 : 1;
}

utils::Result<ScanResult> scan_files_with_interrupt_cloud_mode(
    ScanSession& session, const std::vector<std::string>& files, const InterruptTest& interrupt,
    uint8_t cloud_mode, std::optional<uint64_t> size_override, const FileListOpener* opener) {
  utils::sys::Env& env = session.env();
  // The gate keeps directories while the list is scanned, none after it.
  struct ReleaseDirectories {
    const FileGate& gate;
    ~ReleaseDirectories() { gate.release_directories(); }
  } release{session.file_context().gate};
  session.content_scanner().ignore_hashes().maybe_reload();
  const std::chrono::nanoseconds started = env.monotonic();
  ScanResult result;
  result.db_version = session.db_version();
  const auto elapsed = [&] {
    return std::chrono::duration_cast<Duration>(env.monotonic() - started);
  };
  const auto stop_now = [&] { return interrupt && interrupt(); };

  hash_verdicts::refresh_gate_from(feature_flags::flags_path());
  if (const auto reporter = hash_verdicts::current()) reporter->flush_older_than(kVerdictFlushAge);

  // Entries, in list order. With an opener and no lookup the files are
  // opened only when the local scan reaches them.
  const bool deferred = opener != nullptr && cloud_mode == 0;
  std::vector<finder::FileEntry> entries;
  if (!deferred) {
    entries.reserve(files.size());
    for (const std::string& path : files) {
      auto entry = opener != nullptr ? opener_entry(*opener, path) : stat_entry(env, path);
      if (!entry) {
        TW_DEBUG("Failed to create FileEntry for {}: {}", shown(path), entry.error().message());
        result.errors.push_back(ScanError{path, entry.error().full()});
        continue;
      }
      entries.push_back(std::move(*entry));
    }
  }

  if (cloud_mode != 0) {
    const size_t before = entries.size();
    std::erase_if(entries, [&](const finder::FileEntry& e) {
      return !filter_admits(session.file_filter(), e);
    });
    if (entries.size() != before) {
      TW_DEBUG("scan_files_with_interrupt: FileFilter dropped {} of {} files before CAS",
               before - entries.size(), before);
    }
  }

  if (stop_now()) {
    TW_DEBUG("scan_files_with_interrupt: interrupted before CloudScan stage");
    result.interrupted = true;
    result.scan_time = elapsed();
    return result;
  }

  cloudscan::PathSet handled;
  LookupStep lookup;
  if (cloud_mode == 0) {
    TW_DEBUG("Cloud-assisted scanning explicitly disabled for this scan_files invocation ({} files)",
             deferred ? files.size() : entries.size());
  } else {
    lookup = hash_lookup(session, entries, result, handled);
  }

  // The per-file stages, with the size override in a configuration of
  // their own.
  const FileStageContext& base = session.file_context();
  std::optional<config::ScanConfig> overridden;
  std::optional<FileStageContext> overridden_stage;
  if (size_override) {
    overridden.emplace(session.config());
    overridden->oversize_read_cap = *size_override;
    overridden_stage.emplace(FileStageContext{base.env, *overridden, base.gate, base.content,
                                              base.smart_filter, base.host_filter,
                                              base.canonical_report_paths});
  }
  const FileStageContext& stage = overridden_stage ? *overridden_stage : base;
  PerfTimings timings;
  std::vector<Detection> cloud_only_found;
  bool stop_local = false;
  if (cloud_mode == 2 && lookup.ran && lookup.complete) {
    if (stop_now()) {
      stop_local = true;
    } else {
      cloud_only_found = cloud_only_service(session, stage, entries, handled, interrupt, timings);
    }
  }

  const uint64_t allowance = file_memory_allowance(
      allocator_runtime::ALLOCATOR.limit(), allocator_runtime::ALLOCATOR.allocated(), 1);

  const size_t count = deferred ? files.size() : entries.size();
  uint64_t done = 0;
  std::vector<ScanError> local_errors;
  std::vector<Detection> local_found;
  for (size_t i = 0; i < count; ++i) {
    if (stop_local || stop_now()) {
      TW_DEBUG("scan_files_with_interrupt: interrupted after {}/{} files", done, count);
      result.interrupted = true;
      break;
    }
    // The entry leaves the list here, so its descriptor closes once its
    // file is scanned.
    utils::Result<finder::FileEntry> made =
        deferred ? opener_entry(*opener, files[i]) : utils::Result<finder::FileEntry>(std::move(entries[i]));
    if (!made) {
      local_errors.push_back(ScanError{files[i], made.error().full()});
      continue;
    }
    finder::FileEntry entry = std::move(*made);
    if (handled.contains(entry.path())) {
      ++done;
      continue;
    }
    if (auto opened = open_through_gate(stage.gate, entry); !opened) {
      local_errors.push_back(ScanError{entry.path(), opened.error().full()});
      continue;
    }
    FileContext context;
    context.memory_allowance = allowance;
    FileScanResult scanned = scan_discovered_file_guarded(stage, entry, context);
    timings += context.timings;
    local_errors.insert(local_errors.end(), std::make_move_iterator(context.errors.begin()),
                        std::make_move_iterator(context.errors.end()));
    if (!scanned) {
      if (session.engines_load_failure() || is_engines_unavailable(scanned.error())) {
        return std::unexpected(std::move(scanned).error());
      }
      local_errors.push_back(ScanError{entry.path(), scanned.error().full()});
      continue;
    }
    ++done;
    if (*scanned) {
      for (auto& d : **scanned) local_found.push_back(std::move(d));
    }
  }

  result.deobfuscate_time += timings.deobfuscate_time;
  result.scan_time_hs += timings.scan_time_hs;
  result.smart_time_hs += timings.smart_time_hs;
  result.scan_time_preg += timings.scan_time_preg;
  result.smart_time_preg += timings.smart_time_preg;
  result.errors.insert(result.errors.end(), std::make_move_iterator(local_errors.begin()),
                       std::make_move_iterator(local_errors.end()));
  for (auto& d : cloud_only_found) result.add_detection(std::move(d));
  for (auto& d : local_found) result.add_detection(std::move(d));
  result.scan_time = elapsed();
  result.scanned_files = done;
  if (session.engines_were_loaded() && !session.engines_load_failure()) {
    session.inline_verify_stats().report();
  }
  return result;
}

}  // namespace tarnwick::scanner
