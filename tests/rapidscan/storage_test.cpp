// The store directory: validation, generations, leftovers, links, the
// lock and the frequency sampler, over real LevelDB stores.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <leveldb/db.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "main/test_env.hpp"
#include "rapidscan/rapidscan.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::rapidscan {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using test_support::LogLines;

// Masking with 07777 keeps the setuid, setgid and sticky bits as well as the permissions, so a
// comparison with 0700 also fails on a stray special bit. If stat fails, the test is marked failed
// and the zeroed struct yields mode 0.
mode_t mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// Sets the mode explicitly because create_directory is subject to the umask, and validate_db_path
// refuses a directory that group or others can write. Starting from exactly 0700 also keeps the
// "expected 700" message out of tests that do not look for it.
fs::path store_dir(const TempDir& tmp) {
  const fs::path d = tmp.path() / "db";
  fs::create_directory(d);
  fs::permissions(d, fs::perms::owner_all, fs::perm_options::replace);
  return d;
}

// Leaves the fingerprint at its default, which has to agree with the default that write_store
// records, or the prepared generations would be set aside on open.
RapidScanConfig config_for(const fs::path& dir) {
  RapidScanConfig c;
  c.db_path = dir;
  c.hash_cap = 1 << 20;
  return c;
}

using test_support::entry_names;

// The scanned time doubles as a label: tests give the same key different times in different
// generations and read scanned_ts to see which one answered. The default verdict is one that
// expected_cutoff counts as clean.
RapidScanRecord record_at(int64_t ts, Verdict v = Verdict::RX_GOOD) {
  RapidScanRecord r;
  r.scanned_ts = ts;
  r.verdict = v;
  return r;
}

// Marks the directory as holding a store of the current format.
void mark_as_store(const fs::path& dir) {
  test_support::write_file(dir / "version.txt", std::string(kStoreVersion));
}

// A LevelDB store at `path` holding the given key -> record pairs, made
// under `fingerprint`, in a directory marked as a store.
void write_store(const fs::path& path, const std::map<int64_t, RapidScanRecord>& records,
                 std::string_view fingerprint = "") {
  // The version file belongs beside the generations, not inside one, so it goes into the parent
  // directory. Without it, open refuses a directory that already holds store names.
  mark_as_store(path.parent_path());
  leveldb::Options options;
  options.create_if_missing = true;
  leveldb::DB* raw = nullptr;
  ASSERT_TRUE(leveldb::DB::Open(options, path.native(), &raw).ok());
  // Owning the handle closes the database when the helper returns. LevelDB lets a database be open
  // only once at a time, so RapidScanStorage could not read it while this handle lived.
  std::unique_ptr<leveldb::DB> db(raw);
  // The fingerprint lives in the same key space as the records, as an ordinary entry under its own
  // key. A failed assertion here ends only this helper; the calling test goes on.
  ASSERT_TRUE(db->Put({}, std::string(kFingerprintKey), std::string(fingerprint)).ok());
  for (const auto& [k, r] : records) {
    const auto kb = key::key_bytes(k);
    ASSERT_TRUE(db->Put({}, leveldb::Slice(kb.data(), kb.size()), r.serialize()).ok());
  }
}

// Key and scanned time are the same number: numbered(1000, 10) holds keys 1000 to 1009. Calls with
// ranges that do not overlap let a test tell two stores apart by which keys answer.
std::map<int64_t, RapidScanRecord> numbered(int64_t first, int n) {
  std::map<int64_t, RapidScanRecord> m;
  for (int i = 0; i < n; ++i) m[first + i] = record_at(first + i);
  return m;
}

// ---- validate_db_path -----------------------------------------------------

TEST(ValidateDbPath, RegularFileIsRefusedAsAComponent) {
  TempDir tmp;
  const fs::path file = tmp.file("plain", "x");
  // The path goes through a regular file, and the error has to name that file, not the "db" below
  // it.
  auto r = storage::validate_db_path(file / "db");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message(), "RapidScan database path component \"" + file.string() +
                                     "\" exists and is not a directory");
}

TEST(ValidateDbPath, CreatesMissingComponentsWithMode0700WhateverTheUmask) {
  TempDir tmp;
  LogLines logs;
  // With a zero umask, a directory gets exactly the mode it was requested with, so a call asking
  // for 0777 would show up here. The old mask is put back before the first assertion, since a
  // failing ASSERT returns at once and would leave the changed mask to the rest of the process.
  const mode_t old = ::umask(0);
  const fs::path dir = tmp.path() / "parent" / "db";
  auto r = storage::validate_db_path(dir);
  ::umask(old);
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(mode_of(tmp.path() / "parent"), 0700);
  EXPECT_EQ(mode_of(dir), 0700);
  // The count is 2 because "parent" and "db" are both new, while the temporary directory above
  // them already existed.
  EXPECT_TRUE(logs.has("with mode 0700 (2 new component(s);"));
}

