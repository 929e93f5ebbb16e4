/*
 * Checks the list of paths to skip, from resolving one path through symlinks up to a cached list
 * that follows its file. Entries are written as base64 lines, resolved while loading, and compared
 * with a destination that is resolved at lookup. Whether a link may be followed depends on who
 * owns it and its directory, so LinkTree builds links with different owners and needs root for
 * that. The remaining tests do without it and cover the read cap, load errors and reloading.
 */
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "utils/base64.hpp"
#include "support/log_lines.hpp"
#include "whitelist/temp_tree.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist {
namespace {

using testing::kUserUid;
using testing::TempTree;

std::string b64(std::string_view path) { return utils::base64_encode(path); }

// A tree with trusted and untrusted links below a canonical temporary root.
// Ownership is only arranged when running as root; the tests that need it
// skip otherwise.
class LinkTree : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links to another uid";
    // The temporary directory may itself lie behind a symlink; expected paths are compared as
    // text, so they must start from its resolved form.
    base_ = std::filesystem::canonical(tree_.root()).string();
    tree_.mkdir("real/dir");
    tree_.mkdir("home/u/public_html");
    tree_.write("file", "x");
    tree_.symlink("real", "trusted");
    tree_.symlink(base_ + "/real", "abs");
    tree_.symlink("home/u/public_html", "to_public");
    TempTree::give_to(tree_.symlink("real", "userlink"), kUserUid);
    TempTree::give_to(tree_.mkdir("userdir"), kUserUid);
    // Made by root, this link has a trusted owner, yet the owner of userdir could replace it, so
    // it must be refused all the same.
    tree_.symlink("../real", "userdir/rootlink");
    // c1 -> c2 -> ... -> c40 -> real: 40 links from c1, 41 from c0.
    for (int i = 0; i < 40; ++i) {
      // The chain pins the limit on links followed: c1 passes through 40 and resolves, while c0
      // adds one more and must be refused.
      tree_.symlink("c" + std::to_string(i + 1), "c" + std::to_string(i));
    }
    tree_.symlink("real", "c40");
  }
  std::string at(std::string_view rel) const { return base_ + "/" + std::string(rel); }

  TempTree tree_;
  std::string base_;
};

TEST_F(LinkTree, ResolveTrustedFollowsOnlyRootLinksInRootDirectories) {
  struct Case {
    std::string path;
    // No value means the path was refused, which covers relative paths, untrusted links, too many
    // links and errors other than a missing file.
    std::optional<std::string> resolved;
  };
  const Case cases[] = {
      {"/", "/"},
      {"relative/dir", std::nullopt},
      {"", std::nullopt},
      {at("real/dir"), at("real/dir")},
      {at("real/./dir//"), at("real/dir")},
      {at("real/dir/../.."), base_},
      {at("trusted/dir"), at("real/dir")},
      {at("abs/dir/x.php"), at("real/dir/x.php")},
      {at("trusted/../file"), at("file")},
      // Missing components are completed lexically.
      {at("missing/a/../b"), at("missing/b")},
      {at("real/new/deeper"), at("real/new/deeper")},
      // A user's link, and root's link in a user's directory, are untrusted.
      {at("userlink/dir"), std::nullopt},
      {at("userdir/rootlink/dir"), std::nullopt},
      {at("userdir"), at("userdir")},
      // An error other than a missing file.
      {at("file/x"), std::nullopt},
      {at("c1/dir"), at("real/dir")},
      {at("c0/dir"), std::nullopt},
  };
  for (const auto& tc : cases) EXPECT_EQ(resolve_trusted(tc.path), tc.resolved) << tc.path;
}

