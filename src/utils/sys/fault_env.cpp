/*
 * Wraps another Env so that rules can make chosen calls fail, come back short or be interrupted
 * before the wrapped environment sees them. A faultable call asks intercept for a verdict, either
 * with a path it was given or, through intercept_fd, with the path remembered for its descriptor;
 * without an error it goes on to base_. Calls that create descriptors record or drop that path in
 * fd_paths_, which is how a later read or fsync can be matched by file name. Rules, counters and
 * remembered paths share the mutex mu_, which is not held while base_ runs. Time comes from base_
 * or from an internal clock_, as real_clock_ decides.
 */
#include "utils/sys/fault_env.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarnwick::utils::sys {
namespace {

// The enum value is the slot in both calls_ and faults_, so those tables need a slot for each Call
// kind.
size_t index(Call call) { return static_cast<size_t>(call); }

// Building a string_view from a null pointer is undefined, so null becomes an empty path here. The
// null itself still goes on to base_, which answers for it.
std::string_view str(const char* p) { return p == nullptr ? std::string_view() : p; }

// The path of a unix-domain address (empty for other families).
std::string_view unix_path(const struct sockaddr* addr, socklen_t len) {
  // The view returned points into the caller's address, so it is valid only as long as that
  // address is.
  if (addr == nullptr || addr->sa_family != AF_UNIX) return {};
  const auto* un = reinterpret_cast<const sockaddr_un*>(addr);
  const size_t offset = offsetof(sockaddr_un, sun_path);
  // An address that holds only the family has no name. Leaving here also keeps the subtraction
  // below from wrapping and makes sun_path[0] a byte that len covers.
  if (len <= offset) return {};
  const size_t n = len - offset;
  // An abstract name starts with NUL and is delimited by the length alone. With the path field at
  // offset 2, the bytes NUL b u s give len 6, n 4 and the view "bus".
  if (un->sun_path[0] == '\0') return std::string_view(un->sun_path + 1, n - 1);
  // A path may or may not have its NUL counted in len, so strnlen stops at whichever comes first:
  // "/run/x" with its NUL has n 7 and yields 6 bytes.
  return std::string_view(un->sun_path, strnlen(un->sun_path, n));
}

}  // namespace

// Only a reference is kept, so the wrapped environment must outlive this object.
FaultEnv::FaultEnv(Env& base) : base_(base) {}

// Rules are searched in the order they were added, so an earlier rule takes precedence over a
// later one for the same call.
void FaultEnv::add(FaultRule rule) {
  std::lock_guard lock(mu_);
  rules_.push_back(std::move(rule));
}

// A `times` of UINT32_MAX means without limit, since intercept never counts that value down. No
// path filter is set, so calls that have no path match as well.
void FaultEnv::fail(Call call, int err, uint32_t times) {
  add(FaultRule{.call = call, .err = err, .times = times});
}

// The filter is a plain substring test against the path text as the caller passed it. Calls that
// are intercepted with an empty path can never match such a rule.
void FaultEnv::fail_path(Call call, std::string path_contains, int err, uint32_t times) {
  add(FaultRule{.call = call, .err = err, .path_contains = std::move(path_contains),
                .times = times});
}

// Keep `times` finite when the code under test retries EINTR: with 2, a retrying loop sees two
// interruptions and gets through on its third try.
void FaultEnv::interrupt(Call call, uint32_t times) {
  add(FaultRule{.call = call, .err = EINTR, .times = times});
}

// Only calls that hand their length to intercept can be shortened, such as read, write, send, recv
// and getrandom. For other calls the rule changes nothing, yet still counts as the deciding rule.
void FaultEnv::short_transfer(Call call, size_t max_bytes, std::string path_contains) {
  add(FaultRule{.call = call, .max_bytes = max_bytes, .path_contains = std::move(path_contains)});
}

// Counters and remembered descriptor paths survive, so a test can drop its rules and still read
// what happened before.
void FaultEnv::clear() {
  std::lock_guard lock(mu_);
  rules_.clear();
}

