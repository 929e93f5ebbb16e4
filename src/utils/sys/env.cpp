/*
 * Implements the platform environment: a production form that makes the real system calls, the
 * clocks, the switchable process default, and helpers that finish partial transfers. ProductionEnv
 * asks the ScopedFaults hook in many of its methods and then enters the kernel or the C library.
 * The Env base methods defined here forward to that production object, so another environment may
 * leave them out. default_env() reads an atomic pointer that ScopedDefaultEnv swaps and later
 * restores. The transfer and id helpers near the end work through the Env& they are given, so
 * injected short transfers and errors reach their loops.
 */
#include "utils/sys/env.hpp"

#include <sys/file.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <grp.h>
#include <time.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tarnwick::utils::sys {
namespace {

// Fails the call when the process-wide hook (utils/sys.hpp) says so, so that
// tests written against `ScopedFaults` see calls made through the
// environment as well.
bool hooked_fail(Call call) {
  size_t unused = SIZE_MAX;
  return hook_fault(call, unused);
}

// The kernel's struct open_how.
struct OpenHow {
  // Passed to the kernel by address and size, so the order and the 64-bit widths of these fields
  // are part of the system call's interface.
  uint64_t flags;
  uint64_t mode;
  uint64_t resolve;
};

int64_t clock_ns(clockid_t id) {
  struct timespec ts {};
  ::clock_gettime(id, &ts);
  // Widened before multiplying, so the product is 64-bit even where time_t is narrower: 2 s and 5
  // ns give 2,000,000,005.
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void sleep_for_ns(int64_t ns) {
  if (ns <= 0) return;
  struct timespec left {
    // nanosleep wants the nanosecond part below one second, so 1,500,000,000 splits into 1 s and
    // 500,000,000 ns.
    static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)
  };
  // The unslept remainder is written back into left, so after a signal the wait resumes instead of
  // starting over; another error ends the loop.
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

class SystemClock final : public Clock {
 public:
  int64_t monotonic_ns() override { return clock_ns(CLOCK_MONOTONIC); }
  int64_t wall_ns() override { return clock_ns(CLOCK_REALTIME); }
  void sleep_ns(int64_t ns) override { sleep_for_ns(ns); }
};

// The production form: each method is the system call, after (for the
// calls a `ScopedFaults` hook can see) one load of the process-wide hook.
class ProductionEnv final : public Env {
 public:
  int64_t monotonic_ns() override { return clock_ns(CLOCK_MONOTONIC); }
  int64_t wall_ns() override { return clock_ns(CLOCK_REALTIME); }
  void sleep_ns(int64_t ns) override { sleep_for_ns(ns); }

  int open(const char* path, int flags, mode_t mode) override {
    // The pattern of the hooked methods below: an injected fault returns the call's own failure
    // value with errno already set, and the real call is not made.
    if (hooked_fail(Call::Open)) return -1;
    return ::open(path, flags, mode);
  }
  int openat(int dirfd, const char* path, int flags, mode_t mode) override {
    if (hooked_fail(Call::Openat)) return -1;
    return ::openat(dirfd, path, flags, mode);
  }
  int openat2(int dirfd, const char* path, int flags, uint64_t resolve) override {
    if (hooked_fail(Call::Openat2)) return -1;
#ifdef SYS_openat2
    // This interface has no mode parameter, so mode is 0. The size argument tells the kernel which
    // layout of the structure it is given.
    OpenHow how{static_cast<uint64_t>(flags), 0, resolve};
    return static_cast<int>(::syscall(SYS_openat2, dirfd, path, &how, sizeof how));
#else
    (void)dirfd, (void)path, (void)flags, (void)resolve;
    // The same errno a kernel without the call would give, so callers need one fallback test for
    // both cases.
    errno = ENOSYS;
    return -1;
#endif
  }
  // Forwards without asking the hook, as do other methods below, so a ScopedFaults object cannot
  // make it fail.
  int close(int fd) override { return ::close(fd); }
  int fstat(int fd, struct stat* st) override {
    if (hooked_fail(Call::Fstat)) return -1;
    return ::fstat(fd, st);
  }
  int fstatat(int dirfd, const char* path, struct stat* st, int flags) override {
    if (hooked_fail(Call::Fstatat)) return -1;
    return ::fstatat(dirfd, path, st, flags);
  }
  int stat(const char* path, struct stat* st) override {
    if (hooked_fail(Call::Stat)) return -1;
    return ::stat(path, st);
  }
  int lstat(const char* path, struct stat* st) override {
    if (hooked_fail(Call::Lstat)) return -1;
    return ::lstat(path, st);
  }
  ssize_t read(int fd, void* buf, size_t len) override {
    // len is this method's own copy, which the hook may lower: a read of 4096 with a cap of 10
    // becomes a read of 10. A cap of 0 on a regular file gives a result of 0, which read_full()
    // takes for the end of the input.
    if (hook_fault(Call::Read, len)) return -1;
    return ::read(fd, buf, len);
  }
  ssize_t pread(int fd, void* buf, size_t len, off_t offset) override {
    if (hook_fault(Call::Pread, len)) return -1;
    return ::pread(fd, buf, len, offset);
  }
  ssize_t write(int fd, const void* buf, size_t len) override {
    if (hook_fault(Call::Write, len)) return -1;
    return ::write(fd, buf, len);
  }
  ssize_t pwrite(int fd, const void* buf, size_t len, off_t offset) override {
    if (hook_fault(Call::Pwrite, len)) return -1;
    return ::pwrite(fd, buf, len, offset);
  }
  off_t lseek(int fd, off_t offset, int whence) override {
    if (hooked_fail(Call::Lseek)) return -1;
    return ::lseek(fd, offset, whence);
  }
  int dup_cloexec(int fd) override {
    if (hooked_fail(Call::Dup)) return -1;
    // One fcntl sets the close-on-exec flag together with the duplicate, leaving no gap in which
    // another thread's fork and exec could pass the descriptor on. The 0 is the lowest descriptor
    // number accepted.
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  }
  int fcntl(int fd, int cmd, int arg) override { return ::fcntl(fd, cmd, arg); }
  int pipe2(int fds[2], int flags) override { return ::pipe2(fds, flags); }
  int isatty(int fd) override { return ::isatty(fd); }
  int statfs(const char* path, struct statfs* out) override {
    if (hooked_fail(Call::Statfs)) return -1;
    return ::statfs(path, out);
  }
  int fstatfs(int fd, struct statfs* out) override {
    if (hooked_fail(Call::Fstatfs)) return -1;
    return ::fstatfs(fd, out);
  }
  int unlink(const char* path) override {
    if (hooked_fail(Call::Unlink)) return -1;
    return ::unlink(path);
  }
  int unlinkat(int dirfd, const char* path, int flags) override {
    if (hooked_fail(Call::Unlinkat)) return -1;
    return ::unlinkat(dirfd, path, flags);
  }
  int rmdir(const char* path) override { return ::rmdir(path); }
  int rename(const char* from, const char* to) override {
    if (hooked_fail(Call::Rename)) return -1;
    return ::rename(from, to);
  }
  int renameat(int fromfd, const char* from, int tofd, const char* to) override {
    if (hooked_fail(Call::Renameat)) return -1;
    return ::renameat(fromfd, from, tofd, to);
  }
  int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned flags) override {
    if (hooked_fail(Call::Renameat2)) return -1;
#ifdef SYS_renameat2
    return static_cast<int>(::syscall(SYS_renameat2, fromfd, from, tofd, to, flags));
#else
    (void)fromfd, (void)from, (void)tofd, (void)to, (void)flags;
    errno = ENOSYS;
    return -1;
#endif
  }
  int mkdir(const char* path, mode_t mode) override {
    if (hooked_fail(Call::Mkdir)) return -1;
    return ::mkdir(path, mode);
  }
  int mkdirat(int dirfd, const char* path, mode_t mode) override {
    if (hooked_fail(Call::Mkdirat)) return -1;
    return ::mkdirat(dirfd, path, mode);
  }
  int symlink(const char* target, const char* linkpath) override {
    return ::symlink(target, linkpath);
  }
  int chmod(const char* path, mode_t mode) override {
    if (hooked_fail(Call::Chmod)) return -1;
    return ::chmod(path, mode);
  }
  int fchmod(int fd, mode_t mode) override {
    if (hooked_fail(Call::Fchmod)) return -1;
    return ::fchmod(fd, mode);
  }
  int fchown(int fd, uid_t uid, gid_t gid) override { return ::fchown(fd, uid, gid); }
  int ftruncate(int fd, off_t length) override {
    if (hooked_fail(Call::Ftruncate)) return -1;
    return ::ftruncate(fd, length);
  }
  int fallocate(int fd, int mode, off_t offset, off_t len) override {
    if (hooked_fail(Call::Fallocate)) return -1;
    return ::fallocate(fd, mode, offset, len);
  }
  int flock(int fd, int operation) override { return ::flock(fd, operation); }
  int fsync(int fd) override {
    if (hooked_fail(Call::Fsync)) return -1;
    return ::fsync(fd);
  }
  ssize_t readlink(const char* path, char* buf, size_t len) override {
    return ::readlink(path, buf, len);
  }
  ssize_t readlinkat(int dirfd, const char* path, char* buf, size_t len) override {
    return ::readlinkat(dirfd, path, buf, len);
  }
  char* realpath(const char* path, char* resolved) override { return ::realpath(path, resolved); }
  char* getcwd(char* buf, size_t len) override { return ::getcwd(buf, len); }
  int access(const char* path, int mode) override { return ::access(path, mode); }
  int faccessat(int dirfd, const char* path, int mode, int flags) override {
    return ::faccessat(dirfd, path, mode, flags);
  }
  DIR* opendir(const char* path) override {
    if (hooked_fail(Call::Opendir)) return nullptr;
    return ::opendir(path);
  }
  DIR* fdopendir(int fd) override {
    // Shares the Opendir kind with opendir(). On failure, injected or real, fd still belongs to
    // the caller; after success the stream owns it and closedir() closes it.
    if (hooked_fail(Call::Opendir)) return nullptr;
    return ::fdopendir(fd);
  }
  struct dirent* readdir(DIR* dir) override {
    // An injected failure gives null with errno set, whereas the end of the directory gives null
    // and leaves errno alone; a caller tells them apart by clearing errno first.
    if (hooked_fail(Call::Readdir)) return nullptr;
    return ::readdir(dir);
  }
  int closedir(DIR* dir) override { return ::closedir(dir); }

  int socket(int domain, int type, int protocol) override {
    return ::socket(domain, type, protocol);
  }
  int bind(int fd, const struct sockaddr* addr, socklen_t len) override {
    return ::bind(fd, addr, len);
  }
  int connect(int fd, const struct sockaddr* addr, socklen_t len) override {
    return ::connect(fd, addr, len);
  }
  int listen(int fd, int backlog) override { return ::listen(fd, backlog); }
  int accept4(int fd, struct sockaddr* addr, socklen_t* len, int flags) override {
    return ::accept4(fd, addr, len, flags);
  }
  ssize_t send(int fd, const void* buf, size_t len, int flags) override {
    return ::send(fd, buf, len, flags);
  }
  ssize_t sendto(int fd, const void* buf, size_t len, int flags, const struct sockaddr* addr,
                 socklen_t addr_len) override {
    return ::sendto(fd, buf, len, flags, addr, addr_len);
  }
  ssize_t sendmsg(int fd, const struct msghdr* msg, int flags) override {
    return ::sendmsg(fd, msg, flags);
  }
  ssize_t recv(int fd, void* buf, size_t len, int flags) override {
    return ::recv(fd, buf, len, flags);
  }
  ssize_t recvfrom(int fd, void* buf, size_t len, int flags, struct sockaddr* addr,
                   socklen_t* addr_len) override {
    return ::recvfrom(fd, buf, len, flags, addr, addr_len);
  }
  int poll(struct pollfd* fds, nfds_t count, int timeout_ms) override {
    return ::poll(fds, count, timeout_ms);
  }
  int setsockopt(int fd, int level, int name, const void* value, socklen_t len) override {
    return ::setsockopt(fd, level, name, value, len);
  }
  int getsockopt(int fd, int level, int name, void* value, socklen_t* len) override {
    return ::getsockopt(fd, level, name, value, len);
  }
  int shutdown(int fd, int how) override { return ::shutdown(fd, how); }
  ssize_t recvmsg(int fd, struct msghdr* msg, int flags) override {
    return ::recvmsg(fd, msg, flags);
  }
  int socketpair(int domain, int type, int protocol, int fds[2]) override {
    return ::socketpair(domain, type, protocol, fds);
  }
  int getsockname(int fd, struct sockaddr* addr, socklen_t* len) override {
    return ::getsockname(fd, addr, len);
  }

  ssize_t getrandom(void* buf, size_t len, unsigned flags) override {
    return ::getrandom(buf, len, flags);
  }

  pid_t getpid() override { return ::getpid(); }
  uid_t geteuid() override { return ::geteuid(); }
  gid_t getegid() override { return ::getegid(); }
  int kill(pid_t pid, int sig) override { return ::kill(pid, sig); }
  int pidfd_open(pid_t pid, unsigned flags) override {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, flags));
#else
    (void)pid, (void)flags;
    errno = ENOSYS;
    return -1;
#endif
  }
  int pidfd_send_signal(int pidfd, int sig, siginfo_t* info, unsigned flags) override {
#ifdef SYS_pidfd_send_signal
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, sig, info, flags));
#else
    (void)pidfd, (void)sig, (void)info, (void)flags;
    errno = ENOSYS;
    return -1;
