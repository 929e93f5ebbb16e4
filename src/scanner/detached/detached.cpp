// Detached mode's work directory, its completion and the notice to the
// agent's sensor socket; the resident-size probe.
#include "scanner/detached/detached.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::detached {
namespace {

namespace fs = std::filesystem;

// Prepares one scan's work directory, records the process id in it, and at the end leaves a marker
// file and sends a one-line JSON notice over a Unix socket. `create` opens the directory once, and
// the pid, marker and default reports are then handled through that descriptor, which `complete`
// reuses. The order carries the meaning: leftovers go before the pid is written, failed reports go
// before the marker appears, and the marker comes before the notice. Setup errors reach the
// caller, while a failed notice is only logged. The resident-size probe is independent and keeps
// reading apart from parsing.
constexpr std::string_view kLogTarget = "tarnwick::scanner::detached";
constexpr const char* kPidName = "pid";
constexpr const char* kDoneName = "done";
constexpr std::string_view kJsonName = "report.json";
constexpr std::string_view kCsvName = "report.csv";
// Ordinary file creation: 0666 reduced by the umask.
constexpr mode_t kFileMode = 0666;
// O_TRUNC matters when an old file is longer: writing "678" over "12345" must leave "678", not
// "67845". O_NOFOLLOW makes the open fail if the name is a symbolic link.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;

utils::Error system_error(int err, std::string outer) {
  return utils::Error(std::strerror(err)).context(std::move(outer));
}

std::string quoted(const fs::path& p) { return utils::debug_quote(p.native()); }

// The check works on substrings, so an id such as "a..b" is refused although it would not climb
// out of the base directory.
utils::Status validate_scan_id(const std::string& id) {
  if (id.empty()) return utils::fail("Invalid scan_id: must not be empty");
  // The explicit length 3 keeps the NUL byte in the search set; built from the literal alone, the
  // string would stop before it.
  if (id.find("..") != std::string::npos || id.find_first_of(std::string("/\\\0", 3)) !=
                                                std::string::npos) {
    return utils::fail(
        "Invalid scan_id: must not contain path separators or traversal sequences");
  }
  return {};
}

utils::sys::Env& env() { return utils::sys::default_env(); }

// Creates `dir` and its missing parents (0777 less the umask), outermost
// first; an existing directory is fine. errno of the failure, or 0.
int make_directories(const fs::path& dir) {
  std::vector<fs::path> missing;
  // Climbs from the innermost path until something exists. For "/a/b/c" with only "/a" present,
  // `missing` becomes "/a/b/c", "/a/b". A relative path ends when its parent is empty.
  for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
    struct stat st {};
    // stat follows links, so a link to a directory counts as existing here; the O_NOFOLLOW open in
    // `open_workdir` is what refuses one as the last component.
    if (env().stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return ENOTDIR;
      break;
    }
    if (errno != ENOENT) return errno;
    missing.push_back(p);
    // The root is its own parent, so without this break a root that cannot be found would loop
    // forever.
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST covers another process creating the directory after the stat above. If something
    // other than a directory appeared as the last component, the later O_DIRECTORY open fails.
    if (env().mkdir(it->c_str(), 0777) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

// Creates the directory with its parents, then opens it without following
// a link in its place.
utils::Result<utils::UniqueFd> open_workdir(const fs::path& workdir) {
  const std::string outer = fmt::format("Failed to create work directory: {}", quoted(workdir));
  if (const int err = make_directories(workdir); err != 0) {
    return utils::fail(system_error(err, outer));
  }
  // The descriptor stays tied to this directory even if its path is later renamed or replaced,
  // which is why the later steps use it instead of the path.
  utils::UniqueFd fd(env().open(workdir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
  if (!fd.valid()) return utils::fail(system_error(errno, outer));
  return fd;
}

// A short write is continued from where it stopped: if 2 of 5 bytes go out, the next call offers
// the last 3. Empty input succeeds without a write.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = env().write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

utils::Status save_pid(int dir_fd, const fs::path& pid_path) {
  const std::string outer = fmt::format("Failed to write PID file: {}", quoted(pid_path));
  utils::UniqueFd fd(env().openat(dir_fd, kPidName, kCreateFlags, kFileMode));
  if (!fd.valid()) return utils::fail(system_error(errno, outer));
  const std::string pid = std::to_string(env().getpid());
  if (!write_all(fd.get(), pid)) return utils::fail(system_error(errno, outer));
  // Closed by hand because the destructor could not report an error that only shows up at close.
  // `release` gives up ownership first, so the same descriptor number is not closed twice.
  if (env().close(fd.release()) != 0) return utils::fail(system_error(errno, outer));
  TW_DEBUG("Saved PID {} to {}", pid, quoted(pid_path));
  return {};
}

// A path that is gone already is fine; a link is removed, not followed.
// Files of the work directory go through its descriptor.
utils::Status remove_if_present(int dir_fd, const fs::path& workdir, const fs::path& path,
                                std::string_view what) {
  const std::string outer = fmt::format("Failed to remove {}: {}", what, quoted(path));
  // The comparison is on the path as spelled, without resolving links or "..", so a differently
  // spelled path to the same directory takes the branch below.
  if (path.parent_path() == workdir) {
    const fs::path leaf = path.filename();
    const char* name = leaf.c_str();
    struct stat st {};
    // A failure other than ENOENT falls through with `st` still zeroed, so the flags are 0 and the
    // unlinkat below decides the outcome and the errno.
    if (env().fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
      return {};
    }
    // unlinkat removes a directory only with AT_REMOVEDIR, and then only an empty one.
    const int flags = S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0;
    // ENOENT here means the entry vanished after the check above, which is the wanted result
    // anyway.
    if (env().unlinkat(dir_fd, name, flags) == 0 || errno == ENOENT) return {};
    return utils::fail(system_error(errno, outer));
  }
  // Elsewhere: a file or link (never followed) or an empty directory.
  struct stat st {};
  if (env().lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return utils::fail(system_error(errno, outer));
  }
  const int removed = S_ISDIR(st.st_mode) ? env().rmdir(path.c_str()) : env().unlink(path.c_str());
  if (removed == 0 || errno == ENOENT) return {};
  return utils::fail(system_error(errno, outer));
}

// Any failure but a missing marker stops `create`: a marker left in place would announce the end
// of a scan that has only begun.
utils::Status remove_stale_marker(int dir_fd, const fs::path& done_path) {
  if (env().unlinkat(dir_fd, kDoneName, 0) == 0 || errno == ENOENT) return {};
  return utils::fail(system_error(
      errno, fmt::format("Failed to remove done marker of an earlier run: {}", quoted(done_path))));
}

utils::Status connect_and_send(const fs::path& socket_path, std::string_view notice) {
  // Non-blocking from the start: a listener whose queue is full must not
  // hold the run at connect, nor a peer that does not read at the write.
  auto sent = send_socket_notice(env(), socket_path, notice, std::nullopt);
  if (sent) return {};
  // The Connect step also covers creating and setting up the socket, so that message names the
  // path; a write failure happens after the peer was reached.
  if (sent.error().step == SocketNoticeFailure::Step::Write) {
    return utils::fail(system_error(sent.error().err, "Failed to write to socket"));
  }
  return utils::fail(system_error(
      sent.error().err, fmt::format("Failed to connect to socket: {}", quoted(socket_path))));
}

}  // namespace

utils::Result<DetachedMode> DetachedMode::create(const std::string& scan_id,
                                                 const std::optional<std::string>& base_dir,
                                                 const std::optional<fs::path>& sensor_socket,
                                                 const std::optional<fs::path>& json_report,
                                                 const std::optional<fs::path>& csv_report) {
  // Must precede the join below: appending an absolute path such as "/etc" would discard the base
  // directory altogether.
  TW_TRY(validate_scan_id(scan_id));
  DetachedMode d;
  d.workdir_ = fs::path(base_dir ? *base_dir : std::string(kDefaultBaseDir)) / scan_id;
  d.workdir_fd_ = TW_TRY(open_workdir(d.workdir_));
  d.scan_id_ = scan_id;
  d.pid_path_ = d.workdir_ / kPidName;
  d.json_report_ = json_report ? *json_report : d.workdir_ / kJsonName;
  d.csv_report_ = csv_report ? *csv_report : d.workdir_ / kCsvName;
  d.done_path_ = d.workdir_ / kDoneName;
  d.sensor_socket_ = sensor_socket ? *sensor_socket : fs::path(kDefaultSensorSocket);
  TW_TRY(remove_stale_marker(d.workdir_fd_.get(), d.done_path_));
  // An earlier run's reports in the work directory would pass for this
  // run's if it crashed before writing its own.
  for (const fs::path* report : {&d.json_report_, &d.csv_report_}) {
    // Reports the caller placed elsewhere are left alone at start; `complete` does remove those
    // too when the run's reports failed.
    if (report->parent_path() != d.workdir_) continue;
    TW_TRY(remove_if_present(d.workdir_fd_.get(), d.workdir_, *report, "report of an earlier run"));
  }
  // Written last, so this run's pid never sits beside a marker or report of an earlier run in the
  // work directory.
  TW_TRY(save_pid(d.workdir_fd_.get(), d.pid_path_));
  TW_INFO("Detached mode initialized: scan_id={}, workdir={}", scan_id, quoted(d.workdir_));
  return d;
}

utils::Status DetachedMode::complete(ReportsOutcome reports) {
  const bool written = reports == ReportsOutcome::Written;
  if (!written) {
    // Before the marker: once it exists the agent reads what is there.
    for (const fs::path* report : {&json_report_, &csv_report_}) {
      // A removal failure is logged and the loop goes on, because the marker must still be created
      // for whoever waits on it.
      if (auto removed = remove_if_present(workdir_fd_.get(), workdir_, *report,
                                           "unfinished report");
          !removed) {
        TW_ERROR("{}", removed.error().full());
      }
    }
  }
  const std::string outer = fmt::format("Failed to create done file: {}", quoted(done_path_));
  utils::UniqueFd fd(env().openat(workdir_fd_.get(), kDoneName, kCreateFlags, kFileMode));
  if (!fd.valid()) return utils::fail(system_error(errno, outer));
  // Nothing is written: the marker's existence is the whole signal, so the file is closed before
  // the log line and the notice.
  fd.reset();
  TW_INFO("Scan complete, created done marker: {}", quoted(done_path_));
  if (!written) {
    TW_ERROR("Reports were not written: no completion notification for scan_id={}", scan_id_);
    return {};
  }
  // The marker already exists at this point, so a failed notice does not turn the completed run
  // into an error.
  if (auto sent = send_complete_notification(); !sent) {
    TW_ERROR("Failed to send completion notification: {}", sent.error().message());
  }
  return {};
}

utils::Status DetachedMode::send_complete_notification() const {
  struct stat st {};
  // Any stat failure skips the notice with success. A socket that disappears after this check is
  // reported as a connect error instead.
  if (env().stat(sensor_socket_.c_str(), &st) != 0) {
    TW_DEBUG("Socket file {} does not exist, skipping notification", quoted(sensor_socket_));
    return {};
  }
  TW_TRY(connect_and_send(sensor_socket_, completion_notice(scan_id_)));
  TW_INFO("Sent completion notification to {}: scan_id={}", quoted(sensor_socket_), scan_id_);
  return {};
}

std::expected<void, SocketNoticeFailure> send_socket_notice(utils::sys::Env& env,
                                                            const fs::path& socket_path,
                                                            std::string_view notice,
                                                            std::optional<int> io_timeout_ms) {
  using Step = SocketNoticeFailure::Step;
  auto failure = [](Step step, int err) {
    return std::unexpected(SocketNoticeFailure{step, err});
  };
  // Zero-filled so that the path copied below, without its terminator, still ends in a NUL.
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Equality is refused too, to leave room for that NUL: with Linux's 108-byte sun_path the
  // longest accepted path is 107 bytes.
  if (socket_path.native().size() >= sizeof(addr.sun_path)) return failure(Step::Connect, ENAMETOOLONG);
  std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.native().size());
  const int type = SOCK_STREAM | SOCK_CLOEXEC | (io_timeout_ms ? 0 : SOCK_NONBLOCK);
  utils::UniqueFd fd(env.socket(AF_UNIX, type, 0));
  if (!fd.valid()) return failure(Step::Connect, errno);
  if (io_timeout_ms) {
    // Set before the connect, so a listener whose queue is full holds the
    // caller for the timeout at most.
    timeval tv{};
    tv.tv_sec = *io_timeout_ms / 1000;
    // The remainder becomes microseconds: 1500 ms gives 1 s and 500000 µs. A timeout of 0 gives a
    // zero timeval, which these options take as no limit.
    tv.tv_usec = static_cast<suseconds_t>((*io_timeout_ms % 1000) * 1000);
    if (env.setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0 ||
        env.setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) {
      return failure(Step::Connect, errno);
    }
  }
  if (env.connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    return failure(Step::Connect, errno);
  }
  if (io_timeout_ms) {
    // The current flags are read first because F_SETFL replaces the whole set; adding O_NONBLOCK
    // to them keeps the others.
    const int flags = env.fcntl(fd.get(), F_GETFL, 0);
    if (flags < 0 || env.fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0) {
      return failure(Step::Connect, errno);
    }
  }
  while (!notice.empty()) {
    // MSG_NOSIGNAL: a peer that closed its end is EPIPE here, not a SIGPIPE
    // that ends the process.
    const ssize_t n = env.send(fd.get(), notice.data(), notice.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    // Bytes sent by earlier rounds are not taken back, so the peer may hold part of the line
    // without its newline.
    if (n < 0) return failure(Step::Write, errno);
    // A zero return sets no errno and would make the loop spin without progress, so EIO stands for
    // it.
    if (n == 0) return failure(Step::Write, EIO);
    notice.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

std::string completion_notice(std::string_view scan_id) {
  nlohmann::ordered_json notice;
  notice["method"] = "MALWARE_SCAN_COMPLETE";
  // `dump` throws on invalid UTF-8 by default, so the id is converted before it enters the object.
  notice["scan_id"] = utils::utf8_lossy(scan_id);
  // JSON escapes a newline inside the id, so the appended one is the only raw newline and marks
  // the end of the message.
  return notice.dump() + "\n";
}

std::optional<uint64_t> rss_kb_from_status(std::string_view status) {
  while (!status.empty()) {
    const size_t end = status.find('\n');
    std::string_view line = status.substr(0, end);
    // A last line without a newline is still examined; the empty remainder then ends the loop.
    status = end == std::string_view::npos ? std::string_view() : status.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.starts_with("VmRSS:")) continue;
    // Six is the length of "VmRSS:". From "VmRSS:\t  2048 kB" this leaves "2048 kB", and the steps
    // below reduce it to "2048".
    std::string_view value = utils::trim_unicode_whitespace(line.substr(6));
    if (value.ends_with(" kB")) value.remove_suffix(3);
    value = utils::trim_unicode_whitespace(value);
    // from_chars does not accept a leading plus sign, so one is dropped first.
    if (value.starts_with('+')) value.remove_prefix(1);
    uint64_t kb = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), kb);
    // Requiring the parse to reach the end refuses "12x" or "12 34"; a number too large for 64
    // bits fails through `ec`.
    if (value.empty() || ec != std::errc() || ptr != value.data() + value.size()) {
      return std::nullopt;
    }
    return kb;
  }
  return std::nullopt;
}

std::optional<uint64_t> current_rss_kb() {
  // The status file is a few kilobytes; this much holds it with room.
  constexpr size_t kStatusReadCap = 64 * 1024;
  utils::UniqueFd fd(env().open("/proc/self/status", O_RDONLY | O_CLOEXEC, 0));
  if (!fd.valid()) return std::nullopt;
  std::string text(kStatusReadCap, '\0');
  const ssize_t n = utils::sys::read_full(env(), fd.get(), text.data(), text.size());
  if (n < 0) return std::nullopt;
  // Cut to the bytes read, so the NUL padding of the buffer never reaches the parser.
  text.resize(static_cast<size_t>(n));
  return rss_kb_from_status(text);
}

void log_rss(std::string_view label) {
  // Integer division rounds down: 2047 kB is logged as 1 MB. An unreadable size logs nothing.
  if (const auto kb = current_rss_kb()) TW_INFO("[RSS] {} — {} MB", label, *kb / 1024);
}

}  // namespace tarnwick::scanner::detached
