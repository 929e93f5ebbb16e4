// The instant-scan stage: selection and upload of a file's (or a job's)
// suspicious detections, the resident job's client slot and verdicts, and
// the one-shot scan's set-up and finalisation of its clients.
#include "scanner/cis_stage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "feature_flags/feature_flags.hpp"
#include "http/http.hpp"
#include "scanner/content_hash.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/digits.hpp"
#include "utils/log.hpp"
#include "utils/file_io.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";
// Both activation reads pass true as the third argument for this flag, while the reads of the
// flags below pass false. Its parameters go to decide_activation, where they can supply the
// endpoint or, when empty, act as the kill switch.
constexpr std::string_view kEnabledFlag = "cis_enabled";
constexpr std::string_view kConcurrencyFlag = "cis_upload_concurrency";
constexpr std::string_view kSyncFlag = "cis_sync_upload";
constexpr std::string_view kXAuthFlag = "cis_xauth_enabled";
constexpr std::string_view kExtendedFlag = "cis_extended_suspicious";
constexpr std::string_view kEsusCapFlag = "cis_esus_submission_cap";
// Room in a queued client past its uploaders before a file is refused.
constexpr uint64_t kQueuedHeadroom = 9;

using detection::DetectionCategory;

std::string shown(std::string_view path) { return utils::debug_quote(path); }

// Used for the skipped tally when no client can take uploads. The categories must stay in step
// with select_cis_submissions, or that tally stops matching what would have been selected.
bool eligible(const Detection& d, bool extended) {
  return d.category == DetectionCategory::Suspicious ||
         (extended && d.category == DetectionCategory::ExtendedSuspicious);
}

// Suspicious files first, then (with the extended scope) extended-suspicious
// ones whose path is not picked yet; each path once. An extended-suspicious
// path that meets an empty budget is refused once.
std::vector<const Detection*> select_cis_submissions(std::span<const Detection> detections,
                                                     const CisSubmitScope& scope) {
  // The pointers refer into the caller's span, so its storage has to stay put and unchanged while
  // the result is in use.
  std::vector<const Detection*> selected;
  std::unordered_set<std::string> seen;
  for (const auto& d : detections) {
    // The category is tested first, so an extended-suspicious detection never marks its path as
    // seen here. With several suspicious detections on one path, the first in input order
    // represents the file.
    if (d.category == DetectionCategory::Suspicious && seen.insert(d.path).second) {
      selected.push_back(&d);
    }
  }
  if (!scope.extended) return selected;
  std::unordered_set<std::string> refused;
  for (const auto& d : detections) {
    // A path already picked as suspicious is passed over, so it goes up once and uses none of the
    // extended budget.
    if (d.category != DetectionCategory::ExtendedSuspicious || seen.contains(d.path)) continue;
    // The budget is only looked at here; submit_detections_to_cis charges it. With one unit left
    // and three extended paths, all three are selected, the first to reach the charge takes the
    // unit, and the others are counted as capped there.
    if (scope.esus_budget == nullptr || scope.esus_budget->load() == 0) {
      // Several detections on one refused path raise the capped counter by one, not by one each.
      if (refused.insert(d.path).second) {
        if (scope.esus_capped != nullptr) scope.esus_capped->fetch_add(1);
        TW_TRACE("[CIS] per-scan ESUS submission cap reached, skipping {}", shown(d.path));
      }
      continue;
    }
    seen.insert(d.path);
    selected.push_back(&d);
  }
  return selected;
}

// One unit of the budget, never below 0.
bool take_budget(std::atomic<uint64_t>* budget) {
  // No budget means no extended-suspicious upload, the same reading of null as in the selection.
  if (budget == nullptr) return false;
  uint64_t left = budget->load();
  // A failed exchange reloads `left`, so the zero test runs again on the current value. If two
  // threads both see 1, one stores 0 and the other reloads 0 and returns false, so the unsigned
  // counter cannot wrap.
  while (left > 0) {
    if (budget->compare_exchange_weak(left, left - 1)) return true;
  }
  return false;
}

