// The one-shot scan run: preparation, the scan and the exit status.
//
// The scanner core is not part of this build yet. The run therefore does all
// of its preparation that stands on its own (the scan configuration with its
// product-configuration overrides, the banner) and then reports that the
// scanner is unavailable, ending with the failure status; it never pretends
// to have scanned.
#include <cmath>

#include "main/cli.hpp"
#include "main/run_modes.hpp"
#include "main/value_kinds.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/io_pacer/io_pacer.hpp"
#include "utils/corvane_config.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick {
namespace {

constexpr std::string_view kLogTarget = "tarnwick";
constexpr std::string_view kIntensitySection = "MALWARE_SCAN_INTENSITY";
constexpr std::string_view kScannerUnavailable = "the scanner is not available in this build";

void log_banner(const scanner::config::ScanConfig& config) {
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

}  // namespace

namespace entry {

void read_corvane_io_pacing(scanner::config::ScanConfig& config,
                            const ProductConfigLookup& lookup) {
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

void read_corvane_io_pacing_threshold(scanner::config::ScanConfig& config,
                                      const ProductConfigLookup& lookup) {
  const std::optional<std::string> value = lookup(kIntensitySection, "io_pacing_threshold");
  if (!value) return;
  auto number = cli_values::parse_number(utils::trim_unicode_whitespace(*value));
  if (!number || !std::isfinite(*number)) return;
  config.io_pacing_threshold = scanner::io_pacer::sanitize_threshold(*number);
}

}  // namespace entry

uint8_t run_one_shot(Cli& cli) {
  // Detached mode (--detached) and the shared-memory progress block
  // (--shared-mem-progress) are set up here once their modules exist.
  // The process memory budget from --memory is set here:
  // allocator_runtime memory limit (DiagnosticAllocator::set_limit).
  auto config = scanner::config::ScanConfig::from_cli(cli);
  if (!config) {
    TW_ERROR("Configuration error: {}", config.error().message());
    return kExitFailure;
  }
  const entry::ProductConfigLookup product = [](std::string_view section, std::string_view key) {
    return utils::read_corvane_config(section, key);
  };
  entry::read_corvane_io_pacing(*config, product);
  entry::read_corvane_io_pacing_threshold(*config, product);
  log_banner(*config);
  TW_ERROR("Failed to initialize scanner: {}", kScannerUnavailable);
  TW_ERROR("Scanner failed: {}", kScannerUnavailable);
  return kExitFailure;
}

}  // namespace tarnwick
