/*
 * Writes whitelist files from 20-byte digests, which come from hex text or from a seeded
 * generator. Sorting orders the records by first byte before anything else, so the sorted array is
 * already the 256 chunks laid end to end and goes out in one write after the length table.
 */
#include "tools/whitelist_writer.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tarnwick::test_tools {
namespace {

int nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

Sha1Record sha1_record(std::string_view hex) {
  if (hex.size() != 40) std::abort();
  Sha1Record out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) std::abort();
    out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
  }
  return out;
}

std::vector<Sha1Record> random_sha1_records(std::size_t count, std::uint64_t seed) {
  std::vector<Sha1Record> out(count);
  std::uint64_t state = seed;
  for (std::size_t i = 0; i < count; ++i) {
    // The last 8 bytes are the index: distinct without a check.
    for (std::size_t b = 0; b < 12; b += 8) {
      const std::uint64_t r = splitmix64(state);
      for (std::size_t j = 0; j < 8 && b + j < 12; ++j) out[i][b + j] = static_cast<std::uint8_t>(r >> (8 * j));
    }
    // Low byte first: index 258 is stored as 02 01 followed by six zeros.
    for (std::size_t j = 0; j < 8; ++j) out[i][12 + j] = static_cast<std::uint8_t>(i >> (8 * j));
  }
  return out;
}

bool write_whitelist_db(const std::filesystem::path& path, std::vector<Sha1Record> records) {
  std::sort(records.begin(), records.end());
  std::array<std::uint32_t, 256> lengths{};
  // Lengths count bytes, not records: three digests starting with 0x7F make entry 127 equal to 60.
  for (const auto& r : records) lengths[r[0]] += static_cast<std::uint32_t>(r.size());
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!f) return false;
  std::array<std::uint8_t, 1024> header{};
  for (std::size_t k = 0; k < lengths.size(); ++k) {
    for (int i = 0; i < 4; ++i) header[4 * k + i] = static_cast<std::uint8_t>(lengths[k] >> (8 * i));
  }
  if (std::fwrite(header.data(), 1, header.size(), f.get()) != header.size()) return false;
  // With no records the file is just the header of 1,024 zero bytes.
  if (!records.empty() &&
      std::fwrite(records.data(), sizeof(Sha1Record), records.size(), f.get()) != records.size()) {
    return false;
  }
  // Closing flushes buffered data, so its result decides success. release() keeps the smart
  // pointer from closing the file again.
  return std::fclose(f.release()) == 0;
}

}  // namespace tarnwick::test_tools
