#pragma once
// What the safe functions ask of the PHP interpreter, which sits above this
// module: the interpreter installs its answers at start-up, so the safe
// functions can fall through to its library for names outside the
// allow-list and respect a running script's deadline without depending on
// it.
//
// Until something is installed, nothing falls through (no value) and no
// deadline has passed. Installing is done once, before any scan thread
// starts; reading is lock-free.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::deobfuscator::helpers {

struct InterpreterHooks {
  // Runs a library function on string arguments (each exactly its bytes);
  // no value when nothing handles the call.
  std::optional<std::string> (*run_function)(std::string_view name,
                                             std::span<const std::string> args) = nullptr;
  // Whether the calling thread's running script is past its deadline.
  bool (*deadline_passed)() = nullptr;
};

void install_interpreter_hooks(const InterpreterHooks& hooks);

// Through the installed hook; no value without one.
[[nodiscard]] std::optional<std::string> run_interpreter_function(
    std::string_view name, std::span<const std::string> args);
// Through the installed hook; false without one.
[[nodiscard]] bool interpreter_deadline_passed();

}  // namespace tarnwick::deobfuscator::helpers
