// ZIP archive scanning: entries per second through a fake scanner, the
// Deflate64 inflater's throughput, and the peak resident memory while
// members of every compressing method that inflate to 1 GiB are read
// (cut at the 1 MiB cap + 1 byte).
//
//   zip_bench --benchmark_filter=Entries|Deflate64
//   zip_bench --benchmark_filter=GiB     (alone, so the peak is its own)
#include <fcntl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <malloc.h>
#include <unistd.h>

#include "archive/archive.hpp"
#include "scanner/file_gate.hpp"
#include "tools/zip_writer.hpp"

namespace {

namespace fs = std::filesystem;
using tarnwick::archive::ArchiveLimits;
using tarnwick::archive::ZipArchiveScanner;

// Stands in for the real scanner so that the timings cover archive reading and unpacking rather
// than detection. It opens real files but reports no findings for the content it is given.
class NullScanner final : public tarnwick::archive::ScannerPort {
 public:
  std::string db_version() const override { return "bench"; }
  uint64_t max_scan_size() const override { return 1'048'576; }
  void reload_ignore_hashes() const override {}
  tarnwick::utils::Result<tarnwick::scanner::finder::OpenedFile> open_file(
      const std::string& path) const override {
    // O_NONBLOCK keeps the open from hanging if the path names a FIFO. The descriptor is owned
    // from here on and handed over to the gate.
    tarnwick::utils::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return tarnwick::scanner::FileGate::adopt(std::move(fd), path);
  }
  tarnwick::scanner::FileScanResult scan_content(std::string_view content, std::string_view,
                                                 std::string_view) const override {
    benchmark::DoNotOptimize(content.data());
    // An optional with no value, which is distinct from an optional holding an empty vector.
    return std::optional<std::vector<tarnwick::scanner::Detection>>();
  }
  tarnwick::utils::Result<tarnwick::scanner::ScanResult> scan_files_with_interrupt_cloud_mode(
      const std::vector<std::string>&, const std::function<bool()>&, uint8_t,
      std::optional<uint64_t>, const tarnwick::scanner::FileListOpener*) const override {
    return tarnwick::scanner::ScanResult{};
  }
};

// The directory is made on the first call and carries the process id, so concurrent runs do not
// share files. The exit handler rebuilds the path because std::atexit takes a plain function
// pointer, which rules out a capturing lambda.
fs::path bench_dir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("tw_zip_bench_" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("tw_zip_bench_" + std::to_string(::getpid()))); });
    return d;
  }();
  return dir;
}

std::string write(const std::string& name, const std::string& bytes) {
  const fs::path p = bench_dir() / name;
  // The temporary stream closes at the end of this statement, so the bytes are flushed before the
  // path reaches a reader.
  std::ofstream(p, std::ios::binary) << bytes;
  return p.string();
}

// Repeatable filler: the same seed gives the same text, since the generator is plain 32-bit
// arithmetic that wraps. The last line is usually cut short to reach exactly n bytes.
std::string php_like(size_t n, uint32_t seed) {
  std::string s;
  uint32_t x = seed;
  while (s.size() < n) {
    x = x * 1664525 + 1013904223;
    s += "<?php $v" + std::to_string(x % 5000) + " = base64_decode('" +
         std::to_string(x) + "'); echo $v; ?>\n";
  }
  s.resize(n);
  return s;
}

