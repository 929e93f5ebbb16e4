// Session construction: scan roots, engine set, whitelist and ignore list,
// file filter and finder, host and smart filters, decision statistics and
// the cloud clients' shared state, in that order.
//
// Construction is forgiving: only an engine set that fails to build at once
// fails it. Every other missing input (an unusable root, no whitelist, no
// filter files, no identity, a hash-lookup client that cannot be made) is
// logged and left off.
#include "scanner/scan_session.hpp"

#include <cstdlib>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "cloudonly/cloudonly.hpp"
#include "feature_flags/feature_flags.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner {
namespace {

// Turns a scan configuration into a ready session and holds the state that scanning shares
// afterwards. `create` runs helpers that read the configuration, then moves it into a shared
// constant, so code that reads the parameter has to run before that move. The content scanner and
// the stage context come last because they are built from the parts made earlier;
// `use_empty_engines` swaps the engine set and rebuilds those two. Failure texts for the scan list
// and the scan pool arrive later through setters, and one mutex guards both.
constexpr std::string_view kLogTarget = "tarnwick::scanner";

// Default hash-lookup endpoint; only its scheme and path are fixed.
constexpr std::string_view kDefaultCloudScanUrl = "https://api.corvane.net/api/hashes/check";
// Owners below this uid are system accounts (the owner rule itself is off).
constexpr uint32_t kMinOwnerUid = 1000;
// Request timeout of the hash lookup when --cloudscan-timeout is not given.
constexpr uint64_t kDefaultCloudScanTimeoutSecs = 60;

std::string shown(const std::filesystem::path& p) { return utils::debug_quote(p.native()); }

// "." and "./" (any number of trailing slashes) are the current directory.
bool is_current_dir(const std::filesystem::path& p) {
  // The size check keeps at least one character, so "/" stays "/" and an empty path stays empty;
  // neither matches. ".///" shrinks to "." and matches, while "./." does not, since this compares
  // text and resolves nothing.
  std::string_view s = p.native();
  while (s.size() > 1 && s.back() == '/') s.remove_suffix(1);
  return s == ".";
}

// Whether the cloud-only service would be active for this configuration:
// only the enabled outcome of the activation counts.
bool cloud_only_active(const config::ScanConfig& config, const std::filesystem::path& flags_file) {
  const auto flag = feature_flags::read_flag_with_params_from(flags_file, "cloud_only_scan", false);
  const auto activation = cloudonly::decide_cloud_only_activation(
      flag.enabled, flag.params, config.cloud_only_scan_url, config.cloud_token);
  return activation.kind == cloudonly::CloudOnlyActivation::Kind::Enabled;
}

// The two lists need not line up by index: a root that cannot be resolved stays in `roots` but has
// no entry in `canonical`.
struct Roots {
  std::vector<std::filesystem::path> roots;
  std::vector<std::filesystem::path> canonical;
};

Roots decide_roots(utils::sys::Env& env, const config::ScanConfig& config) {
  Roots r;
  const bool only_dot = config.scan_roots.size() == 1 && is_current_dir(config.scan_roots[0]);
  // A lone "." gives way to a more specific target: roots {"."} with target "/srv" become
  // {"/srv"}. With {".", "/data"} the list is kept as given, because more than one root was asked
  // for.
  if (only_dot && !is_current_dir(config.target_path)) {
    r.roots = {config.target_path};
  } else {
    r.roots = config.scan_roots;
  }
  for (const auto& root : r.roots) {
    std::optional<std::string> canonical = canonical_path(env, root.native());
    if (!canonical) {
      TW_WARN("Failed to canonicalize scan path {}: {}", shown(root),
              std::error_code(errno, std::generic_category()).message());
      continue;
    }
    TW_DEBUG("Canonical scan root: {}", utils::debug_quote(*canonical));
    r.canonical.emplace_back(std::move(*canonical));
  }
  // Keeps `canonical` non-empty even when no root resolves or none was given. The fallback is the
  // target path as configured, not a resolved one, so later code cannot assume that each entry is
  // canonical.
  if (r.canonical.empty()) {
    TW_WARN("No valid scan paths after canonicalization (from {}), scan will find 0 files",
            shown(config.target_path));
    r.canonical = {config.target_path};
  }
  return r;
}

// Returns a non-null pointer on every path; a missing whitelist is an empty object, so callers
// need no null check.
std::shared_ptr<whitelist::OptionalWhitelist> load_whitelist(utils::sys::Env& env,
                                                            const config::ScanConfig& config) {
  auto none = std::make_shared<whitelist::OptionalWhitelist>();
  // The whitelist is looked up beside the signature database, so "/opt/db/main" leads to a file in
  // "/opt/db". A path ending in a slash has no file name and counts as no database.
  if (!config.avdb || !config.avdb->has_filename()) return none;
  const std::filesystem::path path = config.avdb->parent_path() / whitelist::kWhitelistFileName;
  struct stat st {};
  // Any stat failure ends here, including a denied permission, and is logged only at debug level
  // as not found.
  if (env.stat(path.c_str(), &st) != 0) {
    TW_DEBUG("Whitelist not found at {}", shown(path));
    return none;
  }
  auto loaded = whitelist::OptionalWhitelist::load_if_exists(path);
  if (const auto* db = loaded.get())
    TW_INFO("Whitelist loaded with {} known files", db->known_files());
  return std::make_shared<whitelist::OptionalWhitelist>(std::move(loaded));
}

// The `with_` calls consume the filter and hand back a new one, so each result must be assigned
// back before the next step.
filters::FileFilter build_file_filter(const config::ScanConfig& config) {
  filters::FileFilter filter(config.fast);
  filter.set_max_size(config.walk_size_limit());
  filter = std::move(filter).with_skip_extensions(config.skip_extensions);
  filter = std::move(filter).with_ignore_filename_patterns(config.ignore_filenames);
  filter = std::move(filter).with_only_filepath_patterns(config.only_filepaths);
  filter.set_follow_symlinks(config.follow_symlinks);
  // The owner rule stays off in every scan; kMinOwnerUid only documents the
  // threshold the rule would use.
  (void)kMinOwnerUid;
  // An unset list leaves the extension rule untouched, which differs from passing a list that is
  // present but empty.
  if (config.scan_extensions) filter = std::move(filter).with_extensions(*config.scan_extensions);
  return filter;
}

// Returns null when filters are switched off and then leaves `filter` unchanged. Otherwise it may
// also add directory prunes to the caller's filter, so it must run before the finder is built from
// that filter.
std::shared_ptr<const filters::CorvaneFilter> set_up_host_filter(const config::ScanConfig& config,
                                                                 filters::FileFilter& filter) {
  if (!config.use_filters) return nullptr;
  auto dirs = filters::corvane::load_admin_ignore_paths_from(
      filters::admin_ignore_paths_file(config.corvane_filter_root));
  // The prunes depend only on the ignore list having entries; they apply even if the host filter
  // created below turns out to be disabled.
  if (!dirs.empty()) {
    TW_INFO("Corvane Ignore List: fed {} path(s) into the walk-time directory prune (WRK-43650)",
            dirs.size());
    filter = std::move(filter).with_corvane_dir_prunes(dirs);
  }
  std::shared_ptr<const filters::CorvaneFilter> host =
      filters::CorvaneFilter::create(config.corvane_filter_root);
  if (host->enabled()) {
    TW_INFO("Corvane filter enabled: will skip .log, .ini, and other internal patterns");
  } else {
    TW_DEBUG("Corvane filter disabled: no filter config files found");
  }
  return host;
}

engines::EngineParams engine_params(const config::ScanConfig& config) {
  engines::EngineParams p;
  p.avdb_path = config.avdb;
  p.hyperscan_dir = config.hyperscan_db;
  p.disable_prefilter = config.disable_prefilter;
  // An unset option means on; only an explicit false turns it off.
  p.hyperscan_enabled = config.use_hyperscan.value_or(true);
  p.mode = config.mode;
  return p;
}

}  // namespace

