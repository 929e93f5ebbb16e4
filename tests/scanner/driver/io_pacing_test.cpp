// A whole scan held by the I/O pacer: a planted rotating disk under the
// fixture tree, saturated for the scan's first seconds of a fake clock that
// moves one second per clock read (the time a file takes) and by each
// sleep, with the disk's busy counter following it.
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/cli.hpp"
#include "main/report_writing.hpp"
#include "main/scan_config_builder.hpp"
#include "scanner/scanner.hpp"
#include "support/fake_disk.hpp"
#include "support/log_lines.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;
using namespace std::chrono_literals;
using test_support::FakeDiskTree;

class DiskClock final : public io_pacer::Clock {
 public:
  DiskClock(FakeDiskTree& disk, std::string key, std::chrono::seconds busy_for)
      : disk_(disk), key_(std::move(key)), busy_for_(busy_for) {}

  TimePoint now() override {
    move(1s);
    return now_;
  }
  void sleep_for(std::chrono::nanoseconds d) override { move(d); }

 private:
  void move(std::chrono::nanoseconds d) {
    now_ += d;
    elapsed_ += d;
    const auto busy = std::min<std::chrono::nanoseconds>(elapsed_, busy_for_);
    disk_.write_stats({{key_, static_cast<uint64_t>(busy / 1ms)}});
  }

  FakeDiskTree& disk_;
  std::string key_;
  std::chrono::nanoseconds busy_for_;
  TimePoint now_{std::chrono::hours(1)};
  std::chrono::nanoseconds elapsed_{};
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A site of small PHP pages under www/, a one-signature database and a
// listing file naming every page.
class ScanPacing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-pacing-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::create_directories(tree_ = dir_ / "www");
    tt::SigDb db;
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost");
    db.version = "2024.05";
    ASSERT_TRUE(tt::write_sigdb(dir_ / "sigs.db", db));
  }
  void TearDown() override { fs::remove_all(dir_); }

  void make_pages(int n) {
    std::ofstream listing(dir_ / "listing.txt");
    for (int i = 0; i < n; ++i) {
      const fs::path page = tree_ / ("page" + std::to_string(i) + ".php");
      std::ofstream(page) << "<?php\n// page " << i << "\necho 'a page of the site';\n";
      listing << page.string() << "\n";
    }
  }

  std::unique_ptr<Scanner> make_scanner(bool from_listing, const char* jobs,
                                        std::shared_ptr<io_pacer::Clock> clock,
                                        const io_pacer::PacerSources& sources) {
    auto cli = parse_command_line(
        {"tarnwick", from_listing ? "--listing" : "--path",
         from_listing ? (dir_ / "listing.txt").string() : tree_.string(), "--avdb",
         (dir_ / "sigs.db").string(), "--jobs", jobs});
    EXPECT_TRUE(cli);
    auto config = scan_config::from_cli(*cli);
    EXPECT_TRUE(config) << config.error().full();
    config->env.pacer = sources;
    auto scanner = Scanner::create(std::move(*config));
    EXPECT_TRUE(scanner) << scanner.error().full();
    if (!scanner) return nullptr;
    (*scanner)->session().set_io_pacer_clock_for_tests(std::move(clock));
    return std::move(*scanner);
  }

  fs::path dir_;
  fs::path tree_;
};

TEST_F(ScanPacing, ABusyRotatingDiskHoldsTheScanAndTheReportCountsThePauses) {
  make_pages(8);
  struct Case {
    const char* name;
    const char* rotational;
    bool listing;  // the same files named by a listing file: never paced
    bool paused;
  };
  for (const Case c : {Case{"rotating disk", "1", false, true},
                       Case{"solid-state disk", "0", false, false},
                       Case{"listing file on a rotating disk", "1", true, false}}) {
    SCOPED_TRACE(c.name);
    FakeDiskTree disk;
    disk.add_partition(FakeDiskTree::key_of(tree_), "sda", "sda1", "8:0", c.rotational);
    disk.write_stats({{"8:0", 0}});
    auto scanner = make_scanner(c.listing, "1", std::make_shared<DiskClock>(disk, "8:0", 20s),
                                disk.sources("0,1000"));
    ASSERT_TRUE(scanner);

    test_support::LogLines log;
    auto result = scanner->scan();
    ASSERT_TRUE(result) << result.error().full();
    EXPECT_EQ(result->scanned_files, 8u);
    EXPECT_EQ(result->io_pause_count != 0, c.paused);
    EXPECT_EQ(result->io_paused != Duration{}, c.paused);

    ReportOptions options;
    options.json_report = dir_ / "report.json";
    ASSERT_TRUE(write_reports(*result, options));
    const auto json = nlohmann::json::parse(slurp(dir_ / "report.json"));
    EXPECT_EQ(json["summary"]["io_pause_count"].get<uint64_t>(), result->io_pause_count);

    const std::string line =
        fmt::format("io_pacer: scan paused {:.1f}s across {} episode(s) on disk pressure",
                    std::chrono::duration<double>(result->io_paused).count(),
                    result->io_pause_count);
    EXPECT_EQ(log.has(line), c.paused) << log.all();
    EXPECT_EQ(log.has("io_pacer: resuming scan after"), c.paused);
    EXPECT_EQ(log.has("io_pacer: armed on device(s) 8:0 at 85% util threshold"), c.paused);
  }
}

// Counts the pacer's clock reads; time stands still, so after its baseline
// a pacer reads the clock once per call and samples no more.
class CountingClock final : public io_pacer::Clock {
 public:
  TimePoint now() override {
    reads.fetch_add(1);
    return TimePoint{std::chrono::hours(1)};
  }
  void sleep_for(std::chrono::nanoseconds) override {}
  std::atomic<uint64_t> reads{0};
};

TEST_F(ScanPacing, TheWalkAsksEvery512thFileAndPoolWorkersNever) {
  make_pages(1024);
  FakeDiskTree disk;
  disk.add_partition(FakeDiskTree::key_of(tree_), "sda", "sda1", "8:0", "1");
  disk.write_stats({{"8:0", 0}});
  struct Case {
    const char* jobs;
    uint64_t reads;  // one when built, two in the walk, one per file scanned on the scanning thread
  };
  for (const Case c : {Case{"2", 3}, Case{"1", 3 + 1024}}) {
    SCOPED_TRACE(c.jobs);
    auto clock = std::make_shared<CountingClock>();
    auto scanner = make_scanner(false, c.jobs, clock, disk.sources());
    ASSERT_TRUE(scanner);
    auto result = scanner->scan();
    ASSERT_TRUE(result) << result.error().full();
    EXPECT_EQ(result->scanned_files, 1024u);
    EXPECT_EQ(clock->reads.load(), c.reads);
  }
}

}  // namespace
}  // namespace tarnwick::scanner
