/*
 * Runs the resident daemon: it takes job files from an upload and a notify directory, hands them
 * to the matching handler one at a time and removes them when done.
 * run_resident_mode_with_reporter() fixes the order: initialize() prepares directories and loads
 * waiting jobs, run() loops until there is a reason to exit, and shutdown() decides whether the
 * service must be woken again. A job file stays on disk until its job is finished, so work
 * survives a restart. Files that could not be removed or quarantined are remembered by identity,
 * so they neither hold up an idle exit nor cause a re-wake.
 */
#include "resident/daemon.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "allocator_runtime/allocator_runtime.hpp"
#include "archive/archive.hpp"
#include "resident/heap.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident";

constexpr mode_t kResidentDirMode = 0755;
constexpr mode_t kInputDirMode = 0755;
// World-writable with the sticky bit: any local user may drop a job here, but users cannot delete
// or rename each other's files.
constexpr mode_t kUploadDirMode = 01777;
constexpr mode_t kNotifyDirMode = 0700;
constexpr mode_t kOutputDirMode = 0700;

std::string quoted(const std::filesystem::path& path) { return utils::debug_quote(path.native()); }

// Rounds down, as does mb_of_bytes(): 1535 KB shows as 1 MB. Meant for log text; comparisons use
// the KB values.
uint64_t mb_of_kb(uint64_t kb) { return kb >> 10; }
uint64_t mb_of_bytes(uint64_t bytes) { return bytes / (1024 * 1024); }

// Each bound belongs to the tier above it: exactly kMediumTierFromKb is already "medium". The
// label is used for the startup log line.
std::string_view memory_tier(uint64_t effective_kb) {
  if (effective_kb < kMediumTierFromKb) return "small";
  if (effective_kb < kLargeTierFromKb) return "medium";
  return "large";
}

}  // namespace

std::string_view exit_reason_name(ExitReason reason) {
  switch (reason) {
    case ExitReason::StayAliveTimeout: return "StayAliveTimeout";
    case ExitReason::SessionCap: return "SessionCap";
    case ExitReason::MemoryPressure: return "MemoryPressure";
    case ExitReason::ShutdownRequested: return "ShutdownRequested";
  }
  // Reached only by a value outside the enumerators; it keeps the function from ending without a
  // result.
  return "ShutdownRequested";
}

std::expected<NotifyJobResult, ResidentError> process_notify_in_context(
    const Job& job, const ResidentConfig& config, JobScanContext& context, ResidentStats& stats,
    const PreemptionTest& preempt) {
  // Lives in this frame because notify_context points to it; it must stay in place until
  // process_notify_job() returns. Empty when archive scanning is off, and the handler then gets a
  // null pointer.
  std::optional<archive::ZipArchiveScanner> archives;
  if (context.scan_archive) {
    archives.emplace(archive::scanner_port(context.scanner),
                     archive::ArchiveLimits{context.archive_max_size,
                                            context.max_num_files_in_archive,
                                            context.archive_max_folders_count});
  }
  // Stays unset when the context has no route. When set, nullopt from it means the route did not
  // take the files, which is different from a result holding an error.
  NotifyRoutedScan routed;
  if (context.route_job) {
    routed = [&context](const std::vector<std::string>& files, const PreemptionTest& preempted)
        -> std::optional<utils::Result<scanner::ScanResult>> {
      auto scanned = context.route_job(JobType::Notify, files, preempted, nullptr);
      if (!scanned) return std::nullopt;
      return std::move(scanned->result);
    };
  }
  const NotifyJobContext notify_context{*context.scanner, archives ? &*archives : nullptr,
                                        std::move(routed)};
  return process_notify_job(job, config, notify_context, stats, preempt, *context.env);
}

