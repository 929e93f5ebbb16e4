#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "scanner/scan_driver.hpp"
#include "utils/log.hpp"
#include "utils/thread.hpp"

namespace tarnwick::scanner::pipeline {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tw-driver-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path_); }
  [[nodiscard]] std::string file(const std::string& name, const std::string& content = "x") const {
    const std::string p = path_ + "/" + name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Spills every path and cuts the spill file on rewind, as a disk that lost
// the file's tail would.
class CuttingFs : public scan_list::SpillFs {
 public:
  std::optional<uint64_t> cut_on_rewind;
  bool fail_rewind = false;
  scan_list::FsFacts facts(const std::string&) override {
    return {uint64_t{100} << 30, scan_list::FsKind::DiskBacked};
  }
  utils::Status rewind(int fd) override {
    if (fail_rewind) return utils::fail("Illegal seek (os error 29)");
    if (cut_on_rewind && ::ftruncate(fd, static_cast<off_t>(*cut_on_rewind)) != 0) {
      return utils::fail("truncate failed");
    }
    return SpillFs::rewind(fd);
  }
};

scan_list::ScanList list_of(const std::vector<std::string>& paths,
                            std::shared_ptr<scan_list::SpillFs> fs = scan_list::real_spill_fs(),
                            uint64_t budget = scan_list::kDefaultMemBudget,
                            const std::string& spill_dir = "/tmp") {
  scan_list::ScanList list(budget, {spill_dir}, std::move(fs));
  for (const auto& p : paths) list.push(p);
  return list;
}

Detection detection_for(const finder::FileEntry& entry) {
  Detection d;
  d.path = entry.path();
  d.name = "Test.Sig";
  d.size = entry.size();
  return d;
}

// A scan seam that records what it was asked to scan and finds a detection
// in every file whose name holds "bad".
struct RecordingScan {
  std::mutex mutex;
  std::vector<std::string> scanned;
  std::function<FileScanResult(const finder::FileEntry&)> fn() {
    return [this](const finder::FileEntry& entry) -> FileScanResult {
      {
        std::lock_guard lock(mutex);
        scanned.push_back(entry.path());
      }
      if (entry.path().find("bad") == std::string::npos) {
        return std::optional<std::vector<Detection>>(std::vector<Detection>{});
      }
      return std::optional<std::vector<Detection>>(std::vector<Detection>{detection_for(entry)});
    };
  }
};

PipelineInputs inputs_with(std::function<FileScanResult(const finder::FileEntry&)> scan,
                           size_t threads = 1) {
  PipelineInputs in;
  in.scan_file = [scan = std::move(scan)](const finder::FileEntry& entry, FileContext&) {
    return scan(entry);
  };
  in.scan_target = "/scan/target";
  in.threads = threads;
  return in;
}

TEST(BatchSize, FollowsFilesFoundAndTheConfiguredSize) {
  struct Case {
    uint64_t found, configured, expected;
  } cases[] = {
      {0, 0, 1},            // nothing found and --batch-size 0
      {12000, 100, 5000},   // the default caps at 5,000
      {300, 100, 300},      // one batch of everything
      {12000, 10000, 10000},  // a larger --batch-size wins
      {40, 100, 100},       // never below --batch-size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(batch_size_for(c.found, c.configured), c.expected) << c.found << "/" << c.configured;
  }
}

TEST(ThreadCount, JobsWinOverParallel) {
  EXPECT_EQ(thread_count_for(1, true, 16), 1u);
  EXPECT_EQ(thread_count_for(4, false, 16), 4u);
  EXPECT_EQ(thread_count_for(0, true, 16), 0u);
  EXPECT_EQ(thread_count_for(std::nullopt, true, 16), 16u);
  EXPECT_EQ(thread_count_for(std::nullopt, false, 16), 1u);
}

TEST(ExtOrder, ClassesByLowerCasedExtensionOfTheFileName) {
  const std::pair<std::string, int> cases[] = {
      {"/w/index.PHP", 0},     {"a.php5", 0},          {"a.php7", 0},
      {"a.phtml", 0},          {"/w/app.js", 1},       {"page.Htm", 2},
      {"x.html", 2},           {"site.css", 3},        {"archive.tar.gz", 4},
      {"name.", 4},            {"Makefile", 5},        {"/w/.htaccess", 5},
      {"/w/v1.2/Makefile", 5},  // a dot in a directory starts no extension
      {"a.\xff\xfe", 5},       // not UTF-8
      {"a.mjs", 4},
  };
  for (const auto& [path, cls] : cases) EXPECT_EQ(ext_order(path), cls) << path;
}

TEST(BatchPipeline, ScansPhpFirstWithinABatch) {
  TempDir dir;
  const std::vector<std::string> paths = {dir.file("b.txt"), dir.file("a.js"), dir.file("c.php")};
  RecordingScan scan;
  ScanResult result;
  BatchPipeline pipeline(inputs_with(scan.fn()), result, paths.size(), 100);
  ASSERT_TRUE(pipeline.run(list_of(paths)));
  EXPECT_EQ(scan.scanned, (std::vector<std::string>{paths[2], paths[1], paths[0]}));
}

TEST(BatchPipeline, TwelveThousandFilesComeBackAsThreeBatches) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 12000; ++i) paths.push_back(dir.file(fmt::format("f{:05}.php", i)));
  RecordingScan scan;
  std::vector<size_t> reads;
  PipelineInputs in = inputs_with(scan.fn());
  in.on_batch = [&](const std::vector<std::string>& batch) { reads.push_back(batch.size()); };
  ScanResult result;
  const uint64_t batch = batch_size_for(paths.size(), 100);
  BatchPipeline pipeline(std::move(in), result, paths.size(), batch);
  ASSERT_TRUE(pipeline.run(list_of(paths)));
  EXPECT_EQ(reads, (std::vector<size_t>{5000, 5000, 2000}));
  EXPECT_EQ(scan.scanned.size(), 12000u);
  EXPECT_EQ(std::set<std::string>(scan.scanned.begin(), scan.scanned.end()).size(), 12000u);
  EXPECT_EQ(pipeline.counters().processed, 12000u);
  EXPECT_EQ(pipeline.counters().funnel.residue_no_token, 12000u);
}

