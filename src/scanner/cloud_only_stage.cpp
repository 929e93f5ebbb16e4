// The cloud-only stage: admission gates and budgets per file, submissions
// of at most one batch in memory, verdicts applied to their files, and
// every file sorted into finished or fallback exactly once.
//
// The input list is a vector of optional entries: an entry is taken out of
// its slot once, into one of the two buckets, so a file answered by the
// service can never also be scanned locally (or be lost). Taking an empty
// slot is an internal fault, logged and otherwise ignored; the bucket check
// at the end logs any entry left behind.
#include "scanner/cloud_only_stage.hpp"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "scanner/content_hash.hpp"
#include "scanner/prescan.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

// Sends candidate files to the cloud service in batches, applies the answers and leaves to the
// local scan whatever got no usable one. The loop in run() hands each file to examine(), which
// checks budgets and prescans it; offer() packs the survivors, and dispatch() sends a batch when
// it is full or the input ends. The builder's files and members_ run in parallel, so an index in
// an answer leads through members_ back to the input slot. Two flags carry a stop from dispatch()
// to the loop's next check and to finish(), which does the final sweep and the cancelling.
constexpr std::string_view kLogTarget = "tarnwick::scanner";

using cloudonly::StopReason;
using cloudonly::Verdict;
namespace batch = cloudonly::batch;

// "Some(\"path\")": how the stage's debug lines name a file.
std::string some_path(const std::string& path) {
  return fmt::format("Some({})", utils::debug_quote(path));
}

uint64_t wall_seconds(utils::sys::Clock& clock) {
  // A clock set before 1970 gives 0, since a negative value cast to unsigned would become a huge
  // time.
  const int64_t s = clock.wall_ns() / 1'000'000'000;
  return s > 0 ? static_cast<uint64_t>(s) : 0;
}

// One stage call's state.
class Stage {
 public:
  // Context, client, scan handle, funnel, stop test and usage are kept by reference and must
  // outlive the object. run() moves the result out, so it is good for one call.
  Stage(const FileStageContext& stage, std::vector<finder::FileEntry> candidates,
        cloudonly::CloudOnlyClient& client, cloudonly::ScanHandle& scan,
        std::chrono::nanoseconds deadline, cloudonly::CloudOnlyFunnel& funnel,
        const std::function<bool()>& should_stop, CloudOnlyUsage& usage, bool collect_decisions)
      : stage_(stage),
        client_(client),
        scan_(scan),
        deadline_(deadline),
        funnel_(funnel),
        should_stop_(should_stop),
        usage_(usage),
        clock_(client.clock()),
        collect_decisions_(collect_decisions) {
    input_.reserve(candidates.size());
    for (auto& e : candidates) input_.emplace_back(std::move(e));
  }

  CloudOnlyStageResult run();

 private:
  // An empty function means the caller never asks to stop; it is tested first because calling an
  // empty std::function throws.
  bool stop_asked() const { return should_stop_ && should_stop_(); }
  bool breaker_open() const { return client_.breaker()->open.load(); }
  // The deadline is a point on the client's monotonic clock, not a duration, and reaching it
  // exactly counts as passed.
  bool deadline_passed() const { return clock_.monotonic() >= deadline_; }
  bool must_stop() const {
    return stop_submitting_ || breaker_open() || stop_asked() || deadline_passed();
  }

  // Moves input entry i into `to`; false when it was already taken.
  bool take(size_t i, std::vector<finder::FileEntry>& to);
  // Moves every entry still in the input list to fallback, counting each
  // in `counter`.
  void rest_to_fallback(uint64_t& counter);
  void examine(size_t i);
  void offer(size_t i, batch::CandidateFile candidate);
  void dispatch();
  void apply_verdict(const cloudonly::FileVerdict& v,
                     const std::vector<batch::CandidateFile>& files,
                     const std::vector<size_t>& members);
  void on_stop(std::optional<StopReason> stop);
  void endpoint_unusable(std::optional<StopReason> stop);
  void finish(bool abandoned);

  const FileStageContext& stage_;
  cloudonly::CloudOnlyClient& client_;
  cloudonly::ScanHandle& scan_;
  std::chrono::nanoseconds deadline_;
  cloudonly::CloudOnlyFunnel& funnel_;
  const std::function<bool()>& should_stop_;
  CloudOnlyUsage& usage_;
  utils::sys::Clock& clock_;
  bool collect_decisions_ = false;

