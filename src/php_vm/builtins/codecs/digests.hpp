#pragma once
// Private to the builtins: the dispatcher arms of the hexadecimal, digest
// and compression functions. Each is a `Handling` (dispatch.hpp).
#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins::arms {

// Hexadecimal text of the bytes, and back.
BuiltinAnswer bin2hex(std::string_view, BuiltinArgs args);
BuiltinAnswer hex2bin(std::string_view, BuiltinArgs args);
// md5, sha1, crc32, hash (md5, sha1, sha256), and crypt's MD5 stand-in.
BuiltinAnswer md5(std::string_view, BuiltinArgs args);
BuiltinAnswer sha1(std::string_view, BuiltinArgs args);
BuiltinAnswer crc32(std::string_view, BuiltinArgs args);
BuiltinAnswer hash(std::string_view, BuiltinArgs args);
BuiltinAnswer crypt(std::string_view, BuiltinArgs args);
// gzcompress and compress (zlib stream), gzdeflate (raw), gzencode (gzip),
// all at level 6; told apart by name.
BuiltinAnswer gz_encode(std::string_view lname, BuiltinArgs args);

// Byte-exact base64 (decoding skips what is outside the alphabet unless
// strict), Latin-1 to UTF-8 and back, and stripslashes (text_codecs.cpp).
BuiltinAnswer base64_encode(std::string_view, BuiltinArgs args);
BuiltinAnswer base64_decode(std::string_view, BuiltinArgs args);
BuiltinAnswer utf8_encode(std::string_view, BuiltinArgs args);
BuiltinAnswer utf8_decode(std::string_view, BuiltinArgs args);
BuiltinAnswer stripslashes(std::string_view, BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins::arms
