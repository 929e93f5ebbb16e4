#pragma once
// The shared-memory progress block: a System V segment through which the
// host product's agent follows a running scan.
//
// The segment is 5000 bytes. Every change of the record rewrites it as one
// compact JSON text (members in declared order) at byte 0, followed by
// zero bytes up to the write counter in the last 8 bytes (`kSequenceOffset`,
// an unsigned 64-bit number in the host's order). The counter is odd while
// a write is in progress and even once the text is whole: a reader copies
// the text between two reads of the counter and keeps the copy only when
// both are the same even number (`read_block_text` does this), so it never
// takes a half-written block. A text that would not fit (a very long
// current file name) is written with that name shortened on a character
// boundary and ended by "..."; the record keeps the full name.
//
// Cost: an update rewrites only the text (and zeroes what is left of a
// longer previous one) from a buffer kept in the handle; it allocates
// nothing unless the name must be shortened.
//
// Either side may create the segment. A segment this process attaches to
// must be owned and created by the running user or root and must not be
// writable by others: the block carries every scanned path, and any local
// user can create a segment under a key first. Only a handle that created
// its segment removes it when dropped.
//
// Not thread-safe: callers hold the handle behind the mutex of
// `scanner::config::GuardedShmProgress`.
#include <sys/types.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::shm_progress {

inline constexpr size_t kBlockSize = 5000;
// Where the write counter sits (8 bytes, aligned).
inline constexpr size_t kSequenceOffset = kBlockSize - 8;
// Longest text; the byte after it is always zero.
inline constexpr size_t kMaxText = kSequenceOffset - 1;
// Attempts of `read_block_text` before it gives up on a block being
// rewritten all the time.
inline constexpr int kReadAttempts = 64;

enum class ProgressStage : uint8_t { Start = 0, List = 1, Scan = 2, Done = 3 };
inline constexpr ProgressStage kStageListing = ProgressStage::List;
inline constexpr ProgressStage kStageScanning = ProgressStage::Scan;

std::string_view stage_name(ProgressStage stage);

// A consistent copy of the text of a block of `kBlockSize` bytes at
// `block` (attached by a reader), or none when every attempt met a write.
[[nodiscard]] std::optional<std::string> read_block_text(const void* block);

struct ProgressData {
  std::string self;
  double started = 0.0;
  double updated = 0.0;
  double progress = 0.0;
  uint64_t time_elapsed = 0;
  uint64_t time_left = 0;
  uint64_t files_left = 0;
  uint64_t files_total = 0;
  std::string current_file;
  ProgressStage stage = ProgressStage::Start;
  std::optional<double> list_speed;
  std::optional<double> scan_speed;

  // Compact JSON, members in the order above; non-finite floats and absent
  // speeds are null. Texts must be valid UTF-8.
  [[nodiscard]] utils::Result<std::string> to_json() const;
  // The same into `out` (at most `cap` bytes written); returns the full
  // length, which is above `cap` when the text did not fit.
  size_t to_json_into(char* out, size_t cap) const;
};

class ShmProgress {
 public:
  // Attaches to (or, with `create`, creates) the segment of `key` and
  // writes the initial record.
  // Every system call and clock reading goes through `env`.
  [[nodiscard]] static utils::Result<std::shared_ptr<ShmProgress>> create(
      int32_t key, bool create, utils::sys::Env& env = utils::sys::default_env());

  ShmProgress(const ShmProgress&) = delete;
  ShmProgress& operator=(const ShmProgress&) = delete;
  ~ShmProgress();

  void reset_scan_timer();
  void set_stage(ProgressStage stage);
  void set_files_total(uint64_t total);
  void update_list(uint64_t found, std::string_view path);
  void update_scan(std::string_view path, uint64_t done, uint64_t total);
  void done();

  // Serialises the record into the block.
  [[nodiscard]] utils::Status write();
  void detach();

  [[nodiscard]] const ProgressData& data() const { return data_; }
  [[nodiscard]] int segment_id() const { return id_; }

 private:
  ShmProgress() = default;
  [[nodiscard]] double seconds_since_timer() const;
  void touch_and_write();
  // Writes `text` into the block between the two counter steps.
  void publish(std::string_view text);

  utils::sys::Env* env_ = nullptr;
  ProgressData data_;
  // The monotonic clock's nanoseconds when the timer was (re)started.
  int64_t scan_timer_ns_ = 0;
  void* addr_ = nullptr;
  int id_ = -1;
  bool created_ = false;
  bool attached_ = false;
  // Length of the text in the block: only bytes up to it need zeroing.
  size_t written_len_ = kMaxText;
  // The text of the next write, made here without allocating.
  std::array<char, kMaxText + 1> scratch_{};
};

}  // namespace tarnwick::shm_progress
