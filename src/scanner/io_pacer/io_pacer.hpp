#pragma once
// I/O pacing: a scan holds off while a rotational disk under its scan roots
// is saturated, so that the websites sharing that spinning disk are not
// starved.
//
// What it is for: `IoPacer::for_scan` finds, through sysfs, the whole disks
// that hold the scan roots and keeps those whose rotational flag is 1 and
// that the kernel's disk statistics list (solid-state disks are never
// paced). `IoPacer::pace`, called by the scan's driving thread between
// files, samples the disks' busy-time counters at most once per sample
// interval and, while one is busier than the threshold, sleeps in steps of
// the sleep interval until the disk calms down (hysteresis: a pause begins
// at the threshold T and ends below max(T/2, T - 10)).
//
// Bounds: one pause lasts at most `kMaxPause`; all pauses together stay
// within `kMaxPauseShare` of the time since the pacer was built. Outside a
// pause a call costs one clock read, plus one read of the statistics file
// per sample interval.
//
// Inputs (`PacerSources`), given when the pacer is built: the sysfs root
// (default "/sys"), the disk statistics file (default "/proc/diskstats")
// and the intervals text ("SAMPLE,SLEEP" in milliseconds, default
// 5000,1000). The entry reads them from TARNWICK_SYSFS_ROOT,
// TARNWICK_DISKSTATS_PATH and TARNWICK_IO_PACE_INTERVALS_MS into the scan
// configuration; this module reads no environment. Nothing here fails a
// scan: whatever cannot be read leaves a root unpaced or ends a pause.
//
// Ownership and threads: a pacer belongs to one scan and to the thread that
// drives it; it takes no locks and must not be shared. Its time comes from a
// `Clock`, so tests run long pauses in no real time. `IoPacingMode` and
// `sanitize_threshold` are stateless and thread-safe.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::scanner::io_pacer {

// Threshold used when the configured one is not a finite number.
inline constexpr double kDefaultThresholdPercent = 85.0;
// Below 10% a busy disk would pause every scan; above 100% the pacer could
// never engage.
inline constexpr double kMinThresholdPercent = 10.0;
inline constexpr double kMaxThresholdPercent = 100.0;

// Longest single pause: a scan never stands still longer than this at once.
inline constexpr std::chrono::seconds kMaxPause{30};
// Share of the scan's elapsed time that may be spent paused in total.
inline constexpr double kMaxPauseShare = 0.5;
// Default time between two samples outside a pause, and one sleep step.
inline constexpr std::chrono::milliseconds kDefaultSampleInterval{5000};
inline constexpr std::chrono::milliseconds kDefaultSleepInterval{1000};
// A sleep step of 0 would spin: it becomes this.
inline constexpr std::chrono::milliseconds kMinSleepInterval{1};
// The statistics file is read whole; a real one holds a few hundred lines.
inline constexpr std::uint64_t kMaxDiskstatsBytes = 16ull << 20;
// sysfs attributes are at most one page.
inline constexpr std::uint64_t kMaxSysfsAttributeBytes = 4096;

class IoPacingMode {
 public:
  enum Value : uint8_t { Auto, Off };

  constexpr IoPacingMode(Value v = Auto) : value_(v) {}  // NOLINT: implicit by design

  // "auto" or "off", trimmed of surrounding whitespace, ASCII case ignored;
  // any other text (the empty text included) gives none.
  [[nodiscard]] static std::optional<IoPacingMode> parse(std::string_view text);

  [[nodiscard]] constexpr Value value() const { return value_; }
  // "auto" / "off".
  [[nodiscard]] std::string_view label() const;
  constexpr bool operator==(const IoPacingMode&) const = default;

 private:
  Value value_;
};

// The threshold to use: not finite gives 85, anything else is clamped to
// 10..100.
[[nodiscard]] double sanitize_threshold(double percent);

// The monotonic time and the sleep a pacer runs on.
class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() = 0;
  virtual void sleep_for(std::chrono::nanoseconds duration) = 0;
};
// The steady clock and a real sleep of the calling thread.
[[nodiscard]] std::shared_ptr<Clock> system_clock();

// The busy-time counter (milliseconds spent doing I/O, field 13) of each
// wanted device key ("MAJOR:MINOR") in the disk statistics file at `path`,
// in the order of `keys`; a key no line matches, or whose field does not
// read as an unsigned number, has no value. None when the file cannot be
// read as text.
[[nodiscard]] std::optional<std::vector<std::optional<uint64_t>>> read_io_ticks_ms(
    const std::filesystem::path& path, std::span<const std::string> keys);

// Where the pacer reads the disks from, and how often it samples.
struct PacerSources {
  std::filesystem::path sysfs_root{"/sys"};
  std::filesystem::path diskstats{"/proc/diskstats"};
  // "SAMPLE,SLEEP" in milliseconds; none, or any other form, keeps the
  // default intervals.
  std::optional<std::string> intervals_ms;
};

class IoPacer {
 public:
  using TimePoint = Clock::TimePoint;
  using Duration = std::chrono::nanoseconds;

  // The pacer of a scan over `roots`; `off` gives one that never pauses.
  // Logs what it armed on (info) or why a root is not paced (debug).
  // `clock` defaults to the system clock.
  [[nodiscard]] static IoPacer for_scan(std::span<const std::filesystem::path> roots, bool off,
                                        double threshold, const PacerSources& sources,
                                        std::shared_ptr<Clock> clock = nullptr);
  // A pacer with no devices, for scans that are never paced.
  [[nodiscard]] static IoPacer inert();

  // Returns at once, or after a pause while a paced disk is saturated.
  void pace();
  // Takes a sample at `now`: the highest utilisation in percent of the
  // paced devices since the previous sample; none without a previous sample
  // or when the statistics file cannot be read (which also drops the
  // previous sample).
  std::optional<double> sample_util(TimePoint now);

  // Device keys paced, without duplicates; empty for a pacer that does
  // nothing.
  [[nodiscard]] const std::vector<std::string>& devices() const { return devices_; }
  [[nodiscard]] double threshold() const { return threshold_; }
  // Summed length of all pauses, and the number of pauses begun.
  [[nodiscard]] Duration paused_total() const { return paused_total_; }
  [[nodiscard]] uint64_t pause_count() const { return pause_count_; }
  // The hysteresis state: a sample reached the threshold and no sample has
  // fallen below the resume level since, nor has a pause ended.
  [[nodiscard]] bool busy() const { return busy_; }

 private:
  struct Sample {
    TimePoint at;
    std::vector<std::optional<uint64_t>> ticks;
  };

  explicit IoPacer(std::shared_ptr<Clock> clock);

  // Applies the hysteresis to one utilisation; true while the disk counts
  // as busy.
  bool update_busy(double util);
  // Whether `extra` more paused time keeps all pauses within their share of
  // the time since the pacer was built.
  [[nodiscard]] bool share_allows(TimePoint now, Duration extra) const;
  void pause(TimePoint now, double util);

  std::shared_ptr<Clock> clock_;
  std::vector<std::string> devices_;
  std::filesystem::path diskstats_;
  double threshold_ = kDefaultThresholdPercent;
  Duration sample_interval_ = kDefaultSampleInterval;
  Duration sleep_interval_ = kDefaultSleepInterval;
  TimePoint start_{};
  std::optional<Sample> last_;
  Duration paused_total_{};
  uint64_t pause_count_ = 0;
  bool busy_ = false;
};

}  // namespace tarnwick::scanner::io_pacer
