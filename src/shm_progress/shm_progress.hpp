#pragma once
// The shared-memory progress block: a System V segment through which the
// host product's agent follows a running scan (stage, files found, files
// done).
//
// The block itself is not part of this build yet. `ShmProgress::create`
// therefore refuses, so a run given `--shared-mem-progress` logs that the
// block could not be set up and scans without one. The update calls are the
// points where the scan reports to the block; on this stand-in they do
// nothing. Callers hold the block behind the mutex of
// `scanner::config::GuardedShmProgress`.
#include <cstdint>
#include <memory>
#include <string_view>

#include "utils/error.hpp"

namespace tarnwick::shm_progress {

// Stages the block shows.
inline constexpr uint8_t kStageListing = 1;
inline constexpr uint8_t kStageScanning = 2;

class ShmProgress {
 public:
  // Attaches to (or, with `create`, creates) the segment of `key`.
  [[nodiscard]] static utils::Result<std::shared_ptr<ShmProgress>> create(int32_t /*key*/,
                                                                          bool /*create*/) {
    return utils::fail("shared-memory progress is not available in this build");
  }

  void reset_scan_timer() {}
  void set_stage(uint8_t /*stage*/) {}
  void set_files_total(uint64_t /*total*/) {}
  void update_list(uint64_t /*found*/, std::string_view /*path*/) {}
  void update_scan(std::string_view /*path*/, uint64_t /*done*/, uint64_t /*total*/) {}
  void done() {}

 private:
  ShmProgress() = default;
};

}  // namespace tarnwick::shm_progress
