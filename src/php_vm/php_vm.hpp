#pragma once
// The PHP interpreter driver: one reusable interpreter instance per thread.
//
// A `PhpVm` runs one PHP text under its limits, records the code the text
// hands to eval-like functions (the eval captures), and rebuilds readable
// source from those captures for the scanner. Callers set the limits, call
// `reset`, `execute`, and then read the captures and the rebuilt texts.
//
// This build carries no evaluator yet: `execute` starts the run's deadline
// and succeeds without running anything, so a run captures nothing and
// every rebuilt text is absent. The deobfuscation pool treats that as "no
// answer" and the scan goes on without interpreter views.
//
// Ownership: an instance owns its captures and state; callers get views
// that live until the next `reset` or `execute`.
// Thread-safety: none. An instance belongs to one thread at a time (the
// pool keeps one per worker, the scanner one per scanning thread).
// Bounds: every run is bounded by the limits below; the defaults are the
// sandbox's own ceilings and callers only ever lower or set them per run.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/vm_deadline.hpp"
#include "php_vm/vm_error.hpp"

namespace tarnwick::php_vm {

// The limits of one run. Callers set them after `reset`, before `execute`.
struct VmLimits {
  // Default instruction budget: enough for a typical packer's decode loop.
  static constexpr uint64_t kDefaultInstructionBudget = 1'000'000;
  // Default longest string a run may build (2 MiB: decoded payloads fit).
  static constexpr size_t kDefaultStringSizeLimit = 2 * 1024 * 1024;
  // Default most entries one array may hold.
  static constexpr size_t kDefaultArraySizeLimit = 10'000;
  // Default memory a run's values may hold in all (10 MiB).
  static constexpr size_t kDefaultMemoryLimit = 10 * 1024 * 1024;
  // Default deepest nesting of eval inside eval.
  static constexpr uint32_t kDefaultEvalDepthLimit = 20;

  uint64_t instruction_budget = kDefaultInstructionBudget;
  size_t string_size_limit = kDefaultStringSizeLimit;
  size_t array_size_limit = kDefaultArraySizeLimit;
  size_t memory_limit = kDefaultMemoryLimit;
  uint32_t eval_depth_limit = kDefaultEvalDepthLimit;
  // The monotonic instant the run must stop by; none by default.
  VmDeadline deadline;
};

// What a run gives back when it does not fail. The value model comes with
// the evaluator; until then a successful run carries nothing.
struct VmOutcome {};

class PhpVm {
 public:
  // A fresh instance with the default limits and no captures.
  PhpVm() = default;

  [[nodiscard]] VmLimits& limits() { return limits_; }
  [[nodiscard]] const VmLimits& limits() const { return limits_; }

  // Clears counters, captures, output and the deadline before a run.
  void reset();

  // Runs `source` under the limits. Captures made before a failure stay
  // readable; callers that only want the captures may ignore the outcome.
  [[nodiscard]] VmResult<VmOutcome> execute(std::string_view source);

  // The code handed to eval-like functions during the last run, in order.
  [[nodiscard]] const std::vector<std::string>& eval_captures() const { return eval_captures_; }

  // The most telling capture of the last run, or none.
  [[nodiscard]] std::optional<std::string_view> best_deobfuscation_result() const;

  // `source` with its eval call replaced by the best capture; none when the
  // last run captured nothing.
  [[nodiscard]] std::optional<std::string> reconstruct_source(std::string_view source) const;

  // The fallback when nothing was captured: some only when it changed the
  // text.
  [[nodiscard]] std::optional<std::string> resolve_inline_source(std::string_view source) const;

 private:
  VmLimits limits_;
  std::vector<std::string> eval_captures_;
};

}  // namespace tarnwick::php_vm
