#pragma once
// One bounded read of a small system file (/proc, /sys), as the memory
// figures take them: a single read call, never a loop, so a file that
// changes while it is read is seen as one snapshot of its head.
#include <cstddef>
#include <optional>
#include <string>

#include "utils/sys/env.hpp"

namespace tarnwick::resident {

// The bytes of one read of at most `max_bytes` from the start of the file
// at `path`; none when it cannot be opened or read.
[[nodiscard]] std::optional<std::string> read_once(utils::sys::Env& env, const char* path,
                                                   size_t max_bytes);

}  // namespace tarnwick::resident