// Counts attempts, faulted ones included, whether or not a rule matched.
uint64_t FaultEnv::calls(Call call) const {
  std::lock_guard lock(mu_);
  return calls_[index(call)];
}

// Counts injected errors only. A transfer that was merely shortened does not show up here.
uint64_t FaultEnv::faults(Call call) const {
  std::lock_guard lock(mu_);
  return faults_[index(call)];
}

// Returns the error number to inject, or 0 to let the call proceed, possibly with *len reduced.
// The first matching rule in force decides alone; effects of several rules are never combined. It
// leaves errno to its callers, because some wrapped calls return the error number instead.
int FaultEnv::intercept(Call call, std::string_view path, size_t* len) {
  std::lock_guard lock(mu_);
  // Counted before the rules are looked at, so an attempt is recorded whatever the outcome.
  ++calls_[index(call)];
  for (auto& rule : rules_) {
    // Spent rules stay in the list with times 0 and are passed over.
    if (rule.call != call || rule.times == 0) continue;
    // An empty filter matches any path, including the empty one. The test comes before `skip`, so
    // calls on other paths do not use up a rule's skips.
    if (!rule.path_contains.empty() && path.find(rule.path_contains) == std::string_view::npos) {
      continue;
    }
    // With skip 2 and times 1, the first two matching calls lower skip to 0 and pass, the third
    // one faults and lowers times to 0, and the fourth passes again.
    if (rule.skip > 0) {  // not yet in force: later rules may decide
      --rule.skip;
      continue;
    }
    // A use is spent when the rule decides, even if the transfer was already small enough and
    // nothing gets shortened.
    if (rule.times != UINT32_MAX) --rule.times;
    if (rule.err != 0) {
      ++faults_[index(call)];
      return rule.err;
    }
    // The length is only ever lowered: with max_bytes 10, a request for 4096 becomes 10 and a
    // request for 4 stays 4.
    if (len != nullptr && *len > rule.max_bytes) *len = rule.max_bytes;
    // Stops the search here, so a later failure rule for the same call has no say until this one
    // is spent.
    return 0;
  }
  return 0;
}

// A descriptor without a remembered path is looked up as the empty path, so only rules without a
// path filter reach it.
int FaultEnv::intercept_fd(Call call, int fd, size_t* len) {
  // The path is copied because the map entry may be erased by a close in another thread once the
  // lock is released. The inner scope ends before intercept takes mu_ itself.
  std::string path;
  {
    std::lock_guard lock(mu_);
    if (auto it = fd_paths_.find(fd); it != fd_paths_.end()) path = it->second;
  }
  return intercept(call, path, len);
}

// The form for calls that report through errno: true means errno is set and the caller should
// return its failure value without reaching base_.
bool FaultEnv::fails(Call call, std::string_view path, size_t* len) {
  const int err = intercept(call, path, len);
  if (err == 0) return false;
  errno = err;
  return true;
}

// As fails, but matched by the path remembered for `fd`.
bool FaultEnv::fails_fd(Call call, int fd, size_t* len) {
  const int err = intercept_fd(call, fd, len);
  if (err == 0) return false;
  errno = err;
  return true;
}

// Descriptor numbers are reused, so an empty path erases whatever an earlier holder of the number
// left behind. A negative fd, from a failed call, returns at once, which lets callers pass their
// result unchecked.
void FaultEnv::remember(int fd, std::string_view path) {
  if (fd < 0) return;
  std::lock_guard lock(mu_);
  if (path.empty()) {
    fd_paths_.erase(fd);
  } else {
    fd_paths_[fd] = std::string(path);
  }
}

// Both readings and sleep_ns follow the same real_clock_ choice, so a sleep shows up in the clock
// that the caller then reads.
int64_t FaultEnv::monotonic_ns() { return real_clock_ ? base_.monotonic_ns() : clock_.monotonic_ns(); }
int64_t FaultEnv::wall_ns() { return real_clock_ ? base_.wall_ns() : clock_.wall_ns(); }
void FaultEnv::sleep_ns(int64_t ns) {
  // A faulted sleep does not advance the manual clock at all, so code that waits for a deadline
  // must read the clock again.
  if (fails(Call::Sleep, {})) return;  // an interrupted sleep returns early
  if (real_clock_) {
    base_.sleep_ns(ns);
  } else {
    clock_.sleep_ns(ns);
  }
}

