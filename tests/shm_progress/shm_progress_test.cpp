// The shared-memory progress block, read back through a second attachment
// as the host product's agent would read it.
#include "shm_progress/shm_progress.hpp"

#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <optional>
#include <thread>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "scanner/shm_update.hpp"
#include "support/log_lines.hpp"
#include "utils/log.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::shm_progress {
namespace {

using Json = nlohmann::ordered_json;

// A key no segment uses yet. The test programs run side by side, so each
// process draws from its own range of 256 keys (process ids are below 2^22),
// and no other test process can take a key this one has let go of.
int32_t fresh_key() {
  static const int32_t base = 0x4000'0000 + static_cast<int32_t>((getpid() & 0x3f'ffff) << 8);
  static int32_t next = 0;
  for (;;) {
    const int32_t key = base + (next++ & 0xff);
    if (shmget(key, 0, 0) < 0 && errno == ENOENT) return key;
  }
}

// A segment made by the test (the watcher's side), removed at the end.
struct Segment {
  int32_t key = fresh_key();
  int id = -1;
  explicit Segment(size_t size, int mode = 0600) { id = shmget(key, size, IPC_CREAT | IPC_EXCL | mode); }
  ~Segment() {
    if (id >= 0) shmctl(id, IPC_RMID, nullptr);
  }
};

// The text in a segment, up to its first zero byte; also checks that every
// byte after the text, up to the write counter, is zero.
std::string read_block(int32_t key) {
  const int id = shmget(key, 0, 0);
  if (id < 0) return "<no segment>";
  const auto* p = static_cast<const char*>(shmat(id, nullptr, SHM_RDONLY));
  if (p == reinterpret_cast<const char*>(-1)) return "<no attach>";
  const size_t len = strnlen(p, kSequenceOffset);
  std::string text(p, len);
  for (size_t i = len; i < kSequenceOffset; ++i) {
    if (p[i] != 0) {
      text = "<non-zero tail>";
      break;
    }
  }
  shmdt(p);
  return text;
}

std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> out;
  for (const auto& [k, v] : j.items()) out.push_back(k);
  return out;
}

class ShmBlock : public ::testing::Test {
 protected:
  void SetUp() override { utils::log::init("info", false); }
};

TEST_F(ShmBlock, StagesInDeclaredOrder) {
  const int32_t key = fresh_key();
  auto made = ShmProgress::create(key, true);
  ASSERT_TRUE(made) << made.error().message();
  auto& block = **made;
  const std::vector<std::string> order = {"self",       "started",     "updated",      "progress",
                                          "time_elapsed", "time_left", "files_left",   "files_total",
                                          "current_file", "stage",     "list_speed",   "scan_speed"};
  Json j = Json::parse(read_block(key));
  EXPECT_EQ(keys_of(j), order);
  EXPECT_EQ(j["stage"], "start");
  EXPECT_TRUE(j["list_speed"].is_null());
  EXPECT_TRUE(j["scan_speed"].is_null());
  EXPECT_FALSE(j["self"].get<std::string>().empty());

  block.set_stage(kStageListing);
  block.update_list(10, "/home/u/a.php");
  j = Json::parse(read_block(key));
  EXPECT_EQ(keys_of(j), order);
  EXPECT_EQ(j["stage"], "list");
  EXPECT_EQ(j["files_total"], 10);
  EXPECT_EQ(j["current_file"], "/home/u/a.php");
  EXPECT_TRUE(j["list_speed"].is_number_float());

  block.reset_scan_timer();
  block.set_stage(kStageScanning);
  block.set_files_total(4);
  j = Json::parse(read_block(key));
  EXPECT_EQ(j["files_left"], 4);
  block.update_scan("/home/u/b.php", 1, 4);
  j = Json::parse(read_block(key));
  EXPECT_EQ(j["stage"], "scan");
  EXPECT_EQ(j["files_left"], 3);
  EXPECT_EQ(j["progress"], 25.0);
  EXPECT_TRUE(j["scan_speed"].is_number_float());
  // No total keeps the percentage; nothing done keeps the speed.
  const double speed = j["scan_speed"];
  block.update_scan("/home/u/c.php", 0, 0);
  j = Json::parse(read_block(key));
  EXPECT_EQ(j["progress"], 25.0);
  EXPECT_EQ(j["scan_speed"], speed);
  EXPECT_EQ(j["current_file"], "/home/u/c.php");

  block.done();
  j = Json::parse(read_block(key));
  EXPECT_EQ(keys_of(j), order);
  EXPECT_EQ(j["stage"], "done");
  EXPECT_EQ(j["progress"], 100.0);
  EXPECT_EQ(j["files_left"], 0);
  EXPECT_EQ(j["time_left"], 0);
  EXPECT_TRUE(j["progress"].is_number_float());
}

