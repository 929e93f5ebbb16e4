// Scan set-up and discovery: the directory walk, walks of one root and of
// several, listing files (plain and base64), the oversize-ELF channel, the
// batch size and the decision statistics handed to the result.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "scanner/content_hash.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/file_walk.hpp"
#include "scanner/scan_driver.hpp"
#include "scanner/scanner.hpp"
#include "support/log_lines.hpp"
#include "support/site_tree.hpp"
#include "utils/digest.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

using Logged = test_support::LogLines;

namespace fs = std::filesystem;

// The literal is in two parts because a hex escape takes every hex digit that follows: written as
// one, the E of ELF would be read as part of the escape. Tests append filler after these 4 bytes
// to reach an exact file size.
const std::string kElfMagic = "\x7f" "ELF";
const std::string kPhp = "<?php echo 'hello world'; ?>\n";

// Gives each test its own directory. root_ is the site being scanned; listings, link targets and
// reports go beside it under base_, where a walk of root_ does not meet them unless a link leads
// there.
class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test_support::make_temp_dir("tw-discovery-");
    root_ = base_ / "site";
    fs::create_directories(root_);
  }
  void TearDown() override {
    // remove_all deletes symlinks themselves and does not follow them, so the loops and outside
    // links made by the tests do not affect the clean-up.
    fs::remove_all(base_);
  }

  // Returns the path as a string, which tests compare directly with what discovery reports.
  // Callers name directories they have not created, so write_file is relied on to make the
  // parents.
  std::string write(const fs::path& p, const std::string& content) const {
    return test_support::write_file(p, content);
  }
  // Engines are built on first need: most of these tests never scan content.
  config::ScanConfig config() const {
    // 1 MiB is the size limit that the big.php files exceed by a single byte.
    config::ScanConfig c = test_support::root_config(root_, 1024 * 1024);
    c.env.lazy_engines = "1";
    return c;
  }
  // Takes the config by value, so a test that passes its cfg keeps an unchanged copy and can alter
  // it for a second scanner.
  std::unique_ptr<Scanner> scanner(config::ScanConfig c) const {
    return test_support::make_scanner(std::move(c));
  }

  fs::path base_;
  fs::path root_;
};

std::vector<std::string> all_paths(pipeline::DiscoveredScan& d) {
  std::vector<std::string> out;
  if (!d.scan_list) return out;
  auto batches = std::move(*d.scan_list).into_batches(1000);
  EXPECT_TRUE(batches);
  while (auto b = batches->next()) out.insert(out.end(), b->begin(), b->end());
  return out;
}

