// Cost of the resident daemon's job-file work.
//
//   Parse          Job::parse of a one-file notify job: open, fstat, read,
//                  strict JSON read and base64 decode (reported as jobs/s).
//   FindJobs       find_jobs over a directory of 10,000 upload job files:
//                  the listing, the name test, the sort and the paths.
//   UploadHasJobs  upload_dir_has_jobs over a directory of 10,000 names that
//                  are not upload jobs: the quick test between two files of
//                  a notify scan, when it must read the whole listing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "resident/housekeeping.hpp"
#include "resident/job.hpp"
#include "utils/base64.hpp"

namespace {

namespace fs = std::filesystem;
using tarnwick::resident::find_jobs;
using tarnwick::resident::Job;
using tarnwick::resident::JobType;
using tarnwick::resident::upload_dir_has_jobs;

constexpr int kEntries = 10'000;

// A directory removed at exit.
class BenchDir {
 public:
  BenchDir() {
    std::string tmpl = (fs::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void write(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }

void Parse(benchmark::State& state) {
  BenchDir dir;
  const fs::path p = dir.path() / "3f2c7a9e-0b1d-4c55-9e2a-7d6f1a2b3c4d.notify_job";
  write(p, "{\"files\":[\"" +
               tarnwick::utils::base64_encode("/home/site/public_html/wp-content/uploads/a.php") +
               "\"]}");
  for (auto _ : state) {
    auto job = Job::parse(p, JobType::Notify);
    if (!job || job->files().size() != 1) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(job);
  }
  state.counters["jobs_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Parse);

void FindJobs(benchmark::State& state) {
  BenchDir dir;
  for (int i = 0; i < kEntries; ++i) write(dir.path() / (std::to_string(100000 + i) + ".upload_job"), "");
  for (auto _ : state) {
    auto found = find_jobs(dir.path(), JobType::Upload);
    if (found.size() != kEntries) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(FindJobs)->Unit(benchmark::kMillisecond);

void UploadHasJobs(benchmark::State& state) {
  BenchDir dir;
  for (int i = 0; i < kEntries; ++i) {
    write(dir.path() / (std::to_string(100000 + i) + (i % 2 ? ".upload_job.bad" : ".notify_job")), "");
  }
  for (auto _ : state) {
    const bool has = upload_dir_has_jobs(dir.path());
    if (has) state.SkipWithError("found a job");
    benchmark::DoNotOptimize(has);
  }
}
BENCHMARK(UploadHasJobs)->Unit(benchmark::kMillisecond);

}  // namespace
