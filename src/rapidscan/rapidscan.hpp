#pragma once
// Rapid scan: the store of earlier scan outcomes that lets a scan of a
// hosting account answer unchanged files with one lookup.
//
// What it is for: each scan with `--rapid-account-scan DIR` keeps, per file,
// when it was scanned, its verdict, its SHA-256 and the signature that
// matched, in LevelDB stores below DIR:
//   "version.txt"  the store's format ("2.0"); a store of an older format is
//                  emptied and rebuilt once (a cache lost, nothing else);
//   "current"      the store of the last scan that ended normally;
//   "new"          the store the running scan writes (always complete from
//                  scratch: what is neither recorded nor preserved is gone
//                  from the next "current");
//   "recovered"    an earlier "new" left by an interrupted scan, read before
//                  "current".
// `finish` replaces "current" by "new" and removes "recovered". DIR must be
// empty or hold exactly such a store: a directory with anything else in it
// (a home directory, "/") is refused, and the scan runs without the store.
//
// Keys. A file's key is a path hash h (h = 5381, then h = (h * 33 + byte)
// mod 2^31 over the lossy-UTF-8 path) times 10^9 plus the inode mod 10^9,
// that is h's digits followed by the inode's in exactly nine digits, stored
// as 8 little-endian bytes. The fixed width keeps two fields from sliding
// into each other: no two (h, inode mod 10^9) pairs share a key.
//
// Fingerprint. Every generation holds, under a key of its own length, the
// fingerprint of what decided its verdicts (signature database version,
// scan mode, the options that change detections). A generation made under
// another fingerprint is not opened for reading: its files are scanned again.
//
// Integrity. Every read verifies LevelDB's block checksums: a corrupt block
// is a miss for the files it held and one warning, never a verdict.
//
// Trust. Whoever can write DIR can plant clean records and have malware
// skipped unread, so `validate_db_path` refuses a directory that is not
// owned by the running user or is writable by group or others. A scan holds
// an exclusive `flock` on DIR for as long as its storage is open; a second
// scan of the same DIR fails to open it. The three store entries are
// removed and renamed through DIR's descriptor (`unlinkat`, `renameat`) and
// never through a symbolic link: an entry that is not a real directory is
// removed as a link, its target untouched.
//
// Threads: a `RapidScanStorage` and the `RapidAccountScan` over it belong to
// the scan thread; their calls need no lock. Inside, the storage runs two
// threads of its own: one makes the in-memory copies at `open` (the first
// lookup waits for it), one writes the batches of "new" (`finish` and the
// destructor wait for it); the previous generations are only read while
// the copies are made, and "new" is written by the writer alone until
// `finish`. `LoadedSignatures` may be asked from any thread and fills its
// set at most once. `RescanMode` and the free functions are stateless.
//
// Bounds: records are at least `kRecordMinBytes`; the frequency sampler
// visits at most `kMaxSampleVisits` records; check hashing reads at most the
// configured cap + 1 bytes; tree removal descends at most
// `kMaxRemoveDepth` levels; a previous generation is held in memory only up
// to `kMirrorMaxRecords` records and `kMirrorMaxBytes` value bytes; at most
// `kWriterQueueBatches` batches wait for the writer thread.
//
// Reading and writing during a scan. "current" and "recovered" are only
// read while a scan runs, so `open` starts copying each of them into memory
// with one ordered pass on a thread of its own (when it is small enough),
// and `get_old` answers from the copy: one hash probe instead of a LevelDB
// search per file. Records put
// into "new" are buffered in batches that a writer thread of the storage
// writes while the scan thread goes on; `finish` (or dropping the storage)
// waits for every batch to be written.
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "utils/digest.hpp"
#include "utils/error.hpp"
#include "utils/unique_fd.hpp"

namespace leveldb {
class DB;
class WriteBatch;
}

namespace tarnwick::rapidscan {

// Which unchanged, already-scanned files are scanned again.
class RescanMode {
 public:
  enum Value : uint8_t {
    None,        // only new or changed files
    All,         // every file
    Suspicious,  // files with a stored detection
  };

