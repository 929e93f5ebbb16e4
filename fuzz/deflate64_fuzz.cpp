// Fuzz target for the Deflate/Deflate64 inflater. The first input byte
// picks the variant and the output limit; the rest is the stream. Output
// never exceeds the limit; in plain Deflate, whenever zlib inflates the
// stream completely below the limit, our inflater must end the stream
// with the very same bytes.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/archive.hpp"
#include "fuzz_checks.hpp"

namespace {

namespace archive = tarnwick::archive;

// zlib's complete inflation of `stream` when it fits in `limit` bytes.
bool zlib_inflate(std::string_view stream, size_t limit, std::string& out) {
  z_stream zs{};
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return false;
  out.assign(limit + 1, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  zs.avail_in = static_cast<uInt>(stream.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  inflateEnd(&zs);
  // Strictly below: a stream whose output ends exactly at the limit may
  // stop us before its final empty block, which is no disagreement.
  return rc == Z_STREAM_END && out.size() < limit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool deflate64 = (data[0] & 1) != 0;
  const size_t limit = size_t{1} << (8 + (data[0] >> 1) % 13);  // 256 B .. 1 MiB
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  archive::MemorySource source(stream);
  std::string out;
  auto r = archive::inflate_stream(
      source, deflate64 ? archive::DeflateVariant::Deflate64 : archive::DeflateVariant::Deflate,
      out, limit);
  tarnwick::fuzz::check(out.size() <= limit);
  if (!deflate64) {
    std::string expected;
    if (zlib_inflate(stream, limit, expected)) {
      tarnwick::fuzz::check(r.has_value() && *r == archive::DecodeEnd::StreamEnd && out == expected);
    }
  }
  return 0;
}
