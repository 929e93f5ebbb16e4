/*
 * Checks the command-line parser inside the test process, from argument lists to the fields they
 * fill or the text they print. A parse gives either a Cli or a ParseExit with a status and the
 * text for each output stream; help and version take that second way too, with status 0. The
 * helper parse runs the parser in a controlled environment, and parse_ok unwraps a result that
 * should succeed. Tables of cases then cover flags, values, refusals and the help listing.
 */
#include "main/cli.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "main/test_env.hpp"

namespace tarnwick {
namespace {

using ::testing::HasSubstr;
using tarnwick::testing::ScopedEnv;

// Parses with the two environment fallbacks cleared.
std::expected<Cli, ParseExit> parse(std::vector<std::string> args) {
  // Both scopes last until the function returns, so they cover the parse itself. Without them, a
  // CIS_URL set in the developer's shell would fill cloud_instant_scan and break the test of the
  // defaults.
  ScopedEnv cis("CIS_URL", std::nullopt);
  ScopedEnv only("CLOUD_ONLY_SCAN_URL", std::nullopt);
  // The parser expects the program name first, as in argv, so the callers can leave it out.
  args.insert(args.begin(), "tarnwick");
  return parse_command_line(args);
}

// Unwraps a parse that should succeed. On failure it records the error text and returns a default
// Cli, so the caller's checks still run, though against defaults.
Cli parse_ok(std::vector<std::string> args) {
  auto r = parse(args);
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().err);
  return r ? *r : Cli{};
}

// Long option names as the help lists them, in order.
std::vector<std::string> help_long_names(const std::string& help) {
  std::vector<std::string> names;
  std::istringstream in(help);
  std::string line;
  while (std::getline(in, line)) {
    // An empty line gives npos here, which is not 2, so the test below skips it before line[2] is
    // read.
    const size_t start = line.find_first_not_of(' ');
    if (start != 2 || line[2] != '-') continue;  // option lines are indented by two
    // Takes the word that starts at column 2, so "  --batch-size BATCH_SIZE=100" gives
    // "--batch-size". If no space follows, the count becomes huge and substr stops at the end of
    // the line.
    std::string first = line.substr(2, line.find(' ', 2) - 2);
    const size_t comma = first.find(',');
    // A word with a short name, such as "-p,--path", is cut after the comma and gives "--path";
    // one without a comma is kept whole.
    names.push_back(comma == std::string::npos ? first : first.substr(comma + 1));
  }
  return names;
}

TEST(CommandLine, EmptyCommandLineGivesEveryDefault) {
  const Cli c = parse_ok({});
  // These fields must tell "not given" apart from any value, so the default is that they are
  // unset. One set field is enough to fail its line.
  EXPECT_FALSE(c.path || c.file || c.listing || c.json_report || c.csv_report || c.content_views);
  EXPECT_FALSE(c.avdb || c.signatures || c.hyperscan_db || c.cloud_assist || c.debug_ca);
  EXPECT_FALSE(c.cloudscan_timeout || c.cloud_instant_scan || c.cloud_only_scan_url);
  EXPECT_FALSE(c.rapid_account_scan || c.rapid_scan_rescan_frequency || c.detached || c.jobs);
  EXPECT_FALSE(c.scan_extensions || c.skip_extensions || c.ignore_filenames || c.only_filepaths);
  EXPECT_FALSE(c.progress_file || c.shared_mem_progress);
  EXPECT_EQ(c.mode, 2);
  EXPECT_EQ(c.memory, "1G");
  // Sizes stay as the text that was given, with or without a unit. The parser does not turn them
  // into numbers, so a default is compared as a string.
  EXPECT_EQ(c.max_size, "1048576");
  EXPECT_EQ(c.cloudscan_size, "650K");
  EXPECT_EQ(c.cloudscan_max_elf_size, "100M");
  EXPECT_EQ(c.max_decompress_size, "100M");
  EXPECT_EQ(c.io_pacing, "auto");
  EXPECT_EQ(c.io_pacing_threshold, 85.0);
  EXPECT_EQ(c.archive_max_size, "20M");
  EXPECT_EQ(c.max_num_files_in_archive, 100u);
  EXPECT_EQ(c.archive_max_folders_count, 1000u);
  EXPECT_EQ(c.rapid_account_scan_type, "SUSPICIOUS");
  EXPECT_EQ(c.resident_dir, "/var/corvane/quellor/resident");
  EXPECT_EQ(c.resident_stay_alive, 300u);
  EXPECT_EQ(c.resident_max_files, 500u);
  EXPECT_EQ(c.resident_sensor_socket, "/var/run/wardhold/generic_sensor.sock.2");
  EXPECT_EQ(c.batch_size, 100u);
  EXPECT_EQ(c.format, "text");
}

// Every flag sets its own field and no other.
TEST(CommandLine, EachFlagSetsItsField) {
  // Pairs each spelling with a pointer to the member it should set. Short and long forms of one
  // flag point to the same member. A new flag needs a line here to be covered.
  const std::vector<std::pair<std::string, bool Cli::*>> flags = {
      {"--fast", &Cli::fast},
      {"--all", &Cli::all},
      {"--smart", &Cli::smart},
      {"--do-not-skip-die", &Cli::do_not_skip_die},
      {"--deobfuscate", &Cli::deobfuscate},
      {"--with-suspicious", &Cli::with_suspicious},
      {"--use-filters", &Cli::use_filters},
      {"--use-heuristics", &Cli::use_heuristics},
      {"--use-heuristics-suspicious", &Cli::use_heuristics_suspicious},
      {"--use-heuristics-ignore", &Cli::use_heuristics_ignore},
      {"--detect-admin-tools", &Cli::detect_admin_tools},
      {"--skip-corvane-storage", &Cli::skip_corvane_storage},
      {"--skip-system-owner", &Cli::skip_system_owner},
      {"--ignore-quarantine", &Cli::ignore_quarantine},
      {"--use-template-in-path", &Cli::use_template_in_path},
      {"--no-html", &Cli::no_html},
      {"--json-stdout", &Cli::json_stdout},
      {"--extended-report", &Cli::extended_report},
      {"--disable-inline-verify", &Cli::disable_inline_verify},
      {"--disable-prefilter", &Cli::disable_prefilter},
      {"--scan-archive", &Cli::scan_archive},
      {"--resident", &Cli::resident},
      {"--resident-report-detections", &Cli::resident_report_detections},
      {"--cloud-only-daemon", &Cli::cloud_only_daemon},
      {"--encode-b64-filenames", &Cli::encode_b64_filenames},
      {"--parallel", &Cli::parallel},
      {"--follow-symlinks", &Cli::follow_symlinks},
      {"--create-shared-mem", &Cli::create_shared_mem},
      {"--quiet", &Cli::quiet},
      {"--verbose", &Cli::verbose},
      {"-f", &Cli::fast},
      {"-a", &Cli::all},
      {"-b", &Cli::smart},
      {"-y", &Cli::deobfuscate},
      {"-q", &Cli::quiet},
      {"-v", &Cli::verbose},
  };
  for (const auto& [arg, field] : flags) {
    const Cli c = parse_ok({arg});
    for (const auto& [other_arg, other] : flags) {
      // Every flag in the table is checked against each single argument, comparing members and not
      // names. With "-f", the entries for both "-f" and "--fast" must be true and the rest false,
      // which catches a flag wired to the wrong field and one that starts out true.
      EXPECT_EQ(c.*other, other == field) << arg << " vs " << other_arg;
    }
  }
}

TEST(CommandLine, ValueOptionsReachTheirFields) {
  struct Case {
    std::vector<std::string> args;
    // A predicate for each case allows checks that plain equality cannot make: NaN is not equal to
    // itself and needs isnan, and "-c" must also leave signatures unset. Comparing an unset
    // optional with a value is simply false, so a lost value fails without throwing.
    std::function<bool(const Cli&)> holds;
  };
  // Several inputs sit at the edges of what is accepted. A leading plus is allowed, so "+8" gives
  // 8. "-.5" and "-2147483648" start with a dash but are still taken as values, not as options.
  // Ranges are tried at both ends, such as 1 and 3600 for the cloud scan timeout. " PHP, js" keeps
  // its space and capitals, so splitting and tidying the list is not the parser's work.
  const std::vector<Case> cases = {
      {{"-p", "/srv"}, [](const Cli& c) { return c.path == "/srv"; }},
      {{"-j", "x.php"}, [](const Cli& c) { return c.file == "x.php"; }},
      {{"--listing", "l"}, [](const Cli& c) { return c.listing == "l"; }},
      {{"-x", "0"}, [](const Cli& c) { return c.mode == 0; }},
      {{"--mode=+1"}, [](const Cli& c) { return c.mode == 1; }},
      {{"-m", "512M"}, [](const Cli& c) { return c.memory == "512M"; }},
      {{"-s", "2M"}, [](const Cli& c) { return c.max_size == "2M"; }},
      {{"-o", "r.json"}, [](const Cli& c) { return c.json_report == "r.json"; }},
      {{"--json_report", "r.json"}, [](const Cli& c) { return c.json_report == "r.json"; }},
      {{"--csv_report", "r.csv"}, [](const Cli& c) { return c.csv_report == "r.csv"; }},
      {{"--content-views", "f"}, [](const Cli& c) { return c.content_views == "f"; }},
      {{"-c", "db"}, [](const Cli& c) { return c.avdb == "db" && !c.signatures; }},
      {{"--signatures", "s"}, [](const Cli& c) { return c.signatures == "s" && !c.avdb; }},
      {{"--hs", "h"}, [](const Cli& c) { return c.hyperscan_db == "h"; }},
      {{"--cloud-assist", "AUTO"}, [](const Cli& c) { return c.cloud_assist == "AUTO"; }},
      {{"--debug-ca", "u"}, [](const Cli& c) { return c.debug_ca == "u"; }},
      {{"--cloudscan-size", "1M"}, [](const Cli& c) { return c.cloudscan_size == "1M"; }},
      {{"--cloudscan-max-elf-size", "9M"},
       [](const Cli& c) { return c.cloudscan_max_elf_size == "9M"; }},
      {{"--cloudscan-timeout", "1"}, [](const Cli& c) { return c.cloudscan_timeout == 1u; }},
      {{"--cloudscan-timeout", "3600"}, [](const Cli& c) { return c.cloudscan_timeout == 3600u; }},
      {{"--max-decompress-size", "5M"},
       [](const Cli& c) { return c.max_decompress_size == "5M"; }},
      {{"--io-pacing", "off"}, [](const Cli& c) { return c.io_pacing == "off"; }},
      {{"--io-pacing-threshold", "1e1"}, [](const Cli& c) { return c.io_pacing_threshold == 10; }},
      {{"--io-pacing-threshold", "-.5"},
       [](const Cli& c) { return c.io_pacing_threshold == -0.5; }},
      {{"--io-pacing-threshold", "NaN"},
       [](const Cli& c) { return std::isnan(c.io_pacing_threshold); }},
      {{"--io-pacing-threshold", "-infinity"},
       [](const Cli& c) { return std::isinf(c.io_pacing_threshold) && c.io_pacing_threshold < 0; }},
      {{"--archive-max-size", "1M"}, [](const Cli& c) { return c.archive_max_size == "1M"; }},
      {{"--max-num-files-in-archive", "7"},
       [](const Cli& c) { return c.max_num_files_in_archive == 7u; }},
      {{"--archive-max-folders-count", "+8"},
       [](const Cli& c) { return c.archive_max_folders_count == 8u; }},
      {{"--rapid-account-scan", "d"}, [](const Cli& c) { return c.rapid_account_scan == "d"; }},
      {{"--rapid-account-scan-type", "all"},
       [](const Cli& c) { return c.rapid_account_scan_type == "all"; }},
      {{"--rapid-scan-rescan-frequency", "0"},
       [](const Cli& c) { return c.rapid_scan_rescan_frequency == 0u; }},
      {{"--rapid-scan-rescan-frequency", "4294967295"},
       [](const Cli& c) { return c.rapid_scan_rescan_frequency == 4294967295u; }},
      {{"--detached", "scan-1"}, [](const Cli& c) { return c.detached == "scan-1"; }},
      {{"--resident-dir", "/r"}, [](const Cli& c) { return c.resident_dir == "/r"; }},
      {{"--resident-stay-alive", "0"}, [](const Cli& c) { return c.resident_stay_alive == 0u; }},
      {{"--resident-max-files", "3"}, [](const Cli& c) { return c.resident_max_files == 3u; }},
      {{"--resident-sensor-socket", "/s"},
       [](const Cli& c) { return c.resident_sensor_socket == "/s"; }},
      {{"--batch-size", "+7"}, [](const Cli& c) { return c.batch_size == 7u; }},
      {{"-J", "4"}, [](const Cli& c) { return c.jobs == 4u; }},
      {{"--scan", " PHP, js"}, [](const Cli& c) { return c.scan_extensions == " PHP, js"; }},
      {{"--skip", "jpg"}, [](const Cli& c) { return c.skip_extensions == "jpg"; }},
      {{"--ignore-filenames", "*.x"}, [](const Cli& c) { return c.ignore_filenames == "*.x"; }},
      {{"--only-filepaths", "/a/*"}, [](const Cli& c) { return c.only_filepaths == "/a/*"; }},
      {{"--progress", "p"}, [](const Cli& c) { return c.progress_file == "p"; }},
      {{"--shared-mem-progress=-5"}, [](const Cli& c) { return c.shared_mem_progress == -5; }},
      {{"--shared-mem-progress", "-2147483648"},
       [](const Cli& c) { return c.shared_mem_progress == INT32_MIN; }},
      {{"--format", "json"}, [](const Cli& c) { return c.format == "json"; }},
  };
  for (const Case& tc : cases) {
    const Cli c = parse_ok(tc.args);
    // The arguments are printed because a failed predicate says nothing about which case it was.
    EXPECT_TRUE(tc.holds(c)) << ::testing::PrintToString(tc.args);
  }
}

TEST(CommandLine, HiddenAliasesParseToTheirFields) {
  // These spellings work but are kept out of the help, which the help listing test checks.
  // Removing one would break command lines that use it without any change in the help.
  EXPECT_EQ(parse_ok({"--max-size-scan-bytes", "2M"}).max_size, "2M");
  EXPECT_TRUE(parse_ok({"--encode-b64-fn"}).encode_b64_filenames);
  EXPECT_TRUE(parse_ok({"--follow-symlink"}).follow_symlinks);
  EXPECT_TRUE(parse_ok({"--quite"}).quiet);
}

TEST(CommandLine, PathsAreTakenByteForByte) {
  // The bytes FF and FE cannot occur in UTF-8, yet file names on Linux may hold them, so paths
  // must not be checked or converted. Text options are stricter: "--detached" with FF is refused
  // in the next test.
  const Cli c = parse_ok({"--path", "/srv/\xff\xfe name"});
  EXPECT_EQ(c.path->native(), "/srv/\xff\xfe name");
}

TEST(CommandLine, UsageErrorsExitTwoWithAMessageAndUsage) {
  // Many cases lie one step outside a limit: 3601 for a maximum of 3600, 1025 for 1024, 2147483648
  // for a signed 32-bit value and 18446744073709551616, which is 2 to the power 64. A minus sign
  // is treated in two ways: "--mode=-1" is read as a number and fails the range, while
  // "--batch-size=-1" and "--jobs -1" fail at the sign as an invalid digit.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--path", "a", "--file", "b"}, "excludes"},
      {{"--listing", "l", "--path", "p"}, "excludes"},
      {{"--file", "f", "--listing", "l"}, "excludes"},
      {{"--mode", "3"}, "3 is not in 0..=2"},
      {{"--mode=-1"}, "-1 is not in 0..=2"},
      {{"--mode", "0x1"}, "invalid digit found in string"},
      {{"--json-report", "x"}, "--json-report"},
      {{"--csv-report", "x"}, "--csv-report"},
      {{"--batch-size", "0"}, "value must be greater than 0"},
      {{"--batch-size=-1"}, "invalid digit found in string"},
      {{"--batch-size", "18446744073709551616"}, "number too large to fit in target type"},
      {{"--cloudscan-timeout", "0"}, "0 is not in 1..=3600"},
      {{"--cloudscan-timeout", "3601"}, "3601 is not in 1..=3600"},
      {{"--rapid-scan-rescan-frequency=-1"}, "-1 is not in 0..=4294967295"},
      {{"--shared-mem-progress", "2147483648"}, "is not in"},
      {{"--jobs", "-1"}, "invalid digit found in string"},
      {{"--jobs", "1025"}, "--jobs: invalid value '1025': 1025 is not in 0..=1024"},
      {{"--io-pacing-threshold", "abc"}, "invalid float literal"},
      {{"--io-pacing-threshold", "0x10"}, "invalid float literal"},
      {{"--path="}, "--path"},
      {{"--path", ""}, "--path"},
      {{"--fast=true"}, "--fast: a flag takes no value"},
      {{"--follow-symlink=1"}, "a flag takes no value"},
      {{"--detached", "\xff"}, "invalid UTF-8"},
      {{"--mode"}, "--mode"},
      {{"stray"}, "stray"},
  };
  for (const auto& [args, fragment] : cases) {
    auto r = parse(args);
    // Stops before error() is called, which is not allowed on a result that holds a value.
    ASSERT_FALSE(r.has_value()) << ::testing::PrintToString(args);
    EXPECT_EQ(r.error().status, 2) << ::testing::PrintToString(args);
    // Only a fragment is compared, so the wording around it may change without breaking the case.
    EXPECT_THAT(r.error().err, HasSubstr(fragment)) << ::testing::PrintToString(args);
    EXPECT_THAT(r.error().err, HasSubstr("Usage: tarnwick [OPTIONS]"));
    // Usage errors leave the standard output text empty, so a program reading results from there
    // does not get the usage message.
    EXPECT_TRUE(r.error().out.empty());
  }
}

