/*
 * Checks the discovery step of a scan on real temporary files: how a Finder admits a path, drops
 * it or lists it as an oversize ELF, and how a FileEntry notices that its file has changed. A
 * Finder is built from a path and size filter, then given an ELF limit and an opener, and both
 * must be set before oversize files can be told apart. record() gives the verdict for one path and
 * also feeds the oversize list, the host-filter count and the shared statistics, which the tests
 * read afterwards. One test runs the whole chain, from a tree walk to batches of paths, against a
 * stored report.
 */
#include "scanner/finder/finder.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "scanner/file_gate.hpp"
#include "scanner/finder/test_walker.hpp"
#include "scanner/scan_list/scan_list.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::finder {
namespace {

namespace fs = std::filesystem;
using decision_stats::LockedDecisionStats;

// The ELF test's opener of a scan whose one root is `root`.
FileOpener gate_over(const std::string& root, bool follow_symlinks = false) {
  // The root goes in both as written and in canonical form. fs::canonical throws for a path that
  // does not exist, so the directory has to be there before this is called.
  return FileGate::discovery_opener(
      FileGate::create({root}, {fs::canonical(root)}, follow_symlinks));
}

// Owns one uniquely named directory for the life of a test. Each test declares it first, so it is
// destroyed last, after the finders and entries that refer to its files.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a literal.
    std::string tmpl = (fs::temp_directory_path() / "tw-finder-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path_); }
  [[nodiscard]] const std::string& path() const { return path_; }
  // Makes the parent directories, writes the content and returns the full path. A second call with
  // the same name truncates and rewrites the existing file, which the change-detection test relies
  // on. The stream is a temporary, so the data is flushed and closed before the path is returned.
  std::string file(const std::string& rel, const std::string& content) const {
    const fs::path p = fs::path(path_) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }

 private:
  std::string path_;
};

// The literal is split because a hex escape takes in every hex digit that follows: unsplit, the E
// of ELF would become part of the first byte.
const std::string kElfMagic = "\x7f" "ELF";
// The first 18 bytes of a 64-bit little-endian ELF core dump: 7 + 9 bytes of identification, then
// the two-byte type field at offset 16 with the value 4. The explicit lengths matter, since
// without the 2 the last string would end before its zero byte.
const std::string kCoreHeader = std::string("\x7f" "ELF\x02\x01\x01", 7) + std::string(9, '\0') +
                                std::string("\x04\x00", 2);

// Brings the string to exactly the given size: a shorter head is filled up, a longer one would be
// cut. Core headers are padded with zeros, text with the default letter.
std::string padded(const std::string& head, size_t size, char fill = 'x') {
  std::string s = head;
  s.resize(size, fill);
  return s;
}

// Host filter stand-in: admin path for anything under /cache/, watched for
// names holding "watched", scan otherwise.
class FakeHostFilter : public HostFilter {
 public:
  // The cache test comes first, so a path that matches both rules is ignored and not watched.
  HostVerdict check(std::string_view path) const override {
    if (path.find("/cache/") != std::string_view::npos) return HostVerdict::IgnoredByAdminPath;
    if (path.find("watched") != std::string_view::npos) return HostVerdict::Watched;
    return HostVerdict::Scan;
  }
};

// With these limits a file of up to 64 bytes is of normal size, an ELF of 65 to 200 bytes is
// oversize but admitted, and one of 201 bytes or more is only reported. Small values keep the
// fixture files tiny.
constexpr uint64_t kMax = 64;
constexpr uint64_t kElfLimit = 200;

// Paths below storage_root are excluded, apart from the spared upload directory that the walk test
// covers.
filters::FileFilter small_filter(const std::string& storage_root) {
  filters::FileFilter f(false, storage_root);
  f.set_max_size(kMax);
  return f;
}

TEST(Finder, ClassifiesOversizeElfFiles) {
  TempDir t;
  Finder finder(small_filter(t.path() + "/store"));
  finder.set_elf_cutoff(kElfLimit);
  finder.set_file_opener(gate_over(t.path()));
  // Byte 4 of the header is the class, and 1 means 32-bit. Such a core is expected to be admitted
  // like any other ELF: the core-dump exclusion applies to the 64-bit little-endian form.
  const std::string core32 = [] {
    std::string h = kCoreHeader;
    h[4] = '\x01';
    return h;
  }();
  // Byte 5 is the byte order, and 2 means big-endian, so this header is not taken for a core dump
  // either.
  const std::string core_be = [] {
    std::string h = kCoreHeader;
    h[5] = '\x02';
    return h;
  }();
  struct Case {
    std::string path;
    uint64_t size;
    OversizeElf expected;
  };
  // The size is the caller's claim and is not read from the file: magic4 holds 4 bytes but is
  // classified as 65 and as 64. Only the leading bytes come from disk, so a 10-byte file can stand
  // for one of 201.
  const Case cases[] = {
      {t.file("magic4", kElfMagic), kMax + 1, OversizeElf::Admit},
      {t.file("magic4", kElfMagic), kMax, OversizeElf::No},  // within the maximum
      {t.file("short", "\x7f" "EL"), kMax + 1, OversizeElf::No},
      {t.file("text", padded("#!/bin/sh", 100)), kMax + 1, OversizeElf::No},
      {t.file("core", padded(kCoreHeader, kMax + 1, '\0')), kMax + 1, OversizeElf::No},
      {t.file("core32", padded(core32, kMax + 1, '\0')), kMax + 1, OversizeElf::Admit},
      {t.file("corebe", padded(core_be, kMax + 1, '\0')), kMax + 1, OversizeElf::Admit},
      {t.file("big", padded(kElfMagic, 10)), kElfLimit, OversizeElf::Admit},
      {t.file("big", padded(kElfMagic, 10)), kElfLimit + 1, OversizeElf::Report},
      {t.file("store/elf", padded(kElfMagic, 10)), kElfLimit + 1, OversizeElf::No},  // excluded
      {t.path() + "/missing", kElfLimit + 1, OversizeElf::No},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(finder.classify_oversize_elf(c.path, c.size), c.expected) << c.path << " " << c.size;
  }
  // Without an ELF limit nothing is an oversize ELF case.
  Finder plain(small_filter(t.path() + "/store"));
  // The configured finder above answers Report for this same file and size, so No can only come
  // from the missing limit.
  EXPECT_EQ(plain.classify_oversize_elf(t.path() + "/big", kElfLimit + 1), OversizeElf::No);
  // Nor without the gate's opener: the finder never opens a path itself.
  Finder unopened(small_filter(t.path() + "/store"));
  unopened.set_elf_cutoff(kElfLimit);
  EXPECT_EQ(unopened.classify_oversize_elf(t.path() + "/big", kElfLimit + 1), OversizeElf::No);
}

TEST(Finder, ElfTestNeverFollowsALinkUnlessAskedAndNeverBlocksOnAFifo) {
  TempDir t;
  const std::string target = t.file("real.elf", padded(kElfMagic, 10));
  const std::string link = t.path() + "/link.elf";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  const std::string fifo = t.path() + "/fifo.elf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  Finder finder(small_filter(t.path() + "/store"));
  finder.set_elf_cutoff(kElfLimit);
  finder.set_file_opener(gate_over(t.path()));
  EXPECT_EQ(finder.classify_oversize_elf(link, kMax + 1), OversizeElf::No);
  // Opening a FIFO without a writer would wait forever.
  EXPECT_EQ(finder.classify_oversize_elf(fifo, kMax + 1), OversizeElf::No);

  // Both the filter and the gate have a setting for links, and this finder gets it in both.
  auto follow = small_filter(t.path() + "/store");
  follow.set_follow_symlinks(true);
  Finder following(std::move(follow));
  following.set_elf_cutoff(kElfLimit);
  following.set_file_opener(gate_over(t.path(), true));
  EXPECT_EQ(following.classify_oversize_elf(link, kMax + 1), OversizeElf::Admit);
}

TEST(Finder, RecordWithoutStatisticsAppliesSizeAndPathRules) {
  TempDir t;
  const std::string elf = t.file("a.bin", padded(kElfMagic, 10));
  Finder finder(small_filter(t.path() + "/store").with_skip_extensions({"bak"}));
  finder.set_elf_cutoff(kElfLimit);
  finder.set_file_opener(gate_over(t.path()));
  struct Case {
    std::string path;
    uint64_t size;
    bool admitted;
  };
  // The /w paths do not exist on disk, so their verdicts rest on path and size alone; at 65 bytes
  // a.php cannot be opened as an ELF and is turned down. The mu-plugins script passes at the same
  // size because of its directory.
  const Case cases[] = {
      {"/w/a.php", 0, false},
      {"/w/a.php", filters::kDefaultMinSize - 1, false},
      {"/w/a.php", filters::kDefaultMinSize, true},
      {"/w/a.php", kMax, true},
      {"/w/a.php", kMax + 1, false},
      {"/w/mu-plugins/a.js", kMax + 1, true},
      {"/w/a.bak", 20, false},
      {t.path() + "/store/a.php", 20, false},
      {elf, kMax + 1, true},        // admitted for the ELF rules
      {elf, kElfLimit + 1, false},  // listed for the report instead
  };
  for (const auto& c : cases) {
    EXPECT_EQ(finder.record(c.path, c.size, 1000, false, true), c.admitted) << c.path << " " << c.size;
  }
  // The ELF was recorded twice, but only the 201-byte call put it on the list; the 65-byte call
  // admitted it. Taking the list also empties it.
  EXPECT_EQ(finder.take_big_elf_files(), (std::vector<std::string>{elf}));
  EXPECT_TRUE(finder.take_big_elf_files().empty());
}

TEST(Finder, OversizeElfListIsCappedAndTheRestIsReported) {
  TempDir t;
  const std::string elf = t.file("a.bin", padded(kElfMagic, 10));
  Finder finder(small_filter(t.path() + "/store"));
  finder.set_elf_cutoff(kElfLimit);
  finder.set_file_opener(gate_over(t.path()));
  // Runs one time more than the cap, so exactly one entry is dropped. The same path is used
  // throughout, which shows that repeats are not merged.
  for (size_t i = 0; i <= kBigElfListCap; ++i) finder.record(elf, kElfLimit + 1, 0, false, true);
  std::vector<std::string> warnings;
  std::vector<std::string> taken;
  {
    // The capture covers only the take, because that is where the single summary warning is
    // written.
    utils::log::CaptureForTests cap([&](std::string_view line) { warnings.emplace_back(line); });
    taken = finder.take_big_elf_files();
  }
  EXPECT_EQ(taken.size(), kBigElfListCap);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Oversize-ELF report list hit its 10000 entry cap; 1 further ELF "
                             "binary(ies) above --cloudscan-max-elf-size were not reported"),
            std::string::npos)
      << warnings[0];
  // Taking the list also resets the count of dropped entries, so the next job starts from zero.
  EXPECT_EQ(finder.big_elf_dropped(), 0u);
}

