// The serialisation segment of the dispatcher, each function bound to its
// name.
#include <array>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/library.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// serialize hands its argument back: the evaluator writes the text itself.
BuiltinAnswer serialize_arm(std::string_view, BuiltinArgs a) {
  return a.empty() ? value::PhpValue() : a[0];
}

constexpr auto kEntries = std::to_array<DispatchEntry>({
    {"serialize", serialize_arm},
    {"unserialize", forwarded<builtin_unserialize>},
    {"json_encode", forwarded<builtin_json_encode>},
    {"http_build_query", forwarded<builtin_http_build_query>},
});

}  // namespace

std::span<const DispatchEntry> serial_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
