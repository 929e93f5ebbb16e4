#pragma once
// What is done to a finished `ScanResult` before it leaves the process:
// admin-tool detections re-filed as extended suspicious and the plain-text
// summary printed (the reports are written by the entry,
// main/report_writing.hpp).
//
// Both run on the thread that owns the finished result, after every
// scanning thread has stopped; neither keeps state.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "scanner/result/result.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner {

// Unless `detect_admin_tools`, moves the detections of the PHP-malware,
// JS-malware, suspicious and cloud-hash lists whose names name an admin
// tool to the extended-suspicious list, their "-BLKH-SA-", "-BLKH-", "-INJ-"
// or "-SA-" infix rewritten to "-ESUS-". The moved detections of one list
// arrive in reverse order.
void sanitize_admin_tools_detections(ScanResult& result, bool detect_admin_tools);

// The "=== Scan Summary ===" block.
void print_summary(const ScanResult& result, std::FILE* out = stdout);

}  // namespace tarnwick::scanner
