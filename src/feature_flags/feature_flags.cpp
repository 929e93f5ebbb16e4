/*
 * Answers whether a named flag is on, and with which string parameters, from a JSON file that is
 * reloaded when its path or modification time changes. A lookup fetches the path, locks the cache,
 * refreshes it if needed and weighs the stored value against the caller's default. A file that is
 * missing, empty or unparseable gives an empty state, so lookups fall back to their defaults. Path
 * and cache have separate mutexes, and the path lock is released before the cache lock is taken,
 * so the two are never held together.
 */
#include "feature_flags/feature_flags.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"
#include "utils/sys.hpp"

namespace tarnwick::feature_flags {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::feature_flags";

using FileTime = std::pair<std::int64_t, std::int64_t>;  // seconds, nanoseconds

// The process-wide cache: the state of the last file read and the identity
// (path, modification time) it was read under.
struct Cache {
  std::optional<std::filesystem::path> path;  // none until the first read
  // None when the file could not be examined, which is itself a cached state.
  std::optional<FileTime> mtime;
  FlagState state;
};

std::mutex g_cache_mutex;
Cache g_cache;
// The flag file the entry installed; the default path until then.
std::mutex g_path_mutex;
std::optional<std::filesystem::path> g_path;

// Keeps the nanoseconds so that two writes within one second can be told apart where the file
// system records them.
std::optional<FileTime> modification_time(const std::filesystem::path& path) {
  struct stat st {};
  if (utils::sys::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileTime{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

std::vector<std::string> string_elements(const nlohmann::json& array) {
  std::vector<std::string> out;
  for (const auto& v : array) {
    if (v.is_string()) out.push_back(v.get<std::string>());
  }
  return out;
}

std::unordered_map<std::string, std::vector<std::string>> params_table(const nlohmann::json& root) {
  std::unordered_map<std::string, std::vector<std::string>> out;
  const auto it = root.find("params");
  if (it == root.end() || !it->is_object()) return out;
  for (const auto& [name, value] : it->items()) {
    if (!value.is_array()) continue;
    auto list = string_elements(value);
    // A list with no strings is left out; lookups then return empty parameters, just as for an
    // unknown name.
    if (!list.empty()) out.emplace(name, std::move(list));
  }
  return out;
}

std::map<std::string, nlohmann::json> flags_from_names(const nlohmann::json& array) {
  std::map<std::string, nlohmann::json> out;
  for (auto& name : string_elements(array)) out.insert_or_assign(std::move(name), true);
  return out;
}

// Accepts three shapes: an array of names, an object whose "flags" is such an array, or an object
// whose own keys are the flags, as in {"a": true, "b": "off"}. Listed names are simply on. Only
// the object shapes can carry parameters.
FlagState state_from_root(const nlohmann::json& root) {
  FlagState state;
  if (root.is_array()) {
    state.flags = flags_from_names(root);
    return state;
  }
  if (!root.is_object()) return state;
  const auto flags = root.find("flags");
  if (flags != root.end() && flags->is_array()) {
    state.flags = flags_from_names(*flags);
  } else {
    // Values are stored as found and interpreted at lookup, because the default differs from call
    // to call.
    for (const auto& [name, value] : root.items()) state.flags.insert_or_assign(name, value);
  }
  state.params = params_table(root);
  return state;
}

using utils::ascii_lower;

bool interpret_string(const std::string& s, bool default_value) {
  const std::string v = ascii_lower(s);
  if (v == "1" || v == "on" || v == "yes" || v == "true") return true;
  // An empty string counts as off, while an unknown word such as "maybe" leaves the default in
  // force.
  if (v.empty() || v == "0" || v == "no" || v == "off" || v == "false") return false;
  return default_value;
}

// Brings the cache up to date for `path`; the caller holds the mutex.
const FlagState& refresh_locked(const std::filesystem::path& path) {
  // The time is taken before the file is read. If the file changes in between, the new contents
  // are stored under the old time and the next lookup reloads them; the reverse order could keep
  // old contents under the new time.
  const auto mtime = modification_time(path);
  // Two absent times compare equal, so a missing file is not read again until it appears or the
  // path changes.
  if (!g_cache.path || *g_cache.path != path || g_cache.mtime != mtime) {
    g_cache = Cache{path, mtime, load_state(path)};
  }
  // Refers into the cache, so it may be used only while the caller still holds the mutex.
  return g_cache.state;
}

}  // namespace

std::filesystem::path flags_path_from(const std::optional<std::string>& value) {
  // An absent value, invalid UTF-8 or nothing but whitespace all lead to the default path.
  if (value && utils::is_valid_utf8(*value)) {
    const std::string_view trimmed = utils::trim_unicode_whitespace(*value);
    if (!trimmed.empty()) return std::filesystem::path(std::string(trimmed));
  }
  return std::filesystem::path(kDefaultFlagsPath);
}

std::filesystem::path flags_path() {
  const std::lock_guard lock(g_path_mutex);
  return g_path ? *g_path : std::filesystem::path(kDefaultFlagsPath);
}

void set_flags_path(std::filesystem::path path) {
  const std::lock_guard lock(g_path_mutex);
  // The cache needs no reset here: the next lookup sees that the path differs and reloads.
  g_path = std::move(path);
}

bool is_enabled(std::string_view name, bool default_value) {
  return read_flag_from(flags_path(), name, default_value);
}

FlagWithParams flag_with_params(std::string_view name, bool default_value) {
  return read_flag_with_params_from(flags_path(), name, default_value);
}

bool read_flag_from(const std::filesystem::path& path, std::string_view name, bool default_value) {
  const std::lock_guard lock(g_cache_mutex);
  const FlagState& state = refresh_locked(path);
  const auto it = state.flags.find(std::string(name));
  // Interpreted under the lock, since the pointer leads into the cached state.
  return interpret(it == state.flags.end() ? nullptr : &it->second, default_value);
}

FlagWithParams read_flag_with_params_from(const std::filesystem::path& path, std::string_view name,
                                          bool default_value) {
  const std::lock_guard lock(g_cache_mutex);
  const FlagState& state = refresh_locked(path);
  const std::string key(name);
  const auto flag = state.flags.find(key);
  FlagWithParams out;
  out.enabled = interpret(flag == state.flags.end() ? nullptr : &flag->second, default_value);
  // Copied, so the result stays valid after the lock is released. Parameters are returned even
  // when the flag is off.
  if (const auto p = state.params.find(key); p != state.params.end()) out.params = p->second;
  return out;
}

FlagState load_state(const std::filesystem::path& path) {
  const auto bytes = utils::read_file_bounded(path, kFlagsFileMaxBytes);
  // No content gives the empty state without a warning; only content that fails to parse is
  // logged.
  if (!bytes || bytes->empty()) return {};
  try {
    return state_from_root(nlohmann::json::parse(*bytes));
  } catch (const nlohmann::json::exception& e) {
    TW_WARN("feature flags file {} is unparseable ({}); all flags fall back to defaults",
            utils::debug_quote(path.native()), e.what());
    return {};
  }
}

bool interpret(const nlohmann::json* value, bool default_value) {
  if (value == nullptr) return default_value;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_number_float()) return value->get<double>() != 0.0;
  // Floats were handled above, so this covers integers: 0 is off, and any other number, negative
  // ones included, is on.
  if (value->is_number()) return *value != 0;
  if (value->is_string())
    return interpret_string(value->get_ref<const std::string&>(), default_value);
  // JSON null, arrays and objects have no on or off reading and leave the default.
  return default_value;
}

}  // namespace tarnwick::feature_flags
