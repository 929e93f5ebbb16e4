#pragma once
// What is done to a finished `ScanResult` before it leaves the process:
// admin-tool detections re-filed as extended suspicious and the plain-text
// summary printed (the reports are written by the entry,
// main/report_writing.hpp); and the detection the scan makes of a
// known-vulnerable component (a pure function).
//
// Both run on the thread that owns the finished result, after every
// scanning thread has stopped; neither keeps state.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scanner/result/result.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner {

// Unless `detect_admin_tools`, moves the detections of the PHP-malware,
// JS-malware, suspicious and cloud-hash lists whose names name an admin
// tool to the extended-suspicious list, their "-BLKH-SA-", "-BLKH-", "-INJ-"
// or "-SA-" infix rewritten to "-ESUS-". The moved detections of one list
// arrive in reverse order.
void sanitize_admin_tools_detections(ScanResult& result, bool detect_admin_tools);

// The extended-suspicious detection of a file the cloud hash lookup knows
// as a vulnerable component: named "VULN-ESUS-" followed by `tags` joined
// with ",", both digests of `content`, its length as the size, ids and
// offsets 0.
[[nodiscard]] Detection make_vuln_esus_detection(std::string path,
                                                 const std::vector<std::string>& tags,
                                                 std::string_view content, int64_t mtime,
                                                 int64_t ctime);

// The "=== Scan Summary ===" block.
void print_summary(const ScanResult& result, std::FILE* out = stdout);

}  // namespace tarnwick::scanner
