#pragma once
// Counts every C allocation of a benchmark program (the global operators
// end up here too): the program is linked with --wrap for malloc, calloc
// and posix_memalign (see CMakeLists.txt), and this header, included by one
// source file of the program, defines the wrappers.
#include <atomic>
#include <cstddef>
#include <cstdint>

inline std::atomic<uint64_t> g_allocations{0};

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t n, size_t size);
int __real_posix_memalign(void** out, size_t align, size_t size);
void* __wrap_malloc(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __real_malloc(size);
}
void* __wrap_calloc(size_t n, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __real_calloc(n, size);
}
int __wrap_posix_memalign(void** out, size_t align, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __real_posix_memalign(out, align, size);
}
}
