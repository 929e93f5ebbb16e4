// One scan's use of the store over real files: the check's fast path, size
// skip and hashing, recording with its withheld cases, carrying records
// over, and the summary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>

#include "main/test_env.hpp"
#include "rapidscan/rapidscan.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "utils/digest.hpp"

namespace tarnwick::rapidscan {
namespace {

namespace fs = std::filesystem;

// What the scan's file gate hands the store: the file opened read-only and
// non-blocking, kept open while the check runs.
RapidAccountScan::OpenForHash open_path(const std::string& path) {
  // The callable and its copies share this one owner, so the descriptor stays open after the call
  // returns and until the last copy is gone. The int handed out is only borrowed; its receiver
  // must not close it.
  auto fd = std::make_shared<utils::UniqueFd>();
  return [path, fd]() -> utils::Result<int> {
    // O_NONBLOCK keeps the open of a FIFO without a writer from hanging the scan, and O_CLOEXEC
    // keeps the descriptor out of programs started by exec.
    fd->reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd->valid()) return utils::fail("cannot open " + path);
    return fd->get();
  };
}
using testing::TempDir;

// db is built from tmp, so tmp must stay declared first. The store directory is only named here,
// not created, so open meets a missing directory unless a test makes one.
struct Fixture {
  TempDir tmp;
  fs::path db;
  Fixture() : db(tmp.path() / "db") {}

  // The default cap of 1 << 20 is 1048576 bytes, far above the contents written here, so the size
  // limit matters only where a test passes its own cap. Cutoff and frequency keep their defaults.
  RapidScanConfig config(RescanMode mode = RescanMode::None, uint64_t cap = 1 << 20) const {
    RapidScanConfig c;
    c.db_path = db;
    c.hash_cap = cap;
    c.mode = mode;
    return c;
  }
};

struct stat stat_of(const fs::path& p) {
  // Zeroed first, because a failed stat is only a non-fatal expectation and the struct is returned
  // all the same.
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0);
  return st;
}

// The later of the two times counts, in whole seconds. A modification time can be set back by
// hand, but doing so moves the change time forward, so the maximum still shows that the file was
// touched.
int64_t updated_of(const fs::path& p) {
  const struct stat st = stat_of(p);
  return std::max<int64_t>(st.st_mtim.tv_sec, st.st_ctim.tv_sec);
}

Sha256 sha_of(const std::string& content) {
  utils::MemorySource src(content);
  // The content's own length is passed as the limit, so the whole string is digested.
  return utils::stream_sha256(src, content.size())->digest;
}

TEST(RapidAccountScan, NewFileIsHashedAndRescanned) {
  Fixture f;
  const fs::path file = f.tmp.file("www/a.php", "<?php echo 1;");
  auto scan = RapidAccountScan::open(f.config());
  ASSERT_TRUE(scan) << scan.error().message();
  auto out = scan->check_file_with_meta_memo(file.native(), stat_of(file).st_ino, updated_of(file),
                                             fs::file_size(file), open_path(file.native()));
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->needs_scan);
  EXPECT_FALSE(out->cached);
  ASSERT_TRUE(out->content_hash);
  EXPECT_EQ(out->content_hash->sha256, sha_of("<?php echo 1;"));
  // The text "<?php echo 1;" is 13 bytes long, so the count shows that the whole file was read.
  EXPECT_EQ(out->content_hash->bytes_hashed, 13u);
  // Here at() also serves as a check: a reason that was not counted has no entry, and the lookup
  // throws.
  EXPECT_EQ(scan->action_stats().reasons.at(ActionReason::NoCachedRecord), 1u);
}

