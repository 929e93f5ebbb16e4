/*
 * Pushes paths into a scan list, lets it spill to disk under a small memory budget, and checks
 * that they come back in batches in their original order. A path is either spilled or in memory;
 * into_batches consumes the list, flushes and rewinds the spill file, and the batches then give
 * the file's paths before those in memory. A fake file system injects faults at each of these
 * stages. Failures while pushing cost no path, failures in into_batches are returned as its error,
 * and failures while reading end the file's paths early and show in failure(), which is therefore
 * checked after the batches are drained.
 */
#include "scanner/scan_list/scan_list.hpp"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::scan_list {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tw-scanlist-XXXXXX").string();
    // mkdtemp replaces the X's in place and returns the same buffer, so it needs a writable
    // string, and the result is copied into path_ before tmpl goes away.
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path_); }
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The real calls, with faults on cue. statfs answers "disk with room" unless
// told otherwise, so the tests do not depend on what backs the temp dir.
class FaultyFs : public SpillFs {
 public:
  std::function<FsFacts(const std::string&)> facts_hook = [](const std::string&) {
    return FsFacts{uint64_t{100} << 30, FsKind::DiskBacked};
  };
  // An unset budget means no limit. A budget of 0 makes the very next call fail.
  std::optional<uint64_t> write_budget;  // bytes that may be written in total
  std::optional<uint64_t> read_budget;   // bytes that may be read in total
  // The rewind falls between the last write and the first read, so cutting the file there imitates
  // one that lost its tail after it was written completely.
  std::optional<uint64_t> cut_on_rewind;  // file length left when rewound
  bool fail_create = false;
  bool fail_rewind = false;

  FsFacts facts(const std::string& dir) override { return facts_hook(dir); }
  utils::Result<utils::UniqueFd> create_spill_file(const std::string& dir) override {
    if (fail_create) return utils::fail(utils::Error("Permission denied (os error 13)")
                                            .context("creating scan-list spill file in \"d\""));
    return SpillFs::create_spill_file(dir);
  }
  // The call that crosses the budget is shortened, not refused, and only the next one fails. With
  // 17 bytes left, a 20-byte write stores 17 and the following write gets EIO, much as a disk that
  // fills up part-way through a buffer.
  utils::Result<size_t> write(int fd, const char* data, size_t len) override {
    if (write_budget) {
      if (*write_budget == 0) return utils::fail(utils::os_error_text(EIO));
      len = std::min<uint64_t>(len, *write_budget);
      *write_budget -= len;
    }
    return SpillFs::write(fd, data, len);
  }
  utils::Result<size_t> read(int fd, char* data, size_t len) override {
    if (read_budget) {
      if (*read_budget == 0) return utils::fail(utils::os_error_text(EIO));
      len = std::min<uint64_t>(len, *read_budget);
      *read_budget -= len;
    }
    return SpillFs::read(fd, data, len);
  }
  utils::Status rewind(int fd) override {
    if (fail_rewind) return utils::fail(utils::os_error_text(ESPIPE));
    if (cut_on_rewind && ::ftruncate(fd, static_cast<off_t>(*cut_on_rewind)) != 0) {
      return utils::fail(utils::os_error_text(errno));
    }
    return SpillFs::rewind(fd);
  }
};

