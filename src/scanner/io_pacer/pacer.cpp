// The pacer: which disks a scan is paced on, and the pause loop.
//
// A scan root is paced through the whole disk that holds it. sysfs names a
// block device by its key under dev/block/ as a link into the device tree;
// a partition's link directory holds a "partition" file, and its disk is
// the link target's parent, whose own key is in block/DISK/dev. Only disks
// whose queue/rotational reads "1" and that the statistics file lists are
// kept.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "scanner/io_pacer/io_pacer.hpp"
#include "scanner/io_pacer/text_file.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/sys/fs.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::io_pacer {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::io_pacer";
namespace fs = std::filesystem;

class SystemClock final : public Clock {
 public:
  TimePoint now() override { return utils::sys::default_env().steady_now(); }
  void sleep_for(std::chrono::nanoseconds duration) override {
    utils::sys::default_env().sleep(duration);
  }
};

// Gives keys such as "8:1", the form sysfs uses for names under dev/block and the statistics
// reader splits at the colon.
std::string device_key(dev_t dev) { return fmt::format("{}:{}", major(dev), minor(dev)); }

// The link target's components, without empty and "." ones.
std::vector<std::string> components_of(const fs::path& target) {
  std::vector<std::string> out;
  for (const fs::path& part : target) {
    const std::string s = part.string();
    // ".." is kept on purpose, so that disk_of can tell when the name it picked is no device name.
    if (s.empty() || s == "." || s == "/") continue;
    out.push_back(s);
  }
  return out;
}

// The name of the disk that the device `key` is or belongs to, with the
// disk's key; none when sysfs does not tell.
struct Disk {
  std::string name;
  std::string key;
};
// For key 8:1 with link target "../../devices/x/block/sda/sda1", the "partition" file exists, so
// the second component from the end, "sda", is the disk and its key, say 8:0, comes from
// block/sda/dev. A whole disk takes the last component and keeps the key it came with.
std::optional<Disk> disk_of(const fs::path& sysfs, const std::string& key) {
  const fs::path link = sysfs / "dev" / "block" / key;
  const auto target = utils::sys::read_link(utils::sys::default_env(), link.string());
  if (!target) return std::nullopt;
  const std::vector<std::string> parts = components_of(fs::path(*target));
  struct stat st {};
  const bool partition = utils::sys::stat((link / "partition").c_str(), &st) == 0;
  const size_t from_end = partition ? 2 : 1;
  // Also guards the index below: with too few components the unsigned subtraction would wrap.
  if (parts.size() < from_end) return std::nullopt;
  Disk disk{parts[parts.size() - from_end], key};
  // The name becomes part of further sysfs paths, so a short target such as "../sda1", which
  // yields ".." for a partition, is refused.
  if (disk.name == ".." || !utils::is_valid_utf8(disk.name)) return std::nullopt;
  if (partition) {
    const auto dev = read_text_file(sysfs / "block" / disk.name / "dev", kMaxSysfsAttributeBytes);
    if (!dev) return std::nullopt;
    // sysfs ends the attribute with a newline, which would keep the key from matching a statistics
    // line.
    disk.key = std::string(utils::trim_unicode_whitespace(*dev));
    if (disk.key.empty()) return std::nullopt;
  }
  return disk;
}

bool is_rotational(const fs::path& sysfs, const std::string& disk) {
  const auto flag =
      read_text_file(sysfs / "block" / disk / "queue" / "rotational", kMaxSysfsAttributeBytes);
  return flag && utils::trim_unicode_whitespace(*flag) == "1";
}

bool has_busy_counter(const fs::path& diskstats, const std::string& key) {
  const auto ticks = read_io_ticks_ms(diskstats, std::span(&key, 1));
  // The reader returns one entry per key, so front() exists whenever the file was read; the entry
  // itself is empty when no line matched.
  return ticks && ticks->front().has_value();
}

