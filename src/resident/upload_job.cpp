/*
 * Carries one upload job from its file to a signal: it checks the process to be told, scans the
 * listed files, reduces the findings to one verdict and signals it. `process_upload_job` sets the
 * order, and `validate_signal_target` comes first because its result feeds the later steps: the
 * owner the files are opened as, the job file's time for the latency, and the process handle.
 * Files go to the router if the context has one, and to `scan_locally` if there is none or it
 * declines. A refused or vanished target does not end the job: the scan and the statistics go
 * ahead and only the signal is left out.
 */
#include "resident/upload_job.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "allocator_runtime/allocator_runtime.hpp"
#include "archive/archive.hpp"
#include "resident/owner_open.hpp"
#include "resident/resident_config.hpp"
#include "scanner/file_list_scan.hpp"
#include "scanner/result_finishing.hpp"
#include "scanner/scanner.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident::upload";

std::string os_text(int err) { return OsError::from_errno(err).text(); }

// Time since the Unix epoch at full nanosecond precision, so that `upload_latency_ms` can compare
// it with the wall clock directly.
std::chrono::nanoseconds mtime_of(const struct stat& st) {
  return std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
}

// Up to kProcStatusReadBytes of a small /proc file; the errno on failure.
std::expected<std::string, int> read_proc_text(utils::sys::Env& env, const std::string& path) {
  utils::UniqueFd fd(env.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0));
  if (!fd.valid()) return std::unexpected(errno);
  // A longer file is cut at this size without an error. That is enough here, as the Uid line
  // stands near the top of a status file.
  std::string text(kProcStatusReadBytes, '\0');
  const ssize_t n = utils::sys::read_full(env, fd.get(), text.data(), text.size());
  if (n < 0) return std::unexpected(errno);
  text.resize(static_cast<size_t>(n));
  return text;
}

// The process memory budget as one consistent pair (limit, remaining).
std::pair<uint64_t, uint64_t> budget_snapshot() {
  // The two figures are read separately, so a change of the limit in between could pair values
  // that do not belong together. Reading the limit again detects that and retries; the second
  // condition ensures that limit - remaining cannot wrap below zero.
  for (;;) {
    const uint64_t limit = allocator_runtime::ALLOCATOR.limit();
    const uint64_t remaining = allocator_runtime::ALLOCATOR.remaining();
    if (allocator_runtime::ALLOCATOR.limit() == limit && remaining <= limit) {
      return {limit, remaining};
    }
  }
}

void log_heap_budget() {
  // Hides the file-level constant of the same name within this function.
  constexpr std::string_view kLogTarget = "tarnwick";
  const auto [limit, remaining] = budget_snapshot();
  constexpr uint64_t kMiB = 1024 * 1024;
  // Each figure is rounded down by itself, so they need not add up: a 512 MiB limit with 100.5 MiB
  // remaining shows 411, 512 and 100.
  TW_DEBUG("Heap: {}MB allocated / {}MB limit ({}MB remaining)", (limit - remaining) / kMiB,
           limit / kMiB, remaining / kMiB);
}

// The listed files whose destination is not on the ignore-path list.
std::vector<std::string> files_to_scan(const Job& job, const whitelist::IgnorePathList& ignore) {
  std::vector<std::string> keep;
  keep.reserve(job.files().size());
  const auto& dests = job.dest_paths();
  for (size_t i = 0; i < job.files().size(); ++i) {
    const std::string& file = job.files()[i].native();
    // Destinations pair with files by index, and the ignore list is matched against the
    // destination, not the file being read. With three files and two destinations the third has
    // nothing to match and is kept.
    if (i < dests.size() && ignore.is_ignored(dests[i].native())) {
      TW_DEBUG("Skipping {}: destination {} is on the malware ignore list",
               utils::debug_quote(file), utils::debug_quote(dests[i].native()));
      continue;
    }
    keep.push_back(file);
  }
  return keep;
}

// The opener of a job's files: as the job file's owner, or, when the owner
// is not known, one that refuses every file (nothing is read as root).
scanner::FileListOpener opener_for(utils::sys::Env& env, const SignalTarget& target) {
  // The owner is missing when validation stopped at PID 0 or at a failed lstat. Later refusals
  // come after the owner was stored, so those jobs still open their files.
  if (!target.owner_uid) {
    return [](const std::string& path) -> utils::Result<scanner::finder::OpenedFile> {
      return utils::fail(fmt::format("{}: the job file's owner is not known", path));
    };
  }
  return owner_file_opener(env, owner_identity(env, *target.owner_uid, target.owner_gid));
}

