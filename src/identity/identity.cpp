#include "identity/identity.hpp"

#include <cerrno>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick::identity {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::identity";

std::string quoted(const std::filesystem::path& path) { return utils::debug_quote(path.native()); }

// Reads the file as UTF-8 text; logs and gives none on failure.
std::optional<std::string> read_text(const std::filesystem::path& path) {
  auto bytes = utils::read_file_bounded(path, kIdentityRecordMaxBytes);
  if (!bytes) {
    if (bytes.error().err == ENOENT) {
      TW_DEBUG("No identity record found at {}", quoted(path));
    } else {
      TW_WARN("Failed to read identity record {}: {}", quoted(path), bytes.error().message);
    }
    return std::nullopt;
  }
  if (!utils::is_valid_utf8(*bytes)) {
    TW_WARN("Failed to read identity record {}: stream did not contain valid UTF-8", quoted(path));
    return std::nullopt;
  }
  return std::move(*bytes);
}

// Parses one JSON value. A leading byte-order mark is not JSON text, so it
// is refused here rather than skipped as the JSON library would.
std::optional<nlohmann::json> parse_json(const std::filesystem::path& path, std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    TW_WARN("Failed to parse identity record {}: expected value at line 1 column 1", quoted(path));
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    TW_WARN("Failed to parse identity record {}: {}", quoted(path), e.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<IdentityRecord> IdentityRecord::load_from(const std::filesystem::path& path) {
  auto text = read_text(path);
  if (!text) return std::nullopt;
  auto value = parse_json(path, *text);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    TW_WARN("Identity record {} is not a JSON object", quoted(path));
    return std::nullopt;
  }
  return IdentityRecord(std::move(*value));
}

const nlohmann::json* IdentityRecord::find(std::string_view name) const {
  const auto it = object_.find(name);
  return it == object_.end() ? nullptr : &*it;
}

}  // namespace tarnwick::identity
