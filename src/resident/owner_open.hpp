#pragma once
// Opening an uploaded file as the user who asked for its scan.
//
// The daemon runs as root, and an upload job names its files by path: read
// as root, a job could have the daemon read (and answer about) a file its
// writer may not read. So each listed file is opened under the job file
// owner's file-system identity: the calling thread's supplementary groups
// (through the raw system call, which changes this thread only; the C
// library's wrapper changes every thread), then its fsgid and fsuid are
// switched, the file is opened, and all three are put back at once, before
// anything else runs on the thread. The open never follows a final link,
// never blocks (a FIFO answers at once) and only a regular file is kept.
// The scan then reads that descriptor alone.
//
// A switch that does not take fails the open (the file becomes a scan
// error); a switch that cannot be undone ends the thread with a panic,
// since nothing may run on under a borrowed identity.
//
// Thread-safety: the switch is per thread; any number of threads may open
// files at once, each under its own identity.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "scanner/file_list_scan.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::resident {

// Supplementary groups taken over from the user database (the kernel's own
// cap on a process's groups).
inline constexpr int kMaxOwnerGroups = 65536;

struct OwnerIdentity {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;  // supplementary groups
  bool operator==(const OwnerIdentity&) const = default;
};

// The identity of `uid` from the user database: its primary group and
// group list. A uid without an entry gets `fallback_gid` (the job file's
// group) and no supplementary groups.
[[nodiscard]] OwnerIdentity owner_identity(utils::sys::Env& env, uid_t uid, gid_t fallback_gid);

struct OwnerOpenedFile {
  utils::UniqueFd fd;
  struct stat st {};
};

// Opens `path` read-only as `owner` (see above). Errors: "Failed to open
// file {path}" over the system's reason, "{path} is not a regular file",
// or "cannot take the file-system identity of uid {}".
[[nodiscard]] utils::Result<OwnerOpenedFile> open_as_owner(utils::sys::Env& env,
                                                          const OwnerIdentity& owner,
                                                          const std::string& path);

// The file-list scan's opener over `open_as_owner`.
[[nodiscard]] scanner::FileListOpener owner_file_opener(utils::sys::Env& env, OwnerIdentity owner);

}  // namespace tarnwick::resident
