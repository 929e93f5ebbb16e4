#pragma once
// What the job handlers of the resident daemon share: the scanner built
// once per process, the facts of the scan configuration they need, the
// archive settings, and the resident CIS routing.
//
// The routing itself (router cache, routing statistics, batch client) is
// reached through `route_job`: it decides per job whether the job goes to
// the batch instant-scan service and, when it does, scans it there and
// gives the result with its routing counts. Without it every job scans
// locally. The batch breaker shared by every batch client of the process
// lives here so that whatever routing is plugged in shares one.
//
// Built once by the resident entry and used only on the daemon thread
// afterwards (the routing guards its own shared state).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloudonly/cloudonly.hpp"
#include "resident/job.hpp"
#include "resident/resident_stats.hpp"
#include "scanner/config/config.hpp"
#include "scanner/file_list_scan.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner {
class Scanner;
}

namespace tarnwick::resident {

// What routing adds to a job's result: files with a cloud malicious
// verdict (black or injection), files with a cloud extended-suspicious
// verdict, and files the routing left without any verdict.
struct RoutingCounts {
  uint64_t cloud_malicious = 0;
  uint64_t cloud_extended_suspicious = 0;
  uint64_t without_verdict = 0;
};

// Adds what one job's scan found to the daemon's counters: files, malware
// and suspicious files (with routing's cloud verdicts), and the hash
// lookup's figures. The job kind's own counters are the caller's.
inline void add_scan_counts(ResidentStats& stats, const scanner::ScanResult& r,
                            const RoutingCounts& routing) {
  stats.files_scanned += r.scanned_files;
  stats.malware_files += r.php_malware.size() + r.js_malware.size() + routing.cloud_malicious;
  stats.suspicious_files += r.suspicious.size() + routing.cloud_extended_suspicious;
  stats.cas_time += std::chrono::duration<double>(r.cas_time).count();
  stats.white_count += r.cas_white_count;
  stats.white_extended_count += r.cas_white_extended_count;
  stats.black_count += r.cas_black_count + r.cas_injection_count;
}

struct RoutedScan {
  utils::Result<scanner::ScanResult> result;
  RoutingCounts counts;
};

// Routes one job: none when the job is not routed (it then scans
// locally). `opener` opens each listed file as the job needs it opened
// (upload jobs: as the job owner); null opens them as a scan does.
using JobRouter = std::function<std::optional<RoutedScan>(
    JobType type, const std::vector<std::string>& files, const scanner::InterruptTest& interrupt,
    const scanner::FileListOpener* opener)>;

struct JobScanContext {
  std::string db_version;
  std::optional<std::filesystem::path> avdb;
  std::optional<std::string> cis_url;    // --cloud-instant-scan
  std::optional<std::string> server_id;  // never logged
  std::shared_ptr<scanner::Scanner> scanner;
  // One breaker for every batch instant-scan client of the process.
  std::shared_ptr<cloudonly::BreakerState> batch_breaker =
      std::make_shared<cloudonly::BreakerState>();
  bool scan_archive = false;
  uint64_t archive_max_size = 20ull << 20;
  uint64_t max_num_files_in_archive = 100;
  uint64_t archive_max_folders_count = 1000;
  // Resident CIS routing; empty: no job is routed.
  JobRouter route_job;
  // Logs the routing statistics of the run (at the end); may be empty.
  std::function<void()> log_routing_summary;
  // Every touch of the system the handlers make.
  utils::sys::Env* env = &utils::sys::default_env();
  // The settings the entry read from the environment (routing, the shared
  // dictionary, the ignore list, the batch client's budgets).
  scanner::config::ScanEnvironment scan_settings;
};

}  // namespace tarnwick::resident