uint64_t vmrss_exit_threshold_kb(uint64_t effective_kb) {
  // An unknown memory size must not read as no memory at all, which would
  // end the daemon at its first memory test.
  if (effective_kb == 0) return kVmrssExitCapKb;
  // Divides before multiplying so that a huge memory size cannot overflow, and adds the
  // remainder's share separately. For 250 KB at 30 percent that is 2 * 30 + 50 * 30 / 100 = 75.
  // The cap bounds the result on large machines.
  return std::min(effective_kb / 100 * kVmrssExitPercent + effective_kb % 100 * kVmrssExitPercent / 100,
                  kVmrssExitCapKb);
}

// parts.env must not be null and must outlive the daemon; the link and trim have defaults, and a
// missing shutdown flag is replaced by a private one. Later members read config_ and not the
// parameter, which has been moved from. Members are initialised in declaration order, so config_,
// env_ and vmrss_threshold_kb_ have to be declared before the members computed from them. The
// pressure floor is provisional until initialize() has measured real memory.
ResidentMode::ResidentMode(ResidentConfig config, JobScanContext context,
                           std::unique_ptr<StatsReporter> reporter,
                           std::shared_ptr<std::atomic<bool>> shutdown_flag, DaemonParts parts)
    : config_(std::move(config)),
      context_(std::move(context)),
      env_(*parts.env),
      link_(parts.link ? std::move(parts.link) : make_service_manager_link()),
      upload_(std::move(parts.upload)),
      notify_(std::move(parts.notify)),
      trim_(parts.trim != nullptr ? parts.trim : allocator_runtime::glibc_malloc_trim),
      poller_(env_),
      stats_(env_.monotonic()),
      ignore_paths_(parts.ignore_paths_file
                        ? whitelist::CachedIgnorePathList(*parts.ignore_paths_file)
                        : whitelist::CachedIgnorePathList()),
      reporter_(std::move(reporter)),
      last_activity_(env_.monotonic()),
      unlink_tracker_(env_.monotonic()),
      shutdown_(shutdown_flag ? std::move(shutdown_flag) : std::make_shared<std::atomic<bool>>(false)),
      upload_dir_(config_.upload_dir()),
      cap_(config_.session_cap),
      vmrss_threshold_kb_(
          vmrss_exit_threshold_kb(effective_memory_kb(config_.memory_limit_mb_override, env_))),
      pressure_floor_kb_(compute_pressure_floor_kb(0, vmrss_threshold_kb_)) {}

void ResidentMode::trim() { trim_(); }

std::expected<void, ResidentError> ResidentMode::initialize() {
  TW_INFO("Initializing resident mode daemon");
  narrow_heap_for_resident();
  const std::pair<std::filesystem::path, mode_t> dirs[] = {
      {config_.resident_dir, kResidentDirMode}, {config_.input_dir(), kInputDirMode},
      {config_.upload_dir(), kUploadDirMode},   {config_.notify_dir(), kNotifyDirMode},
      {config_.output_dir(), kOutputDirMode},
  };
  // The first directory that cannot be secured ends the start, before anything is polled or
  // readiness is announced. The resident directory comes first in the list.
  for (const auto& [dir, mode] : dirs) {
    if (auto made = secure_create_dir(dir, mode, env_); !made) {
      return std::unexpected(ResidentError::initialization(
          fmt::format("Failed to secure directory {}: {}", dir.native(), made.error().text())));
    }
  }
  poller_.add_directory(config_.upload_dir(), JobType::Upload);
  poller_.add_directory(config_.notify_dir(), JobType::Notify);
  // Waiting jobs are queued before readiness is announced.
  load_existing_jobs();
  link_->notify_ready();
  const uint64_t effective = effective_memory_kb(config_.memory_limit_mb_override, env_);
  TW_INFO("RAM-aware defaults: effective_mem={}MB tier={} cap={} stay_alive={}s vmrss_exit={}MB",
          mb_of_kb(effective), memory_tier(effective), cap_, config_.stay_alive,
          mb_of_kb(vmrss_threshold_kb_));
  TW_INFO("Resident mode initialized: upload_dir={}, notify_dir={}, output_dir={}",
          quoted(config_.upload_dir()), quoted(config_.notify_dir()), quoted(config_.output_dir()));
  // Trimming comes before the measurement, so memory freed during startup does not raise the
  // baseline from which the pressure floor is computed.
  trim();
  const uint64_t vmrss = read_vmrss_kb(env_);
  const uint64_t anon = read_anon_rss_kb(env_);
  pressure_floor_kb_ = compute_pressure_floor_kb(anon, vmrss_threshold_kb_);
  const HeapFigures heap = heap_figures();
  TW_INFO(
      "Post-init RSS: {} MB (after trim), anon {} MB, pressure_floor {} MB, heap: arena={} MB, "
      "mmap={} MB, in_use={} MB, free={} MB",
      mb_of_kb(vmrss), mb_of_kb(anon), mb_of_kb(pressure_floor_kb_), mb_of_bytes(heap.arena),
      mb_of_bytes(heap.mmap_alloc), mb_of_bytes(heap.in_use), mb_of_bytes(heap.free_chunks));
  // Restarts the idle clock, so time spent on startup does not count towards the stay-alive limit.
  last_activity_ = env_.monotonic();
  return {};
}

