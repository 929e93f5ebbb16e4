#pragma once
// Hash-verdict reporting: the scanner tells the host product's cloud which
// file hashes it let pass and why ("pcre:no_match", "smart_scan:is_die"...),
// in batches, and never the same hash under the same label twice a day
// across every scanner process of the server.
//
// Who owns what:
//   - the program entry picks the shared daily store once (`use_shared_store`)
//     and calls `close` on every way out;
//   - the scanner core calls `init` when it builds a scanner that has a
//     server identity, `refresh_gate_from` as each scan starts, and
//     `begin_file` / `record` per file;
//   - one process-wide `Reporter` (reporter.hpp) holds the pending batch, the
//     daily filter (day_filter.hpp) and the sending end of a channel of two
//     batches; the thread "hash-verdicts" (`Sender`) posts them.
//
// Reporting is best-effort: any failure costs verdicts, never a scan. Only
// `close` blocks, and for a bounded time: batches reaching the sender after
// the close's abandon window are discarded, and each post begun during close
// is cut to what is left of the window, so an exit waits at most the window
// plus the post already under way.
//
// Bounds: batches of `kBatchHashes`; `kChannelSlots` batches waiting (more
// are dropped, never blocking a scan thread); each post `kPostBound` for the
// connect and in total; answer bodies read to `kMaxAnswerBytes`.
//
// Security: the endpoint is accepted only as https, or http to a loopback
// address (the token travels with every post); anything else is one warning
// and no reporting. The agent token never reaches a log line.
//
// Thread-safety: every function here may be called from any thread; scan
// threads call `begin_file`, `reports` and `record` in parallel. The per-file
// hash cache is per thread.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "hash_verdicts/reporter.hpp"

namespace tarnwick::hash_verdicts {

inline constexpr std::string_view kDefaultSeenPath = "/run/tarnwick/hash-verdicts-seen-v1-26.bin";
inline constexpr std::string_view kSeenPathEnv = "HASH_VERDICTS_SEEN_PATH";
inline constexpr std::string_view kApiUrlEnv = "HASH_VERDICTS_API_URL";
inline constexpr std::string_view kTokenPathEnv = "HASH_VERDICTS_TOKEN_PATH";
// Variables the test driver sets in the environment of the programs it
// runs; their presence marks a development run, which must not share the
// system-wide store with production scanners.
inline constexpr std::array<std::string_view, 1> kDevRunMarkers = {"CTEST_INTERACTIVE_DEBUG_MODE"};
inline constexpr std::string_view kDefaultEndpoint = "https://api.corvane.net/api/hashes/report";
inline constexpr std::string_view kDefaultTokenPath = "/var/corvane/cvid-token";
inline constexpr std::string_view kEnabledFlag = "hash_verdicts_enabled";
inline constexpr std::string_view kAllLabelsFlag = "hash_verdicts_all_labels";

struct Config {
  std::string endpoint;
  std::filesystem::path token_path;
  std::chrono::seconds timeout = kPostBound;

  // The endpoint and token path of the settings recorded by
  // `use_shared_store` (HASH_VERDICTS_API_URL / HASH_VERDICTS_TOKEN_PATH when
  // set and not empty), else the defaults; timeout 30 s.
  [[nodiscard]] static Config default_config();
};

// The reporter's settings, read from the environment by the entry.
struct Settings {
  std::optional<std::string> api_url;     // HASH_VERDICTS_API_URL
  std::optional<std::string> token_path;  // HASH_VERDICTS_TOKEN_PATH
  std::optional<std::string> seen_path;   // HASH_VERDICTS_SEEN_PATH
  // A run under the test driver (CTEST_INTERACTIVE_DEBUG_MODE is set).
  bool development_run = false;
};

// On while reporting is on: the latest evaluation of the feature flag with
// a reporter armed.
extern std::atomic<bool> ENABLED;

// Records `settings` for the process and the shared store's path:
// HASH_VERDICTS_SEEN_PATH (trimmed) when set and not blank, else the default
// path; in a development run (under the test driver) without the variable,
// none (every filter is private).
void use_shared_store(const Settings& settings);
[[nodiscard]] std::optional<std::filesystem::path> shared_store_path();

// Stores `config` as the pending one, then `refresh_gate_from(flags_path())`.
void init(Config config);
// Re-reads the reporting flags from `flags_path`, arms the reporter when
// needed (once per process) and returns whether reporting is enabled.
bool refresh_gate_from(const std::filesystem::path& flags_path);
// The reporter; none before arming and after `close`.
[[nodiscard]] std::shared_ptr<Reporter> current();
// Whether a verdict under engine:reason would be recorded now.
[[nodiscard]] bool reports(std::string_view engine, std::string_view reason);
// Forgets the calling thread's cached content hash (before each file).
void begin_file();

// Where a verdict's digest comes from.
struct Content {
  std::string_view bytes;  // the file's whole content
};
struct OpenFile {
  int fd = -1;           // borrowed; read with pread from offset 0, never moved
  uint64_t limit = 0;    // a file holding more bytes than this is not recorded
};
struct HexDigest {
  std::string_view hex;  // the lowercase hex SHA-256 the scan already made
};
using Source = std::variant<Content, OpenFile, HexDigest>;

// One verdict for the current file under engine ":" reason. The file is
// hashed at most once per `begin_file` however many verdicts it gets.
void record(std::string_view engine, std::string_view reason, const Source& source);

// Final flush and shutdown: posts what is pending, joins the sender within
// the abandon window and logs the closing totals. Safe without a reporter.
void close();

// Process-wide state back to unconfigured, for tests that arm and close
// more than once in one process. Never called by the program.
void reset_for_tests();

}  // namespace tarnwick::hash_verdicts
