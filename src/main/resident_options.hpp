#pragma once
// The command-line options resident mode runs on besides its scan
// configuration (private to the entry).
#include "main/cli.hpp"
#include "resident/resident.hpp"

namespace tarnwick::entry {

// `--resident-dir`, `--resident-sensor-socket`, `--resident-stay-alive`,
// `--resident-max-files`, the archive limits (a size text that does not
// parse gives 20 MiB), the switches (`--smart` or `--use-filters` turn
// smart on), `--mode`, `--avdb` else `--signatures`, `--cloud-only-daemon`.
[[nodiscard]] resident::ResidentOptions resident_options_from_cli(const Cli& cli);

}  // namespace tarnwick::entry
