/*
 * Forwards plain system-call functions to the default environment and holds the process-wide fault
 * hook that tests install. A wrapper calls default_env(); the production environment comes back
 * through hook_fault() for the calls it lets a hook see, and then enters the kernel. The wrappers
 * themselves therefore don't ask the hook, which would consult it twice for one call. The hook is
 * shared as one atomic pointer into a live ScopedFaults object.
 */
#include "utils/sys.hpp"

#include "utils/sys/env.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace tarnwick::utils::sys {
namespace {

// Points into the ScopedFaults object that owns the hook; null means no fault injection.
std::atomic<const FaultHook*> g_hook{nullptr};

// The fault for `call`, when a hook is installed and asks for one.
std::optional<Fault> injected(Call call) {
  // Acquire pairs with the exchange in the ScopedFaults constructor, so a thread that sees the
  // pointer also sees the finished function object.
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
  // A cap can only shorten: a request of 100 with max_bytes 10 becomes 10, and one of 4 stays 4.
  len = std::min(len, fault->max_bytes);
  return false;
}

}  // namespace

bool hook_fault(Call call, size_t& len) { return failed_or_capped(call, len); }

// hook_ is declared before previous_, so it is built before its address is published; swapping the
// members would publish an unbuilt hook. Nested objects must end in reverse order, or the pointer
// put back would be the wrong one.
ScopedFaults::ScopedFaults(FaultHook hook)
    : hook_(std::move(hook)), previous_(g_hook.exchange(&hook_, std::memory_order_acq_rel)) {}

ScopedFaults::~ScopedFaults() { g_hook.store(previous_, std::memory_order_release); }

// Each wrapper hands the call to the process's default environment, whose
// production form asks the hook above before making the call.
int open(const char* path, int flags, mode_t mode) { return default_env().open(path, flags, mode); }
int openat(int dirfd, const char* path, int flags, mode_t mode) {
  return default_env().openat(dirfd, path, flags, mode);
}
int openat2(int dirfd, const char* path, int flags, uint64_t resolve) {
  return default_env().openat2(dirfd, path, flags, resolve);
}
int fstat(int fd, struct stat* st) { return default_env().fstat(fd, st); }
int fstatat(int dirfd, const char* path, struct stat* st, int flags) {
  return default_env().fstatat(dirfd, path, st, flags);
}
int stat(const char* path, struct stat* st) { return default_env().stat(path, st); }
int lstat(const char* path, struct stat* st) { return default_env().lstat(path, st); }
ssize_t pread(int fd, void* buf, size_t len, off_t offset) {
  return default_env().pread(fd, buf, len, offset);
}
ssize_t read(int fd, void* buf, size_t len) { return default_env().read(fd, buf, len); }
ssize_t write(int fd, const void* buf, size_t len) { return default_env().write(fd, buf, len); }
off_t lseek(int fd, off_t offset, int whence) { return default_env().lseek(fd, offset, whence); }
int dup_cloexec(int fd) { return default_env().dup_cloexec(fd); }
int statfs(const char* path, struct statfs* out) { return default_env().statfs(path, out); }
int unlink(const char* path) { return default_env().unlink(path); }
int rename(const char* from, const char* to) { return default_env().rename(from, to); }
int ftruncate(int fd, off_t length) { return default_env().ftruncate(fd, length); }
DIR* fdopendir(int fd) { return default_env().fdopendir(fd); }
struct dirent* readdir(DIR* dir) { return default_env().readdir(dir); }
int closedir(DIR* dir) { return default_env().closedir(dir); }
void* mmap(void* addr, size_t len, int prot, int flags, int fd, off_t offset) {
  return default_env().mmap(addr, len, prot, flags, fd, offset);
}
int munmap(void* addr, size_t len) { return default_env().munmap(addr, len); }
int close(int fd) { return default_env().close(fd); }

ssize_t pread_full(int fd, void* buf, size_t len, uint64_t offset) {
  return pread_full(default_env(), fd, buf, len, offset);
}

}  // namespace tarnwick::utils::sys
