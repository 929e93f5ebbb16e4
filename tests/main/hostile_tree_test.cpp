// A parallel scan of a tree that mixes hostile droppers with plain malware:
// it always ends with a complete report (never the out-of-memory exit), and
// a dropper whose views outgrow their share of the memory budget gets its
// own scan error while every other file is judged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/hostile_php.hpp"
#include "support/files.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;
using testing::run_tarnwick;
using testing::TempDir;

constexpr size_t kFileBytes = 132 * 1024;
constexpr int kFiles = 60;

using test_support::read_file;

size_t count_of(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

class HostileTree : public ::testing::Test {
 protected:
  void SetUp() override {
    tt::SigDb db;
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost");
    db.version = "1";
    ASSERT_TRUE(tt::write_sigdb(tmp_.path() / "sigs.db", db));
    // Half the files are droppers of nested compression bombs, half plain
    // backdoors of the same size.
    const std::string dropper = test_support::nested_bomb_dropper(kFileBytes);
    std::string backdoor = "<?php eval($_POST['a']);\n/*";
    backdoor.resize(kFileBytes - 2, 'p');
    backdoor += "*/";
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = "site/d" + std::to_string(i / 10) + "/f" + std::to_string(i) + ".php";
      tmp_.file(name, i % 2 == 0 ? dropper + "//" + std::to_string(i) + "\n" : backdoor);
    }
  }

  testing::RunResult scan(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--path", (tmp_.path() / "site").string(), "--avdb",
                                     (tmp_.path() / "sigs.db").string(), "--jobs", "15",
                                     "--json_report", json().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_tarnwick(args, {"NO_COLOR=1"});
  }
  fs::path json() const { return tmp_.path() / "r.json"; }

  TempDir tmp_;
};

TEST_F(HostileTree, ParallelScanEndsWithACompleteReport) {
  // The default budget leaves each file room for its bounded expansion.
  const auto r = scan({});
  ASSERT_EQ(r.status, 2) << r.err;
  const std::string report = read_file(json());
  EXPECT_EQ(count_of(report, "Backdoor.PHP.EvalPost"), size_t{kFiles / 2}) << report.substr(0, 2000);
  EXPECT_EQ(count_of(report, "file exceeds its memory allowance"), 0u);
}

TEST_F(HostileTree, FileOverItsAllowanceGetsAScanErrorAndTheScanGoesOn) {
  // A small budget shared by 15 threads: the droppers outgrow their share.
  const auto r = scan({"--memory", "256M"});
  ASSERT_EQ(r.status, 2) << r.err;
  const std::string report = read_file(json());
  EXPECT_EQ(count_of(report, "Backdoor.PHP.EvalPost"), size_t{kFiles / 2});
  EXPECT_EQ(count_of(report, "file exceeds its memory allowance"), size_t{kFiles / 2})
      << report.substr(0, 3000);
}

TEST(DeepTree, FileDeeperThanPathMaxIsFoundAndScanned) {
  // 42 directories of 100-byte names: the file's path passes 4,200 bytes,
  // more than one system call can name. Made relative to each new level.
  TempDir tmp;
  tt::SigDb db;
  db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost");
  db.version = "1";
  ASSERT_TRUE(tt::write_sigdb(tmp.path() / "sigs.db", db));
  const fs::path root = tmp.dir("deep");
  int at = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(at, 0);
  std::string path = root.string();
  for (int i = 0; i < 42; ++i) {
    const std::string name = std::string(99, 'd') + static_cast<char>('a' + i % 26);
    ASSERT_EQ(::mkdirat(at, name.c_str(), 0755), 0);
    const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(at);
    ASSERT_GE(next, 0);
    at = next;
    path += "/" + name;
  }
  const int file = ::openat(at, "deep.php", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ::close(at);
  ASSERT_GE(file, 0);
  const std::string code = "<?php eval($_POST['a']);\n";
  ASSERT_EQ(::write(file, code.data(), code.size()), static_cast<ssize_t>(code.size()));
  ::close(file);
  path += "/deep.php";
  ASSERT_GT(path.size(), 4200u);

  const auto r = run_tarnwick({"--path", root.string(), "--avdb", (tmp.path() / "sigs.db").string(),
                               "--json_report", (tmp.path() / "r.json").string()},
                              {"NO_COLOR=1"});
  EXPECT_EQ(r.status, 2) << r.err;
  const std::string report = read_file(tmp.path() / "r.json");
  EXPECT_NE(report.find("Backdoor.PHP.EvalPost"), std::string::npos);
  EXPECT_NE(report.find(path.substr(path.size() - 200)), std::string::npos);
  EXPECT_NE(report.find("\"errors\": []"), std::string::npos) << report.substr(0, 1500);
  // TempDir's removal cannot name the deepest levels; take them down here.
  const std::string cmd = "rm -rf '" + root.string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace
}  // namespace tarnwick