// Precedence is environment value, then configured setting, then the cloud-only state. The flags
// file is therefore consulted only when the first two decide nothing.
EngineLoad resolve_engine_load(const config::ScanConfig& config,
                               const std::optional<std::string>& env,
                               const std::filesystem::path& flags_file) {
  if (env && utils::is_valid_utf8(*env)) {
    // Matching is exact after trimming: " yes " selects lazy loading, but "TRUE" is warned about
    // and falls through to the configuration. Blank text and invalid UTF-8 fall through without a
    // warning.
    const std::string_view v = utils::trim_unicode_whitespace(*env);
    if (v == "1" || v == "on" || v == "yes" || v == "true") return EngineLoad::Lazy;
    if (v == "0" || v == "no" || v == "off" || v == "false") return EngineLoad::Eager;
    if (!v.empty())
      TW_WARN("Ignoring unrecognised TARNWICK_LAZY_ENGINES={}", utils::debug_quote(v));
  }
  if (config.lazy_engines) return *config.lazy_engines ? EngineLoad::Lazy : EngineLoad::Eager;
  return cloud_only_active(config, flags_file) ? EngineLoad::Lazy : EngineLoad::Eager;
}

ScanSession::~ScanSession() = default;

utils::Result<std::unique_ptr<ScanSession>> ScanSession::create(config::ScanConfig config,
                                                                utils::sys::Env& env) {
  std::unique_ptr<ScanSession> s(new ScanSession());
  // Only the address is stored, so the caller must keep `env` alive as long as the session uses
  // it. It is set first because the cloud lookup setup reads `env_` as its clock.
  s->env_ = &env;
  Roots roots = decide_roots(env, config);

  const EngineLoad load =
      resolve_engine_load(config, config.env.lazy_engines, feature_flags::flags_path());
  TW_INFO("Scan engines: {} load", engines::engine_load_name(load));
  s->engines_ = TW_TRY(engines::LazyEngines::create(engine_params(config), load));
  std::shared_ptr<const whitelist::OptionalWhitelist> whitelist = load_whitelist(env, config);
  auto ignore_hashes = whitelist::ReloadableIgnoreHashList::load_default(config.env.ignore_hashes_path);
  if (size_t n = ignore_hashes.size(); n > 0) {
    TW_INFO("Ignore-hash list loaded with {} SHA256 hashes", n);
  }

  // The local lists are empty shells after these moves; the gate below must read the members
  // instead.
  s->scan_roots_ = std::move(roots.roots);
  s->canonical_roots_ = std::move(roots.canonical);
  s->gate_ = FileGate::create(s->scan_roots_, s->canonical_roots_, config.follow_symlinks, env);
  s->file_filter_ = build_file_filter(config);
  s->corvane_filter_ = set_up_host_filter(config, s->file_filter_);
  // Statistics are kept on request, and also for a detached scan that writes a JSON report. Either
  // half of that second condition alone is not enough.
  if (config.decision_stats || (config.detached && config.json_report)) {
    s->decision_stats_ = std::make_shared<decision_stats::LockedDecisionStats>();
  }
  // The filter must be complete by now, with the directory prunes already added, because the
  // finder is constructed from it here.
  finder::Finder finder(s->file_filter_);
  finder.set_elf_cutoff(finder::elf_cutoff_for(static_cast<uint8_t>(config.elf_heuristics),
                                               config.cloudscan_max_elf_size));
  finder.set_file_opener(FileGate::discovery_opener(s->gate_));
  if (s->decision_stats_) {
    finder = std::move(finder).with_decision_stats(s->decision_stats_, s->corvane_filter_);
  }
  s->finder_ = std::move(finder);

  s->smart_filter_ = filters::SmartFilter();
  if (config.smart || config.use_filters)
    TW_INFO("Smart mode enabled: will skip non-critical files");

  // Without a token the lookup setup is skipped altogether, and the session carries on without a
  // hash-lookup client.
  if (config.cloud_token) s->set_up_cloud_lookup(config);

  s->inline_verify_stats_ = std::make_shared<InlineVerifyAggregateStats>();
  s->cloud_.cloud_only_breaker = std::make_shared<cloudonly::BreakerState>();
  // The view passed below borrows its characters from `config`, so this has to come before the
  // configuration is moved away.
  const auto& stream_setting = config.env.cloud_only.stream_upload;
  s->cloud_.cloud_only_stream = std::make_shared<cloudonly::StreamState>(
      cloudonly::stream_upload_enabled(stream_setting ? std::optional<std::string_view>(*stream_setting)
                                                      : std::nullopt));
  s->cloud_.cloud_only_scan_id =
      std::make_shared<cloudonly::ScanHandle>(cloudonly::random_scan_id(env));
  // From here on `config` is moved from; read `config_` instead.
  s->config_ = std::make_shared<const config::ScanConfig>(std::move(config));
  s->content_ = std::make_unique<ContentScanner>(
      ContentScanner::Parts{s->config_, s->engines_, std::move(whitelist), std::move(ignore_hashes),
                            s->inline_verify_stats_});
  s->build_stage_context();
  return s;
}