// The file's bytes up to one past the cap, to the end of the file, into a
// buffer sized to `size` up front.
utils::Result<std::string> read_upload(utils::sys::Env& env, int fd, uint64_t size) {
  // One byte past the cap is enough for the caller to tell an oversized file from one that is
  // exactly at the cap, without reading the rest.
  const uint64_t limit = cis::kMaxUploadBytes + 1;
  std::string buf;
  // The extra byte lets one read prove the end of the file. For a size of 100 the buffer holds
  // 101, so getting 100 back means nothing follows.
  buf.resize(static_cast<size_t>(std::min(size + 1, limit)));
  uint64_t have = 0;
  while (true) {
    const ssize_t got =
        utils::sys::pread_full(env, fd, buf.data() + have, buf.size() - have, have);
    if (got < 0) return utils::fail(utils::os_error_text(errno));
    have += static_cast<uint64_t>(got);
    // A buffer that was not filled means the end was reached; a full one at the limit means the
    // file is too large. Otherwise the file grew: from 100 to 150 bytes, the first read fills 101,
    // the buffer doubles to 202, and the next read adds 49 and stops.
    if (have < buf.size() || buf.size() >= limit) break;
    buf.resize(static_cast<size_t>(std::min<uint64_t>(limit, buf.size() * 2)));
  }
  // Cuts off the unused zero-filled tail, which would otherwise be hashed and uploaded as content.
  buf.resize(static_cast<size_t>(have));
  return buf;
}

// Size and whole-second modification time of `path`, following links; 0
// for what cannot be had.
std::pair<uint64_t, int64_t> size_and_mtime(utils::sys::Env& env, const std::string& path) {
  struct stat st {};
  // A file that has vanished by the time its verdict arrives still gets a detection, with size and
  // time 0.
  if (env.stat(path.c_str(), &st) != 0) return {0, 0};
  const uint64_t size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  const int64_t mtime = st.st_mtim.tv_sec < 0 ? 0 : static_cast<int64_t>(st.st_mtim.tv_sec);
  return {size, mtime};
}

// The path and name come from the verdict, while the callers choose the hash: resident jobs pass
// the verdict's own, and one-shot scans pass the one recorded during the scan. The verdict's kind
// is not carried over.
Detection cloud_detection(const cis::CisVerdict& v, std::string sha256, uint64_t size,
                          int64_t mtime) {
  Detection d;
  d.path = v.path;
  d.name = v.verdict_name;
  d.sha1 = sha256;
  d.sha256 = std::move(sha256);
  d.size = size;
  d.mtime = mtime;
  d.category = DetectionCategory::CloudHash;
  return d;
}

// An empty result means the X-Auth flag is off. An unreadable token does not empty it;
// set_up_instant_scan tries a read only to log the state.
std::optional<cloudscan::XAuthTokenSource> token_source_for(const std::filesystem::path& flags,
                                                            const std::filesystem::path& token) {
  if (!feature_flags::read_flag_from(flags, kXAuthFlag, false)) return std::nullopt;
  return cloudscan::XAuthTokenSource(token);
}

}  // namespace

// ---- Upload sources -----------------------------------------------------------