// --- files and directories ---

int FaultEnv::open(const char* path, int flags, mode_t mode) {
  if (fails(Call::Open, str(path))) return -1;
  const int fd = base_.open(path, flags, mode);
  // Recorded under the path as given, so a rule naming this file also catches later calls on the
  // descriptor.
  remember(fd, str(path));
  return fd;
}

int FaultEnv::openat(int dirfd, const char* path, int flags, mode_t mode) {
  if (fails(Call::Openat, str(path))) return -1;
  const int fd = base_.openat(dirfd, path, flags, mode);
  // The text is not resolved against dirfd. Opening "log" below a directory is remembered as
  // "log", and a filter on the directory's name will not match it.
  remember(fd, str(path));
  return fd;
}

int FaultEnv::openat2(int dirfd, const char* path, int flags, uint64_t resolve) {
  if (fails(Call::Openat2, str(path))) return -1;
  const int fd = base_.openat2(dirfd, path, flags, resolve);
  remember(fd, str(path));
  return fd;
}

// The path is forgotten before the real close. Once the kernel frees the number, another thread
// may open a file under it and record a new path, which a later erase would wipe out.
int FaultEnv::close(int fd) {
  {
    std::lock_guard lock(mu_);
    fd_paths_.erase(fd);
  }
  // A faulted close still releases the descriptor, as the kernel's does.
  const int err = intercept(Call::Close, {});
  const int rc = base_.close(fd);
  if (err != 0) {
    // Set after the real close, which could otherwise overwrite the injected error.
    errno = err;
    return -1;
  }
  return rc;
}

