// One scan's use of the rapid-scan store: the decision per file, the check
// with its change-time fast path, recording and carrying records over.
//
// Design note. The fast path trusts the change time: a record whose content
// was read in a second strictly after the file's last modification or
// change stands for the content, and the file is not read. A change in the
// very second of the read may have come after it, so such a record is
// checked against a fresh hash. Otherwise the file is hashed (at most the cap + 1
// bytes) and the fresh digest decides. The decision table below is ordered:
// always-rescan verdicts win over an unchanged hash, a changed hash wins over
// the verdict, and a signature that is no longer loaded sends a detection
// back to the scanner in every mode.
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <limits>
#include <optional>
#include <vector>

#include "rapidscan/rapidscan.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"
#include "utils/thread.hpp"

namespace tarnwick::rapidscan {
namespace {

// How far a check hashes a file within the cap `cap`: one byte past it, so
// that a file grown past the cap since its metadata was read shows it.
uint64_t hash_limit_for(uint64_t cap) {
  return cap == std::numeric_limits<uint64_t>::max() ? cap : cap + 1;
}

constexpr std::string_view kLogTarget = "tarnwick::rapidscan";

std::string shown(std::string_view path) { return utils::debug_quote(path); }

bool is_one_of(Verdict v, std::initializer_list<Verdict> set) {
  for (const Verdict x : set) {
    if (x == v) return true;
  }
  return false;
}

bool is_detection_verdict(Verdict v) {
  return is_one_of(v, {Verdict::HEURISTIC, Verdict::RX_MALWARE, Verdict::RX_SUSPICIOUS});
}

std::string optional_text(const std::optional<RescanCutoff>& v) {
  return v ? fmt::format("Some({})", v->ts) : std::string("None");
}

int64_t updated_of(const struct stat& st) {
  const int64_t mtime = st.st_mtim.tv_sec > 0 ? static_cast<int64_t>(st.st_mtim.tv_sec) : 0;
  return std::max(mtime, static_cast<int64_t>(st.st_ctim.tv_sec));
}

// Whether the record's signature is among the loaded ones (logged).
bool signature_loaded(const RapidScanRecord& cached, const std::string& sig,
                      const RapidScanConfig& config) {
  const SignatureSet& loaded = config.signatures.get();
  const bool exists = loaded.contains(sig);
  {
    constexpr std::string_view kLogTarget = "tarnwick::rapidscan::actions";
    TW_DEBUG("RapidScan signature check: verdict={}, sig={}, sig_exists={}, num_loaded={}",
             verdict::name(cached.verdict), shown(sig), exists, loaded.size());
  }
  return exists;
}

}  // namespace

std::string_view action_name(Action a) {
  switch (a) {
    case Action::Skip: return "Skip";
    case Action::RecalcHash: return "RecalcHash";
    case Action::Rescan: return "Rescan";
  }
  return "Rescan";
}

std::string_view reason_name(ActionReason r) {
  switch (r) {
    case ActionReason::NoCachedRecord: return "NoCachedRecord";
    case ActionReason::ContentChanged: return "ContentChanged";
    case ActionReason::VerdictRequiresRecalc: return "VerdictRequiresRecalc";
    case ActionReason::VerdictAlwaysRescan: return "VerdictAlwaysRescan";
    case ActionReason::VerdictNeverRescan: return "VerdictNeverRescan";
    case ActionReason::SignatureRemoved: return "SignatureRemoved";
    case ActionReason::ModeRequiresRescan: return "ModeRequiresRescan";
    case ActionReason::FrequencyRescan: return "FrequencyRescan";
    case ActionReason::HashMatches: return "HashMatches";
  }
  return "NoCachedRecord";
}

void ActionStats::record(Decision decision) {
  switch (decision.first) {
    case Action::Skip: ++skip; break;
    case Action::RecalcHash: ++recalc; break;
    case Action::Rescan: ++rescan; break;
  }
  ++reasons[decision.second];
}

namespace actions {

Decision determine_action(const RapidScanRecord* cached, const Sha256& sha256,
                          const RapidScanConfig& config, uint64_t rank) {
  constexpr std::string_view kLogTarget = "tarnwick::rapidscan::actions";
  if (cached == nullptr) return {Action::Rescan, ActionReason::NoCachedRecord};
  const Verdict v = cached->verdict;
  const bool same_hash = cached->sha256 == sha256;
  if (is_one_of(v, {Verdict::NEW_FILE, Verdict::UNKNOWN, Verdict::CONFLICT})) {
    return same_hash ? Decision{Action::RecalcHash, ActionReason::VerdictRequiresRecalc}
                     : Decision{Action::Rescan, ActionReason::ContentChanged};
  }
  if (is_one_of(v, {Verdict::BLACK, Verdict::WHITE_EXTENDED})) {
    return {Action::Rescan, ActionReason::VerdictAlwaysRescan};
  }
  if (!same_hash) {
    TW_DEBUG("Hash mismatch: cached={}, current={}", utils::hex::encode(cached->sha256),
             utils::hex::encode(sha256));
    return {Action::Rescan, ActionReason::ContentChanged};
  }
  const bool cloud_marked = cached->has_cloud_marker();
  if (is_detection_verdict(v) && !cloud_marked) {
    const std::string sig = cached->signature_str();
    if (!sig.empty() && !signature_loaded(*cached, sig, config)) {
      return {Action::Rescan, ActionReason::SignatureRemoved};
    }
  }
  if (is_one_of(v, {Verdict::WHITE, Verdict::DUAL_USE, Verdict::RX_SKIPPED_SMART,
                    Verdict::RX_SKIPPED_DIE})) {
    return {Action::Skip, ActionReason::VerdictNeverRescan};
  }
  if (config.mode == RescanMode::All) return {Action::Rescan, ActionReason::ModeRequiresRescan};
  if (config.mode == RescanMode::Suspicious) {
    if (is_detection_verdict(v) && !cloud_marked) {
      return {Action::Rescan, ActionReason::ModeRequiresRescan};
    }
    if (config.cutoff_ts && config.rescan_frequency && *config.rescan_frequency != 0 &&
        is_one_of(v, {Verdict::RX_GOOD, Verdict::RX_SUSPICIOUS_EXTENDED}) &&
        (cached->scanned_ts < *config.cutoff_ts ||
         (cached->scanned_ts == *config.cutoff_ts && rank <= config.cutoff_rank))) {
      return {Action::Rescan, ActionReason::FrequencyRescan};
    }
  }
  return {Action::Skip, ActionReason::HashMatches};
}

}  // namespace actions

// ---- RapidAccountScan ------------------------------------------------------

utils::Result<RapidAccountScan> RapidAccountScan::open(RapidScanConfig config) {
  TW_TRY(storage::validate_db_path(config.db_path));
  RapidScanStorage storage = TW_TRY(RapidScanStorage::open(config));
  if (config.mode == RescanMode::Suspicious && config.rescan_frequency &&
      *config.rescan_frequency != 0) {
    const uint32_t freq = *config.rescan_frequency;
    const auto cutoff = storage.old_ts_for_rescan(freq, kFrequencySampleSize);
    if (cutoff) {
      config.cutoff_ts = cutoff->ts;
      config.cutoff_rank = cutoff->rank;
    }
    TW_INFO("RapidScan frequency resampling: freq={} (~1/{} of the cached population per scan, "
            "full coverage in ~{} scans), cutoff_ts={}",
            freq, freq, freq, optional_text(cutoff));
  }
  TW_INFO("RapidScan initialized: db={}, mode={}, has_current={}, has_recovered={}",
          shown(config.db_path.native()), config.mode.display(), storage.has_current(),
          storage.has_recovered());
  return RapidAccountScan(std::move(storage), std::move(config));
}

std::optional<uint64_t> RapidAccountScan::first_scan_hash_limit() const {
  if (storage_.has_current() || storage_.has_recovered()) return std::nullopt;
  return hash_limit_for(config_.hash_cap);
}

PendingCheck RapidAccountScan::begin_check(std::string_view path, uint64_t inode,
                                           int64_t updated_ts, uint64_t size) {
  PendingCheck p;
  p.key = key::compute_key(path, inode);
  CheckOutcome& out = p.outcome;
  out.cached = storage_.get_old(p.key);
  p.rank = key::rescan_rank(p.key);
  if (updated_ts > 0 && out.cached && out.cached->scanned_ts > updated_ts) {
    const Decision d =
        actions::determine_action(&*out.cached, out.cached->sha256, config_, p.rank);
    action_stats_.record(d);
    TW_DEBUG("RapidScan check (fast-path, mtime-skip): path={}, key={}, updated_ts={}, "
             "scanned_ts={}, action={}, reason={}",
             shown(path), p.key, updated_ts, out.cached->scanned_ts, action_name(d.first),
             reason_name(d.second));
    out.needs_scan = d.first != Action::Skip;
    return p;
  }
  const uint64_t cap = config_.hash_cap;
  if (size > cap) {
    TW_DEBUG("RapidScan check (size-skip, no hash): path={}, key={}, size={}, cap={}",
             shown(path), p.key, size, cap);
    return p;
  }
  p.needs_hash = true;
  p.hash_limit = hash_limit_for(cap);
  return p;
}

utils::Result<CheckOutcome> RapidAccountScan::finish_check(
    std::string_view path, PendingCheck pending, utils::Result<utils::ContentMemo> hashed) {
  CheckOutcome out = std::move(pending.outcome);
  if (!pending.needs_hash) return out;
  const utils::ContentMemo memo = TW_TRY(std::move(hashed));
  const uint64_t cap = config_.hash_cap;
  if (memo.bytes_hashed > cap) {
    TW_DEBUG("RapidScan check (grew past cap during hash, no record): path={}, key={}, cap={}",
             shown(path), pending.key, cap);
    return out;
  }
  const Decision d = actions::determine_action(out.cached ? &*out.cached : nullptr, memo.sha256,
                                              config_, pending.rank);
  action_stats_.record(d);
  TW_DEBUG("RapidScan check (slow-path, hash-verified): path={}, key={}, action={}, reason={}",
           shown(path), pending.key, action_name(d.first), reason_name(d.second));
  out.content_hash = memo;
  out.needs_scan = d.first != Action::Skip;
  return out;
}

utils::Result<CheckOutcome> RapidAccountScan::check_file_with_meta_memo(std::string_view path,
                                                                        uint64_t inode,
                                                                        int64_t updated_ts,
                                                                        uint64_t size,
                                                                        const OpenForHash& open) {
  PendingCheck pending = begin_check(path, inode, updated_ts, size);
  if (!pending.needs_hash) return std::move(pending.outcome);
  if (!open) return utils::fail(fmt::format("cannot open {}: no opener", shown(path)));
  const int fd = TW_TRY(open());
  utils::PreadSource source(fd);
  auto memo = utils::stream_content_hash(source, pending.hash_limit);
  if (!memo) return std::unexpected(std::move(memo).error());
  return finish_check(path, std::move(pending), std::move(*memo));
}

void RapidAccountScan::prefetch(std::string_view path, uint64_t inode) {
  storage_.prefetch(key::compute_key(path, inode));
}

namespace {

// The key of a preserved record: from the file's status as it is now
// (links followed), or why it cannot be read.
utils::Result<int64_t> preserved_key(const std::string& path) {
  struct stat st {};
  if (utils::sys::default_env().stat(path.c_str(), &st) != 0) {
    return utils::fail(
        fmt::format("cannot examine {}: {}", shown(path), utils::os_error_text(errno)));
  }
  return key::compute_key(path, st.st_ino);
}

// Puts preserved records as the reading threads hand them back, keeping the
// first failure to return; later ones are only logged.
class PreservedPuts {
 public:
  explicit PreservedPuts(RapidScanStorage& storage) : storage_(storage) {}

