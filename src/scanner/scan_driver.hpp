#pragma once
// The scan driver (private to the scanner core): set-up and discovery of a
// session's scan, the batch pipeline that reads the scan list back and
// scans it, and the steps that finish a scan.
//
// The pipeline is a chain of three lists, each filled up to the batch size
// before the stage behind it runs, so that every stage works on full batches
// although earlier stages settle some files: the pending list (for the
// rapid-scan store), the lookup list (for the cloud hash lookup) and the
// residue list (for the cloud-only service and the local scan). The
// rapid-scan store (when the scan opened one) answers unchanged files and
// replays their stored detections, and records the outcome of every file
// scanned locally. The hash lookup and the cloud-only service are not part
// of this build; every file the store does not settle goes to the local
// scan, as it does in a scan without an identity.
//
// The local scan runs on the scan pool when the scan has two or more
// threads, else on the scanning thread. The pool folds its files with
// oneTBB's deterministic reduction: the split of a list depends only on its
// length, and partial results are joined left before right, so detections
// reach the result in list order whatever the thread count.
//
// Ownership and threads: a `BatchPipeline` lives on the thread that runs the
// scan and owns the lists; pool workers share only the inputs (read-only),
// the processed counter (atomic) and the progress sinks (their own locks).
// The next read is taken on that thread while the current one is worked;
// up to two short-lived threads read its files' metadata meanwhile, and
// touch nothing but the read's paths and their own results.
//
// Bounds: at most one batch of `FileEntry`s per list (a list is emptied as
// soon as it holds a batch after a read), plus the read taken ahead; a
// batch holds at most max(`kMaxBatchFiles`, --batch-size) paths.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cloudonly/cloudonly.hpp"
#include "progress/progress.hpp"
#include "rapidscan/rapidscan.hpp"
#include "scanner/cis_stage.hpp"
#include "scanner/config/config.hpp"
#include "scanner/cloud_only_stage.hpp"
#include "scanner/content_scanner.hpp"
#include "scanner/file_context.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/hash_lookup_stage.hpp"
#include "scanner/io_pacer/io_pacer.hpp"
#include "scanner/limits.hpp"
#include "scanner/prescan.hpp"
#include "scanner/result/result.hpp"
#include "scanner/scan_list/scan_list.hpp"
#include "scanner/scan_session.hpp"
#include "utils/error.hpp"
#include "utils/task.hpp"

namespace tarnwick::scanner {
// The order class of a path's extension within a batch (0 PHP .. 5 none).
uint8_t ext_order(std::string_view path);
}  // namespace tarnwick::scanner

namespace tarnwick::scanner::pipeline {

// Files per batch unless --batch-size asks for more: large enough for full
// cloud requests and a busy pool, small enough to bound the entries held.
inline constexpr uint64_t kMaxBatchFiles = 5000;
// Stack of each scan-pool thread: the content pipeline and the second
// interpreter pass run there, and they need the same room as the "scanner"
// thread.
inline constexpr size_t kScanPoolStackBytes = 8ull << 20;

// max(min(files found, kMaxBatchFiles), --batch-size); 0 becomes 1.
[[nodiscard]] uint64_t batch_size_for(uint64_t files_found, uint64_t configured);
// --jobs when given, else the number of CPUs with --parallel, else 1.
[[nodiscard]] size_t thread_count_for(std::optional<size_t> jobs, bool parallel, size_t cpus);

// Why an entry that the hash lookup did not settle goes on. There is no
// value 3.
enum class ResidueReason : uint8_t {
  CloudUnknown = 0,
  CasDisabled = 1,
  NoToken = 2,
  Oversize = 4,
};

// n threads with kScanPoolStackBytes stacks, built once per scan. The
// scanning thread waits while the pool works; it takes no part itself.
class ScanPool {
 public:
  [[nodiscard]] static utils::Result<std::unique_ptr<ScanPool>> create(size_t threads);
  ~ScanPool();
  ScanPool(const ScanPool&) = delete;
  ScanPool& operator=(const ScanPool&) = delete;

