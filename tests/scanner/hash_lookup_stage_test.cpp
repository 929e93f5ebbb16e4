// The hash-lookup stage on real files of a temporary tree, asking an
// in-process fake of the lookup service.
#include "scanner/hash_lookup_stage.hpp"

#include <dirent.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scanner/scan_driver.hpp"
#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using pipeline::ResidueReason;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::LogLines;

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller goes on. Truncation lets a second call replace the old content, as the rewrite
// test needs.
void write(const fs::path& p, const std::string& content) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
}

size_t thread_count() {
  size_t n = 0;
  if (DIR* d = ::opendir("/proc/self/task")) {
    while (const dirent* e = ::readdir(d)) n += e->d_name[0] != '.';
    ::closedir(d);
  }
  return n;
}

// Counts the bytes every read of the environment moved.
class CountingEnv final : public utils::sys::FaultEnv {
 public:
  // The base starts on a manual clock whose sleeps return at once; the lookups here have real
  // timeouts and are timed, so time has to pass by itself.
  CountingEnv() { use_real_clock(); }
  ssize_t read(int fd, void* buf, size_t len) override {
    return note(FaultEnv::read(fd, buf, len));
  }
  ssize_t pread(int fd, void* buf, size_t len, off_t off) override {
    return note(FaultEnv::pread(fd, buf, len, off));
  }
  std::atomic<uint64_t> bytes{0};

 private:
  // Adds only what was moved: 0 at the end of a file and -1 on failure pass through uncounted.
  // Cast to unsigned, a -1 would lower the total by one.
  ssize_t note(ssize_t n) {
    if (n > 0) bytes += static_cast<uint64_t>(n);
    return n;
  }
};

// Member order matters: env, tmp and fake are declared before gate and client and so are destroyed
// after them. The inputs hold bare pointers into client and gate, so a Rig has to stay where it
// was built.
struct Rig {
  // Without a URL the client asks the rig's own fake; a given one sends it elsewhere and the fake
  // stands idle.
  explicit Rig(std::optional<std::string> url = std::nullopt, uint64_t timeout_secs = 5) {
    root = tmp.path() / "site";
    fs::create_directories(root);
    gate = FileGate::create({root}, {root}, false, env);
    cloudscan::CloudScanClientSettings s;
    s.token = "ID";
    s.url = url ? *url : fake.url("/api/hashes/check");
    s.max_file_size = 650 * 1024;
    s.max_elf_size = 100 * 1024 * 1024;
    s.timeout_secs = timeout_secs;
    auto made = cloudscan::CloudScanner::create(s);
    EXPECT_TRUE(made) << made.error().message();
    client.emplace(std::move(*made));
    in.client = &*client;
    in.gate = gate.get();
    in.max_size = 10 * 1024 * 1024;
    in.cloudscan_size = s.max_file_size;
    in.cloudscan_max_elf_size = s.max_elf_size;
  }
  std::string file(const std::string& name, const std::string& content) {
    const fs::path p = root / name;
    write(p, content);
    return p.string();
  }
  // Keeps the order of the paths, because the fake's answers name files by index: for {a, b},
  // index 1 means b.
  std::vector<finder::FileEntry> entries(const std::vector<std::string>& paths) {
    std::vector<finder::FileEntry> out;
    for (const auto& p : paths) {
      auto e = finder::FileEntry::from_path_no_fd(p);
      EXPECT_TRUE(e) << p;
      out.push_back(std::move(*e));
    }
    return out;
  }
  HashLookupOutcome run(const std::vector<std::string>& paths) {
    return hash_lookup_stage(in, entries(paths), result, funnel);
  }

  CountingEnv env;
  test_support::TempDir tmp;
  fs::path root;
  FakeCloud fake;
  std::shared_ptr<const FileGate> gate;
  std::optional<cloudscan::CloudScanner> client;
  HashLookupInputs in;
  ScanResult result;
  cloudonly::CloudOnlyFunnel funnel;
};

std::vector<ResidueReason> reasons(const HashLookupOutcome& out) {
  std::vector<ResidueReason> r;
  for (const auto& [e, why] : out.residue) r.push_back(why);
  return r;
}

