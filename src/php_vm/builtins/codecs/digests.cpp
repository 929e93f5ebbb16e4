// Hexadecimal text, digests and compression arms of the dispatcher.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "php_vm/builtins/codecs/digests.hpp"
#include "php_vm/builtins/state.hpp"

namespace tarnwick::php_vm::builtins::arms {
namespace {

using value::PhpString;
using value::PhpValue;

constexpr char kHexDigits[] = "0123456789abcdef";
// The gz encoders compress at level 6 with zlib's largest memory level, as
// PHP does: the memory level sets the deflate block size, so another level
// gives other bytes for inputs past a few thousand symbols.
constexpr int kGzLevel = 6;
constexpr int kGzMemLevel = 9;
// Input bytes compressed between two looks at the run's deadline.
constexpr size_t kDeflatePieceBytes = 64 * 1024;

std::string hex_of(std::string_view bytes) {
  std::string out(bytes.size() * 2, '\0');
  char* dst = out.data();
  for (const char c : bytes) {
    const auto b = static_cast<uint8_t>(c);
    *dst++ = kHexDigits[b >> 4];
    *dst++ = kHexDigits[b & 0xF];
  }
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

PhpValue string_value(std::string s) { return PhpValue::from_string(PhpString(std::move(s))); }

// libcrypto reads its configuration file the first time it is used. Setting
// it up when the program starts keeps every digest call free of file
// access, the first one inside a sandboxed run included.
[[maybe_unused]] const bool kCryptoReady =
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr) == 1;

// The raw digest of `data` by an OpenSSL message digest.
std::string digest(const EVP_MD* md, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> buf{};
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), buf.data(), &len, md, nullptr) != 1) return {};
  return std::string(reinterpret_cast<const char*>(buf.data()), len);
}

// Stopped: the run's deadline passed (or its memory ran out) meanwhile.
enum class Deflated { Done, OverCap, Failed, Stopped };

// Deflates `data` into `out` as a zlib, raw or gzip stream (by
// `window_bits`). The output buffer is at most `cap` bytes and never grows:
// a stream that would be longer gives OverCap.
Deflated deflate_capped(std::string_view data, int window_bits, uint64_t cap, std::string& out) {
  z_stream z{};
  if (deflateInit2(&z, kGzLevel, Z_DEFLATED, window_bits, kGzMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    return Deflated::Failed;
  }
  // deflateBound is enough for the whole stream to fit.
  const uint64_t bound = deflateBound(&z, static_cast<uLong>(data.size()));
  out.assign(static_cast<size_t>(std::min(bound, cap)), '\0');
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // The input goes in by pieces so that the deadline is read while a large
  // text is compressed (one piece takes a few milliseconds).
  size_t fed = 0;
  int rc = Z_OK;
  for (;;) {
    const size_t piece = std::min(data.size() - fed, kDeflatePieceBytes);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + fed));
    z.avail_in = static_cast<uInt>(piece);
    fed += piece;
    const bool last = fed == data.size();
    rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (last || rc != Z_OK || z.avail_in != 0) break;
    if (note_work(piece)) {
      deflateEnd(&z);
      out.clear();
      return Deflated::Stopped;
    }
  }
  const size_t produced = out.size() - z.avail_out;
  deflateEnd(&z);
  if (rc == Z_STREAM_END) {
    // The buffer was sized for the worst case; keep only the stream.
    out.resize(produced);
    out.shrink_to_fit();
    return Deflated::Done;
  }
  out.clear();
  return bound > cap && (rc == Z_OK || rc == Z_BUF_ERROR) ? Deflated::OverCap : Deflated::Failed;
}

}  // namespace

BuiltinAnswer bin2hex(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const auto s = args[0].to_php_string();
  if (uint64_t{2} * s.size() > thread_state().max_string_len) return std::nullopt;
  return string_value(hex_of(s.view()));
}

BuiltinAnswer hex2bin(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const auto s_str = args[0].to_php_string();
  const std::string_view s = s_str.view();
  if (s.size() % 2 != 0) return PhpValue::from_bool(false);
  std::string out(s.size() / 2, '\0');
  for (size_t k = 0; k < out.size(); ++k) {
    const int hi = hex_value(s[2 * k]), lo = hex_value(s[2 * k + 1]);
    if (hi < 0 || lo < 0) return PhpValue::from_bool(false);
    out[k] = static_cast<char>((hi << 4) | lo);
  }
  return string_value(std::move(out));
}

BuiltinAnswer md5(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string raw = digest(EVP_md5(), args[0].to_php_string().view());
  // A true second argument asks for the raw digest bytes.
  if (args.size() > 1 && args[1].to_bool()) return string_value(std::move(raw));
  return string_value(hex_of(raw));
}

BuiltinAnswer sha1(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string raw = digest(EVP_sha1(), args[0].to_php_string().view());
  // A true second argument asks for the raw digest bytes.
  if (args.size() > 1 && args[1].to_bool()) return string_value(std::move(raw));
  return string_value(hex_of(raw));
}

BuiltinAnswer crc32(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const auto s = args[0].to_php_string();
  const uLong crc = crc32_z(0L, reinterpret_cast<const Bytef*>(s.view().data()), s.size());
  return PhpValue::from_int(static_cast<int64_t>(crc & 0xFFFFFFFFu));
}

BuiltinAnswer hash(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const auto algo = args[0].to_php_string().to_ascii_lowercase();
  const EVP_MD* md = nullptr;
  if (algo == "md5") {
    md = EVP_md5();
  } else if (algo == "sha1") {
    md = EVP_sha1();
  } else if (algo == "sha256") {
    md = EVP_sha256();
  } else {
    return PhpValue::from_bool(false);
  }
  std::string raw = digest(md, args[1].to_php_string().view());
  if (args.size() > 2 && args[2].to_bool()) return string_value(std::move(raw));
  return string_value(hex_of(raw));
}

BuiltinAnswer crypt(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  return string_value("$1$" + hex_of(digest(EVP_md5(), args[0].to_php_string().view())));
}

BuiltinAnswer gz_encode(std::string_view lname, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const int window_bits = lname == "gzdeflate" ? -MAX_WBITS
                          : lname == "gzencode" ? MAX_WBITS + 16
                                                : MAX_WBITS;
  const auto data = args[0].to_php_string();
  // zlib counts input in 32-bit units; the string cap keeps inputs far below.
  if (data.size() > UINT32_MAX) return std::nullopt;
  std::string out;
  switch (deflate_capped(data.view(), window_bits, thread_state().max_string_len, out)) {
    case Deflated::Done: return string_value(std::move(out));
    case Deflated::OverCap: return std::nullopt;
    case Deflated::Stopped: return std::nullopt;
    case Deflated::Failed: break;
  }
  return PhpValue::from_bool(false);
}

}  // namespace tarnwick::php_vm::builtins::arms