  [[nodiscard]] size_t threads() const { return threads_; }
  // Runs `work` inside the pool and waits for it.
  void execute(const std::function<void()>& work);

 private:
  ScanPool() = default;
  struct Controls;
  std::unique_ptr<Controls> controls_;
  size_t threads_ = 0;
};


// Descriptors the rapid-scan stage keeps open, after hashing a file that
// must be scanned, for that file's prescan to use instead of opening it
// again; past this many in flight a file's prescan opens it itself, so a
// batch of thousands of files never holds thousands of descriptors.
inline constexpr size_t kMaxKeptOpenFiles = 128;

// What the rapid-scan stage and its recording need from the scan.
struct RapidSettings {
  // The report form of a path (replayed detections carry it).
  std::function<std::string(const std::string&)> report_path;
  // The gate through which the store's hashing opens a file; without one
  // no file is hashed (the check fails and the file is scanned).
  const FileGate* gate = nullptr;
  // The bounded read of a file (SHA-1 of a replay, digest of a record).
  std::function<utils::Result<BoundedRead>(const finder::FileEntry&, uint64_t cap)> read_bounded;
  // --size: a record never describes more than a scan reads.
  uint64_t max_size = 0;
  // --follow-symlinks: detections may be filed under the canonical path.
  bool follow_symlinks = false;
};

// Verdict, signature text and snippet of a scanned file's record, from its
// first detection (none: clean).
struct RapidRecordFields {
  rapidscan::Verdict verdict = rapidscan::Verdict::RX_GOOD;
  std::string sig;
  std::string snippet;
};
[[nodiscard]] RapidRecordFields rapid_record_fields(const Detection* detection);
// Name and category under which a stored record's detection is replayed;
// none for a verdict that has no detection.
[[nodiscard]] std::optional<std::pair<std::string, DetectionCategory>> replay_name_and_category(
    const rapidscan::RapidScanRecord& record);
// Paths equal component by component (repeated separators, a trailing one
// and "." after the first component do not count).
[[nodiscard]] bool same_path(std::string_view a, std::string_view b);
// The scan time of an entry whose scan failed: it gets no record, since a
// file the scan could not judge must not read as clean to the next scan.
inline constexpr uint64_t kNotScanned = 0;
// Records one outcome per scanned entry (as many as there are scan times):
// the first matching detection's verdict, or clean. Entries over the
// store's hash cap or --size, grown past --size, unreadable, not scanned
// (kNotScanned) or changed after their scan get no record. `statuses`, when
// given, holds each entry's status read after its scan (one per entry);
// else each is read here.
void record_rapidscan_results(
    rapidscan::RapidAccountScan& store, const std::vector<finder::FileEntry>& entries,
    const std::vector<uint64_t>& scan_times, const std::vector<Detection>& detections,
    const RapidSettings& settings,
    const std::vector<rapidscan::RapidAccountScan::StatusAfterScan>* statuses = nullptr);

// The cloud-only service of a scan, when it has a client: the residue
// entries the hash lookup could not settle go to it before the local scan.
struct CloudOnlyInputs {
  std::shared_ptr<cloudonly::CloudOnlyClient> client;
  std::shared_ptr<cloudonly::ScanHandle> scan;
  // Fixed at set-up, on the client's monotonic clock.
  std::chrono::nanoseconds deadline{};
  // What the stage's prescans and detections read of the session.
  const FileStageContext* stage = nullptr;
};

// What the pipeline needs from the session, as replaceable calls.
struct PipelineInputs {
  // The scan's environment (the wall clock of the records' scan times).
  utils::sys::Env* env = &utils::sys::default_env();
  // Scans one file: no list (skipped), a list, or an error; what else the
  // file's road observes goes to the context.
  std::function<FileScanResult(const finder::FileEntry&, FileContext&)> scan_file;
  // The engine set's load failure, once it has one.
  std::function<std::optional<std::string>()> engines_load_failure;
  // Stores the scan-list failure (the first one stored stays).
  std::function<void(std::string)> record_scan_list_failure;
  // Stores the failure to create the scan pool; the scan then runs no file.
  std::function<void(std::string)> record_pool_failure;
  // The configured scan target: the path of a scan-list failure's error.
  std::string scan_target;
  size_t threads = 1;
  // The hash-lookup stage's inputs when the scan has a lookup client.
  std::optional<HashLookupInputs> hash_lookup;
  config::ShmProgressHandle shm;
  std::shared_ptr<progress::Progress> progress;
  // The I/O pacer's hold, asked before each file scanned on the scanning
  // thread (never by pool workers); empty: never held.
  std::function<void()> pace;
  // Whether the files' contexts record decision rows (the scan collects
  // decision statistics).
  bool collect_decisions = false;
  // Observer of each scan-list read after ordering (tests).
  std::function<void(const std::vector<std::string>&)> on_batch;
  // The scan's rapid-scan store when it is open (owned by the caller), and
  // what its stage needs from the session.
  rapidscan::RapidAccountScan* rapid = nullptr;
  RapidSettings rapid_settings;
  std::optional<CloudOnlyInputs> cloud_only;
  // Hands the detections of a locally scanned file to the instant-scan
  // uploads, on the thread that scanned it; empty without a client.
  std::function<void(const finder::FileEntry&, const std::vector<Detection>&)> cis_hand_off;
  // Runs after each local cycle, once its files are scanned and recorded
  // (the file gate lets go of the directories it kept for them).
  std::function<void()> end_cycle;
};

// Counters the pipeline keeps for the whole scan; finishing reads them.
struct PipelineCounters {
  uint64_t processed = 0;
  uint64_t cache_hits = 0;
  uint64_t cas_white_records = 0;
  uint64_t cis_time_ns = 0;
  // The cloud-only stage's counters, the residue reasons among them.
  cloudonly::CloudOnlyFunnel funnel;
  // Files and bytes handed to the cloud-only service in this scan.
  CloudOnlyUsage cloud_only_usage;
};

class BatchPipeline {
 public:
  BatchPipeline(PipelineInputs inputs, ScanResult& result, uint64_t files_found,
                uint64_t batch_size);
  ~BatchPipeline();
  BatchPipeline(const BatchPipeline&) = delete;
  BatchPipeline& operator=(const BatchPipeline&) = delete;

