// Keys and records: the on-disk layout other scans' stores rely on.
#include <gtest/gtest.h>

#include <cstring>

#include "rapidscan/rapidscan.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::rapidscan {
namespace {

TEST(ComputeKey, KnownVectors) {
  struct Case {
    std::string path;
    uint64_t inode;
    int64_t key;
  };
  const std::vector<Case> cases = {
      {"", 0, 5381'000000000},                      // h = 5381, then nine zeros
      {"/a", 45, 5861557'000000045},                // h = 5861557
      {"", 1'234'567'890'123, 5381'567890123},      // only the last 9 digits of the inode
      {"", 1'000'000'000, 5381'000000000},          // inode mod 10^9 is 0
      {"", 7, 5381'000000007},
      {"", 999'999'999, 5381'999999999},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(key::compute_key(c.path, c.inode), c.key) << '"' << c.path << "\" " << c.inode;
  }
}

TEST(ComputeKey, HashWrapsAtTwoToTheThirtyFirst) {
  // A long path pushes h past 2^31 many times; the key stays in range and
  // its leading part is below 2^31.
  const std::string path(4096, 'z');
  const int64_t k = key::compute_key(path, 123);
  ASSERT_GT(k, 0);
  EXPECT_EQ(k % 1'000'000'000, 123);
  EXPECT_LT(k / 1'000'000'000, int64_t{1} << 31);
}

TEST(ComputeKey, MatchesTheByteByByteHashOverVariedPaths) {
  // The hash folded the plain way, one byte at a time and reduced at every
  // step, over paths of every length modulo 4, high bytes and long runs.
  const auto plain = [](std::string_view path, uint64_t inode) {
    uint64_t h = 5381;
    for (const char c : path) h = (h * 33 + static_cast<unsigned char>(c)) % (1ull << 31);
    return static_cast<int64_t>(h * 1'000'000'000ull + inode % 1'000'000'000ull);
  };
  std::vector<std::string> paths = {"/", "/a", "/ab", "/abc", "/abcd", "/home/u/public_html/x.php",
                                    "/home/\xc3\xa9t\xc3\xa9/caf\xc3\xa9.php",
                                    std::string(1021, '\xff').replace(0, 5, "/home"),
                                    std::string(4099, '~')};
  for (size_t n = 0; n < 40; ++n) paths.push_back(std::string(n, static_cast<char>('a' + n % 26)));
  for (const std::string& p : paths) {
    if (!utils::is_valid_utf8(p)) continue;  // the lossy text is covered below
    for (const uint64_t inode : {0ull, 45ull, 1'234'567'890'123ull}) {
      EXPECT_EQ(key::compute_key(p, inode), plain(p, inode)) << p.size() << " bytes, " << inode;
    }
  }
  const std::string bad = std::string(1021, '\xff').replace(0, 5, "/home");
  EXPECT_EQ(key::compute_key(bad, 3), plain(utils::utf8_lossy(bad), 3));
}

TEST(ComputeKey, PathHashAndInodeNeverSlideIntoEachOther) {
  // The two paths hash to h = 2051051791 and h = 205105179: written one
  // after the other with inodes 5 and 15, both would read 20510517915, and
  // one file would be answered with the other's verdict.
  struct Pair {
    std::string a;
    uint64_t inode_a;
    std::string b;
    uint64_t inode_b;
  };
  const std::vector<Pair> pairs = {
      {"/srv/www/bty9nkf.php", 5, "/srv/www/ba0.php", 15},
      {"/srv/www/bty9nkf.php", 1'000'000'005, "/srv/www/ba0.php", 15},
  };
  for (const auto& p : pairs) {
    EXPECT_NE(key::compute_key(p.a, p.inode_a), key::compute_key(p.b, p.inode_b))
        << p.a << " " << p.inode_a;
  }
  // Fields are recovered from the key alone, so no two pairs share one.
  for (const uint64_t inode : {0ull, 5ull, 15ull, 999'999'999ull}) {
    const int64_t k = key::compute_key("/srv/www/ba0.php", inode);
    EXPECT_EQ(k / 1'000'000'000, 205105179);
    EXPECT_EQ(static_cast<uint64_t>(k % 1'000'000'000), inode);
  }
}

TEST(ComputeKey, InvalidUtf8HashesAsItsReplacement) {
  EXPECT_EQ(key::compute_key("/x/\xff.php", 9), key::compute_key("/x/\xEF\xBF\xBD.php", 9));
  EXPECT_NE(key::compute_key("/x/\xff.php", 9), key::compute_key("/x/.php", 9));
}

TEST(ComputeKey, StoredLittleEndian) {
  const auto bytes = key::key_bytes(key::compute_key("/a", 45));
  // 5861557000000045 = 0x0014D30E16D0D22D
  const std::array<unsigned char, 8> want = {0x2d, 0xd2, 0xd0, 0x16, 0x0e, 0xd3, 0x14, 0x00};
  EXPECT_EQ(std::memcmp(bytes.data(), want.data(), 8), 0);
}

RapidScanRecord sample_record() {
  RapidScanRecord r;
  r.scanned_ts = 0x0102030405060708;
  r.verdict = Verdict::RX_SUSPICIOUS;
  for (size_t i = 0; i < r.sha256.size(); ++i) r.sha256[i] = static_cast<uint8_t>(0xa0 + i);
  r.sig_id = RapidScanRecord::sig_field("abc");
  r.snippet = "snip";
  return r;
}

TEST(RapidScanRecord, SerializedLayout) {
  const std::string bytes = sample_record().serialize();
  ASSERT_EQ(bytes.size(), 55u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  EXPECT_EQ(bytes[8], 8);
  EXPECT_EQ(static_cast<uint8_t>(bytes[9]), 0xa0);
  EXPECT_EQ(static_cast<uint8_t>(bytes[40]), 0xa0 + 31);
  EXPECT_EQ(bytes.substr(41, 10), std::string("abc\0\0\0\0\0\0\0", 10));
  EXPECT_EQ(bytes.substr(51), "snip");
  auto back = RapidScanRecord::deserialize(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, sample_record());
}

TEST(RapidScanRecord, DeserializeBounds) {
  std::string exact = sample_record().serialize().substr(0, 51);
  auto r51 = RapidScanRecord::deserialize(exact);
  ASSERT_TRUE(r51);
  EXPECT_EQ(r51->snippet, "");

  auto r50 = RapidScanRecord::deserialize(exact.substr(0, 50));
  ASSERT_FALSE(r50);
  EXPECT_EQ(r50.error().message(), "Record too short: 50 bytes, minimum 51");

  std::string bad = exact;
  bad[8] = 15;
  auto r15 = RapidScanRecord::deserialize(bad);
  ASSERT_FALSE(r15);
  EXPECT_EQ(r15.error().message(), "Invalid verdict byte: 15");
  bad[8] = 14;
  EXPECT_TRUE(RapidScanRecord::deserialize(bad));
}

TEST(RapidScanRecord, SignatureField) {
  struct Case {
    std::string sig;
    std::string stored;  // the 10 bytes
    std::string text;    // signature_str()
  };
  const std::vector<Case> cases = {
      {"SMW-INJ-12345-php", "SMW-INJ-12", "SMW-INJ-12"},
      {"abc", std::string("abc\0\0\0\0\0\0\0", 10), "abc"},
      {"", std::string(10, '\0'), ""},
      {"0123456789", "0123456789", "0123456789"},
      {std::string("ab\0cd", 5), std::string("ab\0cd\0\0\0\0\0", 10), "ab"},
      // A cut through a UTF-8 sequence leaves invalid text: empty.
      {"123456789\xC3\xA9", "123456789\xC3", ""},
  };
  for (const auto& c : cases) {
    RapidScanRecord r;
    r.sig_id = RapidScanRecord::sig_field(c.sig);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.sig_id.data()), 10), c.stored) << c.sig;
    EXPECT_EQ(r.signature_str(), c.text) << c.sig;
  }
}

TEST(RapidScanRecord, CloudMarkerAndSnippetText) {
  RapidScanRecord r;
  r.sig_id = RapidScanRecord::sig_field(kCloudOnlyMarker);
  EXPECT_TRUE(r.has_cloud_marker());
  r.sig_id = RapidScanRecord::sig_field("cloud.rx");
  EXPECT_FALSE(r.has_cloud_marker());
  r.snippet = "a\xff" "b";
  EXPECT_EQ(r.snippet_str(), "a\xEF\xBF\xBD" "b");
}

TEST(Verdict, NamesAndBytes) {
  EXPECT_EQ(verdict::name(Verdict::NEW_FILE), "NEW_FILE");
  EXPECT_EQ(verdict::name(Verdict::RX_GOOD), "RX_GOOD");
  EXPECT_EQ(verdict::name(Verdict::RX_SUSPICIOUS_IGNORED), "RX_SUSPICIOUS_IGNORED");
  EXPECT_EQ(verdict::from_byte(13), Verdict::RX_SUSPICIOUS_EXTENDED);
  EXPECT_FALSE(verdict::from_byte(15));
}

TEST(LoadedSignatures, FilledOnceOnFirstUse) {
  int calls = 0;
  auto sigs = LoadedSignatures::lazy([&calls] {
    ++calls;
    return std::make_shared<const SignatureSet>(SignatureSet{"a", "b"});
  });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sigs.get().contains("a"));
  const LoadedSignatures copy = sigs;
  EXPECT_EQ(copy.get().size(), 2u);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(LoadedSignatures().get().empty());
}

}  // namespace
}  // namespace tarnwick::rapidscan
