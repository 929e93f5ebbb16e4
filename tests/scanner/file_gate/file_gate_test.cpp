// The file gate: each discovered file is opened once below its scan root,
// links on the way are refused (with openat2 and with the component walk
// used where openat2 is missing), and a directory swapped for a link after
// discovery cannot lead the scan out of the tree. Faults of the system calls
// are injected through the platform seam.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "scanner/file_gate.hpp"
#include "scanner/scan_driver.hpp"
#include "scanner/scanner.hpp"
#include "support/site_tree.hpp"
#include "utils/sys.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
namespace sys = utils::sys;

// A sample the built-in signature set reports as PHP malware.
const std::string kMalware =
    "<?php eval(base64_decode(\"aWYoaXNzZXQoJF9SRVFVRVNUWydrJ10pKXtzeXN0ZW0oJF9SRVFVRVNUWydrJ10pO30=\")); ?>\n";

// How the gate resolves paths in a case: with the kernel's openat2, or
// with the walk it falls back to when openat2 is missing.
enum class Resolver { Openat2, Walk };

std::string resolver_name(Resolver r) { return r == Resolver::Openat2 ? "openat2" : "walk"; }

// Makes openat2 look missing for the lifetime of the object.
struct MaybeNoOpenat2 {
  explicit MaybeNoOpenat2(Resolver r)
      : faults([r](sys::Call call) -> std::optional<sys::Fault> {
          if (r == Resolver::Walk && call == sys::Call::Openat2) return sys::Fault{ENOSYS};
          return std::nullopt;
        }) {}
  sys::ScopedFaults faults;
};

// Counts what the gate opens through its environment: opens of files and
// of directories apart, the paths files were opened by, and how many
// directory descriptors are open at once above a mark.
class OpenCountingEnv : public sys::FaultEnv {
 public:
  OpenCountingEnv() { use_real_clock(); }

  int open(const char* path, int flags, mode_t mode) override {
    return note(sys::FaultEnv::open(path, flags, mode), path, flags);
  }
  int openat(int dirfd, const char* path, int flags, mode_t mode) override {
    return note(sys::FaultEnv::openat(dirfd, path, flags, mode), path, flags);
  }
  int openat2(int dirfd, const char* path, int flags, uint64_t resolve) override {
    return note(sys::FaultEnv::openat2(dirfd, path, flags, resolve), path, flags);
  }
  int close(int fd) override {
    {
      const std::lock_guard lock(mu_);
      if (dirs_.erase(fd) != 0) --open_dirs_;
    }
    return sys::FaultEnv::close(fd);
  }
  // A directory stream owns the descriptor it was made from.
  int closedir(DIR* dir) override {
    {
      const std::lock_guard lock(mu_);
      if (dirs_.erase(::dirfd(dir)) != 0) --open_dirs_;
    }
    return sys::FaultEnv::closedir(dir);
  }

  // From now on the peak counts directories opened above those open now.
  void mark() {
    const std::lock_guard lock(mu_);
    base_ = open_dirs_;
    peak_ = open_dirs_;
    file_paths_.clear();
  }
  size_t peak_above_mark() const {
    const std::lock_guard lock(mu_);
    return peak_ - base_;
  }
  size_t open_above_mark() const {
    const std::lock_guard lock(mu_);
    return open_dirs_ - base_;
  }
  // The path argument of every file open since the mark.
  std::vector<std::string> file_paths() const {
    const std::lock_guard lock(mu_);
    return file_paths_;
  }
  uint64_t file_opens() const {
    const std::lock_guard lock(mu_);
    return file_opens_;
  }

 private:
  int note(int fd, const char* path, int flags) {
    const std::lock_guard lock(mu_);
    if ((flags & O_DIRECTORY) == 0) {
      ++file_opens_;
      file_paths_.emplace_back(path);
    } else if (fd >= 0) {
      dirs_.insert(fd);
      peak_ = std::max(peak_, ++open_dirs_);
    }
    return fd;
  }

