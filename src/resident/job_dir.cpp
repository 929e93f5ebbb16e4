/*
 * Streams a directory through `env` and hands matching names to a callback one at a time, building
 * no list. The descriptor opened first passes to the directory stream, whose deleter closes both.
 */
#include "resident/job_dir.hpp"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "utils/debug_form.hpp"
#include "resident/env_fd.hpp"

namespace tarnwick::resident {
namespace {

struct DirCloser {
  utils::sys::Env* env;
  void operator()(DIR* d) const { env->closedir(d); }
};

}  // namespace

bool is_job_file_name(std::string_view name, JobType type) {
  const std::string_view ext = job_type_extension(type);
  // Keeps the dot's index below in range: "upload_job" (10 characters) stops here, while
  // ".upload_job" (11) gives index 0 and passes.
  if (name.size() <= ext.size() || !name.ends_with(ext)) return false;
  if (name[name.size() - ext.size() - 1] != '.') return false;
  return utils::is_valid_utf8(name);
}

std::expected<void, OsError> for_each_job_name(
    utils::sys::Env& env, const std::filesystem::path& directory, JobType type, EntryErrors errors,
    const std::function<bool(std::string_view name)>& visit) {
  EnvFd fd(env, env.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!fd.valid()) return std::unexpected(OsError::from_errno(errno));
  std::unique_ptr<DIR, DirCloser> dir(env.fdopendir(fd.get()), DirCloser{&env});
  if (!dir) return std::unexpected(OsError::from_errno(errno));
  fd.release();  // the directory stream owns it now
  for (;;) {
    // `readdir` returns null both at the end and on failure; only errno, cleared each round
    // because `visit` may change it, tells them apart.
    errno = 0;
    const struct dirent* entry = env.readdir(dir.get());
    if (entry == nullptr) {
      if (errno == 0) return {};
      if (errors == EntryErrors::Fail) return std::unexpected(OsError::from_errno(errno));
      // A failing read would fail again at the same place: stop listing.
      return {};
    }
    // Points into the stream's entry, so `visit` must copy a name it keeps.
    const std::string_view name(entry->d_name, std::strlen(entry->d_name));
    if (!is_job_file_name(name, type)) continue;
    if (!visit(name)) return {};
  }
}

}  // namespace tarnwick::resident
