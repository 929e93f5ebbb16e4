#pragma once
// Known-file lists that end or silence a file's scan: the whitelist database
// of SHA-1 digests (QUELLOR-WHITELIST.db beside the signature database), the
// administrator's SHA-256 ignore list, and the ignore-path list that keeps
// upload destinations out of resident scanning.
//
// Whitelist database file (little-endian): a 1,024-byte header of 256
// unsigned 32-bit chunk lengths, then chunks 0..255 back to back. Chunk k
// holds the sorted 20-byte digests whose first byte is k. A lookup is one
// binary search in one chunk.
//
// SHA-256 ignore list file: UTF-8 text, one entry per line, trimmed; blank
// lines and "#" comments skipped; entries kept verbatim (only lower-case hex
// can ever match a digest).
//
// Ignore-path list file: at most its first 1 MiB is read; each line is the
// standard base64 form of one absolute path. Paths are resolved through
// symbolic links only where both the link and its directory belong to root,
// so a user cannot point an entry at a directory of their choosing.
//
// Ownership: a `WhitelistDb` is immutable once loaded and shared read-only by
// the scanner's threads. The reloadable ignore list hands out shared
// snapshots of its current set; a reload replaces the set as a whole under
// the write lock, so a reader that took a snapshot keeps it unchanged.
//
// Thread-safety: `WhitelistDb`, `IgnoreHashList` and `IgnorePathList` are
// immutable values. `ReloadableIgnoreHashList` may be queried and reloaded
// from any number of threads. `CachedIgnorePathList` has no lock: it belongs
// to one thread (resident mode's job loop).
//
// Bounds: the whitelist loader never allocates more than the file holds (a
// header claiming more than the bytes left fails before any allocation);
// the ignore-path file is read up to `kIgnorePathsReadCap` bytes; an
// ignore-hash file above `kIgnoreHashesMaxBytes` is refused with a warning;
// symbolic link resolution follows at most `kMaxTrustedLinks` links. All
// three files are opened without blocking and must be regular files: a FIFO
// or a device in their place is refused, never waited on or read forever.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "utils/error.hpp"

namespace tarnwick::whitelist {

// ---------------------------------------------------------------- whitelist

// File name of the whitelist database beside the signature database.
inline constexpr std::string_view kWhitelistFileName = "QUELLOR-WHITELIST.db";
// Header: one 32-bit length per possible first digest byte.
inline constexpr std::size_t kChunkCount = 256;
inline constexpr std::size_t kHeaderBytes = kChunkCount * 4;
// One record: a raw SHA-1 digest.
inline constexpr std::size_t kRecordBytes = 20;

// Releases the chunk block of a `WhitelistDb` (0: plain alignment).
struct ChunkStorageFree {
  std::size_t alignment = 0;
  void operator()(std::uint8_t* p) const;
};

// The whitelist database: 256 chunks of sorted SHA-1 records.
//
// Each chunk carries a small index over its records, built at load time: the
// first record of every bucket of digests sharing their next few bits. A
// lookup binary-searches only the digest's bucket, a few hundred contiguous
// bytes, instead of walking a large chunk with a cache miss per step. The
// answer is the one of a binary search over the whole chunk.
class WhitelistDb {
 public:
  WhitelistDb() = default;

  // Reads the database file. Errors (outer message first, the I/O error as
  // cause): "Failed to open whitelist database: {path}", the metadata error
  // itself, "Failed to read whitelist header", "Failed to read whitelist
  // chunk {k}" (also when the header claims more bytes than the file has
  // left, before anything is allocated).
  [[nodiscard]] static utils::Result<WhitelistDb> load(const std::filesystem::path& path);

  // A database of the given hex digests, built in memory (texts that do not
  // decode to 20 bytes are left out; duplicates are kept once).
  static WhitelistDb from_digests(const std::vector<std::string>& sha1_hex);

  // True when the database holds the digest given as hex text (either case).
  // A text that does not decode to exactly 20 bytes is never contained.
  [[nodiscard]] bool contains(std::string_view sha1_hex) const;
  // True when the database holds the 20 raw digest bytes.
  [[nodiscard]] bool contains_bytes(const std::uint8_t* digest) const;