  std::vector<std::optional<finder::FileEntry>> input_;
  CloudOnlyStageResult out_;
  batch::SubmissionBuilder builder_;
  // Input positions of the submission being built, in submission order.
  std::vector<size_t> members_;
  // Wall time at the start of run(), given to each decided record of the call whenever its answer
  // arrives.
  uint64_t started_at_ = 0;
  // Never cleared once set, so the loop in run() ends at its next check.
  bool stop_submitting_ = false;
  // Tells finish() to cancel the scan at the service.
  bool cancel_ = false;
};

bool Stage::take(size_t i, std::vector<finder::FileEntry>& to) {
  if (!input_[i]) {
    TW_WARN("[cloud-only] internal: entry {} was already consumed", i);
    return false;
  }
  to.push_back(std::move(*input_[i]));
  // Moving from the entry leaves the optional engaged, so this reset is what marks the slot as
  // taken. Without it the final sweep would put a hollow entry into fallback.
  input_[i].reset();
  return true;
}

// Skips taken slots silently, unlike take(), and keeps the input order. The caller chooses which
// funnel counter the leftovers belong to.
void Stage::rest_to_fallback(uint64_t& counter) {
  for (auto& slot : input_) {
    if (!slot) continue;
    out_.fallback.push_back(std::move(*slot));
    slot.reset();
    ++counter;
  }
}

CloudOnlyStageResult Stage::run() {
  started_at_ = wall_seconds(clock_);
  const auto& settings = stage_.config.env.cloud_only;
  builder_.max_scan_bytes = batch::read_budget_u64(batch::kMaxScanBytesEnv, settings.max_scan_bytes)
                                .value_or(batch::kDefaultMaxScanBytes);
  builder_.max_scan_files = batch::read_budget_u64(batch::kMaxScanFilesEnv, settings.max_scan_files)
                                .value_or(batch::kDefaultMaxScanFiles);
  builder_.max_submission_bytes =
      batch::read_budget_u64(batch::kMaxSubmissionBytesEnv, settings.max_submission_bytes)
          .value_or(batch::kDefaultMaxSubmissionBytes);
  builder_.max_file_bytes = batch::kDefaultMaxFileBytes;
  builder_.max_submission_files = batch::kDefaultMaxSubmissionFiles;
  // Usage carries over from earlier stage calls, so the caps cover them together: with a cap of
  // 1000 files and 990 already sent, this call may send 10.
  builder_.scan_files_used = usage_.files;
  builder_.scan_bytes_used = usage_.bytes;
  funnel_.max_scan_bytes = builder_.max_scan_bytes;
  funnel_.max_scan_files = builder_.max_scan_files;

  // Both conditions are read once, so the log line shows the values the decision was based on.
  const bool late = deadline_passed();
  const bool open = breaker_open();
  if (late || open) {
    TW_DEBUG(
        "[cloud-only] stage inert on entry (deadline_passed={}, breaker_open={}); {} file(s) scan "
        "locally",
        late, open, input_.size());
    rest_to_fallback(funnel_.excluded_budget);
    funnel_.fallback_local += out_.fallback.size();
    client_.cancel_scan(scan_);
    assert_cloud_only_buckets(0, out_.fallback.size(), out_.finished.size(), input_.size());
    // The result is a member, which a plain return would copy, so it is moved explicitly.
    return std::move(out_);
  }

  for (size_t i = 0; i < input_.size(); ++i) {
    if (must_stop()) {
      TW_DEBUG("[cloud-only] stage abandoned at file {}/{}; the remainder scans locally", i,
               input_.size());
      stop_submitting_ = true;
      cancel_ = true;
      // The submission being built was never sent: its files are still in
      // the input list and go to fallback with the rest.
      builder_.reset_submission();
      members_.clear();
      rest_to_fallback(funnel_.excluded_budget);
      // The list has just been swept, so the sweep inside finish() finds nothing and no file is
      // counted twice.
      finish(true);
      return std::move(out_);
    }
    examine(i);
  }
  // The loop sends a batch only when the next file no longer fits, so the last, partly filled one
  // is sent here.
  if (!members_.empty()) dispatch();
  finish(false);
  return std::move(out_);
}

