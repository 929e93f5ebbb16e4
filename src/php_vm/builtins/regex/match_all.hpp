#pragma once
// Private to the builtins: the dispatcher arms of preg_match_all and
// ereg/eregi. Each is a `Handling` (dispatch.hpp).
#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins::arms {

// All matches by group over the automaton engine.
BuiltinAnswer preg_match_all(std::string_view, BuiltinArgs args);
// Case-blind plain substring test (ereg and eregi alike).
BuiltinAnswer ereg(std::string_view, BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins::arms
