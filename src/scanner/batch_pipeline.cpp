// The batch pipeline of a scan: scan-list read-back, batch ordering, the
// three chained lists and the local scan on the scan pool or the scanning
// thread.
//
// Design note. Each list fills across scan-list reads until it holds at
// least one batch, or the last read has been made; the stage behind it then
// takes it whole. "The last read" is known from the number of files found,
// so a stage that settles files (the rapid-scan store; later the hash
// lookup) does not make the stages behind it run on part-batches. When the
// reader yields fewer reads than expected (a spill file that could not be
// read back to its end), whatever the lists hold is still scanned after the
// loop, so no file that was read back is silently dropped.
//
// The pool's fold uses the deterministic reduction of oneTBB over index
// ranges: one accumulator per leaf (detections, timings, decision rows),
// joined left before right. The order of detections is therefore the order
// of the local list for any thread count.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <limits>
#include <mutex>

#include <fmt/format.h>
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include "allocator_runtime/allocator_runtime.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/scan_driver.hpp"
#include "scanner/shm_update.hpp"
#include "shm_progress/shm_progress.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"
#include "utils/thread.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

// The extension of the last path component: none for a name without a dot
// or whose only dot leads it (".htaccess"); "" for a name ending in a dot.
std::optional<std::string_view> extension_of(std::string_view path) {
  const size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return name.substr(dot + 1);
}

// std::tolower in the C locale the program runs in lowers A-Z only.
using utils::ascii_lower;

}  // namespace

uint8_t ext_order(std::string_view path) {
  const auto ext = extension_of(path);
  if (!ext || !utils::is_valid_utf8(*ext)) return 5;
  const std::string e = ascii_lower(*ext);
  if (e == "php" || e == "php5" || e == "php7" || e == "phtml") return 0;
  if (e == "js") return 1;
  if (e == "htm" || e == "html") return 2;
  if (e == "css") return 3;
  return 4;
}

}  // namespace tarnwick::scanner

namespace tarnwick::scanner::pipeline {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

template <typename T>
void append(std::vector<T>& into, std::vector<T>&& from) {
  if (into.empty()) {
    into = std::move(from);
    return;
  }
  into.insert(into.end(), std::make_move_iterator(from.begin()),
              std::make_move_iterator(from.end()));
}

// One accumulator of the pool's fold: the detections and the folded
// contexts of a run of consecutive files.
struct WorkerAccumulator {
  std::vector<Detection> detections;
  FileContext context;
};

// The time a file's rapid-scan record carries: when the rapid-scan check
// hashed it, else now (0 before the epoch).
uint64_t scan_time_of(utils::sys::Env& env, const finder::FileEntry& entry) {
  if (auto memo = entry.memo()) return memo->hashed_at;
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(env.wall()).count();
  return secs > 0 ? static_cast<uint64_t>(secs) : 0;
}

// A file that could not be opened or read (or hit an internal fault) is a
// scan error of the report: a file left unscanned must never read as clean.
ScanError failed_file(const finder::FileEntry& entry, const utils::Error& error) {
  return ScanError{entry.path(), error.full()};
}

}  // namespace

uint64_t batch_size_for(uint64_t files_found, uint64_t configured) {
  const uint64_t size = std::max(configured, std::min(files_found, kMaxBatchFiles));
  return size == 0 ? 1 : size;
}

size_t thread_count_for(std::optional<size_t> jobs, bool parallel, size_t cpus) {
  if (jobs) return *jobs;
  if (parallel) return cpus;
  return 1;
}

void order_batch(std::vector<std::string>& paths) {
  if (paths.size() < 2) return;
  // Each path's class once, not once per comparison.
  std::vector<std::pair<uint8_t, std::string>> keyed;
  keyed.reserve(paths.size());
  for (auto& p : paths) keyed.emplace_back(ext_order(p), std::move(p));
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < paths.size(); ++i) paths[i] = std::move(keyed[i].second);
}

// ---- Scan pool -------------------------------------------------------------

struct ScanPool::Controls {
  // Worker threads are made with this stack size while it is in force.
  tbb::global_control stack;
  // Room for the pool's workers next to the scanning thread.
  tbb::global_control parallelism;
  tbb::task_arena arena;

  explicit Controls(size_t threads)
      : stack(tbb::global_control::thread_stack_size, kScanPoolStackBytes),
        parallelism(tbb::global_control::max_allowed_parallelism, threads + 1),
        // No slot is kept for the scanning thread: it waits, the n workers
        // scan.
        arena(static_cast<int>(threads), 0) {
    arena.initialize();
  }
};

