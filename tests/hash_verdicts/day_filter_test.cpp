#include "hash_verdicts/day_filter.hpp"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::hash_verdicts {
namespace {

using test_support::LogLines;
using test_support::TempDir;
using utils::sys::FaultEnv;

// SHA-256 of "abc".
constexpr std::string_view kAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr uint64_t kDay = 86400ULL * 1'000'000'000ULL;
constexpr uid_t kOtherUid = 65534;

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_all(const std::filesystem::path& p, const std::string& bytes, mode_t mode = 0600) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  ::chmod(p.c_str(), mode);
}

uint64_t u64_at(const std::string& bytes, size_t at) {
  uint64_t v = 0;
  std::memcpy(&v, bytes.data() + at, 8);
  return v;
}

// A store image of the right size with `day` in a valid header and every
// byte of the bit array set to `fill`.
std::string store_image(uint64_t day, char fill = '\0') {
  std::string bytes(kStoreBytes, fill);
  init_header(std::span<uint8_t, kStoreHeaderBytes>(reinterpret_cast<uint8_t*>(bytes.data()),
                                                    kStoreHeaderBytes),
              day);
  return bytes;
}

TEST(LabelHash, FnvOfPcreNoMatchWorkedByHand) {
  // FNV-1a: h = 0x811C9DC5; for each byte h ^= byte, h *= 16777619 (mod 2^32).
  // Over "pcre:no_match", reducing mod 2^32 at each step:
  //   'p' 0x70: 0x811C9DC5 ^ 0x70 = 0x811C9DB5, * 16777619 = 0xF50C43EF
  //   'c' 0x63: 0xF50C43EF ^ 0x63 = 0xF50C438C, * 16777619 = 0x4E4E5564
  //   ... and so on for the other eleven bytes, ending at 0x4475DD00.
  EXPECT_EQ(label_hash("pcre", "no_match"), 0x4475DD00U);
  EXPECT_EQ(label_hash("pcre:no_match"), 0x4475DD00U);
  // The offset basis alone for the empty label.
  EXPECT_EQ(label_hash(""), 0x811C9DC5U);
  EXPECT_NE(label_hash("pcre", "no_match"), label_hash("hyperscan", "no_match"));
}

TEST(Probes, EightProbesOfAFixedHashWorkedByHand) {
  // h = 0x4475DD00; p_k = (slice_k XOR rotl32(h, 4k)) & 0x3FFFFFF
  //  k slice    value      rotl(h,4k)  xor & mask
  //  0 ba7816b 0x0BA7816B 0x4475DD00 -> 0x03D25C6B
  //  1 f8f01cf 0x0F8F01CF 0x475DD004 -> 0x00D2D1CB
  //  2 ea41414 0x0EA41414 0x75DD0044 -> 0x03791450
  //  3 0de5dae 0x00DE5DAE 0x5DD00447 -> 0x010E59E9
  //  4 2223b00 0x02223B00 0xDD004475 -> 0x03227F75
  //  5 361a396 0x0361A396 0xD004475D -> 0x0365E4CB
  //  6 177a9cb 0x0177A9CB 0x004475DD -> 0x0133DC16
  //  7 410ff61 0x0410FF61 0x04475DD0 -> 0x0057A2B1
  const auto p = probe_positions(0x4475DD00U, kAbc);
  ASSERT_TRUE(p.has_value());
  const std::array<uint32_t, 8> want = {0x03D25C6B, 0x00D2D1CB, 0x03791450, 0x010E59E9,
                                        0x03227F75, 0x0365E4CB, 0x0133DC16, 0x0057A2B1};
  EXPECT_EQ(*p, want);
  // Upper-case digits read the same.
  std::string upper(kAbc);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(probe_positions(0x4475DD00U, upper), p);
}

