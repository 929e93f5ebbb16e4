// The ZIP job scan against a fake scanner: limits on files, folders and
// sizes, lying headers, content caps, virtual paths, early stops,
// interrupts, refused entries, escaped log lines and the errors that end a
// job.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.hpp"
#include "cloudonly/funnel.hpp"
#include "main/cli.hpp"
#include "main/scan_config_builder.hpp"
#include "scanner/engines/engines.hpp"
#include "scanner/file_gate.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "support/site_tree.hpp"
#include "tools/zip_writer.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"

namespace tarnwick::archive {
namespace {

namespace fs = std::filesystem;
using scanner::Detection;
using scanner::DetectionCategory;
using scanner::ScanResult;
using test_tools::ZipItem;
using test_tools::ZipPlan;

// Runs the ZIP job scan over archives generated in a temporary folder, with a recording fake in
// place of the real scanner. A test describes an archive as a ZipPlan, writes it to disk and hands
// its path to scan_job; ZIP entries then reach the fake through scan_content, plain files through
// its file-list scan. The fake judges both by marker words and keeps what it was given, so a test
// can compare the job's ScanResult with the calls behind it. One fake serves a whole test, so its
// records add up over several scans unless they are cleared in between. The last test needs no
// archive and checks how command-line options become ArchiveLimits.
constexpr uint64_t kMiB = 1'048'576;

// The signature name is fixed, so tests tell findings apart by path and by the result list that
// the category puts them in.
Detection detection_at(std::string path, DetectionCategory category) {
  Detection d;
  d.path = std::move(path);
  d.name = "Fake.Sig";
  d.category = category;
  return d;
}

// Content containing "MALWARE" is PHP malware, "SUSPICIOUS" suspicious,
// "BROKEN" a scan failure. Files of the file-list scan are judged by the
// same words in their bytes.
class FakeScanner final : public ScannerPort {
 public:
  // Owns copies of the text, because the string views passed to scan_content need not outlive the
  // call. Of the content just the length is kept, which is enough to check a content cap.
  struct ContentCall {
    std::string path;
    std::string extension;
    size_t size;
    bool quiet;
  };
  // The 1048576 bytes named in the expected size-limit messages are this value, so changing the
  // default breaks those texts.
  uint64_t max_size = kMiB;
  std::optional<std::string> file_error;  // every file-list scan fails with it
  // Mutable because the port's methods are const while the fake has to record inside them.
  mutable std::vector<ContentCall> contents;
  mutable std::vector<std::string> files;
  mutable int reloads = 0;

  // The same text is put into the file-list result below; a job result is expected to carry it
  // too.
  std::string db_version() const override { return "fake-1"; }
  uint64_t max_scan_size() const override { return max_size; }
  void reload_ignore_hashes() const override { ++reloads; }
  // As the gate opens a file: no link at the end, never blocking, a
  // regular file.
  utils::Result<scanner::finder::OpenedFile> open_file(const std::string& path) const override {
    // O_NOFOLLOW makes the open fail when the last path component is a symlink, and O_NONBLOCK
    // lets a FIFO without a writer open at once instead of hanging the test.
    utils::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) return utils::fail(std::string("cannot open: ") + std::strerror(errno));
    return scanner::FileGate::adopt(std::move(fd), path);
  }
  scanner::FileScanResult scan_content(std::string_view content, std::string_view path,
                                       std::string_view extension) const override {
    // QUIET is sampled during the call because the flag is put back once the job ends; looking at
    // it afterwards could not show that it was set while entries were scanned.
    contents.push_back({std::string(path), std::string(extension), content.size(),
                        cloudonly::funnel::QUIET});
    return judge(content, path);
  }
  // Handles a list of one file: the totals are fixed at 1 and just the first path is opened and
  // judged. The interrupt callback, the cloud mode and the cap are ignored.
  utils::Result<ScanResult> scan_files_with_interrupt_cloud_mode(
      const std::vector<std::string>& list, const std::function<bool()>&, uint8_t,
      std::optional<uint64_t>, const scanner::FileListOpener* opener) const override {
    // Recorded before any failure is returned, so a test also sees the files whose scan failed.
    files.insert(files.end(), list.begin(), list.end());
    if (file_error) return utils::fail(*file_error);
    ScanResult r;
    r.db_version = "fake-1";
    r.total_files = r.scanned_files = 1;
    // The file is read through the descriptor the archive scanner hands
    // over; without one the path would be opened a second time.
    if (opener == nullptr) return utils::fail("no opened file handed over");
    auto opened = (*opener)(list.at(0));
    if (!opened) return std::unexpected(std::move(opened).error());
    std::string bytes(opened->size(), '\0');
    // pread takes its own offset, so the content is read from byte 0 wherever the handed-over
    // descriptor's file position stands.
    const ssize_t n = ::pread(opened->fd(), bytes.data(), bytes.size(), 0);
    bytes.resize(n < 0 ? 0 : static_cast<size_t>(n));
    auto found = judge(bytes, list.at(0));
    // Two layers are tested: the result says whether the scan worked, the optional inside it
    // whether anything was found.
    if (found && *found) {
      for (auto& d : **found) r.add_detection(std::move(d));
    }
    return r;
  }

