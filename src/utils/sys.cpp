#include "utils/sys.hpp"

#include <sys/mman.h>
#include <sys/syscall.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace tarnwick::utils::sys {
namespace {

std::atomic<const FaultHook*> g_hook{nullptr};

// The fault for `call`, when a hook is installed and asks for one.
std::optional<Fault> injected(Call call) {
  const FaultHook* hook = g_hook.load(std::memory_order_acquire);
  if (hook == nullptr) return std::nullopt;
  return (*hook)(call);
}

// Fails the call when the fault says so; else caps `len`.
bool failed_or_capped(Call call, size_t& len) {
  const auto fault = injected(call);
  if (!fault) return false;
  if (fault->err != 0) {
    errno = fault->err;
    return true;
  }
  len = std::min(len, fault->max_bytes);
  return false;
}

bool failed(Call call) {
  size_t unused = 0;
  return failed_or_capped(call, unused);
}

// The kernel's struct open_how.
struct OpenHow {
  uint64_t flags;
  uint64_t mode;
  uint64_t resolve;
};

}  // namespace

bool hook_fault(Call call, size_t& len) { return failed_or_capped(call, len); }

ScopedFaults::ScopedFaults(FaultHook hook)
    : hook_(std::move(hook)), previous_(g_hook.exchange(&hook_, std::memory_order_acq_rel)) {}

ScopedFaults::~ScopedFaults() { g_hook.store(previous_, std::memory_order_release); }

int open(const char* path, int flags, mode_t mode) {
  if (failed(Call::Open)) return -1;
  return ::open(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, mode_t mode) {
  if (failed(Call::Openat)) return -1;
  return ::openat(dirfd, path, flags, mode);
}

int openat2(int dirfd, const char* path, int flags, uint64_t resolve) {
  if (failed(Call::Openat2)) return -1;
#ifdef SYS_openat2
  OpenHow how{static_cast<uint64_t>(flags), 0, resolve};
  return static_cast<int>(::syscall(SYS_openat2, dirfd, path, &how, sizeof how));
#else
  (void)dirfd;
  (void)path;
  (void)flags;
  (void)resolve;
  errno = ENOSYS;
  return -1;
#endif
}

int fstat(int fd, struct stat* st) {
  if (failed(Call::Fstat)) return -1;
  return ::fstat(fd, st);
}

int fstatat(int dirfd, const char* path, struct stat* st, int flags) {
  if (failed(Call::Fstatat)) return -1;
  return ::fstatat(dirfd, path, st, flags);
}

int stat(const char* path, struct stat* st) {
  if (failed(Call::Stat)) return -1;
  return ::stat(path, st);
}

int lstat(const char* path, struct stat* st) {
  if (failed(Call::Lstat)) return -1;
  return ::lstat(path, st);
}

ssize_t pread(int fd, void* buf, size_t len, off_t offset) {
  if (failed_or_capped(Call::Pread, len)) return -1;
  return ::pread(fd, buf, len, offset);
}

ssize_t read(int fd, void* buf, size_t len) {
  if (failed_or_capped(Call::Read, len)) return -1;
  return ::read(fd, buf, len);
}

ssize_t write(int fd, const void* buf, size_t len) {
  if (failed_or_capped(Call::Write, len)) return -1;
  return ::write(fd, buf, len);
}

off_t lseek(int fd, off_t offset, int whence) {
  if (failed(Call::Lseek)) return -1;
  return ::lseek(fd, offset, whence);
}

int dup_cloexec(int fd) {
  if (failed(Call::Dup)) return -1;
  return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int statfs(const char* path, struct statfs* out) {
  if (failed(Call::Statfs)) return -1;
  return ::statfs(path, out);
}

int unlink(const char* path) {
  if (failed(Call::Unlink)) return -1;
  return ::unlink(path);
}

int rename(const char* from, const char* to) {
  if (failed(Call::Rename)) return -1;
  return ::rename(from, to);
}

int ftruncate(int fd, off_t length) {
  if (failed(Call::Ftruncate)) return -1;
  return ::ftruncate(fd, length);
}

DIR* fdopendir(int fd) {
  if (failed(Call::Opendir)) return nullptr;
  return ::fdopendir(fd);
}

struct dirent* readdir(DIR* dir) {
  if (failed(Call::Readdir)) return nullptr;
  return ::readdir(dir);
}

int closedir(DIR* dir) { return ::closedir(dir); }

void* mmap(void* addr, size_t len, int prot, int flags, int fd, off_t offset) {
  if (failed(Call::Mmap)) return MAP_FAILED;
  return ::mmap(addr, len, prot, flags, fd, offset);
}

int munmap(void* addr, size_t len) { return ::munmap(addr, len); }

int close(int fd) { return ::close(fd); }

ssize_t pread_full(int fd, void* buf, size_t len, uint64_t offset) {
  auto* out = static_cast<char*>(buf);
  size_t got = 0;
  while (got < len) {
    const ssize_t n = pread(fd, out + got, len - got, static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

}  // namespace tarnwick::utils::sys
