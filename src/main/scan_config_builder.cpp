// The scan configuration's builders from the parsed command line: the
// one-shot and content-views builder, the resident builder and the mapping
// both rest on. They belong to the entry, which owns the command line; the
// scanner core only reads the finished configuration.
#include "main/scan_config_builder.hpp"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "cloudscan/cloudscan.hpp"
#include "feature_flags/feature_flags.hpp"
#include "resident/cis_route/cis_route.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/size.hpp"
#include "utils/sys.hpp"
#include "utils/text.hpp"

namespace tarnwick::scan_config {
namespace {

using scanner::config::ElfHeuristics;
using scanner::config::resolve_scan_paths;
namespace io_pacer = scanner::io_pacer;

constexpr std::string_view kLogTarget = "tarnwick::scanner::config";
constexpr std::string_view kNoTarget = "No scan target specified. Use --path, --file, or --listing";

std::string quoted(const std::filesystem::path& p) { return utils::debug_quote(p.native()); }

// Parses one size option. On failure the parser's text becomes the cause and `what` the context
// around it, so the message tells which option was wrong.
utils::Result<uint64_t> size_option(std::string_view text, std::string_view what) {
  auto bytes = utils::parse_size(text);
  if (!bytes) {
    return utils::fail(
        utils::Error(std::string(utils::size_parse_error_text(bytes.error()))).context(std::string(what)));
  }
  return *bytes;
}

// A variable set to an empty value comes back as an empty string, so later code can still tell it
// from an unset one.
std::optional<std::string> env_text(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

// A comma list: pieces trimmed, empty ones dropped, optionally lower-cased.
std::vector<std::string> split_list(const std::optional<std::string>& text, bool lower) {
  // For example, "PHP, ,js" with `lower` set gives "php" and "js": the middle piece is blank after
  // trimming and is dropped.
  std::vector<std::string> out;
  if (!text) return out;
  std::string_view rest = *text;
  while (true) {
    const size_t comma = rest.find(',');
    // Without a further comma, `comma` is npos and substr takes the whole remainder, so the last
    // piece needs no code of its own.
    const std::string_view piece = utils::trim_unicode_whitespace(rest.substr(0, comma));
    if (!piece.empty()) out.push_back(lower ? utils::unicode_lower(piece) : std::string(piece));
    // Leaves only after the last piece is stored; going on would add npos + 1, which is 0, and
    // loop forever on the same text.
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return out;
}

// The order of the tests is the precedence when several switches are given: with both
// use_heuristics and use_heuristics_ignore set, the result is Malicious.
ElfHeuristics elf_heuristics_of(const Cli& cli) {
  if (cli.use_heuristics) return ElfHeuristics::Malicious;
  if (cli.use_heuristics_suspicious) return ElfHeuristics::Suspicious;
  if (cli.use_heuristics_ignore) return ElfHeuristics::Ignore;
  return ElfHeuristics::Off;
}

// A bad mode is not an error, unlike a bad size: it is logged and the run goes on with Auto.
io_pacer::IoPacingMode io_pacing_of(const std::string& text) {
  if (auto mode = io_pacer::IoPacingMode::parse(text)) return *mode;
  TW_WARN("--io-pacing={} is not a valid mode (auto|off); using auto", utils::debug_quote(text));
  return io_pacer::IoPacingMode::Auto;
}

// The switches and plain copies (everything that cannot fail).
void copy_settings(const Cli& cli, ScanConfig& c) {
  // `--avdb` has precedence over `--signatures`, as in the resident options.
  c.avdb = cli.avdb ? cli.avdb : cli.signatures;
  c.hyperscan_db = cli.hyperscan_db;
  c.cloud_instant_scan = cli.cloud_instant_scan;
  c.cloud_only_scan_url = cli.cloud_only_scan_url;
  c.detached = cli.detached;
  c.progress_file = cli.progress_file;
  c.json_report = cli.json_report;
  c.csv_report = cli.csv_report;
  c.cloudscan_timeout = cli.cloudscan_timeout;
  c.jobs = cli.jobs;
  c.rapid_scan_rescan_frequency = cli.rapid_scan_rescan_frequency;
  // Goes through the same sanitising as the product configuration's threshold, so both sources
  // keep to one range.
  c.io_pacing_threshold = io_pacer::sanitize_threshold(cli.io_pacing_threshold);
  c.batch_size = cli.batch_size;
  c.deobfuscate = cli.deobfuscate;
  c.with_suspicious = cli.with_suspicious;
  c.fast = cli.fast;
  // use_filters implies smart, while the next line still records use_filters by itself.
  c.smart = cli.smart || cli.use_filters;
  c.use_filters = cli.use_filters;
  // The option is phrased as a negative, so the value is inverted: without it, skip_die is true.
  c.skip_die = !cli.do_not_skip_die;
  c.detect_admin_tools = cli.detect_admin_tools;
  c.follow_symlinks = cli.follow_symlinks;
  c.skip_system_owner = cli.skip_system_owner;
  c.parallel = cli.parallel;
  c.quiet = cli.quiet;
  c.disable_prefilter = cli.disable_prefilter;
  // Follows from whether a detached value was given; from_cli_for_resident later overrides it with
  // true.
  c.detached_mode = cli.detached.has_value();
  c.mode = cli.mode;
}

// Every stat failure gives the "does not exist" text, whatever its cause. Directories, sockets and
// other things that are not regular files are refused separately.
utils::Status check_listing(const std::filesystem::path& listing) {
  struct stat st{};
  if (utils::sys::stat(listing.c_str(), &st) != 0) {
    return utils::fail(fmt::format("Listing file does not exist: {}", quoted(listing)));
  }
  if (!S_ISREG(st.st_mode)) {
    return utils::fail(fmt::format("Listing path is not a file: {}", quoted(listing)));
  }
  return {};
}

void log_expansion(const std::filesystem::path& target,
                   const std::vector<std::filesystem::path>& roots) {
  // A plain path that resolves to itself is not an expansion, so nothing is logged for it.
  if (roots.size() == 1 && roots.front() == target) return;
  TW_INFO("Expanded glob path {} to {} directories", quoted(target), roots.size());
  for (const auto& root : roots) TW_DEBUG("  scan root: {}", quoted(root));
}

}  // namespace

// The mapping that from_cli and from_cli_for_resident build on. It does not check that `path`
// exists. Size texts are parsed in the order below and the first bad one ends the call, so no
// partly filled configuration gets out.
utils::Result<ScanConfig> from_cli_with_path(const Cli& cli,
                                             const std::filesystem::path& path) {
  ScanConfig c;
  // Has to come first, because the cloud token below is resolved from c.env.cloud_assist as well
  // as from the command line.
  c.env = read_environment();
  c.max_size = TW_TRY(size_option(cli.max_size, "Invalid max size format"));
  c.memory_limit = TW_TRY(size_option(cli.memory, "Invalid memory limit format"));
  c.elf_heuristics = elf_heuristics_of(cli);
  c.cloud_token = cloudscan::CloudScanConfig::resolve_token(cli.cloud_assist, c.env.cloud_assist);
  c.cloudscan_size = TW_TRY(size_option(cli.cloudscan_size, "Invalid cloudscan-size format"));
  c.cloudscan_max_elf_size =
      TW_TRY(size_option(cli.cloudscan_max_elf_size, "Invalid cloudscan-max-elf-size format"));
  c.max_decompress_size =
      TW_TRY(size_option(cli.max_decompress_size, "Invalid max-decompress-size format"));
  c.rapid_account_scan = cli.rapid_account_scan;
  // Text that names no known rescan mode falls back to Suspicious without a warning.
  c.rescan_mode = rapidscan::RescanMode::from_text(cli.rapid_account_scan_type)
                      .value_or(rapidscan::RescanMode::Suspicious);
  c.io_pacing = io_pacing_of(cli.io_pacing);
  c.target_path = path;
  // Starts with the path as its own single root; from_cli replaces this with the expanded roots.
  c.scan_roots = {path};
  // Keeps "option not given" (nullopt) apart from "given but empty": a value of "," yields an
  // empty list. The three lists below make no such difference and are empty in both cases.
  c.scan_extensions = cli.scan_extensions
                          ? std::optional(split_list(cli.scan_extensions, /*lower=*/true))
                          : std::nullopt;
  c.skip_extensions = split_list(cli.skip_extensions, /*lower=*/true);
  // File names and paths keep their case, unlike the extensions above, which are lower-cased.
  c.ignore_filenames = split_list(cli.ignore_filenames, /*lower=*/false);
  c.only_filepaths = split_list(cli.only_filepaths, /*lower=*/false);
  copy_settings(cli, c);
  return c;
}

// A listing has precedence over a path or file target. Both branches set encode_b64_filenames
// themselves because the shared mapping does not copy it.
utils::Result<ScanConfig> from_cli(const Cli& cli) {
  if (cli.listing) {
    TW_TRY(check_listing(*cli.listing));
    // A listing run has no single target, so "/" fills both target_path and scan_roots. The
    // listing is checked before this, so a missing file is reported ahead of any bad size option.
    ScanConfig c = TW_TRY(from_cli_with_path(cli, "/"));
    c.listing = *cli.listing;
    c.encode_b64_filenames = cli.encode_b64_filenames;
    return c;
  }
  const std::optional<std::filesystem::path> target = cli.scan_target();
  if (!target) return utils::fail(std::string(kNoTarget));
  // An error from the resolver ends the call, whereas an empty result is handled below and is not
  // an error here.
  std::vector<std::filesystem::path> roots = TW_TRY(resolve_scan_paths(*target));
  if (roots.empty()) {
    TW_WARN("Scan path does not exist or pattern matched no directories: {}", quoted(*target));
    // Keeps the unmatched target as the only root, so that scan_roots is not empty. The one-shot
    // run then finds that no root exists and turns that into a failed scan with its reports,
    // instead of a configuration error.
    roots.push_back(*target);
  }
  log_expansion(*target, roots);
  ScanConfig c = TW_TRY(from_cli_with_path(cli, *target));
  // Replaces the single root set by from_cli_with_path; target_path keeps the text as given, glob
  // pattern included.
  c.scan_roots = std::move(roots);
  c.encode_b64_filenames = cli.encode_b64_filenames;
  return c;
}

// The "/" target is a placeholder here. Detached mode is forced on after the mapping, since
// copy_settings would otherwise set it from the command line.
utils::Result<ScanConfig> from_cli_for_resident(const Cli& cli) {
  ScanConfig c = TW_TRY(from_cli_with_path(cli, "/"));
  c.detached_mode = true;
  const auto decision =
      resident::cis_route::read_routing_decision_from(feature_flags::flags_path(),
                                                      c.env.resident_cis.routing);
  // Routing both job kinds to the cloud leaves the local engines idle until a
  // job falls back to them, so they are loaded on first need.
  c.lazy_engines = decision.routes_both();
  return c;
}

// Collects the scan's variables mostly as raw text, leaving numbers and modes unparsed, so a
// malformed value causes no failure here. Each call reads the environment afresh, and
// from_cli_with_path calls it for every configuration it builds.
scanner::config::ScanEnvironment read_environment() {
  scanner::config::ScanEnvironment env;
  env.lazy_engines = env_text("TARNWICK_LAZY_ENGINES");
  env.cloudscan_url = env_text("CLOUDSCAN_URL");
  env.scan_list_mem_budget = env_text("TARNWICK_SCANLIST_MEM_BUDGET");
  env.tmpdir = env_text("TMPDIR");
  // Assigned only when the variable is set, so the pacer's default path stays otherwise. The same
  // goes for the disk statistics path below.
  if (auto root = env_text("TARNWICK_SYSFS_ROOT")) env.pacer.sysfs_root = *root;
  if (auto stats = env_text("TARNWICK_DISKSTATS_PATH")) env.pacer.diskstats = *stats;
  env.pacer.intervals_ms = env_text("TARNWICK_IO_PACE_INTERVALS_MS");
  const auto trace = env_text("VM_TRACE_GLOBALS");
  // Presence turns the trace on, whatever the text says: "0" and an empty value enable it too.
  // Only an unset variable or one that is not UTF-8 leaves it off.
  env.trace_global_reads = trace && utils::is_valid_utf8(*trace);
  env.ignore_hashes_path = env_text("PATH_IGN_SUS");
  env.cloud_only.deadline_secs = env_text("CLOUD_ONLY_DEADLINE_SECS");
  env.cloud_only.poll_floor_ms = env_text("CLOUD_ONLY_POLL_FLOOR_MS");
  env.cloud_only.dict_path = env_text("CLOUD_ONLY_DICT_PATH");
  env.cloud_only.max_scan_bytes = env_text("CLOUD_ONLY_MAX_SCAN_BYTES");
  env.cloud_only.max_scan_files = env_text("CLOUD_ONLY_MAX_SCAN_FILES");
  env.cloud_only.max_submission_bytes = env_text("CLOUD_ONLY_MAX_SUBMISSION_BYTES");
  env.cloud_only.stream_upload = env_text("TARNWICK_CLOUDONLY_STREAM_UPLOAD");
  env.resident_cis.routing = env_text("TARNWICK_RESIDENT_CIS");
  env.resident_cis.profile = env_text("TARNWICK_RESIDENT_CIS_PROFILE");
  env.resident_cis.deadline_ms = env_text("TARNWICK_RESIDENT_CIS_DEADLINE_MS");
  env.resident_cis.connect_ms = env_text("TARNWICK_RESIDENT_CIS_CONNECT_MS");
  env.cloud_assist = env_text("CLOUD_ASSIST");
  return env;
}

// Shared with resident_options_from_cli, which copies the three resulting limits into the resident
// configuration.
archive::ArchiveLimits archive_limits(const Cli& cli) {
  return archive::ArchiveLimits::from_options(cli.archive_max_size, cli.max_num_files_in_archive,
                                              cli.archive_max_folders_count);
}

}  // namespace tarnwick::scan_config
