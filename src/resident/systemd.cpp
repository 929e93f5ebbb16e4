/*
 * Turns four environment variables into a notify socket, an optional activation descriptor and a
 * watchdog interval, and works with those from then on. `create_from` leaves a part that is
 * missing or unusable absent, and later calls test for that and do nothing. Watchdog pings come
 * either from `keepalive`, called in the daemon's own loop, or from a `WatchdogLoop` on its own
 * thread, which `spawn_watchdog_thread` gives a duplicate of the notify descriptor. Both empty the
 * activation socket through `drain_fd` before they look at the clock. `self_wake` puts a datagram
 * into that same queue, so a drain after it would take the wake-up away again.
 */
#include "resident/systemd.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include "resident/resident_config.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident::systemd";

namespace sys = utils::sys;

// Copies the text, because a later change of the environment may invalidate getenv's pointer. A
// variable that is set but empty gives an empty string, not none.
std::optional<std::string> env_var(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

// LISTEN_FDS and LISTEN_PID: decimal, optional "+", unsigned 32-bit.
std::optional<uint32_t> parse_u32(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto v = parse_plus_decimal_u64(*text);
  // The number is parsed as 64 bits and checked before the cast; otherwise 4294967296 would wrap
  // to 0 and pass for a real value.
  if (!v || *v > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(*v);
}

// The portable test for a full send queue or an empty receive queue: POSIX lets the two codes
// differ. Callers treat it as normal and log no failure.
bool would_block(int err) { return err == EAGAIN || err == EWOULDBLOCK; }

// The socket's family and type; false when it is not a socket (or the type
// cannot be read, in which case `type` is -1).
struct SocketKind {
  bool is_socket = false;
  sockaddr_storage addr{};
  socklen_t addr_len = 0;
  int family = -1;
  int type = -1;
};

// A successful getsockname doubles as the test that the descriptor is a socket at all. If only the
// type cannot be read, `type` stays -1, which matches no real socket type, so `is_unix_datagram`
// says no.
SocketKind socket_kind(sys::Env& env, int fd) {
  SocketKind k;
  k.addr_len = sizeof k.addr;
  if (env.getsockname(fd, reinterpret_cast<sockaddr*>(&k.addr), &k.addr_len) != 0) return k;
  k.is_socket = true;
  k.family = k.addr.ss_family;
  int type = 0;
  socklen_t len = sizeof type;
  if (env.getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) == 0) k.type = type;
  return k;
}

bool is_unix_datagram(const SocketKind& k) {
  return k.is_socket && k.family == AF_UNIX && k.type == SOCK_DGRAM;
}

// The notify socket: connected to NOTIFY_SOCKET, non-blocking; -1 on any
// failure (silently: a service without a notify socket is normal).
int open_notify_socket(sys::Env& env, const std::optional<std::string>& value) {
  if (!value || !utils::is_valid_utf8(*value)) return -1;
  const bool abstract = value->starts_with('@');
  // The "@" only marks the namespace and is not part of the name: "@notify" becomes the abstract
  // name "notify", while "/run/notify" is used whole as a path.
  const std::string_view name =
      abstract ? std::string_view(*value).substr(1) : std::string_view(*value);
  sys::UnixAddress addr;
  if (!sys::make_unix_address(name, abstract, addr)) return -1;
  // Connecting fixes the destination once, so each notice is a plain send. Close-on-exec keeps the
  // socket out of programs the daemon starts.
  const int fd = env.socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // From here on a descriptor is open, so each later failure has to leave through this helper or
  // it would leak.
  const auto give_up = [&] {
    env.close(fd);
    return -1;
  };
  if (env.connect(fd, reinterpret_cast<const sockaddr*>(&addr.addr), addr.len) != 0) {
    return give_up();
  }
  const int flags = env.fcntl(fd, F_GETFL, 0);
  // The flags were read first so that setting O_NONBLOCK keeps the other bits. A failure gives the
  // socket up, since a blocking one could make the daemon wait on the service manager.
  if (flags < 0 || env.fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return give_up();
  TW_DEBUG("Connected to NOTIFY_SOCKET: {}", *value);
  return fd;
}

// Descriptor 3 when the variables hand it over and it is usable.
std::optional<int> take_activation_socket(sys::Env& env, const SystemdEnvironment& vars) {
  const auto fds = parse_u32(vars.listen_fds);
  // Missing, unparsable and 0 all mean that nothing was handed over. With a count above 1, still
  // only descriptor 3 is looked at.
  if (!fds || *fds == 0) return std::nullopt;
  const auto listen_pid = parse_u32(vars.listen_pid);
  const auto our_pid = static_cast<uint32_t>(env.getpid());
  const SocketKind kind = socket_kind(env, kActivationFd);
  if (!kind.is_socket) {
    TW_DEBUG("LISTEN_FDS={} but fd 3 is not a socket; ignoring", *fds);
    return std::nullopt;
  }
  // With a matching PID a socket of whatever family and type is taken. The other branch also
  // covers a LISTEN_PID that is unset or unparsable, logged as "None", and holds descriptor 3 to
  // the stricter datagram test.
  if (listen_pid && *listen_pid == our_pid) {
    TW_DEBUG("Got {} activation file descriptors (LISTEN_PID matches)", *fds);
  } else {
    const std::string shown = listen_pid ? fmt::format("Some({})", *listen_pid) : "None";
    // The variables were meant for another process. The host product's
    // wrapper needs fd 3 taken anyway, but only the datagram socket it
    // passes is taken: anything else there belongs to someone else and is
    // left untouched (not made non-blocking, never read or written).
    if (!is_unix_datagram(kind)) {
      TW_DEBUG(
          "LISTEN_PID mismatch: env={} our_pid={} and fd 3 is not an AF_UNIX datagram socket "
          "(family {}, type {}); ignoring",
          shown, our_pid, kind.family, kind.type);
      return std::nullopt;
    }
    TW_WARN(
        "LISTEN_PID mismatch: env={} our_pid={} — accepting fd 3 anyway because it is a valid "
        "socket (WRK-43287 / quellor wrapper fork+exec without LISTEN_PID rewrite)",
        shown, our_pid);
  }
  const int flags = env.fcntl(kActivationFd, F_GETFL, 0);
  // File status flags belong to the open file description, which other holders of the socket
  // share, so they are written only when the bit is missing. Failing here is tolerable because
  // `drain_fd` asks for a non-blocking receive on each call.
  if (flags >= 0 && (flags & O_NONBLOCK) == 0) {
    if (env.fcntl(kActivationFd, F_SETFL, flags | O_NONBLOCK) != 0) {
      TW_WARN("Failed to set O_NONBLOCK on activation fd {}: {}", kActivationFd,
              utils::os_error_text(errno));
    }
  }
  return kActivationFd;
}

// A parsed "0" is kept as 0 and does not become the default: it stops the watchdog thread from
// being spawned. "+250000" gives 250000, while "2s" or an unset variable gives 1000000.
uint64_t parse_watchdog_usec(const std::optional<std::string>& text) {
  if (!text || !utils::is_valid_utf8(*text)) return kDefaultWatchdogUsec;
  return parse_plus_decimal_u64(*text).value_or(kDefaultWatchdogUsec);
}

// The process-wide instant of the last drain-cap warning.
struct CapWarning {
  std::mutex mu;
  std::optional<int64_t> last_ns;  // monotonic, on the clock of the drain that logged
};
// A function-local static is built once, on first use, even when the daemon thread and the
// watchdog thread arrive together.
CapWarning& cap_warning() {
  static CapWarning w;
  return w;
}

// The check and the update happen under one lock, so two threads that hit the cap together log one
// line. With a warning logged at 10 s, a hit at 65 s is silent and one at 70 s logs again; the
// first hit logs at once because no instant is stored yet.
void note_drain_cap(sys::Env& env) {
  CapWarning& w = cap_warning();
  std::lock_guard lock(w.mu);
  const int64_t now = env.monotonic_ns();
  const int64_t every =
      std::chrono::duration_cast<std::chrono::nanoseconds>(kDrainCapWarningEvery).count();
  if (w.last_ns && now - *w.last_ns < every) return;
  w.last_ns = now;
  TW_WARN(
      "activation socket drain hit the {}-datagram cap in one pass; senders may be outpacing the "
      "drain (throttled to one line per {}s)",
      kDrainMaxAttempts, kDrainCapWarningEvery.count());
}

// Reads the name by the length the kernel reported, since an abstract name has no terminator and
// may contain NUL bytes. On Linux the path starts at offset 2, so an abstract "abc" comes with
// length 6: n is 4, and the 3 bytes after the leading NUL are kept. The early return guarantees n
// is at least 1, so n - 1 cannot wrap.
std::optional<ActivationAddr> addr_of(const sockaddr_storage& storage, socklen_t len) {
  const auto& un = reinterpret_cast<const sockaddr_un&>(storage);
  const size_t offset = offsetof(sockaddr_un, sun_path);
  if (len <= offset) return std::nullopt;  // unnamed
  // Keeps the reads inside sun_path even if the reported length is larger than the structure.
  const size_t n = std::min<size_t>(len - offset, sizeof un.sun_path);
  if (un.sun_path[0] == '\0') {
    return ActivationAddr{ActivationAddr::Kind::Abstract, std::string(un.sun_path + 1, n - 1)};
  }
  // A path may or may not have its terminator counted in the length, so the text ends at the first
  // NUL or after n bytes, whichever comes first.
  return ActivationAddr{ActivationAddr::Kind::Path, std::string(un.sun_path, strnlen(un.sun_path, n))};
}

// The body of "tw-watchdog".
struct WatchdogLoop {
  sys::Env* env;
  int notify_fd;  // owned by the thread
  std::optional<int> activation_fd;
  // The least time between two pings. `tick_ns` is the longest single wait, and so also bounds how
  // late a set `stop` flag is noticed while idle.
  int64_t half_ns;
  int64_t tick_ns;
  SharedFlag stop;

  void run() {
    int64_t last = env->monotonic_ns();
    // The tick is held between 50 and 500 ms by `watchdog_timing`, so it fits an int and is never
    // 0, which would turn the poll below into a busy loop.
    const int tick_ms = static_cast<int>(tick_ns / 1'000'000);
    while (!stop->load()) {
      if (activation_fd) {
        // Wakes early when a datagram arrives and otherwise after one tick. The result can be
        // ignored because the drain does not block and returns 0 when nothing is there.
        pollfd pfd{*activation_fd, POLLIN, 0};
        (void)env->poll(&pfd, 1, tick_ms);
        if (SystemdIntegration::drain_fd(*env, *activation_fd) > 0) env->sleep(kDrainPause);
      } else {
        env->sleep_ns(tick_ns);
      }
      const int64_t now = env->monotonic_ns();
      // The test runs only after a wait, so a ping can come up to about a tick late. With a 10 s
      // interval, half is 5 s and the tick 500 ms, which puts pings roughly 5 to 5.5 s apart.
      if (now - last < half_ns) continue;
      constexpr std::string_view kText = "WATCHDOG=1";
      if (env->send(notify_fd, kText.data(), kText.size(), MSG_NOSIGNAL) < 0 && !would_block(errno)) {
        TW_WARN("tw-watchdog: send failed: {}", utils::os_error_text(errno));
      }
      // Moves on even when the send failed or would have blocked: a lost ping is not repeated, and
      // the next one is due half an interval later.
      last = env->monotonic_ns();
    }
    TW_INFO("tw-watchdog thread exiting (shutdown requested)");
    // Gives up this thread's share of the flag now, as the loop object itself may live a little
    // longer inside the thread's callable.
    stop.reset();
    env->close(notify_fd);
  }
};

}  // namespace

SystemdEnvironment SystemdEnvironment::from_process() {
  // The values are matched to the fields by position and all have the same type, so a changed
  // order would still compile and silently swap variables.
  return SystemdEnvironment{env_var("NOTIFY_SOCKET"), env_var("LISTEN_FDS"), env_var("LISTEN_PID"),
                            env_var("WATCHDOG_USEC")};
}

// For log text only. Replacing invalid bytes loses information, so `self_wake` builds its
// destination from `bytes` instead.
std::string ActivationAddr::display() const {
  if (kind == Kind::Abstract) return "@" + utils::utf8_lossy(bytes);
  return utils::utf8_lossy(bytes);
}

// Only the tick is clamped; the half is passed on as it is. An interval of 200000 us gives 100 ms
// for both, 60 s gives a half of 30 s with a tick of 500 ms, and 60 ms gives a half of 30 ms with
// a tick of 50 ms.
WatchdogTiming watchdog_timing(uint64_t interval_usec) {
  const std::chrono::microseconds half(interval_usec / 2);
  std::chrono::microseconds tick = half;
  if (tick < kWatchdogTickMin) tick = kWatchdogTickMin;
  if (tick > kWatchdogTickMax) tick = kWatchdogTickMax;
  return {half, tick};
}

void forget_drain_cap_warning() {
  CapWarning& w = cap_warning();
  std::lock_guard lock(w.mu);
  w.last_ns.reset();
}

SystemdIntegration SystemdIntegration::create(sys::Env& env) {
  return create_from(SystemdEnvironment::from_process(), env);
}

SystemdIntegration SystemdIntegration::create_from(const SystemdEnvironment& vars, sys::Env& env) {
  SystemdIntegration link(env);
  link.notify_fd_ = open_notify_socket(env, vars.notify_socket);
  link.activation_fd_ = take_activation_socket(env, vars);
  link.watchdog_usec_ = parse_watchdog_usec(vars.watchdog_usec);
  if (link.enabled()) {
    TW_DEBUG("systemd integration enabled: notify={}, activation_fd={}, watchdog={}us",
             link.has_notify_socket(),
             link.activation_fd_ ? fmt::format("Some({})", *link.activation_fd_) : "None",
             link.watchdog_usec_);
  }
  // Counts creation as a keepalive, so the first ping from `keepalive` is due half an interval
  // from now and not at once.
  link.last_keepalive_ns_ = env.monotonic_ns();
  return link;
}

// The source is left with -1 and no activation descriptor, so its destructor closes nothing and
// the notify socket keeps exactly one owner.
SystemdIntegration::SystemdIntegration(SystemdIntegration&& other) noexcept
    : env_(other.env_),
      notify_fd_(std::exchange(other.notify_fd_, -1)),
      activation_fd_(std::exchange(other.activation_fd_, std::nullopt)),
      watchdog_usec_(other.watchdog_usec_),
      last_keepalive_ns_(other.last_keepalive_ns_) {}

SystemdIntegration& SystemdIntegration::operator=(SystemdIntegration&& other) noexcept {
  if (this != &other) {
    // The old socket is closed through the old environment, so this must come before `env_` is
    // replaced.
    if (notify_fd_ >= 0) env_->close(notify_fd_);
    env_ = other.env_;
    notify_fd_ = std::exchange(other.notify_fd_, -1);
    activation_fd_ = std::exchange(other.activation_fd_, std::nullopt);
    watchdog_usec_ = other.watchdog_usec_;
    last_keepalive_ns_ = other.last_keepalive_ns_;
  }
  return *this;
}

SystemdIntegration::~SystemdIntegration() {
  if (notify_fd_ >= 0) env_->close(notify_fd_);
}

void SystemdIntegration::send_notify(std::string_view text) {
  if (notify_fd_ < 0) return;
  if (env_->send(notify_fd_, text.data(), text.size(), MSG_NOSIGNAL) >= 0) {
    TW_DEBUG("sd_notify: {}", text);
  } else if (!would_block(errno)) {
    // errno is still that of the failed send here. A notice that would block falls through both
    // branches and is dropped without a log line.
    TW_WARN("Failed to send sd_notify: {}", utils::os_error_text(errno));
  }
}

void SystemdIntegration::notify_ready() {
  // Both assignments go in one datagram, so the service manager learns the main PID together with
  // the readiness. That matters when a wrapper forked and the process it first started is not this
  // one.
  send_notify(fmt::format("MAINPID={}\nREADY=1", env_->getpid()));
}

void SystemdIntegration::notify_stopping() { send_notify("STOPPING=1"); }

void SystemdIntegration::keepalive() {
  // Drains on each call, whether or not a ping is due. The clock is read afterwards, so the time
  // spent draining counts towards the interval.
  if (activation_fd_) (void)drain_fd(*activation_fd_);
  const int64_t now = env_->monotonic_ns();
  const int64_t elapsed_us = (now - last_keepalive_ns_) / 1000;
  // With an interval of 1000000 us, 499999 us elapsed returns and 500000 sends.
  if (elapsed_us < static_cast<int64_t>(watchdog_usec_ / 2)) return;
  send_notify("WATCHDOG=1");
  last_keepalive_ns_ = now;
}

std::optional<utils::NamedThread> SystemdIntegration::spawn_watchdog_thread(SharedFlag stop) {
  if (!enabled()) return std::nullopt;
  if (watchdog_usec_ == 0) {
    TW_DEBUG("tw-watchdog: WATCHDOG_USEC is 0, not spawning thread");
    return std::nullopt;
  }
  // Reached with only an activation socket present. No thread starts then, so draining remains the
  // job of the caller's `keepalive`.
  if (notify_fd_ < 0) return std::nullopt;
  // The thread gets its own descriptor, so moving or destroying the link cannot close the socket
  // under it.
  const int copy = env_->dup_cloexec(notify_fd_);
  if (copy < 0) return std::nullopt;
  const WatchdogTiming timing = watchdog_timing(watchdog_usec_);
  auto loop = std::make_shared<WatchdogLoop>(WatchdogLoop{
      env_, copy, activation_fd_,
      std::chrono::duration_cast<std::chrono::nanoseconds>(timing.half).count(),
      std::chrono::duration_cast<std::chrono::nanoseconds>(timing.tick).count(), std::move(stop)});
  auto thread = utils::NamedThread::spawn(std::string(kWatchdogThreadName), 0,
                                          [loop] { loop->run(); }, *env_);
  if (!thread) {
    // The thread never ran, so nobody else will close the duplicate.
    env_->close(copy);
    return std::nullopt;
  }
  TW_DEBUG("tw-watchdog thread spawned: half_interval={}, tick={}",
           utils::debug_duration(timing.half), utils::debug_duration(timing.tick));
  return std::move(*thread);
}

// Interrupted receives use up attempts too, so the loop is bounded whatever happens. A datagram
// longer than the buffer is cut and counts once, and an empty one (n == 0) counts as received.
size_t SystemdIntegration::drain_fd(sys::Env& env, int fd) {
  char buf[kDrainBufferBytes];
  size_t received = 0;
  size_t attempts = 0;
  while (attempts < kDrainMaxAttempts) {
    ++attempts;
    const ssize_t n = env.recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n >= 0) {
      ++received;
      continue;
    }
    if (errno == EINTR) continue;
    if (!would_block(errno)) {
      TW_DEBUG("drain_activation_socket: recv failed: {}", utils::os_error_text(errno));
    }
    return received;
  }
  // Reached only when the attempts ran out before the queue did. With 5000 datagrams waiting and
  // no interruptions, 4096 are taken and 904 stay for the next call.
  note_drain_cap(env);
  return received;
}