TEST_F(ShmBlock, LongNamesAreShortenedOnACharacter) {
  std::string wide;
  for (int i = 0; i < 3000; ++i) wide += "\xc3\xa9";
  struct Case {
    std::string name;
    const char* what;
  };
  const std::vector<Case> cases = {
      {std::string(6000, 'a'), "ascii"},
      {wide, "two-byte characters"},
      {"\xe2\x82\xac" + std::string(5000, 'b'), "one wide character then ascii"},
  };
  for (const auto& c : cases) {
    test_support::LogLines logs;
    const int32_t key = fresh_key();
    auto made = ShmProgress::create(key, true);
    ASSERT_TRUE(made) << made.error().message();
    (*made)->update_scan(c.name, 1, 2);
    const std::string text = read_block(key);
    ASSERT_LE(text.size(), kMaxText) << c.what;
    Json j;
    ASSERT_NO_THROW(j = Json::parse(text)) << c.what;  // also rejects a split character
    const std::string shown = j["current_file"];
    ASSERT_GE(shown.size(), 3U) << c.what;
    EXPECT_EQ(shown.substr(shown.size() - 3), "...") << c.what;
    EXPECT_EQ(c.name.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << c.what;
    EXPECT_EQ((*made)->data().current_file, c.name) << c.what;  // the record keeps it whole
    EXPECT_EQ(logs.count("Progress JSON too large ("), 1U) << c.what << logs.all();
    EXPECT_EQ(logs.count("BUG: Truncated JSON"), 0U) << c.what;
  }
}

TEST_F(ShmBlock, NameThatEscapesToManyTimesItsLengthStillFits) {
  const int32_t key = fresh_key();
  auto made = ShmProgress::create(key, true);
  ASSERT_TRUE(made);
  (*made)->update_scan(std::string(2000, '\x01'), 1, 2);
  const std::string text = read_block(key);
  ASSERT_LE(text.size(), kMaxText);
  EXPECT_NO_THROW((void)Json::parse(text));
}

TEST_F(ShmBlock, AttachErrors) {
  Segment small(4096);
  ASSERT_GE(small.id, 0);
  auto r = ShmProgress::create(small.key, false);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message(), "shared memory segment too small: 4096 bytes (need 5000 bytes)");

  Segment taken(kBlockSize);
  ASSERT_GE(taken.id, 0);
  r = ShmProgress::create(taken.key, true);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message(), "shmget(create) failed: File exists (os error 17)");

  r = ShmProgress::create(fresh_key(), false);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message().rfind("shmget(attach) failed: ", 0), 0U);
}

