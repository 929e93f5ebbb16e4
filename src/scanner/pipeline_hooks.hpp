#pragma once
// The matching and deobfuscation services the content pipeline calls beyond
// the signature database: the literal prefilter, the multi-pattern
// databases with their precheck and inline confirmation, the interpreter
// pool, the goto unwrapper and the inline base64 expansion.
//
// Private to the scanner core. Each service is a function slot; an empty
// slot means the service is absent, and the pipeline then takes the path the
// engine set takes without it (no candidates, no precheck, no interpreter
// answer, text unchanged). `default_pipeline_hooks` fills the slots from
// what this build has; tests install their own through
// the content scanner's test seam. Slots must be safe to call from
// any scanning thread.
#include <cstdint>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scanner/base64_expand/base64_expand.hpp"
#include "scanner/detection.hpp"
#include "scanner/engines/engines.hpp"
#include "scanner/family_match/family_match.hpp"

namespace tarnwick::scanner {

using family_match::CandidateIndexes;
using family_match::FamilyCandidates;

// Which families the multi-pattern databases hit, and the first hit's tag.
struct HsPrecheck {
  bool php = false;
  bool js = false;
  bool cron = false;
  bool sus = false;
  std::string first_hit_tag;
  [[nodiscard]] bool any() const { return php || js || cron || sus; }
};

// What the inline-confirmed pass reports for one file.
struct InlineVerifyOutcome {
  std::optional<Detection> detection;  // path and digests left empty
  uint64_t hs_matches = 0;
  uint64_t pcre_attempts = 0;
  uint64_t pcre_confirms = 0;
  bool raw_scan_skipped = false;
  std::optional<bool> raw_hit;
};

// The interpreter's answer: a main text and an optional eval text.
struct VmAnswer {
  std::string main;
  std::optional<std::string> eval;
};
struct VmJobOutcome {
  std::optional<VmAnswer> answer;
  uint64_t waited_ms = 0;
  uint64_t budget_ms = 0;
  uint64_t budget_instructions = 0;
  // No pending slot freed before the slot deadline: the job never ran.
  bool no_slot = false;
  // The message of the memory or time bound that ended the run, if one did.
  std::optional<std::string> limit_error;
};
struct VmSecondPass {
  std::optional<std::string> main;
  std::optional<std::string> eval;
  std::optional<std::string> limit_error;
};

struct PipelineHooks {
  // Literal prefilter over one view.
  std::function<FamilyCandidates(std::string_view view)> find_candidates;
  // Set when the engine set has multi-pattern databases.
  bool has_multi_pattern = false;
  // The inline-confirmed pass; present only with a verification lookup.
  std::function<InlineVerifyOutcome(std::string_view raw, std::string_view normalised,
                                    std::string_view path, bool with_suspicious)>
      scan_inline_verify;
  // The extended-suspicious database: the first matching id, if any.
  std::function<std::optional<uint32_t>(std::string_view view)> esus_scan;
  // Family precheck over the raw and normalised views.
  std::function<HsPrecheck(std::string_view raw, std::string_view normalised,
                           bool with_suspicious)>
      precheck;

  // Interpreter jobs pending process-wide.
  std::function<uint64_t()> vm_pending;
  // Waits for a pending slot until `slot_deadline`, submits one interpreter
  // job and waits for its answer. `memory_allowance`: the file's (0: none),
  // which caps the run's memory budget.
  std::function<VmJobOutcome(std::string_view content,
                             std::chrono::steady_clock::time_point slot_deadline,
                             uint64_t memory_allowance)>
      vm_submit;
  // The second pass on the calling thread's own interpreter, with what is
  // left of the first pass's time budget, its instruction budget and the
  // file's memory allowance.
  std::function<VmSecondPass(std::string_view text, uint64_t budget_ms,
                             uint64_t budget_instructions, uint64_t memory_allowance)>
      vm_second_pass;

  // goto unwrapping inside functions (text in, text out); none when it did
  // nothing.
  std::function<std::optional<std::string>(std::string_view text)> unwrap_goto;
  // Inline base64 eval expansion; returns the text unchanged when nothing
  // expanded.
  // The inline base64 expansion under the given limits; `stats` may be null.
  std::function<std::string(std::string_view text, const base64_expand::ExpansionLimits& limits,
                            base64_expand::ExpansionStats* stats)>
      expand_inline_base64;
};

// The services this build has for an engine set; interpreter jobs run with
// `output_cap` (the scan's --max-decompress-size) as their output cap, and
// trace reads of globals with `trace_global_reads`.
PipelineHooks default_pipeline_hooks(const engines::EngineSet& set, uint64_t output_cap,
                                     bool trace_global_reads = false);

}  // namespace tarnwick::scanner