  mutable std::mutex mu_;
  std::set<int> dirs_;
  size_t open_dirs_ = 0;
  size_t base_ = 0;
  size_t peak_ = 0;
  uint64_t file_opens_ = 0;
  std::vector<std::string> file_paths_;
};

std::string read_all(int fd) {
  std::string got(256, '\0');
  got.resize(static_cast<size_t>(sys::pread_full(fd, got.data(), got.size(), 0)));
  return got;
}


class FileGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test_support::make_temp_dir("tw-gate-");
    root_ = base_ / "site";
    outside_ = base_ / "elsewhere";
    fs::create_directories(root_);
    fs::create_directories(outside_);
  }
  void TearDown() override { fs::remove_all(base_); }

  static std::string write(const fs::path& p, const std::string& content) {
    return test_support::write_file(p, content);
  }
  static finder::FileEntry entry(const std::string& path) { return test_support::entry_of(path); }
  // An entry as discovery noted it, whatever the path resolves to later.
  static finder::FileEntry noted(const std::string& path, const struct stat& st) {
    return finder::FileEntry::from_stat(path, st);
  }
  std::shared_ptr<const FileGate> gate(bool follow = false) const {
    std::error_code ec;
    return FileGate::create({root_}, {fs::canonical(root_, ec)}, follow);
  }
  // Engines are built on first need: most of these tests never scan content.
  config::ScanConfig config() const {
    config::ScanConfig c = test_support::root_config(root_, 1 << 20);
    c.env.lazy_engines = "1";
    return c;
  }
  std::unique_ptr<Scanner> scanner(config::ScanConfig c) const {
    return test_support::make_scanner(std::move(c));
  }

  fs::path base_;
  fs::path root_;
  fs::path outside_;
};

TEST_F(FileGateTest, LinksOnThePathAreRefusedOrConfinedByKind) {
  write(root_ / "a" / "plain.php", "plain");
  write(outside_ / "x.php", "outside");
  write(root_ / "real" / "y.php", "inside");
  fs::create_symlink(outside_ / "x.php", root_ / "final-out.php");
  fs::create_symlink(root_ / "real" / "y.php", root_ / "final-in.php");
  fs::create_symlink(outside_, root_ / "dir-out");
  fs::create_symlink(root_ / "real", root_ / "dir-in");
  ASSERT_EQ(::mkfifo((root_ / "pipe.php").c_str(), 0644), 0);

  struct Case {
    std::string path;
    std::optional<std::string> content;  // when the gate opens the file
    GateRefusal refusal = GateRefusal::Os;
  };
  const Case cases[] = {
      {(root_ / "a" / "plain.php").string(), "plain"},
      {(root_ / "a" / "." / "plain.php").string(), "plain"},
      // A linked directory that stays inside the root is opened through the
      // canonical path, still below the root.
      {(root_ / "dir-in" / "y.php").string(), "inside"},
      {(root_ / "final-in.php").string(), std::nullopt, GateRefusal::Os},
      {(root_ / "final-out.php").string(), std::nullopt, GateRefusal::OutsideRoots},
      {(root_ / "dir-out" / "x.php").string(), std::nullopt, GateRefusal::LeftRoot},
      {(root_ / ".." / "elsewhere" / "x.php").string(), std::nullopt, GateRefusal::LeftRoot},
      {(outside_ / "x.php").string(), std::nullopt, GateRefusal::OutsideRoots},
      {(root_ / "gone.php").string(), std::nullopt, GateRefusal::OutsideRoots},
      {(root_ / "pipe.php").string(), std::nullopt, GateRefusal::NotRegular},
  };
  for (const Resolver r : {Resolver::Openat2, Resolver::Walk}) {
    const MaybeNoOpenat2 resolver(r);
    const auto g = gate();
    for (const auto& c : cases) {
      SCOPED_TRACE(resolver_name(r) + " " + c.path);
      struct stat st {};
      (void)::stat(c.path.c_str(), &st);
      const auto opened = g->open(noted(c.path, st));
      if (c.content) {
        ASSERT_TRUE(opened) << opened.error().error.full();
        std::string got(64, '\0');
        got.resize(static_cast<size_t>(sys::pread_full(opened->fd(), got.data(), got.size(), 0)));
        EXPECT_EQ(got, *c.content);
        continue;
      }
      ASSERT_FALSE(opened);
      EXPECT_EQ(opened.error().refusal, c.refusal) << opened.error().error.full();
      EXPECT_EQ(opened.error().error.message(), "Failed to open file \"" + c.path + "\"");
    }
  }
}

