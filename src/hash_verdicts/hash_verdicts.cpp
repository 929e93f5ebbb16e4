/*
 * Decides whether a scan verdict is to be reported and hands its label and content hash to one
 * process-wide reporter. Settings are recorded first, then init stores a config and evaluates the
 * feature flags; the first evaluation that finds reporting enabled arms the reporter and opens the
 * ENABLED gate, which record tests before doing any work. Shared state sits in a single object
 * with separate mutexes for store, config and reporter, while the hash of the current file is
 * cached per thread and must be dropped before each new file. Closing shuts the gate and prevents
 * the reporter from being armed again.
 */
#include "hash_verdicts/hash_verdicts.hpp"

#include <array>
#include <cstdlib>
#include <mutex>
#include <string>

#include "feature_flags/feature_flags.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/digits.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::hash_verdicts {

std::atomic<bool> ENABLED{false};

namespace {

constexpr std::string_view kLogTarget = "tarnwick::hash_verdicts";
constexpr std::string_view kSamplePrefix = "sample=";

// Labels reported while reporting is limited to clean verdicts.
constexpr std::array<std::string_view, 3> kCleanLabels = {
    "smart_scan:is_not_interesting", "smart_scan:is_not_critical", "smart_scan:is_die"};
// Compared as prefixes, so a longer reason such as "pcre:no_match_x" passes too.
constexpr std::array<std::string_view, 2> kCleanLabelPrefixes = {"hyperscan:no_match",
                                                                 "pcre:no_match"};

// The filter callback made in arm takes store_mu and may run while reporter_mu is held, so
// reporter_mu must not be taken under store_mu.
struct Process {
  std::mutex store_mu;
  std::optional<std::filesystem::path> store_path;
  Settings settings;  // under store_mu

  std::mutex config_mu;
  std::optional<Config> pending;

  std::mutex reporter_mu;
  std::shared_ptr<Reporter> reporter;
  // Set with no reporter present, this tells a closed process from one that has not been armed
  // yet.
  bool armed = false;  // under reporter_mu; stays after close