// Directory order is unspecified, so results of a walk are compared as sets. Duplicates collapse
// here; a test that cares about order or repeats compares the vector itself.
std::set<std::string> as_set(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// ---- The directory walk ----------------------------------------------------

class Recorder final : public WalkVisitor {
 public:
  // Empty means that nothing is pruned.
  std::string pruned_name;
  std::vector<std::string> files;
  // One entry for each prunes() call, in call order, whether or not the path was pruned.
  std::vector<size_t> depths;

  // Matches the last path component alone, so a directory of that name is pruned at any depth. A
  // path ending in a slash has an empty filename and would not match.
  bool prunes(std::string_view path, bool, size_t depth) override {
    depths.push_back(depth);
    return !pruned_name.empty() && fs::path(path).filename() == pruned_name;
  }
  // With links followed, st has to describe the target: the mode of the link itself would fail the
  // S_ISREG check.
  void file(std::string_view path, const struct stat& st) override {
    EXPECT_TRUE(S_ISREG(st.st_mode)) << path;
    files.emplace_back(path);
  }
};

class Walk : public TempTree {};

TEST_F(Walk, RegularFilesOnlyAndLinksOnlyWhenFollowed) {
  write(root_ / "a.php", kPhp);
  write(root_ / "d" / "e" / "b.js", kPhp);
  // Lies beside root_, so the walk can reach it only through one of the two links.
  const std::string outside = write(base_ / "outside" / "o.php", kPhp);
  fs::create_symlink(outside, root_ / "file-link.php");
  fs::create_symlink(base_ / "outside", root_ / "dir-link");
  // Has a .php name but is no regular file. The walk has to go by the file type, since opening a
  // FIFO for reading blocks until a writer appears.
  ASSERT_EQ(::mkfifo((root_ / "pipe.php").c_str(), 0644), 0);

  Recorder plain;
  walk_tree(root_.string(), false, plain);
  EXPECT_EQ(as_set(plain.files),
            (std::set<std::string>{(root_ / "a.php").string(), (root_ / "d/e/b.js").string()}));

  Recorder followed;
  walk_tree(root_.string(), true, followed);
  // Files reached through a link are reported under the link's path, such as dir-link/o.php, and
  // not under the path of the target.
  EXPECT_EQ(as_set(followed.files),
            (std::set<std::string>{(root_ / "a.php").string(), (root_ / "d/e/b.js").string(),
                                   (root_ / "file-link.php").string(),
                                   (root_ / "dir-link/o.php").string()}));
}

TEST_F(Walk, LinkLoopsEndAndPrunedDirectoriesAreNotEntered) {
  write(root_ / "x" / "f.php", kPhp);
  write(root_ / "skip" / "g.php", kPhp);
  fs::create_symlink(root_, root_ / "x" / "back");  // a loop when followed
  Recorder r;
  r.pruned_name = "skip";
  walk_tree(root_.string(), true, r);
  // Compared as a vector, so f.php must be reported exactly once, although x/back/x/f.php names
  // the same file again.
  EXPECT_EQ(r.files, std::vector<std::string>{(root_ / "x/f.php").string()});
  EXPECT_EQ(r.depths.front(), 0u);
}

TEST_F(Walk, RootMayBeAFileAndMayEndInASlash) {
  const std::string f = write(root_ / "one.php", kPhp);
  Recorder single;
  // A root that is itself a file is reported under the path it was given.
  walk_tree(f, false, single);
  EXPECT_EQ(single.files, std::vector<std::string>{f});

  Recorder slash;
  // The expected path has a single slash: the walk must not add a second one to a root that
  // already ends in it.
  walk_tree(root_.string() + "/", false, slash);
  EXPECT_EQ(slash.files, std::vector<std::string>{f});

  Recorder missing;
  // A missing root yields no files and must not throw.
  walk_tree((root_ / "nope").string(), false, missing);
  EXPECT_TRUE(missing.files.empty());
}

// A tree as deep as a path can be (about 1,800 levels below the temporary
// directory), walked on a thread with a 128 KiB stack: a walker that
// recursed once per level would need far more than 72 bytes per level and
// overflow it.
TEST_F(Walk, DeepTreeNeedsNoRecursion) {
  // Each level adds the two bytes "/d", so 1800 levels take 3600 bytes of path and leave the rest
  // of PATH_MAX for the temporary directory and the file name.
  constexpr int kLevels = 1800;
  constexpr size_t kSmallStack = 128 * 1024;
  fs::path p = root_;
  for (int i = 0; i < kLevels; ++i) {
    p /= "d";
    ASSERT_EQ(::mkdir(p.c_str(), 0755), 0) << "level " << i;
  }
  // The 16 spare bytes cover "/deep.php" (9) and the terminating NUL.
  ASSERT_LT(p.native().size() + 16, static_cast<size_t>(PATH_MAX));
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the walk starts.
  std::ofstream(p / "deep.php", std::ios::binary) << kPhp;

  // Carries input and output across the thread boundary, as a captureless lambda is needed to
  // convert to the plain function pointer pthread_create takes. The job lives on this stack frame,
  // so the thread must be joined before its recorder is read.
  struct Job {
    std::string root;
    Recorder recorder;
  } job{root_.string(), {}};
  pthread_attr_t attr;
  ASSERT_EQ(::pthread_attr_init(&attr), 0);
  ASSERT_EQ(::pthread_attr_setstacksize(&attr, kSmallStack), 0);
  pthread_t thread;
  ASSERT_EQ(::pthread_create(
                &thread, &attr,
                [](void* arg) -> void* {
                  auto* j = static_cast<Job*>(arg);
                  walk_tree(j->root, false, j->recorder);
                  return nullptr;
                },
                &job),
            0);
  ::pthread_join(thread, nullptr);
  ::pthread_attr_destroy(&attr);
  EXPECT_EQ(job.recorder.files, std::vector<std::string>{(p / "deep.php").string()});
}

// ---- Discovery from the scan roots ----------------------------------------

class Discovery : public TempTree {};

TEST_F(Discovery, OneRootAdmitsWhatTheFinderKeeps) {
  write(root_ / "a.php", kPhp);
  write(root_ / "sub" / "b.js", kPhp);
  write(root_ / "empty.php", "");
  write(root_ / "tiny.php", "<?php");  // below the minimum size
  write(root_ / "big.php", std::string(1024 * 1024 + 1, 'x'));
  // Created before the scan so that it exists when the lines are logged.
  Logged log;
  auto s = scanner(config());
  auto d = pipeline::set_up_and_discover(s->session());
  ASSERT_TRUE(d.scan_list);
  // Of the five files, empty.php and tiny.php are too small and big.php is one byte over the
  // limit, which leaves a.php and sub/b.js.
  EXPECT_EQ(d.files_found, 2u);
  EXPECT_EQ(d.result.total_files, 2u);
  EXPECT_EQ(d.result.scan_path, root_.string());
  EXPECT_EQ(d.batch_size, 100u);  // --batch-size default above the 2 found
  EXPECT_TRUE(d.progress);
  EXPECT_TRUE(log.has("Discovering files in \"" + root_.string() + "\""));
  EXPECT_TRUE(log.has("Found 2 files to scan"));
  EXPECT_EQ(as_set(all_paths(d)),
            (std::set<std::string>{(root_ / "a.php").string(), (root_ / "sub/b.js").string()}));
  EXPECT_FALSE(s->session().scan_list_failure());
}

TEST_F(Discovery, BatchSizeIsTheFilesFoundCappedAtFiveThousandOrTheConfiguredSize) {
  for (int i = 0; i < 7; ++i) write(root_ / ("f" + std::to_string(i) + ".php"), kPhp);
  struct Case {
    size_t configured;
    uint64_t expected;
  };
  // With 7 files found, the larger of found and configured wins: 1 gives 7, 7 gives 7 and 100
  // gives 100. Seven files do not reach the cap of five thousand.
  for (const Case c : {Case{1, 7}, Case{7, 7}, Case{100, 100}}) {
    auto cfg = config();
    cfg.batch_size = c.configured;
    auto d = pipeline::set_up_and_discover(scanner(cfg)->session());
    EXPECT_EQ(d.batch_size, c.expected) << c.configured;
  }
}

TEST_F(Discovery, SeveralRootsShareOneList) {
  const fs::path r1 = base_ / "r1";
  const fs::path r2 = base_ / "r2";
  write(r1 / "a.php", kPhp);
  write(r2 / "b.php", kPhp);
  auto cfg = config();
  // The roots are given already expanded; target_path supplies the glob text expected in the log
  // line. Neither root lies under root_.
  cfg.scan_roots = {r1, r2};
  cfg.target_path = base_ / "r*";
  Logged log;
  auto d = pipeline::set_up_and_discover(scanner(cfg)->session());
  EXPECT_EQ(d.files_found, 2u);
  EXPECT_TRUE(log.has("Discovering files in 2 directories (from glob \"" + (base_ / "r*").string() + "\")"));
  EXPECT_TRUE(log.has("Walking \"" + r2.string() + "\""));
}

TEST_F(Discovery, DecisionStatisticsAreMergedIntoTheResultAndLeftOn) {
  write(root_ / "a.php", kPhp);
  // Supplies the TOO_SMALL row, while a.php passes the checkers and supplies FOUND_AFTER_CHECKERS.
  write(root_ / "empty.php", "");
  auto cfg = config();
  // These two settings are what differs from the next test, where collection stays off.
  cfg.detached = "scan-1";
  cfg.json_report = base_ / "report.json";
  auto s = scanner(cfg);
  auto d = pipeline::set_up_and_discover(s->session());
  EXPECT_TRUE(s->session().collects_decision_stats());
  const auto rows = d.result.decision_stats.report_data();
  ASSERT_TRUE(rows.contains("checker_size_range"));
  EXPECT_TRUE(rows.at("checker_size_range").contains("TOO_SMALL"));
  ASSERT_TRUE(rows.contains("finder"));
  EXPECT_TRUE(rows.at("finder").contains("FOUND_AFTER_CHECKERS"));
  // The shared collector was emptied into the result.
  std::lock_guard lock(s->session().decision_stats()->mutex);
  EXPECT_TRUE(s->session().decision_stats()->stats.empty());
}

TEST_F(Discovery, WithoutStatisticsCollectionStaysOff) {
  write(root_ / "a.php", kPhp);
  auto s = scanner(config());
  auto d = pipeline::set_up_and_discover(s->session());
  EXPECT_FALSE(s->session().collects_decision_stats());
  EXPECT_TRUE(d.result.decision_stats.empty());
}

// ---- The oversize-ELF channel ---------------------------------------------

TEST_F(Discovery, OversizeElfIsReportedAndSmallerOnesAreAdmitted) {
  // The sizes fall in three bands: mid is 4 + 96 = 100 bytes, above max_size (64) but within the
  // ELF limit (128), so it is still admitted. big is 4 + 196 = 200 bytes, above both, so it is
  // reported without a scan.
  auto cfg = config();
  cfg.max_size = 64;
  cfg.cloudscan_max_elf_size = 128;
  cfg.elf_heuristics = config::ElfHeuristics::Malicious;
  const std::string big = write(root_ / "bin" / "big", kElfMagic + std::string(196, 'b'));
  const std::string mid = write(root_ / "bin" / "mid", kElfMagic + std::string(96, 'm'));
  Logged log;
  auto d = pipeline::set_up_and_discover(scanner(cfg)->session());
  EXPECT_EQ(all_paths(d), std::vector<std::string>{mid});
  ASSERT_EQ(d.result.php_malware.size(), 1u);
  const Detection& det = d.result.php_malware[0];
  EXPECT_EQ(det.name, "SMW-HEUR-ELF");
  EXPECT_EQ(det.path, big);
  EXPECT_EQ(det.size, 200u);
  EXPECT_EQ(det.sha1, utils::sha1_hex(kElfMagic + std::string(196, 'b')));
  // Both numbers count only binaries above the ELF limit, so mid appears in neither.
  EXPECT_TRUE(log.has("Oversize-ELF channel: 1 of 1 ELF binary(ies) above --cloudscan-max-elf-size "
                      "reported as SMW-HEUR-ELF without scanning"));

  // Same tree, second scanner: the detection moves from php_malware to suspicious.
  cfg.elf_heuristics = config::ElfHeuristics::Suspicious;
  auto sus = pipeline::set_up_and_discover(scanner(cfg)->session());
  EXPECT_TRUE(sus.result.php_malware.empty());
  EXPECT_EQ(sus.result.suspicious.size(), 1u);
}

TEST_F(Discovery, WhitelistedAndIgnoredOversizeElfAreNotCounted) {
  auto cfg = config();
  cfg.max_size = 64;
  cfg.cloudscan_max_elf_size = 128;
  cfg.elf_heuristics = config::ElfHeuristics::Malicious;
  // Both files are 200 bytes and differ only in their filler, which gives them different digests.
  const std::string white = kElfMagic + std::string(196, 'w');
  const std::string ignored = kElfMagic + std::string(196, 'i');
  write(root_ / "white", white);
  write(root_ / "ignored", ignored);
  auto s = scanner(cfg);
  // Whitelisting goes by SHA-1 and ignoring by SHA-256. Both lists must be in place before
  // discovery runs, since that is when the oversize files are judged.
  s->session().content_scanner().set_whitelist_for_tests(
      whitelist::OptionalWhitelist(std::make_shared<const whitelist::WhitelistDb>(
          whitelist::WhitelistDb::from_digests({utils::sha1_hex(white)}))));
  s->session().content_scanner().set_ignore_hashes_for_tests(
      whitelist::ReloadableIgnoreHashList::from_hashes({sha256_hex(ignored)}));
  Logged log;
  auto d = pipeline::set_up_and_discover(s->session());
  EXPECT_TRUE(d.result.php_malware.empty());
  ASSERT_EQ(d.result.ignored.size(), 1u);
  EXPECT_EQ(d.result.ignored[0].path, (root_ / "ignored").string());
  // Both files count as oversize (the 2), but neither is reported (the 0). The ignored one is
  // still listed in result.ignored; the whitelisted one leaves no detection.
  EXPECT_TRUE(log.has("Oversize-ELF channel: 0 of 2 ELF"));
}

// ---- Listing files ---------------------------------------------------------

class Listing : public TempTree {
 protected:
  std::string listing(const std::string& content) const { return write(base_ / "list.txt", content); }
  // Keeps the scanner in scanner_ so that a test can still ask its session about a failure
  // afterwards. A further call replaces that scanner.
  pipeline::DiscoveredScan discover(const std::string& list_path, bool b64 = false) const {
    auto cfg = config();
    cfg.listing = list_path;
    cfg.encode_b64_filenames = b64;
    scanner_ = scanner(cfg);
    return pipeline::set_up_and_discover(scanner_->session());
  }
  mutable std::unique_ptr<Scanner> scanner_;
};

TEST_F(Listing, LinesAreTrimmedBlankAndMissingPathsSkipped) {
  const std::string a = write(root_ / "a.php", kPhp);
  const std::string b = write(root_ / "b.js", kPhp);
  Logged log;
  // Covers surrounding spaces, an empty line, a line with only a tab, a CRLF ending and a last
  // line without a newline. The surviving paths keep the order of the listing.
  auto d = discover(listing("  " + a + "  \n\n\t\n" + (root_ / "gone.php").string() + "\r\n" + b));
  EXPECT_EQ(all_paths(d), (std::vector<std::string>{a, b}));
  EXPECT_TRUE(log.has("Reading file listing from"));
  EXPECT_TRUE(log.has("Listing file: path does not exist, skipping: \"" + (root_ / "gone.php").string() + "\""));
}

// The system would stat the part before a NUL while the filter judged the
// whole line: "/etc/passwd\0x.php" passed as a PHP file. Such lines are
// skipped; a listing can name the rapid-scan store's unfiltered path too.
TEST_F(Listing, PathWithANulByteIsSkipped) {
  const std::string a = write(root_ / "a.php", kPhp);
  const std::string passwd = write(root_ / "passwd", "root:x:0:0");
  Logged log;
  // The length 10 is needed because the literal starts with a NUL: without it the string would be
  // empty. The part before the NUL names a file that exists, so a check of the truncated path
  // would succeed.
  auto d = discover(listing(passwd + std::string("\0junk.php\n", 10) + a + "\n"));
  EXPECT_EQ(all_paths(d), std::vector<std::string>{a});
  EXPECT_TRUE(log.has("path on line 1 holds a NUL byte, skipping"));
}

TEST_F(Listing, FileFilterDropsWhatAWalkWouldNotAdmit) {
  const std::string a = write(root_ / "a.php", kPhp);
  const std::string empty = write(root_ / "empty.php", "");
  const std::string big = write(root_ / "big.php", std::string(1024 * 1024 + 1, 'x'));
  const std::string text = a + "\n" + empty + "\n" + big + "\n";
  Logged log;
  auto d = discover(listing(text));
  EXPECT_EQ(all_paths(d), std::vector<std::string>{a});
  EXPECT_TRUE(log.has("FileFilter dropped 2 of 3 listing files (size/excludes/extension)"));
  // A dropped listing entry leaves no statistics here because this config does not turn collection
  // on.
  EXPECT_TRUE(d.result.decision_stats.empty());

  // A rapid-scan store with a server identity takes the listing unfiltered.
  auto cfg = config();
  cfg.listing = listing(text);
  cfg.rapid_account_scan = base_ / "rapid";
  cfg.cloud_token = "server-id";
  auto all = pipeline::set_up_and_discover(scanner(cfg)->session());
  EXPECT_EQ(all_paths(all), (std::vector<std::string>{a, empty, big}));
}

TEST_F(Listing, Base64LinesDecodeAndBadOnesAreSkippedByLineNumber) {
  const std::string a = write(root_ / "a.php", kPhp);
  const std::string b = write(root_ / "b.php", kPhp);
  // Encodes three bytes as four characters. The uint8_t casts keep bytes of 0x80 and above from
  // being sign-extended into the neighbouring bits.
  auto b64 = [](const std::string& s) {
    static const char* kAlpha = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size() because size() - 2 would wrap around for strings shorter than two
    // bytes.
    for (; i + 2 < s.size(); i += 3) {
      const uint32_t n = (uint8_t(s[i]) << 16) | (uint8_t(s[i + 1]) << 8) | uint8_t(s[i + 2]);
      for (int k = 3; k >= 0; --k) out.push_back(kAlpha[(n >> (6 * k)) & 63]);
    }
    // One byte left over gives two characters and "==", two give three and "=". For "A" (0x41), n
    // is 0x410000; both n >> 18 and (n >> 12) & 63 are 16, so the result is "QQ==".
    if (i < s.size()) {
      uint32_t n = uint8_t(s[i]) << 16;
      if (i + 1 < s.size()) n |= uint8_t(s[i + 1]) << 8;
      out.push_back(kAlpha[(n >> 18) & 63]);
      out.push_back(kAlpha[(n >> 12) & 63]);
      out.push_back(i + 1 < s.size() ? kAlpha[(n >> 6) & 63] : '=');
      out.push_back('=');
    }
    return out;
  };
  // Line 2 is not base64 at all; line 3 has non-zero spare bits ("QR==" is
  // not canonical: "QQ==" is); line 4 lacks its padding.
  Logged log;
  auto d = discover(listing(b64(a) + "\n!!!!\nQR==\nQQ\n" + b64(b) + "\n"), true);
  EXPECT_EQ(all_paths(d), (std::vector<std::string>{a, b}));
  EXPECT_TRUE(log.has("Skipping invalid base64 on line 2:"));
  EXPECT_TRUE(log.has("Skipping invalid base64 on line 3:"));
  EXPECT_TRUE(log.has("Skipping invalid base64 on line 4:"));
}

TEST_F(Listing, UnreadableListingFailsTheScan) {
  const std::string a = write(root_ / "a.php", kPhp);
  struct Case {
    std::string name;
    std::optional<std::string> content;  // none: the file does not exist
    std::string failure;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "Failed to read listing file: Cannot open listing file: \""},
      {"bad utf-8 on line 3", a + "\n" + a + "\n\xff\xfe.php\n" + a + "\n",
       "Failed to read listing file: Error reading listing file at line 3"},
      {"a directory", std::nullopt, "Failed to read listing file: Error reading listing file at line 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = (base_ / "absent.txt").string();
    if (c.content) path = listing(*c.content);
    // Overrides the path chosen above; the "missing" case keeps absent.txt, which is not created.
    if (c.name == "a directory") path = root_.string();
    Logged log;
    auto d = discover(path);
    EXPECT_FALSE(d.scan_list);
    EXPECT_EQ(d.result.total_files, 0u);
    const auto failure = scanner_->session().scan_list_failure();
    ASSERT_TRUE(failure);
    // Only the start is compared, as the rest of the message may vary with the path or the system.
    EXPECT_TRUE(failure->starts_with(c.failure)) << *failure;
    EXPECT_TRUE(log.has("WARN"));
    EXPECT_TRUE(log.has("Failed to read listing file: "));
  }
}

}  // namespace
}  // namespace tarnwick::scanner