void ResidentMode::load_existing_jobs() {
  poll_jobs(JobType::Upload, true);
  poll_jobs(JobType::Notify, true);
  TW_INFO("Loaded {} existing jobs ({} upload, {} notify)", queue_.size(), queue_.upload_count(),
          queue_.notify_count());
}

// Turns files into queued jobs. run() calls this for a type only when the queue holds no job of
// that type, since the files of queued jobs are still on disk and could be listed again.
void ResidentMode::poll_jobs(JobType type, bool existing) {
  const bool upload = type == JobType::Upload;
  const std::string_view kind = upload ? "upload" : "notify";
  const std::string_view what = existing ? "existing " : "";
  // Declared outside the loop, so one pause allowance serves the whole pass and not each file
  // anew.
  std::chrono::nanoseconds pauses = kMaxPollRetryPause;
  size_t taken = 0;
  uint64_t bytes = 0;
  for (const std::filesystem::path& path : poller_.poll_type(type)) {
    // Tested before a file is taken, so the last job may carry the pass beyond the byte bound.
    // Files left over stay on disk for a later pass.
    if (taken >= kMaxJobsPerPoll || bytes >= kMaxJobBytesPerPoll) break;
    if (upload && !Job(path, JobType::Upload).upload_pid()) {
      // Its handler could only fail, and with the file left in place every
      // later instance would fail on it the same way.
      TW_WARN("Failed to parse {}upload job {}: {}", what, quoted(path),
              "Could not extract PID from upload job filename");
      quarantine_or_remember(path);
      continue;
    }
    auto job = Job::parse_with_pause_budget(path, type, env_, pauses);
    if (!job) {
      // A file still being written is neither quarantined nor remembered as bad, because a later
      // read may succeed.
      if (job.error().deferred) {
        TW_DEBUG("{}{} job {} is still being written; it is read again later", what, kind,
                 quoted(path));
        continue;
      }
      TW_WARN("Failed to parse {}{} job {}: {}", what, kind, quoted(path),
              job.error().error.message());
      quarantine_or_remember(path);
      continue;
    }
    if (existing) {
      TW_DEBUG("Loaded existing {} job: {}", kind, quoted(path));
    } else {
      TW_DEBUG("New {} job: {}", kind, quoted(path));
    }
    // The path now holds a readable job, so an older record of a bad file there no longer applies.
    unprocessable_.erase(path);
    // Set for new uploads and not for those found at startup; preempt_notify() reads it, and
    // process_upload() clears it.
    if (upload && !existing) upload_pending_->exchange(true);
    ++taken;
    bytes += job->source_bytes();
    queue_.push(std::move(*job));
  }
}

// Moving the file away is preferred. Only when that fails is it remembered, so that
// pending_job_files_on_disk() can leave it out.
void ResidentMode::quarantine_or_remember(const std::filesystem::path& path) {
  if (quarantine_bad_job(path, env_)) {
    unprocessable_.erase(path);
    return;
  }
  remember_unprocessable(path);
}

