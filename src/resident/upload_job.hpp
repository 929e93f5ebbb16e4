#pragma once
// Upload jobs: scan the files a waiting process names and answer it with a
// signal, SIGUSR1 for malware and SIGUSR2 for anything else.
//
// The waiting process names itself through the job file's name (its PID).
// Before it is signalled it must be shown to belong to the job file's
// owner, and the signal must reach that same process even if it ends and
// its PID is reused meanwhile: a process handle (pidfd) is opened before
// its status is read, and the answer goes through that handle. Each listed
// file is opened as the job file's owner (owner_open.hpp), so no job reads
// a file its writer could not read. No verdict is not a clean verdict: a
// file that could not be scanned, or a listed entry that could not be
// decoded, makes the answer `Error`.
//
// Everything runs on the daemon thread, one job at a time; upload scans are
// never interrupted. Log lines carry the target "tarnwick::resident::upload"
// (the heap line "tarnwick").
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "resident/job.hpp"
#include "resident/job_scan_context.hpp"
#include "resident/resident_error.hpp"
#include "resident/resident_stats.hpp"
#include "scanner/result/result.hpp"
#include "utils/sys/env.hpp"
#include "utils/unique_fd.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::resident {

// /proc/{pid}/status is read up to this many bytes (its "Uid:" line is in
// the first kilobyte).
inline constexpr size_t kProcStatusReadBytes = 64 * 1024;
// The read cap the daemon hands the local scan for files above the size
// limit.
inline constexpr uint64_t kUploadOversizeReadCap = 1024 * 1024;

enum class UploadVerdict : uint8_t { Clean = 0, Suspicious = 1, Malware = 2, Error = 3 };

// "Clean", "Suspicious", "Malware", "Error".
[[nodiscard]] std::string_view upload_verdict_name(UploadVerdict verdict);

// The outcome of the signal target check.
struct SignalTarget {
  // None: accepted.
  std::optional<std::string> refusal;
  // The process is gone (its handle could not be opened for that reason).
  bool gone = false;
  // The job file's modification time (wall clock); none when the file
  // could not be examined.
  std::optional<std::chrono::nanoseconds> job_file_time;
  // The job file's owner and group, when it could be examined.
  std::optional<uid_t> owner_uid;
  gid_t owner_gid = 0;
  // The process handle the answer goes through; not valid where the kernel
  // has no process handles (the answer then goes by PID).
  std::shared_ptr<utils::UniqueFd> pidfd;

  [[nodiscard]] bool accepted() const { return !refusal && !gone; }
};

// The first "Uid:" line's first field as a decimal u32 ("+" allowed); a
// trailing carriage return is not part of a line. None when there is no
// such line or field, or it is not a number.
[[nodiscard]] std::optional<uint32_t> parse_status_uid(std::string_view status);

// Checks that `pid` may be told the verdict of the job at `job_path`.
[[nodiscard]] SignalTarget validate_signal_target(utils::sys::Env& env, uint32_t pid,
                                                  const std::filesystem::path& job_path);

// Sends the verdict's signal to `pid` through `pidfd` (by PID when it is
// not valid). A process that is gone or refuses is a warning, not an error.
[[nodiscard]] std::expected<void, ResidentError> signal_upload_result(
    utils::sys::Env& env, uint32_t pid, const utils::UniqueFd* pidfd, UploadVerdict verdict);

// Milliseconds since the job file's time when it is known and not in the
// future, else since `started` (monotonic).
[[nodiscard]] uint64_t upload_latency_ms(utils::sys::Env& env,
                                         std::optional<std::chrono::nanoseconds> job_file_time,
                                         std::chrono::nanoseconds started);

// The verdict of a finished scan: malware (PHP, JavaScript or cloud hash,
// or a cloud malicious verdict from routing) first, then suspicious, then
// `Error` for a scan error, an entry that did not decode or a file routing
// left without a verdict, else `Clean`.
[[nodiscard]] UploadVerdict upload_verdict_of(const scanner::ScanResult& result,
                                              const RoutingCounts& counts,
                                              size_t undecodable_entries);

// Scans the job's files and answers the waiting process. Fails when the job
// file's name gives no PID (nothing is scanned) or a signal fails for
// another reason than a gone or foreign process.
[[nodiscard]] std::expected<UploadVerdict, ResidentError> process_upload_job(
    const Job& job, JobScanContext& context, ResidentStats& stats, uint64_t oversize_read_cap,
    bool detect_admin_tools, const whitelist::IgnorePathList& ignore_paths);

}  // namespace tarnwick::resident
