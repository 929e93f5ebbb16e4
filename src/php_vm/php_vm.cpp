/*
 * Takes one PHP text through tokenizer, parser and evaluator while a single allocation account and
 * a deadline bound all three phases. `execute` first publishes the instance's limits to the
 * builtins' per-thread state, and a guard withdraws the run's budget and deadline on every return.
 * During the run, output and captures arrive through `write_output` and `push_eval_result`, which
 * charge their bytes to the same budget that `tick` tests. Afterwards the const methods at the end
 * hand the kept captures, output and tables to the splice functions. Between jobs `reset` must
 * come before `set_limits`, because it clears the deadline.
 */
#include "php_vm/php_vm.hpp"

#include <algorithm>
#include <utility>

#include <re2/re2.h>

#include "allocator_runtime/allocator_runtime.hpp"
#include "deobfuscator/helpers/interpreter_hooks.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "php_vm/builtins/registry.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/splice/capture_selection.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/splice/inline_source.hpp"
#include "php_vm/parser/parser.hpp"
#include "php_vm/splice/reconstruct.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"

namespace tarnwick::php_vm {
namespace {

bool read_clock(const VmDeadline& deadline) { return deadline.passed(); }

// Installed before main runs, in every program that links the interpreter.
[[maybe_unused]] const bool kHooksInstalled = [] {
  install_interpreter_hooks();
  return true;
}();

// Where the PHP code of a text starts: a text opening with "<?" runs whole;
// otherwise at the first "<?php", else the first "<? ", "<?\n" or "<?\r";
// a text with none of them runs whole.
std::string_view code_start(std::string_view text) {
  if (text.size() >= 2 && text.starts_with("<?")) return text;
  // The order of the tags decides, not their position: in "a<? b <?php c" the code starts at
  // "<?php", although "<? " stands earlier.
  for (std::string_view tag : {"<?php", "<? ", "<?\n", "<?\r"}) {
    const size_t at = text.find(tag);
    if (at != std::string_view::npos) return text.substr(at);
  }
  return text;
}

// Ends a run's use of the builtins' per-thread state on every way out:
// the deadline is cleared and the byte budget lifted.
class RunStateGuard {
 public:
  RunStateGuard(builtins::BuiltinThreadState& state, allocator_runtime::RunAccount& account,
                int64_t limit)
      : state_(state),
        previous_account_(allocator_runtime::install_thread_run_account(&account)),
        previous_view_(state.run_account),
        previous_limit_(state.run_account_limit) {
    // The initialisers have already switched the thread to the new account and saved the old
    // account, view and limit, so the destructor can put back exactly what was there before.
    state_.run_account = &account;
    state_.run_account_limit = limit;
  }
  RunStateGuard(const RunStateGuard&) = delete;
  RunStateGuard& operator=(const RunStateGuard&) = delete;
  ~RunStateGuard() {
    allocator_runtime::install_thread_run_account(previous_account_);
    state_.deadline_clock = nullptr;
    state_.run_account = previous_view_;
    state_.run_account_limit = previous_limit_;
    builtins::set_vm_deadline(VmDeadline::none());
    // With the limit at its maximum `over_budget` cannot hold, so charges made between runs do not
    // trigger a recount.
    state_.run_memory_limit = UINT64_MAX;
    state_.run_bytes_charged = 0;
    // The run's own values are gone by now: the freed short strings it kept
    // for reuse go back to the heap.
    value::PhpString::release_cached_blocks();
  }

