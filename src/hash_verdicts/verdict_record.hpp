#pragma once
// Per-file verdict recording of the hash-verdict reporter.
//
// The reporter is not started yet (see hash_verdicts.hpp), so these calls
// are where the scanner hands its verdicts over and each does nothing for
// now: `enabled` and `reports` are false and `record` drops the verdict.
// They never fail.
#include <string_view>

#include "hash_verdicts/hash_verdicts.hpp"

namespace tarnwick::hash_verdicts {

// Whether hash-verdict reporting is on.
inline bool enabled() { return false; }
// Arms the reporter with its default settings; nothing to arm yet.
inline void init_default() {}
// Forgets the content hash cached for the calling thread's previous file.
inline void begin_file() {}
// Whether a verdict under engine:reason would be recorded.
inline bool reports(std::string_view /*engine*/, std::string_view /*reason*/) { return false; }
// Records one verdict for the current file, hashing `content`.
inline void record(std::string_view /*engine*/, std::string_view /*reason*/,
                   std::string_view /*content*/) {}

}  // namespace tarnwick::hash_verdicts
