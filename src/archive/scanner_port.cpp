// The archive scanner's port over the real scanner core.
#include <string_view>

#include "archive/archive.hpp"
#include "scanner/engines/engines.hpp"
#include "scanner/file_list_scan.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/scanner.hpp"

namespace tarnwick::archive {

namespace {

// Adapts the scanner core to the port through which the ZIP scan opens job files, scans entry
// bytes and hands over files that are not archives. It caches nothing: each call goes to the core
// through the shared pointer, which keeps the core alive as long as the port.
class CorePort final : public ScannerPort {
 public:
  explicit CorePort(std::shared_ptr<scanner::Scanner> scanner) : scanner_(std::move(scanner)) {}

  std::string db_version() const override { return scanner_->db_version(); }
  uint64_t max_scan_size() const override { return scanner_->config().max_size; }
  utils::Result<scanner::finder::OpenedFile> open_file(const std::string& path) const override {
    // No inode is noted for a job file: the gate takes what stands at the
    // path now, within its rules.
    struct stat unknown {};
    auto opened =
        scanner_->session().file_gate().open(scanner::finder::FileEntry::from_stat(path, unknown));
    // The gate's error wraps the general one; only the inner error is passed on, to fit the port's
    // result type.
    if (!opened) return std::unexpected(std::move(opened).error().error);
    return std::move(*opened);
  }
  // Const although it may change the core's ignore list, since constness stops at the pointer. The
  // job scan calls it once, before its first file.
  void reload_ignore_hashes() const override {
    scanner_->session().content_scanner().ignore_hashes().maybe_reload();
  }
  scanner::FileScanResult scan_content(std::string_view content, std::string_view path,
                                       std::string_view extension) const override {
    return scanner_->scan_content(content, path, extension);
  }
  utils::Result<scanner::ScanResult> scan_files_with_interrupt_cloud_mode(
      const std::vector<std::string>& files, const std::function<bool()>& interrupt,
      uint8_t cloud_mode, std::optional<uint64_t> content_cap,
      const scanner::FileListOpener* opener) const override {
    // With an opener given, the ZIP scan passes a single path here and an opener that yields its
    // already open descriptor only once.
    return scanner::scan_files_with_interrupt_cloud_mode(scanner_->session(), files, interrupt,
                                                         cloud_mode, content_cap, opener);
  }

 private:
  std::shared_ptr<scanner::Scanner> scanner_;
};

}  // namespace

std::shared_ptr<const ScannerPort> scanner_port(std::shared_ptr<scanner::Scanner> scanner) {
  return std::make_shared<CorePort>(std::move(scanner));
}

// Tells an engine failure, which ends the whole job, from an error that concerns one file.
bool is_engines_unavailable(const utils::Error& error) {
  static const std::string prefix = scanner::engines::engines_unavailable_text("");
  // Every message of the chain is tested, so context added around the engine error does not hide
  // it.
  for (const auto& m : error.chain()) {
    if (std::string_view(m).starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace tarnwick::archive