// "--opt=" means what "--opt ''" means: the same value, or the same error.
TEST(CommandLine, EmptyAssignmentEqualsAnEmptyArgument) {
  // Mixes optional text, text with a default, a path and a number, since an empty value need not
  // be handled alike for each kind.
  const std::vector<std::string> options = {"--skip", "--scan", "--cloud-assist", "--format",
                                            "--json_report", "--jobs", "--memory"};
  for (const std::string& name : options) {
    // The "--path" that follows is part of the check: if the empty value were dropped, the option
    // would take "--path" as its value and "/srv" would be left over.
    auto glued = parse({name + "=", "--path", "/srv"});
    auto apart = parse({name, "", "--path", "/srv"});
    ASSERT_EQ(glued.has_value(), apart.has_value()) << name;
    if (glued) {
      EXPECT_EQ(glued->skip_extensions, apart->skip_extensions) << name;
      EXPECT_EQ(glued->scan_extensions, apart->scan_extensions) << name;
      EXPECT_EQ(glued->cloud_assist, apart->cloud_assist) << name;
      EXPECT_EQ(glued->format, apart->format) << name;
      EXPECT_EQ(glued->memory, apart->memory) << name;
      EXPECT_EQ(glued->path, std::optional<std::filesystem::path>("/srv")) << name;
    } else {
      // When an empty value is refused, both forms must be refused with exactly the same text.
      EXPECT_EQ(glued.error().err, apart.error().err) << name;
    }
  }
  // Given but empty is not the same as not given: the optional must hold an empty string, whereas
  // without the option it is unset.
  EXPECT_EQ(parse_ok({"--skip="}).skip_extensions, std::optional<std::string>(""));
}