 private:
  builtins::BuiltinThreadState& state_;
  allocator_runtime::RunAccount* previous_account_;
  const allocator_runtime::RunAccount* previous_view_;
  int64_t previous_limit_;
};

template <class Cache>
void release_cache(Cache& cache) {
  // Swapping with a temporary destroys the old storage at the end of the statement; `clear` would
  // keep a hash table's bucket array allocated.
  Cache().swap(cache);
}

}  // namespace

void install_interpreter_hooks() {
  deobfuscator::helpers::install_interpreter_hooks(
      {&builtins::execute_via_vm, &builtins::deadline_passed});
}

PhpVm::PhpVm() : clock_(&read_clock), state_(&builtins::thread_state()) {}

PhpVm::~PhpVm() = default;

void PhpVm::set_limits(const VmLimits& limits) {
  max_ticks = limits.instruction_budget;
  max_string_size = limits.string_size_limit;
  max_array_size = limits.array_size_limit;
  memory_limit = limits.memory_limit;
  max_eval_depth = limits.eval_depth_limit;
  library_output_cap = limits.library_output_cap;
  trace_global_reads = limits.trace_global_reads;
  deadline = limits.deadline;
}

// The swaps give back capacity, not just contents, so one large job does not leave its buffers
// behind for the next. `ticks` goes back to 0 here and not in `execute`, so runs without a `reset`
// between them draw on one instruction budget.
void PhpVm::reset() {
  eval_depth = 0;
  ticks = 0;
  last_live_bytes = 0;
  std::vector<std::string>().swap(eval_results);
  std::vector<std::string>().swap(create_function_bodies);
  std::string().swap(output);
  std::vector<std::string>().swap(output_buffers);
  release_cache(globals_tables);
  release_cache(pcre_cache);
  release_cache(regex_cache);
  deadline = VmDeadline::none();
  // Comes after the releases, because only memory already freed can be returned to the system.
  allocator_runtime::glibc_malloc_trim();
}

VmResult<value::PhpValue> PhpVm::execute(std::string_view text) {
  const std::string_view code = code_start(text);
  state_ = &builtins::thread_state();
  builtins::set_vm_deadline(deadline);
  state_->max_string_len = max_string_size;
  state_->max_array_len = max_array_size;
  state_->run_memory_limit = memory_limit;
  state_->run_bytes_charged = output.size();
  for (const auto& c : eval_results) state_->run_bytes_charged += c.size();
  last_live_bytes = state_->run_bytes_charged;
  // The account starts with what the run keeps from earlier runs of this
  // job (captures and output), so they count against this run's budget too.
  account_.bytes = static_cast<int64_t>(state_->run_bytes_charged);
  // The account is signed. Without the clamp a `memory_limit` above INT64_MAX would turn negative
  // in the cast, and the first comparison would report the run as over its limit.
  account_limit_ = static_cast<int64_t>(std::min<uint64_t>(memory_limit, INT64_MAX));
  account_peak_ = account_.bytes;
  // Declared before the tokens, the program and the outcome, so it is destroyed after them: their
  // memory is freed while this run's account is still installed.
  RunStateGuard guard(*state_, account_, account_limit_);
  state_->deadline_clock = clock_;

  tokenizer::Tokenizer tokenizer(code);
  auto tokens = tokenizer.tokenize_with_deadline(deadline);
  // Between ticks nothing else raises the peak, so it is sampled after each front-end phase,
  // before the tokens are released.
  account_peak_ = std::max(account_peak_, account_.bytes);
  if (!tokens) return std::unexpected(std::move(tokens.error()));
  // A phase can succeed and still leave the account over its limit or the deadline behind it;
  // testing both here stops the run before the next phase starts.
  if (account_.bytes > account_limit_) return std::unexpected(VmError::memory_limit(memory_limit));
  if (deadline.passed()) return std::unexpected(VmError::timeout());
  parser::Parser parser(*tokens, deadline);
  auto program = parser.parse();
  account_peak_ = std::max(account_peak_, account_.bytes);
  if (!program) return std::unexpected(std::move(program.error()));
  // Parsing is over, so the token storage is freed before the memory test and does not count
  // against the evaluation.
  std::remove_reference_t<decltype(*tokens)>().swap(*tokens);
  if (account_.bytes > account_limit_) return std::unexpected(VmError::memory_limit(memory_limit));
  if (deadline.passed()) return std::unexpected(VmError::timeout());

  // Lives outside the block so that the evaluator is destroyed before the result is examined and
  // returned.
  VmResult<value::PhpValue> outcome;
  {
    evaluator::Evaluator ev(*this);
    running_ = &ev;
    outcome = ev.execute_statements(*program);
    // Both harvests run even when `outcome` is an error, so a script stopped by a limit still
    // leaves its strings and tables for the caller.
    ev.extract_significant_strings();
    ev.extract_globals_tables();
    // Cleared while `ev` still exists; otherwise a later `count_live` could follow a pointer to a
    // destroyed evaluator.
    running_ = nullptr;
  }
  if (!outcome) return std::unexpected(std::move(outcome.error()));
  return value::PhpValue();
}

void PhpVm::refresh_budget() {
  const uint64_t charged = state_->run_bytes_charged;
  // These two tests also keep the unsigned subtractions below from wrapping around.
  if (charged <= last_live_bytes || memory_limit <= last_live_bytes) return;
  // With a limit of 100 and 20 live bytes at the last recount, 80 were left: 59 charged (39 new)
  // returns here, 60 charged (40 new) recounts. Each recount moves the base, so the next one needs
  // fresh charges of half of what is then left.
  if (charged - last_live_bytes < (memory_limit - last_live_bytes) / 2) return;
  state_->run_bytes_charged = count_live();
  last_live_bytes = state_->run_bytes_charged;
}

uint64_t PhpVm::count_live() const {
  // During a run the allocation account already holds everything the run
  // allocated, exactly and without walking the run's values.
  if (state_->run_account == &account_) return account_.bytes > 0 ? static_cast<uint64_t>(account_.bytes) : 0;
  uint64_t live = output.size();
  for (const auto& b : output_buffers) live += b.size();
  for (const auto& c : eval_results) live += c.size();
  for (const auto& c : create_function_bodies) live += c.size();
  if (running_ != nullptr) live += running_->count_live_bytes();
  return live;
}

// `tick` comes here when the charges pass the limit. Charges only add up and do not fall when a
// value is freed, so the real live count decides; on success it replaces the charges and the run
// goes on.
VmResult<void> PhpVm::check_memory() {
  const uint64_t live = count_live();
  last_live_bytes = live;
  if (live > memory_limit) return std::unexpected(VmError::memory_limit(memory_limit));
  state_->run_bytes_charged = live;
  return {};
}

void PhpVm::write_output(std::string_view bytes) {
  std::string& target = output_buffers.empty() ? output : output_buffers.back();
  // Also guards the subtraction below. With a limit of 10 and 8 bytes held, 5 arriving bytes add
  // 2; the next write stops here. The limit applies to each buffer by itself.
  if (target.size() >= max_string_size) return;
  const size_t take = std::min<uint64_t>(bytes.size(), max_string_size - target.size());
  target.append(bytes.data(), take);
  charge(take);
}

void PhpVm::push_eval_result(std::string bytes) {
  if (eval_results.size() < kMaxCaptures) {
    charge(bytes.size());
    eval_results.push_back(std::move(bytes));
    return;
  }
  // When the list is full, a strictly longer capture overwrites the shortest one in its slot; a
  // tie keeps the old one, and the earliest of several shortest goes first. After that, positions
  // no longer follow arrival order.
  auto shortest = std::min_element(eval_results.begin(), eval_results.end(),
                                    [](const auto& a, const auto& b) { return a.size() < b.size(); });
  if (bytes.size() > shortest->size()) {
    charge(bytes.size());
    *shortest = std::move(bytes);
  }
}

std::optional<SharedPcre2> PhpVm::get_pcre(std::string_view pattern, bool caseless,
                                           bool multiline, bool dotall) {
  std::string key(pattern);
  if (caseless) key += 'i';
  if (multiline) key += 'm';
  if (dotall) key += 's';
  if (auto it = pcre_cache.find(key); it != pcre_cache.end()) return it->second;
  auto code = pcre2_utils::Pcre2Code::create_shared(pattern, caseless, multiline, dotall,
                                                    /*jit=*/false);
  if (!code) return std::nullopt;
  // Emptying the whole cache does not invalidate patterns still in use, because callers hold their
  // own shared pointers. A pattern that failed to compile has returned above, so it neither evicts
  // anything nor gets remembered.
  if (pcre_cache.size() >= kMaxCachedPatterns) {
    release_cache(pcre_cache);
    allocator_runtime::glibc_malloc_trim();
  }
  pcre_cache.emplace(std::move(key), *code);
  return *code;
}

std::optional<SharedRegex> PhpVm::get_regex(std::string_view pattern, bool case_insensitive,
                                            bool dot_matches_new_line) {
  std::string key(pattern);
  if (case_insensitive) key += 'i';
  if (dot_matches_new_line) key += 's';
  if (auto it = regex_cache.find(key); it != regex_cache.end()) return it->second;
  re2::RE2::Options options;
  options.set_case_sensitive(!case_insensitive);
  options.set_dot_nl(dot_matches_new_line);
  // RE2 would otherwise log each pattern it cannot compile; here a bad pattern is an ordinary case
  // answered with no value.
  options.set_log_errors(false);
  auto re = std::make_shared<const re2::RE2>(pattern, options);
  if (!re->ok()) return std::nullopt;
  if (regex_cache.size() >= kMaxCachedPatterns) release_cache(regex_cache);
  regex_cache.emplace(std::move(key), re);
  return re;
}

std::optional<std::string_view> PhpVm::find_leaf_eval_result(
    const std::vector<std::string>& captures) {
  // The namespace qualifier is needed: the bare name would find this member function and call it
  // again without end.
  return php_vm::find_leaf_eval_result(captures);
}

std::optional<std::string_view> PhpVm::best_deobfuscation_result() const {
  // The returned view points into this instance's strings, so it must be used before the next run,
  // capture or `reset`.
  return php_vm::best_deobfuscation_result({eval_results, create_function_bodies, output});
}

std::optional<std::string> PhpVm::reconstruct_source(std::string_view source) const {
  return php_vm::reconstruct_source({eval_results, create_function_bodies, output}, source);
}

utils::Result<std::optional<std::string>> PhpVm::resolve_inline_source(
    std::string_view source) const {
  return php_vm::resolve_inline_source(
      source, [this](std::string_view name) -> const std::vector<std::string>* {
        // Gives a pointer into `globals_tables` without copying the table; an unknown name gives
        // null, which leaves the table read in the source untouched.
        const auto it = globals_tables.find(std::string(name));
        return it == globals_tables.end() ? nullptr : &it->second;
      });
}

}  // namespace tarnwick::php_vm
