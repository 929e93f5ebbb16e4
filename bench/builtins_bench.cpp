// The builtin library's byte-heavy functions: pack('H*') of a megabyte of
// hexadecimal text, md5 and crc32 of a megabyte, and sprintf conversions.
//
//   build/bench/builtins_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/value/value.hpp"

namespace {

using tarnwick::php_vm::builtins::call_direct;
using tarnwick::php_vm::value::PhpValue;

constexpr size_t kMiB = 1 << 20;

std::string random_bytes(size_t n) {
  std::mt19937_64 rng(7);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

std::string random_hex(size_t n) {
  std::mt19937_64 rng(9);
  std::string s(n, '0');
  for (auto& c : s) c = "0123456789abcdef"[rng() & 15];
  return s;
}

// Calls `name` on `args` once per iteration; bytes processed are `bytes`
// per call.
void time_call(benchmark::State& state, const char* name, const std::vector<PhpValue>& args,
               size_t bytes) {
  for (auto _ : state) {
    auto answer = call_direct(name, args);
    benchmark::DoNotOptimize(answer);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_PackHexMiB(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes("H*"), PhpValue::from_bytes(random_hex(kMiB))};
  time_call(state, "pack", args, kMiB);
}
BENCHMARK(BM_PackHexMiB);

void BM_Md5MiB(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes(random_bytes(kMiB))};
  time_call(state, "md5", args, kMiB);
}
BENCHMARK(BM_Md5MiB);

void BM_Crc32MiB(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes(random_bytes(kMiB))};
  time_call(state, "crc32", args, kMiB);
}
BENCHMARK(BM_Crc32MiB);

// One format of 64 conversions, the kinds obfuscators use: %c chains, %s
// joins and padded hexadecimal numbers.
void BM_SprintfConversions(benchmark::State& state) {
  std::string format;
  std::vector<PhpValue> args = {PhpValue()};
  for (int k = 0; k < 16; ++k) {
    format += "%c%s%02x%d";
    args.push_back(PhpValue::from_int(97 + k));
    args.push_back(PhpValue::from_bytes("ab"));
    args.push_back(PhpValue::from_int(k * 13));
    args.push_back(PhpValue::from_int(k * 100003));
  }
  args[0] = PhpValue::from_bytes(format);
  for (auto _ : state) {
    auto answer = call_direct("sprintf", args);
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 64));
}
BENCHMARK(BM_SprintfConversions);

}  // namespace
