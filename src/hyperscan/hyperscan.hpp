#pragma once
// Prebuilt Hyperscan databases: loading them, ruling signature families out
// of a content at once (`precheck`), and the inline-confirmed pass that turns
// Hyperscan hits into detections by confirming each one with the PCRE2
// expression of the signature carrying the hit's pattern id.
//
// The databases are compiled elsewhere (block mode; pattern ids are the
// numbers carried in signature names) and placed in one flat directory. This
// module never compiles Hyperscan patterns: it maps or deserialises the
// files, allocates scratch spaces and runs block-mode scans. A database file
// is either an in-memory image (used in place through a read-only map) or
// the output of Hyperscan's serialisation (read and deserialised); the
// loader tries the first and falls back to the second.
//
// Ownership: `HyperscanEngine::load` gives an engine of shared `HsDb`s; an
// `HsDb` owns its map or bytes, the deserialised database and its pool of
// idle scratch spaces, and frees them in that reverse order when the last
// holder goes. A `LazyVerifyLookup` owns its candidate patterns and the
// signatures it compiles on first use; a `CompiledSignature` it hands out
// stays valid as long as the lookup.
//
// Thread-safety: engines, databases and lookups are shared read-only by any
// number of scanning threads. Each scan takes its own scratch space from the
// database's pool (the pool mutex is held only to pop or push, never while
// Hyperscan scans). Each id of a lookup is compiled once; concurrent first
// callers of one id wait for that compilation. An `InlineVerifyContext` and
// the PCRE2 match context it uses belong to one thread.
//
// Bounds: database files are read whole only up to
// `kMaxDatabaseFileBytes`, "version.txt" up to `kMaxVersionFileBytes`; a
// content longer than Hyperscan's 32-bit length is not scanned (no match);
// every confirmation runs under the signature match and depth limits of the
// caller's PCRE2 context. The match callback never throws: every failure
// inside it becomes a logged "continue".
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "detection/detection.hpp"
#include "signatures/compiled_signature.hpp"
#include "signatures/signatures.hpp"
#include "utils/error.hpp"

struct hs_database;
struct hs_scratch;

namespace tarnwick::hyperscan {

// Where the host product's agent places the databases.
inline constexpr std::string_view kDefaultHyperscanDir =
    "/var/corvane/files/sigs/v1/quellor/hyperscan";
// A file shorter than this cannot hold an in-memory database header, so it
// is only tried as serialised bytes.
inline constexpr std::uint64_t kMinImageBytes = 24;
// Real databases are tens of MiB; the bound keeps a stray huge file from
// being read whole into memory on the deserialisation path.
inline constexpr std::uint64_t kMaxDatabaseFileBytes = 2ull * 1024 * 1024 * 1024;
// A version text is one short line.
inline constexpr std::uint64_t kMaxVersionFileBytes = 64 * 1024;
// hs_scan takes the length as a 32-bit count.
inline constexpr std::uint64_t kMaxScanBytes = 0xffffffffull;

// ---- Inline verification ----------------------------------------------

// Where the signature confirming a pattern id comes from.
class VerifyLookup {
 public:
  virtual ~VerifyLookup() = default;
  // The signature whose PCRE2 expression confirms hits of `id`, if any.
  [[nodiscard]] virtual const signatures::CompiledSignature* signature(std::uint32_t id) const = 0;
};

// The state of one inline-confirmed pass, handed to Hyperscan as the match
// callback's context.
struct InlineVerifyContext {
  InlineVerifyContext(const VerifyLookup& lookup, pcre2_utils::Pcre2MatchContext& match_context,
                      bool want_suspicious)
      : lookup(lookup), match_context(match_context), want_suspicious(want_suspicious) {}

  std::optional<detection::Detection> detection;
  std::uint64_t hs_matches = 0;
  std::uint64_t pcre_attempts = 0;
  std::uint64_t pcre_confirms = 0;
  bool raw_skipped = false;
  std::string_view content;  // the content of the current pass
  const VerifyLookup& lookup;
  pcre2_utils::Pcre2MatchContext& match_context;
  // Suspicious-family signatures confirm nothing unless the scan asked for
  // that family (a combined database holds its patterns too).
  bool want_suspicious = false;
  std::uint8_t pass = 0;            // 0 normalised content, 1 raw content
  std::uint8_t detection_pass = 2;  // pass of `detection`; 2 while none

  // One Hyperscan hit; true to stop the scan (a confirmed detection).
  bool handle_match(std::uint32_t id);
};

// What `HyperscanEngine::scan_inline_verify` gives.
struct InlineVerifyResult {
  std::optional<detection::Detection> detection;  // path, digests, size, times empty
  std::uint64_t hs_matches = 0;
  std::uint64_t pcre_attempts = 0;
  std::uint64_t pcre_confirms = 0;
  bool raw_skipped = false;
  std::uint8_t detection_pass = 2;  // 0 normalised, 1 raw, 2 no detection
};

// Hyperscan's match callback for inline passes; `ctx` is an
// InlineVerifyContext. Returns non-zero to stop the scan. Never throws.
int inline_verify_callback(unsigned int id, unsigned long long from, unsigned long long to,
                           unsigned int flags, void* ctx) noexcept;

// One raw pattern that may confirm an id.
struct Candidate {
  std::string name;     // from the database's name table
  std::string pattern;  // the raw pattern wrapped as "~{}~msi"
  std::uint64_t id = 0;  // CRC-32 of the raw pattern, the name table's key
  detection::DetectionCategory category = detection::DetectionCategory::PhpMalware;
};

// Pattern id -> the raw, unmerged patterns of the signature file that carry
// it; a pattern is compiled the first time its id is hit, so building the
// lookup compiles nothing.
class LazyVerifyLookup final : public VerifyLookup {
 public:
  // Reads the signature file's raw lists and name table; the reader's error
  // is the result.
  [[nodiscard]] static utils::Result<std::shared_ptr<LazyVerifyLookup>> from_avdb(
      const std::filesystem::path& path, std::uint8_t mode);
  [[nodiscard]] static std::shared_ptr<LazyVerifyLookup> from_raw_patterns(
      const signatures::RawPatterns& raw, const signatures::SignatureNameTable& names,
      std::uint8_t mode);

