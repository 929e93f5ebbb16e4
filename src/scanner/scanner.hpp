#pragma once
// The scanner core's front: one `Scanner` per one-shot scan or resident
// process, a thin facade over the scan session for the entry (main), the
// resident daemon and the archive scanner.
//
// What it is for: `Scanner::create` builds the scan session
// (scan_session.hpp) from a `ScanConfig`; `scan` runs a whole scan;
// `scan_file` scans one discovered file (prescan gates, then the content
// stage, the file opened once through the session's file gate);
// `scan_content` scans a buffer through the content stage, which gives at
// most one detection per file.
//
// Ownership: the scanner owns its session. Thread-safety: after
// construction the const members may run on every thread at once (the
// scan pool shares the session); `scan` runs on one thread at a time.
//
// Bounds: `scan_content` refuses buffers over `--cloudscan-size`; the
// stages keep the bounds their own headers name (content_scanner.hpp,
// family_match/, prescan.hpp).
//
// The stages never include this header: they take the session's read-only
// context and the file they are given.
#include <memory>
#include <string>
#include <string_view>

#include "scanner/config/config.hpp"
#include "scanner/content_scanner.hpp"
#include "scanner/file_context.hpp"
#include "scanner/file_list_scan.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/prescan.hpp"
#include "scanner/result/result.hpp"
#include "scanner/scan_session.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner {

class Scanner {
 public:
  [[nodiscard]] static utils::Result<std::unique_ptr<Scanner>> create(config::ScanConfig config);
  // As `create`, then an empty preloaded engine set, no whitelist and an
  // empty ignore list: a scanner that only records content views.
  [[nodiscard]] static utils::Result<std::unique_ptr<Scanner>> create_for_content_views(
      config::ScanConfig config);

  [[nodiscard]] ScanSession& session() { return *session_; }
  [[nodiscard]] const ScanSession& session() const { return *session_; }
  [[nodiscard]] const config::ScanConfig& config() const { return session_->config(); }
  [[nodiscard]] std::string db_version() const { return session_->db_version(); }

  // The scan's result, or the engine set's load failure, the scan list's or
  // the scan pool's failure when one ended it.
  [[nodiscard]] utils::Result<ScanResult> scan();

  // One discovered file: what its road observes goes to `context`; the
  // forms without one drop it.
  [[nodiscard]] FileScanResult scan_file(const finder::FileEntry& entry,
                                         FileContext& context) const;
  [[nodiscard]] FileScanResult scan_file(const finder::FileEntry& entry) const;
  [[nodiscard]] PrescanOutcome prescan_file(const finder::FileEntry& entry,
                                            FileContext& context) const;
  [[nodiscard]] PrescanOutcome prescan_file(const finder::FileEntry& entry) const;

  // A resident job: prepares the cloud-only state and gives the job's cloud
  // mode, then scans an explicit list (file_list_scan.hpp).
  [[nodiscard]] uint8_t resident_pipeline_mode(bool allow_cloud) {
    return scanner::resident_pipeline_mode(*session_, allow_cloud);
  }
  [[nodiscard]] utils::Result<ScanResult> scan_files_with_interrupt_cloud_mode(
      const std::vector<std::string>& files, const InterruptTest& interrupt, uint8_t cloud_mode,
      std::optional<uint64_t> size_override, const FileListOpener* opener = nullptr) {
    return scanner::scan_files_with_interrupt_cloud_mode(*session_, files, interrupt, cloud_mode,
                                                         size_override, opener);
  }

  // A buffer with no file behind it: empty or over `--cloudscan-size` gives
  // no list.
  [[nodiscard]] FileScanResult scan_content(std::string_view content, std::string_view path,
                                            std::string_view extension) const;
  [[nodiscard]] FileScanResult scan_content(std::string_view content, std::string_view path,
                                            std::string_view extension,
                                            FileContext& context) const;

 private:
  explicit Scanner(std::unique_ptr<ScanSession> session) : session_(std::move(session)) {}
  std::unique_ptr<ScanSession> session_;
};

}  // namespace tarnwick::scanner
