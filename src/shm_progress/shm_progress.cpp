/*
 * Keeps one progress record and mirrors it as JSON text into a System V shared-memory segment.
 * `ShmProgress::create` opens or makes the segment and writes a first record; the update methods
 * then change the record, and `touch_and_write` stamps the times and calls `write`, which
 * serialises it and hands the text to `publish`. `publish` and `read_block_text` are the two ends
 * of one protocol around the counter at `kSequenceOffset`, so neither can change alone. Elapsed
 * time and speeds count from the last `reset_scan_timer`, which therefore belongs before the phase
 * being measured.
 */
#include "shm_progress/shm_progress.hpp"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <atomic>
#include <optional>

#include <fmt/format.h>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick::shm_progress {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::shm_progress";
constexpr int kTruncationAttempts = 10;

// Seconds since the epoch from the wall clock; a negative reading becomes 0.
double unix_now(utils::sys::Env& env) {
  const int64_t ns = env.wall_ns();
  if (ns < 0) return 0.0;
  return static_cast<double>(ns) / 1e9;
}

std::string self_path(utils::sys::Env& env) {
  char buf[4096];
  const ssize_t n = env.readlink("/proc/self/exe", buf, sizeof buf);
  // `readlink` adds no terminator and cuts silently, so a result that fills the buffer may be
  // incomplete and counts as a failure.
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return "/opt/tarnwick/tarnwick";
  return utils::utf8_lossy(std::string_view(buf, static_cast<size_t>(n)));
}

// Appends to a caller's buffer, counting what did not fit.
class BoundedOut {
 public:
  BoundedOut(char* out, size_t cap) : out_(out), cap_(cap) {}
  void put(char c) {
    // `n_` moves on even when the byte is dropped, so `size()` ends as the length the whole text
    // needs. With `cap_` 0 the pointer is never touched and may be null.
    if (n_ < cap_) out_[n_] = c;
    ++n_;
  }
  void put(std::string_view text) {
    // The test must come first: once `n_` is past `cap_`, the subtraction would wrap to a huge
    // length.
    if (n_ < cap_) std::memcpy(out_ + n_, text.data(), std::min(text.size(), cap_ - n_));
    n_ += text.size();
  }
  [[nodiscard]] size_t size() const { return n_; }

 private:
  char* out_;
  size_t cap_;
  size_t n_ = 0;
};

// A JSON string as the JSON library writes it: quote, backslash and control
// characters escaped, everything else (valid UTF-8) as it is.
void put_string(BoundedOut& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.put('"');
  size_t run = 0;  // start of the bytes not yet written
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Plain bytes are only skipped here and go out in one piece at the next escape or at the end.
    // For a"b the quote at index 1 writes a, then the escaped quote, and the final `put` writes b.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.put(text.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case '"': out.put("\\\""); break;
      case '\\': out.put("\\\\"); break;
      case '\b': out.put("\\b"); break;
      case '\f': out.put("\\f"); break;
      case '\n': out.put("\\n"); break;
      case '\r': out.put("\\r"); break;
      case '\t': out.put("\\t"); break;
      default: {
        const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.put(std::string_view(esc, sizeof esc));
      }
    }
  }
  out.put(text.substr(run));
  out.put('"');
}

// A float in its shortest exact form, with ".0" on whole numbers as the
// JSON library writes them; null when not finite or absent.
void put_float(BoundedOut& out, std::optional<double> v) {
  if (!v || !std::isfinite(*v)) {
    out.put("null");
    return;
  }
  char buf[40];
  // The limit holds back two bytes of `buf` for the ".0" added below: 50.0 formats as 50 and
  // leaves as 50.0, while 1e+20 already has an e and stays as it is.
  const auto r = fmt::format_to_n(buf, sizeof buf - 2, "{}", *v);
  size_t n = r.size;
  if (std::string_view(buf, n).find_first_of(".e") == std::string_view::npos) {
    buf[n++] = '.';
    buf[n++] = '0';
  }
  out.put(std::string_view(buf, n));
}

void put_uint(BoundedOut& out, uint64_t v) {
  char buf[24];
  const auto r = fmt::format_to_n(buf, sizeof buf, "{}", v);
  out.put(std::string_view(buf, r.size));
}

// Keys are written without escaping, so they must be plain literals. `first` leaves out the comma
// before the opening member.
void put_key(BoundedOut& out, std::string_view key, bool first = false) {
  if (!first) out.put(',');
  out.put('"');
  out.put(key);
  out.put("\":");
}