int FaultEnv::fstat(int fd, struct stat* st) {
  if (fails_fd(Call::Fstat, fd)) return -1;
  return base_.fstat(fd, st);
}
int FaultEnv::fstatat(int dirfd, const char* path, struct stat* st, int flags) {
  if (fails(Call::Fstatat, str(path))) return -1;
  return base_.fstatat(dirfd, path, st, flags);
}
int FaultEnv::stat(const char* path, struct stat* st) {
  if (fails(Call::Stat, str(path))) return -1;
  return base_.stat(path, st);
}
int FaultEnv::lstat(const char* path, struct stat* st) {
  if (fails(Call::Lstat, str(path))) return -1;
  return base_.lstat(path, st);
}
// `len` is this function's own copy, so a short-transfer rule makes base_ really read less and the
// file offset moves only by what was returned. A max_bytes of 0 asks for nothing and looks like
// the end of the file.
ssize_t FaultEnv::read(int fd, void* buf, size_t len) {
  if (fails_fd(Call::Read, fd, &len)) return -1;
  return base_.read(fd, buf, len);
}
ssize_t FaultEnv::pread(int fd, void* buf, size_t len, off_t offset) {
  if (fails_fd(Call::Pread, fd, &len)) return -1;
  return base_.pread(fd, buf, len, offset);
}
// With max_bytes 3, writing 8 bytes through a loop that resumes after short writes takes calls of
// 3, 3 and 2 bytes.
ssize_t FaultEnv::write(int fd, const void* buf, size_t len) {
  if (fails_fd(Call::Write, fd, &len)) return -1;
  return base_.write(fd, buf, len);
}
ssize_t FaultEnv::pwrite(int fd, const void* buf, size_t len, off_t offset) {
  if (fails_fd(Call::Pwrite, fd, &len)) return -1;
  return base_.pwrite(fd, buf, len, offset);
}
off_t FaultEnv::lseek(int fd, off_t offset, int whence) {
  if (fails_fd(Call::Lseek, fd)) return -1;
  return base_.lseek(fd, offset, whence);
}
int FaultEnv::dup_cloexec(int fd) {
  if (fails_fd(Call::Dup, fd)) return -1;
  const int copy = base_.dup_cloexec(fd);
  // The copy refers to the same open file, so it inherits the path and rules by name hit both
  // descriptors.
  if (copy >= 0) {
    std::lock_guard lock(mu_);
    if (auto it = fd_paths_.find(fd); it != fd_paths_.end()) fd_paths_[copy] = it->second;
  }
  return copy;
}
int FaultEnv::fcntl(int fd, int cmd, int arg) {
  if (fails_fd(Call::Fcntl, fd)) return -1;
  return base_.fcntl(fd, cmd, arg);
}
int FaultEnv::pipe2(int fds[2], int flags) {
  if (fails(Call::Pipe, {})) return -1;
  const int rc = base_.pipe2(fds, flags);
  // The new numbers may have belonged to named files before, so any old path is dropped.
  if (rc == 0) {
    remember(fds[0], {});
    remember(fds[1], {});
  }
  return rc;
}
// Passed straight through: it is neither counted nor faulted.
int FaultEnv::isatty(int fd) { return base_.isatty(fd); }
int FaultEnv::statfs(const char* path, struct statfs* out) {
  if (fails(Call::Statfs, str(path))) return -1;
  return base_.statfs(path, out);
}
int FaultEnv::fstatfs(int fd, struct statfs* out) {
  if (fails_fd(Call::Fstatfs, fd)) return -1;
  return base_.fstatfs(fd, out);
}
int FaultEnv::unlink(const char* path) {
  if (fails(Call::Unlink, str(path))) return -1;
  return base_.unlink(path);
}
int FaultEnv::unlinkat(int dirfd, const char* path, int flags) {
  if (fails(Call::Unlinkat, str(path))) return -1;
  return base_.unlinkat(dirfd, path, flags);
}
int FaultEnv::rmdir(const char* path) {
  if (fails(Call::Rmdir, str(path))) return -1;
  return base_.rmdir(path);
}
int FaultEnv::rename(const char* from, const char* to) {
  // Both names are joined by a newline, so one filter can match either: "/a/x" to "/b/y" is tested
  // as one string with both in it. The temporary string lives until the whole call has returned.
  if (fails(Call::Rename, std::string(str(from)) + "\n" + std::string(str(to)))) return -1;
  return base_.rename(from, to);
}
int FaultEnv::renameat(int fromfd, const char* from, int tofd, const char* to) {
  if (fails(Call::Renameat, std::string(str(from)) + "\n" + std::string(str(to)))) return -1;
  return base_.renameat(fromfd, from, tofd, to);
}
int FaultEnv::renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned flags) {
  if (fails(Call::Renameat2, std::string(str(from)) + "\n" + std::string(str(to)))) return -1;
  return base_.renameat2(fromfd, from, tofd, to, flags);
}
int FaultEnv::mkdir(const char* path, mode_t mode) {
  if (fails(Call::Mkdir, str(path))) return -1;
  return base_.mkdir(path, mode);
}
int FaultEnv::mkdirat(int dirfd, const char* path, mode_t mode) {
  if (fails(Call::Mkdirat, str(path))) return -1;
  return base_.mkdirat(dirfd, path, mode);
}
int FaultEnv::symlink(const char* target, const char* linkpath) {
  // Rules are matched against the link being created, not the target it points to.
  if (fails(Call::Symlink, str(linkpath))) return -1;
  return base_.symlink(target, linkpath);
}
int FaultEnv::chmod(const char* path, mode_t mode) {
  if (fails(Call::Chmod, str(path))) return -1;
  return base_.chmod(path, mode);
}
int FaultEnv::fchmod(int fd, mode_t mode) {
  if (fails_fd(Call::Fchmod, fd)) return -1;
  return base_.fchmod(fd, mode);
}
int FaultEnv::fchown(int fd, uid_t uid, gid_t gid) {
  if (fails_fd(Call::Fchown, fd)) return -1;
  return base_.fchown(fd, uid, gid);
}
int FaultEnv::ftruncate(int fd, off_t length) {
  if (fails_fd(Call::Ftruncate, fd)) return -1;
  return base_.ftruncate(fd, length);
}
int FaultEnv::fallocate(int fd, int mode, off_t offset, off_t len) {
  if (fails_fd(Call::Fallocate, fd)) return -1;
  return base_.fallocate(fd, mode, offset, len);
}
int FaultEnv::flock(int fd, int operation) {
  if (fails_fd(Call::Flock, fd)) return -1;
  return base_.flock(fd, operation);
}
int FaultEnv::fsync(int fd) {
  if (fails_fd(Call::Fsync, fd)) return -1;
  return base_.fsync(fd);
}
// Shares Call::Fsync with fsync, so one rule covers both and the counter is their sum.
int FaultEnv::fdatasync(int fd) {
  if (fails_fd(Call::Fsync, fd)) return -1;
  return base_.fdatasync(fd);
}
ssize_t FaultEnv::readlink(const char* path, char* buf, size_t len) {
  if (fails(Call::Readlink, str(path))) return -1;
  return base_.readlink(path, buf, len);
}
ssize_t FaultEnv::readlinkat(int dirfd, const char* path, char* buf, size_t len) {
  // Counted and faulted as Call::Readlink, together with readlink.
  if (fails(Call::Readlink, str(path))) return -1;
  return base_.readlinkat(dirfd, path, buf, len);
}
char* FaultEnv::realpath(const char* path, char* resolved) {
  if (fails(Call::Realpath, str(path))) return nullptr;
  return base_.realpath(path, resolved);
}
char* FaultEnv::getcwd(char* buf, size_t len) {
  if (fails(Call::Getcwd, {})) return nullptr;
  return base_.getcwd(buf, len);
}
int FaultEnv::access(const char* path, int mode) {
  if (fails(Call::Access, str(path))) return -1;
  return base_.access(path, mode);
}
int FaultEnv::faccessat(int dirfd, const char* path, int mode, int flags) {
  if (fails(Call::Faccessat, str(path))) return -1;
  return base_.faccessat(dirfd, path, mode, flags);
}
DIR* FaultEnv::opendir(const char* path) {
  if (fails(Call::Opendir, str(path))) return nullptr;
  return base_.opendir(path);
}
DIR* FaultEnv::fdopendir(int fd) {
  // Shares Call::Opendir with opendir. After a fault the descriptor has not been handed over, so
  // the caller still owns it and must close it.
  if (fails_fd(Call::Opendir, fd)) return nullptr;
  return base_.fdopendir(fd);
}
struct dirent* FaultEnv::readdir(DIR* dir) {
  // A fault looks like the end of the directory except for errno, so the caller must clear errno
  // beforehand to tell them apart.
  if (fails(Call::Readdir, {})) return nullptr;
  return base_.readdir(dir);
}
int FaultEnv::closedir(DIR* dir) { return base_.closedir(dir); }

