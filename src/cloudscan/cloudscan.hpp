#pragma once
// The two credentials of the cloud services: the server identity and the
// agent token. The hash-lookup client itself lives in cloud_scanner.hpp.
//
// Server identity: the `--cloud-assist` value, else the CLOUD_ASSIST
// environment variable (read by the entry); "AUTO" (exactly four letters, any case) stands for
// the "id" member of the host product's identity record. It is used
// unchanged and is resolved once per scan configuration.
//
// Agent token: a JSON Web Token that the host product's agent keeps in a
// file. `XAuthTokenSource` holds only the file's path and reads it afresh on
// every `read`, so a token the agent replaced is seen by the next read
// (callers read again after an HTTP 401). The token is checked for its
// three-segment form only; it is never decoded.
//
// Neither credential reaches a log line or an error text: logs give the
// identity's length only, and token errors name the file, not its content.
// Stateless and thread-safe; `read` does blocking file input.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "identity/identity.hpp"
#include "utils/error.hpp"

namespace tarnwick::cloudscan {

inline constexpr std::string_view kCloudAssistEnv = "CLOUD_ASSIST";
// The placeholder that asks for the identity record's "id".
inline constexpr std::string_view kAutoToken = "AUTO";
// Where the agent keeps its token.
inline constexpr std::string_view kXAuthTokenPath = "/var/corvane/cvid-token";
// A token is a few hundred bytes; a file far larger is not one.
inline constexpr std::uint64_t kXAuthTokenMaxBytes = 64 * 1024;

struct CloudScanConfig {
  // The server identity, or none; never fails: `cli_value` (--cloud-assist)
  // when given and not empty, else `env_value` (CLOUD_ASSIST's value, read
  // by the entry) when valid UTF-8 and not empty. `identity_record_path` is
  // the record read for "AUTO" (tests point it elsewhere).
  [[nodiscard]] static std::optional<std::string> resolve_token(
      const std::optional<std::string>& cli_value, const std::optional<std::string>& env_value,
      const std::filesystem::path& identity_record_path =
          std::filesystem::path(identity::kIdentityRecordPath));

  // The "AUTO" case: the non-empty string "id" of the identity record,
  // read directly (not through `IdentityRecord`); none, with a warning,
  // when the file is missing, unreadable, not JSON or has no such id.
  [[nodiscard]] static std::optional<std::string> read_token_from_identity_record(
      const std::filesystem::path& identity_record_path =
          std::filesystem::path(identity::kIdentityRecordPath));
};

// Why a token read failed. `message()` is the fixed display text.
struct XAuthError {
  enum class Kind { Read, Empty, NotJwt };
  Kind kind = Kind::Read;
  std::string path;
  std::string os_error;  // Read only: the operating system's error text

  [[nodiscard]] std::string message() const;
};

class XAuthTokenSource {
 public:
  explicit XAuthTokenSource(std::filesystem::path path) : path_(std::move(path)) {}
  // The agent's token file, /var/corvane/cvid-token.
  [[nodiscard]] static XAuthTokenSource default_source();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // The file's content with Unicode white space trimmed, when it is three
  // non-empty base64url segments ('=' allowed) joined by '.'.
  [[nodiscard]] std::expected<std::string, XAuthError> read() const;

 private:
  std::filesystem::path path_;
};

}  // namespace tarnwick::cloudscan