  constexpr RescanMode(Value v = Suspicious) : value_(v) {}  // NOLINT: implicit by design

  // Upper-cased (not trimmed): "NONE"/"0", "ALL"/"1", "SUSPICIOUS"/"2";
  // anything else is the error "Invalid rescan mode '{}'. Valid values: NONE,
  // ALL, SUSPICIOUS" with the text as given.
  [[nodiscard]] static utils::Result<RescanMode> from_text(std::string_view text);

  [[nodiscard]] constexpr Value value() const { return value_; }
  // "NONE", "ALL" or "SUSPICIOUS".
  [[nodiscard]] std::string_view display() const;
  constexpr bool operator==(const RescanMode&) const = default;

 private:
  Value value_;
};

// ---- Verdicts --------------------------------------------------------------

namespace verdict {

// The verdict byte stored with each file; its text form is its name.
enum class Verdict : uint8_t {
  NEW_FILE = 0,
  WHITE = 1,
  DUAL_USE = 2,
  UNKNOWN = 3,
  HEURISTIC = 4,
  CONFLICT = 5,
  BLACK = 6,
  RX_MALWARE = 7,
  RX_SUSPICIOUS = 8,
  RX_GOOD = 9,
  RX_SKIPPED_SMART = 10,
  RX_SKIPPED_DIE = 11,
  WHITE_EXTENDED = 12,
  RX_SUSPICIOUS_EXTENDED = 13,
  RX_SUSPICIOUS_IGNORED = 14,
};
inline constexpr uint8_t kVerdictCount = 15;

[[nodiscard]] std::string_view name(Verdict v);
// None for bytes of kVerdictCount and above.
[[nodiscard]] std::optional<Verdict> from_byte(uint8_t byte);

}  // namespace verdict
using verdict::Verdict;

// ---- Keys --------------------------------------------------------------------

namespace key {

// h * 10^9 + (inode mod 10^9): below 2^31 * 10^9, so it always fits.
[[nodiscard]] int64_t compute_key(std::string_view path, uint64_t inode);
// A stable, well-mixed value per key that orders records of the same
// scanned second for the frequency rescan.
[[nodiscard]] uint64_t rescan_rank(int64_t key);
// The key as stored: 8 bytes, little-endian.
[[nodiscard]] std::array<char, 8> key_bytes(int64_t key);

}  // namespace key

// ---- Records ---------------------------------------------------------------

inline constexpr size_t kSigIdBytes = 10;
inline constexpr size_t kRecordMinBytes = 8 + 1 + 32 + kSigIdBytes;  // 51

using Sha256 = std::array<uint8_t, 32>;
using SigId = std::array<uint8_t, kSigIdBytes>;

// The signature id a cloud-only verdict is recorded under: such records are
// never tested against the loaded signatures.
inline constexpr std::string_view kCloudOnlyMarker = "\x01" "cloud.rx";

// The value stored under a key, little-endian: scanned_ts (8), verdict (1),
// sha256 (32), sig_id (10, NUL-padded), snippet (the rest).
struct RapidScanRecord {
  int64_t scanned_ts = 0;
  Verdict verdict = Verdict::NEW_FILE;
  Sha256 sha256{};
  SigId sig_id{};
  std::string snippet;

  // The first kSigIdBytes bytes of `sig`, NUL-padded.
  [[nodiscard]] static SigId sig_field(std::string_view sig);

  [[nodiscard]] std::string serialize() const;
  // The same bytes into `out` (replacing its content), reusing its buffer.
  void serialize_into(std::string& out) const;
  // Fewer than 51 bytes: "Record too short: {} bytes, minimum 51"; a
  // verdict byte of 15 or more: "Invalid verdict byte: {}".
  [[nodiscard]] static utils::Result<RapidScanRecord> deserialize(std::string_view bytes);
  // sig_id up to its first NUL (all 10 bytes without one) as text; empty
  // when those bytes are not valid UTF-8.
  [[nodiscard]] std::string signature_str() const;
  // The snippet with invalid UTF-8 replaced.
  [[nodiscard]] std::string snippet_str() const;
  [[nodiscard]] bool has_cloud_marker() const;

