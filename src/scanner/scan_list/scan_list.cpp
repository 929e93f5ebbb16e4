// Spill design: while spilling, every pushed path is appended to the spill
// file through one 256 KiB buffer, so memory stays at the budget plus the
// buffer. Records are the path bytes and a NUL, nothing else; the file has no
// name, so it disappears with its descriptor whatever way the scan ends.
//
// When a buffered write fails, the records that did not reach the file in
// full are taken back into memory and the file is cut to its last complete
// record, so a failing disk costs memory, never paths.
#include "scanner/scan_list/scan_list.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner::scan_list {

namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::scan_list";
constexpr uint64_t kMiB = 1048576;

// Strips ASCII white space only, at both ends; the view returned points into the caller's text.
std::string_view trim(std::string_view s) {
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// The process id, a dot and the sub-second nanoseconds: unique enough for a
// file that lives for a moment and is created with O_EXCL.
std::string unique_suffix() {
  utils::sys::Env& env = utils::sys::default_env();
  const auto since_epoch = env.system_now().time_since_epoch();
  // A clock set before 1970 gives a negative count, whose remainder would put a minus sign in the
  // name, so it becomes 0.
  const auto nanos = since_epoch.count() < 0
                         ? 0
                         : std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count() %
                               1000000000;
  return fmt::format("{}.{}", env.getpid(), nanos);
}

// Adds a separator only where `dir` lacks one: "/" and "x" give "/x", not "//x".
std::string join_path(const std::string& dir, std::string_view name) {
  if (!dir.empty() && dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

// Component form for comparing directories ("a/b/" equals "a//b").
std::pair<bool, std::vector<std::string_view>> components(std::string_view p) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // `<=` lets a path with a trailing '/' yield one last empty piece, which is dropped; `start`
  // then passes the size and the loop ends.
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    const auto piece = p.substr(start, end - start);
    if (!piece.empty() && piece != ".") parts.push_back(piece);
    start = end + 1;
  }
  return {!p.empty() && p.front() == '/', std::move(parts)};
}

// The parent directory of a path; empty for a bare name.
std::string parent_of(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

// Appends `dir` unless an equal directory is listed already. The first spelling and its place
// stay, since the order of the list is the order of preference. An empty `dir`, as `parent_of`
// gives for a bare report name, is dropped.
void add_candidate(std::vector<std::string>& dirs, std::string dir) {
  if (dir.empty()) return;
  const auto mine = components(dir);
  for (const auto& d : dirs) {
    if (components(d) == mine) return;
  }
  dirs.push_back(std::move(dir));
}

}  // namespace

// The budget is a plain decimal number of bytes: " +4096 " gives 4096. A missing value, "", "-1",
// "64M" or "++5" gives the default, since one plus sign at most is taken off and the rest must be
// digits. "0" is accepted as a budget of 0.
uint64_t parse_mem_budget(std::optional<std::string_view> value) {
  if (!value || !utils::is_valid_utf8(*value)) return kDefaultMemBudget;
  std::string_view s = trim(*value);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return kDefaultMemBudget;
  }
  uint64_t out = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // A number too large for 64 bits, such as 18446744073709551616, is reported as out of range and
  // falls back to the default, not to a wrapped value.
  if (ec != std::errc() || ptr != s.data() + s.size()) return kDefaultMemBudget;
  return out;
}

