/*
 * Pins the path-only decisions of FileFilter: the reason a path is passed or rejected, the
 * directories cut from the walk, and how names are sorted by extension or as cron files. Filters
 * are built from a constructor flag, an optional storage root and with_* calls, then queried with
 * plain path strings, so the tests create no files. Two answers have to agree: a directory that
 * leads to a passing file must not be pruned, or that file would never be reached.
 */
#include <gtest/gtest.h>

#include "filters/filters.hpp"

namespace tarnwick::filters {
namespace {

TEST(FileFilter, StorageIsExcludedExceptTheSparedDirectories) {
  const FileFilter f(false);
  EXPECT_EQ(f.non_size_reason("/var/corvane/x/y.php"), FilterReason::Excluded);
  EXPECT_EQ(f.non_size_reason("/var/corvane/quellor/resident/in/upload-jobs/j/f.php"),
            FilterReason::Pass);
  EXPECT_EQ(f.non_size_reason("/var/corvane/tmp_modsec/body"), FilterReason::Pass);
  // The spared directories themselves are not spared.
  EXPECT_EQ(f.non_size_reason("/var/corvane/tmp_modsec"), FilterReason::Excluded);
  EXPECT_EQ(f.non_size_reason("/home/u/a.php"), FilterReason::Pass);
}

TEST(FileFilter, WalkStillReachesTheSparedDirectories) {
  const FileFilter f(false);
  // Lying under the storage root is not enough to prune a directory. Cutting this one would also
  // lose upload-jobs below it, whose files pass.
  EXPECT_FALSE(f.walk_prunes("/var/corvane/quellor", true, 1));  // an ancestor
  EXPECT_FALSE(f.walk_prunes("/var/corvane/quellor/resident/in/upload-jobs", true, 1));
  EXPECT_FALSE(f.walk_prunes("/var/corvane/quellor/resident/in/upload-jobs/j/f", false, 3));
  EXPECT_TRUE(f.walk_prunes("/var/corvane/files", true, 1));
  // A sibling of the spared branch leads to no spared directory, so it is pruned although its
  // parent is walked.
  EXPECT_TRUE(f.walk_prunes("/var/corvane/quellor/run", true, 2));
  EXPECT_FALSE(f.walk_prunes("/var", true, 0));
}

TEST(FileFilter, ExtensionRules) {
  // The true flag switches on the built-in extension list. With false, as in the skip case below,
  // even x.txt passes.
  const FileFilter fast(true);
  EXPECT_EQ(fast.non_size_reason("/a/x.PHP"), FilterReason::Pass);  // path side is lower-cased
  EXPECT_EQ(fast.non_size_reason("/a/x.png"), FilterReason::ExtensionNotScanned);
  // A leading-dot name has no extension, so "htaccess" in the list never applies.
  EXPECT_EQ(fast.non_size_reason("/a/.htaccess"), FilterReason::ExtensionNotScanned);
  EXPECT_EQ(fast.non_size_reason("/a/b.htaccess"), FilterReason::Pass);

  // --scan values keep their case, so an upper-case one never matches.
  const FileFilter upper = FileFilter(false).with_extensions({"PHP"});
  // with_extensions restricts the scan even though the constructor flag is false.
  EXPECT_EQ(upper.non_size_reason("/a/x.PHP"), FilterReason::ExtensionNotScanned);

  // The empty entry stands for files without an extension, which is why Makefile is skipped. The
  // path side is lower-cased first, so x.LOG meets "log".
  const FileFilter skip = FileFilter(false).with_skip_extensions({"log", ""});
  EXPECT_EQ(skip.non_size_reason("/a/x.LOG"), FilterReason::SkippedExtension);
  EXPECT_EQ(skip.non_size_reason("/a/Makefile"), FilterReason::SkippedExtension);
  EXPECT_EQ(skip.non_size_reason("/a/x.\xff"), FilterReason::SkippedExtension);  // invalid = empty
  EXPECT_EQ(skip.non_size_reason("/a/x.txt"), FilterReason::Pass);
}

TEST(FileFilter, RuleExtension) {
  EXPECT_EQ(FileFilter::rule_extension("/a/b.tar.GZ"), "gz");
  // Only the last path component is examined, so the dot in a directory name does not start an
  // extension.
  EXPECT_EQ(FileFilter::rule_extension("/a.b/c"), "");
  EXPECT_EQ(FileFilter::rule_extension("/a/.htaccess"), "");
  EXPECT_EQ(FileFilter::rule_extension("/a/x.\xc3\x89"), "\xc3\xa9");  // Unicode lower case
}

TEST(FileFilter, ReasonsComeInRuleOrder) {
  // Most paths below break several rules at once, and the earliest rule gives the reason. The
  // order is extension list, storage exclusion, ignored names, only-filepaths, skipped extensions.
  // For example, /srv/x.inc fails the last two and reports NotInOnlyFilepaths.
  const FileFilter f = FileFilter(true)
                           .with_ignore_filename_patterns({"*/ignored/*"})
                           .with_only_filepath_patterns({"/home/**"})
                           .with_skip_extensions({"inc"});
  EXPECT_EQ(f.non_size_reason("/var/corvane/ignored/x.png"), FilterReason::ExtensionNotScanned);
  EXPECT_EQ(f.non_size_reason("/var/corvane/ignored/x.php"), FilterReason::Excluded);
  EXPECT_EQ(f.non_size_reason("/home/ignored/x.php"), FilterReason::IgnoredFilename);
  EXPECT_EQ(f.non_size_reason("/srv/x.inc"), FilterReason::NotInOnlyFilepaths);
  EXPECT_EQ(f.non_size_reason("/home/x.inc"), FilterReason::SkippedExtension);
  EXPECT_EQ(f.non_size_reason("/home/x.php"), FilterReason::Pass);
}

TEST(FileFilter, IgnorePatternsDeriveDirectoryPrunes) {
  const FileFilter f = FileFilter(false).with_ignore_filename_patterns(
      {"/home/u/cache/**", "*.log", "*/*/**", "/srv/tmp//", "/home/*/logs**"});
  EXPECT_EQ(f.skip_dir_patterns(),
            (std::vector<std::string>{"/home/u/cache", "/srv/tmp", "/home/*/logs"}));
  EXPECT_TRUE(f.walk_prunes("/home/u/cache", true, 1));
  EXPECT_FALSE(f.walk_prunes("/home/u/cache", true, 0));  // never the starting point
  EXPECT_FALSE(f.walk_prunes("/home/u/cache", false, 1));
  EXPECT_TRUE(f.walk_prunes("/home/x/logs", true, 2));
  // The original pattern still applies to files, so one reached without the prune is rejected
  // anyway.
  EXPECT_EQ(f.non_size_reason("/home/u/cache/a.php"), FilterReason::IgnoredFilename);
}

TEST(FileFilter, HostProductDirectoryPrunesAreLiteral) {
  // Read as a glob, "[x]" would match a directory named x. Trailing slashes are trimmed, and "/"
  // and "" add no entry, so neither can prune the whole walk.
  const FileFilter f = FileFilter(false).with_corvane_dir_prunes({"/home/u/[x]//", "/", ""});
  EXPECT_EQ(f.skip_dir_patterns().size(), 1u);
  EXPECT_TRUE(f.walk_prunes("/home/u/[x]", true, 1));
  EXPECT_FALSE(f.walk_prunes("/home/u/x", true, 1));
}

TEST(FileFilter, StorageRootIsAParameter) {
  // The given root replaces the default one, and the spared directories move with it. Its trailing
  // slash makes no difference.
  const FileFilter f(false, "/tmp/store/");
  EXPECT_EQ(f.non_size_reason("/tmp/store/a.php"), FilterReason::Excluded);
  EXPECT_EQ(f.non_size_reason("/tmp/store/tmp_modsec/a"), FilterReason::Pass);
  EXPECT_EQ(f.non_size_reason("/var/corvane/a.php"), FilterReason::Pass);
}

TEST(FileFilter, CronFiles) {
  // "crontab" counts only as a complete file name, while "crontabs" counts as a directory above
  // the file.
  EXPECT_TRUE(FileFilter::is_cron_file("/etc/cron.d/job"));
  EXPECT_TRUE(FileFilter::is_cron_file("/var/spool/cron/root"));
  EXPECT_TRUE(FileFilter::is_cron_file("/home/u/crontab"));
  EXPECT_FALSE(FileFilter::is_cron_file("/home/u/crontab.bak"));
  EXPECT_TRUE(FileFilter::is_cron_file("/x/crontabs/u"));
  EXPECT_FALSE(FileFilter::is_cron_file("/home/u/cron.php"));
}

TEST(FileFilter, PhpExtensionsAndOwnerRule) {
  EXPECT_TRUE(FileFilter::is_php_ext("phtml"));
  EXPECT_TRUE(FileFilter::is_php_ext("inc"));
  // The check is case-sensitive, so callers must pass a lower-cased extension such as
  // rule_extension returns.
  EXPECT_FALSE(FileFilter::is_php_ext("PHP"));
  EXPECT_FALSE(FileFilter::is_php_ext("php9"));
  EXPECT_FALSE(FileFilter(false).should_skip_by_owner("/etc/passwd", 0));
}

}  // namespace
}  // namespace tarnwick::filters
