#pragma once
// The resident daemon loop: prepares the job directories, tells the
// service manager it is ready, then polls the upload and notify job
// directories, runs one job at a time (upload jobs first), keeps the
// watchdog fed, sends usage statistics when due and trims the heap, until
// one of four exit reasons; then it tells the service manager it stops and,
// when job files still wait, wakes the next instance.
//
// The process is short-lived by design: the service manager starts a new
// one on the next activation, so leaving on memory grounds is ordinary.
//
// Bounds. One poll (and the start-up load) queues at most `kMaxJobsPerPoll`
// jobs and `kMaxJobBytesPerPoll` bytes of job files, and pauses at most
// `kMaxPollRetryPause` in all for files still being written; the rest wait
// on disk for a later poll. An upload job file whose name gives no PID is
// set aside at poll time, like a file that does not parse, so it cannot
// fail every later instance.
//
// Thread-safety: everything runs on the daemon thread. The shutdown flag is
// set by the signal handler's thread; the upload-pending flag and the
// upload directory are read by the notify preemption test, and the
// watchdog-stop flag by the watchdog thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "resident/daemon_links.hpp"
#include "resident/housekeeping.hpp"
#include "resident/job.hpp"
#include "resident/job_scan_context.hpp"
#include "resident/notify_job.hpp"
#include "resident/resident_config.hpp"
#include "resident/resident_error.hpp"
#include "resident/resident_stats.hpp"
#include "resident/upload_job.hpp"
#include "utils/sys/env.hpp"
#include "utils/thread.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::resident {

// Sleep of one empty pass.
inline constexpr std::chrono::milliseconds kIdlePassSleep{100};
// Empty passes between two heap trims.
inline constexpr uint32_t kIdlePassesPerTrim = 10;
// Jobs between two memory tests.
inline constexpr uint64_t kJobsPerMemoryTest = 25;
// Early idle exit: this many jobs in the statistics period and this long idle.
inline constexpr uint64_t kEarlyIdleJobs = 5;
inline constexpr uint64_t kEarlyIdleSeconds = 30;
// VmRSS exit threshold: this share of effective memory, at most the cap.
inline constexpr uint64_t kVmrssExitPercent = 80;
inline constexpr uint64_t kVmrssExitCapKb = 614'400;
// Memory tiers of the start-up message.
inline constexpr uint64_t kMediumTierFromKb = 2'097'152;
inline constexpr uint64_t kLargeTierFromKb = 4'194'304;
// What one poll may take in: a flood of job files waits on disk instead of
// filling memory, and unfinished files cost one poll at most this much
// waiting in all.
inline constexpr size_t kMaxJobsPerPoll = 256;
inline constexpr uint64_t kMaxJobBytesPerPoll = 64ull << 20;
inline constexpr std::chrono::milliseconds kMaxPollRetryPause{200};

enum class ExitReason : uint8_t { StayAliveTimeout, SessionCap, MemoryPressure, ShutdownRequested };
[[nodiscard]] std::string_view exit_reason_name(ExitReason reason);

// The VmRSS exit threshold for an effective memory (kB); an unknown
// memory (0) gives the cap.
[[nodiscard]] uint64_t vmrss_exit_threshold_kb(uint64_t effective_kb);

using UploadHandler = std::function<std::expected<UploadVerdict, ResidentError>(
    const Job& job, JobScanContext& context, ResidentStats& stats, uint64_t oversize_read_cap,
    bool detect_admin_tools, const whitelist::IgnorePathList& ignore_paths)>;
using NotifyHandler = std::function<std::expected<NotifyJobResult, ResidentError>(
    const Job& job, const ResidentConfig& config, JobScanContext& context, ResidentStats& stats,
    const PreemptionTest& preempt)>;

// The notify handler over the job scan context: its scanner, the archive
// scanner when archive scanning is on, and the routing of notify jobs.
[[nodiscard]] std::expected<NotifyJobResult, ResidentError> process_notify_in_context(
    const Job& job, const ResidentConfig& config, JobScanContext& context, ResidentStats& stats,
    const PreemptionTest& preempt);

