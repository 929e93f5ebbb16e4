#pragma once
// A temporary directory for list files and link trees, removed at the end.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tarnwick::whitelist::testing {

class TempTree {
 public:
  TempTree() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tw-lists-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
  }
  ~TempTree() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  [[nodiscard]] std::string at(std::string_view rel) const { return (root_ / rel).string(); }

  std::string write(std::string_view rel, std::string_view bytes) const {
    const std::string p = at(rel);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << p;
    return p;
  }
  std::string mkdir(std::string_view rel) const {
    const std::string p = at(rel);
    std::filesystem::create_directories(p);
    return p;
  }
  std::string symlink(std::string_view target, std::string_view rel) const {
    const std::string p = at(rel);
    EXPECT_EQ(::symlink(std::string(target).c_str(), p.c_str()), 0) << p;
    return p;
  }
  // Gives the entry (a link itself, never its target) to another owner.
  static void give_to(const std::string& path, uid_t uid) {
    EXPECT_EQ(::lchown(path.c_str(), uid, static_cast<gid_t>(-1)), 0) << path;
  }
  // Sets a file's modification time to exactly (seconds, nanoseconds).
  static void set_mtime(const std::string& path, std::int64_t sec, long nsec) {
    struct timespec times[2] = {{sec, nsec}, {sec, nsec}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
  }

 private:
  std::filesystem::path root_;
};

// A normal user's uid for ownership tests.
inline constexpr uid_t kUserUid = 1000;

}  // namespace tarnwick::whitelist::testing
