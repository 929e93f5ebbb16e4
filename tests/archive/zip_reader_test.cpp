// The ZIP reader over generated archives: every method byte-exact, the
// container variants, refused entries, broken directories, and decoders
// held to their output and memory bounds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <random>
#include <string>

#include <lzma.h>
#include <zstd.h>

#include "archive/archive.hpp"
#include "tools/zip_writer.hpp"

namespace tarnwick::archive {
namespace {

using test_tools::make_zip;
using test_tools::ZipItem;
using test_tools::ZipPlan;

// An archive held in an anonymous file, opened as the scanner would.
utils::Result<ZipReader> open_bytes(const std::string& bytes) {
  // The file has no name on disk and vanishes with its last descriptor, so there is nothing to
  // clean up. ZipReader::open receives the descriptor inside a UniqueFd.
  const int fd = ::memfd_create("zip", MFD_CLOEXEC);
  if (fd < 0) return utils::fail("memfd");
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this function
  // has to return a result.
  EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  return ZipReader::open(utils::UniqueFd(fd), bytes.size());
}

utils::Result<ZipContent> read_entry(const ZipReader& r, size_t i, uint64_t limit = 1ull << 30) {
  // A failed open is handed on as the result, so a caller sees one error whichever of the two
  // steps failed.
  auto e = TW_TRY(r.open_entry(i));
  return r.read(e, limit);
}

std::string sample_content() {
  // The fixed seed makes the content the same in each run, as the standard defines the output of
  // mt19937.
  std::mt19937 rng(42);
  std::string s;
  for (int i = 0; i < 20'000; ++i) s += "line " + std::to_string(rng() % 1000) + " <?php x(); ?>\n";
  std::string noise(50'000, '\0');
  for (auto& c : noise) c = static_cast<char>(rng());
  // Three kinds of data for the decoders: compressible lines, 50,000 bytes of noise, and a repeat
  // of the first 40,000 bytes. Lines are 21 to 23 bytes long, so the repeat lies at least 470,000
  // bytes behind its source, well outside Deflate's 32 KiB window.
  return s + noise + s.substr(0, 40'000);
}

// In ZIP numbering: stored, Deflate, Deflate64, bzip2, LZMA, Zstandard and XZ. Entries are added
// in this order, so an entry's index also finds its method here.
constexpr uint16_t kMethods[] = {0, 8, 9, 12, 14, 93, 95};

TEST(ZipReader, EveryMethodReadsBackByteExact) {
  const std::string content = sample_content();
  // With a data descriptor the checksum and sizes follow the member's data instead of standing in
  // its local header.
  for (bool descriptors : {false, true}) {
    ZipPlan plan;
    plan.comment = "archive comment";
    for (uint16_t m : kMethods) {
      plan.items.push_back(ZipItem{.name = "m" + std::to_string(m) + ".php",
                                   .content = content,
                                   .method = m,
                                   .data_descriptor = descriptors});
    }
    auto reader = open_bytes(make_zip(plan));
    ASSERT_TRUE(reader) << reader.error().message();
    ASSERT_EQ(reader->entry_count(), std::size(kMethods));
    EXPECT_EQ(reader->comment(), "archive comment");
    for (size_t i = 0; i < reader->entry_count(); ++i) {
      auto got = read_entry(*reader, i);
      ASSERT_TRUE(got) << "method " << kMethods[i] << ": " << got.error().message();
      EXPECT_TRUE(got->complete);
      // Compared inside EXPECT_TRUE so that a mismatch does not print two copies of half a
      // megabyte of content.
      EXPECT_TRUE(got->bytes == content) << "method " << kMethods[i];
    }
  }
}

TEST(ZipReader, Zip64RecordsAndLzmaWithoutEndMarker) {
  ZipPlan plan;
  plan.zip64_end = true;
  plan.items.push_back({.name = "dir/", .content = "", .method = 0, .zip64 = true});
  plan.items.push_back({.name = "dir/a.txt", .content = "hello zip64", .method = 8,
                        .data_descriptor = true, .zip64 = true});
  // Without an end marker the LZMA stream does not say where it stops, so the decoder has to end
  // by the declared size of 9,000 bytes.
  plan.items.push_back({.name = "b.bin", .content = sample_content().substr(0, 9'000),
                        .method = 14, .lzma_end_marker = false});
  auto reader = open_bytes(make_zip(plan));
  ASSERT_TRUE(reader) << reader.error().message();
  ASSERT_EQ(reader->entry_count(), 3u);
  EXPECT_TRUE(reader->entry(0).is_directory());
  EXPECT_FALSE(reader->entry(1).is_directory());
  EXPECT_EQ(reader->entry(1).name, "dir/a.txt");
  // The 11 bytes of "hello zip64", read back from an entry written with ZIP64 sizes and a data
  // descriptor.
  EXPECT_EQ(reader->entry(1).uncompressed_size, 11u);
  auto a = read_entry(*reader, 1);
  ASSERT_TRUE(a) << a.error().message();
  EXPECT_EQ(a->bytes, "hello zip64");
  auto b = read_entry(*reader, 2);
  ASSERT_TRUE(b) << b.error().message();
  EXPECT_TRUE(b->bytes == plan.items[2].content);
}

TEST(ZipReader, EntriesThatCannotBeOpened) {
  ZipPlan plan;
  plan.items.push_back({.name = "aes.php", .method = 99, .payload = std::string(40, 'x'),
                        .extra_flags = 0x0001});
  plan.items.push_back({.name = "zipcrypto.php", .content = "x", .method = 0,
                        .extra_flags = 0x0001});
  // The payload goes into the archive as given; it need not be valid, since the method number
  // alone gets the entry refused.
  plan.items.push_back({.name = "implode.php", .method = 6, .payload = "zz"});
  plan.items.push_back({.name = "ok.php", .content = "fine", .method = 8});
  std::string bytes = make_zip(plan);
  auto reader = open_bytes(bytes);
  ASSERT_TRUE(reader);
  struct Case {
    size_t index;
    const char* message;
  };
  const Case cases[] = {{0, "AES-encrypted"}, {1, "encrypted"}, {2, "unsupported compression method 6"}};
  for (const auto& c : cases) {
    auto e = reader->open_entry(c.index);
    ASSERT_FALSE(e) << c.index;
    EXPECT_NE(e.error().message().find(c.message), std::string::npos) << e.error().message();
  }
  // Refused neighbours do not spoil the reader: the same object still opens the last entry.
  EXPECT_TRUE(reader->open_entry(3));

  // The local header of the last entry overwritten: the directory still
  // reads, the entry does not open.
  const size_t local = bytes.rfind(std::string("PK\x03\x04", 4));
  // Turns PK 03 04 into PK 03 05. The first reader has its own copy of the bytes, so a second one
  // is opened on the changed image.
  bytes[local + 3] = 0x05;
  auto broken = open_bytes(bytes);
  ASSERT_TRUE(broken);
  auto e = broken->open_entry(3);
  ASSERT_FALSE(e);
  EXPECT_NE(e.error().message().find("local header"), std::string::npos);
}

// Overlapping entries (several directory records over one member, or a
// record pointing into another member's data) would decode the same bytes
// again and again: only the first of them opens.
TEST(ZipReader, OverlappingEntriesAreRefused) {
  ZipPlan plan;
  plan.items.push_back({.name = "a.php", .content = std::string(5000, 'a'), .method = 8});
  plan.items.push_back({.name = "alias.php", .same_data_as = 0});
  plan.items.push_back({.name = "c.php", .content = sample_content(), .method = 0});
  // Points 100 bytes into c.php's data, while alias.php above shares the whole member of a.php:
  // the two forms of overlap under test.
  plan.items.push_back({.name = "inner.php", .method = 0, .inside_previous = 100});
  auto r = open_bytes(make_zip(plan));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->entry_count(), 4u);
  for (size_t i : {0, 2}) EXPECT_TRUE(read_entry(*r, i)) << i;
  for (size_t i : {1, 3}) {
    // The refusal comes from open_entry, before any of the shared bytes are decoded.
    auto e = r->open_entry(i);
    ASSERT_FALSE(e) << i;
    EXPECT_NE(e.error().message().find("overlaps"), std::string::npos) << e.error().message();
  }
}

// Writes little-endian values into an archive image.
void poke32(std::string& s, size_t at, uint32_t v) {
  // Lowest byte first: 0x7FFFFFF0 is written as F0 FF FF 7F. The caller makes sure that four bytes
  // exist from position at.
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}
void poke16(std::string& s, size_t at, uint16_t v) {
  s[at] = static_cast<char>(v);
  s[at + 1] = static_cast<char>(v >> 8);
}

TEST(ZipReader, BrokenDirectoriesAreRejectedBeforeAnyAllocation) {
  ZipPlan plan;
  plan.items.push_back({.name = "a.php", .content = "abc", .method = 0});
  const std::string good = make_zip(plan);
  // The end record is 22 bytes long when there is no archive comment, and this plan sets none. The
  // offsets added to end below are fields of that record.
  const size_t end = good.size() - 22;
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  std::vector<Case> cases;
  cases.push_back({"three bytes", "PK\x03", "too short"});
  // Long enough to pass the length check and starting like an archive, so the search for the end
  // record is what fails.
  cases.push_back({"no end record", std::string("PK\x03\x04", 4) + std::string(100, 'x'),
                   "end of central directory not found"});
  {
    std::string b = good;
    poke32(b, end + 16, 0x7FFFFFF0);  // directory offset past the end
    cases.push_back({"directory outside", b, "outside the archive"});
  }
  {
    std::string b = good;
    poke16(b, end + 8, 0xFFFF);  // 65,535 entries in a 53-byte directory
    // The record holds the count twice, for this volume and in total. Both are raised so that they
    // agree and the count itself is what gets rejected.
    poke16(b, end + 10, 0xFFFF);
    cases.push_back({"huge count", b, "entry count exceeds"});
  }
  {
    std::string b = good;
    poke32(b, end + 12, 0xFFFFFFF0);  // directory size beyond the file
    cases.push_back({"huge directory size", b, "outside the archive"});
  }
  {
    std::string b = good;
    // Offset 4 holds the number of this volume, which is 0 in an archive made of one piece.
    poke16(b, end + 4, 1);
    cases.push_back({"second volume", b, "multi-volume"});
  }
  {
    std::string b = good;
    const size_t dir = b.find(std::string("PK\x01\x02", 4));
    // Offset 28 of a directory record is the name length. It was 5 for a.php; 5000 reaches far
    // beyond the directory.
    poke16(b, dir + 28, 5000);  // name running past the directory
    cases.push_back({"record past directory", b, "truncated"});
  }
  {
    ZipPlan z;
    z.zip64_end = true;
    z.items = plan.items;
    std::string b = make_zip(z);
    // The 20-byte ZIP64 locator stands directly before the 22-byte end record. Its offset 8 begins
    // a 64-bit position, of which the low half is overwritten.
    const size_t loc = b.size() - 22 - 20;
    poke32(b, loc + 8, 0x7FFFFFFF);  // ZIP64 end record far outside
    cases.push_back({"zip64 locator outside", b, "ZIP64 end record lies outside"});
  }
  // Each image differs from a well-formed one in its own way, so matching the message shows that
  // the intended check rejected it and not another one.
  for (const auto& c : cases) {
    auto r = open_bytes(c.bytes);
    ASSERT_FALSE(r) << c.what;
    EXPECT_NE(r.error().message().find(c.message), std::string::npos)
        << c.what << ": " << r.error().message();
  }
}

TEST(ZipReader, EndRecordFoundBehindAComment) {
  ZipPlan plan;
  plan.items.push_back({.name = "a", .content = "1", .method = 0});
  // A comment that itself holds an end-record signature must not fool the
  // search, and the longest comment still fits the search window.
  plan.comment = std::string("PK\x05\x06", 4) + std::string(65'531, 'c');
  auto r = open_bytes(make_zip(plan));
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(r->entry_count(), 1u);
  // 4 signature bytes plus 65,531 letters make 65,535, the largest length the 16-bit comment field
  // can hold.
  EXPECT_EQ(r->comment().size(), 65'535u);
}

TEST(ZipReader, CrcAndDataErrorsFailTheRead) {
  ZipPlan plan;
  // The compressed data is intact and just the recorded checksum is wrong, so the error can appear
  // only once the content has been inflated.
  plan.items.push_back({.name = "crc.txt", .content = "payload", .method = 8, .crc = 1234});
  // Begins like a real bzip2 stream, so the decoder gets past the magic bytes before it meets data
  // it cannot read.
  plan.items.push_back({.name = "junk.txt", .method = 12, .payload = "BZh9 not bzip2 at all",
                        .declared_size = 10});
  plan.items.push_back({.name = "cut.txt", .method = 93,
                        .payload = test_tools::compress_member(93, sample_content()).substr(0, 500),
                        .declared_size = 100});
  auto r = open_bytes(make_zip(plan));
  ASSERT_TRUE(r);
  struct Case {
    size_t index;
    const char* message;
  };
  for (const Case& c : {Case{0, "CRC-32 mismatch"}, Case{1, "invalid bzip2"}, Case{2, "truncated"}}) {
    auto got = read_entry(*r, c.index);
    ASSERT_FALSE(got) << c.index;
    EXPECT_NE(got.error().message().find(c.message), std::string::npos) << got.error().message();
  }
}

// A member of every compressing method that inflates to 1 GiB, with a
// header that tells the truth, stops at the limit the caller gives.
TEST(ZipReader, GigabyteMembersStopAtTheLimit) {
  constexpr uint64_t kGiB = 1ull << 30;
  // 1 MiB plus one byte, the same read limit the scanner tests use for their understated entry.
  constexpr uint64_t kLimit = 1'048'577;
  // Built side by side: encoding a gigabyte takes seconds for some methods.
  const uint16_t methods[] = {8, 9, 12, 14, 93, 95};
  std::vector<std::future<std::string>> members;
  for (uint16_t m : methods) {
    // m is captured by value because the task may still run after the loop has moved on. The
    // member comes back already compressed and goes in as the payload.
    members.push_back(std::async(std::launch::async, [m] { return test_tools::zero_member(m, kGiB); }));
  }
  ZipPlan plan;
  for (size_t k = 0; k < std::size(methods); ++k) {
    const uint16_t m = methods[k];
    plan.items.push_back({.name = "bomb" + std::to_string(m),
                          .method = m,
                          .payload = members[k].get(),
                          .declared_size = kGiB,
                          .extra_flags = static_cast<uint16_t>(m == 14 ? 0x0002 : 0)});
  }
  auto r = open_bytes(make_zip(plan));
  ASSERT_TRUE(r);
  for (size_t i = 0; i < r->entry_count(); ++i) {
    auto got = read_entry(*r, i, kLimit);
    ASSERT_TRUE(got) << r->entry(i).name << ": " << got.error().message();
    // Reaching the limit is no error: the read succeeds, hands over exactly kLimit bytes and says
    // through this flag that more would follow.
    EXPECT_FALSE(got->complete);
    EXPECT_EQ(got->bytes.size(), kLimit) << r->entry(i).name;
    EXPECT_EQ(got->bytes.find_first_not_of('\0'), std::string::npos);
  }
}

std::string zstd_with_window_log(int log) {
  ZSTD_CCtx* cc = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(cc, ZSTD_c_windowLog, log);
  const std::string in(100'000, 'w');
  std::string out(ZSTD_compressBound(in.size()) + 64, '\0');
  ZSTD_inBuffer i{in.data(), in.size(), 0};
  ZSTD_outBuffer o{out.data(), out.size(), 0};
  // Size unknown when the frame starts: the header keeps the asked window.
  ZSTD_compressStream2(cc, &o, &i, ZSTD_e_continue);
  // A return of 0 means the frame is finished and fully flushed. The buffer has the compression
  // bound plus 64 bytes, so one call is enough.
  EXPECT_EQ(ZSTD_compressStream2(cc, &o, &i, ZSTD_e_end), 0u);
  out.resize(o.pos);
  ZSTD_freeCCtx(cc);
  return out;
}

std::string xz_preset(uint32_t preset, const std::string& in) {
  // The extra 4,096 bytes leave room for the XZ headers and index; pos then gives the length
  // really used.
  std::string out(in.size() + 4096, '\0');
  size_t pos = 0;
  EXPECT_EQ(lzma_easy_buffer_encode(preset, LZMA_CHECK_CRC32, nullptr,
                                    reinterpret_cast<const uint8_t*>(in.data()), in.size(),
                                    reinterpret_cast<uint8_t*>(out.data()), &pos, out.size()),
            LZMA_OK);
  out.resize(pos);
  return out;
}

// Decoder memory has named bounds: windows and dictionaries beyond them are
// refused (zstd, XZ) or clamped to what is read (LZMA).
TEST(ZipReader, DecoderMemoryBounds) {
  const std::string text(100'000, 'w');
  std::string lzma = test_tools::compress_member(14, text);
  // In a ZIP member the LZMA data starts with two version bytes, a two-byte property length and
  // one property byte, so the 32-bit dictionary size begins at offset 5.
  poke32(lzma, 5, 0xFFFFFFFF);  // the header asks for a 4 GiB dictionary
  ZipPlan plan;
  // A window log of 27 means 128 MiB and is refused; the next item sits exactly on the reader's
  // own bound and has to pass.
  plan.items.push_back({.name = "zstd-wide", .content = text, .method = 93,
                        .payload = zstd_with_window_log(27)});
  plan.items.push_back({.name = "zstd-ok", .content = text, .method = 93,
                        .payload = zstd_with_window_log(kZstdWindowLogMax)});
  // Preset 9 uses a 64 MiB dictionary and preset 8 one of 32 MiB, so the pair lies on either side
  // of the decoder memory bound although the content is the same.
  plan.items.push_back({.name = "xz-9", .content = text, .method = 95,
                        .payload = xz_preset(9, text)});
  plan.items.push_back({.name = "xz-8", .content = text, .method = 95,
                        .payload = xz_preset(8, text)});
  plan.items.push_back({.name = "lzma-4g", .content = text, .method = 14, .payload = lzma,
                        .extra_flags = 0x0002});
  auto r = open_bytes(make_zip(plan));
  ASSERT_TRUE(r);
  auto wide = read_entry(*r, 0);
  ASSERT_FALSE(wide);
  EXPECT_NE(wide.error().message().find("window"), std::string::npos) << wide.error().message();
  auto xz9 = read_entry(*r, 2);
  ASSERT_FALSE(xz9);
  EXPECT_NE(xz9.error().message().find("decoder memory"), std::string::npos);
  for (size_t i : {1, 3, 4}) {
    // A limit of 200,000 leaves room for the whole 100,000 bytes, so the LZMA entry decodes in
    // full despite the 4 GiB it asks for.
    auto ok = read_entry(*r, i, 200'000);
    ASSERT_TRUE(ok) << r->entry(i).name << ": " << ok.error().message();
    EXPECT_TRUE(ok->bytes == text) << r->entry(i).name;
  }
}

}  // namespace
}  // namespace tarnwick::archive