TEST_F(FileGateTest, DirectorySwappedForALinkAfterDiscoveryIsNotRead) {
  for (const Resolver r : {Resolver::Openat2, Resolver::Walk}) {
    SCOPED_TRACE(resolver_name(r));
    fs::remove_all(root_);
    fs::remove_all(outside_);
    const std::string kept = write(root_ / "kept" / "k.php", kMalware);
    const std::string swapped = write(root_ / "sub" / "s.php", "<?php echo 1;\n");
    write(outside_ / "s.php", kMalware);

    const MaybeNoOpenat2 resolver(r);
    auto s = scanner(config());
    pipeline::PipelineInputs in;
    in.scan_file = [&](const finder::FileEntry& e, FileContext& ctx) {
      return scan_discovered_file_guarded(s->session().file_context(), e, ctx);
    };
    in.scan_target = root_.string();
    bool swapped_once = false;
    // Discovery is over once the list is read back: the swap comes between.
    in.on_batch = [&](const std::vector<std::string>&) {
      if (swapped_once) return;
      swapped_once = true;
      fs::remove_all(root_ / "sub");
      fs::create_directory_symlink(outside_, root_ / "sub");
    };
    scan_list::ScanList list(scan_list::kDefaultMemBudget, {base_.string()},
                             scan_list::real_spill_fs());
    list.push(kept);
    list.push(swapped);
    ScanResult result;
    pipeline::BatchPipeline batches(std::move(in), result, 2, 100);
    ASSERT_TRUE(batches.run(std::move(list)));

    ASSERT_EQ(result.php_malware.size(), 1u);
    EXPECT_EQ(result.php_malware[0].path, kept);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].path, swapped);
    EXPECT_NE(result.errors[0].message.find("leads out of the scan root"), std::string::npos)
        << result.errors[0].message;
  }
}

TEST_F(FileGateTest, EachFileIsOpenedOnceThroughItsRoadWithElfRulesOn) {
  const std::string elf = write(root_ / "bin" / "tool", std::string("\x7f" "ELF\x02\x01\x01", 7) + "rest");
  const std::string php = write(root_ / "page.php", "<?php echo 'hello';\n");
  auto c = config();
  c.elf_heuristics = config::ElfHeuristics::Malicious;
  // Opens of the file itself are counted; the directory the gate opens
  // and keeps on the way (bin/) is no open of the file.
  OpenCountingEnv env;
  const sys::ScopedDefaultEnv installed(env);
  auto s = scanner(c);
  for (const std::string& path : {elf, php}) {
    SCOPED_TRACE(path);
    const uint64_t before = env.file_opens();
    const auto e = entry(path);
    const auto out = s->prescan_file(e);
    EXPECT_FALSE(std::holds_alternative<PrescanFailed>(out));
    EXPECT_FALSE(std::holds_alternative<PrescanSkip>(out));
    EXPECT_EQ(env.file_opens() - before, 1u);
  }
}

