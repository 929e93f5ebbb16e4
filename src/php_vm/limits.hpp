#pragma once
// The interpreter's run limits, each defined once: the values a fresh
// instance starts with, and the values the scanner core's deobfuscation
// jobs run under. `PhpVm`'s limit fields start from the first set;
// `VmLimits::for_job` gives the second.
#include <cstddef>
#include <cstdint>

#include "deobfuscator/helpers/decompress.hpp"
#include "php_vm/vm_deadline.hpp"

namespace tarnwick::php_vm {

// ---- a fresh instance (PhpVm::PhpVm) ----
// Instructions of one run: above the largest job budget, so an instance that
// nobody set up still stops.
inline constexpr uint64_t kDefaultMaxTicks = 5'000'000;
// Longest string and output (10 MiB).
inline constexpr uint64_t kDefaultMaxStringSize = 10 * 1024 * 1024;
// Most entries of one array.
inline constexpr uint64_t kDefaultMaxArraySize = 100'000;
// Bytes the run's values may hold in all (50 MiB).
inline constexpr uint64_t kDefaultMemoryLimit = 50 * 1024 * 1024;
// Deepest nesting of eval inside eval.
inline constexpr uint32_t kDefaultMaxEvalDepth = 10;
// Most bytes a library call's decoder (gzinflate and friends) may produce:
// the --max-decompress-size default.
inline constexpr uint64_t kDefaultLibraryOutputCap =
    deobfuscator::helpers::safe_exec::kDefaultMaxDecompressSize;

// ---- a deobfuscation job (the instruction budget and deadline are the job's) ----
inline constexpr uint64_t kJobStringSizeLimit = 2'097'152;  // decoded payloads fit
inline constexpr uint64_t kJobArraySizeLimit = 10'000;      // lookup tables of packers fit
inline constexpr uint64_t kJobMemoryLimit = 10'485'760;     // keeps four runs within 40 MiB
inline constexpr uint32_t kJobEvalDepthLimit = 20;          // nested eval layers of packers

// The limits handed to an instance for one run. A default-made value holds
// a fresh instance's limits and no deadline.
struct VmLimits {
  uint64_t instruction_budget = kDefaultMaxTicks;
  uint64_t string_size_limit = kDefaultMaxStringSize;
  uint64_t array_size_limit = kDefaultMaxArraySize;
  uint64_t memory_limit = kDefaultMemoryLimit;
  uint32_t eval_depth_limit = kDefaultMaxEvalDepth;
  // Output cap of the decoders behind library calls (the scan's
  // --max-decompress-size); a call also stays within what is left of
  // `memory_limit`.
  uint64_t library_output_cap = kDefaultLibraryOutputCap;
  // Every read of a global through $GLOBALS writes a "TRACE: " line to
  // standard error (a diagnostic switch, not a limit; off by default).
  bool trace_global_reads = false;
  // The monotonic instant the run must stop by; none by default.
  VmDeadline deadline;

  // A deobfuscation job's limits with its own instruction budget and
  // deadline (and the default output cap).
  [[nodiscard]] static constexpr VmLimits for_job(uint64_t instructions, VmDeadline deadline) {
    return {instructions,       kJobStringSizeLimit,      kJobArraySizeLimit, kJobMemoryLimit,
            kJobEvalDepthLimit, kDefaultLibraryOutputCap, false,              deadline};
  }
};

}  // namespace tarnwick::php_vm
