/*
 * Supplies the report tests with input that is the same on every run, so that whole reports can be
 * compared byte for byte with stored files. golden_result() builds its rows with detection(), and
 * the two clock factories pair their clock with fixed_proc_stats(). A test hands the result and
 * the environment to a report writer, then reads the output back with read_file(). The golden
 * files depend on these values, so a change to a reported one here needs new golden files.
 */
#pragma once
// A hand-built scan result for the report tests, the injected clock and
// process statistics, and small file helpers.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "report/report.hpp"
#include "scanner/result/result.hpp"

namespace tarnwick::report::fixture {

using scanner::Detection;
using scanner::DetectionCategory;
using scanner::ScanResult;
using namespace std::chrono_literals;

// Hashes, size and times are the same for every detection; callers vary the other four fields and
// change the returned object for special cases.
inline Detection detection(DetectionCategory category, std::string path, std::string name,
                           uint32_t sig_id) {
  Detection d;
  d.category = category;
  d.path = std::move(path);
  d.name = std::move(name);
  d.sig_id = sig_id;
  d.sha256 = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
  d.sha1 = "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3";
  d.size = 2048;
  d.mtime = 1690000000;
  d.ctime = 1690000100;
  return d;
}

// Every category, odd paths (a non-UTF-8 byte, quotes, commas, CR, LF, a
// tab, a non-ASCII letter), scan errors with repeats, decision statistics
// and figures of every kind, including two above 32 bits.
inline ScanResult golden_result() {
  ScanResult r;
  r.scan_path = "/var/www/site";
  r.db_version = "2024.06.01-1";

  r.add_detection(detection(DetectionCategory::PhpMalware, "/var/www/site/wp-config.php",
                            "SMW-INJ-04321-php.bkdr-7", 26));
  // The hex escape stops at the "l", which is not a hex digit, so the path holds the single byte
  // FF. The number is the largest a 32-bit signature id can take.
  r.add_detection(detection(DetectionCategory::PhpMalware,
                            "/var/www/site/up\xffload,\"x\".php", "SMW-BLKH-1", 0xffffffffu));
  r.add_detection(detection(DetectionCategory::JsMalware, "/var/www/site/js/line\nbreak.js",
                            "SMW-JS-INJ-9", 4096));
  Detection phish =
      detection(DetectionCategory::Phishing, "/var/www/site/login\r.html", "SMW-PHISH-2", 5);
  // Zero times put the lowest ordinary timestamp into the golden reports.
  phish.mtime = 0;
  phish.ctime = 0;
  r.add_detection(std::move(phish));
  r.add_detection(detection(DetectionCategory::Adware, "/var/www/site/caf\xc3\xa9\t.js",
                            "SMW-ADW-3", 300));
  r.add_detection(detection(DetectionCategory::Suspicious, "/var/www/site/sus pect.php",
                            "SMW-SUS-eval, \"post\"", 7));
  r.add_detection(detection(DetectionCategory::ExtendedSuspicious,
                            "/var/www/site/admin/adminer.php", "ESUS-ADMIN-adminer", 77));
  // A detection with no SHA-1, size 0 and signature id 0, so the golden reports show how empty
  // fields are written.
  Detection cloud =
      detection(DetectionCategory::CloudHash, "/var/www/site/cloud.php", "CLOUD-HASH-MAL", 0);
  cloud.sha1.clear();
  cloud.size = 0;
  r.add_detection(std::move(cloud));
  r.add_detection(detection(DetectionCategory::IgnoredByHash, "/var/www/site/ignored.php",
                            "SMW-SUS-ignored", 8));

  // Two rows share one path. Two others differ only in a byte that is invalid in UTF-8, so
  // distinct paths become the same text once the byte is replaced.
  r.errors = {
      {"/var/www/site/locked.php", "Permission denied (os error 13)"},
      {"/var/www/site/locked.php", "second error of the same file"},
      {"/var/www/site/bad\x80.php", "Failed to read file"},
      {"/var/www/site/bad\xff.php", "same name once decoded"},
      {"/var/www/site/\"quoted\",name.php", "File changed during scan"},
  };

  // Without such entries the JSON summary has no decision_stats key, as the empty-result test
  // checks.
  r.decision_stats.add_to("finder", "accepted", "php", 2048);
  r.decision_stats.add_to("finder", "accepted", "js", 100);
  r.decision_stats.add_to("finder", "too_big", "php", 5000000);

  // Chosen to exercise number output: 3s + 1ns is 3.000000001 seconds, which needs nine decimals,
  // and 1000ns is 0.000001 seconds.
  r.scan_time = 12500ms;
  r.finder_time = 1250ms;
  r.deobfuscate_time = 3s + 1ns;
  r.scan_time_hs = 1000ns;
  r.smart_time_hs = 0ns;
  r.scan_time_preg = 2s;
  r.smart_time_preg = 100ms;
  r.cas_time = 750ms;
  r.cas_hash_time = 250ms;
  r.cas_http_time = 500ms;
  r.io_paused = 42s;
  r.cis_time = 1500ms;

  // The small counts all differ, so a report that swaps two of them no longer matches its golden
  // file.
  r.total_files = 120;
  r.scanned_files = 110;
  r.cloud_batch_size = 1000;
  r.cas_batches_skipped = 1;
  r.cas_files_unanswered = 2;
  r.cas_white_count = 3;
  r.cas_white_extended_count = 4;
  r.cas_black_count = 5;
  r.cas_injection_count = 6;
  r.rapid_writes = 7;
  r.rapid_hits = 5'000'000'000;
  r.rapid_misses = 9;
  r.rapid_withheld = 10;
  r.io_pause_count = 5'000'000'000;
  r.hash_verdicts_recorded = 11;
  r.hash_verdicts_deduped = 12;
  r.cis_submitted = 13;
  r.cis_errors = 14;
  r.cis_skipped = 15;
  r.cis_capped = 16;
  r.cis_esus_submitted = 17;
  r.cis_esus_errors = 18;

  r.cas_incomplete = true;
  // Requested but not enabled: the two flags differ so that one cannot stand in for the other
  // unnoticed.
  r.rapid_requested = true;
  r.rapid_enabled = false;
  return r;
}

// As with the counts above, the values differ from field to field. mem_peak is vmhwm times 1024,
// so 2048 gives 2097152.
inline proc_stats::ProcStats fixed_proc_stats() {
  proc_stats::ProcStats ps;
  ps.cpu_user = 2.5;
  ps.cpu_system = 0.5;
  ps.utime = 250;
  ps.stime = 50;
  ps.rchar = 1001;
  ps.wchar = 1002;
  ps.syscr = 1003;
  ps.syscw = 1004;
  ps.read_bytes = 1005;
  ps.write_bytes = 1006;
  ps.cancelled_write_bytes = 1007;
  ps.vmhwm = 2048;
  ps.mem_peak = 2048 * 1024;
  ps.vmrss = 1500;
  ps.rss_anon = 900;
  return ps;
}

// A clock that starts at `start` and moves one second on every reading, so
// a report shows which values came from which reading.
inline ReportEnv ticking_env(int64_t start = 1700000000) {
  // The counter is shared, so copies of the returned environment continue one sequence; a counter
  // held by value would restart in each copy. The first reading returns start itself, the next
  // start + 1.
  auto next = std::make_shared<int64_t>(start);
  return ReportEnv{[next] { return (*next)++; }, [] { return fixed_proc_stats(); }};
}

// Gives the same second on every reading, for tests where the number of readings must not matter.
inline ReportEnv fixed_env(int64_t now) {
  return ReportEnv{[now] { return now; }, [] { return fixed_proc_stats(); }};
}

// Binary mode keeps CR and LF as they are. A file that cannot be opened gives an empty string, not
// an error.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces any existing content. The temporary stream is closed at the end of the statement, so
// the text can be read back at once.
inline void write_file(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The directory comes from a macro that the build must define.
inline std::filesystem::path golden_path(std::string_view name) {
  return std::filesystem::path(TARNWICK_TEST_DATA_DIR) / "report" / name;
}

// A fresh directory for one test, removed with the object.
class TempDir {
 public:
  TempDir() {
    // mkdtemp needs the six trailing X characters and overwrites them in place, hence a writable
    // string and not a literal.
    std::string tmpl = (std::filesystem::temp_directory_path() / "report_test_XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the directory while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tarnwick::report::fixture
