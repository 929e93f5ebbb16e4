// The host product's ignore filter: verdicts from a temporary filter tree,
// the admin path tree, watch-rule expansion, the loaders' messages and
// concurrent first use.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <barrier>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "filters/corvane_filter.hpp"
#include "filters/filters.hpp"
#include "support/log_lines.hpp"
#include "utils/base64.hpp"

namespace tarnwick::filters {

// Verdicts print by their statistics name in failure messages.
void PrintTo(HostVerdict v, std::ostream* os) { *os << host_verdict_decision(v); }

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;  // path below the root -> content

// Writes the form the admin path list is stored in, one encoded path per line. Encoding also lets
// a test put in bytes that are not valid UTF-8.
std::string b64_lines(const std::vector<std::string>& paths) {
  std::string out;
  for (const auto& p : paths) out += utils::base64_encode(p) + "\n";
  return out;
}

class FilterRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-corvane-XXXXXX").string();
    base_ = ::mkdtemp(tmpl.data());
  }
  void TearDown() override { fs::remove_all(base_); }

  // A fresh filter root holding exactly `files`.
  fs::path root_with(const Files& files) {
    // The running number gives every call its own directory, so one test can build several roots
    // without files of one leaking into the next.
    const fs::path root = base_ / std::to_string(next_++);
    fs::create_directories(root);
    for (const auto& [rel, content] : files) {
      // Some names contain subdirectories, such as processed/ignored, which must exist before the
      // stream can open the file.
      fs::create_directories((root / rel).parent_path());
      // Binary mode keeps "\r\n" as written, and the temporary stream closes at the semicolon, so
      // a filter created afterwards reads complete files.
      std::ofstream(root / rel, std::ios::binary) << content;
    }
    return root;
  }

  fs::path base_;
  int next_ = 0;
};

// Every rule at once: admin pattern, admin paths, internal pattern, watch
// rules (plain, "+" expanded, invalid) and base directories.
Files full_set() {
  // The admin list names one directory before a file inside it and another after such a file, so
  // both orders must end with the whole directory covered. The watch file yields three patterns:
  // one plain, and one "+" line expanded below two base directories; the line with the unclosed
  // bracket is dropped. The extra "\r\n" is a blank line that must not count as a path.
  return {
      {std::string(kAdminPatternFile), "  \\.bak$\n"},
      {std::string(kAdminPathsFile),
       b64_lines({"/home/u/public_html/cache", "/home/u/dir", "/home/u/dir/file.php",
                  "/home/u/other/file.php", "/home/u/other"}) +
           "\r\n"},
      {std::string(kInternalFile), "\\.(?:log|ini)$\n"},
      {std::string(kWatchedFile),
       "# comment\n/home/u/keep/*.log\n\n+/wp-content/*.log\n/home/u/[unclosed*.log\n"},
      {std::string(kBasedirsFile), "/home/a\r\n/home/b/\n"},
  };
}

TEST_F(FilterRoot, AdminPathListAloneLeavesTheFilterDisabledButThePruneOn) {
  const fs::path root =
      root_with({{std::string(kAdminPathsFile), b64_lines({"/home/u/public_html/cache"})}});
  auto filter = CorvaneFilter::create(root);
  // The path list does not enable the per-file filter by itself; the directory walk still uses it
  // to skip whole directories.
  EXPECT_FALSE(filter->enabled());
  for (const char* path : {"/home/u/public_html/cache/a.php", "/home/u/x.log", "/"}) {
    EXPECT_EQ(filter->check(path), HostVerdict::Scan) << path;
  }
  const auto dirs = corvane::load_admin_ignore_paths_from(admin_ignore_paths_file(root));
  ASSERT_EQ(dirs, std::vector<std::string>{"/home/u/public_html/cache"});
  const FileFilter walk = FileFilter(false).with_corvane_dir_prunes(dirs);
  EXPECT_TRUE(walk.walk_prunes("/home/u/public_html/cache", true, 1));
  // Pruning compares complete path components, so cache2 is kept although its name begins with
  // cache.
  EXPECT_FALSE(walk.walk_prunes("/home/u/public_html/cache2", true, 1));
}