// --- sockets ---

int FaultEnv::socket(int domain, int type, int protocol) {
  if (fails(Call::Socket, {})) return -1;
  const int fd = base_.socket(domain, type, protocol);
  // A fresh socket has no path until bind or connect gives it one.
  remember(fd, {});
  return fd;
}
int FaultEnv::bind(int fd, const struct sockaddr* addr, socklen_t len) {
  if (fails(Call::Bind, unix_path(addr, len))) return -1;
  const int rc = base_.bind(fd, addr, len);
  // Lets rules by path reach later calls on this socket, such as listen and accept4. Other address
  // families yield an empty path, which clears the entry.
  if (rc == 0) remember(fd, unix_path(addr, len));
  return rc;
}
int FaultEnv::connect(int fd, const struct sockaddr* addr, socklen_t len) {
  if (fails(Call::Connect, unix_path(addr, len))) return -1;
  const int rc = base_.connect(fd, addr, len);
  // A non-blocking connect reports EINPROGRESS while it is still under way, and the socket may go
  // on to carry traffic, so its path is recorded then too.
  if (rc == 0 || errno == EINPROGRESS) remember(fd, unix_path(addr, len));
  return rc;
}
int FaultEnv::listen(int fd, int backlog) {
  if (fails_fd(Call::Listen, fd)) return -1;
  return base_.listen(fd, backlog);
}
int FaultEnv::accept4(int fd, struct sockaddr* addr, socklen_t* len, int flags) {
  if (fails_fd(Call::Accept, fd)) return -1;
  const int peer = base_.accept4(fd, addr, len, flags);
  // The accepted socket does not inherit the listener's path, so rules that filter on that path do
  // not reach its traffic.
  remember(peer, {});
  return peer;
}
ssize_t FaultEnv::send(int fd, const void* buf, size_t len, int flags) {
  if (fails_fd(Call::Send, fd, &len)) return -1;
  return base_.send(fd, buf, len, flags);
}
ssize_t FaultEnv::sendto(int fd, const void* buf, size_t len, int flags,
                         const struct sockaddr* addr, socklen_t addr_len) {
  std::string_view path = unix_path(addr, addr_len);
  // The destination's path decides when there is one. A connected socket sends with no address,
  // and then the path remembered by connect is used instead.
  const int err = path.empty() ? intercept_fd(Call::Sendto, fd, &len)
                               : intercept(Call::Sendto, path, &len);
  if (err != 0) {
    errno = err;
    return -1;
  }
  return base_.sendto(fd, buf, len, flags, addr, addr_len);
}
ssize_t FaultEnv::sendmsg(int fd, const struct msghdr* msg, int flags) {
  // No length is passed on, since the sizes sit in the message's buffers, so this call can fail
  // but not be shortened.
  if (fails_fd(Call::Sendmsg, fd)) return -1;
  return base_.sendmsg(fd, msg, flags);
}
ssize_t FaultEnv::recv(int fd, void* buf, size_t len, int flags) {
  if (fails_fd(Call::Recv, fd, &len)) return -1;
  return base_.recv(fd, buf, len, flags);
}
ssize_t FaultEnv::recvfrom(int fd, void* buf, size_t len, int flags, struct sockaddr* addr,
                           socklen_t* addr_len) {
  if (fails_fd(Call::Recvfrom, fd, &len)) return -1;
  return base_.recvfrom(fd, buf, len, flags, addr, addr_len);
}
int FaultEnv::poll(struct pollfd* fds, nfds_t count, int timeout_ms) {
  if (fails(Call::Poll, {})) return -1;
  return base_.poll(fds, count, timeout_ms);
}
int FaultEnv::setsockopt(int fd, int level, int name, const void* value, socklen_t len) {
  if (fails_fd(Call::Setsockopt, fd)) return -1;
  return base_.setsockopt(fd, level, name, value, len);
}
int FaultEnv::getsockopt(int fd, int level, int name, void* value, socklen_t* len) {
  if (fails_fd(Call::Getsockopt, fd)) return -1;
  return base_.getsockopt(fd, level, name, value, len);
}
int FaultEnv::shutdown(int fd, int how) {
  if (fails_fd(Call::Shutdown, fd)) return -1;
  return base_.shutdown(fd, how);
}

