// Central directory of a ZIP archive, and the per-entry checks.
//
// All multi-byte fields are little endian. The order of checks matters:
// the end record is found within the archive's tail; the directory's offset
// and size are checked against the archive before it is read; the entry
// count against the directory size before anything is reserved; each
// record against the bytes left in the directory before its names are cut.
#include "archive/zip_reader.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "archive/member_decoder.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::archive {

namespace {

constexpr uint32_t kLocalHeaderSig = 0x04034b50;
constexpr uint32_t kCentralHeaderSig = 0x02014b50;
constexpr uint32_t kEndRecordSig = 0x06054b50;
constexpr uint32_t kZip64EndRecordSig = 0x06064b50;
constexpr uint32_t kZip64LocatorSig = 0x07064b50;
constexpr uint16_t kZip64ExtraId = 0x0001;

constexpr size_t kEndRecordBytes = 22;
constexpr size_t kZip64LocatorBytes = 20;
constexpr size_t kZip64EndRecordBytes = 56;
constexpr size_t kCentralHeaderBytes = 46;
constexpr size_t kLocalHeaderBytes = 30;

constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kFlagStrongEncryption = 0x0040;
constexpr uint16_t kFlagDirectoryEncrypted = 0x2000;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t le64(const uint8_t* p) { return le32(p) | (static_cast<uint64_t>(le32(p + 4)) << 32); }

// a + b <= limit, without overflow.
bool fits(uint64_t a, uint64_t b, uint64_t limit) { return a <= limit && b <= limit - a; }

utils::Status pread_exact(int fd, void* buf, size_t len, uint64_t offset) {
  const ssize_t n = utils::sys::pread_full(utils::sys::default_env(), fd, buf, len, offset);
  if (n < 0) return utils::fail(fmt::format("read failed: {}", std::strerror(errno)));
  if (static_cast<size_t>(n) != len) return utils::fail("archive ended early (file changed?)");
  return {};
}

struct EndRecord {
  uint64_t position = 0;  // of the end record in the archive
  uint64_t entries = 0;
  uint64_t dir_size = 0;
  uint64_t dir_offset = 0;
  uint64_t dir_limit = 0;  // the directory must end at or before this offset
  std::string comment;
};

// Finds the end record in `tail` (the archive's last bytes, starting at
// `tail_start`). Among the candidates, searched from the end, the first
// whose comment runs exactly to the end of the archive wins; else the first
// whose comment fits (archives with trailing bytes).
std::optional<size_t> find_end_record(std::string_view tail) {
  if (tail.size() < kEndRecordBytes) return std::nullopt;
  std::optional<size_t> fitting;
  for (size_t i = tail.size() - kEndRecordBytes + 1; i-- > 0;) {
    const auto* p = reinterpret_cast<const uint8_t*>(tail.data()) + i;
    if (le32(p) != kEndRecordSig) continue;
    const size_t comment = le16(p + 20);
    const size_t end = i + kEndRecordBytes + comment;
    if (end == tail.size()) return i;
    if (end < tail.size() && !fitting) fitting = i;
  }
  return fitting;
}

utils::Status read_zip64_end(int fd, EndRecord& end) {
  uint8_t loc[kZip64LocatorBytes];
  TW_TRY(pread_exact(fd, loc, sizeof loc, end.position - kZip64LocatorBytes));
  if (le32(loc) != kZip64LocatorSig) return {};
  if (le32(loc + 4) != 0 || le32(loc + 16) > 1) {
    return utils::fail("multi-volume archives are not supported");
  }
  const uint64_t rec_offset = le64(loc + 8);
  const uint64_t locator_pos = end.position - kZip64LocatorBytes;
  if (!fits(rec_offset, kZip64EndRecordBytes, locator_pos)) {
    return utils::fail("ZIP64 end record lies outside the archive");
  }
  uint8_t rec[kZip64EndRecordBytes];
  TW_TRY(pread_exact(fd, rec, sizeof rec, rec_offset));
  if (le32(rec) != kZip64EndRecordSig) return utils::fail("ZIP64 end record signature mismatch");
  if (le32(rec + 16) != 0 || le32(rec + 20) != 0 || le64(rec + 24) != le64(rec + 32)) {
    return utils::fail("multi-volume archives are not supported");
  }
  end.entries = le64(rec + 32);
  end.dir_size = le64(rec + 40);
  end.dir_offset = le64(rec + 48);
  end.dir_limit = rec_offset;
  return {};
}

utils::Result<EndRecord> read_end(int fd, uint64_t file_size) {
  if (file_size < kEndRecordBytes) return utils::fail("file too short for a ZIP archive");
  const uint64_t tail_len = std::min<uint64_t>(file_size, kEndRecordSearchBytes);
  std::string tail(tail_len, '\0');
  TW_TRY(pread_exact(fd, tail.data(), tail.size(), file_size - tail_len));
  const auto at = find_end_record(tail);
  if (!at) return utils::fail("end of central directory not found");
  const auto* p = reinterpret_cast<const uint8_t*>(tail.data()) + *at;
  EndRecord end;
  end.position = file_size - tail_len + *at;
  if (le16(p + 4) != 0 || le16(p + 6) != 0 || le16(p + 8) != le16(p + 10)) {
    return utils::fail("multi-volume archives are not supported");
  }
  end.entries = le16(p + 10);
  end.dir_size = le32(p + 12);
  end.dir_offset = le32(p + 16);
  end.dir_limit = end.position;
  end.comment.assign(tail, *at + kEndRecordBytes, std::min<size_t>(le16(p + 20), tail.size() - *at - kEndRecordBytes));
  if (end.position >= kZip64LocatorBytes) TW_TRY(read_zip64_end(fd, end));
  if (!fits(end.dir_offset, end.dir_size, end.dir_limit)) {
    return utils::fail("central directory lies outside the archive");
  }
  if (end.entries > end.dir_size / kCentralHeaderBytes) {
    return utils::fail("entry count exceeds what the central directory can hold");
  }
  return end;
}

// Applies the ZIP64 extra field of a record to the fields that hold their
// 32-bit (or 16-bit) escape value, in the format's order.
utils::Status apply_zip64_extra(std::string_view extra, ZipEntryInfo& e) {
  const bool need_u = e.uncompressed_size == 0xFFFFFFFF;
  const bool need_c = e.compressed_size == 0xFFFFFFFF;
  const bool need_o = e.local_header_offset == 0xFFFFFFFF;
  while (extra.size() >= 4) {
    const auto* p = reinterpret_cast<const uint8_t*>(extra.data());
    const uint16_t id = le16(p);
    const size_t len = le16(p + 2);
    if (len > extra.size() - 4) break;  // a cut extra block ends the list
    if (id == kZip64ExtraId) {
      std::string_view body = extra.substr(4, len);
      auto take = [&](uint64_t& field) -> bool {
        if (body.size() < 8) return false;
        field = le64(reinterpret_cast<const uint8_t*>(body.data()));
        body.remove_prefix(8);
        return true;
      };
      if ((need_u && !take(e.uncompressed_size)) || (need_c && !take(e.compressed_size)) ||
          (need_o && !take(e.local_header_offset))) {
        return utils::fail("ZIP64 extra field too short");
      }
      break;
    }
    extra.remove_prefix(4 + len);
  }
  return {};
}

// Walks the entries by local-header offset: an entry whose header starts
// before the end of an earlier entry's header and data (at least 30 bytes
// plus its compressed size) overlaps it. The bound is conservative: local
// names and extra fields only move data further on.
void mark_overlaps(std::vector<ZipEntryInfo>& entries) {
  std::vector<uint32_t> order(entries.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return entries[a].local_header_offset < entries[b].local_header_offset;
  });
  uint64_t reach = 0;
  bool first = true;
  for (uint32_t i : order) {
    ZipEntryInfo& e = entries[i];
    if (!first && e.local_header_offset < reach) e.overlaps_earlier = true;
    first = false;
    const uint64_t end = e.local_header_offset + kLocalHeaderBytes;
    const uint64_t span = end < e.local_header_offset || e.compressed_size > UINT64_MAX - end
                              ? UINT64_MAX
                              : end + e.compressed_size;
    reach = std::max(reach, span);
  }
}

}  // namespace