TEST(Finder, HostFilterVerdictsAreCountedAndIgnoredPathsExcluded) {
  auto stats = std::make_shared<LockedDecisionStats>();
  auto host = std::make_shared<FakeHostFilter>();
  Finder finder = Finder(filters::FileFilter(false)).with_decision_stats(stats, host);
  EXPECT_TRUE(finder.record("/w/watched.log", 100, 0, false, true));
  EXPECT_FALSE(finder.record("/w/cache/a.php", 100, 0, false, true));
  EXPECT_TRUE(finder.record("/w/a.php", 100, 0, false, true));
  EXPECT_EQ(finder.host_excluded(), 1u);
  const auto data = stats->stats.report_data();
  // A watched file is counted here and still admitted, whereas an ignored one is counted and
  // dropped.
  const auto& corvane = data.at("checker_corvane_filter");
  EXPECT_TRUE(corvane.contains("watched_by_admin_pattern___ignored_by_internal_pattern"));
  EXPECT_TRUE(corvane.contains("ignored_by_admin_path"));
  const auto& after = data.at("finder").at("FOUND_AFTER_CHECKERS");
  ASSERT_EQ(after.at(0).keys.extension, "total");
  // The two are watched.log and a.php; the cache file was dropped before this stage.
  EXPECT_EQ(after.at(0).count, 2u);
}

