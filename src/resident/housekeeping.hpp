#pragma once
// Memory figures of the daemon's own process and the housekeeping of its
// job directories.
//
// The memory readings parse /proc/self/statm text handed to them (one small
// read each; 0 means no figure). The directory operations never follow a
// final symbolic link: a job directory is created with its mode and owner
// checked on the open directory (the owner first, so another user's
// directory is refused untouched), and an unusable job file is renamed
// aside from its directory's descriptor without replacing anything there,
// else its entry is removed. Failed removals of job files that someone else
// already removed are counted and summarised once a window.
//
// All of it runs on the daemon thread; `upload_dir_has_jobs` is also asked
// between the files of a notify scan and touches no shared state.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

#include "resident/job.hpp"
#include "resident/resident_error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::resident {

// /proc/self/statm is read in one read of this many bytes.
inline constexpr size_t kStatmReadBytes = 128;
// Margin above the anonymous size that the pressure floor allows.
inline constexpr uint64_t kPressureFloorMarginKb = 102'400;
// Window of the already-removed summary.
inline constexpr std::chrono::seconds kUnlinkSummaryWindow{60};

// The system page size, asked once per process.
[[nodiscard]] uint64_t page_size_bytes(utils::sys::Env& env = utils::sys::default_env());

// Resident size in kB from statm bytes: the second number, when it ends with
// a space, a line feed or the data; 0 with fewer than two numbers.
[[nodiscard]] uint64_t vmrss_kb_from_statm(std::string_view statm, uint64_t page_size);
// Resident minus shared size in kB (not below 0) from statm text: fields
// split at ASCII whitespace; 0 when a field is missing or does not parse,
// or the text is not valid UTF-8.
[[nodiscard]] uint64_t anon_rss_kb_from_statm(std::string_view statm, uint64_t page_size);

[[nodiscard]] uint64_t read_vmrss_kb(utils::sys::Env& env = utils::sys::default_env());
[[nodiscard]] uint64_t read_anon_rss_kb(utils::sys::Env& env = utils::sys::default_env());

// Half the threshold without an anonymous size, else the smaller of the
// threshold and the anonymous size plus the margin.
[[nodiscard]] uint64_t compute_pressure_floor_kb(uint64_t anon_kb, uint64_t threshold_kb);

// Creates `path` and its missing parents, then, on the directory opened
// without following a final link: refuses another owner than the effective
// user, sets `mode` and checks that it holds. A symbolic link is refused
// with "{path} is a symlink, refusing to proceed".
[[nodiscard]] std::expected<void, OsError> secure_create_dir(
    const std::filesystem::path& path, mode_t mode, utils::sys::Env& env = utils::sys::default_env());

// The job files of `type` in `directory`; a listing or entry error fails.
[[nodiscard]] std::expected<uint64_t, OsError> count_job_files(
    const std::filesystem::path& directory, JobType type, utils::sys::Env& env = utils::sys::default_env());
// Whether an upload job file is in `directory`; stops at the first one.
[[nodiscard]] bool upload_dir_has_jobs(const std::filesystem::path& directory,
                                       utils::sys::Env& env = utils::sys::default_env());

// Moves an unusable job file aside to its name plus ".bad", else removes
// its entry; true when the job file is gone from its place.
bool quarantine_bad_job(const std::filesystem::path& path, utils::sys::Env& env = utils::sys::default_env());

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  int64_t mtime_sec = 0;
  int64_t mtime_nsec = 0;

  // The identity of the entry itself (a symbolic link is not followed).
  [[nodiscard]] static std::optional<FileIdentity> of(const std::filesystem::path& path,
                                                     utils::sys::Env& env = utils::sys::default_env());
  bool operator==(const FileIdentity&) const = default;
};

class EnoentUnlinkTracker {
 public:
  // A monotonic clock reading (utils::sys::Clock::monotonic).
  using Instant = std::chrono::nanoseconds;
  explicit EnoentUnlinkTracker(Instant window_start) : window_start_(window_start) {}

  void note_already_removed() { ++count_; }
  // Logs the summary and starts a new window when the count is not 0 and a
  // whole window has passed.
  void maybe_emit_summary(Instant now);
  // Logs what is counted (the window start stays).
  void flush();

  [[nodiscard]] uint64_t count() const { return count_; }
  [[nodiscard]] Instant window_start() const { return window_start_; }

 private:
  uint64_t count_ = 0;
  Instant window_start_;
};

// A failed removal of a job file: "not found" is counted in the tracker,
// anything else is logged.
void log_job_unlink_failure(const std::filesystem::path& path, const OsError& error,
                            EnoentUnlinkTracker& tracker, EnoentUnlinkTracker::Instant now);

}  // namespace tarnwick::resident
