// Fuzzes the goto unwrapper on arbitrary bytes: both entries must return
// without crashing or running away, and a text without any goto must come
// back unchanged from both.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "deobfuscator/goto/goto.hpp"

namespace g = tarnwick::deobfuscator::goto_;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool has_goto = g::count_gotos(text) > 0;
  const std::string whole = g::unwrap_goto(text);
  if (!has_goto && whole != text) std::abort();
  const std::string scoped = g::unwrap_goto_in_functions(text);
  if (!has_goto && scoped != text) std::abort();
  return 0;
}
