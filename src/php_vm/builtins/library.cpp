#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

std::span<const DispatchEntry> library_entries() { return {}; }

}  // namespace tarnwick::php_vm::builtins