void ResidentMode::remember_unprocessable(const std::filesystem::path& path) {
  // Stores which file was bad, not merely its path, so a new job under the same name counts as
  // work again. Without an identity there is nothing to compare, and an old entry is dropped.
  if (auto identity = FileIdentity::of(path, env_)) {
    unprocessable_.insert_or_assign(path, *identity);
  } else {
    unprocessable_.erase(path);
  }
}

// Counts the job files that still deserve a running daemon. With 3 uploads, 2 notifies and 1
// remembered file that is unchanged, the result is 4. If either directory cannot be read the whole
// count fails, since a partial number could hide waiting work.
std::expected<uint64_t, OsError> ResidentMode::pending_job_files_on_disk() {
  auto uploads = count_job_files(config_.upload_dir(), JobType::Upload, env_);
  if (!uploads) return std::unexpected(uploads.error());
  auto notifies = count_job_files(config_.notify_dir(), JobType::Notify, env_);
  if (!notifies) return std::unexpected(notifies.error());
  uint64_t known_bad = 0;
  for (const auto& [path, identity] : unprocessable_) {
    if (FileIdentity::of(path, env_) == identity) ++known_bad;
  }
  const uint64_t total = *uploads + *notifies;
  // The directories and the identities are read at different moments, so the subtraction is held
  // at 0 and cannot wrap around.
  return total > known_bad ? total - known_bad : 0;
}

// Asked while a notify job is running. The two flags are cheap and come first; the directory is
// examined last, to catch uploads that arrived since the last poll, as the loop does not poll
// during a job.
bool ResidentMode::preempt_notify() const {
  if (shutdown_->load()) return true;
  if (upload_pending_->load()) return true;
  return upload_dir_has_jobs(upload_dir_, env_);
}

std::expected<void, ResidentError> ResidentMode::process_upload(Job job) {
  // Cleared before the handler runs, so a flag raised from then on is not lost.
  upload_pending_->exchange(false);
  TW_DEBUG("Processing upload job: {}", quoted(job.path()));
  const whitelist::IgnorePathList& ignore = ignore_paths_.get();
  auto verdict = upload_(job, context_, stats_, kUploadOversizeReadCap, config_.detect_admin_tools,
                         ignore);
  if (!verdict) {
    TW_ERROR("Upload job failed: {}: {}", quoted(job.path()), verdict.error().message());
    // Leaves before after_job(), so the job file is not removed here, and the error ends run().
    return std::unexpected(std::move(verdict.error()));
  }
  TW_INFO("Upload job completed: {} -> {}", quoted(job.path()), upload_verdict_name(*verdict));
  after_job(job, false);
  return {};
}

// An interrupted job keeps its file and goes back into the queue to be run again. Its files are
// not added to the session count, so they are not counted twice.
std::expected<void, ResidentError> ResidentMode::process_notify(Job job, bool& interrupted) {
  TW_DEBUG("Processing notify job: {}", quoted(job.path()));
  auto outcome = notify_(job, config_, context_, stats_, [this] { return preempt_notify(); });
  if (!outcome) {
    TW_ERROR("Notify job failed: {}: {}", quoted(job.path()), outcome.error().message());
    return std::unexpected(std::move(outcome.error()));
  }
  if (outcome->kind == NotifyJobResult::Kind::Interrupted) {
    interrupted = true;
    // Has to come before the push, which moves the job away.
    after_job(job, true);
    queue_.push(std::move(job));
    return {};
  }
  // Jobs that wrote a report are logged at info level and the rest at debug level, which keeps
  // routine jobs out of the normal log.
  if (outcome->wrote_report()) {
    TW_INFO("Notify job completed: {} -> {}", quoted(job.path()), outcome->completion_summary());
  } else {
    TW_DEBUG("Notify job completed: {} -> {}", quoted(job.path()), outcome->completion_summary());
  }
  // Entries whose names could not be decoded count too, so the session cap measures the work
  // listed in the job and not just the files scanned.
  notify_files_handled_ += job.files().size() + job.undecodable().size();
  after_job(job, false);
  return {};
}

