/*
 * Exercises the resident's upkeep helpers: memory figures parsed from statm text, directories
 * created with an exact mode, malformed job files moved aside, file identities compared, and
 * removals of vanished files summed up per time window. The file tests work on real entries in a
 * temporary directory, and failing system calls come from a FaultEnv passed as the last argument.
 * A LogLines object has to exist before the call whose log lines it is to catch. The tracker is
 * handed its instants as arguments, so its windows pass without real waiting.
 */
#include "resident/housekeeping.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "main/test_env.hpp"
#include "resident/job_files.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tarnwick::testing::TempDir;
using testing::write_raw;

// In the saturating rows a sum or product stops at this value instead of wrapping round.
constexpr uint64_t kMaxU64 = UINT64_MAX;

// Both parsers read the same text by different rules, so each row carries a result for each. The
// resident size is the second field times the page size: 2500 * 4096 / 1024 = 10000 kB. The
// anonymous part takes the third field off first: (2500 - 500) * 4 = 8000 kB.
TEST(MemoryFigures, StatmText) {
  struct Case {
    std::string statm;
    uint64_t page;
    uint64_t vmrss_kb;
    uint64_t anon_kb;
  };
  // A missing or unreadable field gives 0, not an error, and a shared count above the resident one
  // gives 0 instead of wrapping. With its letters skipped, "10000 abc 500 1" has 500 as its second
  // number, hence 500 * 4 = 2000. The oversized count saturates before the division by 1024, while
  // the field parser gives 0 for it.
  const std::vector<Case> cases = {
      {"10000 2500 500 300 0 2000 0\n", 4096, 10000, 8000},
      {"10000 2500 500", 4096, 10000, 8000},
      {"10000 2500 3000 0 0 0 0\n", 4096, 10000, 0},  // shared above resident
      {"10000 2500 500\n", 65536, 160000, 128000},
      {"10000", 4096, 0, 0},
      {"10000 2500", 4096, 10000, 0},  // no shared field
      {"", 4096, 0, 0},
      // The byte scanner ignores letters; the field parser refuses them.
      {"10000 abc 500 1\n", 4096, 2000, 0},
      // The byte scanner ignores a tab, so the digits around it run together.
      {"10000\t2500 500\n", 4096, 2000, 8000},
      {"+10000 +2500 +500\n", 4096, 10000, 8000},
      {"1 99999999999999999999999 0\n", 4096, kMaxU64 / 1024, 0},
      {"1 2500 500\xff\n", 4096, 10000, 0},  // not UTF-8: no fields
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statm);
    EXPECT_EQ(vmrss_kb_from_statm(c.statm, c.page), c.vmrss_kb);
    EXPECT_EQ(anon_rss_kb_from_statm(c.statm, c.page), c.anon_kb);
  }
  // This process has a resident size, and its anonymous part is smaller.
  const uint64_t rss = read_vmrss_kb();
  EXPECT_GT(rss, 0u);
  // The two figures are read one after the other and memory may grow in between, so 1024 kB of
  // slack is allowed.
  EXPECT_LE(read_anon_rss_kb(), rss + 1024);
  EXPECT_EQ(page_size_bytes(), static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)));
}

// The rows fit the larger of half the threshold and the anonymous size plus 102400 kB, capped at
// the threshold. For 300000 that is 402400, above the half of 307200; for 600000 the sum of 702400
// is cut to 614400.
TEST(MemoryFigures, PressureFloor) {
  const std::vector<std::tuple<uint64_t, uint64_t, uint64_t>> cases = {
      {0, 614400, 307200},
      {300000, 614400, 402400},
      {600000, 614400, 614400},
      {0, 0, 0},
      {0, kMaxU64, kMaxU64 / 100},  // the product saturates
      {kMaxU64 - 5, kMaxU64, kMaxU64},
  };
  for (const auto& [anon, threshold, floor] : cases) {
    EXPECT_EQ(compute_pressure_floor_kb(anon, threshold), floor) << anon << " " << threshold;
  }
}

