#pragma once
// Helpers shared by the report writers (private to the report module).
#include <filesystem>
#include <string>
#include <string_view>

#include "utils/error.hpp"

namespace tarnwick::report::detail {

// The error of `path` for the system error `err`: message "\"p\": cause",
// root cause the bare system error text.
[[nodiscard]] utils::Error report_file_error(const std::filesystem::path& path, int err);

// Standard base64 (RFC 4648 alphabet with "+" and "/", "=" padding).
[[nodiscard]] std::string base64_encode(std::string_view bytes);

// The file name as reports show it: the path bytes decoded lossily as UTF-8,
// or the base64 form of the path bytes themselves.
[[nodiscard]] std::string report_file_name(std::string_view path_bytes, bool encode_b64);

// Replaces the file at `path` with `bytes` through the atomic file write,
// created with kReportFileMode (minus the umask). Missing parent directories
// are not created. The error's message names the path ("\"p\": cause"); its
// root cause is the bare system error.
[[nodiscard]] utils::Status store_report_file(const std::filesystem::path& path,
                                              std::string_view bytes);

}  // namespace tarnwick::report::detail
