// The rapid-scan store directory: validation, the three LevelDB stores,
// leftover promotion, the frequency sampler and the generation switch.
//
// Every removal and rename of a store entry goes through the directory's
// own descriptor and never follows a link at the entry: the directory may
// hold anything its owner put there, and a link named "recovered" must not
// make `finish` empty the directory it points to. LevelDB itself opens the
// stores by path, so an entry that is not a real directory is removed (as
// a link) before any store is opened.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <leveldb/db.h>
#include <leveldb/filter_policy.h>
#include <leveldb/iterator.h>
#include <leveldb/options.h>
#include <leveldb/write_batch.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <random>
#include <system_error>
#include <utility>

#include "rapidscan/rapidscan.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"
#include "utils/thread.hpp"

namespace tarnwick::rapidscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::rapidscan::storage";
constexpr std::string_view kCurrent = "current";
constexpr std::string_view kNew = "new";
constexpr std::string_view kRecovered = "recovered";
constexpr std::string_view kVersionFile = "version.txt";
constexpr mode_t kDirMode = 0700;
// "version.txt" holds a few bytes; more than this is not ours.
constexpr size_t kVersionFileMaxBytes = 64;

std::string shown(const std::filesystem::path& p) { return utils::debug_quote(p.native()); }

// Every touch of the system below goes through the process's environment,
// so a test can make any of these calls fail.
utils::sys::Env& env() { return utils::sys::default_env(); }

