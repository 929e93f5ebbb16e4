/*
 * Turns budget settings into numbers and packs candidate files into submissions. A candidate moves
 * into try_push and either stays in the builder's list or travels back inside the outcome.
 * Refusals for good are tested before room in the current submission, so after Full, a reset and a
 * second offer under unchanged limits admit the file. Counters change only on admission.
 */
#include "cloudonly/batch.hpp"

#include <cstdlib>

#include "utils/debug_form.hpp"
#include "utils/digits.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::cloudonly::batch {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::cloudonly";
}  // namespace

std::optional<uint64_t> read_budget_u64(std::string_view name,
                                       const std::optional<std::string>& raw) {
  if (!raw || !utils::is_valid_utf8(*raw)) return std::nullopt;
  const std::string_view value = utils::trim_unicode_whitespace(*raw);
  if (value.empty()) return std::nullopt;
  const auto parsed = utils::parse_plus_digits_u64(value);
  if (!parsed) {
    TW_WARN("[cloud-only] {}={} is not a positive integer; keeping the built-in budget", name,
            utils::debug_quote(value));
    return std::nullopt;
  }
  // The parser accepts zero, so "0" and "+0" both end here.
  if (*parsed == 0) {
    TW_WARN("[cloud-only] {}=0 ignored; keeping the built-in budget", name);
    return std::nullopt;
  }
  return parsed;
}

std::string_view name_of(ExcludeReason reason) {
  switch (reason) {
    case ExcludeReason::Oversize: return "Oversize";
    case ExcludeReason::ScanBudgetFiles: return "ScanBudgetFiles";
    case ExcludeReason::ScanBudgetBytes: return "ScanBudgetBytes";
    case ExcludeReason::PathTooLong: return "PathTooLong";
    case ExcludeReason::PathNotUtf8: return "PathNotUtf8";
  }
  return "?";
}

PushOutcome SubmissionBuilder::try_push(CandidateFile candidate) {
  if (const auto bad = path_unencodable(candidate.path.native())) {
    const ExcludeReason reason = *bad == EncodeError::Kind::PathTooLong
                                     ? ExcludeReason::PathTooLong
                                     : ExcludeReason::PathNotUtf8;
    return Excluded{std::move(candidate), reason};
  }
  const uint64_t n = candidate.content.size();
  if (n > max_submission_bytes || n > max_file_bytes) {
    return Excluded{std::move(candidate), ExcludeReason::Oversize};
  }
  if (scan_files_used >= max_scan_files) {
    return Excluded{std::move(candidate), ExcludeReason::ScanBudgetFiles};
  }
  // n is at most max_file_bytes, so only the used total can be large.
  if (scan_bytes_used > max_scan_bytes || n > max_scan_bytes - scan_bytes_used) {
    return Excluded{std::move(candidate), ExcludeReason::ScanBudgetBytes};
  }
  const bool no_room = files.size() >= max_submission_files ||
                       submission_bytes > max_submission_bytes ||
                       n > max_submission_bytes - submission_bytes;
  // An empty submission never reports Full, otherwise a caller that resets and offers again could
  // loop forever, for example with max_submission_files at 0.
  if (!files.empty() && no_room) return Full{std::move(candidate)};
  scan_files_used += 1;
  scan_bytes_used += n;
  submission_bytes += n;
  files.push_back(std::move(candidate));
  return Admitted{};
}

void SubmissionBuilder::reset_submission() {
  // List and byte count must be cleared together, since the room test reads both.
  files.clear();
  submission_bytes = 0;
}

}  // namespace tarnwick::cloudonly::batch
