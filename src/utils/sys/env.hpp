#pragma once
// The environment: every touch of the operating system, behind one object.
//
// What it is for: files and directories, sockets, the clock and sleeping,
// random bytes, processes and signals, identity switches, memory maps and
// threads are reached through an `Env`, so that a test can hand the code a
// `FaultEnv` (utils/sys/fault_env.hpp) and make any call fail with an errno,
// come back short, be interrupted, or see a manual clock that sleeping
// advances, without hooks in the code that calls it.
//
// How it is used: a class that touches the system takes an `Env&` at
// construction (or a `Clock&` when the clock is all it needs) and keeps it;
// code not yet handed one asks `default_env()`, the process default, which
// is the production form unless a test has installed another with
// `ScopedDefaultEnv`.
//
// Calling convention: each method has the convention of the call it wraps
// (-1, null or MAP_FAILED with errno set on failure; the pthread calls
// return the error number). Nothing is retried inside the production form:
// EINTR and short transfers reach the caller as the kernel gives them, so
// `read_full`/`write_full` below are the loops to use where a whole buffer
// must move.
//
// Thread-safety: the production form holds no state of its own and may be
// used from any number of threads. A `FaultEnv` is thread-safe too (its rules
// sit behind a mutex). `default_env()` may be read from any thread;
// installing a default (tests only) must happen while no other thread uses
// the default.
//
// File-system questions built on these calls (exists, canonical path,
// directory listing, making parents...) are in utils/sys/fs.hpp.
//
// Adding a call: a virtual here (none is renamed), its production form in
// env.cpp, its fault form in fault_env.{hpp,cpp}, and a `Call` kind at the
// end of the enum in utils/sys.hpp. A call added after the first form is
// not pure: its default hands the call to the production form, so an
// environment written against the first form still builds.
//
// Cost: one virtual call per system call; the production form adds one
// relaxed atomic load (the process-wide `ScopedFaults` hook of
// utils/sys.hpp, which the production form still honours).
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "utils/sys.hpp"

namespace tarnwick::utils::sys {

// renameat2 flags (the kernel's values).
inline constexpr unsigned kRenameNoReplace = 1U << 0;
inline constexpr unsigned kRenameExchange = 1U << 1;

// A monotonic and a wall clock in nanoseconds, and sleeping. Code that only
// waits or measures takes a `Clock&`, so tests pass a `ManualClock`.
class Clock {
 public:
  virtual ~Clock() = default;
  // Nanoseconds since an arbitrary fixed point; never goes back.
  virtual int64_t monotonic_ns() = 0;
  // Nanoseconds since the Unix epoch (UTC).
  virtual int64_t wall_ns() = 0;
  // Sleeps at least `ns` (nothing for ns <= 0). A manual clock advances by
  // `ns` instead of waiting.
  virtual void sleep_ns(int64_t ns) = 0;

  // The same in std::chrono units.
  std::chrono::nanoseconds monotonic() { return std::chrono::nanoseconds(monotonic_ns()); }
  std::chrono::nanoseconds wall() { return std::chrono::nanoseconds(wall_ns()); }
  template <typename Rep, typename Period>
  void sleep(std::chrono::duration<Rep, Period> d) {
    sleep_ns(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
  }
  // The monotonic reading as a std::chrono::steady_clock time point (whose
  // epoch is the same CLOCK_MONOTONIC), for code that keeps such points.
  std::chrono::steady_clock::time_point steady_now() {
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(monotonic()));
  }
  // The wall reading as a std::chrono::system_clock time point.
  std::chrono::system_clock::time_point system_now() {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(wall()));
  }
};

