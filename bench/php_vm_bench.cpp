// Speed of the PHP interpreter on whole runs (tokenize, parse, evaluate;
// the instance's reset between runs is not timed).
//
// "vm/loop": an empty counting loop; counter "ticks_per_second".
// "vm/append": `$a[] = $i` in a loop; counter "appends_per_second".
// "vm/user_calls": a one-line user function called in a loop; counter
// "calls_per_second".
// "vm/method_calls": a method that reads its object's properties, called in
// a loop on an object of 10 properties; counter "method_calls_per_second".
// "vm/two_layer_dropper": eval(gzinflate(base64_decode(...))) whose inner
// layer is eval(base64_decode(...)) around an echo; time per run.
// "splice/reconstruct_1mib_evals": source reconstruction of a file made of
// 1 MiB of "eval(" with ten 1 MiB captures; time per reconstruction.
// "vm/preg_replace_1mib": preg_replace of 10,000 matches over a 1 MiB
// subject (the cap of one call); time per run.
// "vm/array_map_closure": array_map over 10,000 elements with a closure;
// counter "callbacks_per_second".
// "splice/three_layer_page": a 20 KB HTML page around a dropper of three
// layers reached through assembled function names, run and spliced; time
// per run.
#include <benchmark/benchmark.h>

#include <string>

#include "php_vm/php_vm.hpp"
#include "support/hostile_php.hpp"

