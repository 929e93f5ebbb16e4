/*
 * Small filesystem helpers that make each system call through the caller's `Env`, so a `FaultEnv`
 * can fail any step. Failures come back as false, an empty optional or -1 with the cause in errno,
 * except that listing a directory reports through `err`. Nothing is kept between calls.
 */
#include "utils/sys/fs.hpp"

#include <cerrno>
#include <climits>
#include <cstring>

namespace tarnwick::utils::sys {

// stat follows symlinks, so a dangling link counts as absent, as does a path that can't be
// examined.
bool path_exists(Env& env, const std::string& path) {
  struct stat st {};
  return env.stat(path.c_str(), &st) == 0;
}

bool is_directory(Env& env, const std::string& path) {
  struct stat st {};
  return env.stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_regular_file(Env& env, const std::string& path) {
  struct stat st {};
  return env.stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> canonical_path(Env& env, const std::string& path) {
  char buf[PATH_MAX];
  if (env.realpath(path.c_str(), buf) == nullptr) return std::nullopt;
  return std::string(buf);
}

std::optional<std::string> read_link(Env& env, const std::string& path) {
  std::string buf(256, '\0');
  for (;;) {
    const ssize_t n = env.readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0) return std::nullopt;
    // readlink truncates silently, so a result that fills the buffer may be cut short and is
    // retried at double the size.
    if (static_cast<size_t>(n) < buf.size()) {
      buf.resize(static_cast<size_t>(n));
      return buf;
    }
    if (buf.size() >= PATH_MAX * 4) {  // no link target is this long
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    buf.resize(buf.size() * 2);
  }
}

int make_directories(Env& env, const std::string& path, mode_t mode) {
  if (path.empty()) {
    errno = ENOENT;
    return -1;
  }
  if (is_directory(env, path)) return 0;
  // Every prefix that ends before a '/', then the whole path.
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    // Skips empty components: "a//b/" creates "a", then "a//b".
    if (path[i - 1] == '/') continue;
    const std::string prefix = path.substr(0, i);
    // EEXIST may also mean a plain file; the final is_directory check catches that.
    if (env.mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST) return -1;
  }
  if (is_directory(env, path)) return 0;
  errno = ENOTDIR;
  return -1;
}

std::optional<std::vector<DirEntry>> list_directory(Env& env, const std::string& path, int& err) {
  DIR* dir = env.opendir(path.c_str());
  if (dir == nullptr) {
    err = errno;
    return std::nullopt;
  }
  std::vector<DirEntry> out;
  for (;;) {
    // readdir returns null both at the end and on error; only a cleared errno tells them apart.
    errno = 0;
    struct dirent* e = env.readdir(dir);
    if (e == nullptr) {
      err = errno;
      break;
    }
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    out.push_back(DirEntry{e->d_name, e->d_type});
  }
  env.closedir(dir);
  // A read error midway discards the entries gathered so far.
  if (err != 0) return std::nullopt;
  return out;
}

}  // namespace tarnwick::utils::sys
