// The directory walk with helper threads listing ahead: the visitor must see
// exactly what the walk on one thread shows it, in the same order, and the
// helpers must stay within the read-ahead bound.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "scanner/file_walk.hpp"
#include "support/site_tree.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;

// Removes `name` below `dirfd` however long the paths inside it grow.
void remove_below(int dirfd, const char* name) {
  if (::unlinkat(dirfd, name, 0) == 0 || errno == ENOENT) return;
  const int fd = ::openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  ::fchmod(fd, 0755);
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  for (const auto& n : names) remove_below(::dirfd(dir), n.c_str());
  ::closedir(dir);
  ::unlinkat(dirfd, name, AT_REMOVEDIR);
}

void touch_at(int dirfd, const std::string& name, bool with_content = true) {
  const int fd = ::openat(dirfd, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << name;
  if (with_content) {
    ASSERT_EQ(::write(fd, "<?php\n", 6), 6);
  }
  ::close(fd);
}

// A memory file system holds the large tree where there is one: making and
// removing 50,000 files on a busy disk can take minutes.
fs::path scratch_dir(const char* prefix) {
  struct statfs sf {};
  if (::statfs("/dev/shm", &sf) == 0 && sf.f_type == TMPFS_MAGIC &&
      ::access("/dev/shm", W_OK | X_OK) == 0) {
    std::string tmpl = std::string("/dev/shm/") + prefix + "XXXXXX";
    if (::mkdtemp(tmpl.data()) != nullptr) return tmpl;
  }
  return test_support::make_temp_dir(prefix);
}

// Every call the walk makes on the visitor's walking thread, in order; the
// prune test (called from the helpers) is a pure function of its arguments
// that depends on the depth, so a wrong depth shows in the trace.
class Trace : public WalkVisitor {
 public:
  std::vector<std::string> events;

  bool prunes(std::string_view path, bool is_dir, size_t depth) override {
    const std::string_view base = path.substr(path.rfind('/') + 1);
    if (is_dir) return base.starts_with("pruned-") && depth % 2 == 0;
    return base.starts_with("skip-");
  }
  void file(std::string_view path, const struct stat& st) override {
    EXPECT_TRUE(S_ISREG(st.st_mode)) << path;
    events.push_back("file " + std::string(path) + " " + std::to_string(st.st_ino) + " " +
                     std::to_string(st.st_size));
  }
  void unreadable_dir(std::string_view path, int err) override {
    events.push_back("unreadable " + std::string(path) + " " + std::to_string(err));
  }
};

class ParallelWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = scratch_dir("tw-parallel-walk-");
    root_ = base_ / "site";
    fs::create_directories(root_);
  }
  void TearDown() override {
    remove_below(AT_FDCWD, base_.c_str());
  }

  // 5,000 directories below the root (each below a random earlier one, so
  // depths vary), ten files in each, links to files, to directories, to an
  // ancestor and to nothing, FIFOs, pruned directories at odd and even
  // depths, directories the environment refuses to open, and one branch
  // whose paths grow past PATH_MAX with files along it.
  void make_tree() {
    uint64_t rng = 0x9e3779b97f4a7c15ull;
    auto next = [&rng] {
      rng ^= rng << 13;
      rng ^= rng >> 7;
      rng ^= rng << 17;
      return rng;
    };
    // Directory links lead to small trees outside the root (which link
    // back to the root), so following them adds a bounded number of files.
    for (int k = 0; k < 3; ++k) {
      const fs::path out = base_ / ("outside-" + std::to_string(k));
      fs::create_directories(out / "inner");
      for (const char* f : {"o1.php", "o2.php", "inner/o3.php"}) {
        const int ofd = ::open((out / f).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(ofd, 0);
        ::close(ofd);
      }
      fs::create_symlink(root_, out / "inner" / "back");
    }
    std::vector<fs::path> dirs{root_};
    for (int i = 1; i < 5000; ++i) {
      const fs::path& parent = dirs[next() % dirs.size()];
      std::string name = "d" + std::to_string(i);
      if (i % 97 == 0) name = "pruned-" + std::to_string(i);
      if (i % 211 == 0) name = "unreadable-" + std::to_string(i);
      dirs.push_back(parent / name);
      ASSERT_EQ(::mkdir(dirs.back().c_str(), 0755), 0) << dirs.back();
    }
    for (size_t i = 0; i < dirs.size(); ++i) {
      const int dfd = ::open(dirs[i].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ASSERT_GE(dfd, 0);
      for (int j = 0; j < 10; ++j) {
        touch_at(dfd, (j == 3 && i % 13 == 0 ? "skip-" : "f") + std::to_string(j) + ".php",
                 /*with_content=*/j == 0);
      }
      ::close(dfd);
      if (i % 50 == 7) {
        fs::create_symlink(dirs[(i * 31) % dirs.size()] / "f1.php", dirs[i] / "ln-file.php");
        fs::create_symlink(base_ / ("outside-" + std::to_string(i % 3)), dirs[i] / "ln-dir");
        fs::create_symlink(root_, dirs[i] / "ln-loop");
        fs::create_symlink(dirs[i] / "nothing", dirs[i] / "ln-dangling");
      }
      if (i % 400 == 5) {
        ASSERT_EQ(::mkfifo((dirs[i] / "pipe.php").c_str(), 0644), 0);
      }
    }
    // Unreadable for a user other than root; root still reads it, and so
    // does every walk alike.
    ASSERT_EQ(::chmod(dirs[1234].c_str(), 0), 0);

    int fd = ::open(dirs[42].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < 24; ++level) {
      const std::string name = std::string(230, 'x') + "-" + std::to_string(level);
      ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0) << level;
      const int child = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ASSERT_GE(child, 0) << level;
      ::close(fd);
      fd = child;
      if (level % 5 == 0 || level == 23) touch_at(fd, "deep.php");
      if (level == 20) {
        ASSERT_EQ(::symlinkat(root_.c_str(), fd, "ln-up"), 0);
      }
      if (level == 21) {
        ASSERT_EQ(::mkdirat(fd, "unreadable-deep", 0755), 0);
      }
    }
    ::close(fd);
  }

  fs::path base_;
  fs::path root_;
};