utils::Result<std::unique_ptr<ScanPool>> ScanPool::create(size_t threads) {
  if (threads < 2) return utils::fail("a scan pool needs at least 2 threads");
  if (threads > kMaxScanThreads) {
    return utils::fail(
        fmt::format("{} threads is more than a pool can hold (at most {})", threads,
                    kMaxScanThreads));
  }
  std::unique_ptr<ScanPool> pool(new ScanPool());
  try {
    pool->controls_ = std::make_unique<Controls>(threads);
  } catch (const std::exception& e) {
    return utils::fail(e.what());
  }
  pool->threads_ = threads;
  return pool;
}

ScanPool::~ScanPool() = default;

void ScanPool::execute(const std::function<void()>& work) { controls_->arena.execute(work); }

// ---- Batch pipeline -------------------------------------------------------

BatchPipeline::BatchPipeline(PipelineInputs inputs, ScanResult& result, uint64_t files_found,
                             uint64_t batch_size)
    : in_(std::move(inputs)),
      result_(result),
      files_found_(files_found),
      batch_size_(batch_size == 0 ? 1 : batch_size) {
  if (!in_.progress) in_.progress = std::make_shared<progress::Progress>();
  if (!in_.engines_load_failure) {
    in_.engines_load_failure = [] { return std::optional<std::string>(); };
  }
  if (!in_.record_scan_list_failure) in_.record_scan_list_failure = [](std::string) {};
  if (!in_.record_pool_failure) in_.record_pool_failure = [](std::string) {};
}

BatchPipeline::~BatchPipeline() = default;

PipelineCounters BatchPipeline::counters() const {
  PipelineCounters c = counters_;
  c.processed = processed_.load();
  return c;
}

bool BatchPipeline::start_scanning_phase() {
  state_tracker::start_state("file_scanning");
  pending_.reserve(batch_size_);
  lookup_.reserve(batch_size_);
  residue_.reserve(batch_size_);
  in_.progress->reset_timer();
  if (in_.shm) {
    std::lock_guard lock(in_.shm->mutex);
    if (auto* block = in_.shm->usable()) {
      block->reset_scan_timer();
      block->set_stage(shm_progress::kStageScanning);
      block->set_files_total(files_found_);
    }
  }
  if (in_.threads <= 1) return true;
  TW_INFO("Scanning with {} parallel threads", in_.threads);
  auto pool = ScanPool::create(in_.threads);
  if (!pool) {
    // The run asked for this many threads; scanning on one instead would
    // hide the failure behind a scan that takes many times as long.
    const std::string text =
        fmt::format("Failed to create thread pool: {}", pool.error().message());
    TW_ERROR("{}", text);
    in_.record_pool_failure(text);
    return false;
  }
  pool_ = std::move(*pool);
  return true;
}

std::optional<scan_list::ScanListBatches> BatchPipeline::run(scan_list::ScanList list) {
  if (!start_scanning_phase()) return std::nullopt;
  const uint64_t batch_count = (files_found_ + batch_size_ - 1) / batch_size_;
  auto batches = std::move(list).into_batches(batch_size_);
  if (!batches) {
    const std::string text = fmt::format("cannot read back the discovered file list: {}",
                                         batches.error().message());
    TW_ERROR("{}", text);
    in_.record_scan_list_failure(text);
    result_.errors.push_back(ScanError{in_.scan_target, text});
    return std::nullopt;
  }

  uint64_t reads_done = 0;
  while (auto read = next_read(*batches)) {
    if (in_.on_batch) in_.on_batch(read->paths);
    if (in_.engines_load_failure()) {
      stopped_by_engines_ = true;
      break;
    }
    make_entries(*read);
    ++reads_done;
    const bool more_reads = reads_done < batch_count;
    // While this read's files are checked and scanned, the next read is
    // taken and threads of their own read its files' metadata: those stat
    // calls would otherwise leave the scan (or every pool worker) idle at
    // each read. What they find is filed only when the loop reaches that
    // read, in the same order as without the read-ahead.
    if (more_reads) start_read_ahead(*batches);
    if (in_.rapid != nullptr) {
      rapid_stage();
    } else {
      append(lookup_, std::move(pending_));
      pending_.clear();
    }
    if (more_reads && lookup_.size() < batch_size_) continue;
    lookup_step();
    if (more_reads && residue_.size() < batch_size_) continue;
    local_cycle();
  }
  if (!stopped_by_engines_) {
    // The reader ended before the expected last read: scan what was read.
    if (!lookup_.empty()) lookup_step();
    if (!residue_.empty()) local_cycle();
  }
  return std::move(*batches);
}

