#pragma once
// Known-file lists that end a file's scan early: the whitelist database of
// SHA-1 digests (QUELLOR-WHITELIST.db beside the signature database) and the
// administrator's SHA-256 ignore list.
//
// These are the shapes the scanner core uses. Neither loader is here yet:
// `OptionalWhitelist::load_if_exists` yields no whitelist and
// `ReloadableIgnoreHashList::load_default` / `load_from` yield an empty list,
// so in production nothing is whitelisted or ignored until the file-selection
// work fills them in. Tests build filled lists with `from_digests` /
// `from_hashes`.
//
// Ownership: a `WhitelistDb` is immutable once built and shared read-only by
// the scanner's threads. The ignore list hands out shared snapshots of its
// current set; a reload replaces the set as a whole under the write lock, so a
// reader that took a snapshot keeps it unchanged.
//
// Thread-safety: every query may run on any number of threads.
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

namespace tarnwick::whitelist {

using Sha1Bytes = std::array<uint8_t, 20>;

struct Sha1Hash {
  size_t operator()(const Sha1Bytes& d) const {
    size_t h = 0;
    for (size_t i = 0; i < sizeof(size_t); ++i) h = (h << 8) | d[i];
    return h;
  }
};

// The whitelist database: a set of 20-byte SHA-1 digests.
class WhitelistDb {
 public:
  WhitelistDb() = default;
  // A database holding the given 40-digit hex digests (texts that do not
  // decode to 20 bytes are left out).
  static WhitelistDb from_digests(const std::vector<std::string>& sha1_hex) {
    WhitelistDb db;
    for (const auto& hex : sha1_hex) {
      if (auto bytes = decode(hex)) db.digests_.insert(*bytes);
    }
    return db;
  }
  // True when the database holds the digest; a text that does not decode to
  // exactly 20 bytes is never contained.
  [[nodiscard]] bool contains(std::string_view sha1_hex) const {
    auto bytes = decode(sha1_hex);
    return bytes && digests_.contains(*bytes);
  }
  [[nodiscard]] size_t size() const { return digests_.size(); }

 private:
  static std::optional<Sha1Bytes> decode(std::string_view hex) {
    if (hex.size() != 40) return std::nullopt;
    Sha1Bytes out{};
    for (size_t i = 0; i < 20; ++i) {
      int hi = nibble(hex[2 * i]);
      int lo = nibble(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return out;
  }
  static int nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  std::unordered_set<Sha1Bytes, Sha1Hash> digests_;
};

// The whitelist database, or none.
class OptionalWhitelist {
 public:
  OptionalWhitelist() = default;
  explicit OptionalWhitelist(std::shared_ptr<const WhitelistDb> db) : db_(std::move(db)) {}
  // No loader yet: always none (the database format is read by later work).
  static OptionalWhitelist load_if_exists(const std::filesystem::path& /*path*/) { return {}; }
  [[nodiscard]] const WhitelistDb* get() const { return db_.get(); }
  [[nodiscard]] bool has_value() const { return db_ != nullptr; }

 private:
  std::shared_ptr<const WhitelistDb> db_;
};

using HashSet = std::unordered_set<std::string>;

// The SHA-256 ignore list: lowercase hex texts behind a reader-writer lock.
class ReloadableIgnoreHashList {
 public:
  ReloadableIgnoreHashList() : set_(std::make_shared<const HashSet>()) {}
  // No loader yet: an empty list (the file is read by later work).
  static ReloadableIgnoreHashList load_default() { return {}; }
  static ReloadableIgnoreHashList load_from(const std::filesystem::path& /*path*/) { return {}; }
  static ReloadableIgnoreHashList from_hashes(HashSet hashes) {
    ReloadableIgnoreHashList list;
    list.set_ = std::make_shared<const HashSet>(std::move(hashes));
    return list;
  }
  ReloadableIgnoreHashList(ReloadableIgnoreHashList&& other) noexcept : set_(other.current()) {}
  ReloadableIgnoreHashList& operator=(ReloadableIgnoreHashList&& other) noexcept {
    auto taken = other.current();
    std::unique_lock lock(mutex_);
    set_ = std::move(taken);
    return *this;
  }

  // A snapshot of the current set; the read lock is held only to copy the
  // reference.
  [[nodiscard]] std::shared_ptr<const HashSet> current() const {
    std::shared_lock lock(mutex_);
    return set_;
  }
  [[nodiscard]] size_t size() const { return current()->size(); }
  // Re-reads the file when it changed; nothing to re-read yet.
  void maybe_reload() {}

 private:
  mutable std::shared_mutex mutex_;
  std::shared_ptr<const HashSet> set_;
};

}  // namespace tarnwick::whitelist