TEST(BatchPipeline, VanishedFileBecomesOneScanErrorAndStillCounts) {
  TempDir dir;
  const std::string gone = dir.path() + "/gone.php";
  const std::vector<std::string> paths = {dir.file("a.php"), gone, dir.file("b.php")};
  RecordingScan scan;
  ScanResult result;
  BatchPipeline pipeline(inputs_with(scan.fn()), result, paths.size(), 100);
  ASSERT_TRUE(pipeline.run(list_of(paths)));
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].path, gone);
  EXPECT_NE(result.errors[0].message.find("No such file"), std::string::npos)
      << result.errors[0].message;
  EXPECT_EQ(scan.scanned.size(), 2u);
  EXPECT_EQ(pipeline.counters().processed, 3u);
}

// The detections of a scan, in result order, for a thread count.
std::vector<Detection> detections_with(size_t threads, const std::vector<std::string>& paths) {
  RecordingScan scan;
  ScanResult result;
  BatchPipeline pipeline(inputs_with(scan.fn(), threads), result, paths.size(),
                         batch_size_for(paths.size(), 100));
  EXPECT_TRUE(pipeline.run(list_of(paths)));
  EXPECT_EQ(scan.scanned.size(), paths.size());
  return result.php_malware;
}

TEST(BatchPipeline, DetectionListsDoNotDependOnTheThreadCount) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 3000; ++i) {
    // Every seventh file is "bad"; names of several classes so the batch
    // order matters.
    const char* ext = (i % 3 == 0) ? "php" : (i % 3 == 1) ? "js" : "txt";
    paths.push_back(dir.file(fmt::format("{}{:04}.{}", i % 7 == 0 ? "bad" : "ok", i, ext)));
  }
  const auto one = detections_with(1, paths);
  const auto eight = detections_with(8, paths);
  ASSERT_EQ(one.size(), (3000u + 6) / 7);
  EXPECT_EQ(one, eight);
  // Within the list, PHP files come before the JavaScript ones.
  EXPECT_TRUE(one.front().path.ends_with(".php"));
  EXPECT_TRUE(one.back().path.ends_with(".txt"));
}

