#pragma once
// The interpreter's PHP function library: the registry, the dispatcher and
// the per-thread run state. Include the narrower headers where one does.
#include "php_vm/builtins/dispatch.hpp"   // IWYU pragma: export
#include "php_vm/builtins/registry.hpp"   // IWYU pragma: export
#include "php_vm/builtins/state.hpp"      // IWYU pragma: export