FsFacts fs_facts(const std::string& dir) {
  // `c_str()` would end at the embedded NUL and the call would describe some other directory.
  if (dir.find('\0') != std::string::npos) return {};
  struct statfs sf {};
  if (utils::sys::statfs(dir.c_str(), &sf) != 0) return {};
  FsFacts facts;
  const auto bsize = static_cast<int64_t>(sf.f_bsize);
  const auto avail = static_cast<uint64_t>(sf.f_bavail);
  if (bsize > 0) {
    const auto b = static_cast<uint64_t>(bsize);
    // The product stops at the largest 64-bit value: a wrapped one could make a huge file system
    // look full.
    facts.free_bytes = avail > std::numeric_limits<uint64_t>::max() / b
                           ? std::numeric_limits<uint64_t>::max()
                           : avail * b;
  }
  // Some platforms hold the type in a signed 32-bit field, and the ramfs magic has its top bit
  // set. Going through uint32_t stops sign extension from spoiling the comparison.
  const auto type = static_cast<int64_t>(static_cast<uint32_t>(sf.f_type));
  facts.kind = (type == kTmpfsMagic || type == kRamfsMagic) ? FsKind::MemoryBacked
                                                            : FsKind::DiskBacked;
  return facts;
}

std::vector<std::string> spill_dirs(const std::optional<std::string>& json_report,
                                    const std::optional<std::string>& csv_report,
                                    const std::optional<std::string>& rapid_dir,
                                    const std::optional<std::string>& tmpdir) {
  // Candidates in order of preference: beside the JSON report, beside the CSV report, beside the
  // rapid-scan directory, then the temporary directory itself. An empty `tmpdir` counts as unset
  // and gives "/tmp", so the list has at least one entry.
  std::vector<std::string> dirs;
  if (json_report) add_candidate(dirs, parent_of(*json_report));
  if (csv_report) add_candidate(dirs, parent_of(*csv_report));
  if (rapid_dir) add_candidate(dirs, parent_of(*rapid_dir));
  add_candidate(dirs, (tmpdir && !tmpdir->empty()) ? *tmpdir : std::string("/tmp"));
  return dirs;
}

// ---- platform seam ----

FsFacts SpillFs::facts(const std::string& dir) { return fs_facts(dir); }

