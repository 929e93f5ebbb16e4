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
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include "rapidscan/rapidscan.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"

namespace tarnwick::rapidscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::rapidscan::storage";
constexpr std::string_view kCurrent = "current";
constexpr std::string_view kNew = "new";
constexpr std::string_view kRecovered = "recovered";
constexpr std::string_view kVersionFile = "version.txt";
constexpr std::string_view kVersionText = "1.0";
constexpr mode_t kDirMode = 0700;

std::string shown(const std::filesystem::path& p) { return utils::debug_quote(p.native()); }

std::string errno_text(int err) { return utils::os_error_text(err); }

enum class EntryKind : uint8_t { Missing, Directory, Other };

// What `name` below `dirfd` is, without following a link there.
utils::Result<EntryKind> entry_kind_at(int dirfd, std::string_view name) {
  struct stat st {};
  const std::string n(name);
  if (utils::sys::fstatat(dirfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return EntryKind::Missing;
    return utils::fail(fmt::format("cannot examine {}: {}", n, errno_text(errno)));
  }
  return S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::Other;
}

utils::Status remove_tree_at(int dirfd, const std::string& name, int depth) {
  struct stat st {};
  if (utils::sys::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return {};
    return utils::fail(fmt::format("cannot examine {}: {}", utils::debug_quote(name),
                                   errno_text(errno)));
  }
  if (!S_ISDIR(st.st_mode)) {
    if (::unlinkat(dirfd, name.c_str(), 0) != 0 && errno != ENOENT) {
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
  utils::UniqueFd fd(utils::sys::openat(dirfd, name.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) {
    return utils::fail(fmt::format("cannot open {}: {}", utils::debug_quote(name),
                                   errno_text(errno)));
  }
  std::vector<std::string> children;
  {
    const int listing = utils::sys::dup_cloexec(fd.get());
    if (listing < 0) return utils::fail(fmt::format("cannot list {}: {}", name, errno_text(errno)));
    DIR* dir = utils::sys::fdopendir(listing);
    if (dir == nullptr) {
      const int err = errno;
      utils::sys::close(listing);
      return utils::fail(fmt::format("cannot list {}: {}", name, errno_text(err)));
    }
    errno = 0;
    while (struct dirent* e = utils::sys::readdir(dir)) {
      const std::string_view child(e->d_name);
      if (child != "." && child != "..") children.emplace_back(child);
      errno = 0;
    }
    const int err = errno;
    utils::sys::closedir(dir);
    if (err != 0) return utils::fail(fmt::format("cannot list {}: {}", name, errno_text(err)));
  }
  for (const std::string& child : children) {
    auto removed = remove_tree_at(fd.get(), child, depth + 1);
    if (!removed) return removed;
  }
  if (::unlinkat(dirfd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
    return utils::fail(fmt::format("cannot remove {}: {}", utils::debug_quote(name),
                                   errno_text(errno)));
  }
  return {};
}

utils::Status rename_at(int dirfd, std::string_view from, std::string_view to) {
  const std::string f(from), t(to);
  if (::renameat(dirfd, f.c_str(), dirfd, t.c_str()) != 0) {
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
const leveldb::FilterPolicy* bloom_filter() {
  static const leveldb::FilterPolicy* const policy = leveldb::NewBloomFilterPolicy(10);
  return policy;
}

utils::Result<std::unique_ptr<leveldb::DB>> open_store(const std::filesystem::path& path,
                                                       bool create) {
  leveldb::Options options;
  options.create_if_missing = create;
  options.filter_policy = bloom_filter();
  options.compression = leveldb::kNoCompression;
  options.reuse_logs = true;
  leveldb::DB* db = nullptr;
  const leveldb::Status s = leveldb::DB::Open(options, path.native(), &db);
  if (!s.ok()) return utils::fail(s.ToString());
  return std::unique_ptr<leveldb::DB>(db);
}

std::string optional_text(const std::optional<int64_t>& v) {
  return v ? fmt::format("Some({})", *v) : std::string("None");
}

// Walks DIR towards the root and creates what is missing, outermost first.
utils::Status create_missing_components(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> missing;
  std::filesystem::path p = dir;
  while (true) {
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) break;
    if (std::filesystem::exists(std::filesystem::symlink_status(p, ec))) {
      return utils::fail(fmt::format(
          "RapidScan database path component {} exists and is not a directory", shown(p)));
    }
    missing.push_back(p);
    const std::filesystem::path parent = p.parent_path();
    if (parent.empty() || parent == p) break;
    p = parent;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), kDirMode) != 0) {
      const int err = errno;
      std::error_code ec;
      if (err == EEXIST && std::filesystem::is_directory(*it, ec)) continue;
      return utils::fail(fmt::format("cannot create RapidScan database directory {}: {}",
                                     shown(*it), errno_text(err)));
    }
    if (::chmod(it->c_str(), kDirMode) != 0) {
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

}  // namespace

namespace storage {

utils::Status validate_db_path(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    auto created = create_missing_components(dir);
    if (!created) return created;
  }
  struct stat st {};
  if (utils::sys::stat(dir.c_str(), &st) != 0) {
    return utils::fail(fmt::format("cannot examine RapidScan database directory {}: {}",
                                   shown(dir), errno_text(errno)));
  }
  const mode_t mode = st.st_mode & 07777;
  // Whoever can write the directory can plant clean records for files they
  // want skipped; only the running user may.
  if (st.st_uid != ::geteuid()) {
    return utils::fail(fmt::format(
        "RapidScan database directory {} is owned by uid {}, not by the running user (uid {})",
        shown(dir), st.st_uid, ::geteuid()));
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
  std::unique_ptr<leveldb::Iterator> it((*db)->NewIterator(leveldb::ReadOptions()));
  uint64_t n = 0;
  for (it->SeekToFirst(); it->Valid(); it->Next()) ++n;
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

std::optional<int64_t> cutoff_from_samples(std::vector<int64_t> samples, uint32_t freq,
                                           size_t limit) {
  if (freq == 0) return std::nullopt;
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  const size_t m = std::min(n, limit);
  const size_t d = n >= limit ? freq : 1;
  if (m < d) return std::nullopt;
  return samples[m / d - 1];
}

}  // namespace storage

// ---- RapidScanStorage ----------------------------------------------------

RapidScanStorage::RapidScanStorage(RapidScanStorage&&) noexcept = default;
RapidScanStorage& RapidScanStorage::operator=(RapidScanStorage&&) noexcept = default;
// A storage dropped without `finish` (a scan that ended early) still
// writes what it buffered: the next scan recovers from this "new".
RapidScanStorage::~RapidScanStorage() { (void)flush(); }

utils::Result<RapidScanStorage> RapidScanStorage::open(const RapidScanConfig& config) {
  const std::filesystem::path& dir = config.db_path;
  std::error_code ec;
  if (!std::filesystem::exists(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      return utils::fail(fmt::format("cannot create RapidScan database directory {}: {}",
                                     shown(dir), ec.message()));
    }
    if (::chmod(dir.c_str(), kDirMode) != 0) {
      return utils::fail(
          fmt::format("cannot set the mode of {}: {}", shown(dir), errno_text(errno)));
    }
  }
  RapidScanStorage s;
  s.config_ = config;
  s.dir_fd_ = utils::UniqueFd(
      utils::sys::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!s.dir_fd_.valid()) {
    return utils::fail(fmt::format("cannot open RapidScan database directory {}: {}",
                                   shown(dir), errno_text(errno)));
  }
  // A second scan of the same directory would find this scan's "new"
  // locked, take it for an unreadable leftover and remove it.
  if (::flock(s.dir_fd_.get(), LOCK_EX | LOCK_NB) != 0) {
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

  {
    utils::UniqueFd version(utils::sys::openat(
        dirfd, std::string(kVersionFile).c_str(),
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (version.valid()) {
      if (utils::sys::write(version.get(), kVersionText.data(), kVersionText.size()) !=
          static_cast<ssize_t>(kVersionText.size())) {
        return utils::fail(fmt::format("cannot write {}: {}", shown(dir / kVersionFile),
                                       errno_text(errno)));
      }
    } else if (errno != EEXIST) {
      return utils::fail(fmt::format("cannot write {}: {}", shown(dir / kVersionFile),
                                     errno_text(errno)));
    }
  }

  const std::filesystem::path current = dir / kCurrent;
  if (TW_TRY(entry_kind_at(dirfd, kCurrent)) == EntryKind::Missing) {
    TW_DEBUG("No current RapidScan database at {}", shown(current));
  } else {
    TW_DEBUG("Opening current RapidScan database at {}", shown(current));
    auto db = open_store(current, false);
    if (db) {
      s.current_db_ = std::move(*db);
    } else {
      TW_WARN("Failed to open current database: {}, ignoring it", db.error().message());
    }
  }

  TW_TRY(storage::promote_leftover_if_more_complete(dirfd, dir, kNew, kRecovered));

  if (TW_TRY(entry_kind_at(dirfd, kRecovered)) != EntryKind::Missing) {
    auto db = open_store(dir / kRecovered, false);
    if (db) {
      s.recovered_db_ = std::move(*db);
    } else {
      TW_WARN("Failed to open recovered database: {}, ignoring it", db.error().message());
    }
  }
  if (!s.current_db_ && !s.recovered_db_) TW_INFO("No existing RapidScan database, starting fresh");

  const std::string new_name(kNew);
  if (::mkdirat(dirfd, new_name.c_str(), kDirMode) != 0 && errno != EEXIST) {
    return utils::fail(fmt::format("cannot create {}: {}", shown(dir / kNew), errno_text(errno)));
  }
  auto db = open_store(dir / kNew, true);
  if (!db) {
    return utils::fail(
        fmt::format("Failed to open new RapidScan database: {}", db.error().message()));
  }
  s.new_db_ = std::move(*db);
  return s;
}

bool RapidScanStorage::has_current() const { return current_db_ != nullptr; }
bool RapidScanStorage::has_recovered() const { return recovered_db_ != nullptr; }

std::optional<RapidScanRecord> RapidScanStorage::get_old(int64_t key) {
  if (!recovered_db_ && !current_db_) return std::nullopt;
  ++counters_.lookups;
  const auto k = key::key_bytes(key);
  const leveldb::Slice slice(k.data(), k.size());
  std::string value;
  if (recovered_db_ && recovered_db_->Get(leveldb::ReadOptions(), slice, &value).ok()) {
    auto record = RapidScanRecord::deserialize(value);
    if (record) {
      ++counters_.hits;
      ++counters_.recovered_hits;
      return std::move(*record);
    }
    TW_DEBUG("Failed to deserialize recovered record for key {}: {}", key,
             record.error().message());
  }
  if (current_db_ && current_db_->Get(leveldb::ReadOptions(), slice, &value).ok()) {
    auto record = RapidScanRecord::deserialize(value);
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
  if (!pending_) pending_ = std::make_unique<leveldb::WriteBatch>();
  const auto k = key::key_bytes(key);
  pending_->Put(leveldb::Slice(k.data(), k.size()), record.serialize());
  ++pending_count_;
  if (pending_count_ >= kPutBatchRecords) return flush();
  return {};
}

utils::Status RapidScanStorage::flush() {
  if (pending_count_ == 0 || !new_db_) return {};
  const leveldb::Status s = new_db_->Write(leveldb::WriteOptions(), pending_.get());
  pending_->Clear();
  const size_t n = std::exchange(pending_count_, 0);
  if (!s.ok()) return utils::fail(s.ToString());
  counters_.writes += n;
  return {};
}

std::vector<int64_t> RapidScanStorage::sample_resampled_timestamps(uint8_t start_byte,
                                                                   size_t limit) {
  std::vector<int64_t> samples;
  leveldb::DB* db = current_db_ ? current_db_.get() : recovered_db_.get();
  if (limit == 0 || db == nullptr) return samples;
  std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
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
    if (v.size() >= 9) {
      const auto verdict = static_cast<uint8_t>(v[8]);
      if (verdict == static_cast<uint8_t>(Verdict::RX_GOOD) ||
          verdict == static_cast<uint8_t>(Verdict::RX_SUSPICIOUS_EXTENDED)) {
        uint64_t ts = 0;
        for (int i = 7; i >= 0; --i) ts = (ts << 8) | static_cast<uint8_t>(v[i]);
        samples.push_back(static_cast<int64_t>(ts));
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

std::optional<int64_t> RapidScanStorage::old_ts_for_rescan_from(uint8_t start_byte, uint32_t freq,
                                                                size_t limit) {
  const auto cutoff =
      storage::cutoff_from_samples(sample_resampled_timestamps(start_byte, limit), freq, limit);
  TW_DEBUG("RapidScan frequency cutoff: freq={}, limit={}, start_byte={}, cutoff={}", freq, limit,
           start_byte, optional_text(cutoff));
  return cutoff;
}

std::optional<int64_t> RapidScanStorage::old_ts_for_rescan(uint32_t freq, size_t limit) {
  std::random_device rd;
  const auto start_byte = static_cast<uint8_t>(rd() & 0xff);
  return old_ts_for_rescan_from(start_byte, freq, limit);
}

utils::Result<RapidScanCounters> RapidScanStorage::finish() {
  if (!new_db_ || !dir_fd_.valid()) return utils::fail("the RapidScan database is already finished");
  TW_TRY(flush());
  // Settle the new generation into sorted tables before it becomes the
  // current one: the next scan's lookups then search one table per level
  // instead of every overlapping table a fast run of puts left behind.
  new_db_->CompactRange(nullptr, nullptr);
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
