/*
 * Runs the production environment's calls against the real kernel, using temporary directories,
 * sockets and a child process, and checks both results and errno. Helpers built on it, such as the
 * Unix address builder, the random fill and the fsuid switch, are tested alongside. The last two
 * tests cover how faults get in: a process-wide hook that the production environment consults, and
 * a scoped replacement of the default environment.
 */
#include "utils/sys/env.hpp"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::utils::sys {
namespace {

using test_support::TempDir;

// Returns the content, cut at cap bytes, or a marker text on failure, so a comparison at the call
// site shows which step failed.
std::string read_all(Env& env, const std::string& path, size_t cap = 4096) {
  UniqueFd fd(env.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0));
  if (!fd.valid()) return "<open failed>";
  std::string out(cap, '\0');
  const ssize_t n = read_full(env, fd.get(), out.data(), out.size());
  if (n < 0) return "<read failed>";
  out.resize(static_cast<size_t>(n));
  return out;
}

TEST(ProductionEnv, RenameNoReplaceRefusesAnExistingTargetAndMovesOtherwise) {
  TempDir dir;
  Env& env = production_env();
  test_support::write_file(dir.file("a"), "A");
  test_support::write_file(dir.file("b"), "B");
  UniqueFd d(env.open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  ASSERT_TRUE(d.valid());

  errno = 0;
  // Both names are resolved below the directory descriptor. A plain rename would silently replace
  // b, so its content is read back afterwards.
  EXPECT_EQ(env.renameat2(d.get(), "a", d.get(), "b", kRenameNoReplace), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(read_all(env, dir.file("b")), "B");

  ASSERT_EQ(env.renameat2(d.get(), "a", d.get(), "c", kRenameNoReplace), 0) << std::strerror(errno);
  EXPECT_EQ(read_all(env, dir.file("c")), "A");
  struct stat st {};
  // Not following links makes this a check of the name itself, so ENOENT means that the entry a is
  // gone.
  EXPECT_EQ(env.fstatat(d.get(), "a", &st, AT_SYMLINK_NOFOLLOW), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(ProductionEnv, FlockExcludesASecondHolderAndFallocateGrowsTheFile) {
  TempDir dir;
  Env& env = production_env();
  const std::string path = dir.file("store");
  UniqueFd a(env.open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  // A flock lock belongs to the open file description, so a second open of the same path conflicts
  // even within one process. A duplicate of the first descriptor would share its lock and prove
  // nothing.
  UniqueFd b(env.open(path.c_str(), O_RDWR | O_CLOEXEC, 0));
  ASSERT_TRUE(a.valid() && b.valid());
  ASSERT_EQ(env.flock(a.get(), LOCK_EX | LOCK_NB), 0);
  // LOCK_NB turns the conflict into EWOULDBLOCK; without it the test would wait forever for a lock
  // it holds itself.
  EXPECT_EQ(env.flock(b.get(), LOCK_EX | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  ASSERT_EQ(env.flock(a.get(), LOCK_UN), 0);
  EXPECT_EQ(env.flock(b.get(), LOCK_EX | LOCK_NB), 0);

  // Mode 0 extends the file to offset plus length, here 0 + 8192.
  ASSERT_EQ(env.fallocate(a.get(), 0, 0, 8192), 0) << std::strerror(errno);
  struct stat st {};
  ASSERT_EQ(env.fstat(a.get(), &st), 0);
  EXPECT_EQ(st.st_size, 8192);
  ASSERT_EQ(pwrite_full(env, a.get(), "xyz", 100), 0);
  char got[3];
  // Written through one descriptor and read through the other. The lock now held by b does not
  // stop a's write, because flock is advisory.
  EXPECT_EQ(pread_full(env, b.get(), got, 3, 100), 3);
  EXPECT_EQ(std::string(got, 3), "xyz");
}

TEST(ProductionEnv, DirectoriesAreMadeListedAndRemovedBelowADescriptor) {
  TempDir dir;
  Env& env = production_env();
  UniqueFd d(env.open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  ASSERT_EQ(env.mkdirat(d.get(), "sub", 0700), 0);
  EXPECT_EQ(env.mkdirat(d.get(), "sub", 0700), -1);
  EXPECT_EQ(errno, EEXIST);
  UniqueFd f(env.openat(d.get(), "sub/file", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_TRUE(f.valid());
  // The creation mode is filtered by the umask but fchmod is not, so the exact bits can be
  // compared.
  ASSERT_EQ(env.fchmod(f.get(), 0640), 0);
  struct stat st {};
  ASSERT_EQ(env.fstat(f.get(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640U);

  DIR* listing = env.opendir(dir.file("sub").c_str());
  ASSERT_NE(listing, nullptr);
  std::string names;
  // readdir returns null both at the end and on an error. Clearing errno first is what lets the
  // check after the loop tell them apart.
  errno = 0;
  while (struct dirent* e = env.readdir(listing)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names += e->d_name;
  }
  EXPECT_EQ(errno, 0);
  env.closedir(listing);
  EXPECT_EQ(names, "file");

  EXPECT_EQ(env.unlinkat(d.get(), "sub", AT_REMOVEDIR), -1);  // not empty
  EXPECT_EQ(errno, ENOTEMPTY);
  // The file has to go first, since a directory can be removed only when empty.
  ASSERT_EQ(env.unlinkat(d.get(), "sub/file", 0), 0);
  EXPECT_EQ(env.unlinkat(d.get(), "sub", AT_REMOVEDIR), 0);
  EXPECT_EQ(env.faccessat(d.get(), "sub", F_OK, 0), -1);
}

TEST(ProductionEnv, UnixDatagramReachesABoundSocketInATemporaryDirectory) {
  TempDir dir;
  Env& env = production_env();
  UnixAddress addr;
  ASSERT_TRUE(make_unix_address(dir.file("notify"), false, addr));
  UniqueFd server(env.socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  // Binding a path address creates a socket file, which is why it lies inside the temporary
  // directory.
  ASSERT_EQ(env.bind(server.get(), reinterpret_cast<const sockaddr*>(&addr.addr), addr.len), 0)
      << std::strerror(errno);
  UniqueFd client(env.socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  const std::string text = "READY=1";
  ASSERT_EQ(env.sendto(client.get(), text.data(), text.size(), MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&addr.addr), addr.len),
            static_cast<ssize_t>(text.size()));
  struct pollfd p {
    server.get(), POLLIN, 0
  };
  // Waits at most five seconds, so a lost datagram fails here instead of blocking in recv.
  ASSERT_EQ(env.poll(&p, 1, 5000), 1);
  char buf[64];
  const ssize_t n = env.recv(server.get(), buf, sizeof buf, 0);
  ASSERT_EQ(n, static_cast<ssize_t>(text.size()));
  EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), text);
}

TEST(ProductionEnv, AnAbstractDatagramAddressIsReachedByNameAlone) {
  Env& env = production_env();
  UnixAddress addr;
  // Abstract names have no file and are shared across the network namespace, so the process id
  // keeps concurrent runs from colliding.
  const std::string name = "tarnwick-env-test-" + std::to_string(env.getpid());
  ASSERT_TRUE(make_unix_address(name, true, addr));
  UniqueFd server(env.socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  ASSERT_EQ(env.bind(server.get(), reinterpret_cast<const sockaddr*>(&addr.addr), addr.len), 0)
      << std::strerror(errno);
  UniqueFd client(env.socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  ASSERT_EQ(env.sendto(client.get(), "WATCHDOG=1", 10, MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&addr.addr), addr.len),
            10);
  char buf[32];
  struct iovec iov {
    buf, sizeof buf
  };
  // Zeroed so that recvmsg sees no address or control buffer, just the one data segment set below.
  struct msghdr msg {};
  msg.msg_iov = &iov;
  msg.msg_iovlen = 1;
  const ssize_t n = env.recvmsg(server.get(), &msg, 0);
  ASSERT_EQ(n, 10);
  EXPECT_EQ(std::string(buf, 10), "WATCHDOG=1");
  // A path address of the same name is another socket: nobody listens there.
  UnixAddress as_path;
  ASSERT_TRUE(make_unix_address(name, false, as_path));
  EXPECT_EQ(env.sendto(client.get(), "x", 1, MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&as_path.addr), as_path.len),
            -1);
}

TEST(ProductionEnv, UnixStreamConnectsToAListener) {
  TempDir dir;
  Env& env = production_env();
  UnixAddress addr;
  ASSERT_TRUE(make_unix_address(dir.file("s"), false, addr));
  UniqueFd listener(env.socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  ASSERT_EQ(env.bind(listener.get(), reinterpret_cast<const sockaddr*>(&addr.addr), addr.len), 0);
  ASSERT_EQ(env.listen(listener.get(), 4), 0);
  UniqueFd client(env.socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // This returns before accept4 is called because the listener's backlog holds the connection,
  // which lets one thread play both sides.
  ASSERT_EQ(env.connect(client.get(), reinterpret_cast<const sockaddr*>(&addr.addr), addr.len), 0);
  UniqueFd peer(env.accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
  ASSERT_TRUE(peer.valid());
  ASSERT_EQ(env.send(client.get(), "ping", 4, MSG_NOSIGNAL), 4);
  char buf[8];
  EXPECT_EQ(env.recv(peer.get(), buf, sizeof buf, 0), 4);
}

TEST(UnixAddress, NamesThatDoNotFitThePathFieldAreRefused) {
  // On Linux sun_path has 108 bytes. A path needs one for its terminating NUL and an abstract name
  // one for its leading NUL, so both stop at 107. An empty name is refused as a path but allowed
  // as an abstract name.
  struct Case {
    size_t length;
    bool abstract;
    bool fits;
  } cases[] = {
      {107, false, true},  {108, false, false}, {0, false, false},
      {107, true, true},   {108, true, false},  {0, true, true},
  };
  for (const auto& c : cases) {
    UnixAddress addr;
    const std::string name(c.length, 'n');
    EXPECT_EQ(make_unix_address(name, c.abstract, addr), c.fits)
        << c.length << (c.abstract ? " abstract" : " path");
    if (c.fits && c.abstract) {
      EXPECT_EQ(addr.addr.sun_path[0], '\0');
      // An abstract name's length is part of its identity, so the address counts the leading NUL
      // and the name but no terminator: a 107-character name gives the offset plus 108.
      EXPECT_EQ(addr.len, offsetof(sockaddr_un, sun_path) + 1 + c.length);
    }
  }
}

TEST(ProductionEnv, PidfdSignalsALiveChildAndWaitpidReapsIt) {
  Env& env = production_env();
  const pid_t child = env.fork();
  ASSERT_GE(child, 0);
  // The child waits for the signal. It must leave through _exit, or it would run the exit handlers
  // and flush the buffers copied from the test process.
  if (child == 0) {
    ::pause();
    ::_exit(0);
  }
  const int pidfd = env.pidfd_open(child, 0);
  if (pidfd < 0 && errno == ENOSYS) {
    // The child is killed and reaped before the skip, so it does not outlive the test.
    env.kill(child, SIGKILL);
    env.waitpid(child, nullptr, 0);
    GTEST_SKIP() << "no pidfd_open on this kernel";
  }
  ASSERT_GE(pidfd, 0) << std::strerror(errno);
  UniqueFd owned(pidfd);
  ASSERT_EQ(env.pidfd_send_signal(pidfd, SIGTERM, nullptr, 0), 0) << std::strerror(errno);
  int status = 0;
  // The reaping also sets up the next check, since the pidfd keeps referring to this process even
  // if its number is reused.
  ASSERT_EQ(env.waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  // The process is gone: signalling its pidfd now fails.
  EXPECT_EQ(env.pidfd_send_signal(pidfd, 0, nullptr, 0), -1);
  // Signal 0 delivers nothing and only asks whether the target exists.
  EXPECT_EQ(errno, ESRCH);
}

TEST(ProductionEnv, RandomBytesFillTheWholeBuffer) {
  std::array<std::byte, 4096> a{};
  std::array<std::byte, 4096> b{};
  ASSERT_EQ(random_bytes(production_env(), a), 0);
  ASSERT_EQ(random_bytes(production_env(), b), 0);
  // Two random fills of 4096 bytes have no realistic chance of being equal.
  EXPECT_NE(a, b);
  // The tail is written too (a fill that stopped early would leave zeros).
  size_t zeros = 0;
  for (size_t i = a.size() - 64; i < a.size(); ++i) zeros += a[i] == std::byte{0};
  // Of 64 random bytes, a quarter of one is zero on average, so 16 leaves ample room for chance.
  EXPECT_LT(zeros, 16U);
}

TEST(ProductionEnv, FsuidSwitchToTheCurrentIdTakes) {
  Env& env = production_env();
  EXPECT_TRUE(switch_fsuid(env, env.geteuid()));
  EXPECT_TRUE(switch_fsgid(env, env.getegid()));
  if (env.geteuid() == 0) {
    ASSERT_TRUE(switch_fsuid(env, 4242));
    // The switch back matters because the filesystem id stays with the thread and would affect
    // whatever runs on it later.
    EXPECT_TRUE(switch_fsuid(env, 0));
  } else {
    // Without the capability the kernel keeps the id, and the check says so.
    EXPECT_FALSE(switch_fsuid(env, env.geteuid() + 1));
  }
}

TEST(ProductionEnv, ClockMovesForwardAndSleepWaits) {
  Clock& clock = system_clock();
  const int64_t before = clock.monotonic_ns();
  clock.sleep(std::chrono::milliseconds(2));
  // Two milliseconds are 2,000,000 ns. The sleep may last longer but not shorter.
  EXPECT_GE(clock.monotonic_ns() - before, 2'000'000);
  EXPECT_GT(clock.wall_ns(), int64_t{1'600'000'000} * 1'000'000'000);
}

TEST(ProductionEnv, HonoursTheProcessWideFaultHook) {
  TempDir dir;
  test_support::write_file(dir.file("f"), "abcdef");
  Env& env = production_env();
  UniqueFd fd(env.open(dir.file("f").c_str(), O_RDONLY | O_CLOEXEC, 0));
  ASSERT_TRUE(fd.valid());
  {
    // While it lives, the hook is asked about each call: max_bytes shortens a pread that still
    // succeeds, err makes unlinkat fail, and nullopt lets other calls through unchanged.
    ScopedFaults faults([](Call call) -> std::optional<Fault> {
      if (call == Call::Pread) return Fault{.max_bytes = 2};
      if (call == Call::Unlinkat) return Fault{.err = EROFS};
      return std::nullopt;
    });
    char buf[6];
    EXPECT_EQ(env.pread(fd.get(), buf, sizeof buf, 0), 2);
    EXPECT_EQ(env.unlinkat(AT_FDCWD, dir.file("f").c_str(), 0), -1);
    EXPECT_EQ(errno, EROFS);
  }
  char buf[6];
  // With the hook gone, the same read on the same descriptor returns all six bytes.
  EXPECT_EQ(env.pread(fd.get(), buf, sizeof buf, 0), 6);
}

TEST(DefaultEnv, AScopedDefaultIsSeenUntilItEnds) {
  FaultEnv faults;
  EXPECT_EQ(&default_env(), &production_env());
  {
    ScopedDefaultEnv scoped(faults);
    EXPECT_EQ(&default_env(), &faults);
    FaultEnv inner;
    {
      ScopedDefaultEnv nested(inner);
      EXPECT_EQ(&default_env(), &inner);
    }
    // Ending a scope restores the default that was in place before it, not the production one, so
    // nested scopes have to end in reverse order.
    EXPECT_EQ(&default_env(), &faults);
  }
  EXPECT_EQ(&default_env(), &production_env());
}

}  // namespace
}  // namespace tarnwick::utils::sys