// Scans `file` once, records it with `verdict` at `scanned_ts`, finishes,
// and opens the next scan.
RapidAccountScan second_scan(const Fixture& f, const fs::path& file, Verdict verdict,
                             int64_t scanned_ts, const std::string& content,
                             RescanMode mode = RescanMode::None) {
  {
    auto first = RapidAccountScan::open(f.config(mode));
    EXPECT_TRUE(first);
    auto written = first->record_result(file.native(), scanned_ts, verdict, sha_of(content),
                                        "SIG", "snippet");
    // The outer result tells of an error and the inner bool whether the record was kept; a
    // withheld record is a success holding false, so both are tested.
    EXPECT_TRUE(written && *written);
    // Finishing comes before the next open, which is to find this record; the block then destroys
    // the first scan before the store is opened again.
    EXPECT_TRUE(first->finish());
  }
  return std::move(*RapidAccountScan::open(f.config(mode)));
}

TEST(RapidAccountScan, UnchangedFileTakesTheFastPathWithoutReading) {
  Fixture f;
  const std::string content = "<?php echo 2;";
  const fs::path file = f.tmp.file("www/b.php", content);
  const int64_t updated = updated_of(file);
  // Recorded five seconds after the last change, so the record is strictly later than the file and
  // can be trusted without hashing.
  auto scan = second_scan(f, file, Verdict::RX_GOOD, updated + 5, content);
  const auto inode = stat_of(file).st_ino;
  // Inode and change time are taken while the file still exists, since stat would fail after the
  // removal below. Together with the size they are all the check needs on the fast path.
  const int64_t now_updated = updated_of(file);
  // Gone now: a check that tried to read it would fail.
  fs::remove(file);
  auto out = scan.check_file_with_meta_memo(file.native(), inode, now_updated, content.size(),
                                            open_path(file.native()));
  ASSERT_TRUE(out) << out.error().message();
  EXPECT_FALSE(out->needs_scan);
  // An absent hash means the content was not read, so callers cannot count on having one when the
  // file is skipped.
  EXPECT_FALSE(out->content_hash);
  ASSERT_TRUE(out->cached);
  EXPECT_EQ(out->cached->scanned_ts, updated + 5);
  EXPECT_EQ(scan.action_stats().skip, 1u);
}

TEST(RapidAccountScan, RewriteInTheSecondOfTheReadIsFoundByHashing) {
  // A clean file read for hashing, then overwritten by a dropper of the
  // same size within that second: whole-second times cannot tell which
  // came first, so only a record read strictly later than the change is
  // trusted without hashing.
  struct Case {
    int64_t read_after_change;  // seconds between the change and the read
    bool hashed;
    bool needs_scan;
  };
  for (const Case c : {Case{0, true, true}, Case{1, false, false}}) {
    Fixture f;
    const std::string clean(102, 'c');
    // The code part is 25 bytes and is padded with 77 spaces to 102, the size of the clean
    // content, so the size cannot give the change away.
    const std::string dropper = "<?php system($_GET['c']);" + std::string(102 - 25, ' ');
    ASSERT_EQ(dropper.size(), clean.size());
    const fs::path file = f.tmp.file("www/same.php", dropper);
    const int64_t changed = updated_of(file);
    // Only the dropper is ever on disk; the earlier clean read is played by recording the clean
    // hash for this path. With offset 0 the record is as old as the change and the hash is taken,
    // which differs. With offset 1 the record is strictly later and is believed without a look at
    // the content.
    auto scan = second_scan(f, file, Verdict::RX_GOOD, changed + c.read_after_change, clean);
    auto out = scan.check_file_with_meta_memo(file.native(), stat_of(file).st_ino, changed,
                                              dropper.size(), open_path(file.native()));
    ASSERT_TRUE(out) << out.error().message();
    EXPECT_EQ(out->content_hash.has_value(), c.hashed) << c.read_after_change;
    EXPECT_EQ(out->needs_scan, c.needs_scan) << c.read_after_change;
    if (c.hashed) EXPECT_EQ(scan.action_stats().reasons.at(ActionReason::ContentChanged), 1u);
  }
}

