#pragma once
// The deobfuscation worker pool: runs obfuscated PHP in the interpreter on a
// few dedicated large-stack threads and turns what the run captured into a
// main text and an optional eval text for the content pipeline.
//
// Use from a scanning thread:
//   JobOutcome job = deobf_pool::submit_job(content, cap, slot_deadline);
//   // waits for a pending slot until slot_deadline, then <= budget + 500 ms
//   if (job.no_slot) ... the file could not be deobfuscated in its budget
//   if (job.answer) ... deobf_pool::second_pass(job.answer->main, job.budget);
//
// The process-wide pool has kWorkerCount threads named "php-vm-worker-{i}"
// with kWorkerStackBytes stacks. It is built on the first job and then lives
// for the process; a failure to build it turns deobfuscation off with one
// warning and every later job answers "none" at once. `VM_PENDING` counts the
// jobs submitted and not yet finished; a job whose caller gave up keeps
// counting until its own budget stops it (within 100 ms of its deadline).
// A caller takes a pending slot before it submits: while kMaxPendingJobs
// are pending it waits for one to free, up to the instant it was given, so
// whether a file is deobfuscated does not depend on how many threads scan.
//
// Each worker keeps its own interpreter instance (`VM`) and each scanning
// thread its own for the second pass (`VM2`); every run starts with a reset,
// so nothing of one file's run reaches the next. The interpreter is reached
// through the `Deobfuscator` interface: `PhpVm` by default, a test double
// through `set_deobfuscator_factory_for_tests`.
//
// Ownership: a job owns its copy of the content; the answer moves back to the
// caller through a one-slot channel. A late answer finds the caller gone and
// is dropped.
// Thread-safety: `submit_job`, `second_pass` and `vm_pending` may be called
// from any number of threads. A `DeobfPool` may be shared between threads.
// Bounds: budgets of 2, 3 or 5 seconds and as many million instructions per
// run; per-run string, array, memory and eval-depth limits of a job
// (php_vm::VmLimits::for_job); at most kMaxQueuedJobs jobs waiting for a
// worker (more are refused with no answer); a fault inside a run ends that
// run only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deobfuscator/helpers/decompress.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner::deobf_pool {

// Interpreter runs in parallel process-wide; more would starve the scan pool.
inline constexpr size_t kWorkerCount = 4;
// Worker stack: the interpreter recurses on deeply nested hostile code.
inline constexpr size_t kWorkerStackBytes = 16 * 1024 * 1024;
// Worker thread names are this prefix and the worker's index.
inline constexpr std::string_view kWorkerNamePrefix = "php-vm-worker-";
// The pipeline submits only while fewer jobs than this are pending.
inline constexpr uint64_t kMaxPendingJobs = 4;
// Jobs waiting for a worker beyond this are refused: the pending gate keeps
// the queue near empty, so a long queue means callers ignore the gate, and
// each queued job holds a copy of up to 1 MiB of content.
inline constexpr size_t kMaxQueuedJobs = 32;
// The caller waits this long beyond the time budget for the answer.
inline constexpr std::chrono::milliseconds kAnswerGrace{500};

// Content up to this size gets the short budget.
inline constexpr size_t kSmallContentBytes = 51'200;
// Marker of a packer whose decode loops need the longest budget.
inline constexpr std::string_view kLongBudgetMarker = "PHPJiaMi";

// Eval captures up to this many bytes give no eval text.
inline constexpr size_t kMinEvalTextBytes = 100;
// A capture longer than this is appended to a main text that lacks it.
inline constexpr size_t kLargeCaptureBytes = 1'000;
// Length of the capture's head looked for in the main text.
inline constexpr size_t kCaptureHeadBytes = 64;

// Time and instruction budget of one run.
struct Budget {
  std::chrono::milliseconds time{0};
  uint64_t instructions = 0;
  // The scan's --max-decompress-size, in force while the job runs.
  uint64_t output_cap = deobfuscator::helpers::safe_exec::kDefaultMaxDecompressSize;
  // Bytes the run may allocate in all: php_vm::kJobMemoryLimit, or the
  // file's memory allowance when that is smaller.
  uint64_t memory = php_vm::kJobMemoryLimit;
  // The scan traces reads of globals (VM_TRACE_GLOBALS).
  bool trace_global_reads = false;
  bool operator==(const Budget&) const = default;
};

// The budget a content gets: 5 s / 5M instructions with the packer marker
// anywhere, else 2 s / 2M up to kSmallContentBytes, else 3 s / 3M.
[[nodiscard]] Budget budget_for(std::string_view content);

// The interpreter's answer: a main text and an optional eval text.
struct Answer {
  std::string main;
  std::optional<std::string> eval;
};

