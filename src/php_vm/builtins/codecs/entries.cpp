// The codecs segment of the dispatcher: hexadecimal text, digests,
// compression, binary packing, URL and path functions, the decoders and the
// cipher, each bound to its name.
#include <array>

#include "php_vm/builtins/codecs/digests.hpp"
#include "php_vm/builtins/codecs/url_path.hpp"
#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/numbers/functions.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Binds each PHP function name to its handler, in two shapes. Functions under arms take the called
// name as well as the arguments and are listed directly; the library functions take only
// arguments, so forwarded<> adapts them to the same signature. The name matters for the four
// compression entries, which share gz_encode: it picks raw deflate for "gzdeflate", gzip for
// "gzencode" and a zlib stream for any other name, so a further alias added here would get zlib
// output.
constexpr auto kEntries = std::to_array<DispatchEntry>({
    {"base64_encode", arms::base64_encode},
    {"base64_decode", arms::base64_decode},
    {"utf8_encode", arms::utf8_encode},
    {"utf8_decode", arms::utf8_decode},
    {"stripslashes", arms::stripslashes},
    {"bin2hex", arms::bin2hex},
    {"hex2bin", arms::hex2bin},
    {"md5", arms::md5},
    {"sha1", arms::sha1},
    {"crc32", arms::crc32},
    {"hash", arms::hash},
    {"crypt", arms::crypt},
    {"gzcompress", arms::gz_encode},
    {"compress", arms::gz_encode},
    {"gzdeflate", arms::gz_encode},
    {"gzencode", arms::gz_encode},
    {"pack", forwarded<builtin_pack>},
    {"unpack", forwarded<builtin_unpack>},
    {"hash_hmac", forwarded<builtin_hash_hmac>},
    {"parse_str", forwarded<builtin_parse_str>},
    {"parse_url", forwarded<builtin_parse_url>},
    {"pathinfo", forwarded<builtin_pathinfo>},
    {"convert_uudecode", forwarded<builtin_convert_uudecode>},
    {"convert_uuencode", forwarded<builtin_convert_uuencode>},
    {"quoted_printable_decode", forwarded<builtin_quoted_printable_decode>},
    {"quoted_printable_encode", forwarded<builtin_quoted_printable_encode>},
    {"filter_var", forwarded<builtin_filter_var>},
    {"openssl_decrypt", forwarded<builtin_openssl_decrypt>},
});

}  // namespace

// The span points into the constant table above, so it stays valid for the whole run.
std::span<const DispatchEntry> codec_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
