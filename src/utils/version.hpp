#pragma once
// The program's name and version, as the command line, the logs and the
// reports print them.
#include <string_view>

namespace tarnwick::utils {

inline constexpr std::string_view kProgramName = "tarnwick";
inline constexpr std::string_view kProgramVersion = "33.3.24";

}  // namespace tarnwick::utils
