// The matching and deobfuscation services this build gives the content
// pipeline for an engine set.
//
// Wired: the multi-pattern databases (precheck, the extended-suspicious
// database, the inline-confirmed pass when the set has its verification
// lookup), the interpreter pool, the goto unwrapper and the inline base64
// expansion, and the literal prefilter (whose four groups are built over
// the same lists the family checks walk: flex_db_she, js_vir_sig, sus_db and
// cron_db, so its bit indexes are indexes into those lists).
#include "scanner/pipeline_hooks.hpp"

#include <algorithm>

#include "deobfuscator/goto/goto.hpp"
#include "hyperscan/hyperscan.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "prefilter/prefilter.hpp"
#include "scanner/base64_expand/base64_expand.hpp"
#include "scanner/deobf_pool/deobf_pool.hpp"

namespace tarnwick::scanner {
namespace {

// Fills the slots in stages: without databases it returns before touching any, and a missing
// lookup costs only the inline-confirmed pass, since the precheck and the extended-suspicious slot
// are filled by then.
void wire_multi_pattern(const engines::EngineSet& set, PipelineHooks& hooks) {
  // The lambdas below capture this shared pointer by value, so the databases live as long as any
  // copy of the hooks, and the engine set need not outlive this call.
  const std::shared_ptr<const hyperscan::HyperscanEngine> hs = set.hyperscan;
  if (!hs) return;
  hooks.has_multi_pattern = true;
  hooks.precheck = [hs](std::string_view raw, std::string_view norm, bool with_sus) {
    const hyperscan::HyperscanPrecheck p = hs->precheck(raw, norm, with_sus);
    HsPrecheck out;
    out.php = p.php;
    out.js = p.js;
    out.cron = p.cron;
    out.sus = p.sus;
    out.first_hit_tag = p.label;
    return out;
  };
  // Tested once here, because the lambda dereferences susext without looking again.
  if (hs->susext) {
    hooks.esus_scan = [hs](std::string_view view) { return hs->susext->scan(view); };
  }
  const std::shared_ptr<const hyperscan::LazyVerifyLookup> lookup = set.inline_verify;
  if (!lookup) return;
  hooks.scan_inline_verify = [hs, lookup](std::string_view raw, std::string_view norm,
                                          std::string_view path, bool with_sus) {
    // The PCRE2 context is fetched inside the call, by the thread that scans, not captured when
    // the hooks are wired.
    hyperscan::InlineVerifyResult r = hs->scan_inline_verify(
        raw, norm, *lookup, pcre2_utils::scanning_context(), path, with_sus);
    InlineVerifyOutcome out;
    out.detection = std::move(r.detection);
    out.hs_matches = r.hs_matches;
    out.pcre_attempts = r.pcre_attempts;
    out.pcre_confirms = r.pcre_confirms;
    out.raw_scan_skipped = r.raw_skipped;
    // Three states: pass 1 gives true, pass 0 gives false, and 2 or above leaves raw_hit empty, so
    // a reader has to tell empty from false.
    if (r.detection_pass < 2) out.raw_hit = r.detection_pass == 1;
    return out;
  };
}

void wire_prefilter(const engines::EngineSet& set, PipelineHooks& hooks) {
  const std::shared_ptr<const prefilter::SuperPrefilterEngine> pf = set.prefilter;
  // The slot stays empty here, and calling an empty std::function throws, so callers test it
  // first.
  if (!pf) return;
  hooks.find_candidates = [pf](std::string_view view) {
    prefilter::SuperPrefilterResult r = pf->find_candidates(view);
    FamilyCandidates out;
    out.php = r.php.indices();
    out.js = r.js.indices();
    out.sus = r.sus.indices();
    out.cron = r.cron.indices();
    return out;
  };
}

// Needs no engine set, so these slots are filled for every set. Both settings are captured by
// value and hold for each job run through these hooks.
void wire_interpreter(PipelineHooks& hooks, uint64_t output_cap, bool trace_global_reads) {
  hooks.vm_pending = [] { return deobf_pool::vm_pending(); };
  hooks.vm_submit = [output_cap, trace_global_reads](
                        std::string_view content, std::chrono::steady_clock::time_point slot_deadline,
                        uint64_t memory_allowance) {
    deobf_pool::JobOutcome job = deobf_pool::submit_job(content, output_cap, slot_deadline,
                                                        memory_allowance, trace_global_reads);
    VmJobOutcome out;
    out.no_slot = job.no_slot;
    out.limit_error = std::move(job.limit_error);
    // The answer stays empty when the pool gave none; no_slot and limit_error are carried over
    // separately.
    if (job.answer) out.answer = VmAnswer{std::move(job.answer->main), std::move(job.answer->eval)};
    out.waited_ms = static_cast<uint64_t>(job.waited.count());
    // Reports the budget the pool settled on for this job, since the caller passes time and
    // instructions back in for a second pass.
    out.budget_ms = static_cast<uint64_t>(job.budget.time.count());
    out.budget_instructions = job.budget.instructions;
    return out;
  };
  hooks.vm_second_pass = [output_cap, trace_global_reads](std::string_view text, uint64_t ms,
                                                          uint64_t instructions,
                                                          uint64_t memory_allowance) {
    // The initialisers are positional: time, instructions, output cap. Memory keeps the default
    // that Budget gives it.
    deobf_pool::Budget budget{std::chrono::milliseconds(ms), instructions, output_cap};
    // Zero means no allowance, and without the test the minimum would turn it into a memory budget
    // of 0. An allowance only lowers the budget: against a default of 256, 64 gives 64 and 512
    // leaves 256.
    if (memory_allowance != 0) budget.memory = std::min(budget.memory, memory_allowance);
    budget.trace_global_reads = trace_global_reads;
    deobf_pool::SecondPassOutcome r = deobf_pool::second_pass(text, budget);
    return VmSecondPass{std::move(r.main), std::move(r.eval), std::move(r.limit_error)};
  };
}

}  // namespace

// The three wiring calls write separate slots, so their order does not matter.
PipelineHooks default_pipeline_hooks(const engines::EngineSet& set, uint64_t output_cap,
                                     bool trace_global_reads) {
  PipelineHooks hooks;
  wire_multi_pattern(set, hooks);
  wire_prefilter(set, hooks);
  wire_interpreter(hooks, output_cap, trace_global_reads);
  // This slot and the next capture nothing and are filled whatever the engine set holds.
  hooks.unwrap_goto = [](std::string_view text) -> std::optional<std::string> {
    return deobfuscator::goto_::unwrap_goto_in_functions(text);
  };
  hooks.expand_inline_base64 = [](std::string_view text,
                                  const base64_expand::ExpansionLimits& limits,
                                  base64_expand::ExpansionStats* stats) {
    return base64_expand::expand_inline_base64_evals(text, limits, stats);
  };
  return hooks;
}

}  // namespace tarnwick::scanner