  void operator()(utils::Result<int64_t> key, const RapidScanRecord& record) {
    utils::Status done =
        key ? storage_.put(*key, record) : utils::Status(std::unexpected(key.error()));
    if (done) return;
    if (!first_) {
      first_ = std::move(done.error());
    } else {
      TW_DEBUG("Failed to preserve cached record: {}", done.error().message());
    }
  }
  utils::Status result() {
    if (first_) return std::unexpected(std::move(*first_));
    return {};
  }

 private:
  RapidScanStorage& storage_;
  std::optional<utils::Error> first_;
};

}  // namespace

// Reading a file's status by path is most of what carrying a record over
// costs, and a re-scan of an unchanged tree does little else: these threads
// read it while the scan thread goes on with the next files. It only reads
// statuses and computes keys; every put stays on the scan thread, in the
// order the records were preserved.
//
// The records wait in a ring of slots numbered by sequence. The scan thread
// alone fills slots and takes them back from the front; readers claim the
// next number with one atomic increment and mark the slot read. No lock is
// shared: a lock taken once per record by three threads made the scan
// thread sleep on it more than the status reads cost.
class RapidAccountScan::Preserver {
 public:
  // Reading threads; a status read by path costs a few microseconds of
  // path walk in the kernel, which two threads halve.
  static constexpr size_t kThreads = 2;
  // Records waiting to be taken at most (a power of two); a scan thread
  // that gets this far ahead waits for the oldest.
  static constexpr uint64_t kSlots = 4096;
  // Sleeping readers are woken once this many records came in since the
  // last wake-up, not for every record: they outpace the scan thread, and a
  // wake-up per record would cost it more than the read it hands over.
  static constexpr uint64_t kWakeRun = 64;