// Whether `p` is a directory (links followed).
bool is_dir(const std::filesystem::path& p) {
  struct stat st {};
  return env().stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string errno_text(int err) { return utils::os_error_text(err); }

enum class EntryKind : uint8_t { Missing, Directory, Other };

// What `name` below `dirfd` is, without following a link there.
utils::Result<EntryKind> entry_kind_at(int dirfd, std::string_view name) {
  struct stat st {};
  const std::string n(name);
  if (env().fstatat(dirfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return EntryKind::Missing;
    return utils::fail(fmt::format("cannot examine {}: {}", n, errno_text(errno)));
  }
  return S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::Other;
}

utils::Status remove_tree_at(int dirfd, const std::string& name, int depth) {
  struct stat st {};
  if (env().fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return {};
    return utils::fail(fmt::format("cannot examine {}: {}", utils::debug_quote(name),
                                   errno_text(errno)));
  }
  if (!S_ISDIR(st.st_mode)) {
    if (env().unlinkat(dirfd, name.c_str(), 0) != 0 && errno != ENOENT) {
      return utils::fail(fmt::format("cannot remove {}: {}", utils::debug_quote(name),
                                     errno_text(errno)));
    }
    return {};
  }
  if (depth >= kMaxRemoveDepth) {
    return utils::fail(
        fmt::format("cannot remove {}: nested deeper than {} levels", utils::debug_quote(name),
                    kMaxRemoveDepth));
  }
  utils::UniqueFd fd(
      env().openat(dirfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
  if (!fd.valid()) {
    return utils::fail(fmt::format("cannot open {}: {}", utils::debug_quote(name),
                                   errno_text(errno)));
  }
  std::vector<std::string> children;
  {
    const int listing = env().dup_cloexec(fd.get());
    if (listing < 0) return utils::fail(fmt::format("cannot list {}: {}", name, errno_text(errno)));
    DIR* dir = env().fdopendir(listing);
    if (dir == nullptr) {
      const int err = errno;
      env().close(listing);
      return utils::fail(fmt::format("cannot list {}: {}", name, errno_text(err)));
    }
    errno = 0;
    while (struct dirent* e = env().readdir(dir)) {
      const std::string_view child(e->d_name);
      if (child != "." && child != "..") children.emplace_back(child);
      errno = 0;
    }
    const int err = errno;
    env().closedir(dir);
    if (err != 0) return utils::fail(fmt::format("cannot list {}: {}", name, errno_text(err)));
  }
  for (const std::string& child : children) {
    auto removed = remove_tree_at(fd.get(), child, depth + 1);
    if (!removed) return removed;
  }
  if (env().unlinkat(dirfd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
    return utils::fail(fmt::format("cannot remove {}: {}", utils::debug_quote(name),
                                   errno_text(errno)));
  }
  return {};
}

utils::Status rename_at(int dirfd, std::string_view from, std::string_view to) {
  const std::string f(from), t(to);
  if (env().renameat(dirfd, f.c_str(), dirfd, t.c_str()) != 0) {
    return utils::fail(fmt::format("cannot rename {} to {}: {}", f, t, errno_text(errno)));
  }
  return {};
}

// Bloom filters in the tables written: a lookup of a key that a table does
// not hold (every file's first look into "recovered", every new file) then
// skips that table without reading it. Blocks are written uncompressed:
// records are mostly digest bytes that do not compress, and decompressing
// every block a random lookup reads halved the lookup rate. Either choice
// is per table and per block in the format, so stores written either way
// stay readable by any reader. A store's last log is read back as it is
// when the store is opened again instead of being rewritten as a table
// first: every scan opens the previous generation once, and that rewrite
// was a tenth of the time of a re-scan that finds nothing changed.
//
// The write buffer of 2 MiB (half LevelDB's default) makes the store write
// a table in its background thread once a scan's records pass that size,
// while the scan goes on; `finish` then only writes what the last buffer
// holds. Like the other two, the choice affects only how the records are
// laid out in tables, not what the store holds.
constexpr size_t kWriteBufferBytes = 2u << 20;

const leveldb::FilterPolicy* bloom_filter() {
  static const leveldb::FilterPolicy* const policy = leveldb::NewBloomFilterPolicy(10);
  return policy;
}

utils::Result<std::unique_ptr<leveldb::DB>> open_store(const std::filesystem::path& path,
                                                       bool create) {
  leveldb::Options options;
  options.create_if_missing = create;
  // A store whose files do not add up is refused at open rather than read.
  options.paranoid_checks = true;
  options.filter_policy = bloom_filter();
  options.compression = leveldb::kNoCompression;
  options.reuse_logs = true;
  options.write_buffer_size = kWriteBufferBytes;
  leveldb::DB* db = nullptr;
  const leveldb::Status s = leveldb::DB::Open(options, path.native(), &db);
  if (!s.ok()) return utils::fail(s.ToString());
  return std::unique_ptr<leveldb::DB>(db);
}

// Reads that check every block against its checksum: a flipped byte in a
// table must be a miss, never another verdict.
leveldb::ReadOptions checked_reads() {
  leveldb::ReadOptions options;
  options.verify_checksums = true;
  return options;
}

// The same for one pass over a whole store, whose blocks are not read
// again: they stay out of the block cache, which serves the lookups.
leveldb::ReadOptions checked_pass() {
  leveldb::ReadOptions options = checked_reads();
  options.fill_cache = false;
  return options;
}

std::string optional_text(const std::optional<RescanCutoff>& v) {
  return v ? fmt::format("Some({}, rank {})", v->ts, v->rank) : std::string("None");
}

enum class StoreFormat : uint8_t { Empty, Current, Old };

// The names of DIR's entries (without "." and ".."), read through `dirfd`.
utils::Result<std::vector<std::string>> list_at(int dirfd) {
  const int listing = env().dup_cloexec(dirfd);
  if (listing < 0) return utils::fail(fmt::format("cannot list: {}", errno_text(errno)));
  DIR* d = env().fdopendir(listing);
  if (d == nullptr) {
    const int err = errno;
    env().close(listing);
    return utils::fail(fmt::format("cannot list: {}", errno_text(err)));
  }
  std::vector<std::string> names;
  errno = 0;
  while (struct dirent* e = env().readdir(d)) {
    const std::string_view name(e->d_name);
    if (name != "." && name != "..") names.emplace_back(name);
    errno = 0;
  }
  const int err = errno;
  env().closedir(d);
  if (err != 0) return utils::fail(fmt::format("cannot list: {}", errno_text(err)));
  return names;
}

// The content of "version.txt" below `dirfd` (a regular file, opened
// without following a link or blocking), or none when it is missing.
utils::Result<std::optional<std::string>> read_version_at(int dirfd) {
  utils::UniqueFd fd(env().openat(dirfd, std::string(kVersionFile).c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
  if (!fd.valid()) {
    if (errno == ENOENT) return std::optional<std::string>();
    return utils::fail(fmt::format("cannot read {}: {}", kVersionFile, errno_text(errno)));
  }
  struct stat st {};
  if (env().fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return utils::fail(fmt::format("{} is not a regular file", kVersionFile));
  }
  std::string text(kVersionFileMaxBytes + 1, '\0');
  const ssize_t n = utils::sys::read_full(env(), fd.get(), text.data(), text.size());
  if (n < 0) return utils::fail(fmt::format("cannot read {}: {}", kVersionFile, errno_text(errno)));
  text.resize(static_cast<size_t>(n));
  return std::optional<std::string>(std::move(text));
}

// What DIR holds: nothing, a store of this program (of the current or the
// older format), or anything else, which is refused: a store directory
// given by mistake as "/" or a home directory must not be written into.
utils::Result<StoreFormat> store_format_at(int dirfd, const std::filesystem::path& dir) {
  const auto names = TW_TRY(list_at(dirfd));
  for (const std::string& name : names) {
    if (name != kVersionFile && name != kCurrent && name != kNew && name != kRecovered) {
      return utils::fail(fmt::format(
          "RapidScan database directory {} holds {}, which is not part of a RapidScan store; "
          "refusing to use it",
          shown(dir), utils::debug_quote(name)));
    }
  }
  if (names.empty()) return StoreFormat::Empty;
  const auto version = TW_TRY(read_version_at(dirfd));
  if (!version) {
    return utils::fail(fmt::format(
        "RapidScan database directory {} is not empty and holds no {}; refusing to use it",
        shown(dir), kVersionFile));
  }
  if (*version == kStoreVersion) return StoreFormat::Current;
  if (*version == kOldStoreVersion) return StoreFormat::Old;
  return utils::fail(fmt::format(
      "RapidScan database directory {} holds a store of unknown format {}; refusing to use it",
      shown(dir), utils::debug_quote(*version)));
}

utils::Status write_version_at(int dirfd, const std::filesystem::path& dir) {
  utils::UniqueFd version(env().openat(dirfd, std::string(kVersionFile).c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                                       0600));
  if (!version.valid() || utils::sys::write_full(env(), version.get(), kStoreVersion) != 0) {
    return utils::fail(
        fmt::format("cannot write {}: {}", shown(dir / kVersionFile), errno_text(errno)));
  }
  return {};
}

// Whether a previous generation may answer for this scan: one made under
// another `fingerprint` (other settings or signatures, or made before
// fingerprints were kept) may not, nor one whose fingerprint cannot be
// read (logged here).
bool made_under(leveldb::DB& db, std::string_view fingerprint, const std::filesystem::path& path) {
  std::string stored;
  const leveldb::Status s =
      db.Get(checked_reads(), leveldb::Slice(kFingerprintKey.data(), kFingerprintKey.size()),
             &stored);
  if (!s.ok() && !s.IsNotFound()) {
    TW_WARN("RapidScan: cannot read {}: {}; the files it held are scanned again", shown(path),
            s.ToString());
    return false;
  }
  if (s.ok() && stored == fingerprint) return true;
  TW_INFO("RapidScan: {} was made under other signatures or scan options; scanning its files "
          "again",
          shown(path));
  return false;
}

// Walks DIR towards the root and creates what is missing, outermost first.
utils::Status create_missing_components(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> missing;
  std::filesystem::path p = dir;
  while (true) {
    if (is_dir(p)) break;
    struct stat st {};
    if (env().lstat(p.c_str(), &st) == 0) {
      return utils::fail(fmt::format(
          "RapidScan database path component {} exists and is not a directory", shown(p)));
    }
    missing.push_back(p);
    const std::filesystem::path parent = p.parent_path();
    if (parent.empty() || parent == p) break;
    p = parent;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (env().mkdir(it->c_str(), kDirMode) != 0) {
      const int err = errno;
      if (err == EEXIST && is_dir(*it)) continue;
      return utils::fail(fmt::format("cannot create RapidScan database directory {}: {}",
                                     shown(*it), errno_text(err)));
    }
    if (env().chmod(it->c_str(), kDirMode) != 0) {
      return utils::fail(fmt::format("cannot set the mode of {}: {}", shown(*it),
                                     errno_text(errno)));
    }
  }
  if (!missing.empty()) {
    TW_INFO(
        "RapidScan: created database directory {} with mode 0700 ({} new component(s); PHP "
        "quellor.php:961-963 does the same at startup, WRK-55101)",
        shown(dir), missing.size());
  }
  return {};
}

// Whether a store is well past the bounds of an in-memory copy, from the
// size of its tables alone: values are at least two thirds of a table's
// bytes, so tables of more than 3/2 of the byte bound hold more value
// bytes than the bound.
bool too_large_to_hold(leveldb::DB& db) {
  const char after_every_key[9] = {'\xff', '\xff', '\xff', '\xff', '\xff',
                                   '\xff', '\xff', '\xff', '\xff'};
  const leveldb::Range all(leveldb::Slice(), leveldb::Slice(after_every_key, 9));
  uint64_t table_bytes = 0;
  db.GetApproximateSizes(&all, 1, &table_bytes);
  return table_bytes > kMirrorMaxBytes / 2 * 3;
}

uint64_t key_number(const char* bytes) {
  uint64_t k = 0;
  std::memcpy(&k, bytes, sizeof k);  // the stored bytes are little-endian, as is the host
  return k;
}

}  // namespace

// ---- In-memory copy of a previous generation -------------------------------

// Open addressing over the 8-byte keys (linear probing, at most half
// full), each slot pointing into one buffer of values. Keys of another
// length cannot be asked for and are left out.
class RapidScanStorage::Mirror {
 public:
  // None when the store is larger than the bounds or cannot be read to
  // its end: the caller then reads it key by key.
  static std::unique_ptr<Mirror> load(leveldb::DB& db) {
    if (too_large_to_hold(db)) return nullptr;
    struct Entry {
      uint64_t key;
      uint32_t offset;
      uint32_t length;
    };
    std::vector<Entry> entries;
    auto mirror = std::make_unique<Mirror>();
    std::unique_ptr<leveldb::Iterator> it(db.NewIterator(checked_pass()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
      const leveldb::Slice k = it->key();
      const leveldb::Slice v = it->value();
      if (k.size() != 8) continue;
      if (entries.size() >= kMirrorMaxRecords ||
          mirror->bytes_.size() + v.size() > kMirrorMaxBytes) {
        return nullptr;
      }
      entries.push_back({key_number(k.data()), static_cast<uint32_t>(mirror->bytes_.size()),
                         static_cast<uint32_t>(v.size())});
      mirror->bytes_.append(v.data(), v.size());
    }
    if (!it->status().ok()) return nullptr;
    const size_t capacity = std::bit_ceil(std::max<size_t>(16, entries.size() * 2));
    mirror->shift_ = 64 - std::countr_zero(capacity);
    mirror->slots_.assign(capacity, Slot{0, 0, kEmpty});
    for (const Entry& e : entries) {
      size_t i = mirror->home(e.key);
      while (mirror->slots_[i].length != kEmpty) i = (i + 1) & (capacity - 1);
      mirror->slots_[i] = Slot{e.key, e.offset, e.length};
    }
    return mirror;
  }

  void prefetch_slot(uint64_t key) const { __builtin_prefetch(&slots_[home(key)]); }

  // The value's first bytes (the slot was fetched by `prefetch_slot`).
  void prefetch_value(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = home(key);; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.length == kEmpty) return;
      if (s.key == key) {
        __builtin_prefetch(bytes_.data() + s.offset);
        __builtin_prefetch(bytes_.data() + s.offset + kRecordMinBytes - 1);
        return;
      }
    }
  }

  [[nodiscard]] std::optional<std::string_view> find(const std::array<char, 8>& key) const {
    const uint64_t k = key_number(key.data());
    const size_t mask = slots_.size() - 1;
    for (size_t i = home(k);; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.length == kEmpty) return std::nullopt;
      if (s.key == k) return std::string_view(bytes_).substr(s.offset, s.length);
    }
  }

 private:
  struct Slot {
    uint64_t key;
    uint32_t offset;
    uint32_t length;
  };
  static constexpr uint32_t kEmpty = 0xffffffffu;

  // Fibonacci hashing: keys are decimal concatenations, far from uniform
  // in their low bits.
  [[nodiscard]] size_t home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9e3779b97f4a7c15ull) >> shift_);
  }

  std::vector<Slot> slots_;
  std::string bytes_;
  int shift_ = 60;
};

// Copies "current" and "recovered" into memory on a thread of its own:
// the pass over the stores overlaps with the scan thread's work on the
// first batch. The stores are only read meanwhile, which LevelDB allows
// from several threads at once.
class RapidScanStorage::Loader {
 public:
  static std::unique_ptr<Loader> start(leveldb::DB* current, leveldb::DB* recovered) {
    auto l = std::make_unique<Loader>();
    auto thread = utils::NamedThread::spawn("rapidscan-rd", 0, [raw = l.get(), current, recovered] {
      raw->current = load_or_none(current);
      raw->recovered = load_or_none(recovered);
    });
    if (!thread) {
      TW_DEBUG("RapidScan: reading the previous databases on the scan thread: {}",
               thread.error().message());
      l->current = load_or_none(current);
      l->recovered = load_or_none(recovered);
      return l;
    }
    l->thread_.emplace(std::move(*thread));
    return l;
  }

  // Waits for the copies (a copy that threw is simply absent).
  void wait() {
    if (thread_ && thread_->joinable()) {
      if (thread_->join()) {
        current.reset();
        recovered.reset();
      }
    }
  }

  ~Loader() { wait(); }

  // No copy (the store is then read key by key) when there is no store or
  // the copy cannot be made, memory included.
  static std::unique_ptr<Mirror> load_or_none(leveldb::DB* db) {
    if (db == nullptr) return nullptr;
    try {
      return Mirror::load(*db);
    } catch (const std::exception& e) {
      TW_DEBUG("RapidScan: no in-memory copy of a previous database: {}", e.what());
      return nullptr;
    }
  }

  std::unique_ptr<Mirror> current;
  std::unique_ptr<Mirror> recovered;

 private:
  std::optional<utils::NamedThread> thread_;
};

// ---- Writer thread of "new" --------------------------------------------------

// Takes full write batches from the scan thread and writes them into the
// store, so that the scan thread's cost of a put is the append to a batch.
// A failed write is kept and handed to the next caller that asks.
class RapidScanStorage::Writer {
 public:
  static std::unique_ptr<Writer> start(leveldb::DB* db) {
    auto w = std::make_unique<Writer>(db);
    auto thread = utils::NamedThread::spawn("rapidscan-wr", 0, [raw = w.get()] { raw->run(); });
    if (!thread) {
      TW_DEBUG("RapidScan: writing the new database on the scan thread: {}",
               thread.error().message());
      return nullptr;
    }
    w->thread_.emplace(std::move(*thread));
    return w;
  }

  explicit Writer(leveldb::DB* db) : db_(db) {}

  ~Writer() {
    {
      std::lock_guard lock(mu_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_ && thread_->joinable()) (void)thread_->join();
  }

  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Queues a batch of `records` records; waits while the queue is full.
  void submit(std::unique_ptr<leveldb::WriteBatch> batch, size_t records) {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return queue_.size() < kWriterQueueBatches || stop_; });
    queue_.emplace_back(std::move(batch), records);
    lock.unlock();
    cv_.notify_all();
  }

  // Waits until every queued batch has been written.
  void drain() {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return (queue_.empty() && !busy_) || stop_; });
  }

  // A written batch, emptied, for the next records (its buffer is kept,
  // so a batch does not grow from nothing every time); none when no
  // batch has come back yet.
  std::unique_ptr<leveldb::WriteBatch> take_spent() {
    std::lock_guard lock(mu_);
    if (spent_.empty()) return nullptr;
    auto batch = std::move(spent_.back());
    spent_.pop_back();
    return batch;
  }

  // The first failure since the last call, cleared.
  std::optional<std::string> take_failure() {
    std::lock_guard lock(mu_);
    return std::exchange(failure_, std::nullopt);
  }

  [[nodiscard]] uint64_t written() const { return written_.load(std::memory_order_acquire); }

 private:
  void run() {
    std::unique_lock lock(mu_);
    while (true) {
      cv_.wait(lock, [&] { return !queue_.empty() || stop_; });
      if (queue_.empty()) return;  // stopping with nothing left to write
      auto [batch, records] = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      lock.unlock();
      cv_.notify_all();  // room in the queue
      // Nothing may end this loop early: the scan thread waits on it.
      leveldb::Status s;
      try {
        s = db_->Write(leveldb::WriteOptions(), batch.get());
      } catch (const std::exception& e) {
        s = leveldb::Status::IOError("RapidScan writer failed", e.what());
      }
      batch->Clear();
      lock.lock();
      busy_ = false;
      if (spent_.size() < kWriterQueueBatches) spent_.push_back(std::move(batch));
      if (s.ok()) {
        written_.fetch_add(records, std::memory_order_release);
      } else if (!failure_) {
        failure_ = s.ToString();
      }
      cv_.notify_all();
    }
  }

  leveldb::DB* db_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::pair<std::unique_ptr<leveldb::WriteBatch>, size_t>> queue_;
  std::vector<std::unique_ptr<leveldb::WriteBatch>> spent_;
  bool busy_ = false;
  bool stop_ = false;
  std::optional<std::string> failure_;
  std::atomic<uint64_t> written_{0};
  std::optional<utils::NamedThread> thread_;
};

