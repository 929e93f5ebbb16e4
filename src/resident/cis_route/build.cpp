// Building the router of resident CIS routing, and the per-job choice
// between the router and the local scan, with the router cached between
// jobs under one key (the cis_enabled state and the endpoint).
//
// A failed build is cached like a router: it warns once, and later jobs
// with the same key scan locally without trying (or warning) again. A
// build happens under the cache lock; the scan runs outside it, on its own
// reference to the router, so replacing the cache entry never pulls a
// router from under a running job.
#include <fmt/format.h>

#include <cstdlib>

#include "resident/cis_route/cis_route.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::resident::cis_route {
namespace {

constexpr std::string_view kLogTarget = "tarnwick";
constexpr std::string_view kCisEnabledFlag = "cis_enabled";
constexpr std::string_view kXAuthFlag = "cis_xauth_enabled";

// The setting's value when it is valid UTF-8 (else it counts as unset).
std::optional<std::string> text_setting(const std::optional<std::string>& raw) {
  if (!raw || !utils::is_valid_utf8(*raw)) return std::nullopt;
  return raw;
}

}  // namespace

// The first "|" ends the flag part, since neither "true" nor "false" contains one, so two
// different pairs cannot give the same key. With the flag on and no endpoint the key is "true|".
// The routing is left out on purpose of reuse: going from upload to both keeps the router, as
// coverage is tested per job in router_for_job.
std::string router_cache_key(bool cis_enabled, std::string_view endpoint) {
  return fmt::format("{}|{}", cis_enabled ? "true" : "false", endpoint);
}

// Each refusal returns null, which router_for_job caches as a failed build. Only the missing
// X-Auth token is tolerated; the activation, the dictionary and the HTTP client must all succeed.
std::shared_ptr<ResidentCisRouter> build_resident_cis_router(
    const std::string& db_version, const std::optional<std::filesystem::path>& signature_db_path,
    const std::optional<std::string>& endpoint, const std::optional<std::string>& server_identity,
    ResidentCisRouting routing, std::shared_ptr<ResidentCisStats> stats,
    std::shared_ptr<cloudonly::BreakerState> breaker, const RouterBuildOptions& options) {
  if (routing == ResidentCisRouting::Off) return nullptr;
  // The router holds a pointer to its Env, so one given in the options has to outlive every router
  // built with it.
  utils::sys::Env& env = options.env != nullptr ? *options.env : utils::sys::default_env();

  // Same flag and default as in router_for_job, so the enabled state seen here matches the one in
  // the cache key. The flag's parameters are not part of that key: a change to them alone takes
  // effect at the next rebuild.
  const auto flag = feature_flags::flag_with_params(kCisEnabledFlag, true);
  const cis::CisActivation activation =
      cis::decide_activation(flag.enabled, flag.params, endpoint, server_identity);
  if (activation.kind != cis::CisActivation::Kind::Enabled) {
    TW_WARN(
        "Resident CIS routing requested ({}) but CIS is not active: {}. Falling back to the local "
        "pipeline.",
        routing.name(), activation.debug());
    return nullptr;
  }

  const std::filesystem::path dict_path =
      cloudonly::resolve_dict_path(text_setting(options.settings.dict_path), signature_db_path, env);
  auto dict = cloudonly::load_dict(dict_path);
  if (!dict) {
    TW_WARN("Resident CIS routing disabled: cannot load the shared zstd dictionary from {}: {}",
            utils::debug_quote(dict_path.native()), dict.error().message());
    return nullptr;
  }

  // The endpoint comes from the activation, not from the `endpoint` argument, which may be none.
  // This relies on the Enabled check above.
  cis::BatchConfig config = cis::BatchConfig::create(activation.value, options.settings.batch);
  config.server_id = server_identity;
  if (feature_flags::is_enabled(kXAuthFlag, false)) {
    const cloudscan::XAuthTokenSource source =
        options.token_source ? *options.token_source : cloudscan::XAuthTokenSource::default_source();
    // The token is read while building, so a job that reuses a cached router does not come through
    // here again.
    if (auto token = source.read()) {
      config.xauth_token = std::move(*token);
    } else {
      TW_WARN("[cis-route] X-Auth enabled but the cvid token is unavailable ({}); sending "
              "X-Server-ID only",
              token.error().message());
    }
  }

  cis::BatchClientOptions client_options;
  client_options.http = options.http;
  // `config` is passed without a move because the log line below still reads its profile and
  // deadline.
  auto client = cis::BatchCisClient::create(config, std::move(*dict), std::move(breaker),
                                            std::move(client_options));
  if (!client) {
    TW_WARN("Resident CIS routing disabled: cannot build the HTTP client: {}",
            client.error().message());
    return nullptr;
  }
  TW_INFO("Resident CIS routing ON: jobs={} profile={} deadline={}ms endpoint={}", routing.name(),
          cis::header_value(config.profile), config.deadline.count(), activation.value);
  return std::make_shared<ResidentCisRouter>(
      std::move(*client), std::move(stats), db_version, kMaxSubmitFileBytes,
      whitelist::ReloadableIgnoreHashList::load_default(options.settings.ignore_hashes_path), env);
}