struct JobOutcome {
  // None: no main text, a failed run, a timeout, or deobfuscation off.
  std::optional<Answer> answer;
  // From preparing the job to the end of the wait.
  std::chrono::milliseconds waited{0};
  // The budget the job ran with (the second pass reuses it).
  Budget budget;
  // True when no pending slot freed before the caller's slot deadline: the
  // job never ran.
  bool no_slot = false;
  // The message of the bound that ended the run (its memory or its time),
  // if one did; what the run captured before still counts.
  std::optional<std::string> limit_error;
};

struct SecondPassOutcome {
  std::optional<std::string> main;
  std::optional<std::string> eval;
  // As JobOutcome::limit_error, for the second pass.
  std::optional<std::string> limit_error;
};

// `VM_PENDING`: jobs of the process-wide pool submitted and not yet finished.
[[nodiscard]] uint64_t vm_pending();

// Submits `content` to the process-wide pool and waits for the answer for at
// most its time budget plus kAnswerGrace. Never fails: problems answer none.
// `output_cap` is the scan's --max-decompress-size for the job.
// `slot_deadline`: how long to wait for a pending slot (none: as long as it
// takes is never wanted, so the default waits not at all beyond a free slot).
// `memory_allowance` (0: none) lowers the run's memory budget below
// php_vm::kJobMemoryLimit when it is smaller. `trace_global_reads`: whether
// the scan traces reads of globals.
[[nodiscard]] JobOutcome submit_job(
    std::string_view content,
    uint64_t output_cap = deobfuscator::helpers::safe_exec::kDefaultMaxDecompressSize,
    std::optional<std::chrono::steady_clock::time_point> slot_deadline = std::nullopt,
    uint64_t memory_allowance = 0, bool trace_global_reads = false);

// Runs `text` on the calling thread's own interpreter with `budget`. The main
// text is the rebuilt source or the best capture; the eval text follows the
// job's eval-text rule; either may be absent. Faults are not contained here:
// they reach the caller's per-file guard.
[[nodiscard]] SecondPassOutcome second_pass(std::string_view text, const Budget& budget);

// What the pool needs of an interpreter instance.
class Deobfuscator {
 public:
  virtual ~Deobfuscator() = default;
  virtual void reset() = 0;
  virtual void set_limits(const php_vm::VmLimits& limits) = 0;
  // Runs the text; the outcome is not used, only what was captured.
  virtual void execute(std::string_view source) = 0;
  // The error that ended the last `execute`, if any (none by default).
  [[nodiscard]] virtual std::optional<php_vm::VmError> last_run_error() const {
    return std::nullopt;
  }
  [[nodiscard]] virtual const std::vector<std::string>& eval_captures() const = 0;
  [[nodiscard]] virtual std::optional<std::string_view> best_deobfuscation_result() const = 0;
  [[nodiscard]] virtual std::optional<std::string> reconstruct_source(std::string_view source) = 0;
  // Some text only when the fallback changed the source; an error when it
  // could not run (PCRE2 out of memory), which the job logs and treats as
  // no text.
  [[nodiscard]] virtual utils::Result<std::optional<std::string>> resolve_inline_source(
      std::string_view source) = 0;
};

using DeobfuscatorFactory = std::function<std::unique_ptr<Deobfuscator>()>;

// The default interpreter: a `PhpVm` behind the interface.
[[nodiscard]] std::unique_ptr<Deobfuscator> make_php_vm_deobfuscator();

// Test seam: instances made from now on come from `factory` (an empty one
// restores `PhpVm`). Threads drop their old instance before their next run.
void set_deobfuscator_factory_for_tests(DeobfuscatorFactory factory);

// A pool of interpreter workers. The process-wide one stands behind
// `submit_job` and `vm_pending` and is never destroyed; tests build their
// own with other sizes or budget rules.
class DeobfPool {
 public:
  struct Options {
    size_t workers = kWorkerCount;
    size_t stack_bytes = kWorkerStackBytes;
    std::string name_prefix = std::string(kWorkerNamePrefix);
    std::function<Budget(std::string_view)> budget_rule = budget_for;
  };

  // The threads start on the first job, not here.
  explicit DeobfPool(Options options);
  // Lets the workers finish the queued jobs, then joins them.
  ~DeobfPool();
  DeobfPool(const DeobfPool&) = delete;
  DeobfPool& operator=(const DeobfPool&) = delete;

  // Waits for a pending slot until `slot_deadline` (none: takes one even
  // when kMaxPendingJobs are pending, as tests of the pool itself do), then
  // runs the job.
  [[nodiscard]] JobOutcome submit(
      std::string_view content,
      uint64_t output_cap = deobfuscator::helpers::safe_exec::kDefaultMaxDecompressSize,
      std::optional<std::chrono::steady_clock::time_point> slot_deadline = std::nullopt,
      uint64_t memory_allowance = 0, bool trace_global_reads = false);
  [[nodiscard]] uint64_t pending() const;
  // True once the threads failed to start: every job then answers none.
  [[nodiscard]] bool disabled() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarnwick::scanner::deobf_pool