namespace {

using tarnwick::test_support::base64;

std::string raw_deflate(std::string_view in) {
  return tarnwick::test_support::deflate_bytes(in, -15);
}

namespace pv = tarnwick::php_vm;

constexpr int kIterations = 200'000;

void run_counted(benchmark::State& state, const std::string& program, const char* counter,
                 double per_run) {
  pv::PhpVm vm;
  uint64_t ticks = 0;
  for (auto _ : state) {
    // The reset's heap trim is per job, not per tick: kept out of the time.
    state.PauseTiming();
    vm.reset();
    vm.max_ticks = 100'000'000;
    vm.max_array_size = 10'000'000;
    vm.memory_limit = 1ull << 32;
    state.ResumeTiming();
    auto r = vm.execute(program);
    if (!r) state.SkipWithError(r.error().message().c_str());
    ticks += vm.ticks;
  }
  if (std::string_view(counter) == "ticks_per_second") {
    state.counters[counter] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  } else {
    state.counters[counter] =
        benchmark::Counter(per_run * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
}

void BM_Loop(benchmark::State& state) {
  run_counted(state, "<?php for ($i = 0; $i < " + std::to_string(kIterations) + "; $i++) {}",
              "ticks_per_second", 0);
}
BENCHMARK(BM_Loop)->Name("vm/loop")->Unit(benchmark::kMillisecond);

void BM_Append(benchmark::State& state) {
  run_counted(state, "<?php for ($i = 0; $i < " + std::to_string(kIterations) + "; $i++) $a[] = $i;",
              "appends_per_second", kIterations);
}
BENCHMARK(BM_Append)->Name("vm/append")->Unit(benchmark::kMillisecond);

void BM_UserCalls(benchmark::State& state) {
  run_counted(state,
              "<?php function f($x) { return $x; } for ($i = 0; $i < " +
                  std::to_string(kIterations) + "; $i++) f($i);",
              "calls_per_second", kIterations);
}
BENCHMARK(BM_UserCalls)->Name("vm/user_calls")->Unit(benchmark::kMillisecond);

void BM_PregReplace1MiB(benchmark::State& state) {
  // 10,082 chunks of 104 bytes, one match each: the call stops at 10,000.
  run_counted(state,
              "<?php $s = str_repeat(str_repeat('x', 102) . 'ab', 10082);"
              " $r = preg_replace('/a(b)/', '<$1>', $s);",
              "runs_per_second", 1);
}
BENCHMARK(BM_PregReplace1MiB)->Name("vm/preg_replace_1mib")->Unit(benchmark::kMillisecond);

void BM_ArrayMapClosure(benchmark::State& state) {
  run_counted(state,
              "<?php $a = range(1, 10000); $r = array_map(function ($v) { return $v + 1; }, $a);",
              "callbacks_per_second", 10'000);
}
BENCHMARK(BM_ArrayMapClosure)->Name("vm/array_map_closure")->Unit(benchmark::kMillisecond);

void BM_MethodCalls(benchmark::State& state) {
  std::string props;
  for (int i = 0; i < 10; ++i) props += "public $p" + std::to_string(i) + " = " + std::to_string(i) + "; ";
  run_counted(state,
              "<?php class Ten { " + props + "function get($x) { return $this->p3 + $x; } }"
              " $o = new Ten; for ($i = 0; $i < " + std::to_string(kIterations) + "; $i++) $o->get($i);",
              "method_calls_per_second", kIterations);
}
BENCHMARK(BM_MethodCalls)->Name("vm/method_calls")->Unit(benchmark::kMillisecond);

void BM_TwoLayerDropper(benchmark::State& state) {
  const std::string inner = "eval(base64_decode('" + base64("echo \"pwned\";") + "'));";
  const std::string program = "<?php eval(gzinflate(base64_decode('" + base64(raw_deflate(inner)) + "')));";
  pv::PhpVm vm;
  for (auto _ : state) {
    vm.reset();
    vm.set_limits(pv::VmLimits::for_job(1'000'000, pv::VmDeadline::none()));
    auto r = vm.execute(program);
    if (!r || vm.output != "pwned") state.SkipWithError("dropper did not run");
  }
}
BENCHMARK(BM_TwoLayerDropper)->Name("vm/two_layer_dropper")->Unit(benchmark::kMicrosecond);


// ---- splicing ----

void BM_ReconstructOverUnclosedEvals(benchmark::State& state) {
  constexpr size_t kMiB = 1 << 20;
  std::string file = "<?php ";
  while (file.size() < kMiB) file += "eval(";
  pv::PhpVm vm;
  for (int i = 0; i < 10; ++i) {
    std::string capture;
    capture.reserve(kMiB + 1);
    while (capture.size() < kMiB) capture += "eval(";
    capture += static_cast<char>('a' + i);
    vm.eval_results.push_back(std::move(capture));
  }
  for (auto _ : state) {
    auto rebuilt = vm.reconstruct_source(file);
    if (!rebuilt) state.SkipWithError("nothing rebuilt");
    benchmark::DoNotOptimize(rebuilt);
  }
}
BENCHMARK(BM_ReconstructOverUnclosedEvals)
    ->Name("splice/reconstruct_1mib_evals")
    ->Unit(benchmark::kMillisecond);

std::string rot13(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
  }
  return s;
}

std::string three_layer_page() {
  const std::string payload = "echo \"tw-innermost-marker\"; $done = 1;";
  const std::string layer2 = "eval($r('" + rot13(payload) + "'));";
  const std::string layer1 = "eval($g($a('" + base64(raw_deflate(layer2)) + "')));";
  std::string page = "<!DOCTYPE html>\n<html>\n<body>\n";
  for (int i = 0; i < 120; ++i) {
    page += "<p class=\"row\">Item " + std::to_string(i) +
            ": seeds, soil and tools for the season, delivered within a week.</p>\n";
  }
  page += "<?php\n$a = 'ba'.'se'.'64_de'.'code';\n$g = 'gz'.'in'.'fla'.'te';\n"
          "$r = 'st'.'r_r'.'ot'.'13';\neval($a('" + base64(layer1) + "'));\n?>\n";
  for (int i = 0; i < 120; ++i) {
    page += "<p class=\"row\">Note " + std::to_string(i) +
            ": opening hours are nine to five on weekdays.</p>\n";
  }
  return page + "</body>\n</html>\n";
}

void BM_ThreeLayerPage(benchmark::State& state) {
  const std::string page = three_layer_page();
  pv::PhpVm vm;
  for (auto _ : state) {
    vm.reset();
    vm.set_limits(pv::VmLimits::for_job(1'000'000, pv::VmDeadline::none()));
    (void)vm.execute(page);
    auto rebuilt = vm.reconstruct_source(page);
    if (!rebuilt || rebuilt->find("tw-innermost-marker") == std::string::npos) {
      state.SkipWithError("payload not spliced");
    }
    benchmark::DoNotOptimize(rebuilt);
  }
  state.counters["page_bytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_ThreeLayerPage)->Name("splice/three_layer_page")->Unit(benchmark::kMicrosecond);

}  // namespace
