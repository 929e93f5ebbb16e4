// Time of the bounded passes on hostile input.
//
// "expand_inline_base64/nested_bombs/<size>": droppers of about 8.9 KB,
// 30 KB and 125 KB whose gzinflate literals inflate to copies of a literal
// that inflates to a megabyte, behind a chain of plain layers that shrinks
// each pass (tests/support/hostile_php.hpp). Counters: the work the call
// did (bytes walked and inflated) and whether it stopped at its bound.
//
// "exception_restarts/<case>": one PHP family check over a 1 MiB view
// whose every match an exception covers. "long_match": `a+b` against the
// exception `a` on "aaa...ab", so each restart matches the rest of the view
// again. "nested": nested quantifiers in both lists over random [ab] text,
// one exception running into the match limit on every window before a
// second one covers the match. "short_nested": the same exceptions with a
// short match at every position.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/base64_expand/base64_expand.hpp"
#include "scanner/family_match/family_match.hpp"
#include "scanner/scanner.hpp"
#include "support/hostile_php.hpp"
#include "tools/sigdb_writer.hpp"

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

namespace fs = std::filesystem;
using tarnwick::scanner::Scanner;
using tarnwick::test_tools::SigList;

constexpr std::size_t kViewBytes = 1 << 20;

std::unique_ptr<Scanner> restart_scanner(const std::string& sig,
                                         const std::vector<std::string>& excepts) {
  const fs::path path =
      fs::temp_directory_path() / ("tw_restart_bench_" + std::to_string(::getpid()) + ".db");
  tarnwick::test_tools::SigDb db;
  db.add(SigList::FlexDbShe, sig, "Bench.Sig");
  for (const std::string& e : excepts) db.add(SigList::ExceptFlex, e);
  db.version = "bench";
  if (!tarnwick::test_tools::write_sigdb(path, db)) return nullptr;
  tarnwick::scanner::config::ScanConfig cfg{};
  cfg.target_path = fs::temp_directory_path();
  cfg.scan_roots = {cfg.target_path};
  cfg.avdb = path;
  auto s = Scanner::create(std::move(cfg));
  std::unique_ptr<Scanner> out = s ? std::move(*s) : nullptr;
  if (out) (void)out->session().engines()->get();
  fs::remove(path);
  return out;
}

void run_restarts(benchmark::State& state, const std::string& sig,
                  const std::vector<std::string>& excepts, const std::string& view) {
  auto scanner = restart_scanner(sig, excepts);
  auto set = scanner ? scanner->session().engines()->get()
                     : decltype(scanner->session().engines()->get()){};
  if (!scanner || !set) {
    state.SkipWithError("scanner could not be built");
    return;
  }
  const auto& db = *(*set)->db;
  std::size_t found = 0;
  for (auto _ : state) {
    auto r = tarnwick::scanner::family_match::check_family(
        tarnwick::scanner::family_match::Family::Php, view, db, nullptr);
    found += (r && r->has_value()) ? 1 : 0;
  }
  state.counters["detections"] = static_cast<double>(found);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * view.size()));
}

std::string random_ab(std::size_t n) {
  std::mt19937 rng(7);
  std::string s(n, 'a');
  for (char& c : s) c = (rng() & 1) ? 'a' : 'b';
  return s;
}

// Backtracks into the match limit on any window of [ab] text, then fails.
const std::string kSlowException = "(?:[ab]|[ab][ab])+[de]";

void BM_RestartsLongMatch(benchmark::State& state) {
  run_restarts(state, "a+b", {"a"}, std::string(kViewBytes - 1, 'a') + "b");
}
BENCHMARK(BM_RestartsLongMatch)->Name("exception_restarts/long_match_1MiB")->Unit(benchmark::kMillisecond);

void BM_RestartsNested(benchmark::State& state) {
  run_restarts(state, "(?:[ab]+)+c", {kSlowException, "[ab]"}, random_ab(kViewBytes - 1) + "c");
}
BENCHMARK(BM_RestartsNested)->Name("exception_restarts/nested_1MiB")->Unit(benchmark::kMillisecond);

void BM_RestartsShort(benchmark::State& state) {
  run_restarts(state, "[ab]{4}", {kSlowException, "[ab]"}, random_ab(kViewBytes));
}
BENCHMARK(BM_RestartsShort)->Name("exception_restarts/short_nested_1MiB")->Unit(benchmark::kMillisecond);

}  // namespace