TEST(ValidateDbPath, RefusesModesThatLetOthersWrite) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  // The modes cover both kinds of foreign writer: 0777 lets group and others write, 0770 only the
  // group, 0702 only others. Checking just one of the two bits would let one of the last two
  // through.
  for (const mode_t mode : {0777, 0770, 0702}) {
    ASSERT_EQ(::chmod(dir.c_str(), mode), 0);
    auto r = storage::validate_db_path(dir);
    ASSERT_FALSE(r) << std::oct << mode;
    EXPECT_NE(r.error().message().find(fmt::format("has mode {:o}, writable by group or others", mode)),
              std::string::npos)
        << r.error().message();
  }
  // 0750 lets the group read but not write, so the directory is accepted and the difference from
  // 0700 is only logged.
  ASSERT_EQ(::chmod(dir.c_str(), 0750), 0);
  LogLines logs;
  EXPECT_TRUE(storage::validate_db_path(dir));
  EXPECT_TRUE(logs.has("has mode 750, expected 700"));
}

TEST(ValidateDbPath, RefusesADirectoryOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a directory to another uid";
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
  auto r = storage::validate_db_path(dir);
  ASSERT_FALSE(r);
  // The skip above guarantees that the test runs as root, which is why the running user can be
  // spelled out as uid 0.
  EXPECT_NE(r.error().message().find("is owned by uid 65534, not by the running user (uid 0)"),
            std::string::npos)
      << r.error().message();
}

// ---- Generations -------------------------------------------------------------

TEST(RapidScanStorage, FirstRunLeavesOnlyCurrentAndVersion) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  LogLines logs;
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s) << s.error().message();
  EXPECT_TRUE(logs.has("No existing RapidScan database, starting fresh"));
  // With no earlier generation to read, the lookup returns before the counters are touched; the
  // check on lookups after finish relies on this.
  EXPECT_FALSE(s->get_old(1));  // nothing to read: not even counted
  ASSERT_TRUE(s->put(7, record_at(70)));
  auto counters = s->finish();
  ASSERT_TRUE(counters);
  EXPECT_EQ(counters->writes, 1u);
  EXPECT_EQ(counters->lookups, 0u);
  EXPECT_EQ(entry_names(dir), (std::set<std::string>{"current", "version.txt"}));
  EXPECT_EQ(test_support::read_file(dir / "version.txt"), "2.0");

  // The finished storage `s` is still in scope here, so this open also shows that finish gives up
  // the directory lock without waiting for the destructor.
  auto again = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->has_current());
  const auto hit = again->get_old(7);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->scanned_ts, 70);
  EXPECT_FALSE(again->get_old(8));
  // Key 7 was stored and key 8 was not, so the two lookups split into one hit and one miss.
  const RapidScanCounters c = again->counters();
  EXPECT_EQ(c.lookups, 2u);
  EXPECT_EQ(c.hits, 1u);
  EXPECT_EQ(c.misses, 1u);
  EXPECT_EQ(c.recovered_hits, 0u);
}

TEST(RapidScanStorage, InterruptedScanServesTheNextBeforeCurrent) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  {
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(s);
    // This scan is finished and becomes current, with keys 1 and 2. The next one rewrites only key
    // 1, so key 1 exists in both sources and key 2 in current alone.
    ASSERT_TRUE(s->put(1, record_at(100)));
    ASSERT_TRUE(s->put(2, record_at(200)));
    ASSERT_TRUE(s->finish());
  }
  {
    // Dropped without finish: its "new" stays behind.
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->put(1, record_at(111)));
  }
  LogLines logs;
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s);
  EXPECT_TRUE(logs.has("Preserving 1 records from an interrupted scan as the recovered/ read "
                       "source (previous: 0)"));
  EXPECT_TRUE(s->has_recovered());
  EXPECT_EQ(s->get_old(1)->scanned_ts, 111);  // recovered wins
  EXPECT_EQ(s->get_old(2)->scanned_ts, 200);  // current still answers the rest
  // A recovered hit is counted in both totals: key 1 adds to hits and recovered_hits, key 2 to
  // hits only, which gives 2 and 1.
  EXPECT_EQ(s->counters().recovered_hits, 1u);
  EXPECT_EQ(s->counters().hits, 2u);
  ASSERT_TRUE(s->finish());
  EXPECT_EQ(entry_names(dir), (std::set<std::string>{"current", "version.txt"}));
}

