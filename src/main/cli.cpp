// The option table and the CLI11 parser built from it.
//
// Every option is one row of `kOptions`, in `Cli` field order, which is also
// the help order. A row names the CLI11 flag or option, its value kind (the
// validator), its default (run through the same validator and setter when the
// command is built, so a default is parsed exactly like a given value), its
// environment fallback, and the setter that stores the value into its `Cli`
// field. A hidden alias is a second CLI11 option in the hidden group bound to
// the same setter.
//
// Two rules are met around CLI11 rather than by it:
// - a flag given a value ("--fast=true") is refused before parsing, because
//   CLI11 accepts "=true" and "=false" on flags;
// - `-h` prints the one-line help texts and `--help` adds the long ones, so
//   the command is built with the long texts when "--help" is among the
//   arguments.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "main/cli.hpp"
#include "main/value_kinds.hpp"

namespace tarnwick {
namespace {

using cli_values::ValueKind;
using StoreFn = void (*)(Cli&, ValueKind, std::string_view);

// Gives the value type behind a Cli field, so that convert needs no case for optionals. A plain
// field type passes through unchanged.
template <typename T>
struct Unwrap {
  using type = T;
};
// Chosen for optional fields: std::optional<std::filesystem::path> yields std::filesystem::path.
template <typename T>
struct Unwrap<std::optional<T>> {
  using type = T;
};

// Converts an accepted value text into the field's type.
template <typename V>
V convert(ValueKind kind, std::string_view text) {
  // A flag's setter runs only when the flag is present, so presence alone means true and the empty
  // text is ignored.
  if constexpr (std::is_same_v<V, bool>) {
    return true;
  } else if constexpr (std::is_same_v<V, std::filesystem::path>) {
    return std::filesystem::path(std::string(text));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<V, double>) {
    // The double case must stay above the signed one, because std::is_signed_v<double> is also
    // true and would send fractions through the integer conversion.
    return cli_values::parse_number(text).value_or(0.0);
  } else if constexpr (std::is_signed_v<V>) {
    // The kind travels along with the text because one field type can serve several kinds, and the
    // kind decides how the text is read. The cast then narrows the result to the field's width.
    return static_cast<V>(cli_values::signed_value(kind, text));
  } else {
    return static_cast<V>(cli_values::unsigned_value(kind, text));
  }
}

// Taking the member pointer as a template argument makes each store<&Cli::x> an ordinary function
// without captures. Its address therefore fits StoreFn and can sit in the constexpr table.
template <auto Member>
void store(Cli& cli, ValueKind kind, std::string_view text) {
  using Field = std::remove_cvref_t<decltype(std::declval<Cli&>().*Member)>;
  // Assigning to an optional field engages it, so an optional whose option has no default and was
  // not given keeps the state Cli initialised it with.
  cli.*Member = convert<typename Unwrap<Field>::type>(kind, text);
}

// One row of the table. The views do not own their text, so they must refer to string literals or
// other storage that lasts as long as the program. The modifier methods return changed copies,
// which lets a row be chained together inside a constant expression.
struct OptionSpec {
  // The long name must come last: long_name and is_flag_name take whatever follows the last comma.
  std::string_view names;       // CLI11 name list, e.g. "-p,--path"
  std::string_view value_name;  // empty for a flag
  // Flag sends the row through add_flag and makes "=value" an error; every other kind goes through
  // add_value with a validator.
  ValueKind kind;
  std::string_view help;
  // Receives the text after validation, for defaults and environment values as well as for given
  // ones.
  StoreFn set;
  // Empty means no default: the setter is then not run while the command is built, and the field
  // keeps its Cli initialiser.
  std::string_view default_text{};
  // Name of the environment variable, empty for none.
  std::string_view env{};
  std::string_view alias{};      // hidden long name bound to the same field
  std::string_view long_help{};  // paragraph added by --help