  std::atomic<bool> clean_only{true};
  std::atomic<uint32_t> sample{1};
  std::atomic<bool> endpoint_warned{false};
};

Process& process() {
  static Process p;
  return p;
}

// Filled by the first recorded verdict of a file and reused by the later ones. If begin_file were
// left out, the next file would be reported under the previous file's hash.
thread_local std::optional<std::string> t_cached_hash;

// Labels are the scanner's own short names; built on the stack per verdict.
constexpr size_t kMaxLabelBytes = 128;

// engine ":" reason in `buf`; empty when it does not fit.
std::string_view join_label(std::string_view engine, std::string_view reason,
                            std::array<char, kMaxLabelBytes>& buf) {
  // "pcre" and "no_match" need 4 + 1 + 8 = 13 bytes. The returned view points into the caller's
  // buffer and is valid only as long as that is.
  const size_t len = engine.size() + 1 + reason.size();
  if (len > buf.size()) return {};
  std::copy(engine.begin(), engine.end(), buf.begin());
  buf[engine.size()] = ':';
  std::copy(reason.begin(), reason.end(),
            buf.begin() + static_cast<std::ptrdiff_t>(engine.size()) + 1);
  return std::string_view(buf.data(), len);
}

uint32_t sample_rate_from(const std::vector<std::string>& params) {
  for (const std::string& p : params) {
    const std::string_view t = utils::trim_unicode_whitespace(p);
    if (!t.starts_with(kSamplePrefix)) continue;
    const auto v = utils::parse_plus_digits_u64(
        utils::trim_unicode_whitespace(t.substr(kSamplePrefix.size())));
    // The first "sample=" parameter decides, even when it is unusable: "sample=10" gives 10, while
    // "sample=0" or a value above 4,294,967,295 gives 1.
    if (!v || *v == 0 || *v > UINT32_MAX) return 1;
    return static_cast<uint32_t>(*v);
  }
  return 1;
}

// The endpoint carries the agent token with every post: only https, or
// clear text to this machine.
bool endpoint_usable(const std::string& endpoint) {
  if (http::check_url(endpoint)) return true;
  // The exchange lets a single caller log the warning, although every refresh comes back here
  // while the endpoint is refused.
  if (!process().endpoint_warned.exchange(true)) {
    TW_WARN("hash-verdict reporting off: endpoint {} is not https or http to a loopback address",
            utils::debug_quote(http::url_for_log(endpoint)));
  }
  return false;
}

// Arms the reporter once per process; true when one exists.
bool arm() {
  std::optional<Config> config;
  {
    // Copies the config so that config_mu is free again before the reporter is spawned.
    const std::lock_guard lock(process().config_mu);
    config = process().pending;
  }
  if (!config) return false;
  // Held through the spawn, so two scans starting together cannot create two reporters.
  const std::lock_guard lock(process().reporter_mu);
  if (process().reporter) return true;
  if (process().armed) return false;  // closed: never armed again
  if (!endpoint_usable(config->endpoint)) return false;
  utils::sys::Env& env = utils::sys::default_env();
  auto spawned = Reporter::spawn(
      config->endpoint, config->token_path, config->timeout,
      [&env] { return DayFilter::create(env, shared_store_path()); },
      Reporter::Options{&env, std::nullopt});
  if (!spawned) {
    TW_DEBUG("hash-verdict transport unavailable: {}", spawned.error().message());
    return false;
  }
  process().reporter = std::move(*spawned);
  // Set only after a successful spawn, so a refused endpoint or failed spawn is tried again at the
  // next refresh.
  process().armed = true;
  TW_INFO("hash-verdict reporting on ({}, batches of {})", http::url_for_log(config->endpoint),
          kBatchHashes);
  return true;
}

// The digest of a verdict's source, as lowercase hex; none when there is
// nothing to record.
std::optional<std::string> digest_of(const Source& source) {
  if (const auto* c = std::get_if<Content>(&source)) {
    utils::MemorySource bytes(c->bytes);
    auto d = utils::stream_sha256(bytes, UINT64_MAX);
    if (!d) return std::nullopt;
    return utils::hex::encode(d->digest);
  }
  if (const auto* f = std::get_if<OpenFile>(&source)) {
    utils::PreadSource file(f->fd);
    // Asks for one byte beyond the limit to tell a full file from one that is too long: with limit
    // 100, a count of 101 means refused. UINT64_MAX is kept as it is because adding 1 would wrap
    // to 0.
    const uint64_t probe = f->limit == UINT64_MAX ? UINT64_MAX : f->limit + 1;
    auto d = utils::stream_sha256(file, probe);
    if (!d) {
      TW_DEBUG("hash-verdict: cannot hash file: {}", d.error().message());
      return std::nullopt;
    }
    if (d->bytes > f->limit) {
      TW_DEBUG("hash-verdict: file holds more than {} bytes; not hashed", f->limit);
      return std::nullopt;
    }
    return utils::hex::encode(d->digest);
  }
  const auto& h = std::get<HexDigest>(source);
  if (h.hex.empty()) return std::nullopt;
  return std::string(h.hex);
}

}  // namespace

Config Config::default_config() {
  Config c;
  Settings settings;
  {
    const std::lock_guard lock(process().store_mu);
    settings = process().settings;
  }
  const auto& url = settings.api_url;
  // An empty string counts as unset, here and for the token path.
  c.endpoint = url && !url->empty() ? *url : std::string(kDefaultEndpoint);
  const auto& token = settings.token_path;
  c.token_path = token && !token->empty() ? std::filesystem::path(*token)
                                          : std::filesystem::path(kDefaultTokenPath);
  c.timeout = kPostBound;
  return c;
}

void use_shared_store(const Settings& settings) {
  std::optional<std::filesystem::path> chosen;
  const auto& seen = settings.seen_path;
  const std::string_view trimmed =
      seen ? utils::trim_unicode_whitespace(*seen) : std::string_view();
  // An explicit path wins even in a development run.
  if (!trimmed.empty()) {
    chosen = std::filesystem::path(std::string(trimmed));
  } else if (settings.development_run) {
    TW_DEBUG("development run without {}: no shared hash-verdict store chosen", kSeenPathEnv);
  } else {
    chosen = std::filesystem::path(kDefaultSeenPath);
  }
  if (chosen) TW_DEBUG("hash-verdict store: {}", utils::debug_quote(chosen->native()));
  const std::lock_guard lock(process().store_mu);
  process().store_path = std::move(chosen);
  process().settings = settings;
}

