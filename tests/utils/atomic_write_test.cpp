#include "utils/atomic_write.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "support/files.hpp"

namespace tarnwick::utils {
namespace {

namespace fs = std::filesystem;

// An unprivileged uid for checks that root would pass regardless of modes.
constexpr uid_t kNobody = 65534;

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using test_support::entry_names;

// Runs `body` in a child process without the right to create files in a
// 0555 directory: as root the child drops to nobody, otherwise the mode
// alone denies it. Returns the child's exit status (0 = body returned true).
int run_unprivileged(const std::function<bool()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(90);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-atomic-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // Searchable by the unprivileged child.
    fs::permissions(dir_, fs::perms(0755));
  }
  void TearDown() override {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir_, ec)) {
      if (e.is_directory()) fs::permissions(e.path(), fs::perms(0755), ec);
    }
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(AtomicWriteTest, ReplacesTargetWith0600AndLeavesNoTemporary) {
  const fs::path target = dir_ / "report.json";
  std::ofstream(target) << "old content that is longer";
  fs::permissions(target, fs::perms(0644));
  ASSERT_TRUE(atomic_write(target, "new"));
  EXPECT_EQ(read_all(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms(0600));
  EXPECT_EQ(entry_names(dir_), std::set<std::string>{"report.json"});
}

TEST_F(AtomicWriteTest, CreatesMissingTargetAndHandlesEmptyContent) {
  const fs::path target = dir_ / "fresh";
  ASSERT_TRUE(atomic_write(target, ""));
  EXPECT_TRUE(fs::is_regular_file(target));
  EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(AtomicWriteTest, BareFileNameIsWrittenInTheCurrentDirectory) {
  const fs::path saved = fs::current_path();
  fs::current_path(dir_);
  const auto r = atomic_write("bare.txt", "x");
  fs::current_path(saved);
  ASSERT_TRUE(r) << r.error().full();
  EXPECT_EQ(read_all(dir_ / "bare.txt"), "x");
  EXPECT_EQ(entry_names(dir_), std::set<std::string>{"bare.txt"});
}

TEST_F(AtomicWriteTest, RenameReplacesASymlinkNotItsTarget) {
  const fs::path victim = dir_ / "victim";
  std::ofstream(victim) << "precious";
  const fs::path target = dir_ / "link";
  fs::create_symlink(victim, target);
  ASSERT_TRUE(atomic_write(target, "new"));
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(read_all(target), "new");
  EXPECT_EQ(read_all(victim), "precious");
}

TEST_F(AtomicWriteTest, FallsBackToDirectWriteWhenDirectoryIsNotWritable) {
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  const fs::path target = locked / "progress";
  std::ofstream(target) << "old";
  fs::permissions(target, fs::perms(0666));
  fs::permissions(locked, fs::perms(0555));
  const int status = run_unprivileged([&] { return bool(atomic_write(target, "direct")); });
  ASSERT_NE(status, 90) << "could not drop privileges";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_all(target), "direct");
  // An existing file keeps its own mode on the direct path.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms(0666));
  EXPECT_EQ(entry_names(locked), std::set<std::string>{"progress"});
}

// The direct-write fallback must not follow a symlink planted at the target:
// it would truncate and overwrite whatever file the link points to.
TEST_F(AtomicWriteTest, DirectWriteFallbackRefusesSymlinkAtTarget) {
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  const fs::path victim = dir_ / "victim";
  std::ofstream(victim) << "precious";
  fs::permissions(victim, fs::perms(0666));
  const fs::path target = locked / "link";
  fs::create_symlink(victim, target);
  fs::permissions(locked, fs::perms(0555));
  const int status = run_unprivileged([&] {
    const auto r = atomic_write(target, "evil");
    return !r && r.error().message().find("os error 40") != std::string::npos;  // ELOOP
  });
  ASSERT_NE(status, 90) << "could not drop privileges";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_all(victim), "precious");
}

TEST_F(AtomicWriteTest, DirectWriteErrorIsReturnedWhenBothPathsFail) {
  const auto missing = atomic_write(dir_ / "no-such-dir" / "f", "x");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message().find("No such file or directory"), std::string::npos)
      << missing.error().message();

  // A directory at the target: the rename fails, the temporary is removed,
  // and the direct write reports its own error.
  fs::create_directory(dir_ / "occupied");
  std::ofstream(dir_ / "occupied" / "keep") << "k";
  const auto r = atomic_write(dir_ / "occupied", "x");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().message().find("Is a directory"), std::string::npos) << r.error().message();
  EXPECT_EQ(entry_names(dir_), std::set<std::string>{"occupied"});
}

TEST_F(AtomicWriteTest, RootAndEmptyPathGoStraightToDirectWrite) {
  EXPECT_FALSE(atomic_write("", "x"));
  EXPECT_FALSE(atomic_write("/", "x"));
}

}  // namespace
}  // namespace tarnwick::utils
