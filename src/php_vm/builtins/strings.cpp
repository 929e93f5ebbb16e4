#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

std::span<const DispatchEntry> string_entries() { return {}; }

}  // namespace tarnwick::php_vm::builtins
