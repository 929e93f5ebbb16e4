// Loading one database file (in-place image or serialised bytes), its
// scratch pool and its block-mode scans.
#include <fcntl.h>
#include <hs.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <mutex>

#include "hyperscan/hyperscan.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/unique_fd.hpp"
#include "utils/sys.hpp"

namespace tarnwick::hyperscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::hyperscan::engine";

// Where an in-place image's header keeps its bytecode: the length (u32 at
// byte 8) and the offset from the image's start (u32 at byte 36). Hyperscan
// follows the offset without checking it against anything (it cannot know
// the size of the memory it is given), so the loader checks that the
// bytecode lies inside the file before handing the map over.
constexpr std::size_t kImageLengthAt = 8;
constexpr std::size_t kImageBytecodeAt = 36;
constexpr std::size_t kImageHeaderBytes = 40;

std::uint32_t image_u32(const void* map, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, static_cast<const char*>(map) + at, sizeof v);
  return v;
}

// Whether the header of the mapped file puts its bytecode inside the file
// (a serialised database, whose header differs, never passes).
bool image_fits(const void* map, std::uint64_t size) {
  if (size < kImageHeaderBytes) return false;
  const std::uint64_t length = image_u32(map, kImageLengthAt);
  const std::uint64_t bytecode = image_u32(map, kImageBytecodeAt);
  return bytecode >= kImageHeaderBytes && bytecode + length <= size;
}

utils::Error os_error(std::string outer, int err) {
  return utils::Error(utils::os_error_text(err)).context(std::move(outer));
}