 private:
  // The order of the checks is the precedence: BROKEN beats MALWARE, which beats SUSPICIOUS.
  // Content with both MALWARE and SUSPICIOUS gives one PhpMalware detection and nothing else.
  static scanner::FileScanResult judge(std::string_view content, std::string_view path) {
    if (content.find("BROKEN") != std::string_view::npos) return utils::fail("matcher failed");
    if (content.find("MALWARE") != std::string_view::npos) {
      return std::vector<Detection>{detection_at(std::string(path), DetectionCategory::PhpMalware)};
    }
    if (content.find("SUSPICIOUS") != std::string_view::npos) {
      return std::vector<Detection>{detection_at(std::string(path), DetectionCategory::Suspicious)};
    }
    // An empty optional inside a successful result means scanned and nothing found, as opposed to
    // the failure returned for BROKEN.
    return std::optional<std::vector<Detection>>();
  }
};

// GoogleTest builds a new fixture object for each test, so the folder and the fake's records do
// not leak from one test into the next.
class ZipScan : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::make_temp_dir("tw_zipscan_"); }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& bytes) {
    return test_support::write_file(dir_ / name, bytes);
  }
  std::string write_zip(const std::string& name, const ZipPlan& plan) {
    return write(name, test_tools::make_zip(plan));
  }
  // Each call makes a new scanner around the same shared fake, so scans with different limits
  // still add to one set of records.
  ZipArchiveScanner archive_scanner(ArchiveLimits limits = {}) const {
    return ZipArchiveScanner(fake_, limits);
  }
  // For jobs expected to complete. A failed job is reported here and an empty result returned, so
  // the caller's own checks still run; tests of job-ending errors call the scanner directly. The
  // default interrupt lets the job run to its end.
  ScanResult scan_job(const std::vector<std::string>& files,
                      std::optional<uint64_t> cap = std::nullopt, ArchiveLimits limits = {},
                      std::function<bool()> interrupt = [] { return false; }) {
    auto r = archive_scanner(limits).scan_files_with_interrupt_cloud_mode(files, interrupt, 0, cap);
    // The streamed part is evaluated just when the expectation fails, so error() is not called on
    // a result that holds a value.
    EXPECT_TRUE(r) << r.error().message();
    return r ? std::move(*r) : ScanResult{};
  }

  fs::path dir_;
  std::shared_ptr<FakeScanner> fake_ = std::make_shared<FakeScanner>();
};

// Method 8 is Deflate, the default here; large fillers pass 93 (Zstandard) and folder entries 0
// (stored).
ZipItem text(std::string name, std::string content, uint16_t method = 8) {
  return ZipItem{.name = std::move(name), .content = std::move(content), .method = method};
}

