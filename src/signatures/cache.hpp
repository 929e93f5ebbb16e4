#pragma once
// The signature cache file kept beside the database: base64 of a zlib stream
// of a PHP-serialize() text with eighteen entries (the twelve prepared lists,
// an empty "_DeMapper", the name table, version and build date, two counts
// and the validity hash).
//
// The validity hash is the SHA-256 of a serialized form of the database's
// identifier and name lines, so a cache belongs to exactly one name table.
// Written with the atomic file write, then made world-readable (0644).
// Stateless and thread-safe; only the engine-set builder uses it, once.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "signatures/compiled_signature.hpp"
#include "utils/error.hpp"

namespace tarnwick::signatures::cache {

// zlib level of the cache stream.
inline constexpr int kCompressionLevel = 6;

struct CacheMetaInfo {
  std::string version;
  std::string build_date;
};

struct CacheData {
  std::vector<std::string> db_she;
  std::vector<std::string> x_db_she;
  std::vector<std::string> flex_db_she;
  std::vector<std::string> x_flex_db_she;
  std::vector<std::string> xx_flex_db_she;
  std::vector<std::string> js_vir_sig;
  std::vector<std::string> x_js_vir_sig;
  std::vector<std::string> sus_db;
  std::vector<std::string> cron_db;
  std::vector<std::string> except_flex;
  std::vector<std::string> adware_sig;
  std::vector<std::string> phishing_sig;
  std::vector<std::string> de_mapper;
  CacheMetaInfo meta_info;
  std::string hash;
  SignatureNameTable mnemo;
  std::uint64_t count = 0;
  std::uint64_t count_susp = 0;
};

// The database path with the extension of its last component replaced by
// "cache.db" (or ".cache.db" appended when it has none).
[[nodiscard]] std::filesystem::path cache_path_for(const std::filesystem::path& db_path);

// SHA-256 (lower-case hex) of the serialized (identifier, name) pairs.
[[nodiscard]] std::string compute_mnemo_hash_from_raw(std::string_view ids_text,
                                                      std::string_view names_text);

// `s:{len}:"{key}";a:{n}:{i:0;s:..:"..";...}`
[[nodiscard]] std::string serialize_string_array(std::string_view key,
                                                 const std::vector<std::string>& items);
[[nodiscard]] std::string serialize_cache_data(const CacheData& data);

// Errors: "Failed to compress cache data", "Failed to finish compression",
// "Failed to write cache file", "Failed to set cache file permissions".
[[nodiscard]] utils::Status write_cache_file(const std::filesystem::path& path,
                                             const CacheData& data);
void delete_cache_silently(const std::filesystem::path& path);

// Reads and unpacks a cache file into its serialized text. Errors:
// "Failed to read cache {}", "Cache base64 decode failed",
// "Cache zlib decompress failed".
[[nodiscard]] utils::Result<std::string> read_cache_text(const std::filesystem::path& path);
// The stored hash; "Cache hash not found" when there is none.
[[nodiscard]] utils::Result<std::string> find_stored_hash(std::string_view text);

}  // namespace tarnwick::signatures::cache