  // The scanning phase: reads `list` back batch by batch and files every
  // detection in the result. Returns the reader for finishing, or none when
  // the list could not be read back at all (the result then holds that
  // error and the scan ends at once) or the scan pool could not be created
  // (recorded through `record_pool_failure`; no file is scanned).
  [[nodiscard]] std::optional<scan_list::ScanListBatches> run(scan_list::ScanList list);

  [[nodiscard]] PipelineCounters counters() const;
  [[nodiscard]] uint64_t batch_size() const { return batch_size_; }
  // Whether the loop stopped because the engine set failed to load.
  [[nodiscard]] bool stopped_by_engines() const { return stopped_by_engines_; }

 private:
  struct Residue {
    finder::FileEntry entry;
    ResidueReason reason;
  };
  // One scan-list read, ordered, and its files' metadata once it has been
  // read (each path's entry or the error that made it, in path order).
  using Entries = std::vector<utils::Result<finder::FileEntry>>;
  // One file the rapid stage hashes: the hash (to `limit` bytes), and the
  // file it opened when it may be kept for the prescan (within
  // kMaxKeptOpenFiles in flight).
  struct Hashed {
    std::optional<utils::Result<utils::ContentMemo>> memo;
    std::optional<OpenedFile> kept;
    uint64_t limit = 0;
  };
  // Per path of a read, the hash made while its metadata was read (none
  // where it was not).
  using Prehashed = std::vector<std::optional<Hashed>>;
  struct BatchRead {
    std::vector<std::string> paths;
    Entries entries;
    Prehashed prehashed;
  };
  // A read taken ahead, whose metadata threads of their own are reading;
  // the pieces end (and are waited for) before the paths they read go.
  struct AheadRead {
    BatchRead read;
    std::vector<utils::Task<Entries>> pieces;
  };

