/*
 * Checks one scan's counters against each other and writes them to the log. `log_summary` prints
 * the line built by `summary_line`, which ends with the result of `balanced`, and then lets
 * `warn_if_budget_clipped` add up to two warnings. Nothing here changes a counter, so the output
 * is meaningful once the scan has stopped counting.
 */
#include "cloudonly/funnel.hpp"

#include <fmt/format.h>

#include "cloudonly/batch.hpp"
#include "utils/log.hpp"

namespace tarnwick::cloudonly {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::cloudonly";
}  // namespace

// Two equations must both hold. With 10 files left for the service, 7 uploaded, 2 smart-skipped
// and 1 unreadable, the first holds; 5 white, 1 black and 1 unresolved then account for the 7
// uploads. `fallback_local` and the two per-scan cap counters take no part. A false result is only
// printed.
bool CloudOnlyFunnel::balanced() const {
  // Sums in unsigned arithmetic: a wrap can only make the test fail.
  const uint64_t left = uploaded_files + smart_skipped + read_failed + excluded_budget;
  const uint64_t answered = verdicts_white + verdicts_black + verdicts_injection +
                            verdicts_suspicious + verdicts_extended_suspicious +
                            verdicts_unscannable + unresolved_after_deadline;
  return residue_cloud_unknown == left && uploaded_files == answered;
}

// Names and arguments are matched by position alone. A counter inserted in one list but at another
// place in the other would compile and print under the wrong name.
std::string CloudOnlyFunnel::summary_line() const {
  return fmt::format(
      "[cloud-only] funnel: walked={} resolved_rapid={} resolved_cas={} residue_cloud_unknown={} "
      "residue_cas_disabled={} residue_no_token={} residue_no_feature={} residue_oversize={} "
      "smart_skipped={} read_failed={} uploaded_files={} uploaded_bytes={} verdicts_white={} "
      "verdicts_black={} verdicts_injection={} verdicts_suspicious={} "
      "verdicts_extended_suspicious={} verdicts_unscannable={} fallback_local={} "
      "excluded_budget={} excluded_scan_bytes_cap={} excluded_scan_files_cap={} "
      "max_scan_bytes={} max_scan_files={} unresolved_after_deadline={} balanced={}",
      walked, resolved_rapid, resolved_cas, residue_cloud_unknown, residue_cas_disabled,
      residue_no_token, residue_no_feature, residue_oversize, smart_skipped, read_failed,
      uploaded_files, uploaded_bytes, verdicts_white, verdicts_black, verdicts_injection,
      verdicts_suspicious, verdicts_extended_suspicious, verdicts_unscannable, fallback_local,
      excluded_budget, excluded_scan_bytes_cap, excluded_scan_files_cap, max_scan_bytes,
      max_scan_files, unresolved_after_deadline, balanced() ? "true" : "false");
}

void CloudOnlyFunnel::log_summary() const {
  // The switch is read from the thread that calls this, so a guard set on another thread has no
  // effect.
  if (funnel::QUIET) {
    TW_DEBUG("{}", summary_line());
  } else {
    TW_INFO("{}", summary_line());
  }
  // Outside the branch, so QUIET lowers the summary line but does not silence the warnings.
  warn_if_budget_clipped();
}

void CloudOnlyFunnel::warn_if_budget_clipped() const {
  // The caps are tested independently: a scan that hit both logs two warnings, and one that hit
  // neither logs none.
  if (excluded_scan_bytes_cap > 0) {
    TW_WARN(
        "[cloud-only] scan BUDGET-CLIPPED: the per-scan byte cap ({} bytes, uploaded {}) sent {} "
        "file(s) back to the local engine. This scan was not cloud-only. Raise {} to change it.",
        max_scan_bytes, uploaded_bytes, excluded_scan_bytes_cap, batch::kMaxScanBytesEnv);
  }
  if (excluded_scan_files_cap > 0) {
    TW_WARN(
        "[cloud-only] scan BUDGET-CLIPPED: the per-scan file cap ({} files, uploaded {}) sent {} "
        "file(s) back to the local engine. This scan was not cloud-only. Raise {} to change it.",
        max_scan_files, uploaded_files, excluded_scan_files_cap, batch::kMaxScanFilesEnv);
  }
}

}  // namespace tarnwick::cloudonly
