/*
 * Gathers a period's counters, the process figures and the hash-verdict totals into one JSON
 * document and posts it over HTTP. create() checks the endpoint and settles the invocation id.
 * send() takes the current verdict totals and passes them to send_with(), which builds the body,
 * posts it and then remembers those totals and the time. The next body is computed against what
 * was remembered, so building has to come before the update.
 */
#include "resident/stats_reporter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "hash_verdicts/hash_verdicts.hpp"
#include "resident/small_read.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident::stats";

// Drops the fraction, so 1.9 s counts as 1, and turns a negative span into 0 before the cast to
// unsigned could make it huge.
uint64_t whole_seconds(std::chrono::nanoseconds d) {
  if (d.count() <= 0) return 0;
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(d).count());
}

// Larger values stay at 4,294,967,295 instead of wrapping to a small number.
uint64_t cap_u32(uint64_t v) { return std::min<uint64_t>(v, UINT32_MAX); }

// A total below the remembered one, as when no verdict reporter is current and the counters read
// 0, gives 0 and not a wrapped difference.
uint64_t since(uint64_t now, uint64_t then) { return now > then ? now - then : 0; }

// Seconds, to two decimals (halves away from zero).
double average_latency_s(const ResidentStats& s) {
  if (s.upload_jobs == 0) return 0.0;
  // Three jobs with 3,700 ms in total average 1.2333 s, which is rounded to 1.23.
  const double seconds =
      static_cast<double>(s.upload_latency_total_ms) / static_cast<double>(s.upload_jobs) / 1000.0;
  return std::round(seconds * 100.0) / 100.0;
}

// Tries the configured id, then the boot id file, then the wall clock with the process id; a
// candidate of nothing but whitespace counts as absent. The last form cannot fail: 1,700,000,000 s
// and process 42 give "time-1700000000-pid-42".
std::string pick_invocation_id(const StatsReporterSettings& settings, utils::sys::Env& env) {
  if (settings.invocation_id) {
    const std::string_view id = utils::trim_unicode_whitespace(*settings.invocation_id);
    if (!id.empty()) return std::string(id);
  }
  const std::string boot_path = settings.boot_id_path.string();
  if (const auto text = read_once(env, boot_path.c_str(), kBootIdReadBytes)) {
    const std::string_view id = utils::trim_unicode_whitespace(*text);
    // The id ends up in the JSON body, and nlohmann's dump() throws by default on a string that is
    // not valid UTF-8.
    if (!id.empty() && utils::is_valid_utf8(id)) return std::string(id);
  }
  const int64_t wall_s = env.wall_ns() / 1'000'000'000;
  return fmt::format("time-{}-pid-{}", wall_s > 0 ? wall_s : 0, env.getpid());
}

std::string status_text(const http::Response& r) {
  return r.reason.empty() ? std::to_string(r.status) : fmt::format("{} {}", r.status, r.reason);
}

