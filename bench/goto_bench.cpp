// Time of the goto unwrapper and the inline base64 expansion on hostile-size
// input.
//
// "unwrap_goto/linear_2MB": a 2,000,000-byte script of 11,000 blocks chained
// in a shuffled order (the largest input either entry accepts, near the goto
// cap). "unwrap_goto/branches_2MB": the same size made of two-way branches,
// so the branch rewriting collects its full 200 shapes and runs every probe
// over the whole text. "unwrap_goto_in_functions/functions_1MB": many small
// obfuscated functions. "expand_inline_base64/nested_20": a dropper of 20
// nested layers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "deobfuscator/goto/goto.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "scanner/base64_expand/base64_expand.hpp"

namespace g = tarnwick::deobfuscator::goto_;

namespace {

std::string linear_script(std::size_t blocks, std::size_t pad) {
  std::vector<std::size_t> order(blocks);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin() + 1, order.end() - 1, std::mt19937(42));
  std::string text = "<?php $s=0; goto L0;";
  for (std::size_t i : order) {
    text += " L" + std::to_string(i) + ": $s += " + std::to_string(i) + "; $p = '" +
            std::string(pad, 'x') + "'; ";
    text += i + 1 < blocks ? "goto L" + std::to_string(i + 1) + ";" : "echo $s;";
  }
  return text;
}

// Four gotos per branch, padded so that the goto cap and the size cap are
// reached together.
std::string branch_script(std::size_t branches, std::size_t pad) {
  const std::string filler = "$p = '" + std::string(pad, 'x') + "';";
  std::string text = "<?php $v=0; goto B0;";
  for (std::size_t i = 0; i < branches; ++i) {
    const std::string n = std::to_string(i), next = std::to_string(i + 1);
    text += " B" + n + ": if ($v > " + n + ") goto T" + n + "; goto E" + n + "; T" + n +
            ": $v--; " + filler + " goto B" + next + "; E" + n + ": $v++; " + filler + " } goto B" +
            next + ";";
  }
  return text + " B" + std::to_string(branches) + ": echo $v;";
}

std::string function_script(std::size_t target_bytes) {
  std::string text = "<?php ";
  for (std::size_t i = 0; text.size() < target_bytes; ++i) {
    text += "function f" + std::to_string(i) +
            "() { $a=1; goto b; c: echo $a; goto d; b: $a++; goto c; d: return $a; }\n";
  }
  return text;
}

void BM_UnwrapGotoLinear(benchmark::State& state) {
  const std::string text = linear_script(11'000, 140);
  std::size_t out = 0;
  for (auto _ : state) out = g::unwrap_goto(text).size();
  state.counters["in_bytes"] = static_cast<double>(text.size());
  state.counters["out_bytes"] = static_cast<double>(out);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UnwrapGotoLinear)->Name("unwrap_goto/linear_2MB")->Unit(benchmark::kMillisecond);

void BM_UnwrapGotoBranches(benchmark::State& state) {
  const std::string text = branch_script(2'999, 275);
  std::size_t out = 0;
  for (auto _ : state) out = g::unwrap_goto(text).size();
  state.counters["in_bytes"] = static_cast<double>(text.size());
  state.counters["out_bytes"] = static_cast<double>(out);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UnwrapGotoBranches)->Name("unwrap_goto/branches_2MB")->Unit(benchmark::kMillisecond);

void BM_UnwrapGotoInFunctions(benchmark::State& state) {
  const std::string text = function_script(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(g::unwrap_goto_in_functions(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UnwrapGotoInFunctions)
    ->Name("unwrap_goto_in_functions/functions_1MB")
    ->Unit(benchmark::kMillisecond);

void BM_ExpandNested(benchmark::State& state) {
  std::string code = "echo 'core';";
  for (int i = 0; i < 20; ++i) {
    code = "eval(base64_decode('" +
           tarnwick::deobfuscator::helpers::safe_exec::BASE64.encode(code) + "'));";
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarnwick::scanner::base64_expand::expand_inline_base64_evals(code));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * code.size()));
}
BENCHMARK(BM_ExpandNested)->Name("expand_inline_base64/nested_20")->Unit(benchmark::kMicrosecond);

}  // namespace
