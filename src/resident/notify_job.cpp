#include "resident/notify_job.hpp"

#include <fmt/format.h>

#include "utils/debug_form.hpp"

namespace tarnwick::resident {

std::string NotifyJobResult::debug_form() const {
  switch (kind) {
    case Kind::Empty: return "Empty";
    case Kind::NoFiles: return "NoFiles";
    case Kind::Interrupted: return "Interrupted";
    case Kind::Clean: return fmt::format("Clean {{ files_scanned: {} }}", count);
    default: return fmt::format("Reported {{ count: {} }}", count);
  }
}

std::string NotifyJobResult::completion_summary() const {
  const std::string report = utils::debug_option(
      report_path ? std::optional<std::string>(report_path->native()) : std::nullopt);
  switch (kind) {
    case Kind::MalwareFound: return fmt::format("{} malware found, report: {}", count, report);
    case Kind::DetectionsFound: return fmt::format("{} suspicious found, report: {}", count, report);
    case Kind::ErrorsOnly:
      return fmt::format("no detections, {} scan errors, report: {}", count, report);
    default: return debug_form();
  }
}

// Notify jobs are not handled in this build: the job fails (its file stays
// for a build that handles it), never a silent success.
std::expected<NotifyJobResult, ResidentError> process_notify_job(const Job&, const ResidentConfig&,
                                                                 const NotifyJobContext&,
                                                                 ResidentStats&,
                                                                 const PreemptionTest&,
                                                                 utils::sys::Env&) {
  return std::unexpected(ResidentError::scan_failure("notify jobs are not handled in this build"));
}

}  // namespace tarnwick::resident
