#pragma once
// The interpreter's PHP function library, reached by name.
//
// For now the library has no builtins of its own: the registry knows only
// the safe functions of deobfuscator::helpers::safe_exec, which it runs
// natively through its safe-function fallback, and answers "not handled"
// (no value) for every other name.
//
// Per-thread state: VM_DEADLINE, the evaluation deadline of the run on this
// thread, and current_script, the run's own text. Each thread has its own;
// a thread that never ran the interpreter has neither. Nothing here is
// shared between threads, so no locks.
//
// Bounds: every call goes through the safe functions, which cap their own
// output (see deobfuscator/helpers/helpers.hpp).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "php_vm/value/value.hpp"
#include "php_vm/vm_deadline.hpp"

namespace tarnwick::php_vm::builtins {

// The run's deadline type, shared with the front end.
using VmDeadline = php_vm::VmDeadline;

// The deadline of the current interpreter run on this thread. Written by
// the interpreter; the builtins and the safe functions only read it.
extern thread_local VmDeadline VM_DEADLINE;

// The text of the current run on this thread: the first text tokenized
// since the run started, kept for the emulated reads of the script's own
// file, shared with the values that read it. Empty until then.
extern thread_local std::optional<value::PhpString> current_script;

// Starts a run's deadline on this thread: sets VM_DEADLINE and empties the
// current-script cell, so the run's first tokenized text fills it.
void set_vm_deadline(VmDeadline deadline);

// Keeps a copy of `bytes` as the current script when the cell is empty;
// otherwise does nothing. Never fails.
void remember_current_script(std::string_view bytes);

// Runs the builtin `name` (ASCII-lower-cased) on string arguments, each a
// PHP string of the given text's bytes. No value when no builtin handles
// the call; otherwise the result's PHP string form as text, invalid UTF-8
// replaced by U+FFFD.
std::optional<std::string> execute_via_vm(std::string_view name,
                                          std::span<const std::string> args);

// The library as the evaluator holds it. Holds no state.
class BuiltinRegistry {
 public:
  // True for the library's own builtins and for every safe function.
  [[nodiscard]] bool has(std::string_view name) const;
};

}  // namespace tarnwick::php_vm::builtins