  // Records the file is taken to hold: (file size - 1,024) / 20, 0 for a
  // file shorter than the header. Shown in the load messages.
  [[nodiscard]] std::uint64_t known_files() const { return known_files_; }

 private:
  struct Chunk {
    const std::uint8_t* data = nullptr;  // inside `storage_`
    std::size_t size = 0;
    // The chunk's slice of `index_`: starts[b] is the first record whose
    // bucket is at least b, the bucket of a record being the top `bits`
    // bits of its bytes 1..3; 2^bits + 1 entries.
    std::size_t index_at = 0;
    unsigned bits = 0;
  };
  // All chunks in one block, in file order.
  using Storage = std::unique_ptr<std::uint8_t[], ChunkStorageFree>;
  static Storage allocate(std::size_t bytes);
  // Fills `index_` for all chunks once their bytes are in place.
  void build_index();

  Storage storage_;
  std::array<Chunk, kChunkCount> chunks_;
  std::vector<std::uint32_t> index_;
  std::uint64_t known_files_ = 0;
};

// The whitelist database, or none.
class OptionalWhitelist {
 public:
  OptionalWhitelist() = default;
  explicit OptionalWhitelist(std::shared_ptr<const WhitelistDb> db) : db_(std::move(db)) {}

  // The database at `path`, or none after a debug line "Could not load
  // whitelist from {path}: {error}". Never fails.
  static OptionalWhitelist load_if_exists(const std::filesystem::path& path);

  [[nodiscard]] const WhitelistDb* get() const { return db_.get(); }
  [[nodiscard]] bool has_value() const { return db_ != nullptr; }

 private:
  std::shared_ptr<const WhitelistDb> db_;
};

// ------------------------------------------------------ SHA-256 ignore list

// Default location of the SHA-256 ignore list; `PATH_IGN_SUS` replaces it.
inline constexpr std::string_view kIgnoreHashesFile = "/etc/corvane/malware-ignore-hashes.txt";
inline constexpr std::string_view kIgnoreHashesEnv = "PATH_IGN_SUS";
// A longer list is refused with a warning: a million digests take 65 MiB
// of text, far beyond any real list, and the cap keeps a runaway file (or
// one that never ends) from filling memory and ending the scan.
inline constexpr std::uint64_t kIgnoreHashesMaxBytes = 64ull << 20;

using HashSet = std::unordered_set<std::string>;

// The entries of one ignore-hash file.
class IgnoreHashList {
 public:
  IgnoreHashList() = default;
  explicit IgnoreHashList(HashSet hashes) : hashes_(std::move(hashes)) {}

  // Reads the file. Errors: "Failed to open ignore-hashes file: {path}" and
  // "Failed to read line from {path}" (an I/O error or a line that is not
  // valid UTF-8), each with the cause.
  [[nodiscard]] static utils::Result<IgnoreHashList> load(const std::filesystem::path& path);

  [[nodiscard]] bool contains(std::string_view hex) const {
    return hashes_.contains(std::string(hex));
  }
  [[nodiscard]] std::size_t size() const { return hashes_.size(); }
  [[nodiscard]] bool empty() const { return hashes_.empty(); }

 private:
  HashSet hashes_;
};

// A file's modification time as the reload check compares it.
struct FileTime {
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  bool operator==(const FileTime&) const = default;
};

// The SHA-256 ignore list as the scanner holds it: re-read when its file's
// modification time changes.
class ReloadableIgnoreHashList {
 public:
  // No file, no entries.
  ReloadableIgnoreHashList() : set_(std::make_shared<const IgnoreHashList>()) {}
  ReloadableIgnoreHashList(ReloadableIgnoreHashList&& other) noexcept;
  ReloadableIgnoreHashList& operator=(ReloadableIgnoreHashList&& other) noexcept;