UploadOpener gate_upload_opener(const FileGate& gate, const finder::FileEntry& entry) {
  // Gate and entry are captured by reference, so the opener must not outlive either. The detection
  // argument is ignored and the entry is what gets opened, so this opener suits only detections of
  // that one file.
  return [&gate, &entry](const Detection&) -> UploadSource {
    auto opened = gate.open(entry);
    if (!opened) {
      return std::unexpected(UploadSourceFailure{UploadSourceFailure::Kind::Open,
                                                 opened.error().error.message()});
    }
    const struct stat& st = opened->st();
    // An entry with device 0 matches any device; inode, size and whole-second modification time
    // must agree. The sign test comes before the cast because a negative time would turn into a
    // huge unsigned number.
    const bool same = (entry.dev() == 0 || static_cast<uint64_t>(st.st_dev) == entry.dev()) &&
                      static_cast<uint64_t>(st.st_ino) == entry.ino() &&
                      opened->size() == entry.size() && st.st_mtim.tv_sec >= 0 &&
                      static_cast<uint64_t>(st.st_mtim.tv_sec) == entry.mtime();
    if (!same) {
      return std::unexpected(
          UploadSourceFailure{UploadSourceFailure::Kind::Open, "the file changed since it was scanned"});
    }
    // Moving passes ownership of the opened file to the caller, which reads from its descriptor.
    return std::move(*opened);
  };
}

UploadOpener checked_upload_opener(
    std::function<utils::Result<finder::OpenedFile>(const std::string& path)> open) {
  // The callback is moved into the closure, so unlike the gate's opener this one depends on no
  // outside object of its own.
  return [open = std::move(open)](const Detection& d) -> UploadSource {
    auto opened = open(d.path);
    if (!opened) {
      return std::unexpected(
          UploadSourceFailure{UploadSourceFailure::Kind::Open, opened.error().message()});
    }
    const struct stat& st = opened->st();
    // The detection holds the size and time seen at scan time. A mismatch is reported as an open
    // failure, which the submission loop counts as skipped, so changed content is not sent under
    // the old finding.
    if (opened->size() != d.size || static_cast<int64_t>(st.st_mtim.tv_sec) != d.mtime) {
      return std::unexpected(
          UploadSourceFailure{UploadSourceFailure::Kind::Open, "the file changed since it was scanned"});
    }
    return std::move(*opened);
  };
}

// ---- Submission -----------------------------------------------------------------