  bool operator==(const RapidScanRecord&) const = default;
};

// ---- Loaded signatures ---------------------------------------------------------

using SignatureSet = std::unordered_set<std::string>;

// A shared handle to a set-once cell holding the ids (names) of the loaded
// signature database and the function that fills it. An empty handle stands
// for the empty set.
class LoadedSignatures {
 public:
  using Source = std::function<std::shared_ptr<const SignatureSet>()>;

  LoadedSignatures() = default;
  // The set is asked from `source` on the first `get`, at most once even
  // when several threads ask together.
  [[nodiscard]] static LoadedSignatures lazy(Source source);
  [[nodiscard]] const SignatureSet& get() const;

 private:
  struct Cell;
  std::shared_ptr<Cell> cell_;
};

// ---- Configuration -------------------------------------------------------------

struct RapidScanConfig {
  // The frequency-rescan cutoff, filled by `RapidAccountScan::open`: a
  // clean record is refreshed when its scanned time is before `cutoff_ts`,
  // or equal to it with a rank (`key::rescan_rank`) of at most
  // `cutoff_rank`.
  std::optional<int64_t> cutoff_ts;
  uint64_t cutoff_rank = UINT64_MAX;
  std::filesystem::path db_path;
  std::optional<uint32_t> rescan_frequency;
  LoadedSignatures signatures;
  // Files above this many bytes are never hashed by the check.
  uint64_t hash_cap = 0;
  RescanMode mode;
  // What decided the verdicts of this scan (see "Fingerprint" above).
  std::string fingerprint;
};

// The format written to "version.txt"; "1.0" is the older format that is
// rebuilt.
inline constexpr std::string_view kStoreVersion = "2.0";
inline constexpr std::string_view kOldStoreVersion = "1.0";
// The key each generation keeps its fingerprint under (never 8 bytes long,
// so no file's key).
inline constexpr std::string_view kFingerprintKey = "fingerprint";

// The frequency-rescan cutoff: a scanned time and a rank within it.
struct RescanCutoff {
  int64_t ts = 0;
  uint64_t rank = 0;
  auto operator<=>(const RescanCutoff&) const = default;
};

// ---- Storage ---------------------------------------------------------------------

// The frequency sampler stops after this many records whatever it found: a
// store of mostly malware records must not make `open` read it whole.
inline constexpr size_t kMaxSampleVisits = 100'000;
// Size of the sample the account scan asks for: every clean record up to
// the visit cap, so that the share refreshed is the one asked for (to one
// record) in a store of that size, and close to it beyond.
inline constexpr size_t kFrequencySampleSize = kMaxSampleVisits;
// Puts are written to "new" in batches of this many records: one log write
// per batch instead of one per file. A scan killed mid-way loses at most
// this many of its records, which the next scan looks up again.
inline constexpr size_t kPutBatchRecords = 1000;
// Store entries are LevelDB directories (flat); anything deeper than this
// below one is not ours and is left in place with an error.
inline constexpr int kMaxRemoveDepth = 8;
// A previous generation with more records or value bytes than this is read
// key by key instead of being copied into memory: the copy of a store at
// both bounds takes about 48 MiB (16 MiB of slots, 32 MiB of values).
inline constexpr size_t kMirrorMaxRecords = 500'000;
inline constexpr size_t kMirrorMaxBytes = 32u << 20;
// Full batches waiting for the writer thread; a scan thread that gets
// ahead of the writer by more waits for it, which bounds the memory held.
inline constexpr size_t kWriterQueueBatches = 4;

struct RapidScanCounters {
  uint64_t lookups = 0;
  uint64_t writes = 0;
  uint64_t hits = 0;
  uint64_t misses = 0;
  uint64_t recovered_hits = 0;
};

namespace storage {

// Makes sure DIR is a directory (creating missing components with mode
// 0700), owned by the running user and not writable by group or others; a
// directory that fails either test is refused with its owner or mode named.
// Warns when the owner is not root or the mode is not 0700.
[[nodiscard]] utils::Status validate_db_path(const std::filesystem::path& dir);
// Entries of the store at `dir` (opened without creating), or none when it
// cannot be opened or read.
[[nodiscard]] std::optional<uint64_t> leveldb_record_count(const std::filesystem::path& dir);
// Within the store directory `dirfd`: keeps the leftover `new_name` as
// `recovered_name` when it holds at least as many records, else drops it;
// an uncountable leftover is dropped.
[[nodiscard]] utils::Status promote_leftover_if_more_complete(int dirfd,
                                                              const std::filesystem::path& dir,
                                                              std::string_view new_name,
                                                              std::string_view recovered_name);
// Removes `name` below `dirfd` without following links: a link or file is
// unlinked, a directory emptied and removed. A missing entry is success.
[[nodiscard]] utils::Status remove_entry_at(int dirfd, std::string_view name);
// The cutoff of a sample of (scanned time, rank) pairs: none with freq 0 or
// fewer than freq samples; else the pair at index n / freq - 1 of the
// sorted samples, so that n / freq of them are at or below it.
[[nodiscard]] std::optional<RescanCutoff> cutoff_from_samples(std::vector<RescanCutoff> samples,
                                                              uint32_t freq);

}  // namespace storage

class RapidScanStorage {
 public:
  // Opens DIR (creating it and "version.txt" when missing), takes its lock,
  // promotes or drops a leftover "new", opens "current" and "recovered"
  // when usable and a fresh "new".
  [[nodiscard]] static utils::Result<RapidScanStorage> open(const RapidScanConfig& config);

