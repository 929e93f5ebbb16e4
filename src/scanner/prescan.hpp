#pragma once
// The local scan's door for one discovered file (private to the scanner
// core): the prescan gates, the bounded read, and the whole road of a file
// (prescan, then the content stage).
//
// Contract. In: the session's read-only `FileStageContext`, the discovered
// `FileEntry`, and the file's `FileContext` (which receives decision rows,
// timings and errors). Out: a `PrescanOutcome` (skipped, detections made
// from hashes alone, failed, or the bytes for the content stage), or for
// `scan_discovered_file` the file's detections. The file is opened once,
// through the gate, at the first step that needs its bytes; every later
// read uses that `OpenedFile` with pread.
//
// Thread-safety: every function here runs on any scanning thread at once;
// each call's state is its own, the read buffer kept between files is the
// calling thread's.
//
// Bounds: the read cap (--size, or the mu-plugins and upload-job caps);
// the ELF test reads 18 bytes; oversize files are hashed by streaming,
// never held in memory; a thread keeps at most kKeptReadBufferBytes of read
// buffer between files.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "scanner/content_scanner.hpp"
#include "scanner/detection.hpp"
#include "scanner/file_context.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/scan_session.hpp"
#include "utils/digest.hpp"
#include "utils/error.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::scanner {

// Name of the heuristic detection of an ELF executable, whether it was
// scanned (prescan) or too big to scan (discovery).
inline constexpr std::string_view kHeuristicElfName = "SMW-HEUR-ELF";

// A detection reported from a file's hashes alone (ELF heuristics, the
// oversize mu-plugin rule): no signature, offset or length.
[[nodiscard]] Detection heuristic_detection(std::string report_path, std::string_view name,
                                            const utils::DualDigest& digest, int64_t mtime,
                                            int64_t ctime, DetectionCategory category);

// Result of the bounded read of a discovered file.
struct BoundedRead {
  std::string bytes;  // at most the cap
  bool complete = false;
  uint64_t actual_size = 0;
};

// Each scanning thread reuses the buffer of its last file read for the next
// one while the buffer holds at most this much; a larger one is released once
// its file is scanned, so a thread keeps no more than this between files.
inline constexpr size_t kKeptReadBufferBytes = 1'048'576;
// Hands a file's read buffer back to the calling thread for its next read
// (released instead when over kKeptReadBufferBytes); what the thread keeps,
// in bytes of capacity.
void give_back_read_buffer(std::string&& bytes);
size_t kept_read_buffer_capacity();

// Outcome of the prescan gates of one file.
struct PrescanSkip {
  bool smart_skipped = false;
};
struct PrescanDetections {
  std::vector<Detection> detections;
};
struct PrescanFailed {
  utils::Error error;
};
struct PrescanContent {
  std::string bytes;
  std::string extension;  // lower case; empty when none or not UTF-8
  uint64_t actual_size = 0;
  bool esus_only = false;
};
using PrescanOutcome = std::variant<PrescanSkip, PrescanDetections, PrescanFailed, PrescanContent>;

// The prescan gates of one file.
[[nodiscard]] PrescanOutcome prescan_file(const FileStageContext& stage,
                                          const finder::FileEntry& entry, FileContext& context);
// Prescan gates, then the content stage: no list (skipped), the list, or
// the file's failure.
[[nodiscard]] FileScanResult scan_discovered_file(const FileStageContext& stage,
                                                  const finder::FileEntry& entry,
                                                  FileContext& context);
// `scan_discovered_file` with an internal fault (an escaped exception)
// turned into a failed file; what the scan pool and the scanning thread
// call.
[[nodiscard]] FileScanResult scan_discovered_file_guarded(const FileStageContext& stage,
                                                          const finder::FileEntry& entry,
                                                          FileContext& context);

// The bounded read of an opened file through `env`: at most `cap` bytes,
// and whether the file held no more.
[[nodiscard]] utils::Result<BoundedRead> read_bounded(utils::sys::Env& env, const OpenedFile& file,
                                                      const finder::FileEntry& entry, uint64_t cap);
// The same after opening `entry` through `gate` (and reading through the
// gate's environment).
[[nodiscard]] utils::Result<BoundedRead> read_file_entry_bounded(const FileGate& gate,
                                                                 const finder::FileEntry& entry,
                                                                 uint64_t cap);

}  // namespace tarnwick::scanner