TEST_F(FileGateTest, InjectedFaultsOfTheReadAreRetriedOrReported) {
  const std::string content(3000, 'a');
  const std::string path = write(root_ / "f.php", "<?php " + content);
  struct Case {
    std::string name;
    sys::Call call;
    sys::Fault fault;
    int times;  // how many calls fail; -1 for every call
    std::optional<std::string> error;  // inner error text when the read fails
  };
  const Case cases[] = {
      {"interrupted read is retried", sys::Call::Pread, {EINTR}, 2, std::nullopt},
      {"short reads are continued", sys::Call::Pread, {0, 7}, -1, std::nullopt},
      {"I/O error fails the read", sys::Call::Pread, {EIO}, -1, "Input/output error (os error 5)"},
      {"no memory to open", sys::Call::Openat2, {ENOMEM}, -1, "Cannot allocate memory (os error 12)"},
      {"fstat failure", sys::Call::Fstat, {EIO}, -1, "Input/output error (os error 5)"},
  };
  auto s = scanner(config());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<int> left{c.times};
    const sys::ScopedFaults faults([&](sys::Call call) -> std::optional<sys::Fault> {
      if (call != c.call) return std::nullopt;
      if (left.load() == 0) return std::nullopt;
      if (left.load() > 0) --left;
      return c.fault;
    });
    const auto read = read_file_entry_bounded(s->session().file_gate(), entry(path), 1 << 20);
    if (!c.error) {
      ASSERT_TRUE(read) << read.error().full();
      EXPECT_EQ(read->bytes, "<?php " + content);
      EXPECT_TRUE(read->complete);
      continue;
    }
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().full().find(*c.error), std::string::npos) << read.error().full();
  }
}

TEST_F(FileGateTest, FileReplacedAfterDiscoveryIsRefused) {
  const std::string path = write(root_ / "r.php", "first");
  const auto e = entry(path);
  // Both files exist at once, so the new one has another inode.
  const std::string replacement = write(root_ / "new.php", "second");
  fs::rename(replacement, path);
  const auto opened = gate()->open(e);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().refusal, GateRefusal::Replaced);
}

TEST_F(FileGateTest, FileRootHoldsThatFileOnly) {
  const std::string one = write(root_ / "one.php", "one");
  const std::string two = write(root_ / "two.php", "two");
  const fs::path cwd = fs::current_path();
  fs::current_path(root_);
  struct Case {
    std::string root;
    std::string path;
    bool opened;
  };
  const Case cases[] = {
      {one, one, true},
      {one, two, false},
      {"one.php", "one.php", true},
      {"one.php", "two.php", false},
      {"./one.php", "./one.php", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root + " " + c.path);
    const auto g = FileGate::create({c.root}, {}, false);
    const auto opened = g->open(entry(c.path));
    EXPECT_EQ(opened.has_value(), c.opened);
    if (!c.opened && !opened) EXPECT_EQ(opened.error().refusal, GateRefusal::OutsideRoots);
  }
  fs::current_path(cwd);
}

TEST_F(FileGateTest, SecondFileOfADirectoryIsOpenedByItsNameAlone) {
  const std::string first = write(root_ / "a" / "b" / "one.php", "one");
  const std::string second = write(root_ / "a" / "b" / "two.php", "two");
  const std::string other = write(root_ / "a" / "c" / "three.php", "three");
  for (const Resolver r : {Resolver::Openat2, Resolver::Walk}) {
    SCOPED_TRACE(resolver_name(r));
    const MaybeNoOpenat2 resolver(r);
    OpenCountingEnv env;
    const sys::ScopedDefaultEnv installed(env);
    std::error_code ec;
    const auto g = FileGate::create({root_}, {fs::canonical(root_, ec)}, false, env);
    env.mark();
    for (const auto& [path, content] :
         {std::pair{first, "one"}, std::pair{second, "two"}, std::pair{other, "three"}}) {
      const auto opened = g->open(entry(path));
      ASSERT_TRUE(opened) << opened.error().error.full();
      EXPECT_EQ(read_all(opened->fd()), content);
    }
    // Each file by its last component, below its directory's descriptor.
    EXPECT_EQ(env.file_paths(), (std::vector<std::string>{"one.php", "two.php", "three.php"}));
    EXPECT_EQ(g->kept_directories(), 2u);
    g->release_directories();
    EXPECT_EQ(g->kept_directories(), 0u);
    EXPECT_EQ(env.open_above_mark(), 0u);
  }
}

