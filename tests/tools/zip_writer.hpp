#pragma once
// Test generator of ZIP archives.
//
// Writes the ZIP container from a small description: entries with their
// method, content or ready-made compressed payload, optional lying sizes or
// CRC, extra flags, data descriptors and ZIP64 fields, an archive comment
// and a ZIP64 end record. Members are compressed with Debian's libraries
// (zlib, libbz2, liblzma, libzstd); Deflate64 members come from a small
// fixed-Huffman writer of its own that uses length code 285 (16 extra bits)
// and distances above 32 KiB, so it and the reader's inflater check each
// other.
//
// Typical use:
//   test_tools::ZipPlan zip;
//   zip.items.push_back({.name = "a/b.php", .content = "<?php", .method = 8});
//   std::string bytes = test_tools::make_zip(zip);
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test_tools {

struct ZipItem {
  std::string name;
  std::string content;  // the entry's bytes before compression
  uint16_t method = 0;  // 0, 8, 9, 12, 14, 93, 95; any other number needs `payload`
  // Compressed bytes used as they are instead of compressing `content`.
  std::optional<std::string> payload;
  // Written instead of the real uncompressed size.
  std::optional<uint64_t> declared_size;
  // Written instead of the CRC-32 of `content`.
  std::optional<uint32_t> crc;
  uint16_t extra_flags = 0;      // or-ed into the general-purpose flags
  bool data_descriptor = false;  // CRC and sizes after the data, zeros in the local header
  bool zip64 = false;            // sizes and offset in ZIP64 extra fields
  bool lzma_end_marker = true;   // method 14: end-of-payload marker and flag bit 1
  // A directory record only, pointing at the local header and data of item
  // `same_data_as` (overlapping entries); `name` is its own.
  std::optional<size_t> same_data_as;
  // A directory record only, whose local-header offset is this many bytes
  // into the data of the item before it.
  std::optional<uint64_t> inside_previous;
};

struct ZipPlan {
  std::vector<ZipItem> items;
  std::string comment;
  bool zip64_end = false;  // ZIP64 end record and locator, escape values in the end record
};

[[nodiscard]] std::string make_zip(const ZipPlan& plan);

// The member bytes of `content` for a method (14 with the ZIP LZMA header).
[[nodiscard]] std::string compress_member(uint16_t method, std::string_view content,
                                          bool lzma_end_marker = true);

// Deflate64 with fixed Huffman codes: greedy matches over a 64 KiB window,
// lengths above 257 through code 285.
[[nodiscard]] std::string deflate64_fixed(std::string_view content);

// A member of `size` zero bytes for a compressing method, built in pieces so
// the content is never whole in memory (1 GiB members stay cheap).
[[nodiscard]] std::string zero_member(uint16_t method, uint64_t size);

}  // namespace tarnwick::test_tools