// Uses lstat, so a link would show its own mode and not its target's. The 07777 mask keeps the
// sticky bit, without which 01777 could not be told from 0777.
mode_t mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// The umask belongs to the whole process, so the old one must come back even when an ASSERT leaves
// the test early.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

// With umask 077, mkdir alone would turn 01777 into 01700. Getting the exact mode therefore takes
// a separate step after the creation.
TEST(SecureCreateDir, CreatesAndSetsModesUnderAnyUmask) {
  TempDir tmp;
  ScopedUmask mask(077);
  // The order matters: the first row makes "res" as a parent, so the last one meets an existing
  // directory and must still bring it to 0755.
  const std::vector<std::pair<std::string, mode_t>> cases = {
      {"res/in/upload-jobs", 01777}, {"res/in/notify-jobs", 0700}, {"res/out", 0700},
      {"res", 0755},  // exists by now
  };
  for (const auto& [rel, mode] : cases) {
    const fs::path p = tmp.path() / rel;
    auto made = secure_create_dir(p, mode);
    ASSERT_TRUE(made.has_value()) << rel << ": " << made.error().text();
    EXPECT_EQ(mode_of(p), mode) << rel;
  }
  // A second call on an existing directory resets a changed mode.
  ASSERT_EQ(::chmod((tmp.path() / "res/out").c_str(), 0777), 0);
  ASSERT_TRUE(secure_create_dir(tmp.path() / "res/out", 0700).has_value());
  EXPECT_EQ(mode_of(tmp.path() / "res/out"), 0700);
}

TEST(SecureCreateDir, RefusesLinksFilesAndOtherOwnersUntouched) {
  TempDir tmp;
  const fs::path target = tmp.dir("real");
  // 0750 differs from the requested 01777, so a mode change that followed the link would show on
  // the target.
  ASSERT_EQ(::chmod(target.c_str(), 0750), 0);
  const fs::path link = tmp.path() / "link";
  fs::create_directory_symlink(target, link);

  auto r = secure_create_dir(link, 01777);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().code(), EACCES);
  EXPECT_EQ(r.error().text(), link.string() + " is a symlink, refusing to proceed");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(mode_of(target), 0750);

  const fs::path file = write_raw(tmp.path() / "plain", "x");
  r = secure_create_dir(file, 0700);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().code(), ENOTDIR);

  // Here the plain file is a parent component and not the last one; the code is the same.
  r = secure_create_dir(file / "below", 0700);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().code(), ENOTDIR);
}

// The owner has to be checked before the mode is set. The directory starts at 0700 and would be
// left at 01777 if the refusal came after that step.
TEST(SecureCreateDir, RefusesAnotherOwnersDirectoryWithItsModeUnchanged) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a directory to another uid";
  TempDir tmp;
  const fs::path dir = tmp.dir("foreign");
  ASSERT_EQ(::chmod(dir.c_str(), 0700), 0);
  ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
  auto r = secure_create_dir(dir, 01777);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().code(), EACCES);
  EXPECT_EQ(r.error().text(), dir.string() + " owned by uid 65534, expected 0");
  EXPECT_EQ(mode_of(dir), 0700);
}