TEST(CommandLine, MemoryGivenOnlyWhenTheOptionIs) {
  EXPECT_FALSE(parse_ok({}).memory_given);
  // "1G" is also the default, so the value alone cannot show whether the user asked for it. That
  // is why a separate field records it.
  EXPECT_TRUE(parse_ok({"--memory", "1G"}).memory_given);
  EXPECT_TRUE(parse_ok({"-m", "512M"}).memory_given);
}

TEST(CommandLine, HelpNamesNoTicketsAndNoMissingDocuments) {
  auto long_help = parse({"--help"});
  // A request for help does not give a Cli, so its text is found on the error side of the result.
  ASSERT_FALSE(long_help.has_value());
  EXPECT_THAT(long_help.error().out, ::testing::Not(HasSubstr("WRK-")));
  EXPECT_THAT(long_help.error().out, ::testing::Not(HasSubstr("docs/")));
}

TEST(CommandLine, FlagValueCheckStopsAtTheTerminator) {
  // After "--" nothing is an option: the stray word is the error, not a flag.
  auto r = parse({"--", "--fast=1"});
  ASSERT_FALSE(r.has_value());
  // With the terminator in front, "--fast=1" is an ordinary stray word, so the check for values
  // glued to flags must not look beyond it.
  EXPECT_THAT(r.error().err, ::testing::Not(HasSubstr("a flag takes no value")));
}