size_t submit_detections_to_cis(cis::CisClient& main, cis::CisClient* esus,
                                std::span<const Detection> detections, const CisSubmitScope& scope,
                                const StopTest& stop, const UploadOpener& open,
                                utils::sys::Env& env) {
  if (detections.empty()) return 0;
  // With nothing able to upload, no file is opened. Each eligible path is counted once on the main
  // client, so three detections on two paths add 2; the budget plays no part in this count.
  if (main.disabled() && (esus == nullptr || esus->disabled())) {
    std::unordered_set<std::string> paths;
    for (const auto& d : detections) {
      if (eligible(d, scope.extended)) paths.insert(d.path);
    }
    main.add_skipped(paths.size());
    return 0;
  }
  size_t queued = 0;
  for (const Detection* d : select_cis_submissions(detections, scope)) {
    // The stop test runs between files. Files not reached after a stop are neither queued nor
    // counted as skipped.
    if (stop && stop()) break;
    const bool is_esus = d->category == DetectionCategory::ExtendedSuspicious;
    // Without a dedicated client, extended-suspicious files go to the main one. The skip counts
    // below land on whichever client was chosen.
    cis::CisClient& client = (is_esus && esus != nullptr) ? *esus : main;
    // Checked again for each file, since one of the two clients may be disabled while the other
    // still works, or become so during the loop.
    if (client.disabled()) {
      client.add_skipped();
      continue;
    }
    // Bounds the file contents held in memory, and comes before the open so that a refused file
    // costs no read. With 1 uploader a file is refused once 10 are in flight, with 4 once 13 are.
    // Synchronous clients are exempt.
    if (!client.synchronous() && client.in_flight() >= client.uploader_count() + kQueuedHeadroom) {
      client.add_skipped();
      continue;
    }
    // Calling an empty std::function would throw, so a missing opener is turned into an ordinary
    // open failure.
    auto source = open ? open(*d) : UploadSource(std::unexpected(UploadSourceFailure{
                                        UploadSourceFailure::Kind::Open, "no way to open it"}));
    if (!source) {
      // The kind of failure changes only the log text; both count as skipped.
      if (source.error().kind == UploadSourceFailure::Kind::Stat) {
        TW_DEBUG("[CIS] Failed to stat file for upload {}: {}", shown(d->path), source.error().text);
      } else {
        TW_DEBUG("[CIS] Failed to open file for upload {}: {}", shown(d->path), source.error().text);
      }
      client.add_skipped();
      continue;
    }
    const uint64_t size = source->size();
    // This early size check spares a read for empty or oversized files. It also keeps `size + 1`
    // in read_upload from overflowing.
    if (size == 0 || size > cis::kMaxUploadBytes) {
      client.add_skipped();
      continue;
    }
    auto bytes = read_upload(env, source->fd(), size);
    if (!bytes) {
      TW_DEBUG("[CIS] Failed to read file for upload {}: {}", shown(d->path), bytes.error().message());
      client.add_skipped();
      continue;
    }
    // The size was within the cap when the file was opened, so passing it here means the file grew
    // before or during the read. The content is dropped rather than sent cut short.
    if (bytes->size() > cis::kMaxUploadBytes) {
      TW_DEBUG("[CIS] File grew past upload cap, skipping {}", shown(d->path));
      client.add_skipped();
      continue;
    }
    // The file had a size when opened but was emptied before the read.
    if (bytes->empty()) {
      client.add_skipped();
      continue;
    }
    // The charge comes last so that files that fail to open or read use up none of the cap. With a
    // cap of 2 and one unreadable file, two others can still go up. A refusal here counts as
    // capped, not skipped.
    if (is_esus && !take_budget(scope.esus_budget)) {
      if (scope.esus_capped != nullptr) scope.esus_capped->fetch_add(1);
      continue;
    }
    // The hash covers the very bytes being uploaded and has to be taken before they are moved into
    // submit.
    std::string digest = sha256_hex(*bytes);
    client.submit(d->path, std::move(*bytes), static_cast<uint32_t>(source->st().st_uid),
                  std::move(digest));
    ++queued;
  }
  return queued;
}

// ---- Resident jobs -------------------------------------------------------------------

std::pair<size_t, bool> upload_concurrency(bool flag_enabled,
                                           const std::vector<std::string>& params) {
  // The second member tells whether the flag supplied a parameter at all; callers use it to decide
  // on logging. An unset flag gives one uploader and false.
  if (!flag_enabled || params.empty()) return {1, false};
  const auto v = utils::parse_plus_digits_u64(utils::trim_unicode_whitespace(params.front()));
  // Text that does not parse, or a zero, falls back to one uploader but still reports the flag as
  // present.
  if (!v || *v == 0) return {1, true};
  // The limit is applied in 64 bits before narrowing to size_t. " 4 " gives 4, and a value above
  // kMaxUploaders gives kMaxUploaders.
  return {static_cast<size_t>(std::min<uint64_t>(*v, cis::kMaxUploaders)), true};
}

