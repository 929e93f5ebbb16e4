#pragma once
// Reading and writing whole files in tests.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace tarnwick::test_support {

// The whole content of `p`; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes `content` to `p`, creating its parent directories; returns the path.
inline std::string write_file(const std::filesystem::path& p, const std::string& content) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
  return p.string();
}

// The names of the entries directly in `dir` (what a step left behind
// there); empty when it cannot be listed.
inline std::set<std::string> entry_names(const std::filesystem::path& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

}  // namespace tarnwick::test_support
