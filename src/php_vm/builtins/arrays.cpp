/*
 * Answers an empty span of dispatch entries, binding no function names.
 */
#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

std::span<const DispatchEntry> array_entries() { return {}; }

}  // namespace tarnwick::php_vm::builtins