namespace {

// Shared by all jobs of the process and never reset here, so the missing-token warning appears
// once rather than with each job.
std::atomic<bool> g_missing_identity_warned{false};

// The slot's client for this job, after the activation decision; none when
// the job runs without instant scan.
std::shared_ptr<cis::CisClient> resident_client(const ResidentCisInputs& in, bool has_suspicious) {
  // Flags are read anew for each job, so turning the feature on or off takes effect at the next
  // job without a restart.
  const auto flag = feature_flags::read_flag_with_params_from(in.flags_file, kEnabledFlag, true);
  const cis::CisActivation decision =
      cis::decide_activation(flag.enabled, flag.params, in.cloud_instant_scan, in.server_id);
  // Held until the function returns, including client creation, so that two jobs finding the slot
  // empty cannot each create a client.
  std::lock_guard lock(*in.slot_mutex);
  std::shared_ptr<cis::CisClient>& slot = *in.slot;
  using Kind = cis::CisActivation::Kind;
  switch (decision.kind) {
    case Kind::FlagDisabled:
    case Kind::UrlKillSwitch:
    case Kind::InvalidUrl:
      // Emptying the slot affects later jobs only. Jobs already holding the shared pointer keep
      // the client alive, so it is disabled as well to make them see the change.
      if (auto dropped = std::exchange(slot, nullptr)) {
        dropped->set_disabled();
        TW_INFO("Cloud Instant Scan deactivated ({} flag off / kill-switch / bad URL)", kEnabledFlag);
      }
      return nullptr;
    // Unlike the cases above, the slot is left alone. This job runs without a client, and a later
    // job that has a token can use the existing one.
    case Kind::MissingToken:
      if (!g_missing_identity_warned.exchange(true)) {
        TW_WARN(
            "{} feature flag is set but no cloud-assist token is available. CIS disabled for this "
            "daemon session.",
            kEnabledFlag);
      }
      return nullptr;
    case Kind::Enabled: break;
  }
  // The client is created only when a job has something to upload. One already in the slot is
  // returned even to a job with nothing suspicious, so that finished verdicts can be collected.
  // Its endpoint and uploader count stay as they were at creation until it is dropped.
  if (!slot && has_suspicious) {
    const auto concurrency_flag =
        feature_flags::read_flag_with_params_from(in.flags_file, kConcurrencyFlag, false);
    const auto [threads, from_flag] =
        upload_concurrency(concurrency_flag.enabled, concurrency_flag.params);
    if (from_flag && threads != 1) {
      TW_INFO("CIS upload concurrency set to {} ({} feature flag, resident).", threads,
              kConcurrencyFlag);
    }
    auto made = cis::CisClient::create(decision.value, in.server_id.value_or(std::string()), false,
                                       token_source_for(in.flags_file, in.token_file), threads,
                                       in.client_options);
    // A failure leaves the slot empty, so the next job with suspicious files tries again.
    if (!made) {
      TW_WARN("Failed to initialize CIS client: {}. Continuing without CIS.", made.error().display());
    } else {
      TW_INFO("Cloud Instant Scan enabled for resident jobs: {}", http::url_for_log(decision.value));
      slot = std::move(*made);
    }
  }
  return slot;
}

}  // namespace

// Takes the shared client, submits this job's suspicious files, collects verdicts and adds them to
// the result as cloud detections. When there is no client the result is left untouched.
void apply_cis_stage(const ResidentCisInputs& in, ScanResult& result, const StopTest& stop) {
  const bool has_suspicious =
      std::any_of(result.suspicious.begin(), result.suspicious.end(),
                  [](const Detection& d) { return d.category == DetectionCategory::Suspicious; });
  const std::shared_ptr<cis::CisClient> client = resident_client(in, has_suspicious);
  if (!client) return;
  client->reset_warn_once();
  std::vector<cis::CisVerdict> verdicts;
  if (has_suspicious) {
    // Resident jobs never upload extended-suspicious files: the scope is not extended, the budget
    // is 0 and no dedicated client is passed.
    std::atomic<uint64_t> budget{0};
    std::atomic<uint64_t> capped{0};
    const CisSubmitScope scope{false, &budget, &capped};
    const std::vector<Detection> job = result.suspicious;
    const size_t queued =
        submit_detections_to_cis(*client, nullptr, job, scope, stop, in.open, *in.env);
    // Only a job that queued something passes a wait limit and the stop test. The client is shared
    // between jobs and verdicts are not matched against this job's paths, so a late one from an
    // earlier job lands in this report.
    verdicts = queued > 0 ? client->drain_pending(kResidentVerdictWait, stop)
                          : client->drain_verdicts();
  } else {
    verdicts = client->drain_verdicts();
  }
  if (verdicts.empty()) return;
  // One detection per (path, class): where the first verdict came, with
  // the last one's content.
  std::vector<cis::CisVerdict> unique;
  // Verdicts A, B, A of the same kind become A, B, with A holding the content of the third. Two
  // verdicts on one path with different kinds both stay.
  for (auto& v : verdicts) {
    auto it = std::find_if(unique.begin(), unique.end(), [&](const cis::CisVerdict& u) {
      return u.path == v.path && u.kind == v.kind;
    });
    if (it == unique.end()) {
      unique.push_back(std::move(v));
    } else {
      *it = std::move(v);
    }
  }
  for (const auto& v : unique) {
    // Size and time are those of the file now, which may differ from what was uploaded.
    const auto [size, mtime] = size_and_mtime(*in.env, v.path);
    result.add_detection(cloud_detection(v, v.sha256, size, mtime));
  }
  TW_INFO("CIS: {} verdict(s) applied to notify-job report", unique.size());
}