// Dereferences `config_`, `gate_` and `content_`, so all three must be set before the call. A null
// host filter is passed on as a null pointer when filters are off.
void ScanSession::build_stage_context() {
  stage_ = std::make_unique<FileStageContext>(
      FileStageContext{*env_, *config_, *gate_, *content_, smart_filter_, corvane_filter_.get(),
                       file_filter_.follow_symlinks() || config_->detached_mode});
}

void ScanSession::set_up_cloud_lookup(const config::ScanConfig& config) {
  hash_verdicts::init(hash_verdicts::Config::default_config());
  cloudscan::CloudScanClientSettings settings;
  settings.token = *config.cloud_token;
  const auto& url = config.env.cloudscan_url;
  // An override that is present but empty counts as unset and yields the default address.
  settings.url = (url && !url->empty()) ? *url : std::string(kDefaultCloudScanUrl);
  settings.max_file_size = config.cloudscan_size;
  settings.max_elf_size = config.cloudscan_max_elf_size;
  // Only an absent timeout becomes 60; an explicit 0 is handed to the client as 0.
  settings.timeout_secs = config.cloudscan_timeout.value_or(kDefaultCloudScanTimeoutSecs);
  settings.clock = env_;
  auto client = cloudscan::CloudScanner::create(settings);
  // Returning early leaves `hash_lookup` unassigned, and `create` goes on as if no client had been
  // requested.
  if (!client) {
    TW_WARN(
        "Failed to initialise persistent CloudScan client: {}. Continuing without cloud "
        "assistance.",
        client.error().message());
    return;
  }
  TW_INFO("CloudScan client initialised (shared across scans)");
  cloud_.hash_lookup = std::make_shared<CloudSlots::GuardedCloudScanner>(std::move(*client));
}

