#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "allocator_runtime/allocator_runtime.hpp"
#include "support/log_lines.hpp"
#include "tools/whitelist_writer.hpp"
#include "utils/hex.hpp"
#include "utils/sys.hpp"
#include "whitelist/temp_tree.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist {
namespace {

using testing::TempTree;

std::string digest(std::uint8_t first, std::uint8_t fill, std::uint8_t last) {
  std::string d(20, static_cast<char>(fill));
  d.front() = static_cast<char>(first);
  d.back() = static_cast<char>(last);
  return d;
}

std::string hex_of(std::string_view bytes) {
  return utils::hex::encode(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void put_le32(std::string& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
}

// The database file of `chunks` (chunk k at index k, missing ones empty).
std::string db_bytes(const std::vector<std::string>& chunks) {
  std::string header(kHeaderBytes, '\0');
  std::string body;
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    put_le32(header, 4 * k, static_cast<std::uint32_t>(chunks[k].size()));
    body += chunks[k];
  }
  return header + body;
}

TEST(WhitelistDb, LookupsInAGeneratedDatabase) {
  // Chunk 0x3c holds three sorted records; chunk 0x05 holds 19 bytes (one
  // record short by a byte); chunk 0x07 holds 45 bytes (two records and a
  // partial third).
  const std::string a = digest(0x3c, 0x11, 0x01), b = digest(0x3c, 0x11, 0x02),
                    c = digest(0x3c, 0xa0, 0xff);
  const std::string short_rec = digest(0x05, 0x42, 0x42);
  const std::string p = digest(0x07, 0x10, 0x00), q = digest(0x07, 0x20, 0x00);
  const std::string tail = digest(0x07, 0x30, 0x00).substr(0, 5);
  std::vector<std::string> chunks(256);
  chunks[0x3c] = a + b + c;
  chunks[0x05] = short_rec.substr(0, 19);
  chunks[0x07] = p + q + tail;
  TempTree tree;
  const std::string trailing = "bytes after chunk 255";
  const std::string file = db_bytes(chunks) + trailing;
  const auto db = WhitelistDb::load(tree.write("QUELLOR-WHITELIST.db", file));
  ASSERT_TRUE(db.has_value()) << db.error().full();
  EXPECT_EQ(db->known_files(), (file.size() - kHeaderBytes) / kRecordBytes);

  struct Case {
    std::string text;
    bool found;
  };
  const Case cases[] = {
      {hex_of(a), true},
      {hex_of(b), true},
      {upper(hex_of(c)), true},
      {hex_of(p), true},
      {upper(hex_of(q)), true},
      // Absent digests below, between and above the records of a chunk.
      {hex_of(digest(0x3c, 0x00, 0x00)), false},
      {hex_of(digest(0x3c, 0x11, 0x03)), false},
      {hex_of(digest(0x3c, 0xff, 0xff)), false},
      // The partial records are never matched.
      {hex_of(short_rec), false},
      {hex_of(digest(0x05, 0x42, 0x00)), false},
      {hex_of(tail + std::string(15, '\0')), false},
      // An empty chunk.
      {hex_of(digest(0x99, 0x11, 0x01)), false},
      // Texts that are not 20 bytes of hex.
      {hex_of(a).substr(0, 39), false},
      {hex_of(a).substr(0, 38), false},
      {hex_of(a).substr(0, 39) + "g", false},
      {hex_of(a) + std::string(24, '0'), false},
      {"", false},
  };
  for (const auto& tc : cases) EXPECT_EQ(db->contains(tc.text), tc.found) << tc.text;
}

TEST(WhitelistDb, HeaderOfZerosLoadsEmpty) {
  TempTree tree;
  const auto db = WhitelistDb::load(tree.write("w.db", std::string(kHeaderBytes, '\0')));
  ASSERT_TRUE(db.has_value()) << db.error().full();
  EXPECT_EQ(db->known_files(), 0u);
  EXPECT_FALSE(db->contains(std::string(40, '0')));
  EXPECT_FALSE(db->contains(std::string(40, 'f')));
}

TEST(WhitelistDb, LoadErrorsNameTheirPart) {
  std::vector<std::string> chunks(256);
  for (std::size_t k = 0; k < 10; ++k) chunks[k] = digest(static_cast<std::uint8_t>(k), 1, 1);
  const std::string full = db_bytes(chunks);
  std::string claims_4gib(2048, '\0');
  put_le32(claims_4gib, 0, 0xFFFFFFFFu);

  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"ends inside chunk 7", full.substr(0, kHeaderBytes + 7 * 20 + 11),
       "Failed to read whitelist chunk 7"},
      {"ends before chunk 7", full.substr(0, kHeaderBytes + 7 * 20), "Failed to read whitelist chunk 7"},
      {"100 bytes", std::string(100, '\0'), "Failed to read whitelist header"},
      {"1023 bytes", std::string(1023, '\0'), "Failed to read whitelist header"},
      {"header claims 4 GiB", claims_4gib, "Failed to read whitelist chunk 0"},
  };
  for (const auto& tc : cases) {
    TempTree tree;
    const std::string path = tree.write("w.db", tc.bytes);
    const auto db = WhitelistDb::load(path);
    ASSERT_FALSE(db.has_value()) << tc.name;
    EXPECT_EQ(db.error().message(), tc.message) << tc.name;
    EXPECT_EQ(db.error().chain().back(), "failed to fill whole buffer") << tc.name;

    test_support::LogLines logs;
    EXPECT_FALSE(OptionalWhitelist::load_if_exists(path).has_value()) << tc.name;
    EXPECT_TRUE(logs.has("Could not load whitelist from \"" + path + "\": " + tc.message)) << logs.all();
  }
}

