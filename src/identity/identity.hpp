#pragma once
// The host product's identity record for this server.
//
// The product keeps a small JSON object file, /var/corvane/identity.json,
// that the scanner only reads. `IdentityRecord::load_from` loads it
// unchanged (every member kept, nested values included) so resident mode
// can hand it on with its usage statistics; it interprets no member. The
// cloud services read the server identity ("id") through their own
// resolver. Members are held in ascending byte order of their names; a
// name given twice keeps its last value.
//
// Loading never fails with an error: each problem is logged once (debug
// for a missing file, warning otherwise) and gives none. The file is read
// up to `kIdentityRecordMaxBytes`. No shared state; the record belongs to
// the caller.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace tarnwick::identity {

// The one place the host product keeps the record.
inline constexpr std::string_view kIdentityRecordPath = "/var/corvane/identity.json";
// The record is a few hundred bytes; anything far larger is not it.
inline constexpr std::uint64_t kIdentityRecordMaxBytes = 1024 * 1024;

class IdentityRecord {
 public:
  // Loads the record at `path`; none (with one log line) on any failure.
  [[nodiscard]] static std::optional<IdentityRecord> load_from(const std::filesystem::path& path);

  // The whole record as a JSON object (members in ascending name order).
  [[nodiscard]] const nlohmann::json& json() const { return object_; }
  // The member `name`, or null when absent.
  [[nodiscard]] const nlohmann::json* find(std::string_view name) const;

 private:
  explicit IdentityRecord(nlohmann::json object) : object_(std::move(object)) {}
  nlohmann::json object_;  // always an object
};

}  // namespace tarnwick::identity
