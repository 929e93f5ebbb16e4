#pragma once
// The file gate: the one place where the local scan opens a discovered file.
//
// Contract. In: a `FileEntry` (path and the metadata noted at discovery).
// Out: one `OpenedFile` (descriptor and its fstat), or a `GateFailure` with
// its reason. Every later step of the file's road (the ELF header, the
// bounded read, hashing) reads through that descriptor with pread and never
// resolves the path again.
//
// How a file is opened. Each scan root is opened once, when the gate is
// made; a file is opened relative to the descriptor of the root its path
// lies under. Unless links are followed the open resolves beneath that root
// and refuses every symbolic link on the way (openat2 with RESOLVE_BENEATH,
// RESOLVE_NO_MAGICLINKS and RESOLVE_NO_SYMLINKS; where the kernel has no
// openat2, a walk that opens one component at a time with O_NOFOLLOW). So a
// directory swapped for a link after discovery cannot lead the read out of
// the tree. When a link is met, the gate looks at the canonical path to
// tell the cases apart: a path that reaches a scan root only through links
// (a root mounted through a link, a listing that names a linked directory)
// is opened again below the canonical root, still refusing links; a last
// component that is a link leading out of every root is `OutsideRoots`, as
// is a path under no root or one that no longer resolves; a directory on
// the way that now leads out of the roots is `LeftRoot`. With links
// followed the path is opened as it is (no confinement), refusing only
// magic links.
//
// Every open is read-only, close-on-exec and non-blocking (a FIFO or device
// put in place of the file never blocks), and the descriptor's fstat must
// show a regular file with the device and inode noted at discovery.
//
// Directory descriptors. Resolving every file's whole path below its root
// costs one kernel lookup per component, and a batch opens files of the
// same few hundred directories over and over. So the gate keeps the
// directories it opened (O_PATH, resolved below the root with links
// refused, exactly as a file's path is) and opens a file as one name
// relative to its directory's descriptor, with O_NOFOLLOW. A kept
// directory stays the directory it was when it was opened: a component
// swapped for a link afterwards is never followed through it, and the
// file opened must still be the inode noted for the entry. Anything the
// one-name open does not settle (a missing name, a link, an odd path) is
// decided by the whole-path open above, so the refusals are the same.
// At most `kMaxGateDirectories` directories are kept (least recently used
// go first; one in use closes when its user is done), and
// `release_directories` lets go of all of them: the pipeline calls it
// after every local cycle, so no descriptor outlives the batch that
// opened it.
//
// Thread-safety: `open` is const and may run on every scan thread at once;
// the root descriptors are shared read-only, the directory cache sits
// behind a mutex held only to find, add or drop an entry.
#include <sys/stat.h>

#include <atomic>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scanner/finder/file_entry.hpp"
#include "scanner/finder/finder.hpp"
#include "scanner/finder/opened_file.hpp"
#include "scanner/limits.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::scanner {

// Why the gate handed out no file.
enum class GateRefusal : uint8_t {
  Os,            // the open or fstat failed; the error carries the system's text
  NotRegular,    // a directory, FIFO, device or socket stands at the path
  Replaced,      // another file (device or inode) than the one discovered
  OutsideRoots,  // under no scan root, gone, or a final link leading out
  LeftRoot,      // a directory on the way now leads out of the scan roots
};

struct GateFailure {
  GateRefusal refusal = GateRefusal::Os;
  // Outer context "Failed to open file {path}".
  utils::Error error;
};

using finder::OpenedFile;
using GateResult = std::expected<OpenedFile, GateFailure>;

// The canonical form of `path` (every link resolved, absolute), or none when
// it does not resolve.
[[nodiscard]] std::optional<std::string> canonical_path(utils::sys::Env& env,
                                                        const std::string& path);

class FileGate {
 public:
  // Opens each of `roots` and `canonical_roots` that can be opened (a root
  // that is a file stands for its directory and its own name). A gate
  // without roots refuses every path as `OutsideRoots` unless links are
  // followed.
  // Every open goes through `env`, which must outlive the gate.
  // At most `directory_budget` directory descriptors are kept (0 keeps
  // none: every file is resolved by its whole path).
  [[nodiscard]] static std::shared_ptr<const FileGate> create(
      const std::vector<std::filesystem::path>& roots,
      const std::vector<std::filesystem::path>& canonical_roots, bool follow_symlinks,
      utils::sys::Env& env = utils::sys::default_env(),
      size_t directory_budget = kMaxGateDirectories);
  ~FileGate();

  FileGate(const FileGate&) = delete;
  FileGate& operator=(const FileGate&) = delete;

  // Opens `entry` once (a descriptor kept since discovery is duplicated).
  [[nodiscard]] GateResult open(const finder::FileEntry& entry) const;

  // Takes a descriptor the caller opened by its own rules (another
  // identity, say) as an opened file: its fstat through `env` must show a
  // regular file. The path names it in the error only; it is not opened.
  [[nodiscard]] static utils::Result<OpenedFile> adopt(
      utils::UniqueFd fd, std::string_view path, utils::sys::Env& env = utils::sys::default_env());

  // Closes every kept directory descriptor (one in use closes when its
  // open is done). Later opens keep directories again.
  void release_directories() const;
  // Directory descriptors kept now.
  [[nodiscard]] size_t kept_directories() const;

  [[nodiscard]] bool follows_symlinks() const { return follow_symlinks_; }
  // The environment the gate opens through; readers of its files use it too.
  [[nodiscard]] utils::sys::Env& env() const { return *env_; }

  // The finder's opener over `gate`: a path met by discovery, opened as an
  // entry with no inode noted yet; none when the gate refuses it.
  [[nodiscard]] static finder::FileOpener discovery_opener(std::shared_ptr<const FileGate> gate);

 private:
  struct Root {
    // The root's directory as a path, no trailing '/'; empty for the
    // current directory of a bare file name, which relative paths reach.
    std::string prefix;
    // For a root that is a file: its name, the one path the root holds.
    std::string leaf;
    utils::UniqueFd dir;
    bool canonical = false;
  };
  struct Located {
    const Root* root = nullptr;
    std::string relative;
  };

  class DirCache;

  FileGate();
  // The one-name open below a kept directory of `root` (opening and
  // keeping the directory when it is not kept yet); -1 when the path is
  // left to the whole-path open.
  [[nodiscard]] int open_in_kept_directory(const Root& root, std::string_view relative) const;
  [[nodiscard]] int open_directory_beneath(int dir, const std::string& relative) const;

  // The root with the longest prefix that holds `path`, component-wise.
  [[nodiscard]] Located locate(std::string_view path, bool canonical_only) const;
  // Opens `relative` below `dir`, refusing links; -1 with errno when not.
  // `at_last` tells whether a failure came at the last component.
  [[nodiscard]] int open_beneath(int dir, const std::string& relative, bool& at_last) const;
  [[nodiscard]] int walk_beneath(int dir, const std::string& relative, bool& at_last) const;
  [[nodiscard]] GateResult checked(int fd, const finder::FileEntry& entry) const;
  [[nodiscard]] GateResult open_confined(const finder::FileEntry& entry) const;
  [[nodiscard]] GateResult open_canonical(const finder::FileEntry& entry, bool lexically_inside,
                                          GateFailure link_failure) const;

  std::vector<Root> roots_;
  utils::sys::Env* env_ = &utils::sys::default_env();
  bool follow_symlinks_ = false;
  // Set once openat2 proved missing; later opens take the walk at once.
  mutable std::atomic<bool> no_openat2_{false};
  std::unique_ptr<DirCache> dirs_;
};

}  // namespace tarnwick::scanner