TEST(RapidAccountScan, HashesTheDescriptorItIsHandedNeverThePath) {
  Fixture f;
  const fs::path file = f.tmp.file("www/named.php", "<?php echo 'at the path';");
  const std::string opened_content = "<?php echo 'what the gate opened';";
  const fs::path opened = f.tmp.file("www/opened.php", opened_content);
  auto scan = RapidAccountScan::open(f.config());
  ASSERT_TRUE(scan);
  int opens = 0;
  // Wraps the opener to count calls. The file it opens differs from the path given to the check,
  // so the digest reveals which of the two was read.
  const RapidAccountScan::OpenForHash counted = [&, inner = open_path(opened.native())] {
    ++opens;
    return inner();
  };
  // Inode, time and size all describe the file at the path. Its 25 bytes are fewer than the 34 of
  // the opened file, yet the digest below covers all 34, so the size passed in does not bound the
  // read.
  auto out = scan->check_file_with_meta_memo(file.native(), stat_of(file).st_ino, updated_of(file),
                                             fs::file_size(file), counted);
  ASSERT_TRUE(out) << out.error().message();
  ASSERT_TRUE(out->content_hash);
  EXPECT_EQ(out->content_hash->sha256, sha_of(opened_content));
  EXPECT_EQ(opens, 1);
  // A failed open fails the check.
  const RapidAccountScan::OpenForHash refused = [] {
    // The failure is wrapped explicitly because the lambda has to return a Result<int>, not the
    // bare error that fail gives.
    return utils::Result<int>(utils::fail("refused"));
  };
  // The refusal comes back as an error and not as an answer that the file needs scanning, so the
  // caller can tell the two apart.
  EXPECT_FALSE(scan->check_file_with_meta_memo(file.native(), stat_of(file).st_ino,
                                               updated_of(file), fs::file_size(file), refused));
}

TEST(RapidAccountScan, UnknownChangeTimeAlwaysHashes) {
  Fixture f;
  const std::string content = "<?php echo 3;";
  const fs::path file = f.tmp.file("www/c.php", content);
  // The record is five seconds newer than the file, so with a known change time this file would
  // take the fast path.
  auto scan = second_scan(f, file, Verdict::RX_GOOD, updated_of(file) + 5, content);
  // Changed content behind an unknown change time: only hashing finds it.
  test_support::write_file(file, "<?php evil();");
  // A change time of 0 stands for unknown. Compared as a plain time it would be older than the
  // record and the fast path would accept it. Old and new content are both 13 bytes, so the size
  // gives no hint either.
  auto out = scan.check_file_with_meta_memo(file.native(), stat_of(file).st_ino, 0,
                                            fs::file_size(file), open_path(file.native()));
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->needs_scan);
  ASSERT_TRUE(out->content_hash);
  EXPECT_EQ(scan.action_stats().reasons.at(ActionReason::ContentChanged), 1u);
}

TEST(RapidAccountScan, FilesOverTheCapAreNeverHashed) {
  Fixture f;
  const fs::path file = f.tmp.file("www/big.php", std::string(100, 'x'));
  // The cap is one byte below the size of the file: 100 bytes against 99.
  auto scan = RapidAccountScan::open(f.config(RescanMode::None, 99));
  ASSERT_TRUE(scan);
  test_support::LogLines logs;
  // The size passed in is already over the cap, so the check answers before any hashing. The file
  // must still be scanned, only without a content hash.
  auto out = scan->check_file_with_meta_memo(file.native(), stat_of(file).st_ino, 1, 100,
                                             open_path(file.native()));
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->needs_scan);
  EXPECT_FALSE(out->content_hash);
  EXPECT_TRUE(logs.has("size-skip, no hash"));
  EXPECT_EQ(scan->action_stats().rescan, 0u);  // not counted

  // Reported small at discovery but grown past the cap when hashed.
  auto grown = scan->check_file_with_meta_memo(file.native(), stat_of(file).st_ino, 1, 50,
                                               open_path(file.native()));
  ASSERT_TRUE(grown);
  EXPECT_TRUE(grown->needs_scan);
  EXPECT_FALSE(grown->content_hash);
  EXPECT_TRUE(logs.has("grew past cap during hash"));
}

