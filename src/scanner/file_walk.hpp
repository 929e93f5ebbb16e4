#pragma once
// The directory walk of discovery (private to the scanner core).
//
// `walk_tree` visits every entry below one scan root and hands each regular
// file, with the metadata the walk read for it, to a visitor. It reads each
// directory through its own descriptor (`fstatat` on the names it lists), so
// a listed name is never resolved through a path again before it is judged;
// a directory is entered only when the directory opened by path is the one
// seen in its parent (same device and inode), so a directory swapped for a
// symbolic link between listing and descent is not followed.
//
// Symbolic links are followed only when asked (the root itself always);
// a directory that is its own ancestor (a link or bind-mount loop) is not
// entered again. A directory that cannot be opened (no permission, an I/O
// error) is reported to the visitor; one that vanished or was swapped for
// something else after its parent listed it is skipped silently, as are
// other entries that cannot be read.
//
// Bounds: no recursion (an explicit stack of directories); one directory
// descriptor is open at a time while paths are shorter than PATH_MAX less
// NAME_MAX; deeper, each directory on the stack keeps its descriptor and
// its children are opened relative to it, so paths longer than PATH_MAX
// are walked (a tree deep enough to exhaust the descriptors stops being
// entered there). Nothing here opens a non-directory, so a FIFO or device
// in the tree is never waited on.
//
// Parallel form: a `TreeWalk` with more than one walker reads directories
// on helper threads ahead of the caller, at most a bounded number of
// directories ahead, and hands the regular files to the visitor on the
// calling thread in exactly the order of the walk on one thread (a
// directory's entries as listed, then its subdirectories one by one). The
// result is the same walk; only the listing work is spread.
//
// Thread-safety: `file` and `unreadable_dir` are called on the walking
// thread only. With more than one walker `prunes` is called from the helper
// threads, several at once, so it must be safe for that (the finder's test
// is a pure function of its arguments). Separate walks are independent.
#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "utils/sys/env.hpp"

namespace tarnwick::scanner {

class WalkVisitor {
 public:
  virtual ~WalkVisitor() = default;
  // Asked for every file, directory and (followed) link before it is used
  // (depth 0 is the root); true drops it and, for a directory, keeps the
  // walk out of it. FIFOs, devices and sockets are dropped without asking.
  [[nodiscard]] virtual bool prunes(std::string_view path, bool is_dir, size_t depth) = 0;
  // A regular file (after following a link when links are followed).
  virtual void file(std::string_view path, const struct stat& st) = 0;
  // A directory the walk could not open (`err` is the errno); its subtree
  // is left out.
  virtual void unreadable_dir(std::string_view /*path*/, int /*err*/) {}
};

// Walks `root` depth first: the entries of a directory in the order the file
// system lists them, its subdirectories after its own entries. Every call
// on the file system goes through `env`.
void walk_tree(const std::string& root, bool follow_symlinks, WalkVisitor& visitor,
               utils::sys::Env& env = utils::sys::default_env());

// Most helper threads a walk uses, and how many listed directories they may
// hold ahead of the visitor (the read-ahead bound).
inline constexpr size_t kMaxWalkers = 8;
inline constexpr size_t kWalkReadAhead = 256;

// Walks one or more roots in turn with `walkers` threads listing
// directories (capped at `kMaxWalkers`; 0 or 1 walks on the calling thread
// alone). The helper threads are started on the first walk that needs them
// and kept for the later roots; a helper the system refuses to start only
// means fewer of them (the calling thread lists what no helper took).
class TreeWalk {
 public:
  TreeWalk(utils::sys::Env& env, bool follow_symlinks, size_t walkers);
  ~TreeWalk();
  TreeWalk(const TreeWalk&) = delete;
  TreeWalk& operator=(const TreeWalk&) = delete;

  // The walk of `walk_tree`, same visits in the same order.
  void walk(const std::string& root, WalkVisitor& visitor);

  struct Shared;

 private:
  utils::sys::Env& env_;
  bool follow_;
  size_t walkers_;
  std::unique_ptr<Shared> shared_;
};

}  // namespace tarnwick::scanner
