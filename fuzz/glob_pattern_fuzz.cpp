// Glob patterns of scan targets: compiling and matching arbitrary bytes.
// Input: the pattern, a newline, then a file name to match against each
// wildcard component.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scanner/config/config.hpp"
#include "scanner/config/glob_expand.hpp"

using namespace tarnwick::scanner::config;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  const size_t nl = in.find('\n');
  const std::string_view pattern = in.substr(0, nl);
  const std::string_view name = nl == std::string_view::npos ? "" : in.substr(nl + 1);
  auto compiled = glob::compile(pattern);
  // A pattern without wildcard characters always compiles.
  if (!compiled && pattern.find_first_of("*?[") == std::string_view::npos &&
      pattern.size() <= kMaxGlobPatternBytes) {
    std::abort();
  }
  if (!compiled) return 0;
  for (const auto& comp : compiled->components) {
    if (comp.kind == glob::Component::Kind::Wildcard) (void)glob::matches(comp.tokens, name);
  }
  return 0;
}
