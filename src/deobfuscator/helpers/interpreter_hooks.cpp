/*
 * Holds two process-wide function pointers through which the safe functions reach a PHP
 * interpreter. Installing stores both; each query loads its pointer once into a local, so the null
 * test and the call see the same value.
 */
#include "deobfuscator/helpers/interpreter_hooks.hpp"

#include <atomic>

namespace tarnwick::deobfuscator::helpers {
namespace {

using RunFunction = decltype(InterpreterHooks::run_function);
using DeadlinePassed = decltype(InterpreterHooks::deadline_passed);

// Constant-initialised, so a hook installed by another file's start-up code
// is never overwritten by this file's.
constinit std::atomic<RunFunction> g_run_function{nullptr};
constinit std::atomic<DeadlinePassed> g_deadline_passed{nullptr};

}  // namespace

void install_interpreter_hooks(const InterpreterHooks& hooks) {
  // The two stores are separate, so a concurrent reader could see one new hook and one old. A
  // field left null removes that hook.
  g_run_function.store(hooks.run_function, std::memory_order_release);
  g_deadline_passed.store(hooks.deadline_passed, std::memory_order_release);
}

std::optional<std::string> run_interpreter_function(std::string_view name,
                                                    std::span<const std::string> args) {
  const RunFunction run = g_run_function.load(std::memory_order_acquire);
  if (run == nullptr) return std::nullopt;
  return run(name, args);
}

bool interpreter_deadline_passed() {
  const DeadlinePassed passed = g_deadline_passed.load(std::memory_order_acquire);
  return passed != nullptr && passed();
}

}  // namespace tarnwick::deobfuscator::helpers
