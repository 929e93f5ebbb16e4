/*
 * Turns one job's list of changed paths into an outcome value and, when warranted, a report on
 * disk. Each path is checked with stat, the survivors go to a routed scan or, failing that, a
 * local one, and entries that could not be used are merged back in as scan errors. Statistics are
 * counted only after that merge, so an interrupted or failed scan returns ahead of them. The
 * outcome kind is then picked from the same result the report was built from.
 */
#include "resident/notify_job.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>

#include <fmt/format.h>

#include "allocator_runtime/allocator_runtime.hpp"
#include "archive/archive.hpp"
#include "feature_flags/feature_flags.hpp"
#include "resident/report.hpp"
#include "scanner/cis_stage.hpp"
#include "scanner/result_finishing.hpp"
#include "scanner/scanner.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using scanner::ScanError;
using scanner::ScanResult;

constexpr std::string_view kLogTarget = "tarnwick::resident::notify";
// The heap line belongs to the program's own target.
constexpr std::string_view kHeapLogTarget = "tarnwick";
// An undecodable entry is named in its scan error by at most this many
// bytes of what the job wrote, so a huge bad entry cannot swell the report.
constexpr size_t kMaxEntryEchoBytes = 256;
constexpr uint64_t kMiB = 1024 * 1024;

// The listed paths a job considers, and the entries of those that could
// not be used.
struct Considered {
  // Both vectors follow list order. An entry lands in one of them, or in neither when it is
  // dropped.
  std::vector<std::string> kept;
  std::vector<ScanError> problems;
};

ScanError undecodable_error(const UndecodableEntry& entry) {
  // The cut counts bytes, so it may fall inside a multi-byte character. The message below also
  // carries the entry's index, which tells apart two entries that share their first 256 bytes.
  std::string shown = entry.encoded.substr(0, kMaxEntryEchoBytes);
  return ScanError{std::move(shown), fmt::format("Listed entry {} is not a usable path: {}",
                                                 entry.index, entry.reason)};
}

// The first `max_files` entries of "files" in list order (decoded or not):
// regular files (links followed) are kept, vanished paths and other file
// types are dropped, the rest become scan errors.
Considered consider_files(const Job& job, uint64_t max_files, utils::sys::Env& env) {
  Considered out;
  const auto& files = job.files();
  const auto& bad = job.undecodable();
  // Two cursors rebuild the original order: files() holds the decoded paths alone, while each bad
  // entry knows its list position. With files a, b and a bad entry at 1, index 0 takes a, 1 the
  // bad entry and 2 takes b. This needs the bad entries in ascending index order; one whose index
  // has passed would never match and would hold back those after it.
  size_t next_file = 0;
  size_t next_bad = 0;
  // The limit counts list positions, not kept files, so a vanished path uses up a slot. A limit of
  // 0 leaves both vectors empty, and the job then ends as NoFiles.
  for (uint64_t index = 0; index < max_files; ++index) {
    if (next_bad < bad.size() && bad[next_bad].index == index) {
      out.problems.push_back(undecodable_error(bad[next_bad++]));
      continue;
    }
    // Running out of decoded paths ends the list, because a trailing bad entry has matched its
    // index above. With one file and a bad entry at 1, the loop stops here at index 2.
    if (next_file >= files.size()) break;
    const std::string path = files[next_file++].native();
    struct stat st {};
    if (env.stat(path.c_str(), &st) != 0) {
      // Saved at once, since building the message below may change errno.
      const int err = errno;
      // Gone since the agent listed it: nothing left to scan.
      if (err == ENOENT || err == ENOTDIR) continue;
      out.problems.push_back(
          ScanError{path, fmt::format("Failed to read file status: {}", utils::os_error_text(err))});
      continue;
    }
    if (S_ISREG(st.st_mode)) out.kept.push_back(path);
  }
  return out;
}

