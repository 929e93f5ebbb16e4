/*
 * Checks how command-line options, environment variables and the flags file become a ScanConfig,
 * and how a scan target becomes a list of scan roots. Tests of accepted input fill a Cli, build
 * through build_ok and compare fields; tests of rejected input call scan_config::from_cli
 * themselves to inspect the error. The ResolveScanPaths tests bypass the builder and run patterns
 * over small directory trees in a temp directory. Environment and flags path are process-wide
 * state, so scoped guards pin them and must stay alive until the build they affect has run.
 */
#include "support/log_lines.hpp"
#include "scanner/config/config.hpp"
#include "main/scan_config_builder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <limits>

#include "main/test_env.hpp"
#include "support/scoped_flags_path.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::config {
namespace {

using Logged = test_support::LogLines;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tarnwick::testing::ScopedEnv;
using tarnwick::testing::TempDir;
namespace fs = std::filesystem;

Cli cli_with_path(const fs::path& p) {
  Cli cli;
  cli.path = p;
  return cli;
}

// A failed build is recorded with its full error text, but the helper cannot stop the calling
// test, so it hands back a default ScanConfig. Field checks that fail after such a message are
// usually just its consequence.
ScanConfig build_ok(const Cli& cli) {
  auto r = scan_config::from_cli(cli);
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().full());
  return r ? std::move(*r) : ScanConfig{};
}