void BatchPipeline::start_read_ahead(scan_list::ScanListBatches& batches) {
  auto read = take_read(batches);
  ahead_.emplace();
  if (!read) return;  // the reader has ended: so will the loop
  ahead_->emplace();
  AheadRead& ahead = **ahead_;
  ahead.read = std::move(*read);
  const size_t shares = stat_shares(ahead.read.paths.size());
  // A store without an earlier generation (a first scan) has every file
  // within its cap hashed by its check: the read-ahead hashes them while
  // it reads their metadata, beside the scan of this read.
  const std::optional<uint64_t> limit =
      in_.rapid != nullptr && in_.rapid_settings.gate != nullptr
          ? in_.rapid->first_scan_hash_limit()
          : std::nullopt;
  if (limit) ahead.read.prehashed.resize(ahead.read.paths.size());
  ahead.pieces = start_stats(ahead.read.paths, shares, shares,
                             limit ? &ahead.read.prehashed : nullptr, limit.value_or(0));
}

std::optional<BatchPipeline::BatchRead> BatchPipeline::next_read(
    scan_list::ScanListBatches& batches) {
  if (!ahead_) {
    // Nothing was read ahead (the first read): a thread of its own reads
    // part of the metadata beside this one.
    auto read = take_read(batches);
    if (!read) return std::nullopt;
    const size_t shares = stat_shares(read->paths.size());
    auto pieces = start_stats(read->paths, shares, shares - 1);
    read->entries = finish_stats(read->paths, pieces);
    return read;
  }
  std::optional<AheadRead> taken = std::move(*ahead_);
  ahead_.reset();
  if (!taken) return std::nullopt;
  taken->read.entries = finish_stats(taken->read.paths, taken->pieces);
  return std::move(taken->read);
}

size_t BatchPipeline::stat_shares(size_t paths) {
  // A piece is worth a thread of its own from this many paths on. Status
  // reads by path scale with threads in the kernel; past four pieces a
  // read's metadata comes in faster than a re-scan answers it.
  constexpr size_t kMinPiece = 1000;
  constexpr size_t kMaxPieces = 4;
  return std::clamp<size_t>(paths / kMinPiece, 1, kMaxPieces);
}

std::vector<utils::Task<BatchPipeline::Entries>> BatchPipeline::start_stats(
    const std::vector<std::string>& paths, size_t shares, size_t launched, Prehashed* prehash,
    uint64_t prehash_limit) const {
  std::vector<utils::Task<Entries>> pieces;
  const size_t n = paths.size();
  const uint64_t cap = prehash != nullptr ? in_.rapid->config().hash_cap : 0;
  for (size_t k = 0; k < launched; ++k) {
    // The pieces read the paths through their buffer, which stays where it
    // is when the vector that owns it is moved; each piece fills only its
    // own slots of `prehash`, whose buffer stays put likewise.
    const size_t from = n * k / shares;
    const std::string* first = paths.data() + from;
    const std::string* last = paths.data() + n * (k + 1) / shares;
    std::optional<Hashed>* slots = prehash != nullptr ? prehash->data() + from : nullptr;
    auto piece = utils::Task<Entries>::start("tw-stat", [this, first, last, slots, cap,
                                                         prehash_limit] {
      Entries made;
      made.reserve(static_cast<size_t>(last - first));
      for (const std::string* p = first; p != last; ++p) {
        made.push_back(finder::FileEntry::from_path_no_fd(*p));
        if (slots != nullptr && made.back() && made.back()->size() <= cap) {
          slots[p - first] = hash_one(*made.back(), prehash_limit, false);
        }
      }
      return made;
    });
    // No thread to spare: the caller reads the rest itself.
    if (!piece) break;
    pieces.push_back(std::move(*piece));
  }
  return pieces;
}

BatchPipeline::Entries BatchPipeline::finish_stats(const std::vector<std::string>& paths,
                                                   std::vector<utils::Task<Entries>>& pieces) {
  Entries made;
  made.reserve(paths.size());
  for (auto& piece : pieces) append(made, piece.get());
  pieces.clear();
  for (size_t i = made.size(); i < paths.size(); ++i) {
    made.push_back(finder::FileEntry::from_path_no_fd(paths[i]));
  }
  return made;
}

std::optional<BatchPipeline::BatchRead> BatchPipeline::take_read(
    scan_list::ScanListBatches& batches) {
  auto paths = batches.next();
  if (!paths) return std::nullopt;
  order_batch(*paths);
  return BatchRead{std::move(*paths), {}};
}

