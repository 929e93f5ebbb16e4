#pragma once
// The state-timing trace: named phases of a scan and per-file sub-state
// durations, written as a summary when the trace is on.
//
// The trace itself is not built yet. These calls are the points where the
// scanner reports its states; each does nothing for now, so callers can
// report states unconditionally. They never fail and take no lock.
#include <string_view>

namespace tarnwick::state_tracker {

inline void start_state(std::string_view /*name*/) {}
inline void end_state() {}
inline void finalize() {}
// The calling thread's current file (when the trace is on).
inline void start_file(std::string_view /*path*/) {}
inline void end_file() {}
// Adds a named sub-state duration to the calling thread's current file.
inline void record_substate(std::string_view /*name*/, double /*seconds*/) {}

}  // namespace tarnwick::state_tracker
