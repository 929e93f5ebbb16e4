#pragma once
// Unescaping, URL decoding and the joining of adjacent quoted literals.
// Pure functions of their input; they always give a text and copy what they
// cannot decode.
#include <string>
#include <string_view>

namespace tarnwick::deobfuscator::helpers::string_ops {

// PHP's stripcslashes over the UTF-8 bytes of the text; a result that is not
// valid UTF-8 has each invalid sequence replaced by U+FFFD.
std::string stripcslashes(std::string_view text);

// The same unescaping over raw bytes; the result is their Latin-1 text.
std::string stripcslashes_latin1(std::string_view bytes);

// "+" becomes a space, "%" and two hex digits the character of that code
// point (U+0000..U+00FF); anything else is copied.
std::string urldecode(std::string_view text);

// Joins adjacent quoted literals: 'ev' . 'al' becomes 'eval', "a"+"b"
// becomes "ab". Repeats until nothing changes, at most 256 passes.
std::string concat_strings_in_content(std::string_view bytes);

}  // namespace tarnwick::deobfuscator::helpers::string_ops
