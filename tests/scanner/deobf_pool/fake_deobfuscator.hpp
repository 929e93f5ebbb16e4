#pragma once
// A scripted stand-in for the interpreter: each run "captures" the script's
// texts and answers the script's rebuilt texts, after an optional hook that
// may sleep, block or throw.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scanner/deobf_pool/deobf_pool.hpp"

namespace tarnwick::scanner::deobf_pool::testing {

struct FakeScript {
  std::vector<std::string> captures;
  std::optional<std::string> best;
  std::optional<std::string> reconstructed;
  std::optional<std::string> resolved;
  // Runs at the start of every execute with the executed text.
  std::function<void(std::string_view)> on_execute;
  // When set, the inline fallback fails with this message.
  std::optional<std::string> resolve_error;
};

class FakeDeobfuscator final : public Deobfuscator {
 public:
  explicit FakeDeobfuscator(std::shared_ptr<const FakeScript> script) : script_(std::move(script)) {}

  void reset() override { captures_.clear(); }
  void set_limits(const php_vm::VmLimits& limits) override { limits_ = limits; }
  void execute(std::string_view source) override {
    if (script_->on_execute) script_->on_execute(source);
    captures_ = script_->captures;
  }
  const std::vector<std::string>& eval_captures() const override { return captures_; }
  std::optional<std::string_view> best_deobfuscation_result() const override {
    if (!script_->best) return std::nullopt;
    return std::string_view(*script_->best);
  }
  std::optional<std::string> reconstruct_source(std::string_view) override {
    return script_->reconstructed;
  }
  utils::Result<std::optional<std::string>> resolve_inline_source(std::string_view) override {
    if (script_->resolve_error) return utils::fail(*script_->resolve_error);
    return script_->resolved;
  }

  [[nodiscard]] const php_vm::VmLimits& limits() const { return limits_; }

 private:
  std::shared_ptr<const FakeScript> script_;
  std::vector<std::string> captures_;
  php_vm::VmLimits limits_;
};

// Installs a factory of fakes running `script` for the test's lifetime.
class ScopedFakeInterpreter {
 public:
  explicit ScopedFakeInterpreter(FakeScript script)
      : script_(std::make_shared<const FakeScript>(std::move(script))) {
    auto s = script_;
    set_deobfuscator_factory_for_tests([s] { return std::make_unique<FakeDeobfuscator>(s); });
  }
  ~ScopedFakeInterpreter() { set_deobfuscator_factory_for_tests(nullptr); }
  ScopedFakeInterpreter(const ScopedFakeInterpreter&) = delete;
  ScopedFakeInterpreter& operator=(const ScopedFakeInterpreter&) = delete;

 private:
  std::shared_ptr<const FakeScript> script_;
};

}  // namespace tarnwick::scanner::deobf_pool::testing
