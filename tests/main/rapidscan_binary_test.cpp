// The rapid-scan store end to end, across real processes: what a scan
// leaves in the store directory, a second scan on the unchanged tree, a
// scan killed mid-way, and the directories a scan refuses to trust.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/files.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tarnwick::testing::run_tarnwick;
using tarnwick::testing::TempDir;

// The one file content in the test tree that is reported: a scan of Account's tree is expected to
// end with status 2 and a single detection.
constexpr std::string_view kBad = "<?php eval(base64_decode($_POST[\"x\"])); ?>\n";

using test_support::entry_names;

// Counts matching lines, not occurrences: the comparison adds 1 or 0 per line, so a line holding
// the needle twice counts once.
size_t count_lines(const std::string& text, const std::string& needle) {
  size_t n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) n += line.find(needle) != std::string::npos;
  return n;
}

// The parser throws on empty or broken input, so a run that left no readable report fails the test
// here rather than in a later comparison.
nlohmann::json report_of(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in);
}

// Detections of a report as (list, file, name, sha256, sha1).
std::vector<std::string> detections_of(const nlohmann::json& r) {
  std::vector<std::string> out;
  // The lists are walked in this fixed order and entries keep their report order, so two results
  // compare equal only when the detections also come in the same order.
  for (const char* list : {"php_malware", "js_malware", "cloudhash", "phishing", "suspicious",
                           "extended-suspicious", "adware", "ignored-suspicious"}) {
    if (!r.contains(list)) continue;
    for (const auto& e : r[list]) {
      out.push_back(fmt::format("{} {} {} {} {}", list, e["fn"].get<std::string>(),
                                e["sn"].get<std::string>(), e["sha256"].get<std::string>(),
                                e["hash"].get<std::string>()));
    }
  }
  return out;
}

// A fresh tree of four files, one of them a detection, with a store path beside it. The store
// directory is only named here, not created: the first scan makes it, or a test creates it first
// with the mode, owner or content it needs. The temporary directory is declared first because the
// other two paths are built from it.
struct Account {
  TempDir tmp;
  fs::path tree;
  fs::path db;
  Account() : tree(tmp.dir("home/u/www")), db(tmp.path() / "rapid") {
    tmp.file("home/u/www/index.php", "<?php echo 'hello';\n");
    tmp.file("home/u/www/lib/util.php", "<?php function f() { return 1; }\n");
    tmp.file("home/u/www/app.js", "console.log(1);\n");
    tmp.file("home/u/www/shell.php", std::string(kBad));
  }
  // With type NONE an unchanged detection is answered from the store as well; SUSPICIOUS makes the
  // scan look at it again. The report goes beside the tree, not into it, so it does not add to the
  // scanned files.
  std::vector<std::string> args(const std::string& report, const std::string& type = "NONE") const {
    return {"--path",    tree.string(),           "--cloud-assist", "ID",
            "--rapid-account-scan", db.string(), "--rapid-account-scan-type", type,
            "--json_report", (tmp.path() / report).string()};
  }
};

// The tests count per-file decision lines in standard error, hence the debug level for the store's
// own log target. Colour is off so that plain substrings match.
const std::vector<std::string> kEnv = {"NO_COLOR=1", "TARNWICK_LOG=info,tarnwick::rapidscan=debug"};