TEST(Finder, NonFilesAreSkippedWithStatistics) {
  auto stats = std::make_shared<LockedDecisionStats>();
  Finder finder = Finder(filters::FileFilter(false)).with_decision_stats(stats, nullptr);
  EXPECT_FALSE(finder.record("/w/dir", 4096, 0, true, false));
  const auto data = stats->stats.report_data();
  EXPECT_EQ(data.at("checker_is_file").at("SKIP").at(0).keys.extension, "/dir");
  // The file-type check comes before the size check, so a directory leaves no size statistics.
  EXPECT_FALSE(data.contains("checker_size_range"));
}

TEST(Finder, AdmitDiscoveredDropsWhatTheHostFilterIgnores) {
  FakeHostFilter host;
  scan_list::ScanList list(scan_list::kDefaultMemBudget, {});
  uint64_t ignored = 0;
  admit_discovered(&host, "/w/cache/a.php", ignored, list);
  admit_discovered(&host, "/w/watched.php", ignored, list);
  // Without a host filter nothing is ignored, so this cache path is pushed. Together with
  // watched.php that makes the two entries expected below.
  admit_discovered(nullptr, "/w/cache/b.php", ignored, list);
  EXPECT_EQ(ignored, 1u);
  EXPECT_EQ(list.pushed(), 2u);
}

