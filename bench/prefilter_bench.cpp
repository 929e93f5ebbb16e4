// Speed of the literal prefilter: find_candidates over 1 MiB of PHP with
// an engine of tens of thousands of literals (MB/s, candidates per view),
// and the cost of building that engine.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "prefilter/prefilter.hpp"
#include "utils/log.hpp"

namespace {

namespace pf = tarnwick::prefilter;

// Sizes both the engine that is searched and the one whose build is timed, so changing it moves
// the results of both benchmarks.
constexpr std::size_t kSignatures = 40000;
constexpr std::size_t kContentBytes = 1024 * 1024;

// Takes one draw from `rng` per letter, so a changed length also shifts every later draw from the
// same generator.
std::string word(std::mt19937& rng, std::size_t len) {
  std::string w;
  for (std::size_t i = 0; i < len; ++i) w.push_back(static_cast<char>('a' + rng() % 26));
  return w;
}

// Signature texts shaped like real ones: a call, a payload name and a
// random marker word, with alternations and optional parts.
const std::vector<std::string>& signature_texts() {
  // Built on the first call and then shared. The fixed seed gives the same texts in each run of a
  // given build, which keeps results comparable.
  static const std::vector<std::string> texts = [] {
    static const char* const kCalls[] = {"eval", "assert", "system", "shell_exec",
                                         "preg_replace", "create_function",
                                         "file_put_contents", "include"};
    std::mt19937 rng(3);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kSignatures; ++i) {
      // Picks one of four shapes with equal chance, so each makes up about a quarter of the texts.
      switch (rng() % 4) {
        case 0:
          // The marker has 6 + (0 to 7) letters, so 6 to 13. The call name before it comes from a
          // list of eight and recurs across thousands of signatures.
          out.push_back(std::string("~\\b") + kCalls[rng() % 8] + "\\s*\\(\\s*" +
                        word(rng, 6 + rng() % 8) + "~msi");
          break;
        case 1:
          out.push_back("~\\$" + word(rng, 3) + "\\s*=\\s*['\"]" + word(rng, 10 + rng() % 10) +
                        "['\"]~msi");
          break;
        case 2:
          // No single word is required here: a match may hold any one of the three, so one
          // alternative alone can't stand for the signature.
          out.push_back("~(?:" + word(rng, 5) + "|" + word(rng, 7) + "|" + word(rng, 6) +
                        ")\\(~msi");
          break;
        default:
          out.push_back("~<\\?php\\s+/\\*" + word(rng, 12) + "\\*/~msi");
          break;
      }
    }
    return out;
  }();
  return texts;
}

// Three quarters PHP signatures, one quarter JS.
pf::SuperPrefilterEngine::GroupPatterns synthetic_groups() {
  pf::SuperPrefilterEngine::GroupPatterns groups;
  const auto& texts = signature_texts();
  // Indexes 3, 7, 11 and so on go to group 1: of 40,000 texts, 10,000 land there and 30,000 in
  // group 0.
  for (std::size_t i = 0; i < texts.size(); ++i) groups[i % 4 == 3 ? 1 : 0].push_back(texts[i]);
  return groups;
}

// Ordinary PHP: common calls, variables and comments, so that the short
// call names hit often and the long marker words rarely.
std::string php_content() {
  std::mt19937 rng(11);
  static const char* const kLines[] = {
      "<?php\n", "$value = isset($_GET['id']) ? (int)$_GET['id'] : 0;\n",
      "echo htmlspecialchars($title, ENT_QUOTES, 'UTF-8');\n",
      "// include the template for the sidebar\n", "include __DIR__ . '/sidebar.php';\n",
      "function render_item($item) { return '<li>' . $item . '</li>'; }\n",
      "$rows = $db->query('SELECT id, name FROM users WHERE active = 1');\n",
      "if (!defined('ABSPATH')) { exit; }\n", "preg_replace('/\\s+/', ' ', $text);\n"};
  std::string s;
  while (s.size() < kContentBytes) {
    s += kLines[rng() % std::size(kLines)];
    // About one line in fifty is followed by an assignment with random words, so the text is not
    // just the nine fixed lines repeated.
    if (rng() % 50 == 0) s += "$" + word(rng, 8) + " = '" + word(rng, 24) + "';\n";
  }
  // The loop stops at or past the limit. This cuts the text to exactly 1 MiB, possibly in the
  // middle of a line.
  s.resize(kContentBytes);
  return s;
}

const pf::SuperPrefilterEngine& engine() {
  // The build runs once, on the first call, and later calls reuse the engine.
  static const pf::SuperPrefilterEngine e = [] {
    // Must be declared before the build: its empty callback is in place while the engine is made.
    tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
    auto built = pf::SuperPrefilterEngine::build_from_patterns(synthetic_groups());
    if (!built) std::abort();
    return std::move(*built);
  }();
  return e;
}

void BM_FindCandidates(benchmark::State& state) {
  // Engine and content are prepared before the loop, so neither counts towards the search time.
  const pf::SuperPrefilterEngine& e = engine();
  const std::string content = php_content();
  std::size_t candidates = 0;
  for (auto _ : state) {
    const pf::SuperPrefilterResult r = e.find_candidates(content);
    // Sums the four sets of the latest pass. Each pass searches the same content, so the last
    // value serves for the counter.
    candidates = r.php.count() + r.js.count() + r.sus.count() + r.cron.count();
    benchmark::DoNotOptimize(candidates);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
  state.counters["candidates_per_view"] = static_cast<double>(candidates);
  state.counters["literals"] = static_cast<double>(e.unique_literal_count());
  state.counters["states"] = static_cast<double>(e.automaton().state_count());
  state.counters["table_MiB"] = static_cast<double>(e.automaton().memory_bytes()) / (1 << 20);
}
BENCHMARK(BM_FindCandidates)->Unit(benchmark::kMillisecond);

void BM_Build(benchmark::State& state) {
  const auto groups = synthetic_groups();
  tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  for (auto _ : state) {
    // The engine built here is destroyed at the end of each pass, so the time includes freeing it.
    auto built = pf::SuperPrefilterEngine::build_from_patterns(groups);
    benchmark::DoNotOptimize(built);
  }
}
// The count is fixed at three passes instead of being chosen by the library.
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