void Stage::examine(size_t i) {
  // Both references point into the slot, and take() moves the entry away. Everything that needs
  // the path or the size must therefore come before take().
  const finder::FileEntry& entry = *input_[i];
  const std::string& path = entry.path();
  std::optional<batch::ExcludeReason> before;
  // Tested before the file is read, so a refused file costs no prescan. With a cap of 100 bytes
  // and 90 used, a file of 10 passes and one of 11 does not; the second comparison catches a sum
  // that wraps around.
  if (builder_.scan_files_used >= builder_.max_scan_files) {
    before = batch::ExcludeReason::ScanBudgetFiles;
  } else if (builder_.scan_bytes_used + entry.size() > builder_.max_scan_bytes ||
             builder_.scan_bytes_used + entry.size() < builder_.scan_bytes_used) {
    before = batch::ExcludeReason::ScanBudgetBytes;
  }
  if (before) {
    TW_DEBUG("[cloud-only] {} excluded before read ({}); scanning locally", some_path(path),
             batch::name_of(*before));
    ++funnel_.excluded_budget;
    if (*before == batch::ExcludeReason::ScanBudgetFiles) {
      ++funnel_.excluded_scan_files_cap;
    } else {
      ++funnel_.excluded_scan_bytes_cap;
    }
    take(i, out_.fallback);
    return;
  }

  FileContext context;
  context.collect_decisions = collect_decisions_;
  // Paths may hold bytes that are not UTF-8, so the tracker gets a lossy copy. The matching
  // end_file() comes before any of the returns below.
  state_tracker::start_file(utils::utf8_lossy(path));
  PrescanOutcome pre = prescan_file(stage_, entry, context);
  state_tracker::end_file();
  // Folded before the outcome is looked at, so what the prescan recorded is kept for failed and
  // skipped files too.
  out_.context.fold(std::move(context));

  if (auto* failed = std::get_if<PrescanFailed>(&pre)) {
    TW_DEBUG("[cloud-only] prescan failed for {}: {}", some_path(path), failed->error.message());
    ++funnel_.read_failed;
    take(i, out_.fallback);
    return;
  }
  // A file dropped by a local gate is finished: it is neither uploaded nor scanned again locally.
  if (auto* skip = std::get_if<PrescanSkip>(&pre)) {
    ++funnel_.smart_skipped;
    TW_TRACE("[cloud-only] not uploading {}: dropped by the local {} gate", some_path(path),
             skip->smart_skipped ? "smart filter" : "admission");
    take(i, out_.finished);
    return;
  }
  // The prescan already settled this file. Its detections go straight to the result, it shares the
  // counter of the skipped files, and no decided record is made for it.
  if (auto* found = std::get_if<PrescanDetections>(&pre)) {
    ++funnel_.smart_skipped;
    for (auto& d : found->detections) out_.detections.push_back(std::move(d));
    take(i, out_.finished);
    return;
  }
  auto& content = std::get<PrescanContent>(pre);
  // A detection takes its size from the entry but its hash from these bytes, so a mismatch would
  // describe two different states of the file.
  if (content.bytes.size() != entry.size()) {
    TW_DEBUG("[cloud-only] {} changed size between stat and read ({} != {}); scanning locally",
             utils::debug_quote(path), content.bytes.size(), entry.size());
    ++funnel_.read_failed;
    take(i, out_.fallback);
    return;
  }
  batch::CandidateFile candidate;
  candidate.path = path;
  // Hash and size must be taken before the bytes are moved into the candidate.
  candidate.sha256 = sha256_bytes(content.bytes);
  candidate.size = content.bytes.size();
  candidate.content = std::move(content.bytes);
  offer(i, std::move(candidate));
}

