#pragma once
// ZIP archive scanning: a job's files scanned like the scanner core's
// file-list scan, with ZIP archives opened and their entries scanned as
// content under the virtual paths "zip://{archive}#{entry}" (or
// "zip://{archive}#entry[{index}]" for an entry that cannot be opened).
//
// What it is for: resident jobs with `--scan-archive` (`ZipArchiveScanner`),
// over our own ZIP reader (zip_reader.hpp) and Deflate64 inflater
// (inflate64.hpp).
//
// Ownership: the archive scanner shares the scanner through `ScannerPort`, a
// narrow interface (the services it needs and nothing else), so tests can
// put a fake in its place; `scanner_port` adapts the real `Scanner`.
//
// Opening: each job file is opened once, through the caller's opener when
// one is given (resident uploads open under the job owner's identity), else
// through the port (the scanner's file gate: below the scan roots, no link
// on the way unless links are followed, a regular file). The signature test,
// the ZIP reader and the core's scan of a file that is not an archive all
// read that one descriptor; no job path is opened again.
//
// Thread-safety: a call runs on one thread; the port must be safe to call
// from it. The cloud-only funnel's quiet flag it sets is per thread.
//
// Bounds: archives above `max_archive_size` are not opened; at most
// `max_files` file entries and `max_folders` + 1 directory entries are
// looked at per archive (entries that cannot be opened count as files);
// an entry is never inflated beyond its cap + 1 bytes, whatever its header
// says, and one declared larger than the cap is still read that far and
// scanned when its data ends within the cap; one entry's content is held at
// a time. Entries left out for a limit or their size give the archive one
// scan error with their number and the reason.
// The reader's own bounds are in zip_reader.hpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/inflate64.hpp"
#include "archive/zip_reader.hpp"
#include "scanner/content_scanner.hpp"
#include "scanner/file_list_scan.hpp"
#include "scanner/finder/opened_file.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner {
class Scanner;
}

namespace tarnwick::archive {

// What the archive scanner uses of the scanner core.
class ScannerPort {
 public:
  virtual ~ScannerPort() = default;
  // The signature database version every result carries.
  [[nodiscard]] virtual std::string db_version() const = 0;
  // The configured maximum scan size (`--size`): the entry size limit.
  [[nodiscard]] virtual uint64_t max_scan_size() const = 0;
  // Opens a job file as the scanner's file gate opens it.
  [[nodiscard]] virtual utils::Result<scanner::finder::OpenedFile> open_file(
      const std::string& path) const = 0;
  // Re-reads the SHA-256 ignore list when its file changed.
  virtual void reload_ignore_hashes() const = 0;
  // Scans a buffer under a virtual path.
  [[nodiscard]] virtual scanner::FileScanResult scan_content(std::string_view content,
                                                             std::string_view path,
                                                             std::string_view extension) const = 0;
  // The core's file-list scan of `files`, each opened by `opener` when
  // given (file_list_scan.hpp).
  [[nodiscard]] virtual utils::Result<scanner::ScanResult> scan_files_with_interrupt_cloud_mode(
      const std::vector<std::string>& files, const std::function<bool()>& interrupt,
      uint8_t cloud_mode, std::optional<uint64_t> content_cap,
      const scanner::FileListOpener* opener) const = 0;
};

// The port over a real scanner, which it shares. The file-list scan changes
// the scanner's cloud state (cloud-only usage, cached clients), so the port
// holds it mutable; a port is used by one thread at a time.
[[nodiscard]] std::shared_ptr<const ScannerPort> scanner_port(
    std::shared_ptr<scanner::Scanner> scanner);

// Whether an error is the scanner core's "engines unavailable" error, which
// ends a job scan instead of becoming one file's scan error.
[[nodiscard]] bool is_engines_unavailable(const utils::Error& error);

// The three archive limits of the command line.
struct ArchiveLimits {
  uint64_t max_archive_size = 20ull << 20;  // "20M"
  uint64_t max_files = 100;
  uint64_t max_folders = 1000;
  // `size_text` through the shared size parser; a text that does not parse
  // gives the default, silently.
  [[nodiscard]] static ArchiveLimits from_options(std::string_view size_text, uint64_t max_files,
                                                  uint64_t max_folders);
};

class ZipArchiveScanner {
 public:
  ZipArchiveScanner(std::shared_ptr<const ScannerPort> scanner, const ArchiveLimits& limits)
      : scanner_(std::move(scanner)),
        max_archive_size_(limits.max_archive_size),
        max_files_(limits.max_files),
        max_folders_(limits.max_folders) {}

  // Whether the file starts with the local-header signature "PK\3\4";
  // a file shorter than 4 bytes is not an archive; an open failure is an
  // error.
  [[nodiscard]] static utils::Result<bool> is_archive(const std::string& path);

  // Scans one archive, opened through the port: its result, nothing (not
  // an archive, or too large), or an error (the file cannot be opened, or
  // the reader rejects it).
  [[nodiscard]] utils::Result<std::optional<scanner::ScanResult>> scan_with_content_cap(
      const std::string& path, std::optional<uint64_t> content_cap) const;

  // A job's files: archives scanned here, other files by the scanner core.
  // Each file is opened once, by `opener` when given, else through the
  // port; a file that cannot be opened is a scan error. Only the core's
  // "engines unavailable" error fails the call.
  [[nodiscard]] utils::Result<scanner::ScanResult> scan_files_with_interrupt_cloud_mode(
      const std::vector<std::string>& files, const std::function<bool()>& interrupt,
      uint8_t cloud_mode, std::optional<uint64_t> content_cap,
      const scanner::FileListOpener* opener = nullptr) const;

 // A file opened once for the signature test and the reader.
  struct OpenedFile {
    utils::UniqueFd fd;
    uint64_t size = 0;
  };

 private:
  utils::Result<std::optional<scanner::ScanResult>> scan_opened(
      OpenedFile file, const std::string& path, std::optional<uint64_t> content_cap) const;
  void scan_entries(const ZipReader& reader, const std::string& path,
                    std::optional<uint64_t> content_cap, scanner::ScanResult& result) const;

  std::shared_ptr<const ScannerPort> scanner_;
  uint64_t max_archive_size_;
  uint64_t max_files_;
  uint64_t max_folders_;
};

}  // namespace tarnwick::archive