// A clock that moves only when told to or when something sleeps on it.
// Thread-safe.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t monotonic_start_ns = 1'000'000'000,
                       int64_t wall_start_ns = 1'700'000'000'000'000'000);
  int64_t monotonic_ns() override;
  int64_t wall_ns() override;
  // Advances both clocks by `ns` and returns at once.
  void sleep_ns(int64_t ns) override;
  // Moves both clocks on by `ns` (as a sleep would).
  void advance_ns(int64_t ns);
  // Sets the wall clock alone (a clock step); the monotonic one stays.
  void set_wall_ns(int64_t ns);
  // Sum of all sleeps so far: lets a test check a wait without waiting.
  int64_t slept_ns() const;
  // Number of sleep calls so far.
  uint64_t sleeps() const;

 private:
  std::atomic<int64_t> mono_;
  std::atomic<int64_t> wall_;
  std::atomic<int64_t> slept_{0};
  std::atomic<uint64_t> sleeps_{0};
};

// The production clock (CLOCK_MONOTONIC, CLOCK_REALTIME, nanosleep).
Clock& system_clock();

class Env : public Clock {
 public:
  ~Env() override = default;

  // --- files and directories ---
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual int openat(int dirfd, const char* path, int flags, mode_t mode) = 0;
  // openat2 with RESOLVE_* flags (utils/sys.hpp); ENOSYS where the kernel
  // lacks it.
  virtual int openat2(int dirfd, const char* path, int flags, uint64_t resolve) = 0;
  virtual int close(int fd) = 0;
  virtual int fstat(int fd, struct stat* st) = 0;
  virtual int fstatat(int dirfd, const char* path, struct stat* st, int flags) = 0;
  virtual int stat(const char* path, struct stat* st) = 0;
  virtual int lstat(const char* path, struct stat* st) = 0;
  virtual ssize_t read(int fd, void* buf, size_t len) = 0;
  virtual ssize_t pread(int fd, void* buf, size_t len, off_t offset) = 0;
  virtual ssize_t write(int fd, const void* buf, size_t len) = 0;
  virtual ssize_t pwrite(int fd, const void* buf, size_t len, off_t offset) = 0;
  virtual off_t lseek(int fd, off_t offset, int whence) = 0;
  // A close-on-exec duplicate.
  virtual int dup_cloexec(int fd) = 0;
  // fcntl with an integer argument (F_GETFL, F_SETFL, F_GETFD, F_SETFD...).
  virtual int fcntl(int fd, int cmd, int arg) = 0;
  virtual int pipe2(int fds[2], int flags) = 0;
  // 1 when `fd` is a terminal; 0 with errno set otherwise.
  virtual int isatty(int fd);
  virtual int statfs(const char* path, struct statfs* out) = 0;
  virtual int fstatfs(int fd, struct statfs* out) = 0;
  virtual int unlink(const char* path) = 0;
  virtual int unlinkat(int dirfd, const char* path, int flags) = 0;
  virtual int rmdir(const char* path) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  virtual int renameat(int fromfd, const char* from, int tofd, const char* to) = 0;
  // renameat2 through the raw system call (flags: kRenameNoReplace...);
  // ENOSYS or EINVAL where the kernel or file system lacks it.
  virtual int renameat2(int fromfd, const char* from, int tofd, const char* to,
                        unsigned flags) = 0;
  virtual int mkdir(const char* path, mode_t mode) = 0;
  virtual int mkdirat(int dirfd, const char* path, mode_t mode) = 0;
  virtual int symlink(const char* target, const char* linkpath) = 0;
  virtual int chmod(const char* path, mode_t mode) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  virtual int fchown(int fd, uid_t uid, gid_t gid) = 0;
  virtual int ftruncate(int fd, off_t length) = 0;
  virtual int fallocate(int fd, int mode, off_t offset, off_t len) = 0;
  virtual int flock(int fd, int operation) = 0;
  virtual int fsync(int fd) = 0;
  virtual int fdatasync(int fd);
  virtual ssize_t readlink(const char* path, char* buf, size_t len) = 0;
  virtual ssize_t readlinkat(int dirfd, const char* path, char* buf, size_t len) = 0;
  // realpath(3) into `resolved` (PATH_MAX bytes).
  virtual char* realpath(const char* path, char* resolved) = 0;
  virtual char* getcwd(char* buf, size_t len) = 0;
  virtual int access(const char* path, int mode) = 0;
  virtual int faccessat(int dirfd, const char* path, int mode, int flags) = 0;
  virtual DIR* opendir(const char* path) = 0;
  // Takes ownership of `fd` on success.
  virtual DIR* fdopendir(int fd) = 0;
  // Null with errno unchanged at the end; null with errno set on a failure
  // (set errno to 0 before the call to tell them apart).
  virtual struct dirent* readdir(DIR* dir) = 0;
  virtual int closedir(DIR* dir) = 0;