namespace storage {

utils::Status validate_db_path(const std::filesystem::path& dir) {
  if (!is_dir(dir)) {
    auto created = create_missing_components(dir);
    if (!created) return created;
  }
  struct stat st {};
  if (env().stat(dir.c_str(), &st) != 0) {
    return utils::fail(fmt::format("cannot examine RapidScan database directory {}: {}",
                                   shown(dir), errno_text(errno)));
  }
  const mode_t mode = st.st_mode & 07777;
  // Whoever can write the directory can plant clean records for files they
  // want skipped; only the running user may.
  const uid_t me = env().geteuid();
  if (st.st_uid != me) {
    return utils::fail(fmt::format(
        "RapidScan database directory {} is owned by uid {}, not by the running user (uid {})",
        shown(dir), st.st_uid, me));
  }
  if ((mode & 022) != 0) {
    return utils::fail(fmt::format(
        "RapidScan database directory {} has mode {:o}, writable by group or others",
        shown(dir), mode));
  }
  if (st.st_uid != 0) {
    TW_WARN("RapidScan database directory {} is not owned by root (uid={})", shown(dir),
            st.st_uid);
  }
  if (mode != kDirMode) {
    TW_WARN("RapidScan database directory {} has mode {:o}, expected 700", shown(dir), mode);
  }
  return {};
}

std::optional<uint64_t> leveldb_record_count(const std::filesystem::path& dir) {
  if (!utils::is_valid_utf8(dir.native())) return std::nullopt;
  auto db = open_store(dir, false);
  if (!db) return std::nullopt;
  std::unique_ptr<leveldb::Iterator> it((*db)->NewIterator(checked_pass()));
  uint64_t n = 0;
  for (it->SeekToFirst(); it->Valid(); it->Next()) {
    if (it->key().size() == 8) ++n;  // the fingerprint is no record
  }
  if (!it->status().ok()) return std::nullopt;
  return n;
}

utils::Status remove_entry_at(int dirfd, std::string_view name) {
  return remove_tree_at(dirfd, std::string(name), 0);
}

utils::Status promote_leftover_if_more_complete(int dirfd, const std::filesystem::path& dir,
                                                std::string_view new_name,
                                                std::string_view recovered_name) {
  const auto new_kind = TW_TRY(entry_kind_at(dirfd, new_name));
  if (new_kind == EntryKind::Missing) return {};
  const std::filesystem::path new_path = dir / new_name;
  const std::filesystem::path recovered_path = dir / recovered_name;
  const auto recovered_kind = TW_TRY(entry_kind_at(dirfd, recovered_name));
  uint64_t count = 0;
  bool countable = false;
  if (new_kind == EntryKind::Directory) {
    if (const auto c = leveldb_record_count(new_path)) {
      count = *c;
      countable = true;
    }
  }
  const uint64_t r = recovered_kind == EntryKind::Directory
                         ? leveldb_record_count(recovered_path).value_or(0)
                         : 0;
  if (!countable) {
    TW_DEBUG("Discarding unreadable leftover at {} (not a LevelDB)", shown(new_path));
    return remove_entry_at(dirfd, new_name);
  }
  if (count >= r) {
    TW_TRY(remove_entry_at(dirfd, recovered_name));
    TW_INFO("Preserving {} records from an interrupted scan as the recovered/ read source "
            "(previous: {})",
            count, r);
    return rename_at(dirfd, new_name, recovered_name);
  }
  TW_DEBUG("Discarding leftover with {} records: recovered/ already holds {}", count, r);
  return remove_entry_at(dirfd, new_name);
}

std::optional<RescanCutoff> cutoff_from_samples(std::vector<RescanCutoff> samples,
                                                uint32_t freq) {
  if (freq == 0) return std::nullopt;
  const size_t take = samples.size() / freq;
  if (take == 0) return std::nullopt;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(take - 1),
                   samples.end());
  return samples[take - 1];
}

}  // namespace storage

