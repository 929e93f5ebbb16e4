#pragma once
// The signature database: reading the scrambled database file, keeping its
// validated cache beside it, preparing (marking, sorting, prefix-merging)
// and compiling the pattern lists, applying the scan mode, and the small
// built-in set used when no database is given.
//
// File layers, outside in: text (lossy UTF-8) -> trimmed, characters
// reversed, ROT13 -> canonical base64 -> raw DEFLATE -> container text of
// lines. Lines 0..11 are base64 pattern lists, 14 and 15 the name table
// (`_Mnemo`: CRC-32 of a pattern's text -> signature name), 16 optional JSON
// metadata. The cache (signatures/cache.hpp) holds the prepared lists and is
// trusted while its stored hash equals the hash of the name-table lines.
//
// Ownership: a `SignatureDatabase` is a plain value. The engine set builds
// at most one per process (`load_from_file` or `builtin`), applies
// `premerge_by_mode` once, then shares it read-only; compiled regexes inside
// are shared by reference count.
//
// Thread-safety: every function here is free of shared state except the
// reader cells of `DatabaseInfoCells`, which run their loader at most once
// and make concurrent first callers wait.
//
// Bounds: the database file is read up to `kMaxDatabaseFileBytes`, the cache
// up to `kMaxCacheFileBytes`; every inflation stops at
// `codec::kMaxInflatedBytes`; the JSON metadata is read by a streaming
// reader that keeps no tree; the prefix merger keeps every merged regex near
// 8000 bytes and test-compiles it. No step recurses on input.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "detection/detection.hpp"
#include "signatures/compiled_signature.hpp"
#include "utils/error.hpp"

namespace tarnwick::signatures {

// A real database is a few MiB; the bound stops an arbitrary file (or a
// device) from being read whole.
inline constexpr std::uint64_t kMaxDatabaseFileBytes = 256ull * 1024 * 1024;
// The cache is a compressed copy of the prepared lists; same reasoning.
inline constexpr std::uint64_t kMaxCacheFileBytes = 256ull * 1024 * 1024;

// Domain of the browser-mining service that one built-in JavaScript
// signature names. Kept as a setting so it can follow the service's moves.
inline constexpr std::string_view kBuiltinMinerDomain = "coin-hive.com";

// The twelve pattern lists, in the line order of the container.
enum class ListId : std::uint8_t {
  DbShe = 0,
  XDbShe,
  FlexDbShe,
  XFlexDbShe,
  XXFlexDbShe,
  ExceptFlex,
  AdwareSig,
  PhishingSig,
  JsVirSig,
  XJsVirSig,
  SusDb,
  CronDb,
};
inline constexpr std::size_t kListCount = 12;
// "_DBShe", "X_DBShe", ... "_CronDB": the list names of the file and cache.
[[nodiscard]] std::string_view list_name(ListId id);
[[nodiscard]] std::string_view list_name(std::size_t line);

// Slots of the nine pattern counts (cron before suspicious; the exception,
// adware and phishing lists have none).
enum class CountSlot : std::uint8_t {
  DbShe = 0,
  XDbShe,
  FlexDbShe,
  XFlexDbShe,
  XXFlexDbShe,
  JsVirSig,
  XJsVirSig,
  CronDb,
  SusDb,
};
inline constexpr std::size_t kCountSlots = 9;
using PatternCounts = std::array<std::uint64_t, kCountSlots>;
// The count slot of a list, if it has one.
[[nodiscard]] std::optional<CountSlot> count_slot(ListId id);

using PatternLists = std::array<std::vector<std::string>, kListCount>;

// Outcome of the full parse of a database file's bytes.
struct ParsedDatabase {
  std::string content;     // the container text
  std::string version;     // empty when absent or unusable
  std::string build_date;  // empty when absent or unusable
  std::string ids_text;    // decoded line 14 (input of the cache hash)
  std::string names_text;  // decoded line 15
  SignatureNameTable signature_names;
};

// Outcome of the light parse: no pattern list is touched.
struct DatabaseMetadata {
  std::string version;
  std::string build_date;
  SignatureNameTable signature_names;
};

// The twelve cleaned pattern lists and the nine raw counts (number of
// line-feed parts of a list's decoded text, 0 for an empty list).
struct RawPatterns {
  PatternLists lists;
  PatternCounts counts{};
};

// The twelve prepared lists ("~body~msi" texts) that the cache stores.
struct OptimizedPatterns {
  PatternLists lists;
};

class SignatureDatabase {
 public:
  std::vector<CompiledSignature> db_she;
  std::vector<CompiledSignature> x_db_she;
  std::vector<CompiledSignature> flex_db_she;
  std::vector<CompiledSignature> x_flex_db_she;
  std::vector<CompiledSignature> xx_flex_db_she;
  std::vector<CompiledSignature> except_flex;
  std::vector<CompiledSignature> adware_sig;
  std::vector<CompiledSignature> phishing_sig;
  std::vector<CompiledSignature> js_vir_sig;
  std::vector<CompiledSignature> x_js_vir_sig;
  std::vector<CompiledSignature> sus_db;
  std::vector<CompiledSignature> cron_db;
  std::string version;
  std::string build_date;
  SignatureNameTable signature_names;
  PatternCounts pattern_counts{};
  bool from_cache = false;