  static std::unique_ptr<Preserver> start() {
    auto p = std::make_unique<Preserver>();
    for (size_t i = 0; i < kThreads; ++i) {
      auto thread =
          utils::NamedThread::spawn("rapidscan-keep", 0, [raw = p.get()] { raw->run(); });
      if (!thread) {
        TW_DEBUG("RapidScan: cannot start a thread to read preserved files' status: {}",
                 thread.error().message());
        break;
      }
      p->threads_.push_back(std::move(*thread));
    }
    // Without any thread the scan thread reads each status itself.
    if (p->threads_.empty()) return nullptr;
    return p;
  }

  Preserver() : slots_(kSlots) {}
  Preserver(const Preserver&) = delete;
  Preserver& operator=(const Preserver&) = delete;

  ~Preserver() {
    stop_.store(true);
    wake_readers();
    for (auto& t : threads_) {
      if (t.joinable()) (void)t.join();
    }
  }

  // Queues one record. With every slot taken, first hands the oldest
  // record to `put` once its status has been read.
  template <typename Put>
  void submit(std::string_view path, const RapidScanRecord& record, Put&& put) {
    if (end_ - begin_ == kSlots) {
      wake_readers();
      take_front(put);
    }
    Slot& slot = slots_[end_ & (kSlots - 1)];
    slot.path.assign(path);
    slot.record = record;
    end_published_.store(++end_);
    if (end_ - last_wake_ >= kWakeRun && sleeping_.load() > 0) wake_readers();
  }

