// The matching and deobfuscation services this build gives the content
// pipeline for an engine set.
//
// The engine set holds only the signature database so far: no literal
// prefilter, no multi-pattern databases or inline confirmation. The
// interpreter pool, the goto unwrapper and the inline base64 expansion are
// not part of the build yet either. Every slot therefore stays empty and the
// pipeline matches every family over whole lists, without an interpreter
// answer. Each service is wired here as it lands.
#include "scanner/pipeline_hooks.hpp"

namespace tarnwick::scanner {

PipelineHooks default_pipeline_hooks(const engines::EngineSet& /*set*/) { return PipelineHooks{}; }

}  // namespace tarnwick::scanner
