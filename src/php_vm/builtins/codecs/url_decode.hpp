#pragma once
// Byte-level URL decoding, shared by parse_str, urldecode and rawurldecode.
//
// "%" with two hexadecimal digits (either case) gives that byte, "+" a
// space; a "%" without two digits after it is copied as it is, and every
// other byte is copied. The output is bytes: nothing is validated or
// converted as text. Linear, never longer than the input; no state.
#include <string>
#include <string_view>

namespace tarnwick::php_vm::builtins {

[[nodiscard]] std::string url_decode_bytes(std::string_view bytes);

}  // namespace tarnwick::php_vm::builtins
