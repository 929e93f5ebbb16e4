/*
 * Runs posted jobs on named threads that share one mutex-guarded queue. Posting adds a job and
 * wakes one worker, which takes the oldest and runs it outside the lock, so jobs can overlap.
 * Stopping sets a flag, wakes everyone and joins once the queue is drained.
 */
#include "scanner/deobf_pool/worker_pool.hpp"

#include <exception>
#include <utility>

#include "utils/log.hpp"

namespace tarnwick::scanner::deobf_pool {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::scanner::deobf_pool";
}

utils::Result<std::unique_ptr<WorkerPool>> WorkerPool::create(const std::string& name_prefix,
                                                               size_t workers, size_t stack_bytes,
                                                               size_t max_queued) {
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<WorkerPool> pool(new WorkerPool(max_queued));
  pool->threads_.reserve(workers);
  for (size_t i = 0; i < workers; ++i) {
    // The heap address stays the same when the unique_ptr moves to the caller, and the destructor
    // joins before the object goes.
    WorkerPool* self = pool.get();
    auto thread = utils::NamedThread::spawn(name_prefix + std::to_string(i), stack_bytes,
                                            [self] { self->worker_loop(); });
    if (!thread) {
      pool->stop_and_join();
      return std::unexpected(std::move(thread).error());
    }
    pool->threads_.push_back(std::move(*thread));
  }
  return pool;
}

WorkerPool::~WorkerPool() { stop_and_join(); }

bool WorkerPool::try_post(Job job) {
  {
    std::lock_guard lock(mu_);
    if (stopping_ || queue_.size() >= max_queued_) return false;
    queue_.push_back(std::move(job));
  }
  cv_.notify_one();
  return true;
}

void WorkerPool::worker_loop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mu_);
      cv_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Testing the queue rather than the flag lets jobs accepted before the stop still run.
      if (queue_.empty()) return;  // stopping and drained
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      job();
    } catch (...) {
      // Jobs contain their own faults; this only keeps the worker alive.
      TW_ERROR("VM worker job escaped: {}", utils::panic_message(std::current_exception()));
    }
  }
}

void WorkerPool::stop_and_join() {
  {
    std::lock_guard lock(mu_);
    // Set under the mutex so a worker about to sleep cannot miss the wakeup.
    stopping_ = true;
  }
  cv_.notify_all();
  for (auto& t : threads_) {
    if (t.joinable()) (void)t.join();
  }
  // Makes a repeat call harmless, as when the destructor follows a failed create.
  threads_.clear();
}

}  // namespace tarnwick::scanner::deobf_pool