  // Works on a copy, so calls can be chained in any order: def("1048576") followed by
  // hidden_alias("--max-size-scan-bytes") gives a row carrying both.
  constexpr OptionSpec def(std::string_view d) const {
    OptionSpec c = *this;
    c.default_text = d;
    return c;
  }
  // The variable is a fallback only; add_spec hands its name to CLI11, which reads it when the
  // option is missing from the command line.
  constexpr OptionSpec env_var(std::string_view e) const {
    OptionSpec c = *this;
    c.env = e;
    return c;
  }
  // The alias must be one long name with its dashes, since the lookups compare it whole instead of
  // splitting it at a comma.
  constexpr OptionSpec hidden_alias(std::string_view a) const {
    OptionSpec c = *this;
    c.alias = a;
    return c;
  }
  // The text appears only when the command is built with long help, so anything a reader of -h
  // needs belongs in the short help.
  constexpr OptionSpec more(std::string_view l) const {
    OptionSpec c = *this;
    c.long_help = l;
    return c;
  }
};

// Fills the first five members by position and leaves the rest at their empty defaults, so
// reordering the members of OptionSpec would break this and value() below.
constexpr OptionSpec flag(std::string_view names, std::string_view help, StoreFn set) {
  return {names, {}, ValueKind::Flag, help, set};
}
// The value name is only the placeholder shown in the help; the kind is what decides which texts
// are accepted.
constexpr OptionSpec value(std::string_view names, std::string_view value_name, ValueKind kind,
                           std::string_view help, StoreFn set) {
  return {names, value_name, kind, help, set};
}

using K = ValueKind;

// clang-format off
constexpr std::array kOptions = {
  // Scan target (exclusive group).
  value("-p,--path", "PATH", K::Path, "Directory to scan", store<&Cli::path>),
  value("-j,--file", "FILE", K::Path, "Single file to scan", store<&Cli::file>),
  value("--listing", "LISTING", K::Path,
        "File listing to scan (file containing paths, one per line)", store<&Cli::listing>),
  // Scan selection and modes.
  value("-x,--mode", "MODE", K::ScanMode, "Expert mode (0=basic, 1=expert, 2=paranoid)",
        store<&Cli::mode>).def("2"),
  flag("-f,--fast", "Fast mode - scan only specific extensions (php, js, html, etc)",
       store<&Cli::fast>),
  flag("-a,--all", "Scan all files regardless of extension", store<&Cli::all>),
  flag("-b,--smart",
       "Smart mode - skip cache files and optimize scanning (like PHP quellor --smart)",
       store<&Cli::smart>),
  flag("--do-not-skip-die",
       "Do not skip files that open with a `<?php exit;` / `<?php die();` guard (PHP quellor "
       "--do-not-skip-die; the skip is on by default and independent of --smart)",
       store<&Cli::do_not_skip_die>),
  flag("-y,--deobfuscate", "Deobfuscate code before scanning (uses PHP-VM emulator when available)",
       store<&Cli::deobfuscate>),
  flag("--with-suspicious", "Include suspicious files in results", store<&Cli::with_suspicious>),
  flag("--use-filters", "Use corvane filters (same as --smart for compatibility)",
       store<&Cli::use_filters>),
  flag("--use-heuristics", "ELF binary heuristics - mark as malicious",
       store<&Cli::use_heuristics>),
  flag("--use-heuristics-suspicious", "ELF binary heuristics - mark as suspicious",
       store<&Cli::use_heuristics_suspicious>),
  flag("--use-heuristics-ignore", "ELF binary heuristics - skip detected files (no report)",
       store<&Cli::use_heuristics_ignore>),
  flag("--detect-admin-tools", "Detect admin tools and mark as malware (vs suspicious)",
       store<&Cli::detect_admin_tools>),
  flag("--skip-corvane-storage", "Skip corvane storage directories",
       store<&Cli::skip_corvane_storage>),
  flag("--skip-system-owner",
       "Skip files owned by system accounts (uid below UID_MIN, except www-data and "
       "/var/spool/cron) and report how many were pruned",
       store<&Cli::skip_system_owner>),
  flag("--ignore-quarantine", "Ignore quarantine directories", store<&Cli::ignore_quarantine>),
  flag("--use-template-in-path", "Use template path detection",
       store<&Cli::use_template_in_path>),
  flag("--no-html", "Disable HTML report output", store<&Cli::no_html>),
  // Sizes and limits.
  value("-m,--memory", "MEMORY", K::SizeText, "Memory limit (e.g., \"1G\", \"512M\")",
        store<&Cli::memory>).def("1G"),
  value("-s,--size", "MAX_SIZE", K::SizeText, "Max file size for scanning (e.g., \"1M\", \"650K\")",
        store<&Cli::max_size>).def("1048576").hidden_alias("--max-size-scan-bytes"),
  // Reports and output.
  value("-o,--json_report", "JSON_REPORT", K::Path, "JSON report output path",
        store<&Cli::json_report>),
  flag("--json-stdout", "Output JSON to stdout (in addition to file if --json_report is set)",
       store<&Cli::json_stdout>),
  flag("--extended-report", "Include extended report fields (more detailed detection info)",
       store<&Cli::extended_report>),
  value("--csv_report", "CSV_REPORT", K::Path, "CSV report output path", store<&Cli::csv_report>),
  value("--content-views", "FILE", K::Path,
        "Dump the content views the signature matcher runs against for one file, as JSON on "
        "stdout, then exit. Loads no signature database and performs no matching",
        store<&Cli::content_views>),
  // Signatures and engines.
  value("-c,--avdb", "AVDB", K::Path, "External quellor signature database path",
        store<&Cli::avdb>),
  value("--signatures", "SIGNATURES", K::Path, "Alias for --avdb", store<&Cli::signatures>),
  value("--hs", "HYPERSCAN_DB", K::Path, "Hyperscan database directory",
        store<&Cli::hyperscan_db>)
      .more("When specified, enables inline PCRE2 verification during Hyperscan scan. This "
            "verifies matches immediately in the Hyperscan callback for early termination."),
  flag("--disable-inline-verify",
       "Disable inline verify mode - use traditional two-phase precheck instead",
       store<&Cli::disable_inline_verify>)
      .more("When set, Hyperscan returns true/false from precheck, then full PCRE2 scan runs. "
            "Default (inline verify) runs PCRE2 verification in Hyperscan callback for early "
            "termination."),
  flag("--disable-prefilter", "Disable Aho-Corasick prefilter for PCRE2 scanning",
       store<&Cli::disable_prefilter>)
      .more("When set, all patterns are checked with PCRE2 directly (like PHP quellor). Default "
            "uses AC prefilter to skip patterns whose literals aren't present."),
  // Cloud services.
  value("--cloud-assist", "CLOUD_ASSIST", K::Text,
        "Token for cloud-assisted scanning; the value AUTO reads it from the corvane identity "
        "record",
        store<&Cli::cloud_assist>),
  value("--debug-ca", "DEBUG_CA", K::Text, "Debug cloud assist endpoint URL (for testing)",
        store<&Cli::debug_ca>),
  value("--cloudscan-size", "CLOUDSCAN_SIZE", K::SizeText,
        "Maximum file size for cloud scanning (e.g., \"650K\", \"1M\")",
        store<&Cli::cloudscan_size>).def("650K"),
  value("--cloudscan-max-elf-size", "CLOUDSCAN_MAX_ELF_SIZE", K::SizeText,
        "Maximum ELF file size for cloud scanning (e.g., \"100M\")",
        store<&Cli::cloudscan_max_elf_size>).def("100M"),
  value("--cloudscan-timeout", "CLOUDSCAN_TIMEOUT", K::Seconds,
        "Total CAS request deadline in seconds (DNS+connect+TLS+send+receive). Unset: one-shot "
        "scans use 60 (PHP parity), resident uses 4. In resident mode "
        "MALWARE_SCANNING.resident_cloudscan_timeout from the corvane merged config overrides "
        "this flag. 0 is rejected — it would mean \"no deadline\"",
        store<&Cli::cloudscan_timeout>),
  value("--cloud-instant-scan", "CLOUD_INSTANT_SCAN", K::Text,
        "Cloud Instant Scan URL override (testing). CIS is on by default at its production "
        "endpoint (or the URL carried by the `cis_enabled` feature flag); this option overrides "
        "both, including the flag-driven kill switch. Requires --cloud-assist for authentication",
        store<&Cli::cloud_instant_scan>).env_var("CIS_URL"),
  value("--cloud-only-scan-url", "CLOUD_ONLY_SCAN_URL", K::Text,
        "Cloud-Only Scan endpoint override. Cloud-only scanning is default-OFF "
        "and normally activated by the `cloud_only_scan` feature flag, whose value carries the "
        "endpoint; this option overrides both, including the flag's kill switch, and is not "
        "subject to the trusted-origin restriction (a local operator action, not the fleet "
        "control plane). Requires --cloud-assist for authentication",
        store<&Cli::cloud_only_scan_url>).env_var("CLOUD_ONLY_SCAN_URL"),
  value("--max-decompress-size", "MAX_DECOMPRESS_SIZE", K::SizeText,
        "Maximum decompression size for deobfuscation (e.g., \"100M\") Limits "
        "gzinflate/gzuncompress/gzdecode output to prevent zip bombs",
        store<&Cli::max_decompress_size>).def("100M"),
  // I/O pacing.
  value("--io-pacing", "IO_PACING", K::Text,
        "I/O-aware scan pacing on rotational devices: \"auto\" (pause the scan while the "
        "scan-root disk is saturated) or \"off\". MALWARE_SCAN_INTENSITY.io_pacing "
        "from the corvane merged config overrides this flag when present",
        store<&Cli::io_pacing>).def("auto"),
  value("--io-pacing-threshold", "IO_PACING_THRESHOLD", K::Number,
        "Device %util (10-100) at which the paced scan holds off. "
        "MALWARE_SCAN_INTENSITY.io_pacing_threshold overrides this flag",
        store<&Cli::io_pacing_threshold>).def("85"),
  // Archives (resident mode).
  flag("--scan-archive",
       "Enable scanning of ZIP archives during upload scanning (resident mode only)",
       store<&Cli::scan_archive>),
  value("--archive-max-size", "ARCHIVE_MAX_SIZE", K::SizeText,
        "Maximum archive size to scan (e.g., \"20M\")", store<&Cli::archive_max_size>).def("20M"),
  value("--max-num-files-in-archive", "MAX_NUM_FILES_IN_ARCHIVE", K::Count,
        "Maximum number of files in archive to scan", store<&Cli::max_num_files_in_archive>)
      .def("100"),
  value("--archive-max-folders-count", "ARCHIVE_MAX_FOLDERS_COUNT", K::Count,
        "Maximum number of folders in archive to scan", store<&Cli::archive_max_folders_count>)
      .def("1000"),
  // Rapid scan.
  value("--rapid-account-scan", "RAPID_ACCOUNT_SCAN", K::Path,
        "RapidScan database directory for incremental scanning", store<&Cli::rapid_account_scan>),
  value("--rapid-account-scan-type", "RAPID_ACCOUNT_SCAN_TYPE", K::Text,
        "RapidScan rescan mode: NONE (only new/changed), ALL, or SUSPICIOUS",
        store<&Cli::rapid_account_scan_type>).def("SUSPICIOUS"),
  value("--rapid-scan-rescan-frequency", "RAPID_SCAN_RESCAN_FREQUENCY", K::Unsigned32,
        "Rescan frequency for unchanged cached files: resample ~1/N of them per scan (full "
        "coverage over ~N scans). Unset or 0 disables it",
        store<&Cli::rapid_scan_rescan_frequency>),
  // Detached and resident.
  value("--detached", "DETACHED", K::Text, "Detached mode with scan ID (for corvane integration)",
        store<&Cli::detached>),
  flag("--resident", "Resident mode for real-time scanning (systemd socket-activated daemon)",
       store<&Cli::resident>),
  value("--resident-dir", "RESIDENT_DIR", K::Path, "Resident mode directory for job files",
        store<&Cli::resident_dir>).def("/var/corvane/quellor/resident"),
  value("--resident-stay-alive", "RESIDENT_STAY_ALIVE", K::Unsigned64,
        "Resident mode stay-alive timeout in seconds (0 = no timeout)",
        store<&Cli::resident_stay_alive>)
      .def("300")
      .more("Default 300s: tarnwick's cold start (signature DB + Hyperscan mmap + "
            "prefilter build) costs several seconds, so a short idle window forces frequent cold "
            "starts that exceed modsec's 10s activation deadline. 300s amortises the cold start "
            "across a typical burst of user activity. Set to 0 to keep the daemon resident "
            "forever."),
  value("--resident-max-files", "RESIDENT_MAX_FILES", K::Count,
        "Resident mode maximum files per notify batch", store<&Cli::resident_max_files>).def("500"),
  value("--resident-sensor-socket", "RESIDENT_SENSOR_SOCKET", K::Path,
        "Resident mode sensor socket path for notifications", store<&Cli::resident_sensor_socket>)
      .def("/var/run/wardhold/generic_sensor.sock.2"),
  flag("--resident-report-detections",
       "Resident mode: write a notify report whenever the scan produced ANY detection "
       "(suspicious / extended-suspicious included), not only critical malware",
       store<&Cli::resident_report_detections>),
  flag("--cloud-only-daemon",
       "Provenance marker: started by the cloud-only resident daemon pool as its worker",
       store<&Cli::cloud_only_daemon>)
      .more("This flag enables nothing. It changes exactly one precedence rule: an explicit --hs "
            "directory outranks MALWARE_SCANNING.hyperscan=false from the corvane merged config. "
            "Without the marker the agent configuration wins; no other behaviour depends on it."),
  flag("--encode-b64-filenames", "Base64 encode filenames in reports (for quellor compatibility)",
       store<&Cli::encode_b64_filenames>).hidden_alias("--encode-b64-fn"),
  value("--batch-size", "BATCH_SIZE", K::PositiveCount,
        "Batch size for file processing pipeline (limits open file descriptors)",
        store<&Cli::batch_size>).def("100"),
  // Parallelism and path filters.
  flag("--parallel", "Enable parallel scanning (uses all available CPUs unless -J is set)",
       store<&Cli::parallel>),
  value("-J,--jobs", "JOBS", K::JobCount,
        "Number of parallel threads for scanning (default: 1). Use -J 2 for 2-core scanning, -J 4 "
        "for 4-core, etc. Combine with --parallel to default to all CPUs",
        store<&Cli::jobs>),
  value("--scan", "SCAN_EXTENSIONS", K::Text,
        "Extensions to scan (comma-separated, e.g., \"php,js,html\")",
        store<&Cli::scan_extensions>),
  value("--skip", "SKIP_EXTENSIONS", K::Text,
        "Extensions to skip (comma-separated, e.g., \"jpg,png,gif\")",
        store<&Cli::skip_extensions>),
  value("--ignore-filenames", "IGNORE_FILENAMES", K::Text,
        "Skip files matching these patterns (comma-separated, e.g., \"*.php,*abc.abc,config.*\") "
        "Patterns are matched against full file paths using fnmatch-style glob matching",
        store<&Cli::ignore_filenames>),
  value("--only-filepaths", "ONLY_FILEPATHS", K::Text,
        "Only scan files matching these patterns (comma-separated, e.g., \"/check/*.php,*.abc\") "
        "Patterns are matched against full file paths using fnmatch-style glob matching",
        store<&Cli::only_filepaths>),
  flag("--follow-symlinks", "Follow symbolic links", store<&Cli::follow_symlinks>)
      .hidden_alias("--follow-symlink"),
  // Progress and console.
  value("--progress", "PROGRESS_FILE", K::Path, "Progress file path (for detached mode)",
        store<&Cli::progress_file>),
  value("--shared-mem-progress", "SHARED_MEM_PROGRESS", K::Signed32,
        "Shared memory ID for progress reporting (System V IPC key) Used by wrapper to read "
        "progress when scanner crashes",
        store<&Cli::shared_mem_progress>),
  flag("--create-shared-mem",
       "Create shared memory segment (vs attach to existing) When set, tarnwick creates the shm "
       "segment; otherwise attaches to existing",
       store<&Cli::create_shared_mem>),
  flag("-q,--quiet", "Quiet mode - minimal output", store<&Cli::quiet>).hidden_alias("--quite"),
  flag("-v,--verbose", "Verbose output", store<&Cli::verbose>),
  value("--format", "FORMAT", K::Text, "Output format (text, json, csv)", store<&Cli::format>)
      .def("text"),
};
// clang-format on

constexpr std::string_view kDescription =
    "tarnwick - malware scanner for web-hosting servers, compatible with quellor";

// CLI11's validator for a value kind; its empty description keeps the value
// name in the help free of validator labels.
CLI::Validator kind_validator(ValueKind kind) {
  // CLI11 takes an empty return as acceptance and any other text as the error message, which then
  // reaches the user through usage_message.
  return CLI::Validator(
      [kind](std::string& text) { return cli_values::check_value(kind, text); }, "");
}

// The long paragraph follows the short text after a blank line. A row without one reads the same
// under -h and --help.
std::string help_for(const OptionSpec& spec, bool long_help) {
  std::string text(spec.help);
  if (long_help && !spec.long_help.empty()) text += fmt::format("\n\n{}", spec.long_help);
  return text;
}

// The names come separately from the row so that add_spec can register the same row a second time
// under its alias. The callback keeps a reference to cli, which must therefore outlive every use
// of the app.
CLI::Option* add_flag(CLI::App& app, Cli& cli, const OptionSpec& spec, std::string_view names,
                      std::string help) {
  // The setter is copied out so that the lambda holds a function pointer and does not depend on
  // the lifetime of the row it was given.
  const StoreFn set = spec.set;
  CLI::Option* opt = app.add_flag_callback(
      std::string(names), [&cli, set] { set(cli, ValueKind::Flag, {}); }, std::move(help));
  // Tells CLI11 not to let an argument override the flag's value. Long flags with a value are
  // already turned away earlier by flag_given_value, which also words the message.
  opt->disable_flag_override();
  return opt;
}

// The option is registered as a string whatever its field type, so CLI11 converts nothing itself:
// the validator judges the text and the setter converts it.
CLI::Option* add_value(CLI::App& app, Cli& cli, const OptionSpec& spec, std::string_view names,
                       std::string help) {
  const StoreFn set = spec.set;
  const ValueKind kind = spec.kind;
  CLI::Option* opt = app.add_option_function<std::string>(
      std::string(names), [&cli, set, kind](const std::string& v) { set(cli, kind, v); },
      std::move(help));
  // Replaces CLI11's own type label, so the help shows "--memory MEMORY" rather than a generic
  // word for text.
  opt->type_name(std::string(spec.value_name));
  // The validator has to be attached before add_spec sets the default, because setting the default
  // validates it at once.
  opt->check(kind_validator(kind));
  return opt;
}

// Registers a row as one option, or two when it has an alias. Only the main option carries the
// help text, the default and the environment name, so its count() does not include uses of the
// alias.
CLI::Option* add_spec(CLI::App& app, Cli& cli, const OptionSpec& spec, bool long_help) {
  const bool is_flag = spec.kind == ValueKind::Flag;
  std::string help = help_for(spec, long_help);
  CLI::Option* opt = is_flag ? add_flag(app, cli, spec, spec.names, std::move(help))
                             : add_value(app, cli, spec, spec.names, std::move(help));
  // A default that its own validator refuses would throw from here, and define_command runs
  // outside the try block of parse_command_line. Each default in the table must therefore be valid
  // for its kind.
  if (!spec.default_text.empty()) {
    // This must precede default_val. Without it CLI11 would only check the default and show it in
    // the help, and the setter would not run. With it, "1G" is stored for --memory during building
    // and a given "-m 2G" overwrites it during parsing.
    opt->run_callback_for_default();
    opt->default_val(std::string(spec.default_text));
  }
  // A value found in the environment takes the same path through validator and setter as one from
  // the command line.
  if (!spec.env.empty()) opt->envname(std::string(spec.env));
  if (!spec.alias.empty()) {
    // The alias gets the same setter and kind, so "--max-size-scan-bytes 2M" is validated and
    // stored just like "--size 2M".
    CLI::Option* alias = is_flag ? add_flag(app, cli, spec, spec.alias, {})
                                 : add_value(app, cli, spec, spec.alias, {});
    alias->group("");  // the hidden group: accepted, never listed
  }
  return opt;
}

// Builds the whole command into `app`, binding every option to `cli`.
void define_command(CLI::App& app, Cli& cli, bool long_help) {
  app.set_help_flag("-h,--help", "Print help (see more with '--help')");
  // The exclusion group is picked by position: the first three rows of kOptions must remain
  // --path, --file and --listing. A row inserted before or among them would move the exclusions to
  // the wrong options.
  std::array<CLI::Option*, 3> targets{};
  for (size_t i = 0; i < kOptions.size(); ++i) {
    CLI::Option* opt = add_spec(app, cli, kOptions[i], long_help);
    if (i < targets.size()) targets[i] = opt;
  }
  // The scan-target group: at most one of --path, --file, --listing.
  targets[0]->excludes(targets[1]);
  targets[0]->excludes(targets[2]);
  // CLI11 applies an exclusion in both directions, so three calls cover all three pairs.
  targets[1]->excludes(targets[2]);
  // CLI11 raises this text as CallForVersion, and parse_command_line prints it with a newline.
  app.set_version_flag("-V,--version", fmt::format("{} {}", kProgramName, kProgramVersion),
                       "Print version");
}

// Arguments before a "--" terminator.
std::vector<std::string_view> option_arguments(const std::vector<std::string>& args) {
  // The views point into args, so the result is usable only while args is alive and unchanged.
  std::vector<std::string_view> out;
  // Index 0 is the program name and is skipped. For "tarnwick -f -- --help" the result holds just
  // "-f", so that "--help" neither selects the long texts nor counts as an option.
  for (size_t i = 1; i < args.size() && args[i] != "--"; ++i) out.push_back(args[i]);
  return out;
}

// The long name of a row ("--path" of "-p,--path").
std::string_view long_name(const OptionSpec& spec) {
  std::string_view names = spec.names;
  // In "-p,--path" the comma is at index 2, so three characters are removed and "--path" remains.
  // A name without a comma is returned whole.
  const size_t comma = names.rfind(',');
  if (comma != std::string_view::npos) names.remove_prefix(comma + 1);
  return names;
}

// Compares complete long names and aliases; short names and abbreviations do not match.
bool is_value_option_name(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.kind == ValueKind::Flag) continue;
    // Rows without an alias hold an empty one, which cannot match because the caller passes a name
    // of at least three characters.
    if (spec.alias == name || long_name(spec) == name) return true;
  }
  return false;
}

