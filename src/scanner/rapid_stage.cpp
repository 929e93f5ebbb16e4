// The rapid-scan store inside the batch pipeline: the stage that answers
// unchanged files (and replays their stored detections) before the hash
// lookup, and the recording of every locally scanned file after its cycle.
//
// A record must describe exactly the content a scan saw: files over the
// store's hash cap or --size get none, and so does a file that grew past
// --size after discovery; the SHA-256 of a prefix is never stored, since the
// change-time fast path would then trust it for the whole file.
#include <chrono>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#include "scanner/content_hash.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/scan_driver.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "utils/task.hpp"

namespace tarnwick::scanner::pipeline {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";
constexpr std::string_view kEsusPrefix = "SMW-ESUS-";

using rapidscan::RapidScanRecord;
using rapidscan::Verdict;

bool replays(Verdict v) {
  switch (v) {
    case Verdict::HEURISTIC:
    case Verdict::BLACK:
    case Verdict::RX_MALWARE:
    case Verdict::RX_SUSPICIOUS:
    case Verdict::RX_SUSPICIOUS_EXTENDED:
    case Verdict::RX_SUSPICIOUS_IGNORED:
      return true;
    default:
      return false;
  }
}

// The decision-statistics row of one check.
std::string check_decision(const rapidscan::CheckOutcome& outcome) {
  if (outcome.needs_scan) {
    if (!outcome.cached) return "UNKNOWN-RESCAN";
    return fmt::format("{}-RESCAN", rapidscan::verdict::name(outcome.cached->verdict));
  }
  if (!outcome.cached) return "CACHED";
  return std::string(rapidscan::verdict::name(outcome.cached->verdict));
}

finder::ContentMemo to_entry_memo(const utils::ContentMemo& m) {
  finder::ContentMemo out;
  out.sha256 = m.sha256;
  out.bytes_hashed = m.bytes_hashed;
  out.hashed_at = m.hashed_at;
  out.is_elf = m.is_elf;
  return out;
}

// Components of a path for comparison: the root, then every non-empty
// component, "." dropped after the first.
std::pair<bool, std::vector<std::string_view>> components(std::string_view p) {
  std::pair<bool, std::vector<std::string_view>> out{!p.empty() && p.front() == '/', {}};
  size_t i = 0;
  while (i <= p.size()) {
    const size_t slash = std::min(p.find('/', i), p.size());
    const std::string_view part = p.substr(i, slash - i);
    const bool first = !out.first && out.second.empty();
    if (!part.empty() && (part != "." || first)) out.second.push_back(part);
    i = slash + 1;
  }
  return out;
}

// The digest a record of `entry` may carry, or none (logged where the
// file grew past --size).
std::optional<rapidscan::Sha256> record_digest(const finder::FileEntry& entry,
                                               const RapidSettings& settings) {
  if (auto memo = entry.memo()) {
    if (memo->bytes_hashed > settings.max_size) {
      TW_WARN("RapidScan: {} grew past {} bytes after discovery; not caching a file over the "
              "scan cap",
              utils::debug_quote(entry.path()), settings.max_size);
      return std::nullopt;
    }
    return memo->sha256;
  }
  if (!settings.read_bounded) return std::nullopt;
  auto read = settings.read_bounded(entry, settings.max_size);
  if (!read) return std::nullopt;
  if (!read->complete) {
    TW_WARN("RapidScan: {} grew past {} bytes during read; not caching hash-of-prefix (would "
            "poison mtime fast-path)",
            utils::debug_quote(entry.path()), settings.max_size);
    return std::nullopt;
  }
  const rapidscan::Sha256 digest = sha256_bytes(read->bytes);
  std::string().swap(read->bytes);
  return digest;
}

const Detection* matching_detection(const finder::FileEntry& entry,
                                    const std::vector<Detection>& detections,
                                    const RapidSettings& settings) {
  std::optional<std::string> canonical;
  if (settings.follow_symlinks) {
    utils::sys::Env& env =
        settings.gate != nullptr ? settings.gate->env() : utils::sys::default_env();
    canonical = canonical_path(env, entry.path());
  }
  for (const Detection& d : detections) {
    if (same_path(d.path, entry.path()) || (canonical && same_path(d.path, *canonical))) {
      return &d;
    }
  }
  return nullptr;
}

}  // namespace

bool same_path(std::string_view a, std::string_view b) { return components(a) == components(b); }