// Waits until the clock is in a later second than every file of `tree` was
// changed in: only a record read after that second is trusted without
// hashing (a change within the second of the read may have come after it).
void wait_past_changes(const fs::path& tree) {
  int64_t newest = 0;
  for (const auto& e : fs::recursive_directory_iterator(tree)) {
    // The change time also moves when only metadata changes and cannot be set back like the
    // modification time. A newest change at 100.9 s gives 100, so the wait ends once the clock
    // reads 101.
    struct stat st {};
    if (::lstat(e.path().c_str(), &st) == 0) newest = std::max<int64_t>(newest, st.st_ctim.tv_sec);
  }
  while (::time(nullptr) <= newest) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST(RapidScanBinary, SecondProcessSkipsEveryFileAndReplaysTheSameDetections) {
  Account a;
  // Without this wait the first scan could read files within the second of their creation, and the
  // second scan would then have to hash them instead of skipping by time.
  wait_past_changes(a.tree);
  auto first = run_tarnwick(a.args("r1.json"), kEnv);
  ASSERT_EQ(first.status, 2) << first.err;
  EXPECT_EQ(entry_names(a.db), (std::set<std::string>{"current", "version.txt"}));
  const auto r1 = report_of(a.tmp.path() / "r1.json");
  // One record per file, the detection included; nothing can hit because the store did not exist
  // before.
  EXPECT_EQ(r1["summary"]["rapid_writes"], 4);
  EXPECT_EQ(r1["summary"]["rapid_hits"], 0);

  auto second = run_tarnwick(a.args("r2.json"), kEnv);
  ASSERT_EQ(second.status, 2) << second.err;
  EXPECT_EQ(count_lines(second.err, "fast-path, mtime-skip"), 4u) << second.err;
  EXPECT_EQ(count_lines(second.err, "action=Skip"), 4u);
  EXPECT_EQ(count_lines(second.err, "slow-path"), 0u);
  const auto r2 = report_of(a.tmp.path() / "r2.json");
  // The skipped detection must come back from its record with the same list, path, name and both
  // hashes.
  EXPECT_EQ(detections_of(r2), detections_of(r1));
  EXPECT_EQ(detections_of(r2).size(), 1u);
  EXPECT_EQ(r2["summary"]["rapid_hits"], 4);
  EXPECT_EQ(r2["summary"]["rapid_misses"], 0);
  EXPECT_EQ(r2["summary"]["rapid_writes"], 4);  // carried into the new generation
  EXPECT_THAT(second.err, HasSubstr("RapidScan complete: 4 skipped (cache hit), 0 rescanned, 4 written"));
  EXPECT_EQ(entry_names(a.db), (std::set<std::string>{"current", "version.txt"}));
}

TEST(RapidScanBinary, DefaultModeRescansTheDetectionAndSkipsTheClean) {
  Account a;
  // No wait for the clock here: only the totals of skipped and rescanned files are checked, not
  // whether a file was recognised by its times or by its hash.
  ASSERT_EQ(run_tarnwick(a.args("r1.json", "SUSPICIOUS"), kEnv).status, 2);
  auto second = run_tarnwick(a.args("r2.json", "SUSPICIOUS"), kEnv);
  ASSERT_EQ(second.status, 2) << second.err;
  // Three harmless files are skipped and the detection is rescanned, yet four records are written:
  // skipped ones are carried over too.
  EXPECT_THAT(second.err, HasSubstr("RapidScan complete: 3 skipped (cache hit), 1 rescanned, 4 written"));
  EXPECT_EQ(count_lines(second.err, "reason=ModeRequiresRescan"), 1u);
}

// Starts a scan, waits until its "new" store is open and has had a moment
// to take records, and kills it.
void kill_mid_scan(const std::vector<std::string>& args, const fs::path& db) {
  // The pointer list refers into these strings, so they must be complete before the pointers are
  // taken and must outlive the exec. The closing null marks the end of the arguments.
  std::vector<std::string> argv_s{TARNWICK_BINARY};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argv_s) argv.push_back(s.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    // The child gets only the environment listed here, so the hash-verdict store has to be named
    // again to keep the run away from the machine's own one.
    std::string store = "HASH_VERDICTS_SEEN_PATH=" + tarnwick::testing::test_hash_verdicts_store();
    char* envp[] = {const_cast<char*>("NO_COLOR=1"), store.data(), nullptr};
    execve(argv[0], argv.data(), envp);
    // Leaves the forked copy of the test process at once, without running its exit handlers. The
    // wait below then sees a normal exit and not a signal.
    _exit(127);
  }
  ASSERT_GT(pid, 0) << "fork failed";  // never kill(-1): every process
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The deadline keeps a scan that does not open its store from hanging the test; the kill follows
  // in either case. The short poll leaves little of the scan to pass unnoticed.
  while (!fs::exists(db / "new" / "CURRENT") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Holds only if the signal ended the process; a scan that finished earlier gives an exit status
  // instead. A failed ASSERT returns from this helper alone, and the caller goes on with its own
  // checks.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the scan ended before it could be killed";
}

TEST(RapidScanBinary, KilledScanLeavesNewWhichTheNextScanPromotes) {
  Account a;
  // Enough files that the kill lands long before the scan could end.
  for (int i = 0; i < 20000; ++i) {
    // Gives 40 directories of 500 files: file 1234 goes to d2. The number in the text makes each
    // content, and so each hash, different.
    a.tmp.file(fmt::format("home/u/www/many/d{}/f{}.php", i / 500, i), fmt::format("<?php // file {}\n", i));
  }
  // A complete first scan provides "current", so the killed one leaves its "new" beside a full
  // store.
  ASSERT_EQ(run_tarnwick(a.args("r1.json"), kEnv).status, 2);
  kill_mid_scan(a.args("killed.json"), a.db);
  EXPECT_EQ(entry_names(a.db), (std::set<std::string>{"current", "new", "version.txt"}));

  auto third = run_tarnwick(a.args("r3.json"), kEnv);
  ASSERT_EQ(third.status, 2) << third.err;
  EXPECT_THAT(third.err, HasSubstr("records from an interrupted scan as the recovered/ read source "
                                   "(previous: 0)"));
  EXPECT_EQ(entry_names(a.db), (std::set<std::string>{"current", "version.txt"}));
  const auto r3 = report_of(a.tmp.path() / "r3.json");
  // The 20000 generated files plus Account's four. All of them hit although the interrupted scan
  // is killed before it gets through the tree, so the older records must still be answering.
  EXPECT_EQ(r3["summary"]["rapid_hits"], 20004);
  EXPECT_EQ(r3["summary"]["rapid_writes"], 20004);
  EXPECT_EQ(detections_of(r3).size(), 1u);
}

// The scan runs in full, without the store, and says why.
void expect_full_scan_refusing(const Account& a, const std::string& why) {
  auto r = run_tarnwick(a.args("r.json"), kEnv);
  ASSERT_EQ(r.status, 2) << r.err;
  // The reason is matched apart from the text before and after it, so whatever else the message
  // says around it is left open.
  EXPECT_THAT(r.err, HasSubstr("Failed to initialize RapidScan: "));
  EXPECT_THAT(r.err, HasSubstr(why));
  EXPECT_THAT(r.err, HasSubstr(". Continuing without caching."));
  const auto report = report_of(a.tmp.path() / "r.json");
  EXPECT_EQ(report["summary"]["scanned_files"], 4);
  EXPECT_EQ(report["summary"]["rapid_enabled"], false);
  EXPECT_EQ(detections_of(report).size(), 1u);
}

TEST(RapidScanBinary, ScanOfADirectoryHeldByAnotherProcessRunsInFull) {
  Account a;
  ASSERT_EQ(run_tarnwick(a.args("r1.json"), kEnv).status, 2);
  const int fd = ::open(a.db.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  // The lock belongs to this opening of the directory and lasts until the close below, after the
  // refused scan. The first run has already ended, so taking it does not block.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  expect_full_scan_refusing(a, "is in use by another process");
  ::close(fd);
  // The holder's store is untouched.
  EXPECT_EQ(entry_names(a.db), (std::set<std::string>{"current", "version.txt"}));
}

TEST(RapidScanBinary, UntrustedDirectoriesAreRefused) {
  {
    Account a;
    fs::create_directory(a.db);
    // The mode is set separately because the umask would strip write bits from a newly created
    // directory.
    ASSERT_EQ(::chmod(a.db.c_str(), 0777), 0);
    expect_full_scan_refusing(a, "has mode 777, writable by group or others");
  }
  // The skip ends the test here, but the mode check above has already run for any user.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a directory to another uid";
  Account a;
  fs::create_directory(a.db);
  // A private mode, so that the owner is the one thing left to object to.
  ASSERT_EQ(::chmod(a.db.c_str(), 0700), 0);
  ASSERT_EQ(::chown(a.db.c_str(), 65534, 65534), 0);
  expect_full_scan_refusing(a, "is owned by uid 65534, not by the running user (uid 0)");
}

// "--rapid-account-scan /" used to write the store's files into "/".
TEST(RapidScanBinary, DirectoryThatIsNotAStoreIsRefusedAndLeftAlone) {
  Account a;
  fs::create_directory(a.db);
  ASSERT_EQ(::chmod(a.db.c_str(), 0700), 0);
  // "rapid" is the store path of Account, so this puts a foreign file into the otherwise
  // acceptable directory.
  a.tmp.file("rapid/notes.txt", "mine");
  expect_full_scan_refusing(a, "holds \"notes.txt\", which is not part of a RapidScan store");
  EXPECT_EQ(entry_names(a.db), (std::set<std::string>{"notes.txt"}));
}

// Clean records made under the default die-guard skip used to stay clean
// for a scan that asked for more.
TEST(RapidScanBinary, OptionsThatChangeDetectionsAreNotAnsweredFromTheStore) {
  Account a;
  // The files are old enough to be skipped by time, so the rescans below come from the changed
  // options alone.
  wait_past_changes(a.tree);
  ASSERT_EQ(run_tarnwick(a.args("r1.json"), kEnv).status, 2);
  // Whether the store holds the default options or those of the first round when the second
  // starts, they differ from that round's own.
  for (const char* option : {"--do-not-skip-die", "--with-suspicious"}) {
    auto args = a.args("r2.json");
    args.push_back(option);
    auto r = run_tarnwick(args, kEnv);
    ASSERT_EQ(r.status, 2) << r.err;
    EXPECT_THAT(r.err, HasSubstr("was made under other signatures or scan options")) << option;
    EXPECT_THAT(r.err, HasSubstr("RapidScan complete: 0 skipped (cache hit), 4 rescanned"))
        << option << "\n" << r.err;
  }
}

TEST(RapidScanBinary, LinkPlantedAsRecoveredIsRemovedAndItsTargetKept) {
  Account a;
  ASSERT_EQ(run_tarnwick(a.args("r1.json"), kEnv).status, 2);
  const fs::path target = a.tmp.dir("elsewhere");
  a.tmp.file("elsewhere/keep", "precious");
  // The link takes a name the store uses itself. Clearing it by following the link would delete
  // the file in the target.
  fs::create_directory_symlink(target, a.db / "recovered");
  auto r = run_tarnwick(a.args("r2.json"), kEnv);
  ASSERT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(entry_names(a.db), (std::set<std::string>{"current", "version.txt"}));
  EXPECT_EQ(entry_names(target), (std::set<std::string>{"keep"}));
  EXPECT_EQ(test_support::read_file(target / "keep"), "precious");
  // The planted link costs nothing: the records in "current" still answer for all four files.
  EXPECT_EQ(report_of(a.tmp.path() / "r2.json")["summary"]["rapid_hits"], 4);
}

TEST(RapidScanBinary, OpeningIsTracedOnlyWhenTheStoreIsTried) {
  Account a;
  const fs::path with = a.tmp.dir("trace-with");
  const fs::path without = a.tmp.dir("trace-without");
  auto opened = run_tarnwick(a.args("r1.json"),
                             {"NO_COLOR=1", "TARNWICK_STATE_TRACE=1",
                              "TARNWICK_STATE_OUTPUT=" + with.string()});
  ASSERT_EQ(opened.status, 2) << opened.err;
  EXPECT_TRUE(fs::exists(with / "state_rapidscan_init_files.txt"));

  auto refused = run_tarnwick({"--path", a.tree.string(), "--rapid-account-scan", a.db.string()},
                              {"NO_COLOR=1", "TARNWICK_STATE_TRACE=1",
                               "TARNWICK_STATE_OUTPUT=" + without.string()});
  ASSERT_EQ(refused.status, 2) << refused.err;
  EXPECT_THAT(refused.err,
              HasSubstr("RapidScan requires --cloud-assist to be enabled. Disabling RapidScan."));
  // Shows that tracing was on in the refused run, which gives the absence of the opening trace its
  // meaning.
  EXPECT_TRUE(fs::exists(without / "state_file_scanning_files.txt"));
  EXPECT_FALSE(fs::exists(without / "state_rapidscan_init_files.txt"));
}

}  // namespace
}  // namespace tarnwick