void ResidentMode::after_job(const Job& job, bool interrupted) {
  if (!interrupted && env_.unlink(job.path().c_str()) != 0) {
    // errno is captured at once, before another call can overwrite it.
    const OsError error = OsError::from_errno(errno);
    log_job_unlink_failure(job.path(), error, unlink_tracker_, env_.monotonic());
    // ENOENT means the file is already gone. With any other error it is still there, and unless
    // remembered it would look like pending work and hold off the idle exit.
    if (error.code() != ENOENT) remember_unprocessable(job.path());
  }
  // Interrupted jobs also count and are also followed by a trim, because they used memory as well.
  ++jobs_since_memory_test_;
  trim();
}

// Ends the daemon only between jobs with nothing queued. The counter is reset before the queue is
// looked at, so a busy queue puts the next test off by another kJobsPerMemoryTest jobs. Memory
// exactly at the threshold does not cause an exit.
std::optional<ExitReason> ResidentMode::check_memory_pressure() {
  if (jobs_since_memory_test_ < kJobsPerMemoryTest) return std::nullopt;
  jobs_since_memory_test_ = 0;
  if (!queue_.empty()) return std::nullopt;
  const uint64_t vmrss = read_vmrss_kb(env_);
  if (vmrss <= vmrss_threshold_kb_) return std::nullopt;
  TW_INFO("Memory pressure exit: VmRSS={} MB > threshold={} MB, shutting down for restart",
          mb_of_kb(vmrss), mb_of_kb(vmrss_threshold_kb_));
  return ExitReason::MemoryPressure;
}

// The cap alone does not end the daemon: while anonymous memory is below the pressure floor the
// count starts again from 0, and the next test waits for another full cap of files. A cap of 0
// turns this exit off.
std::optional<ExitReason> ResidentMode::session_cap_reached() {
  if (cap_ == 0 || notify_files_handled_ < cap_) return std::nullopt;
  const uint64_t anon = read_anon_rss_kb(env_);
  if (anon < pressure_floor_kb_) {
    notify_files_handled_ = 0;
    return std::nullopt;
  }
  TW_INFO(
      "Session notify-file limit reached ({}/{}) under memory pressure (anon_rss={} MB), shutting "
      "down for restart",
      notify_files_handled_, cap_, mb_of_kb(anon));
  return ExitReason::SessionCap;
}

// Called with an empty queue. A stay_alive of 0 turns the idle exit off; otherwise the time since
// the last job started decides, or the end of startup if there was none.
std::optional<ExitReason> ResidentMode::idle_exit_allowed() {
  if (config_.stay_alive == 0) return std::nullopt;
  const auto idle_ns = env_.monotonic() - last_activity_;
  // A negative difference counts as no idle time, since the cast to unsigned would make it
  // enormous. Part seconds are cut off: 59.9 seconds count as 59.
  const uint64_t idle =
      idle_ns.count() < 0 ? 0
                          : static_cast<uint64_t>(
                                std::chrono::duration_cast<std::chrono::seconds>(idle_ns).count());
  const uint64_t jobs = stats_.upload_jobs + stats_.notify_jobs;
  // After kEarlyIdleJobs jobs the daemon may leave before stay_alive has passed, provided it has
  // been idle for kEarlyIdleSeconds and its anonymous memory has reached the pressure floor. Below
  // the floor it waits out the full stay_alive time.
  if (jobs >= kEarlyIdleJobs) {
    if (idle < kEarlyIdleSeconds) return std::nullopt;
    if (idle < config_.stay_alive && read_anon_rss_kb(env_) < pressure_floor_kb_) return std::nullopt;
  } else if (idle < config_.stay_alive) {
    return std::nullopt;
  }
  // The queue reflects the last poll, so the directories are looked at once more and a fresh job
  // keeps the daemon running. If they cannot be read the exit goes ahead, and shutdown() then
  // wakes the service if its own count fails too.
  auto pending = pending_job_files_on_disk();
  if (!pending) {
    TW_WARN(
        "could not enumerate job directories: {}; exiting, re-wake will be conservative "
        "(WRK-55932)",
        pending.error().text());
  } else if (*pending > 0) {
    TW_DEBUG("idle exit deferred: {} job files arrived since the last poll", *pending);
    return std::nullopt;
  }
  TW_INFO("Stay-alive timeout reached (jobs_processed={}, notify_files_session={}), shutting down",
          jobs, notify_files_handled_);
  return ExitReason::StayAliveTimeout;
}

