// The archive scanner's port over the real scanner core.
#include <string_view>

#include "archive/archive.hpp"
#include "scanner/engines/engines.hpp"
#include "scanner/scanner.hpp"

namespace tarnwick::archive {

namespace {

class CorePort final : public ScannerPort {
 public:
  explicit CorePort(std::shared_ptr<const scanner::Scanner> scanner)
      : scanner_(std::move(scanner)) {}

  std::string db_version() const override { return scanner_->db_version(); }
  uint64_t max_scan_size() const override { return scanner_->config().max_size; }
  void reload_ignore_hashes() const override {
    scanner_->session().content_scanner().ignore_hashes().maybe_reload();
  }
  scanner::FileScanResult scan_content(std::string_view content, std::string_view path,
                                       std::string_view extension) const override {
    return scanner_->scan_content(content, path, extension);
  }
  utils::Result<scanner::ScanResult> scan_files_with_interrupt_cloud_mode(
      const std::vector<std::string>&, const std::function<bool()>&, uint8_t,
      std::optional<uint64_t>) const override {
    // The core's file-list scan arrives with resident mode; until then a
    // non-archive file of a job is a scan error of its own, never a silent
    // success.
    return utils::fail("the scanner core's file-list scan is not available in this build");
  }

 private:
  std::shared_ptr<const scanner::Scanner> scanner_;
};

}  // namespace

std::shared_ptr<const ScannerPort> scanner_port(std::shared_ptr<const scanner::Scanner> scanner) {
  return std::make_shared<CorePort>(std::move(scanner));
}

bool is_engines_unavailable(const utils::Error& error) {
  static const std::string prefix = scanner::engines::engines_unavailable_text("");
  for (const auto& m : error.chain()) {
    if (std::string_view(m).starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace tarnwick::archive
