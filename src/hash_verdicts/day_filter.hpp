#pragma once
// The daily deduplication filter of hash-verdict reporting (private to the
// module; hash_verdicts.hpp is its front header).
//
// A Bloom filter of 2^26 bits that remembers which (label, SHA-256) pairs
// were reported today. Every scanner process of a server maps one store
// file, so a pair one process reported is seen by all of them; when the file
// cannot be used a process keeps a private filter of the same shape.
//
// Store file, 8,388,640 bytes, little-endian:
//   0  "TWHVSEE1"   8  day (Unix seconds / 86,400)   16  geometry 26
//   24 reserved 0   32 2^20 64-bit words of bits (bit b = bit b%64 of word b/64)
//
// Opening (`DayFilter::create`) never fails: each problem is one debug line
// "hash-verdict dedup: private filter ({})" and a private filter. The file's
// owner and mode are checked before its lock is taken, and the lock is
// waited for at most `kStoreLockWait`, so a hostile or stuck holder cannot
// stall a scanner. A file of another size, or a non-zero one with another
// header, is never rewritten.
//
// Thread-safety: `test_and_set` is lock-free and may run on any number of
// threads at once (one atomic fetch-or per probe on the mapped words; the
// day is swapped with a compare-and-swap). Two threads or processes that
// both clear the array at a day change may lose a bit, which only lets a
// hash be reported again.
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::hash_verdicts {

static_assert(std::endian::native == std::endian::little,
              "the store file's integers are read in place as little-endian words");

// The filter's geometry: 2^26 bits. Part of the file name and the header.
inline constexpr uint64_t kGeometry = 26;
inline constexpr uint64_t kFilterBits = uint64_t{1} << kGeometry;
inline constexpr size_t kFilterWords = kFilterBits / 64;
inline constexpr uint32_t kProbeMask = static_cast<uint32_t>(kFilterBits - 1);
inline constexpr size_t kStoreHeaderBytes = 32;
// The whole store file: header and bit array.
inline constexpr uint64_t kStoreBytes = kStoreHeaderBytes + kFilterWords * 8;
inline constexpr std::string_view kStoreMagic = "TWHVSEE1";
// The system's store directory; a store inside it gets the directory checks.
inline constexpr std::string_view kStoreDir = "/run/tarnwick";
// Longest wait for the store's lock: another process holds it only while it
// checks or creates the header, so a longer hold is a stuck or hostile one.
inline constexpr std::chrono::milliseconds kStoreLockWait{2000};
// Pause between two tries of the lock.
inline constexpr std::chrono::milliseconds kStoreLockRetry{10};
// Probes per hash: eight slices of seven hex digits (56 characters).
inline constexpr size_t kProbes = 8;
inline constexpr size_t kProbeDigits = 7;

enum class Probe { Seen, New, Untestable };

// 32-bit FNV-1a of engine ":" reason.
[[nodiscard]] uint32_t label_hash(std::string_view engine, std::string_view reason);
[[nodiscard]] uint32_t label_hash(std::string_view label);
// The eight bit positions of a hash text under label hash `h`, or none when
// the text is shorter than 56 characters or a slice is not hexadecimal.
[[nodiscard]] std::optional<std::array<uint32_t, kProbes>> probe_positions(
    uint32_t h, std::string_view hash_text);
// Whole days since the Unix epoch of a wall-clock reading (0 before it).
[[nodiscard]] uint64_t day_number(int64_t wall_ns);

// Writes a fresh header: magic, `today`, the geometry, reserved 0.
void init_header(std::span<uint8_t, kStoreHeaderBytes> header, uint64_t today);
// The magic and the geometry match (the day is not looked at).
[[nodiscard]] bool header_matches(std::span<const uint8_t> header);
// Reserves the store's blocks: fallocate(fd, 0, 0, kStoreBytes).
[[nodiscard]] utils::Result<void> preallocate(utils::sys::Env& env, int fd);

class DayFilter {
 public:
  // Opens the shared store at `store_path` (none: private filter). The
  // directory tests apply when the store's parent is `guarded_dir`.
  [[nodiscard]] static DayFilter create(
      utils::sys::Env& env, const std::optional<std::filesystem::path>& store_path,
      const std::filesystem::path& guarded_dir = std::filesystem::path(kStoreDir));
  // A filter in process memory whose day is today.
  [[nodiscard]] static DayFilter private_filter(utils::sys::Env& env);

  DayFilter(DayFilter&& other) noexcept;
  DayFilter& operator=(DayFilter&& other) noexcept;
  DayFilter(const DayFilter&) = delete;
  DayFilter& operator=(const DayFilter&) = delete;
  ~DayFilter();

  // Day roll-over, then the eight probes: Seen when all eight bits were
  // set before this call, New otherwise, Untestable (nothing touched) for
  // a text the probes cannot read.
  Probe test_and_set(uint32_t label_hash, std::string_view hash_text);

  [[nodiscard]] bool shared() const { return mapping_ != nullptr; }
  [[nodiscard]] uint64_t day() const;

 private:
  DayFilter(utils::sys::Env& env, uint8_t* mapping);
  void roll_over();
  void release();

  utils::sys::Env* env_;
  uint8_t* mapping_ = nullptr;               // shared: the whole store file
  std::unique_ptr<uint64_t[]> private_;      // private: day word, then the bits
  uint64_t* day_ = nullptr;
  uint64_t* words_ = nullptr;
};

}  // namespace tarnwick::hash_verdicts