// CLI11 reads "--opt=" as "--opt" without its value and takes the next
// argument instead; split it into "--opt" and "", so that it means exactly
// what "--opt ''" means.
std::vector<std::string> split_empty_assignments(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  // A lower bound only: each split adds one element.
  out.reserve(args.size());
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // From the terminator on, arguments are copied untouched, even one that looks like "--scan=".
    // Index 0 is exempt because it is the program name.
    if (i > 0 && arg == "--") options_ended = true;
    // The first '=' must also be the last character. "--scan=" is split, while "--scan=a=" has its
    // first '=' at index 6 of 9 characters and stays whole with the value "a=". A size above 3
    // guarantees at least one character between the dashes and the '='.
    if (i > 0 && !options_ended && arg.size() > 3 && arg.starts_with("--") && arg.back() == '=' &&
        arg.find('=') == arg.size() - 1 &&
        is_value_option_name(std::string_view(arg).substr(0, arg.size() - 1))) {
      out.push_back(arg.substr(0, arg.size() - 1));
      // The empty string becomes the option's value and is still validated, so a kind that refuses
      // empty text reports it as an error on this option.
      out.emplace_back();
      continue;
    }
    out.push_back(arg);
  }
  return out;
}

// The counterpart of is_value_option_name for flags. Only the long name and the alias are
// compared, which suffices because flag_given_value passes nothing that lacks the leading dashes.
bool is_flag_name(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.kind != ValueKind::Flag) continue;
    if (spec.alias == name) return true;
    std::string_view names = spec.names;
    const size_t comma = names.rfind(',');
    if (comma != std::string_view::npos) names.remove_prefix(comma + 1);
    if (names == name) return true;
  }
  return false;
}

