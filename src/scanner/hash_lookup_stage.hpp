#pragma once
// The hash-lookup stage of a scan's batch pipeline: asks the cloud about the
// batch's files by SHA-256, files black, injection and vulnerable answers as
// detections, keeps white answers in the rapid-scan store, and settles each
// file or hands it on to the local scan with its reason.
//
// A white answer is trusted only for a file whose size, inode and times
// still match discovery; a file rewritten after it was hashed is scanned
// locally. Files are opened and read only through the scan's file gate.
//
// Runs on the scanning thread; the caller holds the lookup client's lock.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "cloudonly/funnel.hpp"
#include "cloudscan/cloud_scanner.hpp"
#include "detection/detection.hpp"
#include "rapidscan/rapidscan.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/result/result.hpp"

namespace tarnwick::whitelist {
class ReloadableIgnoreHashList;
}

namespace tarnwick::scanner {

// A verdict record for the rapid-scan store decided without a local scan.
struct CloudOnlyDecided {
  std::string path;
  std::string name;
  uint64_t size = 0;
  std::array<uint8_t, 32> sha256{};
  uint64_t scanned_at = 0;
  uint8_t outcome = 0;  // 4: white, 5: white-extended
};
inline constexpr uint8_t kOutcomeWhite = 4;
inline constexpr uint8_t kOutcomeWhiteExtended = 5;

// Stores `records` below min(size_limit, the store's hash cap); returns how
// many the store accepted.
uint64_t record_cloud_only_verdicts(rapidscan::RapidAccountScan& store,
                                    const std::vector<CloudOnlyDecided>& records,
                                    uint64_t size_limit);

struct HashLookupInputs {
  // The session's lookup client and the lock it is held behind.
  cloudscan::CloudScanner* client = nullptr;
  std::mutex* client_mutex = nullptr;
  const FileGate* gate = nullptr;
  std::function<std::string(const std::string&)> report_path;
  const whitelist::ReloadableIgnoreHashList* ignore_hashes = nullptr;
  rapidscan::RapidAccountScan* rapid = nullptr;
  uint64_t max_size = 0;        // --size
  uint64_t cloudscan_size = 0;  // --cloudscan-size
  uint64_t cloudscan_max_elf_size = 0;
  utils::sys::Clock* clock = nullptr;  // null: the gate's environment
  // Whether the scan collects decision statistics (a row per file asked).
  bool collect_decisions = false;
};

namespace pipeline {
enum class ResidueReason : uint8_t;
}

struct HashLookupOutcome {
  std::vector<finder::FileEntry> settled;
  std::vector<std::pair<finder::FileEntry, pipeline::ResidueReason>> residue;
  uint64_t white_records = 0;
  // How many of `settled` a white answer alone settled.
  uint64_t settled_white = 0;
};

// Cloud-hash and VULN-ESUS detections of one answer for `entries`.
[[nodiscard]] std::pair<std::vector<detection::Detection>, std::vector<detection::Detection>>
cloud_detections_from_result(const cloudscan::CloudScanResult& answer,
                             const std::vector<finder::FileEntry>& entries,
                             const HashLookupInputs& in);

// The stage on one lookup list: files detections and counters into
// `result` and the funnel, and returns every entry settled or as residue.
[[nodiscard]] HashLookupOutcome hash_lookup_stage(const HashLookupInputs& in,
                                                  std::vector<finder::FileEntry> entries,
                                                  ScanResult& result,
                                                  cloudonly::CloudOnlyFunnel& funnel);

}  // namespace tarnwick::scanner
