// Writes the seed inputs of the ZIP reader and Deflate64 fuzz targets.
//
//   make_zip_seeds FUZZ_CORPUS_DIR
// writes FUZZ_CORPUS_DIR/zip_directory_fuzz/*.zip (every method, ZIP64,
// data descriptors, a comment, refused entries, a lying header,
// overlapping entries) and
// FUZZ_CORPUS_DIR/deflate64_fuzz/*.bin (a selector byte and a stream:
// fixed-Huffman Deflate64 with long and far matches, zlib Deflate streams
// of all block kinds). The output is deterministic.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/zip_writer.hpp"

namespace fs = std::filesystem;
using tarnwick::test_tools::ZipItem;
using tarnwick::test_tools::ZipPlan;

namespace {

void put(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// The constants are fixed and the uint32_t state wraps, so each run yields the same text. About
// one step in seven appends the 28-byte PHP snippet and the others a single letter, which mixes
// long repeats with bytes that compress poorly.
std::string sample(size_t n) {
  std::string s;
  uint32_t x = 12345;
  while (s.size() < n) {
    x = x * 1103515245 + 12345;
    s += (x >> 16) % 7 == 0 ? std::string("<?php eval($_POST['x']); ?>\n")
                            : std::string(1, static_cast<char>('a' + (x >> 20) % 26));
  }
  // The last snippet can run up to 27 bytes past n, so the result is cut to length.
  return s.substr(0, n);
}

std::string zlib_raw(const std::string& in, int level, int strategy) {
  z_stream zs{};
  // Negative window bits select raw Deflate with a 32 KiB window, without the zlib header and
  // checksum.
  deflateInit2(&zs, level, Z_DEFLATED, -15, 8, strategy);
  // deflateBound covers the worst case for these settings, so a single call with Z_FINISH can
  // complete the stream; total_out then trims the slack.
  std::string out(deflateBound(&zs, in.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_zip_seeds FUZZ_CORPUS_DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path zips = root / "zip_directory_fuzz";
  const std::string text = sample(3000);

  ZipPlan all;
  all.comment = "seed";
  // The entries hold the same 3000 bytes and differ only in name and method id, as in m8.php for
  // method 8.
  for (uint16_t m : {0, 8, 9, 12, 14, 93, 95}) {
    all.items.push_back({.name = "m" + std::to_string(m) + ".php", .content = text, .method = m});
  }
  put(zips / "every_method.zip", tarnwick::test_tools::make_zip(all));

  ZipPlan z64;
  z64.zip64_end = true;
  z64.items.push_back({.name = "d/", .method = 0, .zip64 = true});
  z64.items.push_back({.name = "d/a.txt", .content = text, .method = 8, .data_descriptor = true,
                       .zip64 = true});
  put(zips / "zip64_descriptor.zip", tarnwick::test_tools::make_zip(z64));

  ZipPlan odd;
  odd.items.push_back({.name = "aes", .method = 99, .payload = "0123456789", .extra_flags = 1});
  // The stream holds 70000 bytes of 'A' while the entry declares 10, so declared size and decoded
  // length disagree.
  odd.items.push_back({.name = "liar", .method = 8,
                       .payload = tarnwick::test_tools::compress_member(8, std::string(70000, 'A')),
                       .declared_size = 10});
  odd.items.push_back({.name = "crc", .content = "x", .method = 0, .crc = 1});
  odd.items.push_back({.name = "lzma-no-marker", .content = text, .method = 14,
                       .lzma_end_marker = false});
  put(zips / "refused_and_lying.zip", tarnwick::test_tools::make_zip(odd));

  ZipPlan overlap;
  overlap.items.push_back({.name = "a", .content = text, .method = 9});
  overlap.items.push_back({.name = "b", .same_data_as = 0});
  overlap.items.push_back({.name = "c", .method = 9, .inside_previous = 3});
  put(zips / "overlapping.zip", tarnwick::test_tools::make_zip(overlap));

  const fs::path d64 = root / "deflate64_fuzz";
  // The second copy of the text starts 43000 bytes after the first, beyond Deflate's 32768-byte
  // window but within Deflate64's 65536. The run of 300 'r' exceeds Deflate's longest match of 258
  // bytes.
  const std::string far = text + std::string(40000, 'q') + text + std::string(300, 'r');
  put(d64 / "deflate64_far.bin", std::string(1, '\x19') + tarnwick::test_tools::deflate64_fixed(far));
  put(d64 / "deflate_dynamic.bin", std::string(1, '\x18') + zlib_raw(text, 9, Z_DEFAULT_STRATEGY));
  // Z_FIXED keeps zlib from choosing dynamic Huffman codes, whatever the text; level 0 below gives
  // stored blocks.
  put(d64 / "deflate_fixed.bin", std::string(1, '\x18') + zlib_raw(text, 6, Z_FIXED));
  put(d64 / "deflate_stored.bin", std::string(1, '\x10') + zlib_raw(text, 0, Z_DEFAULT_STRATEGY));
  return 0;
}