void log_heap() {
  const uint64_t limit = allocator_runtime::ALLOCATOR.limit();
  const uint64_t remaining = allocator_runtime::ALLOCATOR.remaining();
  // Limit and remaining are read one after the other; the guard logs 0 rather than letting an
  // inconsistent pair wrap the unsigned subtraction.
  const uint64_t used = limit >= remaining ? limit - remaining : 0;
  TW_LOG_AT(utils::log::Level::Debug, kHeapLogTarget, "Heap: {}MB allocated / {}MB limit ({}MB remaining)",
            used / kMiB, limit / kMiB, remaining / kMiB);
}

// The resident instant-scan stage over a finished, uninterrupted local
// result: uploads its suspicious files (each reopened through the session's
// file gate, only when still the file that was scanned) and adds the
// verdicts as detections. The client lives in the session across jobs.
void apply_cis_stage(scanner::Scanner& scanner, ScanResult& result,
                     const PreemptionTest& preempted) {
  scanner::ScanSession& session = scanner.session();
  const auto& config = session.config();
  scanner::ResidentCisInputs in;
  in.flags_file = feature_flags::flags_path();
  in.cloud_instant_scan = config.cloud_instant_scan;
  in.server_id = config.cloud_token;
  in.slot_mutex = &session.cloud().cis_mutex;
  in.slot = &session.cloud().cis_uploader;
  in.env = &session.env();
  in.client_options.env = &session.env();
  const scanner::FileGate& gate = session.file_gate();
  // The lambda holds the gate by reference. That works because the gate belongs to the session,
  // which outlives this call, while the inputs are local to it.
  in.open = scanner::checked_upload_opener(
      [&gate](const std::string& path) -> utils::Result<scanner::finder::OpenedFile> {
        auto entry = scanner::finder::FileEntry::from_path_no_fd(path);
        if (!entry) return std::unexpected(std::move(entry.error()));
        auto opened = gate.open(*entry);
        if (!opened) return std::unexpected(std::move(opened.error().error));
        return std::move(*opened);
      });
  scanner::apply_cis_stage(in, result, preempted);
}

utils::Result<ScanResult> scan_locally(const NotifyJobContext& context,
                                       const std::vector<std::string>& files,
                                       const PreemptionTest& preempted) {
  log_heap();
  scanner::ScanSession& session = context.scanner.session();
  const uint8_t mode = scanner::resident_pipeline_mode(session, /*allow_cloud=*/true);
  utils::Result<ScanResult> result =
      context.archive != nullptr
          ? context.archive->scan_files_with_interrupt_cloud_mode(files, preempted, mode, std::nullopt)
          : scanner::scan_files_with_interrupt_cloud_mode(session, files, preempted, mode,
                                                          std::nullopt);
  // A partial result is thrown away by the caller and the job runs again, so uploading for it
  // would be wasted work.
  if (result && !result->interrupted) apply_cis_stage(context.scanner, *result, preempted);
  return result;
}

// `routing`: the verdict counts of a routed scan (zero for a local one).
void count_statistics(const ScanResult& r, const RoutingCounts& routing, ResidentStats& stats) {
  stats.files_notify += r.scanned_files;
  add_scan_counts(stats, r, routing);
  // Jobs that end as Empty or NoFiles never get here and raise this counter themselves, so a
  // finished job counts once whichever way it ends.
  stats.notify_jobs += 1;
}

uint64_t malware_count(const ScanResult& r) {
  return r.php_malware.size() + r.js_malware.size() + r.cloudhash.size();
}

uint64_t reportable_detections(const ScanResult& r) {
  // Includes the malware count: 2 PHP hits and 1 phishing hit give 3 here and 2 from
  // malware_count.
  return malware_count(r) + r.suspicious.size() + r.extended_suspicious.size() +
         r.phishing.size() + r.adware.size();
}

}  // namespace