// ---- RapidScanStorage ----------------------------------------------------

RapidScanStorage::RapidScanStorage(RapidScanStorage&&) noexcept = default;

RapidScanStorage& RapidScanStorage::operator=(RapidScanStorage&& other) noexcept {
  if (this == &other) return *this;
  // This storage's threads stop and its stores close before anything of
  // the other is taken over, as when it is dropped.
  shut_down();
  new_db_ = std::move(other.new_db_);
  config_ = std::move(other.config_);
  current_db_ = std::move(other.current_db_);
  recovered_db_ = std::move(other.recovered_db_);
  counters_ = other.counters_;
  current_mirror_ = std::move(other.current_mirror_);
  recovered_mirror_ = std::move(other.recovered_mirror_);
  loader_ = std::move(other.loader_);
  hinted_ = other.hinted_;
  pending_ = std::move(other.pending_);
  pending_count_ = std::exchange(other.pending_count_, 0);
  value_scratch_ = std::move(other.value_scratch_);
  writer_ = std::move(other.writer_);
  dir_fd_ = std::move(other.dir_fd_);
  return *this;
}

RapidScanStorage::~RapidScanStorage() { shut_down(); }

// A storage dropped without `finish` (a scan that ended early) still
// writes what it buffered: the next scan recovers from this "new". The
// threads go before the stores they use, and the stores close before the
// directory's lock is let go.
void RapidScanStorage::shut_down() {
  (void)flush();
  (void)drain();
  writer_.reset();
  loader_.reset();
  current_mirror_.reset();
  recovered_mirror_.reset();
  new_db_.reset();
  current_db_.reset();
  recovered_db_.reset();
  dir_fd_.reset();
}

