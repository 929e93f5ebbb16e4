#pragma once
// The list of admitted paths between discovery and scanning.
//
// Discovery can meet millions of files before the first is scanned. The list
// keeps paths in memory until their accounted size (length + kPathOverhead
// each) passes the memory budget, then moves them to an anonymous spill file
// (no name in any directory) on a disk-backed file system with room and
// appends further paths there. `into_batches` turns it into an iterator that
// yields the spilled paths first, then those still in memory.
//
// Every failure of the spill machinery degrades to keeping paths in memory
// (logged once at WARN); only a spill file that cannot be read back costs
// files, and that is reported through `ScanListBatches::failure`.
//
// Bounds: memory during discovery is the budget plus one kSpillBufferSize
// write buffer; free space is re-checked every kSpaceCheckInterval spilled
// paths and spilling stops below kMinFreeWhileSpilling; memory-backed file
// systems (tmpfs, ramfs) never hold a spill file.
//
// Thread-safety: none; one thread pushes and later reads the batches.
// Platform calls go through `SpillFs`, so tests can inject failures.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/error.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::scanner::scan_list {

// In-memory budget when TARNWICK_SCANLIST_MEM_BUDGET gives none.
inline constexpr uint64_t kDefaultMemBudget = 64ull << 20;
// Accounted cost of one queued path beyond its bytes (a string's own size).
inline constexpr uint64_t kPathOverhead = 24;
// Write and read buffer of the spill file.
inline constexpr size_t kSpillBufferSize = 256 << 10;
// Spilled paths between two free-space checks; statfs per path would cost.
inline constexpr uint64_t kSpaceCheckInterval = 1048576;
// Spilling stops when the spill file system has less free space than this.
inline constexpr uint64_t kMinFreeWhileSpilling = 256ull << 20;
// A spill starts only on a file system with at least this much free space.
inline constexpr uint64_t kMinFreeToStartSpill = 1ull << 30;
inline constexpr int64_t kTmpfsMagic = 0x01021994;
inline constexpr int64_t kRamfsMagic = 0x858458f6;

enum class FsKind : uint8_t { DiskBacked = 0, MemoryBacked = 1, Unknown = 2 };
struct FsFacts {
  uint64_t free_bytes = 0;
  FsKind kind = FsKind::Unknown;
};

// The budget rule on the value of TARNWICK_SCANLIST_MEM_BUDGET (read by the
// entry into the scan configuration): trimmed, an optional "+", decimal
// digits, within 64 bits; anything else (or no value) gives
// kDefaultMemBudget.
[[nodiscard]] uint64_t parse_mem_budget(std::optional<std::string_view> value);
// statfs facts of a directory; Unknown when the path holds a NUL byte or
// statfs fails.
[[nodiscard]] FsFacts fs_facts(const std::string& dir);
// Candidate spill directories in order of preference: the parents of the
// JSON and CSV report paths, the parent of the rapid-scan store directory,
// then `tmpdir` (the value of TMPDIR; /tmp when none or empty). Absent,
// empty and repeated (component by component) directories are left out.
[[nodiscard]] std::vector<std::string> spill_dirs(const std::optional<std::string>& json_report,
                                                  const std::optional<std::string>& csv_report,
                                                  const std::optional<std::string>& rapid_dir,
                                                  const std::optional<std::string>& tmpdir);

// Platform calls of the spill machinery.
class SpillFs {
 public:
  virtual ~SpillFs() = default;
  virtual FsFacts facts(const std::string& dir);
  virtual bool is_directory(const std::string& dir);
  // Creates and removes a probe file; true when the creation worked.
  virtual bool probe(const std::string& dir);
  // An anonymous read-write file in `dir`.
  virtual utils::Result<utils::UniqueFd> create_spill_file(const std::string& dir);
  // One write/read call; returns the bytes moved (read: 0 at end of file).
  virtual utils::Result<size_t> write(int fd, const char* data, size_t len);
  virtual utils::Result<size_t> read(int fd, char* data, size_t len);
  virtual utils::Status rewind(int fd);
  virtual utils::Status truncate(int fd, uint64_t length);
};
[[nodiscard]] std::shared_ptr<SpillFs> real_spill_fs();

class ScanListBatches;

class ScanList {
 public:
  ScanList(uint64_t budget, std::vector<std::string> spill_dirs,
           std::shared_ptr<SpillFs> fs = real_spill_fs());
  ~ScanList();
  ScanList(ScanList&&) noexcept;
  ScanList& operator=(ScanList&&) noexcept;

  // Queues one path (raw bytes). Never fails.
  void push(std::string_view path);
  // Consumes the list. With a spill file, flushes and rewinds it first.
  [[nodiscard]] utils::Result<ScanListBatches> into_batches(uint64_t batch_size) &&;

  [[nodiscard]] uint64_t pushed() const { return pushed_; }
  [[nodiscard]] uint64_t spilled() const { return spilled_; }
  [[nodiscard]] size_t in_memory_count() const { return in_memory_.size(); }
  [[nodiscard]] uint64_t mem_bytes() const { return mem_bytes_; }
  [[nodiscard]] bool spilling() const;
  [[nodiscard]] bool spill_disabled() const { return spill_disabled_; }
  [[nodiscard]] const std::optional<std::string>& spill_dir() const { return spill_dir_; }
  // Representative paths for the end-of-discovery progress line.
  [[nodiscard]] std::optional<std::string> last_in_memory() const;
  [[nodiscard]] const std::optional<std::string>& last_spilled() const { return last_spilled_; }

 private:
  class Writer;
  void keep_in_memory(std::string_view path);
  void spill_to_file(std::string_view path);
  void stop_spilling_if_disk_is_filling();
  void spill_now();
  [[nodiscard]] std::optional<std::string> pick_spill_dir();

  std::shared_ptr<SpillFs> fs_;
  std::deque<std::string> in_memory_;
  std::vector<std::string> spill_dirs_;
  std::unique_ptr<Writer> spill_;
  std::optional<std::string> spill_dir_;
  std::optional<std::string> last_spilled_;
  uint64_t mem_bytes_ = 0;
  uint64_t budget_ = 0;
  uint64_t spilled_ = 0;
  uint64_t since_space_check_ = 0;
  uint64_t pushed_ = 0;
  bool spill_disabled_ = false;
};

class ScanListBatches {
 public:
  ~ScanListBatches();
  ScanListBatches(ScanListBatches&&) noexcept;
  ScanListBatches& operator=(ScanListBatches&&) noexcept;

  // The next batch of up to `batch_size` paths; none when both sources are
  // exhausted.
  [[nodiscard]] std::optional<std::vector<std::string>> next();
  // The first read-back failure, once the batches are done: the paths it
  // names were never returned.
  [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }
  [[nodiscard]] uint64_t batch_size() const { return batch_size_; }

 private:
  friend class ScanList;
  ScanListBatches(std::shared_ptr<SpillFs> fs, utils::UniqueFd spill, uint64_t spilled,
                  std::deque<std::string> in_memory, uint64_t batch_size);
  // Next spilled record, or none when the spill source has ended.
  std::optional<std::string> next_spilled();
  void end_spill_source(std::string failure);

  std::shared_ptr<SpillFs> fs_;
  std::optional<std::string> failure_;
  utils::UniqueFd spill_;
  std::string buffer_;
  size_t buffer_pos_ = 0;
  uint64_t remaining_ = 0;
  std::deque<std::string> in_memory_;
  uint64_t batch_size_ = 1;
};

}  // namespace tarnwick::scanner::scan_list