RapidRecordFields rapid_record_fields(const Detection* detection) {
  RapidRecordFields f;
  if (detection == nullptr) return f;
  f.sig = detection->name;
  f.snippet = detection->name;
  switch (detection->category) {
    case DetectionCategory::PhpMalware:
    case DetectionCategory::JsMalware:
    case DetectionCategory::CloudHash:
      f.verdict = Verdict::RX_MALWARE;
      break;
    case DetectionCategory::Phishing:
    case DetectionCategory::Adware:
    case DetectionCategory::Suspicious:
      f.verdict = Verdict::RX_SUSPICIOUS;
      break;
    case DetectionCategory::ExtendedSuspicious:
      f.verdict = Verdict::RX_SUSPICIOUS_EXTENDED;
      if (std::string_view(f.sig).starts_with(kEsusPrefix)) f.sig.erase(0, kEsusPrefix.size());
      break;
    case DetectionCategory::IgnoredByHash:
      f.verdict = Verdict::RX_SUSPICIOUS_IGNORED;
      break;
  }
  return f;
}

std::optional<std::pair<std::string, DetectionCategory>> replay_name_and_category(
    const RapidScanRecord& record) {
  const Verdict v = record.verdict;
  if (!replays(v)) return std::nullopt;
  const bool malware = v == Verdict::HEURISTIC || v == Verdict::BLACK || v == Verdict::RX_MALWARE;
  if (record.has_cloud_marker()) {
    const DetectionCategory c = malware                          ? DetectionCategory::CloudHash
                                : v == Verdict::RX_SUSPICIOUS    ? DetectionCategory::Suspicious
                                : v == Verdict::RX_SUSPICIOUS_EXTENDED
                                    ? DetectionCategory::ExtendedSuspicious
                                    : DetectionCategory::IgnoredByHash;
    return std::pair{record.snippet_str(), c};
  }
  const std::string sig = record.signature_str();
  if (v == Verdict::RX_SUSPICIOUS_EXTENDED) {
    return std::pair{fmt::format("{}{}", kEsusPrefix, sig), DetectionCategory::ExtendedSuspicious};
  }
  const DetectionCategory c = malware                       ? DetectionCategory::PhpMalware
                              : v == Verdict::RX_SUSPICIOUS ? DetectionCategory::Suspicious
                                                            : DetectionCategory::IgnoredByHash;
  return std::pair{sig, c};
}

void record_rapidscan_results(
    rapidscan::RapidAccountScan& store, const std::vector<finder::FileEntry>& entries,
    const std::vector<uint64_t>& scan_times, const std::vector<Detection>& detections,
    const RapidSettings& settings,
    const std::vector<rapidscan::RapidAccountScan::StatusAfterScan>* statuses) {
  const size_t n = std::min(entries.size(), scan_times.size());
  const uint64_t cap = store.config().hash_cap;
  for (size_t i = 0; i < n; ++i) {
    const finder::FileEntry& entry = entries[i];
    if (scan_times[i] == kNotScanned) continue;
    if (entry.size() > cap || entry.size() > settings.max_size) continue;
    const auto digest = record_digest(entry, settings);
    if (!digest) continue;
    const RapidRecordFields f = rapid_record_fields(matching_detection(entry, detections, settings));
    const auto scanned_ts = static_cast<int64_t>(scan_times[i]);
    auto recorded = statuses != nullptr && i < statuses->size()
                        ? store.record_result(entry.path(), (*statuses)[i], scanned_ts, f.verdict,
                                              *digest, f.sig, f.snippet)
                        : store.record_result(entry.path(), scanned_ts, f.verdict, *digest, f.sig,
                                              f.snippet);
    if (!recorded) TW_DEBUG("Failed to record RapidScan result: {}", recorded.error().message());
  }
}

std::vector<rapidscan::RapidAccountScan::StatusAfterScan> BatchPipeline::statuses_after_scan(
    const std::vector<finder::FileEntry>& local, const std::vector<uint64_t>& times) {
  using Status = rapidscan::RapidAccountScan::StatusAfterScan;
  const size_t n = std::min(local.size(), times.size());
  std::vector<Status> out(n, std::unexpected(ENOENT));
  constexpr size_t kGrain = 64;
  share_out(n, kGrain, "tw-stat", [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (times[i] == kNotScanned) continue;
      struct stat st {};
      out[i] = in_.env->stat(local[i].path().c_str(), &st) == 0 ? Status(st)
                                                                 : std::unexpected(errno);
    }
  });
  return out;
}