  // Hands the leading records whose status has been read to `put`, in the
  // order they were submitted; with `all`, every record, waiting for the
  // readers as needed.
  template <typename Put>
  void take_ready(bool all, Put&& put) {
    if (all && begin_ != end_) wake_readers();
    while (begin_ != end_) {
      Slot& slot = slots_[begin_ & (kSlots - 1)];
      if (!all && slot.read.load(std::memory_order_acquire) == 0) return;
      take_front(put);
    }
  }

 private:
  struct Slot {
    std::string path;
    RapidScanRecord record;
    utils::Result<int64_t> key{0};
    std::atomic<uint32_t> read{0};  // 1 once `key` holds the status read
  };

  // Waits until the front slot has been read, hands it to `put` and frees it.
  template <typename Put>
  void take_front(Put& put) {
    Slot& slot = slots_[begin_ & (kSlots - 1)];
    if (slot.read.load(std::memory_order_acquire) == 0) {
      taker_waiting_.store(true);
      while (slot.read.load() == 0) slot.read.wait(0);
      taker_waiting_.store(false);
    }
    put(std::move(slot.key), slot.record);
    slot.read.store(0, std::memory_order_relaxed);
    ++begin_;
  }

  void wake_readers() {
    last_wake_ = end_;
    signal_.fetch_add(1);
    signal_.notify_all();
  }

  void run() {
    while (true) {
      const uint64_t seq = claimed_.fetch_add(1);
      // Wait until the scan thread has filled slot `seq`. A reader checks
      // again after announcing that it sleeps, and the scan thread reads
      // that announcement after publishing a record, so no record is
      // left unread by a sleeping reader for longer than one run.
      while (end_published_.load() <= seq) {
        if (stop_.load()) return;
        const uint64_t seen = signal_.load();
        sleeping_.fetch_add(1);
        if (end_published_.load() <= seq && !stop_.load()) signal_.wait(seen);
        sleeping_.fetch_sub(1);
      }
      if (stop_.load()) return;
      Slot& slot = slots_[seq & (kSlots - 1)];
      slot.key = preserved_key(slot.path);
      slot.read.store(1);
      if (taker_waiting_.load()) slot.read.notify_one();
    }
  }

