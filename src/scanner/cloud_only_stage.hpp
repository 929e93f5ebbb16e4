#pragma once
// The cloud-only stage of a scan (or of a file-list job): files that no
// cache and no hash lookup settled go to the cloud-only service instead of
// the local engines.
//
// Takes: the candidate `FileEntry`s (moved in), the session's read-only
// `FileStageContext` (prescan through the file gate, report paths, the
// SHA-256 ignore list), the shared `CloudOnlyClient`, the scan's
// `ScanHandle` (its id, and whether a submission / the cancel went out),
// the stage deadline on the client's monotonic clock, a stop predicate,
// the scan's `CloudOnlyFunnel` and the scan's upload usage (files, bytes),
// which the stage reads as the budget already spent and adds to.
// Gives: a `CloudOnlyStageResult`: every input entry ends in exactly one of
// `finished` (resolved without a local scan: dropped by a local gate,
// reported by the prescan, or answered by the service) and `fallback` (the
// caller scans it locally); the detections made (the prescan's and those
// from cloud verdicts); one `CloudOnlyDecided` per file the service
// answered, for `record_cloud_only_verdicts`; and the per-file context
// (timings, and the decision rows when `collect_decisions` is on) the
// prescans produced, for the caller to fold.
//
// Nothing fails towards the caller: an unusable service, an open breaker,
// the deadline or a stop sends the remaining files to `fallback`.
//
// Bounds: per file 5 MiB, per submission 512 files and
// CLOUD_ONLY_MAX_SUBMISSION_BYTES (32 MiB), per scan CLOUD_ONLY_MAX_SCAN_FILES
// (8,192) and CLOUD_ONLY_MAX_SCAN_BYTES (2 GiB), read at every call. At most
// one submission is held in memory at a time.
//
// Threads: one call runs on the calling thread; the client, its breaker and
// stream state may be shared, the funnel and usage belong to the caller.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cloudonly/client.hpp"
#include "cloudonly/cloudonly.hpp"
#include "cloudonly/funnel.hpp"
#include "rapidscan/rapidscan.hpp"
#include "scanner/detection.hpp"
#include "scanner/file_context.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/scan_session.hpp"

namespace tarnwick::scanner {

// What the rapid-scan store learns of one file settled without a local
// scan (by the cloud-only service, or white by the hash lookup).
struct CloudOnlyDecided {
  std::string path;  // as discovered
  std::string name;  // signature name; empty for a clean file
  uint64_t size = 0;  // at discovery
  std::array<uint8_t, 32> sha256{};
  uint64_t scanned_at = 0;  // seconds since 1970
  uint8_t outcome = 0;
};
// Outcomes, and the rapid-scan verdict each is stored as.
inline constexpr uint8_t kOutcomeClean = 0;       // RX_GOOD
inline constexpr uint8_t kOutcomeMalware = 1;     // RX_MALWARE (black, injection)
inline constexpr uint8_t kOutcomeSuspicious = 2;  // RX_SUSPICIOUS
inline constexpr uint8_t kOutcomeIgnored = 3;     // RX_SUSPICIOUS_IGNORED
inline constexpr uint8_t kOutcomeWhite = 4;       // WHITE (hash lookup)
inline constexpr uint8_t kOutcomeWhiteExtended = 5;  // WHITE_EXTENDED (hash lookup)
// RX_SUSPICIOUS_EXTENDED: an extended-suspicious cloud verdict keeps its
// category when the stored record is replayed.
inline constexpr uint8_t kOutcomeExtendedSuspicious = 6;

// The rapid-scan verdict a decided outcome is stored as.
[[nodiscard]] rapidscan::Verdict rapid_verdict_of_outcome(uint8_t outcome);

// Stores the records whose size is within min(size_limit, the store's own
// size limit), under the cloud marker; returns how many the store accepted.
uint64_t record_cloud_only_verdicts(rapidscan::RapidAccountScan& store,
                                    const std::vector<CloudOnlyDecided>& records,
                                    uint64_t size_limit);

using cloudonly::batch::CloudOnlyUsage;

struct CloudOnlyStageResult {
  std::vector<Detection> detections;
  std::vector<finder::FileEntry> fallback;
  std::vector<finder::FileEntry> finished;
  std::vector<CloudOnlyDecided> decided;
  // Decision rows and timings of the prescans.
  FileContext context;
};

// The longest signature name a cloud verdict gives, in bytes (cut at a
// UTF-8 character boundary).
inline constexpr size_t kMaxCloudVerdictName = 64;
// `name` cut to at most `max` bytes without splitting a UTF-8 character.
[[nodiscard]] std::string cut_at_char_boundary(std::string_view name, size_t max);

// The stage on one batch (or job).
[[nodiscard]] CloudOnlyStageResult cloud_only_stage(const FileStageContext& stage,
                                                    std::vector<finder::FileEntry> candidates,
                                                    cloudonly::CloudOnlyClient& client,
                                                    cloudonly::ScanHandle& scan,
                                                    std::chrono::nanoseconds deadline,
                                                    cloudonly::CloudOnlyFunnel& funnel,
                                                    const std::function<bool()>& should_stop,
                                                    CloudOnlyUsage& usage,
                                                    bool collect_decisions = false);

// Logs "[cloud-only] bucket invariant broken: ..." when an entry is still
// unconsumed or finished plus fallback is not the input count.
void assert_cloud_only_buckets(size_t unconsumed, size_t fallback, size_t finished,
                               size_t input);

}  // namespace tarnwick::scanner