Detection BatchPipeline::replay_detection(const finder::FileEntry& entry,
                                          const RapidScanRecord& record,
                                          std::pair<std::string, DetectionCategory> named) const {
  const RapidSettings& s = in_.rapid_settings;
  Detection d;
  d.path = s.report_path ? s.report_path(entry.path()) : entry.path();
  d.name = std::move(named.first);
  d.category = named.second;
  d.sha256 = utils::hex::encode(record.sha256);
  d.size = entry.size();
  d.mtime = static_cast<int64_t>(entry.mtime());
  d.ctime = entry.ctime();
  if (entry.size() > s.max_size) {
    TW_WARN("RapidScan replay: {} grew past {} bytes (now {}), using cached sha256 for hash field",
            utils::debug_quote(entry.path()), s.max_size, entry.size());
    d.sha1 = d.sha256;
    return d;
  }
  auto read = s.read_bounded ? s.read_bounded(entry, s.max_size)
                             : utils::Result<BoundedRead>(std::unexpected(utils::Error("no reader")));
  if (!read) {
    TW_WARN("RapidScan replay: failed to re-read {} for sha1, falling back to sha256: {}",
            utils::debug_quote(entry.path()), read.error().message());
    d.sha1 = d.sha256;
    return d;
  }
  d.sha1 = compute_sha1(read->bytes);
  return d;
}

void BatchPipeline::keep_for_prescan(finder::FileEntry& entry, OpenedFile&& file) {
  // The slot was taken when the file was hashed.
  entry.keep_opened(std::move(file),
                    [count = kept_open_] { count->fetch_sub(1, std::memory_order_relaxed); });
}

BatchPipeline::Hashed BatchPipeline::hash_one(const finder::FileEntry& entry, uint64_t limit,
                                              bool keep) const {
  Hashed out;
  out.limit = limit;
  const FileGate* gate = in_.rapid_settings.gate;
  if (gate == nullptr) {
    out.memo.emplace(utils::fail("no file gate"));
    return out;
  }
  auto file = gate->open(entry);
  if (!file) {
    out.memo.emplace(std::unexpected(std::move(file).error().error));
    return out;
  }
  utils::PreadSource source(file->fd());
  out.memo.emplace(utils::stream_content_hash(source, limit));
  // A file that must be scanned keeps this open for its prescan while few
  // are kept; the others close here.
  if (!keep) return out;
  if (kept_open_->fetch_add(1, std::memory_order_relaxed) < kMaxKeptOpenFiles) {
    out.kept.emplace(std::move(*file));
  } else {
    kept_open_->fetch_sub(1, std::memory_order_relaxed);
  }
  return out;
}

void BatchPipeline::hash_for_checks(const std::vector<finder::FileEntry>& pending,
                                    const std::vector<rapidscan::PendingCheck>& checks,
                                    std::vector<Hashed>& hashed, Prehashed& prehashed) {
  std::vector<size_t> wanted;
  for (size_t i = 0; i < checks.size(); ++i) {
    if (!checks[i].needs_hash) continue;
    // Room for the results only once some file needs a hash: a re-scan
    // whose checks all settle on the metadata allocates nothing here.
    if (hashed.empty()) hashed.resize(pending.size());
    if (i < prehashed.size() && prehashed[i] && prehashed[i]->limit == checks[i].hash_limit) {
      hashed[i] = std::move(*prehashed[i]);
      continue;
    }
    wanted.push_back(i);
  }
  if (wanted.empty()) return;
  // Small runs of files per task on the pool: sizes differ widely.
  constexpr size_t kGrain = 8;
  share_out(wanted.size(), kGrain, "tw-hash", [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
      const size_t i = wanted[k];
      hashed[i] = hash_one(pending[i], checks[i].hash_limit);
    }
  });
}