// ---- One-shot scans ---------------------------------------------------------------------

namespace {

std::string synchronous_suffix(bool synchronous) {
  return synchronous ? " (synchronous uploads)" : "";
}

void log_refusal(const cis::CisActivation& decision, const std::optional<std::string>& override_url) {
  using Kind = cis::CisActivation::Kind;
  switch (decision.kind) {
    case Kind::FlagDisabled:
      TW_INFO("CIS disabled: {} feature flag is explicitly off.", kEnabledFlag);
      break;
    case Kind::UrlKillSwitch:
      TW_INFO("CIS disabled: {} feature flag carries an empty URL (kill switch).", kEnabledFlag);
      break;
    case Kind::InvalidUrl: {
      // The decision carries only the rejected text, so its origin is found by comparing it with
      // the trimmed override. If the flag held the same text, the override is named.
      const bool from_override =
          override_url && decision.value == utils::trim_unicode_whitespace(*override_url);
      const std::string source = from_override
                                     ? std::string("--cloud-instant-scan/CIS_URL override")
                                     : fmt::format("{} feature flag value", kEnabledFlag);
      TW_WARN("CIS disabled: {} {} is not a usable trusted http(s) URL.", source,
              utils::debug_quote(decision.value));
      break;
    }
    // Logged at debug level only, whereas a resident job warns about the same condition.
    case Kind::MissingToken: TW_DEBUG("CIS disabled: --cloud-assist token is missing."); break;
    case Kind::Enabled: break;
  }
}

// Needs `out.main` to be set, since routing looks at its URL. The early returns leave the scope at
// suspicious files only and skip the cap flag, which matters only once the scope is extended.
void set_up_extended_scope(const CisSetUpInputs& in, CisScanClients& out, bool synchronous,
                           const std::optional<cloudscan::XAuthTokenSource>& tokens,
                           size_t concurrency) {
  const auto flag = feature_flags::read_flag_with_params_from(in.flags_file, kExtendedFlag, false);
  const cis::EsusRouting routing =
      cis::decide_esus_routing(flag.enabled, flag.params, out.main->url());
  using Kind = cis::EsusRouting::Kind;
  switch (routing.kind) {
    case Kind::Off: return;
    // No second client is made here. `out.esus` stays null, and submission then falls back to the
    // main client.
    case Kind::MainEndpoint:
      TW_INFO("CIS scope extended to ExtendedSuspicious ({} feature flag).", kExtendedFlag);
      out.extended = true;
      break;
    case Kind::Invalid:
      TW_WARN("ESUS submission disabled: {} feature flag value {} is not a usable http(s) URL.",
              kExtendedFlag, utils::debug_quote(routing.value));
      return;
    case Kind::DedicatedEndpoint: {
      // The dedicated client differs from the main one only in its endpoint; mode, token source,
      // uploader count and options are shared.
      auto made = cis::CisClient::create(routing.value, in.server_id.value_or(std::string()),
                                         synchronous, tokens, concurrency, in.client_options);
      if (!made) {
        TW_WARN(
            "Failed to initialize dedicated ESUS CIS client: {}. Continuing with Suspicious-only "
            "scope.",
            made.error().display());
        return;
      }
      TW_INFO("CIS scope extended to ExtendedSuspicious; ESUS uploads routed to {}{}",
              http::url_for_log(routing.value), synchronous_suffix(synchronous));
      out.esus = std::move(*made);
      out.extended = true;
      break;
    }
  }
  const auto cap_flag = feature_flags::read_flag_with_params_from(in.flags_file, kEsusCapFlag, false);
  const cis::EsusCapDecision cap = cis::decide_esus_cap(cap_flag.enabled, cap_flag.params);
  switch (cap.kind) {
    case cis::EsusCapDecision::Kind::Cap:
      // The budget is set once during set-up and then counts down across the files of the whole
      // scan, not per file.
      out.esus_budget.store(cap.count);
      TW_INFO("Per-scan ESUS submission cap set to {} ({} feature flag).", cap.count, kEsusCapFlag);
      break;
    // A malformed value does not stop extended uploads; the budget simply keeps the value it had
    // before.
    case cis::EsusCapDecision::Kind::Invalid:
      TW_WARN(
          "Ignoring {} feature flag value {}: not a decimal file count. Using the default cap of "
          "{}.",
          kEsusCapFlag, utils::debug_quote(cap.text), kDefaultEsusCap);
      break;
    case cis::EsusCapDecision::Kind::Unset: break;
  }
}

}  // namespace

