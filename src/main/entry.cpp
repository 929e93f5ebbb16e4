// Start-up order and run-mode dispatch.
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "allocator_runtime/allocator_runtime.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "main/cli.hpp"
#include "main/process_settings.hpp"
#include "main/resident_options.hpp"
#include "main/run_modes.hpp"
#include "main/scan_config_builder.hpp"
#include "resident/resident.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/thread.hpp"

namespace tarnwick {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident";

// Resident mode runs on the scan configuration built here from the command
// line; a configuration that cannot be built ends the run.
uint8_t run_resident(const Cli& cli, const entry::ProcessSettings& settings) {
  auto config = scan_config::from_cli_for_resident(cli);
  if (!config) {
    TW_ERROR("Configuration error: {}", config.error().full());
    return kExitFailure;
  }
  return resident::run_resident_mode_main(*config, entry::resident_options_from(cli, settings));
}

uint8_t dispatch(Cli& cli, const entry::ProcessSettings& settings) {
  if (cli.resident) return run_resident(cli, settings);
  if (cli.content_views) return run_content_views(cli);
  return run_one_shot(cli, settings.trim_interval);
}

}  // namespace

namespace entry {

bool has_resident_argument(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) {
    if (argv[i] != nullptr && std::strcmp(argv[i], "--resident") == 0) return true;
  }
  return false;
}

bool colours_wanted(const char* no_color) {
  if (no_color == nullptr || *no_color == '\0') return true;
  return !utils::is_valid_utf8(no_color);
}

}  // namespace entry

int main_entry(int argc, char** argv) {
  // A reader that went away (`--json-stdout | head -c1`) must give a write
  // error that the run reports, not a silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
  // The main thread's own signal stack (other threads get theirs where they
  // start), for the crash handlers of a detached run.
  (void)utils::ensure_signal_stack();
  // Every setting of the process-wide parts, read once; the hash-verdict
  // store is picked with them.
  const entry::ProcessSettings settings = entry::read_process_settings();
  entry::install_process_settings(settings);
  allocator_runtime::configure_mallopt();
  // Loads the unwinder now: the out-of-memory report must not load anything.
  allocator_runtime::prime_stack_trace();
  utils::log::init(entry::has_resident_argument(argc, argv) ? "warn" : "info", settings.colours,
                   settings.log_filter);
  // The parser ends the process itself on help, version and usage errors;
  // those exits do not close the hash-verdict reporter.
  return entry::run_then_close(
      [&] {
        Cli cli = parse_command_line_or_exit(argc, argv);
        return dispatch(cli, settings);
      },
      hash_verdicts::close);
}

}  // namespace tarnwick