  // False when the scan pool the scan asks for cannot be created.
  [[nodiscard]] bool start_scanning_phase();
  // The next read with its metadata: the one taken ahead when there is one
  // (waiting for it), else one taken and read now.
  [[nodiscard]] std::optional<BatchRead> next_read(scan_list::ScanListBatches& batches);
  // Takes the next read now and starts reading its metadata.
  void start_read_ahead(scan_list::ScanListBatches& batches);
  [[nodiscard]] static std::optional<BatchRead> take_read(scan_list::ScanListBatches& batches);
  // Into how many equal pieces the metadata of a read is split.
  [[nodiscard]] static size_t stat_shares(size_t paths);
  // Reads the metadata of the first `launched` of `shares` equal pieces of
  // `paths` on threads of their own; finish_stats waits for them and reads
  // the pieces left on the calling thread, giving one entry (or error) per
  // path in order. With `prehash` (one slot per path), the threads also
  // hash each file within `prehash_limit`'s cap into its slot.
  [[nodiscard]] std::vector<utils::Task<Entries>> start_stats(
      const std::vector<std::string>& paths, size_t shares, size_t launched,
      Prehashed* prehash = nullptr, uint64_t prehash_limit = 0) const;
  [[nodiscard]] static Entries finish_stats(const std::vector<std::string>& paths,
                                            std::vector<utils::Task<Entries>>& pieces);
  // Files the read's entries into the pending list, and the paths whose
  // metadata could not be read as errors.
  void make_entries(BatchRead& read);
  void rapid_stage();
  // Hashes the files of `pending` whose checks need a hash, on the scan
  // pool when there is one, else on threads of their own beside this one.
  // A file `prehashed` holds a hash of to the check's limit is not hashed
  // again.
  void hash_for_checks(const std::vector<finder::FileEntry>& pending,
                       const std::vector<rapidscan::PendingCheck>& checks,
                       std::vector<Hashed>& hashed, Prehashed& prehashed);
  // With `keep`, the opened file may be kept for the prescan.
  [[nodiscard]] Hashed hash_one(const finder::FileEntry& entry, uint64_t limit,
                                bool keep = true) const;
  // Keeps the file the rapid stage opened on its entry for the prescan.
  void keep_for_prescan(finder::FileEntry& entry, OpenedFile&& file);
  [[nodiscard]] Detection replay_detection(const finder::FileEntry& entry,
                                           const rapidscan::RapidScanRecord& record,
                                           std::pair<std::string, DetectionCategory> named) const;
  void lookup_step();
  void local_cycle();
  // Runs `run` over pieces of [0, n) at once: on the scan pool in runs of
  // about `grain` when there is one, else on a few threads of their own
  // (named `thread_name`) beside this one. Returns when every piece is done.
  void share_out(size_t n, size_t grain, const char* thread_name,
                 const std::function<void(size_t, size_t)>& run);
  // The status of each scanned entry of `local`, read after the scans, many
  // at once (on the pool, or on threads beside this one).
  [[nodiscard]] std::vector<rapidscan::RapidAccountScan::StatusAfterScan> statuses_after_scan(
      const std::vector<finder::FileEntry>& local, const std::vector<uint64_t>& times);
  // Hands the residue's cloud-unknown entries to the cloud-only stage;
  // gives the local list (the others, then the stage's fallback) and
  // keeps the stage's result in `cloud`.
  [[nodiscard]] std::vector<finder::FileEntry> cloud_only_hand_off(CloudOnlyStageResult& cloud);
  // Both note each file's scan time in `times` (one slot per entry).
  [[nodiscard]] std::vector<Detection> scan_serial(const std::vector<finder::FileEntry>& local,
                                                   std::vector<uint64_t>& times);
  [[nodiscard]] std::vector<Detection> scan_on_pool(const std::vector<finder::FileEntry>& local,
                                                    std::vector<uint64_t>& times);
  void count_processed(std::string_view path);
  void note_detections(const std::vector<Detection>& detections) const;