TEST_F(ZipScan, IsArchiveReadsTheLocalHeaderSignature) {
  EXPECT_TRUE(*ZipArchiveScanner::is_archive(write("a.zip", "PK\x03\x04rest")));
  // A file shorter than the four signature bytes is a plain "no", not an error.
  EXPECT_FALSE(*ZipArchiveScanner::is_archive(write("short", "PK\x03")));
  // An archive without entries begins with the end record, PK 05 06, and so does not count as an
  // archive here.
  EXPECT_FALSE(*ZipArchiveScanner::is_archive(write("end.zip", "PK\x05\x06 empty archive")));
  // There is no star here or on the next check: the result itself must be a failure, whereas the
  // three checks above read a successful answer.
  EXPECT_FALSE(ZipArchiveScanner::is_archive((dir_ / "missing").string()));
  EXPECT_FALSE(ZipArchiveScanner::is_archive(dir_.string()));  // not a regular file
}

// The three paths take three routes: the signature sends the first to the ZIP reader, which cannot
// open it; the second is no archive and goes to the file-list scan; the third does not exist. The
// errors come back in job order.
TEST_F(ZipScan, BrokenArchiveAndShortFileAndMissingFile) {
  const std::string broken = write("broken.zip", std::string("PK\x03\x04", 4) + "garbage");
  const std::string tiny = write("tiny.php", "abc");
  const std::string missing = (dir_ / "gone.php").string();
  ScanResult r = scan_job({broken, tiny, missing});
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0].path, broken);
  EXPECT_EQ(r.errors[0].message, "Archive scan error: Failed to open ZIP archive");
  EXPECT_EQ(r.errors[1].path, missing);
  EXPECT_EQ(r.errors[1].message, "File not found");
  EXPECT_EQ(fake_->files, std::vector<std::string>{tiny});  // the 3-byte file went to the core
  EXPECT_EQ(r.db_version, "fake-1");
  // One reload for a job of three files: the ignore hashes are reloaded per job, not per file.
  EXPECT_EQ(fake_->reloads, 1);
}

TEST_F(ZipScan, VirtualPathsAndExtensions) {
  ZipPlan plan;
  // Pairs an entry name with the extension the scanner should pass on. The last dot counts, so
  // tar.gz gives gz; a leading dot as in .htaccess starts no extension; case is kept; a trailing
  // dot gives an empty one, and so does the byte 0xFE, which is not valid UTF-8.
  const std::pair<const char*, const char*> names[] = {
      {"a/b/shell.php", "php"}, {"dir.d/.htaccess", ""}, {"x/archive.tar.gz", "gz"},
      {"UPPER.PHP", "PHP"},     {"noext", ""},           {"bad\xff.\xfe", ""},
      {"trailing.", ""}};
  for (const auto& [name, ext] : names) plan.items.push_back(text(name, "content"));
  const std::string zip = write("x.zip", test_tools::make_zip(plan));
  ScanResult r = scan_job({zip});
  // Has to be an ASSERT, since the loop below indexes contents by the position in names.
  ASSERT_EQ(fake_->contents.size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(fake_->contents[i].path, "zip://" + zip + "#" + names[i].first);
    EXPECT_EQ(fake_->contents[i].extension, names[i].second) << names[i].first;
    EXPECT_TRUE(fake_->contents[i].quiet);
  }
  EXPECT_EQ(r.total_files, std::size(names));
  EXPECT_EQ(r.scanned_files, std::size(names));
  EXPECT_FALSE(cloudonly::funnel::QUIET);  // restored after the job
}

