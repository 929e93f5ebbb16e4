#pragma once
// Our own inflater for Deflate and its 64 KiB-window variant Deflate64.
//
// No packaged library reads Deflate64 (ZIP method 9), so the ZIP reader
// decodes it here. Deflate64 differs from Deflate in three places only: the
// window is 64 KiB, length code 285 carries 16 extra bits (lengths 3 to
// 65,538) instead of meaning 258, and distance codes 30 and 31 are valid
// (bases 32,769 and 49,153, 14 extra bits each). The same decoder reads
// plain Deflate when asked, which lets tests check it against zlib.
//
// Bounds: output stops at `limit` bytes whatever the stream says; the
// output buffer is the history window, so memory is the output plus one
// 64 KiB input buffer and two Huffman tables; work is linear in the input
// read and the output written (every symbol consumes bits, every block
// header at least three).
#include <cstddef>
#include <cstdint>
#include <string>

#include "utils/error.hpp"

namespace tarnwick::archive {

// Pulls compressed bytes: fills up to `cap` bytes of `buf` and returns how
// many; 0 means the input has ended.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  [[nodiscard]] virtual utils::Result<size_t> read(uint8_t* buf, size_t cap) = 0;
  // How many bytes are left at most, when known; readers size their input
  // buffers by it so small members cost small buffers.
  [[nodiscard]] virtual uint64_t remaining_hint() const { return UINT64_MAX; }
};

// How a member decoder stopped without error.
enum class DecodeEnd : uint8_t {
  StreamEnd,     // the compressed stream ended: the output is the whole content
  LimitReached,  // `limit` bytes were produced; the rest was not decoded
};

enum class DeflateVariant : uint8_t { Deflate, Deflate64 };

// Appends the inflated stream of `source` to `out` (which it may resize;
// on return its size is exactly what was produced), stopping at `limit`
// bytes of `out`. Errors: truncated input, invalid block types, codes,
// distances and stored-block lengths, and the source's own errors.
[[nodiscard]] utils::Result<DecodeEnd> inflate_stream(ByteSource& source, DeflateVariant variant,
                                                      std::string& out, size_t limit);

// A source over one buffer in memory.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  [[nodiscard]] utils::Result<size_t> read(uint8_t* buf, size_t cap) override;
  [[nodiscard]] uint64_t remaining_hint() const override { return bytes_.size(); }

 private:
  std::string_view bytes_;
};

}  // namespace tarnwick::archive
