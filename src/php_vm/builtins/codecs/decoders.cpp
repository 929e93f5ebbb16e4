// Decoding and cipher builtins: openssl_decrypt (AES-CBC only), uuencode
// and uudecode, quoted-printable both ways, and filter_var (IPv4 only).
//
// openssl_decrypt picks AES-128/192/256-CBC from loose method names,
// fills or cuts key and IV to size, and runs OpenSSL's EVP cipher with its
// padding switched off: the PKCS#7 check is done here, so a bad pad is the
// same plain false whether or not the caller asked for raw data.
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpString;
using value::PhpValue;

namespace decode_ops = deobfuscator::helpers::decode_ops;
namespace safe_exec = deobfuscator::helpers::safe_exec;

// Each entry point turns its arguments into byte strings, works on a view of them and wraps the
// result as a PHP string. Two kinds of failure stay apart: no answer at all (nullopt) means too
// few arguments or, in the two encoders, a result over the string cap, while PHP false means the
// input was refused. The encoders work out their exact output size before they build anything. The
// decoders need no such check, since they never produce more bytes than they read.
constexpr size_t kAesBlock = 16;
// These are bits, so an options value of 3 asks for raw data and for unstripped padding together.
constexpr int64_t kRawData = 1;
constexpr int64_t kZeroPadding = 2;
// Bytes per uuencoded line.
constexpr size_t kUuLineBytes = 45;
// Quoted-printable soft line breaks: a byte written as "=XX" from this
// column on, or a literal byte from the next, first ends the line.
constexpr int kQpEncodedBreakColumn = 73;
constexpr int kQpLiteralBreakColumn = 75;

PhpValue string_value(std::string bytes) { return PhpValue::from_string(PhpString(std::move(bytes))); }

// --- openssl_decrypt -------------------------------------------------------

int64_t options_of(BuiltinArgs args) {
  if (args.size() < 4) return 0;
  const PhpValue& v = args[3];
  // Options given as text are matched against the two constant names first; other text counts by
  // its leading integer.
  if (!v.is_string()) return v.to_int();
  const std::string text = lossy_text(v);
  if (text == "OPENSSL_RAW_DATA") return kRawData;
  if (text == "OPENSSL_ZERO_PADDING") return kZeroPadding;
  return value::parse_leading_int(v.string_value().view());
}

// The AES-CBC cipher a method name selects, or none.
const EVP_CIPHER* cipher_of(std::string method) {
  for (char& c : method) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  // The key size comes from the first of 256, 192 and 128 found anywhere in the name, so
  // "AES-256-CBC" and "aes256cbc" give the same cipher.
  const EVP_CIPHER* cipher = nullptr;
  if (method.find("256") != std::string::npos) {
    cipher = EVP_aes_256_cbc();
  } else if (method.find("192") != std::string::npos) {
    cipher = EVP_aes_192_cbc();
  } else if (method.find("128") != std::string::npos) {
    cipher = EVP_aes_128_cbc();
  }
  // A key size alone is not enough: "aes-256-gcm" finds a cipher above but is refused here,
  // because only CBC is supported.
  if (cipher == nullptr || method.find("cbc") == std::string::npos || !method.starts_with("aes")) {
    return nullptr;
  }
  return cipher;
}

// The ciphertext: the data itself, or the data read as base64 through the
// normalisation helpers' decoder.
std::optional<std::string> ciphertext_of(const PhpString& data, bool raw) {
  if (raw) return std::string(data.view());
  // The helper works on Latin-1 text rather than raw bytes, so the data is converted on the way in
  // and the decoded text is turned back into bytes on the way out.
  const std::string text[] = {decode_ops::bytes_to_latin1(data.view())};
  const auto decoded = safe_exec::execute_wrapper("base64_decode", text);
  if (!decoded) return std::nullopt;
  return decode_ops::byte_view(*decoded);
}

// Lets the unique_ptr below release the context on every return path, failed set-up included.
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// CBC decryption without padding removal; the text length is a multiple
// of the block size.
std::optional<std::string> aes_cbc_decrypt(const EVP_CIPHER* cipher, std::string_view text,
                                           const unsigned char* key, const unsigned char* iv) {
  const std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key, iv) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
    return std::nullopt;
  }
  // EVP may write up to one block more than it is given, so the buffer has that much slack; the
  // resize at the end cuts it to the bytes really written.
  std::string plain(text.size() + kAesBlock, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  int n = 0;
  int tail = 0;
  // EVP lengths are ints; the string cap keeps texts far below that.
  if (text.size() > static_cast<size_t>(INT32_MAX - kAesBlock) ||
      EVP_DecryptUpdate(ctx.get(), out, &n, reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), out + n, &tail) != 1) {
    return std::nullopt;
  }
  plain.resize(static_cast<size_t>(n + tail));
  return plain;
}

