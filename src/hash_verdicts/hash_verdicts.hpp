#pragma once
// Hash-verdict reporting: one process-wide reporter that records per-file
// verdicts and sends them in batches, deduplicated across processes through
// a shared daily store.
//
// What stands so far is the process-level frame: the entry picks the shared
// store's path once at start (`use_shared_store`) and closes reporting once
// on the way out (`close`). No reporter is started yet, so nothing is
// recorded or sent; `close` just turns recording off. Both calls are
// thread-safe (one mutex guards the process-wide slot) and never fail.
#include <filesystem>
#include <optional>
#include <string_view>

namespace tarnwick::hash_verdicts {

inline constexpr std::string_view kDefaultSeenPath = "/run/tarnwick/hash-verdicts-seen-v1-26.bin";
inline constexpr std::string_view kSeenPathEnv = "HASH_VERDICTS_SEEN_PATH";

// Records the shared deduplication store's path in the process-wide slot:
// HASH_VERDICTS_SEEN_PATH (trimmed) when set and not blank, else the
// default path. In a development run (under the test driver) without the
// variable it records nothing and logs a debug line. Opens nothing.
void use_shared_store();

// The path recorded by `use_shared_store`, if any.
[[nodiscard]] std::optional<std::filesystem::path> shared_store_path();

// Whether verdicts are being recorded; false before a reporter starts and
// after `close`.
[[nodiscard]] bool recording();

// Turns recording off at the end of the process; flushes and joins the
// reporter when one was started. Safe to call when none was.
void close();

}  // namespace tarnwick::hash_verdicts
