// The builtin library's byte-heavy functions: pack('H*') of a megabyte of
// hexadecimal text, md5 and crc32 of a megabyte, and sprintf conversions;
// the name predicates (and that they allocate nothing), bytes_replace and
// str_ireplace on 1 MiB,
// unserialize and json_encode of a 1 MiB payload, and AES-256-CBC
// decryption of 1 MiB.
// Two whole interpreter runs measure the calls the evaluator answers
// itself: 100,000 array_push calls on one variable (counter
// "pushes_per_second"), and preg_match_all collecting 100,000 matches from
// a megabyte into a matches variable (time per run).
//
//   build/bench/builtins_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "allocation_count.hpp"
#include "php_vm/builtins/builtins.hpp"
#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/name_tables.hpp"
#include "php_vm/builtins/strings/scan.hpp"
#include "php_vm/php_vm.hpp"
#include "php_vm/value/value.hpp"

namespace {

using tarnwick::php_vm::builtins::call_direct;
using tarnwick::php_vm::value::PhpValue;

constexpr size_t kMiB = 1 << 20;

std::string random_bytes(size_t n) {
  std::mt19937_64 rng(7);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

std::string random_hex(size_t n) {
  std::mt19937_64 rng(9);
  std::string s(n, '0');
  for (auto& c : s) c = "0123456789abcdef"[rng() & 15];
  return s;
}

// Calls `name` on `args` once per iteration; bytes processed are `bytes`
// per call.
void time_call(benchmark::State& state, const char* name, const std::vector<PhpValue>& args,
               size_t bytes) {
  for (auto _ : state) {
    auto answer = call_direct(name, args);
    benchmark::DoNotOptimize(answer);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_PackHexMiB(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes("H*"), PhpValue::from_bytes(random_hex(kMiB))};
  time_call(state, "pack", args, kMiB);
}
BENCHMARK(BM_PackHexMiB);

void BM_Md5MiB(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes(random_bytes(kMiB))};
  time_call(state, "md5", args, kMiB);
}
BENCHMARK(BM_Md5MiB);

void BM_Crc32MiB(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes(random_bytes(kMiB))};
  time_call(state, "crc32", args, kMiB);
}
BENCHMARK(BM_Crc32MiB);

// One format of 64 conversions, the kinds obfuscators use: %c chains, %s
// joins and padded hexadecimal numbers.
void BM_SprintfConversions(benchmark::State& state) {
  std::string format;
  std::vector<PhpValue> args = {PhpValue()};
  for (int k = 0; k < 16; ++k) {
    format += "%c%s%02x%d";
    args.push_back(PhpValue::from_int(97 + k));
    args.push_back(PhpValue::from_bytes("ab"));
    args.push_back(PhpValue::from_int(k * 13));
    args.push_back(PhpValue::from_int(k * 100003));
  }
  args[0] = PhpValue::from_bytes(format);
  for (auto _ : state) {
    auto answer = call_direct("sprintf", args);
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 64));
}
BENCHMARK(BM_SprintfConversions);

// Runs `program` once per iteration on one instance with room to spare.
void run_program(benchmark::State& state, const std::string& program) {
  tarnwick::php_vm::PhpVm vm;
  for (auto _ : state) {
    vm.reset();
    vm.max_ticks = 100'000'000;
    vm.max_array_size = 10'000'000;
    vm.memory_limit = 1ull << 32;
    auto r = vm.execute(program);
    if (!r) state.SkipWithError(r.error().message().c_str());
  }
}

constexpr int kPushes = 100'000;

// `per_round` pushes in each round of the loop: with 10 the figure is
// mostly the calls, with 1 it includes a loop round per call.
void BM_ArrayPushOnVariable(benchmark::State& state) {
  const auto per_round = static_cast<int>(state.range(0));
  std::string body;
  for (int k = 0; k < per_round; ++k) body += " array_push($a, $i);";
  run_program(state, "<?php $a = []; for ($i = 0; $i < " + std::to_string(kPushes / per_round) +
                         "; $i++) {" + body + " }");
  state.counters["pushes_per_second"] = benchmark::Counter(
      static_cast<double>(kPushes) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArrayPushOnVariable)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

// 104,858 ten-byte words, each holding one match: the first 100,000 are
// collected.
void BM_PregMatchAllMiB(benchmark::State& state) {
  run_program(state,
              "<?php $s = str_repeat('word12345 ', 104858);"
              " $n = preg_match_all('/(\\d+) /', $s, $m);");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1'048'580);
}
BENCHMARK(BM_PregMatchAllMiB)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

namespace builtins = tarnwick::php_vm::builtins;
using tarnwick::php_vm::value::ArrayMap;
using tarnwick::php_vm::value::PhpArray;
using tarnwick::php_vm::value::PhpArrayKey;
using tarnwick::php_vm::value::PhpValue;

// Real names of both sets, near misses and names of every length.
std::vector<std::string> lookup_names() {
  std::vector<std::string> names = {
      "strlen", "base64_decode", "eval", "mysqli_real_escape_string", "register_shutdown_function",
      "preg_match", "str_replace", "array_merge", "gzinflate", "function_exists", "each", "instanceof",
      "curl_setopt_array", "strlem", "str_replacf", "array_mergf", "x", "ab", "zzz", "abcdefghijklmnop",
      "quoted_printable_decodf", "restore_exception_handlex", "openssl_decrypt", "substr", "implode",
      "not_a_function_at_all", "md5", "sha1", "ord", "chr", "unserialize", "json_encode",
  };
  std::mt19937 rng(3);
  for (int i = 0; i < 32; ++i) {
    std::string s(3 + rng() % 24, 'a');
    for (char& c : s) c = static_cast<char>('a' + rng() % 26);
    names.push_back(s);
  }
  return names;
}

