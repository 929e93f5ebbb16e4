#pragma once
// The shared harness of the builtin tests: short makers of argument values,
// the dispatcher call, scoped run caps and memory budget, and one runner of
// call tables. Each test family keeps its own text form of answers (the
// form its tables spell) and hands it to the runner.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/value/value.hpp"

namespace tarnwick::test_support::builtin_calls {

using php_vm::builtins::BuiltinAnswer;
using php_vm::value::PhpArray;
using php_vm::value::PhpArrayKey;
using php_vm::value::PhpValue;

inline PhpValue S(std::string_view bytes) { return PhpValue::from_bytes(bytes); }
inline PhpValue I(int64_t i) { return PhpValue::from_int(i); }
inline PhpValue F(double f) { return PhpValue::from_float(f); }
inline PhpValue B(bool b) { return PhpValue::from_bool(b); }
inline PhpValue N() { return PhpValue(); }

inline PhpArrayKey K(int64_t i) { return PhpArrayKey(i); }
inline PhpArrayKey K(std::string_view s) { return PhpArrayKey::from_bytes(s); }
// The key a value stands for in the tables: an int value an integer key,
// anything else the string key of its string form (no numeric folding).
inline PhpArrayKey key_of(const PhpValue& k) {
  if (k.is_int()) return PhpArrayKey(k.int_value());
  return PhpArrayKey(k.to_php_string());
}

// A list (keys 0, 1, 2, ...).
inline PhpValue list_of(std::initializer_list<PhpValue> values) {
  php_vm::value::ArrayMap m;
  int64_t i = 0;
  for (const auto& v : values) m.insert(PhpArrayKey(i++), v);
  return PhpValue::from_array(PhpArray::from(std::move(m)));
}

// An array with the given keys, in order.
inline PhpValue array_of(std::initializer_list<std::pair<PhpArrayKey, PhpValue>> pairs) {
  php_vm::value::ArrayMap m;
  for (const auto& [k, v] : pairs) m.insert(k, v);
  return PhpValue::from_array(PhpArray::from(std::move(m)));
}

// The same, keys given as values (see `key_of`).
inline PhpValue array_of_values(std::initializer_list<std::pair<PhpValue, PhpValue>> pairs) {
  php_vm::value::ArrayMap m;
  for (const auto& [k, v] : pairs) m.insert(key_of(k), v);
  return PhpValue::from_array(PhpArray::from(std::move(m)));
}

// The dispatcher's answer for a lower-case name.
inline BuiltinAnswer call(std::string_view lname, const std::vector<PhpValue>& args) {
  return php_vm::builtins::call_direct(lname, args);
}

// The exact form of an answer: kind, payload and, for arrays, keys in order.
inline std::string debug_text(const BuiltinAnswer& a) {
  return a ? php_vm::value::debug_form(*a) : std::string("<not handled>");
}

// A call written out for failure messages.
inline std::string call_text(std::string_view name, const std::vector<PhpValue>& args) {
  std::string shown = std::string(name) + "(";
  for (size_t k = 0; k < args.size(); ++k) {
    shown += (k ? ", " : "") + php_vm::value::debug_form(args[k]);
  }
  return shown + ")";
}

// One row of a call table: the function, its arguments and the text the
// answer must read as.
struct CallRow {
  std::string name;
  std::vector<PhpValue> args;
  std::string expected;
};

using AnswerText = std::function<std::string(const BuiltinAnswer&)>;
using CallLabel = std::function<std::string(std::string_view, const std::vector<PhpValue>&)>;

// Each row's answer, written by `text`, must read as expected; a failure
// names the call (by `label`, or its debug forms).
inline void run_rows(const std::vector<CallRow>& rows, const AnswerText& text,
                     const CallLabel& label = call_text) {
  for (const auto& r : rows) {
    EXPECT_EQ(text(call(r.name, r.args)), r.expected) << label(r.name, r.args);
  }
}

// Caps the process budget at what is in use now plus `headroom` bytes for
// the scope: a call that allocates past it ends the test process with the
// out-of-memory exit, so the test fails loudly.
class BudgetHeadroom {
 public:
  explicit BudgetHeadroom(uint64_t headroom) {
    auto& a = allocator_runtime::ALLOCATOR;
    a.release_thread_reserve();
    (void)a.set_limit(a.allocated() + headroom);
  }
  ~BudgetHeadroom() { (void)allocator_runtime::ALLOCATOR.set_limit(allocator_runtime::kUnlimited); }
  BudgetHeadroom(const BudgetHeadroom&) = delete;
  BudgetHeadroom& operator=(const BudgetHeadroom&) = delete;
};

// Gives the calling thread a run byte budget of `entries` array entries
// (as the builtins charge them) for the scope; `refill` spends nothing yet.
class EntryBudget {
 public:
  explicit EntryBudget(uint64_t entries) : entries_(entries) { refill(); }
  ~EntryBudget() {
    php_vm::builtins::thread_state().run_memory_limit = UINT64_MAX;
    php_vm::builtins::thread_state().run_bytes_charged = 0;
  }
  void refill() {
    php_vm::builtins::thread_state().run_bytes_charged = 0;
    php_vm::builtins::thread_state().run_memory_limit = entries_ * 64;
  }
  EntryBudget(const EntryBudget&) = delete;
  EntryBudget& operator=(const EntryBudget&) = delete;

 private:
  uint64_t entries_;
};

// Sets the calling thread's caps for the scope.
class CapsScope {
 public:
  CapsScope(uint64_t max_string_len, uint64_t max_array_len)
      : strings_(php_vm::builtins::thread_state().max_string_len),
        arrays_(php_vm::builtins::thread_state().max_array_len) {
    php_vm::builtins::thread_state().max_string_len = max_string_len;
    php_vm::builtins::thread_state().max_array_len = max_array_len;
  }
  ~CapsScope() {
    php_vm::builtins::thread_state().max_string_len = strings_;
    php_vm::builtins::thread_state().max_array_len = arrays_;
  }
  CapsScope(const CapsScope&) = delete;
  CapsScope& operator=(const CapsScope&) = delete;

 private:
  uint64_t strings_;
  uint64_t arrays_;
};

}  // namespace tarnwick::test_support::builtin_calls