TEST_F(ZipScan, FileLimitCountsOnlyScannedEntries) {
  ZipPlan plan;
  // Neither scanned nor reported: it takes no place in the file limit and is missing from the
  // error text expected below.
  plan.items.push_back(text("empty1.php", ""));
  plan.items.push_back(text("big.php", std::string(2 * kMiB, 'B'), 93));  // really too large
  // Makes f0.php to f100.php. The two entries before them use up no places, so f0 to f99 fill the
  // 100 and f100 is the one counted as past the limit.
  for (int i = 0; i < 101; ++i) plan.items.push_back(text("f" + std::to_string(i) + ".php", "x"));
  const std::string zip = write("many.zip", test_tools::make_zip(plan));
  test_support::LogLines logs;
  ScanResult r = scan_job({zip});
  EXPECT_EQ(fake_->contents.size(), 100u);
  EXPECT_EQ(fake_->contents.back().path, "zip://" + zip + "#f99.php");
  EXPECT_EQ(r.scanned_files, 100u);
  EXPECT_TRUE(logs.has("Stopping ZIP scan (too many files)"));
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].path, zip);
  EXPECT_EQ(r.errors[0].message,
            "ZIP archive entries not scanned: 1 past the limit of 100 files; 1 larger than the "
            "size limit of 1048576 bytes");
}

// Entries left out for a limit or a size claim used to leave no trace: a
// shell as the 101st file, behind 1,001 folders or under a header claiming
// gigabytes went unreported while the archive looked clean.
TEST_F(ZipScan, EntriesPassedOverAreCountedAndLyingSizeClaimsAreRead) {
  // The real size is far below the 1 MiB limit, so in the lying-header cases nothing but the claim
  // is large.
  const std::string shell = "<?php MALWARE " + std::string(88, ' ');  // 102 bytes
  // The plan is a function, so an archive is built when its case runs rather than all of them up
  // front.
  struct Case {
    const char* name;
    std::function<ZipPlan()> plan;
    size_t malware;
    std::string error;  // the archive's one scan error, if any
  };
  // Puts n harmless files in front of the shell, so files(100) makes the shell entry number 101.
  const auto files = [&](int n) {
    ZipPlan p;
    for (int i = 0; i < n; ++i) p.items.push_back(text("f" + std::to_string(i) + ".php", "x"));
    p.items.push_back(text("shell.php", shell));
    return p;
  };
  const std::vector<Case> cases = {
      {"shell as the 101st file", [&] { return files(100); }, 0,
       "ZIP archive entries not scanned: 1 past the limit of 100 files"},
      {"shell behind 1,001 folders",
       [&] {
         ZipPlan p;
         // Folders d0 to d999 use up the limit of 1000. The scan stops at d1000, and that folder
         // plus shell.php behind it make the 2 in the message.
         for (int i = 0; i < 1001; ++i) p.items.push_back(text("d" + std::to_string(i) + "/", "", 0));
         p.items.push_back(text("shell.php", shell));
         return p;
       },
       0, "ZIP archive entries not scanned: 2 past the limit of 1000 folders"},
      {"header claims 4 GiB",
       [&] {
         // A claim above the limit does not settle the matter: the member is inflated, turns out
         // to be 102 bytes and is scanned, so one detection and no archive error are expected.
         return ZipPlan{{ZipItem{.name = "shell.php", .content = shell, .method = 8,
                                 .declared_size = 4ull << 30}}};
       },
       1, ""},
      {"ZIP64 header claims 5 GiB",
       [&] {
         // 5 GiB does not fit the 32-bit size field of a ZIP header, so this claim travels in the
         // ZIP64 extra field.
         return ZipPlan{{ZipItem{.name = "shell.php", .content = shell, .method = 8,
                                 .declared_size = 5ull << 30, .zip64 = true}}};
       },
       1, ""},
      {"150 encrypted entries",
       [&] {
         ZipPlan p;
         // Flag bit 0 marks an entry as encrypted. The first 100 are refused one by one and still
         // use up the file limit, which leaves 150 - 100 = 50 for the archive's error.
         for (int i = 0; i < 150; ++i) {
           p.items.push_back(ZipItem{.name = "c" + std::to_string(i) + ".php", .content = "x",
                                     .method = 0, .extra_flags = 0x0001});
         }
         return p;
       },
       0, "ZIP archive entries not scanned: 50 past the limit of 100 files"},
  };
  for (const Case& c : cases) {
    fake_->contents.clear();
    test_support::LogLines logs;
    const std::string zip = write("case.zip", test_tools::make_zip(c.plan()));
    ScanResult r = scan_job({zip});
    EXPECT_EQ(r.php_malware.size(), c.malware) << c.name;
    std::vector<std::string> archive_errors;
    for (const auto& e : r.errors) {
      if (e.path == zip) archive_errors.push_back(e.message);
    }
    if (c.error.empty()) {
      EXPECT_TRUE(archive_errors.empty()) << c.name;
    } else {
      EXPECT_EQ(archive_errors, std::vector<std::string>{c.error}) << c.name;
    }
    // Unopened entries take their place in the file limit: at most 100
    // per-entry warnings, whatever the archive holds.
    EXPECT_LE(logs.count("Failed to read ZIP entry"), 100u) << c.name;
  }
}

