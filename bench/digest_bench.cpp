// Throughput of the one-pass SHA-256 + SHA-1 file digest and of the
// normalised SHA-1 used for whitelist lookups.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "utils/digest.hpp"

namespace {

using namespace tarnwick::utils;

void BM_StreamSha256Sha1(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  // The process id keeps runs at the same time from sharing a file.
  const auto path =
      std::filesystem::temp_directory_path() / ("tw-digest-bench-" + std::to_string(::getpid()));
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
  for (auto _ : state) {
    // The descriptor is handed over with the UniqueFd, so each pass opens the file again and
    // starts at offset 0; the cost of opening is part of the measured time.
    auto r = stream_sha256_sha1(UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)));
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
  std::filesystem::remove(path);
}
BENCHMARK(BM_StreamSha256Sha1)->Arg(4 << 10)->Arg(1 << 20)->Arg(16 << 20);

void BM_Sha1Normalized(benchmark::State& state) {
  // Whole 19-byte lines are added until the requested size is reached, so 65,536 becomes 3,450
  // lines or 65,550 bytes. The rate below therefore uses text.size().
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += "<?php echo $a; ?>\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(sha1_normalized(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Sha1Normalized)->Arg(64 << 10)->Arg(1 << 20);

}  // namespace
