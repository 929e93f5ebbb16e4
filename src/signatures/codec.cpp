/*
 * Turns bytes into base64 or zlib text and back for the rest of the signature code. Decoding and
 * inflating are handed to the shared helpers in utils, and their failures are translated into this
 * module's result types. Both inflate entry points share one bounded loop and differ only in the
 * window-bits value that selects the wrapper. Compression drives zlib directly in two phases,
 * first feeding the input and then finishing the stream. Its stream state is freed on each path
 * out once initialisation has succeeded.
 */
#include "signatures/codec.hpp"

#include <zlib.h>

#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "utils/base64.hpp"
#include "utils/inflate.hpp"

namespace tarnwick::signatures::codec {
namespace {

// The deflate loop works in chunks of at most this many bytes per call.
constexpr std::size_t kChunk = 64 * 1024;

// zlib does not set a message for every failure, so the numeric code stands in when the pointer is
// null.
std::string zlib_message(const z_stream& zs, int rc) {
  if (zs.msg != nullptr) return zs.msg;
  return fmt::format("zlib error {}", rc);
}

// The one inflate loop of utils, within `max_out` bytes.
utils::Result<std::string> inflate_with(std::string_view bytes, int window_bits,
                                        std::size_t max_out) {
  std::string out;
  const auto done = utils::inflate_stream(bytes, window_bits, [&](std::string_view piece) {
    // The size is checked before appending, so the output never passes the limit. With a limit of
    // 100 and 90 bytes held, a piece of 10 is taken and one of 11 stops the loop.
    if (out.size() + piece.size() > max_out) return false;
    out.append(piece);
    return true;
  });
  if (done) return out;
  // Stopped means that the callback above refused a piece, so it is reported as a size problem;
  // other kinds carry the decoder's own message.
  if (done.error().kind == utils::InflateFailure::Kind::Stopped) {
    return utils::fail(fmt::format("inflated data exceeds {} bytes", max_out));
  }
  return utils::fail(done.error().message);
}

}  // namespace

std::string base64_encode(std::string_view bytes) { return utils::base64_encode(bytes); }

std::optional<std::string> base64_decode_strict(std::string_view text) {
  auto decoded = utils::base64_decode_strict(text);
  if (!decoded) return std::nullopt;
  return std::move(*decoded);
}

utils::Result<std::string> inflate_raw(std::string_view bytes, std::size_t max_out) {
  return inflate_with(bytes, utils::kRawDeflateBits, max_out);
}

utils::Result<std::string> inflate_zlib(std::string_view bytes, std::size_t max_out) {
  return inflate_with(bytes, utils::kZlibBits, max_out);
}

utils::Result<std::string> deflate_zlib(std::string_view bytes, int level) {
  // Zero initialisation matters: null allocator pointers make deflateInit use zlib's default
  // allocators.
  z_stream zs{};
  if (deflateInit(&zs, level) != Z_OK) {
    return utils::fail(utils::Error("deflate initialisation failed").context(
        "Failed to compress cache data"));
  }
  std::string out;
  std::array<unsigned char, kChunk> buf{};
  std::size_t consumed = 0;
  // Feed the input in chunks, then finish the stream.
  while (consumed < bytes.size()) {
    // Input of 150000 bytes goes in as 65536, 65536 and 18928, so each length fits zlib's uInt
    // whatever the total size. Empty input skips this loop, and the finishing loop still writes a
    // valid empty stream.
    const std::size_t n = std::min(kChunk, bytes.size() - consumed);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
    zs.avail_in = static_cast<uInt>(n);
    consumed += n;
    do {
      zs.next_out = buf.data();
      zs.avail_out = static_cast<uInt>(buf.size());
      // Z_BUF_ERROR is not fatal here: it only says that an extra call, made because the buffer
      // was exactly filled, had nothing left to write.
      const int rc = deflate(&zs, Z_NO_FLUSH);
      if (rc == Z_STREAM_ERROR) {
        std::string msg = zlib_message(zs, rc);
        deflateEnd(&zs);
        return utils::fail(utils::Error(std::move(msg)).context("Failed to compress cache data"));
      }
      // avail_out is what zlib left unused, so the difference is what it wrote. A full buffer may
      // hide more pending output, hence the repeat while avail_out is 0.
      out.append(reinterpret_cast<const char*>(buf.data()), buf.size() - zs.avail_out);
    } while (zs.avail_out == 0);
  }
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = buf.data();
    zs.avail_out = static_cast<uInt>(buf.size());
    // Z_FINISH flushes what zlib still holds and writes the trailer. It may need several buffers,
    // so the loop runs until Z_STREAM_END; leaving earlier would cut the stream short.
    rc = deflate(&zs, Z_FINISH);
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      std::string msg = zlib_message(zs, rc);
      deflateEnd(&zs);
      return utils::fail(utils::Error(std::move(msg)).context("Failed to finish compression"));
    }
    out.append(reinterpret_cast<const char*>(buf.data()), buf.size() - zs.avail_out);
  }
  deflateEnd(&zs);
  return out;
}

}  // namespace tarnwick::signatures::codec
