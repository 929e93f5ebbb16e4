/*
 * Turns log events into text lines and sends them either to standard error through spdlog or,
 * while a test capture is alive, to the captures instead. `init` builds the filter and publishes
 * it in one shared state; the logging macros then ask `enabled` first and call `emit` only when it
 * agrees. Logging threads take the state's lock shared, while `init` and the captures'
 * construction and destruction take it exclusively.
 */
#include "utils/log.hpp"
#include "utils/text.hpp"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "utils/sys/env.hpp"

namespace tarnwick::utils::log {
namespace {

// Everything here is read and written under `mutex`.
struct State {
  std::shared_mutex mutex;
  bool installed = false;
  bool colours = false;
  Filter filter;
  // Must be recomputed whenever `filter` changes, or `enabled` would reject events the new filter
  // lets through.
  Level max_level = Level::Off;  // quick reject before the target lookup
  std::shared_ptr<spdlog::logger> logger;
  // Test captures, innermost last; every one sees every event.
  std::vector<std::pair<const CaptureForTests*, std::function<void(std::string_view)>>> captures;
};

State& state() {
  static State* s = new State();  // never destroyed: threads may log at exit
  return *s;
}

std::string timestamp() {
  auto now = sys::default_env().system_now();
  // Seconds and fraction are both cut from this one microsecond count, so they cannot disagree at
  // a second's boundary.
  auto us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(us / 1'000'000);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", tm.tm_year + 1900, tm.tm_mon + 1,
                     tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, us % 1'000'000);
}

std::string_view level_colour(Level level) {
  switch (level) {
    case Level::Trace: return "\x1b[35m";
    case Level::Debug: return "\x1b[34m";
    case Level::Info: return "\x1b[32m";
    case Level::Warn: return "\x1b[33m";
    case Level::Error: return "\x1b[31m";
    default: return "";
  }
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The most verbose level the filter can grant to some target; `enabled` rejects anything above it
// without walking the targets.
Level max_of(const Filter& f) {
  Level m = f.default_level;
  for (const auto& [_, l] : f.targets) m = std::max(m, l);
  return m;
}

}  // namespace

std::string_view level_column(Level level) {
  switch (level) {
    case Level::Trace: return "TRACE";
    case Level::Debug: return "DEBUG";
    case Level::Info: return " INFO";
    case Level::Warn: return " WARN";
    case Level::Error: return "ERROR";
    default: return "  OFF";
  }
}

std::optional<Level> parse_level(std::string_view name) {
  const std::string lower = ascii_lower(name);
  if (lower == "off") return Level::Off;
  if (lower == "error") return Level::Error;
  if (lower == "warn" || lower == "warning") return Level::Warn;
  if (lower == "info") return Level::Info;
  if (lower == "debug") return Level::Debug;
  if (lower == "trace") return Level::Trace;
  return std::nullopt;
}

Level Filter::level_for(std::string_view target) const {
  size_t best = 0;
  Level level = default_level;
  bool found = false;
  for (const auto& [prefix, l] : targets) {
    // A prefix matches whole path segments only: "tarnwick::scan" covers "tarnwick::scan::walk"
    // but not "tarnwick::scanner".
    bool matches = target == prefix ||
                   (target.size() > prefix.size() && target.starts_with(prefix) &&
                    target.substr(prefix.size(), 2) == "::");
    // With "tarnwick" at Warn and "tarnwick::scanner" at Debug, "tarnwick::scanner::walk" gets
    // Debug in either order. The >= lets the later of two equal prefixes win.
    if (matches && (!found || prefix.size() >= best)) {
      best = prefix.size();
      level = l;
      found = true;
    }
  }
  return level;
}

// One bad item voids the whole text, and so does text with no items at all, which makes `init`
// fall back to its default directive. Empty items between commas are skipped.
std::optional<Filter> parse_filter(std::string_view directives) {
  Filter f;
  f.default_level = Level::Off;
  bool any = false;
  bool has_default = false;
  while (true) {
    size_t comma = directives.find(',');
    std::string_view item = trim(directives.substr(0, comma));
    if (!item.empty()) {
      size_t eq = item.find('=');
      if (eq == std::string_view::npos) {
        if (auto l = parse_level(item)) {
          // A later bare level replaces an earlier one.
          f.default_level = *l;
          has_default = true;
        } else {
          // A bare module path enables everything for it.
          if (item.find_first_of(" \t") != std::string_view::npos) return std::nullopt;
          f.targets.emplace_back(std::string(item), Level::Trace);
        }
      } else {
        std::string_view target = trim(item.substr(0, eq));
        auto l = parse_level(trim(item.substr(eq + 1)));
        if (target.empty() || !l) return std::nullopt;
        f.targets.emplace_back(std::string(target), *l);
      }
      any = true;
    }
    if (comma == std::string_view::npos) break;
    directives.remove_prefix(comma + 1);
  }
  if (!any) return std::nullopt;
  // Targets given without a bare level leave the rest at Error: "tarnwick::scanner=debug" still
  // shows errors from other modules, while "off,tarnwick::scanner=debug" silences them.
  if (!has_default) f.default_level = Level::Error;
  return f;
}

std::string format_line(Level level, std::string_view target, std::string_view message,
                        bool colours) {
  if (!colours) {
    return fmt::format("{} {} {}: {}\n", timestamp(), level_column(level), target, message);
  }
  return fmt::format("\x1b[2m{}\x1b[0m {}{}\x1b[0m \x1b[2m{}:\x1b[0m {}\n", timestamp(),
                     level_colour(level), level_column(level), target, message);
}

void init(std::string_view default_directive, bool colours,
          const std::optional<std::string>& filter_text) {
  Filter filter;
  // Parsing is done before the lock is taken, so logging threads wait only for the assignments.
  std::optional<Filter> parsed = filter_text ? parse_filter(*filter_text) : std::nullopt;
  if (parsed) {
    filter = *parsed;
  } else {
    filter.default_level = parse_level(default_directive).value_or(Level::Info);
  }
  State& s = state();
  std::unique_lock lock(s.mutex);
  // A repeated call replaces the filter and colours but keeps the first logger.
  if (!s.logger) {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    s.logger = std::make_shared<spdlog::logger>("tarnwick", sink);
    // The line already carries its timestamp, level and target, so spdlog prints the bare text.
    s.logger->set_pattern("%v", spdlog::pattern_time_type::utc);
    s.logger->set_level(spdlog::level::trace);
  }
  s.filter = filter;
  s.max_level = max_of(filter);
  s.colours = colours;
  s.installed = true;
}

bool enabled(Level level, std::string_view target) {
  if (level == Level::Off) return false;
  State& s = state();
  std::shared_lock lock(s.mutex);
  // A capture sees each level except Off, even before `init`, so the filter is not consulted.
  if (!s.captures.empty()) return true;
  if (!s.installed || level > s.max_level) return false;
  return level <= s.filter.level_for(target);
}

void emit(Level level, std::string_view target, std::string_view message) {
  State& s = state();
  // Held while the sinks run, so a capture's sink must not log or create or destroy a capture
  // itself. Since the lock is shared, several threads may call the same sink at once.
  std::shared_lock lock(s.mutex);
  if (!s.captures.empty()) {
    const std::string line = format_line(level, target, message, false);
    for (const auto& [owner, sink] : s.captures) sink(line);
    return;
  }
  if (!s.installed) return;
  std::string line = format_line(level, target, message, s.colours);
  line.pop_back();  // the sink adds the newline
  // The event's own level is already in the text, so one fixed spdlog level serves for all.
  // Passing the line as an argument keeps braces in a message from being read as format fields.
  s.logger->log(spdlog::level::info, "{}", line);
}

CaptureForTests::CaptureForTests(std::function<void(std::string_view)> sink) {
  State& s = state();
  std::unique_lock lock(s.mutex);
  s.captures.emplace_back(this, std::move(sink));
}

CaptureForTests::~CaptureForTests() {
  State& s = state();
  // Waits for running `emit` calls to finish, so the sink is no longer called once the destructor
  // returns.
  std::unique_lock lock(s.mutex);
  // Removal goes by address, so overlapping captures may end in any order.
  std::erase_if(s.captures, [this](const auto& c) { return c.first == this; });
}

}  // namespace tarnwick::utils::log