// Regression: an entry whose header declares 0 bytes while data is stored
// used to be passed over unread, hiding its content from the scan.
TEST_F(ZipScan, EntryDeclaredEmptyWithStoredDataIsStillScanned) {
  ZipPlan plan;
  // The stored size cannot tell the two entries apart: both hold compressed bytes under a declared
  // size of 0, but this one inflates to nothing while hidden.php yields 7 bytes.
  plan.items.push_back(text("empty.php", ""));  // a real empty Deflate member (2 bytes)
  plan.items.push_back(ZipItem{.name = "hidden.php", .content = "MALWARE", .method = 8,
                               .declared_size = 0});
  const std::string zip = write("hidden.zip", test_tools::make_zip(plan));
  ScanResult r = scan_job({zip});
  ASSERT_EQ(fake_->contents.size(), 1u);
  EXPECT_EQ(fake_->contents[0].path, "zip://" + zip + "#hidden.php");
  EXPECT_EQ(r.php_malware.size(), 1u);
  EXPECT_EQ(r.scanned_files, 1u);
}

TEST_F(ZipScan, FolderLimitStopsAtTheFirstFolderPastIt) {
  // Both sides of the boundary: with 1000 folders the file behind them is scanned, while folder
  // 1001 ends the archive although the file limit is still untouched.
  for (int folders : {1000, 1001}) {
    ZipPlan plan;
    for (int i = 0; i < folders; ++i) plan.items.push_back(text("d" + std::to_string(i) + "/", "", 0));
    plan.items.push_back(text("after.php", "x"));
    fake_->contents.clear();
    scan_job({write("dirs" + std::to_string(folders) + ".zip", test_tools::make_zip(plan))});
    EXPECT_EQ(fake_->contents.size(), folders == 1000 ? 1u : 0u) << folders;
  }
}

// A 10-byte header over 2 MiB of content: inflation stops at the limit
// plus one byte and the entry is refused, with or without a content cap.
TEST_F(ZipScan, UnderstatedSizeIsRefusedAtTheLimit) {
  ZipPlan plan;
  plan.items.push_back(ZipItem{.name = "liar.php", .method = 8,
                               .payload = test_tools::compress_member(8, std::string(2 * kMiB, 'A')),
                               .declared_size = 10});
  plan.items.push_back(text("next.php", "SUSPICIOUS"));
  const std::string zip = write("liar.zip", test_tools::make_zip(plan));

  {
    utils::UniqueFd fd(::open(zip.c_str(), O_RDONLY));
    auto reader = ZipReader::open(std::move(fd), fs::file_size(zip));
    ASSERT_TRUE(reader);
    // The limit plus one byte is what separates an entry of exactly 1 MiB, which is allowed, from
    // a longer one: only the longer one can deliver byte 1,048,577.
    auto got = reader->read(*reader->open_entry(0), kMiB + 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bytes.size(), 1'048'577u);
  }
  // The cap of 65,536 is far below the limit, yet the entry is refused rather than cut. Cutting is
  // for entries whose header admits the size, as the next test shows.
  for (std::optional<uint64_t> cap : {std::optional<uint64_t>(), std::optional<uint64_t>(65'536)}) {
    fake_->contents.clear();
    ScanResult r = scan_job({zip}, cap);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].path, "zip://" + zip + "#liar.php");
    EXPECT_EQ(r.errors[0].message,
              "ZIP entry inflated size exceeds cap (1048576 bytes); entry refused (header "
              "understated size)");
    ASSERT_EQ(fake_->contents.size(), 1u);  // the next entry is still scanned
    EXPECT_EQ(r.suspicious.size(), 1u);
  }
}

