#pragma once
// Inline base64 eval expansion: replaces the plain literal forms of
//   eval(base64_decode('...'));
//   eval(gzinflate(base64_decode('...')));
//   eval(gzuncompress(base64_decode('...')));
// by the code they decode to, layer after layer, so that signatures see the
// payload of the most common PHP droppers instead of its wrapper. It is a
// purely textual rewrite: nothing is executed, only these three exact,
// case-sensitive spellings without inner whitespace are recognised, and the
// literal must be a quoted run of base64 alphabet bytes longer than 10.
//
// Ownership: takes a view, returns a new byte string; keeps nothing.
//
// Thread-safety: a pure function; callable from any thread at once.
//
// Bounds: at most kMaxPasses rewriting passes; every decompression stops
// past kMaxInflatedBytes of output (the expression then stays as written);
// and an expansion that would take the content past kMaxExpandedBytes is
// not made, so a file of many small compression bombs cannot grow the
// content without limit. It never fails: what cannot be expanded is copied.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick::scanner::base64_expand {

// Layers of eval(base64_decode(...)) unwrapped; real droppers use a few.
inline constexpr std::size_t kMaxPasses = 20;
// A compressed layer must inflate to 1..kMaxInflatedBytes bytes.
inline constexpr std::size_t kMaxInflatedBytes = 999'999;
// Shortest payload taken for base64 (shorter literals are rarely code).
inline constexpr std::size_t kMinPayloadChars = 11;
// Largest content an expansion may produce: well above any file the scanner
// reads with its payloads, small enough to keep matching affordable.
inline constexpr std::size_t kMaxExpandedBytes = 32 * 1024 * 1024;

// The content with every recognised expression replaced by its decoded
// bytes (and the statement's ";" right after it dropped), repeated while a
// pass changes something; a copy of the input when nothing applies.
std::string expand_inline_base64_evals(std::string_view content);

}  // namespace tarnwick::scanner::base64_expand
