// The signature cache file: location, validity hash, serialized form,
// writing, reading back arrays.
#include <gtest/gtest.h>

#include <openssl/sha.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "signatures/cache.hpp"
#include "signatures/codec.hpp"
#include "signatures/signatures.hpp"
#include "utils/log.hpp"

namespace tarnwick::signatures {
namespace {

// Follows the cache through its stages: the path derived from the database path, the hash over ids
// and names, the PHP-serialized text, the encoded file on disk and the arrays pulled back out of
// the text. Expected hashes are computed here with OpenSSL over literal text, so they do not lean
// on the library's own serializer. The file tests work in directories emptied by fresh_dir, and
// log output is collected through CaptureForTests.
std::string sha256_hex(std::string_view text) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d);
  std::string out;
  for (unsigned char c : d) out += fmt::format("{:02x}", c);
  return out;
}

// Clears what an earlier run left under the same name, since the write test requires the cache to
// be the sole entry in its directory.
std::filesystem::path fresh_dir(std::string_view name) {
  auto dir = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(CachePath, ReplacesTheLastExtension) {
  // An extension counts only in the last path component: main.full.db loses just .db, the dot in
  // s.d is left alone, and the leading dot of .hidden starts no extension, so .cache.db is
  // appended there.
  const std::pair<const char*, const char*> cases[] = {
      {"/var/sigs/main.db", "/var/sigs/main.cache.db"},
      {"/var/sigs/main", "/var/sigs/main.cache.db"},
      {"/var/sigs/main.full.db", "/var/sigs/main.full.cache.db"},
      {"/var/sigs/.hidden", "/var/sigs/.hidden.cache.db"},
      {"/var/s.d/main", "/var/s.d/main.cache.db"},
      {"main.db", "main.cache.db"},
  };
  for (const auto& [db, cache] : cases) EXPECT_EQ(cache::cache_path_for(db).string(), cache) << db;
}

TEST(CacheHash, HashesTheSerializedPairs) {
  // Each row holds id lines, name lines and the text to be hashed. Lines pair up by position: in
  // the CRLF row the blank second id takes "skipped" out with it, leaving a1 with N and b2 with M.
  // Ids are trimmed but stay text, so the plus sign and zero of +0A survive. Lengths count bytes,
  // hence s:2 for a single é.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"a1\nb2", "First\nSecond", R"(a:2:{i:a1;s:5:"First";i:b2;s:6:"Second";})"},
      {"a1\nb2", "First\n", R"(a:1:{i:a1;s:5:"First";})"},
      {"", "", "a:0:{}"},
      {"  +0A  \n", "x\n", R"(a:1:{i:+0A;s:1:"x";})"},
      {"a1\r\n\nb2", "N\r\nskipped\nM", R"(a:2:{i:a1;s:1:"N";i:b2;s:1:"M";})"},
      {"1", "\xc3\xa9", "a:1:{i:1;s:2:\"\xc3\xa9\";}"},
  };
  for (const auto& [ids, names, text] : cases) {
    EXPECT_EQ(cache::compute_mnemo_hash_from_raw(ids, names), sha256_hex(text)) << text;
  }
}