TEST(RapidScanStorage, EveryBatchReachesTheStoreWithOrWithoutFinish) {
  // Enough records for several write batches and a part-batch at the end,
  // and enough bytes for the store to write some of them as tables while
  // the puts go on; once through finish and once through a storage
  // dropped mid-scan.
  const int n = static_cast<int>(kPutBatchRecords * kWriterQueueBatches + 7);
  const std::string snippet(1024, 's');
  for (const bool finished : {true, false}) {
    TempDir tmp;
    const fs::path dir = store_dir(tmp);
    {
      auto s = RapidScanStorage::open(config_for(dir));
      ASSERT_TRUE(s);
      for (int i = 0; i < n; ++i) {
        RapidScanRecord r = record_at(i);
        r.snippet = snippet;
        ASSERT_TRUE(s->put(i, r));
      }
      if (finished) {
        auto c = s->finish();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->writes, static_cast<uint64_t>(n));
      }
    }
    auto again = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(again);
    // The two ways of ending a scan show up under different names: a finished one is read back as
    // current, a dropped one as recovered. Both have to hold all n records.
    EXPECT_EQ(finished ? again->has_current() : again->has_recovered(), true) << finished;
    for (int i = 0; i < n; ++i) {
      const auto r = again->get_old(i);
      ASSERT_TRUE(r) << i << (finished ? " after finish" : " after a drop");
      EXPECT_EQ(r->scanned_ts, i);
      EXPECT_EQ(r->snippet, snippet);
    }
    EXPECT_EQ(again->counters().hits, static_cast<uint64_t>(n));
  }
}

TEST(RapidScanStorage, StorageReplacedMidScanKeepsItsRecordsAndLetsTheDirectoryGo) {
  TempDir tmp;
  const fs::path first_dir = store_dir(tmp);
  const fs::path second_dir = tmp.path() / "db2";
  fs::create_directory(second_dir);
  fs::permissions(second_dir, fs::perms::owner_all, fs::perm_options::replace);
  // Three full batches and one extra record, so at the move assignment there is still a record
  // that has not filled a batch and must be flushed rather than lost.
  const int n = static_cast<int>(kPutBatchRecords * 3 + 1);
  {
    auto s = RapidScanStorage::open(config_for(first_dir));
    ASSERT_TRUE(s);
    for (int i = 0; i < n; ++i) ASSERT_TRUE(s->put(i, record_at(i)));
    auto other = RapidScanStorage::open(config_for(second_dir));
    ASSERT_TRUE(other);
    *s = std::move(*other);  // the first storage ends here, as if dropped
    // From here on `s` writes to the second directory. Finishing it must not finish the first
    // scan, which is why the first directory is later expected to hold a recovered generation and
    // not a current one.
    ASSERT_TRUE(s->put(1, record_at(1)));
    ASSERT_TRUE(s->finish());
  }
  // This open succeeds only if the move assignment released the first directory's lock; otherwise
  // it would be refused as in use.
  auto again = RapidScanStorage::open(config_for(first_dir));
  ASSERT_TRUE(again) << again.error().message();
  EXPECT_TRUE(again->has_recovered());
  for (int i = 0; i < n; ++i) ASSERT_TRUE(again->get_old(i)) << i;
}

TEST(RapidScanStorage, StoreTooLargeToHoldIsReadKeyByKey) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  // Few records, but more value bytes than are held in memory.
  const size_t per = kMirrorMaxBytes / 8;
  std::map<int64_t, RapidScanRecord> big;
  for (int i = 0; i < 9; ++i) {
    // Keys 1 to 9 get times 10 to 18 and snippets of the letters a to i. Key 9 therefore has to
    // come back with time 18 and a snippet of i, which proves that the right record was fetched.
    big[i + 1] = record_at(10 + i);
    big[i + 1].snippet.assign(per, static_cast<char>('a' + i));
  }
  write_store(dir / "current", big);
  // Key 3 is in both stores, with time 12 in current and 33 in recovered, so the time returned
  // shows which one was asked first. The two stores are judged separately: this small one is held
  // in memory although current is not.
  write_store(dir / "recovered", {{3, record_at(33)}});
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->current_in_memory());
  EXPECT_TRUE(s->recovered_in_memory());
  EXPECT_EQ(s->get_old(3)->scanned_ts, 33);  // recovered first, from memory
  const auto r = s->get_old(9);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->scanned_ts, 18);
  EXPECT_EQ(r->snippet, std::string(per, 'i'));
  EXPECT_FALSE(s->get_old(10));
  const RapidScanCounters c = s->counters();
  EXPECT_EQ(c.hits, 2u);
  EXPECT_EQ(c.recovered_hits, 1u);
  EXPECT_EQ(c.misses, 1u);
}

