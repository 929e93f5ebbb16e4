// Detached runs of the built executable under TARNWICK_DETACHED_BASEDIR:
// the work directory's files, refused scan ids, planted links, and a report
// that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/files.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;
using testing::RunOptions;
using testing::run_tarnwick_with;
using testing::TempDir;

using test_support::read_file;

class DetachedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    tt::SigDb db;
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost");
    db.version = "1";
    ASSERT_TRUE(tt::write_sigdb(tmp_.path() / "sigs.db", db));
    tmp_.file("site/x.php", "<?php eval($_POST['a']);\n");
  }

  testing::RunResult run(const std::string& id, std::vector<std::string> extra = {},
                         RunOptions options = {}) {
    std::vector<std::string> args = {"--path", (tmp_.path() / "site").string(), "--avdb",
                                     (tmp_.path() / "sigs.db").string(), "--detached", id};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_tarnwick_with(
        args, {"NO_COLOR=1", "TARNWICK_DETACHED_BASEDIR=" + base().string()}, options);
  }
  fs::path base() const { return tmp_.path() / "base"; }

  TempDir tmp_;
};

TEST_F(DetachedRun, WorkDirectoryHoldsPidBothReportsAndDoneWithoutSummary) {
  const auto r = run("42");
  EXPECT_EQ(r.status, 2) << r.err;
  const fs::path work = base() / "42";
  // The pid of the finished child is gone, but it was a plain number.
  const std::string pid = read_file(work / "pid");
  EXPECT_FALSE(pid.empty());
  EXPECT_EQ(pid.find_first_not_of("0123456789"), std::string::npos) << pid;
  EXPECT_NE(read_file(work / "report.json").find("Backdoor.PHP.EvalPost"), std::string::npos);
  EXPECT_NE(read_file(work / "report.csv").find("Backdoor.PHP.EvalPost"), std::string::npos);
  ASSERT_TRUE(fs::is_regular_file(work / "done"));
  EXPECT_EQ(fs::file_size(work / "done"), 0u);
  EXPECT_EQ(r.out.find("=== Scan Summary ==="), std::string::npos) << r.out;
}

TEST_F(DetachedRun, GivenJsonReportGoesThereAndOnlyTheCsvLandsInTheWorkDirectory) {
  const fs::path json = tmp_.path() / "elsewhere.json";
  const auto r = run("7", {"--json_report", json.string()});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(read_file(json).find("Backdoor.PHP.EvalPost"), std::string::npos);
  EXPECT_FALSE(fs::exists(base() / "7" / "report.json"));
  EXPECT_TRUE(fs::exists(base() / "7" / "report.csv"));
  EXPECT_TRUE(fs::exists(base() / "7" / "done"));
}

TEST_F(DetachedRun, TraversalIdsAndUnusableBaseExitThree) {
  tmp_.file("a-file", "x");
  struct Case {
    std::string id;
    std::string message;
  } cases[] = {
      {"a..b", "must not contain path separators or traversal sequences"},
      {"a/b", "must not contain path separators or traversal sequences"},
      {"a\\b", "must not contain path separators or traversal sequences"},
  };
  for (const auto& c : cases) {
    const auto r = run(c.id);
    EXPECT_EQ(r.status, 3) << c.id;
    EXPECT_NE(r.err.find("Failed to initialize detached mode: Invalid scan_id: " + c.message),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(base())) << c.id;
  }
  const std::string base_is_a_file =
      "TARNWICK_DETACHED_BASEDIR=" + (tmp_.path() / "a-file").string();
  const auto r = run_tarnwick_with(
      {"--path", (tmp_.path() / "site").string(), "--detached", "1"}, {base_is_a_file}, {});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("Failed to initialize detached mode: Failed to create work directory: "),
            std::string::npos)
      << r.err;
}

// A link planted in the work directory's place or as one of its files is
// never followed: the file it points to keeps its content.
TEST_F(DetachedRun, PlantedLinksAreNeverFollowed) {
  struct Case {
    std::string planted;  // relative to the work directory "9"; "" is the directory itself
    int status;
    std::string message;
  } cases[] = {
      {"", 3, "Failed to create work directory: "},
      {"pid", 3, "Failed to write PID file: "},
      {"done", 2, ""},
  };
  for (const auto& c : cases) {
    fs::remove_all(base());
    const fs::path victim_dir = tmp_.dir("victim");
    const fs::path victim = tmp_.file("victim/file", "keep");
    fs::create_directories(base() / "9");
    if (c.planted.empty()) {
      fs::remove(base() / "9");
      fs::create_directory_symlink(victim_dir, base() / "9");
    } else {
      fs::create_symlink(victim, base() / "9" / c.planted);
    }
    const auto r = run("9");
    EXPECT_EQ(r.status, c.status) << c.planted << "\n" << r.err;
    if (!c.message.empty()) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(read_file(victim), "keep") << c.planted;
    EXPECT_EQ(fs::directory_iterator(victim_dir)->path().filename(), "file") << c.planted;
    EXPECT_FALSE(fs::exists(victim_dir / "pid")) << c.planted;
    EXPECT_FALSE(fs::exists(victim_dir / "done")) << c.planted;
    if (c.planted == "done") {
      EXPECT_FALSE(fs::is_symlink(base() / "9" / "done"));
      EXPECT_TRUE(fs::is_regular_file(base() / "9" / "done"));
    }
    fs::remove_all(base());
    fs::remove_all(victim_dir);
  }
}

// A report that cannot be written, found before the scan (a CSV path in a
// missing directory) or while writing (writes past 64 bytes fail: the pid
// fits, the reports do not). The run still leaves its marker, but neither a
// partial report nor an earlier one.
TEST_F(DetachedRun, ReportThatCannotBeWrittenLeavesDoneNoReportAndStatusThree) {
  struct Case {
    std::string name;
    std::vector<std::string> extra;
    std::optional<rlim_t> file_size_limit;
    std::string message;
    bool csv_in_workdir;  // else the work directory's "report.csv" is not this run's
  } cases[] = {
      {"path checked first", {"--csv_report", (tmp_.path() / "missing/r.csv").string()},
       std::nullopt, "Cannot create report file ", false},
      {"write fails", {}, 64, "Failed to write reports: ", true},
  };
  for (const auto& c : cases) {
    fs::remove_all(base());
    const fs::path work = tmp_.dir("base/5");
    std::ofstream(work / "report.json") << "{\"from\": \"an earlier run\"}";
    std::ofstream(work / "report.csv") << "earlier";
    RunOptions options;
    options.file_size_limit = c.file_size_limit;
    const auto r = run("5", c.extra, options);
    EXPECT_EQ(r.status, 3) << c.name << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(work / "done")) << c.name;
    EXPECT_FALSE(fs::exists(work / "report.json")) << c.name;
    EXPECT_EQ(fs::exists(work / "report.csv"), !c.csv_in_workdir) << c.name;
    EXPECT_EQ(r.err.find("Sent completion notification"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tarnwick