  // The list at `setting` (PATH_IGN_SUS's value, read by the entry; used as
  // given, also when empty; a value that is not UTF-8 counts as unset) or of
  // the default file.
  static ReloadableIgnoreHashList load_default(const std::optional<std::string>& setting);
  // The list of `path`; never fails (a missing or bad file is an empty list).
  static ReloadableIgnoreHashList load_from(const std::filesystem::path& path);
  // The entries and modification time of `path`. A missing file gives an
  // empty set and no time; a file that cannot be parsed gives an empty set
  // and its time, so it is not read again until it changes.
  static std::pair<IgnoreHashList, std::optional<FileTime>> read(const std::filesystem::path& path);
  // A list of the given entries with no file behind it.
  static ReloadableIgnoreHashList from_hashes(HashSet hashes);

  // Re-reads the file when its modification time differs from the one of
  // the last read (a vanished file empties the list). The file is read with
  // no lock held; the write lock is taken only to swap in the new set.
  void maybe_reload() const;

  // A snapshot of the current set; the read lock is held only to copy the
  // reference.
  [[nodiscard]] std::shared_ptr<const IgnoreHashList> current() const;
  [[nodiscard]] std::size_t size() const { return current()->size(); }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;  // set at construction, never changed
  mutable std::shared_mutex mutex_;
  mutable std::shared_ptr<const IgnoreHashList> set_;
  mutable std::optional<FileTime> stamp_;
};

// -------------------------------------------------------- ignore-path list

// Fixed location of the ignore-path list.
inline constexpr std::string_view kIgnorePathsFile = "/etc/corvane/malware-ignore-paths.txt";
// Only this much of the file is read: the list is small by nature, and the
// cap keeps a runaway file from filling memory.
inline constexpr std::size_t kIgnorePathsReadCap = 1024 * 1024;
// Links followed while resolving one path, as the kernel's own limit.
inline constexpr int kMaxTrustedLinks = 40;

// Resolves an absolute path through the symbolic links it trusts: a link is
// followed only when the link and the directory holding it both belong to
// uid 0. Links are examined with lstat and readlink, never followed by the
// system. Components past a missing one are appended lexically. None when
// the path is relative, crosses an untrusted link, needs more than
// `kMaxTrustedLinks` links or meets an error other than a missing file.
[[nodiscard]] std::optional<std::string> resolve_trusted(std::string_view path);

// Resolved absolute paths; each covers itself and everything below it.
class IgnorePathList {
 public:
  IgnorePathList() = default;

  // Reads the file with the `kIgnorePathsReadCap` cap.
  [[nodiscard]] static utils::Result<IgnorePathList> load(const std::filesystem::path& path);
  // Reads at most `cap` bytes; a last line cut by the cap is dropped. Errors:
  // "Failed to open ignore-paths file: {path}" and "Failed to read {path}",
  // with the cause. Bad lines are skipped with a message, never fatal.
  [[nodiscard]] static utils::Result<IgnorePathList> load_capped(const std::filesystem::path& path,
                                                                 std::size_t cap);

  // True when the path, resolved by `resolve_trusted`, or one of its
  // ancestors up to "/" is listed. A path that does not resolve is scanned.
  [[nodiscard]] bool is_ignored(std::string_view path) const;

  [[nodiscard]] std::size_t size() const { return paths_.size(); }
  [[nodiscard]] bool empty() const { return paths_.empty(); }
  [[nodiscard]] bool holds(const std::string& resolved) const { return paths_.contains(resolved); }

 private:
  std::unordered_set<std::string> paths_;
};

// The ignore-path list as resident mode holds it: reloaded when the file's
// size, inode or modification time changes, or when it appears or vanishes.
class CachedIgnorePathList {
 public:
  CachedIgnorePathList() : CachedIgnorePathList(std::filesystem::path(kIgnorePathsFile)) {}
  explicit CachedIgnorePathList(std::filesystem::path path) : path_(std::move(path)) {}

  // Refreshes the cache, then returns the current list.
  const IgnorePathList& get();
  // The reload step behind `get`. A load failure leaves an empty list and
  // is retried at the next call.
  void refresh();

 private:
  struct Stamp {
    std::uint64_t size = 0;
    std::uint64_t inode = 0;
    std::optional<FileTime> mtime;
    bool operator==(const Stamp&) const = default;
  };
  void reload();

  std::filesystem::path path_;
  IgnorePathList list_;
  std::optional<Stamp> stamp_;  // none: the file was missing
  bool loaded_ = false;
};

}  // namespace tarnwick::whitelist
