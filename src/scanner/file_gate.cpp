#include "scanner/file_gate.hpp"

#include <fcntl.h>

#include <climits>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <unordered_map>

#include <fmt/format.h>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/sys.hpp"

namespace tarnwick::scanner {
namespace {

constexpr int kFileFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
constexpr int kDirFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr uint64_t kConfined =
    utils::sys::kResolveBeneath | utils::sys::kResolveNoMagiclinks | utils::sys::kResolveNoSymlinks;

std::string open_context(std::string_view path) {
  return fmt::format("Failed to open file {}", utils::debug_quote(path));
}

GateFailure failure(GateRefusal refusal, std::string inner, std::string_view path) {
  return GateFailure{refusal, utils::Error(std::move(inner)).context(open_context(path))};
}

GateFailure os_failure(int err, std::string_view path) {
  return failure(GateRefusal::Os, utils::os_error_text(err), path);
}

GateFailure outside(std::string_view path) {
  return failure(GateRefusal::OutsideRoots, "outside every scan root", path);
}

// Errors that may come from a link on the way or a path that moved, which
// the canonical path can tell apart.
bool link_or_moved(int err) {
  return err == ELOOP || err == EXDEV || err == ENOENT || err == ENOTDIR;
}

std::string strip_trailing_slashes(std::string text) {
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Whether `relative` is a plain path for the one-name open: components
// that are neither empty, "." nor "..", so the directory part names the
// same directory whatever other path reached it.
bool plain_relative(std::string_view relative) {
  if (relative.empty()) return false;
  size_t start = 0;
  while (start <= relative.size()) {
    const size_t slash = std::min(relative.find('/', start), relative.size());
    const std::string_view part = relative.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace

// Directory descriptors by (root, relative directory). A descriptor is
// shared with the opens that borrowed it, so dropping it from the cache
// never closes it under an open in flight. The scan threads find kept
// directories under a shared lock, so they never wait on each other for a
// hit (a hit only sets the slot's reference bit); opening a directory
// takes the lock alone, and a full cache drops the first slot not used
// since the clock hand last passed it (the clock approximation of least
// recently used). One cache for the whole budget: a budget of at least the
// directories in use keeps them all.
class FileGate::DirCache {
 public:
  using Fd = std::shared_ptr<const utils::UniqueFd>;

  explicit DirCache(size_t budget) : slots_(std::make_unique<Slot[]>(budget)), budget_(budget) {
    for (size_t i = budget; i > 0; --i) free_.push_back(i - 1);
  }

  [[nodiscard]] Fd find(const std::string& key) {
    const std::shared_lock lock(mu_);
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    Slot& slot = slots_[it->second];
    slot.referenced.store(true, std::memory_order_relaxed);
    return slot.fd;
  }

  // Makes room for one more before a directory is opened, so the cache
  // never holds more than its budget even for a moment.
  void make_room() {
    Fd dropped;
    const std::unique_lock lock(mu_);
    if (free_.empty()) dropped = evict();
  }

  // Keeps `fd` under `key`; the descriptor kept already under it (another
  // thread's) wins. Returns the kept one.
  Fd insert(const std::string& key, Fd fd) {
    Fd dropped;
    const std::unique_lock lock(mu_);
    if (const auto it = index_.find(key); it != index_.end()) return slots_[it->second].fd;
    if (free_.empty()) dropped = evict();
    const size_t at = free_.back();
    free_.pop_back();
    Slot& slot = slots_[at];
    slot.key = key;
    slot.fd = fd;
    slot.referenced.store(false, std::memory_order_relaxed);
    index_.emplace(key, at);
    return fd;
  }

  void clear() {
    std::vector<Fd> dropped;
    const std::unique_lock lock(mu_);
    for (const auto& [key, at] : index_) {
      dropped.push_back(std::move(slots_[at].fd));
      free_.push_back(at);
    }
    index_.clear();
  }

  [[nodiscard]] size_t size() {
    const std::shared_lock lock(mu_);
    return index_.size();
  }

 private:
  struct Slot {
    std::string key;
    Fd fd;
    std::atomic<bool> referenced{false};
  };

  // Lock held alone, cache full. The caller drops the descriptor after
  // unlocking.
  Fd evict() {
    while (slots_[hand_].referenced.exchange(false, std::memory_order_relaxed)) {
      hand_ = (hand_ + 1) % budget_;
    }
    Slot& slot = slots_[hand_];
    index_.erase(slot.key);
    free_.push_back(hand_);
    hand_ = (hand_ + 1) % budget_;
    return std::move(slot.fd);
  }

  std::shared_mutex mu_;
  std::unique_ptr<Slot[]> slots_;
  const size_t budget_;
  size_t hand_ = 0;
  std::vector<size_t> free_;  // empty slots
  std::unordered_map<std::string, size_t> index_;
};

FileGate::FileGate() = default;
FileGate::~FileGate() = default;

void FileGate::release_directories() const {
  if (dirs_) dirs_->clear();
}

size_t FileGate::kept_directories() const { return dirs_ ? dirs_->size() : 0; }

std::optional<std::string> canonical_path(utils::sys::Env& env, const std::string& path) {
  std::string resolved(PATH_MAX, '\0');
  if (env.realpath(path.c_str(), resolved.data()) == nullptr) return std::nullopt;
  resolved.resize(std::strlen(resolved.c_str()));
  return resolved;
}

std::shared_ptr<const FileGate> FileGate::create(
    const std::vector<std::filesystem::path>& roots,
    const std::vector<std::filesystem::path>& canonical_roots, bool follow_symlinks,
    utils::sys::Env& env, size_t directory_budget) {
  std::shared_ptr<FileGate> gate(new FileGate());
  gate->follow_symlinks_ = follow_symlinks;
  gate->env_ = &env;
  if (directory_budget > 0) gate->dirs_ = std::make_unique<DirCache>(directory_budget);
  auto add = [&](const std::filesystem::path& root, bool canonical) {
    // The root itself is always followed.
    struct stat st {};
    if (env.stat(root.c_str(), &st) != 0) return;
    std::string prefix = strip_trailing_slashes(root.native());
    std::string leaf;
    if (!S_ISDIR(st.st_mode)) {
      const size_t cut = prefix.rfind('/');
      leaf = cut == std::string::npos ? prefix : prefix.substr(cut + 1);
      const size_t slash = prefix.rfind('/');
      // A bare file name stands for the current directory: its paths are
      // relative ones, matched by the empty prefix.
      prefix = slash == std::string::npos ? "" : slash == 0 ? "/" : prefix.substr(0, slash);
    }
    for (const Root& r : gate->roots_) {
      if (r.prefix == prefix && r.leaf == leaf && r.canonical == canonical) return;
    }
    utils::UniqueFd dir(env.open(prefix.empty() ? "." : prefix.c_str(), kDirFlags, 0));
    if (!dir.valid()) return;
    gate->roots_.push_back(Root{std::move(prefix), std::move(leaf), std::move(dir), canonical});
  };
  for (const auto& root : roots) add(root, false);
  for (const auto& root : canonical_roots) add(root, true);
  return gate;
}

FileGate::Located FileGate::locate(std::string_view path, bool canonical_only) const {
  Located best;
  for (const Root& root : roots_) {
    if (canonical_only && !root.canonical) continue;
    const std::string_view prefix = root.prefix;
    if (prefix.empty() && path.starts_with('/')) continue;
    if (!path.starts_with(prefix)) continue;
    if (!prefix.empty() && prefix != "/" && path.size() > prefix.size() &&
        path[prefix.size()] != '/') {
      continue;
    }
    if (best.root != nullptr && best.root->prefix.size() >= prefix.size()) continue;
    std::string_view rest = path.substr(prefix.size());
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    // A file root holds that one file only.
    if (!root.leaf.empty() && rest != root.leaf) continue;
    best = Located{&root, std::string(rest)};
  }
  return best;
}

int FileGate::walk_beneath(int dir, const std::string& relative, bool& at_last) const {
  std::vector<std::string_view> parts;
  std::string_view rest = relative;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (!part.empty() && part != ".") parts.push_back(part);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  at_last = false;
  if (parts.empty()) {
    errno = EISDIR;
    return -1;
  }
  utils::UniqueFd current;
  int at = dir;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string name(parts[i]);
    if (name == "..") {
      errno = EXDEV;
      return -1;
    }
    if (i + 1 == parts.size()) {
      at_last = true;
      return env_->openat(at, name.c_str(), kFileFlags | O_NOFOLLOW, 0);
    }
    const int next = env_->openat(at, name.c_str(), kDirFlags | O_NOFOLLOW, 0);
    if (next < 0) {
      int err = errno;
      struct stat st {};
      if (err == ENOTDIR && env_->fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(st.st_mode)) {
        err = ELOOP;
      }
      errno = err;
      return -1;
    }
    current.reset(next);
    at = current.get();
  }
  errno = ENOENT;
  return -1;
}

int FileGate::open_beneath(int dir, const std::string& relative, bool& at_last) const {
  at_last = false;
  if (!no_openat2_.load(std::memory_order_relaxed)) {
    const int fd = env_->openat2(dir, relative.c_str(), kFileFlags | O_NOFOLLOW, kConfined);
    if (fd >= 0) return fd;
    const int err = errno;
    if (err == ENOSYS) {
      no_openat2_.store(true, std::memory_order_relaxed);
    } else if (err != EPERM && err != ENAMETOOLONG && !link_or_moved(err)) {
      at_last = true;
      errno = err;
      return -1;
    }
    // A link, a moved path, a path longer than one call takes or a refused
    // call: the walk, one component at a time, tells where or opens it.
  }
  return walk_beneath(dir, relative, at_last);
}

int FileGate::open_directory_beneath(int dir, const std::string& relative) const {
  if (!no_openat2_.load(std::memory_order_relaxed)) {
    const int fd = env_->openat2(dir, relative.c_str(), kDirFlags | O_NOFOLLOW, kConfined);
    if (fd >= 0 || errno != ENOSYS) return fd;
    no_openat2_.store(true, std::memory_order_relaxed);
  }
  // One component at a time, each refusing a link.
  utils::UniqueFd current;
  int at = dir;
  std::string_view rest = relative;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string name(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    const int next = env_->openat(at, name.c_str(), kDirFlags | O_NOFOLLOW, 0);
    if (next < 0) return -1;
    current.reset(next);
    at = current.get();
  }
  return current.release();
}

int FileGate::open_in_kept_directory(const Root& root, std::string_view relative) const {
  if (!plain_relative(relative)) return -1;
  const size_t slash = relative.rfind('/');
  // A name right below the root is one component for the whole-path open
  // too: nothing to save.
  if (slash == std::string_view::npos) return -1;
  const std::string_view dir = relative.substr(0, slash);
  const std::string leaf(relative.substr(slash + 1));
  // The root's address tells roots apart: the gate's roots never move. The
  // key is built in a buffer of the thread's own, so a hit allocates
  // nothing.
  thread_local std::string key;
  const Root* const at = &root;
  key.assign(reinterpret_cast<const char*>(&at), sizeof at);
  key.append(dir);
  DirCache::Fd kept = dirs_->find(key);
  if (!kept) {
    dirs_->make_room();
    const int fd = open_directory_beneath(root.dir.get(), std::string(dir));
    if (fd < 0) return -1;
    kept = dirs_->insert(key, std::make_shared<const utils::UniqueFd>(fd));
  }
  return env_->openat(kept->get(), leaf.c_str(), kFileFlags | O_NOFOLLOW, 0);
}

GateResult FileGate::checked(int raw, const finder::FileEntry& entry) const {
  utils::UniqueFd fd(raw);
  OpenedFile file;
  if (env_->fstat(fd.get(), &file.st_) != 0) {
    return std::unexpected(os_failure(errno, entry.path()));
  }
  if (!S_ISREG(file.st_.st_mode)) {
    return std::unexpected(failure(GateRefusal::NotRegular, "not a regular file", entry.path()));
  }
  if (entry.ino() != 0 && static_cast<uint64_t>(file.st_.st_ino) != entry.ino()) {
    return std::unexpected(
        failure(GateRefusal::Replaced, "the file was replaced since discovery", entry.path()));
  }
  file.fd_ = std::move(fd);
  return file;
}

GateResult FileGate::open_canonical(const finder::FileEntry& entry, bool lexically_inside,
                                    GateFailure link_failure) const {
  const std::optional<std::string> canonical = canonical_path(*env_, entry.path());
  if (!canonical) return std::unexpected(outside(entry.path()));
  const Located loc = locate(*canonical, true);
  if (loc.root == nullptr) {
    if (!lexically_inside) return std::unexpected(outside(entry.path()));
    return std::unexpected(failure(GateRefusal::LeftRoot,
                                   "a directory on its path leads out of the scan root",
                                   entry.path()));
  }
  bool at_last = false;
  const int fd = open_beneath(loc.root->dir.get(), loc.relative, at_last);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP || err == EXDEV) return std::unexpected(std::move(link_failure));
    return std::unexpected(os_failure(err, entry.path()));
  }
  return checked(fd, entry);
}

GateResult FileGate::open_confined(const finder::FileEntry& entry) const {
  const std::string& path = entry.path();
  const Located loc = locate(path, false);
  if (loc.root == nullptr) return open_canonical(entry, false, outside(path));
  if (dirs_) {
    // The common case: one name below a kept directory. What it does not
    // open, the whole-path open below resolves and classifies.
    const int fd = open_in_kept_directory(*loc.root, loc.relative);
    if (fd >= 0) return checked(fd, entry);
  }
  bool at_last = false;
  const int fd = open_beneath(loc.root->dir.get(), loc.relative, at_last);
  if (fd >= 0) return checked(fd, entry);
  const int err = errno;
  if (!link_or_moved(err)) return std::unexpected(os_failure(err, path));
  if (at_last && err == ELOOP) {
    // The file itself is a link: never followed, and reported as outside
    // when it leads out of every root.
    const std::optional<std::string> canonical = canonical_path(*env_, path);
    if (!canonical || locate(*canonical, true).root == nullptr) {
      return std::unexpected(outside(path));
    }
    return std::unexpected(os_failure(err, path));
  }
  return open_canonical(entry, true,
                        failure(GateRefusal::LeftRoot,
                                "a directory on its path leads out of the scan root", path));
}

GateResult FileGate::open(const finder::FileEntry& entry) const {
  if (const auto& kept = entry.file()) {
    const int fd = env_->dup_cloexec(kept->get());
    if (fd < 0) {
      return std::unexpected(GateFailure{
          GateRefusal::Os, utils::Error(utils::os_error_text(errno))
                               .context(fmt::format("Failed to clone file handle for {}",
                                                    utils::debug_quote(entry.path())))});
    }
    return checked(fd, entry);
  }
  if (!follow_symlinks_) return open_confined(entry);
  int fd = -1;
  if (!no_openat2_.load(std::memory_order_relaxed)) {
    fd = env_->openat2(AT_FDCWD, entry.path().c_str(), kFileFlags,
                       utils::sys::kResolveNoMagiclinks);
    if (fd < 0 && errno == ENOSYS) no_openat2_.store(true, std::memory_order_relaxed);
  }
  if (fd < 0 && (no_openat2_.load(std::memory_order_relaxed) || errno == EPERM)) {
    fd = env_->open(entry.path().c_str(), kFileFlags, 0);
  }
  if (fd < 0) return std::unexpected(os_failure(errno, entry.path()));
  return checked(fd, entry);
}

utils::Result<OpenedFile> FileGate::adopt(utils::UniqueFd fd, std::string_view path,
                                          utils::sys::Env& env) {
  if (!fd.valid()) return utils::fail(failure(GateRefusal::Os, "no descriptor", path).error);
  OpenedFile file;
  if (env.fstat(fd.get(), &file.st_) != 0) return utils::fail(os_failure(errno, path).error);
  if (!S_ISREG(file.st_.st_mode)) {
    return utils::fail(failure(GateRefusal::NotRegular, "not a regular file", path).error);
  }
  file.fd_ = std::move(fd);
  return file;
}

finder::FileOpener FileGate::discovery_opener(std::shared_ptr<const FileGate> gate) {
  return [gate = std::move(gate)](std::string_view path) -> std::optional<OpenedFile> {
    struct stat unknown {};
    auto opened = gate->open(finder::FileEntry::from_stat(std::string(path), unknown));
    if (!opened) return std::nullopt;
    return std::move(*opened);
  };
}

}  // namespace tarnwick::scanner
