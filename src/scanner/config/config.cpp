#include "scanner/config/config.hpp"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "cloudscan/cloudscan.hpp"
#include "feature_flags/feature_flags.hpp"
#include "resident/cis_route/cis_route.hpp"
#include "scanner/config/glob_expand.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/size.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::config {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::config";
constexpr std::string_view kNoTarget = "No scan target specified. Use --path, --file, or --listing";

std::string quoted(const std::filesystem::path& p) { return utils::debug_quote(p.native()); }

utils::Result<uint64_t> size_option(std::string_view text, std::string_view what) {
  auto bytes = utils::parse_size(text);
  if (!bytes) {
    return utils::fail(
        utils::Error(std::string(utils::size_parse_error_text(bytes.error()))).context(std::string(what)));
  }
  return *bytes;
}

// Unicode lower-casing (full mappings), as extensions have always been compared.
std::string to_lower(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

// A comma list: pieces trimmed, empty ones dropped, optionally lower-cased.
std::vector<std::string> split_list(const std::optional<std::string>& text, bool lower) {
  std::vector<std::string> out;
  if (!text) return out;
  std::string_view rest = *text;
  while (true) {
    const size_t comma = rest.find(',');
    const std::string_view piece = utils::trim_unicode_whitespace(rest.substr(0, comma));
    if (!piece.empty()) out.push_back(lower ? to_lower(piece) : std::string(piece));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return out;
}

ElfHeuristics elf_heuristics_of(const Cli& cli) {
  if (cli.use_heuristics) return ElfHeuristics::Malicious;
  if (cli.use_heuristics_suspicious) return ElfHeuristics::Suspicious;
  if (cli.use_heuristics_ignore) return ElfHeuristics::Ignore;
  return ElfHeuristics::Off;
}

io_pacer::IoPacingMode io_pacing_of(const std::string& text) {
  if (auto mode = io_pacer::IoPacingMode::parse(text)) return *mode;
  TW_WARN("--io-pacing={} is not a valid mode (auto|off); using auto", utils::debug_quote(text));
  return io_pacer::IoPacingMode::Auto;
}

// The switches and plain copies (everything that cannot fail).
void copy_settings(const Cli& cli, ScanConfig& c) {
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
  c.io_pacing_threshold = io_pacer::sanitize_threshold(cli.io_pacing_threshold);
  c.batch_size = cli.batch_size;
  c.deobfuscate = cli.deobfuscate;
  c.with_suspicious = cli.with_suspicious;
  c.fast = cli.fast;
  c.smart = cli.smart || cli.use_filters;
  c.use_filters = cli.use_filters;
  c.skip_die = !cli.do_not_skip_die;
  c.detect_admin_tools = cli.detect_admin_tools;
  c.follow_symlinks = cli.follow_symlinks;
  c.skip_system_owner = cli.skip_system_owner;
  c.parallel = cli.parallel;
  c.quiet = cli.quiet;
  c.disable_prefilter = cli.disable_prefilter;
  c.detached_mode = cli.detached.has_value();
  c.mode = cli.mode;
}

bool is_within(const std::filesystem::path& child, const std::filesystem::path& parent) {
  auto c = child.begin();
  for (auto p = parent.begin(); p != parent.end(); ++p, ++c) {
    if (p->empty()) continue;  // a trailing separator of the parent
    if (c == child.end() || *c != *p) return false;
  }
  return c != child.end();
}

void sort_unique(std::vector<std::filesystem::path>& paths) {
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
}

std::vector<std::filesystem::path> canonical_roots(const std::vector<std::filesystem::path>& dirs) {
  std::vector<std::filesystem::path> out;
  for (const auto& dir : dirs) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::canonical(dir, ec);
    if (ec) {
      TW_WARN("Cannot resolve path {}: {}", quoted(dir), utils::os_error_text(ec.value()));
      continue;
    }
    out.push_back(std::move(real));
  }
  sort_unique(out);
  // Sorted component by component, every directory follows its ancestors
  // directly, so comparing with the last kept root is enough.
  std::vector<std::filesystem::path> roots;
  for (auto& dir : out) {
    if (!roots.empty() && is_within(dir, roots.back())) continue;
    roots.push_back(std::move(dir));
  }
  return roots;
}

utils::Status expand_into(const std::string& pattern_text,
                          std::vector<std::filesystem::path>& dirs) {
  auto pattern = glob::compile(pattern_text);
  if (!pattern) {
    return utils::fail(
        std::move(pattern).error().context(fmt::format("Invalid glob pattern: {}",
                                                       utils::debug_quote(pattern_text))));
  }
  auto found = glob::expand_directories(*pattern, [](const auto& path, const std::string& err) {
    TW_WARN("Glob entry error for {}: {}", quoted(path), err);
  });
  dirs.insert(dirs.end(), std::make_move_iterator(found.begin()),
              std::make_move_iterator(found.end()));
  return {};
}

// The glob pattern without trailing "/*" and "/" endings.
std::string strip_glob_end(std::string text) {
  while (true) {
    if (text.ends_with("/*")) {
      text.resize(text.size() - 2);
    } else if (text.ends_with('/')) {
      text.pop_back();
    } else {
      return text;
    }
  }
}

utils::Status check_listing(const std::filesystem::path& listing) {
  struct stat st{};
  if (::stat(listing.c_str(), &st) != 0) {
    return utils::fail(fmt::format("Listing file does not exist: {}", quoted(listing)));
  }
  if (!S_ISREG(st.st_mode)) {
    return utils::fail(fmt::format("Listing path is not a file: {}", quoted(listing)));
  }
  return {};
}

void log_expansion(const std::filesystem::path& target,
                   const std::vector<std::filesystem::path>& roots) {
  if (roots.size() == 1 && roots.front() == target) return;
  TW_INFO("Expanded glob path {} to {} directories", quoted(target), roots.size());
  for (const auto& root : roots) TW_DEBUG("  scan root: {}", quoted(root));
}

}  // namespace