// The whole discovery step over a fixture tree with statistics on.
TEST(Finder, WalkWithStatisticsMatchesGoldenReport) {
  TempDir t;
  const std::string store = t.path() + "/store";
  t.file("store/files/sig.php", padded("<?php", 30));                  // pruned subtree
  t.file("store/quellor/run/pid.php", padded("<?php", 30));            // pruned subtree
  t.file("store/quellor/resident/in/upload-jobs/j1/up.php", padded("<?php", 30));  // spared
  t.file("store/tmp_modsec", padded("body", 30));  // the spared directory's own name: excluded
  t.file("www/empty.php", "");
  t.file("www/tiny.php", padded("<?php", 11));
  t.file("www/max.php", padded("<?php", kMax));
  t.file("www/over.php", padded("<?php", kMax + 1));
  t.file("www/mu-plugins/big.PHP", padded("<?php", kMax + 1));
  t.file("www/app.bin", padded(kElfMagic, kMax + 1, '\0'));       // ELF one byte over
  t.file("www/huge.bin", padded(kElfMagic, kElfLimit + 1, '\0'));  // over the ELF limit
  t.file("www/core", padded(kCoreHeader, kMax + 1, '\0'));          // core dump
  t.file("www/old.bak", padded("x", 20));
  t.file("www/cache/c.php", padded("<?php", 20));
  t.file("www/site/a.php", padded("<?php", 40));
  t.file("www/site/b.css", padded("a{}", 30));
  t.file("www/site/c.js", padded("var", 25));
  t.file("www/site/d.png", padded("\x89PNG", 50));
  t.file("www/site/e.png", padded("\x89PNG", 60));
  t.file("www/site/f.jpg", padded("\xff\xd8", 45));
  t.file("www/site/g.gif", padded("GIF89a", 35));
  t.file("www/site/watched.log", padded("log", 20));

  auto stats = std::make_shared<LockedDecisionStats>();
  auto host = std::make_shared<FakeHostFilter>();
  Finder finder =
      Finder(small_filter(store).with_skip_extensions({"bak"})).with_decision_stats(stats, host);
  finder.set_elf_cutoff(kElfLimit);
  finder.set_file_opener(gate_over(t.path()));
  scan_list::ScanList list(scan_list::kDefaultMemBudget, {});
  // The walk gets the same host filter as the finder, so a path ignored at this second check would
  // show up in host_ignored.
  const auto counts = testing::walk_tree(t.path(), finder, host.get(), list);

  EXPECT_EQ(finder.take_big_elf_files(), (std::vector<std::string>{t.path() + "/www/huge.bin"}));
  EXPECT_EQ(finder.host_excluded(), 1u);
  EXPECT_EQ(counts.admitted, list.pushed());
  EXPECT_EQ(counts.host_ignored, 0u);  // already dropped by the finder itself

  const std::string actual = decision_stats::report_json(stats->stats.report_data()).dump(2) + "\n";
  const std::string golden_path =
      std::string(TARNWICK_TEST_DATA_DIR) + "/scanner/finder/walk_decision_stats.json";
  // When the variable is set, even to an empty value, the golden file is rewritten from this run
  // before it is read back, so the comparison below then holds by construction. Look over the
  // changed file before keeping it.
  if (std::getenv("TARNWICK_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden_path, std::ios::binary) << actual;
  }
  std::ifstream in(golden_path, std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(actual, golden);

  // This consumes the list, so its pushed count has to be read earlier. The batch size of 100
  // exceeds the 12 admitted files, so the first batch holds them all.
  auto batches = std::move(list).into_batches(100);
  ASSERT_TRUE(batches);
  const auto paths = batches->next().value();
  std::vector<std::string> names;
  // The temporary directory has a random name, so its prefix is cut off before comparing.
  for (const auto& p : paths) names.push_back(p.substr(t.path().size()));
  EXPECT_EQ(names, (std::vector<std::string>{
                       "/store/quellor/resident/in/upload-jobs/j1/up.php",
                       "/www/app.bin", "/www/max.php", "/www/mu-plugins/big.PHP",
                       "/www/site/a.php", "/www/site/b.css", "/www/site/c.js", "/www/site/d.png",
                       "/www/site/e.png", "/www/site/f.jpg", "/www/site/g.gif",
                       "/www/site/watched.log"}));
}

TEST(FileEntry, MetadataAndChangeDetection) {
  TempDir t;
  const std::string path = t.file("a.php", "<?php echo 1;");
  auto entry = FileEntry::from_path_no_fd(path);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->size(), 13u);
  EXPECT_EQ(entry->uid(), ::getuid());
  EXPECT_EQ(entry->file(), nullptr);
  EXPECT_TRUE(entry->unchanged_since_discovery());

  auto kept = FileEntry::open_at_discovery(path, false);
  ASSERT_TRUE(kept);
  ASSERT_NE(kept->file(), nullptr);
  // The size goes from 13 to 14 bytes, so the file differs even if both writes fall within the
  // same timestamp tick.
  t.file("a.php", "<?php echo 12;");  // same inode, new size
  EXPECT_FALSE(entry->unchanged_since_discovery());
  EXPECT_FALSE(kept->unchanged_since_discovery());

  fs::remove(path);
  // A file that is gone counts as changed, not as an error.
  EXPECT_FALSE(entry->unchanged_since_discovery());
  const auto missing = FileEntry::from_path_no_fd(path);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "No such file or directory (os error 2)");
}

