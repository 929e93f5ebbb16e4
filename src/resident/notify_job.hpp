#pragma once
// Notify jobs: the files the host agent saw change, scanned into a
// resident report.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "resident/job.hpp"
#include "resident/job_scan_context.hpp"
#include "resident/resident_config.hpp"
#include "resident/resident_error.hpp"
#include "resident/resident_stats.hpp"

namespace tarnwick::resident {

struct NotifyOutcome {
  enum class Kind : uint8_t {
    Interrupted,      // stopped for an upload job or a shutdown; file kept
    MalwareFound,     // count, report
    DetectionsFound,  // count, report
    ErrorsOnly,       // error count, report
    Empty,
    NoFiles,
    Clean,
  };
  Kind kind = Kind::Clean;
  uint64_t count = 0;
  std::optional<std::filesystem::path> report;
  // The outcome's debug text, for the completion line of the quiet kinds.
  [[nodiscard]] std::string debug_text() const;
};

// True when the notify job should stop now.
using PreemptTest = std::function<bool()>;

[[nodiscard]] std::expected<NotifyOutcome, ResidentError> process_notify_job(
    const Job& job, const ResidentConfig& config, JobScanContext& context, ResidentStats& stats,
    const PreemptTest& preempt);

}  // namespace tarnwick::resident