  RapidScanStorage(RapidScanStorage&&) noexcept;
  RapidScanStorage& operator=(RapidScanStorage&&) noexcept;
  ~RapidScanStorage();

  // The record from "recovered", else from "current".
  [[nodiscard]] std::optional<RapidScanRecord> get_old(int64_t key);
  // Buffers the record for "new"; full batches are written by the writer
  // thread. A batch that could not be written fails the put that hands
  // over the next batch (or `finish`). `writes` counts written records.
  [[nodiscard]] utils::Status put(int64_t key, const RapidScanRecord& record);
  // A hint that `key` is looked up soon: starts loading its place in the
  // in-memory copies, and the value of the key hinted before it, into the
  // processor's cache, so the lookups do not wait for memory.
  void prefetch(int64_t key);
  // The cutoff of a sample of `limit` clean records from a random start.
  [[nodiscard]] std::optional<RescanCutoff> old_ts_for_rescan(uint32_t freq, size_t limit);
  // The same from a given start byte (the random draw's replacement).
  [[nodiscard]] std::optional<RescanCutoff> old_ts_for_rescan_from(uint8_t start_byte,
                                                                   uint32_t freq, size_t limit);
  // Closes the stores, removes "recovered" and "current", renames "new" to
  // "current". The storage is spent afterwards.
  [[nodiscard]] utils::Result<RapidScanCounters> finish();

  [[nodiscard]] bool has_current() const;
  [[nodiscard]] bool has_recovered() const;
  [[nodiscard]] const RapidScanConfig& config() const { return config_; }
  // `writes` counts the records written so far (queued ones not yet).
  [[nodiscard]] RapidScanCounters counters() const;
  // Whether the previous generations are answered from memory (waits for
  // the copies being made).
  [[nodiscard]] bool current_in_memory();
  [[nodiscard]] bool recovered_in_memory();

  class Mirror;
  class Loader;
  class Writer;