  // --- sockets (unix datagram and stream, loopback TCP) ---
  virtual int socket(int domain, int type, int protocol) = 0;
  virtual int bind(int fd, const struct sockaddr* addr, socklen_t len) = 0;
  virtual int connect(int fd, const struct sockaddr* addr, socklen_t len) = 0;
  virtual int listen(int fd, int backlog) = 0;
  virtual int accept4(int fd, struct sockaddr* addr, socklen_t* len, int flags) = 0;
  virtual ssize_t send(int fd, const void* buf, size_t len, int flags) = 0;
  virtual ssize_t sendto(int fd, const void* buf, size_t len, int flags,
                         const struct sockaddr* addr, socklen_t addr_len) = 0;
  virtual ssize_t sendmsg(int fd, const struct msghdr* msg, int flags) = 0;
  virtual ssize_t recv(int fd, void* buf, size_t len, int flags) = 0;
  virtual ssize_t recvfrom(int fd, void* buf, size_t len, int flags, struct sockaddr* addr,
                           socklen_t* addr_len) = 0;
  virtual int poll(struct pollfd* fds, nfds_t count, int timeout_ms) = 0;
  virtual int setsockopt(int fd, int level, int name, const void* value, socklen_t len) = 0;
  virtual int getsockopt(int fd, int level, int name, void* value, socklen_t* len) = 0;
  virtual int shutdown(int fd, int how) = 0;
  virtual ssize_t recvmsg(int fd, struct msghdr* msg, int flags);
  virtual int socketpair(int domain, int type, int protocol, int fds[2]);
  virtual int getsockname(int fd, struct sockaddr* addr, socklen_t* len);

  // --- random bytes ---
  // getrandom(2): may return fewer bytes than asked; see random_bytes.
  virtual ssize_t getrandom(void* buf, size_t len, unsigned flags) = 0;

  // --- processes and signals ---
  virtual pid_t getpid() = 0;
  virtual uid_t geteuid() = 0;
  virtual gid_t getegid() = 0;
  virtual int kill(pid_t pid, int sig) = 0;
  virtual int pidfd_open(pid_t pid, unsigned flags) = 0;
  virtual int pidfd_send_signal(int pidfd, int sig, siginfo_t* info, unsigned flags) = 0;
  virtual pid_t waitpid(pid_t pid, int* status, int options) = 0;
  virtual pid_t fork() = 0;
  virtual int sigaction(int sig, const struct sigaction* act, struct sigaction* old) = 0;
  // pthread_sigmask for the calling thread (returns the error number).
  virtual int thread_sigmask(int how, const sigset_t* set, sigset_t* old) = 0;
  virtual int signalfd(int fd, const sigset_t* mask, int flags) = 0;
  // getpwnam_r (returns the error number; *result null when not found).
  virtual int getpwnam(const char* name, struct passwd* pwd, char* buf, size_t len,
                       struct passwd** result) = 0;
  virtual long sysconf(int name) = 0;
  virtual int sigaltstack(const stack_t* ss, stack_t* old);
  // _exit(2): ends the process at once, without running exit handlers.
  [[noreturn]] virtual void exit_process(int status);
  // getpwuid_r (returns the error number; *result null when not found).
  virtual int getpwuid(uid_t uid, struct passwd* pwd, char* buf, size_t len,
                       struct passwd** result);
  // getgrouplist(3): the groups of `user` with `group` among them; -1 when
  // `*ngroups` is too small (it then holds the number needed).
  virtual int getgrouplist(const char* user, gid_t group, gid_t* groups, int* ngroups);