void RapidScanStorage::take_mirrors() {
  if (!loader_) return;
  loader_->wait();
  current_mirror_ = std::move(loader_->current);
  recovered_mirror_ = std::move(loader_->recovered);
  loader_.reset();
}

bool RapidScanStorage::current_in_memory() {
  take_mirrors();
  return current_mirror_ != nullptr;
}

bool RapidScanStorage::recovered_in_memory() {
  take_mirrors();
  return recovered_mirror_ != nullptr;
}

utils::Result<RapidScanStorage> RapidScanStorage::open(const RapidScanConfig& config) {
  const std::filesystem::path& dir = config.db_path;
  if (!is_dir(dir)) TW_TRY(create_missing_components(dir));
  RapidScanStorage s;
  s.config_ = config;
  s.dir_fd_ = utils::UniqueFd(env().open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!s.dir_fd_.valid()) {
    return utils::fail(fmt::format("cannot open RapidScan database directory {}: {}",
                                   shown(dir), errno_text(errno)));
  }
  // A second scan of the same directory would find this scan's "new"
  // locked, take it for an unreadable leftover and remove it.
  if (env().flock(s.dir_fd_.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      return utils::fail(
          fmt::format("RapidScan database {} is in use by another process", shown(dir)));
    }
    return utils::fail(fmt::format("cannot lock RapidScan database directory {}: {}",
                                   shown(dir), errno_text(errno)));
  }
  const int dirfd = s.dir_fd_.get();

  // LevelDB follows links when it opens a store by path: anything but a
  // real directory under a store's name goes before a store is opened.
  for (const std::string_view name : {kCurrent, kNew, kRecovered}) {
    if (TW_TRY(entry_kind_at(dirfd, name)) != EntryKind::Other) continue;
    TW_WARN("RapidScan: {} is not a directory; removing it", shown(dir / name));
    TW_TRY(storage::remove_entry_at(dirfd, name));
  }

  const StoreFormat format = TW_TRY(store_format_at(dirfd, dir));
  if (format == StoreFormat::Old) {
    TW_INFO("RapidScan store {} is of an older format; rebuilding it", shown(dir));
    for (const std::string_view name : {kCurrent, kNew, kRecovered}) {
      TW_TRY(storage::remove_entry_at(dirfd, name));
    }
  }
  if (format != StoreFormat::Current) TW_TRY(write_version_at(dirfd, dir));

  const std::filesystem::path current = dir / kCurrent;
  if (TW_TRY(entry_kind_at(dirfd, kCurrent)) == EntryKind::Missing) {
    TW_DEBUG("No current RapidScan database at {}", shown(current));
  } else {
    TW_DEBUG("Opening current RapidScan database at {}", shown(current));
    auto db = open_store(current, false);
    if (db && !made_under(**db, config.fingerprint, current)) {
      // not trusted (logged)
    } else if (db) {
      s.current_db_ = std::move(*db);
    } else {
      TW_WARN("Failed to open current database: {}, ignoring it", db.error().message());
    }
  }

  TW_TRY(storage::promote_leftover_if_more_complete(dirfd, dir, kNew, kRecovered));

  if (TW_TRY(entry_kind_at(dirfd, kRecovered)) != EntryKind::Missing) {
    auto db = open_store(dir / kRecovered, false);
    if (db && !made_under(**db, config.fingerprint, dir / kRecovered)) {
      // not trusted (logged)
    } else if (db) {
      s.recovered_db_ = std::move(*db);
    } else {
      TW_WARN("Failed to open recovered database: {}, ignoring it", db.error().message());
    }
  }
  if (!s.current_db_ && !s.recovered_db_) {
    TW_INFO("No existing RapidScan database, starting fresh");
  } else {
    s.loader_ = Loader::start(s.current_db_.get(), s.recovered_db_.get());
  }

  const std::string new_name(kNew);
  if (env().mkdirat(dirfd, new_name.c_str(), kDirMode) != 0 && errno != EEXIST) {
    return utils::fail(fmt::format("cannot create {}: {}", shown(dir / kNew), errno_text(errno)));
  }
  auto db = open_store(dir / kNew, true);
  if (!db) {
    return utils::fail(
        fmt::format("Failed to open new RapidScan database: {}", db.error().message()));
  }
  s.new_db_ = std::move(*db);
  const leveldb::Status marked =
      s.new_db_->Put(leveldb::WriteOptions(),
                     leveldb::Slice(kFingerprintKey.data(), kFingerprintKey.size()),
                     leveldb::Slice(config.fingerprint.data(), config.fingerprint.size()));
  if (!marked.ok()) {
    return utils::fail(
        fmt::format("Failed to open new RapidScan database: {}", marked.ToString()));
  }
  s.writer_ = Writer::start(s.new_db_.get());
  return s;
}