// PKCS#7: the last byte p (1 to 16, at most the length) and the p bytes
// before the end all equal p.
bool strip_pkcs7(std::string& plain) {
  if (plain.empty()) return false;
  const auto p = static_cast<unsigned char>(plain.back());
  // p must not exceed the length, or the start index of the loop below would wrap around. A
  // 16-byte block ending in 04 04 04 04 passes and leaves 12 bytes; a block of sixteen 0x10 bytes
  // leaves an empty string.
  if (p == 0 || p > kAesBlock || p > plain.size()) return false;
  for (size_t i = plain.size() - p; i < plain.size(); ++i) {
    if (static_cast<unsigned char>(plain[i]) != p) return false;
  }
  plain.resize(plain.size() - p);
  return true;
}

// --- uuencode --------------------------------------------------------------

char uu_char(unsigned v) { return static_cast<char>((v & 63) + 32); }
// The mask makes a backtick (96 - 32 = 64) read as 0, the same as a space, and keeps characters
// below 32 in range after the unsigned subtraction wraps.
unsigned uu_value(char c) { return (static_cast<unsigned char>(c) - 32u) & 63u; }

uint64_t uuencoded_size(uint64_t n) {
  const uint64_t full = n / kUuLineBytes;
  const uint64_t rest = n % kUuLineBytes;
  uint64_t size = full * (1 + kUuLineBytes / 3 * 4 + 1) + 2;
  if (rest > 0) size += 1 + (rest + 2) / 3 * 4 + 1;
  return size;
}

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// --- quoted-printable ------------------------------------------------------

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Runs the encoder over `in`, handing every piece of output to `put`.
template <typename Put>
void qp_encode(std::string_view in, Put&& put) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  int column = 0;
  for (const char ch : in) {
    const auto c = static_cast<unsigned char>(ch);
    // Line ends in the input pass through unencoded and restart the column count.
    if (c == '\r' || c == '\n') {
      put(std::string_view(&ch, 1));
      column = 0;
    } else if (c == '=' || (c < 0x20 && c != '\t') || c > 0x7E) {
      // With these limits no line passes 76 characters: an escape written at column 72 ends at 75,
      // which leaves room for the "=" of a soft break.
      if (column >= kQpEncodedBreakColumn) {
        put("=\r\n");
        column = 0;
      }
      const char enc[3] = {'=', kHex[c >> 4], kHex[c & 15]};
      put(std::string_view(enc, 3));
      column += 3;
    } else {
      if (column >= kQpLiteralBreakColumn) {
        put("=\r\n");
        column = 0;
      }
      put(std::string_view(&ch, 1));
      ++column;
    }
  }
}

// --- filter_var ------------------------------------------------------------

bool is_ipv4_part(std::string_view part) {
  if (!part.empty() && part[0] == '+') part.remove_prefix(1);
  if (part.empty()) return false;
  unsigned v = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
    // Checking after each digit also stops a long run of digits from overflowing v, which never
    // gets past 2559.
    if (v > 255) return false;
  }
  return true;
}

bool is_ipv4(std::string_view text) {
  int parts = 0;
  while (true) {
    const size_t dot = text.find('.');
    if (!is_ipv4_part(text.substr(0, dot))) return false;
    ++parts;
    // The final part has no dot after it, and substr with npos has already taken the whole rest.
    // "1.2.3." therefore fails on its empty last part, and "1.2.3" fails the count.
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return parts == 4;
}

}  // namespace

// Arguments are data, method, key, options and IV, the last two optional. Every failure after the
// argument count check gives false.
BuiltinAnswer builtin_openssl_decrypt(BuiltinArgs args) {
  if (args.size() < 3) return std::nullopt;
  const PhpValue no = PhpValue::from_bool(false);
  const EVP_CIPHER* cipher = cipher_of(lossy_text(args[1]));
  if (cipher == nullptr) return no;
  const int64_t options = options_of(args);
  const auto text = ciphertext_of(args[0].to_php_string(), (options & kRawData) != 0);
  // CBC without padding handling needs whole blocks; aes_cbc_decrypt relies on this check.
  if (!text || text->empty() || text->size() % kAesBlock != 0) return no;

  // The buffer fits the largest key (32 bytes). A shorter key is followed by zero bytes and a
  // longer one is cut at the cipher's key size; the IV is treated the same way at 16 bytes, and is
  // all zeros when not passed.
  std::array<unsigned char, 32> key{};
  const PhpString key_arg = args[2].to_php_string();
  const size_t key_size = static_cast<size_t>(EVP_CIPHER_key_length(cipher));
  std::copy_n(key_arg.view().begin(), std::min(key_arg.size(), key_size), key.begin());
  std::array<unsigned char, kAesBlock> iv{};
  if (args.size() >= 5) {
    const PhpString iv_arg = args[4].to_php_string();
    std::copy_n(iv_arg.view().begin(), std::min(iv_arg.size(), kAesBlock), iv.begin());
  }

  auto plain = aes_cbc_decrypt(cipher, *text, key.data(), iv.data());
  if (!plain) return no;
  // With the zero-padding bit set the plaintext is returned whole, with whatever bytes fill its
  // last block.
  if ((options & kZeroPadding) == 0 && !strip_pkcs7(*plain)) return no;
  return string_value(std::move(*plain));
}