// The job's local scan: no cloud stage, files above the size limit read up
// to the cap, archives opened when archive scanning is on. Every file is
// opened by `opener` alone.
RoutedScan scan_locally(JobScanContext& context, const std::vector<std::string>& files,
                        uint64_t oversize_read_cap, const scanner::FileListOpener& opener) {
  log_heap_budget();
  const uint8_t mode = context.scanner->resident_pipeline_mode(false);
  // An upload scan is never interrupted; it runs through the whole list.
  const std::function<bool()> never = [] { return false; };
  if (context.scan_archive) {
    const archive::ZipArchiveScanner archives(
        archive::scanner_port(context.scanner),
        archive::ArchiveLimits{context.archive_max_size, context.max_num_files_in_archive,
                               context.archive_max_folders_count});
    // Nothing was routed, so the counts are left at their defaults. The same holds for the plain
    // scan below, which gets the same cap and opener.
    return RoutedScan{archives.scan_files_with_interrupt_cloud_mode(files, never, mode,
                                                                    oversize_read_cap, &opener),
                      {}};
  }
  return RoutedScan{context.scanner->scan_files_with_interrupt_cloud_mode(files, never, mode,
                                                                          oversize_read_cap, &opener),
                    {}};
}

void add_to_stats(ResidentStats& stats, const scanner::ScanResult& result,
                  const RoutingCounts& counts) {
  stats.files_upload += result.scanned_files;
  add_scan_counts(stats, result, counts);
}

// Signals `verdict` when the target was accepted; the error of a failed
// signal is the job's.
std::expected<void, ResidentError> answer(utils::sys::Env& env, uint32_t pid,
                                          const SignalTarget& target, UploadVerdict verdict) {
  // Withholding the signal counts as success, so the caller goes on as if it had been sent.
  if (!target.accepted()) return {};
  // Without a handle this passes a null pointer, and the signal is then sent by PID.
  return signal_upload_result(env, pid, target.pidfd.get(), verdict);
}

}  // namespace

// The final return covers a value outside the enumeration, so the result is always a usable name.
std::string_view upload_verdict_name(UploadVerdict verdict) {
  switch (verdict) {
    case UploadVerdict::Clean: return "Clean";
    case UploadVerdict::Suspicious: return "Suspicious";
    case UploadVerdict::Malware: return "Malware";
    case UploadVerdict::Error: return "Error";
  }
  return "Error";
}

// Takes the first of the four numbers on the line, which is the real user ID:
// "Uid:\t1000\t1001\t1001\t1001" gives 1000. The first line that starts with "Uid:" decides, so an
// empty or malformed one ends the search with none.
std::optional<uint32_t> parse_status_uid(std::string_view status) {
  while (!status.empty()) {
    const size_t end = status.find('\n');
    std::string_view line = status.substr(0, end);
    // A last line without a newline makes `end` npos: the whole rest becomes the line and `status`
    // is emptied, which ends the loop.
    status = end == std::string_view::npos ? std::string_view() : status.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.starts_with("Uid:")) continue;
    line.remove_prefix(4);
    const size_t begin = line.find_first_not_of(" \t\v\f");
    if (begin == std::string_view::npos) return std::nullopt;
    line.remove_prefix(begin);
    const std::string_view field = line.substr(0, line.find_first_of(" \t\v\f"));
    const auto value = parse_plus_decimal_u64(field);
    // Refused rather than cut to 32 bits, since a wrapped number could equal the user ID it is
    // compared with.
    if (!value || *value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(*value);
  }
  return std::nullopt;
}