#endif
  }
  pid_t waitpid(pid_t pid, int* status, int options) override {
    return ::waitpid(pid, status, options);
  }
  pid_t fork() override { return ::fork(); }
  int sigaction(int sig, const struct sigaction* act, struct sigaction* old) override {
    return ::sigaction(sig, act, old);
  }
  int thread_sigmask(int how, const sigset_t* set, sigset_t* old) override {
    // The pthread functions return the error number itself instead of -1 with errno, so a caller
    // must test for non-zero; thread_start, thread_detach and thread_join behave the same.
    return ::pthread_sigmask(how, set, old);
  }
  int signalfd(int fd, const sigset_t* mask, int flags) override {
    return ::signalfd(fd, mask, flags);
  }
  int getpwnam(const char* name, struct passwd* pwd, char* buf, size_t len,
               struct passwd** result) override {
    return ::getpwnam_r(name, pwd, buf, len, result);
  }
  long sysconf(int name) override { return ::sysconf(name); }
  int sigaltstack(const stack_t* ss, stack_t* old) override { return ::sigaltstack(ss, old); }
  // _exit skips atexit handlers, static destructors and stdio flushing, so a forked child doesn't
  // run its parent's clean-up or write the parent's buffered output a second time.
  [[noreturn]] void exit_process(int status) override { ::_exit(status); }

  // The kernel returns the previous id on success and failure alike, which is why switch_fsuid()
  // asks a second time.
  int setfsuid(uid_t uid) override { return ::setfsuid(uid); }
  int setfsgid(gid_t gid) override { return ::setfsgid(gid); }
  int thread_setgroups(size_t count, const gid_t* groups) override {
    if (hooked_fail(Call::Setgroups)) return -1;
    // The raw call changes the groups of the calling thread alone; the C library's setgroups()
    // would carry the change to the other threads of the process.
    return static_cast<int>(::syscall(SYS_setgroups, count, groups));
  }
  int thread_getgroups(int count, gid_t* groups) override {
    return static_cast<int>(::syscall(SYS_getgroups, count, groups));
  }
  int getpwuid(uid_t uid, struct passwd* pwd, char* buf, size_t len,
               struct passwd** result) override {
    return ::getpwuid_r(uid, pwd, buf, len, result);
  }
  int getgrouplist(const char* user, gid_t group, gid_t* groups, int* ngroups) override {
    return ::getgrouplist(user, group, groups, ngroups);
  }

  void* mmap(void* addr, size_t len, int prot, int flags, int fd, off_t offset) override {
    // mmap reports failure with MAP_FAILED, not null, and an injected failure has to look the
    // same.
    if (hooked_fail(Call::Mmap)) return MAP_FAILED;
    return ::mmap(addr, len, prot, flags, fd, offset);
  }
  int munmap(void* addr, size_t len) override { return ::munmap(addr, len); }
  int madvise(void* addr, size_t len, int advice) override { return ::madvise(addr, len, advice); }
  int mprotect(void* addr, size_t len, int prot) override { return ::mprotect(addr, len, prot); }
  int shm_open(const char* name, int flags, mode_t mode) override {
    return ::shm_open(name, flags, mode);
  }
  int shm_unlink(const char* name) override { return ::shm_unlink(name); }
  int shmget(key_t key, size_t size, int flags) override { return ::shmget(key, size, flags); }
  void* shmat(int id, const void* addr, int flags) override { return ::shmat(id, addr, flags); }
  int shmdt(const void* addr) override { return ::shmdt(addr); }
  int shmctl(int id, int cmd, struct shmid_ds* buf) override { return ::shmctl(id, cmd, buf); }
  int msync(void* addr, size_t len, int flags) override { return ::msync(addr, len, flags); }
  int fdatasync(int fd) override {
    // Call has no kind of its own for fdatasync, so a hook that fails Fsync fails this too.
    if (hooked_fail(Call::Fsync)) return -1;
    return ::fdatasync(fd);
  }

  int thread_start(pthread_t* handle, const pthread_attr_t* attr, void* (*entry)(void*),
                   void* arg) override {
    return ::pthread_create(handle, attr, entry, arg);
  }
  int thread_detach(pthread_t handle) override { return ::pthread_detach(handle); }
  int thread_join(pthread_t handle, void** result) override {
    return ::pthread_join(handle, result);
  }
};