TEST(RapidAccountScan, CheckOfAFileThatCannotBeReadFails) {
  Fixture f;
  auto scan = RapidAccountScan::open(f.config());
  ASSERT_TRUE(scan);
  // Here the open itself fails, as nothing exists at the path.
  EXPECT_FALSE(scan->check_file_with_meta_memo((f.tmp.path() / "gone.php").native(), 1, 1, 10,
                                               open_path((f.tmp.path() / "gone.php").native())));
  const fs::path dir = f.tmp.dir("www/adir");
  // A directory can be opened read-only, so this failure comes later, when reading from the
  // descriptor is refused.
  EXPECT_FALSE(scan->check_file_with_meta_memo(dir.native(), stat_of(dir).st_ino, 1, 10,
                                               open_path(dir.native())));
}

TEST(RapidAccountScan, RecordWithheldWhenTheFileChangedOrVanished) {
  Fixture f;
  const fs::path file = f.tmp.file("www/d.php", "x");
  auto scan = RapidAccountScan::open(f.config());
  ASSERT_TRUE(scan);
  const int64_t updated = updated_of(file);
  // Read one second before the last change, so the verdict may belong to older content and the
  // record is withheld.
  auto before = scan->record_result(file.native(), updated - 1, Verdict::RX_GOOD, {}, "", "");
  ASSERT_TRUE(before);
  EXPECT_FALSE(*before);
  // A read in the same second as the change is still recorded. That is harmless to the next scan,
  // because its check hashes the file unless the record is strictly later.
  auto at = scan->record_result(file.native(), updated, Verdict::RX_GOOD, {}, "", "");
  ASSERT_TRUE(at);
  EXPECT_TRUE(*at);
  auto gone =
      scan->record_result((f.tmp.path() / "nope").native(), updated, Verdict::RX_GOOD, {}, "", "");
  ASSERT_TRUE(gone);
  EXPECT_FALSE(*gone);
  auto summary = scan->finish();
  ASSERT_TRUE(summary);
  // The changed file and the vanished one both count as withheld. Neither is an error, and only
  // the record made at the change time was written.
  EXPECT_EQ(summary->withheld, 2u);
  EXPECT_EQ(summary->writes, 1u);
}

TEST(RapidAccountScan, PreservedRecordKeepsItsScanTimeIntoTheNextGeneration) {
  Fixture f;
  const std::string content = "<?php echo 4;";
  const fs::path file = f.tmp.file("www/e.php", content);
  const int64_t scanned = updated_of(file) + 3;
  {
    auto scan = second_scan(f, file, Verdict::RX_GOOD, scanned, content);
    auto out = scan.check_file_with_meta_memo(file.native(), stat_of(file).st_ino, updated_of(file),
                                              content.size(), open_path(file.native()));
    ASSERT_TRUE(out && out->cached);
    // The cached record is handed back as it was, with the time of the real read. Stamping it with
    // the time of the carry-over would claim a read that did not happen.
    ASSERT_TRUE(scan.preserve_cached(file.native(), *out->cached));
    auto summary = scan.finish();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->skipped, 1u);
    EXPECT_EQ(summary->hits, 1u);
    EXPECT_EQ(summary->writes, 1u);
  }
  auto third = RapidAccountScan::open(f.config());
  ASSERT_TRUE(third);
  auto out = third->check_file_with_meta_memo(file.native(), stat_of(file).st_ino, updated_of(file),
                                              content.size(), open_path(file.native()));
  ASSERT_TRUE(out && out->cached);
  EXPECT_EQ(out->cached->scanned_ts, scanned);
  EXPECT_EQ(out->cached->signature_str(), "SIG");
  EXPECT_FALSE(out->needs_scan);
  // Not preserved this time: the generation after it no longer knows it.
  ASSERT_TRUE(third->finish());
  // A generation holds only what its own scan recorded or preserved. The third scan checked the
  // file but did neither, so looking a record up does not keep it.
  auto fourth = RapidAccountScan::open(f.config());
  ASSERT_TRUE(fourth);
  auto none =
      fourth->check_file_with_meta_memo(file.native(), stat_of(file).st_ino, updated_of(file),
                                        content.size(), open_path(file.native()));
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->cached);
}