TEST(CommandLine, PositiveCountParser) {
  EXPECT_EQ(parse_positive_count("1"), 1u);
  EXPECT_EQ(parse_positive_count("+7"), 7u);
  // The largest 64-bit value must still fit; one more is refused as too large in the table below.
  EXPECT_EQ(parse_positive_count("18446744073709551615"), UINT64_MAX);
  // The order of the checks shows in the messages. "99999999999999999999x" is too large before its
  // last character is reached, yet the bad digit is what gets reported, so an overflow may be
  // announced only once all the characters have been looked at. A lone "+" is an invalid digit and
  // not an empty string, and "+0" is refused as zero after its sign is taken off.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"0", "value must be greater than 0"},
      {"+0", "value must be greater than 0"},
      {"", "cannot parse integer from empty string"},
      {"+", "invalid digit found in string"},
      {"-1", "invalid digit found in string"},
      {"1 ", "invalid digit found in string"},
      {"++1", "invalid digit found in string"},
      {"18446744073709551616", "number too large to fit in target type"},
      {"99999999999999999999x", "invalid digit found in string"},
  };
  for (const auto& [text, message] : refused) {
    auto r = parse_positive_count(text);
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error(), message) << text;
  }
}

TEST(CommandLine, EnvironmentFallbacksYieldToTheCommandLine) {
  {
    // This test calls parse_command_line directly, because the parse helper would clear the two
    // variables being set here.
    ScopedEnv cis("CIS_URL", "https://cis.env");
    ScopedEnv only("CLOUD_ONLY_SCAN_URL", "https://only.env");
    auto from_env = parse_command_line({"tarnwick"});
    ASSERT_TRUE(from_env);
    EXPECT_EQ(from_env->cloud_instant_scan, "https://cis.env");
    EXPECT_EQ(from_env->cloud_only_scan_url, "https://only.env");
    // The variables are still set for this second parse, so the values from the command line have
    // to win over them, not merely fill a gap.
    auto both = parse_command_line({"tarnwick", "--cloud-instant-scan", "https://cis.cli",
                                    "--cloud-only-scan-url", "https://only.cli"});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->cloud_instant_scan, "https://cis.cli");
    EXPECT_EQ(both->cloud_only_scan_url, "https://only.cli");
  }
  // With the variables cleared the field is unset again, so the first values above can have come
  // only from the environment.
  EXPECT_FALSE(parse_ok({}).cloud_instant_scan);
}

