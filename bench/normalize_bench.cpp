// Throughput of the content normalisation passes on 1 MiB of clean PHP and
// 1 MiB of obfuscated PHP (bytes/s as reported by Google Benchmark).
//
// "php_chain" runs the passes the scanner applies to PHP content, in its
// order and in its in-place forms: the token normaliser's scanning view, the
// PHP whitespace pass, the open-tag spacing, entities, title folding and the
// one-byte reduction; "php_chain_copying" runs the same passes each on a
// fresh copy and without the triggers.
// "plain_chain" is normalize_like_php; "dispatch" is the scanner's own
// normalisation of a file's content (chain choice included); the single
// passes show where the time goes; "utf8_lossy_binary" runs on 1 MiB of
// random bytes; "trigger_scans" are the whole-text byte
// scans that decide which passes run. "utf8_lossy" runs on 1 MiB of ASCII text
// and of mixed text (mostly ASCII with valid and broken multi-byte runs).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize_dispatch/normalize_dispatch.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace nz = tarnwick::scanner::normalize;
using tarnwick::scanner::php_tokenizer::PhpTokenizer;

namespace {

constexpr std::size_t kInputBytes = 1 << 20;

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
        $out .= "<div class=\"widget\" id=\"w-" . $key . "\">" . $title . "</div>\n";
    }
    return $out;
}
?>
<p>Caf&eacute; &amp; more &mdash; see <a href="/about">about</a>.</p>
)";

constexpr std::string_view kObfuscatedUnit = R"(<?php @$GLOBALS['x1'] = chr(101).chr(0x76).chr(97).CHR(0154); $a="\x62\141\x73\145"."\x36\x34"."_dec" . 'ode';
$b = '%65%76%61%6C' . "&#x28;&#36;&#95;POST&#91;'z'&#93;&#41;" ; @eval  (  $a ( 'ZWNobyAiaGVsbG8iOw==' ) ) ;
/* filler */ $c = chr(65^1) . chr ( 0x41 ) . "\u{430}"; # note
${"GLOBALS"}["q"] = str_rot13('riny') ; $d = 'a' . 'b' . 'c' . 'd' . 'e' ;
)";

std::string make_input(std::string_view unit) {
  std::string out;
  out.reserve(kInputBytes + unit.size());
  while (out.size() < kInputBytes) out.append(unit);
  out.resize(kInputBytes);
  return out;
}

const std::string& clean_php() {
  static const std::string s = make_input(kCleanUnit);
  return s;
}

const std::string& obfuscated_php() {
  static const std::string s = make_input(kObfuscatedUnit);
  return s;
}

// The PHP chain as the scanner runs it: the passes work in place on one
// buffer, and a pass whose trigger is absent is not entered.
std::string php_chain(std::string_view input) {
  std::string text = PhpTokenizer::normalize_for_scanning(input);
  nz::normalize_php_content_bytes_in_place(text);
  nz::space_after_open_tags(text);
  if (text.find('&') != std::string::npos) nz::decode_html_entities_in_place(text);
  if (tarnwick::utils::find_ascii_icase(text, "<title", 0) != std::string::npos) {
    text = nz::homoglyph_normalize_titles(text);
  }
  if (auto stripped = nz::strip_multibyte_utf8(text)) text = std::move(*stripped);
  return text;
}

// The same passes each on a fresh copy, and the title folding entered
// whatever the text holds: what the chain costs without its shortcuts.
std::string php_chain_copying(std::string_view input) {
  std::string text = PhpTokenizer::normalize_for_scanning(input);
  text = nz::normalize_php_content_bytes(text);
  text = tarnwick::utils::replace_every(text, "<?php", "<?php ");
  if (text.find("<?php  ") != std::string::npos) text = tarnwick::utils::replace_every(text, "<?php  ", "<?php ");
  if (text.find('&') != std::string::npos) text = nz::decode_html_entities(text);
  text = nz::homoglyph_normalize_titles(text);
  if (auto stripped = nz::strip_multibyte_utf8(text)) text = std::move(*stripped);
  return text;
}

template <typename Fn>
void run(benchmark::State& state, const std::string& input, Fn fn) {
  for (auto _ : state) {
    auto out = fn(input);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(input.size()));
}

