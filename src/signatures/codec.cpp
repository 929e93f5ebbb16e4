#include "signatures/codec.hpp"

#include <zlib.h>

#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace tarnwick::signatures::codec {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// zlib works in chunks of at most this many bytes per call.
constexpr std::size_t kChunk = 64 * 1024;

constexpr std::array<int8_t, 256> make_decode_table() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  }
  return t;
}
constexpr auto kDecode = make_decode_table();

std::string zlib_message(const z_stream& zs, int rc) {
  if (zs.msg != nullptr) return zs.msg;
  return fmt::format("zlib error {}", rc);
}

// Shared inflate loop; `window_bits` selects raw (-15) or zlib (15) streams.
// A stream that ends before its final block is rejected.
utils::Result<std::string> inflate_with(std::string_view bytes, int window_bits,
                                        std::size_t max_out) {
  z_stream zs{};
  if (inflateInit2(&zs, window_bits) != Z_OK) return utils::fail("inflate initialisation failed");
  std::string out;
  std::array<unsigned char, kChunk> buf{};
  std::size_t consumed = 0;
  for (;;) {
    if (zs.avail_in == 0 && consumed < bytes.size()) {
      const std::size_t n = std::min(kChunk, bytes.size() - consumed);
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
      zs.avail_in = static_cast<uInt>(n);
      consumed += n;
    }
    zs.next_out = buf.data();
    zs.avail_out = static_cast<uInt>(buf.size());
    const int rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      std::string msg = zlib_message(zs, rc);
      inflateEnd(&zs);
      return utils::fail(std::move(msg));
    }
    const std::size_t produced = buf.size() - zs.avail_out;
    if (out.size() + produced > max_out) {
      inflateEnd(&zs);
      return utils::fail(fmt::format("inflated data exceeds {} bytes", max_out));
    }
    out.append(reinterpret_cast<const char*>(buf.data()), produced);
    if (rc == Z_STREAM_END) break;
    if (rc == Z_BUF_ERROR && zs.avail_in == 0 && consumed >= bytes.size()) {
      inflateEnd(&zs);
      return utils::fail("unexpected end of stream");
    }
  }
  inflateEnd(&zs);
  return out;
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                       uint32_t(uint8_t(bytes[i + 2]));
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.append("==");
  } else if (rest == 2) {
    const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back('=');
  }
  return out;
}

std::optional<std::string> base64_decode_strict(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding may only stand in the last quantum: "xx==" or "xxx=".
    std::size_t pad = 0;
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    int8_t v[4] = {0, 0, 0, 0};
    for (std::size_t k = 0; k < 4 - pad; ++k) {
      v[k] = kDecode[static_cast<unsigned char>(text[i + k])];
      if (v[k] < 0) return std::nullopt;
    }
    const uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) |
                       uint32_t(v[3]);
    out.push_back(static_cast<char>((n >> 16) & 0xFF));
    if (pad == 2) {
      if ((v[1] & 0x0F) != 0) return std::nullopt;  // leftover bits must be zero
      break;
    }
    out.push_back(static_cast<char>((n >> 8) & 0xFF));
    if (pad == 1) {
      if ((v[2] & 0x03) != 0) return std::nullopt;
      break;
    }
    out.push_back(static_cast<char>(n & 0xFF));
  }
  return out;
}

utils::Result<std::string> inflate_raw(std::string_view bytes, std::size_t max_out) {
  return inflate_with(bytes, -MAX_WBITS, max_out);
}

utils::Result<std::string> inflate_zlib(std::string_view bytes, std::size_t max_out) {
  return inflate_with(bytes, MAX_WBITS, max_out);
}

utils::Result<std::string> deflate_zlib(std::string_view bytes, int level) {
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
    const std::size_t n = std::min(kChunk, bytes.size() - consumed);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
    zs.avail_in = static_cast<uInt>(n);
    consumed += n;
    do {
      zs.next_out = buf.data();
      zs.avail_out = static_cast<uInt>(buf.size());
      const int rc = deflate(&zs, Z_NO_FLUSH);
      if (rc == Z_STREAM_ERROR) {
        std::string msg = zlib_message(zs, rc);
        deflateEnd(&zs);
        return utils::fail(utils::Error(std::move(msg)).context("Failed to compress cache data"));
      }
      out.append(reinterpret_cast<const char*>(buf.data()), buf.size() - zs.avail_out);
    } while (zs.avail_out == 0);
  }
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = buf.data();
    zs.avail_out = static_cast<uInt>(buf.size());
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
