#pragma once
// Helpers for tests that scan a small tree of files they write themselves:
// a private temporary directory, files written into it, a scan
// configuration rooted at it and a scanner built from that configuration.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "scanner/config/config.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/scanner.hpp"
#include "support/files.hpp"

namespace tarnwick::test_support {

// A new, empty directory below the system's temporary directory, named
// `prefix` and a unique suffix.
inline std::filesystem::path make_temp_dir(std::string_view prefix) {
  std::string tmpl =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  const char* made = ::mkdtemp(tmpl.data());
  EXPECT_NE(made, nullptr) << tmpl;
  return made == nullptr ? std::filesystem::path() : std::filesystem::path(made);
}

// A scan of the one tree `root`, with files up to `max_size` bytes.
inline scanner::config::ScanConfig root_config(const std::filesystem::path& root,
                                               uint64_t max_size) {
  scanner::config::ScanConfig c{};
  c.scan_roots = {root};
  c.target_path = root;
  c.max_size = max_size;
  c.cloudscan_size = 650 * 1024;
  return c;
}

// The scanner for `c`; a failure to build one fails the test.
inline std::unique_ptr<scanner::Scanner> make_scanner(scanner::config::ScanConfig c) {
  auto s = scanner::Scanner::create(std::move(c));
  EXPECT_TRUE(s) << s.error().full();
  return std::move(*s);
}

// The entry for an existing `path`, read without opening it.
inline scanner::finder::FileEntry entry_of(const std::string& path) {
  auto e = scanner::finder::FileEntry::from_path_no_fd(path);
  EXPECT_TRUE(e) << path;
  return std::move(*e);
}

}  // namespace tarnwick::test_support