TEST(WhitelistDb, MissingFileAndDirectory) {
  TempTree tree;
  const std::string missing = tree.at("none.db");
  const auto db = WhitelistDb::load(missing);
  ASSERT_FALSE(db.has_value());
  EXPECT_EQ(db.error().message(), "Failed to open whitelist database: \"" + missing + "\"");
  EXPECT_EQ(db.error().chain().back(), "No such file or directory (os error 2)");
  // A directory is no database: refused at open.
  const std::string d = tree.mkdir("d");
  const auto dir = WhitelistDb::load(d);
  ASSERT_FALSE(dir.has_value());
  EXPECT_EQ(dir.error().message(), "Failed to open whitelist database: \"" + d + "\"");
  EXPECT_EQ(dir.error().chain().back(), "not a regular file");
}

// A read that fails (not a short file) names the chunk and keeps the
// system's error as the cause.
TEST(WhitelistDb, ReadFailureNamesTheChunk) {
  std::vector<std::string> chunks(256);
  chunks[3] = digest(3, 1, 1);
  TempTree tree;
  const std::string path = tree.write("w.db", db_bytes(chunks));
  int reads = 0;
  utils::sys::ScopedFaults faults([&](utils::sys::Call call) -> std::optional<utils::sys::Fault> {
    if (call != utils::sys::Call::Read || ++reads == 1) return std::nullopt;  // header read passes
    return utils::sys::Fault{EIO};
  });
  const auto db = WhitelistDb::load(path);
  ASSERT_FALSE(db.has_value());
  EXPECT_EQ(db.error().message(), "Failed to read whitelist chunk 3");
  EXPECT_EQ(db.error().chain().back(), "Input/output error (os error 5)");
}

TEST(WhitelistDb, LoadIfExistsKeepsTheDatabaseAndLogsTheCount) {
  std::vector<std::string> chunks(256);
  const std::string a = digest(0xab, 0x01, 0x02);
  chunks[0xab] = a;
  TempTree tree;
  const std::string path = tree.write("w.db", db_bytes(chunks));
  test_support::LogLines logs;
  const auto wl = OptionalWhitelist::load_if_exists(path);
  ASSERT_TRUE(wl.has_value());
  EXPECT_TRUE(wl.get()->contains(hex_of(a)));
  EXPECT_TRUE(logs.has("Loaded 1 known files from \"" + path + "\"")) << logs.all();
}