// True means that the job's name is gone from the directory, whether by rename or by removal.
// Which of the two happened shows only in the ".bad" entry and the log.
TEST(Quarantine, RenamesAsideOrRemovesTheEntryOnly) {
  TempDir tmp;
  const fs::path dir = tmp.dir("in/upload-jobs");
  test_support::LogLines logs;

  const fs::path job = write_raw(dir / "7.upload_job", "{");
  EXPECT_TRUE(quarantine_bad_job(job));
  EXPECT_FALSE(fs::exists(job));
  EXPECT_EQ(test_support::read_file(dir / "7.upload_job.bad"), "{");
  EXPECT_TRUE(logs.has("Quarantined malformed job file \"" + job.string() + "\" -> \"" +
                       job.string() + ".bad\""));

  // A link planted at the quarantine name: the job's entry goes, the link
  // and what it points to stay as they are.
  const fs::path victim = write_raw(tmp.path() / "victim", "precious");
  const fs::path job2 = write_raw(dir / "8.upload_job", "{");
  fs::create_symlink(victim, dir / "8.upload_job.bad");
  EXPECT_TRUE(quarantine_bad_job(job2));
  // symlink_status looks at the entry itself, so even a dangling link left at this name would
  // count as present.
  EXPECT_FALSE(fs::exists(fs::symlink_status(job2)));
  EXPECT_TRUE(fs::is_symlink(dir / "8.upload_job.bad"));
  EXPECT_EQ(fs::read_symlink(dir / "8.upload_job.bad"), victim);
  EXPECT_EQ(test_support::read_file(victim), "precious");
  // Error 17 is EEXIST: an occupied quarantine name makes the rename fail, where a plain rename
  // would have replaced the link without a word.
  EXPECT_TRUE(logs.has("Failed to rename \"" + job2.string() + "\" to \"" + job2.string() +
                       ".bad\": File exists (os error 17); falling back to remove"));

  // A job file that is itself a link: the link is moved, its target stays.
  const fs::path job3 = dir / "9.upload_job";
  fs::create_symlink(victim, job3);
  EXPECT_TRUE(quarantine_bad_job(job3));
  EXPECT_TRUE(fs::is_symlink(dir / "9.upload_job.bad"));
  EXPECT_EQ(test_support::read_file(victim), "precious");

  // Already gone counts as gone.
  EXPECT_TRUE(quarantine_bad_job(dir / "10.upload_job"));
}

TEST(Quarantine, FallsBackToRemovalAndReportsItsFailure) {
  TempDir tmp;
  const fs::path dir = tmp.dir("in/notify-jobs");
  test_support::LogLines logs;

  const fs::path job = write_raw(dir / "a.notify_job", "[");
  utils::sys::FaultEnv no_rename;
  // Only the rename fails, so the job is removed and no ".bad" entry appears.
  no_rename.fail(utils::sys::Call::Renameat2, EXDEV);
  EXPECT_TRUE(quarantine_bad_job(job, no_rename));
  EXPECT_FALSE(fs::exists(fs::symlink_status(job)));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "a.notify_job.bad")));

  const fs::path kept = write_raw(dir / "b.notify_job", "[");
  // With the rename and the removal both failing, the job stays and the result is false, so a
  // caller can't take the file for gone.
  utils::sys::FaultEnv stuck;
  stuck.fail(utils::sys::Call::Renameat2, EXDEV);
  stuck.fail(utils::sys::Call::Unlinkat, EACCES);
  EXPECT_FALSE(quarantine_bad_job(kept, stuck));
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_TRUE(logs.has("Failed to remove \"" + kept.string() + "\": Permission denied (os error 13)"));

  // The owner and mode steps of directory creation report their failures.
  utils::sys::FaultEnv no_chmod;
  no_chmod.fail(utils::sys::Call::Fchmod, EPERM);
  auto r = secure_create_dir(tmp.path() / "d", 0700, no_chmod);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().code(), EPERM);
  utils::sys::FaultEnv no_mkdir;
  no_mkdir.fail(utils::sys::Call::Mkdir, EROFS);
  r = secure_create_dir(tmp.path() / "e/f", 0700, no_mkdir);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().code(), EROFS);
}

