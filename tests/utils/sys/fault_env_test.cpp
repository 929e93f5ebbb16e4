/*
 * Checks an environment of system calls that can be told to fail, interrupt or shorten chosen
 * calls. A test adds rules to a FaultEnv, makes calls on it or passes it to helpers that take an
 * Env, then compares the results, errno and the counts kept per Call. Calls that no rule stops
 * still act on real files and descriptors. Rules and counts belong to one FaultEnv, so tests and
 * table cases build a fresh one to start from zero, and add a rule before the call it should hit.
 */
#include "utils/sys/fault_env.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::utils::sys {
namespace {

using test_support::TempDir;

const std::string kContent = "0123456789abcdefghij";

// Reads the whole of `path` through `env` with read_full; "<errno N>" on a
// failure.
std::string read_through(Env& env, const std::string& path) {
  UniqueFd fd(env.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0));
  if (!fd.valid()) return "<open errno " + std::to_string(errno) + ">";
  // The buffer is larger than the 20 bytes of kContent, so read_full cannot stop on a full buffer.
  // It needs one more read that returns 0, which is why an undisturbed file costs two reads.
  std::string out(64, '\0');
  const ssize_t n = read_full(env, fd.get(), out.data(), out.size());
  if (n < 0) return "<read errno " + std::to_string(errno) + ">";
  out.resize(static_cast<size_t>(n));
  return out;
}

TEST(FaultEnv, RulesOnReadsFailShortenOrInterruptAsTold) {
  TempDir dir;
  const std::string path = test_support::write_file(dir.file("f"), kContent);
  // The wanted strings spell errno as Linux numbers: EIO is 5 and EACCES is 13. A failure after
  // some data still loses the whole read: with skip = 1 the first read delivers 20 bytes, the
  // second fails, and read_full returns a negative value.
  struct Case {
    const char* name;
    FaultRule rule;
    std::string want;
    // A lower bound on reads, counting failed ones too. At 3 bytes a call, 20 bytes need 7 reads
    // (six of 3 and one of 2). Two EINTR results, one read of data and one at end of file make 4.
    uint64_t min_read_calls;
  } cases[] = {
      {"no rule", {.call = Call::Fstat, .err = EIO}, kContent, 2},
      {"errno", {.call = Call::Read, .err = EIO}, "<read errno 5>", 1},
      {"short reads are resumed", {.call = Call::Read, .max_bytes = 3}, kContent, 7},
      {"EINTR twice then through", {.call = Call::Read, .err = EINTR, .times = 2}, kContent, 4},
      {"second read fails", {.call = Call::Read, .err = EACCES, .skip = 1}, "<read errno 13>", 2},
      {"open refused", {.call = Call::Open, .err = EACCES}, "<open errno 13>", 0},
      {"other path untouched",
       {.call = Call::Read, .err = EIO, .path_contains = "elsewhere"},
       kContent,
       2},
  };
  for (const auto& c : cases) {
    FaultEnv env;
    // Even the case named "no rule" adds one, for fstat, to show that a rule for one call leaves
    // reads alone.
    env.add(c.rule);
    EXPECT_EQ(read_through(env, path), c.want) << c.name;
    EXPECT_GE(env.calls(Call::Read), c.min_read_calls) << c.name;
  }
}

TEST(FaultEnv, ShortAndFailedWritesAreSeenByTheWriteLoop) {
  TempDir dir;
  const std::string path = dir.file("out");
  {
    FaultEnv env;
    env.short_transfer(Call::Write, 4);
    UniqueFd fd(env.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    ASSERT_EQ(write_full(env, fd.get(), kContent), 0);
    // 20 bytes at 4 a call make exactly 5 writes. Unlike reading, writing needs no extra call to
    // find the end.
    EXPECT_EQ(env.calls(Call::Write), 5U);
    EXPECT_EQ(test_support::read_file(path), kContent);
  }
  {
    FaultEnv env;
    // Both rules are needed. The skip lets the first write through, and the 4-byte limit leaves 16
    // bytes over, so a second write happens and meets ENOSPC. Without the limit one write could
    // take the whole content and the error would never be reached.
    env.add({.call = Call::Write, .err = ENOSPC, .skip = 1});
    env.short_transfer(Call::Write, 4);
    // The file exists from the block above, so O_CREAT is left out and the mode is unused.
    UniqueFd fd(env.open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0));
    // Cleared so that a value left by an earlier call cannot satisfy the check below.
    errno = 0;
    EXPECT_EQ(write_full(env, fd.get(), kContent), -1);
    EXPECT_EQ(errno, ENOSPC);
    // The shortened first write does not count as a fault; the one that returned an error does.
    EXPECT_EQ(env.faults(Call::Write), 1U);
  }
}