std::optional<std::filesystem::path> shared_store_path() {
  const std::lock_guard lock(process().store_mu);
  return process().store_path;
}

void init(Config config) {
  {
    // The inner scope releases the mutex before the refresh, because arm locks it again and would
    // deadlock. Once a reporter exists, a new config does not change it.
    const std::lock_guard lock(process().config_mu);
    process().pending = std::move(config);
  }
  refresh_gate_from(feature_flags::flags_path());
}

bool refresh_gate_from(const std::filesystem::path& flags_path) {
  const auto flag = feature_flags::read_flag_with_params_from(flags_path, kEnabledFlag, false);
  // The flag is tested first, so a process with reporting disabled does not arm a reporter.
  // Turning the flag off later only shuts the gate; the reporter stays for when it is turned on
  // again.
  if (!flag.enabled || !arm()) {
    ENABLED.store(false, std::memory_order_release);
    return false;
  }
  process().sample.store(sample_rate_from(flag.params), std::memory_order_relaxed);
  process().clean_only.store(!feature_flags::read_flag_from(flags_path, kAllLabelsFlag, false),
                             std::memory_order_relaxed);
  // Stored last with release, so a thread that sees the gate open through the acquire load in
  // reports also sees the sample rate and label limit set above.
  ENABLED.store(true, std::memory_order_release);
  return true;
}

std::shared_ptr<Reporter> current() {
  // The returned copy keeps the reporter alive for a caller even if close drops the process's own
  // reference meanwhile.
  const std::lock_guard lock(process().reporter_mu);
  return process().reporter;
}

bool reports(std::string_view engine, std::string_view reason) {
  if (!ENABLED.load(std::memory_order_acquire)) return false;
  // Returns before the label is built, so an overlong label is accepted here and dropped later in
  // record.
  if (!process().clean_only.load(std::memory_order_relaxed)) return true;
  std::array<char, kMaxLabelBytes> buf{};
  const std::string_view label = join_label(engine, reason, buf);
  for (std::string_view l : kCleanLabels) {
    if (label == l) return true;
  }
  for (std::string_view p : kCleanLabelPrefixes) {
    if (label.starts_with(p)) return true;
  }
  return false;
}

void begin_file() { t_cached_hash.reset(); }

void record(std::string_view engine, std::string_view reason, const Source& source) {
  if (!reports(engine, reason)) return;
  const std::shared_ptr<Reporter> reporter = current();
  if (!reporter) return;
  // Once a hash is cached, the source of later verdicts is not looked at. A failed digest is not
  // cached, so the next verdict for the file tries again.
  if (!t_cached_hash) {
    auto digest = digest_of(source);
    if (!digest) return;
    t_cached_hash = std::move(digest);
  }
  std::array<char, kMaxLabelBytes> buf{};
  const std::string_view label = join_label(engine, reason, buf);
  if (label.empty()) return;
  reporter->record_hash(label, *t_cached_hash, process().sample.load(std::memory_order_relaxed));
}

void close() {
  {
    // Without a pending config, a refresh that starts after this cannot arm a reporter.
    const std::lock_guard lock(process().config_mu);
    process().pending.reset();
  }
  std::shared_ptr<Reporter> reporter;
  {
    const std::lock_guard lock(process().reporter_mu);
    // Taken out under the lock but closed after it is released, since closing can block and scan
    // threads need the mutex in current.
    reporter = std::move(process().reporter);
    process().reporter.reset();
  }
  ENABLED.store(false, std::memory_order_release);
  if (reporter) reporter->close();
}

void reset_for_tests() {
  // Must come before the lock below, because close takes the same non-recursive mutex.
  close();
  const std::lock_guard lock(process().reporter_mu);
  process().armed = false;
  process().clean_only.store(true);
  process().sample.store(1);
  process().endpoint_warned.store(false);
  // Clears the calling thread's hash only; other threads keep theirs until begin_file.
  t_cached_hash.reset();
}

}  // namespace tarnwick::hash_verdicts
