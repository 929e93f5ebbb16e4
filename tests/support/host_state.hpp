#pragma once
// What a test compares before and after code that must not act on the real
// machine: a directory tree's entries, the environment and the working
// directory.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace tarnwick::test_support {

// Every entry under `dir` with its mode and, for files, content and time.
inline std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> out;
  std::vector<std::string> pending = {dir};
  while (!pending.empty()) {
    const std::string d = pending.back();
    pending.pop_back();
    DIR* h = ::opendir(d.c_str());
    if (h == nullptr) continue;
    while (const dirent* e = ::readdir(h)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string path = d + "/" + name;
      struct stat st {};
      ::lstat(path.c_str(), &st);
      if (S_ISDIR(st.st_mode)) {
        out[path] = "dir";
        pending.push_back(path);
      } else if (S_ISREG(st.st_mode)) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        out[path] = std::to_string(st.st_mode) + ":" + ss.str() + ":" + std::to_string(st.st_mtime);
      } else {
        out[path] = "other:" + std::to_string(st.st_mode);
      }
    }
    ::closedir(h);
  }
  return out;
}

inline std::vector<std::string> environment() {
  std::vector<std::string> out;
  for (char** e = environ; *e != nullptr; ++e) out.emplace_back(*e);
  return out;
}

inline std::string cwd() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) != nullptr ? buf : "";
}

}  // namespace tarnwick::test_support
