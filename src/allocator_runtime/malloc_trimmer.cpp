// The "malloc-trimmer" thread.
//
// The thread loops: check the stop flag, sleep one interval, check again,
// trim. The sleep is a condition-variable wait on the stop record, so a stop
// request (stop() or dropping the handle) ends a long sleep at once instead of
// after the interval. The stop flag itself stays an atomic read without the
// lock between sleeps and trims.

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "allocator_runtime/allocator_runtime.hpp"
#include "utils/thread.hpp"

namespace tarnwick::allocator_runtime {

struct MallocTrimmer::StopRecord {
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable wake;
};

namespace {

constexpr const char* kThreadName = "malloc-trimmer";
// Waits are cut into slices of at most an hour: an interval near 2^64 ms
// would overflow the clock arithmetic of a single wait.
constexpr std::uint64_t kMaxWaitSliceMs = 60 * 60 * 1000;

// Sleeps for `interval`; false when a stop request arrived meanwhile.
bool sleep_unless_stopped(MallocTrimmer::StopRecord& record, TrimInterval interval) {
  std::uint64_t left = interval.count();
  if (left == 0) return true;
  std::unique_lock lock(record.mutex);
  while (left > 0) {
    std::uint64_t slice = std::min(left, kMaxWaitSliceMs);
    auto stopped = [&] { return record.stop.load(std::memory_order_relaxed); };
    if (record.wake.wait_for(lock, std::chrono::milliseconds(slice), stopped)) return false;
    left -= slice;
  }
  return true;
}

void trimmer_body(MallocTrimmer::StopRecord& record, TrimInterval interval,
                  MallocTrimmer::TrimFn trim) noexcept {
  (void)utils::ensure_signal_stack();
  try {
    for (;;) {
      if (record.stop.load(std::memory_order_relaxed)) return;
      if (!sleep_unless_stopped(record, interval)) return;
      if (record.stop.load(std::memory_order_relaxed)) return;
      trim();
    }
  } catch (...) {
    // A failing wait ends the trimming; the scan does not depend on it.
  }
}

}  // namespace

TrimInterval parse_trim_interval(std::optional<std::string_view> value) noexcept {
  if (!value) return kDefaultTrimInterval;
  std::string_view text = *value;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return kDefaultTrimInterval;
  std::uint64_t ms = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kDefaultTrimInterval;
    auto digit = static_cast<std::uint64_t>(c - '0');
    if (ms > (UINT64_MAX - digit) / 10) return kDefaultTrimInterval;
    ms = ms * 10 + digit;
  }
  return TrimInterval{ms};
}

MallocTrimmer::MallocTrimmer(std::shared_ptr<StopRecord> record, utils::NamedThread thread) noexcept
    : record_(std::move(record)), thread_(std::move(thread)) {}

utils::Result<MallocTrimmer> MallocTrimmer::start(TrimInterval interval, TrimFn trim) {
  auto record = std::make_shared<StopRecord>();
  // Started (and named) through the environment, so the name is in place
  // once start() returns.
  auto thread = utils::NamedThread::spawn(
      std::string(kThreadName), 0, [shared = record, interval, trim] { trimmer_body(*shared, interval, trim); });
  if (!thread) return utils::fail("failed to spawn malloc-trimmer thread: " + thread.error().message());
  return MallocTrimmer(std::move(record), std::move(*thread));
}

utils::Result<MallocTrimmer> MallocTrimmer::for_detached(TrimInterval interval) {
  return start(interval);
}

utils::Result<MallocTrimmer> MallocTrimmer::for_resident(TrimInterval interval) {
  return for_detached(interval);
}

void MallocTrimmer::signal_stop() noexcept {
  if (!record_) return;
  {
    // Under the lock, so a thread between its flag check and its wait cannot
    // miss the wake-up.
    std::lock_guard lock(record_->mutex);
    record_->stop.store(true, std::memory_order_relaxed);
  }
  record_->wake.notify_all();
}

MallocTrimmer& MallocTrimmer::operator=(MallocTrimmer&& other) noexcept {
  if (this != &other) {
    signal_stop();
    (void)thread_.detach();
    record_ = std::move(other.record_);
    thread_ = std::move(other.thread_);
  }
  return *this;
}

MallocTrimmer::~MallocTrimmer() {
  signal_stop();
  // Not waited for: the thread ends by itself and holds its own reference to
  // the stop record.
  (void)thread_.detach();
}

void MallocTrimmer::stop() && {
  signal_stop();
  if (thread_.joinable()) (void)thread_.join();
  record_.reset();
}

}  // namespace tarnwick::allocator_runtime
