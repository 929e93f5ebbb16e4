/*
 * Fills the command-line record, converts it to resident options and checks the fields, then
 * changes a few inputs and converts again to reach the other branches.
 */
#include "main/resident_options.hpp"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(ResidentOptions, FromTheCommandLine) {
  Cli cli;
  cli.resident_dir = "/srv/res";
  cli.resident_stay_alive = 42;
  cli.resident_max_files = 7;
  cli.archive_max_size = "2X";  // does not parse: 20 MiB
  cli.max_num_files_in_archive = 9;
  cli.use_filters = true;
  cli.signatures = "/sigs.db";
  cli.mode = 0;
  cli.cloud_only_daemon = true;
  const resident::ResidentOptions o = entry::resident_options_from_cli(cli);
  EXPECT_EQ(o.config.resident_dir, "/srv/res");
  EXPECT_EQ(o.config.stay_alive, 42u);
  EXPECT_EQ(o.config.resident_max_files, 7u);
  // The unreadable size falls back to 20 × 1,048,576 = 20,971,520 bytes instead of failing the
  // conversion.
  EXPECT_EQ(o.config.archive_max_size, 20u << 20);
  EXPECT_EQ(o.config.max_num_files_in_archive, 9u);
  EXPECT_TRUE(o.config.smart);
  EXPECT_FALSE(o.config.with_suspicious);  // copied as given, not the record's default
  EXPECT_EQ(o.config.avdb, std::filesystem::path("/sigs.db"));
  EXPECT_EQ(o.config.mode, 0);
  EXPECT_TRUE(o.cloud_only_daemon);

  // The signatures path is still set from above, so the second conversion shows that this one
  // takes precedence when both are given.
  cli.avdb = "/avdb";
  cli.archive_max_size = "650K";
  cli.use_filters = false;
  const resident::ResidentOptions p = entry::resident_options_from_cli(cli);
  EXPECT_EQ(p.config.avdb, std::filesystem::path("/avdb"));
  // K counts 1024 bytes: 650 × 1024 = 665,600.
  EXPECT_EQ(p.config.archive_max_size, 665'600u);
  EXPECT_FALSE(p.config.smart);
}

}  // namespace
}  // namespace tarnwick