TEST(RapidAccountScan, PreservesAndRecordsReachTheNextGenerationAndEveryFailureIsReported) {
  // Preserved records are put a little later than they are handed over;
  // none may be lost, every file that vanished before its record was
  // carried over is reported once (returned by a later call or logged),
  // and a record put after them still lands.
  Fixture f;
  const int n = 60;
  std::vector<fs::path> files;
  std::vector<std::string> contents;
  for (int i = 0; i < n; ++i) {
    contents.push_back("<?php echo " + std::to_string(i) + ";");
    files.push_back(f.tmp.file("www/p" + std::to_string(i) + ".php", contents.back()));
  }
  const fs::path scanned_file = f.tmp.file("www/scanned.php", "<?php echo 'x';");
  // One stamp serves all files, though they are written one after another; the five seconds leave
  // room for files made after the first to be older than it still.
  const int64_t stamp = updated_of(files[0]) + 5;
  {
    auto first = RapidAccountScan::open(f.config());
    ASSERT_TRUE(first);
    for (int i = 0; i < n; ++i) {
      auto written = first->record_result(files[i].native(), stamp, Verdict::RX_GOOD,
                                          sha_of(contents[i]), "", "");
      ASSERT_TRUE(written && *written);
    }
    ASSERT_TRUE(first->finish());
  }
  test_support::LogLines logs;
  size_t returned_failures = 0;
  {
    auto scan = RapidAccountScan::open(f.config());
    ASSERT_TRUE(scan);
    for (int i = 0; i < n; ++i) {
      auto out = scan->check_file_with_meta_memo(files[i].native(), stat_of(files[i]).st_ino,
                                                 updated_of(files[i]), contents[i].size(),
                                                 open_path(files[i].native()));
      ASSERT_TRUE(out && out->cached && !out->needs_scan) << i;
      // Removed after the check but before the carry-over, so the preserve below is what meets the
      // missing file.
      if (i % 7 == 3) fs::remove(files[i]);
      // A failure returned here may belong to an earlier file, so the test compares only totals
      // and does not tie a failure to its index.
      if (!scan->preserve_cached(files[i].native(), *out->cached)) ++returned_failures;
      if (i == n / 2) {
        // This record goes in at i = 30, amid the preserves, to show that a direct write and the
        // delayed puts do not displace each other.
        auto written = scan->record_result(scanned_file.native(), updated_of(scanned_file) + 1,
                                           Verdict::RX_GOOD, sha_of("<?php echo 'x';"), "", "");
        ASSERT_TRUE(written && *written);
      }
    }
    auto summary = scan->finish();
    ASSERT_TRUE(summary);
    size_t vanished = 0;
    for (int i = 0; i < n; ++i) vanished += i % 7 == 3 ? 1 : 0;
    // The indexes 3, 10, 17 and so on up to 59 make 9 vanished files, so 60 - 9 + 1 = 52 records
    // are written, the last one being the scanned file.
    EXPECT_EQ(summary->writes, n - vanished + 1);
    EXPECT_EQ(returned_failures + logs.count("Failed to preserve cached record"), vanished);
  }
  auto next = RapidAccountScan::open(f.config());
  ASSERT_TRUE(next);
  for (int i = 0; i < n; ++i) {
    if (i % 7 == 3) continue;
    auto out = next->check_file_with_meta_memo(files[i].native(), stat_of(files[i]).st_ino,
                                               updated_of(files[i]), contents[i].size(),
                                               open_path(files[i].native()));
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->cached) << i;
  }
  auto out = next->check_file_with_meta_memo(scanned_file.native(), stat_of(scanned_file).st_ino,
                                             updated_of(scanned_file), 15,
                                             open_path(scanned_file.native()));
  ASSERT_TRUE(out);
  ASSERT_TRUE(out->cached);
  // Far more preserves than are ever read ahead: the scan thread takes the
  // read ones as it goes and never waits on itself. The puts keep the order
  // of the preserves, so the last record of the file is the one stored.
  const int many = 10000;
  RapidScanRecord record = *out->cached;
  const int64_t base = record.scanned_ts;
  for (int i = 0; i < many; ++i) {
    record.scanned_ts = base + i;
    ASSERT_TRUE(next->preserve_cached(scanned_file.native(), record));
  }
  auto summary = next->finish();
  ASSERT_TRUE(summary);
  // Writes counts puts, not distinct records: all 10000 go to the same file and only one record
  // remains.
  EXPECT_EQ(summary->writes, static_cast<uint64_t>(many));
  auto last = RapidAccountScan::open(f.config());
  ASSERT_TRUE(last);
  auto kept = last->check_file_with_meta_memo(scanned_file.native(), stat_of(scanned_file).st_ino,
                                              updated_of(scanned_file), 15,
                                              open_path(scanned_file.native()));
  ASSERT_TRUE(kept && kept->cached);
  // The last put carried base + 9999, so any reordering that let an earlier one land last would
  // show here.
  EXPECT_EQ(kept->cached->scanned_ts, base + many - 1);
}

