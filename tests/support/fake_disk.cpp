#include "support/fake_disk.hpp"

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <stdexcept>

namespace tarnwick::test_support {
namespace fs = std::filesystem;

namespace {

void write_file(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

std::string stats_line(const std::string& key, uint64_t busy_ms) {
  const size_t colon = key.find(':');
  // Fields 4..12 are other counters; field 13 is the busy time.
  return key.substr(0, colon) + " " + key.substr(colon + 1) + " dev 1 2 3 4 5 6 7 8 9 " +
         std::to_string(busy_ms) + " 11 12\n";
}

}  // namespace

FakeDiskTree::FakeDiskTree() {
  std::string tmpl = (fs::temp_directory_path() / "tw-disk-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  sys_ = dir_ / "sys";
  stats_ = dir_ / "diskstats";
  fs::create_directories(sys_ / "dev" / "block");
}

FakeDiskTree::~FakeDiskTree() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

std::string FakeDiskTree::key_of(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw std::runtime_error("stat failed: " + path.string());
  return std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
}

void FakeDiskTree::link_device(const std::string& key, const fs::path& device_dir) {
  fs::create_directories(sys_ / device_dir);
  const fs::path link = sys_ / "dev" / "block" / key;
  fs::remove(link);
  // As in sysfs: a relative link from dev/block into the device tree.
  fs::create_symlink(fs::path("..") / ".." / device_dir, link);
}

void FakeDiskTree::add_partition(const std::string& key, const std::string& disk,
                                 const std::string& part, const std::string& disk_key,
                                 const std::string& rotational) {
  const fs::path device = fs::path("devices") / "virtual" / "block" / disk / part;
  link_device(key, device);
  write_file(sys_ / device / "partition", "1\n");
  write_file(sys_ / "block" / disk / "dev", disk_key + "\n");
  write_file(sys_ / "block" / disk / "queue" / "rotational", rotational + "\n");
}

void FakeDiskTree::add_disk(const std::string& key, const std::string& disk,
                            const std::string& rotational) {
  link_device(key, fs::path("devices") / "virtual" / "block" / disk);
  write_file(sys_ / "block" / disk / "dev", key + "\n");
  write_file(sys_ / "block" / disk / "queue" / "rotational", rotational + "\n");
}

void FakeDiskTree::write_stats(const std::vector<std::pair<std::string, uint64_t>>& busy_ms) {
  std::string text;
  for (const auto& [key, ms] : busy_ms) text += stats_line(key, ms);
  // Written beside and renamed over, as the kernel's file never reads half
  // written.
  const fs::path tmp = stats_.string() + ".new";
  write_file(tmp, text);
  fs::rename(tmp, stats_);
}

void FakeDiskTree::remove_stats() { fs::remove(stats_); }

}  // namespace tarnwick::test_support