TEST(RapidScanStorage, LeftoverPromotedOnlyWhenAtLeastAsComplete) {
  struct Case {
    int leftover;
    int recovered;
    bool promoted;
  };
  // The cases sit on both sides of the boundary: 10 records against 20 lose, 20 against 20 win
  // because a tie goes to the leftover, and 21 against 20 win.
  for (const Case c : {Case{10, 20, false}, Case{20, 20, true}, Case{21, 20, true}}) {
    TempDir tmp;
    const fs::path dir = store_dir(tmp);
    // The leftover's keys start at 1000 and the recovered ones at 1, so a single lookup in each
    // range tells which store survived.
    write_store(dir / "new", numbered(1000, c.leftover));
    write_store(dir / "recovered", numbered(1, c.recovered));
    LogLines logs;
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(s) << s.error().message();
    const bool leftover_served = s->get_old(1000).has_value();
    EXPECT_EQ(leftover_served, c.promoted) << c.leftover << " vs " << c.recovered;
    // Promotion replaces the recovered store and does not merge the two: exactly one of keys 1 and
    // 1000 answers.
    EXPECT_EQ(s->get_old(1).has_value(), !c.promoted);
    if (!c.promoted) {
      EXPECT_TRUE(logs.has(fmt::format("Discarding leftover with {} records: recovered/ already "
                                       "holds {}",
                                       c.leftover, c.recovered)));
    }
  }
}

TEST(RapidScanStorage, UnreadableLeftoverIsDiscarded) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  mark_as_store(dir);
  tmp.file("db/new/junk", "not a store");
  LogLines logs;
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s) << s.error().message();
  EXPECT_TRUE(logs.has("Discarding unreadable leftover at"));
  EXPECT_FALSE(s->has_recovered());
  // Looks for the junk file and not for "new" itself, because the scan just opened writes its own
  // store under that name.
  EXPECT_FALSE(fs::exists(dir / "new" / "junk"));
}

TEST(RapidScanStorage, UndecodableRecordIsAMiss) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  {
    // Written by hand because write_store serializes whole records, and this test needs a value
    // that is too short to decode. The version file and the fingerprint are still needed so that
    // the generation is accepted and the lookup reaches the bad value.
    leveldb::Options options;
    options.create_if_missing = true;
    leveldb::DB* raw = nullptr;
    ASSERT_TRUE(leveldb::DB::Open(options, (dir / "current").native(), &raw).ok());
    std::unique_ptr<leveldb::DB> db(raw);
    mark_as_store(dir);
    ASSERT_TRUE(db->Put({}, std::string(kFingerprintKey), "").ok());
    const auto kb = key::key_bytes(5);
    ASSERT_TRUE(db->Put({}, leveldb::Slice(kb.data(), 8), "short").ok());
  }
  LogLines logs;
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->get_old(5));
  // The lookup counts as a miss and not as a hit, although the key is present in the store, so its
  // file is treated like one never seen before.
  EXPECT_EQ(s->counters().misses, 1u);
  EXPECT_TRUE(logs.has("Failed to deserialize record for key 5: Record too short: 5 bytes"));
}

TEST(RapidScanStorage, LinkPlantedUnderAStoreNameIsRemovedTargetUntouched) {
  for (const std::string name : {"recovered", "current", "new"}) {
    TempDir tmp;
    const fs::path dir = store_dir(tmp);
    const fs::path target = tmp.dir("elsewhere");
    // The file behind the link shows whether cleanup followed it: a recursive removal through the
    // link would delete "keep", and a store written through it would add entries beside it.
    tmp.file("elsewhere/keep", "precious");
    mark_as_store(dir);
    fs::create_directory_symlink(target, dir / name);
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(s) << name << ": " << s.error().message();
    ASSERT_TRUE(s->put(1, record_at(1)));
    ASSERT_TRUE(s->finish()) << name;
    EXPECT_EQ(entry_names(target), (std::set<std::string>{"keep"})) << name;
    EXPECT_EQ(test_support::read_file(target / "keep"), "precious");
    // symlink_status does not follow links, so this fails if "current" is still a link, even one
    // that leads to a directory.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "current"))) << name;
    // Checking the link's own status also catches a link whose target has gone, which a plain
    // exists would report as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "recovered"))) << name;
  }
}