// Collects log lines for as long as it lives. The capture holds a pointer to this object, and
// lines is declared before cap so that it exists before the first line arrives and outlives the
// capture.
struct Logs {
  std::vector<std::string> lines;
  utils::log::CaptureForTests cap{[this](std::string_view l) { lines.emplace_back(l); }};
  [[nodiscard]] bool has(std::string_view text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// For n up to 10 and the default prefix every path has 4 bytes, so its record in the spill file
// takes 5 with the closing zero byte. The byte budgets and cut lengths in the tests below count on
// this.
std::vector<std::string> numbered(size_t n, const std::string& prefix = "/p/") {
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

std::vector<std::vector<std::string>> drain(ScanListBatches& b) {
  std::vector<std::vector<std::string>> out;
  while (auto batch = b.next()) out.push_back(std::move(*batch));
  return out;
}

// Drops the batch borders, so that a comparison with the pushed paths shows loss, duplicates and
// wrong order at once.
std::vector<std::string> flat(const std::vector<std::vector<std::string>>& batches) {
  std::vector<std::string> out;
  for (const auto& b : batches) out.insert(out.end(), b.begin(), b.end());
  return out;
}

TEST(ScanList, MemoryBudgetFromItsText) {
  // A leading plus sign and surrounding white space are accepted. A minus sign, a unit suffix, a
  // stray byte or an empty text gives the default instead of an error, and so does overflow: 2^64
  // - 1 is still taken, one more is not.
  const std::pair<std::optional<std::string_view>, uint64_t> cases[] = {
      {"0", 0},       {"+1024", 1024},         {" 42\n", 42},
      {"-1", kDefaultMemBudget},               {"1k", kDefaultMemBudget},
      {"", kDefaultMemBudget},                 {std::nullopt, kDefaultMemBudget},
      {"18446744073709551616", kDefaultMemBudget},
      {"18446744073709551615", UINT64_MAX},    {"1\xff", kDefaultMemBudget},
  };
  for (const auto& [value, budget] : cases) {
    EXPECT_EQ(parse_mem_budget(value), budget) << value.value_or("<unset>");
  }
}

TEST(ScanList, EachPathCostsItsLengthPlusOverhead) {
  ScanList list(kDefaultMemBudget, {});
  list.push(std::string(1000, 'a'));
  // 1000 bytes of text plus 24 of overhead.
  EXPECT_EQ(list.mem_bytes(), 1024u);
}

TEST(ScanList, SpillsPastTheBudgetAndReturnsSpilledPathsFirst) {
  TempDir dir;
  auto fs = std::make_shared<FaultyFs>();
  Logs logs;
  ScanList list(0, {dir.path()}, fs);  // budget 0: the first push spills
  for (const auto& p : numbered(5)) list.push(p);
  EXPECT_TRUE(list.spilling());
  EXPECT_EQ(list.spilled(), 5u);
  EXPECT_EQ(list.in_memory_count(), 0u);
  EXPECT_TRUE(logs.has("Scan list exceeded the 0 MiB in-memory budget at 1 paths; spilled to an "
                       "anonymous file under \"" + dir.path() + "\" (WRK-54195)"));
  // The local variable fs does not get in the way here: a name before :: is looked up only among
  // namespaces and types, so this still means std::filesystem.
  EXPECT_TRUE(fs::is_empty(dir.path()));  // the spill file has no name
  auto batches = std::move(list).into_batches(4);
  ASSERT_TRUE(batches);
  const auto got = drain(*batches);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (std::vector<std::string>{"/p/0", "/p/1", "/p/2", "/p/3"}));
  EXPECT_EQ(got[1], (std::vector<std::string>{"/p/4"}));
  EXPECT_FALSE(batches->failure());
}

// A size of 0 acts as 1; taken literally, no batch could ever hold a path.
TEST(ScanList, BatchSizeZeroGivesSingles) {
  ScanList list(kDefaultMemBudget, {});
  for (const auto& p : numbered(3)) list.push(p);
  auto batches = std::move(list).into_batches(0);
  ASSERT_TRUE(batches);
  EXPECT_EQ(drain(*batches).size(), 3u);
}

TEST(ScanList, MemoryBackedCandidatesAreNeverUsed) {
  TempDir a, b;
  auto fs = std::make_shared<FaultyFs>();
  // Plenty of room is reported for each candidate, the missing directory included, so the kind of
  // file system is the only ground for turning them down. Spilling to a memory-backed one would
  // save no memory.
  fs->facts_hook = [](const std::string&) { return FsFacts{uint64_t{100} << 30, FsKind::MemoryBacked}; };
  Logs logs;
  ScanList list(0, {a.path(), b.path(), "/nonexistent-dir"}, fs);
  for (const auto& p : numbered(3)) list.push(p);
  EXPECT_FALSE(list.spilling());
  EXPECT_TRUE(list.spill_disabled());
  EXPECT_EQ(list.in_memory_count(), 3u);
  EXPECT_TRUE(logs.has("Scan list exceeded 0 MiB in memory and no writable, disk-backed spill "
                       "directory with room is available (tried [\"" + a.path() + "\", \"" +
                       b.path() + "\", \"/nonexistent-dir\"]); continuing in memory"));
}

TEST(ScanList, CandidateWhoseFileSystemIsUnknownIsStillTried) {
  TempDir dir;
  auto fs = std::make_shared<FaultyFs>();
  // The 0 free bytes must not count against the candidate, since with an unknown kind they say
  // nothing about the disk.
  fs->facts_hook = [](const std::string&) { return FsFacts{0, FsKind::Unknown}; };
  ScanList list(0, {dir.path()}, fs);
  list.push("/p/0");
  EXPECT_TRUE(list.spilling());
}

TEST(ScanList, SpillDirectoryCandidates) {
  const std::optional<std::string> tmpdir = "/a/b/";
  // The first three arguments give their parent directories. The first two both come to /a/b once
  // the doubled slash and the dot are resolved, and the temporary directory is the same place
  // again, so it is listed once; the third adds /srv.
  EXPECT_EQ(spill_dirs(std::string("/a/b/r.json"), std::string("/a//b/./c.csv"),
                       std::string("/srv/rapid"), tmpdir),
            (std::vector<std::string>{"/a/b", "/srv"}));
  // A bare file name has no parent directory to offer, which leaves the temporary directory,
  // spelled as it was given.
  EXPECT_EQ(spill_dirs(std::string("r.json"), std::nullopt, std::nullopt, tmpdir),
            (std::vector<std::string>{"/a/b/"}));
  EXPECT_EQ(spill_dirs(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
            (std::vector<std::string>{"/tmp"}));
  // An empty variable counts as unset and falls back to /tmp.
  EXPECT_EQ(spill_dirs(std::nullopt, std::nullopt, std::nullopt, std::string()),
            (std::vector<std::string>{"/tmp"}));
}

TEST(ScanList, FailedInitialSpillKeepsEveryPathInMemory) {
  TempDir dir;
  auto fs = std::make_shared<FaultyFs>();
  fs->write_budget = 3 * 5 + 2;  // three whole "/p/N\0" records, then part of the fourth
  Logs logs;
  const auto paths = numbered(10);
  // Ten paths of 4 bytes plus overhead come to one byte more than this budget, so nine fit and the
  // tenth push starts the spill with all ten in hand.
  ScanList list(10 * (4 + kPathOverhead) - 1, {dir.path()}, fs);
  for (const auto& p : paths) list.push(p);
  EXPECT_TRUE(logs.has("Scan-list spill failed after 3 of 10 paths (Input/output error (os error "
                       "5)); continuing in memory"));
  EXPECT_TRUE(list.spill_disabled());
  auto batches = std::move(list).into_batches(100);
  ASSERT_TRUE(batches);
  // Three records did reach the file before the failure. Each of them must still come back exactly
  // once, in its old place.
  EXPECT_EQ(flat(drain(*batches)), paths);
}

TEST(ScanList, WriteFailureWhileSpillingLosesNoPath) {
  TempDir dir;
  auto fs = std::make_shared<FaultyFs>();
  const size_t len = 100000;
  // The first path reaches the file; the next buffer flush stops part-way
  // into the third record.
  fs->write_budget = (len + 1) + (len + 1) + 500;
  std::vector<std::string> paths;
  for (char c = 'a'; c <= 'e'; ++c) paths.push_back("/" + std::string(len - 1, c));
  Logs logs;
  ScanList list(0, {dir.path()}, fs);
  for (const auto& p : paths) list.push(p);
  EXPECT_TRUE(logs.has("Scan-list spill write failed after 2 paths (Input/output error (os error "
                       "5)); the remaining paths stay in memory"));
  // Only whole records count as spilled. The 500 bytes written of the third do not, so that path
  // stays in memory with the two after it.
  EXPECT_EQ(list.spilled(), 2u);
  EXPECT_EQ(list.in_memory_count(), 3u);
  auto batches = std::move(list).into_batches(2);
  ASSERT_TRUE(batches);
  // The broken piece of the third record is still a hazard for the reader: it must neither come
  // back as a path nor be reported as a truncated file, since the whole path is in memory.
  EXPECT_EQ(flat(drain(*batches)), paths);
  EXPECT_FALSE(batches->failure());
}

TEST(ScanList, SpillFileThatCannotBeCreatedLeavesPathsInMemory) {
  TempDir dir;
  auto fs = std::make_shared<FaultyFs>();
  fs->fail_create = true;
  Logs logs;
  ScanList list(0, {dir.path()}, fs);
  for (const auto& p : numbered(2)) list.push(p);
  // The message shows only the outer context of the error; the "Permission denied" beneath it is
  // not part of the text.
  EXPECT_TRUE(logs.has("Scan list exceeded 0 MiB in memory but the spill file could not be "
                       "created (creating scan-list spill file in \"d\"); continuing in memory"));
  EXPECT_EQ(list.in_memory_count(), 2u);
}

// One truncation: the file length left at the rewind, the number of paths that can still be read,
// and the exact failure text.
struct CutCase {
  uint64_t cut;
  size_t paths_back;
  const char* failure;
};

TEST(ScanList, ShortSpillFileIsReportedAsAFailure) {
  // Seven records of 5 bytes make 35. A cut at 25 falls on a record border and loses two whole
  // records; a cut at 27 leaves 2 bytes of the sixth, which are reported as a truncated record and
  // not returned as a path.
  const CutCase cases[] = {
      {25, 5, "the scan-list spill file ended 2 record(s) early; those files were never scanned"},
      {27, 5,
       "the scan-list spill file could not be read with 2 record(s) left (truncated final record "
       "of 2 byte(s)); those files were never scanned"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    auto fs = std::make_shared<FaultyFs>();
    fs->cut_on_rewind = c.cut;
    Logs logs;
    ScanList list(0, {dir.path()}, fs);
    for (const auto& p : numbered(7)) list.push(p);
    auto batches = std::move(list).into_batches(3);
    // The loss is not known yet at this point: it comes to light only when the reader reaches the
    // end of the file with records still owed.
    ASSERT_TRUE(batches);
    const auto got = flat(drain(*batches));
    const auto all = numbered(7);
    EXPECT_EQ(got, std::vector<std::string>(all.begin(), all.begin() + c.paths_back));
    EXPECT_EQ(batches->failure(), std::optional<std::string>(c.failure));
    EXPECT_TRUE(logs.has(c.failure));
  }
}

TEST(ScanList, ReadErrorEndsTheSpillSourceButNotTheMemorySource) {
  TempDir dir;
  auto fs = std::make_shared<FaultyFs>();
  // The first read already fails, so all three spilled paths are still owed and no batch is
  // produced.
  fs->read_budget = 0;
  ScanList list(0, {dir.path()}, fs);
  for (const auto& p : numbered(3)) list.push(p);
  auto batches = std::move(list).into_batches(10);
  ASSERT_TRUE(batches);
  EXPECT_TRUE(drain(*batches).empty());
  EXPECT_EQ(batches->failure(),
            std::optional<std::string>("the scan-list spill file could not be read with 3 "
                                       "record(s) left (Input/output error (os error 5)); those "
                                       "files were never scanned"));
}

TEST(ScanList, FlushAndRewindFailuresFailIntoBatches) {
  TempDir dir;
  {
    auto fs = std::make_shared<FaultyFs>();
    ScanList list(0, {dir.path()}, fs);
    list.push("/p/0");
    list.push("/p/1");  // buffered
    // Set only after both pushes: the first path is already in the file, the second waits in the
    // buffer, and the flush inside into_batches is the first write to fail.
    fs->write_budget = 0;
    auto r = std::move(list).into_batches(10);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message(),
              "flushing the scan-list spill file: Input/output error (os error 5)");
  }
  {
    auto fs = std::make_shared<FaultyFs>();
    fs->fail_rewind = true;
    ScanList list(0, {dir.path()}, fs);
    list.push("/p/0");
    auto r = std::move(list).into_batches(10);
    ASSERT_FALSE(r);
    // message() gives just the outermost context, full() adds the cause. The flush error above has
    // its cause in the message itself.
    EXPECT_EQ(r.error().message(), "rewinding the scan-list spill file");
    EXPECT_EQ(r.error().full(), "rewinding the scan-list spill file: Illegal seek (os error 29)");
  }
}

TEST(ScanList, SpillingStopsWhenTheDiskFillsUp) {
  TempDir dir;
  auto fs = std::make_shared<FaultyFs>();
  int calls = 0;
  fs->facts_hook = [&](const std::string&) {
    // The first answer, 2 GiB free, lets the directory be chosen; every later one says 100 MiB,
    // which is too little to go on.
    return FsFacts{++calls == 1 ? uint64_t{2} << 30 : uint64_t{100} << 20, FsKind::DiskBacked};
  };
  Logs logs;
  ScanList list(0, {dir.path()}, fs);
  // One path starts the spill, a full interval of further paths passes before free space is looked
  // at again, and five more follow. The stop therefore comes at 1 + 1048576 = 1048577 paths, with
  // five left for memory.
  const uint64_t total = 1 + kSpaceCheckInterval + 5;
  for (uint64_t i = 0; i < total; ++i) list.push("x");
  EXPECT_TRUE(logs.has("Scan-list spill stopped at 1048577 paths: only 100 MiB free on Some(\"" +
                       dir.path() + "\"). The remaining paths stay in memory."));
  EXPECT_EQ(list.in_memory_count(), 5u);
  auto batches = std::move(list).into_batches(5000);
  ASSERT_TRUE(batches);
  uint64_t back = 0;
  while (auto b = batches->next()) back += b->size();
  EXPECT_EQ(back, total);
  EXPECT_FALSE(batches->failure());
}

// Two million paths under a 1 MiB budget, through the real file system.
TEST(ScanList, MillionsOfPathsSpillAndComeBackInBatches) {
  TempDir dir;
  // On a memory-backed directory the list would refuse to spill, and the memory bound checked
  // below could not hold.
  if (fs_facts(dir.path()).kind != FsKind::DiskBacked) {
    GTEST_SKIP() << "the temporary directory is not disk-backed";
  }
  const uint64_t budget = parse_mem_budget("1048576");
  ASSERT_EQ(budget, 1048576u);
  auto path_of = [](uint64_t i) {
    return fmt::format("/home/user{}/public_html/wp-content/uploads/file-{:07}.php", i % 100, i);
  };
  constexpr uint64_t kPaths = 2000000;
  Logs logs;
  ScanList list(budget, {dir.path()});
  for (uint64_t i = 0; i < kPaths; ++i) {
    list.push(path_of(i));
    // A path here has at most 60 bytes, so the slack of 200 covers the one push that crosses the
    // budget.
    ASSERT_LE(list.mem_bytes(), budget + 200) << "at " << i;
  }
  EXPECT_TRUE(logs.has("Scan list exceeded the 1 MiB in-memory budget at"));
  // Paths held in memory before the budget was crossed are moved to the file too, so the count
  // covers them all.
  EXPECT_EQ(list.spilled(), kPaths);
  auto batches = std::move(list).into_batches(5000);
  ASSERT_TRUE(batches);
  uint64_t next = 0;
  while (auto b = batches->next()) {
    // 2000000 divides evenly by 5000, giving 400 full batches. With other numbers the last batch
    // would be shorter and this check would fail.
    ASSERT_EQ(b->size(), 5000u);
    for (const auto& p : *b) ASSERT_EQ(p, path_of(next++));
  }
  EXPECT_EQ(next, kPaths);
  EXPECT_FALSE(batches->failure());
}

}  // namespace
}  // namespace tarnwick::scanner::scan_list
