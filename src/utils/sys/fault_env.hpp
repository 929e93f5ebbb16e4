#pragma once
// The fault-injecting form of the environment, for tests.
//
// A `FaultEnv` passes every call to a base environment (the production form
// unless told otherwise) except where one of its rules says otherwise: fail
// the call with an errno, cap the bytes a read or write moves (a short
// transfer), or fail with EINTR a few times and then let the call through.
// A rule can be limited to calls on a path containing some text; calls on a
// descriptor count as calls on the path it was opened with through this
// environment, so "short reads of config.json" is one rule.
//
// The clock is a `ManualClock` by default: sleeping advances it at once, so
// a test checks how long code waited without waiting. `use_real_clock()`
// hands the clock calls to the base instead.
//
// Thread-safe: rules, counters and the descriptor table sit behind one
// mutex, taken once per call (tests only; the production form has none).
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "utils/sys/env.hpp"

namespace tarnwick::utils::sys {

struct FaultRule {
  Call call = Call::Open;
  // Non-zero: the call is not made and fails with this errno.
  int err = 0;
  // For reads, writes, sends and receives: at most this many bytes move.
  size_t max_bytes = SIZE_MAX;
  // Non-empty: only calls whose path (or descriptor's path) contains this.
  std::string path_contains;
  // Matching calls let through before the rule starts to apply.
  uint32_t skip = 0;
  // Matching calls the rule applies to, after which it is spent.
  uint32_t times = UINT32_MAX;
};

class FaultEnv : public Env {
 public:
  explicit FaultEnv(Env& base = production_env());

  // Adds a rule; the first rule in force that matches a call decides it (a
  // rule still skipping calls counts the call and leaves it to the rest).
  void add(FaultRule rule);
  // Every matching call fails with `err` (`times` of them, when given).
  void fail(Call call, int err, uint32_t times = UINT32_MAX);
  // Calls on paths containing `path_contains` fail with `err`.
  void fail_path(Call call, std::string path_contains, int err, uint32_t times = UINT32_MAX);
  // The next `times` matching calls fail with EINTR; later ones go through.
  void interrupt(Call call, uint32_t times = 1);
  // Reads/writes of this kind move at most `max_bytes` each.
  void short_transfer(Call call, size_t max_bytes, std::string path_contains = {});
  // Drops every rule (counters stay).
  void clear();

  // Calls of this kind seen so far (faulted or not).
  uint64_t calls(Call call) const;
  // Calls of this kind that a rule failed.
  uint64_t faults(Call call) const;

  ManualClock& clock() { return clock_; }
  void use_real_clock() { real_clock_ = true; }

  int64_t monotonic_ns() override;
  int64_t wall_ns() override;
  void sleep_ns(int64_t ns) override;

  int open(const char* path, int flags, mode_t mode) override;
  int openat(int dirfd, const char* path, int flags, mode_t mode) override;
  int openat2(int dirfd, const char* path, int flags, uint64_t resolve) override;
  int close(int fd) override;
  int fstat(int fd, struct stat* st) override;
  int fstatat(int dirfd, const char* path, struct stat* st, int flags) override;
  int stat(const char* path, struct stat* st) override;
  int lstat(const char* path, struct stat* st) override;
  ssize_t read(int fd, void* buf, size_t len) override;
  ssize_t pread(int fd, void* buf, size_t len, off_t offset) override;
  ssize_t write(int fd, const void* buf, size_t len) override;
  ssize_t pwrite(int fd, const void* buf, size_t len, off_t offset) override;
  off_t lseek(int fd, off_t offset, int whence) override;
  int dup_cloexec(int fd) override;
  int fcntl(int fd, int cmd, int arg) override;
  int pipe2(int fds[2], int flags) override;
  int isatty(int fd) override;
  int statfs(const char* path, struct statfs* out) override;
  int fstatfs(int fd, struct statfs* out) override;
  int unlink(const char* path) override;
  int unlinkat(int dirfd, const char* path, int flags) override;
  int rmdir(const char* path) override;
  int rename(const char* from, const char* to) override;
  int renameat(int fromfd, const char* from, int tofd, const char* to) override;
  int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned flags) override;
  int mkdir(const char* path, mode_t mode) override;
  int mkdirat(int dirfd, const char* path, mode_t mode) override;
  int symlink(const char* target, const char* linkpath) override;
  int chmod(const char* path, mode_t mode) override;
  int fchmod(int fd, mode_t mode) override;
  int fchown(int fd, uid_t uid, gid_t gid) override;
  int ftruncate(int fd, off_t length) override;
  int fallocate(int fd, int mode, off_t offset, off_t len) override;
  int flock(int fd, int operation) override;
  int fsync(int fd) override;
  // Faulted by the rules for Call::Fsync.
  int fdatasync(int fd) override;
  ssize_t readlink(const char* path, char* buf, size_t len) override;
  ssize_t readlinkat(int dirfd, const char* path, char* buf, size_t len) override;
  char* realpath(const char* path, char* resolved) override;
  char* getcwd(char* buf, size_t len) override;
  int access(const char* path, int mode) override;
  int faccessat(int dirfd, const char* path, int mode, int flags) override;
  DIR* opendir(const char* path) override;
  DIR* fdopendir(int fd) override;
  struct dirent* readdir(DIR* dir) override;
  int closedir(DIR* dir) override;

