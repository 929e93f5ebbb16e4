#include "report/report_text.hpp"

#include <system_error>

#include "utils/atomic_write.hpp"
#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"

namespace tarnwick::report::detail {

std::string base64_encode(std::string_view bytes) { return utils::base64_encode(bytes); }

std::string report_file_name(std::string_view path_bytes, bool encode_b64) {
  std::string text = utils::utf8_lossy(path_bytes);
  return encode_b64 ? base64_encode(text) : text;
}

utils::Status store_report_file(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path parent = path.parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return utils::fail(utils::os_error_text(ec.value()));
  }
  return utils::atomic_write(path, bytes);
}

}  // namespace tarnwick::report::detail