void BM_NamePredicates(benchmark::State& state) {
  const auto names = lookup_names();
  std::vector<std::string_view> views(names.begin(), names.end());
  size_t hits = 0;
  // A million look-ups outside the timed loop, counting the allocations
  // they make (the benchmark's own bookkeeping allocates inside it).
  const uint64_t allocations_before = g_allocations.load();
  for (size_t k = 0; k < 500'000; ++k) {
    const std::string_view name = views[k & 63];
    hits += builtins::is_direct_builtin(name) + builtins::is_known_function(name);
  }
  const uint64_t allocations = g_allocations.load() - allocations_before;
  size_t i = 0;
  for (auto _ : state) {
    const std::string_view name = views[i++ & 63];
    hits += builtins::is_direct_builtin(name) + builtins::is_known_function(name);
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["allocs_per_1M"] = static_cast<double>(allocations);
}
BENCHMARK(BM_NamePredicates);

std::string mixed_text(size_t n) {
  std::mt19937 rng(5);
  std::string s(n, ' ');
  for (char& c : s) c = "abcdefghij KLMNOP\n"[rng() % 18];
  return s;
}

void BM_BytesReplaceMixed(benchmark::State& state) {
  const std::string subject = mixed_text(1 << 20);
  for (auto _ : state) {
    auto out = builtins::bytes_replace(subject, "fgh", "<replaced>");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(subject.size()));
}
BENCHMARK(BM_BytesReplaceMixed);

void BM_StrIreplace(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes("FgH"), PhpValue::from_bytes("<replaced>"),
                                      PhpValue::from_bytes(mixed_text(1 << 20))};
  for (auto _ : state) {
    auto out = builtins::builtin_str_ireplace(args);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_StrIreplace);

// A dropper-like payload: a table of string fragments, numbers and a
// nested lookup table, about 1 MiB in total.
PhpValue payload(size_t shortest, size_t spread) {
  std::mt19937 rng(9);
  ArrayMap table;
  size_t bytes = 0;
  for (int64_t i = 0; bytes < (1 << 20); ++i) {
    std::string fragment(shortest + rng() % spread, 'x');
    for (char& c : fragment) c = static_cast<char>('!' + rng() % 90);
    bytes += fragment.size() + 16;
    ArrayMap row;
    row.insert(PhpArrayKey::from_bytes("code"), PhpValue::from_bytes(fragment));
    row.insert(PhpArrayKey::from_bytes("n"), PhpValue::from_int(static_cast<int64_t>(rng())));
    table.insert(PhpArrayKey(i), PhpValue::from_array(PhpArray::from(std::move(row))));
  }
  return PhpValue::from_array(PhpArray::from(std::move(table)));
}

std::string serialised(const PhpValue& v) {
  // Written here, field by field, in PHP's serialisation format.
  std::string out = "a:" + std::to_string(v.array_value().size()) + ":{";
  for (const auto item : v.array_value().map()) {
    out += "i:" + std::to_string(item.key.int_value()) + ";a:2:{";
    const auto& row = item.value.array_value().map();
    const auto code = row.get(PhpArrayKey::from_bytes("code"))->string_value().view();
    out += "s:4:\"code\";s:" + std::to_string(code.size()) + ":\"" + std::string(code) + "\";";
    out += "s:1:\"n\";i:" + std::to_string(row.get(PhpArrayKey::from_bytes("n"))->int_value()) + ";}";
  }
  return out + "}";
}

// Arguments: the shortest fragment and the spread of fragment lengths.
void BM_Unserialize(benchmark::State& state) {
  const std::vector<PhpValue> args = {PhpValue::from_bytes(
      serialised(payload(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1)))))};
  const auto size = static_cast<int64_t>(args[0].string_value().size());
  for (auto _ : state) {
    auto out = builtins::builtin_unserialize(args);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_Unserialize)->Args({16, 48})->Args({64, 256});

void BM_JsonEncode(benchmark::State& state) {
  const std::vector<PhpValue> args = {
      payload(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1)))};
  const auto size = static_cast<int64_t>(builtins::builtin_json_encode(args)->string_value().size());
  for (auto _ : state) {
    auto out = builtins::builtin_json_encode(args);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_JsonEncode)->Args({16, 48})->Args({64, 256});

void BM_OpensslDecrypt(benchmark::State& state) {
  std::string data(1 << 20, '\0');
  std::mt19937 rng(13);
  for (char& c : data) c = static_cast<char>(rng());
  const std::vector<PhpValue> args = {PhpValue::from_bytes(data), PhpValue::from_bytes("aes-256-cbc"),
                                      PhpValue::from_bytes(std::string(32, 'k')), PhpValue::from_int(3),
                                      PhpValue::from_bytes(std::string(16, 'i'))};
  for (auto _ : state) {
    auto out = builtins::builtin_openssl_decrypt(args);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_OpensslDecrypt);

}  // namespace