bool RapidScanStorage::has_current() const { return current_db_ != nullptr; }
bool RapidScanStorage::has_recovered() const { return recovered_db_ != nullptr; }

std::optional<std::string_view> RapidScanStorage::read_old(leveldb::DB* db, const Mirror* mirror,
                                                          const std::array<char, 8>& key,
                                                          std::string& scratch) {
  if (mirror != nullptr) return mirror->find(key);
  if (db == nullptr) return std::nullopt;
  const leveldb::Status s = db->Get(checked_reads(), leveldb::Slice(key.data(), key.size()), &scratch);
  if (s.ok()) return std::string_view(scratch);
  if (!s.IsNotFound()) {
    if (!corruption_warned_) {
      corruption_warned_ = true;
      TW_WARN("RapidScan: cannot read a record of {}: {}; the files it held are scanned again",
              shown(config_.db_path), s.ToString());
    } else {
      TW_DEBUG("RapidScan: cannot read a record: {}", s.ToString());
    }
  }
  return std::nullopt;
}

void RapidScanStorage::prefetch(int64_t key) {
  if (loader_) return;  // the copies are not taken yet
  const uint64_t k = key_number(key::key_bytes(key).data());
  for (const Mirror* m : {recovered_mirror_.get(), current_mirror_.get()}) {
    if (m == nullptr) continue;
    m->prefetch_slot(k);
    if (hinted_) m->prefetch_value(key_number(key::key_bytes(*hinted_).data()));
  }
  hinted_ = key;
}