 private:
  RapidScanStorage() = default;
  [[nodiscard]] std::vector<RescanCutoff> sample_resampled_timestamps(uint8_t start_byte,
                                                                      size_t limit);
  // Hands the pending batch to the writer (or writes it when there is no
  // writer thread); returns a failure the writer met since the last call.
  [[nodiscard]] utils::Status flush();
  // Waits until the writer has written every batch handed to it.
  [[nodiscard]] utils::Status drain();
  // Waits for the in-memory copies being made at open and takes them.
  void take_mirrors();
  // Writes what is buffered, stops the threads, closes the stores and
  // lets the directory go.
  void shut_down();
  // The value under `key` in one previous generation, if any; `scratch`
  // holds it when it had to be read from the store.
  std::optional<std::string_view> read_old(leveldb::DB* db, const Mirror* mirror,
                                          const std::array<char, 8>& key, std::string& scratch);

  std::unique_ptr<leveldb::DB> new_db_;
  RapidScanConfig config_;
  std::unique_ptr<leveldb::DB> current_db_;
  std::unique_ptr<leveldb::DB> recovered_db_;
  RapidScanCounters counters_;
  // In-memory copies of "current" and "recovered", when they were small
  // enough to copy.
  std::unique_ptr<Mirror> current_mirror_;
  std::unique_ptr<Mirror> recovered_mirror_;
  // Makes those copies on a thread of its own while the scan thread reads
  // the first batch; taken by the first lookup.
  std::unique_ptr<Loader> loader_;
  // The key hinted last, whose value is fetched with the next hint.
  std::optional<int64_t> hinted_;
  // Records put but not yet handed over (kPutBatchRecords at most).
  std::unique_ptr<leveldb::WriteBatch> pending_;
  size_t pending_count_ = 0;
  std::string value_scratch_;
  // Writes full batches into "new"; none when its thread could not start.
  std::unique_ptr<Writer> writer_;
  // DIR itself, held under an exclusive flock while the storage lives.
  utils::UniqueFd dir_fd_;
  // A corrupt block met by a lookup has been warned about.
  bool corruption_warned_ = false;
};

// ---- Account scan -----------------------------------------------------------------

enum class Action : uint8_t { Skip = 0, RecalcHash = 1, Rescan = 2 };
enum class ActionReason : uint8_t {
  NoCachedRecord = 0,
  ContentChanged = 1,
  VerdictRequiresRecalc = 2,
  VerdictAlwaysRescan = 3,
  VerdictNeverRescan = 4,
  SignatureRemoved = 5,
  ModeRequiresRescan = 6,
  FrequencyRescan = 7,
  HashMatches = 8,
};
[[nodiscard]] std::string_view action_name(Action a);
[[nodiscard]] std::string_view reason_name(ActionReason r);

using Decision = std::pair<Action, ActionReason>;

struct ActionStats {
  std::unordered_map<ActionReason, uint64_t> reasons;
  uint64_t skip = 0;
  uint64_t rescan = 0;
  uint64_t recalc = 0;

  void record(Decision decision);
};

namespace actions {

// The first row of the decision table that matches (see actions.cpp).
// `rank` is the record's `key::rescan_rank`, compared with the cutoff's.
[[nodiscard]] Decision determine_action(const RapidScanRecord* cached, const Sha256& sha256,
                                        const RapidScanConfig& config, uint64_t rank = 0);

}  // namespace actions

struct CheckOutcome {
  std::optional<RapidScanRecord> cached;
  // The fresh hash when the check computed one.
  std::optional<utils::ContentMemo> content_hash;
  bool needs_scan = true;
};

// A check in two steps, for a caller that hashes files elsewhere (on other
// threads) between them: `begin_check` looks the file up and decides what
// needs no hash; when `needs_hash` is set, the caller hashes the file (at
// most `hash_limit` bytes) and `finish_check` decides from that hash.
struct PendingCheck {
  int64_t key = 0;
  uint64_t rank = 0;
  bool needs_hash = false;
  uint64_t hash_limit = 0;
  // The outcome so far (final when no hash is needed).
  CheckOutcome outcome;
};

struct RapidScanSummary {
  ActionStats action_stats;
  uint64_t skipped = 0;
  uint64_t rescanned = 0;
  uint64_t lookups = 0;
  uint64_t writes = 0;
  uint64_t hits = 0;
  uint64_t misses = 0;
  uint64_t recovered_hits = 0;
  uint64_t withheld = 0;
};

// One scan's use of the store, on the scan thread.
class RapidAccountScan {
 public:
  [[nodiscard]] static utils::Result<RapidAccountScan> open(RapidScanConfig config);

