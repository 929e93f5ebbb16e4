#pragma once
// The number of threads of this process (/proc/self/task), and a wait for
// it to come back to a figure: a thread that has finished its work may need
// a moment on a loaded machine before the kernel drops it, while a thread
// left behind stays and fails the wait.
#include <dirent.h>

#include <chrono>
#include <cstddef>
#include <thread>

namespace tarnwick::test_support {

inline size_t task_count() {
  size_t n = 0;
  if (DIR* d = ::opendir("/proc/self/task")) {
    while (auto* e = ::readdir(d)) {
      if (e->d_name[0] != '.') ++n;
    }
    ::closedir(d);
  }
  return n;
}

// The thread count once it is at most `expected`, or the count after
// `patience` when it never gets there.
inline size_t task_count_settled(size_t expected,
                                 std::chrono::milliseconds patience = std::chrono::seconds(5)) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  size_t n = task_count();
  while (n > expected && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    n = task_count();
  }
  return n;
}

}  // namespace tarnwick::test_support