TEST_F(FilterRoot, VerdictsOfEveryRule) {
  auto filter = CorvaneFilter::create(root_with(full_set()));
  ASSERT_TRUE(filter->enabled());
  const std::pair<const char*, HostVerdict> cases[] = {
      {"/home/u/index.php", HostVerdict::Scan},
      {"/home/u/public_html/cache", HostVerdict::IgnoredByAdminPath},
      {"/home/u/public_html/cache/a.php", HostVerdict::IgnoredByAdminPath},
      {"/home/u//public_html/cache/deep/b/c.php", HostVerdict::IgnoredByAdminPath},
      {"/home/u/public_html/cache2/x", HostVerdict::Scan},
      {"/home/u/public_html", HostVerdict::Scan},
      {"/home/u/dir/sibling.php", HostVerdict::IgnoredByAdminPath},
      {"/home/u/other/sibling.php", HostVerdict::IgnoredByAdminPath},
      {"/home/u/x.bak", HostVerdict::IgnoredByAdminPattern},
      {"/home/u/dir/x.bak", HostVerdict::IgnoredByAdminPattern},
      {"/home/u/error.log", HostVerdict::IgnoredByInternalPattern},
      {"/HOME/U/PHP.INI", HostVerdict::IgnoredByInternalPattern},
      {"/home/u/keep/error.log", HostVerdict::Watched},
      {"/home/u/keep/sub/error.log", HostVerdict::Watched},
      {"/home/a/wp-content/debug.log", HostVerdict::Watched},
      {"/home/b//wp-content/debug.log", HostVerdict::Watched},
      {"/home/b/wp-content/debug.log", HostVerdict::IgnoredByInternalPattern},
      {"/home/u/[unclosed/x.log", HostVerdict::IgnoredByInternalPattern},
  };
  for (const auto& [path, verdict] : cases) {
    EXPECT_EQ(filter->check(path), verdict) << path;
  }
}

// True only if the pieces lead to a node that ends a listed path and has nothing below it. A tree
// that still kept entries under a covered directory would fail.
bool terminal_at(const PathTreeNode::Map& root, const std::vector<std::string>& pieces) {
  const PathTreeNode::Map* map = &root;
  for (size_t i = 0; i < pieces.size(); ++i) {
    auto it = map->find(pieces[i]);
    if (it == map->end()) return false;
    if (i + 1 == pieces.size()) return it->second->terminal && it->second->children.empty();
    // A terminal above the wanted node already covers it, so the deeper node should not exist.
    if (it->second->terminal) return false;
    map = &it->second->children;
  }
  // Reached only when pieces is empty, as the loop returns at the last piece.
  return false;
}

// Once a directory is listed, entries below it add nothing: they are dropped when the directory
// comes later and not added when it came first. The form "home/u//dir/" must split into the same
// pieces as "/home/u/dir".
TEST(PathTree, DirectoryAndAFileBelowItLeaveTheDirectoryTerminalInEitherOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"/home/u/dir", "/home/u/dir/sub/file.php"},
      {"/home/u/dir/sub/file.php", "/home/u/dir/sub/other.php", "home/u//dir/"},
  };
  for (const auto& order : orders) {
    PathTree tree;
    for (const auto& p : order) tree.add_path(p);
    EXPECT_TRUE(terminal_at(tree.root(), {"home", "u", "dir"})) << order.front();
    EXPECT_TRUE(tree.covers("/home/u/dir/sub/file.php"));
    EXPECT_TRUE(tree.covers("/home/u/dir/elsewhere"));
    EXPECT_FALSE(tree.covers("/home/u/dir2/x"));
    // Covering works downwards only; a parent of a listed directory is still scanned.
    EXPECT_FALSE(tree.covers("/home/u"));
  }
  PathTree empty;
  // A path of slashes alone has no pieces. It must leave the tree empty, because a terminal at the
  // root would cover every path.
  empty.add_path("///");
  EXPECT_TRUE(empty.root().empty());
}