  LazyVerifyLookup(const LazyVerifyLookup&) = delete;
  LazyVerifyLookup& operator=(const LazyVerifyLookup&) = delete;

  [[nodiscard]] const signatures::CompiledSignature* signature(std::uint32_t id) const override;

  // Compiles the candidates from the last added to the first; the first that
  // compiles is the signature. None when none compiles.
  [[nodiscard]] std::optional<signatures::CompiledSignature> resolve(
      const std::vector<Candidate>& candidates) const;

  [[nodiscard]] std::size_t id_count() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  // The candidates of one id in the order they were added (tests, tools).
  [[nodiscard]] const std::vector<Candidate>* candidates(std::uint64_t id) const;
  [[nodiscard]] std::uint64_t compiled_count() const { return compiled_.load(); }
  [[nodiscard]] std::uint64_t failed_count() const { return failed_.load(); }

 private:
  struct Entry {
    std::vector<Candidate> candidates;
    mutable std::once_flag once;
    mutable std::optional<signatures::CompiledSignature> signature;
  };
  LazyVerifyLookup() = default;

  std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries_;
  mutable std::atomic<std::uint64_t> compiled_{0};
  mutable std::atomic<std::uint64_t> failed_{0};
  mutable std::atomic<std::uint64_t> compile_nanos_{0};
};

// ---- Databases ------------------------------------------------------------

// One loaded database.
class HsDb {
 public:
  // Null when the file is missing, empty or neither a usable image nor
  // deserialisable (each logged); an error when it cannot be opened, its
  // metadata, map or bytes cannot be had.
  [[nodiscard]] static utils::Result<std::shared_ptr<HsDb>> load_from_file(
      const std::filesystem::path& path);

  ~HsDb();
  HsDb(const HsDb&) = delete;
  HsDb& operator=(const HsDb&) = delete;

  // The id of the first pattern that matches, stopping there; none on no
  // match, a scan error or no scratch space.
  [[nodiscard]] std::optional<std::uint32_t> scan(std::string_view data) const;
  // Runs `ctx` over every hit of `content`. True when the scan completed or
  // the callback stopped it; false without scratch space or on a scan error.
  bool scan_with_inline_verify(std::string_view content, InlineVerifyContext& ctx) const;
  // Hyperscan's description of the database (version and platform).
  [[nodiscard]] std::optional<std::string> info() const;

  // Scratch pool: the most recently returned idle scratch space, else a new
  // one (none, logged, when Hyperscan cannot allocate it).
  [[nodiscard]] hs_scratch* get_scratch() const;
  void return_scratch(hs_scratch* scratch) const;
  [[nodiscard]] std::size_t pooled_scratch_count() const;

  // True when `db` is the start of a memory map of the file.
  [[nodiscard]] bool mapped() const { return map_ != nullptr; }
  [[nodiscard]] const hs_database* db() const { return db_; }

 private:
  HsDb() = default;

  hs_database* owned_db_ = nullptr;  // from hs_deserialize_database
  void* map_ = nullptr;              // read-only map of the whole file
  std::size_t map_len_ = 0;
  std::string bytes_;                // the bytes read, on the deserialisation path
  const hs_database* db_ = nullptr;
  // The pool is taken and given back by every scanning thread on every scan,
  // while `db_` above is only read: the pool keeps to its own cache line so
  // that those writes do not evict the readers' copy of the database fields.
  alignas(64) mutable std::mutex pool_mutex_;
  mutable std::vector<hs_scratch*> pool_;
};

// Which families may match a content, and the first family hit.
struct HyperscanPrecheck {
  std::string label = "no_match";
  bool php = false;
  bool js = false;
  bool cron = false;
  bool sus = false;
};

class HyperscanEngine {
 public:
  std::string version;
  std::shared_ptr<HsDb> php;
  std::shared_ptr<HsDb> js;
  std::shared_ptr<HsDb> sus;
  std::shared_ptr<HsDb> cron;
  std::shared_ptr<HsDb> combined;
  std::shared_ptr<HsDb> susext;
  std::shared_ptr<HsDb> early_filter;  // loaded and reported; no scan consults it

  // None when the directory is missing or none of the PHP, JS, SUS and CRON
  // databases loaded; an error when a database file could not be read.
  [[nodiscard]] static utils::Result<std::optional<HyperscanEngine>> load(
      const std::filesystem::path& dir);

  // A family is true when its database is absent or hit the normalised or
  // the raw content; `sus` is false unless `want_suspicious`.
  [[nodiscard]] HyperscanPrecheck precheck(std::string_view raw, std::string_view normalised,
                                           bool want_suspicious) const;

  // The inline-confirmed pass over one file: the first hit that the
  // signature's PCRE2 expression confirms.
  [[nodiscard]] InlineVerifyResult scan_inline_verify(
      std::string_view raw, std::string_view normalised, const VerifyLookup& lookup,
      pcre2_utils::Pcre2MatchContext& match_context, std::string_view path,
      bool want_suspicious) const;
};

// Hyperscan's version text.
[[nodiscard]] std::string hyperscan_version();

}  // namespace tarnwick::hyperscan
