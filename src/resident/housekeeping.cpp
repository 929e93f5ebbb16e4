/*
 * Turns statm text into memory figures in kB and looks after job directories, with system calls
 * made through the caller's Env. A memory figure goes from one small read through a parser to the
 * page conversion, using arithmetic that sticks at the largest value instead of wrapping. Securing
 * a directory opens it first and then works on the descriptor, so the checks and the mode change
 * concern the same directory. Between calls only the cached page size and the unlink tracker keep
 * state.
 */
#include "resident/housekeeping.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "resident/env_fd.hpp"
#include "resident/job_dir.hpp"
#include "resident/resident_config.hpp"
#include "resident/small_read.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident";
constexpr const char* kStatmPath = "/proc/self/statm";
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
constexpr mode_t kCreateMode = 0777;  // before the umask
constexpr mode_t kModeBits = 07777;   // permissions with set-id and sticky bits

uint64_t sat_mul(uint64_t a, uint64_t b) {
  uint64_t out = 0;
  return __builtin_mul_overflow(a, b, &out) ? kMax : out;
}

uint64_t sat_add(uint64_t a, uint64_t b) { return a > kMax - b ? kMax : a + b; }

// The product sticks at the maximum before the division, so an overflow gives a huge figure, not a
// small one. Example: 2560 pages of 4096 bytes are 10,485,760 bytes, or 10,240 kB.
uint64_t pages_to_kb(uint64_t pages, uint64_t page_size) { return sat_mul(pages, page_size) / 1024; }

std::string quoted(const std::filesystem::path& p) { return utils::debug_quote(p.string()); }

// mkdir of every missing component of `path`; an existing one is fine.
std::expected<void, OsError> create_dir_all(utils::sys::Env& env, const std::filesystem::path& path) {
  // EEXIST also covers a non-directory at the path, which the O_DIRECTORY open in
  // secure_create_dir then refuses.
  if (env.mkdir(path.c_str(), kCreateMode) == 0 || errno == EEXIST) return {};
  if (errno != ENOENT) return std::unexpected(OsError::from_errno(errno));
  // A parent is missing, so each prefix is tried from the front: for /a/b/c these are /, /a, /a/b
  // and /a/b/c. EEXIST must pass, as leading parts may exist already or be created meanwhile by
  // another process.
  std::filesystem::path prefix;
  for (const auto& part : path) {
    prefix /= part;
    if (env.mkdir(prefix.c_str(), kCreateMode) != 0 && errno != EEXIST) {
      return std::unexpected(OsError::from_errno(errno));
    }
  }
  return {};
}

std::expected<struct stat, OsError> fstat_of(utils::sys::Env& env, int fd) {
  struct stat st {};
  if (env.fstat(fd, &st) != 0) return std::unexpected(OsError::from_errno(errno));
  return st;
}

}  // namespace

uint64_t page_size_bytes(utils::sys::Env& env) {
  // The first call's environment decides the size for the whole process, including the 4096
  // fallback; a different Env passed later is not asked.
  static const uint64_t size = [&env] {
    const long v = env.sysconf(_SC_PAGESIZE);
    return v > 0 ? static_cast<uint64_t>(v) : 4096;
  }();
  return size;
}

uint64_t vmrss_kb_from_statm(std::string_view statm, uint64_t page_size) {
  uint64_t current = 0;
  bool in_number = false;
  size_t ended = 0;  // numbers ended so far
  for (const char c : statm) {
    if (c >= '0' && c <= '9') {
      current = sat_add(sat_mul(current, 10), static_cast<uint64_t>(c - '0'));
      in_number = true;
    } else if ((c == ' ' || c == '\n') && in_number) {
      // Example with 4096-byte pages: in "5000 2560 800" the space after 2560 ends the second
      // number, giving 10,240 kB. Repeated separators end a number only once, because in_number is
      // cleared.
      if (++ended == 2) return pages_to_kb(current, page_size);
      current = 0;
      in_number = false;
    }
  }
  if (in_number && ended == 1) return pages_to_kb(current, page_size);
  return 0;
}