  int socket(int domain, int type, int protocol) override;
  int bind(int fd, const struct sockaddr* addr, socklen_t len) override;
  int connect(int fd, const struct sockaddr* addr, socklen_t len) override;
  int listen(int fd, int backlog) override;
  int accept4(int fd, struct sockaddr* addr, socklen_t* len, int flags) override;
  ssize_t send(int fd, const void* buf, size_t len, int flags) override;
  ssize_t sendto(int fd, const void* buf, size_t len, int flags, const struct sockaddr* addr,
                 socklen_t addr_len) override;
  ssize_t sendmsg(int fd, const struct msghdr* msg, int flags) override;
  ssize_t recv(int fd, void* buf, size_t len, int flags) override;
  ssize_t recvfrom(int fd, void* buf, size_t len, int flags, struct sockaddr* addr,
                   socklen_t* addr_len) override;
  int poll(struct pollfd* fds, nfds_t count, int timeout_ms) override;
  int setsockopt(int fd, int level, int name, const void* value, socklen_t len) override;
  int getsockopt(int fd, int level, int name, void* value, socklen_t* len) override;
  int shutdown(int fd, int how) override;
  ssize_t recvmsg(int fd, struct msghdr* msg, int flags) override;
  int socketpair(int domain, int type, int protocol, int fds[2]) override;
  int getsockname(int fd, struct sockaddr* addr, socklen_t* len) override;

  ssize_t getrandom(void* buf, size_t len, unsigned flags) override;

  pid_t getpid() override;
  uid_t geteuid() override;
  gid_t getegid() override;
  int kill(pid_t pid, int sig) override;
  int pidfd_open(pid_t pid, unsigned flags) override;
  int pidfd_send_signal(int pidfd, int sig, siginfo_t* info, unsigned flags) override;
  pid_t waitpid(pid_t pid, int* status, int options) override;
  pid_t fork() override;
  int sigaction(int sig, const struct sigaction* act, struct sigaction* old) override;
  int thread_sigmask(int how, const sigset_t* set, sigset_t* old) override;
  int signalfd(int fd, const sigset_t* mask, int flags) override;
  int getpwnam(const char* name, struct passwd* pwd, char* buf, size_t len,
               struct passwd** result) override;
  long sysconf(int name) override;
  int sigaltstack(const stack_t* ss, stack_t* old) override;
  [[noreturn]] void exit_process(int status) override;

  // A faulted switch does not take: the id stays and the previous one is
  // returned, as the kernel does when it refuses.
  int setfsuid(uid_t uid) override;
  int setfsgid(gid_t gid) override;
  // Faulted by the rules for Call::Setgroups (both directions).
  int thread_setgroups(size_t count, const gid_t* groups) override;
  int thread_getgroups(int count, gid_t* groups) override;
  // Faulted by the rules for Call::Getpwnam.
  int getpwuid(uid_t uid, struct passwd* pwd, char* buf, size_t len,
               struct passwd** result) override;
  int getgrouplist(const char* user, gid_t group, gid_t* groups, int* ngroups) override;

  void* mmap(void* addr, size_t len, int prot, int flags, int fd, off_t offset) override;
  int munmap(void* addr, size_t len) override;
  int madvise(void* addr, size_t len, int advice) override;
  int mprotect(void* addr, size_t len, int prot) override;
  int shm_open(const char* name, int flags, mode_t mode) override;
  int shm_unlink(const char* name) override;
  int shmget(key_t key, size_t size, int flags) override;
  void* shmat(int id, const void* addr, int flags) override;
  int shmdt(const void* addr) override;
  int shmctl(int id, int cmd, struct shmid_ds* buf) override;
  int msync(void* addr, size_t len, int flags) override;

  int thread_start(pthread_t* handle, const pthread_attr_t* attr, void* (*entry)(void*),
                   void* arg) override;
  int thread_detach(pthread_t handle) override;
  int thread_join(pthread_t handle, void** result) override;

 private:
  // Counts the call and applies the first matching live rule: returns the
  // errno to fail with (0: go on), and caps `*len` when given.
  int intercept(Call call, std::string_view path, size_t* len = nullptr);
  int intercept_fd(Call call, int fd, size_t* len = nullptr);
  // As intercept, setting errno and answering true when the call must fail.
  bool fails(Call call, std::string_view path, size_t* len = nullptr);
  bool fails_fd(Call call, int fd, size_t* len = nullptr);
  // Records the path a new descriptor was opened with (or, with an empty
  // path, that it has none: a socket, a pipe).
  void remember(int fd, std::string_view path);

  Env& base_;
  ManualClock clock_;
  bool real_clock_ = false;
  mutable std::mutex mu_;
  std::vector<FaultRule> rules_;
  std::array<uint64_t, kCallKinds> calls_{};
  std::array<uint64_t, kCallKinds> faults_{};
  std::unordered_map<int, std::string> fd_paths_;
};

}  // namespace tarnwick::utils::sys
