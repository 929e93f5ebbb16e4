// The one-shot scan run: preparation (detached mode, shared-memory progress,
// memory limit, the scan configuration with its product-configuration
// overrides, the banner), one whole scan on the "scanner" thread with the
// heap trimmer beside it, then reports, summary and the exit status.
//
// A failed scan (the scan target does not exist, the scanner cannot be
// built, the engine set, the scan list or the scan pool failed, the scan
// thread unwound or could not start) becomes an empty error result. Its
// reports are still written and the JSON report carries the failure text as
// an error row, so that a failed scan never leaves a report that reads as a
// clean one. Report paths are checked before the scan starts, so a path
// that cannot be created fails the run at once.
#include "main/one_shot.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "allocator_runtime/allocator_runtime.hpp"
#include "main/cli.hpp"
#include "main/scan_config_builder.hpp"
#include "main/run_modes.hpp"
#include "main/value_kinds.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "report/report.hpp"
#include "scanner/detached/detached.hpp"
#include "scanner/io_pacer/io_pacer.hpp"
#include "main/report_writing.hpp"
#include "scanner/result_finishing.hpp"
#include "scanner/scanner.hpp"
#include "shm_progress/shm_progress.hpp"
#include "utils/corvane_config.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/size.hpp"
#include "utils/sys/fs.hpp"
#include "utils/text.hpp"
#include "utils/thread.hpp"