bool SystemdIntegration::self_wake() {
  if (!activation_fd_) {
    TW_DEBUG("self-wake: no activation socket, nothing to re-arm");
    return false;
  }
  const int fd = *activation_fd_;
  sockaddr_storage storage{};
  socklen_t len = sizeof storage;
  if (env_->getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &len) != 0) {
    TW_WARN("self-wake: getsockname({}) failed: {}", fd, utils::os_error_text(errno));
    return false;
  }
  int type = -1;
  socklen_t type_len = sizeof type;
  if (env_->getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &type_len) != 0) type = -1;
  // Checked again here because a matching LISTEN_PID lets other kinds of socket through at start.
  if (storage.ss_family != AF_UNIX || type != SOCK_DGRAM) {
    TW_WARN(
        "self-wake: activation fd {} is not an AF_UNIX datagram socket (family {}, type {}); not "
        "sending",
        fd, storage.ss_family, type);
    return false;
  }
  const auto addr = addr_of(storage, len);
  if (!addr) {
    TW_DEBUG("self-wake: activation socket is unnamed, nothing to send to");
    return false;
  }
  const std::string shown = addr->display();
  sys::UnixAddress to;
  if (!sys::make_unix_address(addr->bytes, addr->kind == ActivationAddr::Kind::Abstract, to)) {
    TW_WARN("self-wake: failed to send activation datagram to {}: {} (WRK-55932)", shown,
            utils::os_error_text(EINVAL));
    return false;
  }
  // A separate socket does the sending. It must not block: with a full queue and nobody reading,
  // the daemon could hang on its way out.
  const int sender = env_->socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (sender < 0) {
    TW_WARN("self-wake: failed to send activation datagram to {}: {} (WRK-55932)", shown,
            utils::os_error_text(errno));
    return false;
  }
  const ssize_t sent = env_->sendto(sender, kSelfWakeDatagram.data(), kSelfWakeDatagram.size(),
                                    MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to.addr), to.len);
  // Saved before the close, which may overwrite errno.
  const int err = errno;
  env_->close(sender);
  if (sent >= 0) {
    TW_INFO("self-wake: activation datagram sent to {} (WRK-55932)", shown);
    return true;
  }
  if (would_block(err)) {
    TW_INFO("self-wake: activation queue at {} is already full, systemd re-activates on exit "
            "(WRK-55932)",
            shown);
    return true;
  }
  TW_WARN("self-wake: failed to send activation datagram to {}: {} (WRK-55932)", shown,
          utils::os_error_text(err));
  return false;
}

}  // namespace tarnwick::resident