TEST(RapidScanStorage, SecondOpenOfTheSameDirectoryIsRefused) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  {
    auto first = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->put(1, record_at(1)));
    // An flock lock belongs to the open file description and not to the process, so a second open
    // from this same process conflicts just as one from another process would.
    auto second = RapidScanStorage::open(config_for(dir));
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().message().find("is in use by another process"), std::string::npos)
        << second.error().message();
    // The first scan's work is still there and finishes normally.
    ASSERT_TRUE(first->finish());
  }
  auto third = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->get_old(1));
}

// ---- Frequency sampler ---------------------------------------------------------

// The cutoff of every clean record, written out plainly.
std::optional<RescanCutoff> expected_cutoff(const std::map<int64_t, RapidScanRecord>& records,
                                            uint32_t freq) {
  // Sorting by time and then by rank gives every record its own place. With 5000 clean records and
  // frequency 10 the cutoff is at index 5000 / 10 - 1 = 499, so 500 records lie at or before it.
  std::vector<RescanCutoff> all;
  for (const auto& [k, r] : records) {
    // Records with other verdicts, such as malware, take no part in the quantile, so they neither
    // shift the index nor become the cutoff.
    if (r.verdict == Verdict::RX_GOOD || r.verdict == Verdict::RX_SUSPICIOUS_EXTENDED) {
      all.push_back({r.scanned_ts, key::rescan_rank(k)});
    }
  }
  std::sort(all.begin(), all.end());
  // The test for zero has to come first, as it guards the division. A quotient of zero means fewer
  // than one record in freq, and the index below would wrap round.
  if (freq == 0 || all.size() / freq == 0) return std::nullopt;
  return all[all.size() / freq - 1];
}

std::map<int64_t, RapidScanRecord> random_records(int good, int malware, uint32_t seed,
                                                  int64_t spread = 10'000'000) {
  std::mt19937_64 rng(seed);
  std::map<int64_t, RapidScanRecord> m;
  // Loops on the size of the map and not on a counter, so a repeated key costs another round
  // instead of leaving the store one record short. The fixed seed makes the sequence of random
  // numbers repeatable.
  while (static_cast<int>(m.size()) < good + malware) {
    const auto k = key::compute_key("/home/u/f" + std::to_string(rng()), rng());
    const bool clean = static_cast<int>(m.size()) < good;
    // A spread of 1 makes the remainder zero, so all records share one second; a spread of 3 gives
    // three possible times.
    m[k] = record_at(1'700'000'000 + static_cast<int64_t>(rng() % spread),
                     clean ? Verdict::RX_GOOD : Verdict::RX_MALWARE);
  }
  return m;
}

TEST(FrequencySampler, WholeStoreGivesTheExactQuantileFromAnyStart) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  const auto records = random_records(5000, 500, 7);
  write_store(dir / "current", records);
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s);
  // Sampling starts at a key position given by this byte. When the sample takes in the whole store
  // the start must not matter, so a start of 0xff still has to reach the keys below it.
  for (const uint8_t start : {uint8_t{0}, uint8_t{0x80}, uint8_t{0xff}}) {
    EXPECT_EQ(s->old_ts_for_rescan_from(start, 10, kFrequencySampleSize),
              expected_cutoff(records, 10))
        << int(start);
    // 5000 clean records at a frequency of 6000 give a quotient of zero, hence no cutoff. The 500
    // malware records do not help to reach it.
    EXPECT_EQ(s->old_ts_for_rescan_from(start, 6000, kFrequencySampleSize), std::nullopt);
  }
  EXPECT_EQ(s->old_ts_for_rescan(10, kFrequencySampleSize), expected_cutoff(records, 10));
  // A sample of size zero has nothing to take a quantile from and must give no cutoff.
  EXPECT_EQ(s->old_ts_for_rescan_from(0, 10, 0), std::nullopt);
}

// How many of the store's records the cutoff sends back to the scanner.
size_t refreshed(const std::map<int64_t, RapidScanRecord>& records,
                 const std::optional<RescanCutoff>& cutoff, uint32_t freq) {
  // Runs the real decision over the records, so the test covers the cutoff and the comparison that
  // uses it together. Without a cutoff, the two cutoff fields keep their defaults.
  RapidScanConfig config;
  config.mode = RescanMode::Suspicious;
  config.rescan_frequency = freq;
  if (cutoff) {
    config.cutoff_ts = cutoff->ts;
    config.cutoff_rank = cutoff->rank;
  }
  size_t n = 0;
  for (const auto& [k, r] : records) {
    // Each record is passed with its own digest, and only the frequency reason is counted, so a
    // rescan decided on other grounds does not inflate the share.
    const Decision d = actions::determine_action(&r, r.sha256, config, key::rescan_rank(k));
    if (d.second == ActionReason::FrequencyRescan) ++n;
  }
  return n;
}

