/*
 * Checks the path and directory helpers that work through an Env. Each test lays out real files,
 * directories and links in a temporary directory and compares the helpers' answers with that
 * layout. The ordinary cases run on production_env(), while failures that are hard to cause on a
 * real disk come from a FaultEnv with rules. Errors arrive in errno, except for list_directory,
 * which fills an int passed by reference.
 */
#include "utils/sys/fs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::utils::sys {
namespace {

using test_support::TempDir;

TEST(SysFs, QuestionsAboutPathsFollowLinks) {
  TempDir dir;
  Env& env = production_env();
  test_support::write_file(dir.file("f"), "x");
  std::filesystem::create_directory(dir.file("d"));
  std::filesystem::create_symlink(dir.file("d"), dir.file("to_d"));
  // The link's target is never created, so questions that follow the link answer false although
  // the link itself exists.
  std::filesystem::create_symlink(dir.file("gone"), dir.file("dangling"));
  struct Case {
    const char* name;
    bool exists, directory, regular;
  } cases[] = {
      {"f", true, false, true},         {"d", true, true, false},
      {"to_d", true, true, false},      {"dangling", false, false, false},
      {"missing", false, false, false}, {"f/below_a_file", false, false, false},
  };
  // A path below a regular file is simply answered with false, like a missing one.
  for (const auto& c : cases) {
    const std::string p = dir.file(c.name);
    EXPECT_EQ(path_exists(env, p), c.exists) << c.name;
    EXPECT_EQ(is_directory(env, p), c.directory) << c.name;
    EXPECT_EQ(is_regular_file(env, p), c.regular) << c.name;
  }
  const auto real = canonical_path(env, dir.file("to_d") + "/./");
  ASSERT_TRUE(real);
  // The expected path is made canonical too, because the temporary directory may itself be reached
  // through a link.
  EXPECT_EQ(*real, std::filesystem::canonical(dir.file("d")).string());
  EXPECT_FALSE(canonical_path(env, dir.file("dangling")));
  EXPECT_EQ(read_link(env, dir.file("dangling")), dir.file("gone"));
  EXPECT_FALSE(read_link(env, dir.file("f")));
  // EINVAL is what readlink reports for a path that is no link.
  EXPECT_EQ(errno, EINVAL);
}

TEST(SysFs, ALongLinkTargetIsReadWhole) {
  TempDir dir;
  // The target is 502 bytes long (1 + 300 + 1 + 200). It is stored and read back but never
  // resolved, so it need not exist.
  const std::string target = "/" + std::string(300, 'a') + "/" + std::string(200, 'b');
  std::filesystem::create_symlink(target, dir.file("long"));
  EXPECT_EQ(read_link(production_env(), dir.file("long")), target);
}

TEST(SysFs, MakeDirectoriesCreatesMissingParentsOnly) {
  TempDir dir;
  Env& env = production_env();
  // The doubled and the trailing slash must not count as empty directory names.
  const std::string deep = dir.file("a/b//c/");
  ASSERT_EQ(make_directories(env, deep, 0755), 0) << std::strerror(errno);
  EXPECT_TRUE(is_directory(env, dir.file("a/b/c")));
  EXPECT_EQ(make_directories(env, deep, 0755), 0);  // already there
  test_support::write_file(dir.file("file"), "x");
  EXPECT_EQ(make_directories(env, dir.file("file/sub"), 0755), -1);
  EXPECT_EQ(errno, ENOTDIR);
  // A plain mkdir would say EEXIST here. The helper accepts an existing directory but reports
  // ENOTDIR when something else holds the name.
  EXPECT_EQ(make_directories(env, dir.file("file"), 0755), -1);
  EXPECT_EQ(errno, ENOTDIR);

  FaultEnv faults;
  // The rule's text is in "x/y" but not in the name "x", so the parent is created before the
  // failure. It stays afterwards: nothing is rolled back.
  faults.fail_path(Call::Mkdir, "/y", EACCES);
  EXPECT_EQ(make_directories(faults, dir.file("x/y/z"), 0755), -1);
  EXPECT_EQ(errno, EACCES);
  EXPECT_TRUE(is_directory(env, dir.file("x")));
  EXPECT_FALSE(path_exists(env, dir.file("x/y")));
}

TEST(SysFs, ListingGivesEveryEntryOrFailsWhole) {
  TempDir dir;
  for (const char* n : {"one", "two", ".hidden"}) test_support::write_file(dir.file(n), "x");
  std::filesystem::create_directory(dir.file("sub"));
  int err = 0;
  auto entries = list_directory(production_env(), dir.path().string(), err);
  ASSERT_TRUE(entries);
  std::vector<std::string> names;
  for (const auto& e : *entries) names.push_back(e.name);
  // Directory order is unspecified, so the names are sorted first. The exact comparison also shows
  // that "." and ".." are left out.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "one", "sub", "two"}));

  struct Case {
    const char* name;
    Call call;
    int err;
    uint32_t skip;
  } cases[] = {
      {"cannot open", Call::Opendir, EACCES, 0},
      {"read fails part way", Call::Readdir, EIO, 2},
  };
  for (const auto& c : cases) {
    FaultEnv faults;
    // With skip = 2 two reads of the directory succeed and the third fails. The entries gathered
    // by then must not be returned as if the list were complete.
    faults.add({.call = c.call, .err = c.err, .skip = c.skip});
    int got_err = 0;
    EXPECT_FALSE(list_directory(faults, dir.path().string(), got_err)) << c.name;
    EXPECT_EQ(got_err, c.err) << c.name;
  }
}

}  // namespace
}  // namespace tarnwick::utils::sys
