#include "report/report_text.hpp"

#include "report/report.hpp"

#include <fmt/format.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "utils/atomic_write.hpp"
#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/sys.hpp"
#include "utils/file_io.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::report::detail {

std::string base64_encode(std::string_view bytes) { return utils::base64_encode(bytes); }

std::string report_file_name(std::string_view path_bytes, bool encode_b64) {
  // The base64 form carries the name's own bytes, so that a name that is not
  // UTF-8 can still be found from the report; the plain form must be text.
  return encode_b64 ? base64_encode(path_bytes) : utils::utf8_lossy(path_bytes);
}

utils::Error report_file_error(const std::filesystem::path& path, int err) {
  const std::string cause = utils::os_error_text(err);
  return utils::Error(cause).context(
      fmt::format("{}: {}", utils::debug_quote(path.native()), cause));
}

utils::Status store_report_file(const std::filesystem::path& path, std::string_view bytes) {
  // A directory at the path would make the atomic write fall back to a
  // direct write that fails with a less telling error; say it here.
  struct stat st {};
  if (utils::sys::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    return utils::fail(report_file_error(path, EISDIR));
  }
  auto written = utils::atomic_write(path, bytes, kReportFileMode);
  if (!written) {
    const std::string cause = written.error().message();
    return utils::fail(utils::Error(cause).context(
        fmt::format("{}: {}", utils::debug_quote(path.native()), cause)));
  }
  return {};
}

}  // namespace tarnwick::report::detail

namespace tarnwick::report {

utils::Status check_report_path(const std::filesystem::path& path) {
  struct stat st {};
  const bool exists = utils::sys::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return utils::fail(detail::report_file_error(path, EISDIR));
  const std::filesystem::path parent = path.parent_path();
  const std::filesystem::path dir = parent.empty() ? std::filesystem::path(".") : parent;
  struct stat dst {};
  if (utils::sys::stat(dir.c_str(), &dst) != 0) return utils::fail(detail::report_file_error(path, errno));
  if (!S_ISDIR(dst.st_mode)) return utils::fail(detail::report_file_error(path, ENOTDIR));
  // The atomic write needs to create a file beside the target; failing
  // that, it writes an existing target in place.
  utils::sys::Env& env = utils::sys::default_env();
  if (env.access(dir.c_str(), W_OK | X_OK) == 0) return {};
  const int dir_err = errno;
  if (exists && env.access(path.c_str(), W_OK) == 0) return {};
  return utils::fail(detail::report_file_error(path, exists ? errno : dir_err));
}

}  // namespace tarnwick::report
