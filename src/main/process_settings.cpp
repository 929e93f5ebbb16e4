// Reading the process's settings from the environment, once, and handing
// them to the modules that use them.
#include "main/process_settings.hpp"

#include <cstdlib>

#include "feature_flags/feature_flags.hpp"
#include "main/resident_options.hpp"
#include "main/run_modes.hpp"
#include "php_vm/debug_writer.hpp"
#include "resident/stats_reporter.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::entry {
namespace {

// Copies the value out, because the pointer getenv returns belongs to the environment. The
// temporary string supplies the terminating null that a string_view does not promise. A variable
// that is set but empty gives an empty string, not nullopt.
std::optional<std::string> env_text(std::string_view name) {
  const char* v = std::getenv(std::string(name).c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

// The variable's value when it is set and valid UTF-8.
std::optional<std::string> env_utf8(std::string_view name) {
  auto v = env_text(name);
  if (v && !utils::is_valid_utf8(*v)) return std::nullopt;
  return v;
}

// Passes the three texts on as set, with no check here.
hash_verdicts::Settings hash_verdict_settings() {
  hash_verdicts::Settings s;
  s.api_url = env_text(hash_verdicts::kApiUrlEnv);
  s.token_path = env_text(hash_verdicts::kTokenPathEnv);
  s.seen_path = env_text(hash_verdicts::kSeenPathEnv);
  // One marker is enough, and only its presence counts: a marker set to an empty value still makes
  // this a development run.
  for (std::string_view marker : hash_verdicts::kDevRunMarkers) {
    if (env_text(marker)) s.development_run = true;
  }
  return s;
}

}  // namespace

// Only gathers values; no module changes until install_process_settings receives the result.
ProcessSettings read_process_settings() {
  ProcessSettings s;
  s.log_filter = env_text("TARNWICK_LOG");
  const auto no_color = env_text("NO_COLOR");
  // A null pointer stands for an unset NO_COLOR, so unset and empty stay distinct up to the call.
  s.colours = colours_wanted(no_color ? no_color->c_str() : nullptr);
  const auto trim = env_text(allocator_runtime::kTrimIntervalEnv);
  // The view borrows the text held by `trim`, so that local has to outlive the call.
  s.trim_interval = allocator_runtime::parse_trim_interval(
      trim ? std::optional<std::string_view>(*trim) : std::nullopt);
  s.flags_path = feature_flags::flags_path_from(env_text(feature_flags::kFlagsPathEnv));
  s.vm_debug = php_vm::vm_debug_from(env_text("VM_DEBUG"));
  s.state_trace = state_tracker::trace_settings_from(env_text("TARNWICK_STATE_TRACE"),
                                                     env_text("TARNWICK_STATE_OUTPUT"));
  s.hash_verdicts = hash_verdict_settings();
  s.memory_limit_mb_override = env_text(resident::kMemoryOverrideEnv);
  // The endpoint and the invocation id go through env_utf8, so a value that is not UTF-8 looks the
  // same as an unset one.
  s.stats_api_url = env_utf8(resident::kStatsApiUrlEnv);
  s.invocation_id = env_utf8(resident::kInvocationIdEnv);
  return s;
}

// Call this before scan_config::from_cli_for_resident, which asks feature_flags for the flags path
// when it reads the routing decision.
void install_process_settings(const ProcessSettings& settings) {
  feature_flags::set_flags_path(settings.flags_path);
  php_vm::set_vm_debug(settings.vm_debug);
  state_tracker::configure(settings.state_trace);
  hash_verdicts::use_shared_store(settings.hash_verdicts);
}

resident::ResidentOptions resident_options_from(const Cli& cli, const ProcessSettings& settings) {
  resident::ResidentOptions o = resident_options_from_cli(cli);
  o.config.memory_limit_mb_override = settings.memory_limit_mb_override;
  o.trim_interval = settings.trim_interval;
  o.stats_api_url = settings.stats_api_url;
  o.invocation_id = settings.invocation_id;
  return o;
}

}  // namespace tarnwick::entry
