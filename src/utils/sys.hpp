#pragma once
// The first form of the platform seam: free functions with the calling
// convention of the calls they wrap (-1 or null with errno set on failure),
// for the code that has not been handed an environment (utils/sys/env.hpp).
//
// Each wrapper hands its call to the process's default environment
// (`default_env()`), so a test that installs a `FaultEnv` with
// `ScopedDefaultEnv` reaches these calls too.
//
// Fault injection, older form: `ScopedFaults` installs one process-wide
// hook, asked before each call of the production environment with the
// call's kind; the hook may fail the call with an errno or cap the bytes a
// read or write moves. Without a hook the cost is one relaxed atomic load
// per call. Hooks are for tests: installing one while other threads make
// calls is safe (the hook must be thread-safe itself), but only one hook is
// in force at a time.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarnwick::utils::sys {

// The calls a hook can see.
enum class Call : uint8_t {
  Open,
  Openat,
  Openat2,
  Fstat,
  Fstatat,
  Stat,
  Lstat,
  Pread,
  Read,
  Write,
  Lseek,
  Dup,
  Statfs,
  Unlink,
  Rename,
  Ftruncate,
  Opendir,
  Readdir,
  Mmap,
  // Calls made only through the environment (utils/sys/env.hpp).
  Pwrite,
  Fstatfs,
  Unlinkat,
  Renameat,
  Renameat2,
  Mkdir,
  Mkdirat,
  Rmdir,
  Chmod,
  Fchmod,
  Fchown,
  Fallocate,
  Flock,
  Fsync,
  Readlink,
  Access,
  Faccessat,
  Close,
  Fcntl,
  Pipe,
  Socket,
  Bind,
  Connect,
  Listen,
  Accept,
  Send,
  Sendto,
  Sendmsg,
  Recv,
  Recvfrom,
  Poll,
  Setsockopt,
  Getsockopt,
  Shutdown,
  Getrandom,
  Kill,
  PidfdOpen,
  PidfdSendSignal,
  Waitpid,
  Sigaction,
  Sigmask,
  Signalfd,
  Setfsuid,
  Setfsgid,
  Munmap,
  Madvise,
  Mprotect,
  ShmOpen,
  ShmUnlink,
  Shmget,
  Shmat,
  Shmdt,
  Shmctl,
  ThreadStart,
  ThreadDetach,
  Sleep,
  Realpath,
  Symlink,
  Sysconf,
  Getpwnam,
  Fork,
  Getcwd,
  Sigaltstack,
  Recvmsg,
  Msync,
  Setgroups,
};

// The number of kinds of call (for tables indexed by `Call`; names the last
// kind, so a new kind goes at the end and moves this along).
inline constexpr size_t kCallKinds = static_cast<size_t>(Call::Setgroups) + 1;

// What an injected fault does to one call.
struct Fault {
  // Non-zero: the call is not made and fails with this errno.
  int err = 0;
  // For reads and writes: at most this many bytes move (a short transfer).
  size_t max_bytes = SIZE_MAX;
};

// Asked before each call; none lets the call run unchanged.
using FaultHook = std::function<std::optional<Fault>(Call call)>;

// Installs `hook` for the lifetime of this object (the previous hook, if
// any, comes back when it ends).
class ScopedFaults {
 public:
  explicit ScopedFaults(FaultHook hook);
  ~ScopedFaults();
  ScopedFaults(const ScopedFaults&) = delete;
  ScopedFaults& operator=(const ScopedFaults&) = delete;

 private:
  FaultHook hook_;
  const FaultHook* previous_;
};

// Asks the installed hook about one `call`: true (with errno set) when the
// call must fail; otherwise `len` may come back capped. For the
// environment's production form, which honours the same hook.
bool hook_fault(Call call, size_t& len);

// Resolution flags of openat2 (the kernel's RESOLVE_* values).
inline constexpr uint64_t kResolveNoMagiclinks = 0x02;
inline constexpr uint64_t kResolveNoSymlinks = 0x04;
inline constexpr uint64_t kResolveBeneath = 0x08;

int open(const char* path, int flags, mode_t mode = 0);
int openat(int dirfd, const char* path, int flags, mode_t mode = 0);
// openat2 through the raw system call; ENOSYS where the kernel lacks it.
int openat2(int dirfd, const char* path, int flags, uint64_t resolve);
int fstat(int fd, struct stat* st);
int fstatat(int dirfd, const char* path, struct stat* st, int flags);
int stat(const char* path, struct stat* st);
int lstat(const char* path, struct stat* st);
ssize_t pread(int fd, void* buf, size_t len, off_t offset);
ssize_t read(int fd, void* buf, size_t len);
ssize_t write(int fd, const void* buf, size_t len);
off_t lseek(int fd, off_t offset, int whence);
// A close-on-exec duplicate (fcntl F_DUPFD_CLOEXEC).
int dup_cloexec(int fd);
int statfs(const char* path, struct statfs* out);
int unlink(const char* path);
int rename(const char* from, const char* to);
int ftruncate(int fd, off_t length);
DIR* fdopendir(int fd);
// Null with errno unchanged at the end of the directory; null with errno
// set on a failure.
struct dirent* readdir(DIR* dir);
int closedir(DIR* dir);
void* mmap(void* addr, size_t len, int prot, int flags, int fd, off_t offset);
int munmap(void* addr, size_t len);
int close(int fd);

// Reads exactly `len` bytes at `offset`, fewer only at the end of the file;
// interrupted reads are retried. -1 with errno set on a failure.
ssize_t pread_full(int fd, void* buf, size_t len, uint64_t offset);

}  // namespace tarnwick::utils::sys
