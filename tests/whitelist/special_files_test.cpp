// Lists that are not plain files: a FIFO or a device named as a list must
// be refused at once (a FIFO would block every scan, /dev/zero would be
// read until memory runs out), and an ignore-hash list past its cap is
// refused with a warning.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/log_lines.hpp"
#include "whitelist/temp_tree.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist {
namespace {

using testing::TempTree;

struct Special {
  const char* name;
  std::string path;
};

// A FIFO with nobody at the other end, and a device that never ends.
std::vector<Special> specials(TempTree& tree) {
  const std::string fifo = tree.at("fifo");
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  return {{"FIFO", fifo}, {"/dev/zero", "/dev/zero"}};
}

TEST(SpecialListFiles, IgnoreHashListIsRefusedWithAWarning) {
  TempTree tree;
  for (const Special& s : specials(tree)) {
    test_support::LogLines logs;
    const auto list = ReloadableIgnoreHashList::load_default(s.path);
    EXPECT_EQ(list.size(), 0u) << s.name;
    EXPECT_TRUE(logs.has("is not a regular file; not using it")) << s.name << ": " << logs.all();
  }
}

TEST(SpecialListFiles, WhitelistDatabaseAndIgnorePathsAreRefused) {
  TempTree tree;
  for (const Special& s : specials(tree)) {
    const auto db = WhitelistDb::load(s.path);
    ASSERT_FALSE(db) << s.name;
    EXPECT_EQ(db.error().full(),
              "Failed to open whitelist database: \"" + s.path + "\": not a regular file")
        << s.name;
    const auto paths = IgnorePathList::load(s.path);
    ASSERT_FALSE(paths) << s.name;
    EXPECT_EQ(paths.error().full(),
              "Failed to open ignore-paths file: \"" + s.path + "\": not a regular file")
        << s.name;
  }
}

TEST(SpecialListFiles, IgnoreHashListOverItsCapIsRefused) {
  TempTree tree;
  // Made sparse: the size is what counts, nothing is read.
  const std::string path = tree.write("big.txt", "");
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kIgnoreHashesMaxBytes + 1)), 0);
  test_support::LogLines logs;
  const auto list = ReloadableIgnoreHashList::load_default(path);
  EXPECT_EQ(list.size(), 0u);
  EXPECT_TRUE(logs.has("is larger than 67108864 bytes; not using it")) << logs.all();
  EXPECT_FALSE(logs.has("Loaded"));
}

}  // namespace
}  // namespace tarnwick::whitelist