// "Cat" becomes "#0V%T" and a newline, then the closing line of a space and a newline: "#" is the
// length 3 plus 32, and the 24 bits are cut into 16, 54, 5 and 52, each plus 32.
BuiltinAnswer builtin_convert_uuencode(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString data = args[0].to_php_string();
  const std::string_view in = data.view();
  if (!within_string_cap(uuencoded_size(in.size()))) return std::nullopt;
  std::string out;
  out.reserve(uuencoded_size(in.size()));
  for (size_t at = 0; at < in.size(); at += kUuLineBytes) {
    const std::string_view chunk = in.substr(at, kUuLineBytes);
    out.push_back(uu_char(static_cast<unsigned>(chunk.size())));
    for (size_t i = 0; i < chunk.size(); i += 3) {
      // Bytes past the end of the chunk read as zero, which fills the last group; the length
      // character tells the decoder how many bytes are real.
      const auto byte = [&](size_t k) {
        return i + k < chunk.size() ? static_cast<unsigned char>(chunk[i + k]) : 0u;
      };
      const unsigned b0 = byte(0), b1 = byte(1), b2 = byte(2);
      // The shifted values carry surplus high bits, which uu_char masks off.
      out.push_back(uu_char(b0 >> 2));
      out.push_back(uu_char(b0 << 4 | b1 >> 4));
      out.push_back(uu_char(b1 << 2 | b2 >> 6));
      out.push_back(uu_char(b2));
    }
    out.push_back('\n');
  }
  out.append(" \n");
  return string_value(std::move(out));
}

// Reads a length character, then groups of four characters until that many bytes are out, then
// skips to the next line. Input that stops early is not an error: the bytes decoded so far are
// returned.
BuiltinAnswer builtin_convert_uudecode(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString data = args[0].to_php_string();
  const std::string_view in = data.view();
  std::string out;
  size_t pos = 0;
  while (true) {
    while (pos < in.size() && is_line_end(in[pos])) ++pos;
    if (pos >= in.size()) break;
    unsigned owed = uu_value(in[pos++]);
    // A length of zero is the closing line, so anything after it is ignored.
    if (owed == 0) break;
    // Groups may reach past the line: only the end of the input stops one.
    while (owed > 0 && in.size() - pos >= 4) {
      const unsigned a = uu_value(in[pos]), b = uu_value(in[pos + 1]);
      const unsigned c = uu_value(in[pos + 2]), d = uu_value(in[pos + 3]);
      pos += 4;
      const char bytes[3] = {static_cast<char>(a << 2 | b >> 4), static_cast<char>(b << 4 | c >> 2),
                             static_cast<char>(c << 6 | d)};
      // The last group of a line may hold fewer than three real bytes; the filler is dropped here.
      const unsigned take = owed < 3 ? owed : 3;
      out.append(bytes, take);
      owed -= take;
    }
    while (pos < in.size() && !is_line_end(in[pos])) ++pos;
  }
  return string_value(std::move(out));
}

BuiltinAnswer builtin_quoted_printable_decode(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString text = args[0].to_php_string();
  const std::string_view in = text.view();
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '=') {
      out.push_back(in[i]);
      continue;
    }
    // "=41" gives "A", in either letter case for the hex digits. The next two branches remove soft
    // line breaks, so "a=", a newline and "b" give "ab".
    if (i + 2 < in.size() && hex_value(in[i + 1]) >= 0 && hex_value(in[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(in[i + 1]) << 4 | hex_value(in[i + 2])));
      i += 2;
    } else if (i + 1 < in.size() && in[i + 1] == '\n') {
      i += 1;
    } else if (i + 2 < in.size() && in[i + 1] == '\r' && in[i + 2] == '\n') {
      i += 2;
    } else {
      // An "=" that starts neither form is kept, and the characters after it are read as ordinary
      // input.
      out.push_back('=');
    }
  }
  return string_value(std::move(out));
}

BuiltinAnswer builtin_quoted_printable_encode(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString text = args[0].to_php_string();
  uint64_t size = 0;
  // The first pass only adds up lengths, so an oversized result is refused before memory is taken.
  // Both passes run the same encoder, which keeps the reserved size exact.
  qp_encode(text.view(), [&](std::string_view piece) { size += piece.size(); });
  if (!within_string_cap(size)) return std::nullopt;
  std::string out;
  out.reserve(size);
  qp_encode(text.view(), [&](std::string_view piece) { out.append(piece); });
  return string_value(std::move(out));
}

BuiltinAnswer builtin_filter_var(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const std::string filter = args.size() >= 2 ? lossy_text(args[1]) : std::string();
  // The filter may arrive as its number or as the constant's name in text.
  const bool validate_ip = filter == "275" || filter.find("VALIDATE_IP") != std::string::npos;
  // Any other filter, or none, hands the value back unchanged. A valid address also returns the
  // original argument, not its text form.
  if (!validate_ip) return args[0];
  if (!is_ipv4(lossy_text(args[0]))) return PhpValue::from_bool(false);
  return args[0];
}

}  // namespace tarnwick::php_vm::builtins
