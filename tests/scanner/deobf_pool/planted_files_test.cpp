// Whole scans with deobfuscation over trees holding files planted to
// exhaust the interpreter: the scan ends with its report, never with the
// out-of-memory status; each planted file carries the bound that ended its
// run; every other file is found as without them, at any thread count.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "main/run_binary.hpp"
#include "support/planted_php.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;

constexpr int kStatusDetections = 2;
constexpr int kStatusOutOfMemory = 7;

class PlantedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw_planted_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "site");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void put(const std::string& name, std::string_view text) {
    std::ofstream(dir_ / "site" / name, std::ios::binary) << text;
  }

  struct Report {
    int status = -1;
    std::set<std::string> malware;                // file names
    std::vector<std::pair<std::string, std::string>> errors;  // file name, message
  };

  Report scan(const std::vector<std::string>& extra) {
    const fs::path json = dir_ / "report.json";
    fs::remove(json);
    std::vector<std::string> args{"-y", "--no-html", "-p", (dir_ / "site").string(), "-o",
                                  json.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const testing::RunResult run = testing::run_tarnwick_with(args, {}, {});
    Report r;
    r.status = run.status;
    std::ifstream in(json);
    EXPECT_TRUE(in.good()) << "no report; stderr: " << run.err.substr(0, 2000);
    if (!in.good()) return r;
    const auto j = nlohmann::json::parse(in);
    for (const auto& m : j.value("php_malware", nlohmann::json::array())) {
      r.malware.insert(fs::path(m["fn"].get<std::string>()).filename().string());
    }
    for (const auto& e : j["summary"]["errors"]) {
      r.errors.emplace_back(fs::path(e["file"].get<std::string>()).filename().string(),
                            e["error"].get<std::string>());
    }
    return r;
  }

  fs::path dir_;
};

#if defined(TARNWICK_SANITIZE)
constexpr bool kSanitizerBuild = true;
#else
constexpr bool kSanitizerBuild = false;
#endif

bool has_error(const std::vector<std::pair<std::string, std::string>>& errors,
               const std::string& file, const std::string& message) {
  for (const auto& [f, m] : errors) {
    if (f == file && m == message) return true;
  }
  return false;
}

// The errors the report gives `file`, for a failure's message.
std::string errors_of(const std::vector<std::pair<std::string, std::string>>& errors,
                      const std::string& file) {
  std::string out;
  for (const auto& [f, m] : errors) {
    if (f == file) out += "[" + m + "] ";
  }
  return out.empty() ? "no error" : out;
}

TEST_F(PlantedFiles, MemoryBoundFilesEndTheirRunsNotTheScan) {
  std::vector<std::string> planted;
  std::vector<std::string> either;  // memory or time
  for (const auto& p : test_support::planted_files()) {
    if (p.bound == test_support::Bound::Time) continue;
    for (int copy = 0; copy < 2; ++copy) {
      const std::string name = std::string(p.name) + "_" + std::to_string(copy) + ".php";
      put(name, p.text);
      (p.bound == test_support::Bound::Memory ? planted : either).push_back(name);
    }
  }
  put("shell.php", test_support::kObfuscatedShell);
  put("clean.php", "<?php echo 'hello';");
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--jobs", "15"},
        std::vector<std::string>{"--jobs", "4", "--memory", "512M"}}) {
    SCOPED_TRACE(options[1]);
    const Report r = scan(options);
    EXPECT_NE(r.status, kStatusOutOfMemory);
    EXPECT_EQ(r.status, kStatusDetections);
    EXPECT_TRUE(r.malware.contains("shell.php"));
    EXPECT_FALSE(r.malware.contains("clean.php"));
    // Which bound ends a run first is a matter of speed: the sanitizer build
    // runs the interpreter several times slower, so there the deadline (or
    // the caller's wait) may come before the memory bound. It still has to
    // end the scan with its report, above.
    if (kSanitizerBuild) continue;
    for (const auto& name : planted) {
      EXPECT_TRUE(has_error(r.errors, name, "deobfuscation stopped: memory limit exceeded (10485760 bytes)"))
          << name << ": " << errors_of(r.errors, name);
    }
    for (const auto& name : either) {
      EXPECT_TRUE(has_error(r.errors, name, "deobfuscation stopped: memory limit exceeded (10485760 bytes)") ||
                  has_error(r.errors, name, "deobfuscation stopped: wall-clock timeout exceeded"))
          << name << ": " << errors_of(r.errors, name);
    }
  }
}

TEST_F(PlantedFiles, ALayeredCompressionLoopCostsOnlyItsStage) {
  put("layered.php", std::string(test_support::kPlainShell) + test_support::compress_layers_file());
  const Report r = scan({"--jobs", "1"});
  EXPECT_EQ(r.status, kStatusDetections);
  EXPECT_TRUE(r.malware.contains("layered.php"));
  EXPECT_TRUE(has_error(r.errors, "layered.php", "deobfuscation stopped: wall-clock timeout exceeded"));
}

TEST_F(PlantedFiles, ObfuscatedShellsAreFoundAtEveryThreadCountBesideStallingFiles) {
  constexpr int kShells = 24;
  for (int i = 0; i < kShells; ++i) put("s" + std::to_string(i) + ".php", test_support::kObfuscatedShell);
  // The sanitizer build is too slow for the stalling files' runs to leave
  // the shells their slots within the files' budgets on a busy machine; it
  // checks the thread counts without them.
  const std::vector<int> thread_counts =
      kSanitizerBuild ? std::vector<int>{1, 4} : std::vector<int>{1, 4, 8, 15};
  for (const int jobs : thread_counts) {
    SCOPED_TRACE(jobs);
    // From 8 threads on, stalling files keep the workers busy while the
    // shells wait for them.
    for (int i = 0; i < 4; ++i) {
      const fs::path stall = dir_ / "site" / ("t" + std::to_string(i) + ".php");
      if (jobs >= 8) {
        put(stall.filename().string(), test_support::compress_layers_file());
      } else {
        fs::remove(stall);
      }
    }
    const Report r = scan({"--jobs", std::to_string(jobs)});
    EXPECT_EQ(r.status, kStatusDetections);
    int found = 0;
    for (int i = 0; i < kShells; ++i) found += r.malware.contains("s" + std::to_string(i) + ".php");
    EXPECT_EQ(found, kShells);
  }
}

}  // namespace
}  // namespace tarnwick::scanner
