#pragma once
// Detached mode: a scan run under a scan id, with a work directory holding a
// pid file, both reports and a done marker, and a completion notice to the
// agent's sensor socket.
//
// Detached mode is not part of this build yet. `DetachedMode::create`
// therefore refuses with a clear error, so a one-shot run given `--detached`
// ends with the failure status instead of running without the work
// directory and done marker its caller waits for. The other members are the
// points where the one-shot run hands over to detached mode.
#include <filesystem>
#include <optional>
#include <string>

#include "utils/error.hpp"

namespace tarnwick::scanner::detached {

class DetachedMode {
 public:
  // `base_dir` none: the default base directory; `sensor_socket` none: the
  // agent's default socket. The report paths given are kept, missing ones
  // are placed in the work directory.
  [[nodiscard]] static utils::Result<DetachedMode> create(
      const std::string& /*scan_id*/, const std::optional<std::string>& /*base_dir*/,
      const std::optional<std::filesystem::path>& /*sensor_socket*/,
      const std::optional<std::filesystem::path>& /*json_report*/,
      const std::optional<std::filesystem::path>& /*csv_report*/) {
    return utils::fail("detached mode is not available in this build");
  }

  [[nodiscard]] const std::filesystem::path& json_report_path() const { return json_report_; }
  [[nodiscard]] const std::filesystem::path& csv_report_path() const { return csv_report_; }
  // Crash handlers that create the done marker (SIGSEGV, SIGBUS, SIGABRT).
  [[nodiscard]] utils::Status install_crash_handlers() { return {}; }
  // Done marker and completion notice.
  [[nodiscard]] utils::Status complete() { return {}; }

 private:
  DetachedMode() = default;
  std::filesystem::path json_report_;
  std::filesystem::path csv_report_;
};

}  // namespace tarnwick::scanner::detached
