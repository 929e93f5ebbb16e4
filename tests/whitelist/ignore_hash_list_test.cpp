/*
 * Runs the hash list through real files in temporary directories and checks both its contents and
 * its log lines. The first tests load a file once and look at parsing and load errors. The later
 * ones hold a reloadable list, change the file or its modification time underneath, call
 * maybe_reload and look at the current set. That time drives the reloads, so several tests set it
 * by hand.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <atomic>

#include <gtest/gtest.h>

#include "support/log_lines.hpp"
#include "support/text.hpp"
#include "whitelist/temp_tree.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist {
namespace {

using testing::TempTree;

// kLower and kUpper are the same 64 hex digits, the length of a SHA256, and differ only in case,
// so a test can tell exact comparison from case-folded comparison.
const std::string kLower = test_support::repeat("ab", 32);
const std::string kUpper = test_support::repeat("AB", 32);
const std::string kOther = test_support::repeat("0f", 32);

TEST(IgnoreHashList, LinesGiveTrimmedVerbatimEntries) {
  struct Case {
    const char* name;
    std::string text;
    // A set, so repeated lines collapse: the duplicate case writes kLower twice, and both the size
    // and the logged count must be 1.
    HashSet expected;
  };
  const Case cases[] = {
      {"comment, blank, blank-wrapped upper case", "# " + kLower + "\n\n \t" + kUpper + "  \n",
       {kUpper}},
      {"CRLF lines and no final newline", kLower + "\r\n" + kOther, {kLower, kOther}},
      {"indented comment and duplicates", "   #x\n" + kLower + "\n" + kLower + "\n", {kLower}},
      {"Unicode blanks trimmed", "\u00a0" + kLower + "\u3000\n", {kLower}},
      {"entries are not checked", "not-a-digest\n", {"not-a-digest"}},
      {"empty file", "", {}},
  };
  for (const auto& tc : cases) {
    TempTree tree;
    const std::string path = tree.write("hashes.txt", tc.text);
    test_support::LogLines logs;
    const auto list = IgnoreHashList::load(path);
    ASSERT_TRUE(list.has_value()) << tc.name << ": " << list.error().full();
    EXPECT_EQ(list->size(), tc.expected.size()) << tc.name;
    for (const auto& e : tc.expected) EXPECT_TRUE(list->contains(e)) << tc.name << ": " << e;
    EXPECT_TRUE(logs.has("Loaded " + std::to_string(tc.expected.size()) + " ignore hashes from \"" +
                         path + "\""))
        << logs.all();
  }
}

TEST(IgnoreHashList, UpperCaseEntryNeverMatchesADigest) {
  TempTree tree;
  const auto list = ReloadableIgnoreHashList::load_from(tree.write("h.txt", " " + kUpper + " \n"));
  // The size shows that the entry was kept, so the failed lookup below comes from its case and not
  // from a dropped line.
  ASSERT_EQ(list.size(), 1u);
  // Digests are compared as lower-case hex.
  EXPECT_FALSE(list.current()->contains(kLower));
}

TEST(IgnoreHashList, LoadErrors) {
  TempTree tree;
  const std::string missing = tree.at("none.txt");
  const auto none = IgnoreHashList::load(missing);
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error().message(), "Failed to open ignore-hashes file: \"" + missing + "\"");

  // The undecodable line stands between two good ones, and the load still fails as a whole, with
  // no partial list.
  const std::string bad = tree.write("bad.txt", kLower + "\n\xff\xfe\n" + kOther + "\n");
  const auto invalid = IgnoreHashList::load(bad);
  ASSERT_FALSE(invalid.has_value());
  EXPECT_EQ(invalid.error().message(), "Failed to read line from \"" + bad + "\"");
}

// A file that fails to parse is not read again until its time changes: the
// list stays empty after the content is mended under the old time.
TEST(ReloadableIgnoreHashList, BadFileStaysEmptyUntilItsTimeChanges) {
  TempTree tree;
  const std::string path = tree.write("h.txt", kLower + "\n\xc3\x28\n");
  TempTree::set_mtime(path, 1'700'000'000, 5);
  test_support::LogLines logs;
  const auto list = ReloadableIgnoreHashList::load_from(path);
  EXPECT_EQ(list.size(), 0u);
  EXPECT_TRUE(logs.has("Could not load ignore-hashes from \"" + path + "\": Failed to read line from"))
      << logs.all();

  // Rewriting the file moves its modification time, so the old one is put back before
  // maybe_reload; otherwise the mended file would simply be read.
  tree.write("h.txt", kLower + "\n");
  TempTree::set_mtime(path, 1'700'000'000, 5);
  list.maybe_reload();
  EXPECT_EQ(list.size(), 0u);
  EXPECT_FALSE(logs.has("Reloaded ignore-hash list"));

  // Only the last part of the time moves, from 5 to 6 with the seconds unchanged, so comparing
  // whole seconds would miss this change.
  TempTree::set_mtime(path, 1'700'000'000, 6);
  list.maybe_reload();
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.current()->contains(kLower));
}

TEST(ReloadableIgnoreHashList, SettingNamesTheFile) {
  TempTree tree;
  {
    test_support::LogLines logs;
    const auto list = ReloadableIgnoreHashList::load_default(std::string());
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(list.path(), std::filesystem::path());
    EXPECT_TRUE(logs.has("Ignore-hashes file not found at \"\", using empty list")) << logs.all();
  }
  {
    const auto list = ReloadableIgnoreHashList::load_default(tree.write("h.txt", kLower + "\n"));
    EXPECT_EQ(list.size(), 1u);
  }
  {
    // Not UTF-8: counts as unset.
    EXPECT_EQ(ReloadableIgnoreHashList::load_default(std::string("\xff/h.txt")).path(),
              std::filesystem::path(kIgnoreHashesFile));
  }
  {
    // Only the path is compared, since whether a file exists there depends on the machine running
    // the test.
    EXPECT_EQ(ReloadableIgnoreHashList::load_default(std::nullopt).path(),
              std::filesystem::path(kIgnoreHashesFile));
  }
}

TEST(ReloadableIgnoreHashList, ReloadsOnANewTimeAndEmptiesWhenDeleted) {
  TempTree tree;
  const std::string path = tree.write("h.txt", kLower + "\n");
  TempTree::set_mtime(path, 1'700'000'000, 0);
  const auto list = ReloadableIgnoreHashList::load_from(path);
  ASSERT_EQ(list.size(), 1u);
  const auto before = list.current();

  test_support::LogLines logs;
  list.maybe_reload();  // same time: nothing is read
  EXPECT_EQ(logs.count("Reloaded ignore-hash list"), 0u);

  tree.write("h.txt", kLower + "\n" + kOther + "\n");
  TempTree::set_mtime(path, 1'700'000'001, 0);
  list.maybe_reload();
  EXPECT_TRUE(logs.has("Reloaded ignore-hash list from \"" + path + "\": 2 SHA256 hashes")) << logs.all();
  EXPECT_TRUE(list.current()->contains(kOther));
  // A snapshot taken before the reload is left as it was.
  EXPECT_EQ(before->size(), 1u);
  EXPECT_FALSE(before->contains(kOther));

  // Touching alone (same content, new time) reloads too.
  TempTree::set_mtime(path, 1'700'000'001, 1);
  list.maybe_reload();
  EXPECT_EQ(logs.count("Reloaded ignore-hash list from \"" + path + "\": 2 SHA256 hashes"), 2u);

  std::filesystem::remove(path);
  list.maybe_reload();
  EXPECT_EQ(list.size(), 0u);
  EXPECT_TRUE(logs.has("Reloaded ignore-hash list from \"" + path + "\": 0 SHA256 hashes"));
  list.maybe_reload();  // still missing: no new read
  // The total is cumulative: the longer file, the touch and the deletion gave one line each, and
  // this repeated call adds none.
  EXPECT_EQ(logs.count("Reloaded ignore-hash list"), 3u);

  tree.write("h.txt", kOther + "\n");
  // No time is set here: a file coming back after being missing is itself a change.
  list.maybe_reload();
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.current()->contains(kOther));
}

// Readers on other threads keep whole snapshots while the list reloads:
// every set they see is one of the file's two versions, never a mix.
TEST(ReloadableIgnoreHashList, ReadersSeeWholeSetsDuringReloads) {
  TempTree tree;
  const std::string path = tree.write("h.txt", kLower + "\n");
  const auto list = ReloadableIgnoreHashList::load_from(path);
  std::atomic<bool> done{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!done.load()) {
        // One snapshot is taken per pass and used for both checks; separate calls to current could
        // return sets from different reloads and miscount.
        const auto set = list.current();
        const bool one = set->size() == 1 && set->contains(kLower);
        const bool two = set->size() == 2 && set->contains(kLower) && set->contains(kOther);
        if (!one && !two) bad.fetch_add(1);
      }
    });
  }
  // Each pass gives the file a new time, so each maybe_reload reads it, on the same thread that
  // wrote it. Even passes write two hashes and odd ones write one; the last, i = 199, is odd,
  // hence the final size of 1.
  for (int i = 0; i < 200; ++i) {
    tree.write("h.txt", i % 2 == 0 ? kLower + "\n" + kOther + "\n" : kLower + "\n");
    TempTree::set_mtime(path, 1'700'000'000 + i, 0);
    list.maybe_reload();
  }
  // Readers loop until they see this, so joining first would hang.
  done.store(true);
  for (auto& r : readers) r.join();
  EXPECT_EQ(bad.load(), 0);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace tarnwick::whitelist
