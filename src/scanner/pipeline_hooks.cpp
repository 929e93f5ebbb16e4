// The matching and deobfuscation services this build gives the content
// pipeline for an engine set.
//
// The engine set holds only the signature database so far: no literal
// prefilter, no multi-pattern databases or inline confirmation, so those
// slots stay empty and every family is matched over its whole list. The
// interpreter pool and the goto unwrapper are wired here as they land; the
// inline base64 expansion is in.
#include "scanner/pipeline_hooks.hpp"

#include "scanner/base64_expand/base64_expand.hpp"

namespace tarnwick::scanner {

PipelineHooks default_pipeline_hooks(const engines::EngineSet& /*set*/) {
  PipelineHooks hooks;
  hooks.expand_inline_base64 = [](std::string_view text) {
    return base64_expand::expand_inline_base64_evals(text);
  };
  return hooks;
}

}  // namespace tarnwick::scanner