// The returned pointer is never null. A null `main` inside it means the scan runs without instant
// scan, which the hand-off and finalisation test first.
std::unique_ptr<CisScanClients> set_up_instant_scan(const CisSetUpInputs& in) {
  auto out = std::make_unique<CisScanClients>();
  const auto concurrency_flag =
      feature_flags::read_flag_with_params_from(in.flags_file, kConcurrencyFlag, false);
  const auto [concurrency, from_flag] =
      upload_concurrency(concurrency_flag.enabled, concurrency_flag.params);
  if (from_flag && concurrency != 1) {
    TW_INFO("CIS upload concurrency set to {} ({} feature flag).", concurrency, kConcurrencyFlag);
  }
  const auto flag = feature_flags::read_flag_with_params_from(in.flags_file, kEnabledFlag, true);
  const cis::CisActivation decision =
      cis::decide_activation(flag.enabled, flag.params, in.cloud_instant_scan, in.server_id);
  if (decision.kind != cis::CisActivation::Kind::Enabled) {
    log_refusal(decision, in.cloud_instant_scan);
    return out;
  }
  const bool synchronous = feature_flags::read_flag_from(in.flags_file, kSyncFlag, false);
  const auto tokens = token_source_for(in.flags_file, in.token_file);
  if (tokens) {
    // The token is read here only to report its state; an unusable one does not prevent the client
    // from being created.
    if (auto token = tokens->read()) {
      TW_INFO("CIS X-Auth (cvid-JWT) authentication enabled");
    } else {
      TW_WARN(
          "{} is set but the cvid token is not usable ({}). CIS will send X-Server-ID only until "
          "it becomes readable.",
          kXAuthFlag, token.error().message());
    }
  }
  auto made = cis::CisClient::create(decision.value, in.server_id.value_or(std::string()),
                                     synchronous, tokens, concurrency, in.client_options);
  if (!made) {
    TW_WARN("Failed to initialize CIS client: {}. Continuing without CIS.", made.error().display());
    return out;
  }
  if (decision.value == cis::kDefaultEndpoint) {
    TW_DEBUG("Cloud Instant Scan enabled: {}", decision.value);
  } else {
    TW_INFO("Cloud Instant Scan enabled: {}{}", http::url_for_log(decision.value),
            synchronous_suffix(synchronous));
  }
  // The main client has to be stored first, because the extended set-up reads its URL through
  // `out`.
  out->main = std::move(*made);
  set_up_extended_scope(in, *out, synchronous, tokens, concurrency);
  return out;
}

