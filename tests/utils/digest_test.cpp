/*
 * Checks the streaming hashes over files, descriptors and memory, and the SHA-1 helpers for short
 * texts. Expected digests are fixed strings, while byte counts show how far a read went under its
 * limit. File tests share a temporary directory, and the functions that take a UniqueFd own the
 * descriptor and must close it on success and on failure, whereas the sources only borrow theirs.
 */
#include "utils/digest.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "utils/hex.hpp"

namespace tarnwick::utils {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEmptySha256 =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
constexpr std::string_view kEmptySha1 = "da39a3ee5e6b4b0d3255bfef95601890afd80709";

class DigestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-digest-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, std::string_view bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  static UniqueFd open_file(const fs::path& p) {
    return UniqueFd(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
  }

  fs::path dir_;
};

// 200,000 bytes: several full 64 KiB reads and a partial one.
std::string patterned_bytes() {
  std::string s(200'000, '\0');
  // 251 does not divide 65,536, so the pattern shifts between reads: the second 64 KiB block
  // starts with byte 25, not 0. A block hashed twice or out of order would therefore change the
  // digest.
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(i % 251);
  return s;
}

TEST_F(DigestTest, DualDigestOfMultiBufferFile) {
  auto r = stream_sha256_sha1(open_file(write("big", patterned_bytes())));
  ASSERT_TRUE(r) << r.error().full();
  EXPECT_EQ(r->sha256_hex, "e24bc62381f1224fbbb74688663f8f9743b9680b193edd666835e97b06e730eb");
  EXPECT_EQ(r->sha1_hex, "4fa3b414b52f18a8b007acc492540659f310282d");
  EXPECT_EQ(r->bytes, 200'000u);
}

TEST_F(DigestTest, LimitBoundsWhatIsHashed) {
  const fs::path p = write("hundred", std::string("0123456789") + std::string(90, 'x'));
  auto r = stream_sha256_sha1(open_file(p), 10);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sha256_hex, "84d89877f0d4041efb6bf91a16f0248f2fd573e6af05c19f96bedb9f882f7882");
  EXPECT_EQ(r->sha1_hex, "87acec17cd9dcd20a716cc2cf67417b71c8a7016");
  EXPECT_EQ(r->bytes, 10u);

  // A limit of zero hashes nothing and still succeeds, giving the digests of empty input.
  auto zero = stream_sha256_sha1(open_file(p), 0);
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->sha256_hex, kEmptySha256);
  EXPECT_EQ(zero->sha1_hex, kEmptySha1);
  EXPECT_EQ(zero->bytes, 0u);

  // Limit + 1 tells a file of exactly the limit from a longer one.
  auto over = stream_sha256_sha1(open_file(p), 101);
  ASSERT_TRUE(over);
  EXPECT_EQ(over->bytes, 100u);
}

TEST_F(DigestTest, LimitAtBufferBoundary) {
  const std::string data = patterned_bytes();
  MemorySource src(data);
  auto r = stream_sha256(src, kDigestBufferSize);
  ASSERT_TRUE(r);
  EXPECT_EQ(hex::encode(r->digest),
            "4b640d85ab3ba30fd02c9fc9db4a8928f416322ad27022ea58a65aaee68a4df2");
  EXPECT_EQ(r->bytes, kDigestBufferSize);
  // The borrowed source is left where the digest stopped.
  auto rest = stream_sha256(src, UINT64_MAX);
  ASSERT_TRUE(rest);
  // The first call must not read past its limit, or those bytes would be lost to the second. With
  // a 64 KiB buffer, 134,464 of the 200,000 bytes remain.
  EXPECT_EQ(rest->bytes, data.size() - kDigestBufferSize);
}

TEST_F(DigestTest, ReadErrorIsReturnedAndFileIsClosed) {
  // Reading a directory descriptor fails with EISDIR.
  const int raw = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(raw, 0);
  auto r = stream_sha256_sha1(UniqueFd(raw));
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().message().find("Is a directory"), std::string::npos) << r.error().message();
  // The raw number was kept to probe the descriptor after its owner is gone. Clearing errno first
  // ensures that EBADF comes from fcntl and not from an earlier call.
  errno = 0;
  EXPECT_EQ(::fcntl(raw, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);

  const UniqueFd dir_fd(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The source gets only the number; dir_fd keeps ownership and closes it at the end of the test.
  FdSource dir_source(dir_fd.get());
  EXPECT_FALSE(stream_sha256(dir_source, 10));
}

TEST_F(DigestTest, FileIsClosedAfterSuccess) {
  const int raw = ::open(write("f", "abc").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_TRUE(stream_sha256_sha1(UniqueFd(raw)));
  EXPECT_EQ(::fcntl(raw, F_GETFD), -1);
}

TEST_F(DigestTest, ContentMemoElfFlagAndTime) {
  struct Case {
    std::string bytes;
    std::uint64_t limit;
    bool elf;
  };
  // The flag needs all four magic bytes within the hashed part: three bytes of content are too
  // few, and so is a limit of 3 on a five-byte file that does start with the magic. The literals
  // are split after \x7F because the E that follows would otherwise be read as another hex digit
  // of the escape.
  const Case cases[] = {
      {"\x7F"
       "EL",
       100, false},
      {"\x7F"
       "ELF",
       100, true},
      {"\x7F"
       "ELF\x02\x01\x01",
       100, true},
      {"\x7F"
       "ELF\x02",
       3, false},  // only three bytes read
      {"MZ\x90\0", 100, false},
      {"", 100, false},
  };
  for (const auto& c : cases) {
    const auto before = std::chrono::system_clock::now();
    // Each round rewrites the same file, since opening the output stream truncates it.
    auto memo = stream_content_hash(open_file(write("m", c.bytes)), c.limit);
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->is_elf, c.elf) << hex::encode(
        std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()));
    EXPECT_EQ(memo->bytes_hashed, std::min<std::uint64_t>(c.bytes.size(), c.limit));
    const auto secs =
        std::chrono::duration_cast<std::chrono::seconds>(before.time_since_epoch()).count();
    // The start time is cut to whole seconds, so a hash made within the same second still passes.
    // The five seconds above it leave room for a slow machine.
    EXPECT_GE(memo->hashed_at, static_cast<std::uint64_t>(secs));
    EXPECT_LE(memo->hashed_at, static_cast<std::uint64_t>(secs) + 5);
  }
  auto empty = stream_content_hash(open_file(write("e", "")), 10);
  ASSERT_TRUE(empty);
  EXPECT_EQ(hex::encode(empty->sha256), kEmptySha256);
}

TEST(Sha1, HexAndNormalized) {
  EXPECT_EQ(sha1_hex(""), kEmptySha1);
  EXPECT_EQ(sha1_hex("ab"), "da23614e02469a0d7c7bd1bdab5c9c474b1904dc");
  // Whitespace, controls and every non-ASCII byte are dropped.
  EXPECT_EQ(sha1_normalized("a b\r\n"), sha1_hex("ab"));
  // The accented letter takes two bytes and the currency sign three, all of them 0x80 or above, so
  // only a and b are left to hash.
  EXPECT_EQ(sha1_normalized("a\xC3\xA9\xE2\x82\xAC"
                            "b"),
            sha1_hex("ab"));
  // The explicit length keeps the embedded NUL. It counts seven written bytes plus the literal's
  // terminator, which is dropped like the other controls.
  EXPECT_EQ(sha1_normalized(std::string("a\0\x1f\x20\x80\xff"
                                        "b",
                                        8)),
            sha1_hex("ab"));
  // The range edges: 0x21 and 0x7F stay in.
  EXPECT_EQ(sha1_normalized("\x21\x7F\x7E"), "79d6fb33e7aa7175dcef18f1833adea7d95b3ac3");
  // A long text crosses the internal chunk boundary.
  std::string spaced, packed;
  // The spaced text has 20,000 bytes, half of which are dropped, so the kept bytes must join up
  // across chunks exactly as in the packed text.
  for (int i = 0; i < 10'000; ++i) {
    spaced += "x ";
    packed += "x";
  }
  EXPECT_EQ(sha1_normalized(spaced), sha1_hex(packed));
}

}  // namespace
}  // namespace tarnwick::utils