TEST(CacheSerialize, StringArraysAndWholeText) {
  EXPECT_EQ(cache::serialize_string_array("_CronDB", {"~a~msi", "~b~msi"}),
            R"(s:7:"_CronDB";a:2:{i:0;s:6:"~a~msi";i:1;s:6:"~b~msi";})");
  EXPECT_EQ(cache::serialize_string_array("_DeMapper", {}), R"(s:9:"_DeMapper";a:0:{})");
  // The quote inside the element is not escaped. The 5 is its byte length, with é taking two, and
  // a reader has to rely on that number to find the end.
  EXPECT_EQ(cache::serialize_string_array("k", {"\"é;}"}), "s:1:\"k\";a:1:{i:0;s:5:\"\"é;}\";}");

  cache::CacheData d;
  d.flex_db_she = {"~f~msi"};
  d.sus_db = {"~s~msi"};
  // Given with 300 first, yet the expected text has 7 before 300: keys come out in numeric order,
  // where sorting them as text would put 300 first.
  d.mnemo = {{300, "B"}, {7, "A"}};
  d.meta_info = {"1.2", ""};
  d.count = 1;
  d.count_susp = 1;
  d.hash = std::string(64, 'a');
  // The 18 counts the top-level keys: thirteen string arrays, then _Mnemo, sig_db_meta_info,
  // count, count_susp and hash. Empty arrays and the empty build date are still written, so their
  // keys stay present.
  const std::string expected =
      R"(a:18:{s:6:"_DBShe";a:0:{}s:7:"X_DBShe";a:0:{})"
      R"(s:10:"_FlexDBShe";a:1:{i:0;s:6:"~f~msi";}s:11:"X_FlexDBShe";a:0:{})"
      R"(s:12:"XX_FlexDBShe";a:0:{}s:9:"_JSVirSig";a:0:{}s:10:"X_JSVirSig";a:0:{})"
      R"(s:6:"_SusDB";a:1:{i:0;s:6:"~s~msi";}s:7:"_CronDB";a:0:{}s:11:"_ExceptFlex";a:0:{})"
      R"(s:10:"_AdwareSig";a:0:{}s:12:"_PhishingSig";a:0:{}s:9:"_DeMapper";a:0:{})"
      R"(s:6:"_Mnemo";a:2:{i:7;s:1:"A";i:300;s:1:"B";})"
      R"(s:16:"sig_db_meta_info";a:2:{s:7:"version";s:3:"1.2";s:10:"build_date";s:0:"";})"
      R"(s:5:"count";i:1;s:10:"count_susp";i:1;)"
      R"(s:4:"hash";s:64:"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";})";
  EXPECT_EQ(cache::serialize_cache_data(d), expected);
}

TEST(CacheFile, WriteReadBackAndPermissions) {
  const auto dir = fresh_dir("cache_write");
  cache::CacheData d;
  d.flex_db_she = {"~a~msi", "~b~msi"};
  d.hash = std::string(64, 'c');
  std::vector<std::string> lines;
  {
    // The enclosing block ends the capture right after the write, so lines holds what that call
    // logged.
    utils::log::CaptureForTests cap([&](std::string_view l) { lines.emplace_back(l); });
    ASSERT_TRUE(cache::write_cache_file(dir / "m.cache.db", d));
  }
  struct stat st {};
  ASSERT_EQ(::stat((dir / "m.cache.db").c_str(), &st), 0);
  // st_mode also carries the file type, so the mask leaves the permission bits: read and write for
  // the owner, read for the rest.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    EXPECT_EQ(e.path().filename(), "m.cache.db");  // no temporary left behind
  }
  const std::string text = cache::read_cache_text(dir / "m.cache.db").value();
  EXPECT_EQ(text, cache::serialize_cache_data(d));
  EXPECT_EQ(cache::find_stored_hash(text).value(), d.hash);
  const std::string written_line =
      fmt::format("Cache written to \"{}\": ", (dir / "m.cache.db").string());
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(written_line) != std::string::npos;
  }));

  // The parent directory does not exist, and the writer must report that instead of creating it.
  auto failed = cache::write_cache_file(dir / "missing" / "m.cache.db", d);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message(), "Failed to write cache file");

  cache::delete_cache_silently(dir / "m.cache.db");
  EXPECT_FALSE(std::filesystem::exists(dir / "m.cache.db"));
  cache::delete_cache_silently(dir / "m.cache.db");  // already gone: nothing happens
}