// What the daemon is built on besides its configuration; each part has the
// process's own default.
struct DaemonParts {
  utils::sys::Env* env = &utils::sys::default_env();
  std::unique_ptr<ServiceManagerLink> link;  // null: make_service_manager_link()
  UploadHandler upload = process_upload_job;
  NotifyHandler notify = process_notify_in_context;
  std::optional<std::filesystem::path> ignore_paths_file;  // none: the product's own
  void (*trim)() noexcept = nullptr;                        // null: malloc_trim(0)
};

class ResidentMode {
 public:
  ResidentMode(ResidentConfig config, JobScanContext context,
               std::unique_ptr<StatsReporter> reporter,
               std::shared_ptr<std::atomic<bool>> shutdown_flag, DaemonParts parts = {});
  ResidentMode(const ResidentMode&) = delete;
  ResidentMode& operator=(const ResidentMode&) = delete;

  // Directories, existing jobs, readiness, the memory baseline.
  [[nodiscard]] std::expected<void, ResidentError> initialize();
  // Passes until an exit reason, or a job handler's error.
  [[nodiscard]] std::expected<ExitReason, ResidentError> run();
  // The shutdown steps and the exit decision for `reason`.
  void shutdown(ExitReason reason);

  [[nodiscard]] std::expected<uint64_t, OsError> pending_job_files_on_disk();
  void quarantine_or_remember(const std::filesystem::path& path);
  void remember_unprocessable(const std::filesystem::path& path);

  [[nodiscard]] const ResidentStats& stats() const { return stats_; }
  [[nodiscard]] const JobQueue& queue() const { return queue_; }
  [[nodiscard]] uint64_t vmrss_threshold_kb() const { return vmrss_threshold_kb_; }

 private:
  using Instant = std::chrono::nanoseconds;

  void load_existing_jobs();
  // Reads the job files of `type` into the queue within the poll bounds.
  void poll_jobs(JobType type, bool existing);
  std::expected<void, ResidentError> process_upload(Job job);
  std::expected<void, ResidentError> process_notify(Job job, bool& interrupted);
  void after_job(const Job& job, bool interrupted);
  std::optional<ExitReason> check_memory_pressure();
  std::optional<ExitReason> idle_exit_allowed();
  std::optional<ExitReason> session_cap_reached();
  void maybe_send_stats(bool final_send);
  void drop_vanished_unprocessable();
  void trim();
  [[nodiscard]] bool preempt_notify() const;

  ResidentConfig config_;
  JobScanContext context_;
  utils::sys::Env& env_;
  std::unique_ptr<ServiceManagerLink> link_;
  UploadHandler upload_;
  NotifyHandler notify_;
  void (*trim_)() noexcept;
  JobQueue queue_;
  JobPoller poller_;
  ResidentStats stats_;
  whitelist::CachedIgnorePathList ignore_paths_;
  std::unique_ptr<StatsReporter> reporter_;
  Instant last_activity_{};
  EnoentUnlinkTracker unlink_tracker_;
  std::shared_ptr<std::atomic<bool>> shutdown_;
  std::shared_ptr<std::atomic<bool>> upload_pending_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> watchdog_stop_ = std::make_shared<std::atomic<bool>>(false);
  std::filesystem::path upload_dir_;
  std::map<std::filesystem::path, FileIdentity> unprocessable_;
  std::optional<utils::NamedThread> watchdog_;
  uint64_t notify_files_handled_ = 0;
  uint64_t cap_ = 0;
  uint64_t jobs_since_memory_test_ = 0;
  uint64_t vmrss_threshold_kb_ = 0;
  uint64_t pressure_floor_kb_ = 0;
  uint32_t idle_ticks_ = 0;
};

// The daemon from start to end: nothing on a normal end, the error of a
// failed initialisation or job handler. Without a shutdown flag the daemon
// uses one that nothing sets.
[[nodiscard]] std::expected<void, ResidentError> run_resident_mode_with_reporter(
    ResidentConfig config, JobScanContext context, std::unique_ptr<StatsReporter> reporter,
    std::shared_ptr<std::atomic<bool>> shutdown_flag, DaemonParts parts = {});

}  // namespace tarnwick::resident
