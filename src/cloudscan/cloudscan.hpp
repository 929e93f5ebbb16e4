#pragma once
// Cloud hash lookup settings. For now this holds the resolver of the server
// identity that every cloud service needs; the lookup client comes later.
//
// The identity is the `--cloud-assist` value, else the CLOUD_ASSIST
// environment variable; "AUTO" (any case) stands for the "id" member of the
// host product's identity record. The identity itself is a credential of
// sorts and is never logged, only its length. Stateless and thread-safe.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "identity/identity.hpp"

namespace tarnwick::cloudscan {

inline constexpr std::string_view kCloudAssistEnv = "CLOUD_ASSIST";
// The placeholder that asks for the identity record's "id".
inline constexpr std::string_view kAutoToken = "AUTO";

struct CloudScanConfig {
  // The server identity, or none; never fails. `identity_record_path` is
  // the record read for "AUTO" (tests point it elsewhere).
  [[nodiscard]] static std::optional<std::string> resolve_token(
      const std::optional<std::string>& cloud_assist,
      const std::filesystem::path& identity_record_path =
          std::filesystem::path(identity::kIdentityRecordPath));
};

}  // namespace tarnwick::cloudscan