uint64_t saturating_u64(double v) {
  // Written as a negated comparison so that NaN gives 0 too.
  if (!(v > 0.0)) return 0;
  // The literal rounds to 2^64 as a double, so every value that would overflow the cast stops
  // here. Below it the fraction is dropped: 3.9 gives 3.
  if (v >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(v);
}

// Largest character boundary of `text` not above `limit`.
size_t char_floor(std::string_view text, size_t limit) {
  // Also keeps `text[n]` below inside the text. A limit that falls on a continuation byte steps
  // back to the character's first byte: for a, 0xC3, 0xA9 and limit 2 the result is 1, which keeps
  // only the a.
  if (limit >= text.size()) return text.size();
  size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

// Refuses a segment another user could have planted or can rewrite.
utils::Status check_trusted(const shmid_ds& ds, uid_t me) {
  const auto trusted = [me](uid_t uid) { return uid == me || uid == 0; };
  // Both ids count: the owner can be changed after creation, the creator cannot.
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

// Cannot fail and does not check the texts, so `to_json` and `write` test for valid UTF-8 before
// they call it.
size_t ProgressData::to_json_into(char* buffer, size_t cap) const {
  BoundedOut out(buffer, cap);
  out.put('{');
  put_key(out, "self", true);
  put_string(out, self);
  put_key(out, "started");
  put_float(out, started);
  put_key(out, "updated");
  put_float(out, updated);
  put_key(out, "progress");
  put_float(out, progress);
  put_key(out, "time_elapsed");
  put_uint(out, time_elapsed);
  put_key(out, "time_left");
  put_uint(out, time_left);
  put_key(out, "files_left");
  put_uint(out, files_left);
  put_key(out, "files_total");
  put_uint(out, files_total);
  put_key(out, "current_file");
  put_string(out, current_file);
  put_key(out, "stage");
  put_string(out, stage_name(stage));
  put_key(out, "list_speed");
  put_float(out, list_speed);
  put_key(out, "scan_speed");
  put_float(out, scan_speed);
  out.put('}');
  return out.size();
}

utils::Result<std::string> ProgressData::to_json() const {
  if (!utils::is_valid_utf8(self) || !utils::is_valid_utf8(current_file)) {
    return utils::fail("JSON serialization failed: invalid UTF-8 text");
  }
  // The first pass only measures, the second fills a string of exactly that length; the record
  // must not change between them.
  std::string text(to_json_into(nullptr, 0), '\0');
  (void)to_json_into(text.data(), text.size());
  return text;
}

std::optional<std::string> read_block_text(const void* block) {
  const auto* bytes = static_cast<const char*>(block);
  // The counter is only read here; atomic_ref needs a non-const object.
  auto* word = reinterpret_cast<uint64_t*>(const_cast<char*>(bytes) + kSequenceOffset);
  // `atomic_ref` needs an aligned word: offset 4992 is a multiple of 8, and an attached segment
  // starts on a page boundary.
  std::atomic_ref<uint64_t> sequence(*word);
  std::string copy;
  copy.reserve(kMaxText);
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    // Pairs with the release store that ends `publish`: seeing its even value means seeing the
    // text written before it.
    const uint64_t before = sequence.load(std::memory_order_acquire);
    if ((before & 1) != 0) continue;  // a write is under way
    // The length is bounded because a copy taken during a write may hold no zero byte.
    copy.assign(bytes, strnlen(bytes, kMaxText));
    // Keeps the reads of the copy ahead of the second counter load. If the counter was 6 before
    // and is 7 or 8 now, a write overlapped and the copy is dropped.
    std::atomic_thread_fence(std::memory_order_acquire);
    if (sequence.load(std::memory_order_relaxed) == before) return copy;
  }
  return std::nullopt;
}

utils::Result<std::shared_ptr<ShmProgress>> ShmProgress::create(int32_t key, bool create,
                                                                utils::sys::Env& env) {
  int id = -1;
  void* addr = nullptr;
  if (create) {
    // `IPC_EXCL` makes an existing key an error, so `created_` is only set for a segment this call
    // really made, and the destructor never removes someone else's.
    id = env.shmget(key, kBlockSize, IPC_CREAT | IPC_EXCL | 0600);
    if (id < 0) return utils::fail(fmt::format("shmget(create) failed: {}", utils::os_error_text(errno)));
    addr = env.shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
      // Saved before `shmctl`, which may overwrite `errno`. The segment is removed here because no
      // handle exists yet to do it.
      const int err = errno;
      env.shmctl(id, IPC_RMID, nullptr);
      return utils::fail(fmt::format("shmat failed: {}", utils::os_error_text(err)));
    }
    std::memset(addr, 0, kBlockSize);
  } else {
    // Size 0 accepts a segment of any size; the real size is checked below, before attaching.
    id = env.shmget(key, 0, 0);
    if (id < 0) return utils::fail(fmt::format("shmget(attach) failed: {}", utils::os_error_text(errno)));
    shmid_ds ds{};
    if (env.shmctl(id, IPC_STAT, &ds) != 0) {
      return utils::fail(fmt::format("shmctl(IPC_STAT) failed: {}", utils::os_error_text(errno)));
    }
    if (auto trusted = check_trusted(ds, env.geteuid()); !trusted) return utils::fail(trusted.error());
    // A smaller segment would put the counter, at bytes 4992 to 4999, outside the mapping.
    if (ds.shm_segsz < kBlockSize) {
      return utils::fail(fmt::format("shared memory segment too small: {} bytes (need {} bytes)",
                                     ds.shm_segsz, kBlockSize));
    }
    addr = env.shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
      return utils::fail(fmt::format("shmat failed: {}", utils::os_error_text(errno)));
    }
  }
  TW_DEBUG("ShmProgress: {} shm segment key={} id={} ptr={}", create ? "created" : "attached to",
           key, id, addr);

  // The constructor is private, so `make_shared` cannot be used. Once the fields below are set the
  // destructor owns the cleanup: if the first `write` fails, dropping `block` detaches, and
  // removes a created segment.
  std::shared_ptr<ShmProgress> block(new ShmProgress());
  block->addr_ = addr;
  block->id_ = id;
  block->created_ = create;
  block->attached_ = true;
  // Only the address is kept, so `env` must outlive the handle; the destructor still calls through
  // it.
  block->env_ = &env;
  block->scan_timer_ns_ = env.monotonic_ns();
  block->data_.self = self_path(env);
  block->data_.started = block->data_.updated = unix_now(env);
  if (auto written = block->write(); !written) return utils::fail(written.error());
  return block;
}

