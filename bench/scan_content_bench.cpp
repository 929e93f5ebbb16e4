// Throughput of Scanner::scan_content per MB on clean and on obfuscated PHP,
// with the literal prefilter consulted and with it disabled. Before timing,
// each case checks that both settings give the same detections.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scanner/scanner.hpp"
#include "tools/sigdb_writer.hpp"

namespace {

namespace fs = std::filesystem;
using tarnwick::scanner::Detection;
using tarnwick::scanner::Scanner;

// Each benchmark builds its PHP text once and hands it to run_case, which makes two scanners over
// one shared signature file, compares their detection names and then times the one chosen by the
// benchmark argument. Building and comparing come before the timed loop, so only scan_content
// calls are measured.
constexpr size_t kBufferBytes = 1 << 20;

std::string clean_php() {
  const std::string unit = R"(<?php
/** Render one widget of the theme. */
function theme_widget_render( $args, $instance ) {
	$title = apply_filters( 'widget_title', $instance['title'] ?? '' );
	echo $args['before_widget'] . esc_html( $title ) . $args['after_widget'];
}
)";
  // Whole units are appended until the target is reached, so the text ends on a complete unit and
  // may exceed kBufferBytes by less than one unit.
  std::string out;
  while (out.size() < kBufferBytes) out += unit;
  return out;
}

std::string obfuscated_php() {
  const std::string unit =
      "<?php $O0O=\"\\x62\\x61\\x73\\x65\\x36\\x34\"; $l1=chr(101).chr(118).chr(97).chr(108);"
      " @eval(base64_decode('ZWNobyAiaGVsbG8iOw==')); $a .= 'se'; $b = str_rot13('riny');\n";
  std::string out;
  while (out.size() < kBufferBytes) out += unit;
  return out;
}

std::unique_ptr<Scanner> make_scanner(const fs::path& db, bool disable_prefilter) {
  tarnwick::scanner::config::ScanConfig cfg{};
  cfg.target_path = fs::temp_directory_path();
  cfg.scan_roots = {cfg.target_path};
  cfg.avdb = db;
  // Both limits are 64 MiB, far above the roughly 1 MiB text.
  cfg.cloudscan_size = 64 * kBufferBytes;
  cfg.max_size = cfg.cloudscan_size;
  cfg.disable_prefilter = disable_prefilter;
  auto s = Scanner::create(std::move(cfg));
  // A failed create becomes a null pointer, which run_case must test before use.
  return s ? std::move(*s) : nullptr;
}

const fs::path& fixture_db() {
  // The static initialiser writes the database on the first call only; later calls return the same
  // path, so both scanners read identical signatures.
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / "tw_scan_content_bench.db";
    (void)tarnwick::test_tools::write_sigdb(p, tarnwick::test_tools::synthetic_sigdb(2000));
    return p;
  }();
  return path;
}

std::vector<std::string> names_of(const Scanner& s, const std::string& content) {
  std::vector<std::string> names;
  auto r = s.scan_content(content, "/bench/file.php", "php");
  // An error and an absent result both leave the list empty.
  if (r && *r) {
    for (const Detection& d : **r) names.push_back(d.name);
  }
  return names;
}

void run_case(benchmark::State& state, const std::string& content) {
  auto with = make_scanner(fixture_db(), false);
  auto without = make_scanner(fixture_db(), true);
  if (!with || !without) {
    state.SkipWithError("scanner could not be built");
    return;
  }
  // Vector comparison is sensitive to order and repeats: {A, B} against {B, A} counts as a
  // difference and skips the case.
  if (names_of(*with, content) != names_of(*without, content)) {
    state.SkipWithError("detections differ with and without the prefilter");
    return;
  }
  const Scanner& s = state.range(0) == 0 ? *with : *without;
  for (auto _ : state) {
    auto r = s.scan_content(content, "/bench/file.php", "php");
    benchmark::DoNotOptimize(r);
  }
  // Uses the real text size, since it can be slightly over kBufferBytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
  state.SetLabel(state.range(0) == 0 ? "prefilter" : "no-prefilter");
}

void BM_ScanContentCleanPhp(benchmark::State& state) {
  // Static because the library may call this function several times while settling the iteration
  // count.
  static const std::string content = clean_php();
  run_case(state, content);
}

void BM_ScanContentObfuscatedPhp(benchmark::State& state) {
  static const std::string content = obfuscated_php();
  run_case(state, content);
}

BENCHMARK(BM_ScanContentCleanPhp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanContentObfuscatedPhp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