RapidScanCounters RapidScanStorage::counters() const {
  RapidScanCounters c = counters_;
  if (writer_) c.writes += writer_->written();
  return c;
}

std::optional<RapidScanRecord> RapidScanStorage::get_old(int64_t key) {
  if (!recovered_db_ && !current_db_) return std::nullopt;
  take_mirrors();
  ++counters_.lookups;
  const auto k = key::key_bytes(key);
  if (const auto value = read_old(recovered_db_.get(), recovered_mirror_.get(), k, value_scratch_)) {
    auto record = RapidScanRecord::deserialize(*value);
    if (record) {
      ++counters_.hits;
      ++counters_.recovered_hits;
      return std::move(*record);
    }
    TW_DEBUG("Failed to deserialize recovered record for key {}: {}", key,
             record.error().message());
  }
  if (const auto value = read_old(current_db_.get(), current_mirror_.get(), k, value_scratch_)) {
    auto record = RapidScanRecord::deserialize(*value);
    if (record) {
      ++counters_.hits;
      return std::move(*record);
    }
    TW_DEBUG("Failed to deserialize record for key {}: {}", key, record.error().message());
  }
  ++counters_.misses;
  return std::nullopt;
}

utils::Status RapidScanStorage::put(int64_t key, const RapidScanRecord& record) {
  if (!new_db_) return utils::fail("the RapidScan database is already finished");
  if (!pending_ && writer_) pending_ = writer_->take_spent();
  if (!pending_) pending_ = std::make_unique<leveldb::WriteBatch>();
  const auto k = key::key_bytes(key);
  record.serialize_into(value_scratch_);
  pending_->Put(leveldb::Slice(k.data(), k.size()), value_scratch_);
  ++pending_count_;
  if (pending_count_ >= kPutBatchRecords) return flush();
  return {};
}

utils::Status RapidScanStorage::flush() {
  if (pending_count_ != 0 && new_db_) {
    const size_t n = std::exchange(pending_count_, 0);
    if (writer_) {
      writer_->submit(std::move(pending_), n);
    } else {
      const leveldb::Status s = new_db_->Write(leveldb::WriteOptions(), pending_.get());
      pending_->Clear();
      if (!s.ok()) return utils::fail(s.ToString());
      counters_.writes += n;
    }
  }
  if (writer_) {
    if (auto failure = writer_->take_failure()) return utils::fail(std::move(*failure));
  }
  return {};
}

utils::Status RapidScanStorage::drain() {
  if (!writer_) return {};
  writer_->drain();
  if (auto failure = writer_->take_failure()) return utils::fail(std::move(*failure));
  return {};
}

