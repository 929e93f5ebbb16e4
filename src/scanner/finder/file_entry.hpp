#pragma once
// One discovered file, as the rest of the scan passes it around.
//
// Holds the path (raw bytes) and the metadata noted at discovery, an optional
// descriptor kept open since discovery (shared by every clone; readers
// duplicate it and read with pread or after rewinding their duplicate, never
// through the shared position), and a set-once slot for the content hash
// memo.
//
// Thread-safety: the metadata is immutable; the memo slot is set at most
// once (first writer wins) and may be read and set from any thread.
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "scanner/finder/opened_file.hpp"
#include "utils/error.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::scanner::finder {

// The content hash of a file, computed at most once per entry.
struct ContentMemo {
  std::array<uint8_t, 32> sha256{};  // raw digest
  uint64_t bytes_hashed = 0;
  uint64_t hashed_at = 0;  // Unix seconds when hashing started
  bool is_elf = false;     // the first four bytes were 7F "ELF"
};

// Whole-second modification time; 0 before the Unix epoch.
[[nodiscard]] uint64_t mtime_seconds(const struct stat& st);

class FileEntry {
 public:
  // Metadata by path, following symbolic links; no descriptor, empty memo.
  [[nodiscard]] static utils::Result<FileEntry> from_path_no_fd(std::string path);
  // Opens the path for reading and keeps the descriptor. Symbolic links as
  // the last component fail unless `follow_symlinks`; the open never blocks
  // (a FIFO or device put in place of a file) and anything but a regular
  // file is refused ("not a regular file").
  [[nodiscard]] static utils::Result<FileEntry> open_at_discovery(std::string path,
                                                                  bool follow_symlinks);
  // An entry from metadata the caller already holds (a walk's fstatat).
  [[nodiscard]] static FileEntry from_stat(std::string path, const struct stat& st);

  // Copies share the descriptor and take the memo as it is now.
  FileEntry(const FileEntry& other);
  FileEntry& operator=(const FileEntry& other);
  FileEntry(FileEntry&& other) noexcept;
  FileEntry& operator=(FileEntry&& other) noexcept;
  ~FileEntry() = default;
  [[nodiscard]] FileEntry clone() const { return *this; }

  // Fresh metadata (through the descriptor when kept, else by path) shows
  // the same size, inode, modification and change time as at discovery.
  // Any error gives false.
  [[nodiscard]] bool unchanged_since_discovery() const;

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] uint64_t size() const { return size_; }
  [[nodiscard]] uint64_t mtime() const { return mtime_; }
  [[nodiscard]] int64_t ctime() const { return ctime_; }
  [[nodiscard]] uint64_t ino() const { return ino_; }
  [[nodiscard]] uint32_t uid() const { return uid_; }
  // The device the file was noted on (0 when not known).
  [[nodiscard]] uint64_t dev() const { return dev_; }
  // Keeps `file` (opened by the file gate after discovery) as this entry's
  // descriptor, shared by later copies, so that later steps duplicate it
  // instead of opening the path again; `on_close` runs once the last copy
  // has closed it.
  void keep_opened(OpenedFile&& file, std::function<void()> on_close);
  // The descriptor kept since discovery, or null.
  [[nodiscard]] const std::shared_ptr<const utils::UniqueFd>& file() const { return file_; }

  [[nodiscard]] std::shared_ptr<const ContentMemo> memo() const { return memo_.load(); }
  // Fills the memo unless it is set already; true when this call set it.
  bool set_memo(ContentMemo memo) const;

 private:
  FileEntry() = default;

  std::string path_;
  uint64_t size_ = 0;
  uint64_t mtime_ = 0;
  int64_t ctime_ = 0;
  uint64_t ino_ = 0;
  uint32_t uid_ = 0;
  uint64_t dev_ = 0;
  std::shared_ptr<const utils::UniqueFd> file_;
  mutable std::atomic<std::shared_ptr<const ContentMemo>> memo_;
};

}  // namespace tarnwick::scanner::finder