void ResidentMode::maybe_send_stats(bool final_send) {
  const Instant now = env_.monotonic();
  if (!final_send && !stats_.should_send_stats(now)) return;
  if (reporter_) {
    const proc_stats::ProcStats figures = proc_stats::ProcStats::collect();
    // Counters are cleared only after a successful send, so figures from a failed one go out with
    // the next report.
    if (reporter_->send(stats_, figures)) stats_.reset_counters();
  }
  // Marked even after a failed send, so that a failing reporter is not tried again on each pass of
  // the loop.
  stats_.mark_stats_sent(now);
}

// Keeps the map from growing with files long gone. lstat looks at the entry itself, so a symbolic
// link with a missing target stays listed.
void ResidentMode::drop_vanished_unprocessable() {
  for (auto it = unprocessable_.begin(); it != unprocessable_.end();) {
    struct stat st {};
    if (env_.lstat(it->first.c_str(), &st) != 0) {
      it = unprocessable_.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns the reason for a planned exit, or the first job error. Exit tests come before polling,
// so a pass that ends the daemon takes no new jobs off the disk.
std::expected<ExitReason, ResidentError> ResidentMode::run() {
  TW_INFO("Starting resident mode event loop");
  if (!watchdog_) watchdog_ = link_->spawn_watchdog_thread(watchdog_stop_);
  for (;;) {
    if (shutdown_->load()) return ExitReason::ShutdownRequested;
    if (queue_.empty()) {
      if (auto reason = idle_exit_allowed()) return *reason;
      if (auto reason = session_cap_reached()) return *reason;
    }
    if (auto reason = check_memory_pressure()) return *reason;
    // Without a watchdog thread the loop has to send the sign of life itself, and it then comes
    // only between jobs.
    if (!watchdog_) link_->keepalive();
    maybe_send_stats(false);
    unlink_tracker_.maybe_emit_summary(env_.monotonic());
    if (!unprocessable_.empty()) drop_vanished_unprocessable();
    // An upload that arrives while notify jobs are queued is still picked up here, because each
    // type is polled on its own.
    if (!queue_.has_upload_jobs()) poll_jobs(JobType::Upload, false);
    if (!queue_.has_notify_jobs()) poll_jobs(JobType::Notify, false);

    std::optional<Job> job = queue_.pop_next();
    if (!job) {
      // Keeps the empty loop from spinning. Trims are spaced by idle passes here, while a finished
      // job is trimmed straight away in after_job().
      env_.sleep(kIdlePassSleep);
      if (++idle_ticks_ >= kIdlePassesPerTrim) {
        idle_ticks_ = 0;
        trim();
      }
      continue;
    }
    // Taken when the job starts, so the idle time seen after a long job includes its running time.
    last_activity_ = env_.monotonic();
    idle_ticks_ = 0;
    if (job->type() == JobType::Upload) {
      if (auto done = process_upload(std::move(*job)); !done) return std::unexpected(done.error());
    } else {
      bool interrupted = false;
      if (auto done = process_notify(std::move(*job), interrupted); !done) {
        return std::unexpected(done.error());
      }
    }
  }
}

// Run once the loop has ended with a reason. It wakes the service again if work is left or cannot
// be ruled out, except when a shutdown was requested, since waking it would undo that request.
void ResidentMode::shutdown(ExitReason reason) {
  // The stop flag is raised before the join below; the other way round, the join could wait for a
  // thread that was never told to stop.
  watchdog_stop_->exchange(true);
  const bool requested_at_start = shutdown_->load();
  TW_INFO("Shutting down resident mode daemon");
  link_->notify_stopping();
  if (watchdog_) {
    if (const std::exception_ptr escaped = watchdog_->join()) {
      TW_WARN("tw-watchdog thread join failed: {}", utils::debug_quote(utils::panic_message(escaped)));
    }
    watchdog_.reset();
  }
  unlink_tracker_.flush();
  auto pending = pending_job_files_on_disk();
  // The flag is read again because a request may arrive during the join or the directory count; it
  // then takes precedence over the reason passed in.
  if (requested_at_start || shutdown_->load()) {
    const std::string_view shown = exit_reason_name(ExitReason::ShutdownRequested);
    if (!pending) {
      TW_INFO("Exiting ({}); job directories could not be enumerated ({})", shown,
              pending.error().text());
    } else {
      TW_INFO("Exiting ({}) with {} job files on disk", shown, *pending);
    }
  } else if (!pending) {
    TW_WARN(
        "Exiting ({}) but the job directories could not be enumerated ({}); re-waking "
        "conservatively (WRK-55932)",
        exit_reason_name(reason), pending.error().text());
    // An unknown count is treated as waiting work: a needless wake costs little, while a missed
    // one would leave jobs lying.
    link_->self_wake();
  } else if (*pending > 0) {
    TW_WARN(
        "Exiting ({}) with {} job files still on disk (notify_files_session={}, VmRSS={} MB, "
        "anon_rss={} MB); re-waking via activation socket (WRK-55932)",
        exit_reason_name(reason), *pending, notify_files_handled_, mb_of_kb(read_vmrss_kb(env_)),
        mb_of_kb(read_anon_rss_kb(env_)));
    link_->self_wake();
  } else {
    TW_INFO("Exiting ({}) with {} job files on disk", exit_reason_name(reason), *pending);
  }
  TW_INFO(
      "Final statistics: {} upload jobs, {} notify jobs, {} files scanned, {} malware detected, "
      "notify_files_session={}/{}, VmRSS={} MB, anon_rss={} MB",
      stats_.upload_jobs, stats_.notify_jobs, stats_.files_scanned, stats_.malware_files,
      notify_files_handled_, cap_, mb_of_kb(read_vmrss_kb(env_)), mb_of_kb(read_anon_rss_kb(env_)));
  const HeapFigures heap = heap_figures();
  TW_INFO("Heap diagnostics: arena={} MB, mmap_alloc={} MB, in_use={} MB, free_chunks={} MB",
          mb_of_bytes(heap.arena), mb_of_bytes(heap.mmap_alloc), mb_of_bytes(heap.in_use),
          mb_of_bytes(heap.free_chunks));
  // Comes last and ignores the reporting interval, so counts gathered since the last report are
  // still offered to the reporter.
  maybe_send_stats(true);
}

// shutdown() follows only when run() returns a reason. An error from initialize() or run() goes
// straight to the caller, without the final statistics or a re-wake.
std::expected<void, ResidentError> run_resident_mode_with_reporter(
    ResidentConfig config, JobScanContext context, std::unique_ptr<StatsReporter> reporter,
    std::shared_ptr<std::atomic<bool>> shutdown_flag, DaemonParts parts) {
  ResidentMode daemon(std::move(config), std::move(context), std::move(reporter),
                      std::move(shutdown_flag), std::move(parts));
  if (auto ready = daemon.initialize(); !ready) return std::unexpected(std::move(ready.error()));
  auto reason = daemon.run();
  if (!reason) return std::unexpected(std::move(reason.error()));
  daemon.shutdown(*reason);
  return {};
}

}  // namespace tarnwick::resident