// Ends in one of three states: `refusal` set, `gone` set, or neither when all checks passed.
// Fields filled in before an early return stay valid and are used by the caller.
SignalTarget validate_signal_target(utils::sys::Env& env, uint32_t pid,
                                    const std::filesystem::path& job_path) {
  SignalTarget target;
  // To kill, PID 0 means the caller's whole process group, so it has to be stopped before it gets
  // that far.
  if (pid == 0) {
    target.refusal = "PID 0 is not a valid signal target";
    return target;
  }
  struct stat st {};
  // lstat looks at the job path itself, so for a symbolic link the link's owner counts and not
  // that of the file it points to.
  if (env.lstat(job_path.c_str(), &st) != 0) {
    target.refusal = fmt::format("could not stat job file: {}", os_text(errno));
    return target;
  }
  // Stored before the process is looked at, so a later refusal still leaves the opener its
  // identity and the latency its starting point.
  target.owner_uid = st.st_uid;
  target.owner_gid = st.st_gid;
  target.job_file_time = mtime_of(st);
  // The handle first: whatever the status below says is then about the
  // process the answer will reach, or the answer reaches nobody.
  const int pidfd = env.pidfd_open(static_cast<pid_t>(pid), 0);
  if (pidfd >= 0) {
    target.pidfd = std::make_shared<utils::UniqueFd>(pidfd);
  } else if (errno == ESRCH) {
    target.gone = true;
    return target;
  } else if (errno != ENOSYS) {
    // ENOSYS does not end here: on a kernel without pidfd_open the checks go on with no handle,
    // and `signal_upload_result` falls back to kill.
    target.refusal = fmt::format("could not open a handle on PID {}: {}", pid, os_text(errno));
    return target;
  }
  const std::string status_path = fmt::format("/proc/{}/status", pid);
  auto status = read_proc_text(env, status_path);
  if (!status) {
    target.refusal = fmt::format("could not read {}: {}", status_path, os_text(status.error()));
    return target;
  }
  const auto uid = parse_status_uid(*status);
  if (!uid) {
    target.refusal = fmt::format("could not parse Uid from {}", status_path);
    return target;
  }
  // The process must run under the user that owns the job file. This catches a PID that has since
  // passed to another user's process.
  if (*uid != st.st_uid) {
    target.refusal =
        fmt::format("UID mismatch: job file owned by {} but PID {} owned by {}", st.st_uid, pid, *uid);
  }
  return target;
}

std::expected<void, ResidentError> signal_upload_result(utils::sys::Env& env, uint32_t pid,
                                                        const utils::UniqueFd* pidfd,
                                                        UploadVerdict verdict) {
  const bool malware = verdict == UploadVerdict::Malware;
  // Only malware gets SIGUSR1. Clean, Suspicious and Error all arrive as SIGUSR2, so the receiver
  // cannot tell those three apart; the difference shows only in the return value and the log.
  const int sig = malware ? SIGUSR1 : SIGUSR2;
  TW_DEBUG("Sending {} to PID {}", malware ? "SIGUSR1" : "SIGUSR2", pid);
  // A handle stays tied to the process it was opened on, so the signal cannot reach a newcomer
  // that reused the number. Sending by PID is the fallback when there is none.
  const int rc = pidfd != nullptr && pidfd->valid()
                     ? env.pidfd_send_signal(pidfd->get(), sig, nullptr, 0)
                     : env.kill(static_cast<pid_t>(pid), sig);
  if (rc == 0) {
    TW_DEBUG("Signal sent successfully");
    return {};
  }
  // Kept before the log calls, which may change errno.
  const int err = errno;
  if (err == EPERM) {
    TW_WARN("Permission denied sending signal to PID {}", pid);
    return {};
  }
  // Like the permission case above, a process that has already exited is logged but does not fail
  // the job. Other errors are returned to the caller.
  if (err == ESRCH) {
    TW_WARN("Process {} not found, signal not sent", pid);
    return {};
  }
  return std::unexpected(ResidentError::send_signal(pid, os_text(err)));
}