// The recording seam, except that a file whose name begins with "err"
// cannot be read.
std::function<FileScanResult(const finder::FileEntry&)> failing_err_files(RecordingScan& recording) {
  return [base = recording.fn()](const finder::FileEntry& e) -> FileScanResult {
    if (e.path().find("/err") != std::string::npos) return utils::fail("unreadable " + e.path());
    return base(e);
  };
}

// Files of mixed sizes, so the pool does not take them in batch order: the
// result lists still come in batch order, as on one thread, errors included.
TEST(BatchPipeline, ResultOrderHoldsWhenFilesDifferInSize) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 400; ++i) {
    const std::string name = fmt::format("{}{:03}.php", i % 5 == 0 ? "bad" : i % 11 == 0 ? "err" : "ok", i);
    paths.push_back(dir.file(name, std::string(static_cast<size_t>((i * 37) % 400 + 1), 'x')));
  }
  const auto run = [&](size_t threads) {
    RecordingScan recording;
    auto scan = failing_err_files(recording);
    ScanResult result;
    BatchPipeline pipeline(inputs_with(scan, threads), result, paths.size(), 100);
    EXPECT_TRUE(pipeline.run(list_of(paths)));
    std::vector<std::string> errors;
    for (const auto& e : result.errors) errors.push_back(e.path);
    return std::pair(result.php_malware, errors);
  };
  const auto one = run(1);
  const auto eight = run(8);
  ASSERT_EQ(one.first.size(), 80u);
  ASSERT_FALSE(one.second.empty());
  EXPECT_EQ(one.first, eight.first);
  EXPECT_EQ(one.second, eight.second);
}

// While the pool scans one batch the next read is taken ahead; what it
// finds (paths gone since discovery among them) must reach the result in
// the order and number of a scan on one thread.
TEST(BatchPipeline, ReadAheadKeepsErrorsReadsAndCountsOfOneThread) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 120; ++i) {
    if (i % 13 == 4) {
      paths.push_back(dir.path() + fmt::format("/gone{:03}.php", i));
    } else {
      const char* stem = i % 6 == 0 ? "bad" : i % 17 == 0 ? "err" : "ok";
      paths.push_back(dir.file(fmt::format("{}{:03}.{}", stem, i, i % 2 ? "php" : "js"),
                               std::string(static_cast<size_t>((i * 53) % 300 + 1), 'x')));
    }
  }
  struct Outcome {
    std::vector<Detection> detections;
    std::vector<std::string> errors;
    std::vector<size_t> reads;
    uint64_t processed = 0;
    size_t scanned = 0;
  };
  const auto run = [&](size_t threads) {
    RecordingScan recording;
    auto scan = failing_err_files(recording);
    Outcome out;
    PipelineInputs in = inputs_with(scan, threads);
    in.on_batch = [&](const std::vector<std::string>& b) { out.reads.push_back(b.size()); };
    ScanResult result;
    BatchPipeline pipeline(std::move(in), result, paths.size(), 16);
    EXPECT_TRUE(pipeline.run(list_of(paths)));
    out.detections = result.php_malware;
    for (const auto& e : result.errors) out.errors.push_back(e.path);
    out.processed = pipeline.counters().processed;
    out.scanned = recording.scanned.size();
    return out;
  };
  // The order of a scan without read-ahead: each read of 16 files files
  // its gone files at once; the files left wait until 16 have gathered (or
  // the reads end), and then the failed scans among them are filed in
  // order. A read-ahead that filed its own findings early breaks it.
  std::vector<std::string> expected_errors;
  std::vector<std::string> waiting;
  for (size_t at = 0; at < paths.size(); at += 16) {
    std::vector<std::string> read(
        paths.begin() + static_cast<std::ptrdiff_t>(at),
        paths.begin() + static_cast<std::ptrdiff_t>(std::min(at + 16, paths.size())));
    order_batch(read);
    for (const std::string& p : read) {
      if (p.find("/gone") != std::string::npos) {
        expected_errors.push_back(p);
      } else {
        waiting.push_back(p);
      }
    }
    if (waiting.size() < 16 && at + 16 < paths.size()) continue;
    for (const std::string& p : waiting) {
      if (p.find("/err") != std::string::npos) expected_errors.push_back(p);
    }
    waiting.clear();
  }
  const Outcome one = run(1);
  ASSERT_EQ(one.reads.size(), 8u);
  ASSERT_EQ(one.processed, paths.size());
  ASSERT_GT(std::count_if(one.errors.begin(), one.errors.end(),
                          [](const std::string& p) { return p.find("/gone") != std::string::npos; }),
            5);
  EXPECT_EQ(one.errors, expected_errors);
  for (size_t threads : {size_t{2}, size_t{4}}) {
    const Outcome many = run(threads);
    EXPECT_EQ(many.detections, one.detections) << threads;
    EXPECT_EQ(many.errors, one.errors) << threads;
    EXPECT_EQ(many.reads, one.reads) << threads;
    EXPECT_EQ(many.processed, one.processed) << threads;
    EXPECT_EQ(many.scanned, one.scanned) << threads;
  }
}