uint64_t anon_rss_kb_from_statm(std::string_view statm, uint64_t page_size) {
  if (!utils::is_valid_utf8(statm)) statm = {};
  std::string_view fields[3];
  size_t n = 0;
  size_t i = 0;
  while (n < 3) {
    while (i < statm.size() && utils::is_ascii_space(statm[i])) ++i;
    if (i == statm.size()) break;
    const size_t start = i;
    while (i < statm.size() && !utils::is_ascii_space(statm[i])) ++i;
    fields[n++] = statm.substr(start, i - start);
  }
  if (n < 3) return 0;
  const auto resident = parse_plus_decimal_u64(fields[1]);
  const auto shared = parse_plus_decimal_u64(fields[2]);
  if (!resident || !shared) return 0;
  // The comparison keeps the unsigned difference from wrapping when shared exceeds resident.
  // Example: 2560 resident and 800 shared pages of 4096 bytes leave 1760 pages, or 7040 kB.
  return pages_to_kb(*resident > *shared ? *resident - *shared : 0, page_size);
}

uint64_t read_vmrss_kb(utils::sys::Env& env) {
  const auto text = read_once(env, kStatmPath, kStatmReadBytes);
  return text ? vmrss_kb_from_statm(*text, page_size_bytes(env)) : 0;
}

uint64_t read_anon_rss_kb(utils::sys::Env& env) {
  const auto text = read_once(env, kStatmPath, kStatmReadBytes);
  return text ? anon_rss_kb_from_statm(*text, page_size_bytes(env)) : 0;
}

// With a threshold of 614,400 kB, an anonymous size of 50,000 gives 152,400, one of 600,000 is
// held to 614,400, and 0 (no reading) gives 307,200.
uint64_t compute_pressure_floor_kb(uint64_t anon_kb, uint64_t threshold_kb) {
  if (anon_kb == 0) return sat_mul(threshold_kb, 50) / 100;
  return std::min(threshold_kb, sat_add(anon_kb, kPressureFloorMarginKb));
}