TEST(FaultEnv, DescriptorCallsMatchThePathTheyWereOpenedWith) {
  TempDir dir;
  const std::string a = test_support::write_file(dir.file("a.txt"), kContent);
  const std::string b = test_support::write_file(dir.file("b.txt"), kContent);
  FaultEnv env;
  // pread and fstat receive a descriptor and no name, so a path rule can work here only if the
  // environment remembers which path each descriptor was opened with. Opening through env is
  // therefore part of the setup.
  env.add({.call = Call::Pread, .max_bytes = 1, .path_contains = "b.txt"});
  env.fail_path(Call::Fstat, "a.txt", EOVERFLOW);
  UniqueFd fa(env.open(a.c_str(), O_RDONLY | O_CLOEXEC, 0));
  UniqueFd fb(env.open(b.c_str(), O_RDONLY | O_CLOEXEC, 0));
  char buf[8];
  // The file holds 20 bytes, so an untouched pread fills the 8-byte buffer, while the limited one
  // on the other file returns 1.
  EXPECT_EQ(env.pread(fa.get(), buf, sizeof buf, 0), 8);
  EXPECT_EQ(env.pread(fb.get(), buf, sizeof buf, 0), 1);
  struct stat st {};
  EXPECT_EQ(env.fstat(fa.get(), &st), -1);
  EXPECT_EQ(errno, EOVERFLOW);
  EXPECT_EQ(env.fstat(fb.get(), &st), 0);
  // A duplicate carries its original's path.
  UniqueFd dup(env.dup_cloexec(fb.get()));
  EXPECT_EQ(env.pread(dup.get(), buf, sizeof buf, 0), 1);
}

TEST(FaultEnv, RenamesMatchEitherName) {
  TempDir dir;
  test_support::write_file(dir.file("from"), "x");
  FaultEnv env;
  // The rule's text occurs in the destination name and not in the source's file name, so a match
  // on the source alone would miss it.
  env.fail_path(Call::Renameat2, "target", EXDEV);
  EXPECT_EQ(env.renameat2(AT_FDCWD, dir.file("from").c_str(), AT_FDCWD,
                          dir.file("target").c_str(), kRenameNoReplace),
            -1);
  EXPECT_EQ(errno, EXDEV);
  // The same source can be renamed now because the refused call moved nothing.
  EXPECT_EQ(env.renameat2(AT_FDCWD, dir.file("from").c_str(), AT_FDCWD, dir.file("to").c_str(),
                          kRenameNoReplace),
            0);
}

TEST(FaultEnv, CallsOfEveryFamilyCanBeFailed) {
  struct Case {
    const char* name;
    // Related functions share one Call value: fdatasync is failed through Fsync, thread_getgroups
    // through Setgroups, and getgrouplist and getpwuid through Getpwnam.
    Call call;
    int err;
    // Makes the call; true when it reported failure with `err`.
    bool (*failed)(Env& env, int err);
  } cases[] = {
      {"socket", Call::Socket, EMFILE,
       [](Env& e, int err) { return e.socket(AF_UNIX, SOCK_DGRAM, 0) == -1 && errno == err; }},
      {"connect", Call::Connect, ECONNREFUSED,
       [](Env& e, int err) {
         // Connecting to a path that does not exist would give ENOENT by itself, so ECONNREFUSED
         // shows that the rule answered. The socket call before it has no rule and yields a real
         // descriptor.
         UnixAddress a;
         make_unix_address("/nonexistent/sock", false, a);
         UniqueFd fd(e.socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
         return e.connect(fd.get(), reinterpret_cast<sockaddr*>(&a.addr), a.len) == -1 &&
                errno == err;
       }},
      {"kill", Call::Kill, EPERM,
       [](Env& e, int err) { return e.kill(e.getpid(), 0) == -1 && errno == err; }},
      {"pidfd_open", Call::PidfdOpen, ENOSYS,
       [](Env& e, int err) { return e.pidfd_open(e.getpid(), 0) == -1 && errno == err; }},
      {"getrandom", Call::Getrandom, EAGAIN,
       [](Env& e, int err) {
         std::byte b[4];
         // EAGAIN ends random_bytes with an error and is not retried: the loop below expects
         // exactly one fault.
         return random_bytes(e, b) == -1 && errno == err;
       }},
      {"mmap", Call::Mmap, ENOMEM,
       [](Env& e, int err) {
         return e.mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) ==
                    MAP_FAILED &&
                errno == err;
       }},
      {"thread start", Call::ThreadStart, EAGAIN,
       [](Env& e, int err) {
         pthread_t t;
         // The error number is the return value, as with pthread_create, so errno is not looked
         // at. No thread starts, which is why t is not joined.
         return e.thread_start(&t, nullptr, [](void*) -> void* { return nullptr; }, nullptr) ==
                err;
       }},
      {"flock", Call::Flock, EWOULDBLOCK,
       [](Env& e, int err) { return e.flock(0, LOCK_EX | LOCK_NB) == -1 && errno == err; }},
      {"fallocate", Call::Fallocate, ENOSPC,
       [](Env& e, int err) { return e.fallocate(0, 0, 0, 1) == -1 && errno == err; }},
      {"fdatasync", Call::Fsync, EIO,
       [](Env& e, int err) { return e.fdatasync(0) == -1 && errno == err; }},
      {"msync", Call::Msync, ENOMEM,
       [](Env& e, int err) { return e.msync(nullptr, 4096, MS_SYNC) == -1 && errno == err; }},
      {"mkdir", Call::Mkdir, EACCES,
       [](Env& e, int err) { return e.mkdir("/nonexistent-x/y", 0700) == -1 && errno == err; }},
      {"thread setgroups", Call::Setgroups, EPERM,
       [](Env& e, int err) { return e.thread_setgroups(0, nullptr) == -1 && errno == err; }},
      {"thread getgroups", Call::Setgroups, EPERM,
       [](Env& e, int err) { return e.thread_getgroups(0, nullptr) == -1 && errno == err; }},
      {"getgrouplist", Call::Getpwnam, EIO,
       [](Env& e, int err) {
         gid_t groups[4];
         int n = 4;
         return e.getgrouplist("root", 0, groups, &n) == -1 && errno == err;
       }},
      {"getpwuid", Call::Getpwnam, EIO,
       [](Env& e, int err) {
         struct passwd pwd {};
         // Starts out non-null so the check proves that a failing lookup resets it to null. The
         // error again comes back as the return value.
         struct passwd* found = &pwd;
         char buf[1024];
         return e.getpwuid(0, &pwd, buf, sizeof buf, &found) == err && found == nullptr;
       }},
  };
  for (const auto& c : cases) {
    FaultEnv env;
    env.fail(c.call, c.err);
    EXPECT_TRUE(c.failed(env, c.err)) << c.name;
    EXPECT_EQ(env.faults(c.call), 1U) << c.name;
  }
}

