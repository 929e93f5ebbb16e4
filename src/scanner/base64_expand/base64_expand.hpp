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
// Bounds (the content is written by an attacker who can nest compression
// bombs inside compression bombs):
//   - at most kMaxPasses rewriting passes;
//   - every decompression stops past kMaxInflatedBytes of output, and past
//     what the content may still grow by: an expansion that would take the
//     content past the content cap (kMaxExpandedBytes by default) is not
//     made, and its stream is never inflated beyond that allowance;
//   - a literal once refused is remembered for the rest of the call, so the
//     same bomb is not inflated again in every pass;
//   - the total work of one call (content bytes walked plus bytes inflated,
//     over all passes) is bounded by work_bound_for(); past it no further
//     literal is decoded and the content reached so far is returned.
// Within these bounds the result is exactly that of the unbounded rewrite.
// It never fails: what cannot be expanded is copied.
#include <chrono>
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
// Work allowed per call, in bytes walked or inflated: this many times the
// input, within [kMinWorkBytes, kMaxWorkBytes]. An ordinary dropper of a
// few layers walks and inflates a few times its own size per layer, well
// inside it; a nest of compression bombs stops at it in tens of
// milliseconds instead of minutes.
inline constexpr std::size_t kWorkBytesPerInputByte = 64;
inline constexpr std::size_t kMinWorkBytes = 1024 * 1024;
inline constexpr std::size_t kMaxWorkBytes = 64 * 1024 * 1024;

// The work bound of a call on `input_size` bytes.
constexpr std::size_t work_bound_for(std::size_t input_size) {
  if (input_size >= kMaxWorkBytes / kWorkBytesPerInputByte) return kMaxWorkBytes;
  const std::size_t scaled = input_size * kWorkBytesPerInputByte;
  return scaled < kMinWorkBytes ? kMinWorkBytes : scaled;
}

struct ExpansionLimits {
  // The content is never made larger than this by an expansion.
  std::size_t max_content_bytes = kMaxExpandedBytes;
  // Work bound; 0 means work_bound_for(input size).
  std::size_t max_work_bytes = 0;
  // No pass starts after this time (the caller's time budget).
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

// What one call did; filled in when asked for.
struct ExpansionStats {
  std::size_t passes = 0;            // passes run
  std::size_t expanded = 0;          // expressions replaced, all passes
  std::size_t scanned_bytes = 0;     // content bytes walked, all passes
  std::size_t inflated_bytes = 0;    // bytes produced by decompression, all passes
  std::size_t refusals_reused = 0;   // literals refused again without decoding
  std::size_t refused_for_room = 0;  // literals refused because the content cap had no room
  bool work_bound_reached = false;   // decoding stopped at the work bound
  bool deadline_reached = false;     // a pass was not started: the deadline had passed
};

// The content with every recognised expression replaced by its decoded
// bytes (and the statement's ";" right after it dropped), repeated while a
// pass changes something; a copy of the input when nothing applies.
std::string expand_inline_base64_evals(std::string_view content);
std::string expand_inline_base64_evals(std::string_view content, const ExpansionLimits& limits,
                                       ExpansionStats* stats = nullptr);

}  // namespace tarnwick::scanner::base64_expand