// Measures from the job file's modification time, so the wait before processing is included: a
// file written at 100.000 s and finished at 101.250 s gives 1250. If that time is unknown or lies
// in the future, as after the clock was set back, only the processing since `started` is measured.
uint64_t upload_latency_ms(utils::sys::Env& env, std::optional<std::chrono::nanoseconds> job_file_time,
                           std::chrono::nanoseconds started) {
  std::chrono::nanoseconds elapsed{};
  const auto wall_now = env.wall();
  if (job_file_time && *job_file_time <= wall_now) {
    elapsed = wall_now - *job_file_time;
  } else {
    elapsed = env.monotonic() - started;
    // A negative value would become a huge number in the unsigned cast below.
    if (elapsed.count() < 0) elapsed = {};
  }
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// The order of the tests is the ranking: malware, suspicious, error, clean. One suspicious file
// beside one read error gives Suspicious, and a single undecodable entry with no findings gives
// Error. Clean therefore requires that no listed entry failed or stayed without a verdict.
UploadVerdict upload_verdict_of(const scanner::ScanResult& result, const RoutingCounts& counts,
                                size_t undecodable_entries) {
  if (!result.php_malware.empty() || !result.js_malware.empty() || !result.cloudhash.empty() ||
      counts.cloud_malicious != 0) {
    return UploadVerdict::Malware;
  }
  if (!result.suspicious.empty()) return UploadVerdict::Suspicious;
  if (!result.errors.empty() || undecodable_entries != 0 || counts.without_verdict != 0) {
    return UploadVerdict::Error;
  }
  return UploadVerdict::Clean;
}

std::expected<UploadVerdict, ResidentError> process_upload_job(
    const Job& job, JobScanContext& context, ResidentStats& stats, uint64_t oversize_read_cap,
    bool detect_admin_tools, const whitelist::IgnorePathList& ignore_paths) {
  utils::sys::Env& env = *context.env;
  // Taken before the validation, so the fallback latency covers that work too.
  const auto started = env.monotonic();
  const auto pid = job.upload_pid();
  if (!pid) {
    // Without a PID there is nobody to signal, so the job fails before anything is scanned or
    // counted.
    return std::unexpected(
        ResidentError::parse_job(job.path(), "Could not extract PID from upload job filename"));
  }
  const SignalTarget target = validate_signal_target(env, *pid, job.path());
  // Both cases are only logged. `answer` later withholds the signal by asking the target itself.
  if (target.refusal) {
    TW_WARN("Refusing to signal PID {} for job {}: {}", *pid, utils::debug_quote(job.path().native()),
            *target.refusal);
  } else if (target.gone) {
    TW_WARN("Process {} not found, signal not sent", *pid);
  }

  const size_t undecodable = job.undecodable().size();
  // An undecodable entry blocks this shortcut: the job did name something, and it could not be
  // checked. The early exits do not reach `record_upload_job`, so such jobs leave the upload
  // statistics unchanged.
  if (job.files().empty() && undecodable == 0) {
    TW_DEBUG("Upload job has no files, signaling clean");
    if (auto sent = answer(env, *pid, target, UploadVerdict::Clean); !sent) {
      return std::unexpected(std::move(sent.error()));
    }
    return UploadVerdict::Clean;
  }
  const std::vector<std::string> files = files_to_scan(job, ignore_paths);
  // The ignore list may have removed all files. If undecodable entries remain, the job goes on
  // with nothing to scan and ends as Error.
  if (files.empty() && undecodable == 0) {
    TW_DEBUG("No files left to scan after the ignore list, signaling clean");
    if (auto sent = answer(env, *pid, target, UploadVerdict::Clean); !sent) {
      return std::unexpected(std::move(sent.error()));
    }
    return UploadVerdict::Clean;
  }
  for (const UndecodableEntry& entry : job.undecodable()) {
    TW_WARN("Upload job {}: entry {} of \"files\" is unusable ({})",
            utils::debug_quote(job.path().native()), entry.index, entry.reason);
  }

  // Stays Error when there was no file to scan or the scan itself failed; only a finished scan
  // replaces it.
  UploadVerdict verdict = UploadVerdict::Error;
  if (!files.empty()) {
    const scanner::FileListOpener opener = opener_for(env, target);
    std::optional<RoutedScan> scanned;
    if (context.route_job) {
      scanned = context.route_job(JobType::Upload, files, [] { return false; }, &opener);
    }
    // An empty answer from the router means it did not take the job, and the same files are then
    // scanned here with the same opener.
    if (!scanned) scanned = scan_locally(context, files, oversize_read_cap, opener);
    if (!scanned->result) {
      TW_ERROR("Scan error for upload job: {}", scanned->result.error().full());
    } else {
      scanner::ScanResult& result = *scanned->result;
      // Must run before the two calls below, so that the statistics and the verdict are drawn from
      // the same adjusted result.
      scanner::sanitize_admin_tools_detections(result, detect_admin_tools);
      add_to_stats(stats, result, scanned->counts);
      verdict = upload_verdict_of(result, scanned->counts, undecodable);
    }
  }
  const uint64_t latency = upload_latency_ms(env, target.job_file_time, started);
  // Recorded before the signal is sent, so the job is counted even if sending fails, and the
  // latency leaves out the sending.
  stats.record_upload_job(latency);
  if (auto sent = answer(env, *pid, target, verdict); !sent) {
    // The failed signal takes the place of the verdict, which the caller then does not see.
    return std::unexpected(std::move(sent.error()));
  }
  TW_INFO("Upload job processed: pid={}, verdict={}, latency={}ms", *pid,
          upload_verdict_name(verdict), latency);
  return verdict;
}

}  // namespace tarnwick::resident