void BatchPipeline::share_out(size_t n, size_t grain, const char* thread_name,
                              const std::function<void(size_t, size_t)>& run) {
  if (n == 0) return;
  if (pool_) {
    const std::function<void()> work = [&] {
      tbb::parallel_for(tbb::blocked_range<size_t>(0, n, grain),
                        [&](const tbb::blocked_range<size_t>& r) { run(r.begin(), r.end()); });
    };
    pool_->execute(work);
    return;
  }
  // No pool: a few threads of their own share the work with this one, as
  // the metadata of a read is shared.
  const size_t shares = stat_shares(n);
  std::vector<utils::Task<bool>> pieces;
  for (size_t k = 1; k < shares; ++k) {
    const size_t from = n * k / shares;
    const size_t to = n * (k + 1) / shares;
    auto piece = utils::Task<bool>::start(thread_name, [&run, from, to] {
      run(from, to);
      return true;
    });
    if (piece) {
      pieces.push_back(std::move(*piece));
    } else {
      // No thread to spare: this thread does that piece itself.
      run(from, to);
    }
  }
  run(0, n / shares);
  for (auto& piece : pieces) (void)piece.get();
}

void BatchPipeline::rapid_stage() {
  std::vector<finder::FileEntry> pending;
  pending.swap(pending_);
  Prehashed prehashed;
  prehashed.swap(pending_prehashed_);
  FileContext decisions;
  decisions.collect_decisions = in_.collect_decisions;
  // First every file is looked up, in order (lookups two files ahead are
  // announced, so that the store's answer is in the cache when its check
  // comes); then the files whose checks need their content are hashed
  // together, off this thread; then each check is decided, in order.
  constexpr size_t kAhead = 2;
  for (size_t i = 0; i < std::min(kAhead, pending.size()); ++i) {
    in_.rapid->prefetch(pending[i].path(), pending[i].ino());
  }
  std::vector<rapidscan::PendingCheck> checks;
  checks.reserve(pending.size());
  for (size_t i = 0; i < pending.size(); ++i) {
    const finder::FileEntry& entry = pending[i];
    if (i + kAhead < pending.size()) {
      in_.rapid->prefetch(pending[i + kAhead].path(), pending[i + kAhead].ino());
    }
    if (in_.pace) in_.pace();
    const int64_t updated = std::max(static_cast<int64_t>(entry.mtime()), entry.ctime());
    checks.push_back(in_.rapid->begin_check(entry.path(), entry.ino(), updated, entry.size()));
  }
  std::vector<Hashed> hashed;
  hash_for_checks(pending, checks, hashed, prehashed);

  for (size_t i = 0; i < pending.size(); ++i) {
    finder::FileEntry& entry = pending[i];
    std::optional<OpenedFile> opened;
    // A check that needs no hash ignores the memo it is handed.
    utils::Result<utils::ContentMemo> memo = utils::ContentMemo{};
    if (checks[i].needs_hash) {
      if (i < hashed.size() && hashed[i].memo) {
        memo = std::move(*hashed[i].memo);
        opened = std::move(hashed[i].kept);
      } else {
        memo = utils::fail("not hashed");
      }
    }
    // A kept file that is not handed to the prescan gives its slot back.
    struct GiveBack {
      std::optional<OpenedFile>& file;
      std::atomic<size_t>& count;
      ~GiveBack() {
        if (file) count.fetch_sub(1, std::memory_order_relaxed);
      }
    } give_back{opened, *kept_open_};
    auto outcome = in_.rapid->finish_check(entry.path(), std::move(checks[i]), std::move(memo));
    if (!outcome) {
      TW_DEBUG("RapidScan check failed for {}: {}", utils::debug_quote(entry.path()),
               outcome.error().message());
      lookup_.push_back(std::move(entry));
      continue;
    }
    if (outcome->content_hash) (void)entry.set_memo(to_entry_memo(*outcome->content_hash));
    if (decisions.collect_decisions) {
      decisions.decide("rapid_scan", check_decision(*outcome), entry.path(), entry.size());
    }
    if (outcome->needs_scan) {
      if (opened) {
        keep_for_prescan(entry, std::move(*opened));
        opened.reset();
      }
      lookup_.push_back(std::move(entry));
      continue;
    }
    if (outcome->cached) {
      ++counters_.cache_hits;
      if (auto named = replay_name_and_category(*outcome->cached)) {
        result_.add_detection(replay_detection(entry, *outcome->cached, std::move(*named)));
      }
      auto kept = in_.rapid->preserve_cached(entry.path(), *outcome->cached);
      if (!kept) TW_DEBUG("Failed to preserve cached record: {}", kept.error().message());
    }
    count_processed(entry.path());
  }
  decisions.fold_into(result_);
  // The emptied list goes back with its room, so the next read's entries
  // are not moved again and again while the list grows.
  pending.clear();
  if (pending_.empty()) pending_.swap(pending);
}

}  // namespace tarnwick::scanner::pipeline
