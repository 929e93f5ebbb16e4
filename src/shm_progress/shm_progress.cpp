#include "shm_progress/shm_progress.hpp"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick::shm_progress {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::shm_progress";
constexpr int kTruncationAttempts = 10;

double unix_now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  if (since.count() < 0) return 0.0;
  return std::chrono::duration<double>(since).count();
}

std::string self_path() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "/opt/tarnwick/tarnwick";
  return utils::utf8_lossy(exe.native());
}

nlohmann::ordered_json float_or_null(std::optional<double> v) {
  if (!v || !std::isfinite(*v)) return nullptr;
  return *v;
}

uint64_t saturating_u64(double v) {
  if (!(v > 0.0)) return 0;
  if (v >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(v);
}

// Largest character boundary of `text` not above `limit`.
size_t char_floor(std::string_view text, size_t limit) {
  if (limit >= text.size()) return text.size();
  size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

// Refuses a segment another user could have planted or can rewrite.
utils::Status check_trusted(const shmid_ds& ds) {
  const uid_t me = geteuid();
  const auto trusted = [me](uid_t uid) { return uid == me || uid == 0; };
  if (!trusted(ds.shm_perm.uid) || !trusted(ds.shm_perm.cuid)) {
    return utils::fail(fmt::format(
        "shared memory segment not trusted: owner uid {} and creator uid {} (need {} or root)",
        ds.shm_perm.uid, ds.shm_perm.cuid, me));
  }
  const unsigned mode = ds.shm_perm.mode & 0777U;
  if ((mode & 0002U) != 0) {
    return utils::fail(
        fmt::format("shared memory segment not trusted: mode {:o} lets other users write", mode));
  }
  return {};
}

}  // namespace

std::string_view stage_name(ProgressStage stage) {
  switch (stage) {
    case ProgressStage::Start: return "start";
    case ProgressStage::List: return "list";
    case ProgressStage::Scan: return "scan";
    case ProgressStage::Done: return "done";
  }
  return "start";
}

utils::Result<std::string> ProgressData::to_json() const {
  try {
    nlohmann::ordered_json j;
    j["self"] = self;
    j["started"] = float_or_null(started);
    j["updated"] = float_or_null(updated);
    j["progress"] = float_or_null(progress);
    j["time_elapsed"] = time_elapsed;
    j["time_left"] = time_left;
    j["files_left"] = files_left;
    j["files_total"] = files_total;
    j["current_file"] = current_file;
    j["stage"] = stage_name(stage);
    j["list_speed"] = float_or_null(list_speed);
    j["scan_speed"] = float_or_null(scan_speed);
    return j.dump();
  } catch (const std::exception& e) {
    return utils::fail(fmt::format("JSON serialization failed: {}", e.what()));
  }
}

utils::Result<std::shared_ptr<ShmProgress>> ShmProgress::create(int32_t key, bool create) {
  int id = -1;
  void* addr = nullptr;
  if (create) {
    id = shmget(key, kBlockSize, IPC_CREAT | IPC_EXCL | 0600);
    if (id < 0) return utils::fail(fmt::format("shmget(create) failed: {}", utils::os_error_text(errno)));
    addr = shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
      const int err = errno;
      shmctl(id, IPC_RMID, nullptr);
      return utils::fail(fmt::format("shmat failed: {}", utils::os_error_text(err)));
    }
    std::memset(addr, 0, kBlockSize);
  } else {
    id = shmget(key, 0, 0);
    if (id < 0) return utils::fail(fmt::format("shmget(attach) failed: {}", utils::os_error_text(errno)));
    shmid_ds ds{};
    if (shmctl(id, IPC_STAT, &ds) != 0) {
      return utils::fail(fmt::format("shmctl(IPC_STAT) failed: {}", utils::os_error_text(errno)));
    }
    if (auto trusted = check_trusted(ds); !trusted) return utils::fail(trusted.error());
    if (ds.shm_segsz < kBlockSize) {
      return utils::fail(fmt::format("shared memory segment too small: {} bytes (need {} bytes)",
                                     ds.shm_segsz, kBlockSize));
    }
    addr = shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
      return utils::fail(fmt::format("shmat failed: {}", utils::os_error_text(errno)));
    }
  }
  TW_DEBUG("ShmProgress: {} shm segment key={} id={} ptr={}", create ? "created" : "attached to",
           key, id, addr);

  std::shared_ptr<ShmProgress> block(new ShmProgress());
  block->addr_ = addr;
  block->id_ = id;
  block->created_ = create;
  block->attached_ = true;
  block->scan_timer_ = std::chrono::steady_clock::now();
  block->data_.self = self_path();
  block->data_.started = block->data_.updated = unix_now();
  if (auto written = block->write(); !written) return utils::fail(written.error());
  return block;
}

