#pragma once
// The extensions that decision statistics keep apart: 1,578 lower-case file
// extensions and, last, the empty text (files without an extension). Any
// other extension is counted as "unknown", so the number of rows stays
// bounded whatever names a hostile tree holds.
//
// The table is generated (scripts/gen_known_exts.py); `known_exts()` builds the hash
// set once, on first use, and is read-only and thread-safe afterwards.
#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_set>

namespace tarnwick::scanner::decision_stats_exts {

inline constexpr size_t kHardcodedExtCount = 1579;
extern const std::array<std::string_view, kHardcodedExtCount> kHardcodedExts;

// Exact, case-sensitive set of kHardcodedExts.
const std::unordered_set<std::string_view>& known_exts();

}  // namespace tarnwick::scanner::decision_stats_exts
