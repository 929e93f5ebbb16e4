/*
 * Turns command-line, environment and file input into two credentials, reporting failure
 * differently for each. The server identity is optional: resolve_token tries its sources in order,
 * goes to the identity record when the chosen value is the placeholder, and logs every failure on
 * the way before returning none. The agent token is read separately, and its failures go back to
 * the caller as a typed error without logging. Both paths check file content for valid UTF-8
 * before they parse or trim it.
 */
#include "cloudscan/cloudscan.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/strict_json.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::cloudscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::cloudscan";

// Folds ASCII letters only, so the locale has no effect. The length test comes first and keeps the
// index inside kAutoToken: "aUtO" matches, while "AUTO " with a trailing space is taken as a
// literal identity.
bool is_auto(std::string_view value) {
  if (value.size() != kAutoToken.size()) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    if (upper != kAutoToken[i]) return false;
  }
  return true;
}

bool is_jwt_segment(std::string_view segment) {
  if (segment.empty()) return false;
  for (const char c : segment) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || c == '=';
    if (!ok) return false;
  }
  return true;
}

bool is_jwt(std::string_view text) {
  int segments = 0;
  while (true) {
    const auto dot = text.find('.');
    // Without a dot, find gives npos and substr takes the whole rest, so the last segment is
    // checked before the loop ends. "a.b." fails on its empty last segment; "a.b" passes each
    // check but counts 2 and is refused at the end.
    if (!is_jwt_segment(text.substr(0, dot))) return false;
    ++segments;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return segments == 3;
}

}  // namespace

std::optional<std::string> CloudScanConfig::resolve_token(
    const std::optional<std::string>& cli_value, const std::optional<std::string>& env_value,
    const std::filesystem::path& identity_record_path) {
  if (cli_value && !cli_value->empty()) {
    // The placeholder commits to the record: if that read gives none, the environment value is not
    // tried.
    if (is_auto(*cli_value)) {
      TW_DEBUG("CloudScan: --cloud-assist {} given; consulting the identity record", kAutoToken);
      return read_token_from_identity_record(identity_record_path);
    }
    TW_DEBUG("CloudScan: Using token from CLI argument");
    return cli_value;
  }
  if (env_value && utils::is_valid_utf8(*env_value) && !env_value->empty()) {
    if (is_auto(*env_value)) {
      TW_DEBUG("CloudScan: {}={} given; consulting the identity record", kCloudAssistEnv,
               kAutoToken);
      return read_token_from_identity_record(identity_record_path);
    }
    TW_DEBUG("CloudScan: Using token from CLOUD_ASSIST environment variable");
    return env_value;
  }
  TW_DEBUG("CloudScan: No token provided, cloud scanning disabled");
  return std::nullopt;
}

std::optional<std::string> CloudScanConfig::read_token_from_identity_record(
    const std::filesystem::path& path) {
  // Built before the stat call so that no other work comes between a failure and the read of
  // errno.
  const std::string shown = utils::debug_quote(path.native());
  struct stat st {};
  if (utils::sys::default_env().stat(path.c_str(), &st) != 0) {
    TW_WARN("CloudScan: identity record {} not found ({})", shown, utils::os_error_text(errno));
    return std::nullopt;
  }
  auto text = utils::read_file_bounded(path, identity::kIdentityRecordMaxBytes);
  if (!text) {
    TW_WARN("CloudScan: cannot read the identity record {}: {}", shown, text.error().message);
    return std::nullopt;
  }
  if (!utils::is_valid_utf8(*text)) {
    TW_WARN("CloudScan: cannot read the identity record {}: stream did not contain valid UTF-8",
            shown);
    return std::nullopt;
  }
  nlohmann::json record;
  try {
    record = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    // The parser's message can quote the input it stopped at, which here may hold part of the
    // identity, so it is filtered before logging.
    TW_WARN("CloudScan: the identity record {} is not JSON: {}", shown,
            utils::json_error_without_input(e.what()));
    return std::nullopt;
  }
  if (record.is_object()) {
    const auto it = record.find("id");
    // The order of tests matters: get_ref throws on a non-string, and this code is outside the try
    // block. A numeric id such as 42 is therefore treated as absent.
    if (it != record.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
      std::string id = it->get<std::string>();
      TW_INFO("CloudScan: Using token from identity record ({} bytes)", id.size());
      return id;
    }
  }
  TW_WARN("CloudScan: no \"id\" found in the identity record {}", shown);
  return std::nullopt;
}

std::string XAuthError::message() const {
  switch (kind) {
    case Kind::Read: return "cannot read " + path + ": " + os_error;
    case Kind::Empty: return path + " is empty";
    case Kind::NotJwt: return path + " does not contain a JWT (want 3 base64url segments)";
  }
  return path;
}

XAuthTokenSource XAuthTokenSource::default_source() {
  return XAuthTokenSource(std::filesystem::path(kXAuthTokenPath));
}

std::expected<std::string, XAuthError> XAuthTokenSource::read() const {
  const std::string shown = path_.string();
  auto text = utils::read_file_bounded(path_, kXAuthTokenMaxBytes);
  if (!text) {
    return std::unexpected(XAuthError{XAuthError::Kind::Read, shown, text.error().message});
  }
  if (!utils::is_valid_utf8(*text)) {
    // Reported as Kind::Read, with this fixed text in place of an operating system error.
    return std::unexpected(
        XAuthError{XAuthError::Kind::Read, shown, "stream did not contain valid UTF-8"});
  }
  // A view into text, copied only on return. Trimming must precede the form check, since a
  // trailing newline would fail the last segment.
  const std::string_view trimmed = utils::trim_unicode_whitespace(*text);
  if (trimmed.empty()) return std::unexpected(XAuthError{XAuthError::Kind::Empty, shown, {}});
  if (!is_jwt(trimmed)) return std::unexpected(XAuthError{XAuthError::Kind::NotJwt, shown, {}});
  return std::string(trimmed);
}

}  // namespace tarnwick::cloudscan
