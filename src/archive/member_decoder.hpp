#pragma once
// Member decoders of the ZIP reader (private to the archive module).
//
// One function decodes a member of any supported method from a byte source
// into a buffer, stopping at a limit. The C decoders (zlib, libbz2, liblzma,
// libzstd) run in a loop that hands them one input piece and the free part
// of the output buffer at a time; Deflate64 is our own inflater.
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/inflate64.hpp"
#include "utils/error.hpp"

namespace tarnwick::archive {

struct MemberInfo {
  uint16_t method = 0;
  uint16_t flags = 0;               // general-purpose flags (LZMA end marker)
  uint64_t declared_size = 0;       // uncompressed size from the directory
};

[[nodiscard]] bool is_supported_method(uint16_t method);

// Decodes the member into `out` (appending; its size on return is what was
// produced), at most `limit` bytes.
[[nodiscard]] utils::Result<DecodeEnd> decode_member(const MemberInfo& member, ByteSource& source,
                                                     std::string& out, size_t limit);

// The bytes [offset, offset + length) of a descriptor, read with pread.
class PreadSource final : public ByteSource {
 public:
  PreadSource(int fd, uint64_t offset, uint64_t length)
      : fd_(fd), offset_(offset), left_(length) {}
  [[nodiscard]] utils::Result<size_t> read(uint8_t* buf, size_t cap) override;
  [[nodiscard]] uint64_t remaining_hint() const override { return left_; }

 private:
  int fd_;
  uint64_t offset_;
  uint64_t left_;
};

[[nodiscard]] uint32_t crc32_of(std::string_view bytes);

}  // namespace tarnwick::archive