void BatchPipeline::make_entries(BatchRead& read) {
  const std::vector<std::string>& paths = read.paths;
  Entries& made = read.entries;
  for (size_t i = 0; i < paths.size(); ++i) {
    auto& entry = made[i];
    if (!entry) {
      const std::string& path = paths[i];
      TW_DEBUG("Failed to stat file {}: {}", utils::debug_quote(path), entry.error().message());
      result_.errors.push_back(ScanError{path, entry.error().message()});
      count_processed(path);
      continue;
    }
    pending_.push_back(std::move(*entry));
    // The rapid stage takes each read's entries whole, so the slots of a
    // read hashed ahead line up with the pending list; a read without them
    // leaves the list of slots empty.
    if (!read.prehashed.empty()) pending_prehashed_.push_back(std::move(read.prehashed[i]));
  }
}

void BatchPipeline::lookup_step() {
  std::vector<finder::FileEntry> list;
  list.swap(lookup_);
  lookup_.reserve(batch_size_);
  const auto to_residue = [this](std::vector<finder::FileEntry>& from, ResidueReason reason) {
    for (auto& entry : from) residue_.push_back(Residue{std::move(entry), reason});
  };
  if (!in_.hash_lookup || in_.hash_lookup->client == nullptr) {
    counters_.funnel.residue_no_token += list.size();
    to_residue(list, ResidueReason::NoToken);
    return;
  }
  const HashLookupInputs& lookup = *in_.hash_lookup;
  std::unique_lock<std::mutex> lock;
  if (lookup.client_mutex != nullptr) lock = std::unique_lock(*lookup.client_mutex);
  // A client that switched itself off after repeated failures is not asked
  // again: the batch is counted as skipped and scanned locally.
  if (lookup.client->disabled()) {
    lock = {};
    result_.cas_batches_skipped += 1;
    result_.cas_files_unanswered += list.size();
    counters_.funnel.residue_cas_disabled += list.size();
    to_residue(list, ResidueReason::CasDisabled);
    return;
  }
  if (in_.pace) in_.pace();
  HashLookupOutcome out = hash_lookup_stage(lookup, std::move(list), result_, counters_.funnel);
  lock = {};
  counters_.cas_white_records += out.white_records;
  for (const auto& entry : out.settled) count_processed(entry.path());
  for (auto& [entry, reason] : out.residue) residue_.push_back(Residue{std::move(entry), reason});
}

std::vector<finder::FileEntry> BatchPipeline::cloud_only_hand_off(CloudOnlyStageResult& cloud) {
  const CloudOnlyInputs& co = *in_.cloud_only;
  std::vector<finder::FileEntry> candidates;
  std::vector<finder::FileEntry> local;
  local.reserve(residue_.size());
  for (auto& r : residue_) {
    if (r.reason == ResidueReason::CloudUnknown) {
      candidates.push_back(std::move(r.entry));
    } else {
      local.push_back(std::move(r.entry));
    }
  }
  residue_.clear();
  static const std::function<bool()> kNeverStop = [] { return false; };
  cloud = cloud_only_stage(*co.stage, std::move(candidates), *co.client, *co.scan, co.deadline,
                           counters_.funnel, kNeverStop, counters_.cloud_only_usage,
                           in_.collect_decisions);
  for (const auto& entry : cloud.finished) count_processed(entry.path());
  cloud.finished.clear();
  cloud.context.fold_into(result_);
  append(local, std::move(cloud.fallback));
  cloud.fallback.clear();
  return local;
}

void BatchPipeline::local_cycle() {
  std::vector<finder::FileEntry> local;
  CloudOnlyStageResult cloud;
  if (in_.cloud_only && in_.cloud_only->client && in_.cloud_only->scan) {
    local = cloud_only_hand_off(cloud);
  } else {
    // Without a cloud-only client every residue entry is scanned locally.
    local.reserve(residue_.size());
    for (auto& r : residue_) local.push_back(std::move(r.entry));
    residue_.clear();
  }

  std::vector<uint64_t> times;
  std::vector<Detection> detections =
      pool_ ? scan_on_pool(local, times) : scan_serial(local, times);
  if (in_.rapid != nullptr) {
    const auto statuses = statuses_after_scan(local, times);
    record_rapidscan_results(*in_.rapid, local, times, detections, in_.rapid_settings, &statuses);
  }
  for (auto& d : detections) result_.add_detection(std::move(d));
  if (in_.rapid != nullptr && !cloud.decided.empty()) {
    (void)record_cloud_only_verdicts(*in_.rapid, cloud.decided, in_.rapid_settings.max_size);
  }
  for (auto& d : cloud.detections) result_.add_detection(std::move(d));
  if (in_.end_cycle) in_.end_cycle();
  allocator_runtime::glibc_malloc_trim();
}

