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
//
// The parallel form (`TreeWalk` with helpers) splits the same walk in two.
// Helper threads list directories: each listing is a node holding the
// directory's regular files (name and metadata, in listing order, after the
// prune test) and a child node per subdirectory to enter. The walking thread
// takes the nodes in walk order (a node's files, then its children one by
// one, depth first) and alone calls the visitor's `file` and
// `unreadable_dir`, so the visitor sees what the one-thread walk shows it.
// Helpers always take the waiting node that comes first in walk order (a
// node's place is the list of child indices from the root), so they work
// just ahead of the walking thread; they stop taking nodes while
// `kWalkReadAhead` listed directories wait to be visited. When the walking
// thread needs a node no helper has taken it lists the node itself, so the
// walk never waits on a full read-ahead and still finishes with no helper.
// Long paths keep the parent's descriptor in a shared handle that its
// unlisted children hold, as in the one-thread walk.
#include "scanner/file_walk.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <vector>

#include "utils/thread.hpp"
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


// ---- Parallel form ---------------------------------------------------------

// A regular file of a listing: its name's place in the node's `names`.
struct FileItem {
  uint32_t name_at = 0;
  uint32_t name_len = 0;
  struct stat st {};
};

struct Node {
  std::string path;
  std::string name;  // below the parent, for an open relative to its descriptor
  DirId id;
  size_t depth = 0;
  // Every ancestor outlives the listing of its descendants: the walking
  // thread drops a node only after its whole subtree was visited.
  const Node* parent = nullptr;
  // The parent's descriptor, held only when the parent's path is so long
  // that this one might not open by path.
  std::shared_ptr<utils::UniqueFd> parent_fd;
  // Place in walk order (child indices from the root); kept until listed.
  std::vector<uint32_t> key;
  enum class State { Waiting, Listing, Listed } state = State::Waiting;
  int open_err = 0;     // not 0: to be reported as unreadable
  bool listed = false;  // opened and read
  // What escaped a helper's listing (an allocation failure); the walking
  // thread rethrows it when it reaches the node.
  std::exception_ptr failure;
  std::vector<FileItem> files;
  std::string names;  // the files' names, end to end (one buffer per listing)
  std::vector<std::unique_ptr<Node>> children;
};

// Room in the read-ahead at which helpers held by its bound are woken.
constexpr size_t kWakeRoom = 32;

struct WalkOrder {
  bool operator()(const Node* a, const Node* b) const { return a->key < b->key; }
};

bool has_ancestor(const Node& node, const DirId& id) {
  for (const Node* n = &node; n != nullptr; n = n->parent) {
    if (n->id == id) return true;
  }
  return false;
}

