// File-list scanning over the session's stages.
#include "scanner/file_list_scan.hpp"

#include "scanner/scan_session.hpp"

namespace tarnwick::scanner {

uint8_t resident_pipeline_mode(ScanSession&, bool) { return 0; }

utils::Result<ScanResult> scan_files_with_interrupt_cloud_mode(ScanSession&,
                                                               const std::vector<std::string>&,
                                                               const InterruptTest&, uint8_t,
                                                               std::optional<uint64_t>,
                                                               const FileListOpener*) {
  // Never a silent success: until the operation exists every list fails.
  return utils::fail("the file-list scan is not available in this build");
}

}  // namespace tarnwick::scanner