// Each "/d" adds one level, so the chain is 200000 nodes deep. If every node destroyed its child
// from its own destructor, the nested calls could exhaust the stack.
TEST(PathTree, VeryDeepPathIsDestroyedWithoutRecursion) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "/d";
  PathTree tree;
  tree.add_path(deep);
  EXPECT_TRUE(tree.covers(deep + "/x"));
  tree.add_path("/d");  // collapses the whole chain into one terminal
  // The 199999 levels below the first node are freed while the tree is still in use, not only when
  // it goes out of scope.
  EXPECT_TRUE(terminal_at(tree.root(), {"d"}));
}

TEST_F(FilterRoot, PlusWatchLinesExpandBelowEveryBaseDirectory) {
  auto filter = CorvaneFilter::create(
      root_with({{std::string(kInternalFile), "x"}, {std::string(kBasedirsFile), "/home/a\n  /home/b/  \n\n"}}));
  // Leading slashes of the pattern are removed, then it is joined to each base with one slash. A
  // slash at the end of the base is kept, so "/home/b/" and "//x" give "/home/b//x". Lines of the
  // base list are trimmed and blank ones skipped.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"/wp-content/*.php", {"/home/a/wp-content/*.php", "/home/b//wp-content/*.php"}},
      {"wp-content", {"/home/a/wp-content", "/home/b//wp-content"}},
      {"//x", {"/home/a/x", "/home/b//x"}},
      {"", {"/home/a/", "/home/b//"}},
  };
  for (const auto& [pattern, expected] : cases) {
    EXPECT_EQ(filter->resolve_basedirs(pattern), expected) << pattern;
  }
  // Without a base directory list there is nothing to expand, and the pattern comes back
  // unchanged, leading slash included.
  auto bare = CorvaneFilter::create(root_with({{std::string(kInternalFile), "x"}}));
  EXPECT_EQ(bare->resolve_basedirs("/wp-content/*.php"),
            std::vector<std::string>{"/wp-content/*.php"});
}

TEST(WatchGlob, ValidityAndWholePathMatching) {
  // A "]" right after "[" or "[!" is a member of the set and does not close it, so "[]]x" is valid
  // while "[!]" never ends. In "[[:alpha:]" the only "]" closes the class name and leaves the
  // outer bracket open.
  const std::tuple<const char*, bool> validity[] = {
      {"/home/*.log", true}, {"[abc]*", true}, {"[!a]x", true}, {"[]]x", true},
      {"[[:alpha:]]*", true}, {"\\[x", true}, {"[abc", false}, {"x[", false},
      {"[[:alpha:]", false}, {"[!]", false},
  };
  for (const auto& [glob, valid] : validity) EXPECT_EQ(is_valid_watch_glob(glob), valid) << glob;
  // A star also crosses slashes, here matching "u/a/b", so one pattern reaches files at any depth.
  EXPECT_TRUE(watch_glob_matches("/home/*.log", "/home/u/a/b.log"));
  EXPECT_TRUE(watch_glob_matches("/home/?/a.log", "/home/u/a.log"));
  EXPECT_TRUE(watch_glob_matches("*.log", ".hidden/.x.log"));
  // The pattern must account for the entire path, so text left over at the end means no match.
  EXPECT_FALSE(watch_glob_matches("/home/*.log", "/home/u/a.log.gz"));
  EXPECT_FALSE(watch_glob_matches("home/*.log", "/home/u/a.log"));
}

// The expected texts are fragments to be found in the log; further lines do not fail a row.
struct MessageCase {
  const char* name;
  Files files;
  std::vector<std::string> expected;  // "{root}" stands for the filter root
};