TEST_F(LinkTree, LoadKeepsResolvedEntriesAndDropsBadLines) {
  // The raw bytes that are not UTF-8 come just before the last entry, so finding a/b in the list
  // shows that loading goes on past them.
  const std::string text = "# comment\n\n   \n" + b64(at("real/dir")) + "\n" + "  " +
                           b64(at("trusted")) + " \t\n" + "!!not base64\n" + b64("x").substr(0, 2) +
                           "\n" + b64("relative/dir") + "\n" + b64(at("a/../b")) + "\n" +
                           b64(at("userlink/dir")) + "\n" + b64(at("userdir/rootlink")) + "\n" +
                           "\xff\xfe\n" + b64(at("a/./b"));  // no final newline
  const std::string file = tree_.write("paths.txt", text);
  test_support::LogLines logs;
  const auto list = IgnorePathList::load(file);
  ASSERT_TRUE(list.has_value()) << list.error().full();
  // Three entries remain: real/dir as written, real from following trusted, and a/b from a/./b.
  EXPECT_EQ(list->size(), 3u);
  EXPECT_TRUE(list->holds(at("real/dir")));
  EXPECT_TRUE(list->holds(at("real")));
  EXPECT_TRUE(list->holds(at("a/b")));
  const std::string q = "\"" + file + "\"";
  // The two are the line starting with "!", byte value 33, and the first two of the four
  // characters that encode "x"; the line of raw bytes adds no such message.
  EXPECT_EQ(logs.count("Skipping undecodable ignore-path line in " + q), 2u) << logs.all();
  EXPECT_TRUE(logs.has("Skipping undecodable ignore-path line in " + q + ": Invalid symbol 33, offset 0."));
  EXPECT_TRUE(logs.has("Skipping undecodable ignore-path line in " + q + ": Invalid input length"));
  EXPECT_TRUE(logs.has("Dropping ignore-path entry \"relative/dir\" from " + q +
                       ": not an absolute path without . or .. components"));
  EXPECT_TRUE(logs.has("Dropping ignore-path entry \"" + at("a/../b") + "\" from " + q +
                       ": not an absolute path without . or .. components"));
  const std::string untrusted = ": crosses a symlink that is not root-owned in a root-owned directory";
  EXPECT_TRUE(logs.has("Dropping ignore-path entry \"" + at("userlink/dir") + "\" from " + q + untrusted));
  EXPECT_TRUE(logs.has("Dropping ignore-path entry \"" + at("userdir/rootlink") + "\" from " + q + untrusted));
  EXPECT_TRUE(logs.has("Loaded 3 ignore paths from " + q)) << logs.all();
}

TEST_F(LinkTree, IsIgnoredCoversTheListedPathAndBelow) {
  const auto list = IgnorePathList::load(tree_.write("p.txt", b64(at("home/u/public_html")) + "\n"));
  ASSERT_TRUE(list.has_value());
  // A list holding only "/" covers every path that can be resolved, which separates a refusal over
  // trust from a path that is simply not listed.
  const auto root = IgnorePathList::load(tree_.write("root.txt", b64("/") + "\n"));
  ASSERT_TRUE(root.has_value());
  struct Case {
    std::string path;
    bool ignored;
  };
  // Matching goes by whole components: public_html2 begins with the text of public_html but is
  // another directory. Links are resolved first, so to_public/z.php counts as lying below
  // public_html.
  const Case cases[] = {
      {at("home/u/public_html"), true},
      {at("home/u/public_html/x/y.php"), true},  // does not exist yet
      {at("home/u/public_html/"), true},
      {at("to_public/z.php"), true},
      {at("home/u/public_html2"), false},
      {at("home/u/public_html2/a.php"), false},
      {at("home/u"), false},
      {at("home/u/public_html/../public_html2/a.php"), false},
      {at("userlink/z.php"), false},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(list->is_ignored(tc.path), tc.ignored) << tc.path;
    EXPECT_EQ(root->is_ignored(tc.path), tc.path.find("userlink") == std::string::npos) << tc.path;
  }
  test_support::LogLines logs;
  // An untrusted destination counts as not ignored, so doubt leads to scanning, and the log says
  // why.
  EXPECT_FALSE(list->is_ignored(at("userdir/rootlink/public_html")));
  EXPECT_TRUE(logs.has("Destination \"" + at("userdir/rootlink/public_html") +
                       "\" crosses an untrusted symlink, scanning"))
      << logs.all();
  EXPECT_FALSE(IgnorePathList().is_ignored("/"));
}