void Stage::offer(size_t i, batch::CandidateFile candidate) {
  // A full submission is sent and the candidate offered once more to the
  // empty one; an empty submission is never full, so this ends.
  for (;;) {
    batch::PushOutcome pushed = builder_.try_push(std::move(candidate));
    if (std::holds_alternative<batch::Admitted>(pushed)) {
      // Must follow each admission at once, to keep members_ in step with the builder's files.
      members_.push_back(i);
      return;
    }
    if (auto* full = std::get_if<batch::Full>(&pushed)) {
      // The push consumed the candidate and a full builder hands it back, so it has to be restored
      // before the next try.
      candidate = std::move(full->candidate);
      if (members_.empty()) {
        // Nothing to send yet the builder says full: refuse the file
        // rather than loop.
        ++funnel_.excluded_budget;
        take(i, out_.fallback);
        return;
      }
      dispatch();
      if (!input_[i]) return;
      // Also set after a passed deadline or a stop request, not just for a failing endpoint.
      if (stop_submitting_) {
        // The endpoint became unusable: this file is not sent either.
        ++funnel_.excluded_budget;
        take(i, out_.fallback);
        return;
      }
      continue;
    }
    auto& excluded = std::get<batch::Excluded>(pushed);
    TW_DEBUG("[cloud-only] {} excluded from upload ({}); scanning locally",
             utils::debug_quote(input_[i]->path()), batch::name_of(excluded.reason));
    // The general counter rises for any exclusion; the two below single out the scan-wide caps,
    // and other reasons show up in the general one alone.
    ++funnel_.excluded_budget;
    if (excluded.reason == batch::ExcludeReason::ScanBudgetFiles) ++funnel_.excluded_scan_files_cap;
    if (excluded.reason == batch::ExcludeReason::ScanBudgetBytes) ++funnel_.excluded_scan_bytes_cap;
    take(i, out_.fallback);
    return;
  }
}

void Stage::dispatch() {
  // Files and positions move into locals, so the builder and members_ are empty and ready for the
  // next batch whatever the answer is.
  std::vector<batch::CandidateFile> files = std::move(builder_.files);
  std::vector<size_t> members = std::move(members_);
  builder_.reset_submission();
  // A moved-from vector has an unspecified content, so it is cleared to be surely empty.
  members_.clear();
  // Checked again because prescanning may have taken long since the loop's last check. The batch
  // goes to fallback unsent and nothing is charged to the usage.
  if (must_stop()) {
    for (size_t pos : members) {
      if (take(pos, out_.fallback)) ++funnel_.excluded_budget;
    }
    stop_submitting_ = true;
    cancel_ = true;
    return;
  }
  uint64_t bytes = 0;
  for (const auto& f : files) bytes += f.size;
  // Charged at hand-over, whatever comes back: files of 100, 200 and 300 bytes add 3 files and 600
  // bytes even when none gets a verdict.
  funnel_.uploaded_files += files.size();
  funnel_.uploaded_bytes += bytes;
  usage_.files += files.size();
  usage_.bytes += bytes;

  cloudonly::SubmitOutcome answer =
      client_.submit_and_poll_interruptible(scan_, files, deadline_, should_stop_);
  for (const auto& v : answer.verdicts) apply_verdict(v, files, members);
  // Runs after the verdicts, so a file already decided keeps its decision. A sent file found in
  // neither list stays in its slot until finish() moves it to fallback.
  for (uint32_t pos : answer.unresolved) {
    if (pos >= members.size()) continue;
    ++funnel_.unresolved_after_deadline;
    if (input_[members[pos]]) take(members[pos], out_.fallback);
  }
  on_stop(answer.stop);
}

