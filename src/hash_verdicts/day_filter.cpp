/*
 * Remembers for one day which label and hash pairs were met, in a Bloom filter that lives in a
 * file mapped by several processes or in private memory. Creation tries the shared file and turns
 * any error into a private filter; after that both forms are used through the same day and word
 * pointers. Each test first clears the bits if the day changed, then turns the hash text into
 * eight bit positions and sets them. The file lock covers only checking and setting up the store;
 * later access relies on atomic operations on the mapped words.
 */
#include "hash_verdicts/day_filter.hpp"

#include <sys/file.h>
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "utils/log.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::hash_verdicts {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::hash_verdicts";
constexpr uint32_t kFnvOffset = 2166136261U;
constexpr uint32_t kFnvPrime = 16777619U;
constexpr uint64_t kSecondsPerDay = 86400;
constexpr size_t kDayOffset = 8;
constexpr size_t kGeometryOffset = 16;

// Takes the running hash as input, so text hashed in pieces gives the same value as the joined
// text.
uint32_t fnv_step(uint32_t h, std::string_view bytes) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= kFnvPrime;
  }
  return h;
}

// Hex digit values, 0x80 for every other byte. A table rather than range
// tests: digits and letters come in random order in a hash, and the
// branches of range tests would mispredict on most of the 56 digits.
constexpr std::array<uint8_t, 256> kHexValue = [] {
  std::array<uint8_t, 256> t{};
  t.fill(0x80);
  for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 'A' + 10);
  return t;
}();

// The error number comes in as an argument, so it is read before the string work here can change
// errno.
std::string os_error(std::string_view what, int err) {
  return std::string(what) + ": " + std::strerror(err);
}