// Submits the detections of one scanned file. A null stop test lets the loop run to its end, and
// the temporary opener lives through the call, so its references to the gate and entry stay valid.
void hand_off_to_cis(CisScanClients& clients, const FileGate& gate, const finder::FileEntry& entry,
                     const std::vector<Detection>& detections) {
  if (!clients.main) return;
  utils::sys::Env& env = gate.env();
  const auto start = env.monotonic();
  (void)submit_detections_to_cis(*clients.main, clients.esus.get(), detections, clients.scope(),
                                 nullptr, gate_upload_opener(gate, entry), env);
  const auto took = env.monotonic() - start;
  // The counter is atomic, so hand-offs of different files can add to it at the same time. A
  // negative duration is raised to 0, as the unsigned cast would make it enormous.
  clients.hand_off_ns.fetch_add(static_cast<uint64_t>(std::max<int64_t>(took.count(), 0)));
}

// Has to run after the last hand-off, as it closes the clients and reads the summed hand-off time.
// Without a main client the result keeps its values.
void finalize_instant_scan(CisScanClients& clients, ScanResult& result, utils::sys::Env& env) {
  if (!clients.main) return;
  state_tracker::start_state("cis_finalization");
  const auto start = env.monotonic();
  // Both clients are closed before their statistics are read, so that the totals include uploads
  // that finish or fail during closing.
  std::vector<cis::CisVerdict> verdicts = clients.main->close();
  if (clients.esus) {
    for (auto& v : clients.esus->close()) verdicts.push_back(std::move(v));
  }
  const cis::CisStats main = clients.main->stats();
  // Without a dedicated client the ESUS figures are 0, even if extended-suspicious files went
  // through the main one. Five uploads of that sort raise cis_submitted by 5 and leave
  // cis_esus_submitted at 0.
  const cis::CisStats esus = clients.esus ? clients.esus->stats() : cis::CisStats{};
  result.cis_submitted = main.submitted + esus.submitted;
  result.cis_errors = main.errors + esus.errors;
  result.cis_skipped = main.skipped + esus.skipped;
  result.cis_capped = clients.esus_capped.load();
  result.cis_esus_submitted = esus.submitted;
  result.cis_esus_errors = esus.errors;
  if (!verdicts.empty()) {
    // The hashes are copied out before add_detection changes the result, so the loop below does
    // not depend on the result's own lists. For a path listed more than once, the last entry wins.
    std::unordered_map<std::string, std::string> hashes;
    for (const auto& d : result.suspicious) {
      if (d.category == DetectionCategory::Suspicious) hashes[d.path] = d.sha256;
    }
    if (clients.extended) {
      for (const auto& d : result.extended_suspicious) hashes[d.path] = d.sha256;
    }
    for (const auto& v : verdicts) {
      const auto [size, mtime] = size_and_mtime(env, v.path);
      const auto it = hashes.find(v.path);
      // A verdict whose path has no recorded hash is still reported; sha256_or_warn gets an empty
      // optional and settles which hash to use.
      const std::string sha = sha256_or_warn(
          it == hashes.end() ? std::nullopt : std::optional<std::string>(it->second), v.path,
          "CIS finalization");
      result.add_detection(cloud_detection(v, sha, size, mtime));
    }
  }
  const auto took = std::max<int64_t>((env.monotonic() - start).count(), 0);
  // Hand-off times are summed over files, so with parallel scanning the total can exceed the
  // elapsed time. Three hand-offs of 2 ms and a finalisation of 10 ms add 16 ms.
  result.cis_time += Duration(took + static_cast<int64_t>(clients.hand_off_ns.load()));
  // Closes the state opened at the top; a new early return in between would have to end it too.
  state_tracker::end_state();
}

}  // namespace tarnwick::scanner
