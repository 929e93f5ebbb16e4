#include "scanner/rapid_fingerprint.hpp"

#include <fmt/format.h>

#include "utils/version.hpp"

namespace tarnwick::scanner {

// Options that only choose how the same detections are found (the
// prefilter, Hyperscan, threads), which files are scanned (extensions,
// filters) or what a report shows are left out: a change there must not
// cost a full re-scan.
std::string rapid_verdict_fingerprint(const config::ScanConfig& config,
                                      std::string_view db_version) {
  return fmt::format(
      "tarnwick {}; db={}; mode={}; with_suspicious={}; skip_die={}; deobfuscate={}; smart={}; "
      "elf_heuristics={}; size={}",
      utils::kProgramVersion, db_version, config.mode, config.with_suspicious, config.skip_die,
      config.deobfuscate, config.smart, static_cast<int>(config.elf_heuristics),
      config.max_size);
}

}  // namespace tarnwick::scanner
