/*
 * Builds error values through named factories and turns them into text. The constructor is
 * private, so each factory decides which fields its kind fills and leaves the others empty or 0.
 * Where an OsError is given, its text is copied into detail_ at construction, so message() works
 * from the kind, path, pid and detail alone.
 */
#include "resident/resident_error.hpp"

#include <fmt/format.h>

#include "utils/file_io.hpp"

namespace tarnwick::resident {

OsError OsError::from_errno(int code) {
  OsError e;
  e.code_ = code;
  return e;
}

OsError OsError::custom(int code, std::string text) {
  OsError e;
  e.code_ = code;
  e.text_ = std::move(text);
  return e;
}

// The errno's text is looked up on each call, not stored, so two errors made by from_errno with
// the same code compare equal.
std::string OsError::text() const { return text_.empty() ? utils::os_error_text(code_) : text_; }

ResidentError ResidentError::initialization(std::string message) {
  return {Kind::Initialization, {}, std::move(message), {}, 0};
}
ResidentError ResidentError::create_directory(std::filesystem::path path, OsError error) {
  // Taken while `error` is still whole: the return moves it into the record, and a custom text
  // would be gone from it afterwards.
  std::string text = error.text();
  return {Kind::CreateDirectory, std::move(path), std::move(text), std::move(error), 0};
}
ResidentError ResidentError::parse_job(std::filesystem::path path, std::string message) {
  return {Kind::ParseJob, std::move(path), std::move(message), {}, 0};
}
ResidentError ResidentError::send_signal(uint32_t pid, std::string error) {
  // The cause arrives here as text, so os_error() of this kind keeps code 0 and only detail()
  // tells what failed.
  return {Kind::SendSignal, {}, std::move(error), {}, pid};
}
ResidentError ResidentError::write_report(std::filesystem::path path, OsError error) {
  std::string text = error.text();
  return {Kind::WriteReport, std::move(path), std::move(text), std::move(error), 0};
}
ResidentError ResidentError::connect_socket(std::filesystem::path path, OsError error) {
  std::string text = error.text();
  return {Kind::ConnectSocket, std::move(path), std::move(text), std::move(error), 0};
}
ResidentError ResidentError::inotify(std::string message) {
  return {Kind::Inotify, {}, std::move(message), {}, 0};
}
ResidentError ResidentError::scan_failure(std::string message) {
  return {Kind::ScanFailure, {}, std::move(message), {}, 0};
}
ResidentError ResidentError::systemd(std::string message) {
  return {Kind::Systemd, {}, std::move(message), {}, 0};
}

std::string ResidentError::message() const {
  const std::string path = path_.string();
  // There is no default label, so compilers can warn about a kind without a case; the return below
  // serves values outside the enumeration. As an example, create_directory with path /x and EACCES
  // gives "Failed to create directory /x: Permission denied (os error 13)" on Linux.
  switch (kind_) {
    case Kind::Initialization:
      return fmt::format("Initialization failed: {}", detail_);
    case Kind::CreateDirectory:
      return fmt::format("Failed to create directory {}: {}", path, detail_);
    case Kind::ParseJob:
      return fmt::format("Failed to parse job file {}: {}", path, detail_);
    case Kind::SendSignal:
      return fmt::format("Failed to send signal to PID {}: {}", pid_, detail_);
    case Kind::WriteReport:
      return fmt::format("Failed to write report to {}: {}", path, detail_);
    case Kind::ConnectSocket:
      return fmt::format("Failed to connect to socket {}: {}", path, detail_);
    case Kind::Inotify:
      return fmt::format("inotify error: {}", detail_);
    case Kind::ScanFailure:
      return fmt::format("Scanner error: {}", detail_);
    case Kind::Systemd:
      return fmt::format("systemd integration error: {}", detail_);
  }
  return detail_;
}

}  // namespace tarnwick::resident
