// Runs that must not end as a clean scan, through the built executable:
// each row sets up its case, runs the program and checks the exit status
// and one line of standard error or of the report.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;
using testing::RunOptions;
using testing::RunResult;
using testing::TempDir;

// The account the unreadable-tree row runs as when the test runs as root.
constexpr uid_t kNobody = 65534;
const std::string kPage = "<?php echo 'a page of the site'; ?>\n";

enum class Stream { Err, Out };

struct Case {
  std::string name;
  // Builds the case below `dir` and gives the arguments.
  std::function<std::vector<std::string>(const TempDir& dir)> args;
  RunOptions options;
  int status;
  Stream where;
  // The line expected in `where`; "{dir}" stands for the temporary directory.
  std::string line;
  // What else must hold afterwards.
  std::function<void(const TempDir& dir)> also = nullptr;
};

std::string with_dir(std::string text, const fs::path& dir) {
  const std::string key = "{dir}";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    text.replace(at, key.size(), dir.string());
    at += dir.string().size();
  }
  return text;
}

fs::path site(const TempDir& dir) {
  dir.file("site/index.php", kPage);
  return dir.path() / "site";
}

// A site the current user cannot fully read: a directory it may not open and
// a file it may not read. As root the program runs as nobody, and the
// directory belongs to root with mode 0700; otherwise the modes alone deny.
std::vector<std::string> unreadable_tree(const TempDir& dir) {
  const fs::path root = site(dir);
  dir.file("site/private/inner.php", kPage);
  const fs::path secret = dir.file("site/secret.php", kPage);
  fs::permissions(dir.path(), fs::perms(0755));
  fs::permissions(root, fs::perms(0755));
  if (::geteuid() == 0) {
    EXPECT_EQ(::chown(secret.c_str(), kNobody, kNobody), 0);
    fs::permissions(root / "private", fs::perms(0700));
  } else {
    fs::permissions(root / "private", fs::perms::none);
  }
  fs::permissions(secret, fs::perms::none);
  return {"--path", root.string(), "--json-stdout"};
}

// A database whose one signature asks for UTF mode: "." must take the whole
// two-byte character of the marker.
std::vector<std::string> utf8_signature(const TempDir& dir) {
  tt::SigDb db;
  db.add(tt::SigList::FlexDbShe, "(*UTF8)utf8-marker-caf.!", "Marker.UTF8");
  db.version = "1";
  EXPECT_TRUE(tt::write_sigdb(dir.path() / "sigs.db", db));
  dir.file("site/marked.php", "<?php // utf8-marker-caf\xc3\xa9!\n");
  return {"--path", site(dir).string(), "--avdb", (dir.path() / "sigs.db").string()};
}

std::vector<std::string> broken_signature(const TempDir& dir) {
  tt::SigDb db;
  db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.EvalPost");
  db.add(tt::SigList::FlexDbShe, "unclosed(group", "Broken.Group");
  db.version = "1";
  EXPECT_TRUE(tt::write_sigdb(dir.path() / "sigs.db", db));
  return {"--path", site(dir).string(), "--avdb", (dir.path() / "sigs.db").string()};
}

TEST(FailureStatus, EachRunEndsWithItsStatusAndSaysWhy) {
  const Case cases[] = {
      {"missing --path",
       [](const TempDir& d) {
         return std::vector<std::string>{"--path", (d.path() / "typo").string()};
       },
       {}, 3, Stream::Err, "Scanner failed: Scan target not found: \"{dir}/typo\""},
      {"missing --file",
       [](const TempDir& d) {
         return std::vector<std::string>{"--file", (d.path() / "missing.php").string(),
                                         "--json_report", (d.path() / "r.json").string()};
       },
       {}, 3, Stream::Err, "Scanner failed: Scan target not found: \"{dir}/missing.php\""},
      {"unreadable directory", unreadable_tree, {kNobody, false}, 0, Stream::Out,
       "\"error\": \"Failed to open directory \\\"{dir}/site/private\\\": Permission denied "
       "(os error 13)\""},
      {"unreadable file", unreadable_tree, {kNobody, false}, 0, Stream::Out,
       "\"file\": \"{dir}/site/secret.php\""},
      {"too many jobs",
       [](const TempDir& d) {
         return std::vector<std::string>{"--path", site(d).string(), "--jobs", "99999"};
       },
       {}, 2, Stream::Err, "--jobs: invalid value '99999': 99999 is not in 0..=1024"},
      {"standard output closed",
       [](const TempDir& d) {
         return std::vector<std::string>{"--path", site(d).string(), "--json-stdout"};
       },
       {std::nullopt, true}, 3, Stream::Err,
       "Failed to write reports: standard output: Broken pipe (os error 32)"},
      {"report in a missing directory",
       [](const TempDir& d) {
         return std::vector<std::string>{"--path", site(d).string(), "--json_report",
                                         (d.path() / "nodir" / "r.json").string()};
       },
       {}, 3, Stream::Err,
       "Cannot create report file \"{dir}/nodir/r.json\": No such file or directory (os error "
       "2)",
       [](const TempDir& d) { EXPECT_FALSE(fs::exists(d.path() / "nodir")); }},
      {"report path is a directory",
       [](const TempDir& d) {
         return std::vector<std::string>{"--path", site(d).string(), "--csv_report",
                                         d.dir("out").string()};
       },
       {}, 3, Stream::Err, "Cannot create report file \"{dir}/out\": Is a directory (os error 21)"},
      {"(*UTF8) signature", utf8_signature, {}, 2, Stream::Out, "  PHP Malware: 1"},
      {"signature that does not compile", broken_signature, {}, 0, Stream::Err,
       "1 signature pattern(s) failed to compile and are not used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::vector<std::string> args = c.args(dir);
    const RunResult r = testing::run_tarnwick_with(args, {"NO_COLOR=1"}, c.options);
    ASSERT_NE(r.status, 126) << "could not switch to uid " << kNobody;
    EXPECT_EQ(r.status, c.status) << r.err;
    const std::string& text = c.where == Stream::Err ? r.err : r.out;
    EXPECT_NE(text.find(with_dir(c.line, dir.path())), std::string::npos) << text;
    if (c.also) c.also(dir);
    // Let the temporary directory be removed whatever the row changed.
    std::error_code ec;
    fs::permissions(dir.path() / "site" / "private", fs::perms(0755), ec);
    for (const auto& e : fs::recursive_directory_iterator(dir.path(), ec)) {
      fs::permissions(e.path(), fs::perms(0755), ec);
    }
  }
}

}  // namespace
}  // namespace tarnwick
