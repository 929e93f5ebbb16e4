// The cloud-only codec: decoding a large poll answer, compressing with the
// shared dictionary, and the bytes a submission puts on the wire per file
// with and without the dictionary.
//
// The PHP corpus: set CODEC_BENCH_TRAIN and CODEC_BENCH_MEASURE to two
// directories of PHP applications (for instance two of the Debian packages
// bench/scan_bench.sh unpacks: the dictionary is trained on the first and
// measured on the second). Without them a generated corpus stands in, made
// of two differently seeded families of PHP-like files.
#include <benchmark/benchmark.h>
#include <openssl/sha.h>
#include <stdlib.h>
#define ZDICT_STATIC_LINKING_ONLY
#include <zdict.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cloudonly/dict.hpp"
#include "cloudonly/protocol.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick::cloudonly;

// With a four-entry class cycle, four records take 4 × 7 fixed bytes plus 25 + 9 bytes of class
// names, 62 in all, so this count gives a payload of 25,000 × 62 + 5 = 1,550,005 bytes before
// framing.
constexpr size_t kPollVerdicts = 100'000;
constexpr size_t kDictCapacity = 112 * 1024;
// Training reads at most this much of the training tree.
constexpr size_t kMaxTrainBytes = 32u << 20;
constexpr uint64_t kMaxFileBytes = 5'242'880;

// Builds the payload by hand, then lets frame() wrap it: one lead byte, a 4-byte count, then per
// verdict a 4-byte id, one byte, a 2-byte length and that many class bytes. The count must equal
// the records written, and each length its class size, or the decoder loses its place.
std::string poll_resp_body() {
  std::string p(1, '\x01');
  // Appends the low n bytes of v, lowest first, whatever the host's byte order: le(100000, 4)
  // gives A0 86 01 00. Higher bytes are dropped silently, so v must fit in n bytes.
  auto le = [&](uint64_t v, int n) {
    for (int i = 0; i < n; ++i) p.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  le(kPollVerdicts, 4);
  const std::string classes[] = {"", "Php.Malware.Shell.Generic", "Js.Inject", ""};
  for (size_t i = 0; i < kPollVerdicts; ++i) {
    const std::string& c = classes[i % 4];
    le(i, 4);
    p.push_back(static_cast<char>(i % 7));
    le(c.size(), 2);
    p += c;
  }
  return frame(3, 0, p);
}

void BM_DecodePollResp(benchmark::State& state) {
  const std::string body = poll_resp_body();
  for (auto _ : state) {
    auto m = decode_frame(body);
    if (!m) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(m);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPollVerdicts));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecodePollResp)->Unit(benchmark::kMillisecond);

struct PhpFile {
  std::string path;
  std::string content;
};

// Collects the paths first and reads them in sorted order, because directory order is unspecified
// and both the training cut-off and the groups of consecutive measured files depend on it. A root
// that can't be opened yields an empty list, which sends corpus() to its generated files.
std::vector<PhpFile> read_tree(const fs::path& root, size_t max_total) {
  std::vector<PhpFile> out;
  std::vector<fs::path> paths;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    // An error from this test doesn't end the walk, since the increment that follows resets ec;
    // only a failed increment stops it, keeping the paths found so far.
    if (it->is_regular_file(ec) && it->path().extension() == ".php") paths.push_back(it->path());
  }
  std::sort(paths.begin(), paths.end());
  size_t total = 0;
  for (const fs::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string c = s.str();
    // A file that can't be opened reads as an empty string, so this test drops it too.
    if (c.empty() || c.size() > kMaxFileBytes) continue;
    total += c.size();
    out.push_back({p.string(), std::move(c)});
    // Tested after the file is added, so the file that reaches the limit is kept whole.
    if (total >= max_total) break;
  }
  return out;
}