std::string NotifyJobResult::debug_form() const {
  const std::string report = report_path ? utils::debug_quote(report_path->native()) : "None";
  switch (kind) {
    case Kind::Empty:
      return "Empty";
    case Kind::NoFiles:
      return "NoFiles";
    case Kind::Interrupted:
      return "Interrupted";
    case Kind::Clean:
      return fmt::format("Clean {{ files_scanned: {} }}", count);
    case Kind::MalwareFound:
      return fmt::format("MalwareFound {{ count: {}, report_path: {} }}", count, report);
    case Kind::DetectionsFound:
      return fmt::format("DetectionsFound {{ count: {}, report_path: {} }}", count, report);
    case Kind::ErrorsOnly:
      return fmt::format("ErrorsOnly {{ errors: {}, report_path: {} }}", count, report);
  }
  // Reached only for a value outside the enumeration. Leaving out a default case lets the compiler
  // warn when a new kind is not handled above.
  return "?";
}

std::string NotifyJobResult::completion_summary() const {
  const std::string report =
      utils::debug_option(report_path ? std::optional<std::string>(report_path->native())
                                      : std::nullopt);
  switch (kind) {
    case Kind::MalwareFound:
      return fmt::format("{} malware found, report: {}", count, report);
    case Kind::DetectionsFound:
      return fmt::format("{} suspicious found, report: {}", count, report);
    case Kind::ErrorsOnly:
      return fmt::format("no detections, {} scan errors, report: {}", count, report);
    default:
      return debug_form();
  }
}

bool should_write_report(const ScanResult& result, bool report_all) {
  // A scan error is a listed file the job could not judge; reporting it is
  // the only way the agent learns the file got no verdict.
  if (!result.errors.empty()) return true;
  if (malware_count(result) > 0) return true;
  // Malware is ruled out by now, so this decides for the weaker categories. With one adware hit
  // and report_all off, no report is written and the job ends as Clean.
  return report_all && reportable_detections(result) > 0;
}

std::string notify_job_id(const Job& job, utils::sys::Clock& clock) {
  if (auto uuid = job.notify_uuid()) return *uuid;
  const int64_t ns = clock.wall_ns();
  // Zero-padded to the full width of 64 bits, so ids of this form sort by time; 255 ns gives
  // 00000000000000ff.
  return fmt::format("{:016x}", ns < 0 ? uint64_t{0} : static_cast<uint64_t>(ns));
}

