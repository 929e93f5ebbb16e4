// A whole scan of a fixture tree with a fixture signature database, finished
// as the one-shot run finishes it, with reports compared byte for byte to
// golden files. The clock, the process statistics, the timings and the file
// times (which depend on the checkout) are fixed before writing; the tree's
// location is replaced by "@TREE@".
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "main/cli.hpp"
#include "main/scan_config_builder.hpp"
#include "main/report_writing.hpp"
#include "scanner/result_finishing.hpp"
#include "scanner/scanner.hpp"
#include "support/cli_scan.hpp"
#include "support/files.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;

const fs::path kData = TARNWICK_TEST_DATA_DIR;

using test_support::read_file;

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

tt::SigDb fixture_db() {
  tt::SigDb db;
  db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost-BLKH-1");
  db.add(tt::SigList::FlexDbShe, R"(adminer_login_form)", "PHP.Admin-Tools-INJ-7");
  db.add(tt::SigList::JsVirSig, R"(CoinHive\.Anonymous)", "JS.Miner.CoinHive");
  db.add(tt::SigList::SusDb, R"(base64_decode\(\$)", "Suspicious.Base64Var");
  db.version = "2024.05";
  db.build_date = "2024-05-01";
  return db;
}

// Values that differ from run to run.
void fix_variable_figures(ScanResult& r) {
  r.scan_time = std::chrono::milliseconds(1500);
  r.finder_time = std::chrono::milliseconds(20);
  r.deobfuscate_time = r.scan_time_hs = r.smart_time_hs = Duration{};
  r.scan_time_preg = std::chrono::milliseconds(250);
  r.smart_time_preg = Duration{};
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    for (auto& d : r.list_for(static_cast<DetectionCategory>(c))) {
      d.mtime = 1700000000;
      d.ctime = 1700000001;
    }
  }
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-e2e-XXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
    ASSERT_TRUE(tt::write_sigdb(dir_ / "sigs.db", fixture_db()));
  }
  void TearDown() override { fs::remove_all(dir_); }

  ScanResult scan(std::vector<std::string> extra) {
    std::vector<std::string> args = {"tarnwick", "--path", tree_.string(), "--avdb",
                                     (dir_ / "sigs.db").string(), "--with-suspicious"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto run = test_support::scan_from_command_line(args);
    if (run.scanner) {
      EXPECT_FALSE(run.scanner->session().engines_load_failure());
      EXPECT_FALSE(run.scanner->session().scan_list_failure());
    }
    return std::move(run.result);
  }

  fs::path dir_;
  const fs::path tree_ = fs::canonical(kData / "e2e" / "tree");
};

TEST_F(EndToEnd, ReportsMatchTheGoldenFiles) {
  ScanResult result = scan({});
  sanitize_admin_tools_detections(result, false);
  fix_variable_figures(result);
  EXPECT_EQ(result.total_files, 6u);
  EXPECT_EQ(result.scanned_files, 6u);

  ReportOptions options;
  options.json_report = dir_ / "report.json";
  options.csv_report = dir_ / "report.csv";
  const report::ReportEnv env{[] { return int64_t{1700000100}; },
                              [] { return proc_stats::ProcStats{}; }};
  ASSERT_TRUE(write_reports(result, options, std::nullopt, env));

  const std::string json = replace_all(read_file(dir_ / "report.json"), tree_.string(), "@TREE@");
  const std::string csv = replace_all(read_file(dir_ / "report.csv"), tree_.string(), "@TREE@");
  if (std::getenv("TARNWICK_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kData / "e2e" / "report.json", std::ios::binary) << json;
    std::ofstream(kData / "e2e" / "report.csv", std::ios::binary) << csv;
  }
  EXPECT_EQ(json, read_file(kData / "e2e" / "report.json"));
  EXPECT_EQ(csv, read_file(kData / "e2e" / "report.csv"));
}

TEST_F(EndToEnd, OneAndEightThreadsFindTheSameDetections) {
  const ScanResult one = scan({"--jobs", "1"});
  const ScanResult eight = scan({"--jobs", "8"});
  EXPECT_EQ(one.detection_count(), 4u);
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    const auto category = static_cast<DetectionCategory>(c);
    EXPECT_EQ(one.list_for(category), eight.list_for(category)) << category_label(category);
  }
}

// A detached scan with a JSON report collects decision statistics: the rows
// the walk records and the rows every file's stages record, on the scanning
// thread and on pool workers alike. Without it nothing is collected.
TEST_F(EndToEnd, DecisionStatisticsCoverEveryFilesStagesAtAnyThreadCount) {
  const std::string report = (dir_ / "r.json").string();
  const ScanResult one = scan({"--jobs", "1", "--detached", "s1", "--json_report", report});
  const ScanResult eight = scan({"--jobs", "8", "--detached", "s1", "--json_report", report});
  const auto rows = one.decision_stats.report_data();
  for (const char* gate : {"finder", "checker_size_range_sig_scan", "files_submitted_to_scan_pcre", "pcre"}) {
    EXPECT_TRUE(rows.contains(gate)) << gate << " among " << [&] {
      std::string all;
      for (const auto& [g, d] : rows) all += g + " ";
      return all;
    }();
  }
  // Counts and byte sums per gate and decision (the variances may differ in
  // their last bits with the merge order).
  auto totals = [](const decision_stats::ReportData& data) {
    std::map<std::string, std::pair<uint64_t, uint64_t>> out;
    for (const auto& [gate, decisions] : data) {
      for (const auto& [decision, list] : decisions) {
        for (const auto& row : list) {
          auto& t = out[gate + "/" + decision + "/" + row.keys.extension];
          t.first += row.count;
          t.second += row.bytes;
        }
      }
    }
    return out;
  };
  EXPECT_EQ(totals(rows), totals(eight.decision_stats.report_data()));
  EXPECT_TRUE(scan({"--jobs", "8"}).decision_stats.empty());
}

}  // namespace
}  // namespace tarnwick::scanner