std::string with_root(std::string text, const fs::path& root) {
  const std::string key = "{root}";
  // The search starts over after each replacement, so it ends only because the root path does not
  // itself contain the marker.
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key)) {
    text.replace(at, key.size(), root.string());
  }
  return text;
}

TEST_F(FilterRoot, LoadersReportMissingEmptyAndBadFiles) {
  const std::string admin(kAdminPatternFile), paths(kAdminPathsFile),
      optimized(kInternalOptimizedFile), internal(kInternalFile), watched(kWatchedFile),
      basedirs(kBasedirsFile);
  // The optimized internal file is tried first, and the plain one serves if it is missing, empty
  // or does not compile. A broken line in the path list costs only that line: "!!!!" is no base64
  // and "\xff" is no valid text, so one path of three remains. For "(x" the compile error is at
  // offset 2, the end of the text, where the closing bracket is missing.
  const MessageCase cases[] = {
      {"nothing", {}, {"CorvaneFilter disabled: no filter files found"}},
      {"admin only",
       {{admin, "\\.bak$"}},
       {"CorvaneFilter enabled: admin_pattern=true, internal_pattern=false",
        "Loaded admin pattern from av-admin.txt",
        "Could not read av-admin-paths.txt: No such file or directory (os error 2)",
        "Could not read \"{root}/processed/ignored/av-internal.txt\": No such file or directory"}},
      {"admin trivial", {{admin, " ^$ \n"}, {internal, "q"}},
       {"CorvaneFilter enabled: admin_pattern=true, internal_pattern=true",
        "av-admin.txt is empty or trivial, no admin pattern"}},
      {"admin empty", {{admin, "\n\t"}}, {"av-admin.txt is empty or trivial, no admin pattern"}},
      {"admin bad", {{admin, "(x"}},
       {"Failed to compile admin pattern from av-admin.txt: PCRE2 compile error at offset 2:"}},
      {"admin missing", {{optimized, "q"}},
       {"CorvaneFilter enabled: admin_pattern=false, internal_pattern=true",
        "Could not read av-admin.txt: No such file or directory (os error 2)",
        "Loaded internal pattern from \"{root}/processed/ignored/av-internal-optimized.txt\""}},
      {"admin not utf-8", {{admin, "\xff"}}, {"Could not read av-admin.txt: "}},
      {"optimized bad, fallback good", {{optimized, "(x"}, {internal, "\\.log$"}},
       {"Failed to compile pattern from \"{root}/processed/ignored/av-internal-optimized.txt\": "
        "PCRE2 compile error at offset 2:",
        ", falling back",
        "Loaded internal pattern from \"{root}/processed/ignored/av-internal.txt\""}},
      {"optimized bad, fallback missing", {{optimized, "(x"}},
       {", falling back",
        "Could not read \"{root}/processed/ignored/av-internal.txt\": No such file or directory"}},
      {"both empty", {{optimized, " \n"}, {internal, "\n"}},
       {"\"{root}/processed/ignored/av-internal.txt\" is empty, no internal pattern"}},
      {"fallback bad", {{internal, "[x"}},
       {"Failed to compile internal pattern from \"{root}/processed/ignored/av-internal.txt\": "
        "PCRE2 compile error"}},
      {"paths with a bad line", {{admin, "q"}, {paths, "!!!!\n" + b64_lines({"/a", "\xff"})}},
       {"Failed to decode base64 path: Invalid symbol", "Loaded 1 admin paths from av-admin-paths.txt"}},
      {"watched missing", {{internal, "\\.log$"}},
       {"Could not read watched.txt: No such file or directory (os error 2)",
        "File ignored by internal pattern: \"/home/u/error.log\""}},
      {"basedirs missing", {{internal, "\\.log$"}, {watched, "+/x/*.log\n/home/u/*.log"}},
       {"Could not read basedirs-list.txt: No such file or directory (os error 2)",
        "Loaded 2 watched patterns from watched.txt",
        "File matches internal pattern but is watched, scanning: \"/home/u/error.log\""}},
      {"basedirs loaded", {{internal, "\\.log$"}, {watched, "+/x/*.log"}, {basedirs, "/a\n/b\n/c"}},
       {"Loaded 3 base directories from basedirs-list.txt",
        "Loaded 3 watched patterns from watched.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = root_with(c.files);
    // Capturing starts before the filter is created because the enabled or disabled message is
    // written at that point; the loaders' messages follow with the check.
    test_support::LogLines logged;
    (void)CorvaneFilter::create(root)->check("/home/u/error.log");
    for (const auto& e : c.expected) {
      EXPECT_TRUE(logged.has(with_root(e, root))) << with_root(e, root) << "\n" << logged.all();
    }
  }
  test_support::LogLines logged;
  EXPECT_TRUE(corvane::load_admin_ignore_paths_from(base_ / "missing.txt").empty());
  EXPECT_TRUE(logged.has("Could not read \"" + (base_ / "missing.txt").string() +
                         "\" for dir prune: No such file or directory (os error 2)"))
      << logged.all();
}

TEST_F(FilterRoot, DisabledFilterReadsNothing) {
  const fs::path root = root_with({{std::string(kAdminPathsFile), b64_lines({"/a"})}});
  test_support::LogLines logged;
  auto filter = CorvaneFilter::create(root);
  EXPECT_EQ(filter->check("/a/b"), HostVerdict::Scan);
  // The path lies below a listed directory, yet a disabled filter answers Scan without opening the
  // list, so not even a load message appears.
  EXPECT_FALSE(logged.has("av-admin")) << logged.all();
}

TEST_F(FilterRoot, EightThreadsLoadEachPartOnceAndAgreeWithOne) {
  const fs::path root = root_with(full_set());
  const std::vector<std::string> paths = {
      "/home/u/index.php",          "/home/u/public_html/cache/a.php", "/home/u/x.bak",
      "/home/u/error.log",          "/home/u/keep/error.log",          "/home/a/wp-content/d.log",
      "/home/b//wp-content/d.log",  "/home/u/public_html/cache2/x",    "/home/u/other/y"};
  // Reference verdicts from one thread. They are collected before the log capture starts, so the
  // messages of this filter do not enter the counts at the end.
  std::vector<HostVerdict> one;
  {
    auto single = CorvaneFilter::create(root);
    for (const auto& p : paths) one.push_back(single->check(p));
  }
  test_support::LogLines logged;
  // A new filter with none of its parts loaded, which leaves the first loading to the racing
  // threads.
  auto shared = CorvaneFilter::create(root);
  constexpr int kThreads = 8;
  std::vector<std::vector<HostVerdict>> got(kThreads);
  // Holds all eight threads until the last has started, so that their first checks collide as
  // closely as possible.
  std::barrier start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop changes it. The other captures may be
    // references, since every thread is joined before they go out of scope.
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int round = 0; round < 50; ++round) {
        std::vector<HostVerdict> mine;
        for (const auto& p : paths) mine.push_back(shared->check(p));
        // Each thread writes only its own slot of a vector sized beforehand, so no lock is needed.
        // Later rounds are compared with this first one, made while loading may still have been
        // going on.
        if (round == 0) got[t] = mine;
        EXPECT_EQ(mine, got[t]);
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(got[t], one) << "thread " << t;
  for (const char* loaded :
       {"Loaded admin pattern from", "Loaded 5 admin paths from", "Loaded internal pattern from",
        "Loaded 3 watched patterns from", "Loaded 2 base directories from"}) {
    // One message per part shows that the threads shared a single load instead of each doing its
    // own.
    EXPECT_EQ(logged.count(loaded), 1u) << loaded << "\n" << logged.all();
  }
}

}  // namespace
}  // namespace tarnwick::filters
