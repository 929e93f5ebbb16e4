/*
 * Times named states and the files handled inside them, and reports the results as log lines, one
 * file per state and a closing summary. The free functions all go through one helper that checks
 * the switch, takes the lock and builds the shared tracker when needed. Records move upwards as
 * things end: sub-states into their file, files into their state, states into the finished map.
 * Ending a state therefore ends its open file first, and finalizing ends the open state first.
 */
#include "state_tracker/state_tracker.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>

#include "utils/debug_form.hpp"
#include "utils/poison.hpp"
#include "utils/sys/env.hpp"
#include "utils/sys/fs.hpp"

namespace tarnwick::state_tracker {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultOutput = "/var/lib/tarnwick/state_trace";

utils::sys::Env& env() { return utils::sys::default_env(); }
StateTracker::Clock::time_point now() { return env().steady_now(); }

// Gives zero instead of a negative duration when `to` is not after `from`.
double seconds_between(StateTracker::Clock::time_point from, StateTracker::Clock::time_point to) {
  if (to <= from) return 0.0;
  return std::chrono::duration<double>(to - from).count();
}

// A file of the output directory: truncated or created, never through a
// symlink.
class OutFile {
 public:
  explicit OutFile(const fs::path& path)
      : fd_(env().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                       0666)) {}
  ~OutFile() {
    if (fd_ >= 0) env().close(fd_);
  }
  // The destructor closes the descriptor, so a copy would close it twice.
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  [[nodiscard]] bool ok() const { return fd_ >= 0; }
  bool write(std::string_view bytes) const {
    return utils::sys::write_full(env(), fd_, bytes) == 0;
  }

 private:
  int fd_;
};

// Builds one compact line, so that it fits as the last field of a row. The map keeps names sorted:
// b=2 and a=1.5 come out as {"a":1.5,"b":2.0}.
std::string substates_json(const SubStates& subs) {
  std::string out = "{";
  bool first = true;
  for (const auto& [name, seconds] : subs) {
    if (!first) out += ',';
    first = false;
    out += nlohmann::json(name).dump();
    out += ':';
    out += nlohmann::json(seconds).dump();  // shortest round-trip form; null when not finite
  }
  out += '}';
  return out;
}

std::optional<fs::path> resolve_output(const std::optional<std::string>& configured,
                                       const StateTracker::ErrSink& err) {
  // The default replaces only an unset path. A path that is set but empty stays empty and is
  // rejected on the next line.
  const std::string path = configured.value_or(kDefaultOutput);
  if (path.empty()) return std::nullopt;
  struct stat st{};
  // lstat looks at the path itself; stat would follow a symlink, and the S_ISLNK test below could
  // never match. When lstat fails, the path is taken as absent and the directories are made.
  if (env().lstat(path.c_str(), &st) != 0) {
    if (utils::sys::make_directories(env(), path, 0777) != 0) return std::nullopt;
    return fs::path(path);
  }
  if (S_ISLNK(st.st_mode)) {
    err(fmt::format("[STATE] refusing to use symlinked output path: {}\n", path));
    return std::nullopt;
  }
  if (!S_ISDIR(st.st_mode)) {
    err(fmt::format("[STATE] output path exists and is not a directory: {}\n", path));
    return std::nullopt;
  }
  return fs::path(path);
}

// The process-wide tracker, its settings and its lock.
struct Global {
  utils::PoisonMutex mutex;
  std::optional<StateTracker> tracker;
  std::atomic<bool> enabled{false};
  std::optional<std::string> output;  // under the mutex
};

// Built on first use, and the language serialises that initialisation, so callers on several
// threads need no set-up step.
Global& global() {
  static Global g;
  return g;
}

// Runs one step on the shared tracker with the lock held throughout, including any file writes the
// step makes. The tracker is built by the first call that gets this far with the trace on, so that
// moment, not program start, is the zero of every offset.
template <class F>
void with_tracker(F&& step) {
  // Tested before locking, so that calls made while the trace is off do not contend for the mutex.
  if (!enabled()) return;
  Global& g = global();
  std::lock_guard lock(g.mutex);
  if (g.mutex.poisoned()) return;
  if (!g.tracker) g.tracker.emplace(g.output);
  step(*g.tracker);
}

}  // namespace