TEST(Probes, TextsTheProbesCannotRead) {
  struct Case {
    const char* label;
    std::string text;
    bool testable;
  };
  std::string bad_slice(kAbc);
  bad_slice[50] = 'g';  // inside the eighth slice
  std::string bad_tail(kAbc);
  bad_tail[60] = 'z';  // past the 56 probed digits
  const Case cases[] = {
      {"55 hex digits", std::string(kAbc.substr(0, 55)), false},
      {"56 hex digits", std::string(kAbc.substr(0, 56)), true},
      {"a non-hex digit in a slice", bad_slice, false},
      {"a non-hex digit after the slices", bad_tail, true},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(probe_positions(1, c.text).has_value(), c.testable) << c.label;
  }
}

TEST(DayFilterPrivate, SameLabelSeenOtherLabelNewShortTextUntestable) {
  FaultEnv env;
  DayFilter f = DayFilter::private_filter(env);
  EXPECT_FALSE(f.shared());
  const uint32_t pcre = label_hash("pcre:no_match");
  const uint32_t smart = label_hash("smart_scan:is_die");
  EXPECT_EQ(f.test_and_set(pcre, kAbc), Probe::New);
  EXPECT_EQ(f.test_and_set(pcre, kAbc), Probe::Seen);
  EXPECT_EQ(f.test_and_set(smart, kAbc), Probe::New);
  const std::string short_text(kAbc.substr(0, 55));
  EXPECT_EQ(f.test_and_set(pcre, short_text), Probe::Untestable);
  EXPECT_EQ(f.test_and_set(pcre, short_text), Probe::Untestable);
  // The next day forgets everything.
  env.clock().advance_ns(static_cast<int64_t>(kDay));
  EXPECT_EQ(f.test_and_set(pcre, kAbc), Probe::New);
}

class StoreTest : public ::testing::Test {
 public:
  std::filesystem::path guarded() const { return dir_.path() / "run-tarnwick"; }
  std::filesystem::path store() const { return guarded() / "seen.bin"; }
  std::filesystem::path plain_store() const { return dir_.path() / "seen.bin"; }
  uint64_t today() const { return day_number(env_.clock().wall_ns()); }

  TempDir dir_;
  mutable FaultEnv env_;
};

