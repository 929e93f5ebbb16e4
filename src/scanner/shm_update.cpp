#include "scanner/shm_update.hpp"

#include <mutex>

#include "shm_progress/shm_progress.hpp"

namespace tarnwick::scanner {

void update_shm_progress(const config::ShmProgressHandle& block, std::string_view path,
                         uint64_t done, uint64_t total) {
  if (!block) return;
  std::lock_guard lock(block->mutex);
  if (auto* shm = block->usable()) shm->update_scan(path, done, total);
}

}  // namespace tarnwick::scanner
