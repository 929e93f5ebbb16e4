// Speed of the PHP front end as a whole: the tokenizer and the parser
// together, bytes of source in, statement list out, in MB/s of source.
//
// "front_end/fixtures_1MiB": the parser's test texts (dropper shapes:
// layered eval, goto spaghetti, alternative syntax, heredocs, inline HTML,
// broken bodies, classes, stray keywords) written one after another up to
// 1 MiB.
// "front_end/clean_1MiB": 1 MiB of plain, well-formed PHP rich in
// statements: classes with members, functions, foreach, switch, for and
// while loops, string building.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "php_vm/parser/parser.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"

namespace pv = tarnwick::php_vm;

namespace {

constexpr std::size_t kTargetBytes = 1024 * 1024;

std::string read_fixtures() {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(TARNWICK_TEST_DATA_DIR) / "php_vm" / "parser")) {
    if (e.path().extension() == ".php") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  std::string all;
  for (const auto& p : files) {
    std::ifstream in(p, std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    all.push_back('\n');
  }
  return all;
}

std::string fill_to_target(const std::string& unit) {
  std::string text;
  while (text.size() < kTargetBytes) text += unit;
  text.resize(kTargetBytes);
  return text;
}

std::string clean_php() {
  std::string text = "<?php\n";
  for (std::size_t i = 0; text.size() < kTargetBytes; ++i) {
    const std::string n = std::to_string(i);
    text += "class Model" + n + " extends Base {\n"
            "    const TABLE = 'items_" + n + "';\n"
            "    private $rows = array();\n"
            "    public function add($key, $value = null) {\n"
            "        if ($value === null) { $value = strtoupper($key) . '-" + n + "'; }\n"
            "        $this->rows[$key] = $value;\n"
            "        return count($this->rows);\n"
            "    }\n"
            "}\n"
            "function render_" + n + "(array $items) {\n"
            "    $out = '';\n"
            "    foreach ($items as $k => $v) {\n"
            "        switch ($k % 3) {\n"
            "            case 0: $out .= \"<li>{$v}</li>\"; break;\n"
            "            case 1: $out .= '<li>' . htmlspecialchars($v) . '</li>'; break;\n"
            "            default: $out .= sprintf('<li>%s</li>', $v);\n"
            "        }\n"
            "    }\n"
            "    for ($i = 0; $i < 3; $i++) { $out .= $i; }\n"
            "    while (strlen($out) > 4096) { $out = substr($out, 0, 2048); }\n"
            "    return $out;\n"
            "}\n";
  }
  text.resize(kTargetBytes);
  return text;
}

// Tokenize and parse one text without a deadline. The tree is freed
// outside the timed part (freeing it costs about half as much again).
void run(benchmark::State& state, const std::string& text) {
  std::size_t statements = 0;
  for (auto _ : state) {
    pv::tokenizer::Tokenizer tokenizer(text);
    auto tokens = tokenizer.tokenize_with_deadline(pv::VmDeadline::none());
    if (!tokens) {
      state.SkipWithError("tokenizer failed");
      return;
    }
    pv::parser::Parser parser(*tokens, pv::VmDeadline::none());
    auto stmts = parser.parse();
    if (!stmts) {
      state.SkipWithError("parse failed");
      return;
    }
    statements = stmts->size();
    state.PauseTiming();
    stmts->clear();
    tokens->clear();
    state.ResumeTiming();
  }
  state.counters["statements"] = static_cast<double>(statements);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Fixtures(benchmark::State& state) {
  const std::string fixtures = read_fixtures();
  if (fixtures.empty()) {
    state.SkipWithError("no parser texts found");
    return;
  }
  run(state, fill_to_target(fixtures));
}
BENCHMARK(BM_Fixtures)->Name("front_end/fixtures_1MiB")->Unit(benchmark::kMillisecond);

void BM_Clean(benchmark::State& state) { run(state, clean_php()); }
BENCHMARK(BM_Clean)->Name("front_end/clean_1MiB")->Unit(benchmark::kMillisecond);

}  // namespace
