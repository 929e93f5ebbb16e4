#include "resident/notify_job.hpp"

namespace tarnwick::resident {

std::string NotifyOutcome::debug_text() const {
  switch (kind) {
    case Kind::Interrupted: return "Interrupted";
    case Kind::Empty: return "Empty";
    case Kind::NoFiles: return "NoFiles";
    case Kind::Clean: return "Clean";
    default: return "Reported";
  }
}

// Notify jobs are not handled in this build: the job fails (its file stays
// for a build that handles it), never a silent success.
std::expected<NotifyOutcome, ResidentError> process_notify_job(const Job&, const ResidentConfig&,
                                                               JobScanContext&, ResidentStats&,
                                                               const PreemptTest&) {
  return std::unexpected(ResidentError::scan_failure("notify jobs are not handled in this build"));
}

}  // namespace tarnwick::resident