std::vector<RescanCutoff> RapidScanStorage::sample_resampled_timestamps(uint8_t start_byte,
                                                                        size_t limit) {
  std::vector<RescanCutoff> samples;
  leveldb::DB* db = current_db_ ? current_db_.get() : recovered_db_.get();
  if (limit == 0 || db == nullptr) return samples;
  std::unique_ptr<leveldb::Iterator> it(db->NewIterator(checked_pass()));
  const char start = static_cast<char>(start_byte);
  it->Seek(leveldb::Slice(&start, 1));
  if (!it->Valid()) it->SeekToFirst();
  if (!it->status().ok()) {
    TW_WARN("Failed to iterate RapidScan cache for frequency sampling: {}",
            it->status().ToString());
    return samples;
  }
  if (!it->Valid()) return samples;
  const std::string first = it->key().ToString();
  bool wrapped = false;
  size_t visits = 0;
  while (true) {
    ++visits;
    if (visits > 1 && it->key() == leveldb::Slice(first)) break;  // the circle is closed
    const leveldb::Slice v = it->value();
    if (it->key().size() == 8 && v.size() >= 9) {
      const auto verdict = static_cast<uint8_t>(v[8]);
      if (verdict == static_cast<uint8_t>(Verdict::RX_GOOD) ||
          verdict == static_cast<uint8_t>(Verdict::RX_SUSPICIOUS_EXTENDED)) {
        uint64_t ts = 0;
        for (int i = 7; i >= 0; --i) ts = (ts << 8) | static_cast<uint8_t>(v[i]);
        const auto key = static_cast<int64_t>(key_number(it->key().data()));
        samples.push_back(RescanCutoff{static_cast<int64_t>(ts), key::rescan_rank(key)});
        if (samples.size() >= limit) break;
      }
    }
    if (visits >= kMaxSampleVisits) {
      TW_DEBUG("RapidScan frequency sampling stopped at the {} record visit cap with {} "
               "timestamps",
               kMaxSampleVisits, samples.size());
      break;
    }
    it->Next();
    if (!it->Valid()) {
      if (wrapped) break;
      wrapped = true;
      it->SeekToFirst();
      if (!it->Valid()) break;
    }
  }
  return samples;
}

std::optional<RescanCutoff> RapidScanStorage::old_ts_for_rescan_from(uint8_t start_byte,
                                                                     uint32_t freq, size_t limit) {
  const auto cutoff =
      storage::cutoff_from_samples(sample_resampled_timestamps(start_byte, limit), freq);
  TW_DEBUG("RapidScan frequency cutoff: freq={}, limit={}, start_byte={}, cutoff={}", freq, limit,
           start_byte, optional_text(cutoff));
  return cutoff;
}

std::optional<RescanCutoff> RapidScanStorage::old_ts_for_rescan(uint32_t freq, size_t limit) {
  std::random_device rd;
  const auto start_byte = static_cast<uint8_t>(rd() & 0xff);
  return old_ts_for_rescan_from(start_byte, freq, limit);
}

utils::Result<RapidScanCounters> RapidScanStorage::finish() {
  if (!new_db_ || !dir_fd_.valid()) return utils::fail("the RapidScan database is already finished");
  TW_TRY(flush());
  TW_TRY(drain());
  counters_ = counters();
  writer_.reset();
  // Write the last buffer of the new generation as a table, so that the
  // next scan does not read it back from the log. For a store the next
  // scan can copy into memory, the range is empty (no record has the
  // empty key) and no table already written is rewritten: one ordered
  // pass serves as well over a few tables as over one, and merging them
  // here was most of the time `finish` took. A larger store, which the
  // next scan reads key by key, is merged into sorted tables, so that a
  // lookup searches one table per level instead of every overlapping one.
  if (too_large_to_hold(*new_db_)) {
    new_db_->CompactRange(nullptr, nullptr);
  } else {
    const leveldb::Slice none;
    new_db_->CompactRange(&none, &none);
  }
  take_mirrors();
  current_mirror_.reset();
  recovered_mirror_.reset();
  current_db_.reset();
  recovered_db_.reset();
  new_db_.reset();  // closing completes its writes
  const int dirfd = dir_fd_.get();
  const std::filesystem::path& dir = config_.db_path;
  if (TW_TRY(entry_kind_at(dirfd, kRecovered)) != EntryKind::Missing) {
    TW_DEBUG("Removing crash-recovered database at {}", shown(dir / kRecovered));
    TW_TRY(storage::remove_entry_at(dirfd, kRecovered));
  }
  if (TW_TRY(entry_kind_at(dirfd, kCurrent)) != EntryKind::Missing) {
    TW_DEBUG("Removing old database at {}", shown(dir / kCurrent));
    TW_TRY(storage::remove_entry_at(dirfd, kCurrent));
  }
  TW_DEBUG("Moving new database to current");
  TW_TRY(rename_at(dirfd, kNew, kCurrent));
  TW_INFO("RapidScan database updated: {} writes, {} hits, {} misses", counters_.writes,
          counters_.hits, counters_.misses);
  if (counters_.recovered_hits != 0) {
    TW_INFO("RapidScan crash recovery: {} of the hits were served from the recovered database",
            counters_.recovered_hits);
  }
  dir_fd_.reset();
  return counters_;
}

}  // namespace tarnwick::rapidscan