// A failing system call while the block is made or attached is the
// caller's error, with the call named; a segment the creating side made but
// could not attach is removed again, so the key is free for the next try.
TEST_F(ShmBlock, SystemCallFaultsAreErrorsAndLeaveNoSegment) {
  using utils::sys::Call;
  struct Case {
    Call call;
    bool create;
    std::string message;
  } cases[] = {
      {Call::Shmget, true, "shmget(create) failed: Permission denied (os error 13)"},
      {Call::Shmat, true, "shmat failed: Permission denied (os error 13)"},
      {Call::Shmctl, false, "shmctl(IPC_STAT) failed: Permission denied (os error 13)"},
      {Call::Shmat, false, "shmat failed: Permission denied (os error 13)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::optional<Segment> existing;
    int32_t key = fresh_key();
    if (!c.create) {
      existing.emplace(kBlockSize);
      ASSERT_GE(existing->id, 0);
      key = existing->key;
    }
    utils::sys::FaultEnv env;
    env.fail(c.call, EACCES, 1);
    auto r = ShmProgress::create(key, c.create, env);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message(), c.message);
    if (c.create) {
      EXPECT_LT(shmget(key, 0, 0), 0) << "a segment was left behind";
      auto again = ShmProgress::create(key, true);
      ASSERT_TRUE(again) << again.error().message();
    }
  }
}

TEST_F(ShmBlock, OnlySegmentsOfThisUserOrRootAndNotWorldWritable) {
  if (geteuid() != 0) GTEST_SKIP() << "handing a segment to another user needs root";
  struct Case {
    uid_t owner;
    int mode;
    bool used;
  };
  const std::vector<Case> cases = {
      {0, 0600, true},
      {0, 0644, true},
      {0, 0666, false},
      {0, 0602, false},
      {12345, 0600, false},
  };
  for (const auto& c : cases) {
    Segment seg(kBlockSize, 0600);
    ASSERT_GE(seg.id, 0);
    shmid_ds ds{};
    ASSERT_EQ(shmctl(seg.id, IPC_STAT, &ds), 0);
    ds.shm_perm.uid = c.owner;
    ds.shm_perm.mode = static_cast<unsigned short>(c.mode);
    ASSERT_EQ(shmctl(seg.id, IPC_SET, &ds), 0);
    auto r = ShmProgress::create(seg.key, false);
    EXPECT_EQ(r.has_value(), c.used) << c.owner << " " << std::oct << c.mode;
    if (!r) {
      EXPECT_NE(r.error().message().find("not trusted"), std::string::npos);
      EXPECT_EQ(read_block(seg.key), "");  // nothing was written into it
    } else {
      EXPECT_NE(read_block(seg.key).find(R"("stage":"start")"), std::string::npos);
    }
  }
}

TEST_F(ShmBlock, OnlyTheCreatingHandleRemovesItsSegment) {
  Segment seg(kBlockSize);
  ASSERT_GE(seg.id, 0);
  {
    auto attached = ShmProgress::create(seg.key, false);
    ASSERT_TRUE(attached) << attached.error().message();
  }
  EXPECT_EQ(shmget(seg.key, 0, 0), seg.id);

  const int32_t key = fresh_key();
  int created_id = -1;
  {
    auto created = ShmProgress::create(key, true);
    ASSERT_TRUE(created);
    created_id = shmget(key, 0, 0);
    ASSERT_GE(created_id, 0);
  }
  shmid_ds ds{};
  EXPECT_LT(shmctl(created_id, IPC_STAT, &ds), 0) << "the created segment was left behind";
  EXPECT_LT(shmget(key, 0, 0), 0);
}

TEST_F(ShmBlock, PoisonedMutexSkipsLaterUpdates) {
  const int32_t key = fresh_key();
  auto made = ShmProgress::create(key, true);
  ASSERT_TRUE(made);
  auto guarded = std::make_shared<scanner::config::GuardedShmProgress>();
  guarded->block = *made;
  scanner::update_shm_progress(guarded, "/one", 1, 3);
  EXPECT_NE(read_block(key).find(R"("current_file":"/one")"), std::string::npos);
  try {
    std::lock_guard lock(guarded->mutex);
    throw std::runtime_error("worker failed mid-update");
  } catch (const std::exception&) {
  }
  scanner::update_shm_progress(guarded, "/two", 2, 3);
  EXPECT_NE(read_block(key).find(R"("current_file":"/one")"), std::string::npos);
  scanner::update_shm_progress(nullptr, "/three", 3, 3);  // no block: nothing to do
}