ssize_t FaultEnv::recvmsg(int fd, struct msghdr* msg, int flags) {
  if (fails_fd(Call::Recvmsg, fd)) return -1;
  return base_.recvmsg(fd, msg, flags);
}
int FaultEnv::socketpair(int domain, int type, int protocol, int fds[2]) {
  // Shares Call::Socket with socket.
  if (fails(Call::Socket, {})) return -1;
  const int rc = base_.socketpair(domain, type, protocol, fds);
  if (rc == 0) {
    remember(fds[0], {});
    remember(fds[1], {});
  }
  return rc;
}
int FaultEnv::getsockname(int fd, struct sockaddr* addr, socklen_t* len) {
  return base_.getsockname(fd, addr, len);
}

ssize_t FaultEnv::getrandom(void* buf, size_t len, unsigned flags) {
  // Can be shortened as well as failed, which exercises the refill loop that random_bytes
  // promises.
  if (fails(Call::Getrandom, {}, &len)) return -1;
  return base_.getrandom(buf, len, flags);
}

// --- processes and signals ---

pid_t FaultEnv::getpid() { return base_.getpid(); }
uid_t FaultEnv::geteuid() { return base_.geteuid(); }
gid_t FaultEnv::getegid() { return base_.getegid(); }
int FaultEnv::kill(pid_t pid, int sig) {
  if (fails(Call::Kill, {})) return -1;
  return base_.kill(pid, sig);
}
int FaultEnv::pidfd_open(pid_t pid, unsigned flags) {
  if (fails(Call::PidfdOpen, {})) return -1;
  const int fd = base_.pidfd_open(pid, flags);
  remember(fd, {});
  return fd;
}
int FaultEnv::pidfd_send_signal(int pidfd, int sig, siginfo_t* info, unsigned flags) {
  if (fails(Call::PidfdSendSignal, {})) return -1;
  return base_.pidfd_send_signal(pidfd, sig, info, flags);
}
pid_t FaultEnv::waitpid(pid_t pid, int* status, int options) {
  if (fails(Call::Waitpid, {})) return -1;
  return base_.waitpid(pid, status, options);
}
pid_t FaultEnv::fork() {
  if (fails(Call::Fork, {})) return -1;
  // The child works on its own copy of the rules and counters, so calls it makes do not show in
  // the parent's counts.
  return base_.fork();
}
int FaultEnv::sigaction(int sig, const struct sigaction* act, struct sigaction* old) {
  if (fails(Call::Sigaction, {})) return -1;
  return base_.sigaction(sig, act, old);
}
int FaultEnv::thread_sigmask(int how, const sigset_t* set, sigset_t* old) {
  // Returns the error number as pthreads do, so intercept is used directly and errno is not set.
  if (const int err = intercept(Call::Sigmask, {}); err != 0) return err;
  return base_.thread_sigmask(how, set, old);
}
int FaultEnv::signalfd(int fd, const sigset_t* mask, int flags) {
  if (fails(Call::Signalfd, {})) return -1;
  const int made = base_.signalfd(fd, mask, flags);
  // With an existing fd the kernel changes the mask of that descriptor and returns the same
  // number, so its entry is kept. Only a newly created one is cleared.
  if (fd < 0) remember(made, {});
  return made;
}
int FaultEnv::getpwnam(const char* name, struct passwd* pwd, char* buf, size_t len,
                       struct passwd** result) {
  // The login name stands in for the path here, so a rule can single out one user. The result is
  // nulled on a fault so that the caller does not pick up a stale pointer.
  if (const int err = intercept(Call::Getpwnam, str(name)); err != 0) {
    *result = nullptr;
    return err;
  }
  return base_.getpwnam(name, pwd, buf, len, result);
}
long FaultEnv::sysconf(int name) {
  if (fails(Call::Sysconf, {})) return -1;
  return base_.sysconf(name);
}