TEST(FaultEnv, ARefusedFsuidSwitchIsSeenAsNotTaken) {
  FaultEnv env;
  const uid_t me = env.geteuid();
  // Switching to the current effective id is allowed without privileges, so this succeeds for an
  // ordinary user and for root.
  EXPECT_TRUE(switch_fsuid(env, me));
  // The system call has no error result; it returns the previous id whether or not it switched. A
  // caller has to find a refusal some other way, which these rules put to the test.
  env.fail(Call::Setfsuid, EPERM);
  env.fail(Call::Setfsgid, EPERM);
  // Root would be granted this id by the kernel, so the rules keep the outcome the same for both
  // kinds of user.
  EXPECT_FALSE(switch_fsuid(env, me + 1));
  EXPECT_FALSE(switch_fsgid(env, env.getegid() + 1));
  // Nothing changed.
  EXPECT_EQ(static_cast<uid_t>(env.setfsuid(static_cast<uid_t>(-1))), me);
}

TEST(FaultEnv, SleepAdvancesTheManualClockWithoutWaiting) {
  FaultEnv env;
  // Later checks compare differences from these readings, so the clock's starting value does not
  // matter.
  const int64_t mono = env.monotonic_ns();
  const int64_t wall = env.wall_ns();
  // An hour of sleeping takes no time on the manual clock.
  env.sleep(std::chrono::hours(1));
  // A negative sleep is counted, giving 2 sleeps, but moves neither clock and adds nothing to the
  // time slept.
  env.sleep_ns(-5);
  EXPECT_EQ(env.monotonic_ns() - mono, int64_t{3600} * 1'000'000'000);
  EXPECT_EQ(env.wall_ns() - wall, int64_t{3600} * 1'000'000'000);
  EXPECT_EQ(env.clock().slept_ns(), int64_t{3600} * 1'000'000'000);
  EXPECT_EQ(env.clock().sleeps(), 2U);
  // Setting the wall clock leaves the monotonic one where it was, as a change of system time
  // would.
  env.clock().set_wall_ns(0);
  EXPECT_EQ(env.wall_ns(), 0);
  EXPECT_EQ(env.monotonic_ns() - mono, int64_t{3600} * 1'000'000'000);

  FaultEnv real;
  real.use_real_clock();
  // Holds on a host whose clock stands later than 1.6 billion seconds after the epoch.
  EXPECT_GT(real.wall_ns(), int64_t{1'600'000'000} * 1'000'000'000);
}

TEST(FaultEnv, ClearDropsRulesButKeepsCounts) {
  FaultEnv env;
  env.fail(Call::Kill, EPERM);
  // Signal 0 delivers nothing and just checks permission, so the process can aim it at itself.
  EXPECT_EQ(env.kill(env.getpid(), 0), -1);
  env.clear();
  EXPECT_EQ(env.kill(env.getpid(), 0), 0);
  // Both calls count, the failed one and the one that went through after the rules were dropped.
  EXPECT_EQ(env.calls(Call::Kill), 2U);
  EXPECT_EQ(env.faults(Call::Kill), 1U);
}

}  // namespace
}  // namespace tarnwick::utils::sys
