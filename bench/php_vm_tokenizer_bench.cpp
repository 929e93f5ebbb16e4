// Throughput of the interpreter's PHP tokenizer (bytes/s as reported by
// Google Benchmark) on 1 MiB inputs:
//   clean     ordinary PHP with comments, strings and inline HTML
//   dropper   a generated obfuscated dropper: escapes, interpolations,
//             chr() chains and a long base64 payload
//   dollars   "$" repeated
//   brace_dollar  a string of "{$" repeated (every interpolation fails)
//   index_comment a string of "{$a[/*" repeated (every attempt meets a
//             comment that runs to the end)
//   unclosed_comment  "/*" and no end
//   utf16     the clean input as UTF-16LE
// The hostile ones must stay linear: same order of magnitude as clean.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "php_vm/tokenizer/tokenizer.hpp"

namespace pv = tarnwick::php_vm;

namespace {

constexpr size_t kInputBytes = 1 << 20;

constexpr std::string_view kCleanUnit = R"(<?php
/**
 * Renders the widget list for the sidebar.
 */
function render_widgets(array $widgets, $context = null) {
    $out = '';
    foreach ($widgets as $key => $widget) {
        // Skip widgets that are switched off in the settings.
        if (empty($widget['enabled'])) {
            continue;
        }
        $title = htmlspecialchars($widget['title'], ENT_QUOTES, 'UTF-8');
        $out .= "<div class=\"widget\" id=\"w-{$key}\">" . $title . "</div>\n";
    }
    return $out + 0x1F * 1.5e3;
}
?>
<p>Caf&eacute; &amp; more &mdash; see <a href="/about">about</a>.</p>
)";

constexpr std::string_view kDropperUnit = R"(<?php @$GLOBALS['x1'] = chr(101).chr(0x76).chr(97).CHR(0154); $a="\x62\141\x73\145"."\x36\x34"."_dec" . 'ode';
$b = "{$GLOBALS['x1']}${z}$q[1]" ; @eval  (  $a ( 'ZWNobyAiaGVsbG8iOw==' ) ) ; $k = $$b ^ "\u{430}\e";
/* filler */ $c = chr(65^1) . chr ( 0x41 ) . "\u{430}"; # note
${"GLOBALS"}["q"] = str_rot13('riny') ; $d = <<<EOT
  aGVsbG8gd29ybGQgZnJvbSB0aGUgZHJvcHBlcgo=aGVsbG8gd29ybGQgZnJvbSB0aGUgZHJvcHBlcgo=
  EOT;
)";

std::string fill(std::string_view prefix, std::string_view unit, std::string_view suffix = "") {
  std::string out(prefix);
  out.reserve(kInputBytes + unit.size());
  while (out.size() + suffix.size() < kInputBytes) out.append(unit);
  out.resize(kInputBytes - suffix.size());
  out.append(suffix);
  return out;
}

std::string utf16le(std::string_view text) {
  std::string out = "\xFF\xFE";
  for (char c : text) {
    out += c;
    out += '\0';
  }
  return out;
}

void run(benchmark::State& state, const std::string& input) {
  size_t tokens = 0;
  for (auto _ : state) {
    pv::tokenizer::Tokenizer tokenizer(input);
    auto result = tokenizer.tokenize_with_deadline(pv::VmDeadline::after(std::chrono::seconds(60)));
    if (!result) {
      state.SkipWithError("tokenizer failed");
      return;
    }
    tokens = result->size();
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
  state.counters["tokens"] = static_cast<double>(tokens);
}

void BM_Clean(benchmark::State& s) { static const std::string in = fill("", kCleanUnit); run(s, in); }
void BM_Dropper(benchmark::State& s) { static const std::string in = fill("", kDropperUnit); run(s, in); }
void BM_Dollars(benchmark::State& s) { static const std::string in = fill("<?php ", "$"); run(s, in); }
void BM_BraceDollar(benchmark::State& s) {
  static const std::string in = fill("<?php \"", "{$");
  run(s, in);
}
void BM_IndexComment(benchmark::State& s) {
  static const std::string in = fill("<?php \"", "{$a[/*");
  run(s, in);
}
void BM_IndexCommentClosed(benchmark::State& s) {
  static const std::string in = fill("<?php \"", "{$a[/*", "*/0]xxxxxxxxxxxxxxxx}\"");
  run(s, in);
}
void BM_UnclosedComment(benchmark::State& s) {
  static const std::string in = fill("<?php /*", "x");
  run(s, in);
}
void BM_Utf16(benchmark::State& s) {
  static const std::string in = utf16le(fill("", kCleanUnit).substr(0, kInputBytes / 2 - 1));
  run(s, in);
}

}  // namespace

BENCHMARK(BM_Clean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dropper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dollars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BraceDollar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexComment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexCommentClosed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnclosedComment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf16)->Unit(benchmark::kMillisecond);