TEST(FrequencySampler, RecordsOfOneSecondAreRefreshedInTheAskedShare) {
  // Whole-second times tie: a store written in one second used to be
  // refreshed whole, however small the share asked for.
  struct Case {
    int records;
    int64_t spread;  // seconds the scanned times spread over
    uint32_t freq;
  };
  // Seven records at frequency 10 are too few for a cutoff: 0.7 are asked for and none refreshed.
  // 20,000 at frequency 3 ask for 6666.67, and the cutoff at index 6665 refreshes 6666.
  for (const Case c : {Case{7, 1, 10}, Case{20'000, 1, 10}, Case{20'000, 3, 10}, Case{20'000, 1, 3},
                       Case{300, 1, 10}}) {
    TempDir tmp;
    const fs::path dir = store_dir(tmp);
    const auto records = random_records(c.records, 0, 11, c.spread);
    write_store(dir / "current", records);
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(s);
    const auto cutoff = s->old_ts_for_rescan(c.freq, kFrequencySampleSize);
    const double asked = static_cast<double>(c.records) / c.freq;
    const auto got = static_cast<double>(refreshed(records, cutoff, c.freq));
    // A margin of one record allows for the integer division, which drops the fraction of a share.
    // Refreshing a whole second's records at once would miss it by thousands in the large cases.
    EXPECT_LE(std::abs(got - asked), 1.0) << c.records << " records over " << c.spread
                                          << " s, freq " << c.freq << ": " << got;
  }
}

TEST(FrequencySampler, CutoffFromSamples) {
  struct Case {
    std::vector<RescanCutoff> samples;
    uint32_t freq;
    std::optional<RescanCutoff> cutoff;
  };
  // The samples are given unsorted, so the function has to order them itself. In the tie case the
  // order becomes ranks 1, 3, 5, 9, and index 4 / 2 - 1 = 1 picks rank 3. The last two cases cover
  // no samples at all and a frequency of zero, which must not be divided by.
  const std::vector<Case> cases = {
      {{{5, 0}, {1, 0}, {4, 0}, {2, 0}, {3, 0}}, 1, RescanCutoff{5, 0}},  // freq 1: the newest
      {{{5, 0}, {1, 0}, {4, 0}, {2, 0}, {3, 0}}, 2, RescanCutoff{2, 0}},  // index 5 / 2 - 1 = 1
      {{{5, 0}, {1, 0}, {4, 0}, {2, 0}, {3, 0}}, 5, RescanCutoff{1, 0}},
      {{{5, 0}, {1, 0}, {4, 0}, {2, 0}, {3, 0}}, 6, std::nullopt},  // fewer than one in six
      {{{7, 9}, {7, 3}, {7, 5}, {7, 1}}, 2, RescanCutoff{7, 3}},     // ties ordered by rank
      {{}, 3, std::nullopt},
      {{{9, 0}}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(storage::cutoff_from_samples(c.samples, c.freq), c.cutoff)
        << c.samples.size() << " samples, freq " << c.freq;
  }
}

// ---- Format, fingerprint, integrity, directory ---------------------------------------

TEST(RapidScanStorage, GenerationOfAnotherFingerprintIsNotTrusted) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  RapidScanConfig a = config_for(dir);
  // The two fingerprints differ in one option only, which is enough to keep either scan from using
  // the other's records.
  a.fingerprint = "db=1; skip_die=true";
  RapidScanConfig b = config_for(dir);
  b.fingerprint = "db=1; skip_die=false";
  {
    auto s = RapidScanStorage::open(a);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->put(7, record_at(70)));
    ASSERT_TRUE(s->finish());
  }
  {
    // An interrupted scan under `a` leaves a recovered generation too.
    auto s = RapidScanStorage::open(a);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->put(8, record_at(80)));
  }
  {
    LogLines logs;
    auto s = RapidScanStorage::open(b);
    ASSERT_TRUE(s);
    // Both generations were made under `a`, so neither the finished nor the recovered one may
    // answer; a verdict reached with other options could be wrong under these.
    EXPECT_FALSE(s->has_current());
    EXPECT_FALSE(s->has_recovered());
    EXPECT_FALSE(s->get_old(7));
    EXPECT_FALSE(s->get_old(8));
    EXPECT_TRUE(logs.has("was made under other signatures or scan options"));
    ASSERT_TRUE(s->put(9, record_at(90)));
    ASSERT_TRUE(s->finish());
  }
  auto again = RapidScanStorage::open(b);
  ASSERT_TRUE(again);
  // Key 9 answers because finish left a generation carrying the fingerprint of `b`, so the rebuild
  // happens once and not on each open.
  EXPECT_TRUE(again->get_old(9));
  auto back = RapidScanStorage::open(a);
  EXPECT_FALSE(back);  // still locked by `again`
}

