#pragma once
// The state-timing trace: a diagnostic, on only when TARNWICK_STATE_TRACE is
// exactly "1". The entry reads both variables once at start-up and hands
// them in (`configure`); until then the trace is off.
//
// A run is divided into named states; each is timed, together with the
// files scanned while it is open and their sub-state durations. Opening and
// ending a state prints one "[STATE]" line on standard error; ending one
// writes "state_<name>_files.txt" into the output directory
// (TARNWICK_STATE_OUTPUT, default /var/lib/tarnwick/state_trace); the final
// summary goes to "state_summary.json", "state_summary.txt" and standard
// error.
//
// The free functions are what the scanner calls: when the trace is off they
// only read the switch and return. When on, one process-wide tracker,
// created on first use, sits behind one mutex held for each whole call; a
// call that throws while holding it leaves the trace switched off for the
// rest of the process. No failure reaches the callers.
//
// The tracker keeps one current state and one current file for the whole
// process: with several scanning threads, a file opened on one thread ends
// the file open on another.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::state_tracker {

// The trace's settings, as the entry read them.
struct TraceSettings {
  bool enabled = false;               // TARNWICK_STATE_TRACE is exactly "1"
  std::optional<std::string> output;  // TARNWICK_STATE_OUTPUT, when valid UTF-8
};
// The settings from the two variables' values (unset: nullopt).
[[nodiscard]] TraceSettings trace_settings_from(const std::optional<std::string>& trace,
                                                const std::optional<std::string>& output);
// Installs the settings for the process; a tracker already created keeps
// its output directory.
void configure(TraceSettings settings);
// Whether the trace is on.
[[nodiscard]] bool enabled();

void start_state(std::string_view name);
void end_state();
void finalize();
// The current file (ends the one open before).
void start_file(std::string_view path);
void end_file();
// Adds a named sub-state duration to the current file.
void record_substate(std::string_view name, double seconds);

using SubStates = std::map<std::string, double, std::less<>>;

struct FileTiming {
  std::string path;
  double duration = 0.0;
  SubStates substates;
};

struct StateTiming {
  std::string name;
  std::vector<FileTiming> files;
  double duration = 0.0;
  double start_offset = 0.0;
  double end_offset = 0.0;
  size_t files_count = 0;
};

class StateTracker {
 public:
  using Clock = std::chrono::steady_clock;
  // Where standard-error lines go.
  using ErrSink = std::function<bool(std::string_view text)>;
  static bool write_stderr(std::string_view text);

  // `configured` is the output path asked for (none: the default path).
  // An empty, symlinked or non-directory path is rejected, and the trace
  // then runs on standard error only.
  explicit StateTracker(std::optional<std::string> configured, ErrSink err = write_stderr);

  void start_state(std::string_view name);
  void end_state();
  void start_file(std::string_view path);
  void end_file();
  void record_substate(std::string_view name, double seconds);
  void finalize();

  [[nodiscard]] const std::optional<std::filesystem::path>& output_dir() const { return output_; }
  [[nodiscard]] const std::map<std::string, StateTiming, std::less<>>& finished() const {
    return finished_;
  }

 private:
  [[nodiscard]] double since_creation() const;
  void write_state_file(const StateTiming& timing) const;
  [[nodiscard]] std::string summary_text(const std::vector<const StateTiming*>& ordered) const;

  ErrSink err_;
  std::optional<std::filesystem::path> output_;
  Clock::time_point created_;
  std::optional<std::string> state_;
  std::optional<Clock::time_point> state_start_;
  std::optional<std::string> file_;
  std::optional<Clock::time_point> file_start_;
  SubStates substates_;
  std::vector<FileTiming> files_;
  std::map<std::string, StateTiming, std::less<>> finished_;
  double total_ = 0.0;
};

}  // namespace tarnwick::state_tracker