std::vector<std::string> walk_with(utils::sys::Env& env, const std::string& root, bool follow,
                                   size_t walkers) {
  Trace trace;
  TreeWalk walk(env, follow, walkers);
  walk.walk(root, trace);
  return trace.events;
}

TEST_F(ParallelWalk, SameFilesInTheSameOrderAsOneThread) {
  make_tree();
  utils::sys::FaultEnv env;
  env.fail_path(utils::sys::Call::Open, "unreadable-", EACCES);
  env.fail_path(utils::sys::Call::Openat, "unreadable-", EACCES);

  for (const bool follow : {false, true}) {
    SCOPED_TRACE(follow ? "links followed" : "links not followed");
    Trace one;
    walk_tree(root_.string(), follow, one, env);
    // The fixture reaches every case it is meant to.
    size_t unreadable = 0;
    bool past_path_max = false;
    for (const auto& e : one.events) {
      if (e.starts_with("unreadable ")) ++unreadable;
      const size_t deepest = e.find("x-23/deep.php ");
      if (deepest != std::string::npos && deepest > PATH_MAX) past_path_max = true;
    }
    ASSERT_GT(one.events.size(), 45000u);
    ASSERT_GE(unreadable, 20u);
    ASSERT_TRUE(past_path_max);

    for (const size_t walkers : {2u, 3u, 8u}) {
      SCOPED_TRACE(walkers);
      const auto many = walk_with(env, root_.string(), follow, walkers);
      ASSERT_EQ(many.size(), one.events.size());
      for (size_t i = 0; i < many.size(); ++i) ASSERT_EQ(many[i], one.events[i]) << "event " << i;
    }
  }
}