void Stage::apply_verdict(const cloudonly::FileVerdict& v,
                          const std::vector<batch::CandidateFile>& files,
                          const std::vector<size_t>& members) {
  if (v.index >= members.size()) {
    TW_WARN("[cloud-only] verdict for out-of-range index {}", v.index);
    return;
  }
  // With members {2, 5, 6}, index 1 means input entry 5 and the second file of the batch.
  const size_t pos = members[v.index];
  // A second verdict for the same file is dropped, so the first one wins and the empty slot is not
  // dereferenced.
  if (!input_[pos]) return;
  const finder::FileEntry& entry = *input_[pos];
  const batch::CandidateFile& sent = files[v.index];

  CloudOnlyDecided decided;
  decided.path = entry.path();
  decided.size = entry.size();
  decided.sha256 = sent.sha256;
  decided.scanned_at = started_at_;

  std::string_view fallback_name;
  // These defaults hold for both the black and the injection verdict; the two suspicious ones
  // override them.
  DetectionCategory category = DetectionCategory::CloudHash;
  uint8_t outcome = kOutcomeMalware;
  switch (v.verdict) {
    case Verdict::Black:
      fallback_name = "SMW-CLOUD-HASH";
      ++funnel_.verdicts_black;
      break;
    case Verdict::Injection:
      fallback_name = "SMW-INJ-CLOUD";
      ++funnel_.verdicts_injection;
      break;
    case Verdict::Suspicious:
      fallback_name = "SMW-SUS-CLOUD";
      category = DetectionCategory::Suspicious;
      outcome = kOutcomeSuspicious;
      ++funnel_.verdicts_suspicious;
      break;
    case Verdict::ExtendedSuspicious:
      fallback_name = "SMW-SUSEXT-CLOUD";
      category = DetectionCategory::ExtendedSuspicious;
      outcome = kOutcomeExtendedSuspicious;
      ++funnel_.verdicts_extended_suspicious;
      break;
    // A good verdict leaves a record but no detection, and the file is not scanned locally.
    case Verdict::CleanHash:
    case Verdict::White:
      ++funnel_.verdicts_white;
      decided.outcome = kOutcomeClean;
      out_.decided.push_back(std::move(decided));
      take(pos, out_.finished);
      return;
    // The service gave no judgement, so the file goes to the local scan and no decided record is
    // made.
    default:
      ++funnel_.verdicts_unscannable;
      take(pos, out_.fallback);
      return;
  }

  Detection d;
  // The service's own class name is preferred, cut to the length limit; the fixed name stands in
  // when it sent none.
  d.name = v.class_name.empty() ? std::string(fallback_name)
                                : cut_at_char_boundary(v.class_name, kMaxCloudVerdictName);
  d.path = stage_.report_path(entry.path());
  d.sha256 = utils::hex::encode(sent.sha256);
  // Both hash fields carry the SHA-256 text, as no SHA-1 is computed here.
  d.sha1 = d.sha256;
  d.size = entry.size();
  d.mtime = static_cast<int64_t>(entry.mtime());
  d.ctime = entry.ctime();
  d.category = category;
  std::vector<Detection> kept{std::move(d)};
  std::vector<Detection> ignored = extract_ignored(stage_.ignore_hashes(), kept);
  // Relies on the single detection ending up in exactly one of the two lists, and reads the name
  // before the loops below move it out.
  decided.name = !kept.empty() ? kept.front().name : ignored.front().name;
  decided.outcome = ignored.empty() ? outcome : kOutcomeIgnored;
  for (auto& k : kept) out_.detections.push_back(std::move(k));
  // Ignored detections are reported as well; the ignored outcome is what sets their record apart.
  for (auto& k : ignored) out_.detections.push_back(std::move(k));
  out_.decided.push_back(std::move(decided));
  // Comes last because `entry` refers into the slot that this empties.
  take(pos, out_.finished);
}

void Stage::endpoint_unusable(std::optional<StopReason> stop) {
  TW_WARN("[cloud-only] endpoint unusable ({}); remaining batches scan locally",
          cloudonly::debug_form(stop));
  stop_submitting_ = true;
  cancel_ = true;
}

void Stage::on_stop(std::optional<StopReason> stop) {
  // These reasons would meet the next batch as well, so no further one is sent.
  if (stop && (*stop == StopReason::VersionMismatch || *stop == StopReason::DictMismatch ||
               *stop == StopReason::BreakerOpen)) {
    endpoint_unusable(stop);
    return;
  }
  if (stop && (*stop == StopReason::DeadlineExceeded || *stop == StopReason::Interrupted)) {
    cancel_ = true;
    // The deadline or the stop holds for the rest of the call as well.
    stop_submitting_ = true;
  }
  // The breaker may have opened during this submission whatever the stop reason was. With any
  // other reason and a closed breaker, the loop goes on to the next batch.
  if (breaker_open()) endpoint_unusable(stop);
}

void Stage::finish(bool abandoned) {
  // After a full pass, what is left are files that were sent but got no answer, hence the other
  // counter.
  rest_to_fallback(abandoned ? funnel_.excluded_budget : funnel_.unresolved_after_deadline);
  // Has to follow the sweep, or the files it moved would be missing from the total.
  funnel_.fallback_local += out_.fallback.size();
  // Tested afresh, as the breaker may open or a stop arrive after the last batch. A scan that ran
  // to its end undisturbed is not cancelled.
  if (cancel_ || breaker_open() || stop_asked()) client_.cancel_scan(scan_);
  size_t unconsumed = 0;
  for (const auto& slot : input_) unconsumed += slot ? 1 : 0;
  assert_cloud_only_buckets(unconsumed, out_.fallback.size(), out_.finished.size(),
                            input_.size());
}

}  // namespace