// Used both for the flag check and for CLI11's own errors, so the two look alike to the user.
std::string usage_message(std::string_view what) {
  return fmt::format("{}\nUsage: {} [OPTIONS]\nRun with --help for more information.\n", what,
                     kProgramName);
}

// A long flag written with "=value": CLI11 would accept "=true"/"=false".
std::optional<std::string> flag_given_value(const std::vector<std::string_view>& args) {
  for (std::string_view arg : args) {
    if (!arg.starts_with("--")) continue;
    // Only the first '=' separates name and value: "--fast=true" gives "--fast" and "true", and
    // "--fast=" is refused as well, with an empty value in the message.
    const size_t eq = arg.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view name = arg.substr(0, eq);
    // Value options and unknown names fall through here; CLI11 accepts or reports them later.
    if (is_flag_name(name)) {
      return fmt::format("{}: a flag takes no value, got '{}'", name,
                         std::string(arg.substr(eq + 1)));
    }
  }
  return std::nullopt;
}

}  // namespace

// A path wins over a file, though the parser does not let both be given. With only --listing, or
// with no target option, the result is none, so a caller must look at the listing itself.
std::optional<std::filesystem::path> Cli::scan_target() const {
  if (path) return *path;
  if (file) return *file;
  return std::nullopt;
}

