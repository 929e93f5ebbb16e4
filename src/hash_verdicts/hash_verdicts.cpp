#include "hash_verdicts/hash_verdicts.hpp"

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::hash_verdicts {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::hash_verdicts";

// Variables the test driver sets in the environment of the programs it
// runs; their presence marks a development run, which must not share the
// system-wide store with production scanners.
constexpr std::array<std::string_view, 1> kDevRunMarkers = {"CTEST_INTERACTIVE_DEBUG_MODE"};

struct Slot {
  std::mutex mutex;
  std::optional<std::filesystem::path> store_path;
};

Slot& slot() {
  static Slot s;
  return s;
}

std::atomic<bool> g_recording{false};

std::optional<std::string> env_value(std::string_view name) {
  const char* v = std::getenv(std::string(name).c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

bool is_development_run() {
  for (std::string_view marker : kDevRunMarkers) {
    if (env_value(marker)) return true;
  }
  return false;
}

}  // namespace

void use_shared_store() {
  std::optional<std::filesystem::path> chosen;
  const auto env = env_value(kSeenPathEnv);
  const std::string_view trimmed = env ? utils::trim_unicode_whitespace(*env) : std::string_view();
  if (!trimmed.empty()) {
    chosen = std::filesystem::path(std::string(trimmed));
  } else if (is_development_run()) {
    TW_DEBUG("development run without {}: no shared hash-verdict store chosen", kSeenPathEnv);
  } else {
    chosen = std::filesystem::path(kDefaultSeenPath);
  }
  if (chosen) TW_DEBUG("hash-verdict store: {}", utils::debug_quote(chosen->native()));
  const std::lock_guard lock(slot().mutex);
  slot().store_path = std::move(chosen);
}

std::optional<std::filesystem::path> shared_store_path() {
  const std::lock_guard lock(slot().mutex);
  return slot().store_path;
}

bool recording() { return g_recording.load(std::memory_order_acquire); }

void close() {
  // No reporter is started yet, so there is no pending batch, sender thread
  // or summary; closing only turns recording off.
  g_recording.store(false, std::memory_order_release);
}

}  // namespace tarnwick::hash_verdicts
