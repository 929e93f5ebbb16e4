/*
 * Opens files with a given user's access rights. The identity is looked up in the user database
 * and held by the opener, and an open that needs it borrows it through a scoped switch of the
 * thread's groups, fsgid and fsuid. The scope closes before the descriptor is examined, so the
 * checks and later reads run under the thread's own identity.
 */
#include "resident/owner_open.hpp"

#include <fcntl.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "resident/resident_error.hpp"
#include "scanner/file_gate.hpp"

namespace tarnwick::resident {
namespace {

// Room for one user database entry; grown once when the entry is larger.
constexpr size_t kPasswdBuffer = 16 * 1024;
constexpr size_t kPasswdBufferMax = 1024 * 1024;

// O_NOFOLLOW covers the last path component alone; links in the directories above it are followed
// with the rights of the identity in force.
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// The thread's identity while a file is opened as someone else; the
// destructor puts back whatever was switched.
class FsIdentitySwitch {
 public:
  explicit FsIdentitySwitch(utils::sys::Env& env) : env_(env) {}
  FsIdentitySwitch(const FsIdentitySwitch&) = delete;
  FsIdentitySwitch& operator=(const FsIdentitySwitch&) = delete;

  // False (with everything already put back) when a switch did not take.
  bool take(const OwnerIdentity& owner) {
    // A size of 0 only asks for the number of groups. If the second call returns another number,
    // the saved list cannot be relied on for the way back, so the switch is refused before
    // anything has changed.
    const int count = env_.thread_getgroups(0, nullptr);
    if (count < 0) return false;
    saved_groups_.resize(static_cast<size_t>(count));
    if (count > 0 && env_.thread_getgroups(count, saved_groups_.data()) != count) return false;
    if (env_.thread_setgroups(owner.groups.size(), owner.groups.data()) != 0) return false;
    groups_switched_ = true;
    // setfsgid returns the previous id and reports no error. The invalid id -1 changes nothing, so
    // this call just reads the current value.
    saved_gid_ = static_cast<gid_t>(env_.setfsgid(static_cast<gid_t>(-1)));
    // Raised before the switch is tried, so the destructor restores the gid even when the switch
    // fails; the uid flag below works the same way.
    gid_switched_ = true;
    if (!utils::sys::switch_fsgid(env_, owner.gid)) return false;
    saved_uid_ = static_cast<uid_t>(env_.setfsuid(static_cast<uid_t>(-1)));
    uid_switched_ = true;
    return utils::sys::switch_fsuid(env_, owner.uid);
  }

  // The uid first: back at uid 0 the thread has its file-system
  // capabilities again, which the group calls need.
  ~FsIdentitySwitch() noexcept(false) {
    // The &= operator does not short-circuit, so a failed step does not keep the later ones from
    // being tried.
    bool restored = true;
    if (uid_switched_) restored &= utils::sys::switch_fsuid(env_, saved_uid_);
    if (gid_switched_) restored &= utils::sys::switch_fsgid(env_, saved_gid_);
    if (groups_switched_) {
      restored &= env_.thread_setgroups(saved_groups_.size(), saved_groups_.data()) == 0;
    }
    if (!restored) {
      throw utils::Panic("could not restore the thread's file-system identity after opening a file");
    }
  }

 private:
  utils::sys::Env& env_;
  std::vector<gid_t> saved_groups_;
  uid_t saved_uid_ = 0;
  gid_t saved_gid_ = 0;
  bool groups_switched_ = false;
  bool gid_switched_ = false;
  bool uid_switched_ = false;
};

// Whether opening as `owner` needs a switch at all: not when the thread
// already is that user with those groups' rights (root reading for root).
bool is_current_identity(utils::sys::Env& env, const OwnerIdentity& owner) {
  return owner.uid == env.geteuid();
}



utils::Error open_error(const std::string& path, int err) {
  return utils::Error(OsError::from_errno(err).text())
      .context(fmt::format("Failed to open file {}", path));
}

}  // namespace

OwnerIdentity owner_identity(utils::sys::Env& env, uid_t uid, gid_t fallback_gid) {
  OwnerIdentity owner{uid, fallback_gid, {}};
  std::vector<char> buf(kPasswdBuffer);
  struct passwd pwd {};
  struct passwd* found = nullptr;
  int err = env.getpwuid(uid, &pwd, buf.data(), buf.size(), &found);
  if (err == ERANGE) {
    buf.resize(kPasswdBufferMax);
    err = env.getpwuid(uid, &pwd, buf.data(), buf.size(), &found);
  }
  // The strings in pwd point into buf, so buf must stay alive and unchanged while pw_name is used
  // below.
  if (err != 0 || found == nullptr || pwd.pw_name == nullptr) return owner;
  owner.gid = pwd.pw_gid;
  int count = 64;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  // When the array is too small the call returns -1 and stores the needed size: a user in 100
  // groups gets -1 and a count of 100, and the second call then fits.
  if (env.getgrouplist(pwd.pw_name, pwd.pw_gid, groups.data(), &count) < 0) {
    if (count <= 0 || count > kMaxOwnerGroups) return owner;
    groups.resize(static_cast<size_t>(count));
    if (env.getgrouplist(pwd.pw_name, pwd.pw_gid, groups.data(), &count) < 0) return owner;
  }
  // Cuts the array to the groups really filled in; the unused slots hold 0, which would otherwise
  // pass as membership of group 0.
  groups.resize(static_cast<size_t>(std::max(count, 0)));
  owner.groups = std::move(groups);
  return owner;
}

utils::Result<OwnerOpenedFile> open_as_owner(utils::sys::Env& env, const OwnerIdentity& owner,
                                            const std::string& path) {
  int fd = -1;
  int err = 0;
  if (is_current_identity(env, owner)) {
    fd = env.open(path.c_str(), kOpenFlags, 0);
    err = errno;
  } else {
    FsIdentitySwitch as_owner(env);
    if (!as_owner.take(owner)) {
      return utils::fail(fmt::format("cannot take the file-system identity of uid {}", owner.uid));
    }
    fd = env.open(path.c_str(), kOpenFlags, 0);
    // Read inside the scope, because the destructor's system calls may overwrite errno.
    err = errno;
  }
  if (fd < 0) return utils::fail(open_error(path, err));
  // The descriptor gets its owner before the checks, so both error returns below close it.
  OwnerOpenedFile opened{utils::UniqueFd(fd), {}};
  if (env.fstat(fd, &opened.st) != 0) return utils::fail(open_error(path, errno));
  // Tested on the open descriptor, not the path, so the file checked is the one that will be read.
  if (!S_ISREG(opened.st.st_mode)) return utils::fail(fmt::format("{} is not a regular file", path));
  return opened;
}

scanner::FileListOpener owner_file_opener(utils::sys::Env& env, OwnerIdentity owner) {
  // The environment is held by reference and must outlive the opener; the identity is moved in, so
  // one lookup serves every file.
  return [&env, owner = std::move(owner)](const std::string& path)
             -> utils::Result<scanner::finder::OpenedFile> {
    auto opened = open_as_owner(env, owner, path);
    if (!opened) return utils::fail(std::move(opened.error()));
    return scanner::FileGate::adopt(std::move(opened->fd), path, env);
  };
}

}  // namespace tarnwick::resident
