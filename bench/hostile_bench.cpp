// Time of the bounded passes on hostile input.
//
// "expand_inline_base64/nested_bombs/<size>": droppers of about 8.9 KB,
// 30 KB and 125 KB whose gzinflate literals inflate to copies of a literal
// that inflates to a megabyte, behind a chain of plain layers that shrinks
// each pass (tests/support/hostile_php.hpp). Counters: the work the call
// did (bytes walked and inflated) and whether it stopped at its bound.
#include <benchmark/benchmark.h>

#include <string>

#include "scanner/base64_expand/base64_expand.hpp"
#include "support/hostile_php.hpp"

namespace {

namespace b64 = tarnwick::scanner::base64_expand;

void BM_ExpandNestedBombs(benchmark::State& state) {
  const std::string dropper =
      tarnwick::test_support::nested_bomb_dropper(static_cast<std::size_t>(state.range(0)));
  b64::ExpansionStats stats;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b64::expand_inline_base64_evals(dropper, {}, &stats));
  }
  state.counters["in_bytes"] = static_cast<double>(dropper.size());
  state.counters["walked"] = static_cast<double>(stats.scanned_bytes);
  state.counters["inflated"] = static_cast<double>(stats.inflated_bytes);
  state.counters["at_bound"] = stats.work_bound_reached ? 1 : 0;
}
BENCHMARK(BM_ExpandNestedBombs)
    ->Name("expand_inline_base64/nested_bombs")
    ->Arg(8'900)
    ->Arg(30'000)
    ->Arg(125'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
