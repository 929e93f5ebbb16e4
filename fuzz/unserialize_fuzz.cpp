// Fuzzes the unserialize reader: any text gives a value or false, within
// the caps; a value read back is written again by json_encode and
// http_build_query without fault.
#include <cstdint>
#include <string_view>

#include "fuzz_checks.hpp"
#include "php_vm/builtins/library.hpp"

namespace builtins = tarnwick::php_vm::builtins;
namespace value = tarnwick::php_vm::value;
using tarnwick::fuzz::check;

namespace {

constexpr uint64_t kArrayCap = 10'000;

// Every array in `v` holds at most the cap, walked without recursion.
bool within_cap(const value::PhpValue& v) {
  std::vector<const value::PhpValue*> todo = {&v};
  while (!todo.empty()) {
    const value::PhpValue* at = todo.back();
    todo.pop_back();
    if (!at->is_array()) continue;
    if (at->array_value().size() > kArrayCap) return false;
    for (const auto item : at->array_value().map()) todo.push_back(&item.value);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  auto& state = builtins::thread_state();
  state.max_string_len = 1 << 20;
  state.max_array_len = kArrayCap;
  const value::PhpValue arg = value::PhpValue::from_bytes(input);
  const auto answer = builtins::builtin_unserialize({&arg, 1});
  check(answer.has_value());
  check(within_cap(*answer));
  if (answer->is_string()) check(answer->string_value().size() <= input.size());
  const auto json = builtins::builtin_json_encode({&*answer, 1});
  if (json) check(json->string_value().size() <= state.max_string_len);
  (void)builtins::builtin_http_build_query({&*answer, 1});
  return 0;
}