// Reads `size` bytes from the start of the open file.
utils::Result<std::string> read_all(int fd, std::uint64_t size, const std::filesystem::path& path) {
  if (size > kMaxDatabaseFileBytes) {
    return utils::fail(utils::Error(fmt::format("file larger than {} bytes", kMaxDatabaseFileBytes))
                           .context(fmt::format("Failed to read {}", path.string())));
  }
  std::string bytes(size, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = utils::sys::pread(fd, bytes.data() + done, bytes.size() - done,
                              static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return utils::fail(os_error(fmt::format("Failed to read {}", path.string()), errno));
    if (n == 0) break;  // the file shrank: use what is there
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

struct ScanRecord {
  std::uint32_t id = 0;
  bool found = false;
};

int first_match_callback(unsigned int id, unsigned long long, unsigned long long, unsigned int,
                         void* ctx) noexcept {
  auto* record = static_cast<ScanRecord*>(ctx);
  record->id = id;
  record->found = true;
  return 1;
}

// hs_scan in block mode with flags 0; the caller holds the scratch space.
hs_error_t run_scan(const hs_database* db, std::string_view data, hs_scratch* scratch,
                    match_event_handler on_match, void* ctx) {
  return hs_scan(db, data.data(), static_cast<unsigned int>(data.size()), 0, scratch, on_match,
                 ctx);
}

// The lock of a scratch pool. What it guards is one pop or one push, so a
// thread that finds it taken spins for a moment before it sleeps: with many
// scanning threads, sleeping on the lock and being woken costs two system
// calls where the wait itself is a few dozen cycles.
class PoolLock {
 public:
  explicit PoolLock(std::mutex& m) : m_(m) {
    for (int spin = 0; spin < kSpins; ++spin) {
      if (m_.try_lock()) return;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    m_.lock();
  }
  ~PoolLock() { m_.unlock(); }
  PoolLock(const PoolLock&) = delete;
  PoolLock& operator=(const PoolLock&) = delete;

 private:
  static constexpr int kSpins = 64;
  std::mutex& m_;
};

}  // namespace

HsDb::~HsDb() {
  {
    std::lock_guard lock(pool_mutex_);
    for (hs_scratch* s : pool_) hs_free_scratch(s);
    pool_.clear();
  }
  if (owned_db_) hs_free_database(owned_db_);
  if (map_) utils::sys::munmap(map_, map_len_);
}

utils::Result<std::shared_ptr<HsDb>> HsDb::load_from_file(const std::filesystem::path& path) {
  const std::string shown = path.string();
  struct stat st{};
  if (utils::sys::stat(path.c_str(), &st) != 0) {
    TW_DEBUG("Hyperscan database not found: {}", shown);
    return nullptr;
  }
  // Non-blocking, so a FIFO put in place of a database cannot stall the
  // engine build; regular files read the same either way.
  utils::UniqueFd fd(utils::sys::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return utils::fail(os_error(fmt::format("Failed to open {}", shown), errno));
  if (utils::sys::fstat(fd.get(), &st) != 0) {
    return utils::fail(os_error(fmt::format("Failed to read metadata for {}", shown), errno));
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (size == 0) {
    TW_WARN("Hyperscan database is empty, skipping load: {}", shown);
    return nullptr;
  }

  std::shared_ptr<HsDb> out(new HsDb());
  if (size < kMinImageBytes) {
    TW_WARN("Hyperscan database too small for mmap header ({} bytes), trying deserialize only: {}",
            size, shown);
    out->bytes_ = TW_TRY(read_all(fd.get(), size, path));
    hs_database* db = nullptr;
    const hs_error_t rc = hs_deserialize_database(out->bytes_.data(), out->bytes_.size(), &db);
    if (rc != HS_SUCCESS || db == nullptr) {
      TW_WARN("Failed to load hyperscan database {}: file too small and deserialize failed "
              "(error {})",
              shown, rc);
      return nullptr;
    }
    out->owned_db_ = db;
    out->db_ = db;
    TW_INFO("Loaded Hyperscan database (deserialized): {} ({} bytes)", shown, size);
    return out;
  }

  if (size > SIZE_MAX) return utils::fail(fmt::format("Failed to mmap {}", shown));
  void* map = utils::sys::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
  if (map == MAP_FAILED) {
    return utils::fail(os_error(fmt::format("Failed to mmap {}", shown), errno));
  }
  // The probe: Hyperscan validates a database before allocating scratch for
  // it, so success means the mapped bytes are a usable in-memory image. It
  // reads (and checksums) the bytecode where the image's header says it is,
  // so a header pointing past the file is no image: probing it would read
  // past the end of the map.
  hs_scratch* probe = nullptr;
  hs_error_t probe_rc = image_fits(map, size) ? HS_SUCCESS : HS_INVALID;
  if (probe_rc == HS_SUCCESS) {
    probe_rc = hs_alloc_scratch(static_cast<const hs_database*>(map), &probe);
  }
  if (probe_rc == HS_SUCCESS && probe != nullptr) {
    hs_free_scratch(probe);
    out->map_ = map;
    out->map_len_ = static_cast<std::size_t>(size);
    out->db_ = static_cast<const hs_database*>(map);
    TW_INFO("Loaded Hyperscan database (direct mmap): {} ({} bytes)", shown, size);
    return out;
  }
  if (probe != nullptr) hs_free_scratch(probe);
  utils::sys::munmap(map, static_cast<std::size_t>(size));

  TW_DEBUG("Mmap failed (error {}), trying deserialization for {}", probe_rc, shown);
  out->bytes_ = TW_TRY(read_all(fd.get(), size, path));
  hs_database* db = nullptr;
  const hs_error_t rc = hs_deserialize_database(out->bytes_.data(), out->bytes_.size(), &db);
  if (rc != HS_SUCCESS || db == nullptr) {
    TW_WARN("Failed to load hyperscan database {}: all methods failed (deserialize error {})",
            shown, rc);
    return nullptr;
  }
  out->owned_db_ = db;
  out->db_ = db;
  TW_INFO("Loaded Hyperscan database (deserialized): {} ({} bytes)", shown, size);
  return out;
}

hs_scratch* HsDb::get_scratch() const {
  {
    const PoolLock lock(pool_mutex_);
    if (!pool_.empty()) {
      hs_scratch* s = pool_.back();
      pool_.pop_back();
      return s;
    }
  }
  hs_scratch* scratch = nullptr;
  const hs_error_t rc = hs_alloc_scratch(db_, &scratch);
  if (rc != HS_SUCCESS || scratch == nullptr) {
    TW_WARN("Failed to allocate hyperscan scratch: error {} (HS_NOMEM=-1, HS_INVALID=-2, "
            "HS_DB_PLATFORM=-6)",
            rc);
    if (scratch != nullptr) hs_free_scratch(scratch);
    return nullptr;
  }
  return scratch;
}

void HsDb::return_scratch(hs_scratch* scratch) const {
  if (scratch == nullptr) return;
  try {
    const PoolLock lock(pool_mutex_);
    pool_.push_back(scratch);
  } catch (...) {
    // The pool could not take it (lock or allocation failure): it still owns
    // itself, so free it here rather than leak it.
    hs_free_scratch(scratch);
  }
}

std::size_t HsDb::pooled_scratch_count() const {
  std::lock_guard lock(pool_mutex_);
  return pool_.size();
}

std::optional<std::uint32_t> HsDb::scan(std::string_view data) const {
  if (data.size() > kMaxScanBytes) {
    TW_DEBUG("hs_scan skipped: {} bytes exceed the 32-bit scan length", data.size());
    return std::nullopt;
  }
  hs_scratch* scratch = get_scratch();
  if (scratch == nullptr) return std::nullopt;
  ScanRecord record;
  const hs_error_t rc = run_scan(db_, data, scratch, first_match_callback, &record);
  return_scratch(scratch);
  if (rc != HS_SUCCESS && rc != HS_SCAN_TERMINATED) {
    TW_DEBUG("hs_scan returned error: {}", rc);
    return std::nullopt;
  }
  if (!record.found) return std::nullopt;
  TW_DEBUG("hs_scan found pattern {}", record.id);
  return record.id;
}

bool HsDb::scan_with_inline_verify(std::string_view content, InlineVerifyContext& ctx) const {
  if (content.size() > kMaxScanBytes) {
    TW_DEBUG("hs_scan (inline verify) skipped: {} bytes exceed the 32-bit scan length",
             content.size());
    return false;
  }
  hs_scratch* scratch = get_scratch();
  if (scratch == nullptr) return false;
  ctx.content = content;
  const hs_error_t rc = run_scan(db_, content, scratch, inline_verify_callback, &ctx);
  return_scratch(scratch);
  if (rc != HS_SUCCESS && rc != HS_SCAN_TERMINATED) {
    TW_DEBUG("hs_scan (inline verify) returned error: {}", rc);
    return false;
  }
  return true;
}

std::optional<std::string> HsDb::info() const {
  char* text = nullptr;
  if (hs_database_info(db_, &text) != HS_SUCCESS || text == nullptr) return std::nullopt;
  std::string out = utils::utf8_lossy(text);
  std::free(text);  // Hyperscan's misc allocator is the default (malloc)
  return out;
}

std::string hyperscan_version() { return utils::utf8_lossy(hs_version()); }

}  // namespace tarnwick::hyperscan
