#pragma once
// The per-file hook into the shared-memory progress block.
#include <cstdint>
#include <string_view>

#include "scanner/config/config.hpp"

namespace tarnwick::scanner {

// Records a finished file in the block: nothing without a block, skipped
// while another thread holds the block's mutex, and skipped once the mutex
// is poisoned.
void update_shm_progress(const config::ShmProgressHandle& block, std::string_view path,
                         uint64_t done, uint64_t total);

}  // namespace tarnwick::scanner