void BM_PhpChainClean(benchmark::State& s) { run(s, clean_php(), php_chain); }
void BM_PhpChainObfuscated(benchmark::State& s) { run(s, obfuscated_php(), php_chain); }
void BM_PhpChainCopyingClean(benchmark::State& s) { run(s, clean_php(), php_chain_copying); }
void BM_PlainChainClean(benchmark::State& s) {
  run(s, clean_php(), [](const std::string& t) { return nz::normalize_like_php(t); });
}
void BM_PlainChainObfuscated(benchmark::State& s) {
  run(s, obfuscated_php(), [](const std::string& t) { return nz::normalize_like_php(t); });
}
void BM_ScanningViewObfuscated(benchmark::State& s) {
  run(s, obfuscated_php(), [](const std::string& t) { return PhpTokenizer::normalize_for_scanning(t); });
}
void BM_TokenizeObfuscated(benchmark::State& s) {
  run(s, obfuscated_php(), [](const std::string& t) { return PhpTokenizer::tokenize(t); });
}
void BM_StripCommentsClean(benchmark::State& s) {
  run(s, clean_php(), [](const std::string& t) {
    return std::string(PhpTokenizer::strip_comments_fast(t).view());
  });
}
void BM_EntitiesObfuscated(benchmark::State& s) {
  run(s, obfuscated_php(), [](const std::string& t) { return nz::decode_html_entities(t); });
}
void BM_ChrOpenings(benchmark::State& s) {
  static const std::string input = make_input("chr(");
  run(s, input, [](const std::string& t) { return nz::normalize_like_php(t); });
}
void BM_DispatchPhpClean(benchmark::State& s) {
  run(s, clean_php(), [](const std::string& t) {
    return tarnwick::scanner::normalize_dispatch::normalize_content_with_hints(t, false, true,
                                                                               false);
  });
}
void BM_DispatchPhpObfuscated(benchmark::State& s) {
  run(s, obfuscated_php(), [](const std::string& t) {
    return tarnwick::scanner::normalize_dispatch::normalize_content_with_hints(t, false, true,
                                                                               false);
  });
}
void BM_DispatchPlainClean(benchmark::State& s) {
  static const std::string input = make_input(
      "Plain notes, not code: the widget list renders in the sidebar.\n\tOptions (a, b) = c;\n");
  run(s, input, [](const std::string& t) {
    return tarnwick::scanner::normalize_dispatch::normalize_content_with_hints(t, false, false,
                                                                               false);
  });
}
void BM_Utf8LossyAscii(benchmark::State& s) {
  run(s, clean_php(), [](const std::string& t) { return tarnwick::utils::utf8_lossy(t); });
}
void BM_Utf8LossyMixed(benchmark::State& s) {
  static const std::string input = make_input("caf\xC3\xA9 na\xC3\xAFve \xE6\x97\xA5\xE6\x9C\xAC "
                                              "\xC3\x28 plain ascii words between them \xF0\x9F\x98\x80\n");
  run(s, input, [](const std::string& t) { return tarnwick::utils::utf8_lossy(t); });
}
void BM_NormalizeClean(benchmark::State& s) {
  run(s, clean_php(), [](const std::string& t) { return std::string(PhpTokenizer::normalize(t).view()); });
}
void BM_CollapseAndNormalizeClean(benchmark::State& s) {
  std::string buffer;
  buffer.reserve(clean_php().size());
  run(s, clean_php(), [&](const std::string& t) {
    buffer.assign(t);  // reuses its capacity: no fresh pages per round
    nz::collapse_and_normalize_in_place(buffer);
    return buffer.size();
  });
}
void BM_CollapseWhitespaceSqueezed(benchmark::State& s) {
  // Text whose whitespace is already single spaces: the pass has nothing to do.
  static const std::string input = nz::collapse_whitespace_fast(clean_php());
  std::string buffer;
  buffer.reserve(input.size());
  run(s, input, [&](const std::string& t) {
    buffer.assign(t);  // reuses its capacity: no fresh pages per round
    nz::collapse_whitespace_fast_in_place(buffer);
    return buffer.size();
  });
}
void BM_FuseClean(benchmark::State& s) {
  static const std::string input = std::string(PhpTokenizer::normalize(clean_php()).view());
  std::string buffer;
  buffer.reserve(input.size());
  run(s, input, [&](const std::string& t) {
    buffer.assign(t);
    tarnwick::scanner::php_tokenizer::fuse_at_ws_ops_in_place(buffer);
    return buffer.size();
  });
}
void BM_Utf8LossyDense(benchmark::State& s) {
  // Mostly two- and three-byte characters with short ASCII gaps, as in
  // translation files.
  static const std::string input = make_input(
      "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80! "
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E 'k' => ");
  run(s, input, [](const std::string& t) { return tarnwick::utils::utf8_lossy(t); });
}
void BM_TriggerScansClean(benchmark::State& s) {
  // The whole-text byte scans by which the chains decide which passes to
  // enter, each for something clean text does not hold.
  namespace u = tarnwick::utils;
  run(s, clean_php(), [](const std::string& t) {
    std::size_t r = u::ascii_prefix_length(t);
    r += u::contains_bytes(t, "\xEF\xBB\xBF") + u::contains_bytes(t, "<?pHp");
    r += u::find_ascii_icase(t, "chr", 0) + u::find_ascii_icase(t, "<title", 0);
    r += u::find_byte_at_least(t, 0, 0xE5) + u::contains_any_bytes(t, {"<?PHP", "\xE5\x86\x85"});
    u::ByteFinder quotes(t, false, '`', '~');
    r += quotes.next(0);
    return r;
  });
}
void BM_Utf8LossyBinary(benchmark::State& s) {
  // Bytes of a compressed file or an image: most sequences are broken.
  static const std::string input = [] {
    std::string out(kInputBytes, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : out) {
      x ^= x << 13, x ^= x >> 17, x ^= x << 5;
      c = static_cast<char>(x >> 24);
    }
    return out;
  }();
  run(s, input, [](const std::string& t) { return tarnwick::utils::utf8_lossy(t); });
}
void BM_EntityOpenings(benchmark::State& s) {
  static const std::string input = make_input("&#");
  run(s, input, [](const std::string& t) { return nz::decode_html_entities(t); });
}

BENCHMARK(BM_PhpChainClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhpChainObfuscated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhpChainCopyingClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainChainClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainChainObfuscated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanningViewObfuscated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizeObfuscated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripCommentsClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntitiesObfuscated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChrOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntityOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriggerScansClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DispatchPhpClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DispatchPhpObfuscated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DispatchPlainClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8LossyAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8LossyMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8LossyDense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8LossyBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalizeClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollapseAndNormalizeClean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollapseWhitespaceSqueezed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuseClean)->Unit(benchmark::kMillisecond);

}  // namespace
