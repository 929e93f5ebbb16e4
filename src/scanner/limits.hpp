#pragma once
// Bounds of the scanner core that more than one module reads: the command
// line checks options against them and the scan pool enforces them.
#include <cstddef>

namespace tarnwick::scanner {

// Most scan threads one scan may run (--jobs and the scan pool alike): far
// above any machine the scanner runs on, and this many 8 MiB stacks is
// already 8 GiB of address space.
inline constexpr std::size_t kMaxScanThreads = 1024;

// Directory descriptors the file gate keeps for opening files by one name:
// enough for the directories of a batch of a hosting tree (a batch of
// 5,000 files spans a few hundred), far below the 1,024 descriptors a
// process is commonly allowed.
inline constexpr std::size_t kMaxGateDirectories = 256;

}  // namespace tarnwick::scanner
