// The regex segment of the dispatcher: the preg and ereg functions, each
// bound to its name.
#include <array>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/regex/match_all.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

constexpr auto kEntries = std::to_array<DispatchEntry>({
    {"preg_match", forwarded<builtin_preg_match>},
    {"preg_match_all", arms::preg_match_all},
    {"preg_split", forwarded<builtin_preg_split>},
    {"ereg", arms::ereg},
    {"eregi", arms::ereg},
    {"ereg_replace", builtin_ereg_replace},
    {"eregi_replace", builtin_ereg_replace},
});

}  // namespace

std::span<const DispatchEntry> regex_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