  PipelineInputs in_;
  ScanResult& result_;
  uint64_t files_found_ = 0;
  uint64_t batch_size_ = 1;
  std::unique_ptr<ScanPool> pool_;
  std::vector<finder::FileEntry> pending_;
  // When the pending entries' read was hashed ahead: one slot per pending
  // entry, its hash when the read-ahead made one; else empty.
  Prehashed pending_prehashed_;
  std::vector<finder::FileEntry> lookup_;
  std::vector<Residue> residue_;
  // The next read, taken while the last one was checked and scanned, and
  // filed only when the loop reaches it; it holds none when the reader had
  // ended.
  std::optional<std::optional<AheadRead>> ahead_;
  std::atomic<uint64_t> processed_{0};
  // Descriptors the rapid stage keeps for prescans, in flight.
  std::shared_ptr<std::atomic<size_t>> kept_open_ = std::make_shared<std::atomic<size_t>>(0);
  PipelineCounters counters_;
  bool stopped_by_engines_ = false;
};

// Orders a batch: PHP, JavaScript, HTML, CSS, other, no extension (not
// stable within a class).
void order_batch(std::vector<std::string>& paths);

// What finishing needs besides the result.
struct FinishInputs {
  ScanSession* session = nullptr;
  const scan_list::ScanListBatches* batches = nullptr;
  PipelineCounters counters;
  uint64_t files_found = 0;
  std::chrono::steady_clock::time_point started{};
  std::optional<std::pair<uint64_t, uint64_t>> hash_verdict_baseline;
  std::shared_ptr<progress::Progress> progress;
  // The scan's I/O pacer, for its totals; none leaves them 0.
  const io_pacer::IoPacer* pacer = nullptr;
  // The scan's open rapid-scan store; finishing makes its new generation
  // the current one.
  rapidscan::RapidAccountScan* rapid = nullptr;
  // Whether the scan had a cloud-only client (its funnel line is logged).
  bool cloud_only = false;
  // The scan's instant-scan clients; finishing closes them and files
  // their verdicts.
  CisScanClients* cis = nullptr;
};

// End of the scanning phase, instant-scan finalisation and result
// processing, in that order.
void finish_scan(const FinishInputs& in, ScanResult& result);

// ---- Set-up, discovery and the whole scan ---------------------------------

// What set-up and discovery hand to the batch pipeline.
struct DiscoveredScan {
  // The started result: scan path, database version, finder time, total
  // files, merged decision statistics and the oversize-ELF detections.
  ScanResult result;
  // The admitted paths. None when the scan ended during set-up (a listing
  // file that cannot be read): the scan then returns `result` as it stands.
  std::optional<scan_list::ScanList> scan_list;
  uint64_t files_found = 0;
  // max(min(files found, 5,000), --batch-size); the pipeline takes 0 as 1.
  uint64_t batch_size = 1;
  // When the scan started (the scan time of the result runs from here).
  std::chrono::steady_clock::time_point started{};
  // The hash-verdict reporter's recorded and deduplicated totals when the
  // scan started, when a reporter exists.
  std::optional<std::pair<uint64_t, uint64_t>> hash_verdict_baseline;
  // The scan's progress tracker, shared with the pool workers.
  std::shared_ptr<progress::Progress> progress;
  // The scan's I/O pacer, used by the scanning thread alone: armed on the
  // rotational disks of the scan roots, inert for a listing file.
  io_pacer::IoPacer pacer = io_pacer::IoPacer::inert();
};

// Set-up and discovery (scan_setup.cpp). A set-up failure that must fail
// the run is stored with `set_scan_list_failure` before returning without
// a scan list.
[[nodiscard]] DiscoveredScan set_up_and_discover(ScanSession& session);

// Discovery, batches and finishing of one scan of `session`, whatever
// failure they meet (scan_driver.cpp); the failures that end a scan are
// recorded in the session.
[[nodiscard]] ScanResult run_scan(ScanSession& session);

}  // namespace tarnwick::scanner::pipeline
