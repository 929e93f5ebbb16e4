// The pool's job flow: the scanning thread copies the content, counts the job
// as pending, queues it and waits on a one-slot channel; a worker runs it on
// its own interpreter instance inside a fault guard, sends the answer (which
// is dropped if the caller already gave up), uncounts the job and trims the
// heap. The channel's receiver dies with the caller's wait, so a late worker
// never blocks and never reaches freed state.
#include "scanner/deobf_pool/deobf_pool.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

#include "allocator_runtime/allocator_runtime.hpp"
#include "scanner/deobf_pool/job_rules.hpp"
#include "scanner/deobf_pool/one_slot_channel.hpp"
#include "scanner/deobf_pool/worker_pool.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner::deobf_pool {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::scanner::deobf_pool";

using Clock = std::chrono::steady_clock;
// What a worker sends back: the answer and the bound that ended the run.
struct JobProducts {
  std::optional<Answer> answer;
  std::optional<std::string> limit_error;
};
using AnswerChannel = OneSlotChannel<JobProducts>;

// ---- interpreter instances -------------------------------------------------

class PhpVmDeobfuscator final : public Deobfuscator {
 public:
  void reset() override { vm_.reset(); }
  void set_limits(const php_vm::VmLimits& limits) override { vm_.set_limits(limits); }
  void execute(std::string_view source) override {
    auto outcome = vm_.execute(source);
    if (outcome) {
      last_error_.reset();
    } else {
      last_error_ = std::move(outcome.error());
    }
  }
  std::optional<php_vm::VmError> last_run_error() const override { return last_error_; }
  const std::vector<std::string>& eval_captures() const override { return vm_.eval_captures(); }
  std::optional<std::string_view> best_deobfuscation_result() const override {
    return vm_.best_deobfuscation_result();
  }
  std::optional<std::string> reconstruct_source(std::string_view source) override {
    return vm_.reconstruct_source(source);
  }
  utils::Result<std::optional<std::string>> resolve_inline_source(
      std::string_view source) override {
    return vm_.resolve_inline_source(source);
  }

 private:
  php_vm::PhpVm vm_;
  std::optional<php_vm::VmError> last_error_;
};

// The factory in force and its generation; a thread whose instance is of an
// older generation makes a new one before its next run.
struct FactorySlot {
  std::mutex mu;
  DeobfuscatorFactory factory;
  uint64_t generation = 1;
};

FactorySlot& factory_slot() {
  // Never destroyed: a worker may still start a run while the process exits.
  static FactorySlot* slot = new FactorySlot;
  return *slot;
}

// A thread's own interpreter instance, made on first use.
class InstanceCell {
 public:
  Deobfuscator& borrow() {
    FactorySlot& slot = factory_slot();
    DeobfuscatorFactory factory;
    uint64_t generation = 0;
    {
      std::lock_guard lock(slot.mu);
      generation = slot.generation;
      if (vm_ && generation == generation_) return *vm_;
      factory = slot.factory;
    }
    vm_.reset();
    vm_ = factory ? factory() : nullptr;
    if (!vm_) vm_ = make_php_vm_deobfuscator();
    generation_ = generation;
    return *vm_;
  }
  // After a fault the instance may be inconsistent; the next run gets a new one.
  void drop() { vm_.reset(); }

 private:
  std::unique_ptr<Deobfuscator> vm_;
  uint64_t generation_ = 0;
};

thread_local InstanceCell tls_worker_vm;  // VM: a pool worker's instance
thread_local InstanceCell tls_second_vm;  // VM2: a scanning thread's instance

std::chrono::milliseconds since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      utils::sys::default_env().steady_now() - start);
}

}  // namespace