// With max 4, "abcé" has 5 bytes and byte 4 is the second half of "é", so the cut backs off to 3
// and gives "abc". The result may be shorter than max but never longer.
std::string cut_at_char_boundary(std::string_view name, size_t max) {
  if (name.size() <= max) return std::string(name);
  // Reading name[end] is in range, because the name is longer than max here.
  size_t end = max;
  // Back off continuation bytes (10xxxxxx) so the cut lands on the first
  // byte of a character.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end));
}

rapidscan::Verdict rapid_verdict_of_outcome(uint8_t outcome) {
  switch (outcome) {
    case kOutcomeClean: return rapidscan::Verdict::RX_GOOD;
    case kOutcomeMalware: return rapidscan::Verdict::RX_MALWARE;
    case kOutcomeSuspicious: return rapidscan::Verdict::RX_SUSPICIOUS;
    case kOutcomeIgnored: return rapidscan::Verdict::RX_SUSPICIOUS_IGNORED;
    case kOutcomeWhite: return rapidscan::Verdict::WHITE;
    case kOutcomeWhiteExtended: return rapidscan::Verdict::WHITE_EXTENDED;
    case kOutcomeExtendedSuspicious: return rapidscan::Verdict::RX_SUSPICIOUS_EXTENDED;
    // An outcome without a case of its own is stored as suspicious, so an unknown code cannot pass
    // for a good file.
    default: return rapidscan::Verdict::RX_SUSPICIOUS;
  }
}

uint64_t record_cloud_only_verdicts(rapidscan::RapidAccountScan& store,
                                    const std::vector<CloudOnlyDecided>& records,
                                    uint64_t size_limit) {
  const uint64_t cap = store.config().hash_cap;
  // A cap of 0 means the store sets none. With a size limit of 1000, a cap of 0 gives 1000 and a
  // cap of 600 gives 600; a file of exactly that size is still recorded.
  const uint64_t limit = cap == 0 ? size_limit : std::min(size_limit, cap);
  uint64_t accepted = 0;
  for (const auto& r : records) {
    if (r.size > limit) continue;
    auto stored = store.record_result(r.path, static_cast<int64_t>(r.scanned_at),
                                      rapid_verdict_of_outcome(r.outcome), r.sha256,
                                      rapidscan::kCloudOnlyMarker, r.name);
    // A failed write costs just this record; the remaining ones are still tried.
    if (!stored) {
      TW_DEBUG("Failed to record cloud-only RapidScan result: {}", stored.error().message());
      continue;
    }
    // The store can succeed and still answer false, and such a record is not counted.
    if (*stored) ++accepted;
  }
  return accepted;
}

// Logs a broken count and carries on, despite its name. Ten input files split into 7 finished and
// 3 fallback pass when none is left unconsumed.
void assert_cloud_only_buckets(size_t unconsumed, size_t fallback, size_t finished,
                               size_t input) {
  if (unconsumed != 0 || input != finished + fallback) {
    TW_WARN("[cloud-only] bucket invariant broken: input={} finished={} fallback={} unconsumed={}",
            input, finished, fallback, unconsumed);
  }
}

CloudOnlyStageResult cloud_only_stage(const FileStageContext& stage,
                                      std::vector<finder::FileEntry> candidates,
                                      cloudonly::CloudOnlyClient& client,
                                      cloudonly::ScanHandle& scan,
                                      std::chrono::nanoseconds deadline,
                                      cloudonly::CloudOnlyFunnel& funnel,
                                      const std::function<bool()>& should_stop,
                                      CloudOnlyUsage& usage, bool collect_decisions) {
  // The object lives for this one call; what must last across calls, such as the spent budget,
  // sits in the caller's `usage` and `funnel`.
  Stage s(stage, std::move(candidates), client, scan, deadline, funnel, should_stop, usage,
          collect_decisions);
  return s.run();
}

}  // namespace tarnwick::scanner