std::expected<void, OsError> secure_create_dir(const std::filesystem::path& path, mode_t mode,
                                               utils::sys::Env& env) {
  if (auto made = create_dir_all(env, path); !made) return made;
  EnvFd fd(env, env.open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
  if (!fd.valid()) {
    // Saved at once, because the lstat below may overwrite errno.
    const int err = errno;
    struct stat link {};
    // O_DIRECTORY with O_NOFOLLOW answers ENOTDIR for a link, so ask the entry.
    if ((err == ELOOP || err == ENOTDIR) && env.lstat(path.c_str(), &link) == 0 &&
        S_ISLNK(link.st_mode)) {
      return std::unexpected(
          OsError::custom(EACCES, fmt::format("{} is a symlink, refusing to proceed", path.string())));
    }
    return std::unexpected(OsError::from_errno(err));
  }
  // The owner is checked before anything changes: another user's directory
  // is left as it is.
  auto before = fstat_of(env, fd.get());
  if (!before) return std::unexpected(before.error());
  const uid_t euid = env.geteuid();
  if (before->st_uid != euid) {
    return std::unexpected(OsError::custom(
        EACCES, fmt::format("{} owned by uid {}, expected {}", path.string(), before->st_uid, euid)));
  }
  if (env.fchmod(fd.get(), mode) != 0) return std::unexpected(OsError::from_errno(errno));
  auto after = fstat_of(env, fd.get());
  if (!after) return std::unexpected(after.error());
  // fchmod can succeed yet drop a bit, such as set-group-ID for a caller outside the group, so the
  // mode is read back. `mode` must lie within kModeBits, or this comparison cannot succeed.
  if ((after->st_mode & kModeBits) != mode) {
    return std::unexpected(OsError::custom(
        EACCES, fmt::format("{} has mode {:o} after chmod, expected {:o}", path.string(),
                            after->st_mode & kModeBits, mode)));
  }
  return {};
}

std::expected<uint64_t, OsError> count_job_files(const std::filesystem::path& directory,
                                                 JobType type, utils::sys::Env& env) {
  uint64_t count = 0;
  // An entry error fails the call rather than give a count that misses files.
  auto listed = for_each_job_name(env, directory, type, EntryErrors::Fail, [&](std::string_view) {
    ++count;
    return true;
  });
  if (!listed) return std::unexpected(listed.error());
  return count;
}

bool upload_dir_has_jobs(const std::filesystem::path& directory, utils::sys::Env& env) {
  bool found = false;
  (void)for_each_job_name(env, directory, JobType::Upload, EntryErrors::Skip, [&](std::string_view) {
    // A listing that fails before any match leaves this false, so it reads as no jobs.
    found = true;
    return false;
  });
  return found;
}

bool quarantine_bad_job(const std::filesystem::path& path, utils::sys::Env& env) {
  const std::string name = path.filename().native();
  const std::string bad_name = name + ".bad";
  std::filesystem::path target = path;
  target += ".bad";
  std::filesystem::path parent = path.parent_path();
  if (parent.empty()) parent = ".";

  // Both names are taken from the directory's descriptor, and the rename
  // never replaces an entry already at the target (a planted link stays a
  // link, and what it points to is not touched).
  EnvFd dir(env, env.open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  int err = 0;
  if (dir.valid()) {
    if (env.renameat2(dir.get(), name.c_str(), dir.get(), bad_name.c_str(),
                      utils::sys::kRenameNoReplace) == 0) {
      TW_WARN("Quarantined malformed job file {} -> {}", quoted(path), quoted(target));
      return true;
    }
    err = errno;
  } else {
    err = errno;
  }
  TW_WARN("Failed to rename {} to {}: {}; falling back to remove", quoted(path), quoted(target),
          OsError::from_errno(err).text());
  // Also reached when the .bad name is taken, since the rename refuses to replace it: the job file
  // is then deleted and the earlier .bad entry stays. Without a directory descriptor the full path
  // is used.
  const int removed =
      dir.valid() ? env.unlinkat(dir.get(), name.c_str(), 0) : env.unlink(path.c_str());
  if (removed == 0 || errno == ENOENT) return true;
  TW_WARN("Failed to remove {}: {}", quoted(path), OsError::from_errno(errno).text());
  return false;
}

// The modification time is part of the identity, so a file rewritten later under the same inode
// compares as different. Any lstat failure, not just a missing file, gives nullopt.
std::optional<FileIdentity> FileIdentity::of(const std::filesystem::path& path,
                                             utils::sys::Env& env) {
  struct stat st {};
  if (env.lstat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino, static_cast<int64_t>(st.st_mtim.tv_sec),
                      static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

// The window does not move while nothing is counted, so the first removal after a quiet spell is
// logged at once: window start 0 s, removal at 300 s, elapsed 300 s. One counted at 310 s then
// waits for a call at 360 s or later.
void EnoentUnlinkTracker::maybe_emit_summary(Instant now) {
  if (count_ == 0) return;
  const auto elapsed = now > window_start_ ? now - window_start_ : Instant::zero();
  if (elapsed < kUnlinkSummaryWindow) return;
  TW_WARN("resident: {} job files already removed by cleaner in the last {}s (WRK-54848)", count_,
          kUnlinkSummaryWindow.count());
  count_ = 0;
  window_start_ = now;
}

void EnoentUnlinkTracker::flush() {
  if (count_ == 0) return;
  TW_WARN("resident: {} job files already removed by cleaner in the last {}s (WRK-54848)", count_,
          kUnlinkSummaryWindow.count());
  count_ = 0;
}

void log_job_unlink_failure(const std::filesystem::path& path, const OsError& error,
                            EnoentUnlinkTracker& tracker, EnoentUnlinkTracker::Instant now) {
  if (error.code() == ENOENT) {
    // Counted before the summary check, so a summary logged now includes this removal.
    tracker.note_already_removed();
    tracker.maybe_emit_summary(now);
    return;
  }
  TW_WARN("Failed to remove job file {}: {}", quoted(path), error.text());
}

}  // namespace tarnwick::resident