// Never destroyed: a thread still starting or ending while the process
// exits (a detached worker, a pool thread) may reach the environment after
// static destructors have run.
union ProductionEnvStorage {
  constexpr ProductionEnvStorage() : env() {}
  // A union does not destroy its members by itself, so this empty body leaves env usable to the
  // end of the process.
  ~ProductionEnvStorage() {}
  ProductionEnv env;
};
// constinit rules out run-time initialisation, so static constructors elsewhere can use the
// environment whatever order they run in.
constinit ProductionEnvStorage g_production_storage;
constinit ProductionEnv& g_production = g_production_storage.env;
constinit std::atomic<Env*> g_default{&g_production_storage.env};

}  // namespace

// These are default bodies for environments that don't override the methods. ProductionEnv must
// keep its own overrides of them: without one, the base method would call itself through
// production_env() without end.
int Env::isatty(int fd) { return production_env().isatty(fd); }
int Env::msync(void* addr, size_t len, int flags) { return production_env().msync(addr, len, flags); }
int Env::fdatasync(int fd) { return production_env().fdatasync(fd); }
ssize_t Env::recvmsg(int fd, struct msghdr* msg, int flags) {
  return production_env().recvmsg(fd, msg, flags);
}
int Env::socketpair(int domain, int type, int protocol, int fds[2]) {
  return production_env().socketpair(domain, type, protocol, fds);
}
int Env::getsockname(int fd, struct sockaddr* addr, socklen_t* len) {
  return production_env().getsockname(fd, addr, len);
}
int Env::sigaltstack(const stack_t* ss, stack_t* old) {
  return production_env().sigaltstack(ss, old);
}
int Env::getpwuid(uid_t uid, struct passwd* pwd, char* buf, size_t len, struct passwd** result) {
  return production_env().getpwuid(uid, pwd, buf, len, result);
}
int Env::getgrouplist(const char* user, gid_t group, gid_t* groups, int* ngroups) {
  return production_env().getgrouplist(user, group, groups, ngroups);
}
int Env::thread_setgroups(size_t count, const gid_t* groups) {
  return production_env().thread_setgroups(count, groups);
}
int Env::thread_getgroups(int count, gid_t* groups) {
  return production_env().thread_getgroups(count, groups);
}
void Env::exit_process(int status) {
  production_env().exit_process(status);
  ::_exit(status);  // not reached; tells the compiler so
}