ShmProgress::~ShmProgress() {
  detach();
  if (created_) {
    TW_DEBUG("Marking shm segment {} for deletion", id_);
    // Removal only marks the segment: it disappears once the last attached process detaches, so a
    // reader can still see the final record.
    if (env_->shmctl(id_, IPC_RMID, nullptr) != 0) {
      TW_DEBUG("shmctl(IPC_RMID) failed (may be already deleted): {}", utils::os_error_text(errno));
    }
  }
}

void ShmProgress::detach() {
  if (!attached_) return;
  // Cleared first, so a second call, such as the destructor's after an explicit `detach`, does
  // nothing. From here on `write` returns a failure.
  attached_ = false;
  if (env_->shmdt(addr_) != 0) TW_ERROR("shmdt failed: {}", utils::os_error_text(errno));
  addr_ = nullptr;
}

// Uses the monotonic clock, so setting the wall clock does not disturb elapsed time or speeds.
double ShmProgress::seconds_since_timer() const {
  return static_cast<double>(env_->monotonic_ns() - scan_timer_ns_) / 1e9;
}

// A sequence lock over the block: odd while the text changes, even once it
// is whole. Writers are serialised by the caller's mutex, so the counter
// needs no read-modify-write.
void ShmProgress::publish(std::string_view text) {
  auto* bytes = static_cast<char*>(addr_);
  std::atomic_ref<uint64_t> sequence(*reinterpret_cast<uint64_t*>(bytes + kSequenceOffset));
  const uint64_t v = sequence.load(std::memory_order_relaxed);
  // From 6 the counter goes to 7 and ends at 8; from a leftover 7 it goes to 9 and ends at 10. It
  // never returns to a value a reader may have loaded.
  const uint64_t odd = (v | 1) == v ? v + 2 : v + 1;  // a torn counter left odd is stepped over
  sequence.store(odd, std::memory_order_relaxed);
  // Keeps the text writes below from becoming visible before the odd counter.
  std::atomic_thread_fence(std::memory_order_release);
  const size_t len = std::min(text.size(), kMaxText);
  std::memcpy(bytes, text.data(), len);
  // Going from 1200 bytes to 1000 clears bytes 1000 to 1199. `written_len_` starts at `kMaxText`,
  // so the first write also clears whatever an attached segment held.
  if (written_len_ > len) std::memset(bytes + len, 0, written_len_ - len);
  // `len` is at most 4991, so this byte lies just before the counter at 4992.
  bytes[len] = '\0';
  written_len_ = len;
  sequence.store(odd + 1, std::memory_order_release);
}

