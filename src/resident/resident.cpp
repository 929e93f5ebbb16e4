// The resident entry: configuration, the scanner build, the memory budget,
// the reporter and signal handler, then the daemon thread.
#include "resident/resident.hpp"

#include <exception>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "identity/identity.hpp"
#include "resident/daemon.hpp"
#include "resident/daemon_links.hpp"
#include "resident/job_routing.hpp"
#include "resident/job_scan_context.hpp"
#include "resident/shutdown_signal.hpp"
#include "scanner/scanner.hpp"
#include "utils/corvane_config.hpp"
#include "utils/debug_form.hpp"
#include "utils/exit_status.hpp"
#include "utils/version.hpp"
#include "utils/log.hpp"
#include "utils/size.hpp"
#include "utils/text.hpp"
#include "utils/thread.hpp"

namespace tarnwick::resident {
namespace {

// Turns the command line and the product configuration into one running daemon and gives back the
// process exit status. The configuration steps come first because the scanner is built from the
// adjusted scan configuration; the memory budget follows the build so that it is measured against
// the heap the finished scanner occupies. The entry and the job context share ownership of the
// scanner. The init and daemon threads each leave their result in a local of the function that
// joins them, read only after the join. A failed scanner build or daemon thread ends the run with
// a failure status, while a missing reporter, signal handler, memory limit or trimmer does not
// stop it.
constexpr std::string_view kLogTarget = "tarnwick::resident";
constexpr std::string_view kScanning = "MALWARE_SCANNING";
constexpr std::string_view kIntensity = "MALWARE_SCAN_INTENSITY";
constexpr uint64_t kMiB = 1024 * 1024;
// A panic's payload is not shown: it may carry anything.
constexpr std::string_view kOpaquePanic = "Any { .. }";

// `Some("path")` / `None`: the optional form of --hs in messages.
std::string debug_hs(const scanner::config::ScanConfig& config) {
  if (!config.hyperscan_db) return "None";
  return fmt::format("Some({})", utils::debug_quote(config.hyperscan_db->native()));
}

// The lookup's value, trimmed of white space and lower-cased; none when
// absent or empty.
std::optional<std::string> switch_value(const ProductConfigLookup& lookup, std::string_view key) {
  const auto value = lookup(kScanning, key);
  if (!value) return std::nullopt;
  std::string word = utils::ascii_lower(utils::trim_unicode_whitespace(*value));
  // A setting of nothing but white space counts as absent, so the caller leaves its configuration
  // as it was.
  if (word.empty()) return std::nullopt;
  return word;
}

// Just these four words mean off; anything else, a misspelling such as "flase" included, counts as
// on. The word must already be lower-cased, as switch_value does: "OFF" passed in directly would
// count as on.
bool is_off_word(std::string_view word) {
  return word == "0" || word == "no" || word == "off" || word == "false";
}

// The scanner, built on its own thread; none after a logged failure.
std::shared_ptr<scanner::Scanner> build_scanner(scanner::config::ScanConfig config) {
  // Two layers of failure: the optional stays empty when the thread ended before storing anything,
  // and the Result inside it carries an error that Scanner::create reported.
  std::optional<utils::Result<std::unique_ptr<scanner::Scanner>>> built;
  // The lambda writes to `built` by reference, which holds only because the thread is joined
  // before this function returns.
  auto thread = utils::NamedThread::spawn(
      "resident-scanner-init", kResidentThreadStackBytes,
      [&built, config = std::move(config)]() mutable {
        built.emplace(scanner::Scanner::create(std::move(config)));
      });
  if (!thread) {
    TW_ERROR("Failed to spawn scanner init thread: {}", thread.error().message());
    return nullptr;
  }
  const std::exception_ptr escaped = thread->join();
  // What the build freed goes back to the system before any job runs.
  allocator_runtime::glibc_malloc_trim();
  // Must come before the next check, which dereferences `built`.
  if (escaped || !built) {
    TW_ERROR("Scanner init thread panicked: {}", kOpaquePanic);
    return nullptr;
  }
  if (!*built) {
    TW_ERROR("Failed to initialize scanner: {}", built->error().full());
    return nullptr;
  }
  // The first dereference opens the optional, the second the Result; the unique pointer inside
  // then hands its ownership to the shared one.
  return std::shared_ptr<scanner::Scanner>(std::move(**built));
}

// Null means the daemon runs without usage statistics. That happens when no identity record loads
// (no log line), when the reporter cannot be made (a warning), or when making it succeeds but
// yields a null pointer (no log line).
std::unique_ptr<StatsReporter> build_reporter(const scanner::Scanner& scanner,
                                              const ResidentOptions& options) {
  const auto identity =
      identity::IdentityRecord::load_from(std::filesystem::path(identity::kIdentityRecordPath));
  if (!identity) return nullptr;
  StatsReporterSettings settings;
  settings.api_url = options.stats_api_url;
  settings.invocation_id = options.invocation_id;
  auto reporter = make_stats_reporter(utils::kProgramVersion, scanner.db_version(), *identity,
                                      utils::sys::default_env().monotonic(), std::move(settings));
  if (!reporter) {
    TW_WARN("Resident stats reporter disabled: HTTP client init failed: {}",
            reporter.error().message());
    return nullptr;
  }
  // Success can still hold a null pointer, so readiness is logged only for a real reporter; the
  // null is passed on as it is.
  if (*reporter) TW_INFO("Resident stats reporter ready (3-hour interval)");
  return std::move(*reporter);
}

JobScanContext job_scan_context(const ResidentConfig& config,
                                const scanner::config::ScanConfig& scan_config,
                                std::shared_ptr<scanner::Scanner> scanner) {
  JobScanContext context;
  // Read while the parameter still holds the scanner: the move into the context below leaves it
  // null.
  context.db_version = scanner->db_version();
  context.avdb = config.avdb;
  context.cis_url = scan_config.cloud_instant_scan;
  context.server_id = scan_config.cloud_token;
  context.scan_settings = scan_config.env;
  context.scanner = std::move(scanner);
  context.scan_archive = config.scan_archive;
  context.archive_max_size = config.archive_max_size;
  context.max_num_files_in_archive = config.max_num_files_in_archive;
  context.archive_max_folders_count = config.archive_max_folders_count;
  // Runs last, so whatever it reads from the context has been filled in.
  install_routing(context);
  return context;
}

// The daemon thread; its status.
uint8_t run_daemon_thread(const ResidentConfig& config, const scanner::Scanner& scanner,
                          JobScanContext context,
                          std::unique_ptr<StatsReporter> reporter,
                          std::shared_ptr<std::atomic<bool>> shutdown) {
  std::optional<std::expected<void, ResidentError>> outcome;
  // Copied out before the context is moved into the daemon thread, so the summary can still be
  // logged after the join. It may be empty, hence the test before the call.
  std::function<void()> log_routing = context.log_routing_summary;
  auto thread = utils::NamedThread::spawn(
      "resident-daemon", kResidentThreadStackBytes,
      [&]() mutable {
        outcome.emplace(run_resident_mode_with_reporter(config, std::move(context),
                                                        std::move(reporter), shutdown));
      });
  if (!thread) {
    TW_ERROR("Failed to spawn resident daemon thread: {}", thread.error().message());
    return utils::kExitFailure;
  }
  // Everything the lambda captured by reference, `outcome` included, lives in this frame, so the
  // join has to happen on the way to every later return.
  const std::exception_ptr escaped = thread->join();
  if (escaped || !outcome) {
    TW_ERROR("Resident daemon thread panicked: {}", kOpaquePanic);
    return utils::kExitFailure;
  }
  // Logged before the outcome is examined, so the engine state and the routing summary also appear
  // for a daemon that ended with an error.
  TW_INFO("Resident engines loaded during this run: {}", scanner.session().engines_were_loaded());
  if (log_routing) log_routing();
  if (!*outcome) {
    TW_ERROR("Resident mode error: {}", outcome->error().message());
    return utils::kExitFailure;
  }
  TW_INFO("Resident mode shutdown complete");
  return utils::kExitOk;
}

}  // namespace

ProductConfigLookup product_config_lookup() {
  return [](std::string_view section, std::string_view key) {
    return utils::read_corvane_config(section, key);
  };
}

ResidentConfig resident_config_from(const ResidentConfig& options, const ProductConfigLookup& lookup,
                                    uint64_t effective_kb) {
  ResidentConfig c = options;
  // Only "true" and "false", in any letter case, override the option. Other words such as "1" or
  // "yes" leave it as given, unlike the hyperscan switch, where they count as on.
  if (const auto admin = lookup(kScanning, "detect_admin_tools")) {
    const std::string word = utils::ascii_lower(*admin);
    if (word == "true") c.detect_admin_tools = true;
    if (word == "false") c.detect_admin_tools = false;
  }
  // Applied last, so the defaults work on the configuration with the product setting already in
  // it.
  return c.apply_ram_aware_defaults(effective_kb);
}

void apply_corvane_hyperscan(scanner::config::ScanConfig& config, bool cloud_only_daemon,
                             const ProductConfigLookup& lookup) {
  const auto word = switch_value(lookup, "hyperscan");
  if (!word) return;
  const bool on = !is_off_word(*word);
  // An explicit --hs from the cloud-only pool outranks the product setting, so the configuration
  // is left untouched whichever way the switch points. A line is logged only when the two
  // disagree.
  if (cloud_only_daemon && config.hyperscan_db) {
    if (!on) {
      TW_INFO(
          "MALWARE_SCANNING.hyperscan=false ignored: --hs={} was given explicitly by the "
          "cloud-only daemon pool (WRK-52291)",
          debug_hs(config));
    }
    return;
  }
  if (!on && config.hyperscan_db) {
    TW_WARN(
        "--hs={} ignored: MALWARE_SCANNING.hyperscan=false and this process was not launched by "
        "the cloud-only daemon pool (no --cloud-only-daemon). Hyperscan-only detections "
        "(SMW-ESUS-*, crontab) will NOT be reported.",
        debug_hs(config));
  }
  // The database path stays in the configuration even when switched off; this flag alone carries
  // the decision. An on word sets it to true whether or not a path was given.
  config.use_hyperscan = on;
  if (!on) TW_INFO("Hyperscan disabled by MALWARE_SCANNING.hyperscan=false (agent-config, WRK-44105)");
}

void apply_corvane_max_cloudscan_size(scanner::config::ScanConfig& config,
                                      const ProductConfigLookup& lookup) {
  const auto value = lookup(kScanning, "max_cloudscan_size_to_scan");
  if (!value) return;
  const auto parsed = utils::parse_size(*value);
  // An unreadable size keeps the earlier limit without a log line.
  if (!parsed) return;
  // Zero stands for no limit: "0" becomes the largest 64-bit value, so no file size exceeds it.
  const uint64_t limit = *parsed == 0 ? UINT64_MAX : *parsed;
  if (limit == config.cloudscan_size) return;
  TW_INFO(
      "CloudScan max file size: {} bytes (source: MALWARE_SCANNING.max_cloudscan_size_to_scan; "
      "was {} bytes from CLI/default)",
      limit, config.cloudscan_size);
  config.cloudscan_size = limit;
}

// For example " +30 " gives 30, while "0", "61" and "4s" give none.
std::optional<uint64_t> parse_resident_cloudscan_timeout(std::string_view value) {
  const std::string_view text = utils::trim_unicode_whitespace(value);
  const auto seconds = parse_plus_decimal_u64(text);
  if (!seconds || *seconds < kResidentCloudscanTimeoutMin || *seconds > kResidentCloudscanTimeoutMax) {
    return std::nullopt;
  }
  return *seconds;
}

// The 1..=60 range binds the product value only; a command-line value is taken as given. An
// invalid product value falls through to the command line, then to the default.
CloudscanDeadline read_corvane_resident_cloudscan_timeout(const ProductConfigLookup& lookup,
                                                          std::optional<uint64_t> cli_timeout) {
  CloudscanDeadline deadline;
  std::optional<uint64_t> product;
  if (const auto value = lookup(kScanning, "resident_cloudscan_timeout")) {
    product = parse_resident_cloudscan_timeout(*value);
    if (!product) {
      TW_WARN(
          "MALWARE_SCANNING.resident_cloudscan_timeout={} is not a valid deadline (integer "
          "seconds, 1..=60); keeping the CLI/default value",
          utils::debug_quote(*value));
    }
  }
  if (product) {
    // `source` is a view, so each branch must give it text that outlives the result; string
    // literals do.
    deadline = {*product, "MALWARE_SCANNING.resident_cloudscan_timeout"};
  } else if (cli_timeout) {
    deadline = {*cli_timeout, "--cloudscan-timeout"};
  } else {
    deadline = {kResidentCloudscanTimeoutDefault, "resident default"};
  }
  TW_INFO("CAS request deadline: {} s (source: {})", deadline.seconds, deadline.source);
  return deadline;
}

MemoryBudget resident_memory_budget(uint64_t cli_memory, const ProductConfigLookup& lookup) {
  if (const auto ram = lookup(kIntensity, "resident_ram")) {
    // A plain number counts as mebibytes; a value with its own unit ("2G")
    // becomes "2GM", which does not parse.
    if (const auto limit = utils::parse_size(*ram + "M")) {
      // "512" is parsed as "512M" and gives 536870912 bytes.
      return {*limit, "MALWARE_SCAN_INTENSITY.resident_ram"};
    }
  }
  // The source reads "CLI --memory" even when the option was 0 and the built-in default applies.
  return {cli_memory != 0 ? cli_memory : allocator_runtime::kDefaultMemoryLimit, "CLI --memory"};
}

bool apply_memory_budget(allocator_runtime::DiagnosticAllocator& allocator,
                         const MemoryBudget& budget) {
  const uint64_t in_use = allocator.allocated();
  // A limit equal to the current use is refused as well, and a limit of 0 always is. The allocator
  // has the final word, as its use may have grown since it was read; on refusal the run goes on
  // without this budget.
  if (budget.limit <= in_use ||
      allocator.set_limit(budget.limit) != allocator_runtime::LimitUpdate::Accepted) {
    TW_WARN("Memory limit {}MB (source: {}) is below current heap usage {}MB — not enforcing",
            budget.limit >> 20, budget.source, in_use >> 20);
    return false;
  }
  // The shifts round down to whole mebibytes: 1572864 bytes (1.5 MiB) is shown as 1MB.
  TW_INFO("Memory limit: {}MB (source: {}, heap after init: {}MB)", budget.limit >> 20,
          budget.source, in_use >> 20);
  return true;
}

uint8_t run_resident_mode_main(const scanner::config::ScanConfig& built_config,
                               const ResidentOptions& options) {
  TW_INFO("Tarnwick v{} - Starting resident mode daemon", utils::kProgramVersion);
  const ProductConfigLookup lookup = product_config_lookup();
  const ResidentConfig config = resident_config_from(options.config, lookup,
                           effective_memory_kb(options.config.memory_limit_mb_override));

  // A working copy, since the caller's configuration is const and the steps below edit it in
  // place.
  scanner::config::ScanConfig scan_config = built_config;
  apply_corvane_hyperscan(scan_config, options.cloud_only_daemon, lookup);
  apply_corvane_max_cloudscan_size(scan_config, lookup);
  // Always stores a concrete number, so the scanner gets a deadline even when the command line
  // gave none.
  scan_config.cloudscan_timeout =
      read_corvane_resident_cloudscan_timeout(lookup, built_config.cloudscan_timeout).seconds;

  // Passed by copy, because the memory limit and the cloud settings are still read from
  // scan_config further down.
  std::shared_ptr<scanner::Scanner> scanner = build_scanner(scan_config);
  if (!scanner) return utils::kExitFailure;

  (void)apply_memory_budget(allocator_runtime::ALLOCATOR, resident_memory_budget(scan_config.memory_limit, lookup));
  std::unique_ptr<StatsReporter> reporter = build_reporter(*scanner, options);

  // Shared between the signal handler and the daemon, so the flag stays alive as long as either
  // holds it.
  auto shutdown = std::make_shared<std::atomic<bool>>(false);
  if (auto installed = install_shutdown_signal_handler(shutdown); !installed) {
    TW_WARN("Failed to set signal handler: {}. Graceful shutdown may not work.",
            installed.error().message());
  }
  if (config.scan_archive) {
    TW_INFO("Archive scanning enabled: max_size={}B, max_files={}, max_folders={}",
            config.archive_max_size, config.max_num_files_in_archive,
            config.archive_max_folders_count);
  }
  auto trimmer = allocator_runtime::MallocTrimmer::for_resident(options.trim_interval);
  if (!trimmer) TW_WARN("{}", trimmer.error().message());

  // The scanner is copied in, not moved: the entry keeps its own reference because
  // run_daemon_thread still reads the session after the context has been handed to the daemon.
  JobScanContext context = job_scan_context(config, scan_config, scanner);
  const uint8_t status = run_daemon_thread(config, *scanner, std::move(context),
                                           std::move(reporter), std::move(shutdown));
  // Stopped only after the daemon thread has been joined, so heap trimming covers the whole run.
  // Stopping consumes the trimmer, hence the move.
  if (trimmer) std::move(*trimmer).stop();
  scanner.reset();
  return status;
}

}  // namespace tarnwick::resident
