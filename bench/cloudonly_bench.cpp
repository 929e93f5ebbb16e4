// The cloud-only client end to end: 32 MiB of 4 KiB PHP-like files, in
// submissions of 512 files, posted to the fake service program (a process
// of its own, so that only the client's memory is counted here) and polled
// to completion, buffered and streamed. Reports the content bytes per
// second and the peak heap growth of one submission over what the call
// started with.
//
// Heap accounting: this program defines the C allocation functions itself
// and forwards them to glibc's, so every allocation of the process (curl
// and zstd included) is counted by its usable size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "cloudonly/client.hpp"
#include "support/cloud_frames.hpp"
#include "support/temp_dir.hpp"
#include "utils/hex.hpp"

extern char** environ;

extern "C" {
// The replacements below must forward to these glibc entry points; calling malloc from inside
// malloc would recurse without end.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

namespace {

// Usable bytes now allocated, and the highest value seen since BM_Submit last reset it. Both are
// constant-initialised, so they are ready for allocations made before dynamic initialisation runs.
std::atomic<int64_t> g_live{0};
std::atomic<int64_t> g_peak{0};

void note_alloc(void* p) {
  if (p == nullptr) return;
  // fetch_add returns the total from before the addition, so the size is added again to get the
  // new one: with 1000 live bytes and a block of 24 usable bytes, now is 1024.
  const int64_t now = g_live.fetch_add(static_cast<int64_t>(malloc_usable_size(p))) +
                      static_cast<int64_t>(malloc_usable_size(p));
  int64_t peak = g_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak with the current value, so the loop ends once this thread has
  // stored its total or another has recorded one at least as high.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
}
void note_free(void* p) {
  if (p != nullptr) g_live.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)));
}

}  // namespace

extern "C" {
void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  note_alloc(p);
  return p;
}
void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  note_alloc(p);
  return p;
}
void* realloc(void* old, size_t n) {
  // The old size has to be read before the call, since the block may be gone afterwards. While
  // glibc moves the data, the old block is therefore not in the live count, and the peak does not
  // show both copies at once.
  note_free(old);
  void* p = __libc_realloc(old, n);
  if (p != nullptr) {
    note_alloc(p);
  } else if (old != nullptr && n != 0) {
    note_alloc(old);  // the old block stays
  }
  return p;
}
void free(void* p) {
  // Must come before the real free, because the usable size can only be asked of a block that is
  // still allocated.
  note_free(p);
  __libc_free(p);
}
int posix_memalign(void** out, size_t align, size_t n) {
  void* p = __libc_memalign(align, n);
  // Failure is reported through the return value, and the caller's pointer is left untouched.
  if (p == nullptr) return ENOMEM;
  note_alloc(p);
  *out = p;
  return 0;
}
void* aligned_alloc(size_t align, size_t n) {
  void* p = __libc_memalign(align, n);
  note_alloc(p);
  return p;
}
void* memalign(size_t align, size_t n) {
  void* p = __libc_memalign(align, n);
  note_alloc(p);
  return p;
}
}

