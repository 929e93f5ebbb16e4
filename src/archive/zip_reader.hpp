#pragma once
// The ZIP reader: central directory, entries and member decoding.
//
// `ZipReader::open` finds the end-of-central-directory record in the last
// 65,557 bytes (its 22 bytes and the longest comment), follows the ZIP64
// locator when there is one, and reads the whole central directory into
// memory after checking that it lies inside the archive and can hold the
// entry count it claims; only then is anything sized by a header value.
// `open_entry` checks one entry (encryption, method, local header, that its
// data lies inside the archive); `read` decodes its content up to a limit.
//
// Member methods: stored (0), Deflate (8, zlib raw inflate), Deflate64 (9,
// our own inflater), bzip2 (12), LZMA (14, liblzma raw LZMA1), zstd (93) and
// XZ (95). Encrypted entries (traditional or AES, method 99) are refused:
// no password is ever given.
//
// Ownership and threads: a reader owns its descriptor and reads it only with
// `pread`, so its calls keep no file position; one reader is used by one
// thread at a time.
//
// Bounds: output stops at the caller's limit whatever the headers say;
// decoder memory is bounded by the named limits below (past them a member is
// a read error); every header offset and size is checked against the
// archive's size before use.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "utils/error.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::archive {

// End record (22 bytes) plus the longest comment (65,535 bytes).
inline constexpr uint64_t kEndRecordSearchBytes = 65'557;
// XZ members needing more decoder memory than this are refused (covers the
// dictionaries of the xz presets up to 8, 32 MiB).
inline constexpr uint64_t kXzMemoryLimit = 48ull << 20;
// zstd frames with a window above 2^23 bytes (8 MiB, what levels 1 to 19
// use) are refused.
inline constexpr int kZstdWindowLogMax = 23;
// The LZMA dictionary is clamped to the bytes that will be read, and never
// below liblzma's minimum.
inline constexpr uint32_t kLzmaMinDictionary = 4096;

// ZIP compression method numbers.
enum class ZipMethod : uint16_t {
  Stored = 0,
  Deflate = 8,
  Deflate64 = 9,
  Bzip2 = 12,
  Lzma = 14,
  Zstd = 93,
  Xz = 95,
  Aes = 99,
};

// One central-directory record, sizes and offset with their ZIP64 values.
struct ZipEntryInfo {
  std::string name;  // raw bytes as stored
  uint16_t flags = 0;
  uint16_t method = 0;
  uint32_t crc32 = 0;
  uint64_t compressed_size = 0;
  uint64_t uncompressed_size = 0;
  uint64_t local_header_offset = 0;
  // Set by the reader: the entry's local header lies inside the header and
  // data of an entry that starts before it (or at the same offset with a
  // lower index). Such entries are refused, so the archive's compressed
  // bytes are decoded at most once in all.
  bool overlaps_earlier = false;
  [[nodiscard]] bool is_directory() const { return !name.empty() && name.back() == '/'; }
};

// An entry that passed `open_entry`: where its data starts.
struct ZipOpenEntry {
  size_t index = 0;
  uint64_t data_offset = 0;
};

// An entry's decoded bytes; `complete` when the member's stream ended
// before the limit (the bytes are the whole content, CRC-checked).
struct ZipContent {
  std::string bytes;
  bool complete = false;
};

class ZipReader {
 public:
  // Reads the directory of the archive open on `fd` (a regular file of
  // `file_size` bytes). The reader keeps the descriptor.
  [[nodiscard]] static utils::Result<ZipReader> open(utils::UniqueFd fd, uint64_t file_size);

  [[nodiscard]] size_t entry_count() const { return entries_.size(); }
  [[nodiscard]] const ZipEntryInfo& entry(size_t index) const { return entries_[index]; }
  [[nodiscard]] const std::string& comment() const { return comment_; }

  // Checks that the entry can be read without a password, with a method we
  // decode, that it overlaps no other entry, and that its local header and
  // data lie inside the archive.
  [[nodiscard]] utils::Result<ZipOpenEntry> open_entry(size_t index) const;
  // Decodes at most `limit` bytes of the entry's content.
  [[nodiscard]] utils::Result<ZipContent> read(const ZipOpenEntry& entry, uint64_t limit) const;

 private:
  ZipReader() = default;

  utils::UniqueFd fd_;
  uint64_t file_size_ = 0;
  std::vector<ZipEntryInfo> entries_;
  std::string comment_;
};

}  // namespace tarnwick::archive
