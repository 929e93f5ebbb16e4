#pragma once
// Standard base64 (RFC 4648 alphabet with "+" and "/", "=" padding): the
// one encoder and the one strict decoder.
//
// The strict decoder takes canonical text only: a length that is a multiple
// of four, padding only at the end of the last quantum, no byte outside the
// alphabet, and zero bits below the last whole byte. Its error texts name
// the first fault. Stateless and thread-safe.
#include <expected>
#include <string>
#include <string_view>

namespace tarnwick::utils {

[[nodiscard]] std::string base64_encode(std::string_view bytes);

// "Invalid input length", "Invalid padding", "Invalid symbol {byte},
// offset {n}." or "Invalid last symbol {byte}, offset {n}." on a fault.
[[nodiscard]] std::expected<std::string, std::string> base64_decode_strict(std::string_view text);

}  // namespace tarnwick::utils
