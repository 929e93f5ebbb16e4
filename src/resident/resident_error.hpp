#pragma once
// The error of every fallible resident operation, and the operating-system
// error it may carry.
//
// `ResidentError` is a closed set of kinds in a fixed order (the order is
// the kind's identity); each kind carries what its text needs and prints
// one fixed text. `OsError` is an errno with an optional text of its own,
// for the failures whose text says more than the errno does ("... is a
// symlink, refusing to proceed"). Both are plain values.
#include <cstdint>
#include <filesystem>
#include <string>

#include "utils/error.hpp"

namespace tarnwick::resident {

class OsError {
 public:
  OsError() = default;
  // The error of errno value `code`, shown as "<strerror text> (os error N)".
  static OsError from_errno(int code);
  // An error of kind `code` whose text is `text` alone.
  static OsError custom(int code, std::string text);

  [[nodiscard]] int code() const { return code_; }
  [[nodiscard]] std::string text() const;
  bool operator==(const OsError&) const = default;

 private:
  int code_ = 0;
  std::string text_;  // empty: the errno's own text
};

class ResidentError {
 public:
  enum class Kind : uint8_t {
    Initialization = 0,
    CreateDirectory = 1,
    ParseJob = 2,
    SendSignal = 3,
    WriteReport = 4,
    ConnectSocket = 5,
    Inotify = 6,
    ScanFailure = 7,
    Systemd = 8,
  };

  static ResidentError initialization(std::string message);
  static ResidentError create_directory(std::filesystem::path path, OsError error);
  static ResidentError parse_job(std::filesystem::path path, std::string message);
  static ResidentError send_signal(uint32_t pid, std::string error);
  static ResidentError write_report(std::filesystem::path path, OsError error);
  static ResidentError connect_socket(std::filesystem::path path, OsError error);
  static ResidentError inotify(std::string message);
  static ResidentError scan_failure(std::string message);
  static ResidentError systemd(std::string message);

  [[nodiscard]] Kind kind() const { return kind_; }
  // The path of the path-carrying kinds; empty for the others.
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // The message of the message-carrying kinds, the error text of the others.
  [[nodiscard]] const std::string& detail() const { return detail_; }
  // The operating-system error of the kinds that carry one.
  [[nodiscard]] const OsError& os_error() const { return os_error_; }
  [[nodiscard]] uint32_t pid() const { return pid_; }

  // The kind's text, for example "Failed to parse job file /x: Empty file".
  [[nodiscard]] std::string message() const;
  [[nodiscard]] utils::Error to_error() const { return utils::Error(message()); }
  bool operator==(const ResidentError&) const = default;

 private:
  ResidentError(Kind kind, std::filesystem::path path, std::string detail, OsError os_error,
                uint32_t pid)
      : kind_(kind),
        path_(std::move(path)),
        detail_(std::move(detail)),
        os_error_(std::move(os_error)),
        pid_(pid) {}

  Kind kind_;
  std::filesystem::path path_;
  std::string detail_;
  OsError os_error_;
  uint32_t pid_ = 0;
};

}  // namespace tarnwick::resident
