#pragma once
// Detached mode: a one-shot scan run in the background under a scan id given
// by the host product's agent.
//
// What it is for
//   The scan keeps everything in a work directory named after the id (base
//   directory, default "/var/corvane/quellor/run", joined with the id): a
//   "pid" file, both reports ("report.json", "report.csv" unless the command
//   line names other paths) and an empty "done" marker. The marker is the
//   end signal the agent waits for, so it must appear however the process
//   ends: after a normal end (`complete`), on SIGSEGV, SIGBUS or SIGABRT (the
//   crash handlers), on SIGTERM or SIGINT (the same handlers: the scan ends
//   interrupted, without reports, with the signal's status), on an exception that ends the process (the terminate
//   hook) and on the memory budget's exit (`write_done_marker_signal_safe`,
//   called by the allocator). After a normal end whose reports were written,
//   a one-line notice goes to the agent's sensor socket.
//
// Ownership
//   The entry owns the `DetachedMode` for the whole run. It holds the work
//   directory open; the pid file and every marker are made relative to that
//   descriptor without following links, so a link planted in the work
//   directory's place, or as "pid" or "done", is never followed.
//   `install_crash_handlers` keeps its own duplicate of the descriptor for
//   the rest of the process: the handlers outlive the `DetachedMode`.
//
// Thread-safety
//   `create`, `install_crash_handlers` and `complete` run on the main thread.
//   The crash state is written once, before any handler is installed, and
//   only read afterwards. The signal handler may interrupt any thread at any
//   point: it uses async-signal-safe calls only, no allocation, no locks,
//   and runs on the thread's alternate signal stack (utils/thread.hpp), so a
//   stack overflow still reaches it. A second fatal signal while a handler
//   runs (a fault inside it, or on another thread) ends the process at once
//   with status 128 + the signal.
//
// Bounds
//   The done-marker path must be shorter than `kCrashPathBuffer` bytes: the
//   crash state has room for no more, and a longer path is refused at
//   `install_crash_handlers` rather than leaving the out-of-memory exit
//   without its marker. The handler reads at most `kCrashPathBuffer` bytes
//   of /proc/self/status into a stack buffer.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "utils/error.hpp"
#include "utils/sys/env.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::scanner::detached {

inline constexpr std::string_view kDefaultBaseDir = "/var/corvane/quellor/run";
inline constexpr std::string_view kDefaultSensorSocket = "/var/run/wardhold/generic_sensor.sock.2";
// Size of the crash state's path buffer, and the refusal bound of the
// done-marker path.
inline constexpr size_t kCrashPathBuffer = 4096;

// Whether the run's reports were written, as `complete` needs to know.
enum class ReportsOutcome : uint8_t { Written, Failed };

class DetachedMode {
 public:
  // Validates the id (not empty; no "..", "/", "\" or NUL byte), creates the
  // work directory with its parents (an existing one is fine, a link in its
  // place fails), removes the "done" marker an earlier run of the same id
  // left and the reports it left in the work directory (a crash must not
  // leave an earlier run's reports next to a fresh marker), and writes the
  // pid.
  // `base_dir` none: `kDefaultBaseDir`; `sensor_socket` none:
  // `kDefaultSensorSocket`; report paths none: the files in the work
  // directory.
  [[nodiscard]] static utils::Result<DetachedMode> create(
      const std::string& scan_id, const std::optional<std::string>& base_dir,
      const std::optional<std::filesystem::path>& sensor_socket,
      const std::optional<std::filesystem::path>& json_report,
      const std::optional<std::filesystem::path>& csv_report);

  DetachedMode(DetachedMode&&) noexcept = default;
  DetachedMode& operator=(DetachedMode&&) noexcept = default;

  [[nodiscard]] const std::filesystem::path& workdir() const { return workdir_; }
  [[nodiscard]] const std::string& scan_id() const { return scan_id_; }
  [[nodiscard]] const std::filesystem::path& pid_path() const { return pid_path_; }
  [[nodiscard]] const std::filesystem::path& json_report_path() const { return json_report_; }
  [[nodiscard]] const std::filesystem::path& csv_report_path() const { return csv_report_; }
  [[nodiscard]] const std::filesystem::path& done_path() const { return done_path_; }
  [[nodiscard]] const std::filesystem::path& sensor_socket() const { return sensor_socket_; }

  // Fills the process-wide crash state, installs the SIGSEGV, SIGBUS,
  // SIGABRT, SIGTERM and SIGINT handlers, the terminate hook (keeping the previous one) and the
  // allocator's out-of-memory hook. Refuses, installing nothing, a done path
  // of `kCrashPathBuffer` bytes or more. Once per process.
  [[nodiscard]] utils::Status install_crash_handlers();

  // Creates the done marker and, when the reports were written, sends the
  // completion notice (whose failure is only logged). When they were not,
  // both report paths are removed first, so that no partial or earlier
  // report passes for this run's, and no notice is sent. Error only when
  // the marker cannot be created.
  [[nodiscard]] utils::Status complete(ReportsOutcome reports = ReportsOutcome::Written);

  // The notice to the sensor socket; a missing socket is success.
  [[nodiscard]] utils::Status send_complete_notification() const;

 private:
  DetachedMode() = default;

  std::filesystem::path workdir_;
  std::string scan_id_;
  std::filesystem::path pid_path_;
  std::filesystem::path json_report_;
  std::filesystem::path csv_report_;
  std::filesystem::path done_path_;
  std::filesystem::path sensor_socket_;
  utils::UniqueFd workdir_fd_;
};

// Why a notice did not go out on a Unix stream socket: the step that failed
// (making, setting up or connecting the socket; sending) and its errno (EIO
// for a send that took no byte).
struct SocketNoticeFailure {
  enum class Step : uint8_t { Connect, Write };
  Step step = Step::Connect;
  int err = 0;
};

// Connects a Unix stream socket to `socket_path` and sends `notice` whole,
// with MSG_NOSIGNAL, retrying interrupted sends; the socket is closed in
// every case. Without `io_timeout_ms` the socket is non-blocking from the
// start; with it both timeouts are set before the connect, which may wait
// that long, and the socket turns non-blocking for the send. A send that
// would block is a Write failure with EAGAIN.
[[nodiscard]] std::expected<void, SocketNoticeFailure> send_socket_notice(
    utils::sys::Env& env, const std::filesystem::path& socket_path, std::string_view notice,
    std::optional<int> io_timeout_ms);

// The notice for `scan_id`: {"method":"MALWARE_SCAN_COMPLETE","scan_id":...}
// compact, then "\n"; an id that is not valid UTF-8 is taken lossily.
[[nodiscard]] std::string completion_notice(std::string_view scan_id);

// Creates the done marker from the crash state with async-signal-safe calls
// only; nothing when no crash handlers are installed. The allocator's
// out-of-memory exit calls it before its report.
void write_done_marker_signal_safe() noexcept;

// The resident set size in kB from /proc/self/status; none when unreadable.
[[nodiscard]] std::optional<uint64_t> current_rss_kb();
// The same from a status text: the first line starting "VmRSS:", its value
// with " kB" removed; none when that line is missing or its value does not
// parse (later lines are not tried).
[[nodiscard]] std::optional<uint64_t> rss_kb_from_status(std::string_view status);
// INFO "[RSS] {label} — {MB} MB" when the resident size can be read.
void log_rss(std::string_view label);

}  // namespace tarnwick::scanner::detached