TEST_F(StoreTest, MissingGuardedDirectoryIsMade0700AndEmptyStoreGrows) {
  DayFilter f = DayFilter::create(env_, store(), guarded());
  ASSERT_TRUE(f.shared());
  struct stat st {};
  ASSERT_EQ(::lstat(guarded().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700U);
  ASSERT_EQ(::stat(store().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600U);
  EXPECT_EQ(static_cast<uint64_t>(st.st_size), 8'388'640U);
  const std::string bytes = read_all(store());
  EXPECT_EQ(bytes.substr(0, 8), "TWHVSEE1");
  EXPECT_EQ(u64_at(bytes, 8), today());
  EXPECT_EQ(u64_at(bytes, 16), 26U);
  EXPECT_EQ(u64_at(bytes, 24), 0U);
}

TEST_F(StoreTest, ExistingZeroLengthFileGetsHeader) {
  write_all(plain_store(), "");
  DayFilter f = DayFilter::create(env_, plain_store(), guarded());
  ASSERT_TRUE(f.shared());
  const std::string bytes = read_all(plain_store());
  ASSERT_EQ(bytes.size(), kStoreBytes);
  EXPECT_EQ(bytes.substr(0, 8), "TWHVSEE1");
  EXPECT_EQ(u64_at(bytes, 8), today());
}

TEST_F(StoreTest, UnusableStoresGivePrivateFilterAndStayUntouched) {
  struct Case {
    const char* label;
    std::function<void(StoreTest&)> arrange;
    bool in_guarded_dir;
    const char* reason;
    bool needs_root;
  };
  const Case cases[] = {
      {"group-writable directory",
       [](StoreTest& t) { ::mkdir(t.guarded().c_str(), 0700), ::chmod(t.guarded().c_str(), 0770); },
       true, "store directory is writable by others", false},
      {"directory is a link to a directory",
       [](StoreTest& t) {
         ::mkdir((t.dir_.path() / "real").c_str(), 0700);
         ::symlink((t.dir_.path() / "real").c_str(), t.guarded().c_str());
       },
       true, "store directory is not a directory", false},
      {"directory of another uid",
       [](StoreTest& t) {
         ::mkdir(t.guarded().c_str(), 0700);
         ASSERT_EQ(::chown(t.guarded().c_str(), kOtherUid, kOtherUid), 0);
       },
       true, "store directory has a foreign owner", true},
      {"group-writable store",
       [](StoreTest& t) { write_all(t.plain_store(), "", 0660); }, false, "writable by others",
       false},
      {"store of another uid",
       [](StoreTest& t) {
         write_all(t.plain_store(), "");
         ASSERT_EQ(::chown(t.plain_store().c_str(), kOtherUid, kOtherUid), 0);
       },
       false, "foreign owner", true},
      {"store is a link",
       [](StoreTest& t) {
         write_all(t.dir_.path() / "target.bin", "");
         ::symlink((t.dir_.path() / "target.bin").c_str(), t.plain_store().c_str());
       },
       false, "cannot open store", false},
      {"store of another size",
       [](StoreTest& t) { write_all(t.plain_store(), std::string(4096, 'x')); }, false,
       "store does not match this build's geometry", false},
      {"store with a bad magic",
       [](StoreTest& t) {
         std::string img = store_image(1);
         img[0] = 'X';
         write_all(t.plain_store(), img);
       },
       false, "store carries another layout", false},
      {"store with another geometry",
       [](StoreTest& t) {
         std::string img = store_image(1);
         img[16] = 27;
         write_all(t.plain_store(), img);
       },
       false, "store carries another layout", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.needs_root && ::geteuid() != 0) {
      GTEST_LOG_(INFO) << "skipping '" << c.label << "': needs root to give a file away";
      continue;
    }
    std::filesystem::remove_all(guarded());
    std::filesystem::remove(plain_store());
    std::filesystem::remove(dir_.path() / "real");
    std::filesystem::remove(dir_.path() / "target.bin");
    c.arrange(*this);
    const auto target = c.in_guarded_dir ? store() : plain_store();
    std::error_code ec;
    const std::string before =
        std::filesystem::is_regular_file(target, ec) ? read_all(target) : std::string("(none)");
    LogLines logs;
    DayFilter f = DayFilter::create(env_, target, guarded());
    EXPECT_FALSE(f.shared());
    EXPECT_EQ(logs.count(std::string("hash-verdict dedup: private filter (") + c.reason), 1U)
        << logs.all();
    const std::string after =
        std::filesystem::is_regular_file(target, ec) ? read_all(target) : std::string("(none)");
    EXPECT_EQ(after, before) << "the store must be left as it was";
    // A private filter still works, with today's day.
    EXPECT_EQ(f.day(), today());
    EXPECT_EQ(f.test_and_set(7, kAbc), Probe::New);
    EXPECT_EQ(f.test_and_set(7, kAbc), Probe::Seen);
  }
}

TEST_F(StoreTest, FailingSystemCallsGivePrivateFilter) {
  struct Case {
    const char* label;
    utils::sys::Call call;
    int err;
  };
  const Case cases[] = {
      {"no room for the blocks", utils::sys::Call::Fallocate, ENOSPC},
      {"mapping refused", utils::sys::Call::Mmap, ENOMEM},
      {"lock refused", utils::sys::Call::Flock, ENOLCK},
      {"open refused", utils::sys::Call::Open, EACCES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(plain_store());
    FaultEnv env;
    env.fail(c.call, c.err);
    LogLines logs;
    DayFilter f = DayFilter::create(env, plain_store(), guarded());
    EXPECT_FALSE(f.shared());
    EXPECT_TRUE(logs.has("hash-verdict dedup: private filter (")) << logs.all();
    EXPECT_TRUE(logs.has(std::strerror(c.err))) << logs.all();
  }
}

TEST_F(StoreTest, YesterdayIsAcceptedThenClearedByTheFirstTest) {
  const uint64_t yesterday = today() - 1;
  write_all(plain_store(), store_image(yesterday, '\xff'));
  {
    DayFilter f = DayFilter::create(env_, plain_store(), guarded());
    ASSERT_TRUE(f.shared());
    // Opening leaves the day as it is.
    EXPECT_EQ(u64_at(read_all(plain_store()), 8), yesterday);
    // Every bit is set: without the clear any hash would read as seen.
    EXPECT_EQ(f.test_and_set(label_hash("pcre:no_match"), kAbc), Probe::New);
    EXPECT_EQ(f.day(), today());
  }
  const std::string bytes = read_all(plain_store());
  EXPECT_EQ(u64_at(bytes, 8), today());
  EXPECT_EQ(u64_at(bytes, kStoreHeaderBytes), 0U) << "yesterday's bits are cleared";
}

TEST_F(StoreTest, DayInTheFutureIsCleared) {
  const uint64_t future = today() + 40;
  write_all(plain_store(), store_image(future, '\xff'));
  DayFilter f = DayFilter::create(env_, plain_store(), guarded());
  ASSERT_TRUE(f.shared());
  EXPECT_EQ(f.test_and_set(3, kAbc), Probe::New);
  EXPECT_EQ(f.day(), today());
  const std::string bytes = read_all(plain_store());
  EXPECT_EQ(u64_at(bytes, 8), today());
  EXPECT_EQ(u64_at(bytes, kStoreHeaderBytes), 0U);
}

TEST_F(StoreTest, ALockHeldElsewhereGivesPrivateFilterWithinTheBound) {
  ASSERT_TRUE(DayFilter::create(env_, plain_store(), guarded()).shared());  // creates the store
  // flock locks belong to the open file: a second open holds the lock
  // against us exactly as another process would, for as long as we keep it.
  const int holder = ::open(plain_store().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  FaultEnv env;  // manual clock: sleeping advances it at once
  const int64_t slept_before = env.clock().slept_ns();
  LogLines logs;
  DayFilter f = DayFilter::create(env, plain_store(), guarded());
  const int64_t slept = env.clock().slept_ns() - slept_before;
  ::close(holder);
  EXPECT_FALSE(f.shared());
  EXPECT_TRUE(logs.has("hash-verdict dedup: private filter (store lock held by another process"))
      << logs.all();
  // The wait is the 2 s bound (a 10 s hold is not waited out), in 10 ms steps.
  EXPECT_GE(slept, 2'000'000'000);
  EXPECT_LE(slept, 2'010'000'000);
  // Once the holder lets go, the shared store opens again.
  EXPECT_TRUE(DayFilter::create(env, plain_store(), guarded()).shared());
}

TEST_F(StoreTest, TwoMappingsShareBits) {
  DayFilter a = DayFilter::create(env_, plain_store(), guarded());
  DayFilter b = DayFilter::create(env_, plain_store(), guarded());
  ASSERT_TRUE(a.shared());
  ASSERT_TRUE(b.shared());
  EXPECT_EQ(a.test_and_set(11, kAbc), Probe::New);
  EXPECT_EQ(b.test_and_set(11, kAbc), Probe::Seen);
  EXPECT_EQ(b.test_and_set(12, kAbc), Probe::New);
  EXPECT_EQ(a.test_and_set(12, kAbc), Probe::Seen);
}

TEST_F(StoreTest, AHashOneProcessRecordedIsSeenByAnother) {
  {
    DayFilter first = DayFilter::create(utils::sys::production_env(), plain_store(), guarded());
    ASSERT_TRUE(first.shared());
    ASSERT_EQ(first.test_and_set(label_hash("pcre:no_match"), kAbc), Probe::New);
  }
  // The second process opens the store afresh and tests the same pair;
  // its exit status carries the answer (0 seen, 1 new, 2 not shared).
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DayFilter second = DayFilter::create(utils::sys::production_env(), plain_store(), guarded());
    if (!second.shared()) ::_exit(2);
    const Probe p = second.test_and_set(label_hash("pcre:no_match"), kAbc);
    const Probe q = second.test_and_set(label_hash("pcre:other"), kAbc);
    ::_exit(p == Probe::Seen && q == Probe::New ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tarnwick::hash_verdicts