Budget budget_for(std::string_view content) {
  if (content.find(kLongBudgetMarker) != std::string_view::npos) {
    return {std::chrono::milliseconds(5'000), 5'000'000};
  }
  if (content.size() <= kSmallContentBytes) return {std::chrono::milliseconds(2'000), 2'000'000};
  return {std::chrono::milliseconds(3'000), 3'000'000};
}

std::unique_ptr<Deobfuscator> make_php_vm_deobfuscator() {
  return std::make_unique<PhpVmDeobfuscator>();
}

void set_deobfuscator_factory_for_tests(DeobfuscatorFactory factory) {
  FactorySlot& slot = factory_slot();
  std::lock_guard lock(slot.mu);
  slot.factory = std::move(factory);
  ++slot.generation;
}

// ---- the pool ----------------------------------------------------------------

struct DeobfPool::Impl {
  explicit Impl(Options o) : options(std::move(o)) {}

  // The worker threads, started on first use; null once they failed to start.
  WorkerPool* ensure_workers();
  // The job body on a worker: an internal fault ends the run, not the worker.
  static JobProducts guarded_run(std::string_view content, const Budget& budget);

  // Takes one pending slot: at once below kMaxPendingJobs, else once one
  // frees before `until`. False when none freed in time.
  bool take_slot(std::optional<Clock::time_point> until);
  // Gives a slot back and wakes one waiting caller.
  void free_slot();

  const Options options;
  std::atomic<uint64_t> pending{0};
  std::mutex slot_mu;
  std::condition_variable slot_freed;
  std::atomic<bool> disabled{false};
  std::atomic<WorkerPool*> ready{nullptr};
  std::mutex build_mu;
  std::unique_ptr<WorkerPool> workers;
};

bool DeobfPool::Impl::take_slot(std::optional<Clock::time_point> until) {
  if (!until) {
    pending.fetch_add(1, std::memory_order_relaxed);
    return true;
  }
  std::unique_lock lock(slot_mu);
  const auto below_limit = [this] {
    uint64_t now = pending.load(std::memory_order_relaxed);
    while (now < kMaxPendingJobs) {
      if (pending.compare_exchange_weak(now, now + 1, std::memory_order_relaxed)) return true;
    }
    return false;
  };
  // The clock behind the wait is the one the caller's deadline was read
  // from; the wait itself is the condition variable's.
  return slot_freed.wait_until(lock, *until, below_limit);
}

void DeobfPool::Impl::free_slot() {
  {
    std::lock_guard lock(slot_mu);
    pending.fetch_sub(1, std::memory_order_relaxed);
  }
  slot_freed.notify_one();
}

WorkerPool* DeobfPool::Impl::ensure_workers() {
  if (WorkerPool* p = ready.load(std::memory_order_acquire)) return p;
  std::lock_guard lock(build_mu);
  if (workers) return workers.get();
  if (disabled.load()) return nullptr;
  auto built = WorkerPool::create(options.name_prefix, options.workers, options.stack_bytes,
                                  kMaxQueuedJobs);
  if (!built) {
    // Deobfuscation is an extra view, not a requirement: the scan goes on.
    TW_WARN("Failed to build VM thread pool: {}; deobfuscation turned off",
            built.error().message());
    disabled.store(true);
    return nullptr;
  }
  workers = std::move(*built);
  ready.store(workers.get(), std::memory_order_release);
  return workers.get();
}

JobProducts DeobfPool::Impl::guarded_run(std::string_view content, const Budget& budget) {
  JobProducts products;
  try {
    products.answer = run_job(tls_worker_vm.borrow(), content, budget, &products.limit_error);
  } catch (...) {
    tls_worker_vm.drop();
    TW_DEBUG("VM job ended by an internal fault: {}",
             utils::panic_message(std::current_exception()));
    return {};
  }
  return products;
}

DeobfPool::DeobfPool(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

DeobfPool::~DeobfPool() {
  // Join the workers while the state their jobs touch still exists.
  std::lock_guard lock(impl_->build_mu);
  impl_->ready.store(nullptr);
  impl_->workers.reset();
}

uint64_t DeobfPool::pending() const { return impl_->pending.load(std::memory_order_relaxed); }

bool DeobfPool::disabled() const { return impl_->disabled.load(); }

JobOutcome DeobfPool::submit(std::string_view content, uint64_t output_cap,
                             std::optional<Clock::time_point> slot_deadline,
                             uint64_t memory_allowance, bool trace_global_reads) {
  const Clock::time_point start = utils::sys::default_env().steady_now();
  JobOutcome out;
  out.budget = impl_->options.budget_rule(content);
  out.budget.output_cap = output_cap;
  if (memory_allowance != 0) out.budget.memory = std::min(out.budget.memory, memory_allowance);
  out.budget.trace_global_reads = trace_global_reads;
  if (impl_->disabled.load()) {
    out.waited = since(start);
    return out;
  }
  if (!impl_->take_slot(slot_deadline)) {
    out.no_slot = true;
    out.waited = since(start);
    return out;
  }
  std::string copy(content);
  auto [sender, receiver] = AnswerChannel::make();
  WorkerPool* workers = impl_->ensure_workers();
  const Budget budget = out.budget;
  Impl* impl = impl_.get();
  bool queued = workers != nullptr &&
                workers->try_post([impl, budget, text = std::move(copy),
                                   tx = std::move(sender)]() mutable {
                  JobProducts message = Impl::guarded_run(text, budget);
                  tx.send(std::move(message));
                  // Release the job's memory before trimming so the trim can
                  // give it back.
                  { AnswerChannel::Sender done = std::move(tx); }
                  std::string().swap(text);
                  impl->free_slot();
                  allocator_runtime::glibc_malloc_trim();
                });
  if (!queued) {
    if (workers != nullptr) TW_DEBUG("VM job refused: {} jobs already queued", kMaxQueuedJobs);
    impl_->free_slot();
    out.waited = since(start);
    return out;
  }
  std::optional<JobProducts> message = receiver.recv_for(budget.time + kAnswerGrace);
  {
    AnswerChannel::Receiver gone = std::move(receiver);  // a later answer finds nobody
  }
  if (message) {
    out.answer = std::move(message->answer);
    out.limit_error = std::move(message->limit_error);
  }
  out.waited = since(start);
  return out;
}

// ---- the process-wide pool -----------------------------------------------------

namespace {
DeobfPool& process_pool() {
  // Never destroyed: the workers serve until the process ends.
  static DeobfPool* pool = new DeobfPool(DeobfPool::Options{});
  return *pool;
}
}  // namespace

uint64_t vm_pending() { return process_pool().pending(); }

JobOutcome submit_job(std::string_view content, uint64_t output_cap,
                      std::optional<std::chrono::steady_clock::time_point> slot_deadline,
                      uint64_t memory_allowance, bool trace_global_reads) {
  if (!slot_deadline) slot_deadline = utils::sys::default_env().steady_now();  // a free slot or none
  return process_pool().submit(content, output_cap, slot_deadline, memory_allowance,
                               trace_global_reads);
}

SecondPassOutcome second_pass(std::string_view text, const Budget& budget) {
  return run_second_pass(tls_second_vm.borrow(), text, budget);
}

}  // namespace tarnwick::scanner::deobf_pool
