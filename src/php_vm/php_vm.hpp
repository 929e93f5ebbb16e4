#pragma once
// The PHP interpreter driver: one reusable interpreter instance per thread.
//
// A `PhpVm` runs one PHP text at a time in a sandbox: the evaluator
// (php_vm/evaluator) walks the parsed tree under the instance's limits and
// records here what the text hands to eval-like functions (the eval
// captures), what it echoes, and the string tables it leaves in globals.
// Per job the caller calls `reset`, sets the limit fields and `deadline`,
// calls `execute` on the file's bytes, and then reads `eval_results` and
// asks for the rebuilt source.
//
// Nothing a run does reaches the host: no file, process, network or
// environment access; output stays in `output`.
//
// Ownership: the instance owns its captures, output, caches and tables;
// they stay readable until the next `reset`, whatever the run's outcome.
// Thread-safety: none. An instance belongs to one thread (the pool keeps
// one per worker, the scanner one per scanning thread); the builtins'
// per-thread state it publishes is that thread's.
// Bounds (php_vm/limits.hpp): `max_ticks` instructions, the deadline (read every
// kTicksPerClockRead ticks, and by long steps once per
// builtins::kWorkPerClockRead bytes of work), `max_string_size` per string
// and for the output, `max_array_size` entries per array, `memory_limit`
// bytes of everything the run allocates (one account charged by the
// allocator, tested at every tick, by the front end and by long steps),
// `max_eval_depth` nested evals, `library_output_cap` bytes out of a
// library call's decoder, 100 captures, 32 cached patterns per
// cache; expression nesting, call depth and stack use are bounded by the
// evaluator.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "php_vm/builtins/state.hpp"
#include "php_vm/limits.hpp"
#include "php_vm/value/value.hpp"
#include "php_vm/vm_deadline.hpp"
#include "php_vm/vm_error.hpp"
#include "utils/error.hpp"

namespace re2 {
class RE2;
}

namespace tarnwick::pcre2_utils {
class Pcre2Code;
}

namespace tarnwick::php_vm::evaluator {
class Evaluator;
}


namespace tarnwick::php_vm {

// Hands the normalisation helpers' safe functions this library (for names
// outside their allow-list) and the running script's deadline. Done at
// start-up of every program that links the interpreter; idempotent.
void install_interpreter_hooks();

using SharedPcre2 = std::shared_ptr<const pcre2_utils::Pcre2Code>;
using SharedRegex = std::shared_ptr<const re2::RE2>;

class PhpVm {
 public:
  // Most captures kept in `eval_results` and `create_function_bodies`.
  static constexpr size_t kMaxCaptures = 100;
  // Most compiled patterns per cache before it is emptied.
  static constexpr size_t kMaxCachedPatterns = 32;
  // The clock is read once per this many ticks.
  static constexpr uint64_t kTicksPerClockRead = 1024;
  // Shortest capture `best_deobfuscation_result` answers with.
  static constexpr size_t kMinBestResultSize = 10;

  // Reads the monotonic clock and says whether `deadline` has passed; a
  // seam so tests can move the clock.
  using DeadlineClock = bool (*)(const VmDeadline& deadline);

  PhpVm();
  ~PhpVm();
  PhpVm(const PhpVm&) = delete;
  PhpVm& operator=(const PhpVm&) = delete;

  // ---- run products (readable after `execute` until the next `reset`) ----
  // Code captured from eval, assert, file writes and the significant-string
  // harvest, in arrival order until the list first fills.
  std::vector<std::string> eval_results;
  // Code captured by create_function.
  std::vector<std::string> create_function_bodies;
  // Echoed bytes while no output buffer is open.
  std::string output;
  // Open output buffers, innermost last.
  std::vector<std::string> output_buffers;
  // String tables harvested from global arrays named like `_x_`.
  std::unordered_map<std::string, std::vector<std::string>> globals_tables;

  // ---- limits (kept by `reset`) ----
  uint64_t max_ticks = kDefaultMaxTicks;
  uint64_t max_string_size = kDefaultMaxStringSize;
  uint64_t max_array_size = kDefaultMaxArraySize;
  uint64_t memory_limit = kDefaultMemoryLimit;
  uint32_t max_eval_depth = kDefaultMaxEvalDepth;
  uint64_t library_output_cap = kDefaultLibraryOutputCap;
  // Trace reads of globals to standard error (VmLimits::trace_global_reads).
  bool trace_global_reads = false;
  // Cleared by `reset`.
  VmDeadline deadline;

  // ---- counters of the current run ----
  uint64_t ticks = 0;
  uint32_t eval_depth = 0;

  // Live bytes found by the last recount of the run's byte budget.
  uint64_t last_live_bytes = 0;

  // ---- caches of the current job ----
  std::unordered_map<std::string, SharedPcre2> pcre_cache;
  std::unordered_map<std::string, SharedRegex> regex_cache;

  // Copies the pool's limits into the limit fields and the deadline.
  void set_limits(const VmLimits& limits);