TEST(ScanConfig, DefaultSizes) {
  TempDir tmp;
  const ScanConfig c = build_ok(cli_with_path(tmp.path()));
  // The defaults are binary multiples: 1 MiB, 1 GiB, 650 KiB (650 * 1024 = 665,600) and 100 MiB
  // for the last two.
  EXPECT_EQ(c.max_size, 1'048'576u);
  EXPECT_EQ(c.memory_limit, 1'073'741'824u);
  EXPECT_EQ(c.cloudscan_size, 665'600u);
  EXPECT_EQ(c.cloudscan_max_elf_size, 104'857'600u);
  EXPECT_EQ(c.max_decompress_size, 104'857'600u);
  // The suffix is binary as well: "2M" gives 2 * 1024 * 1024 = 2,097,152.
  EXPECT_EQ(build_ok([&] {
              Cli cli = cli_with_path(tmp.path());
              cli.max_size = "2M";
              return cli;
            }())
                .max_size,
            2'097'152u);
}

TEST(ScanConfig, WalkSizeLimitIsRaisedOnlyWithAnIdentity) {
  struct Case {
    uint64_t max_size;
    uint64_t cloudscan_size;
    bool identity;
    uint64_t limit;
  };
  // With an identity the limit is the larger of the two sizes, so 102,400 rises to 665,600 while
  // 1,048,576 stays. Without one, the cloud size has no say and 102,400 stands.
  const Case cases[] = {
      {1'048'576, 665'600, true, 1'048'576},
      {102'400, 665'600, true, 665'600},
      {102'400, 665'600, false, 102'400},
  };
  for (const auto& c : cases) {
    ScanConfig config;
    config.max_size = c.max_size;
    config.cloudscan_size = c.cloudscan_size;
    if (c.identity) config.cloud_token = "id";
    EXPECT_EQ(config.walk_size_limit(), c.limit) << c.max_size << " " << c.identity;
    // Asking for the walk limit must leave max_size itself alone, since the raised value applies
    // to the walk and not to the configured setting.
    EXPECT_EQ(config.max_size, c.max_size);
  }
}

// The scan's environment variables are read once, by the builders, into
// the configuration; the modules only see these values.
TEST(ScanConfig, EnvironmentIsReadIntoTheConfiguration) {
  TempDir tmp;
  {
    ScopedEnv lazy("TARNWICK_LAZY_ENGINES", "yes");
    ScopedEnv url("CLOUDSCAN_URL", "https://127.0.0.1:1/check");
    // The plus sign has to survive: the builder stores the text and does not parse it into a
    // number.
    ScopedEnv budget("TARNWICK_SCANLIST_MEM_BUDGET", "+2048");
    ScopedEnv tmpdir("TMPDIR", "/var/tmp/x");
    ScopedEnv sysfs("TARNWICK_SYSFS_ROOT", "/fake/sys");
    ScopedEnv stats("TARNWICK_DISKSTATS_PATH", "/fake/diskstats");
    ScopedEnv intervals("TARNWICK_IO_PACE_INTERVALS_MS", "10,20");
    // For this variable being set is what counts, so an empty value already switches the trace on.
    // The second half of the test shows the exception, a value that is not valid UTF-8.
    ScopedEnv trace("VM_TRACE_GLOBALS", "");
    const ScanConfig c = build_ok(cli_with_path(tmp.path()));
    EXPECT_EQ(c.env.lazy_engines, "yes");
    EXPECT_EQ(c.env.cloudscan_url, "https://127.0.0.1:1/check");
    EXPECT_EQ(c.env.scan_list_mem_budget, "+2048");
    EXPECT_EQ(c.env.tmpdir, "/var/tmp/x");
    EXPECT_EQ(c.env.pacer.sysfs_root, "/fake/sys");
    EXPECT_EQ(c.env.pacer.diskstats, "/fake/diskstats");
    EXPECT_EQ(c.env.pacer.intervals_ms, "10,20");
    EXPECT_TRUE(c.env.trace_global_reads);
    // Changing the environment afterwards changes nothing already built.
    ::setenv("TARNWICK_LAZY_ENGINES", "no", 1);
    EXPECT_EQ(c.env.lazy_engines, "yes");
  }
  // Each variable is explicitly unset, so that a value inherited from the shell running the tests
  // cannot pass for a default.
  ScopedEnv lazy("TARNWICK_LAZY_ENGINES", std::nullopt);
  ScopedEnv url("CLOUDSCAN_URL", std::nullopt);
  ScopedEnv budget("TARNWICK_SCANLIST_MEM_BUDGET", std::nullopt);
  ScopedEnv tmpdir("TMPDIR", std::nullopt);
  ScopedEnv sysfs("TARNWICK_SYSFS_ROOT", std::nullopt);
  ScopedEnv stats("TARNWICK_DISKSTATS_PATH", std::nullopt);
  ScopedEnv intervals("TARNWICK_IO_PACE_INTERVALS_MS", std::nullopt);
  ScopedEnv trace("VM_TRACE_GLOBALS", "\xff");  // not valid UTF-8: no trace
  const ScanConfig unset = build_ok(cli_with_path(tmp.path()));
  EXPECT_EQ(unset.env.lazy_engines, std::nullopt);
  EXPECT_EQ(unset.env.cloudscan_url, std::nullopt);
  EXPECT_EQ(unset.env.scan_list_mem_budget, std::nullopt);
  EXPECT_EQ(unset.env.tmpdir, std::nullopt);
  // The two pacer paths are the ones with built-in defaults; the other text settings stay nullopt,
  // which lets their users tell "unset" from "set to something".
  EXPECT_EQ(unset.env.pacer.sysfs_root, "/sys");
  EXPECT_EQ(unset.env.pacer.diskstats, "/proc/diskstats");
  EXPECT_EQ(unset.env.pacer.intervals_ms, std::nullopt);
  EXPECT_FALSE(unset.env.trace_global_reads);
}

// The module settings the configuration carries, each under its own
// variable's name, kept as the variable holds it (the module that uses it
// applies its own rule) and none when unset.
TEST(ScanConfig, ModuleSettingsAreReadUnderTheirNames) {
  using Field = std::optional<std::string> ScanEnvironment::*;
  using CloudOnly = ScanEnvironment::CloudOnly;
  using ResidentCis = ScanEnvironment::ResidentCis;
  // The accessor is a std::function because the settings sit at different depths: some directly in
  // ScanEnvironment, others inside cloud_only or resident_cis. One table can then cover all three.
  struct Case {
    const char* name;
    std::function<const std::optional<std::string>&(const ScanEnvironment&)> field;
  };
  const auto top = [](Field f) {
    // The spelled-out reference return type matters. Without it the lambda would return a copy,
    // and the std::function, which returns a reference, would refer to a temporary that is already
    // gone.
    return [f](const ScanEnvironment& e) -> const std::optional<std::string>& { return e.*f; };
  };
  const auto cloud_only = [](std::optional<std::string> CloudOnly::*f) {
    return [f](const ScanEnvironment& e) -> const std::optional<std::string>& {
      return e.cloud_only.*f;
    };
  };
  const auto resident = [](std::optional<std::string> ResidentCis::*f) {
    return [f](const ScanEnvironment& e) -> const std::optional<std::string>& {
      return e.resident_cis.*f;
    };
  };
  const Case cases[] = {
      {"PATH_IGN_SUS", top(&ScanEnvironment::ignore_hashes_path)},
      {"CLOUD_ASSIST", top(&ScanEnvironment::cloud_assist)},
      {"CLOUD_ONLY_DEADLINE_SECS", cloud_only(&CloudOnly::deadline_secs)},
      {"CLOUD_ONLY_POLL_FLOOR_MS", cloud_only(&CloudOnly::poll_floor_ms)},
      {"CLOUD_ONLY_DICT_PATH", cloud_only(&CloudOnly::dict_path)},
      {"CLOUD_ONLY_MAX_SCAN_BYTES", cloud_only(&CloudOnly::max_scan_bytes)},
      {"CLOUD_ONLY_MAX_SCAN_FILES", cloud_only(&CloudOnly::max_scan_files)},
      {"CLOUD_ONLY_MAX_SUBMISSION_BYTES", cloud_only(&CloudOnly::max_submission_bytes)},
      {"TARNWICK_CLOUDONLY_STREAM_UPLOAD", cloud_only(&CloudOnly::stream_upload)},
      {"TARNWICK_RESIDENT_CIS", resident(&ResidentCis::routing)},
      {"TARNWICK_RESIDENT_CIS_PROFILE", resident(&ResidentCis::profile)},
      {"TARNWICK_RESIDENT_CIS_DEADLINE_MS", resident(&ResidentCis::deadline_ms)},
      {"TARNWICK_RESIDENT_CIS_CONNECT_MS", resident(&ResidentCis::connect_ms)},
  };
  TempDir tmp;
  // Every variable unset first, so each case sees only its own.
  std::vector<std::unique_ptr<ScopedEnv>> cleared;
  for (const Case& c : cases) cleared.push_back(std::make_unique<ScopedEnv>(c.name, std::nullopt));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The value has a leading space and ends in a byte that is not valid UTF-8, so trimming,
    // decoding or replacing anything on the way in would make the comparison fail. Including the
    // name makes each value distinct.
    const std::string value = std::string(" ") + c.name + " \xff";
    {
      ScopedEnv set(c.name, value);
      const ScanConfig built = build_ok(cli_with_path(tmp.path()));
      EXPECT_EQ(c.field(built.env), value);
      for (const Case& other : cases) {
        // This compares pointers, not text. It works because both loops refer to elements of the
        // same array, so the pointers are equal exactly when other is the case under test. The
        // check catches a variable stored in a neighbour's field.
        if (other.name != c.name) EXPECT_EQ(other.field(built.env), std::nullopt) << other.name;
      }
    }
    // The inner guard has ended, so the variable is unset again and a fresh build must not
    // remember it. The accessor's reference points into a temporary configuration, which lives
    // just long enough for the comparison in this statement.
    EXPECT_EQ(c.field(build_ok(cli_with_path(tmp.path())).env), std::nullopt);
  }
}

TEST(ScanConfig, IdentityFromTheCommandLineElseTheEnvironment) {
  TempDir tmp;
  struct Case {
    std::optional<std::string> cli;
    std::optional<std::string> env;
    std::optional<std::string> want;
  };
  // An empty string counts as absent on both sides. An empty option therefore falls through to
  // "env-id" instead of blanking it, and an empty variable gives no identity at all, not an empty
  // one.
  const Case cases[] = {
      {std::nullopt, "env-id", "env-id"},
      {"cli-id", "env-id", "cli-id"},
      {"", "env-id", "env-id"},
      {std::nullopt, "", std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedEnv assist("CLOUD_ASSIST", c.env);
    Cli cli = cli_with_path(tmp.path());
    cli.cloud_assist = c.cli;
    EXPECT_EQ(build_ok(cli).cloud_token, c.want)
        << c.cli.value_or("(none)") << " / " << c.env.value_or("(unset)");
  }
}

// The error has two layers: message() names the option at fault, and full() appends the cause
// after a colon. The cause is the same for all five options, so the first part is what tells the
// user which one to correct.
TEST(ScanConfig, BadSizeStringsNameTheirOption) {
  struct Case {
    std::string Cli::*field;
    std::string message;
  };
  const std::vector<Case> cases = {
      {&Cli::max_size, "Invalid max size format"},
      {&Cli::memory, "Invalid memory limit format"},
      {&Cli::cloudscan_size, "Invalid cloudscan-size format"},
      {&Cli::cloudscan_max_elf_size, "Invalid cloudscan-max-elf-size format"},
      {&Cli::max_decompress_size, "Invalid max-decompress-size format"},
  };
  for (const Case& tc : cases) {
    // A target has to be given, because a missing one is reported before any size is looked at and
    // would hide the error under test.
    Cli cli = cli_with_path("/tmp");
    cli.*tc.field = "2X";
    auto r = scan_config::from_cli(cli);
    ASSERT_FALSE(r.has_value()) << tc.message;
    EXPECT_EQ(r.error().message(), tc.message);
    EXPECT_EQ(r.error().full(), tc.message + ": Invalid number in size string");
  }
}

// All three sizes are bad, but one error comes back, the one for max_size. An empty string also
// has its own cause text, distinct from the "Invalid number" given for "2X".
TEST(ScanConfig, FirstBadSizeInOrderIsReported) {
  Cli cli = cli_with_path("/tmp");
  cli.max_size = "";
  cli.memory = "x";
  cli.cloudscan_size = "y";
  auto r = scan_config::from_cli(cli);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().full(), "Invalid max size format: Empty size string");
}

// Neither path, file nor listing is set and the size is malformed too; the builder stops at the
// target, so the size error never shows.
TEST(ScanConfig, TargetErrorsComeBeforeSizeErrors) {
  Cli cli;
  cli.max_size = "2X";
  auto r = scan_config::from_cli(cli);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "No scan target specified. Use --path, --file, or --listing");
}

TEST(ScanConfig, IoPacingWordFallsBackToAutoWithAWarning) {
  // The word is trimmed and compared without regard to case, so "  off\t" is accepted. An unknown
  // or empty word still yields a usable configuration in Auto mode, with a warning as the only
  // sign.
  const std::vector<std::tuple<std::string, io_pacer::IoPacingMode, bool>> cases = {
      {"OFF", io_pacer::IoPacingMode::Off, false},
      {"  off\t", io_pacer::IoPacingMode::Off, false},
      {"Auto", io_pacer::IoPacingMode::Auto, false},
      {"slow", io_pacer::IoPacingMode::Auto, true},
      {"", io_pacer::IoPacingMode::Auto, true},
  };
  for (const auto& [word, mode, warns] : cases) {
    Cli cli = cli_with_path("/tmp");
    cli.io_pacing = word;
    // The collector has to exist before the build, since the warning is logged while from_cli
    // runs.
    Logged log;
    const ScanConfig c = build_ok(cli);
    EXPECT_EQ(c.io_pacing, mode) << word;
    EXPECT_EQ(log.has(" WARN tarnwick::scanner::config: --io-pacing=\"" + word +
                      "\" is not a valid mode (auto|off); using auto"),
              warns)
        << word;
  }
}

TEST(ScanConfig, RescanTypeFallsBackSilently) {
  // Unlike the pacing word, this text is not trimmed: "None" matches despite its capital, but "
  // ALL" with its leading space falls back to Suspicious. "1" is accepted as another spelling of
  // All.
  const std::vector<std::pair<std::string, rapidscan::RescanMode>> cases = {
      {"all", rapidscan::RescanMode::All},   {"1", rapidscan::RescanMode::All},
      {"None", rapidscan::RescanMode::None}, {"bogus", rapidscan::RescanMode::Suspicious},
      {" ALL", rapidscan::RescanMode::Suspicious},
  };
  for (const auto& [text, mode] : cases) {
    Cli cli = cli_with_path("/tmp");
    cli.rapid_account_scan_type = text;
    Logged log;
    EXPECT_EQ(build_ok(cli).rescan_mode, mode) << text;
    EXPECT_FALSE(log.has("WARN")) << text;
  }
}

// Finite values are clamped to the range 10 to 100, so 5 becomes 10 and 150 becomes 100. Values
// that are not finite take the default 85 instead of the nearest bound: positive infinity gives
// 85, not 100.
TEST(ScanConfig, IoPacingThresholdIsSanitised) {
  const std::vector<std::pair<double, double>> cases = {
      {5, 10},
      {150, 100},
      {42, 42},
      {std::numeric_limits<double>::quiet_NaN(), 85},
      {std::numeric_limits<double>::infinity(), 85},
      {-std::numeric_limits<double>::infinity(), 85},
  };
  for (const auto& [given, expected] : cases) {
    Cli cli = cli_with_path("/tmp");
    cli.io_pacing_threshold = given;
    EXPECT_EQ(build_ok(cli).io_pacing_threshold, expected) << given;
  }
}

// The flags are switched on from weakest to strongest and none is cleared, so every step after the
// first also proves that the new flag beats those already set: Malicious over Suspicious over
// Ignore.
TEST(ScanConfig, ElfHeuristicsPrecedence) {
  Cli cli = cli_with_path("/tmp");
  EXPECT_EQ(build_ok(cli).elf_heuristics, ElfHeuristics::Off);
  cli.use_heuristics_ignore = true;
  EXPECT_EQ(build_ok(cli).elf_heuristics, ElfHeuristics::Ignore);
  cli.use_heuristics_suspicious = true;
  EXPECT_EQ(build_ok(cli).elf_heuristics, ElfHeuristics::Suspicious);
  cli.use_heuristics = true;
  EXPECT_EQ(build_ok(cli).elf_heuristics, ElfHeuristics::Malicious);
}

// use_filters implies smart, and the last block shows that the reverse does not hold. skip_die is
// the negation of its option, and detached_mode follows from a detached id being present.
TEST(ScanConfig, DerivedSwitches) {
  Cli cli = cli_with_path("/tmp");
  ScanConfig c = build_ok(cli);
  EXPECT_FALSE(c.smart);
  EXPECT_TRUE(c.skip_die);
  EXPECT_FALSE(c.detached_mode);

  cli.use_filters = true;
  cli.do_not_skip_die = true;
  cli.detached = "id-1";
  c = build_ok(cli);
  EXPECT_TRUE(c.smart);
  EXPECT_TRUE(c.use_filters);
  EXPECT_FALSE(c.skip_die);
  EXPECT_TRUE(c.detached_mode);
  EXPECT_EQ(c.detached, "id-1");

  // Starting from a fresh Cli matters: use_filters left over from the block above would set smart
  // by itself.
  cli = cli_with_path("/tmp");
  cli.smart = true;
  c = build_ok(cli);
  EXPECT_TRUE(c.smart);
  EXPECT_FALSE(c.use_filters);
}

TEST(ScanConfig, CommaLists) {
  Cli cli = cli_with_path("/tmp");
  ScanConfig c = build_ok(cli);
  // The two lists express "not given" differently: scan_extensions is an absent optional, while
  // skip_extensions is just an empty list.
  EXPECT_FALSE(c.scan_extensions);
  EXPECT_TRUE(c.skip_extensions.empty());

  cli.scan_extensions = " PHP, js,,HTML ";
  // Trimming and lowercasing go beyond ASCII here: the no-break space is removed and the capital
  // umlaut becomes lower case.
  cli.skip_extensions = "JPG ,\u00A0Ärger";
  cli.ignore_filenames = " A.txt ,b";
  cli.only_filepaths = ",/Check/*.php,";
  c = build_ok(cli);
  ASSERT_TRUE(c.scan_extensions);
  EXPECT_THAT(*c.scan_extensions, ElementsAre("php", "js", "html"));
  EXPECT_THAT(c.skip_extensions, ElementsAre("jpg", "ärger"));
  EXPECT_THAT(c.ignore_filenames, ElementsAre("A.txt", "b"));
  EXPECT_THAT(c.only_filepaths, ElementsAre("/Check/*.php"));
}

// The signatures path serves as a fallback for avdb. It is still set when the second build runs,
// so that build proves precedence and not merely copying.
TEST(ScanConfig, AvdbWinsOverSignatures) {
  Cli cli = cli_with_path("/tmp");
  cli.signatures = "/s.db";
  EXPECT_EQ(build_ok(cli).avdb, "/s.db");
  cli.avdb = "/a.db";
  EXPECT_EQ(build_ok(cli).avdb, "/a.db");
}

TEST(ScanConfig, CopiedSettings) {
  Cli cli = cli_with_path("/tmp");
  cli.cloud_assist = "token-1";
  cli.hyperscan_db = "/hs";
  cli.cloudscan_timeout = 9;
  cli.jobs = 3;
  cli.batch_size = 7;
  cli.mode = 1;
  cli.json_report = "/r.json";
  cli.rapid_account_scan = "/rs";
  cli.rapid_scan_rescan_frequency = 4;
  const ScanConfig c = build_ok(cli);
  EXPECT_EQ(c.cloud_token, "token-1");
  EXPECT_EQ(c.hyperscan_db, "/hs");
  EXPECT_EQ(c.cloudscan_timeout, 9u);
  EXPECT_EQ(c.jobs, 3u);
  EXPECT_EQ(c.batch_size, 7u);
  EXPECT_EQ(c.mode, 1);
  EXPECT_EQ(c.json_report, "/r.json");
  EXPECT_EQ(c.rapid_account_scan, "/rs");
  EXPECT_EQ(c.rapid_scan_rescan_frequency, 4u);
  // Naming a database path does not by itself turn use_hyperscan on.
  EXPECT_FALSE(c.use_hyperscan);
  EXPECT_FALSE(c.lazy_engines);
  EXPECT_FALSE(c.listing);
}

TEST(ScanConfig, EncodeB64OnlyFromTheTargetBuilders) {
  TempDir tmp;
  Cli cli = cli_with_path(tmp.path());
  cli.encode_b64_filenames = true;
  EXPECT_TRUE(build_ok(cli).encode_b64_filenames);
  // The path argument replaces the one in the Cli as both target and sole root. The same Cli has
  // encode_b64_filenames set, and this builder leaves it off where from_cli carries it over.
  auto core = scan_config::from_cli_with_path(cli, "/x");
  ASSERT_TRUE(core);
  EXPECT_FALSE(core->encode_b64_filenames);
  EXPECT_EQ(core->target_path, "/x");
  EXPECT_THAT(core->scan_roots, ElementsAre("/x"));
}

// Path and listing are both given, and the listing wins: the temp directory appears neither as
// target nor as root, and "/" takes its place.
TEST(ScanConfig, ListingTakesPrecedenceAndScansFromRoot) {
  TempDir tmp;
  Cli cli = cli_with_path(tmp.path());
  cli.listing = tmp.file("list.txt", "/a\n");
  cli.encode_b64_filenames = true;
  const ScanConfig c = build_ok(cli);
  EXPECT_EQ(c.listing, cli.listing);
  EXPECT_EQ(c.target_path, "/");
  EXPECT_THAT(c.scan_roots, ElementsAre("/"));
  EXPECT_TRUE(c.encode_b64_filenames);
}

// A bad listing is a hard error with no fallback, in contrast to a missing scan path, which only
// warns. A directory and a missing file get different messages, so the user can tell a wrong kind
// of path from a typing error.
TEST(ScanConfig, ListingMustBeAnExistingFile) {
  TempDir tmp;
  Cli cli;
  cli.listing = tmp.path();
  auto dir = scan_config::from_cli(cli);
  ASSERT_FALSE(dir.has_value());
  EXPECT_EQ(dir.error().message(), "Listing path is not a file: \"" + tmp.path().string() + "\"");

  cli.listing = tmp.path() / "missing";
  auto missing = scan_config::from_cli(cli);
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().message(),
            "Listing file does not exist: \"" + (tmp.path() / "missing").string() + "\"");
}

TEST(ScanConfig, PlainPaths) {
  TempDir tmp;
  {
    Logged log;
    const ScanConfig c = build_ok(cli_with_path(tmp.path()));
    EXPECT_THAT(c.scan_roots, ElementsAre(tmp.path()));
    EXPECT_FALSE(log.has("Expanded glob path"));
    EXPECT_FALSE(log.has("WARN"));
  }
  {
    // A file is a plain target too; it is not required to be a directory.
    const auto file = tmp.file("one.php");
    Cli cli;
    cli.file = file;
    EXPECT_THAT(build_ok(cli).scan_roots, ElementsAre(file));
  }
  {
    // A missing path does not fail the build. It stays as target and as root, and the warning is
    // what tells the user that nothing was found there.
    Logged log;
    const fs::path missing = tmp.path() / "missing";
    const ScanConfig c = build_ok(cli_with_path(missing));
    EXPECT_THAT(c.scan_roots, ElementsAre(missing));
    EXPECT_EQ(c.target_path, missing);
    EXPECT_TRUE(log.has(" WARN tarnwick::scanner::config: Scan path does not exist or pattern "
                        "matched no directories: \"" + missing.string() + "\""));
    EXPECT_FALSE(log.has("Expanded glob path"));
  }
}

TEST(ScanConfig, GlobExpandsIntoSortedDirectoriesWithLogLines) {
  TempDir tmp;
  // b is created before a, so the expected order a, b comes from sorting and not from creation. Of
  // the four directories under the temp root, c has no www and the www in d is a file, which
  // leaves two matches.
  const auto b = tmp.dir("b/www");
  const auto a = tmp.dir("a/www");
  tmp.dir("c/public");
  tmp.file("d/www", "a file, not a directory");
  const fs::path pattern = tmp.path() / "*/www";
  Logged log;
  const ScanConfig c = build_ok(cli_with_path(pattern));
  EXPECT_THAT(c.scan_roots, ElementsAre(a, b));
  // The target keeps the pattern as typed; the expansion shows up in scan_roots alone.
  EXPECT_EQ(c.target_path, pattern);
  EXPECT_TRUE(log.has(" INFO tarnwick::scanner::config: Expanded glob path \"" + pattern.string() +
                      "\" to 2 directories"));
  EXPECT_TRUE(log.has("DEBUG tarnwick::scanner::config:   scan root: \"" + a.string() + "\""));
  EXPECT_TRUE(log.has("DEBUG tarnwick::scanner::config:   scan root: \"" + b.string() + "\""));
}

// The pattern does match x.php, but only directories count as matches. The outcome is the same as
// for a missing path: a warning, and the unexpanded pattern as the single root.
TEST(ScanConfig, GlobMatchingOnlyFilesKeepsThePatternAsRoot) {
  TempDir tmp;
  tmp.file("x.php");
  const fs::path pattern = tmp.path() / "*.php";
  Logged log;
  const ScanConfig c = build_ok(cli_with_path(pattern));
  EXPECT_THAT(c.scan_roots, ElementsAre(pattern));
  EXPECT_TRUE(log.has("pattern matched no directories"));
}

// The bracket is never closed. Bad syntax stops the build, whereas a well-formed pattern that
// finds nothing only warns.
TEST(ScanConfig, MalformedGlobIsAnError) {
  TempDir tmp;
  const fs::path pattern = tmp.path() / "[ab/www";
  auto r = scan_config::from_cli(cli_with_path(pattern));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "Invalid glob pattern: \"" + pattern.string() + "\"");
  EXPECT_THAT(r.error().full(), HasSubstr(": Pattern syntax error near position "));
}

TEST(ResolveScanPaths, TrailingEndingsGiveTheSameRoots) {
  TempDir tmp;
  const auto a = tmp.dir("a/www");
  tmp.dir("a/www/inner");
  const auto b = tmp.dir("b/www");
  for (const std::string suffix : {"*/www", "*/www/", "*/www/*", "*/www/*/"}) {
    auto roots = resolve_scan_paths(tmp.path() / suffix);
    ASSERT_TRUE(roots) << suffix;
    EXPECT_THAT(*roots, ElementsAre(a, b)) << suffix;
  }
  // A directory followed by "/*" is that directory alone.
  auto self = resolve_scan_paths(tmp.path() / "a" / "*");
  ASSERT_TRUE(self);
  EXPECT_THAT(*self, ElementsAre(tmp.path() / "a"));
}

TEST(ResolveScanPaths, SymbolicLinksResolveAndDuplicatesCollapse) {
  TempDir tmp;
  const auto elsewhere = tmp.dir("elsewhere/site");
  const auto sub = tmp.dir("elsewhere/site/sub");
  const auto real = tmp.dir("home/a/www");
  tmp.dir("home/b");
  fs::create_directory_symlink(elsewhere, tmp.path() / "home/b/www");
  // home/c is itself a link to a/www, and there is no www inside that, so the pattern finds
  // nothing through it. The three matches are a/www, b/www and c2/www; the first and last resolve
  // to the same directory, which leaves two roots.
  fs::create_directory_symlink(real, tmp.path() / "home/c");  // a second way to a/www
  tmp.dir("home/c2");
  fs::create_directory_symlink(real, tmp.path() / "home/c2/www");

  auto roots = resolve_scan_paths(tmp.path() / "home/*/www");
  ASSERT_TRUE(roots);
  EXPECT_THAT(*roots, ElementsAre(elsewhere, real));

  // A trailing "/*" brings in the matches' subdirectories too; the one here
  // lies inside a match once resolved, so it is dropped as nested.
  auto with_star = resolve_scan_paths(tmp.path() / "home/*/www/*");
  ASSERT_TRUE(with_star);
  EXPECT_THAT(*with_star, ElementsAre(elsewhere, real));

  // A subdirectory that links outside every match becomes a root itself.
  fs::create_directory_symlink(sub, real / "linked");
  auto outside = resolve_scan_paths(tmp.path() / "home/a/www/*");
  ASSERT_TRUE(outside);
  // The link resolves to elsewhere/site/sub. Its parent is not matched by this pattern, so nothing
  // encloses sub and it stays. The order follows the resolved paths, "elsewhere" before "home",
  // not the place of the link.
  EXPECT_THAT(*outside, ElementsAre(sub, real));
}

// Nesting has to be judged by whole path components. The text of "a-b" and "ab" begins with "a",
// yet neither lies inside it, and a plain string prefix test would lose both.
TEST(ResolveScanPaths, NestedDirectoriesAreDroppedButSiblingPrefixesKept) {
  TempDir tmp;
  const auto a = tmp.dir("a");
  tmp.dir("a/x");
  const auto ab = tmp.dir("a-b");
  const auto ac = tmp.dir("ab");
  auto roots = resolve_scan_paths(tmp.path() / "a*");
  ASSERT_TRUE(roots);
  EXPECT_THAT(*roots, ElementsAre(a, ab, ac));
}

TEST(ResidentConfig, LazyEnginesFollowTheRoutingScope) {
  TempDir tmp;
  // The variable overrides the flags file, so it must be unset for the file to decide.
  ScopedEnv routing_env("TARNWICK_RESIDENT_CIS", std::nullopt);
  const auto flags = tmp.file("flags.json", "");
  test_support::ScopedFlagsPath flags_file(flags);
  // Only the scope "both" makes the engines lazy. The scope "upload", the flag without parameters
  // and the flag being absent all leave them eager.
  const std::vector<std::pair<std::string, bool>> cases = {
      {R"({"flags":["resident_cis_routing"],"params":{"resident_cis_routing":["both"]}})", true},
      {R"({"flags":["resident_cis_routing"],"params":{"resident_cis_routing":["upload"]}})",
       false},
      {R"({"flags":["resident_cis_routing"]})", false},
      {R"({"flags":[]})", false},
  };
  int generation = 0;
  for (const auto& [json, lazy] : cases) {
    tmp.file("flags.json", json);
    // The flag cache reloads on a new modification time; make each one distinct.
    fs::last_write_time(flags, fs::file_time_type::clock::now() + std::chrono::seconds(++generation));
    // The resident builder disregards this path and the encoding option: the target is "/", and
    // detached_mode is on although no detached id was given.
    Cli cli = cli_with_path("/ignored");
    cli.encode_b64_filenames = true;
    auto c = scan_config::from_cli_for_resident(cli);
    ASSERT_TRUE(c) << c.error().full();
    EXPECT_EQ(c->lazy_engines, lazy) << json;
    EXPECT_TRUE(c->detached_mode);
    EXPECT_FALSE(c->encode_b64_filenames);
    EXPECT_EQ(c->target_path, "/");
    EXPECT_THAT(c->scan_roots, ElementsAre("/"));
  }
}

TEST(ResidentConfig, EnvironmentRoutingOverridesTheFlag) {
  TempDir tmp;
  test_support::ScopedFlagsPath flags_file(tmp.path() / "none.json");
  // The flags path names a file that was never created, so the variable is the only source. Its
  // value is trimmed and compared without regard to case.
  ScopedEnv routing_env("TARNWICK_RESIDENT_CIS", " Both ");
  // An empty Cli is accepted here, while from_cli rejects one for lack of a target.
  auto c = scan_config::from_cli_for_resident(Cli{});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->lazy_engines, true);
}

TEST(ScanConfig, WithShmProgressReplacesTheHandle) {
  auto first = std::make_shared<GuardedShmProgress>();
  auto second = std::make_shared<GuardedShmProgress>();
  ScanConfig c = ScanConfig::with_shm_progress(ScanConfig{}, first);
  EXPECT_EQ(c.shm_progress, first);
  c = ScanConfig::with_shm_progress(std::move(c), second);
  EXPECT_EQ(c.shm_progress, second);
  // One owner remains, the local variable, so replacing the handle released the configuration's
  // share of the old one instead of leaving a copy behind.
  EXPECT_EQ(first.use_count(), 1);
}

}  // namespace
}  // namespace tarnwick::scanner::config