int FaultEnv::sigaltstack(const stack_t* ss, stack_t* old) {
  if (fails(Call::Sigaltstack, {})) return -1;
  return base_.sigaltstack(ss, old);
}
void FaultEnv::exit_process(int status) {
  base_.exit_process(status);
  ::_exit(status);  // not reached; tells the compiler so
}

int FaultEnv::setfsuid(uid_t uid) {
  // A query (-1) is never faulted, so the check after a switch sees the truth.
  if (uid != static_cast<uid_t>(-1) && intercept(Call::Setfsuid, {}) != 0) {
    return base_.setfsuid(static_cast<uid_t>(-1));
  }
  return base_.setfsuid(uid);
}
int FaultEnv::setfsgid(gid_t gid) {
  if (gid != static_cast<gid_t>(-1) && intercept(Call::Setfsgid, {}) != 0) {
    return base_.setfsgid(static_cast<gid_t>(-1));
  }
  return base_.setfsgid(gid);
}
int FaultEnv::thread_setgroups(size_t count, const gid_t* groups) {
  if (fails(Call::Setgroups, {})) return -1;
  return base_.thread_setgroups(count, groups);
}
int FaultEnv::thread_getgroups(int count, gid_t* groups) {
  // Reading the groups shares Call::Setgroups with setting them, so a rule meant for the second
  // call of a pair needs a skip of 1.
  if (fails(Call::Setgroups, {})) return -1;
  return base_.thread_getgroups(count, groups);
}
int FaultEnv::getpwuid(uid_t uid, struct passwd* pwd, char* buf, size_t len,
                       struct passwd** result) {
  // Uses the same kind as getpwnam, but with no name to match, so a rule that filters on a name
  // does not apply.
  if (const int err = intercept(Call::Getpwnam, {}); err != 0) {
    *result = nullptr;
    return err;
  }
  return base_.getpwuid(uid, pwd, buf, len, result);
}
int FaultEnv::getgrouplist(const char* user, gid_t group, gid_t* groups, int* ngroups) {
  // A fault returns -1 just as a too small array does, but leaves *ngroups as the caller set it.
  if (fails(Call::Getpwnam, str(user))) return -1;
  return base_.getgrouplist(user, group, groups, ngroups);
}