TEST_F(FileGateTest, KeptDirectoryNeverLeadsThroughALinkSwappedInLater) {
  // The directory "sub" is kept once a first file of it was opened; then
  // it is replaced by a link to a directory outside the root that holds a
  // file of the same name. The outside file is never read.
  enum class Swap { Removed, RenamedAway };
  struct Case {
    std::string name;
    Swap swap;
    bool noted_before_swap;  // the entry's inode is the inside file's
    bool released;           // the gate let go of its directories first
    std::optional<std::string> content;
    GateRefusal refusal = GateRefusal::Os;
  };
  const Case cases[] = {
      {"removed, noted after", Swap::Removed, false, false, std::nullopt, GateRefusal::LeftRoot},
      {"removed, noted before", Swap::Removed, true, false, std::nullopt, GateRefusal::LeftRoot},
      // The kept descriptor still names the renamed directory inside the
      // root: the file read is the one discovered there.
      {"renamed, noted before", Swap::RenamedAway, true, false, "inside"},
      {"renamed, noted after", Swap::RenamedAway, false, false, std::nullopt,
       GateRefusal::Replaced},
      {"renamed, released", Swap::RenamedAway, false, true, std::nullopt, GateRefusal::LeftRoot},
  };
  for (const Resolver r : {Resolver::Openat2, Resolver::Walk}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(resolver_name(r) + " " + c.name);
      fs::remove_all(root_);
      fs::remove_all(outside_);
      const std::string warm = write(root_ / "sub" / "a.php", "warm");
      const std::string target = write(root_ / "sub" / "s.php", "inside");
      write(outside_ / "s.php", "outside");
      const MaybeNoOpenat2 resolver(r);
      const auto g = gate();
      ASSERT_TRUE(g->open(entry(warm)));
      ASSERT_EQ(g->kept_directories(), 1u);
      struct stat before {};
      ASSERT_EQ(::stat(target.c_str(), &before), 0);
      if (c.swap == Swap::Removed) {
        fs::remove_all(root_ / "sub");
      } else {
        fs::rename(root_ / "sub", root_ / "sub.old");
      }
      fs::create_directory_symlink(outside_, root_ / "sub");
      if (c.released) g->release_directories();
      struct stat after {};
      ASSERT_EQ(::stat(target.c_str(), &after), 0);  // through the link
      const auto opened = g->open(noted(target, c.noted_before_swap ? before : after));
      if (c.content) {
        ASSERT_TRUE(opened) << opened.error().error.full();
        EXPECT_EQ(read_all(opened->fd()), *c.content);
        continue;
      }
      ASSERT_FALSE(opened) << read_all(opened->fd());
      EXPECT_EQ(opened.error().refusal, c.refusal) << opened.error().error.full();
    }
  }
}