Clock& system_clock() {
  // Never destroyed, like the production environment.
  static SystemClock* const clock = new SystemClock;
  return *clock;
}

Env& production_env() { return g_production; }
Env& default_env() { return *g_default.load(std::memory_order_acquire); }

// env is kept by address and must outlive this object. Overlapping guards must end in reverse
// order of creation, since the destructor puts back whatever was in force at construction.
ScopedDefaultEnv::ScopedDefaultEnv(Env& env)
    : previous_(g_default.exchange(&env, std::memory_order_acq_rel)) {}
ScopedDefaultEnv::~ScopedDefaultEnv() { g_default.store(previous_, std::memory_order_release); }

ManualClock::ManualClock(int64_t monotonic_start_ns, int64_t wall_start_ns)
    : mono_(monotonic_start_ns), wall_(wall_start_ns) {}
int64_t ManualClock::monotonic_ns() { return mono_.load(std::memory_order_acquire); }
int64_t ManualClock::wall_ns() { return wall_.load(std::memory_order_acquire); }
// Returns at once: the clock moves by the amount asked for, so a one-hour sleep in a test takes no
// real time.
void ManualClock::sleep_ns(int64_t ns) {
  // Counted before the sign check, so sleep_ns(0) adds to sleeps() but not to slept_ns().
  sleeps_.fetch_add(1, std::memory_order_acq_rel);
  if (ns <= 0) return;
  slept_.fetch_add(ns, std::memory_order_acq_rel);
  advance_ns(ns);
}
void ManualClock::advance_ns(int64_t ns) {
  if (ns <= 0) return;
  // These are two separate additions: a reader on another thread may see the monotonic clock moved
  // and the wall clock not yet.
  mono_.fetch_add(ns, std::memory_order_acq_rel);
  wall_.fetch_add(ns, std::memory_order_acq_rel);
}
// Moves the wall clock alone and may set it back, as an adjustment of a real clock can; intervals
// measured on the monotonic clock are not affected.
void ManualClock::set_wall_ns(int64_t ns) { wall_.store(ns, std::memory_order_release); }
int64_t ManualClock::slept_ns() const { return slept_.load(std::memory_order_acquire); }
uint64_t ManualClock::sleeps() const { return sleeps_.load(std::memory_order_acquire); }

