// Cost of the process memory budget on allocation-heavy work.
//
// Every operator new/delete in the program goes through the budget: one
// atomic add or subtract on a process-wide counter on top of malloc/free. The
// benchmarks run the same small-object workloads on 8 threads three ways:
//   Libc      containers whose allocator calls malloc/free directly (no budget);
//   Budget    std::allocator, i.e. the replaced operator new, unlimited budget;
//   Limited   the same with a finite limit in force (what a scan runs under).
// The budgeted runs report "overhead_pct": their time per iteration against
// the matching Libc run, measured on thread 0.
//
//   Lines    normalise each line of a PHP text into a new string (lower case,
//            %xx decoding, collapsed blanks) and collect the distinct ones
//            in a hash set: the normaliser's shape of work;
//   Words    tokenise a text into strings and count them in a hash map:
//            almost nothing but short strings and map nodes;
//   Churn    bare allocate/free of 16..256-byte blocks: the worst case, where
//            nothing but the allocator runs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"

namespace {

using tarnwick::allocator_runtime::ALLOCATOR;

template <typename T>
struct LibcAllocator {
  using value_type = T;
  LibcAllocator() = default;
  template <typename U>
  LibcAllocator(const LibcAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (void* p = std::malloc(n * sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }
  template <typename U>
  bool operator==(const LibcAllocator<U>&) const noexcept {
    return true;
  }
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

template <template <typename> class Alloc>
struct Lines {
  using String = std::basic_string<char, std::char_traits<char>, Alloc<char>>;
  struct Hash {
    std::size_t operator()(const String& s) const noexcept {
      return std::hash<std::string_view>()(std::string_view(s));
    }
  };

  static String normalise(std::string_view line) {
    String out;
    bool blank = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (c == '%' && i + 2 < line.size() && hex_value(line[i + 1]) >= 0 &&
          hex_value(line[i + 2]) >= 0) {
        c = static_cast<char>(hex_value(line[i + 1]) * 16 + hex_value(line[i + 2]));
        i += 2;
      }
      if (c == ' ' || c == '\t') {
        blank = true;
        continue;
      }
      if (blank && !out.empty()) out.push_back(' ');
      blank = false;
      out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    }
    return out;
  }

  static std::size_t run(std::string_view text) {
    std::vector<String, Alloc<String>> lines;
    std::unordered_set<String, Hash, std::equal_to<String>, Alloc<String>> distinct;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\n') {
        lines.push_back(normalise(text.substr(start, i - start)));
        start = i + 1;
      }
    }
    for (const String& l : lines) distinct.insert(l);
    return distinct.size() + lines.size();
  }
};

template <template <typename> class Alloc>
struct Words {
  using String = std::basic_string<char, std::char_traits<char>, Alloc<char>>;
  struct Hash {
    std::size_t operator()(const String& s) const noexcept {
      return std::hash<std::string_view>()(std::string_view(s));
    }
  };
  using Map = std::unordered_map<String, int, Hash, std::equal_to<String>,
                                 Alloc<std::pair<const String, int>>>;

  static std::size_t run(std::string_view text) {
    std::vector<String, Alloc<String>> tokens;
    Map counts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == ' ') {
        if (i > start) tokens.emplace_back(text.substr(start, i - start));
        start = i + 1;
      }
    }
    for (const String& t : tokens) ++counts[t];
    return counts.size() + tokens.size();
  }
};

template <template <typename> class Alloc>
struct Churn {
  static std::size_t run(std::string_view) {
    Alloc<unsigned char> alloc;
    unsigned char* blocks[64];
    std::size_t total = 0;
    for (int round = 0; round < 4; ++round) {
      for (int i = 0; i < 64; ++i) {
        std::size_t n = 16 + static_cast<std::size_t>((i * 37 + round * 11) % 241);
        blocks[i] = alloc.allocate(n);
        blocks[i][0] = static_cast<unsigned char>(i);
        total += n;
      }
      for (int i = 63; i >= 0; --i) {
        std::size_t n = 16 + static_cast<std::size_t>((i * 37 + round * 11) % 241);
        total += blocks[i][0];
        alloc.deallocate(blocks[i], n);
      }
    }
    return total;
  }
};