  [[nodiscard]] std::vector<CompiledSignature>& list(ListId id);
  [[nodiscard]] const std::vector<CompiledSignature>& list(ListId id) const;
  // The detection category every signature of a list reports.
  [[nodiscard]] static detection::DetectionCategory list_category(ListId id);

  // --- loading ---------------------------------------------------------
  // Loads through the validated cache or afresh (rewriting the cache).
  [[nodiscard]] static utils::Result<SignatureDatabase> load_from_file(
      const std::filesystem::path& path);
  // The fixed built-in set (17 signatures, version "builtin"); never fails.
  [[nodiscard]] static SignatureDatabase builtin();
  // Appends the stricter lists the mode asks for (0 basic, 1 expert,
  // 2+ paranoid) and, for a fresh load, orders the matched lists by sort key.
  void premerge_by_mode(std::uint8_t mode);

  // The two load paths, exposed for tests.
  [[nodiscard]] static utils::Result<SignatureDatabase> load_from_php_cache_validated(
      const std::filesystem::path& db_path, const std::filesystem::path& cache_path,
      std::string_view expected_hash);
  [[nodiscard]] static utils::Result<SignatureDatabase> generate_cache_consuming(
      ParsedDatabase parsed, std::string_view hash, const std::filesystem::path& cache_path);

  // --- preparing -------------------------------------------------------
  // Blank patterns dropped, markers appended, sorted, deduplicated,
  // prefix-merged and wrapped as "~...~msi".
  [[nodiscard]] static std::vector<std::string> optimize_patterns_for_cache(
      const std::vector<std::string>& patterns);
  [[nodiscard]] static OptimizedPatterns optimize_all(const RawPatterns& raw);

  // --- the file format -------------------------------------------------
  // Errors: "Base64 decode failed", "Deflate decompression failed".
  [[nodiscard]] static utils::Result<ParsedDatabase> parse_database_raw(std::string_view bytes);
  // Error: "Invalid database format: expected at least 12 parts, got {}".
  [[nodiscard]] static utils::Result<RawPatterns> parse_avdb_raw_patterns(std::string_view content);
  [[nodiscard]] static utils::Result<DatabaseMetadata> parse_metadata_only(std::string_view bytes);
  // Identifier and name lines, still base64; never fails.
  [[nodiscard]] static SignatureNameTable parse_mnemo_parts(std::string_view ids_line,
                                                            std::string_view names_line);
  // File readers; "Failed to read {}" (quoted path) when unreadable.
  [[nodiscard]] static utils::Result<std::string> read_version(const std::filesystem::path& path);
  [[nodiscard]] static utils::Result<std::vector<std::string>> read_signature_names(
      const std::filesystem::path& path);
  [[nodiscard]] static utils::Result<std::pair<RawPatterns, SignatureNameTable>>
  load_raw_patterns_and_mnemo(const std::filesystem::path& path);

  // One string array read back from a serialized cache text. Error:
  // "Array {} not found", "Failed to compile IDX_PATTERN".
  [[nodiscard]] static utils::Result<std::vector<std::string>> extract_php_array(
      std::string_view text, std::string_view key);
};

// Reads a database file whole, bounded; "Failed to read {}" on failure.
[[nodiscard]] utils::Result<std::string> read_database_file(const std::filesystem::path& path);

// --- readers for the engine set's one-time cells --------------------------
using SignatureNameSet = std::unordered_set<std::string>;

// "builtin" without a path; the file's version, or "" when unreadable.
[[nodiscard]] std::string load_database_version(
    const std::optional<std::filesystem::path>& avdb_path);
// The names of the file's name table (empty without a path or when
// unreadable); shared read-only.
[[nodiscard]] std::shared_ptr<const SignatureNameSet> load_signature_names(
    const std::optional<std::filesystem::path>& avdb_path);

// The version and the names of one database, each read at most once on
// first use; concurrent first callers wait for the one read.
class DatabaseInfoCells {
 public:
  explicit DatabaseInfoCells(std::optional<std::filesystem::path> avdb_path)
      : avdb_path_(std::move(avdb_path)) {}
  DatabaseInfoCells(const DatabaseInfoCells&) = delete;
  DatabaseInfoCells& operator=(const DatabaseInfoCells&) = delete;

  [[nodiscard]] const std::string& version();
  [[nodiscard]] std::shared_ptr<const SignatureNameSet> names();

 private:
  std::optional<std::filesystem::path> avdb_path_;
  std::once_flag version_once_;
  std::string version_;
  std::once_flag names_once_;
  std::shared_ptr<const SignatureNameSet> names_;
};

}  // namespace tarnwick::signatures