TEST(RapidScanStorage, StoreOfTheOlderFormatIsRebuiltOnce) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  write_store(dir / "current", numbered(1, 3));
  write_store(dir / "recovered", numbered(10, 3));
  // Has to come after both write_store calls, since each of them writes the current version into
  // the same file.
  test_support::write_file(dir / "version.txt", std::string(kOldStoreVersion));
  {
    LogLines logs;
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(s) << s.error().message();
    EXPECT_TRUE(logs.has("is of an older format; rebuilding it"));
    EXPECT_FALSE(s->has_current());
    EXPECT_FALSE(s->get_old(1));
    // The version file is already updated while the scan is still running, before finish.
    EXPECT_EQ(test_support::read_file(dir / "version.txt"), "2.0");
    ASSERT_TRUE(s->put(2, record_at(22)));
    ASSERT_TRUE(s->finish());
  }
  LogLines logs;
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s);
  EXPECT_FALSE(logs.has("older format"));
  EXPECT_EQ(s->get_old(2)->scanned_ts, 22);
}

TEST(RapidScanStorage, DirectoryThatIsNotAStoreIsRefusedAndLeftAlone) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;  // below the directory
    std::string message;
  };
  const std::vector<Case> cases = {
      {"foreign file", {{"index.php", "<?php"}}, "holds \"index.php\", which is not part of"},
      {"store names without version", {{"current/x", "y"}}, "holds no version.txt"},
      {"unknown format", {{"version.txt", "9.9"}}, "of unknown format \"9.9\""},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    const fs::path dir = store_dir(tmp);
    for (const auto& [name, content] : c.files) tmp.file("db/" + name, content);
    // The listing is compared after the refusal, so the check has to come before open creates,
    // renames or removes anything in a directory it does not recognise.
    const auto before = entry_names(dir);
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_FALSE(s) << c.name;
    EXPECT_NE(s.error().message().find(c.message), std::string::npos)
        << c.name << ": " << s.error().message();
    EXPECT_EQ(entry_names(dir), before) << c.name;
  }
  // The root directory of the machine is the worst case of the first.
  const auto root_before = entry_names("/");
  auto root = RapidScanStorage::open(config_for("/"));
  ASSERT_FALSE(root);
  // Only the words after the entry's name are compared, because which entry of the root directory
  // is named depends on the machine.
  EXPECT_NE(root.error().message().find("which is not part of a RapidScan store"),
            std::string::npos)
      << root.error().message();
  EXPECT_EQ(entry_names("/"), root_before);
}

// The offset of `needle` in the only table file of `store`.
std::pair<fs::path, size_t> find_in_table(const fs::path& store, std::string_view needle) {
  // Searches the raw bytes of each table, so the needle has to appear there verbatim. If no table
  // holds it, the result is an empty path and npos, which the caller has to check before using the
  // offset.
  for (const auto& e : fs::directory_iterator(store)) {
    if (e.path().extension() != ".ldb") continue;
    const std::string bytes = test_support::read_file(e.path());
    const size_t at = bytes.find(needle);
    if (at != std::string::npos) return {e.path(), at};
  }
  return {{}, std::string::npos};
}

