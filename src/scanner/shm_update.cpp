#include "scanner/shm_update.hpp"

#include <mutex>

#include "shm_progress/shm_progress.hpp"

namespace tarnwick::scanner {

// A file's update is skipped, never waited for, while another thread
// writes the block: the next file's update carries the newer counts.
void update_shm_progress(const config::ShmProgressHandle& block, std::string_view path,
                         uint64_t done, uint64_t total) {
  if (!block) return;
  std::unique_lock lock(block->mutex, std::try_to_lock);
  if (!lock.owns_lock()) return;
  if (auto* shm = block->usable()) shm->update_scan(path, done, total);
}

}  // namespace tarnwick::scanner