// The order matters: flags with values are refused first, then the help length is chosen, since it
// is fixed while the command is built, and only then are the arguments split and parsed. Nothing
// is printed here; help, version and errors come back as a ParseExit holding the status and the
// text for each stream.
std::expected<Cli, ParseExit> parse_command_line(const std::vector<std::string>& args) {
  const std::vector<std::string_view> options = option_arguments(args);
  if (auto bad = flag_given_value(options)) {
    return std::unexpected(ParseExit{kExitUsage, {}, usage_message(*bad)});
  }
  bool long_help = false;
  // The whole argument must equal "--help"; "-h" leaves the short texts in place.
  for (std::string_view arg : options) long_help = long_help || arg == "--help";

  // Declared before the app because the app's callbacks refer to it, and so it is destroyed after
  // them. Building the command already writes the defaults into it.
  Cli cli;
  CLI::App app{std::string(kDescription), std::string(kProgramName)};
  define_command(app, cli, long_help);
  // Must stay alive and unmodified until parsing ends, because argv below holds pointers into its
  // strings.
  const std::vector<std::string> split = split_empty_assignments(args);
  std::vector<const char*> argv;
  // Even an empty argument list yields one entry, so CLI11 has a program name to skip before the
  // real arguments.
  argv.push_back(split.empty() ? kProgramName.data() : split[0].c_str());
  for (size_t i = 1; i < split.size(); ++i) argv.push_back(split[i].c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    // CallForHelp and CallForVersion both derive from ParseError in CLI11, so their handlers must
    // stand above the general one; otherwise asking for help would end as a usage error.
    return std::unexpected(ParseExit{kExitOk, app.help(), {}});
  } catch (const CLI::CallForVersion& e) {
    return std::unexpected(ParseExit{kExitOk, fmt::format("{}\n", e.what()), {}});
  } catch (const CLI::ParseError& e) {
    // Covers what CLI11 itself rejects: unknown options, missing values, values refused by
    // kind_validator and two scan targets together.
    return std::unexpected(ParseExit{kExitUsage, {}, usage_message(e.what())});
  }
  // Setting a default does not raise the count, so this tells a memory limit that was asked for
  // from the built-in "1G", even when the user typed the same value.
  cli.memory_given = app.get_option("--memory")->count() > 0;
  return cli;
}

// The process-ending wrapper around parse_command_line: it returns only with a usable Cli, and
// otherwise prints and exits with the status chosen there.
Cli parse_command_line_or_exit(int argc, char** argv) {
  std::vector<std::string> args;
  args.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
  auto parsed = parse_command_line(args);
  if (parsed) return std::move(*parsed);
  const ParseExit& exit = parsed.error();
  // Every ParseExit built above fills just one of the two texts, so one of these writes has
  // nothing to output. Help and version go to stdout, usage errors to stderr.
  std::fwrite(exit.out.data(), 1, exit.out.size(), stdout);
  std::fwrite(exit.err.data(), 1, exit.err.size(), stderr);
  std::fflush(stdout);
  std::fflush(stderr);
  // std::exit does not unwind the stack, so destructors of automatic objects here and in the
  // callers do not run.
  std::exit(exit.status);
}

}  // namespace tarnwick