bool SpillFs::is_directory(const std::string& dir) {
  struct stat st {};
  return utils::sys::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Tests by creating a file, which also catches a read-only mount or a refused permission that a
// look at the directory's mode could miss. O_EXCL keeps the probe from opening a file that is
// already there.
bool SpillFs::probe(const std::string& dir) {
  const std::string path = join_path(dir, ".tarnwick-spill-probe." + unique_suffix());
  const int fd = utils::sys::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  utils::sys::close(fd);
  utils::sys::unlink(path.c_str());  // a leftover probe is harmless
  return true;
}

utils::Result<utils::UniqueFd> SpillFs::create_spill_file(const std::string& dir) {
  // The same descriptor is written during discovery and read back afterwards, hence O_RDWR. With
  // O_TMPFILE, O_EXCL means the file can't be linked to a name later.
  utils::UniqueFd fd(utils::sys::open(dir.c_str(), O_TMPFILE | O_CLOEXEC | O_EXCL | O_RDWR, 0600));
  if (fd.valid()) return fd;
  // File systems without O_TMPFILE: a named file, unlinked at once.
  const std::string path = join_path(dir, ".tarnwick-scanlist." + unique_suffix());
  fd.reset(utils::sys::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!fd.valid()) {
    return utils::fail(utils::Error(utils::os_error_text(errno))
                           .context(fmt::format("creating scan-list spill file in {}",
                                                utils::debug_quote(dir))));
  }
  // A file that keeps its name would outlive the scan, so a failed unlink gives up the spill file.
  // The error number is saved first because closing the descriptor may change errno.
  if (utils::sys::unlink(path.c_str()) != 0) {
    const int err = errno;
    fd.reset();
    return utils::fail(utils::Error(utils::os_error_text(err))
                           .context(fmt::format("unlinking scan-list spill file {}",
                                                utils::debug_quote(path))));
  }
  return fd;
}

// May write less than `len`; the caller loops over the rest. A call interrupted by a signal is
// repeated and is no failure.
utils::Result<size_t> SpillFs::write(int fd, const char* data, size_t len) {
  while (true) {
    const ssize_t n = utils::sys::write(fd, data, len);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return utils::fail(utils::os_error_text(errno));
  }
}

// Returns 0 at the end of the file, and may return fewer bytes than asked before it.
utils::Result<size_t> SpillFs::read(int fd, char* data, size_t len) {
  while (true) {
    const ssize_t n = utils::sys::read(fd, data, len);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return utils::fail(utils::os_error_text(errno));
  }
}

utils::Status SpillFs::rewind(int fd) {
  if (utils::sys::lseek(fd, 0, SEEK_SET) < 0) return utils::fail(utils::os_error_text(errno));
  return {};
}

utils::Status SpillFs::truncate(int fd, uint64_t length) {
  if (utils::sys::ftruncate(fd, static_cast<off_t>(length)) != 0) {
    return utils::fail(utils::os_error_text(errno));
  }
  // ftruncate leaves the file offset where it was, past the new end; a later write there would
  // leave a gap of NUL bytes, which would read back as empty records.
  if (utils::sys::lseek(fd, static_cast<off_t>(length), SEEK_SET) < 0) {
    return utils::fail(utils::os_error_text(errno));
  }
  return {};
}

// One instance for the whole process, created on first use.
std::shared_ptr<SpillFs> real_spill_fs() {
  static const auto kReal = std::make_shared<SpillFs>();
  return kReal;
}

// ---- buffered spill writer ----

class ScanList::Writer {
 public:
  struct Failure {
    utils::Error error;
    std::vector<std::string> unwritten;  // records not in the file, in order
  };

  Writer(std::shared_ptr<SpillFs> fs, utils::UniqueFd fd) : fs_(std::move(fs)), fd_(std::move(fd)) {
    buf_.reserve(kSpillBufferSize);
  }

  // The path must hold no NUL, since that byte ends its record. The record is added before the
  // size is checked, so the buffer can pass kSpillBufferSize by part of one record. On failure the
  // list handed back includes `path` itself.
  std::expected<void, Failure> append(std::string_view path) {
    buf_.append(path);
    buf_.push_back('\0');
    ++buffered_records_;
    if (buf_.size() >= kSpillBufferSize) return flush();
    return {};
  }

  // Writes the whole buffer, however many short writes that takes; with an empty buffer it does
  // nothing. The totals move only once everything is written, so `file_bytes_` marks the end of
  // the last complete record and `recover` can cut relative to it.
  std::expected<void, Failure> flush() {
    size_t done = 0;
    while (done < buf_.size()) {
      auto n = fs_->write(fd_.get(), buf_.data() + done, buf_.size() - done);
      // A write of 0 bytes counts as a failure, as repeating it could loop for ever.
      if (!n || *n == 0) {
        utils::Error err = n ? utils::Error("write returned no progress") : std::move(n).error();
        return std::unexpected(recover(done, std::move(err)));
      }
      done += *n;
    }
    file_bytes_ += done;
    records_on_disk_ += buffered_records_;
    buffered_records_ = 0;
    buf_.clear();
    return {};
  }

  [[nodiscard]] uint64_t records_on_disk() const { return records_on_disk_; }
  utils::UniqueFd take_fd() { return std::move(fd_); }

 private:
  // After a write that moved `done` bytes of the buffer and then failed:
  // keeps the complete records that reached the file, cuts a partial one off
  // and hands back the rest.
  Failure recover(size_t done, utils::Error error) {
    // Example: the buffer holds "/a", "/b" and "/cd" with their NULs, 10 bytes, and 8 were
    // written. The last NUL written is at 5, so `keep` is 6: the file is cut by 2 bytes, "/a" and
    // "/b" count as on disk, and "/cd" is handed back.
    const std::string_view written(buf_.data(), done);
    const size_t last_nul = written.rfind('\0');
    const size_t keep = last_nul == std::string_view::npos ? 0 : last_nul + 1;
    // The result can be ignored: readers stop after the counted number of records, so a partial
    // record left at the end is not reached.
    if (keep != done) (void)fs_->truncate(fd_.get(), file_bytes_ + keep);
    file_bytes_ += keep;
    Failure f{std::move(error), {}};
    size_t start = 0;
    while (start < buf_.size()) {
      // Found for every record, because `append` ends each one with a NUL.
      const size_t nul = buf_.find('\0', start);
      if (start < keep) {
        ++records_on_disk_;
      } else {
        f.unwritten.emplace_back(buf_.data() + start, nul - start);
      }
      start = nul + 1;
    }
    buffered_records_ = 0;
    buf_.clear();
    return f;
  }

  std::shared_ptr<SpillFs> fs_;
  utils::UniqueFd fd_;
  std::string buf_;
  uint64_t buffered_records_ = 0;
  uint64_t records_on_disk_ = 0;
  uint64_t file_bytes_ = 0;
};

// ---- scan list ----

ScanList::ScanList(uint64_t budget, std::vector<std::string> spill_dirs,
                   std::shared_ptr<SpillFs> fs)
    : fs_(std::move(fs)), spill_dirs_(std::move(spill_dirs)), budget_(budget) {}

ScanList::~ScanList() = default;
ScanList::ScanList(ScanList&&) noexcept = default;
ScanList& ScanList::operator=(ScanList&&) noexcept = default;

// The list has three states: all in memory (no `spill_`), spilling, and stopped
// (`spill_disabled_`). A stopped list may still own a `spill_` whose records are read back later,
// so a non-null pointer alone does not mean new paths go to the file.
bool ScanList::spilling() const { return spill_ != nullptr && !spill_disabled_; }

std::optional<std::string> ScanList::last_in_memory() const {
  if (in_memory_.empty()) return std::nullopt;
  return in_memory_.back();
}

// Charges the budget with the path's length plus a fixed overhead per path.
void ScanList::keep_in_memory(std::string_view path) {
  in_memory_.emplace_back(path);
  mem_bytes_ += path.size() + kPathOverhead;
}

void ScanList::push(std::string_view path) {
  ++pushed_;
  if (spilling()) {
    spill_to_file(path);
    return;
  }
  keep_in_memory(path);
  // The path is stored first, so `spill_now` finds at least one path in memory. One attempt is
  // made per list: after a failure or a stop, later paths stay in memory beyond the budget.
  if (mem_bytes_ > budget_ && spill_ == nullptr && !spill_disabled_) spill_now();
}

void ScanList::spill_to_file(std::string_view path) {
  auto written = spill_->append(path);
  if (!written) {
    auto& failure = written.error();
    // A write fails before the buffer's end, so `path`, the last record, is among the unwritten
    // ones but was not yet counted. With 3 records handed back, 2 had been counted and are taken
    // off.
    spilled_ -= failure.unwritten.size() - 1;  // all but `path` were counted
    TW_WARN("Scan-list spill write failed after {} paths ({}); the remaining paths stay in memory",
            spilled_, failure.error.message());
    spill_disabled_ = true;
    // Memory was emptied when spilling began, so these paths come first in it and later pushes
    // follow in order.
    for (const auto& p : failure.unwritten) keep_in_memory(p);
    return;
  }
  ++spilled_;
  ++since_space_check_;
  last_spilled_ = std::string(path);
  if (since_space_check_ >= kSpaceCheckInterval) stop_spilling_if_disk_is_filling();
}

// Runs once every kSpaceCheckInterval spilled paths. If the file system tells nothing, spilling
// goes on. When space is low, the records already in the file or the buffer stay there;
// `into_batches` flushes what is buffered.
void ScanList::stop_spilling_if_disk_is_filling() {
  since_space_check_ = 0;
  const FsFacts facts = fs_->facts(*spill_dir_);
  if (facts.kind == FsKind::Unknown || facts.free_bytes >= kMinFreeWhileSpilling) return;
  TW_WARN(
      "Scan-list spill stopped at {} paths: only {} MiB free on {}. The remaining paths stay in "
      "memory.",
      spilled_, facts.free_bytes / kMiB, utils::debug_option(spill_dir_));
  spill_disabled_ = true;
}

std::optional<std::string> ScanList::pick_spill_dir() {
  for (const auto& dir : spill_dirs_) {
    if (!fs_->is_directory(dir)) continue;
    const FsFacts facts = fs_->facts(dir);
    // A memory-backed directory is refused, since spilling there would free no memory. A directory
    // of unknown kind is accepted without a space check, but still has to pass the probe, which
    // comes last because it touches the disk.
    const bool roomy = (facts.kind == FsKind::DiskBacked && facts.free_bytes >= kMinFreeToStartSpill) ||
                       facts.kind == FsKind::Unknown;
    if (roomy && fs_->probe(dir)) return dir;
  }
  return std::nullopt;
}

void ScanList::spill_now() {
  const auto dir = pick_spill_dir();
  if (!dir) {
    TW_WARN(
        "Scan list exceeded {} MiB in memory and no writable, disk-backed spill directory with room "
        "is available (tried {}); continuing in memory",
        budget_ / kMiB, utils::debug_list(spill_dirs_));
    spill_disabled_ = true;
    return;
  }
  auto fd = fs_->create_spill_file(*dir);
  if (!fd) {
    TW_WARN("Scan list exceeded {} MiB in memory but the spill file could not be created ({}); "
            "continuing in memory",
            budget_ / kMiB, fd.error().message());
    spill_disabled_ = true;
    return;
  }
  auto writer = std::make_unique<Writer>(fs_, std::move(*fd));
  // Flushed before memory is released, so a failure here still finds every
  // path in memory.
  std::expected<void, Writer::Failure> written;
  for (const auto& p : in_memory_) {
    written = writer->append(p);
    if (!written) break;
  }
  if (written) written = writer->flush();
  // On failure the local writer closes its descriptor and the nameless file goes with it;
  // `in_memory_` is untouched, so no record has to be taken back.
  if (!written) {
    TW_WARN("Scan-list spill failed after {} of {} paths ({}); continuing in memory",
            writer->records_on_disk(), in_memory_.size(), written.error().error.message());
    spill_disabled_ = true;
    return;
  }
  TW_INFO("Scan list exceeded the {} MiB in-memory budget at {} paths; spilled to an anonymous "
          "file under {} (WRK-54195)",
          budget_ / kMiB, pushed_, utils::debug_quote(*dir));
  spilled_ = writer->records_on_disk();
  last_spilled_ = in_memory_.back();
  // Swapping with an empty deque gives the storage back, which `clear()` need not do.
  std::deque<std::string>().swap(in_memory_);
  mem_bytes_ = 0;
  spill_ = std::move(writer);
  spill_dir_ = *dir;
  since_space_check_ = 0;
}

// Uses the list up. The spilled records come before those in memory, which were pushed after them,
// so push order is kept. A failed flush or rewind gives an error and no reader.
utils::Result<ScanListBatches> ScanList::into_batches(uint64_t batch_size) && {
  utils::UniqueFd fd;
  uint64_t spilled = 0;
  if (spill_) {
    auto flushed = spill_->flush();
    if (!flushed) {
      return utils::fail(fmt::format("flushing the scan-list spill file: {}",
                                     flushed.error().error.message()));
    }
    fd = spill_->take_fd();
    spill_.reset();
    if (auto r = fs_->rewind(fd.get()); !r) {
      return utils::fail(std::move(r).error().context("rewinding the scan-list spill file"));
    }
    spilled = spilled_;
  }
  return ScanListBatches(fs_, std::move(fd), spilled, std::move(in_memory_), batch_size);
}

// ---- batches ----

ScanListBatches::ScanListBatches(std::shared_ptr<SpillFs> fs, utils::UniqueFd spill,
                                 uint64_t spilled, std::deque<std::string> in_memory,
                                 uint64_t batch_size)
    : fs_(std::move(fs)),
      spill_(std::move(spill)),
      remaining_(spilled),
      in_memory_(std::move(in_memory)),
      batch_size_(batch_size == 0 ? 1 : batch_size) {
  if (remaining_ == 0) spill_.reset();
}

ScanListBatches::~ScanListBatches() = default;
ScanListBatches::ScanListBatches(ScanListBatches&&) noexcept = default;
ScanListBatches& ScanListBatches::operator=(ScanListBatches&&) noexcept = default;

// Ends the file as a source but not the reader: later calls of `next_spilled` find no descriptor,
// and `next` goes on with the paths in memory. The first failure is kept for the caller to ask for
// once reading is over. `remaining_` keeps the number of records not read.
void ScanListBatches::end_spill_source(std::string failure) {
  TW_WARN("{}", failure);
  if (!failure_) failure_ = std::move(failure);
  spill_.reset();
  buffer_.clear();
  buffer_pos_ = 0;
}

std::optional<std::string> ScanListBatches::next_spilled() {
  if (!spill_.valid() || remaining_ == 0) return std::nullopt;
  // Lives across refills, since a record may straddle two reads: "/a/b" at the end of one buffer
  // and "c" plus NUL at the start of the next give "/a/bc".
  std::string record;
  while (true) {
    if (buffer_pos_ < buffer_.size()) {
      const size_t nul = buffer_.find('\0', buffer_pos_);
      const size_t end = nul == std::string::npos ? buffer_.size() : nul;
      record.append(buffer_, buffer_pos_, end - buffer_pos_);
      buffer_pos_ = end;
      if (nul != std::string::npos) {
        ++buffer_pos_;
        // The count, not the end of the file, says when the spill is done; the descriptor and the
        // buffer are released at once, before the paths in memory are handed out.
        if (--remaining_ == 0) {
          spill_.reset();
          std::string().swap(buffer_);
          buffer_pos_ = 0;
        }
        return record;
      }
    }
    buffer_.resize(kSpillBufferSize);
    buffer_pos_ = 0;
    auto n = fs_->read(spill_.get(), buffer_.data(), buffer_.size());
    if (!n) {
      buffer_.clear();
      end_spill_source(fmt::format(
          "the scan-list spill file could not be read with {} record(s) left ({}); those files "
          "were never scanned",
          remaining_, n.error().message()));
      return std::nullopt;
    }
    // Cut to what was read, so bytes left from the previous fill are not taken for records.
    buffer_.resize(*n);
    if (*n > 0) continue;
    // The file ended while records were still due. An empty `record` means it ended on a record
    // boundary; otherwise the unfinished path is dropped, as a cut path could name another file.
    if (record.empty()) {
      end_spill_source(fmt::format(
          "the scan-list spill file ended {} record(s) early; those files were never scanned",
          remaining_));
    } else {
      end_spill_source(fmt::format(
          "the scan-list spill file could not be read with {} record(s) left ({}); those files "
          "were never scanned",
          remaining_, fmt::format("truncated final record of {} byte(s)", record.size())));
    }
    return std::nullopt;
  }
}

// One batch may draw on both sources: with a batch size of 5, 3 records left in the file and 4
// paths in memory, it returns 5 and then 2. None means both are used up, which also happens after
// a read failure, so the caller has to check `failure()` to tell the two apart.
std::optional<std::vector<std::string>> ScanListBatches::next() {
  std::vector<std::string> batch;
  while (batch.size() < batch_size_) {
    auto record = next_spilled();
    if (!record) break;
    batch.push_back(std::move(*record));
  }
  while (batch.size() < batch_size_ && !in_memory_.empty()) {
    batch.push_back(std::move(in_memory_.front()));
    in_memory_.pop_front();
  }
  if (batch.empty()) return std::nullopt;
  return batch;
}

}  // namespace tarnwick::scanner::scan_list
