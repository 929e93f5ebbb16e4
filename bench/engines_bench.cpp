// Throughput of the Hyperscan family precheck plus the inline-confirmed
// pass on 1 MiB of PHP against a few thousand signatures, and the engine
// set's build time, eager and lazy.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "hyperscan/hyperscan.hpp"
#include "scanner/engines/engines.hpp"
#include "tools/hs_fixture_writer.hpp"
#include "tools/sigdb_writer.hpp"

namespace {

namespace fs = std::filesystem;
namespace hs = tarnwick::hyperscan;
namespace eng = tarnwick::scanner::engines;
namespace tt = tarnwick::test_tools;

// A few thousand signatures, as the issue's sizing asks.
constexpr std::size_t kSignatures = 3000;
constexpr std::size_t kContentBytes = 1024 * 1024;
constexpr const char* kKnownPattern = R"(eval\(base64_decode\(\$_POST\[)";
constexpr std::string_view kInfection = "eval(base64_decode($_POST['x']));\n";

// Signature file and Hyperscan directory, removed at exit.
struct Fixture {
  fs::path dir = fs::temp_directory_path() / fmt::format("tw_engines_bench_{}", ::getpid());
  fs::path avdb = dir / "sigs.db";
  fs::path hs_dir = dir / "hs";
  hs::HyperscanEngine engine;
  std::shared_ptr<hs::LazyVerifyLookup> lookup;

  Fixture() {
    fs::create_directories(dir);
    auto db = tt::synthetic_sigdb(kSignatures);
    // One signature the infected content is known to match.
    db.add(tt::SigList::FlexDbShe, kKnownPattern, "SMW-BENCH-999999-php.known-1");
    if (!tt::write_sigdb(avdb, db)) std::abort();
    if (!tt::write_hs_fixture_set(hs_dir, tt::hs_fixture_from_sigdb(db), tt::HsForm::Image)
             .empty()) {
      std::abort();
    }
    auto loaded = hs::HyperscanEngine::load(hs_dir);
    if (!loaded || !*loaded) std::abort();
    engine = std::move(**loaded);
    auto l = hs::LazyVerifyLookup::from_avdb(avdb, 2);
    if (!l) std::abort();
    lookup = *l;
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Ordinary PHP with the calls signatures look for used harmlessly, so
// Hyperscan reports hits that PCRE2 must reject.
std::string php_content(bool infected) {
  static const char* const kLines[] = {
      "<?php\n",
      "function render($tpl, array $vars) { extract($vars); include $tpl; }\n",
      "$data = base64_decode($row['payload']);\n",
      "if (!empty($_POST['name'])) { $name = htmlspecialchars($_POST['name']); }\n",
      "echo json_encode(['ok' => true, 'count' => count($items)]);\n",
      "$out = preg_replace('/\\s+/', ' ', $text);\n",
      "file_put_contents($cache, serialize($value), LOCK_EX);\n",
      "/* the handler below escapes every argument */\n",
      "$result = exec('date', $lines);\n",
      "class Repo { public function find(int $id) { return $this->db->get($id); } }\n",
  };
  std::mt19937 rng(3);
  std::string out;
  while (out.size() < kContentBytes) out += kLines[rng() % std::size(kLines)];
  out.resize(kContentBytes - (infected ? kInfection.size() : 0));
  if (infected) out += kInfection;  // at the end: the whole content is scanned
  return out;
}

void BM_PrecheckAndInlineVerify(benchmark::State& state) {
  auto& f = fixture();
  const bool infected = state.range(0) != 0;
  const std::string content = php_content(infected);
  auto& ctx = tarnwick::pcre2_utils::scanning_context();
  std::uint64_t hs_matches = 0;
  for (auto _ : state) {
    const auto pre = f.engine.precheck(content, content, false);
    const auto r =
        f.engine.scan_inline_verify(content, content, *f.lookup, ctx, "/var/www/index.php", false);
    benchmark::DoNotOptimize(pre);
    benchmark::DoNotOptimize(r);
    hs_matches = r.hs_matches;
    if (r.detection.has_value() != infected) state.SkipWithError("unexpected outcome");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(content.size()));
  state.counters["hs_matches"] = static_cast<double>(hs_matches);
  state.counters["lookup_ids"] = static_cast<double>(f.lookup->id_count());
}
// Arg 0: clean content; 1: one confirmed hit in the last line.
BENCHMARK(BM_PrecheckAndInlineVerify)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

eng::EngineParams params() {
  auto& f = fixture();
  return eng::EngineParams{.avdb_path = f.avdb, .hyperscan_dir = f.hs_dir, .mode = 2};
}

// The whole build at scanner construction (the signature cache is warm
// after the first iteration, as on every run but the first).
void BM_EngineBuildEager(benchmark::State& state) {
  for (auto _ : state) {
    auto engines = eng::LazyEngines::create(params(), eng::EngineLoad::Eager);
    if (!engines) state.SkipWithError("engine build failed");
    benchmark::DoNotOptimize(engines);
  }
}
BENCHMARK(BM_EngineBuildEager)->Unit(benchmark::kMillisecond);

// Lazy construction defers everything; the build is paid by the first file.
void BM_EngineBuildLazyConstruct(benchmark::State& state) {
  for (auto _ : state) {
    auto engines = eng::LazyEngines::create(params(), eng::EngineLoad::Lazy);
    benchmark::DoNotOptimize(engines);
  }
}
BENCHMARK(BM_EngineBuildLazyConstruct)->Unit(benchmark::kMicrosecond);

void BM_EngineBuildLazyFirstUse(benchmark::State& state) {
  for (auto _ : state) {
    auto engines = eng::LazyEngines::create(params(), eng::EngineLoad::Lazy);
    auto set = (*engines)->get();
    if (!set) state.SkipWithError("engine build failed");
    benchmark::DoNotOptimize(set);
  }
}
BENCHMARK(BM_EngineBuildLazyFirstUse)->Unit(benchmark::kMillisecond);

}  // namespace
