#include "cloudscan/cloudscan.hpp"

#include <cstdlib>

#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::cloudscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::cloudscan";

bool equals_ignore_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The given value, else CLOUD_ASSIST; none when neither is usable.
std::optional<std::string> given_token(const std::optional<std::string>& cloud_assist) {
  if (cloud_assist && !cloud_assist->empty()) {
    TW_DEBUG("CloudScan: server identity given with --cloud-assist");
    return cloud_assist;
  }
  const char* env = std::getenv(std::string(kCloudAssistEnv).c_str());
  if (env != nullptr && *env != '\0' && utils::is_valid_utf8(env)) {
    TW_DEBUG("CloudScan: server identity taken from {}", kCloudAssistEnv);
    return std::string(env);
  }
  TW_DEBUG("CloudScan: no server identity given");
  return std::nullopt;
}

std::optional<std::string> id_from_record(const std::filesystem::path& path) {
  const auto record = identity::IdentityRecord::load_from(path);
  const nlohmann::json* id = record ? record->find("id") : nullptr;
  if (id == nullptr || !id->is_string() || id->get_ref<const std::string&>().empty()) {
    TW_WARN("CloudScan: {} requested but the identity record {} has no usable \"id\"", kAutoToken,
            utils::debug_quote(path.native()));
    return std::nullopt;
  }
  std::string token = id->get<std::string>();
  TW_INFO("CloudScan: server identity read from the identity record ({} bytes)", token.size());
  return token;
}

}  // namespace

std::optional<std::string> CloudScanConfig::resolve_token(
    const std::optional<std::string>& cloud_assist,
    const std::filesystem::path& identity_record_path) {
  auto token = given_token(cloud_assist);
  if (!token) return std::nullopt;
  if (equals_ignore_ascii_case(*token, kAutoToken)) {
    TW_DEBUG("CloudScan: {} given; reading the identity record", kAutoToken);
    return id_from_record(identity_record_path);
  }
  return token;
}

}  // namespace tarnwick::cloudscan