utils::Status ShmProgress::write() {
  if (!attached_) return utils::fail("shm not attached");
  if (!utils::is_valid_utf8(data_.current_file) || !utils::is_valid_utf8(data_.self)) {
    return utils::fail("JSON serialization failed: invalid UTF-8 text");
  }
  const size_t len = data_.to_json_into(scratch_.data(), kMaxText);
  // A larger `len` means `scratch_` holds only the start of the text, so it is not published and
  // the slower shortening path follows.
  if (len <= kMaxText) {
    publish(std::string_view(scratch_.data(), len));
    return {};
  }
  auto text = data_.to_json();
  if (!text) return utils::fail(text.error());
  // Too long: shorten the name in a copy until the text fits.
  ProgressData copy = data_;
  const std::string& full = data_.current_file;
  copy.current_file.clear();
  auto base = copy.to_json();
  if (!base) return utils::fail(base.error());
  // Room in bytes for the name, with 3 kept for the dots: a base of 400 bytes leaves 4991 - 3 -
  // 400 = 4588. It ignores escaping, which is why the loop below measures again.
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
      publish(*attempt_text);
      return {};
    }
    // The extra 10 makes `room` shrink by at least 11 each time. With a 400-byte base, a name of
    // 3000 quotes escapes to 6000 bytes: 6400 in all is 1419 over, so `room` falls from 4588 to
    // 3169, then to 1750, and the cut name fits at 3903 bytes.
    const size_t over = attempt_text->size() - kMaxText + 10;
    room = room > over ? room - over : 0;
    last = std::move(*attempt_text);
  }
  TW_ERROR("BUG: Truncated JSON still too large after {} retries ({} bytes), forcing byte truncation",
           kTruncationAttempts, last.size());
  publish(last);
  return {};
}

void ShmProgress::touch_and_write() {
  data_.updated = unix_now(*env_);
  data_.time_elapsed = saturating_u64(seconds_since_timer());
  // A failed write is logged and dropped, so progress reporting cannot stop a scan.
  if (auto written = write(); !written) {
    TW_WARN("Failed to write shm progress: {}", written.error().message());
  }
}

void ShmProgress::reset_scan_timer() {
  scan_timer_ns_ = env_->monotonic_ns();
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

namespace {

// The display form of `path` in the record's own buffer: valid text is
// copied in place, so an update allocates nothing once the buffer has
// room for the longest name met.
void set_display_path(std::string& into, std::string_view path) {
  into.assign(path);
  utils::utf8_lossy_in_place(into);
}

}  // namespace

void ShmProgress::update_list(uint64_t found, std::string_view path) {
  data_.stage = ProgressStage::List;
  data_.progress = 0.0;
  // While listing, the total is just what has been found so far, so nothing counts as left.
  data_.files_total = found;
  data_.files_left = 0;
  set_display_path(data_.current_file, path);
  const double seconds = seconds_since_timer();
  if (found > 0 && seconds > 0.0) data_.list_speed = static_cast<double>(found) / seconds;
  touch_and_write();
}

// Leaves `stage` alone: the caller moves to scanning through `set_stage`.
void ShmProgress::update_scan(std::string_view path, uint64_t done, uint64_t total) {
  set_display_path(data_.current_file, path);
  data_.files_total = total;
  // Guards against wrapping when `done` has passed `total`.
  data_.files_left = total > done ? total - done : 0;
  if (total != 0) {
    data_.progress = static_cast<double>(done) / static_cast<double>(total) * 100.0;
  }
  const double seconds = seconds_since_timer();
  if (done != 0 && seconds > 0.0) {
    const double speed = static_cast<double>(done) / seconds;
    data_.scan_speed = speed;
    // With 50 of 200 files done after 10 seconds, the speed is 5 per second, the 150 left give
    // `time_left` 30 and the progress is 25.0. Without a usable speed the previous estimate stays.
    if (speed > 0.0) data_.time_left = saturating_u64(static_cast<double>(data_.files_left) / speed);
  }
  touch_and_write();
}

// The last file name, the total and the speeds stay in the record as they were.
void ShmProgress::done() {
  data_.stage = ProgressStage::Done;
  data_.progress = 100.0;
  data_.time_left = 0;
  data_.files_left = 0;
  touch_and_write();
}

}  // namespace tarnwick::shm_progress
