// The matching and deobfuscation services this build gives the content
// pipeline for an engine set.
//
// Wired: the multi-pattern databases (precheck, the extended-suspicious
// database, the inline-confirmed pass when the set has its verification
// lookup) and the inline base64 expansion. The literal prefilter, the
// interpreter pool and the goto unwrapper are wired here as they land; until
// then their slots stay empty and the pipeline goes on without them.
#include "scanner/pipeline_hooks.hpp"

#include "hyperscan/hyperscan.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/base64_expand/base64_expand.hpp"

namespace tarnwick::scanner {
namespace {

void wire_multi_pattern(const engines::EngineSet& set, PipelineHooks& hooks) {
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
  if (hs->susext) {
    hooks.esus_scan = [hs](std::string_view view) { return hs->susext->scan(view); };
  }
  const std::shared_ptr<const hyperscan::LazyVerifyLookup> lookup = set.inline_verify;
  if (!lookup) return;
  hooks.scan_inline_verify = [hs, lookup](std::string_view raw, std::string_view norm,
                                          std::string_view path, bool with_sus) {
    hyperscan::InlineVerifyResult r = hs->scan_inline_verify(
        raw, norm, *lookup, pcre2_utils::scanning_context(), path, with_sus);
    InlineVerifyOutcome out;
    out.detection = std::move(r.detection);
    out.hs_matches = r.hs_matches;
    out.pcre_attempts = r.pcre_attempts;
    out.pcre_confirms = r.pcre_confirms;
    out.raw_scan_skipped = r.raw_skipped;
    if (r.detection_pass < 2) out.raw_hit = r.detection_pass == 1;
    return out;
  };
}

}  // namespace

PipelineHooks default_pipeline_hooks(const engines::EngineSet& set) {
  PipelineHooks hooks;
  wire_multi_pattern(set, hooks);
  hooks.expand_inline_base64 = [](std::string_view text) {
    return base64_expand::expand_inline_base64_evals(text);
  };
  return hooks;
}

}  // namespace tarnwick::scanner