// The same seed gives the same files on each platform, because raw mt19937 output is reduced with
// % rather than passed through a library distribution. A file has 20 to 319 lines of 2 to 9
// fragments, indented by 4, 8 or 12 spaces.
std::vector<PhpFile> generated(uint32_t seed, size_t n, const std::string& app) {
  std::mt19937 rng(seed);
  const char* words[] = {"$this->", "return ", "function ", "array(", "isset(", "=> ",
                         "$request", "self::", "foreach (", "if (!empty(", "null", "true",
                         "$config['", "']", "echo ", "htmlspecialchars(", "->get(", "new "};
  std::vector<PhpFile> out;
  for (size_t i = 0; i < n; ++i) {
    std::string s = "<?php\n/**\n * " + app + " component " + std::to_string(i) +
                    "\n * @license GPL-2.0-or-later\n */\n\nnamespace " + app + "\\Core;\n\n";
    const int lines = 20 + static_cast<int>(rng() % 300);
    for (int l = 0; l < lines; ++l) {
      s.append(4 * (1 + rng() % 3), ' ');
      const int w = 2 + static_cast<int>(rng() % 8);
      for (int k = 0; k < w; ++k) {
        s += words[rng() % std::size(words)];
        if (rng() % 3 == 0) s += "v" + std::to_string(rng() % 1000);
      }
      s += ";\n";
    }
    out.push_back({"/srv/" + app + "/src/file" + std::to_string(i) + ".php", std::move(s)});
  }
  return out;
}

// dict stays null when loading fails, so a benchmark must test it before compressing.
struct Corpus {
  std::vector<PhpFile> train;
  std::vector<PhpFile> measure;
  std::string dict_bytes;
  std::unique_ptr<LoadedDict> dict;
  std::string source;
};

// The trainer takes all samples as one buffer and finds their borders from sizes alone, so both
// are extended by the same n: a 200 KiB file adds 131,072 bytes and one entry of 131072. Returns
// an empty string when training fails.
std::string train_dict(const std::vector<PhpFile>& files) {
  std::string joined;
  std::vector<size_t> sizes;
  for (const PhpFile& f : files) {
    // Samples are cut at 128 KiB: the trainer weighs the starts of files.
    const size_t n = std::min<size_t>(f.content.size(), 128 * 1024);
    joined.append(f.content, 0, n);
    sizes.push_back(n);
  }
  // Allocated at full capacity because the trainer writes in place; the resize below cuts it to
  // the length actually produced.
  std::string dict(kDictCapacity, '\0');
  // The trainer searches its segment and d-mer sizes, at the level the
  // uploads are compressed with.
  ZDICT_fastCover_params_t params{};
  params.zParams.compressionLevel = kDictCompressionLevel;
  params.nbThreads = 4;
  const size_t n = ZDICT_optimizeTrainFromBuffer_fastCover(
      dict.data(), dict.size(), joined.data(), sizes.data(), static_cast<unsigned>(sizes.size()),
      &params);
  if (ZDICT_isError(n)) return {};
  dict.resize(n);
  return dict;
}

// Built once, on first use, and shared by the benchmarks that need it. They call it before their
// timed loops, so reading and training don't count in the results.
const Corpus& corpus() {
  static const Corpus c = [] {
    Corpus c;
    const char* train = std::getenv("CODEC_BENCH_TRAIN");
    const char* measure = std::getenv("CODEC_BENCH_MEASURE");
    if (train != nullptr && measure != nullptr) {
      c.train = read_tree(train, kMaxTrainBytes);
      c.measure = read_tree(measure, SIZE_MAX);
      c.source = std::string("trained on ") + train + ", measured on " + measure;
    }
    // One empty side replaces both, so a real tree is never paired with generated files.
    if (c.train.empty() || c.measure.empty()) {
      c.train = generated(1, 800, "Alpha");
      c.measure = generated(2, 800, "Beta");
      c.source = "generated corpus";
    }
    c.dict_bytes = train_dict(c.train);
    const fs::path path = fs::temp_directory_path() / "tw-codec-bench.dict";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load_dict opens it.
    std::ofstream(path, std::ios::binary) << c.dict_bytes;
    auto loaded = load_dict(path);
    fs::remove(path);
    if (loaded) c.dict = std::make_unique<LoadedDict>(std::move(*loaded));
    std::fprintf(stderr, "codec bench: %s; %zu training files, %zu measured files, dict %zu bytes\n",
                 c.source.c_str(), c.train.size(), c.measure.size(), c.dict_bytes.size());
    return c;
  }();
  return c;
}