TEST(FileIdentity, OfTheEntryItself) {
  TempDir tmp;
  const fs::path f = write_raw(tmp.path() / "a.upload_job", "x");
  const auto first = FileIdentity::of(f);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(FileIdentity::of(f), first);

  // The first entry is the access time, left alone by UTIME_OMIT; the second sets the modification
  // time to a value whose nanoseconds must survive.
  struct timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 123}};
  ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
  const auto touched = FileIdentity::of(f);
  ASSERT_TRUE(touched.has_value());
  // The inode is unchanged, so the times alone must be enough to tell a rewritten file from the
  // one seen before.
  EXPECT_NE(touched, first);
  EXPECT_EQ(touched->mtime_sec, 1'000'000'000);
  EXPECT_EQ(touched->mtime_nsec, 123);
  EXPECT_EQ(touched->inode, first->inode);

  const fs::path link = tmp.path() / "b.upload_job";
  fs::create_symlink(f, link);
  const auto of_link = FileIdentity::of(link);
  ASSERT_TRUE(of_link.has_value());
  // A link has an inode of its own; a different number shows that the link was examined and not
  // its target.
  EXPECT_NE(of_link->inode, first->inode);
  EXPECT_EQ(FileIdentity::of(tmp.path() / "missing"), std::nullopt);
}

// One tracker runs through most of the test, so each step builds on the window start and count
// left by the one before.
TEST(EnoentUnlinkTracker, SummarisesAlreadyRemovedFilesOncePerWindow) {
  test_support::LogLines logs;
  const auto t0 = EnoentUnlinkTracker::Instant(1000s);
  EnoentUnlinkTracker tracker(t0);
  const auto gone = OsError::from_errno(ENOENT);
  const std::string summary3 =
      "resident: 3 job files already removed by cleaner in the last 60s (WRK-54848)";

  log_job_unlink_failure("/r/1.upload_job", gone, tracker, t0 + 1s);
  log_job_unlink_failure("/r/2.upload_job", gone, tracker, t0 + 30s);
  log_job_unlink_failure("/r/3.upload_job", gone, tracker, t0 + 59s);
  EXPECT_EQ(tracker.count(), 3u);
  // One millisecond short of the window nothing is logged. The bound is inclusive: exactly 60 s is
  // enough.
  tracker.maybe_emit_summary(t0 + 59999ms);
  EXPECT_FALSE(logs.has("already removed"));

  tracker.maybe_emit_summary(t0 + 60s);
  EXPECT_EQ(logs.count(summary3), 1u);
  EXPECT_EQ(tracker.count(), 0u);
  EXPECT_EQ(tracker.window_start(), t0 + 60s);
  tracker.maybe_emit_summary(t0 + 200s);  // nothing counted: nothing logged
  EXPECT_EQ(logs.count("already removed"), 1u);
  // An empty window does not move the start. The removal at t0 + 130s below is thus measured from
  // t0 + 60s, which makes 70 s and closes the window.
  EXPECT_EQ(tracker.window_start(), t0 + 60s);

  // Any other failure is logged at once and not counted.
  log_job_unlink_failure("/r/4.upload_job", OsError::from_errno(EACCES), tracker, t0 + 61s);
  EXPECT_TRUE(logs.has("Failed to remove job file \"/r/4.upload_job\": Permission denied (os error 13)"));
  EXPECT_EQ(tracker.count(), 0u);

  // A not-found removal after a whole window logs at once; flush logs the rest.
  log_job_unlink_failure("/r/5.upload_job", gone, tracker, t0 + 130s);
  // The removal that closes the window is itself counted, hence 1 and not 0.
  EXPECT_TRUE(logs.has("resident: 1 job files already removed"));
  log_job_unlink_failure("/r/6.upload_job", gone, tracker, t0 + 131s);
  log_job_unlink_failure("/r/7.upload_job", gone, tracker, t0 + 132s);
  tracker.flush();
  EXPECT_TRUE(logs.has("resident: 2 job files already removed"));
  // flush leaves the window start where it was, and with nothing counted it logs nothing.
  EXPECT_EQ(tracker.window_start(), t0 + 130s);
  tracker.flush();
  EXPECT_EQ(logs.count("already removed"), 3u);

  // A clock before the window start counts as no time passed.
  EnoentUnlinkTracker early(t0);
  early.note_already_removed();
  // The distance of 120 s exceeds a window, but it lies backwards, so the removal stays counted
  // and unlogged.
  early.maybe_emit_summary(t0 - 120s);
  EXPECT_EQ(early.count(), 1u);
}

}  // namespace
}  // namespace tarnwick::resident
