/*
 * Builds, copies and rechecks the record of one found file: its path, the stat values read when it
 * was found, and optionally a shared descriptor and a content memo. Each factory ends in
 * `from_stat`, so `unchanged_since_discovery` later compares values converted by the same rules.
 * Copies share one descriptor, which stays open until the last of them lets go. The memo pointer
 * is atomic, and `set_memo` fills it only while it is null.
 */
#include "scanner/finder/file_entry.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "utils/file_io.hpp"
#include "utils/sys.hpp"

namespace tarnwick::scanner::finder {

// A time before 1970 becomes 0; a plain cast would turn -1 into the largest 64-bit value.
uint64_t mtime_seconds(const struct stat& st) {
  return st.st_mtim.tv_sec < 0 ? 0 : static_cast<uint64_t>(st.st_mtim.tv_sec);
}

FileEntry FileEntry::from_stat(std::string path, const struct stat& st) {
  FileEntry e;
  e.path_ = std::move(path);
  e.size_ = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  e.mtime_ = mtime_seconds(st);
  e.ctime_ = static_cast<int64_t>(st.st_ctim.tv_sec);
  e.ino_ = static_cast<uint64_t>(st.st_ino);
  e.uid_ = static_cast<uint32_t>(st.st_uid);
  e.dev_ = static_cast<uint64_t>(st.st_dev);
  return e;
}

namespace {

// stat(2) of a path of any length: one past PATH_MAX cannot be named in one
// call, so its directories are opened one component at a time (following
// links, as stat does) and the last name is looked up in the last of them.
int stat_any_length(const std::string& path, struct stat* st) {
  if (path.size() < PATH_MAX) return utils::sys::stat(path.c_str(), st);
  const size_t last = path.rfind('/');
  // The walk below starts at "/" and needs a last name to look up, so a relative path or one
  // ending in a slash is refused.
  if (path[0] != '/' || last == std::string::npos || last + 1 == path.size()) {
    errno = ENAMETOOLONG;
    return -1;
  }
  utils::UniqueFd dir(utils::sys::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  size_t at = 1;
  // For "/a//b/f", `last` is 5: the loop opens "a", skips the empty name, opens "b" and stops with
  // `at` at 6, leaving "f" for the final lookup.
  while (dir.valid() && at < last) {
    const size_t slash = path.find('/', at);
    const std::string name = path.substr(at, slash - at);
    at = slash + 1;
    if (name.empty() || name == ".") continue;
    // The new descriptor is opened before `reset` drops the old one it is relative to.
    dir.reset(utils::sys::openat(dir.get(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  if (!dir.valid()) return -1;
  return utils::sys::fstatat(dir.get(), path.c_str() + last + 1, st, 0);
}

}  // namespace

utils::Result<FileEntry> FileEntry::from_path_no_fd(std::string path) {
  struct stat st {};
  if (stat_any_length(path, &st) != 0) return utils::fail(utils::os_error_text(errno));
  return from_stat(std::move(path), st);
}

utils::Result<FileEntry> FileEntry::open_at_discovery(std::string path, bool follow_symlinks) {
  // The type is known only after the open, so O_NONBLOCK keeps a FIFO without a writer from
  // blocking it. O_NOFOLLOW rejects a link only as the last component.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow_symlinks ? 0 : O_NOFOLLOW);
  utils::UniqueFd fd(utils::sys::open(path.c_str(), flags));
  if (!fd.valid()) return utils::fail(utils::os_error_text(errno));
  struct stat st {};
  if (utils::sys::fstat(fd.get(), &st) != 0) return utils::fail(utils::os_error_text(errno));
  if (!S_ISREG(st.st_mode)) return utils::fail("not a regular file");
  FileEntry e = from_stat(std::move(path), st);
  e.file_ = std::make_shared<const utils::UniqueFd>(std::move(fd));
  return e;
}

// `on_close` may be empty; otherwise it runs once, after the descriptor is deleted, on whichever
// thread drops the last copy.
void FileEntry::keep_opened(OpenedFile&& file, std::function<void()> on_close) {
  auto* fd = new utils::UniqueFd(std::move(file).take_fd());
  file_ = std::shared_ptr<const utils::UniqueFd>(
      fd, [on_close = std::move(on_close)](const utils::UniqueFd* kept) {
        delete kept;
        if (on_close) on_close();
      });
}

// The atomic memo rules out a defaulted copy, so a new field must be added to all four copy and
// move members. A memo set later on one copy does not reach the other.
FileEntry::FileEntry(const FileEntry& other)
    : path_(other.path_),
      size_(other.size_),
      mtime_(other.mtime_),
      ctime_(other.ctime_),
      ino_(other.ino_),
      uid_(other.uid_),
      dev_(other.dev_),
      file_(other.file_),
      memo_(other.memo_.load()) {}

FileEntry& FileEntry::operator=(const FileEntry& other) {
  if (this != &other) {
    path_ = other.path_;
    size_ = other.size_;
    mtime_ = other.mtime_;
    ctime_ = other.ctime_;
    ino_ = other.ino_;
    uid_ = other.uid_;
    dev_ = other.dev_;
    file_ = other.file_;
    memo_.store(other.memo_.load());
  }
  return *this;
}

FileEntry::FileEntry(FileEntry&& other) noexcept
    : path_(std::move(other.path_)),
      size_(other.size_),
      mtime_(other.mtime_),
      ctime_(other.ctime_),
      ino_(other.ino_),
      uid_(other.uid_),
      dev_(other.dev_),
      file_(std::move(other.file_)),
      memo_(other.memo_.exchange(nullptr)) {}

FileEntry& FileEntry::operator=(FileEntry&& other) noexcept {
  if (this != &other) {
    path_ = std::move(other.path_);
    size_ = other.size_;
    mtime_ = other.mtime_;
    ctime_ = other.ctime_;
    ino_ = other.ino_;
    uid_ = other.uid_;
    dev_ = other.dev_;
    file_ = std::move(other.file_);
    memo_.store(other.memo_.exchange(nullptr));
  }
  return *this;
}

// With a descriptor held, the open file is checked even if its path now names another; without
// one, the path is looked up again. A failed stat counts as changed.
bool FileEntry::unchanged_since_discovery() const {
  struct stat st {};
  const int rc = file_ ? utils::sys::fstat(file_->get(), &st) : utils::sys::stat(path_.c_str(), &st);
  if (rc != 0) return false;
  const uint64_t size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  return size == size_ && static_cast<uint64_t>(st.st_ino) == ino_ &&
         mtime_seconds(st) == mtime_ && static_cast<int64_t>(st.st_ctim.tv_sec) == ctime_;
}

// The first memo wins: a later call returns false and leaves it in place.
bool FileEntry::set_memo(ContentMemo memo) const {
  std::shared_ptr<const ContentMemo> expected;
  auto fresh = std::make_shared<const ContentMemo>(memo);
  return memo_.compare_exchange_strong(expected, std::move(fresh));
}

}  // namespace tarnwick::scanner::finder