void BM_Entries100x4KiBDeflate(benchmark::State& state) {
  tarnwick::test_tools::ZipPlan plan;
  for (int i = 0; i < 100; ++i) {
    plan.items.push_back({.name = "site/f" + std::to_string(i) + ".php",
                          .content = php_like(4096, static_cast<uint32_t>(i)),
                          .method = 8});
  }
  const std::string path = write("entries.zip", tarnwick::test_tools::make_zip(plan));
  const ZipArchiveScanner scanner(std::make_shared<NullScanner>(), ArchiveLimits{});
  for (auto _ : state) {
    auto r = scanner.scan_with_content_cap(path, std::nullopt);
    // Requiring all 100 members keeps a partial scan from passing as a fast one.
    if (!r || !*r || (*r)->scanned_files != 100) state.SkipWithError("scan failed");
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Entries100x4KiBDeflate)->Unit(benchmark::kMicrosecond);

void BM_Deflate64Inflate(benchmark::State& state) {
  std::string content;
  // 64 pieces of 256 KiB make 16 MiB. The eight seeds repeat every 2 MiB, well beyond Deflate64's
  // 64 KiB window, so the repeats cannot be coded as matches to the earlier copy.
  for (int i = 0; i < 64; ++i) content += php_like(256 * 1024, static_cast<uint32_t>(i % 8));
  const std::string stream = tarnwick::test_tools::deflate64_fixed(content);
  std::string out;
  for (auto _ : state) {
    out.clear();
    tarnwick::archive::MemorySource src(stream);
    auto r = tarnwick::archive::inflate_stream(src, tarnwick::archive::DeflateVariant::Deflate64,
                                               out, SIZE_MAX);
    if (!r || out.size() != content.size()) state.SkipWithError("inflate failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(content.size()));
  state.counters["ratio"] = static_cast<double>(content.size()) / static_cast<double>(stream.size());
}
BENCHMARK(BM_Deflate64Inflate)->Unit(benchmark::kMillisecond);

// Hostile input: a stream of minimal non-final dynamic blocks, each with an
// end-of-block code of 15 bits and nothing else (about 14 bytes a block),
// then an empty final block. Work must stay linear in the input.
std::string tiny_dynamic_blocks(size_t count) {
  std::string out;
  uint64_t acc = 0;
  unsigned n = 0;
  // Packs fields lowest bit first, as Deflate does. Fewer than 8 bits are left in acc between
  // calls, so even a 15-bit field never overflows it.
  auto bits = [&](uint32_t v, unsigned k) {
    acc |= uint64_t{v} << n;
    n += k;
    while (n >= 8) {
      out.push_back(static_cast<char>(acc));
      acc >>= 8;
      n -= 8;
    }
  };
  // Huffman codes go out highest bit first, so they are reversed before packing: code(2, 2) turns
  // binary 10 into 01, and the stream then carries 1 followed by 0.
  auto code = [&](uint32_t c, unsigned len) {
    uint32_t r = 0;
    for (unsigned i = 0; i < len; ++i) r |= ((c >> i) & 1) << (len - 1 - i);
    bits(r, len);
  };
  // Code-length code: symbols 0, 15 and 18 with 2 bits (codes 00, 01, 10).
  const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  // One block takes 3 header bits, 14 for the counts, 57 for the code-length code, 18 for the two
  // zero runs, 4 for the last two lengths and 15 for its symbol: 111 bits.
  for (size_t b = 0; b < count; ++b) {
    bits(0, 1);
    bits(2, 2);
    bits(0, 5);   // 257 literal/length codes
    bits(0, 5);   // 1 distance code
    bits(15, 4);  // 19 code-length codes
    for (int sym : order) bits(sym == 0 || sym == 15 || sym == 18 ? 2 : 0, 3);
    code(2, 2);
    // Symbol 18 repeats a zero length 11 times plus its 7-bit extra value, so 127 gives 138 and
    // 107 gives 118.
    bits(127, 7);  // 138 zeros
    code(2, 2);
    bits(107, 7);  // 118 zeros: 256 in all
    code(1, 2);    // end of block: 15 bits
    code(0, 2);    // the distance code unused
    code(0, 15);   // the block's only symbol
  }
  // The closing block is final and uses the fixed codes, where end of block is seven zero bits.
  bits(1, 1);
  bits(1, 2);
  code(0, 7);
  // Pads the last partial byte. With 70,000 blocks the total is 7,770,010 bits, so 2 bits remain,
  // 6 are added and the stream is 971,252 bytes.
  if (n > 0) bits(0, 8 - n);
  return out;
}

void BM_Deflate64TinyDynamicBlocks(benchmark::State& state) {
  const std::string stream = tiny_dynamic_blocks(70'000);
  for (auto _ : state) {
    std::string out;
    tarnwick::archive::MemorySource src(stream);
    auto r = tarnwick::archive::inflate_stream(src, tarnwick::archive::DeflateVariant::Deflate64,
                                               out, 1 << 20);
    if (!r || !out.empty()) state.SkipWithError("inflate failed");
  }
  // Counts compressed input, because these blocks produce no output to measure.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_Deflate64TinyDynamicBlocks)->Unit(benchmark::kMillisecond);

// Peak resident set (VmHWM) in bytes.
double peak_rss() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // The kernel reports this value in kB; std::stod skips the leading blanks and stops before the
    // unit. "VmHWM: 2048 kB" gives 2,097,152.
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
  }
  return 0;
}

void BM_GiBMembersCutAtCap(benchmark::State& state) {
  constexpr uint64_t kGiB = 1ull << 30;
  static const std::string path = [] {
    const uint16_t methods[] = {8, 9, 12, 14, 93, 95};
    std::vector<std::future<std::string>> parts;
    for (uint16_t m : methods) {
      // Each member is generated on its own thread; the futures are collected in the order of
      // methods, so payloads and method numbers stay paired.
      parts.push_back(std::async(std::launch::async,
                                 [m] { return tarnwick::test_tools::zero_member(m, kGiB); }));
    }
    tarnwick::test_tools::ZipPlan plan;
    for (size_t k = 0; k < std::size(methods); ++k) {
      // Flag value 2 sets bit 1, which for method 14 (LZMA) says the stream ends with an end
      // marker.
      plan.items.push_back({.name = "bomb" + std::to_string(methods[k]) + ".php",
                            .method = methods[k],
                            .payload = parts[k].get(),
                            .declared_size = kGiB,
                            .extra_flags = static_cast<uint16_t>(methods[k] == 14 ? 2 : 0)});
    }
    return write("bombs.zip", tarnwick::test_tools::make_zip(plan));
  }();
  // Forget the generators' peak: measure the reads alone.
  ::malloc_trim(0);
  // Writing 5 resets the peak to the current resident size, so the heap has to be trimmed first.
  std::ofstream("/proc/self/clear_refs") << "5";
  const ZipArchiveScanner scanner(std::make_shared<NullScanner>(), ArchiveLimits{});
  for (auto _ : state) {
    auto r = scanner.scan_with_content_cap(path, 1'048'576);
    // A member cut at the cap must still count as scanned and leave no error.
    if (!r || !*r || (*r)->scanned_files != 6 || !(*r)->errors.empty()) {
      state.SkipWithError("scan failed");
    }
  }
  state.counters["peak_rss_MiB"] = peak_rss() / 1048576.0;
}
BENCHMARK(BM_GiBMembersCutAtCap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
