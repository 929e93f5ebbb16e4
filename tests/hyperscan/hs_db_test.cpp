// Loading database directories, the scratch pool and the family precheck,
// over databases compiled at test time.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "hyperscan/hyperscan.hpp"
#include "support/log_lines.hpp"
#include "tools/hs_fixture_writer.hpp"

namespace tarnwick::hyperscan {
namespace {

namespace fs = std::filesystem;
namespace tt = test_tools;
using test_support::LogLines;

// The ids differ between families, so an id returned by a scan also tells which family's pattern
// matched.
constexpr unsigned kPhpId = 1001;
constexpr unsigned kJsId = 2001;
constexpr unsigned kCronId = 3001;
constexpr unsigned kSusId = 4001;

// Gives each test its own directory, in which write() makes one subdirectory per fixture set. The
// precheck tests derive from it as well.
class HsDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name separates tests and the process id separates runs. For a parameterised test
    // the name contains a slash, as in FamiliesAndLabel/NoHit, so create_directories has to make
    // two levels.
    dir_ = fs::temp_directory_path() /
           fmt::format("tw_hs_{}_{}", ::getpid(),
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A directory with the given families; "" on success.
  fs::path write(const std::string& sub, const tt::HsFixtureSet& set,
                 tt::HsForm form = tt::HsForm::Image) {
    const auto d = dir_ / sub;
    const auto err = tt::write_hs_fixture_set(d, set, form);
    EXPECT_EQ(err, "");
    return d;
  }

  // One pattern for each of the four families, none of which matches another family's sample text.
  // Tests copy single members to build directories that lack some databases.
  static tt::HsFixtureSet families() {
    tt::HsFixtureSet set;
    set.php = {{R"(eval\(\$_POST)", kPhpId}};
    set.js = {{R"(document\.write\(unescape)", kJsId}};
    set.cron = {{R"(wget\s+http)", kCronId}};
    set.sus = {{R"(shell_exec\()", kSusId}};
    return set;
  }

  fs::path dir_;
};

TEST_F(HsDbTest, ImageIsMappedInPlaceAndSerialisedBytesAreDeserialised) {
  auto set = families();
  // The blanks and the line break around the version must be gone when it is read back, as the
  // comparison with "2024.05.01" checks.
  set.version = "  2024.05.01\n";
  const auto image_dir = write("image", set, tt::HsForm::Image);
  const auto ser_dir = write("serialized", set, tt::HsForm::Serialized);

  {
    LogLines log;
    auto engine = HyperscanEngine::load(image_dir);
    ASSERT_TRUE(engine) << engine.error().full();
    ASSERT_TRUE(*engine);
    EXPECT_TRUE((*engine)->php->mapped());
    EXPECT_EQ((*engine)->version, "2024.05.01");
    EXPECT_TRUE(log.has("Loaded Hyperscan database (direct mmap): " +
                        (image_dir / "hs_php.db").string()));
    // The line for hs_php.db covers one file; that no line at all says "(deserialized)" shows that
    // the other families did not fall back either.
    EXPECT_FALSE(log.has("(deserialized)"));
    EXPECT_TRUE(log.has(
        "Hyperscan engine initialized: PHP=true, JS=true, SUS=true, CRON=true, COMBINED=false, "
        "SUSEXT=false, EARLY_FILTER=false, version=2024.05.01"))
        << log.all();
    EXPECT_TRUE(log.has("PHP database info: Version:"));
    EXPECT_TRUE(log.has("(variant: core2)"));
  }
  {
    LogLines log;
    auto engine = HyperscanEngine::load(ser_dir);
    ASSERT_TRUE(engine && *engine);
    // mapped() tells the two ways of loading apart: true when the database is used inside the
    // mapped file, false when it was rebuilt from serialised bytes.
    EXPECT_FALSE((*engine)->php->mapped());
    // Its header puts no bytecode inside the file, so it is not probed as
    // an image at all.
    EXPECT_TRUE(log.has("Mmap failed (error -1), trying deserialization for " +
                        (ser_dir / "hs_php.db").string()));
    EXPECT_TRUE(log.has("Loaded Hyperscan database (deserialized): " +
                        (ser_dir / "hs_php.db").string()));
    // Both forms scan alike.
    EXPECT_EQ((*engine)->php->scan("<?php eval($_POST['x']);"), kPhpId);
  }
}

TEST_F(HsDbTest, MissingPiecesOfTheDirectory) {
  {
    LogLines log;
    auto engine = HyperscanEngine::load(dir_ / "absent");
    ASSERT_TRUE(engine);
    // The load has three outcomes: an error, success with an engine, and success with null. A
    // missing folder is the last kind, so callers must test both levels before they use the
    // engine.
    EXPECT_FALSE(*engine);
    EXPECT_TRUE(log.has("Hyperscan database folder not found: " + (dir_ / "absent").string()));
  }
  {  // The combined database alone never makes an engine.
    LogLines log;
    // The combined file holds a valid pattern, so the null engine comes from the lack of any
    // family database and not from a file that fails to load.
    const auto d = write("combined_only", tt::HsFixtureSet{.combined = families().php});
    auto engine = HyperscanEngine::load(d);
    ASSERT_TRUE(engine);
    EXPECT_FALSE(*engine);
    EXPECT_TRUE(log.has("No Hyperscan databases could be loaded"));
    EXPECT_TRUE(log.has("No version.txt found in Hyperscan folder"));
  }
  {  // The early filter is loaded and reported with a family beside it.
    LogLines log;
    // The cron database is what makes this an engine; the early filter is loaded in addition to
    // it.
    const auto d = write("early", tt::HsFixtureSet{.cron = families().cron,
                                                   .early_filter = families().php});
    auto engine = HyperscanEngine::load(d);
    ASSERT_TRUE(engine && *engine);
    EXPECT_TRUE((*engine)->early_filter);
    EXPECT_TRUE(log.has("Early filter database loaded"));
    // The set has no version, and that leaves the string empty without stopping the load.
    EXPECT_EQ((*engine)->version, "");
  }
}

// Each subdirectory has a different fault in hs_php.db. In the first two the JavaScript database
// beside it must still load, which shows that one bad family does not take the others down.
TEST_F(HsDbTest, BrokenFilesRemoveTheirFamilyOrFailTheLoad) {
  ASSERT_EQ(tt::write_broken_variants(dir_, kJsId), "");
  {
    LogLines log;
    auto engine = HyperscanEngine::load(dir_ / "empty");
    ASSERT_TRUE(engine && *engine);
    EXPECT_FALSE((*engine)->php);
    EXPECT_TRUE((*engine)->js);
    EXPECT_TRUE(log.has("Hyperscan database is empty, skipping load: "));
  }
  {
    LogLines log;
    auto engine = HyperscanEngine::load(dir_ / "garbage");
    // The conditional keeps error() from being called on a successful result, because the message
    // is built from an expression that must also be valid when only the inner value is null.
    ASSERT_TRUE(engine && *engine) << (engine ? "" : engine.error().full());
    EXPECT_FALSE((*engine)->php);
    EXPECT_TRUE((*engine)->js);
    const auto path = (dir_ / "garbage" / "hs_php.db").string();
    EXPECT_TRUE(log.has(
        "Hyperscan database too small for mmap header (10 bytes), trying deserialize only: " +
        path));
    // The expected text stops before the error number, so the test does not depend on which code
    // Hyperscan returns.
    EXPECT_TRUE(log.has("Failed to load hyperscan database " + path +
                        ": file too small and deserialize failed (error "));
  }
  {  // A directory in place of a file cannot be mapped: the whole load fails.
    // Content that cannot be decoded costs one family, but a refusal by the system is an error for
    // the whole load, so a scan does not go on with a family silently absent.
    auto engine = HyperscanEngine::load(dir_ / "directory");
    ASSERT_FALSE(engine);
    EXPECT_EQ(engine.error().message(),
              "Failed to mmap " + (dir_ / "directory" / "hs_php.db").string());
  }
}

TEST_F(HsDbTest, LargeUndecodableFileIsSkipped) {
  const auto d = write("junk", tt::HsFixtureSet{.js = families().js});
  // At 4096 bytes the file is past the size check that stops the 10-byte one, so the loader tries
  // each method and reports "all methods failed" instead of "file too small".
  std::ofstream(d / "hs_php.db") << std::string(4096, 'x');
  LogLines log;
  auto engine = HyperscanEngine::load(d);
  ASSERT_TRUE(engine && *engine);
  EXPECT_FALSE((*engine)->php);
  EXPECT_TRUE(log.has("Failed to load hyperscan database " + (d / "hs_php.db").string() +
                      ": all methods failed (deserialize error "));
}

TEST_F(HsDbTest, TruncatedImageIsNotProbedPastItsEnd) {
  // The header of a cut image still announces the whole database; probing
  // the map would read the pages the file no longer has.
  tt::HsFixtureSet set;
  // Forty patterns with ids 1 to 40 make the database larger than three pages, so that the cut
  // below removes whole pages. Id 0 is avoided by the i + 1.
  for (unsigned i = 0; i < 40; ++i) set.php.push_back({fmt::format("marker{}_[a-z]+_{}", i, i), i + 1});
  const auto d = write("cut", set);
  const auto file = d / "hs_php.db";
  const auto full = fs::file_size(file);
  // If the compiled database were smaller, cutting it to 4096 bytes might remove too little to
  // test anything, so the size is checked first.
  ASSERT_GT(full, 3 * 4096u);
  // One page is left: the header is intact and can be read, but the length it gives runs past the
  // end of the file. Touching a mapped page beyond the end raises SIGBUS, so a wrong probe would
  // kill the test program.
  fs::resize_file(file, 4096);
  LogLines log;
  auto db = HsDb::load_from_file(file);
  ASSERT_TRUE(db) << db.error().full();
  EXPECT_EQ(*db, nullptr);
  EXPECT_TRUE(log.has("all methods failed")) << log.all();
}

TEST_F(HsDbTest, ImageWhoseBytecodeOffsetPointsAwayIsNotProbed) {
  const auto d = write("offset", families());
  const auto file = d / "hs_php.db";
  {
    // Opening for both reading and writing keeps the existing bytes; output alone would truncate
    // the file and leave nothing but the four patched bytes.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(36);
    f.write("\x40\xff\xff\xff", 4);  // the bytecode offset, now far outside the file
  }
  LogLines log;
  auto db = HsDb::load_from_file(file);
  ASSERT_TRUE(db) << db.error().full();
  // The damaged header makes the file unusable but is no system failure, so the result is null
  // without an error.
  EXPECT_EQ(*db, nullptr);
  EXPECT_TRUE(log.has("all methods failed")) << log.all();
}

// Root reads any file, so the load runs in a child that has given up root
// for the nobody account (CI runs as root); run as another user already,
// the file mode alone denies the read.
TEST_F(HsDbTest, UnreadableFileFailsTheLoad) {
  constexpr uid_t kNobody = 65534;
  const auto d = write("unreadable", families());
  // Just one of the four files loses its permissions, so the error has to name this file and not
  // simply the first one or the folder.
  fs::permissions(d / "hs_js.db", fs::perms::none);
  // Built before the fork so that the child can compare with it and the parent can print it.
  const std::string want = "Failed to open " + (d / "hs_js.db").string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Status 90 marks a failed setup, which the parent reports apart from a failed load.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(90);
    auto engine = HyperscanEngine::load(d);
    // The child leaves through _exit so that it does not return into the test framework, where
    // TearDown would delete the directory under the parent. Status 1 means the load succeeded, 2
    // that the message was wrong.
    if (engine) ::_exit(1);
    ::_exit(engine.error().message() == want ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // False if a signal ended the child; the exit status has a meaning only after this check.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 90) << "could not drop privileges";
  EXPECT_NE(WEXITSTATUS(status), 1) << "the load read a file its user may not read";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the error does not name " << want;
}

TEST_F(HsDbTest, ScanGivesTheFirstMatchingIdOrNone) {
  const auto d = write("scan", families());
  auto db = HsDb::load_from_file(d / "hs_php.db");
  ASSERT_TRUE(db && *db);
  EXPECT_EQ((*db)->scan("x EVAL($_post) y"), kPhpId);  // caseless like the signatures
  EXPECT_EQ((*db)->scan("clean text"), std::nullopt);
  // Empty content is a normal input that gives no match.
  EXPECT_EQ((*db)->scan(""), std::nullopt);
  // A file that does not exist is null without an error, unlike one that exists but may not be
  // opened. This is what lets a directory hold just some of the families.
  auto missing = HsDb::load_from_file(d / "nothing.db");
  ASSERT_TRUE(missing);
  EXPECT_EQ(*missing, nullptr);
}

TEST_F(HsDbTest, ScratchPoolIsLastInFirstOutAndKeepsWhatItLent) {
  const auto d = write("pool", families());
  auto db = *HsDb::load_from_file(d / "hs_php.db");
  ASSERT_TRUE(db);
  // Loading puts nothing into the pool, which is why the two calls below must allocate.
  EXPECT_EQ(db->pooled_scratch_count(), 0u);
  // A borrowed scratch space belongs to the caller until return_scratch. Hyperscan does not allow
  // one space to be used by two scans at the same time, so two open loans must be different
  // pointers.
  hs_scratch* a = db->get_scratch();
  hs_scratch* b = db->get_scratch();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);  // the pool was empty: two allocations
  db->return_scratch(a);
  db->return_scratch(b);
  EXPECT_EQ(db->pooled_scratch_count(), 2u);
  // b was returned last and so comes out first. It goes back on the next line, so the threads
  // start with two spaces in the pool.
  EXPECT_EQ(db->get_scratch(), b);
  db->return_scratch(b);

  // Many threads at once: every scan right, and the pool holds at most one
  // scratch space per thread that scanned at the same time.
  constexpr int kThreads = 8;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        // Hits and misses alternate within a thread, and neighbouring threads are in opposite
        // phase, so a result left over from another scan would show up as wrong.
        const bool hit = (i + t) % 2 == 0;
        const auto id = db->scan(hit ? "eval($_POST[1])" : "nothing here");
        if (id != (hit ? std::optional<std::uint32_t>(kPhpId) : std::nullopt)) ++wrong;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_GE(db->pooled_scratch_count(), 2u);
  // The bound is the two spaces already there plus one for each of the 8 threads, 10 in all. If
  // each of the 1600 scans added a new space, the count would be far above it.
  EXPECT_LE(db->pooled_scratch_count(), static_cast<std::size_t>(kThreads) + 2);
}

// One precheck call and its expected result. The four _db flags choose which database files exist,
// which matters because a missing PHP or JavaScript database leaves its family flagged as
// possible.
struct PrecheckCase {
  const char* name;
  bool php_db, js_db, cron_db, sus_db;
  const char* raw;
  const char* normalised;
  bool want_suspicious;
  // In the label, o is the raw content and u the normalised one. "o:?,u:1" is a normalised hit,
  // after which the raw content is not consulted; "o:1,u:0" is a hit in the raw content alone. The
  // flags follow in the order php, js, cron, sus.
  HyperscanPrecheck expected;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const PrecheckCase& c, std::ostream* os) { *os << c.name; }

class PrecheckTest : public HsDbTest, public ::testing::WithParamInterface<PrecheckCase> {};

TEST_P(PrecheckTest, FamiliesAndLabel) {
  const auto& c = GetParam();
  const auto all = families();
  tt::HsFixtureSet set;
  // A family left out of the set has no file in the directory, which is not the same as a database
  // that finds nothing.
  if (c.php_db) set.php = all.php;
  if (c.js_db) set.js = all.js;
  if (c.cron_db) set.cron = all.cron;
  if (c.sus_db) set.sus = all.sus;
  auto engine = HyperscanEngine::load(write("p", set));
  ASSERT_TRUE(engine && *engine);
  const auto got = (*engine)->precheck(c.raw, c.normalised, c.want_suspicious);
  EXPECT_EQ(got.label, c.expected.label);
  EXPECT_EQ(got.php, c.expected.php);
  EXPECT_EQ(got.js, c.expected.js);
  EXPECT_EQ(got.cron, c.expected.cron);
  EXPECT_EQ(got.sus, c.expected.sus);
}

// CronOnlyDirectory expects php and js to be true although nothing matched them, because no
// database could rule them out. In FirstFamilyNamesTheLabel cron hits the normalised content and
// PHP just the raw one, yet the label names PHP, and both flags are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrecheckTest,
    ::testing::Values(
        PrecheckCase{"NoHit", true, true, true, true, "clean", "clean", true,
                     {"no_match", false, false, false, false}},
        PrecheckCase{"NormalisedPhpHit", true, true, true, true, "x", "eval($_POST[0])", false,
                     {"match_o:?,u:1_php", true, false, false, false}},
        PrecheckCase{"RawOnlyJsHitWithoutPhpDb", false, true, true, true,
                     "document.write(unescape('%3c'))", "clean", false,
                     {"match_o:1,u:0_js", true, true, false, false}},
        PrecheckCase{"CronOnlyDirectory", false, false, true, false, "wget http://x", "wget http://x",
                     false, {"match_o:?,u:1_cron", true, true, true, false}},
        PrecheckCase{"SuspiciousNotWanted", true, true, true, true, "shell_exec('id')",
                     "shell_exec('id')", false, {"no_match", false, false, false, false}},
        PrecheckCase{"SuspiciousWanted", true, true, true, true, "shell_exec('id')",
                     "shell_exec('id')", true, {"match_o:?,u:1_sus", false, false, false, true}},
        PrecheckCase{"FirstFamilyNamesTheLabel", true, true, true, true,
                     "eval($_POST[1]) wget http://x", "wget http://x", false,
                     {"match_o:1,u:0_php", true, false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick::hyperscan