void BatchPipeline::count_processed(std::string_view path) {
  const uint64_t n = processed_.fetch_add(1) + 1;
  in_.progress->update_scan(path);
  update_shm_progress(in_.shm, path, n, files_found_);
}

void BatchPipeline::note_detections(const std::vector<Detection>& detections) const {
  for (const auto& d : detections) {
    if (is_critical(d.category)) {
      in_.progress->add_critical();
    } else {
      in_.progress->add_other();
    }
  }
}

std::vector<Detection> BatchPipeline::scan_serial(const std::vector<finder::FileEntry>& local,
                                                  std::vector<uint64_t>& times) {
  std::vector<Detection> found;
  FileContext folded;
  times.clear();
  for (const auto& entry : local) {
    if (in_.pace) in_.pace();
    count_processed(entry.path());
    times.push_back(scan_time_of(*in_.env, entry));
    FileContext context;
    context.collect_decisions = in_.collect_decisions;
    auto scanned = in_.scan_file(entry, context);
    const bool engines_failed = !scanned && in_.engines_load_failure();
    if (!scanned && !engines_failed) context.errors.push_back(failed_file(entry, scanned.error()));
    folded.fold(std::move(context));
    if (!scanned) {
      times.back() = kNotScanned;
      // Only an unusable engine set stops the loop.
      if (engines_failed) {
        stopped_by_engines_ = true;
        break;
      }
      continue;
    }
    if (!*scanned) continue;
    note_detections(**scanned);
    if (in_.cis_hand_off) in_.cis_hand_off(entry, **scanned);
    append(found, std::move(**scanned));
  }
  folded.fold_into(result_);
  return found;
}

std::vector<Detection> BatchPipeline::scan_on_pool(const std::vector<finder::FileEntry>& local,
                                                   std::vector<uint64_t>& times) {
  times.assign(local.size(), 0);
  const std::function<bool(size_t, WorkerAccumulator&)> scan_one =
      [this, &local, &times](size_t index, WorkerAccumulator& acc) {
        const finder::FileEntry& entry = local[index];
        // Every thread that scans gets its own signal stack before its first
        // file, so a crash handler still runs after a stack overflow.
        (void)utils::ensure_signal_stack();
        count_processed(entry.path());
        if (in_.engines_load_failure()) return false;
        // Each slot is written by the one worker that scans its file.
        times[index] = scan_time_of(*in_.env, entry);
        FileContext context;
        context.collect_decisions = in_.collect_decisions;
        auto scanned = in_.scan_file(entry, context);
        if (!scanned && !in_.engines_load_failure()) {
          context.errors.push_back(failed_file(entry, scanned.error()));
        }
        if (!scanned) times[index] = kNotScanned;
        if (scanned && *scanned) {
          note_detections(**scanned);
          if (in_.cis_hand_off) in_.cis_hand_off(entry, **scanned);
          append(acc.detections, std::move(**scanned));
        }
        acc.context.fold(std::move(context));
        return true;
      };
  // The workers take files from one queue, largest first, so that a big
  // file does not start last and leave the others idle at the end of the
  // batch; each file's outcome waits in its own slot and the slots are
  // folded in batch order, which keeps detections, errors and totals in the
  // order of a sequential scan.
  std::vector<size_t> order(local.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&local](size_t a, size_t b) { return local[a].size() > local[b].size(); });
  std::vector<WorkerAccumulator> slots(local.size());
  std::atomic<size_t> next{0};
  const size_t workers = std::max<size_t>(pool_->threads(), 1);
  const std::function<void()> work = [&] {
    tbb::parallel_for(
        tbb::blocked_range<size_t>(0, workers, 1),
        [&](const tbb::blocked_range<size_t>& range) {
          for (size_t w = range.begin(); w != range.end(); ++w) {
            for (size_t k = next.fetch_add(1, std::memory_order_relaxed); k < order.size();
                 k = next.fetch_add(1, std::memory_order_relaxed)) {
              scan_one(order[k], slots[order[k]]);
            }
          }
        },
        tbb::simple_partitioner());
  };
  pool_->execute(work);
  if (in_.engines_load_failure()) stopped_by_engines_ = true;
  WorkerAccumulator acc;
  for (WorkerAccumulator& slot : slots) {
    append(acc.detections, std::move(slot.detections));
    acc.context.fold(std::move(slot.context));
  }
  slots.clear();
  acc.context.fold_into(result_);
  return std::move(acc.detections);
}

}  // namespace tarnwick::scanner::pipeline
