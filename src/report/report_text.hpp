#pragma once
// Helpers shared by the report writers (private to the report module).
#include <filesystem>
#include <string>
#include <string_view>

#include "utils/error.hpp"

namespace tarnwick::report::detail {

// Standard base64 (RFC 4648 alphabet with "+" and "/", "=" padding).
[[nodiscard]] std::string base64_encode(std::string_view bytes);

// The file name as reports show it: the path bytes decoded lossily as UTF-8,
// or the base64 form of the path bytes themselves.
[[nodiscard]] std::string report_file_name(std::string_view path_bytes, bool encode_b64);

// Creates the missing parent directories of `path`, then replaces the file
// with `bytes` through the atomic file write. The first failure is returned
// as it is, without added context.
[[nodiscard]] utils::Status store_report_file(const std::filesystem::path& path,
                                              std::string_view bytes);

}  // namespace tarnwick::report::detail