TEST(FileEntry, OpenAtDiscoveryRefusesLinksAndSpecialFilesWithoutBlocking) {
  TempDir t;
  const std::string target = t.file("a.php", "<?php");
  const std::string link = t.path() + "/link.php";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  const std::string fifo = t.path() + "/fifo.php";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  EXPECT_FALSE(FileEntry::open_at_discovery(link, false));
  EXPECT_TRUE(FileEntry::open_at_discovery(link, true));
  // A plain read-only open of a FIFO waits for a writer, and there is none here, so a regression
  // would hang the test instead of failing it.
  const auto f = FileEntry::open_at_discovery(fifo, false);
  ASSERT_FALSE(f);
  EXPECT_EQ(f.error().message(), "not a regular file");
}

TEST(FileEntry, MemoIsSetOnceAndSharedWithLaterClones) {
  TempDir t;
  const auto entry = FileEntry::from_path_no_fd(t.file("a.php", "<?php")).value();
  // Cloned before the memo is set, so it must stay without one: a clone takes over the memo its
  // source has at that moment and is not updated later.
  const FileEntry before = entry.clone();
  ContentMemo memo;
  memo.bytes_hashed = 5;
  EXPECT_TRUE(entry.set_memo(memo));
  memo.bytes_hashed = 6;
  EXPECT_FALSE(entry.set_memo(memo));  // first writer wins
  const FileEntry after = entry.clone();
  EXPECT_EQ(entry.memo()->bytes_hashed, 5u);
  // Compares the memo handles and not their contents, so the clone must share the very same memo.
  EXPECT_EQ(after.memo(), entry.memo());
  EXPECT_EQ(before.memo(), nullptr);
}

}  // namespace
}  // namespace tarnwick::scanner::finder
