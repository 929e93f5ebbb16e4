/*
 * Opens files for a given owner and checks that the owner's rights decide, not root's, and that
 * the calling thread gets its own identity back. Identity snapshots taken before the opens are
 * compared with later ones, after refusals as well as successes. Injected faults then break single
 * steps of the switch, and a last test covers how an owner's groups are looked up.
 */
#include "resident/owner_open.hpp"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "main/test_env.hpp"
#include "resident/job_files.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using tarnwick::testing::TempDir;
using testing::write_raw;

constexpr uid_t kNobody = 65534;
constexpr gid_t kReaders = 4242;  // a group no user of the machine is in

// The calling thread's file-system ids and groups, read without changing
// them.
struct ThreadIdentity {
  uid_t fsuid;
  gid_t fsgid;
  std::vector<gid_t> groups;
  bool operator==(const ThreadIdentity&) const = default;
};
ThreadIdentity current_identity() {
  // Both calls return the previous id whether or not they succeed, and -1 is no valid id, so this
  // reads the current value and changes nothing.
  ThreadIdentity id{static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))),
                    static_cast<gid_t>(setfsgid(static_cast<gid_t>(-1))), {}};
  const long n = syscall(SYS_getgroups, 0, nullptr);
  id.groups.resize(static_cast<size_t>(n));
  syscall(SYS_getgroups, n, id.groups.data());
  return id;
}

class OwnerOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "opening as another user needs root";
    // The other user must be able to search the directory; otherwise even a world-readable file in
    // it would be refused.
    ASSERT_EQ(::chmod(tmp_.path().c_str(), 0755), 0);
  }
  fs::path file(const std::string& name, mode_t mode, gid_t group = 0) {
    const fs::path p = write_raw(tmp_.path() / name, "<?php echo 1;");
    EXPECT_EQ(::chown(p.c_str(), 0, group), 0);
    // Sets the exact mode whatever the umask was. The files belong to uid 0, so 0640 with group
    // 4242 admits another user through membership of 4242 alone.
    EXPECT_EQ(::chmod(p.c_str(), mode), 0);
    return p;
  }
  TempDir tmp_;
};

TEST_F(OwnerOpen, WhatTheOwnerMayOpenAndNothingElse) {
  const fs::path shared = file("shared.php", 0644);
  const fs::path secret = file("secret.php", 0600);
  const fs::path group_only = file("group.php", 0640, kReaders);
  const fs::path dir = tmp_.dir("sub.php");
  // Nothing writes to this FIFO, so a plain blocking open for reading would hang the test before
  // the file type could be looked at.
  ASSERT_EQ(::mkfifo((tmp_.path() / "fifo.php").c_str(), 0666), 0);
  fs::create_symlink(shared, tmp_.path() / "link.php");

  const OwnerIdentity nobody{kNobody, kNobody, {}};
  const OwnerIdentity reader{kNobody, kNobody, {kReaders}};
  struct Case {
    std::string path;
    OwnerIdentity owner;
    std::string error;  // empty: opens
  };
  const std::vector<Case> cases = {
      {shared.string(), nobody, ""},
      {secret.string(), nobody, "Permission denied"},
      {group_only.string(), nobody, "Permission denied"},
      {group_only.string(), reader, ""},
      {dir.string(), nobody, "is not a regular file"},
      {(tmp_.path() / "fifo.php").string(), nobody, "is not a regular file"},
      {(tmp_.path() / "link.php").string(), nobody, "Too many levels of symbolic links"},
      {(tmp_.path() / "missing.php").string(), nobody, "No such file"},
      // Root reads as root.
      {secret.string(), OwnerIdentity{0, 0, {}}, ""},
  };
  const ThreadIdentity before = current_identity();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " as " + std::to_string(c.owner.uid));
    auto opened = open_as_owner(utils::sys::default_env(), c.owner, c.path);
    if (c.error.empty()) {
      ASSERT_TRUE(opened) << opened.error().full();
      EXPECT_TRUE(S_ISREG(opened->st.st_mode));
    } else {
      ASSERT_FALSE(opened);
      EXPECT_NE(opened.error().full().find(c.error), std::string::npos) << opened.error().full();
    }
    EXPECT_EQ(current_identity(), before);
  }
}

TEST_F(OwnerOpen, TheSwitchChangesOnlyTheCallingThread) {
  const fs::path secret = file("secret.php", 0600);
  const ThreadIdentity main_before = current_identity();
  std::atomic<bool> other_saw_change{false};
  std::atomic<bool> stop{false};
  std::thread watcher([&] {
    // Linux keeps these ids per thread, but the C library's setgroups carries a change to all
    // threads of the process. This loop would notice such a spill.
    const ThreadIdentity mine = current_identity();
    while (!stop.load()) {
      if (!(current_identity() == mine)) other_saw_change = true;
    }
  });
  // The watcher can only catch a change that is in place while it reads, so the switch is
  // repeated. The 0600 file makes each open fail, which exercises the way back from a refusal.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(open_as_owner(utils::sys::default_env(), {kNobody, kNobody, {kReaders}}, secret.string()));
  }
  stop = true;
  watcher.join();
  EXPECT_FALSE(other_saw_change.load());
  EXPECT_EQ(current_identity(), main_before);
}

TEST_F(OwnerOpen, ASwitchThatDoesNotTakeOpensNothing) {
  const fs::path shared = file("shared.php", 0644);
  const ThreadIdentity before = current_identity();
  for (const auto call : {utils::sys::Call::Setgroups, utils::sys::Call::Setfsgid,
                          utils::sys::Call::Setfsuid}) {
    utils::sys::FaultEnv env;
    env.fail(call, EPERM, 1);
    auto opened = open_as_owner(env, {kNobody, kNobody, {}}, shared.string());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message(), "cannot take the file-system identity of uid 65534");
    // Root can read this file, so an open tried after the failed switch would have succeeded with
    // the wrong rights.
    EXPECT_EQ(env.calls(utils::sys::Call::Open), 0u);
    EXPECT_EQ(current_identity(), before);
  }
}

TEST(OwnerIdentityLookup, FromTheUserDatabaseElseTheJobFilesGroup) {
  // Uid 0 has an entry, so its own group 0 wins over the 77 passed in.
  const OwnerIdentity root = owner_identity(utils::sys::default_env(), 0, 77);
  EXPECT_EQ(root.gid, 0u);
  EXPECT_NE(std::find(root.groups.begin(), root.groups.end(), 0u), root.groups.end());
  // A uid without an entry keeps the job file's group and no others.
  const OwnerIdentity unknown = owner_identity(utils::sys::default_env(), 3'999'999'123u, 77);
  EXPECT_EQ(unknown, (OwnerIdentity{3'999'999'123u, 77, {}}));
}

}  // namespace
}  // namespace tarnwick::resident
