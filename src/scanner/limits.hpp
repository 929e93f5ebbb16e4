#pragma once
// Bounds of the scanner core that more than one module reads: the command
// line checks options against them and the scan pool enforces them.
#include <cstddef>

namespace tarnwick::scanner {

// Most scan threads one scan may run (--jobs and the scan pool alike): far
// above any machine the scanner runs on, and this many 8 MiB stacks is
// already 8 GiB of address space.
inline constexpr std::size_t kMaxScanThreads = 1024;

}  // namespace tarnwick::scanner
