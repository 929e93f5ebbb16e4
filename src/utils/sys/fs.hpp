#pragma once
// File-system questions built on the environment's calls: what the rest of
// the code would otherwise ask std::filesystem, answered through an `Env` so
// that a test's faults reach them too.
//
// Stateless; thread-safe as the environment is. Failures come back as -1 or
// an empty value with errno (or the `err` out-parameter) set, as the calls
// they are made of do.
#include <string>
#include <optional>
#include <vector>

#include "utils/sys/env.hpp"

namespace tarnwick::utils::sys {

// Whether something exists at `path` (links followed; a dangling link does
// not exist). Any failure to look (EACCES on a parent too) answers false,
// with errno set.
bool path_exists(Env& env, const std::string& path);
// Whether `path` names a directory (links followed).
bool is_directory(Env& env, const std::string& path);
// Whether `path` names a regular file (links followed).
bool is_regular_file(Env& env, const std::string& path);

// The absolute path with links and dot segments resolved (realpath);
// none with errno set when it cannot be resolved.
std::optional<std::string> canonical_path(Env& env, const std::string& path);

// The target of the symbolic link at `path`; none with errno set.
std::optional<std::string> read_link(Env& env, const std::string& path);

// Makes `path` and any missing parents with `mode`. 0 when it exists as a
// directory afterwards; -1 with errno set otherwise.
int make_directories(Env& env, const std::string& path, mode_t mode);

// One entry of a directory listing.
struct DirEntry {
  std::string name;
  unsigned char type = DT_UNKNOWN;  // d_type: DT_DIR, DT_REG, DT_LNK, DT_UNKNOWN...
};

// The entries of the directory at `path` but "." and "..", in the order the
// directory gives them. None with `err` set when it cannot be opened or a
// read fails part way (a partial listing is never handed back as whole).
std::optional<std::vector<DirEntry>> list_directory(Env& env, const std::string& path, int& err);

}  // namespace tarnwick::utils::sys