  // Prepares the instance for the next job: counters to 0, products,
  // caches and deadline cleared with their storage released. Limits stay.
  void reset();

  // Runs one PHP text. On success the value is NULL; the run's products are
  // the fields above, kept also after an error.
  [[nodiscard]] VmResult<value::PhpValue> execute(std::string_view text);

  // Counts one unit of work: InstructionLimit past `max_ticks`, Timeout at
  // a clock reading past the deadline, MemoryLimit when the run holds more
  // than `memory_limit` bytes.
  [[nodiscard]] VmResult<void> tick() {
    ++ticks;
    if (ticks > max_ticks) [[unlikely]] return std::unexpected(VmError::instruction_limit(max_ticks));
    if (account_.bytes > account_peak_) account_peak_ = account_.bytes;
    if (account_.bytes > account_limit_) [[unlikely]] {
      last_live_bytes = static_cast<uint64_t>(account_.bytes);
      return std::unexpected(VmError::memory_limit(memory_limit));
    }
    if (state_->deadline_seen) [[unlikely]] return std::unexpected(VmError::timeout());
    if (((ticks & (kTicksPerClockRead - 1)) == 0 || state_->work_since_clock >= builtins::kWorkPerClockRead) &&
        deadline.is_set()) [[unlikely]] {
      state_->work_since_clock = 0;
      if (clock_(deadline)) {
        state_->deadline_seen = true;
        return std::unexpected(VmError::timeout());
      }
    }
    if (over_budget()) [[unlikely]] return check_memory();
    return {};
  }

  // Bytes the run's allocation account holds now (0 outside a run).
  [[nodiscard]] int64_t account_bytes() const { return account_.bytes; }
  // The most the account held during the last run, as seen by the ticks.
  [[nodiscard]] int64_t account_peak() const { return account_peak_; }

  // Appends echoed bytes to the innermost buffer (or `output`), cut
  // silently at `max_string_size`.
  void write_output(std::string_view bytes);
  // Records one capture (see kMaxCaptures for the rule when full).
  void push_eval_result(std::string bytes);

  // Compiled patterns, cached per job; none when the pattern does not
  // compile.
  [[nodiscard]] std::optional<SharedPcre2> get_pcre(std::string_view pattern, bool caseless,
                                                    bool multiline, bool dotall);
  [[nodiscard]] std::optional<SharedRegex> get_regex(std::string_view pattern,
                                                     bool case_insensitive,
                                                     bool dot_matches_new_line);

  // The pool's view of the captures.
  [[nodiscard]] const std::vector<std::string>& eval_captures() const { return eval_results; }

  // The innermost telling eval capture of `captures` (capture_selection.hpp).
  [[nodiscard]] static std::optional<std::string_view> find_leaf_eval_result(
      const std::vector<std::string>& captures);
  // The choice among the eval captures, create_function bodies and output.
  [[nodiscard]] std::optional<std::string_view> best_deobfuscation_result() const;
  // `source` with its eval call replaced by the best result (reconstruct.hpp).
  [[nodiscard]] std::optional<std::string> reconstruct_source(std::string_view source) const;
  // The inline-source fallback over the harvested tables (inline_source.hpp):
  // some text only when it changed the source; an error only when PCRE2
  // cannot allocate its match state.
  [[nodiscard]] utils::Result<std::optional<std::string>> resolve_inline_source(
      std::string_view source) const;

  // ---- memory accounting of the current run ----
  // A producer charges the bytes it is about to allocate to the thread's
  // run budget (builtins/state.hpp); the sum is tested at the next tick.
  void charge(size_t bytes) { state_->run_bytes_charged += bytes; }
  [[nodiscard]] bool over_budget() const {
    return state_->run_bytes_charged > state_->run_memory_limit;
  }

  // Before a producer outside the evaluator (a builtin) reads what is left
  // of the budget: recounts the live bytes when the charges made since the
  // last recount use up half of what was left then, so charges for values
  // already freed do not make the producer refuse work. Never fails.
  void refresh_budget();

  // Tests only: replaces the clock that `tick` reads.
  void set_deadline_clock_for_tests(DeadlineClock clock) { clock_ = clock; }

 private:
  friend class evaluator::Evaluator;
  // Recounts the live bytes through the running evaluator; MemoryLimit
  // when they are still over the limit.
  VmResult<void> check_memory();
  // Output, buffers, captures and the running evaluator's values.
  [[nodiscard]] uint64_t count_live() const;

  DeadlineClock clock_;
  // Every allocation of the running `execute` on this thread (see
  // allocator_runtime::RunAccount) and the limit it is held to.
  allocator_runtime::RunAccount account_;
  int64_t account_limit_ = INT64_MAX;
  int64_t account_peak_ = 0;
  // This thread's builtin state, where the run's byte budget lives.
  builtins::BuiltinThreadState* state_;
  // The evaluator of the running `execute`, for the recount; null outside.
  evaluator::Evaluator* running_ = nullptr;
};

}  // namespace tarnwick::php_vm
