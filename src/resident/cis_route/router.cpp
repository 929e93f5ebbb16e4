// The routed scan of one resident job: its files read one by one through
// the caller's opener, sent in bounded batches to the batch instant scan,
// and each answer turned into a detection, a count or a "cis-route" scan
// error.
//
// Memory: a batch holds at most kMaxBatchFiles files and kMaxBatchBytes of
// content. A file that would overflow the batch is held while the batch is
// sent, then starts the next one; every content is dropped as soon as its
// batch is answered.
#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>

#include "resident/cis_route/cis_route.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"

namespace tarnwick::resident::cis_route {
namespace {

// The logging target of this route, kept apart from the daemon's own "tarnwick::resident".
constexpr std::string_view kLogTarget = "tarnwick::resident::cis_route";

using cloudonly::batch::CandidateFile;
using scanner::DetectionCategory;
using scanner::ScanError;
using scanner::ScanResult;
using FK = cis::FileOutcome::Kind;

// Spare capacity a read buffer may keep (a file that grew while it was read
// leaves more behind, which is given back).
constexpr size_t kSlackBytes = 64 * 1024;

// Gives this route's errors one shape: "not submitted" with "too_large: 11 > 10 bytes" becomes
// "cis-route: not submitted: too_large: 11 > 10 bytes".
std::string route_error(std::string_view what, std::string_view detail) {
  return fmt::format("cis-route: {}: {}", what, detail);
}

// The label of a failed batch in its files' "no verdict" errors.
std::string failure_label(const cis::BatchFailure& f) {
  using K = cis::BatchFailure::Kind;
  // Kinds with a label of their own return here. Server is the one kind that falls through to the
  // second switch, so f.code matters for that kind alone.
  switch (f.kind) {
    case K::Transport: return "transport";
    case K::BreakerOpen: return "breaker_open";
    case K::Deadline: return "deadline";
    case K::Protocol: return "protocol";
    case K::ProfileMismatch: return "profile_mismatch";
    case K::Shed: return "shed";
    case K::Credentials: return "unauthorized";
    case K::Server: break;
  }
  switch (f.code) {
    case cloudonly::ErrorCode::VersionMismatch: return "server_version_mismatch";
    case cloudonly::ErrorCode::Auth: return "server_auth";
    case cloudonly::ErrorCode::DictMismatch: return "server_dict_mismatch";
    case cloudonly::ErrorCode::Overload: return "server_overload";
    case cloudonly::ErrorCode::Internal: break;
  }
  return "server_internal";
}

// The checksum becomes a detection's sig_id, so equal signature names get equal ids in any
// process. "123456789" gives 0xCBF43926; empty text gives 0, which is also zlib's starting value.
uint32_t crc32_of(std::string_view text) {
  if (text.empty()) return 0;
  uLong crc = ::crc32(0L, Z_NULL, 0);
  crc = ::crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  return static_cast<uint32_t>(crc);
}

}  // namespace

// ------------------------------------------------------------ statistics

ResidentCisStats::Reason ResidentCisStats::reason_of(std::string_view text) {
  // The position in this table is the enum value: "overloaded" stands at index 2 and returns
  // static_cast<Reason>(2). Names and enumerators must therefore keep the same order, or counts
  // land under the wrong reason.
  static constexpr std::array<std::string_view, kReasonCount - 1> kNames = {
      "too_large", "quota", "overloaded", "dedup_inflight", "timeout", "unknown", "error"};
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (text == kNames[i]) return static_cast<Reason>(i);
  }
  // Text outside the table still gets a counter, so unscannable_total(), and with it balances(),
  // loses no file.
  return Other;
}

uint64_t ResidentCisStats::unscannable_total() const {
  uint64_t n = 0;
  for (const auto& c : unscannable) n += c.load();
  return n;
}

// Holds when each file sent has ended in exactly one outcome. send_batch() adds to files before
// the answers are applied, so a reading taken while a batch is under way can be false without an
// error. Files that were never sent (read errors, ignored hashes) are on neither side.
bool ResidentCisStats::balances() const {
  return files.load() == white.load() + black.load() + injection.load() + sus.load() + esus.load() +
                             unresolved.load() + unscannable_total();
}