size_t current_stack_size() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  size_t size = 0;
  pthread_attr_getstacksize(&attr, &size);
  pthread_attr_destroy(&attr);
  return size;
}

TEST(BatchPipeline, PoolWorkersHaveTheirOwnStacksOfKnownSize) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 64; ++i) paths.push_back(dir.file(fmt::format("f{}.php", i)));
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::vector<size_t> worker_stacks;
  std::vector<stack_t> signal_stacks;
  auto scan = [&](const finder::FileEntry&) -> FileScanResult {
    std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
    if (std::this_thread::get_id() != caller) worker_stacks.push_back(current_stack_size());
    stack_t alt{};
    ::sigaltstack(nullptr, &alt);
    signal_stacks.push_back(alt);
    return std::optional<std::vector<Detection>>();
  };
  ScanResult result;
  BatchPipeline pipeline(inputs_with(scan, 4), result, paths.size(), 100);
  ASSERT_TRUE(pipeline.run(list_of(paths)));
  EXPECT_LE(threads.size(), 4u);
  // The C library reports the usable part, without the guard page.
  for (size_t s : worker_stacks) EXPECT_GE(s, kScanPoolStackBytes - 65536);
  // And a signal stack each, for the crash handlers of a detached run.
  ASSERT_FALSE(signal_stacks.empty());
  for (const stack_t& alt : signal_stacks) {
    EXPECT_EQ(alt.ss_flags & SS_DISABLE, 0);
    EXPECT_GE(alt.ss_size, utils::kSignalStackBytes);
  }
}

TEST(BatchPipeline, EngineLoadFailureStopsLaterBatches) {
  for (size_t threads : {size_t{1}, size_t{4}}) {
    TempDir dir;
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) paths.push_back(dir.file(fmt::format("f{}.php", i)));
    std::atomic<bool> failed{false};
    std::atomic<int> scans{0};
    PipelineInputs in = inputs_with(
        [&](const finder::FileEntry&) -> FileScanResult {
          ++scans;
          failed = true;
          return utils::fail("scan engines unavailable (signature database failed to load): x");
        },
        threads);
    in.engines_load_failure = [&]() -> std::optional<std::string> {
      if (failed) return "x";
      return std::nullopt;
    };
    std::vector<size_t> reads;
    in.on_batch = [&](const std::vector<std::string>& b) { reads.push_back(b.size()); };
    ScanResult result;
    // Batches of 2: three reads expected, only the first is scanned.
    BatchPipeline pipeline(std::move(in), result, paths.size(), 2);
    ASSERT_TRUE(pipeline.run(list_of(paths)));
    EXPECT_TRUE(pipeline.stopped_by_engines());
    EXPECT_EQ(reads.size(), 2u) << "the second read is dropped unscanned";
    if (threads == 1) {
      // The scanning thread stops at the first failure.
      EXPECT_EQ(scans.load(), 1);
      EXPECT_EQ(pipeline.counters().processed, 1u);
    } else {
      EXPECT_LE(scans.load(), 2);
    }
    EXPECT_TRUE(result.errors.empty());
  }
}