  // --- identity switches ---
  // setfsuid/setfsgid: return the previous id and never fail visibly; use
  // switch_fsuid/switch_fsgid below to know whether the switch took.
  virtual int setfsuid(uid_t uid) = 0;
  virtual int setfsgid(gid_t gid) = 0;
  // The supplementary groups of the calling thread alone, through the raw
  // system call: the C library's setgroups changes every thread of the
  // process, which a per-thread identity switch must never do.
  virtual int thread_setgroups(size_t count, const gid_t* groups);
  // getgroups(2) of the calling thread.
  virtual int thread_getgroups(int count, gid_t* groups);

  // --- memory maps and shared memory ---
  virtual void* mmap(void* addr, size_t len, int prot, int flags, int fd, off_t offset) = 0;
  virtual int munmap(void* addr, size_t len) = 0;
  virtual int madvise(void* addr, size_t len, int advice) = 0;
  virtual int mprotect(void* addr, size_t len, int prot) = 0;
  virtual int shm_open(const char* name, int flags, mode_t mode) = 0;
  virtual int shm_unlink(const char* name) = 0;
  virtual int shmget(key_t key, size_t size, int flags) = 0;
  // (void*)-1 with errno set on failure.
  virtual void* shmat(int id, const void* addr, int flags) = 0;
  virtual int shmdt(const void* addr) = 0;
  virtual int shmctl(int id, int cmd, struct shmid_ds* buf) = 0;
  // msync(2) of a shared file mapping.
  virtual int msync(void* addr, size_t len, int flags);

  // --- threads (return the error number, as pthreads do) ---
  virtual int thread_start(pthread_t* handle, const pthread_attr_t* attr, void* (*entry)(void*),
                           void* arg) = 0;
  virtual int thread_detach(pthread_t handle) = 0;
  virtual int thread_join(pthread_t handle, void** result) = 0;
};

// The process default: the production form, or what a test installed.
Env& default_env();
// The production form itself (stateless; one per process).
Env& production_env();

// Makes `env` the process default for this object's lifetime (tests).
class ScopedDefaultEnv {
 public:
  explicit ScopedDefaultEnv(Env& env);
  ~ScopedDefaultEnv();
  ScopedDefaultEnv(const ScopedDefaultEnv&) = delete;
  ScopedDefaultEnv& operator=(const ScopedDefaultEnv&) = delete;

 private:
  Env* previous_;
};

// --- loops and checks built on the calls above ---

// Reads until `len` bytes, the end of the file or a failure; EINTR is
// retried. Returns the bytes read, or -1 with errno set.
ssize_t read_full(Env& env, int fd, void* buf, size_t len);
// Reads at `offset` as read_full does.
ssize_t pread_full(Env& env, int fd, void* buf, size_t len, uint64_t offset);
// Writes all of `bytes`, retrying EINTR and short writes. 0, or -1 with
// errno set (a write that moves nothing fails with EIO, so a full disk that
// only ever writes short never loops for ever).
int write_full(Env& env, int fd, std::string_view bytes);
// As write_full, at `offset`.
int pwrite_full(Env& env, int fd, std::string_view bytes, uint64_t offset);
// Fills `out` from getrandom, retrying EINTR and short fills. 0, or -1 with
// errno set.
int random_bytes(Env& env, std::span<std::byte> out);

// Switches the file-system uid/gid and checks that the switch took (the
// kernel reports the previous id, never an error). True when it took.
bool switch_fsuid(Env& env, uid_t uid);
bool switch_fsgid(Env& env, gid_t gid);

// A unix-domain socket address: a path, or (abstract) the name bytes of a
// Linux abstract-namespace address without the leading NUL. False when the
// name does not fit the 108-byte path field (a path needs room for its NUL).
struct UnixAddress {
  sockaddr_un addr{};
  socklen_t len = 0;
};
bool make_unix_address(std::string_view name, bool abstract, UnixAddress& out);

}  // namespace tarnwick::utils::sys