TEST(IgnorePathList, ReadStopsAtTheCapAndDropsTheCutLine) {
  TempTree tree;
  const std::string base = std::filesystem::canonical(tree.root()).string();
  const std::string keep = b64(base + "/keep") + "\n";
  const std::string cut = b64(base + "/cut") + "\n";
  const std::string last = b64(base + "/last") + "\n";
  // Gives a comment line of exactly n bytes: "#", n - 2 letters and a newline. n must be at least
  // 2, or the unsigned subtraction wraps.
  const auto filler = [](std::size_t n) { return "#" + std::string(n - 2, 'x') + "\n"; };
  struct Case {
    const char* name;
    std::string text;
    bool has_cut, has_last;
  };
  const std::size_t cap = kIgnorePathsReadCap;
  // In the first case keep and filler end 10 bytes before the cap, so only the start of the cut
  // line fits. In the third the filler is one byte longer to make up for the missing newline, and
  // the total is again the cap; a line ending there without a newline cannot be told from a cut
  // one.
  const Case cases[] = {
      // The cut line straddles the cap; the line after it is past the cap.
      {"line cut by the cap", keep + filler(cap - keep.size() - 10) + cut + last, false, false},
      // Exactly the cap, ending with a newline: the last line is whole.
      {"cap ends a line", keep + filler(cap - keep.size() - last.size()) + last, false, true},
      // Exactly the cap without a final newline: the last line is dropped.
      {"cap without newline",
       keep + filler(cap - keep.size() - last.size() + 1) + last.substr(0, last.size() - 1), false,
       false},
  };
  for (const auto& tc : cases) {
    ASSERT_GE(tc.text.size(), cap) << tc.name;
    const auto list = IgnorePathList::load(tree.write("p.txt", tc.text));
    ASSERT_TRUE(list.has_value()) << tc.name;
    EXPECT_TRUE(list->holds(base + "/keep")) << tc.name;
    EXPECT_EQ(list->holds(base + "/cut"), tc.has_cut) << tc.name;
    EXPECT_EQ(list->holds(base + "/last"), tc.has_last) << tc.name;
  }
}

TEST(IgnorePathList, LoadErrors) {
  TempTree tree;
  const std::string missing = tree.at("none.txt");
  const auto none = IgnorePathList::load(missing);
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error().message(), "Failed to open ignore-paths file: \"" + missing + "\"");
  // On Linux a directory can be opened for reading, so opening alone would not refuse it; full()
  // also carries the cause, the file type.
  const std::string dir = tree.mkdir("d");
  const auto unreadable = IgnorePathList::load(dir);
  ASSERT_FALSE(unreadable.has_value());
  EXPECT_EQ(unreadable.error().full(),
            "Failed to open ignore-paths file: \"" + dir + "\": not a regular file");
}

TEST(CachedIgnorePathList, ReloadsWhenTheFileChangesAndRetriesFailures) {
  TempTree tree;
  const std::string base = std::filesystem::canonical(tree.root()).string();
  const std::string path = tree.at("paths.txt");
  CachedIgnorePathList cache{std::filesystem::path(path)};
  test_support::LogLines logs;

  EXPECT_TRUE(cache.get().empty());  // missing: empty, nothing to load
  EXPECT_EQ(logs.count("ignore paths from"), 0u);

  tree.write("paths.txt", b64(base + "/one") + "\n");
  EXPECT_TRUE(cache.get().holds(base + "/one"));
  EXPECT_TRUE(cache.get().holds(base + "/one"));  // unchanged: not read again
  // Three calls to get so far gave one load: the first found no file and the third found it
  // unchanged.
  EXPECT_EQ(logs.count("Loaded 1 ignore paths from"), 1u);

  tree.write("paths.txt", b64(base + "/one") + "\n" + b64(base + "/two") + "\n");
  EXPECT_TRUE(cache.get().holds(base + "/two"));

  std::filesystem::remove(path);
  EXPECT_TRUE(cache.get().empty());

  std::filesystem::create_directory(path);  // not a regular file: refused, tried again
  EXPECT_TRUE(cache.get().empty());
  EXPECT_TRUE(cache.get().empty());
  // A failed load does not settle the matter, unlike in ReloadableIgnoreHashList, so each of the
  // two calls tries and logs again.
  EXPECT_EQ(logs.count("Could not load ignore-paths from \"" + path +
                       "\": Failed to open ignore-paths file"),
            2u)
      << logs.all();
}

}  // namespace
}  // namespace tarnwick::whitelist