utils::Result<ZipReader> ZipReader::open(utils::UniqueFd fd, uint64_t file_size) {
  const EndRecord end = TW_TRY(read_end(fd.get(), file_size));
  std::string dir(end.dir_size, '\0');
  TW_TRY(pread_exact(fd.get(), dir.data(), dir.size(), end.dir_offset));

  ZipReader reader;
  reader.entries_.reserve(end.entries);
  std::string_view rest(dir);
  for (uint64_t i = 0; i < end.entries; ++i) {
    if (rest.size() < kCentralHeaderBytes) return utils::fail("central directory is truncated");
    const auto* p = reinterpret_cast<const uint8_t*>(rest.data());
    if (le32(p) != kCentralHeaderSig) {
      return utils::fail(fmt::format("central directory record {} has a bad signature", i));
    }
    const size_t name_len = le16(p + 28);
    const size_t extra_len = le16(p + 30);
    const size_t comment_len = le16(p + 32);
    const size_t record = kCentralHeaderBytes + name_len + extra_len + comment_len;
    if (record > rest.size()) return utils::fail("central directory is truncated");
    ZipEntryInfo e;
    e.flags = le16(p + 8);
    e.method = le16(p + 10);
    e.crc32 = le32(p + 16);
    e.compressed_size = le32(p + 20);
    e.uncompressed_size = le32(p + 24);
    e.local_header_offset = le32(p + 42);
    e.name.assign(rest.substr(kCentralHeaderBytes, name_len));
    TW_TRY(apply_zip64_extra(rest.substr(kCentralHeaderBytes + name_len, extra_len), e));
    reader.entries_.push_back(std::move(e));
    rest.remove_prefix(record);
  }
  mark_overlaps(reader.entries_);
  reader.comment_ = end.comment;
  reader.file_size_ = file_size;
  reader.fd_ = std::move(fd);
  return reader;
}