TEST(CommandLine, ScanTargetPrefersPathThenFile) {
  EXPECT_EQ(parse_ok({"--file", "x.php"}).scan_target(), "x.php");
  EXPECT_EQ(parse_ok({"--path", "/srv"}).scan_target(), "/srv");
  // A listing is not a single target to scan, so it gives no value here even though it is a valid
  // choice on the command line.
  EXPECT_FALSE(parse_ok({"--listing", "l"}).scan_target());
}

TEST(CommandLine, HelpListsTheOptionsInFieldOrderWithoutAliases) {
  // The whole list is compared in order, so a new option must be added here at the same place
  // where the help shows it. An extra, lost or moved option fails the test, and so does an alias
  // that gets a line of its own.
  const std::vector<std::string> expected = {
      "--help", "--path", "--file", "--listing", "--mode", "--fast", "--all", "--smart",
      "--do-not-skip-die", "--deobfuscate", "--with-suspicious", "--use-filters",
      "--use-heuristics", "--use-heuristics-suspicious", "--use-heuristics-ignore",
      "--detect-admin-tools", "--skip-corvane-storage", "--skip-system-owner",
      "--ignore-quarantine", "--use-template-in-path", "--no-html", "--memory", "--size",
      "--json_report", "--json-stdout", "--extended-report", "--csv_report", "--content-views",
      "--avdb", "--signatures", "--hs", "--disable-inline-verify", "--disable-prefilter",
      "--cloud-assist", "--debug-ca", "--cloudscan-size", "--cloudscan-max-elf-size",
      "--cloudscan-timeout", "--cloud-instant-scan", "--cloud-only-scan-url",
      "--max-decompress-size", "--io-pacing", "--io-pacing-threshold", "--scan-archive",
      "--archive-max-size", "--max-num-files-in-archive", "--archive-max-folders-count",
      "--rapid-account-scan", "--rapid-account-scan-type", "--rapid-scan-rescan-frequency",
      "--detached", "--resident", "--resident-dir", "--resident-stay-alive",
      "--resident-max-files", "--resident-sensor-socket", "--resident-report-detections",
      "--cloud-only-daemon", "--encode-b64-filenames", "--batch-size", "--parallel", "--jobs",
      "--scan", "--skip", "--ignore-filenames", "--only-filepaths", "--follow-symlinks",
      "--progress", "--shared-mem-progress", "--create-shared-mem", "--quiet", "--verbose",
      "--format", "--version"};
  // Both forms must list the same options; they differ only in how much they explain, which the
  // next test checks.
  for (const std::string flag : {"-h", "--help"}) {
    auto r = parse({flag});
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().status, 0);
    EXPECT_TRUE(r.error().err.empty());
    const std::string& help = r.error().out;
    EXPECT_EQ(help_long_names(help), expected) << help;
    // The space after "--follow-symlink" is needed: without it the text would be found inside the
    // real option "--follow-symlinks" and the check would fail.
    for (const char* alias : {"--max-size-scan-bytes", "--encode-b64-fn", "--follow-symlink ",
                              "--quite", "--json-report", "--csv-report"}) {
      EXPECT_THAT(help, ::testing::Not(HasSubstr(alias)));
    }
    EXPECT_THAT(help, HasSubstr("Usage: tarnwick [OPTIONS]"));
    // An option's default is shown joined to its value name, and the next check looks for the
    // environment fallback in the same help text.
    EXPECT_THAT(help, HasSubstr("MAX_SIZE=1048576"));
    EXPECT_THAT(help, HasSubstr("(Env:CIS_URL)"));
  }
}

TEST(CommandLine, LongHelpOnlyWithTheLongFlag) {
  // One sentence from the detailed text serves as a marker for it, so rewording that sentence in
  // the help means changing it here too.
  const std::string long_text = "Set to 0 to keep the daemon resident forever.";
  auto short_help = parse({"-h"});
  auto long_help = parse({"--help"});
  ASSERT_FALSE(short_help.has_value());
  ASSERT_FALSE(long_help.has_value());
  // If this check were left out, a parser that printed the long text for both flags would pass.
  EXPECT_THAT(short_help.error().out, ::testing::Not(HasSubstr(long_text)));
  EXPECT_THAT(long_help.error().out, HasSubstr(long_text));
}

TEST(CommandLine, VersionPrintsNameAndVersion) {
  for (const std::string flag : {"-V", "--version"}) {
    auto r = parse({flag});
    ASSERT_FALSE(r.has_value());
    // Like help, the version ends the run through a ParseExit, and the status of 0 is what
    // separates it from a usage error.
    EXPECT_EQ(r.error().status, 0);
    EXPECT_EQ(r.error().out, "tarnwick 33.3.24\n");
  }
}

}  // namespace
}  // namespace tarnwick