TraceSettings trace_settings_from(const std::optional<std::string>& trace,
                                  const std::optional<std::string>& output) {
  TraceSettings s;
  s.enabled = trace && *trace == "1";
  // An invalid value is dropped here, which leaves the output unset and makes the tracker use the
  // default path.
  if (output && utils::is_valid_utf8(*output)) s.output = *output;
  return s;
}

void configure(TraceSettings settings) {
  Global& g = global();
  {
    std::lock_guard lock(g.mutex);
    g.output = std::move(settings.output);
  }
  // Set after the output path. The release store pairs with the acquire load in `enabled`, so a
  // call that sees the trace switched on here also finds the path installed.
  g.enabled.store(settings.enabled, std::memory_order_release);
}

bool enabled() { return global().enabled.load(std::memory_order_acquire); }

void start_state(std::string_view name) {
  with_tracker([&](StateTracker& t) { t.start_state(name); });
}
void end_state() {
  with_tracker([](StateTracker& t) { t.end_state(); });
}
void finalize() {
  with_tracker([](StateTracker& t) { t.finalize(); });
}
void start_file(std::string_view path) {
  with_tracker([&](StateTracker& t) { t.start_file(path); });
}
void end_file() {
  with_tracker([](StateTracker& t) { t.end_file(); });
}
void record_substate(std::string_view name, double seconds) {
  with_tracker([&](StateTracker& t) { t.record_substate(name, seconds); });
}

// Succeeds only if the whole text was taken and the flush worked. The tracker ignores the result,
// so a line that cannot be printed does not stop the timing.
bool StateTracker::write_stderr(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stderr) == text.size() && std::fflush(stderr) == 0;
}

// Members are initialised in declaration order, and `resolve_output` reports through `err_`, so
// `err_` must stay declared before `output_`.
StateTracker::StateTracker(std::optional<std::string> configured, ErrSink err)
    : err_(std::move(err)), output_(resolve_output(configured, err_)), created_(now()) {}

double StateTracker::since_creation() const { return seconds_between(created_, now()); }

void StateTracker::start_state(std::string_view name) {
  end_state();
  err_(fmt::format("[STATE] {:.3f}s: Starting '{}'\n", since_creation(), name));
  state_ = std::string(name);
  state_start_ = now();
  // Drops files that ended while no state was open, so they are not counted here. A file still
  // open at this point is kept and joins this state when it ends.
  files_.clear();
}

void StateTracker::end_state() {
  // Both fields are emptied before anything else, so a second call, or one with no state open,
  // returns without effect.
  std::optional<std::string> name = std::exchange(state_, std::nullopt);
  std::optional<Clock::time_point> start = std::exchange(state_start_, std::nullopt);
  if (!name || !start) return;
  // Must run before the files are counted, or the file still open would be missing from this
  // state.
  end_file();
  StateTiming timing;
  timing.name = std::move(*name);
  timing.duration = seconds_between(*start, now());
  timing.end_offset = since_creation();
  // Worked back from the end: a state ending at 5.0 s after 2.0 s gets a start offset of 3.0.
  timing.start_offset = timing.end_offset - timing.duration;
  timing.files_count = files_.size();
  err_(fmt::format("[STATE] {:.3f}s: Ended '{}' (duration: {:.3f}s, files: {})\n",
                   timing.end_offset, timing.name, timing.duration, timing.files_count));
  // Emptying `files_` must follow the count above, which would otherwise be zero.
  timing.files = std::exchange(files_, {});
  write_state_file(timing);
  // A state run again under the same name replaces its earlier record, so the summary shows the
  // latest run only.
  finished_.insert_or_assign(timing.name, std::move(timing));
}

