#pragma once
// Builders of hostile PHP droppers for tests and benchmarks: compression
// bombs nested inside compression bombs, in the literal forms that the
// inline base64 expansion unwraps.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick::test_support {

std::string base64(std::string_view bytes);
// window_bits 15: zlib stream; -15: raw deflate. Best compression.
std::string deflate_bytes(std::string_view data, int window_bits);

// eval(base64_decode('...')); and its two compressed spellings.
std::string plain_eval(std::string_view code);
std::string gzinflate_eval(std::string_view code);
std::string gzuncompress_eval(std::string_view code);

// A dropper of about `target_bytes` (never less than one outer bomb): outer
// gzinflate literals, each inflating to copies of one inner bomb, which
// itself inflates to just under the per-layer cap.
// The first pass may expand the outer ones; the inner ones overflow the
// content cap, and expanding each of them means inflating a megabyte. A
// chain of `chain_layers` nested plain evals that shrinks by one layer per
// pass sits in front.
std::string nested_bomb_dropper(std::size_t target_bytes, std::size_t chain_layers = 12);

}  // namespace tarnwick::test_support