TEST_F(ZipScan, LargeEntrySkippedOrCutToTheContentCap) {
  ZipPlan plan;
  // This header tells the truth about its 2 MiB, so the entry can be passed over by size alone
  // when no cap is given.
  plan.items.push_back(text("big.php", std::string(2 * kMiB, 'B'), 93));
  const std::string zip = write("big.zip", test_tools::make_zip(plan));
  ScanResult skipped = scan_job({zip});
  EXPECT_TRUE(fake_->contents.empty());
  ASSERT_EQ(skipped.errors.size(), 1u);
  EXPECT_EQ(skipped.errors[0].message,
            "ZIP archive entries not scanned: 1 larger than the size limit of 1048576 bytes");
  EXPECT_EQ(skipped.scanned_files, 0u);

  // The same archive with a cap: the entry is no longer too large to scan, and its first 65,536
  // bytes go to the scanner. No clearing is needed, as the first scan recorded nothing.
  ScanResult cut = scan_job({zip}, 65'536);
  ASSERT_EQ(fake_->contents.size(), 1u);
  EXPECT_EQ(fake_->contents[0].size, 65'536u);
  EXPECT_EQ(cut.scanned_files, 1u);
}

TEST_F(ZipScan, MalwareStopsTheArchiveButNotTheJob) {
  ZipPlan plan;
  plan.items.push_back(text("1.php", "SUSPICIOUS"));
  plan.items.push_back(text("2.php", "BROKEN"));
  plan.items.push_back(text("3.php", "MALWARE"));
  plan.items.push_back(text("4.php", "MALWARE"));
  plan.items.push_back(text("5.php", "clean"));
  const std::string zip = write("mal.zip", test_tools::make_zip(plan));
  const std::string other = write("other.php", "MALWARE");
  ScanResult r = scan_job({zip, other});
  // The suspicious entry and the failed one do not stop the archive, the malware in 3.php does, so
  // 4.php and 5.php are not scanned. The second php_malware detection comes from other.php, the
  // next file of the job.
  ASSERT_EQ(fake_->contents.size(), 3u);
  ASSERT_EQ(r.php_malware.size(), 2u);
  EXPECT_EQ(r.php_malware[0].path, "zip://" + zip + "#3.php");
  EXPECT_EQ(r.php_malware[1].path, other);
  EXPECT_EQ(r.suspicious.size(), 1u);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].path, "zip://" + zip + "#2.php");
  EXPECT_EQ(r.errors[0].message, "Failed to scan ZIP entry: matcher failed");
}

