// PHP values: float-to-string conversion, array inserts and look-ups by
// integer and string key, and removal of the first element in a loop.
//
//   build/bench/php_value_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "php_vm/value/value.hpp"

namespace {

using tarnwick::php_vm::value::ArrayMap;
using tarnwick::php_vm::value::PhpArrayKey;
using tarnwick::php_vm::value::PhpString;
using tarnwick::php_vm::value::PhpValue;

std::vector<PhpValue> random_floats(size_t n) {
  std::mt19937_64 rng(1);
  std::vector<PhpValue> out;
  while (out.size() < n) {
    const double d = std::bit_cast<double>(rng());
    // Typical magnitudes: a script's floats rarely have hundreds of digits.
    if (std::isfinite(d) && std::fabs(d) > 1e-10 && std::fabs(d) < 1e20) out.push_back(PhpValue::from_float(d));
  }
  return out;
}

// Converts the 4096 `values` to strings in turn, one a timed iteration.
void time_to_string(benchmark::State& state, const std::vector<PhpValue>& values) {
  size_t i = 0;
  for (auto _ : state) {
    PhpString s = values[i++ & 4095].to_php_string();
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FloatToString(benchmark::State& state) {
  time_to_string(state, random_floats(4096));
}
BENCHMARK(BM_FloatToString);

void BM_FloatToStringAnyMagnitude(benchmark::State& state) {
  std::mt19937_64 rng(2);
  std::vector<PhpValue> values;
  while (values.size() < 4096) {
    const double d = std::bit_cast<double>(rng());
    if (std::isfinite(d)) values.push_back(PhpValue::from_float(d));
  }
  time_to_string(state, values);
}
BENCHMARK(BM_FloatToStringAnyMagnitude);

constexpr int64_t kEntries = 1'000'000;

// Times 10^6 inserts of `keys` into a fresh map, then a look-up of each.
void time_inserts_then_lookups(benchmark::State& state, const std::vector<PhpArrayKey>& keys) {
  for (auto _ : state) {
    ArrayMap m;
    for (const auto& k : keys) m.insert(k, PhpValue::from_int(1));
    int64_t found = 0;
    for (const auto& k : keys) found += m.get(k)->int_value();
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * 2 * kEntries);
}

// 10^6 inserts, then 10^6 look-ups in the same order; items are inserts
// plus look-ups. Integer keys as scripts make them (0, 1, 2, ...), and
// random ones.
void BM_ArrayIntKeys(benchmark::State& state) {
  std::vector<PhpArrayKey> keys;
  std::mt19937_64 rng(3);
  for (int64_t i = 0; i < kEntries; ++i) keys.emplace_back(state.range(0) ? static_cast<int64_t>(rng() >> 1) : i);
  time_inserts_then_lookups(state, keys);
}
BENCHMARK(BM_ArrayIntKeys)->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ArrayStringKeys(benchmark::State& state) {
  std::vector<PhpArrayKey> keys;
  for (int64_t i = 0; i < kEntries; ++i) keys.push_back(PhpArrayKey::from_bytes("key_" + std::to_string(i * 7919)));
  time_inserts_then_lookups(state, keys);
}
BENCHMARK(BM_ArrayStringKeys)->Unit(benchmark::kMillisecond);

// n first-element removals (array_shift-style: read position 0, remove it);
// the fitted complexity shows it linear in n.
void BM_RemoveFirstElement(benchmark::State& state) {
  const int64_t n = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    ArrayMap m;
    for (int64_t i = 0; i < n; ++i) m.insert(PhpArrayKey(i), PhpValue::from_int(i));
    state.ResumeTiming();
    while (!m.empty()) {
      const PhpArrayKey first = m.at(0)->key;
      benchmark::DoNotOptimize(m.remove(first));
    }
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RemoveFirstElement)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);

}  // namespace
