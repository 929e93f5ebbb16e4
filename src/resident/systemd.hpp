#pragma once
// The resident daemon's link to the service manager, spoken directly over
// Unix datagram sockets (no client library).
//
// What it does:
//   - readiness, watchdog and stopping notices ("MAINPID={pid}\nREADY=1",
//     "WATCHDOG=1", "STOPPING=1"), each one datagram on one connected,
//     non-blocking socket to the address in NOTIFY_SOCKET ("@name" is an
//     abstract-namespace address). A notice that would block is dropped: the
//     daemon never waits on the service manager;
//   - the activation socket the service manager hands over as descriptor 3
//     (LISTEN_FDS, LISTEN_PID). Its queue is drained while the daemon runs,
//     so that datagrams that woke this instance do not wake another one once
//     it has gone. A LISTEN_PID that names another process is tolerated
//     (the host product's wrapper forks and execs without rewriting it), but
//     only for an AF_UNIX datagram socket: anything else at descriptor 3 is
//     left exactly as it is;
//   - the watchdog thread "tw-watchdog", which feeds the watchdog and drains
//     the activation socket while the daemon thread is busy in a long scan;
//   - the self-wake: a daemon that ends with job files on disk sends one
//     datagram ("1") to the activation socket's own address, so the service
//     manager starts the next instance as soon as this one has gone.
//
// Who owns what: the daemon creates one link at start and keeps it until it
// returns. The link owns its notify socket; the watchdog thread owns a
// duplicate of it. Descriptor 3 belongs to the process and is never closed.
//
// Thread-safety: a link is used by the daemon thread only. The watchdog
// thread shares the activation descriptor, which the daemon then leaves
// alone (it drains only while no thread runs). The only process-wide state
// is the instant of the last drain-cap warning, behind its own lock.
//
// Bounds: one drain takes at most `kDrainMaxAttempts` receive attempts into
// a `kDrainBufferBytes` buffer, so a flood of activation datagrams cannot
// hold the caller; the cap warning is logged at most once per
// `kDrainCapWarningEvery`. Nothing here ever fails the daemon.
//
// Every system call goes through the environment seam (utils/sys/env.hpp).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "utils/sys/env.hpp"
#include "utils/thread.hpp"

namespace tarnwick::resident {

// The descriptor the service manager passes the first activation socket as.
inline constexpr int kActivationFd = 3;
// WATCHDOG_USEC when the variable is missing or not a number.
inline constexpr uint64_t kDefaultWatchdogUsec = 1'000'000;
// The watchdog thread wakes at least this often and at most this rarely.
inline constexpr std::chrono::milliseconds kWatchdogTickMin{50};
inline constexpr std::chrono::milliseconds kWatchdogTickMax{500};
// Activation datagrams carry nothing the daemon reads; this holds any of them.
inline constexpr size_t kDrainBufferBytes = 1024;
// Receive attempts per drain: enough for any honest queue, and a bound
// under a flood.
inline constexpr size_t kDrainMaxAttempts = 4096;
// The drain-cap warning is throttled process-wide to one line per this.
inline constexpr std::chrono::seconds kDrainCapWarningEvery{60};
// After a drain that received something, the watchdog thread pauses this
// long, so a flood costs a bounded share of a CPU.
inline constexpr std::chrono::milliseconds kDrainPause{20};
// The self-wake datagram.
inline constexpr std::string_view kSelfWakeDatagram = "1";
inline constexpr std::string_view kWatchdogThreadName = "tw-watchdog";

// The variables the link is configured from, as text (none when unset).
struct SystemdEnvironment {
  std::optional<std::string> notify_socket;  // NOTIFY_SOCKET
  std::optional<std::string> listen_fds;     // LISTEN_FDS
  std::optional<std::string> listen_pid;     // LISTEN_PID
  std::optional<std::string> watchdog_usec;  // WATCHDOG_USEC

  // The process environment, read now.
  [[nodiscard]] static SystemdEnvironment from_process();
};

// The address of a Unix socket: a filesystem path, or the name of a Linux
// abstract-namespace address (without its leading NUL).
struct ActivationAddr {
  enum class Kind : uint8_t { Path, Abstract };
  Kind kind = Kind::Path;
  std::string bytes;

  // The path, or "@" and the name; invalid UTF-8 shown as U+FFFD.
  [[nodiscard]] std::string display() const;
  bool operator==(const ActivationAddr&) const = default;
};

// The watchdog-stop flag: set by the daemon, read by the watchdog thread.
using SharedFlag = std::shared_ptr<std::atomic<bool>>;

class SystemdIntegration {
 public:
  // Reads the process environment; never fails (what is unusable is
  // simply absent).
  [[nodiscard]] static SystemdIntegration create(utils::sys::Env& env = utils::sys::default_env());
  // The same from given variables.
  [[nodiscard]] static SystemdIntegration create_from(const SystemdEnvironment& vars,
                                                      utils::sys::Env& env);

  SystemdIntegration(SystemdIntegration&& other) noexcept;
  SystemdIntegration& operator=(SystemdIntegration&& other) noexcept;
  SystemdIntegration(const SystemdIntegration&) = delete;
  SystemdIntegration& operator=(const SystemdIntegration&) = delete;
  ~SystemdIntegration();

  // One notice; nothing without a notify socket. Never retried.
  void send_notify(std::string_view text);
  void notify_ready();
  void notify_stopping();
  // For the daemon loop while no watchdog thread runs: drains the
  // activation socket, and sends "WATCHDOG=1" once half the watchdog
  // interval has passed since the last one (every call at interval 0).
  void keepalive();
  // Starts "tw-watchdog" when the service manager asked for a watchdog and
  // a notify socket exists; none otherwise. The thread runs until `stop`
  // is set; the caller joins it.
  [[nodiscard]] std::optional<utils::NamedThread> spawn_watchdog_thread(SharedFlag stop);
  // Receives and discards what waits on `fd`: returns the datagrams taken.
  static size_t drain_fd(utils::sys::Env& env, int fd);
  size_t drain_fd(int fd) { return drain_fd(*env_, fd); }
  // Sends the wake datagram to the activation socket's own address. True
  // when sent, or when the queue was already full (it wakes the service
  // manager all the same).
  bool self_wake();

  [[nodiscard]] bool enabled() const { return notify_fd_ >= 0 || activation_fd_.has_value(); }
  [[nodiscard]] bool has_notify_socket() const { return notify_fd_ >= 0; }
  [[nodiscard]] std::optional<int> activation_fd() const { return activation_fd_; }
  [[nodiscard]] uint64_t watchdog_usec() const { return watchdog_usec_; }

 private:
  explicit SystemdIntegration(utils::sys::Env& env) : env_(&env) {}

  utils::sys::Env* env_;
  int notify_fd_ = -1;
  std::optional<int> activation_fd_;
  uint64_t watchdog_usec_ = kDefaultWatchdogUsec;
  int64_t last_keepalive_ns_ = 0;  // monotonic
};

// The watchdog thread's half interval and tick for an interval in
// microseconds (the tick is the half held between the tick bounds).
struct WatchdogTiming {
  std::chrono::microseconds half;
  std::chrono::microseconds tick;
};
[[nodiscard]] WatchdogTiming watchdog_timing(uint64_t interval_usec);

// Forgets when the drain-cap warning was last logged (tests, which run
// drains on clocks of their own).
void forget_drain_cap_warning();

}  // namespace tarnwick::resident