// Needs a session that `create` has finished, since it reuses `config_` and the inline verify
// statistics. The whitelist and ignore-hash list are replaced by empty ones as well, so no earlier
// entry affects results.
void ScanSession::use_empty_engines() {
  engines_ = engines::LazyEngines::preloaded_empty();
  // The old stage context was built from the content scanner that the next statement destroys, so
  // it is dropped first.
  stage_.reset();
  content_ = std::make_unique<ContentScanner>(ContentScanner::Parts{
      config_, engines_, std::make_shared<const whitelist::OptionalWhitelist>(),
      whitelist::ReloadableIgnoreHashList(), inline_verify_stats_});
  build_stage_context();
}

// Returns a copy made under the lock, so the caller can use the text while other threads report
// failures.
std::optional<std::string> ScanSession::scan_list_failure() const {
  std::lock_guard lock(failure_mutex_);
  return scan_list_error_;
}

std::optional<std::string> ScanSession::scan_pool_failure() const {
  std::lock_guard lock(failure_mutex_);
  return scan_pool_error_;
}

void ScanSession::set_scan_pool_failure(std::string text) {
  std::lock_guard lock(failure_mutex_);
  // The first failure wins: after "read error" is stored, a later "pool stopped" is discarded,
  // which keeps the original cause.
  if (!scan_pool_error_) scan_pool_error_ = std::move(text);
}

void ScanSession::set_scan_list_failure(std::string text) {
  std::lock_guard lock(failure_mutex_);
  // Same first-wins rule in a separate slot, so a pool failure does not hide a list failure.
  if (!scan_list_error_) scan_list_error_ = std::move(text);
}

std::string FileStageContext::report_path(const std::string& path) const {
  // Taken as it is unless it may change: no filesystem path is built and
  // taken apart again for every scanned file.
  if (!canonical_report_paths) return path;
  std::optional<std::string> canonical = canonical_path(env, path);
  // A path that can no longer be resolved, such as a file deleted after scanning, is reported as
  // it was given.
  return canonical ? std::move(*canonical) : path;
}

}  // namespace tarnwick::scanner