utils::Result<std::vector<std::filesystem::path>> resolve_scan_paths(
    const std::filesystem::path& target) {
  const std::string text = utils::utf8_lossy(target.native());
  if (text.find_first_of("*?[") == std::string::npos) {
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) return std::vector<std::filesystem::path>{target};
    return std::vector<std::filesystem::path>{};
  }
  const std::string stripped = strip_glob_end(text);
  std::vector<std::filesystem::path> dirs;
  TW_TRY(expand_into(stripped, dirs));
  TW_TRY(expand_into(stripped + "/*", dirs));
  sort_unique(dirs);
  return canonical_roots(dirs);
}

utils::Result<ScanConfig> ScanConfig::from_cli_with_path(const Cli& cli,
                                                         const std::filesystem::path& path) {
  ScanConfig c;
  c.max_size = TW_TRY(size_option(cli.max_size, "Invalid max size format"));
  c.memory_limit = TW_TRY(size_option(cli.memory, "Invalid memory limit format"));
  c.elf_heuristics = elf_heuristics_of(cli);
  c.cloud_token = cloudscan::CloudScanConfig::resolve_token(cli.cloud_assist);
  c.cloudscan_size = TW_TRY(size_option(cli.cloudscan_size, "Invalid cloudscan-size format"));
  c.cloudscan_max_elf_size =
      TW_TRY(size_option(cli.cloudscan_max_elf_size, "Invalid cloudscan-max-elf-size format"));
  c.max_decompress_size =
      TW_TRY(size_option(cli.max_decompress_size, "Invalid max-decompress-size format"));
  c.rapid_account_scan = cli.rapid_account_scan;
  c.rescan_mode = rapidscan::RescanMode::from_text(cli.rapid_account_scan_type)
                      .value_or(rapidscan::RescanMode::Suspicious);
  c.io_pacing = io_pacing_of(cli.io_pacing);
  c.target_path = path;
  c.scan_roots = {path};
  c.scan_extensions = cli.scan_extensions
                          ? std::optional(split_list(cli.scan_extensions, /*lower=*/true))
                          : std::nullopt;
  c.skip_extensions = split_list(cli.skip_extensions, /*lower=*/true);
  c.ignore_filenames = split_list(cli.ignore_filenames, /*lower=*/false);
  c.only_filepaths = split_list(cli.only_filepaths, /*lower=*/false);
  copy_settings(cli, c);
  return c;
}

utils::Result<ScanConfig> ScanConfig::from_cli(const Cli& cli) {
  if (cli.listing) {
    TW_TRY(check_listing(*cli.listing));
    ScanConfig c = TW_TRY(from_cli_with_path(cli, "/"));
    c.listing = *cli.listing;
    c.encode_b64_filenames = cli.encode_b64_filenames;
    return c;
  }
  const std::optional<std::filesystem::path> target = cli.scan_target();
  if (!target) return utils::fail(std::string(kNoTarget));
  std::vector<std::filesystem::path> roots = TW_TRY(resolve_scan_paths(*target));
  if (roots.empty()) {
    TW_WARN("Scan path does not exist or pattern matched no directories: {}", quoted(*target));
    roots.push_back(*target);
  }
  log_expansion(*target, roots);
  ScanConfig c = TW_TRY(from_cli_with_path(cli, *target));
  c.scan_roots = std::move(roots);
  c.encode_b64_filenames = cli.encode_b64_filenames;
  return c;
}

utils::Result<ScanConfig> ScanConfig::from_cli_for_resident(const Cli& cli) {
  ScanConfig c = TW_TRY(from_cli_with_path(cli, "/"));
  c.detached_mode = true;
  const auto decision =
      resident::cis_route::read_routing_decision_from(feature_flags::flags_path());
  // Routing both job kinds to the cloud leaves the local engines idle until a
  // job falls back to them, so they are loaded on first need.
  c.lazy_engines = decision.routes_both();
  return c;
}

ScanConfig ScanConfig::with_shm_progress(ScanConfig config, ShmProgressHandle block) {
  config.shm_progress = std::move(block);
  return config;
}

}  // namespace tarnwick::scanner::config