void BM_CompressWithDict(benchmark::State& state) {
  const Corpus& c = corpus();
  if (!c.dict) {
    state.SkipWithError("no dictionary");
    return;
  }
  std::string blob;
  for (const PhpFile& f : c.measure) {
    blob += f.content;
    // Whole files are joined until the input reaches 8 MiB; a smaller corpus is used entirely.
    if (blob.size() >= (8u << 20)) break;
  }
  for (auto _ : state) {
    auto out = compress_with_dict(*c.dict, blob);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blob.size()));
}
BENCHMARK(BM_CompressWithDict)->Unit(benchmark::kMillisecond);

// ZSTD_compressBound covers the worst case for one-shot compression, so incompressible input still
// fits before the string is cut to its real size.
std::string compress_plain(std::string_view data) {
  std::string out(ZSTD_compressBound(data.size()), '\0');
  out.resize(ZSTD_compress(out.data(), out.size(), data.data(), data.size(),
                           kDictCompressionLevel));
  return out;
}

// Takes a copy, so sorting leaves the caller's order alone. {1, 2, 3, 10} gives 2.5, and an empty
// list gives 0.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Wire bytes per file of buffered scan submissions (frame header, then one
// zstd frame of scan id and body, real SHA-256 digests) of N consecutive
// measured files: medians over the submissions with the dictionary and
// without it (same level), the uncompressed frame for reference, and the
// median of the per-submission ratio with / without.
void BM_WireBytesPerFile(benchmark::State& state) {
  const Corpus& c = corpus();
  const size_t n = static_cast<size_t>(state.range(0));
  if (!c.dict || c.measure.size() < n) {
    state.SkipWithError("corpus too small");
    return;
  }
  std::vector<double> with, without, raw, ratio;
  const Id16 scan_id = {0x5e, 0x11, 0x9a, 0x03, 0x7c, 0xd2, 0x48, 0xb1,
                        0x0f, 0xe6, 0x21, 0x94, 0x6b, 0x3a, 0xc7, 0x58};
  // Sized once and not resized later, because the views below hold pointers to its elements.
  std::vector<Sha256> digests(c.measure.size());
  for (size_t i = 0; i < c.measure.size(); ++i) {
    const std::string& content = c.measure[i].content;
    SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(),
           digests[i].data());
  }
  for (auto _ : state) {
    with.clear();
    without.clear();
    raw.clear();
    ratio.clear();
    // Groups don't overlap and an incomplete last one is left out: 800 files at n = 64 make 12
    // submissions and leave 32 files unused.
    for (size_t first = 0; first + n <= c.measure.size(); first += n) {
      std::vector<SubmitFileView> views;
      for (size_t i = 0; i < n; ++i) {
        const PhpFile& f = c.measure[first + i];
        views.push_back({f.path, &digests[first + i], f.content.size(), f.content});
      }
      auto body = encode_scan_submit_inner_borrowed(scan_id, views);
      // Both failure checks come before the first push_back, so the four lists stay equally long
      // and "submissions" counts only groups that were encoded and compressed.
      if (!body) continue;
      const auto packed = compress_with_dict(*c.dict, *body);
      if (!packed) continue;
      const double k = static_cast<double>(n);
      const auto plain = static_cast<double>(kFrameHeaderBytes + compress_plain(*body).size());
      const auto dict = static_cast<double>(kFrameHeaderBytes + packed->size());
      with.push_back(dict / k);
      without.push_back(plain / k);
      ratio.push_back(dict / plain);
      raw.push_back(static_cast<double>(kFrameHeaderBytes + body->size()) / k);
    }
  }
  const double w = median(with), wo = median(without);
  state.counters["submissions"] = static_cast<double>(with.size());
  state.counters["dict_B_per_file"] = w;
  state.counters["plain_B_per_file"] = wo;
  state.counters["raw_B_per_file"] = median(raw);
  state.counters["median_ratio"] = median(ratio);
  // Can differ from median_ratio: sizes of 10, 30, 40 with and 20, 40, 160 without give 30 / 40 =
  // 0.75 here, but a median ratio of 0.5. The test avoids dividing by zero when no submission
  // succeeded.
  state.counters["ratio_of_medians"] = wo > 0 ? w / wo : 0;
}
// The results are sizes rather than times, so a single pass is enough.
BENCHMARK(BM_WireBytesPerFile)->Arg(1)->Arg(8)->Arg(64)->Arg(512)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