TEST_F(FileGateTest, KeptDirectoriesStayWithinTheBudget) {
  constexpr size_t kDirs = 24;
  std::vector<std::pair<std::string, std::string>> files;
  for (size_t d = 0; d < kDirs; ++d) {
    for (int f = 0; f < 3; ++f) {
      const std::string content = "d" + std::to_string(d) + "f" + std::to_string(f);
      files.emplace_back(write(root_ / ("d" + std::to_string(d)) / (content + ".php"), content),
                         content);
    }
  }
  // Directories taken in turn, so a small budget must keep evicting.
  std::vector<std::pair<std::string, std::string>> order;
  for (int f = 0; f < 3; ++f) {
    for (size_t d = 0; d < kDirs; ++d) order.push_back(files[d * 3 + static_cast<size_t>(f)]);
  }
  struct Case {
    size_t budget;
    size_t threads;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 1}, Case{64, 1}, Case{4, 6}}) {
    for (const Resolver r : {Resolver::Openat2, Resolver::Walk}) {
      SCOPED_TRACE(resolver_name(r) + " budget " + std::to_string(c.budget) + " threads " +
                   std::to_string(c.threads));
      const MaybeNoOpenat2 resolver(r);
      OpenCountingEnv env;
      const sys::ScopedDefaultEnv installed(env);
      std::error_code ec;
      const auto g = FileGate::create({root_}, {fs::canonical(root_, ec)}, false, env, c.budget);
      env.mark();
      std::atomic<size_t> wrong{0};
      auto run = [&](size_t from) {
        for (size_t i = from; i < order.size(); i += c.threads) {
          const auto opened = g->open(entry(order[i].first));
          if (!opened || read_all(opened->fd()) != order[i].second) ++wrong;
        }
      };
      std::vector<std::thread> threads;
      for (size_t t = 0; t < c.threads; ++t) threads.emplace_back(run, t);
      for (auto& t : threads) t.join();
      EXPECT_EQ(wrong.load(), 0u);
      EXPECT_LE(g->kept_directories(), c.budget);
      // One thread alone never goes past the budget; beside the kept ones a
      // thread may hold one more at a time: the directory it is opening,
      // one dropped from the cache while it opened a file in it, or (with
      // the component walk) the directory it is passing through.
      const size_t slack = c.threads > 1 || r == Resolver::Walk ? c.threads : 0;
      EXPECT_LE(env.peak_above_mark(), c.budget + slack);
      EXPECT_EQ(env.open_above_mark(), g->kept_directories());
      if (c.budget >= kDirs) {
        EXPECT_EQ(g->kept_directories(), kDirs);
      }
      g->release_directories();
      EXPECT_EQ(env.open_above_mark(), 0u);
    }
  }
}

TEST_F(FileGateTest, NoDirectoryIsKeptOnceTheScanEnds) {
  for (int d = 0; d < 3; ++d) {
    for (int f = 0; f < 2; ++f) {
      write(root_ / ("d" + std::to_string(d)) / ("f" + std::to_string(f) + ".php"),
            "<?php echo " + std::to_string(d * 2 + f) + ";\n");
    }
  }
  write(root_ / "d1" / "bad.php", kMalware);
  for (const size_t jobs : {1u, 3u}) {
    SCOPED_TRACE(jobs);
    OpenCountingEnv env;
    const sys::ScopedDefaultEnv installed(env);
    auto c = config();
    c.jobs = jobs;
    auto s = scanner(c);
    env.mark();
    auto result = s->scan();
    ASSERT_TRUE(result) << result.error().full();
    ASSERT_EQ(result->php_malware.size(), 1u);
    // The files were opened by name below kept directories...
    const auto paths = env.file_paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "bad.php"), paths.end());
    // ...and none of those directories outlives the scan.
    EXPECT_EQ(s->session().file_gate().kept_directories(), 0u);
    EXPECT_EQ(env.open_above_mark(), 0u);
  }
}

TEST_F(FileGateTest, FollowedLinksAreOpenedWithoutConfinement) {
  write(outside_ / "x.php", "outside");
  fs::create_symlink(outside_, root_ / "dir-out");
  const std::string path = (root_ / "dir-out" / "x.php").string();
  for (const Resolver r : {Resolver::Openat2, Resolver::Walk}) {
    SCOPED_TRACE(resolver_name(r));
    const MaybeNoOpenat2 resolver(r);
    const auto opened = gate(true)->open(entry(path));
    EXPECT_TRUE(opened) << opened.error().error.full();
  }
}

}  // namespace
}  // namespace tarnwick::scanner