TEST(HashLookupStage, AnswersBecomeDetectionsAndSettleTheirFiles) {
  Rig rig;
  const std::string a = rig.file("a.php", "<?php echo 1;\n");
  const std::string b = rig.file("b.php", "<?php echo 2;\n");
  const std::string c = rig.file("c.php", "<?php echo 3;\n");
  const std::string d = rig.file("d.php", "");
  const std::string e = rig.file("e.php", "<?php // plugin 1.0\n");
  const std::string f = rig.file("f.php", "<?php echo 6;\n");
  // a: white and black; b: white; c: injection; d: vulnerable but empty;
  // e: vulnerable; f: no answer.
  rig.fake.play(FakeAction::reply(200, R"({"result":{"white":[0,1],"black":[0],
      "verdicts_black":["SMW-SA-1"],"injection":[2],"vulnerable":[3,4],
      "vulnerable_vulnerability_ids":[["11"],[1234,"WP-2"]]}})"));
  LogLines log;
  // The lists in the reply run in parallel: the second id list belongs to the second vulnerable
  // index, 4, so file e gets the name ending in 1234,WP-2. Index 0 is both white and black and
  // ends as a detection, so black wins.
  auto out = rig.run({a, b, c, d, e, f});

  // A verdict settles a file even where it yields no finding, as for b and d; only f, which no
  // list names, is left over.
  ASSERT_EQ(out.settled.size(), 5u);
  ASSERT_EQ(out.residue.size(), 1u);
  EXPECT_EQ(out.residue[0].first.path(), f);
  EXPECT_EQ(out.residue[0].second, ResidueReason::CloudUnknown);
  EXPECT_EQ(rig.funnel.resolved_cas, 5u);
  EXPECT_EQ(rig.funnel.residue_cloud_unknown, 1u);

  ASSERT_EQ(rig.result.cloudhash.size(), 2u);
  std::map<std::string, detection::Detection> by_path;
  for (const auto& det : rig.result.cloudhash) by_path[det.path] = det;
  ASSERT_TRUE(by_path.contains(a) && by_path.contains(c));
  EXPECT_EQ(by_path[a].name, "SMW-SA-1");
  EXPECT_EQ(by_path[a].category, detection::DetectionCategory::CloudHash);
  EXPECT_EQ(by_path[a].sha256.size(), 64u);
  // The sha1 field carries the 64-digit SHA-256 here; a real SHA-1 has 40 hex digits.
  EXPECT_EQ(by_path[a].sha1, by_path[a].sha256);
  EXPECT_EQ(by_path[a].size, 14u);
  EXPECT_EQ(by_path[c].name, "SMW-INJ-CLOUD");

  ASSERT_EQ(rig.result.extended_suspicious.size(), 1u);
  EXPECT_EQ(rig.result.extended_suspicious[0].path, e);
  EXPECT_EQ(rig.result.extended_suspicious[0].name, "VULN-ESUS-1234,WP-2");
  EXPECT_TRUE(log.has("VULN-ESUS: empty content for"));

  // These follow the reply's lists, not the outcome: a counts once as white and once as black.
  EXPECT_EQ(rig.result.cas_white_count, 2u);
  EXPECT_EQ(rig.result.cas_black_count, 1u);
  EXPECT_EQ(rig.result.cas_injection_count, 1u);
  EXPECT_EQ(rig.result.cloud_batch_size, 6u);
  EXPECT_FALSE(rig.result.cas_incomplete);
}

TEST(HashLookupStage, AWhiteFileRewrittenAfterHashingIsScannedLocally) {
  Rig rig;
  const std::string a = rig.file("a.php", "<?php echo 1;\n");
  const std::string b = rig.file("b.php", "<?php echo 2;\n");
  // The file changes while the request is on its way.
  rig.fake.on_request([&](const test_support::RecordedRequest&) {
    // The request already carries the hash of the old content, so the white verdict that comes
    // back no longer fits this file. b stays untouched to show that the rest of the same answer
    // still applies.
    write(a, "<?php eval($_POST['x']); // rewritten\n");
  });
  rig.fake.play(FakeAction::reply(200, R"({"result":{"white":[0,1]}})"));
  LogLines log;
  auto out = rig.run({a, b});
  ASSERT_EQ(out.settled.size(), 1u);
  EXPECT_EQ(out.settled[0].path(), b);
  ASSERT_EQ(out.residue.size(), 1u);
  EXPECT_EQ(out.residue[0].first.path(), a);
  EXPECT_EQ(out.residue[0].second, ResidueReason::CloudUnknown);
  EXPECT_EQ(log.count("CloudScan: \"" + a +
                      "\" changed after it was hashed; CAS white verdict not applied, scanning "
                      "locally"),
            1u)
      << log.all();
}

