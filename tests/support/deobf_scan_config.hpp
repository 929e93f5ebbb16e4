#pragma once
// The configuration the deobfuscating scan tests run with: the test's
// directory as the target, its "main.db" as the signature database, 4 MiB
// size limits and PHP scanning mode 2.
#include <filesystem>

#include "scanner/config/config.hpp"

namespace tarnwick::test_support {

inline scanner::config::ScanConfig deobf_scan_config(const std::filesystem::path& dir,
                                                     bool deobfuscate) {
  scanner::config::ScanConfig cfg{};
  cfg.target_path = dir;
  cfg.scan_roots = {dir};
  cfg.avdb = dir / "main.db";
  cfg.max_size = 4 * 1024 * 1024;
  cfg.cloudscan_size = 4 * 1024 * 1024;
  cfg.mode = 2;
  cfg.deobfuscate = deobfuscate;
  return cfg;
}

}  // namespace tarnwick::test_support