namespace {

namespace fs = std::filesystem;
namespace cloudonly = tarnwick::cloudonly;
namespace ts = tarnwick::test_support;
using namespace std::chrono_literals;

constexpr size_t kFileBytes = 4096;
constexpr size_t kTotalBytes = 32u << 20;
// 32 MiB in 4 KiB files is 8192 files, which makes 16 full submissions per iteration.
constexpr size_t kPerSubmission = 512;

std::vector<cloudonly::batch::CandidateFile> make_files() {
  std::mt19937 rng(77);
  const char* words[] = {"$user", "$post", "get_option(", "wp_enqueue_script(", "esc_html(",
                         "array(", "return", "function", "isset(", "$_GET['page']", "=>", ";"};
  std::vector<cloudonly::batch::CandidateFile> out;
  for (size_t i = 0; i < kTotalBytes / kFileBytes; ++i) {
    cloudonly::batch::CandidateFile f;
    f.path = "/home/u" + std::to_string(i % 40) + "/public_html/wp-content/plugins/p/f" +
             std::to_string(i) + ".php";
    std::string s = "<?php\n";
    while (s.size() < kFileBytes) {
      s += words[rng() % 12];
      s += (rng() % 7 == 0) ? "\n" : " ";
      if (rng() % 11 == 0) s += std::to_string(rng());
    }
    s.resize(kFileBytes);
    f.content = std::move(s);
    for (auto& b : f.sha256) b = static_cast<uint8_t>(rng());
    f.size = f.content.size();
    out.push_back(std::move(f));
  }
  return out;
}

// The script is JSON, whose strings must be valid UTF-8, so binary response frames travel as
// hexadecimal text.
std::string hex_of(const std::string& bytes) {
  return tarnwick::utils::hex::encode(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The fake service program: every submission accepted, every poll complete.
class FakeProgram {
 public:
  explicit FakeProgram(const fs::path& dir) {
    const cloudonly::Id16 job{7};
    const auto rule = [](const char* method, const char* path, const std::string& body) {
      return nlohmann::json{{"method", method},
                            {"path", path},
                            {"actions", nlohmann::json::array({{{"body_hex", hex_of(body)}}})}};
    };
    // The poll answer is Complete but carries no verdicts, so every submitted file ends up
    // unresolved; BM_Submit relies on this to recognise success.
    const nlohmann::json script = {
        {"rules",
         {rule("POST", "/api/v2/jobs", ts::submit_resp_frame(job, kPerSubmission)),
          rule("GET", "/api/v2/jobs/", ts::poll_resp_frame(cloudonly::JobState::Complete, {}))}}};
    // The temporary stream is closed at the end of this statement, so the script is fully written
    // before the program starts.
    std::ofstream(dir / "script.json") << script.dump();
    const std::string port_file = (dir / "port").string();
    std::vector<std::string> args = {TARNWICK_FAKE_CLOUD, "--script", (dir / "script.json").string(),
                                     "--port-file", port_file};
    // posix_spawn wants a null-terminated array of mutable pointers. They point into the strings
    // of args, which must stay alive and unchanged until the call returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Zero marks a program that was not started; running() and the destructor both test for it.
    if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    // Waits for the port file to appear, at most 500 rounds of 10 ms, about 5 seconds. If no port
    // can be read, port_ stays empty and running() is false.
    for (int i = 0; i < 500 && !fs::exists(port_file); ++i) std::this_thread::sleep_for(10ms);
    std::ifstream in(port_file);
    in >> port_;
  }
  ~FakeProgram() {
    // The guard matters: kill with a pid of 0 would signal the benchmark's own process group.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // Waiting reaps the child and ensures it has exited before the destructor returns.
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + port_; }
  [[nodiscard]] bool running() const { return pid_ > 0 && !port_.empty(); }

 private:
  pid_t pid_ = 0;
  std::string port_;
};

void BM_Submit(benchmark::State& state) {
  const bool streamed = state.range(0) != 0;
  ts::TempDir dir;
  // Declared after dir, so it is destroyed first: the program has stopped before its directory is
  // removed.
  FakeProgram fake(dir.path());
  if (!fake.running()) {
    state.SkipWithError("fake service did not start");
    return;
  }
  auto dict =
      std::make_shared<const cloudonly::LoadedDict>(ts::write_and_load_dict(dir.path() / "dict"));
  cloudonly::CloudOnlyConfig config;
  config.endpoint = fake.url();
  config.server_id = "bench";
  config.poll_floor = 1ms;
  auto client = cloudonly::CloudOnlyClient::with_breaker(
      config, dict, std::make_shared<cloudonly::BreakerState>());
  if (!client) {
    state.SkipWithError("client not built");
    return;
  }
  client->set_stream_state(std::make_shared<cloudonly::StreamState>(streamed));
  const auto files = make_files();
  const std::function<bool()> never = [] { return false; };
  int64_t growth = 0;
  for (auto _ : state) {
    cloudonly::ScanHandle scan(cloudonly::ScanId{1});
    for (size_t first = 0; first < files.size(); first += kPerSubmission) {
      const std::span<const cloudonly::batch::CandidateFile> part(
          files.data() + first, std::min(kPerSubmission, files.size() - first));
      // The baseline already holds the files, the dictionary and the idle client. Resetting the
      // peak to it before each submission leaves only what this call adds, and growth keeps the
      // largest such figure over all submissions.
      const int64_t base = g_live.load();
      g_peak.store(base);
      const auto deadline = client->clock().monotonic() + std::chrono::seconds(60);
      const auto out = client->submit_and_poll_interruptible(scan, part, deadline, never);
      growth = std::max(growth, g_peak.load() - base);
      // Since the fake returns no verdicts, a good submission hands back all its files as
      // unresolved and sets no stop; any other count means that something failed on the way.
      if (out.stop || out.unresolved.size() != part.size()) {
        state.SkipWithError("submission failed");
        return;
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotalBytes));
  state.counters["peak_heap_growth_KiB"] = static_cast<double>(growth) / 1024.0;
}
// The ceiling the network path is measured against: the same content,
// encoded and compressed with the dictionary, nothing sent.
void BM_CompressOnly(benchmark::State& state) {
  ts::TempDir dir;
  const auto dict = ts::write_and_load_dict(dir.path() / "dict");
  const auto files = make_files();
  for (auto _ : state) {
    for (size_t first = 0; first < files.size(); first += kPerSubmission) {
      // Each group of 512 files becomes one buffer of 2 MiB of content plus the paths. Joining
      // them is inside the timed loop, so the figure includes that copying as well as the
      // compression.
      std::string plain;
      for (size_t i = first; i < std::min(first + kPerSubmission, files.size()); ++i) {
        plain += files[i].path.native();
        plain += files[i].content;
      }
      auto packed = cloudonly::compress_with_dict(dict, plain);
      benchmark::DoNotOptimize(packed);
    }
  }
  // Counts content bytes only, as BM_Submit does, so the two rates can be compared directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotalBytes));
}
BENCHMARK(BM_CompressOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Submit)->Arg(0)->Arg(1)->ArgName("streamed")->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
