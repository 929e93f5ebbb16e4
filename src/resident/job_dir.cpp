#include "resident/job_dir.hpp"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "utils/debug_form.hpp"
#include "utils/sys.hpp"

namespace tarnwick::resident {
namespace {

struct DirCloser {
  void operator()(DIR* d) const { utils::sys::closedir(d); }
};

}  // namespace

bool is_job_file_name(std::string_view name, JobType type) {
  const std::string_view ext = job_type_extension(type);
  if (name.size() <= ext.size() || !name.ends_with(ext)) return false;
  if (name[name.size() - ext.size() - 1] != '.') return false;
  return utils::is_valid_utf8(name);
}

std::expected<void, OsError> for_each_job_name(
    const std::filesystem::path& directory, JobType type, EntryErrors errors,
    const std::function<bool(std::string_view name)>& visit) {
  const int fd = utils::sys::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(OsError::from_errno(errno));
  std::unique_ptr<DIR, DirCloser> dir(utils::sys::fdopendir(fd));
  if (!dir) {
    const int err = errno;
    utils::sys::close(fd);
    return std::unexpected(OsError::from_errno(err));
  }
  for (;;) {
    errno = 0;
    const struct dirent* entry = utils::sys::readdir(dir.get());
    if (entry == nullptr) {
      if (errno == 0) return {};
      if (errors == EntryErrors::Fail) return std::unexpected(OsError::from_errno(errno));
      // A failing read would fail again at the same place: stop listing.
      return {};
    }
    const std::string_view name(entry->d_name, std::strlen(entry->d_name));
    if (!is_job_file_name(name, type)) continue;
    if (!visit(name)) return {};
  }
}

}  // namespace tarnwick::resident