  // Yields a descriptor of the file being checked, opened by the caller (the
  // scan's file gate) and kept open by it until the check returns; the check
  // reads it with pread from offset 0 and never opens the path itself.
  using OpenForHash = std::function<utils::Result<int>()>;
  // Whether `path` must be scanned again. `updated_ts` is the later of its
  // modification and change times (0 or less: unknown). The stored verdict
  // is trusted without reading the file only when that time is strictly
  // before the second in which the record's content was read: a change in
  // that same second may have come after the read. `open` is called only when the
  // file must be hashed.
  [[nodiscard]] utils::Result<CheckOutcome> check_file_with_meta_memo(std::string_view path,
                                                                      uint64_t inode,
                                                                      int64_t updated_ts,
                                                                      uint64_t size,
                                                                      const OpenForHash& open);
  // The same check in two steps (see `PendingCheck`); the two together
  // decide, count and log exactly as `check_file_with_meta_memo` does.
  [[nodiscard]] PendingCheck begin_check(std::string_view path, uint64_t inode,
                                         int64_t updated_ts, uint64_t size);
  [[nodiscard]] utils::Result<CheckOutcome> finish_check(
      std::string_view path, PendingCheck pending, utils::Result<utils::ContentMemo> hashed);
  // A hint that `path` is checked soon (two files ahead is enough).
  void prefetch(std::string_view path, uint64_t inode);
  // Without an earlier generation (a first scan), every check of a file
  // within the hash cap needs the file hashed, to this limit: a caller may
  // hash such files before their checks begin. None when there is one.
  [[nodiscard]] std::optional<uint64_t> first_scan_hash_limit() const;
  // Carries a skipped file's record, unchanged, into the new store.
  [[nodiscard]] utils::Status preserve_cached(std::string_view path, const RapidScanRecord& record);
  // Stores a scanned file's outcome; false when it was withheld (the file is
  // gone or changed after `scanned_ts`).
  [[nodiscard]] utils::Result<bool> record_result(std::string_view path, int64_t scanned_ts,
                                                  Verdict verdict, const Sha256& sha256,
                                                  std::string_view sig, std::string_view snippet);
  // The same with the file's status, or the error number of reading it,
  // read by the caller after the file's scan (many at once, off this
  // thread).
  using StatusAfterScan = std::expected<struct stat, int>;
  [[nodiscard]] utils::Result<bool> record_result(std::string_view path,
                                                  const StatusAfterScan& status,
                                                  int64_t scanned_ts, Verdict verdict,
                                                  const Sha256& sha256, std::string_view sig,
                                                  std::string_view snippet);
  [[nodiscard]] utils::Result<RapidScanSummary> finish();

  [[nodiscard]] const RapidScanConfig& config() const { return config_; }
  [[nodiscard]] const ActionStats& action_stats() const { return action_stats_; }
  [[nodiscard]] RapidScanStorage& storage() { return storage_; }

  RapidAccountScan(RapidAccountScan&&) noexcept;
  RapidAccountScan& operator=(RapidAccountScan&&) noexcept;
  ~RapidAccountScan();

 private:
  class Preserver;

  RapidAccountScan(RapidScanStorage storage, RapidScanConfig config);
  // Puts the preserved records whose status has been read, in the order
  // they were preserved; with `all`, waits for every one first. Returns the
  // first failure among them and logs the others.
  [[nodiscard]] utils::Status put_preserved(bool all);
  // The same, logging every failure: for callers whose own error means
  // something else.
  void put_all_preserved_logging();

  RapidScanStorage storage_;
  RapidScanConfig config_;
  ActionStats action_stats_;
  uint64_t withheld_ = 0;
  // Reads the status of preserved files on threads of its own; none when
  // no thread could be started (preserving then reads it at once).
  std::unique_ptr<Preserver> preserver_;
};

}  // namespace tarnwick::rapidscan