ShmProgress::~ShmProgress() {
  detach();
  if (created_) {
    TW_DEBUG("Marking shm segment {} for deletion", id_);
    if (shmctl(id_, IPC_RMID, nullptr) != 0) {
      TW_DEBUG("shmctl(IPC_RMID) failed (may be already deleted): {}", utils::os_error_text(errno));
    }
  }
}

void ShmProgress::detach() {
  if (!attached_) return;
  attached_ = false;
  if (shmdt(addr_) != 0) TW_ERROR("shmdt failed: {}", utils::os_error_text(errno));
  addr_ = nullptr;
}

double ShmProgress::seconds_since_timer() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - scan_timer_).count();
}

void ShmProgress::copy_in(std::string_view text) {
  auto* bytes = static_cast<char*>(addr_);
  std::memset(bytes, 0, kBlockSize);
  std::memcpy(bytes, text.data(), std::min(text.size(), kMaxText));
}

utils::Status ShmProgress::write() {
  if (!attached_) return utils::fail("shm not attached");
  auto text = data_.to_json();
  if (!text) return utils::fail(text.error());
  if (text->size() <= kMaxText) {
    copy_in(*text);
    return {};
  }
  // Too long: shorten the name in a copy until the text fits.
  ProgressData copy = data_;
  const std::string& full = data_.current_file;
  copy.current_file.clear();
  auto base = copy.to_json();
  if (!base) return utils::fail(base.error());
  size_t room = base->size() > kMaxText - 3 ? 0 : kMaxText - 3 - base->size();
  std::string last;
  for (int attempt = 0; attempt < kTruncationAttempts; ++attempt) {
    if (room == 0) {
      copy.current_file.clear();
    } else if (room >= full.size()) {
      copy.current_file = full;
    } else {
      copy.current_file = full.substr(0, char_floor(full, room)) + "...";
    }
    auto attempt_text = copy.to_json();
    if (!attempt_text) return utils::fail(attempt_text.error());
    if (attempt_text->size() <= kMaxText) {
      if (attempt == 0 && room < full.size()) {
        TW_WARN("Progress JSON too large ({} bytes), truncated current_file from {} to {} bytes",
                text->size(), full.size(), copy.current_file.size());
      }
      copy_in(*attempt_text);
      return {};
    }
    const size_t over = attempt_text->size() - kMaxText + 10;
    room = room > over ? room - over : 0;
    last = std::move(*attempt_text);
  }
  TW_ERROR("BUG: Truncated JSON still too large after {} retries ({} bytes), forcing byte truncation",
           kTruncationAttempts, last.size());
  copy_in(last);
  return {};
}

void ShmProgress::touch_and_write() {
  data_.updated = unix_now();
  data_.time_elapsed = saturating_u64(seconds_since_timer());
  if (auto written = write(); !written) {
    TW_WARN("Failed to write shm progress: {}", written.error().message());
  }
}

void ShmProgress::reset_scan_timer() {
  scan_timer_ = std::chrono::steady_clock::now();
  TW_DEBUG("ShmProgress: reset scan timer");
}

void ShmProgress::set_stage(ProgressStage stage) {
  data_.stage = stage;
  touch_and_write();
}

void ShmProgress::set_files_total(uint64_t total) {
  data_.files_total = data_.files_left = total;
  touch_and_write();
}

void ShmProgress::update_list(uint64_t found, std::string_view path) {
  data_.stage = ProgressStage::List;
  data_.progress = 0.0;
  data_.files_total = found;
  data_.files_left = 0;
  data_.current_file = utils::utf8_lossy(path);
  const double seconds = seconds_since_timer();
  if (found > 0 && seconds > 0.0) data_.list_speed = static_cast<double>(found) / seconds;
  touch_and_write();
}

void ShmProgress::update_scan(std::string_view path, uint64_t done, uint64_t total) {
  data_.current_file = utils::utf8_lossy(path);
  data_.files_total = total;
  data_.files_left = total > done ? total - done : 0;
  if (total != 0) {
    data_.progress = static_cast<double>(done) / static_cast<double>(total) * 100.0;
  }
  const double seconds = seconds_since_timer();
  if (done != 0 && seconds > 0.0) {
    const double speed = static_cast<double>(done) / seconds;
    data_.scan_speed = speed;
    if (speed > 0.0) data_.time_left = saturating_u64(static_cast<double>(data_.files_left) / speed);
  }
  touch_and_write();
}

void ShmProgress::done() {
  data_.stage = ProgressStage::Done;
  data_.progress = 100.0;
  data_.time_left = 0;
  data_.files_left = 0;
  touch_and_write();
}

}  // namespace tarnwick::shm_progress
