#pragma once
// Digest, URL, path and type builtins: hash_hmac, the value form of
// parse_str, parse_url, pathinfo and gettype.
//
// Each takes the call's whole argument slice and answers a value or "not
// handled" (hash_hmac with fewer than three arguments, the others with
// none). None of them fails on input: an unsupported HMAC algorithm gives
// false, a URL without "://" an empty array, stray "%" bytes are copied.
// parse_str, parse_url and pathinfo key their results by strings, digits
// included.
//
// Bounds: parse_str makes at most the thread's `max_array_len` keys (more
// is not handled); everything else is linear in its input.
#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

// HMAC (RFC 2104, 64-byte block) with md5, sha1 or sha256: lower-case hex,
// or the raw digest with a true fourth argument.
[[nodiscard]] BuiltinAnswer builtin_hash_hmac(BuiltinArgs args);
// The query's pairs split at "&" and the first "=", each side URL-decoded;
// a repeated key takes the later value in its first place.
[[nodiscard]] BuiltinAnswer builtin_parse_str(BuiltinArgs args);
// "scheme", "host" and (when a "/" follows the host) "path" of a URL with
// "://"; no other parts are told apart.
[[nodiscard]] BuiltinAnswer builtin_parse_url(BuiltinArgs args);
// "dirname", "basename", "extension" (only with a "." in the base name) and
// "filename", splitting at the last "/" or backslash.
[[nodiscard]] BuiltinAnswer builtin_pathinfo(BuiltinArgs args);
// The kind's name; closures are "object".
[[nodiscard]] BuiltinAnswer builtin_gettype(BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins
