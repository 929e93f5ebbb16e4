#pragma once
// A fixed set of named threads with a set stack size, fed by a bounded FIFO
// queue (private to the deobfuscation pool).
//
// oneTBB arenas can neither name their threads nor give each a stack size,
// and the interpreter needs both, so the pool is this small one of its own.
// Jobs are fire-and-forget; what escapes a job is caught at the worker's
// entry so the worker keeps serving. Destruction lets the workers finish the
// queued jobs and joins them.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "utils/error.hpp"
#include "utils/thread.hpp"

namespace tarnwick::scanner::deobf_pool {

class WorkerPool {
 public:
  using Job = std::move_only_function<void()>;

  // Starts `workers` threads named `name_prefix` + index. On failure the
  // threads already started are stopped and joined before the error returns.
  [[nodiscard]] static utils::Result<std::unique_ptr<WorkerPool>> create(
      const std::string& name_prefix, size_t workers, size_t stack_bytes, size_t max_queued);

  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues `job`; false (and the job is dropped) when the queue is full.
  [[nodiscard]] bool try_post(Job job);

 private:
  explicit WorkerPool(size_t max_queued) : max_queued_(max_queued) {}
  void worker_loop();
  void stop_and_join();

  const size_t max_queued_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<utils::NamedThread> threads_;
};

}  // namespace tarnwick::scanner::deobf_pool
