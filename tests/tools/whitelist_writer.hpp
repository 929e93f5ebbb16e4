#pragma once
// Test generator of whitelist database files.
//
// Writes the chunked format from a list of raw SHA-1 digests: a 1,024-byte
// header of 256 little-endian chunk lengths, then each chunk's records in
// ascending order. Written from the format description on its own, so that
// it and the loader in src/whitelist check each other.
//
//   std::vector<test_tools::Sha1Record> digests = {...};
//   ASSERT_TRUE(test_tools::write_whitelist_db(dir / "QUELLOR-WHITELIST.db", digests));
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test_tools {

using Sha1Record = std::array<std::uint8_t, 20>;

// The 20 raw bytes of a 40-digit hex digest (aborts on anything else).
Sha1Record sha1_record(std::string_view hex);

// `count` distinct pseudo-random digests from `seed`, unsorted.
std::vector<Sha1Record> random_sha1_records(std::size_t count, std::uint64_t seed);

// Sorts `records` and writes the database file; false on an I/O error.
bool write_whitelist_db(const std::filesystem::path& path, std::vector<Sha1Record> records);

}  // namespace tarnwick::test_tools