// Reads of an archive go through the system seam: one that fails (an I/O
// error) is an error of that archive, never a clean archive, and the job
// goes on with its other files; short reads are read on to the end, so the
// entry is still scanned whole.
TEST_F(ZipScan, ReadFaultsInsideAnArchive) {
  ZipPlan plan;
  // The marker sits behind 4,000 other bytes, so a read that gave up early would hand over content
  // without it.
  plan.items.push_back(text("1.php", std::string(4000, 'a') + "MALWARE"));
  const std::string zip = write("faulty.zip", test_tools::make_zip(plan));
  const std::string other = write("other.php", "MALWARE");
  struct Case {
    const char* name;
    utils::sys::Fault fault;
    std::vector<std::string> malware;
    size_t errors;
  } cases[] = {
      {"I/O error", utils::sys::Fault{EIO}, {other}, 1},
      {"short reads", utils::sys::Fault{0, 3}, {"zip://" + zip + "#1.php", other}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts anew for each case. The fault callback holds references to this counter and to c, and
    // is destroyed before them because it is declared later.
    int reads = 0;
    // The first read (the signature check) goes through; every later read
    // of the archive meets the fault.
    utils::sys::ScopedFaults faults([&](utils::sys::Call call) -> std::optional<utils::sys::Fault> {
      // The counter moves for Pread calls only, since the first half of the condition ends the
      // test for any other call.
      if (call != utils::sys::Call::Pread || ++reads == 1) return std::nullopt;
      return c.fault;
    });
    ScanResult r = scan_job({zip, other});
    std::vector<std::string> malware;
    for (const auto& d : r.php_malware) malware.push_back(d.path);
    EXPECT_EQ(malware, c.malware);
    ASSERT_EQ(r.errors.size(), c.errors);
    if (c.errors > 0) {
      EXPECT_EQ(r.errors[0].path, zip);
      // rfind with start position 0 can match at the beginning alone, so this checks the prefix
      // and leaves the cause after it open.
      EXPECT_EQ(r.errors[0].message.rfind("Archive scan error: ", 0), 0u) << r.errors[0].message;
    }
  }
}

TEST_F(ZipScan, InterruptAfterTwoOfFive) {
  std::vector<std::string> job;
  for (int i = 0; i < 5; ++i) {
    ZipPlan plan;
    // Four of the five archives hold malware, so a job that ran on past the interrupt would show
    // more than two detections.
    plan.items.push_back(text("e.php", i < 4 ? "MALWARE" : "x"));
    job.push_back(write("j" + std::to_string(i) + ".zip", test_tools::make_zip(plan)));
  }
  int asked = 0;
  test_support::LogLines logs;
  // The callback answers false, false, then true: two archives are finished and the third question
  // ends the job. The result keeps what was found up to then.
  ScanResult r = scan_job(job, std::nullopt, {}, [&] { return ++asked > 2; });
  EXPECT_TRUE(r.interrupted);
  ASSERT_EQ(r.php_malware.size(), 2u);
  EXPECT_EQ(r.php_malware[1].path, "zip://" + job[1] + "#e.php");
  EXPECT_TRUE(logs.has("ZipArchiveScanner: interrupted after 2/5 files"));
}

TEST_F(ZipScan, EncryptedEntriesRefusedWhileTheRestIsScanned) {
  ZipPlan plan;
  // Method 99 is the ZIP marker for AES encryption; crypt.php below has the encryption flag with
  // an ordinary method and gets its own message.
  plan.items.push_back(ZipItem{.name = "aes.php", .method = 99, .payload = std::string(30, 'a'),
                               .declared_size = 20, .extra_flags = 0x0001});
  plan.items.push_back(ZipItem{.name = "crypt.php", .content = "MALWARE", .method = 0,
                               .extra_flags = 0x0001});
  plan.items.push_back(text("plain.php", "SUSPICIOUS"));
  const std::string zip = write("enc.zip", test_tools::make_zip(plan));
  test_support::LogLines logs;
  ScanResult r = scan_job({zip});
  ASSERT_EQ(r.errors.size(), 2u);
  // Entries refused on opening are named by their index in the archive, not by their file name.
  EXPECT_EQ(r.errors[0].path, "zip://" + zip + "#entry[0]");
  EXPECT_EQ(r.errors[0].message, "Failed to read ZIP entry: entry is AES-encrypted (no password given)");
  EXPECT_EQ(r.errors[1].path, "zip://" + zip + "#entry[1]");
  EXPECT_EQ(r.errors[1].message, "Failed to read ZIP entry: entry is encrypted (no password given)");
  EXPECT_TRUE(logs.has("Failed to read ZIP entry 0 in "));
  EXPECT_EQ(r.suspicious.size(), 1u);
  // The plain text of crypt.php holds the malware word, so an empty list shows that nothing of
  // that entry was reported as a detection.
  EXPECT_TRUE(r.php_malware.empty());
}

TEST_F(ZipScan, EntryNamesAreEscapedInLogLinesAndKeptRawInPaths) {
  const std::string name = "x\x1b[2J\nINFO forged line.php";
  ZipPlan plan;
  // The wrong checksum makes extraction fail, which brings the name into one log line; the
  // oversized entry below brings it into another.
  plan.items.push_back(ZipItem{.name = name, .content = "data", .method = 8, .crc = 7});
  plan.items.push_back(text(name + "2", std::string(2 * kMiB, 'B'), 93));
  const std::string zip = write("esc.zip", test_tools::make_zip(plan));
  test_support::LogLines logs;
  ScanResult r = scan_job({zip});
  ASSERT_EQ(r.errors.size(), 2u);  // the entry's, then the archive's count of the one too large
  EXPECT_EQ(r.errors[0].path, "zip://" + zip + "#" + name);  // raw
  const std::string all = logs.all();
  EXPECT_TRUE(logs.has("Failed to extract ZIP entry"));
  EXPECT_TRUE(logs.has("Skipping ZIP entry (uncompressed size too large)"));
  // The raw escape byte and the raw line break must both be missing, and the last check wants them
  // back in written-out form, so a log that merely dropped the name would not pass.
  EXPECT_EQ(all.find('\x1b'), std::string::npos);
  EXPECT_EQ(all.find("\nINFO forged"), std::string::npos);
  EXPECT_NE(all.find("\\u{1b}[2J\\nINFO forged line.php"), std::string::npos) << all;
}

TEST_F(ZipScan, OversizeArchiveIsLeftAlone) {
  ZipPlan plan;
  plan.items.push_back(text("a.php", "MALWARE"));
  const std::string zip = write("a.zip", test_tools::make_zip(plan));
  ArchiveLimits small;
  small.max_archive_size = 10;
  // Too large is not a failure: the call succeeds with an empty optional, the same answer a file
  // that is no ZIP gets below. The untouched records show that no entry was scanned.
  auto r = archive_scanner(small).scan_with_content_cap(zip, std::nullopt);
  ASSERT_TRUE(r);
  EXPECT_FALSE(*r);
  EXPECT_TRUE(fake_->contents.empty());
  auto not_zip = archive_scanner().scan_with_content_cap(write("p.php", "<?php"), std::nullopt);
  ASSERT_TRUE(not_zip);
  EXPECT_FALSE(*not_zip);
}

TEST_F(ZipScan, CoreErrorsOnlyEngineFailureEndsTheJob) {
  const std::string a = write("a.php", "x");
  fake_->file_error = "cannot read it";
  ScanResult r = scan_job({a});
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].message, "cannot read it");

  // engines_unavailable_text builds a message that is_engines_unavailable recognises. This error
  // ends the whole job, while the plain one above became an entry in the result's errors.
  fake_->file_error = scanner::engines::engines_unavailable_text("bad db");
  auto failed = archive_scanner().scan_files_with_interrupt_cloud_mode(
      {a}, [] { return false; }, 0, std::nullopt);
  ASSERT_FALSE(failed);
  EXPECT_TRUE(is_engines_unavailable(failed.error()));
}