// A file whose scan failed (it could not be opened or read) was not scanned:
// it becomes a scan error with the error's whole text, on the scanning
// thread and on the pool alike, and the scan goes on.
TEST(BatchPipeline, FailedFileScanAddsAnErrorAndNoDetection) {
  for (const size_t threads : {size_t{1}, size_t{4}}) {
    SCOPED_TRACE(threads);
    TempDir dir;
    const std::vector<std::string> paths = {dir.file("bad1.php"), dir.file("fails.php"),
                                            dir.file("bad2.php")};
    RecordingScan recording;
    auto base = recording.fn();
    auto scan = [&](const finder::FileEntry& e) -> FileScanResult {
      if (e.path().ends_with("fails.php")) {
        return utils::fail(utils::Error("Permission denied (os error 13)")
                               .context("Failed to open file \"" + e.path() + "\""));
      }
      return base(e);
    };
    ScanResult result;
    BatchPipeline pipeline(inputs_with(scan, threads), result, paths.size(), 100);
    ASSERT_TRUE(pipeline.run(list_of(paths)));
    EXPECT_EQ(result.php_malware.size(), 2u);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].path, paths[1]);
    EXPECT_EQ(result.errors[0].message,
              "Failed to open file \"" + paths[1] + "\": Permission denied (os error 13)");
    EXPECT_EQ(pipeline.counters().processed, 3u);
  }
}

// A pool that cannot be made fails the scan instead of scanning nothing, or
// everything on one thread, as if all were well.
TEST(BatchPipeline, PoolThatCannotBeCreatedFailsTheScan) {
  TempDir dir;
  RecordingScan scan;
  std::optional<std::string> recorded;
  PipelineInputs in = inputs_with(scan.fn(), kMaxScanThreads + 1);
  in.record_pool_failure = [&](std::string t) { recorded = std::move(t); };
  ScanResult result;
  BatchPipeline pipeline(std::move(in), result, 1, 100);
  EXPECT_FALSE(pipeline.run(list_of({dir.file("a.php")})));
  ASSERT_TRUE(recorded);
  EXPECT_TRUE(recorded->starts_with("Failed to create thread pool: 1025 threads")) << *recorded;
  EXPECT_EQ(pipeline.counters().processed, 0u);
  EXPECT_TRUE(result.php_malware.empty());
}

TEST(BatchPipeline, ReadBackFailureEndsTheScanWithOneError) {
  TempDir dir;
  auto fs = std::make_shared<CuttingFs>();
  fs->fail_rewind = true;
  std::vector<std::string> logged;
  utils::log::CaptureForTests cap([&](std::string_view l) { logged.emplace_back(l); });
  std::optional<std::string> recorded;
  RecordingScan scan;
  PipelineInputs in = inputs_with(scan.fn());
  in.record_scan_list_failure = [&](std::string t) { recorded = std::move(t); };
  ScanResult result;
  BatchPipeline pipeline(std::move(in), result, 3, 100);
  EXPECT_FALSE(pipeline.run(list_of({dir.file("a.php"), dir.file("b.php"), dir.file("c.php")}, fs,
                                    0, dir.path())));
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].path, "/scan/target");
  EXPECT_TRUE(result.errors[0].message.starts_with("cannot read back the discovered file list: "))
      << result.errors[0].message;
  EXPECT_EQ(recorded, result.errors[0].message);
  EXPECT_TRUE(scan.scanned.empty());
  EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& l) {
    return l.find("ERROR") != std::string::npos &&
           l.find("cannot read back the discovered file list") != std::string::npos;
  }));
}

// A spill file that lost its tail yields fewer reads than the files found
// promise; the paths that did come back must still be scanned.
TEST(BatchPipeline, PathsReadBeforeAShortSpillFileAreStillScanned) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) paths.push_back(dir.file(fmt::format("f{:02}.php", i)));
  auto fs = std::make_shared<CuttingFs>();
  fs->cut_on_rewind = 7 * (paths[0].size() + 1);  // seven whole records
  RecordingScan scan;
  ScanResult result;
  BatchPipeline pipeline(inputs_with(scan.fn()), result, paths.size(), 5);
  auto reader = pipeline.run(list_of(paths, fs, 0, dir.path()));
  ASSERT_TRUE(reader);
  EXPECT_TRUE(reader->failure().has_value());
  EXPECT_EQ(scan.scanned.size(), 7u);
  EXPECT_EQ(pipeline.counters().processed, 7u);
}

}  // namespace
}  // namespace tarnwick::scanner::pipeline