namespace tarnwick {
namespace {

constexpr std::string_view kLogTarget = "tarnwick";
constexpr std::string_view kIntensitySection = "MALWARE_SCAN_INTENSITY";
constexpr std::string_view kDetachedBaseDirEnv = "TARNWICK_DETACHED_BASEDIR";
constexpr std::string_view kScannerThreadName = "scanner";
constexpr std::string_view kScannerPanicked = "Scanner thread panicked";

using scanner::ScanResult;
using scanner::config::ScanConfig;

std::optional<std::string> env_bytes(std::string_view name) {
  const char* v = std::getenv(std::string(name).c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

void log_banner(const ScanConfig& config) {
  if (config.listing) {
    TW_INFO("Tarnwick v{} - Scanning files from listing {}", kProgramVersion,
            utils::debug_quote(config.listing->native()));
  } else {
    TW_INFO("Tarnwick v{} - Scanning {}", kProgramVersion,
            utils::escape_for_log(config.target_path.native()));
  }
  const pcre2_utils::Pcre2VersionInfo pcre2 = pcre2_utils::pcre2_version_info();
  if (pcre2.jit_available) {
    TW_INFO("PCRE2 {}, JIT: enabled ({})", pcre2.version, pcre2.jit_target);
  } else {
    TW_INFO("PCRE2 {}, JIT: disabled", pcre2.version);
  }
}

// Detached set-up: fixes both report paths in the command line. None when
// the run must end with the failure status.
std::optional<std::optional<scanner::detached::DetachedMode>> set_up_detached(Cli& cli) {
  if (!cli.detached) return std::optional<scanner::detached::DetachedMode>();
  auto detached = scanner::detached::DetachedMode::create(
      *cli.detached, env_bytes(kDetachedBaseDirEnv), std::nullopt, cli.json_report,
      cli.csv_report);
  if (!detached) {
    TW_ERROR("Failed to initialize detached mode: {}", detached.error().message());
    return std::nullopt;
  }
  cli.json_report = detached->json_report_path();
  cli.csv_report = detached->csv_report_path();
  if (auto handlers = detached->install_crash_handlers(); !handlers) {
    TW_ERROR("{}", handlers.error().message());
    return std::nullopt;
  }
  return std::optional<scanner::detached::DetachedMode>(std::move(*detached));
}

// The done marker, and the notice when the reports were written.
void complete_detached(scanner::detached::DetachedMode& detached,
                       scanner::detached::ReportsOutcome reports) {
  if (auto done = detached.complete(reports); !done) {
    TW_ERROR("Failed to complete detached scan: {}", done.error().message());
  }
}

scanner::config::ShmProgressHandle set_up_shm_progress(const Cli& cli) {
  if (!cli.shared_mem_progress) return nullptr;
  auto block = shm_progress::ShmProgress::create(*cli.shared_mem_progress, cli.create_shared_mem);
  if (!block) {
    TW_WARN("Failed to initialize shared memory progress: {}", block.error().message());
    return nullptr;
  }
  TW_INFO("Shared memory progress initialized: key={}", *cli.shared_mem_progress);
  auto handle = std::make_shared<scanner::config::GuardedShmProgress>();
  handle->block = std::move(*block);
  return handle;
}

// Body of the "scanner" thread: builds the scanner and runs the scan (an
// engine, scan-list or scan-pool failure comes back as the scan's error).
utils::Result<ScanResult> build_and_scan(ScanConfig config) {
  auto built = scanner::Scanner::create(std::move(config));
  if (!built) {
    TW_ERROR("Failed to initialize scanner: {}", built.error().message());
    return std::unexpected(std::move(built.error()));
  }
  std::unique_ptr<scanner::Scanner> scanner = std::move(*built);
  allocator_runtime::glibc_malloc_trim();
  utils::Result<ScanResult> result = scanner->scan();
  scanner.reset();
  return result;
}

// Runs the scan on its own thread and waits for it; the trimmer runs beside
// it and is stopped in every case.
utils::Result<ScanResult> run_scan_thread(ScanConfig config,
                                          allocator_runtime::MallocTrimmer trimmer) {
  std::optional<utils::Result<ScanResult>> outcome;
  auto thread = utils::NamedThread::spawn(
      std::string(kScannerThreadName), entry::kScannerThreadStackBytes,
      [&outcome, config = std::move(config)]() mutable {
        outcome.emplace(build_and_scan(std::move(config)));
      });
  if (!thread) {
    const std::string text =
        fmt::format("Failed to spawn scanner thread: {}", thread.error().message());
    TW_ERROR("{}", text);
    std::move(trimmer).stop();
    return utils::fail(text);
  }
  const std::exception_ptr escaped = thread->join();
  std::move(trimmer).stop();
  if (escaped || !outcome) {
    TW_ERROR("Scanner thread panicked: {}", utils::debug_quote(utils::panic_message(escaped)));
    return utils::fail(std::string(kScannerPanicked));
  }
  return std::move(*outcome);
}

// The target named on the command line when none of its scan roots exists;
// a listing run has its own check (the configuration refuses a missing
// listing file, and a listed path that vanished is only a debug line).
std::optional<std::filesystem::path> missing_scan_target(const ScanConfig& config) {
  if (config.listing) return std::nullopt;
  for (const auto& root : config.scan_roots) {
    if (utils::sys::path_exists(utils::sys::default_env(), root.string())) return std::nullopt;
  }
  return config.target_path;
}

// Every report path must be creatable before the scan starts: a typo fails
// the run at once rather than after a long scan.
bool report_paths_usable(const Cli& cli) {
  for (const auto& path : {cli.json_report, cli.csv_report}) {
    if (!path) continue;
    if (auto usable = report::check_report_path(*path); !usable) {
      TW_ERROR("Cannot create report file {}", usable.error().message());
      return false;
    }
  }
  return true;
}

ReportOptions report_options(const Cli& cli) {
  return ReportOptions{cli.json_report, cli.json_stdout, cli.csv_report,
                                cli.encode_b64_filenames};
}

}  // namespace

namespace entry {

void read_corvane_io_pacing(ScanConfig& config, const ProductConfigLookup& lookup) {
  const std::optional<std::string> value = lookup(kIntensitySection, "io_pacing");
  if (!value) return;
  if (auto mode = scanner::io_pacer::IoPacingMode::parse(*value)) {
    config.io_pacing = *mode;
    return;
  }
  TW_WARN(
      "MALWARE_SCAN_INTENSITY.io_pacing={} is not a valid mode (auto|off); keeping the "
      "CLI/default value",
      utils::debug_quote(*value));
}

void read_corvane_io_pacing_threshold(ScanConfig& config, const ProductConfigLookup& lookup) {
  const std::optional<std::string> value = lookup(kIntensitySection, "io_pacing_threshold");
  if (!value) return;
  auto number = cli_values::parse_number(utils::trim_unicode_whitespace(*value));
  if (!number || !std::isfinite(*number)) return;
  config.io_pacing_threshold = scanner::io_pacer::sanitize_threshold(*number);
}

uint8_t exit_status_for(const ScanResult& result, bool scan_failed, bool reports_failed) {
  if (reports_failed || scan_failed) return kExitFailure;
  if (!result.php_malware.empty() || !result.js_malware.empty() || !result.cloudhash.empty()) {
    return 2;
  }
  if (!result.suspicious.empty()) return 1;
  return kExitOk;
}

}  // namespace entry

uint8_t run_one_shot(Cli& cli, allocator_runtime::TrimInterval trim_interval) {
  auto detached = set_up_detached(cli);
  if (!detached) return kExitFailure;
  const scanner::config::ShmProgressHandle shm = set_up_shm_progress(cli);

  auto config = scan_config::from_cli(cli);
  if (!config) {
    TW_ERROR("Configuration error: {}", config.error().message());
    return kExitFailure;
  }
  (void)allocator_runtime::apply_cli_memory_limit(config->memory_limit, cli.memory_given);
  if (shm) *config = ScanConfig::with_shm_progress(std::move(*config), shm);
  const entry::ProductConfigLookup product = [](std::string_view section, std::string_view key) {
    return utils::read_corvane_config(section, key);
  };
  entry::read_corvane_io_pacing(*config, product);
  entry::read_corvane_io_pacing_threshold(*config, product);
  if (!report_paths_usable(cli)) {
    // The agent still needs its marker; the failure leaves no report.
    if (*detached) complete_detached(**detached, scanner::detached::ReportsOutcome::Failed);
    return kExitFailure;
  }
  log_banner(*config);
  const bool detect_admin_tools = config->detect_admin_tools;
  const std::string scan_path = utils::utf8_lossy(config->target_path.native());

  utils::Result<ScanResult> outcome = utils::fail("");
  if (const auto missing = missing_scan_target(*config)) {
    outcome = utils::fail(
        fmt::format("Scan target not found: {}", utils::debug_quote(missing->native())));
  } else {
    auto trimmer = allocator_runtime::MallocTrimmer::for_detached(trim_interval);
    if (!trimmer) {
      TW_ERROR("{}", trimmer.error().message());
      return kExitFailure;
    }
    outcome = run_scan_thread(std::move(*config), std::move(*trimmer));
  }

  std::optional<std::string> failure;
  ScanResult result;
  if (outcome) {
    result = std::move(*outcome);
    scanner::sanitize_admin_tools_detections(result, detect_admin_tools);
  } else {
    failure = outcome.error().message();
    TW_ERROR("Scanner failed: {}", *failure);
    result = ScanResult::error_result(scan_path, "");
  }

  const utils::Status written = write_reports(result, report_options(cli), failure);
  if (*detached) {
    complete_detached(**detached, written ? scanner::detached::ReportsOutcome::Written
                                          : scanner::detached::ReportsOutcome::Failed);
  } else if (!cli.json_stdout) {
    scanner::print_summary(result);
  }
  if (!written) TW_ERROR("Failed to write reports: {}", written.error().message());
  return entry::exit_status_for(result, failure.has_value(), !written);
}

}  // namespace tarnwick