// A reader copying the block while the scan rewrites it used to see the
// zero fill or a mix of two texts. With names of very different lengths
// written one after the other, any such mix is invalid JSON.
TEST_F(ShmBlock, ConcurrentReadersNeverSeeAHalfWrittenBlock) {
  const int32_t key = fresh_key();
  auto made = ShmProgress::create(key, true);
  ASSERT_TRUE(made);
  auto guarded = std::make_shared<scanner::config::GuardedShmProgress>();
  guarded->block = *made;
  const int id = shmget(key, 0, 0);
  const void* view = shmat(id, nullptr, SHM_RDONLY);
  ASSERT_NE(view, reinterpret_cast<const void*>(-1));

  std::atomic<bool> stop{false};
  std::thread writer([&] {
    const std::string names[] = {"/a", "/home/u/" + std::string(3000, 'x') + ".php",
                                 "/home/u/\"quoted\"\n" + std::string(700, 'y')};
    for (uint64_t done = 1; !stop.load(std::memory_order_relaxed); ++done) {
      scanner::update_shm_progress(guarded, names[done % 3], done, 1'000'000'000);
    }
  });
  constexpr int kReads = 100'000;
  int taken = 0, invalid = 0;
  for (int i = 0; i < kReads; ++i) {
    const auto text = read_block_text(view);
    if (!text) continue;  // every attempt met a write: nothing taken
    ++taken;
    if (!Json::accept(*text)) ++invalid;
  }
  stop = true;
  writer.join();
  shmdt(view);
  EXPECT_EQ(invalid, 0) << "of " << taken << " reads taken";
  EXPECT_GT(taken, 0);
}

TEST_F(ShmBlock, UpdateWhileAnotherWriteHoldsTheBlockIsSkipped) {
  const int32_t key = fresh_key();
  auto made = ShmProgress::create(key, true);
  ASSERT_TRUE(made);
  auto guarded = std::make_shared<scanner::config::GuardedShmProgress>();
  guarded->block = *made;
  scanner::update_shm_progress(guarded, "/one", 1, 3);
  {
    std::lock_guard busy(guarded->mutex);
    // Waiting here would never end: the lock is held until the thread is joined.
    std::thread file_done([&] { scanner::update_shm_progress(guarded, "/two", 2, 3); });
    file_done.join();
  }
  EXPECT_NE(read_block(key).find(R"("current_file":"/one")"), std::string::npos);
  scanner::update_shm_progress(guarded, "/three", 3, 3);
  EXPECT_NE(read_block(key).find(R"("current_file":"/three")"), std::string::npos);
}

TEST_F(ShmBlock, TextIsWhatTheJsonLibraryWrites) {
  // The record is written without the JSON library; its text must be the
  // library's own, escapes and number forms included.
  ProgressData d;
  d.self = "/opt/tarnwick/tarnwick";
  d.started = 1766830000.25;
  d.updated = 1766830012.0;
  d.progress = 33.333333333333336;
  d.time_elapsed = 12;
  d.time_left = 18446744073709551615ull;
  d.files_left = 2;
  d.files_total = 3;
  d.current_file = "/h/\"q\"\\\t\x01\x7f caf\xc3\xa9.php";
  d.stage = ProgressStage::Scan;
  d.list_speed = std::numeric_limits<double>::infinity();
  d.scan_speed = 1e-7;
  Json j;
  j["self"] = d.self;
  j["started"] = d.started;
  j["updated"] = d.updated;
  j["progress"] = d.progress;
  j["time_elapsed"] = d.time_elapsed;
  j["time_left"] = d.time_left;
  j["files_left"] = d.files_left;
  j["files_total"] = d.files_total;
  j["current_file"] = d.current_file;
  j["stage"] = "scan";
  j["list_speed"] = nullptr;
  j["scan_speed"] = *d.scan_speed;
  EXPECT_EQ(*d.to_json(), j.dump());
  d.scan_speed.reset();
  d.progress = 100.0;
  j["scan_speed"] = nullptr;
  j["progress"] = 100.0;
  EXPECT_EQ(*d.to_json(), j.dump());
}

}  // namespace
}  // namespace tarnwick::shm_progress
