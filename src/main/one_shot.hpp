#pragma once
// Pieces of the one-shot run that tests reach directly (private to the
// entry).
#include <cstdint>

#include "scanner/result/result.hpp"

namespace tarnwick::entry {

// Stack of the "scanner" thread: the content pipeline and the interpreter's
// second pass run there and need room for their bounded depth.
inline constexpr size_t kScannerThreadStackBytes = 8ull << 20;

// The exit status of a finished run, first rule that holds: report writing
// failed 3; the scan failed 3; a PHP-malware, JS-malware or cloud-hash
// detection 2; a suspicious detection 1; otherwise 0.
[[nodiscard]] uint8_t exit_status_for(const scanner::ScanResult& result, bool scan_failed,
                                      bool reports_failed);

}  // namespace tarnwick::entry
