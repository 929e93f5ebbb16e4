#pragma once
// The fallback for droppers that never reach eval in the sandbox: their
// base64_decode calls on concatenated single-quoted literals and their
// $GLOBALS['name'][index] lookups into string tables are put in place in the
// scanned text, and the lines defining those tables are removed.
//
// Two PCRE2 patterns, compiled per call without JIT and matched under the
// utility match and depth limits; a matching error ends that pass only.
// The one failure is a match context that cannot be allocated.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/error.hpp"

namespace tarnwick::php_vm {

// A harvested string table by its variable name, or null when the run did
// not harvest one of that name.
using GlobalsTableLookup = std::function<const std::vector<std::string>*(std::string_view name)>;

// Makes the match context of one call (tests inject allocation failure).
using MatchContextMaker = std::function<
    std::expected<pcre2_utils::Pcre2MatchContext, pcre2_utils::Pcre2AllocationError>()>;

inline constexpr std::string_view kInlineSourceAllocationError =
    "PCRE2 allocation failed - system may be out of memory";

// The rewritten text, none when nothing was replaced, or the allocation
// error above.
[[nodiscard]] utils::Result<std::optional<std::string>> resolve_inline_source(
    std::string_view file, const GlobalsTableLookup& tables);
[[nodiscard]] utils::Result<std::optional<std::string>> resolve_inline_source(
    std::string_view file, const GlobalsTableLookup& tables, const MatchContextMaker& make_context);

}  // namespace tarnwick::php_vm
