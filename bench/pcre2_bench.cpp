// Matching throughput of signature-style patterns over 1 MiB of PHP.
#include <benchmark/benchmark.h>

#include <string>

#include "pcre2_utils/pcre2_utils.hpp"

namespace {

using tarnwick::pcre2_utils::Pcre2Code;
using tarnwick::pcre2_utils::scanning_context;

// Plain PHP without the patterns' hits, with one hit at the very end so every
// match scans the whole buffer.
std::string php_mebibyte(std::string_view tail) {
  // The filler comes close to the second pattern with isset($_GET[, but it holds none of the
  // function names either pattern needs.
  static constexpr std::string_view kChunk =
      "<?php\n$items = array_map(function ($x) { return trim($x); }, $list);\n"
      "if (isset($_GET['page'])) { echo htmlspecialchars($_GET['page']); }\n"
      "foreach ($rows as $k => $v) { $out .= sprintf('%s=%s;', $k, $v); }\n";
  std::string s;
  // Only whole chunks are added, so the filler may stop just short of 1 MiB and this reservation
  // covers it and the tail.
  s.reserve((1 << 20) + tail.size());
  while (s.size() + kChunk.size() <= (1 << 20)) s += kChunk;
  s += tail;
  return s;
}

// Compiles once, outside the timed loop. The byte rate uses the full subject size, which is right
// only while the match sits at the end.
void match_whole(benchmark::State& state, std::string_view pattern, std::string_view tail) {
  auto code = Pcre2Code::create(pattern, true, true, true, true);
  if (!code) {
    state.SkipWithError("pattern did not compile");
    return;
  }
  const std::string subject = php_mebibyte(tail);
  auto& ctx = scanning_context();
  for (auto _ : state) {
    auto m = code->find_with_captured_groups(subject, ctx);
    benchmark::DoNotOptimize(m);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(subject.size()));
}

void BM_LiteralLed(benchmark::State& state) {
  match_whole(state, R"(eval\s*\(\s*base64_decode\s*\((?<X00000001>))", "eval(base64_decode('x'));");
}
BENCHMARK(BM_LiteralLed);

// The five names begin with a, s or p, so this pattern has no single first character to look for,
// unlike the literal-led one.
void BM_AlternationLed(benchmark::State& state) {
  match_whole(state,
              R"((?:assert|system|passthru|shell_exec|proc_open)\s*\(\s*\$_(?:GET|POST|REQUEST)(?<X00000002>))",
              "system($_POST['c']);");
}
BENCHMARK(BM_AlternationLed);

}  // namespace