TEST(CacheFile, ReadErrors) {
  const auto dir = fresh_dir("cache_read");
  auto write = [&](std::string_view bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it.
    std::ofstream(dir / "c.db", std::ios::binary) << bytes;
    return cache::read_cache_text(dir / "c.db");
  };
  EXPECT_EQ(write("not base64!").error().message(), "Cache base64 decode failed");
  EXPECT_EQ(write(codec::base64_encode("not zlib")).error().message(),
            "Cache zlib decompress failed");
  // Base64 and zlib both decode here; the payload ff fe is not valid UTF-8, and the reader reports
  // it under the same message as a failed decompression.
  EXPECT_EQ(write(codec::base64_encode(codec::deflate_zlib("\xff\xfe", 6).value())).error().message(),
            "Cache zlib decompress failed");
  auto missing = cache::read_cache_text(dir / "none");
  EXPECT_EQ(missing.error().message(), fmt::format("Failed to read cache \"{}\"", (dir / "none").string()));

  EXPECT_EQ(cache::find_stored_hash("s:4:\"hash\";s:3:\"abc\";").error().message(),
            "Cache hash not found");
  // Sixty-four characters are accepted and returned with their case unchanged, whereas the
  // three-character value above counts as no hash at all.
  const std::string upper(64, 'A');
  EXPECT_EQ(cache::find_stored_hash("s:4:\"hash\";s:64:\"" + upper + "\";").value(), upper);
}

TEST(ExtractPhpArray, ReadsDeclaredElements) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
  };
  // Damaged elements are passed over, not fatal: s:99 claims more bytes than the text holds, yet
  // ~ok after it is still found. The declared count is an upper limit, so a:9 with one element
  // gives one, and a:1 stops the scan before ~z1 in the next array.
  const std::vector<Case> cases = {
      {"short element skipped", R"(s:3:"_Xy";a:2:{i:0;s:6:"~a~msi";i:1;s:2:"ab";})", {"~a~msi"}},
      {"element not starting with tilde", R"(s:3:"_Xy";a:2:{i:0;s:3:"abc";i:1;s:3:"~bc";})",
       {"~bc"}},
      {"declared length past the end", R"(s:3:"_Xy";a:2:{i:0;s:99:"~x";i:1;s:3:"~ok";})", {"~ok"}},
      {"more declared than present", R"(s:3:"_Xy";a:9:{i:0;s:3:"~ok";})", {"~ok"}},
      {"scan stops at the declared count", R"(s:3:"_Xy";a:1:{i:0;s:3:"~a1";}s:1:"z";a:1:{i:0;s:3:"~z1";})",
       {"~a1"}},
      {"other arrays before", R"(s:2:"_X";a:1:{i:0;s:3:"~no";}s:3:"_Xy";a:1:{i:0;s:3:"~me";})",
       {"~me"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SignatureDatabase::extract_php_array(c.text, "_Xy").value(), c.expected);
  }
  auto missing = SignatureDatabase::extract_php_array(R"(s:3:"_Xy";a:0:{})", "_Zz");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "Array _Zz not found");
}

TEST(ExtractPhpArray, EmptyArrayLogsNothing) {
  std::vector<std::string> lines;
  utils::log::CaptureForTests cap([&](std::string_view l) { lines.emplace_back(l); });
  // A present but empty array is a valid result, unlike an absent name, which is an error.
  EXPECT_TRUE(SignatureDatabase::extract_php_array(R"(s:3:"_Xy";a:0:{})", "_Xy").value().empty());
  EXPECT_TRUE(lines.empty());
}

TEST(ExtractPhpArray, RoundTripsTextsWithQuotesAndBraces) {
  // These items contain pieces that look like serialized syntax, even a whole i:0;s:1:"x";
  // element. They come back intact if the reader advances by declared byte length; searching for
  // the next quote or brace would cut them.
  const std::vector<std::string> items = {"~a\";}~msi", "~i:0;s:1:\"x\";~msi", "~é(?<X0000beef>)~msi",
                                          "~\";\";~msi"};
  const std::string text = "a:1:{" + cache::serialize_string_array("_FlexDBShe", items) + "}";
  EXPECT_EQ(SignatureDatabase::extract_php_array(text, "_FlexDBShe").value(), items);
}

}  // namespace
}  // namespace tarnwick::signatures