void StateTracker::write_state_file(const StateTiming& timing) const {
  if (!output_) return;
  std::string file_name = timing.name;
  // A slash would be read as a directory separator: "scan/mem" is written to
  // state_scan_mem_files.txt, while the header line inside keeps the name as given.
  std::replace(file_name.begin(), file_name.end(), '/', '_');
  const OutFile out(*output_ / fmt::format("state_{}_files.txt", file_name));
  if (!out.ok()) return;
  out.write(fmt::format("# State: {}\n# Duration: {:.3f}s\n# Files: {}\n\n", timing.name,
                        timing.duration, timing.files_count));
  for (const FileTiming& f : timing.files) {
    // The path is escaped so that a row stays one line of three fields.
    out.write(fmt::format("{:.6f}\t{}\t{}\n", f.duration, utils::escape_for_log(f.path),
                          substates_json(f.substates)));
  }
}

void StateTracker::start_file(std::string_view path) {
  end_file();
  file_ = std::string(path);
  file_start_ = now();
  // Discards sub-states recorded while no file was open, so they are not credited to this one.
  substates_.clear();
}

void StateTracker::end_file() {
  std::optional<std::string> path = std::exchange(file_, std::nullopt);
  std::optional<Clock::time_point> start = std::exchange(file_start_, std::nullopt);
  if (!path || !start) return;
  // The row is added even with no state open; the next `start_state` then clears it. Taking
  // `substates_` by exchange leaves it empty for the next file.
  files_.push_back(
      FileTiming{std::move(*path), seconds_between(*start, now()), std::exchange(substates_, {})});
}

void StateTracker::record_substate(std::string_view name, double seconds) {
  // A repeated name overwrites and does not add up: 0.2 followed by 0.3 leaves 0.3.
  substates_.insert_or_assign(std::string(name), seconds);
}

// Divides by `total_`, so `finalize` has to set that first. The total counts from the tracker's
// creation, so time spent outside any state belongs to no row: a 2 s state in an 8 s run shows
// 25.0%.
std::string StateTracker::summary_text(const std::vector<const StateTiming*>& ordered) const {
  std::string out = "=== TARNWICK STATE TIMING SUMMARY ===\n";
  out += fmt::format("Total duration: {:.3f}s\n\n", total_);
  out += fmt::format("{:<30} {:>10} {:>8} {:>10}\n", "State", "Duration", "Percent", "Files");
  out += std::string(60, '-') + "\n";
  for (const StateTiming* s : ordered) {
    const double pct = s->duration / total_ * 100.0;
    out += fmt::format("{:<30} {:>10.3f}s {:>7.1f}% {:>10}\n", s->name, s->duration, pct,
                       s->files_count);
  }
  return out;
}

void StateTracker::finalize() {
  end_state();
  total_ = since_creation();
  std::vector<const StateTiming*> ordered;
  // The pointers refer to entries of `finished_`, which must not change until the summary is
  // written.
  for (const auto& [name, timing] : finished_) ordered.push_back(&timing);
  // The map iterates by name, so this puts states in order of start; the stable sort leaves equal
  // starts in name order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const StateTiming* a, const StateTiming* b) {
    return a->start_offset < b->start_offset;
  });
  const std::string text = summary_text(ordered);
  if (output_) {
    // The ordered variant keeps insertion order; plain json would sort the states by name again.
    nlohmann::ordered_json states = nlohmann::ordered_json::object();
    for (const StateTiming* s : ordered) {
      nlohmann::ordered_json row;
      row["duration"] = s->duration;
      row["percentage"] = s->duration / total_ * 100.0;
      row["files_count"] = s->files_count;
      row["start_offset"] = s->start_offset;
      row["end_offset"] = s->end_offset;
      states[s->name] = std::move(row);
    }
    nlohmann::ordered_json summary;
    summary["total_duration"] = total_;
    summary["states"] = std::move(states);
    if (const OutFile json(*output_ / "state_summary.json"); json.ok()) json.write(summary.dump(2));
    if (const OutFile txt(*output_ / "state_summary.txt"); txt.ok()) txt.write(text);
  }
  err_("\n");
  err_(text);
  err_("\n");
  if (output_) {
    err_(fmt::format("State trace written to: {}\n", output_->native()));
  } else {
    err_("State trace not written to disk (output path rejected).\n");
  }
}

}  // namespace tarnwick::state_tracker
