#pragma once
// Resident mode: the long-running daemon started with `--resident` that turns
// upload and notify job files into scans.
//
// The daemon itself is not part of this build yet: the entry point reports
// that and ends with the failure status, so a service manager sees a clear
// error instead of a daemon that silently does nothing.
#include <cstdint>

#include "scanner/config/config.hpp"

namespace tarnwick::resident {

// Runs resident mode to its end on the scan configuration the entry built
// for it; gives the process exit status (0 after a normal end, 3 after a
// configuration, initialisation or daemon error).
[[nodiscard]] uint8_t run_resident_mode_main(const scanner::config::ScanConfig& config);

}  // namespace tarnwick::resident