TEST(ArchiveLimits, FromTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    uint64_t size, files, folders;
  };
  // Each row gives the extra arguments and the three limits expected from them. The M suffix is
  // binary, so 5M means 5 * 1,048,576 = 5,242,880 bytes.
  const Case cases[] = {
      {{}, 20 * kMiB, 100, 1000},
      {{"--archive-max-size", "5M", "--max-num-files-in-archive", "7",
        "--archive-max-folders-count", "9"},
       5 * kMiB, 7, 9},
      {{"--archive-max-size", "lots"}, 20 * kMiB, 100, 1000},  // silently the default
  };
  for (const auto& c : cases) {
    // Both leading items are the same in each case: the program name, then the switch that turns
    // archive scanning on.
    std::vector<std::string> argv = {"tarnwick", "--scan-archive"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    auto cli = parse_command_line(argv);
    ASSERT_TRUE(cli) << c.args.size();
    EXPECT_TRUE(cli->scan_archive);
    const ArchiveLimits limits = scan_config::archive_limits(*cli);
    EXPECT_EQ(limits.max_archive_size, c.size);
    EXPECT_EQ(limits.max_files, c.files);
    EXPECT_EQ(limits.max_folders, c.folders);
  }
}

}  // namespace
}  // namespace tarnwick::archive
