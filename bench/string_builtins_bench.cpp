// String builtins on a 1 MiB subject: replacement, strtr with pairs,
// explode and implode. Throughput is the subject's bytes per second.
//
//   build/bench/string_builtins_bench
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "php_vm/builtins/builtins.hpp"
#include "php_vm/builtins/strings/scan.hpp"

namespace {

using tarnwick::php_vm::builtins::bytes_replace;
using tarnwick::php_vm::builtins::call_direct;
using tarnwick::php_vm::value::ArrayMap;
using tarnwick::php_vm::value::PhpArray;
using tarnwick::php_vm::value::PhpArrayKey;
using tarnwick::php_vm::value::PhpValue;

constexpr size_t kSubjectSize = 1 << 20;

// Obfuscated-looking text: words of letters and digits of 8 to 23 bytes
// (about 60,000, within the default array cap; or of `word` bytes), commas
// between them, a marker now and then.
std::string subject(size_t word_bytes = 0) {
  std::mt19937 rng(3);
  std::string s;
  s.reserve(kSubjectSize);
  while (s.size() < kSubjectSize) {
    const size_t word = word_bytes != 0 ? word_bytes : 8 + rng() % 16;
    for (size_t i = 0; i < word; ++i) s.push_back("abcdefghijklmnopqrstuvwxyz0123456789"[rng() % 36]);
    s.push_back(rng() % 64 == 0 ? '#' : ',');
  }
  s.resize(kSubjectSize);
  return s;
}

void finish(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSubjectSize);
}

void BM_BytesReplace(benchmark::State& state) {
  const std::string s = subject();
  for (auto _ : state) benchmark::DoNotOptimize(bytes_replace(s, "#", "<marker>"));
  finish(state);
}
BENCHMARK(BM_BytesReplace);

void BM_StrtrPairs(benchmark::State& state) {
  const std::vector<PhpValue> args = [] {
    ArrayMap pairs;
    for (const char* k : {"abc", "x", "q9", "zz", "#", "0", "hello", "m1"}) {
      pairs.insert(PhpArrayKey::from_bytes(k), PhpValue::from_bytes("<>"));
    }
    return std::vector<PhpValue>{PhpValue::from_bytes(subject()),
                                 PhpValue::from_array(PhpArray::from(std::move(pairs)))};
  }();
  for (auto _ : state) benchmark::DoNotOptimize(call_direct("strtr", args));
  finish(state);
}
BENCHMARK(BM_StrtrPairs);

// Argument: the pieces' length (0: mixed lengths of 8 to 23 bytes).
void BM_Explode(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes(","),
                                      PhpValue::from_bytes(subject(state.range(0)))};
  for (auto _ : state) {
    const auto pieces = call_direct("explode", args);
    if (!pieces) state.SkipWithError("explode refused the subject");
    benchmark::DoNotOptimize(pieces);
  }
  finish(state);
}
BENCHMARK(BM_Explode)->Arg(0)->Arg(64);

void BM_Implode(benchmark::State& state) {
  const std::vector<PhpValue> split = {PhpValue::from_bytes(","), PhpValue::from_bytes(subject())};
  const auto pieces = call_direct("explode", split);
  if (!pieces) {
    state.SkipWithError("explode refused the subject");
    return;
  }
  const std::vector<PhpValue> args = {PhpValue::from_bytes(","), *pieces};
  for (auto _ : state) benchmark::DoNotOptimize(call_direct("implode", args));
  finish(state);
}
BENCHMARK(BM_Implode);

}  // namespace
