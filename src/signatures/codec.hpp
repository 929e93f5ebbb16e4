#pragma once
// Byte codecs of the signature database and its cache: canonical base64,
// raw DEFLATE inflation and zlib streams.
//
// The base64 decoder accepts canonical input only (length a multiple of
// four, exactly the padding the data needs, nothing outside the alphabet,
// zero leftover bits), so one database file has exactly one text form.
// Inflation is bounded by an output cap: a small hostile stream cannot
// expand without limit. Stateless and thread-safe.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "utils/error.hpp"

namespace tarnwick::signatures::codec {

// Largest inflated container or cache text accepted. Real databases inflate
// to a few tens of MiB; the cap keeps a crafted stream from exhausting memory.
inline constexpr std::size_t kMaxInflatedBytes = 512u * 1024 * 1024;

// Standard alphabet, '=' padding.
[[nodiscard]] std::string base64_encode(std::string_view bytes);
// Canonical input only; none on any deviation.
[[nodiscard]] std::optional<std::string> base64_decode_strict(std::string_view text);

// Raw DEFLATE (no zlib or gzip wrapper). The error text is the decoder's.
[[nodiscard]] utils::Result<std::string> inflate_raw(std::string_view bytes,
                                                     std::size_t max_out = kMaxInflatedBytes);
// zlib stream (RFC 1950) in and out.
[[nodiscard]] utils::Result<std::string> inflate_zlib(std::string_view bytes,
                                                      std::size_t max_out = kMaxInflatedBytes);
// Errors: "Failed to compress cache data" (feeding the compressor) and
// "Failed to finish compression" (ending the stream).
[[nodiscard]] utils::Result<std::string> deflate_zlib(std::string_view bytes, int level);

}  // namespace tarnwick::signatures::codec
