#pragma once
// Bounded decompressors behind PHP's gzinflate, gzuncompress, gzdecode and
// bzdecompress. Input is a byte string; output is the Latin-1 text of the
// decompressed bytes, or no result for corrupt data or output over the cap.
//
// The cap is one process-wide setting (default 100 MiB) that the scan
// configuration sets from --max-decompress-size; every call reads it once.
// Output above the cap logs a warning and gives no result; partial output is
// dropped. Memory per call: the cap plus one 8 KiB read and decoder state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::deobfuscator::helpers::safe_exec {

// 100 MiB: a compression bomb is refused after at most this much output.
inline constexpr uint64_t kDefaultMaxDecompressSize = 104'857'600;

// The output cap in bytes for decompression and the other growing safe
// functions (str_pad, str_repeat, chunk_split) on the calling thread: the
// scan configuration's --max-decompress-size while a scanning or
// interpreter thread works for a scan, else the default.
uint64_t max_decompress_size();

// Sets the calling thread's cap for the lifetime of this object (the
// previous cap comes back when it ends).
class ScopedMaxDecompressSize {
 public:
  explicit ScopedMaxDecompressSize(uint64_t bytes);
  ~ScopedMaxDecompressSize();
  ScopedMaxDecompressSize(const ScopedMaxDecompressSize&) = delete;
  ScopedMaxDecompressSize& operator=(const ScopedMaxDecompressSize&) = delete;

 private:
  uint64_t previous_;
};

// Raw DEFLATE; also refuses results that consumed under 10 % of an input
// longer than 100 bytes (a sign the input was not DEFLATE at all).
std::optional<std::string> gzinflate(std::string_view data);
std::optional<std::string> gzinflate_bounded(std::string_view data, uint64_t limit);

// zlib stream.
std::optional<std::string> gzuncompress(std::string_view data);
std::optional<std::string> gzuncompress_bounded(std::string_view data, uint64_t limit);

// gzip, first member only.
std::optional<std::string> gzdecode_bounded(std::string_view data, uint64_t limit);

// bzip2, first stream only.
std::optional<std::string> bzdecompress(std::string_view data);
std::optional<std::string> bzdecompress_bounded(std::string_view data, uint64_t limit);

}  // namespace tarnwick::deobfuscator::helpers::safe_exec