std::string ResidentCisStats::summary() const {
  return fmt::format(
      "[cis-route] batches={} files={} white={} black={} injection={} sus={} esus={} "
      "unscannable={} unresolved={} read_errors={} ignore_hash_skipped={} "
      "uploads_allowed_without_verdict={} balances={}",
      batches.load(), files.load(), white.load(), black.load(), injection.load(), sus.load(),
      esus.load(), unscannable_total(), unresolved.load(), read_errors.load(),
      ignore_hash_skipped.load(), uploads_allowed_without_verdict.load(), balances());
}

void ResidentCisStats::log_summary() const { TW_INFO("{}", summary()); }

// ------------------------------------------------------------ helpers

std::string hex_of(const cloudonly::Sha256& digest) { return utils::hex::encode(digest); }

// The returned opener keeps a reference to env, so env must outlive it.
RouteOpener plain_opener(utils::sys::Env& env) {
  return [&env](const std::string& path) -> utils::Result<utils::UniqueFd> {
    // O_NONBLOCK keeps the open of a FIFO without a writer from hanging the job; the regular-file
    // test in JobScan::read() then turns such a path away.
    utils::UniqueFd fd(env.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
    if (!fd.valid()) return utils::fail(utils::os_error_text(errno));
    return fd;
  };
}

ResidentCisRouter::ResidentCisRouter(cis::BatchCisClient client,
                                     std::shared_ptr<ResidentCisStats> stats,
                                     std::string db_version, uint64_t max_file_bytes,
                                     utils::sys::Env& env)
    : ResidentCisRouter(std::move(client), std::move(stats), std::move(db_version), max_file_bytes,
                        whitelist::ReloadableIgnoreHashList::load_default(std::nullopt), env) {}

// A null stats pointer is replaced by a private set of counters, so later code can use stats_
// without a test. env is kept as a pointer and must outlive the router.
ResidentCisRouter::ResidentCisRouter(cis::BatchCisClient client,
                                     std::shared_ptr<ResidentCisStats> stats,
                                     std::string db_version, uint64_t max_file_bytes,
                                     whitelist::ReloadableIgnoreHashList ignore,
                                     utils::sys::Env& env)
    : client_(std::move(client)),
      stats_(stats ? std::move(stats) : std::make_shared<ResidentCisStats>()),
      db_version_(std::move(db_version)),
      max_file_bytes_(max_file_bytes),
      ignore_(std::move(ignore)),
      env_(&env) {}

// Describes a hit on the whole file, hence the zero offset and length. The sha1 field takes
// clean_hash_class when the answer has one and otherwise repeats the SHA-256 hex. The times are
// those seen when the file was read, not at the time of the answer.
scanner::Detection ResidentCisRouter::detection(const std::string& path,
                                                const CandidateFile& candidate,
                                                const std::string& signature_name,
                                                DetectionCategory category,
                                                const std::optional<std::string>& clean_hash_class,
                                                FileTimes times) {
  scanner::Detection d;
  d.path = path;
  d.name = signature_name;
  d.sig_id = crc32_of(signature_name);
  d.offset = 0;
  d.length = 0;
  d.size = candidate.size;
  d.mtime = times.mtime;
  d.ctime = times.ctime;
  d.sha256 = hex_of(candidate.sha256);
  d.sha1 = clean_hash_class ? *clean_hash_class : d.sha256;
  d.category = category;
  return d;
}

// ------------------------------------------------------------ one job

class JobScan {
 public:
  // interrupt and io are kept as references, so a JobScan must not outlive the call that made it;
  // scan_job_interruptible() uses it as a temporary.
  JobScan(ResidentCisRouter& router, JobKind kind, const InterruptTest& interrupt, const JobIo& io)
      : r_(router), stats_(*router.stats_), kind_(kind), interrupt_(interrupt), io_(io) {
    result_.db_version = router.db_version_;
  }

  // Good for one call, since the result is moved out at the end. Oversized files wait until the
  // batches are done, and the upload note comes last because a failed local scan still adds to the
  // files without a verdict.
  ScanResult run(const std::vector<std::string>& files) {
    const auto start = r_.env_->monotonic();
    r_.ignore_.maybe_reload();
    // The job holds on to this one list, so a reload made for a later job cannot change the rules
    // halfway through this one.
    ignore_ = r_.ignore_.current();
    // The last batch is usually not full and is sent here. After an interrupt it is dropped unsent
    // instead, and its files get neither an outcome nor an error.
    if (walk(files) && !batch_.empty()) send_batch();
    batch_.clear();
    if (sent_ > 0) {
      result_.scanned_files = sent_;
      result_.cis_submitted = sent_;
      result_.cis_time = batch_time_;
    }
    scan_oversized();
    if (kind_ == JobKind::Upload) note_upload_without_verdict();
    result_.scan_time = r_.env_->monotonic() - start;
    return std::move(result_);
  }

 private:
  struct Held {
    CandidateFile candidate;
    FileTimes times;
  };

  // Records the interrupt in the result as a side effect, which later makes scan_oversized() stand
  // down. An unset test means the job cannot be interrupted.
  bool interrupted() {
    if (interrupt_ && interrupt_()) {
      result_.interrupted = true;
      return true;
    }
    return false;
  }

  // Reads and batches every file; false when the job was interrupted.
  bool walk(const std::vector<std::string>& files) {
    for (const std::string& path : files) {
      if (interrupted()) return false;
      auto held = read(path);
      if (!held) {
        not_submitted(path, held.error());
        continue;
      }
      // The list is keyed by content hash, so a file has to be read before it can be skipped. The
      // empty() test saves the hex encoding when there is nothing to match. A skipped file is
      // counted but leaves no error.
      if (!ignore_->empty() && ignore_->contains(hex_of(held->candidate.sha256))) {
        stats_.ignore_hash_skipped.fetch_add(1);
        continue;
      }
      // The batch is sent before the new file would break a bound. With an empty batch the test is
      // passed over, so a file larger than kMaxBatchBytes on its own still travels, as a batch of
      // one.
      if (!batch_.empty() && (batch_.size() + 1 > kMaxBatchFiles ||
                              batch_bytes_ + held->candidate.size > kMaxBatchBytes)) {
        if (!send_batch()) return false;
      }
      batch_bytes_ += held->candidate.size;
      batch_.push_back(std::move(*held));
    }
    return true;
  }

  // The file as a submission candidate, or why it is not one.
  std::expected<Held, std::string> read(const std::string& path) {
    // The limit is inclusive: a file of exactly this many bytes is submitted.
    const uint64_t limit = r_.max_file_bytes_;
    if (!io_.open) return std::unexpected(std::string("open failed: no opener given"));
    auto fd = io_.open(path);
    if (!fd) {
      // This reason is passed on without the "open failed" prefix, so the text is the same whether
      // the opener or the fstat below finds out.
      if (fd.error().message() == kNotRegularFileReason) {
        return std::unexpected(std::string(kNotRegularFileReason));
      }
      return std::unexpected("open failed: " + fd.error().message());
    }
    struct stat st {};
    // Examines the open descriptor rather than the path, so size, type and times belong to the
    // very file that is read, even if the path is replaced meanwhile.
    if (r_.env_->fstat(fd->get(), &st) != 0) {
      return std::unexpected("stat failed: " + utils::os_error_text(errno));
    }
    if (!S_ISREG(st.st_mode)) return std::unexpected(std::string(kNotRegularFileReason));
    const uint64_t size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
    // not_submitted() recognises oversized files by the "too_large" prefix, here and after the
    // read; changing the wording would cut them off from the local scan.
    if (size > limit) return std::unexpected(fmt::format("too_large: {} > {} bytes", size, limit));
    // Read to the end, at most limit + 1 bytes: the file may have grown
    // since it was examined.
    std::string data(static_cast<size_t>(size) + 1, '\0');
    size_t got = 0;
    // The spare byte tells the end of the file from a full buffer. With a limit of 1000 and a size
    // of 300 the buffer has 301 bytes; if the file grew and fills it, it becomes 602, then 1001,
    // and the loop ends there. 1001 bytes read is over the limit, so the file is refused without
    // reading the rest.
    while (true) {
      const ssize_t n = utils::sys::pread_full(*r_.env_, fd->get(), data.data() + got,
                                               data.size() - got, got);
      if (n < 0) return std::unexpected("read failed: " + utils::os_error_text(errno));
      got += static_cast<size_t>(n);
      if (got < data.size() || data.size() > limit) break;
      data.resize(static_cast<size_t>(std::min<uint64_t>(data.size() * 2, limit + 1)));
    }
    if (got > limit) return std::unexpected(fmt::format("too_large: {} > {} bytes", got, limit));
    data.resize(got);
    // Doubling can leave much unused capacity, which the batch's byte count would not show.
    if (data.capacity() > got + kSlackBytes) data.shrink_to_fit();
    Held h;
    utils::MemorySource source(data);
    // The digest is taken from the bytes that will be submitted, so hash and content agree even
    // when the file changes on disk.
    auto digest = utils::stream_sha256(source, got);
    if (!digest) return std::unexpected("read failed: " + digest.error().message());
    h.candidate.sha256 = digest->digest;
    h.candidate.path = path;
    h.candidate.size = got;
    h.candidate.content = std::move(data);
    h.times = {st.st_mtim.tv_sec, st.st_ctim.tv_sec};
    return h;
  }

  // The error is recorded even for an oversized file that the local scan may still cover. Such a
  // file is not yet counted as lacking a verdict; scan_oversized() does that if the local scan
  // fails.
  void not_submitted(const std::string& path, const std::string& reason) {
    stats_.read_errors.fetch_add(1);
    result_.errors.push_back(ScanError{path, route_error("not submitted", reason)});
    if (reason.starts_with("too_large") && io_.oversize_scan) {
      oversized_.push_back(path);
      return;
    }
    result_.cis_route_no_verdict += 1;
    ++unread_;
  }

  bool send_batch() {
    if (interrupted()) return false;
    std::vector<CandidateFile> files;
    files.reserve(batch_.size());
    // Only the candidates are moved out. The times stay in batch_ at the same index, which is why
    // batch_ is cleared after the answers are applied and not here.
    for (Held& h : batch_) files.push_back(std::move(h.candidate));
    stats_.batches.fetch_add(1);
    stats_.files.fetch_add(files.size());
    const auto outcome = r_.client_.scan_batch(files, cloudonly::random_scan_id(*r_.env_));
    if (outcome.failure) {
      TW_WARN("[cis-route] {} batch of {} file(s) produced no verdicts: {}", name_of(kind_),
              files.size(), outcome.failure->display());
    }
    // Goes by the files sent and not by the answers, so a short or empty answer list, as after a
    // failure, still gives each file an outcome.
    for (size_t i = 0; i < files.size(); ++i) {
      static const cis::FileAnswer kNoAnswer{};
      const cis::FileAnswer& a = i < outcome.answers.size() ? outcome.answers[i] : kNoAnswer;
      apply(files[i], batch_[i].times, a, outcome.failure);
    }
    // Counts files of failed batches too: it is the number submitted, not the number answered.
    sent_ += files.size();
    batch_time_ += outcome.elapsed;
    batch_.clear();
    batch_bytes_ = 0;
    return true;
  }

  void apply(const CandidateFile& f, FileTimes times, const cis::FileAnswer& a,
             const std::optional<cis::BatchFailure>& failure) {
    // Each case raises one shared counter, which balances() relies on; a new outcome kind needs
    // its own counter there. Detections and errors go to the job's result.
    const std::string path = f.path.native();
    const auto detect = [&](DetectionCategory c) {
      result_.add_detection(
          ResidentCisRouter::detection(path, f, a.outcome.text, c, a.clean_hash_class, times));
    };
    switch (a.outcome.kind) {
      case FK::White: stats_.white.fetch_add(1); break;
      case FK::Black:
        stats_.black.fetch_add(1);
        detect(DetectionCategory::CloudHash);
        result_.cis_route_malicious += 1;
        break;
      case FK::Injection:
        stats_.injection.fetch_add(1);
        detect(DetectionCategory::CloudHash);
        result_.cis_route_malicious += 1;
        break;
      case FK::Suspicious:
        stats_.sus.fetch_add(1);
        detect(DetectionCategory::Suspicious);
        break;
      case FK::ExtendedSuspicious:
        stats_.esus.fetch_add(1);
        detect(DetectionCategory::ExtendedSuspicious);
        result_.cis_route_esus += 1;
        break;
      case FK::Unscannable:
        stats_.unscannable[ResidentCisStats::reason_of(a.outcome.text)].fetch_add(1);
        result_.cis_route_no_verdict += 1;
        result_.errors.push_back(ScanError{path, route_error("unscannable", a.outcome.text)});
        ++unscannable_;
        break;
      case FK::Unresolved:
        stats_.unresolved.fetch_add(1);
        result_.cis_route_no_verdict += 1;
        // With a failed batch the label names the failure. "no_entry" stands for a batch that went
        // through but left this file unresolved.
        result_.errors.push_back(
            ScanError{path, route_error("no verdict", failure ? failure_label(*failure) : "no_entry")});
        ++unresolved_;
        break;
    }
  }

  // Files over the submission limit, through the caller's local scan.
  void scan_oversized() {
    // oversized_ is filled only when io_.oversize_scan is set, so a non-empty list also means the
    // callback can be called.
    if (oversized_.empty() || result_.interrupted) return;
    auto local = io_.oversize_scan(oversized_);
    if (local) {
      // The local result takes on the job's database version before the merge. A refused merge is
      // handled like a failed scan.
      local->db_version = result_.db_version;
      if (result_.merge(std::move(*local))) return;
    }
    TW_WARN("[cis-route] local scan of {} file(s) over the submission limit failed: {}",
            oversized_.size(), local ? std::string("result did not merge") : local.error().message());
    // These files were left out of both counts in not_submitted() and are added now that nothing
    // covered them.
    result_.cis_route_no_verdict += oversized_.size();
    unread_ += oversized_.size();
  }

  // Raises the shared counter once per job, however many files are affected. With 10 files sent, 2
  // unresolved, 1 unscannable and 3 unread, the log shows 6/13.
  void note_upload_without_verdict() {
    const uint64_t without = unresolved_ + unscannable_ + unread_;
    if (without == 0) return;
    stats_.uploads_allowed_without_verdict.fetch_add(1);
    std::vector<std::string> labels;
    if (unresolved_ > 0) labels.emplace_back("unresolved");
    if (unscannable_ > 0) labels.emplace_back("unscannable");
    if (unread_ > 0) labels.emplace_back("not_submitted");
    TW_WARN(
        "[cis-route] ALLOWING upload without a verdict for {}/{} file(s) ({}); policy is "
        "allow-and-count: no local fallback, no rescan",
        without, sent_ + unread_, utils::debug_list(labels));
  }

  ResidentCisRouter& r_;
  ResidentCisStats& stats_;
  JobKind kind_;
  const InterruptTest& interrupt_;
  const JobIo& io_;
  std::shared_ptr<const whitelist::IgnoreHashList> ignore_;
  ScanResult result_;

  std::vector<Held> batch_;
  uint64_t batch_bytes_ = 0;
  std::vector<std::string> oversized_;
  uint64_t sent_ = 0;
  std::chrono::milliseconds batch_time_{0};
  uint64_t unresolved_ = 0;
  uint64_t unscannable_ = 0;
  uint64_t unread_ = 0;  // not submitted and not scanned locally
};

ScanResult ResidentCisRouter::scan_job_interruptible(const std::vector<std::string>& files,
                                                     JobKind kind, const InterruptTest& interrupt,
                                                     const JobIo& io) {
  return JobScan(*this, kind, interrupt, io).run(files);
}

}  // namespace tarnwick::resident::cis_route