// Opens and reads one directory into its node; the one-thread walk's
// `list` and `read_entries` with the results kept instead of visited.
void list_node(utils::sys::Env& env, bool follow, WalkVisitor& visitor, Node& node) {
  int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK;
  if (!follow && node.depth != 0) flags |= O_NOFOLLOW;
  utils::UniqueFd fd(node.parent_fd ? env.openat(node.parent_fd->get(), node.name.c_str(), flags, 0)
                                    : env.open(node.path.c_str(), flags, 0));
  const int open_errno = errno;
  node.parent_fd.reset();
  if (!fd.valid()) {
    if (open_errno != ENOENT && open_errno != ELOOP && open_errno != ENOTDIR) {
      node.open_err = open_errno;
    }
    return;
  }
  struct stat dst {};
  if (env.fstat(fd.get(), &dst) != 0 || DirId{dst.st_dev, dst.st_ino} != node.id) return;
  std::shared_ptr<utils::UniqueFd> own;
  if (node.path.size() + 1 + NAME_MAX >= PATH_MAX) {
    own = std::make_shared<utils::UniqueFd>(env.dup_cloexec(fd.get()));
    if (!own->valid()) return;
  }
  DIR* dir = env.fdopendir(fd.get());
  if (dir == nullptr) return;
  fd.release();  // owned by `dir` now
  const int dfd = ::dirfd(dir);
  const int stat_flags = follow ? 0 : AT_SYMLINK_NOFOLLOW;
  while (true) {
    errno = 0;
    const struct dirent* e = env.readdir(dir);
    if (e == nullptr) break;
    const std::string_view name(e->d_name);
    if (name == "." || name == "..") continue;
    if (skippable_type(e->d_type, follow)) continue;
    struct stat st {};
    if (env.fstatat(dfd, e->d_name, &st, stat_flags) != 0) continue;
    const bool is_dir = S_ISDIR(st.st_mode);
    std::string path = join(node.path, name);
    if (visitor.prunes(path, is_dir, node.depth + 1)) continue;
    if (S_ISREG(st.st_mode)) {
      node.files.push_back(FileItem{static_cast<uint32_t>(node.names.size()),
                                    static_cast<uint32_t>(name.size()), st});
      node.names.append(name);
    } else if (is_dir) {
      const DirId id{st.st_dev, st.st_ino};
      if (has_ancestor(node, id)) continue;
      auto child = std::make_unique<Node>();
      child->path = std::move(path);
      child->name = std::string(name);
      child->id = id;
      child->depth = node.depth + 1;
      child->parent = &node;
      child->parent_fd = own;
      node.children.push_back(std::move(child));
    }
  }
  env.closedir(dir);
  node.listed = true;
}

}  // namespace

struct TreeWalk::Shared {
  utils::sys::Env* env = nullptr;
  bool follow = false;
  std::mutex mu;
  std::condition_variable work;    // helpers: a node waits and there is room
  std::condition_variable listed;  // walking thread: its node was listed
  std::set<Node*, WalkOrder> waiting;
  size_t ahead = 0;      // nodes taken or listed and not yet visited
  size_t in_flight = 0;  // nodes a helper is listing
  const Node* awaited = nullptr;
  bool draining = false;
  bool stop = false;
  WalkVisitor* visitor = nullptr;
  std::vector<utils::NamedThread> helpers;

  // Takes `node` out of the waiting set to list it. Lock held.
  void take(Node* node) {
    waiting.erase(node);
    node->state = Node::State::Listing;
    ++ahead;
  }

  // Files a listed node's children for listing. Lock held.
  void publish(Node* node) {
    for (uint32_t i = 0; i < node->children.size(); ++i) {
      Node* child = node->children[i].get();
      child->key.reserve(node->key.size() + 1);
      child->key = node->key;
      child->key.push_back(i);
      waiting.insert(child);
    }
    node->key = {};
    node->state = Node::State::Listed;
    // Helpers held by the read-ahead bound are woken together once the
    // walking thread has made room for several listings (`await`), rather
    // than one wake-up per visited directory.
    if (ahead >= kWalkReadAhead) return;
    if (node->children.size() > 1) {
      work.notify_all();
    } else if (!node->children.empty()) {
      work.notify_one();
    }
  }

  void helper_loop() {
    std::unique_lock lock(mu);
    while (true) {
      work.wait(lock, [&] {
        return stop || (!draining && !waiting.empty() && ahead < kWalkReadAhead);
      });
      if (stop) return;
      Node* node = *waiting.begin();
      take(node);
      ++in_flight;
      WalkVisitor& v = *visitor;
      lock.unlock();
      try {
        list_node(*env, follow, v, *node);
      } catch (...) {
        node->failure = std::current_exception();
      }
      lock.lock();
      --in_flight;
      if (draining) {
        node->state = Node::State::Listed;
        if (in_flight == 0) listed.notify_all();
        continue;
      }
      publish(node);
      if (node == awaited) listed.notify_all();
    }
  }

