#pragma once
// File-list scanning: an explicit list of files (a resident job's, an
// archive job's) through the same stages as a scan (file filter, cloud hash
// lookup, cloud-only service, local engines), in one pass on the calling
// thread, with an interrupt test before every file.
//
// In: the session, the paths in list order, the interrupt predicate, the
// cloud mode (0 local only; 1 filter, lookup, local; 2 as 1 plus the
// cloud-only service after a complete lookup answer), an optional size
// override for the local scan's per-file gates, and how a listed file is
// opened. Out: the job's own `ScanResult`; the only error returned is the
// engine set's "engines unavailable" failure, every other problem is a scan
// error of the result.
//
// Opening: with no opener a listed file is opened through the session's
// file gate, as a scan opens it. A caller that must open files another way
// (resident uploads open each file under the job owner's identity) hands in
// an opener; the scan then reads only the descriptor it returns and never
// re-opens the path. With an opener in cloud mode 0 each file is opened
// when the local scan reaches it; in modes 1 and 2 the lookup hashes the
// files first, so all of them are opened when the entries are made and each
// descriptor is held until its file is scanned or settled (the caller
// bounds its list).
// Whatever the opener, a listed path that is gone, not a regular file, or
// refused by the gate is a scan error of the result, never a silent skip.
//
// Thread-safety: one call per thread at a time; calls on several threads
// share the session's mutex-guarded cloud state.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scanner/finder/opened_file.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner {

class ScanSession;

// True when the scan should stop now.
using InterruptTest = std::function<bool()>;

// Opens one listed path; an error becomes that file's scan error.
using FileListOpener = std::function<utils::Result<finder::OpenedFile>(const std::string& path)>;

// Prepares the session's cloud-only state for one job (usage reset, a new
// scan id) and gives the job's cloud mode: 0 when `allow_cloud` is false,
// else 2 when the cloud-only service is enabled, else 1.
[[nodiscard]] uint8_t resident_pipeline_mode(ScanSession& session, bool allow_cloud);

[[nodiscard]] utils::Result<ScanResult> scan_files_with_interrupt_cloud_mode(
    ScanSession& session, const std::vector<std::string>& files, const InterruptTest& interrupt,
    uint8_t cloud_mode, std::optional<uint64_t> size_override,
    const FileListOpener* opener = nullptr);

}  // namespace tarnwick::scanner
