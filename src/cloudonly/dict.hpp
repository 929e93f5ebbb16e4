#pragma once
// The shared zstd dictionary that every cloud-only and batch upload body
// is compressed with: where it is found, how it is loaded and prepared,
// and one-frame compression with it.
//
// A `LoadedDict` is digested once (a prepared compression dictionary at
// level 6) and is read-only afterwards: share it between threads and
// clients freely; each compression makes its own compressor context.
// Loading reads at most `kMaxDictBytes`.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "utils/error.hpp"

struct ZSTD_CDict_s;

namespace tarnwick::utils::sys {
class Env;
Env& default_env();
}  // namespace tarnwick::utils::sys

namespace tarnwick::cloudonly {

inline constexpr std::string_view kDictFileName = "zstd_dict_mrs_files.dump";
inline constexpr std::string_view kDefaultDictPath =
    "/var/corvane/files/sigs/v1/quellor/zstd_dict_mrs_files.dump";
// Compression level the dictionary is prepared for.
inline constexpr int kDictCompressionLevel = 6;
// Largest dictionary file read: real ones are a few hundred KiB, and a
// misplaced large file must not be swallowed whole.
inline constexpr uint64_t kMaxDictBytes = 64ull << 20;
// Output chunk of the streaming compressor.
inline constexpr size_t kCompressChunkBytes = 32 * 1024;

class LoadedDict {
 public:
  LoadedDict(std::filesystem::path path, ZSTD_CDict_s* prepared, uint32_t id);
  ~LoadedDict();
  LoadedDict(LoadedDict&&) noexcept;
  LoadedDict& operator=(LoadedDict&&) noexcept;
  LoadedDict(const LoadedDict&) = delete;
  LoadedDict& operator=(const LoadedDict&) = delete;

  // The file it was read from (for log lines).
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // The id in the file's dictionary header; 0 for raw content.
  [[nodiscard]] uint32_t id() const { return id_; }
  [[nodiscard]] const ZSTD_CDict_s* prepared() const { return prepared_; }

 private:
  std::filesystem::path path_;
  ZSTD_CDict_s* prepared_ = nullptr;
  uint32_t id_ = 0;
};

struct DictError {
  enum class Kind : uint8_t { Empty, Unreadable };
  Kind kind = Kind::Unreadable;
  std::filesystem::path path;
  std::string os_error;  // Unreadable: the system's error text

  [[nodiscard]] std::string message() const;
};

// The override trimmed when it is non-empty after trimming; else the
// dictionary file beside the signature database when it is a regular file
// there; else the built-in default (which need not exist).
[[nodiscard]] std::filesystem::path resolve_dict_path(
    const std::optional<std::string>& env_value,
    const std::optional<std::filesystem::path>& signatures_path,
    utils::sys::Env& env = utils::sys::default_env());

// Reads and prepares the dictionary; the raw bytes are not kept.
[[nodiscard]] std::expected<LoadedDict, DictError> load_dict(const std::filesystem::path& path);

// One complete zstd frame of `data`, compressed with the dictionary (so at
// its level, and naming its id). A compressor failure is an error.
[[nodiscard]] utils::Result<std::string> compress_with_dict(const LoadedDict& dict,
                                                            std::string_view data);

}  // namespace tarnwick::cloudonly