// At most `n` bytes, ending on a character boundary.
std::string_view cut_on_boundary(std::string_view text, size_t n) {
  if (text.size() <= n) return text;
  // text[end] is the first byte left out; while it is a continuation byte the cut moves back. With
  // n = 4 and a three-byte character at offsets 2 to 4, end goes from 4 to 2 and two bytes remain.
  size_t end = n;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

HashVerdictCounters current_hash_verdict_counters() {
  const auto reporter = hash_verdicts::current();
  if (!reporter) return {};
  const auto& s = reporter->stats();
  // Filled by position, so the order here must follow the members of HashVerdictCounters. The
  // loads are separate, and totals that move meanwhile may belong to slightly different moments.
  return {s.verdicts.load(), s.sent.load(), s.failed.load(), s.dropped.load(), s.deduped.load()};
}

utils::Result<StatsReporter> StatsReporter::create(std::string version,
                                                   std::string signatures_version,
                                                   nlohmann::json identity_record, Instant start,
                                                   StatsReporterSettings settings) {
  utils::sys::Env& env = settings.env != nullptr ? *settings.env : utils::sys::default_env();
  // Has to happen before the client is created from these settings. They were passed by value, so
  // the caller's copy keeps its null clock.
  if (settings.http.clock == nullptr) settings.http.clock = &env;
  auto client = http::Client::create(settings.http);
  if (!client) return std::unexpected(client.error());
  std::string endpoint = settings.api_url.value_or(std::string(kDefaultStatsUrl));
  // The message carries the identity record: never in clear text off
  // this machine.
  if (auto checked = http::check_url(endpoint); !checked) {
    return std::unexpected(utils::Error(fmt::format("statistics endpoint {} refused: {}",
                                                    http::url_for_log(endpoint),
                                                    checked.error().message())));
  }
  StatsReporter r(std::move(*client), env);
  r.endpoint_ = std::move(endpoint);
  r.version_ = std::move(version);
  r.signatures_version_ = std::move(signatures_version);
  r.identity_ = std::move(identity_record);
  r.start_ = start;
  r.invocation_id_ = pick_invocation_id(settings, env);
  TW_INFO("StatsReporter: invocation_id = {} (WRK-53335)", r.invocation_id_);
  return r;
}

nlohmann::ordered_json StatsReporter::build_body_with(const ResidentStats& stats,
                                                      const proc_stats::ProcStats& figures,
                                                      const HashVerdictCounters& counters) const {
  const Instant now = env_->monotonic();
  const uint64_t running = whole_seconds(now - start_);
  // Before the first send the period is the whole running time. Started at 100 s and last sent at
  // 10,900 s, a body built at 21,700 s reports 21,600 running and a period of 10,800.
  const uint64_t period = last_send_ ? whole_seconds(now - *last_send_) : running;
  const auto [p50, p95] = ResidentStats::upload_latency_quantiles_from(stats.upload_latency_samples);

  nlohmann::ordered_json payload;
  payload["quellor_version"] = version_;
  payload["signatures_version"] = signatures_version_;
  payload["running_time"] = running;
  payload["period"] = period;
  payload["files_upload"] = stats.files_upload;
  payload["files_notify"] = stats.files_notify;
  payload["upload_job_latency_avg"] = average_latency_s(stats);
  payload["upload_job_latency_overflow"] = stats.upload_latency_overflow;
  payload["upload_job_latency_p50_ms"] = cap_u32(p50);
  payload["upload_job_latency_p95_ms"] = cap_u32(p95);
  payload["invocation_id"] = invocation_id_;
  // Verdict totals run on across periods, so the difference to the last send is reported: 150 now
  // and 120 then give 30. The ResidentStats counters go out as they stand and rely on the caller
  // to reset them between periods.
  payload["hash_verdicts_recorded"] = cap_u32(since(counters.verdicts, snapshot_.verdicts));
  payload["hash_verdicts_batches_sent"] = cap_u32(since(counters.sent, snapshot_.sent));
  payload["hash_verdicts_batches_failed"] = cap_u32(since(counters.failed, snapshot_.failed));
  payload["hash_verdicts_dropped"] = cap_u32(since(counters.dropped, snapshot_.dropped));
  payload["hash_verdicts_deduped"] = cap_u32(since(counters.deduped, snapshot_.deduped));
  payload["white_count"] = stats.white_count;
  payload["white_extended_count"] = stats.white_extended_count;
  payload["black_count"] = stats.black_count;
  payload["cas_time"] = stats.cas_time;
  payload["utime"] = figures.utime;
  payload["stime"] = figures.stime;
  payload["vmrss"] = figures.vmrss;
  payload["vmhwm"] = figures.vmhwm;
  payload["rss_anon"] = figures.rss_anon;
  payload["syscr"] = figures.syscr;
  payload["read_bytes"] = figures.read_bytes;
  payload["write_bytes"] = figures.write_bytes;

  const auto id = identity_.find("id");
  nlohmann::ordered_json body;
  body["method"] = kStatsMethod;
  body[std::string(kIdentityKey)] = nlohmann::ordered_json(identity_);
  body["payload"] = std::move(payload);
  // A missing id, or one that is not a string, gives an empty server_id; find() on a record that
  // is not an object also returns end().
  body["server_id"] = id != identity_.end() && id->is_string() ? id->get<std::string>() : "";
  return body;
}

bool StatsReporter::send(const ResidentStats& stats, const proc_stats::ProcStats& figures) {
  return send_with(stats, figures, current_hash_verdict_counters());
}

bool StatsReporter::send_with(const ResidentStats& stats, const proc_stats::ProcStats& figures,
                              const HashVerdictCounters& counters) {
  http::Request request;
  request.method = "POST";
  request.url = endpoint_;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = build_body_with(stats, figures, counters).dump();
  request.bounds.connect = kStatsTimeout;
  request.bounds.total = kStatsTimeout;
  request.max_answer_bytes = kStatsMaxAnswerBytes;
  const auto response = client_.perform(request);
  // No answer at all and an answer outside 200 to 299 are logged differently, but both continue to
  // the update below.
  if (!response) {
    TW_WARN("StatsReporter: HTTP send failed: {}", response.error().message());
  } else if (response->status >= 200 && response->status <= 299) {
    TW_INFO("StatsReporter: sent stats (status={}, response_bytes={})", status_text(*response),
            response->body.size());
  } else {
    TW_WARN("StatsReporter: backend returned {}: {}", status_text(*response),
            utils::utf8_lossy(cut_on_boundary(response->body, kStatsLoggedAnswerBytes)));
  }
  // Done after a failed send too, so the verdict counts of a lost report are not added to the next
  // one. These are the totals the body was built from, not fresh ones: verdicts recorded during
  // the request fall into the next period.
  snapshot_ = counters;
  last_send_ = env_->monotonic();
  // The result is the same for every outcome; a failure shows only in the log.
  return true;
}

}  // namespace tarnwick::resident
