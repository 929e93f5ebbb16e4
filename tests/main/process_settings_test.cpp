// The process-wide settings read from the environment by the entry: each
// variable under its name, its default when unset, and the module's rule for
// a bad value.
#include "main/process_settings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "feature_flags/feature_flags.hpp"
#include "main/test_env.hpp"
#include "php_vm/debug_writer.hpp"

namespace tarnwick::entry {
namespace {

using tarnwick::testing::ScopedEnv;

// The leading "=" keeps a variable set to the empty string, shown as "=", apart from an unset one,
// shown as "(none)".
std::string shown(const std::optional<std::string>& v) { return v ? "=" + *v : "(none)"; }
// Pass real bool values here: a string literal would also choose this overload, because a pointer
// converts to bool more readily than to an optional.
std::string shown(bool v) { return v ? "on" : "off"; }

// Each row sets one variable, reads all the settings afresh and compares a single field as text,
// so fields of different types fit in one table.
TEST(ProcessSettings, EachVariableByNameWithItsDefaultAndItsRule) {
  using Read = std::function<std::string(const ProcessSettings&)>;
  // The readers are named objects because the rows keep pointers to them; they must outlive the
  // table.
  const Read log = [](const ProcessSettings& s) { return shown(s.log_filter); };
  const Read colours = [](const ProcessSettings& s) { return shown(s.colours); };
  const Read trim = [](const ProcessSettings& s) { return std::to_string(s.trim_interval.count()); };
  // The path is trimmed, and a blank or non-UTF-8 value falls back to the default.
  const Read flags = [](const ProcessSettings& s) { return s.flags_path.string(); };
  // Being set is enough, even to the empty string, but bytes that are not UTF-8 count as unset.
  const Read vm_debug = [](const ProcessSettings& s) { return shown(s.vm_debug); };
  // Only the exact text "1" switches the trace on; "1 " and "true" leave it off.
  const Read trace = [](const ProcessSettings& s) { return shown(s.state_trace.enabled); };
  const Read trace_out = [](const ProcessSettings& s) { return shown(s.state_trace.output); };
  const Read hv_url = [](const ProcessSettings& s) { return shown(s.hash_verdicts.api_url); };
  const Read hv_token = [](const ProcessSettings& s) { return shown(s.hash_verdicts.token_path); };
  // This path is kept as given, with its leading blank, unlike the flags path.
  const Read hv_seen = [](const ProcessSettings& s) { return shown(s.hash_verdicts.seen_path); };
  // Presence decides here, not the value: "0" still means on.
  const Read dev_run = [](const ProcessSettings& s) { return shown(s.hash_verdicts.development_run); };
  // The text is carried on unparsed, so "not a number" is not rejected at this stage.
  const Read memory = [](const ProcessSettings& s) { return shown(s.memory_limit_mb_override); };
  const Read stats = [](const ProcessSettings& s) { return shown(s.stats_api_url); };
  const Read invocation = [](const ProcessSettings& s) { return shown(s.invocation_id); };
  struct Case {
    const char* name;
    std::optional<std::string> value;  // none: unset
    const Read* read;
    std::string want;
  };
  const std::string default_flags = "/var/corvane/feature_flags.json";
  // The trim interval takes a leading plus, so "+250" gives 250, but a negative number or a unit
  // suffix brings back the default of 1000.
  const Case cases[] = {
      {"TARNWICK_LOG", std::nullopt, &log, "(none)"},
      {"TARNWICK_LOG", "info,tarnwick::cis=debug", &log, "=info,tarnwick::cis=debug"},
      {"NO_COLOR", std::nullopt, &colours, "on"},
      {"NO_COLOR", "", &colours, "on"},
      {"NO_COLOR", "1", &colours, "off"},
      {"TARNWICK_TRIM_INTERVAL_MS", std::nullopt, &trim, "1000"},
      {"TARNWICK_TRIM_INTERVAL_MS", "+250", &trim, "250"},
      {"TARNWICK_TRIM_INTERVAL_MS", "-5", &trim, "1000"},
      {"TARNWICK_TRIM_INTERVAL_MS", "250ms", &trim, "1000"},
      {"TARNWICK_FLAGS_PATH", std::nullopt, &flags, default_flags},
      {"TARNWICK_FLAGS_PATH", "  /tmp/f.json \n", &flags, "/tmp/f.json"},
      {"TARNWICK_FLAGS_PATH", " ", &flags, default_flags},
      {"TARNWICK_FLAGS_PATH", "/tmp/\xff.json", &flags, default_flags},
      {"VM_DEBUG", std::nullopt, &vm_debug, "off"},
      {"VM_DEBUG", "", &vm_debug, "on"},
      {"VM_DEBUG", "\xff", &vm_debug, "off"},
      {"TARNWICK_STATE_TRACE", std::nullopt, &trace, "off"},
      {"TARNWICK_STATE_TRACE", "1", &trace, "on"},
      {"TARNWICK_STATE_TRACE", "1 ", &trace, "off"},
      {"TARNWICK_STATE_TRACE", "true", &trace, "off"},
      {"TARNWICK_STATE_OUTPUT", std::nullopt, &trace_out, "(none)"},
      {"TARNWICK_STATE_OUTPUT", "/tmp/trace", &trace_out, "=/tmp/trace"},
      {"TARNWICK_STATE_OUTPUT", "/tmp/\xff", &trace_out, "(none)"},
      {"HASH_VERDICTS_API_URL", "https://127.0.0.1:9/r", &hv_url, "=https://127.0.0.1:9/r"},
      {"HASH_VERDICTS_API_URL", std::nullopt, &hv_url, "(none)"},
      {"HASH_VERDICTS_TOKEN_PATH", "/tmp/token", &hv_token, "=/tmp/token"},
      {"HASH_VERDICTS_SEEN_PATH", " /tmp/seen.bin", &hv_seen, "= /tmp/seen.bin"},
      {"CTEST_INTERACTIVE_DEBUG_MODE", std::nullopt, &dev_run, "off"},
      {"CTEST_INTERACTIVE_DEBUG_MODE", "0", &dev_run, "on"},
      {"MEMORY_LIMIT_MB_OVERRIDE", "not a number", &memory, "=not a number"},
      {"MEMORY_LIMIT_MB_OVERRIDE", std::nullopt, &memory, "(none)"},
      {"RESIDENT_STATS_API_URL", "https://127.0.0.1:9/s", &stats, "=https://127.0.0.1:9/s"},
      {"RESIDENT_STATS_API_URL", "https://\xff/s", &stats, "(none)"},
      {"INVOCATION_ID", "0123abcd", &invocation, "=0123abcd"},
      {"INVOCATION_ID", std::nullopt, &invocation, "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + shown(c.value));
    // The object needs its name: an unnamed temporary would be destroyed before the settings are
    // read on the next line.
    ScopedEnv set(c.name, c.value);
    EXPECT_EQ((*c.read)(read_process_settings()), c.want);
  }
}

// The options are put together from two sources, the command line and the environment settings,
// and neither may overwrite the other's part.
TEST(ProcessSettings, ResidentOptionsCarryTheResidentSettings) {
  ProcessSettings s;
  s.trim_interval = allocator_runtime::TrimInterval{250};
  s.memory_limit_mb_override = "512";
  s.stats_api_url = "https://127.0.0.1:9/s";
  s.invocation_id = "run-1";
  Cli cli;
  cli.resident_stay_alive = 42;
  const resident::ResidentOptions o = resident_options_from(cli, s);
  EXPECT_EQ(o.trim_interval.count(), 250u);
  // The limit is still text at this point, just as it was read.
  EXPECT_EQ(o.config.memory_limit_mb_override, "512");
  EXPECT_EQ(o.stats_api_url, "https://127.0.0.1:9/s");
  EXPECT_EQ(o.invocation_id, "run-1");
  EXPECT_EQ(o.config.stay_alive, 42u);  // the command line's part stays
}

// Installing changes state shared by the whole process, so the test must undo it or later tests in
// the same process would see its values.
TEST(ProcessSettings, InstallHandsTheFlagFileAndTheSwitchesToTheirModules) {
  // Must be read before the first install, which replaces it.
  const std::filesystem::path old_flags = feature_flags::flags_path();
  ProcessSettings s;
  s.flags_path = "/tmp/installed-flags.json";
  s.vm_debug = true;
  s.state_trace.enabled = true;
  s.hash_verdicts.seen_path = "/tmp/installed-seen.bin";
  install_process_settings(s);
  EXPECT_EQ(feature_flags::flags_path(), "/tmp/installed-flags.json");
  EXPECT_TRUE(php_vm::vm_debug_enabled());
  EXPECT_TRUE(state_tracker::enabled());
  // The seen path given in the settings becomes the location of the shared store.
  EXPECT_EQ(hash_verdicts::shared_store_path(), std::filesystem::path("/tmp/installed-seen.bin"));
  // Back to the state of a process that installed nothing.
  ProcessSettings off;
  off.flags_path = old_flags;
  // With a development run and no seen path, there is no shared store at all, which the last check
  // confirms.
  off.hash_verdicts.development_run = true;
  // The checks above do not end the test when they fail, so this second install is reached and the
  // switches go back off.
  install_process_settings(off);
  EXPECT_FALSE(php_vm::vm_debug_enabled());
  EXPECT_FALSE(state_tracker::enabled());
  EXPECT_EQ(hash_verdicts::shared_store_path(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::entry