// The key of the rotational disk to pace for `root`, or none.
std::optional<std::string> paced_disk_of(const fs::path& root, const fs::path& sysfs,
                                         const fs::path& diskstats) {
  // st_dev names the device of the filesystem holding the root. Filesystems without a block device
  // of their own, such as tmpfs, have no entry under dev/block and stay unpaced.
  struct stat st {};
  if (utils::sys::stat(root.c_str(), &st) != 0) return std::nullopt;
  const std::optional<Disk> disk = disk_of(sysfs, device_key(st.st_dev));
  if (!disk || !is_rotational(sysfs, disk->name)) return std::nullopt;
  if (!has_busy_counter(diskstats, disk->key)) return std::nullopt;
  return disk->key;
}

// An unsigned decimal number with an optional leading "+".
std::optional<uint64_t> parse_count(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Checked before multiplying, since the product would wrap silently: after 1844674407370955161
    // a digit 5 still fits, a 6 does not.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::chrono::nanoseconds from_millis(uint64_t ms) {
  constexpr uint64_t kMaxMillis =
      static_cast<uint64_t>(std::chrono::nanoseconds::max().count() / 1'000'000);
  // Saturates, because converting more than 9223372036854 ms to nanoseconds would overflow the
  // signed count.
  if (ms > kMaxMillis) return std::chrono::nanoseconds::max();
  return std::chrono::milliseconds(static_cast<int64_t>(ms));
}

struct Intervals {
  std::chrono::nanoseconds sample = kDefaultSampleInterval;
  std::chrono::nanoseconds sleep = kDefaultSleepInterval;
};
// "SAMPLE,SLEEP" in milliseconds; anything else keeps the defaults.
Intervals intervals_from(const std::optional<std::string>& value) {
  if (!value) return {};
  const std::string_view text(*value);
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {};
  // The split is at the first comma, so "1,2,3" leaves "2,3" as the second number, which fails to
  // parse and keeps both defaults.
  const auto sample = parse_count(utils::trim_unicode_whitespace(text.substr(0, comma)));
  const auto sleep = parse_count(utils::trim_unicode_whitespace(text.substr(comma + 1)));
  if (!sample || !sleep) return {};
  // A sample interval of 0 is kept and makes each pace call on an armed pacer take a sample; only
  // the sleep step is raised, so "2000,0" gives 2 s and 1 ms.
  return {from_millis(*sample), *sleep == 0 ? kMinSleepInterval : from_millis(*sleep)};
}

