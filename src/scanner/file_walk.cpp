// Directory walk of discovery.
//
// Design: each directory is opened by path (O_DIRECTORY, and O_NOFOLLOW
// unless links are followed), checked against the device and inode its
// parent reported for it, and listed in one go. While its descriptor is open
// every listed name is examined with fstatat relative to it: regular files go
// to the visitor at once, subdirectories are noted (name, device, inode) and
// entered after the listing, when the descriptor is closed again. That keeps
// one descriptor open however deep the tree is; the stack of frames holds
// only the names of subdirectories still to enter. Only where a path grows
// so long that a child's path could pass PATH_MAX does a frame keep its
// descriptor, and its children are opened relative to it: the depth of a
// tree in bytes does not matter.
#include "scanner/file_walk.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <cstring>
#include <vector>

#include "utils/unique_fd.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner {
namespace {

struct DirId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const DirId&) const = default;
};

struct PendingDir {
  std::string name;
  DirId id;
};

struct Frame {
  std::string path;
  // Held only by a frame whose children's paths may be too long to open.
  utils::UniqueFd fd;
  DirId id;
  size_t depth = 0;
  std::vector<PendingDir> subdirs;
  size_t next = 0;
};

std::string join(std::string_view dir, std::string_view name) {
  std::string out;
  out.reserve(dir.size() + 1 + name.size());
  out.append(dir);
  if (out.empty() || out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

// d_type values for which the entry can be neither a regular file nor a
// directory, whatever fstatat would say: no call is needed for them. A link
// must be examined when links are followed.
bool skippable_type(unsigned char type, bool follow) {
  switch (type) {
    case DT_FIFO:
    case DT_CHR:
    case DT_BLK:
    case DT_SOCK:
      return true;
    case DT_LNK:
      return !follow;
    default:
      return false;
  }
}

class Walker {
 public:
  Walker(utils::sys::Env& env, bool follow, WalkVisitor& visitor)
      : env_(env), follow_(follow), visitor_(visitor) {}

  void run(const std::string& root) {
    struct stat st {};
    // The root is always followed: it is the target the user named.
    if (env_.stat(root.c_str(), &st) != 0) return;
    const bool is_dir = S_ISDIR(st.st_mode);
    if (visitor_.prunes(root, is_dir, 0)) return;
    if (S_ISREG(st.st_mode)) {
      visitor_.file(root, st);
      return;
    }
    if (!is_dir) return;
    Frame top;
    top.path = root;
    top.id = DirId{st.st_dev, st.st_ino};
    if (!list(top, nullptr, /*is_root=*/true)) return;
    stack_.push_back(std::move(top));
    descend();
  }

 private:
  void descend() {
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next == top.subdirs.size()) {
        stack_.pop_back();
        continue;
      }
      const PendingDir& sub = top.subdirs[top.next++];
      if (is_ancestor(sub.id)) continue;
      Frame child;
      child.path = join(top.path, sub.name);
      child.id = sub.id;
      child.depth = top.depth + 1;
      if (list(child, &top, sub.name, /*is_root=*/false)) stack_.push_back(std::move(child));
    }
  }

  [[nodiscard]] bool is_ancestor(const DirId& id) const {
    for (const Frame& f : stack_) {
      if (f.id == id) return true;
    }
    return false;
  }

  bool list(Frame& frame, const Frame* parent, bool is_root) {
    return list(frame, parent, {}, is_root);
  }

  // Opens and lists one directory (by path, or by name below its parent's
  // descriptor when the parent holds one); false when it cannot be opened
  // or is not the directory its parent listed.
  bool list(Frame& frame, const Frame* parent, std::string_view name, bool is_root) {
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK;
    if (!follow_ && !is_root) flags |= O_NOFOLLOW;
    utils::UniqueFd fd(parent != nullptr && parent->fd.valid()
                           ? env_.openat(parent->fd.get(), std::string(name).c_str(), flags, 0)
                           : env_.open(frame.path.c_str(), flags, 0));
    if (!fd.valid()) {
      report_open_failure(frame.path, errno);
      return false;
    }
    struct stat st {};
    if (env_.fstat(fd.get(), &st) != 0 || DirId{st.st_dev, st.st_ino} != frame.id) {
      return false;
    }
    // A child's path is this path, "/" and up to NAME_MAX bytes.
    if (frame.path.size() + 1 + NAME_MAX >= PATH_MAX) {
      frame.fd.reset(env_.dup_cloexec(fd.get()));
      if (!frame.fd.valid()) return false;
    }
    DIR* dir = env_.fdopendir(fd.get());
    if (dir == nullptr) return false;
    fd.release();  // owned by `dir` now
    read_entries(dir, frame);
    env_.closedir(dir);
    if (frame.subdirs.empty()) frame.fd.reset();
    return true;
  }

  // Gone (ENOENT) or swapped for a link or a non-directory since it was
  // listed (ELOOP, ENOTDIR): nothing of the tree is lost by skipping it.
  void report_open_failure(const std::string& path, int err) {
    if (err == ENOENT || err == ELOOP || err == ENOTDIR) return;
    visitor_.unreadable_dir(path, err);
  }

  void read_entries(DIR* dir, Frame& frame) {
    const int dfd = ::dirfd(dir);
    const int stat_flags = follow_ ? 0 : AT_SYMLINK_NOFOLLOW;
    while (true) {
      errno = 0;
      const struct dirent* e = env_.readdir(dir);
      if (e == nullptr) return;  // end, or a listing error: keep what was read
      const std::string_view name(e->d_name);
      if (name == "." || name == "..") continue;
      if (skippable_type(e->d_type, follow_)) continue;
      struct stat st {};
      if (env_.fstatat(dfd, e->d_name, &st, stat_flags) != 0) continue;
      const bool is_dir = S_ISDIR(st.st_mode);
      std::string path = join(frame.path, name);
      if (visitor_.prunes(path, is_dir, frame.depth + 1)) continue;
      if (S_ISREG(st.st_mode)) {
        visitor_.file(path, st);
      } else if (is_dir) {
        frame.subdirs.push_back(PendingDir{std::string(name), DirId{st.st_dev, st.st_ino}});
      }
    }
  }

  utils::sys::Env& env_;
  bool follow_;
  WalkVisitor& visitor_;
  std::vector<Frame> stack_;
};

}  // namespace

void walk_tree(const std::string& root, bool follow_symlinks, WalkVisitor& visitor,
               utils::sys::Env& env) {
  Walker(env, follow_symlinks, visitor).run(root);
}

}  // namespace tarnwick::scanner
