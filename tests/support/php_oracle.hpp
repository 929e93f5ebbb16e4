#pragma once
// Debian's PHP command line as a test oracle: runs a program and returns
// what it prints. Tests that use it skip when it is not installed.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test_support {

inline constexpr const char* kPhpOracle = "/usr/bin/php8.2";

inline bool php_oracle_available() { return ::access(kPhpOracle, X_OK) == 0; }

// `php8.2 -n <options> FILE` on a temporary file holding `program`; its
// standard output (standard error is dropped).
inline std::string php_oracle_output(const std::string& program, std::string_view options) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("tw_php_oracle_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".php");
  std::ofstream(file, std::ios::binary) << program;
  const std::string cmd = std::string(kPhpOracle) + " -n " + std::string(options) + " " +
                          file.string() + " 2>/dev/null";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  std::filesystem::remove(file);
  return out;
}

// The same, split into lines (without their line ends).
inline std::vector<std::string> php_oracle_lines(const std::string& program, std::string_view options) {
  std::istringstream in(php_oracle_output(program, options));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace tarnwick::test_support
