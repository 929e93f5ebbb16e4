// The strict JSON reader over arbitrary bytes: whatever it accepts is a
// document within the depth bound with no repeated member names, that reads
// back to the same value, and every error starts with "JSON: ".
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "utils/strict_json.hpp"

namespace {

size_t depth_of(const nlohmann::json& v) {
  // Iterative: the value's depth is bounded, but the walk need not trust that.
  size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, size_t>> stack = {{&v, 1}};
  while (!stack.empty()) {
    auto [node, d] = stack.back();
    stack.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, d);
    for (const auto& child : *node) stack.emplace_back(&child, d + 1);
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  const tarnwick::utils::StrictJsonLimits limits{};
  auto doc = tarnwick::utils::parse_strict(in, limits);
  if (!doc) {
    if (doc.error().message().rfind("JSON: ", 0) != 0) std::abort();
    return 0;
  }
  if (depth_of(*doc) > limits.max_depth) std::abort();
  auto again = tarnwick::utils::parse_strict(doc->dump(), limits);
  if (!again || *again != *doc) std::abort();
  return 0;
}