  std::vector<Slot> slots_;
  std::vector<utils::NamedThread> threads_;
  // The scan thread's own counters: slots [begin_, end_) are in use.
  uint64_t begin_ = 0;
  uint64_t end_ = 0;
  uint64_t last_wake_ = 0;
  alignas(64) std::atomic<uint64_t> end_published_{0};
  alignas(64) std::atomic<uint64_t> claimed_{0};
  alignas(64) std::atomic<uint64_t> signal_{0};
  std::atomic<uint32_t> sleeping_{0};
  std::atomic<bool> taker_waiting_{false};
  std::atomic<bool> stop_{false};
};

RapidAccountScan::RapidAccountScan(RapidScanStorage storage, RapidScanConfig config)
    : storage_(std::move(storage)), config_(std::move(config)), preserver_(Preserver::start()) {}

RapidAccountScan::RapidAccountScan(RapidAccountScan&&) noexcept = default;
RapidAccountScan& RapidAccountScan::operator=(RapidAccountScan&& other) noexcept {
  if (this == &other) return *this;
  // Records preserved into this scan's store go in before it is replaced.
  put_all_preserved_logging();
  preserver_.reset();
  storage_ = std::move(other.storage_);
  config_ = std::move(other.config_);
  action_stats_ = std::move(other.action_stats_);
  withheld_ = other.withheld_;
  preserver_ = std::move(other.preserver_);
  return *this;
}
RapidAccountScan::~RapidAccountScan() = default;

utils::Status RapidAccountScan::preserve_cached(std::string_view path,
                                                const RapidScanRecord& record) {
  if (!preserver_) {
    const int64_t k = TW_TRY(preserved_key(std::string(path)));
    return storage_.put(k, record);
  }
  PreservedPuts puts(storage_);
  preserver_->submit(path, record, puts);
  preserver_->take_ready(false, puts);
  return puts.result();
}

utils::Status RapidAccountScan::put_preserved(bool all) {
  if (!preserver_) return {};
  PreservedPuts puts(storage_);
  preserver_->take_ready(all, puts);
  return puts.result();
}

void RapidAccountScan::put_all_preserved_logging() {
  if (auto done = put_preserved(true); !done) {
    TW_DEBUG("Failed to preserve cached record: {}", done.error().message());
  }
}

utils::Result<bool> RapidAccountScan::record_result(std::string_view path, int64_t scanned_ts,
                                                    Verdict verdict, const Sha256& sha256,
                                                    std::string_view sig,
                                                    std::string_view snippet) {
  const std::string p(path);
  struct stat st {};
  const StatusAfterScan status = utils::sys::default_env().stat(p.c_str(), &st) == 0
                                     ? StatusAfterScan(st)
                                     : std::unexpected(errno);
  return record_result(path, status, scanned_ts, verdict, sha256, sig, snippet);
}

utils::Result<bool> RapidAccountScan::record_result(std::string_view path,
                                                    const StatusAfterScan& status,
                                                    int64_t scanned_ts, Verdict verdict,
                                                    const Sha256& sha256, std::string_view sig,
                                                    std::string_view snippet) {
  // Records preserved earlier go in first, so the store sees every put in
  // the order the scan made it.
  put_all_preserved_logging();
  if (!status) {
    ++withheld_;
    TW_DEBUG("RapidScan record withheld: path={} cannot be stat'ed after its scan: {}",
             shown(path), utils::os_error_text(status.error()));
    return false;
  }
  const struct stat& st = *status;
  const int64_t updated = updated_of(st);
  if (updated > scanned_ts) {
    ++withheld_;
    TW_DEBUG("RapidScan record withheld: path={} changed after its scan (updated_ts={} > "
             "scanned_ts={})",
             shown(path), updated, scanned_ts);
    return false;
  }
  const int64_t k = key::compute_key(path, st.st_ino);
  RapidScanRecord record;
  record.scanned_ts = scanned_ts;
  record.verdict = verdict;
  record.sha256 = sha256;
  record.sig_id = RapidScanRecord::sig_field(sig);
  record.snippet.assign(snippet);
  TW_TRY(storage_.put(k, record));
  TW_DEBUG("RapidScan recorded: path={}, key={}, verdict={}", shown(path), k,
           verdict::name(verdict));
  return true;
}

utils::Result<RapidScanSummary> RapidAccountScan::finish() {
  put_all_preserved_logging();
  const RapidScanCounters c = TW_TRY(storage_.finish());
  RapidScanSummary s;
  s.action_stats = action_stats_;
  s.skipped = action_stats_.skip;
  s.rescanned = action_stats_.recalc + action_stats_.rescan;
  s.lookups = c.lookups;
  s.writes = c.writes;
  s.hits = c.hits;
  s.misses = c.misses;
  s.recovered_hits = c.recovered_hits;
  s.withheld = withheld_;
  return s;
}

}  // namespace tarnwick::rapidscan
