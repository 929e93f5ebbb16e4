#pragma once
// The scan configuration's builders from the parsed command line (the entry
// owns the command line; the scanner core only reads the result).
//
// `from_cli` serves the one-shot and content-views runs, `from_cli_for_resident`
// resident mode; both rest on `from_cli_with_path`. They resolve the scan
// target (glob expansion into scan roots, the listing file check), validate
// every size string, resolve the server identity for the cloud services and,
// for resident mode, read the routing decision. A bad size string or scan
// target is an error; a bad I/O pacing mode or rescan type falls back with
// (pacing) or without (rescan) a warning. They run on one thread: they log
// and touch the file system.
#include <filesystem>

#include "archive/archive.hpp"
#include "main/cli.hpp"
#include "scanner/config/config.hpp"
#include "utils/error.hpp"

namespace tarnwick::scan_config {

using scanner::config::ScanConfig;

// The one-shot and content-views builder: resolves the scan target
// (`--listing`, else `--path`/`--file`, expanding globs into roots).
[[nodiscard]] utils::Result<ScanConfig> from_cli(const Cli& cli);
// Maps every option; `path` becomes the target and the only scan root.
[[nodiscard]] utils::Result<ScanConfig> from_cli_with_path(const Cli& cli,
                                                           const std::filesystem::path& path);
// Resident mode: root "/", detached mode on, lazy engines from the routing
// decision of the feature-flag file.
[[nodiscard]] utils::Result<ScanConfig> from_cli_for_resident(const Cli& cli);

// The archive limits from `--archive-max-size` (a size text that does not
// parse gives the default, silently), `--max-num-files-in-archive` and
// `--archive-max-folders-count`.
[[nodiscard]] archive::ArchiveLimits archive_limits(const Cli& cli);

// The scan's environment variables, read now (every builder above stores
// this in the configuration it returns).
[[nodiscard]] scanner::config::ScanEnvironment read_environment();

}  // namespace tarnwick::scan_config