  // Waits for `node`'s listing (listing it here when no helper has taken
  // it) and counts it as visited.
  void await(Node* node) {
    std::unique_lock lock(mu);
    if (node->state == Node::State::Waiting) {
      take(node);
      WalkVisitor& v = *visitor;
      lock.unlock();
      list_node(*env, follow, v, *node);
      lock.lock();
      publish(node);
    } else {
      awaited = node;
      listed.wait(lock, [&] { return node->state == Node::State::Listed; });
      awaited = nullptr;
    }
    if (--ahead == kWalkReadAhead - kWakeRoom) work.notify_all();
  }

  // Ends one root's walk: nothing more is taken, and every node a helper
  // holds is back before the tree is dropped.
  void drain() {
    std::unique_lock lock(mu);
    draining = true;
    waiting.clear();
    listed.wait(lock, [&] { return in_flight == 0; });
    draining = false;
    ahead = 0;
    visitor = nullptr;
  }
};

TreeWalk::TreeWalk(utils::sys::Env& env, bool follow_symlinks, size_t walkers)
    : env_(env), follow_(follow_symlinks), walkers_(std::min(walkers, kMaxWalkers)) {}

TreeWalk::~TreeWalk() {
  if (!shared_) return;
  {
    const std::lock_guard lock(shared_->mu);
    shared_->stop = true;
  }
  shared_->work.notify_all();
  for (auto& t : shared_->helpers) t.join();
}

void TreeWalk::walk(const std::string& root, WalkVisitor& visitor) {
  if (walkers_ <= 1) {
    Walker(env_, follow_, visitor).run(root);
    return;
  }
  struct stat st {};
  if (env_.stat(root.c_str(), &st) != 0) return;
  const bool is_dir = S_ISDIR(st.st_mode);
  if (visitor.prunes(root, is_dir, 0)) return;
  if (S_ISREG(st.st_mode)) {
    visitor.file(root, st);
    return;
  }
  if (!is_dir) return;

  if (!shared_) {
    shared_ = std::make_unique<Shared>();
    shared_->env = &env_;
    shared_->follow = follow_;
    for (size_t i = 0; i < walkers_; ++i) {
      auto t = utils::NamedThread::spawn(
          "tw-walker", 512 * 1024, [s = shared_.get()] { s->helper_loop(); }, env_);
      if (!t) break;  // fewer helpers; the walking thread lists the rest
      shared_->helpers.push_back(std::move(*t));
    }
  }
  Shared& s = *shared_;
  auto top = std::make_unique<Node>();
  top->path = root;
  top->id = DirId{st.st_dev, st.st_ino};
  {
    const std::lock_guard lock(s.mu);
    s.visitor = &visitor;
    s.waiting.insert(top.get());
  }
  s.work.notify_one();

  struct Drain {
    Shared& s;
    ~Drain() { s.drain(); }
  } drain{s};

  // Visits a node in walk order; false when it was not entered.
  auto visit = [&](Node& node) {
    s.await(&node);
    if (node.failure) std::rethrow_exception(node.failure);
    if (node.open_err != 0) visitor.unreadable_dir(node.path, node.open_err);
    if (!node.listed) return false;
    for (const FileItem& f : node.files) {
      visitor.file(join(node.path, std::string_view(node.names).substr(f.name_at, f.name_len)),
                   f.st);
    }
    node.files = {};
    node.names = {};
    return true;
  };
  struct Step {
    Node* node;
    size_t next;
  };
  std::vector<Step> stack;
  if (visit(*top)) stack.push_back(Step{top.get(), 0});
  while (!stack.empty()) {
    Step& step = stack.back();
    if (step.next == step.node->children.size()) {
      step.node->children.clear();
      stack.pop_back();
      continue;
    }
    Node& child = *step.node->children[step.next++];
    if (visit(child)) stack.push_back(Step{&child, 0});
  }
}

void walk_tree(const std::string& root, bool follow_symlinks, WalkVisitor& visitor,
               utils::sys::Env& env) {
  Walker(env, follow_symlinks, visitor).run(root);
}

}  // namespace tarnwick::scanner
