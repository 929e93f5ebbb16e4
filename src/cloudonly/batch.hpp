#pragma once
// Upload budgets of the cloud-only stage: the settings read from the
// environment and the per-batch builder that admits candidate files within
// the per-file, per-submission and per-scan caps.
//
// A refused candidate is never lost: it comes back with its reason and the
// caller scans it locally. The builder belongs to the stage's thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cloudonly/protocol.hpp"

namespace tarnwick::cloudonly::batch {

// Largest content one file may upload.
inline constexpr uint64_t kDefaultMaxFileBytes = 5'242'880;
// Files per submission.
inline constexpr uint64_t kDefaultMaxSubmissionFiles = 512;
inline constexpr uint64_t kDefaultMaxSubmissionBytes = 33'554'432;
inline constexpr uint64_t kDefaultMaxScanFiles = 8'192;
inline constexpr uint64_t kDefaultMaxScanBytes = 2'147'483'648;

inline constexpr std::string_view kMaxScanBytesEnv = "CLOUD_ONLY_MAX_SCAN_BYTES";
inline constexpr std::string_view kMaxScanFilesEnv = "CLOUD_ONLY_MAX_SCAN_FILES";
inline constexpr std::string_view kMaxSubmissionBytesEnv = "CLOUD_ONLY_MAX_SUBMISSION_BYTES";

// One budget setting from the value of the variable `name` (none: unset):
// none when it is unset, not valid UTF-8 or blank (silently), or not a
// positive integer ("+" then digits, within 64 bits; a warning at every
// reading). Zero is refused with its own warning.
[[nodiscard]] std::optional<uint64_t> read_budget_u64(std::string_view name,
                                                      const std::optional<std::string>& value);

// Files and bytes handed to the service so far in one scan, carried from
// one stage call to the next by the scan.
struct CloudOnlyUsage {
  uint64_t files = 0;
  uint64_t bytes = 0;
};

// A file proposed for upload; the builder measures it by its content.
struct CandidateFile {
  std::filesystem::path path;
  std::string content;
  Sha256 sha256{};
  uint64_t size = 0;
};

// Why a candidate is refused for good. The path reasons come first: such a
// path cannot be put on the wire at all (the decoder's path limit, or not
// UTF-8), whatever the budgets.
enum class ExcludeReason : uint8_t {
  Oversize,
  ScanBudgetFiles,
  ScanBudgetBytes,
  PathTooLong,
  PathNotUtf8,
};
[[nodiscard]] std::string_view name_of(ExcludeReason reason);

struct Admitted {};
// The submission is full: send it, start a new one and offer this again.
struct Full {
  CandidateFile candidate;
};
struct Excluded {
  CandidateFile candidate;
  ExcludeReason reason;
};
using PushOutcome = std::variant<Admitted, Full, Excluded>;

struct SubmissionBuilder {
  std::vector<CandidateFile> files;
  uint64_t max_file_bytes = kDefaultMaxFileBytes;
  uint64_t max_submission_files = kDefaultMaxSubmissionFiles;
  uint64_t max_submission_bytes = kDefaultMaxSubmissionBytes;
  uint64_t max_scan_files = kDefaultMaxScanFiles;
  uint64_t max_scan_bytes = kDefaultMaxScanBytes;
  // Admitted so far in the scan, carried over from earlier batches.
  uint64_t scan_files_used = 0;
  uint64_t scan_bytes_used = 0;
  // Content bytes of the current submission.
  uint64_t submission_bytes = 0;

  [[nodiscard]] PushOutcome try_push(CandidateFile candidate);
  // Empties the current submission after it was sent; the scan counters
  // stay.
  void reset_submission();
};

}  // namespace tarnwick::cloudonly::batch