// Reads on until len bytes are in or the input ends: for 10 bytes, reads of 4 and 6 give 10, while
// 4 and then 0 give 4. A non-negative result below len therefore means the end, not an error.
ssize_t read_full(Env& env, int fd, void* buf, size_t len) {
  auto* out = static_cast<char*>(buf);
  size_t got = 0;
  while (got < len) {
    const ssize_t n = env.read(fd, out + got, len - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

ssize_t pread_full(Env& env, int fd, void* buf, size_t len, uint64_t offset) {
  auto* out = static_cast<char*>(buf);
  size_t got = 0;
  while (got < len) {
    // Both positions advance by got, so with offset 100 and 4 bytes in, the next read starts at
    // 104. pread leaves the descriptor's own position alone, so threads sharing fd don't disturb
    // each other's place.
    const ssize_t n = env.pread(fd, out + got, len - got, static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

namespace {
// Calls `once(done)` until `total` bytes are done, `done` counting those
// already moved: an interrupted call is repeated, a call that moves nothing
// fails with EIO. 0 when all are done, -1 with errno set otherwise.
template <typename Once>
int loop_until_done(size_t total, Once once) {
  size_t done = 0;
  // A total of 0 makes no call and succeeds. For 10 bytes with results 6 and 4, once is called
  // with done = 0 and then 6.
  while (done < total) {
    const ssize_t n = once(done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) {
      // A zero result does not set errno, and repeating the call could loop without end, so it is
      // turned into an error.
      errno = EIO;
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}
}  // namespace

int write_full(Env& env, int fd, std::string_view bytes) {
  return loop_until_done(bytes.size(), [&](size_t done) {
    return env.write(fd, bytes.data() + done, bytes.size() - done);
  });
}

int pwrite_full(Env& env, int fd, std::string_view bytes, uint64_t offset) {
  return loop_until_done(bytes.size(), [&](size_t done) {
    return env.pwrite(fd, bytes.data() + done, bytes.size() - done,
                      static_cast<off_t>(offset + done));
  });
}

// getrandom may return fewer bytes than asked for, or be interrupted, on large requests, hence the
// loop. Flags of 0 make it wait until the kernel's generator is ready.
int random_bytes(Env& env, std::span<std::byte> out) {
  return loop_until_done(out.size(), [&](size_t done) {
    return env.getrandom(out.data() + done, out.size() - done, 0);
  });
}

// True when the id now in force is uid. The first result is ignored because it is the old id and
// says nothing about success; without the privilege to switch, the second call still reports the
// old id and the comparison fails.
bool switch_fsuid(Env& env, uid_t uid) {
  (void)env.setfsuid(uid);
  // Asking with an invalid id changes nothing and reports the current one.
  return static_cast<uid_t>(env.setfsuid(static_cast<uid_t>(-1))) == uid;
}

bool switch_fsgid(Env& env, gid_t gid) {
  (void)env.setfsgid(gid);
  // The same query as for the user id: -1 is no valid group, so this call reads the current one
  // without changing it.
  return static_cast<gid_t>(env.setfsgid(static_cast<gid_t>(-1))) == gid;
}

bool make_unix_address(std::string_view name, bool abstract, UnixAddress& out) {
  out = UnixAddress{};
  out.addr.sun_family = AF_UNIX;
  const size_t room = sizeof out.addr.sun_path;
  const size_t offset = offsetof(sockaddr_un, sun_path);
  if (abstract) {
    // One byte goes to the leading zero that marks an abstract name, so of the 108 bytes sun_path
    // has on Linux, 107 remain for the name.
    if (name.size() + 1 > room) return false;
    out.addr.sun_path[0] = '\0';
    std::memcpy(out.addr.sun_path + 1, name.data(), name.size());
    // The length is what bounds an abstract name, which has no terminator; passing the whole
    // structure's size would make the trailing zeros part of the name. With sun_path at offset 2,
    // "abc" gives 2 + 1 + 3 = 6.
    out.len = static_cast<socklen_t>(offset + 1 + name.size());
    return true;
  }
  // An empty path would leave a leading zero and so name no file, an embedded zero would cut the
  // path short, and a name filling sun_path would leave no room for the terminator.
  if (name.empty() || name.size() >= room || name.find('\0') != std::string_view::npos) {
    return false;
  }
  std::memcpy(out.addr.sun_path, name.data(), name.size());
  // The extra byte counts the terminator, which is not written here: it comes from the reset of
  // out at the top, so that reset must stay.
  out.len = static_cast<socklen_t>(offset + name.size() + 1);
  return true;
}

}  // namespace tarnwick::utils::sys