std::shared_ptr<ResidentCisRouter> router_for_job(RouteContext& context, JobKind kind) {
  return router_for_job(
      context, kind,
      read_routing_decision_from(feature_flags::flags_path(), context.build_options.settings.routing));
}

std::shared_ptr<ResidentCisRouter> router_for_job(RouteContext& context, JobKind kind,
                                                  const RoutingDecision& decision) {
  // Off, KillSwitch and Invalid all become Off here, so an unusable flag releases a cached router
  // just as switching routing off does.
  const ResidentCisRouting routing = decision.is_on() ? decision.routing : ResidentCisRouting::Off;
  std::string endpoint;
  // An override that is set wins even when it is the empty string; the flag's endpoint is then not
  // consulted, and the build below gets no endpoint.
  if (context.cis_url_override) {
    endpoint = *context.cis_url_override;
  } else if (decision.is_on() && decision.endpoint) {
    endpoint = *decision.endpoint;
  }
  const bool cis_enabled = feature_flags::is_enabled(kCisEnabledFlag, true);
  const std::string key = router_cache_key(cis_enabled, endpoint);

  // Held through the build, so a second caller waits and then finds the finished entry instead of
  // building its own.
  std::lock_guard lock(context.cache_mutex);
  if (routing == ResidentCisRouting::Off) {
    // The test keeps the message to one per switch-off rather than one per job. Dropping the entry
    // also forgets a failed build, so turning routing on again tries afresh.
    if (context.cache) {
      context.cache.reset();
      TW_INFO("Resident CIS routing turned off ({}); router released, local pipeline resumes.",
              decision.debug_form());
    }
    return nullptr;
  }
  const bool covered = kind == JobKind::Upload ? routing.routes_upload() : routing.routes_notify();
  // An uncovered kind leaves the cache alone: under Upload routing, a notify job gets none here
  // and the next upload job still finds its router.
  if (!covered) return nullptr;
  // The cached router may be null, meaning that the build for this key failed; returning it sends
  // the job to the local scan.
  if (context.cache && context.cache->key == key) return context.cache->router;

  std::optional<std::string> chosen;
  if (!endpoint.empty()) chosen = endpoint;
  auto router = build_resident_cis_router(context.db_version, context.signature_db_path, chosen,
                                          context.server_identity, routing, context.stats,
                                          context.breaker, context.build_options);
  // Stored even when null, which is what stops a rebuild on every job. An assignment replaces the
  // entry of the former key, so at most one router is cached.
  context.cache = RouteContext::CacheEntry{key, router};
  return router;
}

std::optional<scanner::ScanResult> scan_if_routed(RouteContext& context, JobKind kind,
                                                  const std::vector<std::string>& files,
                                                  const InterruptTest& interrupt, const JobIo& io) {
  const std::shared_ptr<ResidentCisRouter> router = router_for_job(context, kind);
  // None covers routing off, an uncovered kind and a failed build alike. Once a router is found,
  // the caller gets a result even if files end without a verdict.
  if (!router) return std::nullopt;
  return router->scan_job_interruptible(files, kind, interrupt, io);
}

}  // namespace tarnwick::resident::cis_route