// Several roots through one walk (helpers kept between them), a root that
// is a file, a missing root and a pruned root, against one thread.
TEST_F(ParallelWalk, SeveralRootsThroughOneWalk) {
  for (int i = 0; i < 40; ++i) {
    const fs::path d = root_ / ("a" + std::to_string(i % 4)) / ("b" + std::to_string(i));
    fs::create_directories(d);
    const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    touch_at(fd, "x.php");
    ::close(fd);
  }
  fs::create_directories(root_ / "pruned-0");
  const std::vector<std::string> roots = {
      (root_ / "a0").string(), (root_ / "a1/b1/x.php").string(), (root_ / "missing").string(),
      (root_ / "pruned-0").string(), (root_ / "a2").string(), root_.string()};
  utils::sys::Env& env = utils::sys::default_env();
  Trace one;
  for (const auto& r : roots) walk_tree(r, false, one, env);
  ASSERT_EQ(one.events.size(), 10u + 1u + 10u + 40u);
  Trace many;
  TreeWalk walk(env, false, 8);
  for (const auto& r : roots) walk.walk(r, many);
  EXPECT_EQ(many.events, one.events);
}

// A visitor that holds the walking thread at the first file until the
// helpers have listed as many directories as they may, then checks that
// they listed no more.
class HeldVisitor final : public Trace {
 public:
  std::mutex mu;
  std::condition_variable grew;
  std::set<std::string> listed_dirs;
  size_t listed_when_held = 0;
  bool held = false;

  bool prunes(std::string_view path, bool is_dir, size_t depth) override {
    if (depth != 0) {
      const std::lock_guard lock(mu);
      listed_dirs.insert(std::string(path.substr(0, path.rfind('/'))));
    }
    grew.notify_all();
    return Trace::prunes(path, is_dir, depth);
  }
  void file(std::string_view path, const struct stat& st) override {
    if (!held) {
      held = true;
      std::unique_lock lock(mu);
      // The root and the read-ahead's worth of directories.
      grew.wait_for(lock, std::chrono::seconds(60),
                    [&] { return listed_dirs.size() >= kWalkReadAhead + 1; });
      lock.unlock();
      // Room for helpers that ignore the bound to show it.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      lock.lock();
      listed_when_held = listed_dirs.size();
    }
    Trace::file(path, st);
  }
};

TEST_F(ParallelWalk, HelpersReadAheadABoundedNumberOfDirectories) {
  const int rfd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(rfd, 0);
  touch_at(rfd, "first.php");
  ::close(rfd);
  for (size_t i = 0; i < 3 * kWalkReadAhead; ++i) {
    const fs::path d = root_ / ("d" + std::to_string(i));
    ASSERT_EQ(::mkdir(d.c_str(), 0755), 0);
    const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    touch_at(fd, "x.php");
    ::close(fd);
  }
  HeldVisitor held;
  {
    TreeWalk walk(utils::sys::default_env(), false, 8);
    walk.walk(root_.string(), held);
  }
  EXPECT_EQ(held.listed_when_held, kWalkReadAhead + 1);
  Trace one;
  walk_tree(root_.string(), false, one);
  EXPECT_EQ(held.events, one.events);
}

// A prune test that throws on one file: the walk hands the exception to the
// caller whichever thread listed the directory, and the same walk then
// serves the next root in full.
class ThrowingVisitor final : public Trace {
 public:
  bool prunes(std::string_view path, bool is_dir, size_t depth) override {
    if (path.ends_with("/boom.php")) throw std::runtime_error("boom");
    return Trace::prunes(path, is_dir, depth);
  }
};

TEST_F(ParallelWalk, AnExceptionInAHelperReachesTheCaller) {
  for (int i = 0; i < 60; ++i) {
    const fs::path d = root_ / ("d" + std::to_string(i)) / "sub";
    fs::create_directories(d);
    const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    touch_at(fd, i == 40 ? "boom.php" : "x.php");
    ::close(fd);
  }
  TreeWalk walk(utils::sys::default_env(), false, 8);
  ThrowingVisitor throwing;
  EXPECT_THROW(walk.walk(root_.string(), throwing), std::runtime_error);

  fs::remove(root_ / "d40" / "sub" / "boom.php");
  Trace again;
  walk.walk(root_.string(), again);
  Trace one;
  walk_tree(root_.string(), false, one);
  EXPECT_EQ(again.events, one.events);
  EXPECT_EQ(one.events.size(), 59u);
}

}  // namespace
}  // namespace tarnwick::scanner
