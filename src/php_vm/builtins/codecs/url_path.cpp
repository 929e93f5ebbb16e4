/*
 * Answers builtins for keyed digests, query strings, URLs, paths and type names straight from the
 * argument slice. Each one checks its argument count first and keeps no state between calls. The
 * string functions hold the converted argument in a local and cut views out of it, so that local
 * must live until the result is built. The array results are gathered in an ArrayMap and wrapped
 * at the end. The digest work is left to OpenSSL.
 */
#include "php_vm/builtins/codecs/url_path.hpp"
#include "php_vm/builtins/library_support.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/codecs/url_decode.hpp"
#include "utils/hex.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// The block size of md5, sha1 and sha256.
constexpr size_t kHmacBlockSize = 64;

// Expects a lower-case name; null tells the caller to answer false. A digest added here must have
// a 64-byte block, or `kHmacBlockSize` would shorten its keys at the wrong length.
const EVP_MD* hmac_digest(std::string_view lowered_name) {
  if (lowered_name == "md5") return EVP_md5();
  if (lowered_name == "sha1") return EVP_sha1();
  if (lowered_name == "sha256") return EVP_sha256();
  return nullptr;
}

// The key PHP registers for a decoded query name: leading spaces dropped,
// spaces and dots made underscores, then read as PHP reads a string key.
PhpArrayKey query_name_key(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  // Leading spaces have to go before this step, or they would turn into underscores: "  a.b c"
  // becomes "a_b_c".
  std::string mangled(name);
  for (char& c : mangled) {
    if (c == ' ' || c == '.') c = '_';
  }
  return key_from_bytes(mangled);
}

void put(ArrayMap& map, std::string_view key, std::string_view value) {
  map.insert(PhpArrayKey::from_bytes(key), PhpValue::from_bytes(value));
}

}  // namespace

BuiltinAnswer builtin_hash_hmac(BuiltinArgs args) {
  if (args.size() < 3) return std::nullopt;
  const PhpString name = args[0].to_php_string().to_ascii_lowercase();
  const EVP_MD* md = hmac_digest(name.view());
  if (md == nullptr) return PhpValue::from_bool(false);
  const PhpString data = args[1].to_php_string();
  const PhpString key = args[2].to_php_string();
  const bool raw = args.size() >= 4 && args[3].to_bool();

  // A key longer than the 64-byte block is replaced by its digest (RFC
  // 2104); OpenSSL pads shorter keys with zero bytes itself. Hashing long
  // keys here also keeps every length handed on within an int.
  std::array<unsigned char, EVP_MAX_MD_SIZE> long_key{};
  const auto* key_bytes = reinterpret_cast<const unsigned char*>(key.view().data());
  size_t key_length = key.size();
  // A key of exactly 64 bytes is used as it is; one of 65 is replaced by its digest of 16, 20 or
  // 32 bytes.
  if (key_length > kHmacBlockSize) {
    unsigned int hashed = 0;
    if (EVP_Digest(key_bytes, key_length, long_key.data(), &hashed, md, nullptr) != 1) {
      return PhpValue::from_bool(false);
    }
    // Points into `long_key`, which therefore has to stay in scope until HMAC returns.
    key_bytes = long_key.data();
    key_length = hashed;
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (HMAC(md, key_bytes, static_cast<int>(key_length),
           reinterpret_cast<const unsigned char*>(data.view().data()), data.size(), digest.data(),
           &length) == nullptr) {
    return PhpValue::from_bool(false);
  }
  // The buffer has room for the largest digest, so only the `length` bytes HMAC wrote are used.
  const std::span<const uint8_t> bytes(digest.data(), length);
  if (raw) {
    return PhpValue::from_bytes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  return PhpValue::from_string(PhpString(utils::hex::encode(bytes)));
}

BuiltinAnswer builtin_parse_str(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString query = args[0].to_php_string();
  const uint64_t cap = thread_state().max_array_len;
  std::string_view rest = query.view();
  ArrayMap map;
  while (true) {
    // Splitting comes before decoding, so an escaped "&" or "=" stays part of its name or value:
    // "a=1%262" gives "1&2" under "a".
    const size_t amp = rest.find('&');
    const std::string_view piece = rest.substr(0, amp);
    // Empty pieces, as in "a=1&&b=2", make no entry.
    if (!piece.empty()) {
      const size_t eq = piece.find('=');
      const std::string key = url_decode_bytes(piece.substr(0, eq));
      // A piece without "=" gets an empty value, and "a=b=c" gives "b=c".
      const std::string val =
          eq == std::string_view::npos ? std::string() : url_decode_bytes(piece.substr(eq + 1));
      auto slot = query_name_key(key);
      // Only a new key counts against the cap, so a full map still takes a later value for a key
      // it holds.
      if (!map.contains(slot) && map.size() >= cap) return std::nullopt;
      map.insert(std::move(slot), PhpValue::from_bytes(val));
    }
    // Must leave before the next line: `npos + 1` wraps to 0, which would remove nothing and
    // repeat the last piece forever.
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return PhpValue::from_array(PhpArray::from(std::move(map)));
}

BuiltinAnswer builtin_parse_url(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString url = args[0].to_php_string();
  const std::string_view u = url.view();
  ArrayMap map;
  const size_t sep = u.find("://");
  if (sep != std::string_view::npos) {
    const std::string_view after = u.substr(sep + 3);
    // Without a "/" the host runs to the end, as `substr` takes everything for `npos`. A port
    // stays in the host and a query in the path.
    const size_t slash = after.find('/');
    put(map, "scheme", u.substr(0, sep));
    put(map, "host", after.substr(0, slash));
    if (slash != std::string_view::npos) put(map, "path", after.substr(slash));
  }
  return PhpValue::from_array(PhpArray::from(std::move(map)));
}

BuiltinAnswer builtin_pathinfo(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString path = args[0].to_php_string();
  const std::string_view p = path.view();
  const size_t sep = p.find_last_of("/\\");
  std::string_view dir;
  std::string_view base;
  if (sep == std::string_view::npos) {
    dir = ".";
    base = p;
  } else {
    // A separator at the first byte is the directory itself.
    dir = sep == 0 ? p.substr(0, 1) : p.substr(0, sep);
    base = p.substr(sep + 1);
  }
  // Searches the base name only, so a dot in a directory is ignored. "a/b.tar.gz" gives extension
  // "gz" and filename "b.tar"; ".x" gives extension "x" and an empty filename.
  const size_t dot = base.rfind('.');
  ArrayMap map;
  put(map, "dirname", dir);
  put(map, "basename", base);
  if (dot != std::string_view::npos) put(map, "extension", base.substr(dot + 1));
  put(map, "filename", base.substr(0, dot));
  return PhpValue::from_array(PhpArray::from(std::move(map)));
}

BuiltinAnswer builtin_gettype(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string_view name;
  // There is no default case, so a new kind would give an empty name until it is added here.
  switch (args[0].kind()) {
    case PhpValue::Kind::Null: name = "NULL"; break;
    case PhpValue::Kind::Bool: name = "boolean"; break;
    case PhpValue::Kind::Int: name = "integer"; break;
    case PhpValue::Kind::Float: name = "double"; break;
    case PhpValue::Kind::String: name = "string"; break;
    case PhpValue::Kind::Array: name = "array"; break;
    case PhpValue::Kind::Object:
    case PhpValue::Kind::Closure: name = "object"; break;
  }
  return PhpValue::from_bytes(name);
}

}  // namespace tarnwick::php_vm::builtins
