/*
 * Checks SystemdIntegration by what reaches real Unix datagram sockets and by what it logs:
 * notices, the watchdog thread, draining, pickup of an activation socket and self-wake. Settings
 * go in as a SystemdEnvironment value built by small helpers, and a FaultEnv takes the place of
 * default_env where a call must fail or the clock must be moved by hand. Tests that need a socket
 * at descriptor 3 run their body in a forked child through in_child. The child reports back as a
 * short string, often one digit per check, and the parent then looks at the socket queue, which
 * both processes share.
 */
#include "resident/systemd.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <latch>
#include <thread>

#include "support/dgram_peer.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::resident {
namespace {

using namespace std::chrono_literals;
using test_support::LogLines;
using test_support::TempDir;
namespace sys = utils::sys;

using test_support::DgramPeer;

// The PID keeps test processes running side by side apart, and the counter does so for calls
// within one process. Abstract names are shared across a network namespace, so no temporary
// directory can separate them.
std::string unique_abstract_name() {
  static int n = 0;
  return "tarnwick-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n);
}

// Leaves the activation fields unset, so the link has the notify side only. Without a watchdog
// value the link falls back to 1000000us, as the log line in the first test shows.
SystemdEnvironment notify_only(std::string value, std::optional<std::string> watchdog = {}) {
  SystemdEnvironment v;
  v.notify_socket = std::move(value);
  v.watchdog_usec = std::move(watchdog);
  return v;
}

// Runs `body` in a forked child whose descriptor 3 is `fd3` (closed when
// -1), as a service manager hands an activation socket over; returns what
// the body returned. The child ends with _exit, so nothing of the test
// runner runs twice.
std::string in_child(int fd3, const std::function<std::string()>& body) {
  int p[2];
  EXPECT_EQ(::pipe2(p, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The pipe's ends may sit at 3 themselves: move the writing end away.
    const int out = ::fcntl(p[1], F_DUPFD_CLOEXEC, 20);
    if (fd3 >= 0) {
      // The duplicate refers to the same open socket, so its queue and its status flags,
      // O_NONBLOCK among them, are shared with the parent.
      if (fd3 != 3) ::dup2(fd3, 3);
    } else {
      ::close(3);
    }
    const std::string result = body();
    (void)!::write(out, result.data(), result.size());
    ::_exit(0);
  }
  ::close(p[1]);
  // The parent has closed its own writing end by now; otherwise the loop below would never see the
  // end of the pipe and would wait forever.
  std::string got;
  char buf[512];
  for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  ::close(p[0]);
  // The child is reaped only after the pipe is read to its end, so a result larger than the pipe's
  // buffer cannot leave both processes waiting for each other.
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A body that crashes or throws ends up here as a failure, while the caller gets an empty or
  // short string.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return got;
}

// Both values stay text, so that malformed and oversized numbers can be passed; an absent `pid`
// means that LISTEN_PID is not set.
SystemdEnvironment activation_vars(std::string fds, std::optional<std::string> pid) {
  SystemdEnvironment v;
  v.listen_fds = std::move(fds);
  v.listen_pid = std::move(pid);
  return v;
}

// Gives the PID of the process that calls it. For a match inside in_child it must therefore be
// called in the body, not before the fork.
std::string own_pid() { return std::to_string(::getpid()); }

bool nonblocking(int fd) { return (::fcntl(fd, F_GETFL) & O_NONBLOCK) != 0; }

// --- notices ---

TEST(SystemdNotify, NoticesReachAPathAndAnAbstractAddressAsSingleDatagrams) {
  TempDir dir;
  for (const bool abstract : {false, true}) {
    SCOPED_TRACE(abstract);
    DgramPeer peer(abstract ? unique_abstract_name() : dir.file("notify.sock"), abstract);
    LogLines logs;
    auto link = SystemdIntegration::create_from(notify_only(peer.variable()), sys::default_env());
    ASSERT_TRUE(link.has_notify_socket());
    EXPECT_TRUE(logs.has("Connected to NOTIFY_SOCKET: " + peer.variable()));
    EXPECT_TRUE(logs.has("systemd integration enabled: notify=true, activation_fd=None, "
                         "watchdog=1000000us"));
    link.notify_ready();
    link.send_notify("STATUS=x");
    link.notify_stopping();
    // MAINPID and READY share one datagram, separated by a newline. Each later notice must come as
    // a datagram of its own, in sending order.
    EXPECT_EQ(peer.next(), "MAINPID=" + own_pid() + "\nREADY=1");
    EXPECT_EQ(peer.next(), "STATUS=x");
    EXPECT_EQ(peer.next(), "STOPPING=1");
    EXPECT_TRUE(peer.waiting().empty());
    EXPECT_TRUE(logs.has("sd_notify: STOPPING=1"));
    // A bound path stays in the file system after its socket is closed, unlike an abstract name.
    if (!abstract) ::unlink(peer.variable().c_str());
  }
}

TEST(SystemdNotify, UnusableNotifySocketValuesLeaveTheLinkSilent) {
  TempDir dir;
  // The longest path the address field holds (107 bytes and its NUL) works;
  // one byte more cannot be represented and must not be cut short.
  const std::string prefix = dir.path().string() + "/";
  // With a prefix of 20 characters this adds 87 letters, giving 107 bytes, and the next line adds
  // 88, giving 108. The prefix must not be longer than 107, or the unsigned subtraction wraps.
  const std::string fits = prefix + std::string(107 - prefix.size(), 'a');
  const std::string too_long = prefix + std::string(108 - prefix.size(), 'b');
  DgramPeer longest(fits, false);
  // Bound, so that only the encoding check keeps the link from it.
  DgramPeer not_utf8(dir.file("\xff.sock"), false);
  {
    // The positive control: a path one byte shorter connects, so the refusal of the longer one
    // below is down to its length.
    auto link = SystemdIntegration::create_from(notify_only(fits), sys::default_env());
    EXPECT_TRUE(link.has_notify_socket());
  }
  struct Case {
    const char* name;
    std::optional<std::string> value;
  };
  // The abstract case needs 109 bytes: the `@` stands for the leading NUL byte, and 108 name bytes
  // follow it in a field of 108.
  const std::vector<Case> cases = {
      {"unset", std::nullopt},
      {"empty", ""},
      {"108-byte path", too_long},
      {"abstract name of 108 bytes", "@" + std::string(108, 'n')},
      {"nobody listening", dir.file("absent.sock")},
      {"not UTF-8", dir.file("\xff.sock")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogLines logs;
    SystemdEnvironment vars;
    vars.notify_socket = c.value;
    // A valid interval, so that a missing thread can only be due to the missing notify socket.
    vars.watchdog_usec = "200000";
    auto link = SystemdIntegration::create_from(vars, sys::default_env());
    EXPECT_FALSE(link.has_notify_socket());
    EXPECT_FALSE(link.enabled());
    link.notify_ready();
    link.keepalive();
    EXPECT_FALSE(link.spawn_watchdog_thread(std::make_shared<std::atomic<bool>>(false)));
    // Silence covers the whole life of the link: creation, both notices and the refused thread.
    EXPECT_EQ(logs.all(), "");
  }
  // The link to the longest path was created but never asked to notify, so connecting alone must
  // not send anything.
  EXPECT_TRUE(longest.waiting().empty());
  EXPECT_TRUE(not_utf8.waiting().empty());
}

TEST(SystemdNotify, AFullNotifyQueueDropsTheNoticeSilently) {
  TempDir dir;
  DgramPeer peer(dir.file("notify.sock"), false);
  auto link = SystemdIntegration::create_from(notify_only(peer.variable()), sys::default_env());
  const size_t queued = peer.fill_queue();
  LogLines logs;
  link.notify_stopping();  // would block: dropped, not waited for
  EXPECT_FALSE(logs.has("Failed to send sd_notify"));
  // The same number as before the call: the notice was neither queued nor put in place of an older
  // one.
  EXPECT_EQ(peer.waiting().size(), queued);
}

TEST(SystemdNotify, ASendFailureOtherThanWouldBlockIsLogged) {
  TempDir dir;
  auto peer = std::make_unique<DgramPeer>(dir.file("notify.sock"), false);
  sys::FaultEnv env;
  env.use_real_clock();
  auto link = SystemdIntegration::create_from(notify_only(peer->variable()), env);
  // Armed after the link exists, so that only the notice meets the failure. The peer is bound and
  // could receive, hence the error comes from `env` alone.
  env.fail(sys::Call::Send, ECONNREFUSED);
  LogLines logs;
  link.notify_ready();
  EXPECT_TRUE(logs.has("Failed to send sd_notify: "));
  EXPECT_TRUE(peer->waiting().empty());
}

TEST(SystemdNotify, KeepaliveSendsOncePerHalfIntervalOnTheInjectedClock) {
  TempDir dir;
  DgramPeer peer(dir.file("notify.sock"), false);
  // Each interval is paired with its half in milliseconds. The last one also shows that a leading
  // plus sign is accepted: 2000us gives 1 ms.
  for (const auto& [usec, half_ms] : std::vector<std::pair<std::string, int>>{
           {"1000000", 500}, {"200000", 100}, {"+2000", 1}}) {
    SCOPED_TRACE(usec);
    sys::FaultEnv env;  // manual clock
    auto link = SystemdIntegration::create_from(notify_only(peer.variable(), usec), env);
    link.keepalive();  // just created: not yet due
    // Stops 1us short of the half interval. For 200000us that is 99,999,000 ns, and the next step
    // of 1,000 ns reaches 100,000,000 ns exactly, which already counts as due.
    env.clock().advance_ns(int64_t{half_ms} * 1'000'000 - 1'000);
    link.keepalive();
    EXPECT_TRUE(peer.waiting().empty());
    env.clock().advance_ns(1'000);
    link.keepalive();
    link.keepalive();  // the clock has not moved since
    // Only the first of the two calls sends, because sending restarts the interval. Reading also
    // empties the queue, so the next round starts with nothing waiting.
    EXPECT_EQ(peer.waiting(), std::vector<std::string>{"WATCHDOG=1"});
  }
  sys::FaultEnv env;
  // A half interval of zero has always passed, so each call sends although the clock stands still.
  // The watchdog thread treats zero differently and is not started at all.
  auto every_call = SystemdIntegration::create_from(notify_only(peer.variable(), "0"), env);
  every_call.keepalive();
  every_call.keepalive();
  EXPECT_EQ(peer.waiting().size(), 2U);
}

// --- the watchdog thread ---

TEST(SystemdWatchdog, IntervalsGiveTheirHalfAndTickOrNoThread) {
  TempDir dir;
  DgramPeer peer(dir.file("notify.sock"), false);
  struct Case {
    std::optional<std::string> usec;
    std::string line;  // empty: no thread
  };
  // The tick is the half interval held between 50ms and 500ms: 100ms stays, 30s drops to 500ms and
  // 40ms rises to 50ms. An unset or unreadable interval falls back to 1000000us, hence a half of
  // 500ms.
  const std::vector<Case> cases = {
      {"200000", "tw-watchdog thread spawned: half_interval=100ms, tick=100ms"},
      {"60000000", "tw-watchdog thread spawned: half_interval=30s, tick=500ms"},
      {"80000", "tw-watchdog thread spawned: half_interval=40ms, tick=50ms"},
      {std::nullopt, "tw-watchdog thread spawned: half_interval=500ms, tick=500ms"},
      {"not a number", "tw-watchdog thread spawned: half_interval=500ms, tick=500ms"},
      {"0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.usec.value_or("unset"));
    LogLines logs;
    auto link = SystemdIntegration::create_from(notify_only(peer.variable(), c.usec),
                                                sys::default_env());
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto thread = link.spawn_watchdog_thread(stop);
    if (c.line.empty()) {
      EXPECT_FALSE(thread.has_value());
      EXPECT_TRUE(logs.has("tw-watchdog: WATCHDOG_USEC is 0, not spawning thread"));
      continue;
    }
    ASSERT_TRUE(thread.has_value());
    EXPECT_TRUE(logs.has(c.line)) << logs.all();
    // The flag is the only way this test ends the thread, so it must be set before the join, which
    // would otherwise wait without end.
    stop->store(true);
    EXPECT_EQ(thread->join(), nullptr);
    EXPECT_TRUE(logs.has("tw-watchdog thread exiting (shutdown requested)"));
    // The thread let go of the flag when it ended.
    EXPECT_EQ(stop.use_count(), 1);
    (void)peer.waiting();
  }
}

TEST(SystemdWatchdog, NoticesKeepComingWhileTheDaemonThreadIsBusy) {
  TempDir dir;
  DgramPeer peer(dir.file("notify.sock"), false);
  auto link = SystemdIntegration::create_from(notify_only(peer.variable(), "200000"),
                                              sys::default_env());
  auto stop = std::make_shared<std::atomic<bool>>(false);
  auto thread = link.spawn_watchdog_thread(stop);
  ASSERT_TRUE(thread.has_value());
  // The daemon thread sits inside a long scan and feeds nothing itself.
  std::latch scan_done(1);
  // Nobody calls keepalive() on the link, and this thread is held at the latch, so the notices
  // read below can only come from the watchdog thread.
  std::thread daemon([&] { scan_done.wait(); });
  // Several notices are awaited, since a single one sent at the start would not show that they
  // keep coming.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(peer.next(), "WATCHDOG=1") << i;
  // Must come before the join, because the daemon thread cannot end until the latch opens.
  scan_done.count_down();
  daemon.join();
  stop->store(true);
  thread->join();
}

TEST(SystemdWatchdog, NoThreadWhenTheNotifySocketCannotBeDuplicatedOrTheThreadNotStarted) {
  TempDir dir;
  DgramPeer peer(dir.file("notify.sock"), false);
  for (const auto call : {sys::Call::Dup, sys::Call::ThreadStart}) {
    sys::FaultEnv env;
    env.use_real_clock();
    auto link = SystemdIntegration::create_from(notify_only(peer.variable(), "200000"), env);
    // Armed after creation, so the link already holds its notify socket and only the spawn fails.
    // EMFILE is the descriptor limit that dup can meet, EAGAIN the shortage of resources that
    // starting a thread can meet.
    env.fail(call, call == sys::Call::Dup ? EMFILE : EAGAIN);
    LogLines logs;
    EXPECT_FALSE(link.spawn_watchdog_thread(std::make_shared<std::atomic<bool>>(false)));
    EXPECT_EQ(logs.all(), "");
  }
}

// --- draining ---

TEST(SystemdDrain, ARealQueueAtItsKernelLimitEmptiesInOneCallSilently) {
  TempDir dir;
  DgramPeer peer(dir.file("activation.sock"), false);
  const size_t queued = peer.fill_queue();
  ASSERT_GT(queued, 0U);
  LogLines logs;
  EXPECT_EQ(SystemdIntegration::drain_fd(sys::default_env(), peer.fd()), queued);
  // The first call has to take everything, and on the empty queue the second must return 0 instead
  // of waiting for a datagram.
  EXPECT_EQ(SystemdIntegration::drain_fd(sys::default_env(), peer.fd()), 0U);
  EXPECT_EQ(logs.all(), "");
}

// An environment whose receive calls see a queue of `waiting` datagrams,
// with `interrupts` EINTR failures first.
class QueueEnv : public sys::FaultEnv {
 public:
  size_t waiting = 0;
  size_t interrupts = 0;
  // Ignores the descriptor and leaves the buffer untouched, which is why the tests can pass 99
  // without opening anything. Interruptions are used up first, then one datagram goes per call,
  // and an empty queue answers EAGAIN as a non-blocking receive does.
  ssize_t recv(int, void*, size_t, int) override {
    if (interrupts > 0) {
      --interrupts;
      errno = EINTR;
      return -1;
    }
    if (waiting == 0) {
      errno = EAGAIN;
      return -1;
    }
    --waiting;
    return 1;
  }
};

TEST(SystemdDrain, AFloodTakesTwoCallsAndOneThrottledCapWarning) {
  // The time of the last warning outlives a single drain and a single test, so it is cleared
  // first; a cap hit elsewhere could otherwise suppress the line expected here.
  forget_drain_cap_warning();
  QueueEnv env;
  LogLines logs;
  const std::string cap_line = "activation socket drain hit the 4096-datagram cap in one pass; "
                               "senders may be outpacing the drain (throttled to one line per 60s)";
  // One pass makes at most 4096 receive calls, so 5000 datagrams split into 4096 and 904. The
  // second pass stays below the cap and adds no warning.
  env.waiting = 5000;
  EXPECT_EQ(SystemdIntegration::drain_fd(env, 99), 4096U);
  EXPECT_EQ(SystemdIntegration::drain_fd(env, 99), 904U);
  EXPECT_EQ(logs.count(cap_line), 1U);
  // A second cap hit within 60 s says nothing; one after 60 s warns again.
  env.clock().advance_ns(59'000'000'000);
  env.waiting = 5000;
  EXPECT_EQ(SystemdIntegration::drain_fd(env, 99), 4096U);
  EXPECT_EQ(logs.count(cap_line), 1U);
  env.clock().advance_ns(1'000'000'000);
  EXPECT_EQ(SystemdIntegration::drain_fd(env, 99), 904U);  // rest of the burst
  // Exactly 4096 counts as a cap hit although nothing is left behind. The 60s run from the last
  // warning that was written: the suppressed hit was only 1s ago, yet this one warns.
  env.waiting = 4096;
  EXPECT_EQ(SystemdIntegration::drain_fd(env, 99), 4096U);
  EXPECT_EQ(logs.count(cap_line), 2U);
  // Interrupted calls count as attempts, not as datagrams.
  env.waiting = 5000;
  env.interrupts = 100;
  // Of the 4096 attempts 100 are interrupted, which leaves 3996 datagrams. Counting attempts keeps
  // a stream of interruptions from prolonging a pass without limit.
  EXPECT_EQ(SystemdIntegration::drain_fd(env, 99), 3996U);
  // Drops the time taken from this test's manual clock, so that no later test is measured against
  // it.
  forget_drain_cap_warning();
}

TEST(SystemdDrain, AReceiveFailureEndsTheDrainWithADebugLine) {
  sys::FaultEnv env;
  env.fail(sys::Call::Recv, EBADF);
  LogLines logs;
  // The return value counts only datagrams taken, so a failure looks like an empty queue to the
  // caller and shows in the log line alone.
  EXPECT_EQ(SystemdIntegration::drain_fd(env, 99), 0U);
  EXPECT_TRUE(logs.has("drain_activation_socket: recv failed: "));
}

// --- the activation socket ---

// What a child saw after creating the link from `vars` with `fd3` at 3.
struct Taken {
  bool taken;
  bool mismatch_warning;
  // Whether O_NONBLOCK is set at 3 afterwards. The link sets it on a socket it accepts and must
  // leave a refused descriptor as it was.
  bool nonblocking_after;
};

// `vars` is a function because it has to run after the fork, where getpid() and getppid() give the
// child's own PID and that of the test process.
Taken take_in_child(int fd3, std::function<SystemdEnvironment()> vars) {
  const std::string out = in_child(fd3, [&] {
    LogLines logs;
    auto link = SystemdIntegration::create_from(vars(), sys::default_env());
    std::string r;
    r += link.activation_fd() == std::optional<int>(3) ? '1' : '0';
    r += logs.has("LISTEN_PID mismatch: env=") &&
                 logs.has("accepting fd 3 anyway because it is a valid socket")
             ? '1'
             : '0';
    r += nonblocking(3) ? '1' : '0';
    return r;
  });
  EXPECT_EQ(out.size(), 3U);
  // Guards the indexing below against a child that died early; the empty result reads as false in
  // all three fields.
  if (out.size() != 3) return {};
  return {out[0] == '1', out[1] == '1', out[2] == '1'};
}

TEST(SystemdActivation, ListenPidMismatchTakesOnlyAUnixDatagramSocket) {
  TempDir dir;
  DgramPeer dgram(dir.file("activation.sock"), false);
  int stream_pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stream_pair), 0);
  int pipe_fds[2];
  ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
  // Called in the child, this names the test process: a PID that exists and surely differs from
  // the child's own.
  const auto other = [] { return std::to_string(::getppid()); };
  struct Case {
    const char* name;
    int fd3;
    std::function<SystemdEnvironment()> vars;
    Taken want;
  };
  // A matching PID is enough for descriptor 3 to be taken, even as a stream socket. With another
  // PID or none, it is taken only as a Unix datagram socket, and with a warning. A count that is
  // zero, not a number or, like 4294967296, one above the 32-bit range takes nothing, whatever
  // sits at 3.
  const std::vector<Case> cases = {
      {"own pid, datagram", dgram.fd(), [] { return activation_vars("1", own_pid()); },
       {true, false, true}},
      {"own pid with +, stream", stream_pair[0], [] { return activation_vars("+1", "+" + own_pid()); },
       {true, false, true}},
      {"other pid, datagram, two fds announced", dgram.fd(),
       [&] { return activation_vars("2", other()); }, {true, true, true}},
      {"no pid, datagram", dgram.fd(), [] { return activation_vars("1", std::nullopt); },
       {true, true, true}},
      {"other pid, stream", stream_pair[0], [&] { return activation_vars("1", other()); },
       {false, false, false}},
      {"other pid, pipe", pipe_fds[0], [&] { return activation_vars("1", other()); },
       {false, false, false}},
      {"other pid, nothing at 3", -1, [&] { return activation_vars("1", other()); },
       {false, false, false}},
      {"no fds", dgram.fd(), [] { return activation_vars("0", own_pid()); }, {false, false, false}},
      {"fds not a number", dgram.fd(), [] { return activation_vars("1x", own_pid()); },
       {false, false, false}},
      {"fds over 32 bits", dgram.fd(), [] { return activation_vars("4294967296", own_pid()); },
       {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a blocking descriptor (the flag is shared with
    // the child's copy).
    if (c.fd3 >= 0) ::fcntl(c.fd3, F_SETFL, ::fcntl(c.fd3, F_GETFL) & ~O_NONBLOCK);
    const Taken got = take_in_child(c.fd3, c.vars);
    EXPECT_EQ(got.taken, c.want.taken);
    EXPECT_EQ(got.mismatch_warning, c.want.mismatch_warning);
    // With nothing at 3, F_GETFL returns -1, whose bits include O_NONBLOCK, so the child's answer
    // has no meaning there.
    if (c.fd3 >= 0) {
      EXPECT_EQ(got.nonblocking_after, c.want.nonblocking_after);
    }
  }
  for (const int fd : {stream_pair[0], stream_pair[1], pipe_fds[0], pipe_fds[1]}) ::close(fd);
}

TEST(SystemdActivation, KeepaliveDrainsTheActivationSocketWithoutANotifySocket) {
  TempDir dir;
  DgramPeer activation(dir.file("activation.sock"), false);
  activation.fill_queue();
  const std::string out = in_child(activation.fd(), [] {
    auto link = SystemdIntegration::create_from(activation_vars("1", own_pid()), sys::default_env());
    link.keepalive();
    // The activation socket alone makes the link enabled, and keepalive() drains it even though
    // there is nobody to notify.
    return std::string(link.enabled() && !link.has_notify_socket() ? "ok" : "not enabled");
  });
  EXPECT_EQ(out, "ok");
  EXPECT_TRUE(activation.waiting().empty());
}

TEST(SystemdActivation, TheWatchdogThreadDrainsWhileItRuns) {
  TempDir dir;
  // Bound first, so that the notify peer is not the descriptor the child
  // replaces with the activation socket.
  DgramPeer activation(dir.file("activation.sock"), false);
  DgramPeer notify(dir.file("notify.sock"), false);
  ASSERT_NE(notify.fd(), 3);
  const size_t queued = activation.fill_queue();
  const std::string out = in_child(activation.fd(), [&] {
    SystemdEnvironment vars = activation_vars("1", own_pid());
    vars.notify_socket = notify.variable();
    vars.watchdog_usec = "100000";
    auto link = SystemdIntegration::create_from(vars, sys::default_env());
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto thread = link.spawn_watchdog_thread(stop);
    if (!thread) return std::string("no thread");
    // Once a notice has come, the thread has been through a drain.
    char buf[64];
    // Limits the wait to 30 seconds, so that a missing notice ends in an empty result and a failed
    // comparison, not in a hang.
    timeval tv{30, 0};
    ::setsockopt(notify.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    const ssize_t n = ::recv(notify.fd(), buf, sizeof buf, 0);
    stop->store(true);
    // The thread is joined inside the child, so it has finished with both sockets before the
    // body's locals go and the parent looks at the queue.
    thread->join();
    return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
  });
  EXPECT_EQ(out, "WATCHDOG=1");
  EXPECT_GT(queued, 0U);
  EXPECT_TRUE(activation.waiting().empty());
}

// --- self-wake ---

TEST(SystemdSelfWake, SendsOneDatagramToThePathOrAbstractAddressOfFd3) {
  TempDir dir;
  for (const bool abstract : {false, true}) {
    SCOPED_TRACE(abstract);
    DgramPeer activation(abstract ? unique_abstract_name() : dir.file("wake.sock"), abstract);
    const std::string out = in_child(activation.fd(), [&] {
      LogLines logs;
      auto link =
          SystemdIntegration::create_from(activation_vars("1", own_pid()), sys::default_env());
      // The child sends to the address its own descriptor 3 is bound to. That socket is also open
      // in the parent, so the datagram survives the child's exit and is read there.
      const bool woke = link.self_wake();
      return std::string(woke ? "1" : "0") +
             (logs.has("self-wake: activation datagram sent to " + activation.variable() +
                       " (WRK-55932)")
                  ? "1"
                  : "0");
    });
    EXPECT_EQ(out, "11");
    EXPECT_EQ(activation.waiting(), std::vector<std::string>{"1"});
    if (!abstract) ::unlink(dir.file("wake.sock").c_str());
  }
}

TEST(SystemdSelfWake, AFullQueueCountsAsSent) {
  TempDir dir;
  DgramPeer activation(dir.file("wake.sock"), false);
  const size_t queued = activation.fill_queue();
  const std::string out = in_child(activation.fd(), [&] {
    LogLines logs;
    auto link = SystemdIntegration::create_from(activation_vars("1", own_pid()), sys::default_env());
    // A queue that cannot take another datagram still returns true: what already waits is enough
    // for re-activation. The parent then finds the queue length unchanged.
    const bool woke = link.self_wake();
    return std::string(woke ? "1" : "0") +
           (logs.has("self-wake: activation queue at " + activation.variable() +
                     " is already full, systemd re-activates on exit (WRK-55932)")
                ? "1"
                : "0");
  });
  EXPECT_EQ(out, "11");
  EXPECT_EQ(activation.waiting().size(), queued);
}

TEST(SystemdSelfWake, NothingIsSentWithoutANamedDatagramSocket) {
  {
    LogLines logs;
    auto link = SystemdIntegration::create_from({}, sys::default_env());
    EXPECT_FALSE(link.self_wake());
    EXPECT_TRUE(logs.has("self-wake: no activation socket, nothing to re-arm"));
  }
  int unnamed[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, unnamed), 0);
  int stream[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stream), 0);
  TempDir dir;
  DgramPeer named(dir.file("wake.sock"), false);
  struct Case {
    const char* name;
    int fd3;
    bool fail_getsockname;
    std::string line;
  };
  // Both sockets of a pair have no name to send to. The stream socket is taken at creation because
  // the PID matches, so its type is refused only by self_wake().
  const std::vector<Case> cases = {
      {"unnamed", unnamed[0], false, "self-wake: activation socket is unnamed, nothing to send to"},
      {"stream", stream[0], false,
       "self-wake: activation fd 3 is not an AF_UNIX datagram socket (family 1, type 1); not "
       "sending"},
      {"getsockname fails", named.fd(), true, "self-wake: getsockname(3) failed: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = in_child(c.fd3, [&] {
      sys::FaultEnv env;
      env.use_real_clock();
      LogLines logs;
      auto link = SystemdIntegration::create_from(activation_vars("1", own_pid()), env);
      // Armed after creation, so that the descriptor is accepted normally and only the address
      // lookup of self_wake() fails.
      if (c.fail_getsockname) env.fail(sys::Call::Getsockname, EBADF);
      const bool woke = link.self_wake();
      return std::string(link.activation_fd() ? "1" : "0") + (woke ? "1" : "0") +
             (logs.has(c.line) ? "1" : "0");
    });
    // Read as: descriptor 3 was taken, no wake was reported, and the expected line was logged.
    EXPECT_EQ(out, "101");
  }
  EXPECT_TRUE(named.waiting().empty());
  for (const int fd : {unnamed[0], unnamed[1], stream[0], stream[1]}) ::close(fd);
}

TEST(SystemdSelfWake, AddressDisplayForm) {
  EXPECT_EQ((ActivationAddr{ActivationAddr::Kind::Path, "/run/x.sock"}).display(), "/run/x.sock");
  // An abstract name is shown with a leading `@`, and the byte 0xFF, which is not valid UTF-8,
  // becomes the three bytes of U+FFFD. The literals are split because a `b` right after the escape
  // would be read as another hex digit.
  EXPECT_EQ((ActivationAddr{ActivationAddr::Kind::Abstract, std::string("a\xff") + "b"}).display(),
            "@a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace tarnwick::resident