// A header that claims far more than the file holds must fail before the
// loader reserves the claimed size: with the budget cut to 1 MiB above what
// is in use, a loader that allocated first would end in the out-of-memory
// exit (status 7) instead of returning its error.
TEST(WhitelistDbDeathTest, OversizedChunkClaimFailsWithinTheBudget) {
  TempTree tree;
  std::string bytes(2048, '\0');
  put_le32(bytes, 0, 0xFFFFFFFFu);
  const std::string path = tree.write("w.db", bytes);
  EXPECT_EXIT(
      {
        using allocator_runtime::ALLOCATOR;
        ALLOCATOR.release_thread_reserve();
        (void)ALLOCATOR.set_limit(ALLOCATOR.allocated() + (1u << 20));
        const auto db = WhitelistDb::load(path);
        const bool ok = !db && db.error().message() == "Failed to read whitelist chunk 0";
        ::_exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A database large enough for the per-chunk bucket index to be in use
// answers as a search over whole chunks: every held digest is found, and
// digests next to held ones (same bucket, one bit off at the end) are not.
TEST(WhitelistDb, LargeDatabaseAgreesWithAPlainSet) {
  auto held = test_tools::random_sha1_records(200'000, 7);
  TempTree tree;
  ASSERT_TRUE(test_tools::write_whitelist_db(tree.at("w.db"), held));
  const auto db = WhitelistDb::load(tree.at("w.db"));
  ASSERT_TRUE(db.has_value()) << db.error().full();
  const std::set<test_tools::Sha1Record> set(held.begin(), held.end());
  for (std::size_t i = 0; i < held.size(); i += 13) {
    ASSERT_TRUE(db->contains(hex_of(std::string_view(reinterpret_cast<const char*>(held[i].data()), 20))));
    for (std::uint8_t flip : {0x01, 0x80}) {
      auto near = held[i];
      near[19] ^= flip;
      const std::string_view bytes(reinterpret_cast<const char*>(near.data()), 20);
      ASSERT_EQ(db->contains(hex_of(bytes)), set.contains(near)) << hex_of(bytes);
    }
  }
  // Records out of order within their chunks may hide held digests, but a
  // lookup still only ever matches a record of its own chunk: digests that
  // are not in the file are never found (and the sanitizer build checks
  // that no lookup reads outside its chunk).
  std::string bytes;
  {
    std::ifstream in(tree.at("w.db"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::reverse(bytes.begin() + kHeaderBytes, bytes.end());
  const auto scrambled = WhitelistDb::load(tree.write("s.db", bytes));
  ASSERT_TRUE(scrambled.has_value());
  for (const auto& r : test_tools::random_sha1_records(20'000, 99)) {
    const std::string_view absent(reinterpret_cast<const char*>(r.data()), 20);
    ASSERT_FALSE(scrambled->contains(hex_of(absent))) << hex_of(absent);
  }
}

TEST(WhitelistDb, FromDigestsMatchesTheLoadedForm) {
  const std::string a = digest(0x00, 0x10, 0x01), b = digest(0xff, 0x10, 0x02),
                    c = digest(0x00, 0x0f, 0x03);
  const auto db = WhitelistDb::from_digests({hex_of(a), upper(hex_of(b)), hex_of(c), hex_of(a), "xyz"});
  EXPECT_EQ(db.known_files(), 3u);
  EXPECT_TRUE(db.contains(hex_of(a)));
  EXPECT_TRUE(db.contains(hex_of(b)));
  EXPECT_TRUE(db.contains(hex_of(c)));
  EXPECT_FALSE(db.contains(hex_of(digest(0x00, 0x10, 0x02))));
}

}  // namespace
}  // namespace tarnwick::whitelist