std::expected<NotifyJobResult, ResidentError> process_notify_job(
    const Job& job, const ResidentConfig& config, const NotifyJobContext& context,
    ResidentStats& stats, const PreemptionTest& preemption_test, utils::sys::Env& env) {
  // An empty test never preempts.
  const PreemptionTest preempted =
      preemption_test ? preemption_test : PreemptionTest([] { return false; });
  // Monotonic, so a change of the wall clock during the scan cannot distort the duration in the
  // log.
  const auto started = env.monotonic();
  // Worked out once and reused for the log lines, the report's scan id and its file name: without
  // a UUID, a second call would read the clock again and give a different id.
  const std::string id = notify_job_id(job, env);

  if (job.has_no_entries()) {
    TW_DEBUG("Notify job {} has no files", id);
    stats.notify_jobs += 1;
    return NotifyJobResult::empty();
  }

  Considered considered = consider_files(job, config.resident_max_files, env);
  // Problems alone keep the job going, since they still have to reach a report.
  if (considered.kept.empty() && considered.problems.empty()) {
    TW_DEBUG("Notify job {} has no existing files", id);
    stats.notify_jobs += 1;
    return NotifyJobResult::no_files();
  }
  const uint64_t kept = considered.kept.size();

  if (preempted()) {
    TW_DEBUG("Notify job {} interrupted before scanning (upload job pending, or shutdown requested)",
             id);
    return NotifyJobResult::interrupted();
  }

  ScanResult result;
  RoutingCounts routing;
  if (kept == 0) {
    // Nothing to scan, only entries to answer for.
    result.db_version = context.scanner.db_version();
  } else {
    std::optional<RoutedScan> routed;
    // The function may be unset or may decline by returning nothing; both lead to the local scan.
    // A routed scan that ran and failed is not retried locally: its error ends the job below.
    if (context.routed_scan) routed = context.routed_scan(considered.kept, preempted);
    if (routed) routing = routed->counts;
    utils::Result<ScanResult> scanned =
        routed ? std::move(routed->result) : scan_locally(context, considered.kept, preempted);
    if (!scanned) {
      const std::string chain = scanned.error().full();
      TW_ERROR("Scan error for notify job {}: {}", id, chain);
      return std::unexpected(ResidentError::scan_failure(chain));
    }
    result = std::move(*scanned);
    if (result.interrupted) {
      TW_DEBUG(
          "Notify job {} preempted mid-batch after {} of {} files (upload job pending, or "
          "shutdown requested)",
          id, result.scanned_files, kept);
      return NotifyJobResult::interrupted();
    }
  }
  // The job's own entries lead the errors, in list order.
  result.errors.insert(result.errors.begin(), std::make_move_iterator(considered.problems.begin()),
                       std::make_move_iterator(considered.problems.end()));

  // Runs before the counting and the report decision because both read the lists it works on; in
  // another order the statistics and the report could disagree.
  scanner::sanitize_admin_tools_detections(result, config.detect_admin_tools);
  count_statistics(result, routing, stats);
  const auto elapsed = env.monotonic() - started;

  if (!should_write_report(result, config.resident_report_detections)) {
    TW_INFO("Notify job {}: {} files scanned, clean, {}", id, kept, utils::debug_duration(elapsed));
    // This is the number of paths handed to the scan, whereas the statistics use the result's own
    // scanned_files.
    return NotifyJobResult::clean(kept);
  }

  // A job with a UUID that runs again replaces its earlier report, while a clock-based id gives a
  // new name on each run.
  const fs::path report_path = config.output_dir() / (id + ".report");
  const ResidentReport report =
      ResidentReport::from_scan_result(result, id, config.encode_b64_filenames, env);
  if (auto written = report.write_atomic(report_path, env); !written) {
    return std::unexpected(std::move(written.error()));
  }

  // A failed notice is only logged: the report is already in place, so the job's outcome stands.
  if (auto notified = notify_sensor_socket(config.sensor_socket, env); !notified) {
    TW_WARN("Failed to notify sensor socket: {}", notified.error().text());
  }

  const std::string shown = utils::debug_quote(report_path.native());
  NotifyJobResult out;
  out.report_path = report_path;
  // Malware outranks other detections, and those outrank errors: 2 malware hits, 1 phishing hit
  // and 3 errors give MalwareFound with a count of 2.
  if (const uint64_t malware = malware_count(result); malware > 0) {
    TW_INFO("Notify job {}: {} files scanned, {} malware, report written to {}", id, kept, malware,
            shown);
    out.kind = NotifyJobResult::Kind::MalwareFound;
    out.count = malware;
  } else if (const uint64_t found = reportable_detections(result); found > 0) {
    // Also reached with resident_report_detections off, when a scan error forced the report and
    // the result holds, say, one suspicious file.
    TW_INFO("Notify job {}: {} files scanned, {} suspicious, report written to {}", id, kept, found,
            shown);
    out.kind = NotifyJobResult::Kind::DetectionsFound;
    out.count = found;
  } else {
    TW_INFO("Notify job {}: {} files scanned, no detections, {} errors, report written to {}", id,
            kept, result.errors.size(), shown);
    out.kind = NotifyJobResult::Kind::ErrorsOnly;
    // At least 1 here: with no detections of either sort, only a scan error can have made
    // should_write_report true.
    out.count = result.errors.size();
  }
  return out;
}

}  // namespace tarnwick::resident