void put_u64(uint8_t* at, uint64_t v) { std::memcpy(at, &v, sizeof v); }
uint64_t get_u64(const uint8_t* at) {
  uint64_t v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// Closes the descriptor (and drops the lock it holds) on every path out.
struct LockedFile {
  utils::sys::Env& env;
  int fd = -1;
  bool locked = false;
  ~LockedFile() {
    if (fd < 0) return;
    // On Linux a live mapping keeps the open file, and with it the flock, alive after the
    // descriptor is closed. Without this explicit unlock a successful open would leave the store
    // locked for as long as it is mapped.
    if (locked) env.flock(fd, LOCK_UN);
    env.close(fd);
  }
};

utils::Result<void> check_directory(utils::sys::Env& env, const std::filesystem::path& dir) {
  if (env.mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    return utils::fail(os_error("cannot create store directory", errno));
  }
  struct stat st {};
  // lstat does not follow a symbolic link, so a link standing in for the directory fails the next
  // test.
  if (env.lstat(dir.c_str(), &st) != 0) {
    return utils::fail(os_error("cannot inspect store directory", errno));
  }
  if (!S_ISDIR(st.st_mode)) return utils::fail("store directory is not a directory");
  if (st.st_uid != env.geteuid()) return utils::fail("store directory has a foreign owner");
  // Refuses write permission for group or others: mode 0755 passes, 0775 does not.
  if ((st.st_mode & 0022) != 0) return utils::fail("store directory is writable by others");
  return {};
}

// Tests the open descriptor rather than the path, so the file that is checked is the one that gets
// mapped.
utils::Result<void> check_file(utils::sys::Env& env, int fd, struct stat& st) {
  if (env.fstat(fd, &st) != 0) return utils::fail(os_error("cannot inspect store", errno));
  if (!S_ISREG(st.st_mode)) return utils::fail("not a regular file");
  if (st.st_uid != env.geteuid()) return utils::fail("foreign owner");
  if ((st.st_mode & 0022) != 0) return utils::fail("writable by others");
  return {};
}

// Waits at most kStoreLockWait (on the environment's clock) for the lock.
utils::Result<void> lock_bounded(utils::sys::Env& env, int fd) {
  // The monotonic clock keeps a change of the wall clock from stretching or cutting the wait.
  const int64_t deadline = env.monotonic_ns() + std::chrono::nanoseconds(kStoreLockWait).count();
  for (;;) {
    if (env.flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) return utils::fail(os_error("cannot lock store", err));
    // Tested after a failed try, so the lock is tried at least once; a pause of 10 ms in 2000 ms
    // allows about 200 tries.
    if (env.monotonic_ns() >= deadline) {
      return utils::fail("store lock held by another process for over 2s");
    }
    env.sleep(kStoreLockRetry);
  }
}

bool all_zero(const uint8_t* bytes, size_t len) {
  for (size_t i = 0; i < len; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// Steps of opening the shared store; the mapping on success.
utils::Result<uint8_t*> open_shared(utils::sys::Env& env, const std::filesystem::path& store,
                                    const std::filesystem::path& guarded_dir) {
  // A store elsewhere gets no mkdir, so its directory must already exist or the open below fails.
  if (store.parent_path() == guarded_dir) {
    TW_TRY(check_directory(env, guarded_dir));
  }
  LockedFile file{env};
  // O_NOFOLLOW refuses a link as the last path component, and O_NONBLOCK keeps the open from
  // waiting on a special file before check_file can refuse it.
  file.fd = env.open(store.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (file.fd < 0) return utils::fail(os_error("cannot open store", errno));
  struct stat st {};
  TW_TRY(check_file(env, file.fd, st));
  TW_TRY(lock_bounded(env, file.fd));
  file.locked = true;
  // The size may have changed while we waited for the lock.
  if (env.fstat(file.fd, &st) != 0) return utils::fail(os_error("cannot inspect store", errno));
  // Size 0 means the file is new. `st` is not read again after the resize, so the test before
  // init_header still sees 0.
  if (st.st_size == 0) {
    if (env.ftruncate(file.fd, static_cast<off_t>(kStoreBytes)) != 0) {
      return utils::fail(os_error("cannot size store", errno));
    }
  } else if (static_cast<uint64_t>(st.st_size) != kStoreBytes) {
    return utils::fail("store does not match this build's geometry");
  }
  // A write through the mapping to a block the file system cannot supply would kill the process
  // with SIGBUS; reserving the blocks first turns a full disk into an ordinary error.
  TW_TRY(preallocate(env, file.fd));
  void* map = env.mmap(nullptr, kStoreBytes, PROT_READ | PROT_WRITE, MAP_SHARED, file.fd, 0);
  if (map == MAP_FAILED) return utils::fail(os_error("cannot map store", errno));
  auto* bytes = static_cast<uint8_t*>(map);
  // A process that stopped between sizing the file and writing the header leaves only zero bytes,
  // which counts as new. With a header in place the scan ends at the first byte of the magic.
  if (st.st_size == 0 || all_zero(bytes, kStoreBytes)) {
    init_header(std::span<uint8_t, kStoreHeaderBytes>(bytes, kStoreHeaderBytes),
                day_number(env.wall_ns()));
  } else if (!header_matches(std::span<const uint8_t>(bytes, kStoreHeaderBytes))) {
    // LockedFile looks after the descriptor only, so the mapping has to be undone here.
    env.munmap(map, kStoreBytes);
    return utils::fail("store carries another layout");
  }
  // The mapping outlives the descriptor closed on return; the DayFilter built on it takes
  // ownership and unmaps it in release.
  return bytes;
}

}  // namespace

uint32_t label_hash(std::string_view label) { return fnv_step(kFnvOffset, label); }

uint32_t label_hash(std::string_view engine, std::string_view reason) {
  return fnv_step(fnv_step(fnv_step(kFnvOffset, engine), ":"), reason);
}

std::optional<std::array<uint32_t, kProbes>> probe_positions(uint32_t h,
                                                             std::string_view hash_text) {
  // Guards the indexing below, which reads exactly the first 56 characters; longer text is
  // accepted and its tail ignored.
  if (hash_text.size() < kProbes * kProbeDigits) return std::nullopt;
  std::array<uint32_t, kProbes> out{};
  uint32_t bad = 0;  // any digit's 0x80 mark, tested once at the end
  for (size_t k = 0; k < kProbes; ++k) {
    uint32_t v = 0;
    for (size_t i = 0; i < kProbeDigits; ++i) {
      const uint8_t d = kHexValue[static_cast<uint8_t>(hash_text[k * kProbeDigits + i])];
      bad |= d;
      v = (v << 4) | (d & 0x0F);
    }
    // Seven digits give 28 bits, of which the mask keeps the low 26. Rotating the label hash by 4
    // bits per slice varies its effect: with h = 1 the slice "0000010" (16) gives 16 ^ 1 = 17 as
    // slice 0, but 16 ^ 16 = 0 as slice 1.
    out[k] = (v ^ std::rotl(h, static_cast<int>(4 * k))) & kProbeMask;
  }
  if ((bad & 0x80) != 0) return std::nullopt;
  return out;
}

uint64_t day_number(int64_t wall_ns) {
  // A negative reading would become a huge day number in the unsigned cast. Otherwise the
  // divisions round down: 172,799 seconds is still day 1.
  if (wall_ns < 0) return 0;
  return static_cast<uint64_t>(wall_ns) / 1'000'000'000ULL / kSecondsPerDay;
}

void init_header(std::span<uint8_t, kStoreHeaderBytes> header, uint64_t today) {
  std::memcpy(header.data(), kStoreMagic.data(), kStoreMagic.size());
  put_u64(header.data() + kDayOffset, today);
  put_u64(header.data() + kGeometryOffset, kGeometry);
  put_u64(header.data() + 24, 0);
}

bool header_matches(std::span<const uint8_t> header) {
  if (header.size() < kStoreHeaderBytes) return false;
  return std::memcmp(header.data(), kStoreMagic.data(), kStoreMagic.size()) == 0 &&
         get_u64(header.data() + kGeometryOffset) == kGeometry;
}

utils::Result<void> preallocate(utils::sys::Env& env, int fd) {
  if (env.fallocate(fd, 0, 0, static_cast<off_t>(kStoreBytes)) != 0) {
    return utils::fail(os_error("cannot reserve store blocks", errno));
  }
  return {};
}

DayFilter::DayFilter(utils::sys::Env& env, uint8_t* mapping) : env_(&env), mapping_(mapping) {
  if (mapping_ != nullptr) {
    // atomic_ref needs 8-byte alignment, which offsets 8 and 32 keep in a page-aligned mapping.
    day_ = reinterpret_cast<uint64_t*>(mapping_ + kDayOffset);
    words_ = reinterpret_cast<uint64_t*>(mapping_ + kStoreHeaderBytes);
  } else {
    private_ = std::make_unique<uint64_t[]>(kFilterWords + 1);  // zeroed
    day_ = private_.get();
    words_ = private_.get() + 1;
    *day_ = day_number(env.wall_ns());
  }
}

DayFilter DayFilter::private_filter(utils::sys::Env& env) { return DayFilter(env, nullptr); }

DayFilter DayFilter::create(utils::sys::Env& env,
                            const std::optional<std::filesystem::path>& store_path,
                            const std::filesystem::path& guarded_dir) {
  if (!store_path) return private_filter(env);
  auto mapped = open_shared(env, *store_path, guarded_dir);
  if (!mapped) {
    TW_DEBUG("hash-verdict dedup: private filter ({})", mapped.error().message());
    return private_filter(env);
  }
  return DayFilter(env, *mapped);
}

// The private array keeps its heap address when moved, so the copied pointers stay valid. The
// source is left with null pointers: it may be destroyed or assigned to, but not probed.
DayFilter::DayFilter(DayFilter&& other) noexcept
    : env_(other.env_),
      mapping_(std::exchange(other.mapping_, nullptr)),
      private_(std::move(other.private_)),
      day_(std::exchange(other.day_, nullptr)),
      words_(std::exchange(other.words_, nullptr)) {}

DayFilter& DayFilter::operator=(DayFilter&& other) noexcept {
  if (this != &other) {
    // Frees the current storage before taking the other's; the self-assignment test above keeps
    // this from destroying the filter's own bits.
    release();
    env_ = other.env_;
    mapping_ = std::exchange(other.mapping_, nullptr);
    private_ = std::move(other.private_);
    day_ = std::exchange(other.day_, nullptr);
    words_ = std::exchange(other.words_, nullptr);
  }
  return *this;
}

DayFilter::~DayFilter() { release(); }

// Harmless when repeated or on a moved-from filter. Unmapping leaves the bits in the file for
// other processes.
void DayFilter::release() {
  if (mapping_ != nullptr) env_->munmap(mapping_, kStoreBytes);
  mapping_ = nullptr;
  private_.reset();
  day_ = words_ = nullptr;
}

uint64_t DayFilter::day() const {
  return std::atomic_ref<uint64_t>(*day_).load(std::memory_order_acquire);
}

void DayFilter::roll_over() {
  const uint64_t today = day_number(env_->wall_ns());
  std::atomic_ref<uint64_t> day(*day_);
  uint64_t seen = day.load(std::memory_order_acquire);
  if (seen == today) return;
  // An earlier day is stale; so is a later one (a clock set back), which
  // would otherwise keep its bits for as long as the clock lags.
  for (size_t i = 0; i < kFilterWords; ++i) {
    std::atomic_ref<uint64_t>(words_[i]).store(0, std::memory_order_relaxed);
  }
  // The day is published after the words are cleared, so a thread that reads the new day does not
  // take yesterday's bits for today's. If the swap fails, another thread or process has already
  // changed the day, and its value stands.
  day.compare_exchange_strong(seen, today, std::memory_order_acq_rel);
}

Probe DayFilter::test_and_set(uint32_t h, std::string_view hash_text) {
  roll_over();
  const auto probes = probe_positions(h, hash_text);
  if (!probes) return Probe::Untestable;
  // The eight words lie far apart in 8 MiB: ask for all of them before
  // touching any, so their cache misses overlap instead of queueing.
  for (uint32_t p : *probes) __builtin_prefetch(&words_[p / 64], 1);
  bool all_set_before = true;
  for (uint32_t p : *probes) {
    std::atomic_ref<uint64_t> word(words_[p / 64]);
    // Position 130, for example, is bit 2 of word 2.
    const uint64_t bit = uint64_t{1} << (p % 64);
    // A plain load first spares the cache line an exclusive write when the bit is already set.
    if ((word.load(std::memory_order_relaxed) & bit) != 0) continue;
    // The old value decides, as another thread may have set the bit since the load. When callers
    // race on a new pair, each bit counts for one of them, so at least one gets New and several
    // may. Different pairs can also share all eight bits, and then the later one is taken as Seen.
    if ((word.fetch_or(bit, std::memory_order_relaxed) & bit) == 0) all_set_before = false;
  }
  return all_set_before ? Probe::Seen : Probe::New;
}

}  // namespace tarnwick::hash_verdicts