utils::Result<ZipOpenEntry> ZipReader::open_entry(size_t index) const {
  if (index >= entries_.size()) return utils::fail("no such entry");
  const ZipEntryInfo& e = entries_[index];
  if (e.method == static_cast<uint16_t>(ZipMethod::Aes)) {
    return utils::fail("entry is AES-encrypted (no password given)");
  }
  if ((e.flags & (kFlagEncrypted | kFlagStrongEncryption | kFlagDirectoryEncrypted)) != 0) {
    return utils::fail("entry is encrypted (no password given)");
  }
  if (!is_supported_method(e.method)) {
    return utils::fail(fmt::format("unsupported compression method {}", e.method));
  }
  if (e.overlaps_earlier) return utils::fail("entry overlaps the data of another entry");
  if (!fits(e.local_header_offset, kLocalHeaderBytes, file_size_)) {
    return utils::fail("local header lies outside the archive");
  }
  uint8_t h[kLocalHeaderBytes];
  TW_TRY(pread_exact(fd_.get(), h, sizeof h, e.local_header_offset));
  if (le32(h) != kLocalHeaderSig) return utils::fail("local header signature mismatch");
  if ((le16(h + 6) & kFlagEncrypted) != 0) return utils::fail("entry is encrypted (no password given)");
  const uint64_t data = e.local_header_offset + kLocalHeaderBytes + le16(h + 26) + le16(h + 28);
  if (!fits(data, e.compressed_size, file_size_)) {
    return utils::fail("entry data lies outside the archive");
  }
  return ZipOpenEntry{index, data};
}

utils::Result<ZipContent> ZipReader::read(const ZipOpenEntry& open, uint64_t limit) const {
  const ZipEntryInfo& e = entries_[open.index];
  MemberInfo member{e.method, e.flags, e.uncompressed_size};
  PreadSource source(fd_.get(), open.data_offset, e.compressed_size);
  ZipContent content;
  const size_t cap = static_cast<size_t>(std::min<uint64_t>(limit, SIZE_MAX));
  const DecodeEnd end = TW_TRY(decode_member(member, source, content.bytes, cap));
  content.complete = end == DecodeEnd::StreamEnd;
  if (content.complete) {
    const uint32_t crc = crc32_of(content.bytes);
    if (crc != e.crc32) {
      return utils::fail(fmt::format("CRC-32 mismatch (stored {:08x}, computed {:08x})", e.crc32, crc));
    }
  }
  return content;
}

}  // namespace tarnwick::archive