// --- maps and shared memory ---

void* FaultEnv::mmap(void* addr, size_t len, int prot, int flags, int fd, off_t offset) {
  // An anonymous map passes fd -1, for which no path is ever remembered, so only rules without a
  // filter can fail it.
  if (fails_fd(Call::Mmap, fd)) return MAP_FAILED;
  return base_.mmap(addr, len, prot, flags, fd, offset);
}
int FaultEnv::munmap(void* addr, size_t len) {
  if (fails(Call::Munmap, {})) return -1;
  return base_.munmap(addr, len);
}
int FaultEnv::madvise(void* addr, size_t len, int advice) {
  if (fails(Call::Madvise, {})) return -1;
  return base_.madvise(addr, len, advice);
}
int FaultEnv::mprotect(void* addr, size_t len, int prot) {
  if (fails(Call::Mprotect, {})) return -1;
  return base_.mprotect(addr, len, prot);
}
int FaultEnv::shm_open(const char* name, int flags, mode_t mode) {
  if (fails(Call::ShmOpen, str(name))) return -1;
  const int fd = base_.shm_open(name, flags, mode);
  // The object's name serves as its path, so rules can pick out the ftruncate or mmap that follows
  // on this descriptor.
  remember(fd, str(name));
  return fd;
}
int FaultEnv::shm_unlink(const char* name) {
  if (fails(Call::ShmUnlink, str(name))) return -1;
  return base_.shm_unlink(name);
}
int FaultEnv::shmget(key_t key, size_t size, int flags) {
  if (fails(Call::Shmget, {})) return -1;
  return base_.shmget(key, size, flags);
}
void* FaultEnv::shmat(int id, const void* addr, int flags) {
  // shmat reports failure as the pointer value -1, not as null.
  if (fails(Call::Shmat, {})) return reinterpret_cast<void*>(-1);
  return base_.shmat(id, addr, flags);
}
int FaultEnv::shmdt(const void* addr) {
  if (fails(Call::Shmdt, {})) return -1;
  return base_.shmdt(addr);
}
int FaultEnv::shmctl(int id, int cmd, struct shmid_ds* buf) {
  if (fails(Call::Shmctl, {})) return -1;
  return base_.shmctl(id, cmd, buf);
}

int FaultEnv::msync(void* addr, size_t len, int flags) {
  if (fails(Call::Msync, {})) return -1;
  return base_.msync(addr, len, flags);
}

// --- threads ---

int FaultEnv::thread_start(pthread_t* handle, const pthread_attr_t* attr, void* (*entry)(void*),
                           void* arg) {
  // On a fault no thread is started and *handle is not written, so the caller must not join or
  // detach it.
  if (const int err = intercept(Call::ThreadStart, {}); err != 0) return err;
  return base_.thread_start(handle, attr, entry, arg);
}
int FaultEnv::thread_detach(pthread_t handle) {
  if (const int err = intercept(Call::ThreadDetach, {}); err != 0) return err;
  return base_.thread_detach(handle);
}
// Never faulted or counted: the call goes directly to base_, which waits for the thread as usual.
int FaultEnv::thread_join(pthread_t handle, void** result) {
  return base_.thread_join(handle, result);
}

}  // namespace tarnwick::utils::sys
