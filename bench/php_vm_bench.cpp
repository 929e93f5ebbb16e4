// Speed of the PHP interpreter on whole runs (tokenize, parse, evaluate).
//
// "vm/loop": an empty counting loop; counter "ticks_per_second".
// "vm/append": `$a[] = $i` in a loop; counter "appends_per_second".
// "vm/user_calls": a one-line user function called in a loop; counter
// "calls_per_second".
// "vm/two_layer_dropper": eval(gzinflate(base64_decode(...))) whose inner
// layer is eval(base64_decode(...)) around an echo; time per run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>

#include "php_vm/php_vm.hpp"

namespace {

namespace pv = tarnwick::php_vm;

constexpr int kIterations = 200'000;

void run_counted(benchmark::State& state, const std::string& program, const char* counter,
                 double per_run) {
  pv::PhpVm vm;
  uint64_t ticks = 0;
  for (auto _ : state) {
    vm.reset();
    vm.max_ticks = 100'000'000;
    vm.max_array_size = 10'000'000;
    vm.memory_limit = 1ull << 32;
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

std::string raw_deflate(const std::string& in) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, in.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::string base64(const std::string& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(n >> s) & 63];
  }
  if (i < bytes.size()) {
    uint32_t n = uint8_t(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= uint8_t(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

void BM_TwoLayerDropper(benchmark::State& state) {
  const std::string inner = "eval(base64_decode('" + base64("echo \"pwned\";") + "'));";
  const std::string program = "<?php eval(gzinflate(base64_decode('" + base64(raw_deflate(inner)) + "')));";
  pv::PhpVm vm;
  for (auto _ : state) {
    vm.reset();
    vm.set_limits(pv::VmLimits{});
    auto r = vm.execute(program);
    if (!r || vm.output != "pwned") state.SkipWithError("dropper did not run");
  }
}
BENCHMARK(BM_TwoLayerDropper)->Name("vm/two_layer_dropper")->Unit(benchmark::kMicrosecond);

}  // namespace
