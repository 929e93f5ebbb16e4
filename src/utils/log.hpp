#pragma once
// The process-wide logger.
//
// One line per event on standard error:
//   2026-12-21T16:15:32.123456Z  INFO tarnwick::scanner: message
// (UTC timestamp with six fractional digits, level right-aligned in five
// characters, the target = module path of the emitting code, a colon, the
// message). With colours on, timestamp and target are dimmed and the level is
// coloured. The filter comes from the filter text the entry read from
// TARNWICK_LOG, when it was set and is valid: a level name, or comma-separated `target=level` items with an optional bare
// default level; the longest matching target prefix wins. Before `init` the
// logger drops everything, as no logger is installed yet.
//
// Each source file names its target once:
//   namespace { constexpr std::string_view kLogTarget = "tarnwick::scanner"; }
// and logs with TW_INFO("scanned {} files", n).
//
// Thread-safe: every event is formatted first and written as one line.
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::utils::log {

enum class Level : uint8_t { Off = 0, Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

// Installs the logger: the filter from `filter_text` (TARNWICK_LOG's value,
// read by the entry) when it is given and valid, else `default_directive`
// for all targets.
void init(std::string_view default_directive, bool colours,
          const std::optional<std::string>& filter_text = std::nullopt);
// Whether an event at `level` for `target` passes the filter.
bool enabled(Level level, std::string_view target);
// Writes one event (no filtering; callers check `enabled` first).
void emit(Level level, std::string_view target, std::string_view message);

// The five-character level column: "TRACE", "DEBUG", " INFO", " WARN", "ERROR".
std::string_view level_column(Level level);
std::optional<Level> parse_level(std::string_view name);
// Formats one line (without colours unless asked), newline included.
std::string format_line(Level level, std::string_view target, std::string_view message,
                        bool colours);

// Parsed filter directives; exposed for tests.
struct Filter {
  Level default_level = Level::Info;
  std::vector<std::pair<std::string, Level>> targets;  // target prefix -> level
  [[nodiscard]] Level level_for(std::string_view target) const;
};
std::optional<Filter> parse_filter(std::string_view directives);

// Test seam: while alive, every event (at any level) goes to `sink` as a
// formatted line without colours instead of standard error. Captures may
// overlap (a whole-run audit and a test's own): each live one gets every
// line.
class CaptureForTests {
 public:
  explicit CaptureForTests(std::function<void(std::string_view line)> sink);
  ~CaptureForTests();
  CaptureForTests(const CaptureForTests&) = delete;
  CaptureForTests& operator=(const CaptureForTests&) = delete;
};

}  // namespace tarnwick::utils::log

#define TW_LOG_AT(level, target, ...)                                              \
  do {                                                                             \
    if (::tarnwick::utils::log::enabled(level, target)) {                          \
      ::tarnwick::utils::log::emit(level, target, ::fmt::format(__VA_ARGS__));     \
    }                                                                              \
  } while (0)

#define TW_ERROR(...) TW_LOG_AT(::tarnwick::utils::log::Level::Error, kLogTarget, __VA_ARGS__)
#define TW_WARN(...) TW_LOG_AT(::tarnwick::utils::log::Level::Warn, kLogTarget, __VA_ARGS__)
#define TW_INFO(...) TW_LOG_AT(::tarnwick::utils::log::Level::Info, kLogTarget, __VA_ARGS__)
#define TW_DEBUG(...) TW_LOG_AT(::tarnwick::utils::log::Level::Debug, kLogTarget, __VA_ARGS__)
#define TW_TRACE(...) TW_LOG_AT(::tarnwick::utils::log::Level::Trace, kLogTarget, __VA_ARGS__)
