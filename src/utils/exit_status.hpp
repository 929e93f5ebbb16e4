#pragma once
// The process exit statuses the program's run modes end with.
#include <cstdint>

namespace tarnwick::utils {

inline constexpr uint8_t kExitOk = 0;
// A usage error of the command line.
inline constexpr uint8_t kExitUsage = 2;
// A configuration, initialisation or run failure.
inline constexpr uint8_t kExitFailure = 3;

}  // namespace tarnwick::utils
