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
// functions (str_pad, str_repeat, chunk_split). Thread-safe.
uint64_t max_decompress_size();
// Sets the cap for the whole process (called by the scan configuration).
void set_max_decompress_size(uint64_t bytes);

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
