#pragma once
// A discovered file as the file gate opened it: the descriptor and its
// fstat at open time.
//
// Only the gate (scanner/file_gate.hpp) makes one, so a stage that takes an
// `OpenedFile` reads bytes the gate vouched for: opened below the scan
// root, no link on the way unless links are followed, never blocking, a
// regular file that is the one discovered. Stages read it with pread at
// explicit offsets and never resolve the path again.
//
// Thread-safety: a value owned by one thread; it moves, it is not copied.
#include <sys/stat.h>

#include <cstdint>

#include "utils/unique_fd.hpp"

namespace tarnwick::scanner {
class FileGate;
}  // namespace tarnwick::scanner

namespace tarnwick::scanner::finder {

class OpenedFile {
 public:
  OpenedFile(OpenedFile&&) noexcept = default;
  OpenedFile& operator=(OpenedFile&&) noexcept = default;
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  // The descriptor, borrowed: valid while this value lives.
  [[nodiscard]] int fd() const { return fd_.get(); }
  [[nodiscard]] const struct stat& st() const { return st_; }
  [[nodiscard]] uint64_t size() const {
    return st_.st_size < 0 ? 0 : static_cast<uint64_t>(st_.st_size);
  }
  // Hands the descriptor over (for a consumer that closes it when done).
  [[nodiscard]] utils::UniqueFd take_fd() && { return std::move(fd_); }

 private:
  friend class ::tarnwick::scanner::FileGate;
  OpenedFile() = default;

  utils::UniqueFd fd_;
  struct stat st_ {};
};

}  // namespace tarnwick::scanner::finder
