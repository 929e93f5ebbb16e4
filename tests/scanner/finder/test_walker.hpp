#pragma once
// A small depth-first walk for tests: entries in name order (so insertion
// order in the statistics is fixed), the finder's prune test for every
// entry, the finder's per-file step for regular files, and admission of
// every path the finder keeps.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "scanner/finder/finder.hpp"
#include "scanner/scan_list/scan_list.hpp"

namespace tarnwick::scanner::finder::testing {

struct WalkCounts {
  uint64_t admitted = 0;
  uint64_t host_ignored = 0;
};

inline WalkCounts walk_tree(const std::string& root, Finder& finder,
                            const HostFilter* corvane, scan_list::ScanList& list) {
  WalkCounts counts;
  std::vector<std::pair<std::string, size_t>> stack{{root, 0}};
  while (!stack.empty()) {
    auto [dir, depth] = std::move(stack.back());
    stack.pop_back();
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) continue;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    std::vector<std::pair<std::string, size_t>> subdirs;
    for (const auto& name : names) {
      const std::string path = dir + "/" + name;
      struct stat st {};
      if (::lstat(path.c_str(), &st) != 0) continue;
      const bool is_dir = S_ISDIR(st.st_mode);
      if (finder.walk_prunes(path, is_dir, depth + 1)) continue;
      if (is_dir) {
        subdirs.emplace_back(path, depth + 1);
      } else if (S_ISREG(st.st_mode) && finder.record_walk_file(path)) {
        ++counts.admitted;
        admit_discovered(corvane, path, counts.host_ignored, list);
      }
    }
    // Reverse, so the stack hands them out in name order.
    for (auto it = subdirs.rbegin(); it != subdirs.rend(); ++it) stack.push_back(std::move(*it));
  }
  return counts;
}

}  // namespace tarnwick::scanner::finder::testing