TEST(RapidScanStorage, FlippedByteInATableIsAMissNeverAVerdict) {
  TempDir tmp;
  const fs::path dir = store_dir(tmp);
  std::map<int64_t, RapidScanRecord> put;
  {
    auto s = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(s);
    // Records of 1 KiB: a few per block, so that one flipped byte spoils
    // one block of the table and not the whole store.
    for (int i = 0; i < 20; ++i) {
      RapidScanRecord r = record_at(1000 + i, Verdict::RX_MALWARE);
      // Gives each record a digest of one repeated byte, different for each i, so that a record
      // can be found in the table by its digest alone.
      r.sha256.fill(static_cast<uint8_t>(0x40 + i));
      r.snippet.assign(1000, 's');
      put[100 + i] = r;
      ASSERT_TRUE(s->put(100 + i, r));
    }
    // The scan has to be finished first: the search below expects the records in a table file
    // under current.
    ASSERT_TRUE(s->finish());
  }
  // The verdict byte sits just before the digest: RX_MALWARE becomes RX_GOOD.
  const auto [table, at] = find_in_table(dir / "current", std::string(32, '\x4f'));
  // The needle's byte 0x4f is 0x40 + 15, so this is the record with i = 15, stored under key 115.
  ASSERT_NE(at, std::string::npos);
  std::string bytes = test_support::read_file(table);
  // Guards the assumption about the layout: if the verdict no longer came right before the digest,
  // the test would stop here instead of damaging some other byte.
  ASSERT_EQ(bytes[at - 1], static_cast<char>(Verdict::RX_MALWARE));
  bytes[at - 1] = static_cast<char>(Verdict::RX_GOOD);
  // LevelDB stores a checksum with each block, and it is left as it was, so the changed verdict no
  // longer matches it.
  test_support::write_file(table, bytes);

  LogLines logs;
  auto s = RapidScanStorage::open(config_for(dir));
  ASSERT_TRUE(s) << s.error().message();
  size_t hits = 0;
  for (const auto& [k, r] : put) {
    const auto got = s->get_old(k);
    if (!got) continue;
    ++hits;
    EXPECT_EQ(*got, r) << k;  // a record read is the record written
  }
  // Key 115 is the record whose verdict was changed, so it must be a miss and not come back as
  // RX_GOOD.
  EXPECT_FALSE(s->get_old(115));
  // Neighbours in the damaged block are lost as well, so the exact number of hits depends on how
  // the records fall into blocks. More than half of the 20 must survive.
  EXPECT_GT(hits, 10u);  // the other blocks still answer
  EXPECT_TRUE(logs.has("the files it held are scanned again")) << logs.all();
}

// ---- Faults of the system ------------------------------------------------------------

TEST(RapidScanStorage, SystemFaultsFailTheStoreWithoutLosingRecords) {
  using utils::sys::Call;
  struct Case {
    const char* what;
    Call call;
    int err;
    bool at_open;       // the fault fails `open`, else `finish`
    std::string text;   // in the error
  };
  // The first three faults strike during open, before a record is put; the last strikes at the
  // rename in finish, when the new records are already written.
  const std::vector<Case> cases = {
      {"lock refused", Call::Flock, ENOLCK, true, "cannot lock RapidScan database directory"},
      {"no room for the new store", Call::Mkdirat, ENOSPC, true, "cannot create"},
      {"directory unreadable", Call::Readdir, EIO, true, "cannot list"},
      {"generation switch fails", Call::Renameat, EIO, false, "cannot rename new to current"},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    const fs::path dir = store_dir(tmp);
    {
      auto first = RapidScanStorage::open(config_for(dir));
      ASSERT_TRUE(first);
      ASSERT_TRUE(first->put(1, record_at(10)));
      ASSERT_TRUE(first->finish());
    }
    {
      utils::sys::FaultEnv faults;
      faults.use_real_clock();
      faults.fail(c.call, c.err);
      // Installed after the first scan has finished, so that generation is written without faults.
      // The scope ends before `next` is opened, which therefore runs without them too.
      const utils::sys::ScopedDefaultEnv installed(faults);
      auto s = RapidScanStorage::open(config_for(dir));
      if (c.at_open) {
        ASSERT_FALSE(s) << c.what;
        EXPECT_NE(s.error().full().find(c.text), std::string::npos) << c.what << ": "
                                                                     << s.error().full();
      } else {
        ASSERT_TRUE(s) << c.what << ": " << s.error().full();
        ASSERT_TRUE(s->put(2, record_at(20)));
        auto done = s->finish();
        ASSERT_FALSE(done) << c.what;
        EXPECT_NE(done.error().full().find(c.text), std::string::npos) << done.error().full();
      }
      // Proves that the fault was really hit; otherwise a case could pass because of some other
      // failure with a similar text.
      EXPECT_GT(faults.faults(c.call), 0u) << c.what;
    }
    // Without the fault the next scan finds the last finished generation
    // untouched, or the records of the scan whose switch failed, kept as
    // the recovered source.
    auto next = RapidScanStorage::open(config_for(dir));
    ASSERT_TRUE(next) << c.what << ": " << next.error().full();
    EXPECT_TRUE(next->get_old(c.at_open ? 1 : 2)) << c.what;
  }
}

}  // namespace
}  // namespace tarnwick::rapidscan
