// Load time of a large synthetic signature database, fresh (preparing and
// prefix-merging every list, writing the cache) and from its validated
// cache, with the number of regexes before and after merging as counters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "tools/sigdb_writer.hpp"
#include "signatures/cache.hpp"
#include "signatures/signatures.hpp"
#include "utils/log.hpp"

namespace {

namespace sig = tarnwick::signatures;
namespace tt = tarnwick::test_tools;

// Tens of thousands of patterns, like a production database.
constexpr std::size_t kSyntheticPatterns = 30000;

// The database and its cache live in a directory removed at exit.
struct BenchDir {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tarnwick_sigdb_bench_" + std::to_string(::getpid()));
  std::filesystem::path db = dir / "synthetic.db";
  BenchDir() {
    std::filesystem::create_directories(dir);
    if (!tt::write_sigdb(db, tt::synthetic_sigdb(kSyntheticPatterns))) std::abort();
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

const std::filesystem::path& database_path() {
  static const BenchDir bench_dir;
  return bench_dir.db;
}

std::size_t matched_regexes(const sig::SignatureDatabase& db) {
  return db.flex_db_she.size() + db.js_vir_sig.size() + db.sus_db.size() + db.cron_db.size();
}

std::size_t raw_patterns(const sig::SignatureDatabase& db) {
  return db.pattern_counts[std::size_t(sig::CountSlot::FlexDbShe)] +
         db.pattern_counts[std::size_t(sig::CountSlot::JsVirSig)] +
         db.pattern_counts[std::size_t(sig::CountSlot::SusDb)] +
         db.pattern_counts[std::size_t(sig::CountSlot::CronDb)] - 4;  // trailing empty parts
}

void BM_LoadFresh(benchmark::State& state) {
  tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  const auto& path = database_path();
  std::size_t before = 0, after = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(sig::cache::cache_path_for(path));
    state.ResumeTiming();
    auto db = sig::SignatureDatabase::load_from_file(path);
    if (!db) state.SkipWithError(db.error().message().c_str());
    before = raw_patterns(*db);
    after = matched_regexes(*db);
  }
  state.counters["regexes_before_merge"] = static_cast<double>(before);
  state.counters["regexes_after_merge"] = static_cast<double>(after);
}
BENCHMARK(BM_LoadFresh)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LoadFromCache(benchmark::State& state) {
  tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  const auto& path = database_path();
  if (!std::filesystem::exists(sig::cache::cache_path_for(path))) {
    (void)sig::SignatureDatabase::load_from_file(path);
  }
  std::size_t after = 0;
  for (auto _ : state) {
    auto db = sig::SignatureDatabase::load_from_file(path);
    if (!db || !db->from_cache) state.SkipWithError("cache not used");
    after = matched_regexes(*db);
  }
  state.counters["regexes"] = static_cast<double>(after);
}
BENCHMARK(BM_LoadFromCache)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