double seconds(std::chrono::nanoseconds d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

std::shared_ptr<Clock> system_clock() {
  static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

// start_ reads the member clock_, as the parameter may have been moved from; this relies on clock_
// being declared before start_. start_ is the base of the pause share.
IoPacer::IoPacer(std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : system_clock()), start_(clock_->now()) {}

IoPacer IoPacer::inert() { return IoPacer(nullptr); }

IoPacer IoPacer::for_scan(std::span<const fs::path> roots, bool off, double threshold,
                          const PacerSources& sources, std::shared_ptr<Clock> clock) {
  IoPacer pacer(std::move(clock));
  if (off) {
    TW_DEBUG("io_pacer: disabled by config (io_pacing=off)");
    return pacer;
  }
  const fs::path& sysfs = sources.sysfs_root;
  pacer.diskstats_ = sources.diskstats;
  for (const fs::path& root : roots) {
    const std::optional<std::string> key = paced_disk_of(root, sysfs, pacer.diskstats_);
    if (!key) {
      TW_DEBUG("io_pacer: no rotational device resolved for {} (disk gate off for this root)",
               utils::debug_quote(root.string()));
      continue;
    }
    // Roots on 8:1 and 8:2 may both resolve to disk 8:0, which is then sampled once.
    if (std::ranges::find(pacer.devices_, *key) == pacer.devices_.end()) {
      pacer.devices_.push_back(*key);
    }
  }
  pacer.threshold_ = sanitize_threshold(threshold);
  if (pacer.devices_.empty()) {
    TW_DEBUG("io_pacer: disabled (no rotational scan-root device resolved)");
  } else {
    TW_INFO("io_pacer: armed on device(s) {} at {:.0f}% util threshold",
            fmt::join(pacer.devices_, ", "), pacer.threshold_);
  }
  const Intervals intervals = intervals_from(sources.intervals_ms);
  pacer.sample_interval_ = intervals.sample;
  pacer.sleep_interval_ = intervals.sleep;
  return pacer;
}

std::optional<double> IoPacer::sample_util(TimePoint now) {
  auto ticks = read_io_ticks_ms(diskstats_, devices_);
  if (!ticks) {
    // Without a baseline the next pace call samples at once, and that sample yields no utilisation
    // either.
    last_.reset();
    return std::nullopt;
  }
  // The new sample is stored even when no result follows. Both tick lists follow the order of
  // devices_, which must not change between samples.
  std::optional<Sample> previous = std::exchange(last_, Sample{now, std::move(*ticks)});
  if (!previous) return std::nullopt;
  const double dt = seconds(std::max(Duration{}, now - previous->at));
  double highest = 0;
  // Avoids dividing by zero; no elapsed time counts as idle.
  if (dt == 0) return highest;
  // Busy milliseconds per second divided by 10 are percent: a counter going from 12000 to 16500 in
  // 5 s gives 4500 / 5 / 10 = 90.
  for (size_t i = 0; i < devices_.size(); ++i) {
    const std::optional<uint64_t>& before = previous->ticks[i];
    const std::optional<uint64_t>& after = last_->ticks[i];
    if (!before || !after) continue;
    // A counter that went down (the device was reset) counts as idle.
    const double util =
        *after < *before ? 0.0 : std::min(100.0, static_cast<double>(*after - *before) / dt / 10.0);
    highest = std::max(highest, util);
  }
  return highest;
}

bool IoPacer::update_busy(double util) {
  // A threshold of 85 resumes below 75; a threshold of 10 resumes below 5, where subtracting 10
  // would give 0 and no sample could end the pause.
  const double resume_below = std::max(threshold_ * 0.5, threshold_ - 10.0);
  if (!busy_) {
    busy_ = util >= threshold_;
  } else if (util < resume_below) {
    busy_ = false;
  }
  return busy_;
}

// The comparison is strict, so nothing is allowed at time zero. With 40 s elapsed and 15 s already
// paused, 20 > 15 still allows a pause.
bool IoPacer::share_allows(TimePoint now, Duration extra) const {
  return kMaxPauseShare * seconds(now - start_) > seconds(paused_total_ + extra);
}

void IoPacer::pace() {
  if (devices_.empty()) return;
  const TimePoint now = clock_->now();
  if (last_ && now - last_->at < sample_interval_) return;
  const std::optional<double> sampled = sample_util(now);
  // The first call only sets the baseline, so a pause needs at least two samples.
  if (!sampled) return;
  const double util = std::isfinite(*sampled) ? *sampled : 0.0;
  if (!update_busy(util)) return;
  if (!share_allows(now, Duration{})) {
    // With the share used up the scan runs on, and a later sample must reach the full threshold
    // again, not merely stay above the resume level.
    busy_ = false;
    return;
  }
  pause(now, util);
}

void IoPacer::pause(TimePoint began, double util) {
  ++pause_count_;
  TW_DEBUG("io_pacer: pausing scan (device util {:.0f}% >= {:.0f}%)", util, threshold_);
  Duration length{};
  for (;;) {
    // Sleeping comes first, so the next sample measures the disk over this step alone, against the
    // one pace just took.
    clock_->sleep_for(sleep_interval_);
    const TimePoint now = clock_->now();
    // Measured by the clock instead of counting steps, because a sleep can overrun.
    length = now - began;
    if (length >= kMaxPause) break;
    const std::optional<double> sampled = sample_util(now);
    if (!sampled) break;
    if (!update_busy(std::isfinite(*sampled) ? *sampled : 0.0)) break;
    // The running pause is passed as extra because paused_total_ grows only after the loop.
    if (!share_allows(now, length)) break;
  }
  // Each way out of the loop comes through here, so the length is added once and the next pause
  // has to start from the threshold.
  busy_ = false;
  paused_total_ += length;
  TW_DEBUG("io_pacer: resuming scan after {:.1f}s pause", seconds(length));
}

}  // namespace tarnwick::scanner::io_pacer