// PHP-like lines, 40 to 90 bytes, some with %xx escapes and repeats.
const std::string& sample_lines() {
  static const std::string text = [] {
    const char* lines[] = {
        "<?php $GLOBALS['x1']  =  base64_decode( $_POST[ 'payload' ] );",
        "    if (isset($_REQUEST[\"cmd\"])) { system(%24_REQUEST%5B%22cmd%22%5D); }",
        "$f = fopen(  __DIR__ . '/cache/'  . md5($key) . '.tmp', 'w+' );",
        "\tEVAL(GzInflate(Str_Rot13(Base64_Decode('7X1rcxs3kuB3/4oOy2tKFkiKpO2xKUteW5Y9vvVrJXkmU5ZPBZIgiTE5YAYY')));",
        "function wp_cache_page_handler( $buffer, $flags ) { return $buffer; }",
        "// header('Location: http://example.invalid/%3Fq%3D1');",
    };
    std::string t;
    for (int i = 0; i < 200; ++i) {
      t += lines[(i * 5) % 6];
      t += std::to_string(i % 40);
      t += '\n';
    }
    return t;
  }();
  return text;
}

// Words longer than the 15-byte small-string buffer, so each one allocates.
const std::string& sample_text() {
  static const std::string text = [] {
    std::string t;
    const char* words[] = {"base64_decode_payload", "gzinflate_wrapper_call", "eval_request_param",
                           "str_rot13_obfuscated", "preg_replace_callback_e", "assert_user_input",
                           "create_function_lambda", "file_put_contents_shell"};
    for (int i = 0; i < 256; ++i) {
      t += words[(i * 7) % 8];
      t += std::to_string(i % 50);
      t += ' ';
    }
    return t;
  }();
  return text;
}

// Thread 0's time per iteration of each Libc run, keyed by workload and
// thread count.
std::map<std::string, double>& baselines() {
  static std::map<std::string, double> m;
  return m;
}

enum class Mode { Libc, Budget, Limited };

template <typename Workload>
void run_workload(benchmark::State& state, const char* name, Mode mode) {
  const std::string& text = std::string_view(name) == "lines" ? sample_lines() : sample_text();
  if (mode == Mode::Limited && state.thread_index() == 0) {
    // A real budget: everything in use plus 4 GiB.
    (void)ALLOCATOR.set_limit(ALLOCATOR.allocated() + (4ull << 30));
  }
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(Workload::run(text));
  double per_iter = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() -
                                                             begin).count() /
                    static_cast<double>(state.iterations());
  if (state.thread_index() != 0) return;
  std::string key = std::string(name) + "/" + std::to_string(state.threads());
  if (mode == Mode::Libc) {
    baselines()[key] = per_iter;
  } else if (auto it = baselines().find(key); it != baselines().end()) {
    state.counters["overhead_pct"] = (per_iter / it->second - 1.0) * 100.0;
  }
  if (mode == Mode::Limited) (void)ALLOCATOR.set_limit(tarnwick::allocator_runtime::kUnlimited);
}

void BM_Lines_Libc(benchmark::State& s) { run_workload<Lines<LibcAllocator>>(s, "lines", Mode::Libc); }
void BM_Lines_Budget(benchmark::State& s) {
  run_workload<Lines<std::allocator>>(s, "lines", Mode::Budget);
}
void BM_Lines_Limited(benchmark::State& s) {
  run_workload<Lines<std::allocator>>(s, "lines", Mode::Limited);
}
void BM_Words_Libc(benchmark::State& s) { run_workload<Words<LibcAllocator>>(s, "words", Mode::Libc); }
void BM_Words_Budget(benchmark::State& s) {
  run_workload<Words<std::allocator>>(s, "words", Mode::Budget);
}
void BM_Words_Limited(benchmark::State& s) {
  run_workload<Words<std::allocator>>(s, "words", Mode::Limited);
}
void BM_Churn_Libc(benchmark::State& s) { run_workload<Churn<LibcAllocator>>(s, "churn", Mode::Libc); }
void BM_Churn_Budget(benchmark::State& s) {
  run_workload<Churn<std::allocator>>(s, "churn", Mode::Budget);
}
void BM_Churn_Limited(benchmark::State& s) {
  run_workload<Churn<std::allocator>>(s, "churn", Mode::Limited);
}

BENCHMARK(BM_Lines_Libc)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Lines_Budget)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Lines_Limited)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Words_Libc)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Words_Budget)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Words_Limited)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Churn_Libc)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Churn_Budget)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Churn_Limited)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