TEST(HashLookupStage, EveryOutageLeavesTheBatchToTheLocalScan) {
  struct Case {
    std::string name;
    std::optional<FakeAction> action;  // none: a port nobody listens on
  };
  auto stall = FakeAction::fault(FakeAction::Kind::StallAfterHeaders);
  stall.body = "{\"result\":{}}";
  const Case cases[] = {
      {"reset", FakeAction::fault(FakeAction::Kind::Reset)},
      {"close", FakeAction::fault(FakeAction::Kind::Close)},
      {"stall", stall},
      {"endless", FakeAction::fault(FakeAction::Kind::EndlessBody)},
      {"503", FakeAction::reply(503, "busy")},
      {"not json", FakeAction::reply(200, "<html>")},
      {"error member", FakeAction::reply(200, R"({"error":"quota","result":{"white":[0,1]}})")},
      {"refused", std::nullopt},
  };
  // Taken before the first rig. Each rig is gone at the end of its inner block, so an equal count
  // after the loop shows that no outage leaves a thread behind.
  const size_t threads_before = thread_count();
  for (const auto& c : cases) {
    std::optional<std::string> url;
    if (!c.action) {
      // This fake dies at the end of the block while its URL lives on, so the port has no listener
      // by the time the rig's client connects.
      FakeCloud gone;
      url = gone.url("/api/hashes/check");
    }
    {
      Rig rig(url, 1);
      if (c.action) rig.fake.play(*c.action);
      const std::string a = rig.file("a.php", "<?php echo 1;\n");
      // 700 KiB is over the 650 KiB limit, so this file is not asked about: two files count as
      // unanswered although three end up as residue.
      const std::string big = rig.file("big.php", std::string(700 * 1024, 'x'));
      const std::string b = rig.file("b.php", "<?php echo 2;\n");
      auto out = rig.run({a, big, b});
      // Holds for the error reply too, whose white list names two indexes: an error member voids
      // the result beside it.
      EXPECT_TRUE(out.settled.empty()) << c.name;
      // The file skipped for its size is left to the outage reason as well.
      EXPECT_EQ(reasons(out), std::vector<ResidueReason>(3, ResidueReason::CasDisabled))
          << c.name;
      EXPECT_TRUE(rig.result.cas_incomplete) << c.name;
      EXPECT_EQ(rig.result.cas_batches_skipped, 1u) << c.name;
      EXPECT_EQ(rig.result.cas_files_unanswered, 2u) << c.name;
      EXPECT_EQ(rig.funnel.residue_cas_disabled, 3u) << c.name;
      EXPECT_TRUE(rig.result.cloudhash.empty()) << c.name;
      // Within the total bound of one second and a little.
      EXPECT_LT(rig.result.cas_time, std::chrono::seconds(3)) << c.name;
    }
  }
  EXPECT_EQ(thread_count(), threads_before);
}

TEST(HashLookupStage, ALargeLogFileCostsAFourBytePeek) {
  Rig rig;
  const std::string log_file = rig.file("access.log", "");
  // Extends the file with zeros. 50 MiB is over the general limit but under the 100 MiB one for
  // ELF files, so size alone does not decide and the first four bytes, the length of an ELF magic
  // number, are read.
  fs::resize_file(log_file, 50ull * 1024 * 1024);
  rig.fake.play(FakeAction::reply(200, R"({"status":"ok"})"));
  // Reset after the setup, so that only reads made by the stage itself are counted.
  rig.env.bytes = 0;
  auto out = rig.run({log_file});
  EXPECT_EQ(rig.env.bytes.load(), 4u);
  // The prepared reply goes unused. With no request there is no outage either, hence CloudUnknown
  // below and not CasDisabled.
  EXPECT_EQ(rig.fake.request_count(), 0u);
  ASSERT_EQ(out.residue.size(), 1u);
  EXPECT_EQ(out.residue[0].second, ResidueReason::CloudUnknown);
  EXPECT_EQ(rig.result.cloud_batch_size, 0u);
}

}  // namespace
}  // namespace tarnwick::scanner
