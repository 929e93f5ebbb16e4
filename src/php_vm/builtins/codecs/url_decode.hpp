#pragma once
// Byte-level URL decoding, shared by parse_str, urldecode and rawurldecode.
//
// "%" with two hexadecimal digits (either case) gives that byte, "+" a
// space (but for rawurldecode); a "%" without two digits after it is copied as it is, and every
// other byte is copied. The output is bytes: nothing is validated or
// converted as text. Linear, never longer than the input; no state.
#include <string>
#include <string_view>

namespace tarnwick::php_vm::builtins {

// `plus_is_space` false (rawurldecode) leaves "+" as it is.
[[nodiscard]] std::string url_decode_bytes(std::string_view bytes, bool plus_is_space = true);

}  // namespace tarnwick::php_vm::builtins