TEST(RapidAccountScan, OpenRefusesAnUnsafeDirectory) {
  Fixture f;
  std::filesystem::create_directory(f.db);
  // The mode is set by chmod because the umask would strip write bits from the directory as it is
  // created.
  ASSERT_EQ(::chmod(f.db.c_str(), 0777), 0);
  auto scan = RapidAccountScan::open(f.config());
  ASSERT_FALSE(scan);
  EXPECT_NE(scan.error().message().find("writable by group or others"), std::string::npos);
}

TEST(RapidAccountScan, FrequencyCutoffOnlyInSuspiciousMode) {
  Fixture f;
  const std::string content = "<?php echo 5;";
  const fs::path file = f.tmp.file("www/g.php", content);
  const int64_t scanned = updated_of(file) + 1;
  (void)second_scan(f, file, Verdict::RX_GOOD, scanned, content);
  // Frequency 1 refreshes every clean record: the cutoff is the single
  // record's own time.
  RapidScanConfig c = f.config(RescanMode::Suspicious);
  c.rescan_frequency = 1;
  // The scan returned by second_scan was dropped without finish, yet the record of the finished
  // scan before it is still what this open reads.
  auto scan = RapidAccountScan::open(c);
  ASSERT_TRUE(scan);
  // The cutoff was not set by the caller: open works it out from the stored records and puts it
  // into the scan's own config.
  EXPECT_EQ(scan->config().cutoff_ts, scanned);
  auto out = scan->check_file_with_meta_memo(file.native(), stat_of(file).st_ino, updated_of(file),
                                             content.size(), open_path(file.native()));
  ASSERT_TRUE(out);
  // The file is unchanged and its record is trusted, but a record time equal to the cutoff already
  // counts as due.
  EXPECT_TRUE(out->needs_scan);
  EXPECT_EQ(scan->action_stats().reasons.at(ActionReason::FrequencyRescan), 1u);
}

TEST(RapidAccountScan, NoFrequencyCutoffOutsideSuspiciousMode) {
  Fixture f;
  const std::string content = "<?php echo 6;";
  const fs::path file = f.tmp.file("www/h.php", content);
  (void)second_scan(f, file, Verdict::RX_GOOD, updated_of(file) + 1, content);
  RapidScanConfig c = f.config(RescanMode::None);
  c.rescan_frequency = 10;
  auto scan = RapidAccountScan::open(c);
  ASSERT_TRUE(scan);
  // A frequency of 10 is set and a clean record exists, yet no cutoff is derived, so the mode
  // alone decides this.
  EXPECT_FALSE(scan->config().cutoff_ts);
}

}  // namespace
}  // namespace tarnwick::rapidscan
