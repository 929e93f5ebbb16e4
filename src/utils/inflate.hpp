#pragma once
// The one zlib inflate loop: raw DEFLATE, zlib and gzip streams, inflated
// piece by piece into a caller's sink.
//
// Input is fed in chunks of at most `kInflateInputChunk` bytes and output
// pulled in pieces of at most `kInflateOutputChunk` bytes, so memory use
// does not depend on the stream; the sink sees each piece before it is
// kept and can stop the loop (a cap on the output is the sink's business:
// a compression bomb costs at most the cap plus one piece). A stream that
// stops before its end, or that can make no progress, is an error; bytes
// after the end of the stream are not read. Stateless and thread-safe.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

namespace tarnwick::utils {

// zlib window bits of the three stream forms.
inline constexpr int kRawDeflateBits = -15;
inline constexpr int kZlibBits = 15;
inline constexpr int kGzipBits = 15 + 16;

inline constexpr size_t kInflateInputChunk = 32768;
inline constexpr size_t kInflateOutputChunk = 8192;

struct InflateFailure {
  enum class Kind : uint8_t {
    Init,       // zlib refused to start
    Corrupt,    // the stream is not valid data of its form
    Truncated,  // the input ended inside the stream
    Stopped,    // the sink asked to stop
  };
  Kind kind = Kind::Corrupt;
  // zlib's message, "zlib error N", "unexpected end of stream" or
  // "inflate initialisation failed"; empty when the sink stopped.
  std::string message;
};

// Takes one piece of output; false stops the loop.
using InflateSink = std::function<bool(std::string_view piece)>;

// Inflates `data` as the form `window_bits` names. On success, the input
// bytes read up to the end of the stream.
[[nodiscard]] std::expected<uint64_t, InflateFailure> inflate_stream(std::string_view data,
                                                                     int window_bits,
                                                                     const InflateSink& sink);

}  // namespace tarnwick::utils
