/*
 * Runs zlib's inflate over an in-memory buffer, handing what each call produces to the sink from
 * one reused output buffer. The next input slice goes in once the previous one is used up, and the
 * loop runs until the stream ends, zlib fails, the sink refuses a piece or nothing moves any more.
 * The result counts input consumed, not output, so a caller can tell where trailing bytes begin.
 */
#include "utils/inflate.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace tarnwick::utils {
namespace {

std::unexpected<InflateFailure> failed(InflateFailure::Kind kind, std::string message) {
  return std::unexpected(InflateFailure{kind, std::move(message)});
}

}  // namespace

std::expected<uint64_t, InflateFailure> inflate_stream(std::string_view data, int window_bits,
                                                       const InflateSink& sink) {
  z_stream zs{};
  if (inflateInit2(&zs, window_bits) != Z_OK) {
    return failed(InflateFailure::Kind::Init, "inflate initialisation failed");
  }
  // Releases zlib's state on each return below and also when the sink throws.
  struct Guard {
    z_stream* zs;
    ~Guard() { inflateEnd(zs); }
  } guard{&zs};

  std::array<char, kInflateOutputChunk> buf;
  size_t fed = 0;
  for (;;) {
    if (zs.avail_in == 0 && fed < data.size()) {
      const size_t n = std::min(kInflateInputChunk, data.size() - fed);
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + fed));
      zs.avail_in = static_cast<uInt>(n);
      fed += n;
    }
    zs.next_out = reinterpret_cast<Bytef*>(buf.data());
    zs.avail_out = static_cast<uInt>(buf.size());
    const uInt in_before = zs.avail_in;
    const int rc = inflate(&zs, Z_NO_FLUSH);
    // Z_BUF_ERROR only means this call could not progress, which more input may cure; the stall
    // tests below decide.
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      return failed(InflateFailure::Kind::Corrupt,
                    zs.msg != nullptr ? std::string(zs.msg) : fmt::format("zlib error {}", rc));
    }
    const size_t produced = buf.size() - zs.avail_out;
    if (produced > 0 && !sink(std::string_view(buf.data(), produced))) {
      return failed(InflateFailure::Kind::Stopped, "");
    }
    // Checked after the sink call, so the last piece is delivered before success is returned.
    if (rc == Z_STREAM_END) return static_cast<uint64_t>(zs.total_in);
    // Consuming input without output still counts as progress. Empty `data` stalls on the first
    // pass and ends as Truncated.
    const bool stalled = produced == 0 && zs.avail_in == in_before;
    if (stalled && zs.avail_in == 0 && fed == data.size()) {
      return failed(InflateFailure::Kind::Truncated, "unexpected end of stream");
    }
    if (stalled && zs.avail_in != 0) {
      return failed(InflateFailure::Kind::Corrupt, fmt::format("zlib error {}", Z_BUF_ERROR));
    }
  }
}

}  // namespace tarnwick::utils
