// The rapid-scan store inside the batch pipeline: what a scanned file's
// record says, which stored records replay which detections, and two
// pipelines over one store (the second scans nothing and replays).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "rapidscan/rapidscan.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/scan_driver.hpp"
#include "support/log_lines.hpp"
#include "utils/hex.hpp"

namespace tarnwick::scanner::pipeline {
namespace {

namespace fs = std::filesystem;
using rapidscan::RapidScanRecord;
using rapidscan::Verdict;
using C = DetectionCategory;

// Owns a fresh temporary directory that holds the fixture files and, beside them, the store. The
// destructor removes the tree, so tests declare their Dir before any store opened inside it;
// locals are destroyed in reverse order and the store goes first.
class Dir {
 public:
  Dir() {
    std::string tmpl = (fs::temp_directory_path() / "tw-rapid-stage-XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer it is given and returns that same buffer, so the
    // template must be a mutable string that is still alive here; path_ then takes its own copy.
    path_ = ::mkdtemp(tmpl.data());
  }
  ~Dir() { fs::remove_all(path_); }
  std::string file(const std::string& name, const std::string& content) const {
    const std::string p = path_ + "/" + name;
    // The stream is a temporary that closes at the end of the statement, so the whole content is
    // in the file before its path is handed out. Calling this twice with one name replaces the
    // content.
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  // Only builds the name and creates nothing. The symlink test also uses it as a prefix:
  // "-link.php" added to it gives a sibling of the store, not a file inside it.
  [[nodiscard]] std::string db() const { return path_ + "/db"; }

 private:
  std::string path_;
};

// Two configurations made from one Dir share a database path. The tests rely on this to finish one
// store, open another and find the earlier records in it.
rapidscan::RapidScanConfig store_config(const Dir& dir, rapidscan::RescanMode mode) {
  rapidscan::RapidScanConfig c;
  c.db_path = dir.db();
  // 1 << 20 is 1,048,576 bytes, the same figure run_pipeline passes as max_size, so the store and
  // the pipeline agree on how large a file may be.
  c.hash_cap = 1 << 20;
  c.mode = mode;
  // The signature set is supplied as a callable, not as a finished set. Its one name is the name
  // CountingScan gives its detections.
  c.signatures = rapidscan::LoadedSignatures::lazy([] {
    return std::make_shared<const rapidscan::SignatureSet>(rapidscan::SignatureSet{"Test.Sig"});
  });
  return c;
}

Detection named(const std::string& path, const std::string& name, C category) {
  Detection d;
  d.path = path;
  d.name = name;
  d.category = category;
  return d;
}

TEST(RapidRecordFields, FromTheFirstDetection) {
  struct Case {
    std::optional<Detection> d;
    Verdict verdict;
    std::string sig, snippet;
  };
  // The extended suspicious rows pin down how a name is shortened: "SMW-ESUS-123" is stored as
  // "123" with the full name kept as the snippet, and the bare prefix leaves an empty signature.
  // Without the final dash, or in lower case, the prefix does not match and the name is stored
  // whole. Phishing and adware share the suspicious verdict, so the record does not keep those
  // categories apart.
  const std::vector<Case> cases = {
      {std::nullopt, Verdict::RX_GOOD, "", ""},
      {named("p", "M", C::PhpMalware), Verdict::RX_MALWARE, "M", "M"},
      {named("p", "J", C::JsMalware), Verdict::RX_MALWARE, "J", "J"},
      {named("p", "CH", C::CloudHash), Verdict::RX_MALWARE, "CH", "CH"},
      {named("p", "Ph", C::Phishing), Verdict::RX_SUSPICIOUS, "Ph", "Ph"},
      {named("p", "Ad", C::Adware), Verdict::RX_SUSPICIOUS, "Ad", "Ad"},
      {named("p", "S", C::Suspicious), Verdict::RX_SUSPICIOUS, "S", "S"},
      {named("p", "SMW-ESUS-123", C::ExtendedSuspicious), Verdict::RX_SUSPICIOUS_EXTENDED, "123",
       "SMW-ESUS-123"},
      {named("p", "SMW-ESUS-", C::ExtendedSuspicious), Verdict::RX_SUSPICIOUS_EXTENDED, "",
       "SMW-ESUS-"},
      {named("p", "SMW-ESUS", C::ExtendedSuspicious), Verdict::RX_SUSPICIOUS_EXTENDED, "SMW-ESUS",
       "SMW-ESUS"},
      {named("p", "smw-esus-1", C::ExtendedSuspicious), Verdict::RX_SUSPICIOUS_EXTENDED,
       "smw-esus-1", "smw-esus-1"},
      {named("p", "I", C::IgnoredByHash), Verdict::RX_SUSPICIOUS_IGNORED, "I", "I"},
  };
  for (const auto& c : cases) {
    // A null pointer stands for a file without detections, which must give RX_GOOD and two empty
    // strings.
    const RapidRecordFields f = rapid_record_fields(c.d ? &*c.d : nullptr);
    const std::string what = c.d ? c.d->name : "none";
    EXPECT_EQ(f.verdict, c.verdict) << what;
    EXPECT_EQ(f.sig, c.sig) << what;
    EXPECT_EQ(f.snippet, c.snippet) << what;
  }
}

TEST(ReplayNameAndCategory, ByVerdictAndCloudMarker) {
  struct Case {
    Verdict verdict;
    bool cloud;
    std::optional<std::pair<std::string, C>> want;
  };
  using P = std::pair<std::string, C>;
  const std::string marker(rapidscan::kCloudOnlyMarker);
  // With the cloud marker in the signature field, the name has to come from the snippet, and the
  // malware verdicts become CloudHash. Otherwise the name is the signature itself, and the
  // extended verdict gets its prefix back: "1234" becomes "SMW-ESUS-1234", the reverse of the
  // shortening done when recording. Clean verdicts replay nothing, even when the marker is
  // present.
  const std::vector<Case> cases = {
      {Verdict::BLACK, true, P{"snip", C::CloudHash}},
      {Verdict::HEURISTIC, true, P{"snip", C::CloudHash}},
      {Verdict::RX_MALWARE, true, P{"snip", C::CloudHash}},
      {Verdict::RX_SUSPICIOUS, true, P{"snip", C::Suspicious}},
      {Verdict::RX_SUSPICIOUS_EXTENDED, true, P{"snip", C::ExtendedSuspicious}},
      {Verdict::RX_SUSPICIOUS_IGNORED, true, P{"snip", C::IgnoredByHash}},
      {Verdict::RX_SUSPICIOUS_EXTENDED, false, P{"SMW-ESUS-1234", C::ExtendedSuspicious}},
      {Verdict::BLACK, false, P{"1234", C::PhpMalware}},
      {Verdict::RX_MALWARE, false, P{"1234", C::PhpMalware}},
      {Verdict::RX_SUSPICIOUS, false, P{"1234", C::Suspicious}},
      {Verdict::RX_SUSPICIOUS_IGNORED, false, P{"1234", C::IgnoredByHash}},
      {Verdict::WHITE, false, std::nullopt},
      {Verdict::RX_GOOD, true, std::nullopt},
      {Verdict::WHITE_EXTENDED, false, std::nullopt},
  };
  for (const auto& c : cases) {
    RapidScanRecord r;
    r.verdict = c.verdict;
    // Both possible sources of the name are filled with different text, "snip" and either the
    // marker or "1234", so a name taken from the wrong field shows up in the comparison.
    r.sig_id = RapidScanRecord::sig_field(c.cloud ? marker : "1234");
    r.snippet = "snip";
    EXPECT_EQ(replay_name_and_category(r), c.want)
        << rapidscan::verdict::name(c.verdict) << (c.cloud ? " cloud" : "");
  }
}

TEST(SamePath, ComparesComponents) {
  struct Case {
    std::string a, b;
    bool same;
  };
  // The comparison works on the text of the paths. Doubled slashes, a trailing slash and an inner
  // "." are ignored, but a leading "./" counts, so "./a" and "a" differ. ".." is not resolved:
  // "/a/../b" is not "/b", as "/a" could be a link.
  const std::vector<Case> cases = {
      {"/a/b", "/a/b", true},     {"/a//b", "/a/b", true},   {"/a/b/", "/a/b", true},
      {"/a/./b", "/a/b", true},   {"./a", "./a", true},      {"./a", "a", false},
      {"/a/b", "a/b", false},     {"/a/b", "/a/c", false},   {"/a/../b", "/b", false},
      {"/a/b.php", "/a/b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(same_path(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

RapidSettings settings_with(uint64_t max_size) {
  RapidSettings s;
  s.max_size = max_size;
  // A stand-alone reader following the bounded read contract: actual_size is the full size, while
  // bytes holds at most cap bytes. For a 30-byte file and a cap of 20 it returns actual_size 30,
  // 20 bytes and complete false.
  s.read_bounded = [](const finder::FileEntry& entry, uint64_t cap) -> utils::Result<BoundedRead> {
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) return utils::fail("cannot open");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BoundedRead r;
    r.actual_size = all.size();
    // A file of exactly cap bytes still counts as complete; one byte more does not.
    r.complete = all.size() <= cap;
    r.bytes = all.substr(0, cap);
    return r;
  };
  return s;
}

// Looks a record up through a newly opened store, so it sees what an earlier store left on disk.
// Callers must finish that store first. An empty result means either no record or a path that no
// longer exists.
std::optional<RapidScanRecord> stored(const Dir& dir, const std::string& path) {
  auto s = rapidscan::RapidScanStorage::open(store_config(dir, rapidscan::RescanMode::None));
  EXPECT_TRUE(s);
  struct stat st {};
  // The key needs the inode as well as the path. stat follows links, so for a symlink the key
  // joins the link's own path with the inode of its target.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return s->get_old(rapidscan::key::compute_key(path, st.st_ino));
}

TEST(RecordRapidscanResults, OneRecordPerScannedFileWithinTheLimits) {
  Dir dir;
  const std::string two = dir.file("two.php", "<?php two();");
  const std::string clean = dir.file("clean.php", "<?php ok();");
  // These two files sit on either side of the limit of 20 used below: 20 bytes must be recorded,
  // 21 must not.
  const std::string at_limit = dir.file("limit.php", std::string(20, 'l'));
  const std::string over = dir.file("over.php", std::string(21, 'o'));
  const std::string grown = dir.file("grown.php", "small");
  const std::string memo_big = dir.file("memo.php", "m");
  const std::string unscanned = dir.file("late.php", "late");
  std::vector<finder::FileEntry> entries;
  // The order matters. entries[5] below must be memo.php, and late.php must come last because the
  // list of scan times stops one short of it.
  for (const auto& p : {two, clean, at_limit, over, grown, memo_big, unscanned}) {
    entries.push_back(*finder::FileEntry::from_path_no_fd(p));
  }
  // Grown after discovery: the read finds more than --size.
  std::ofstream(grown, std::ios::binary) << std::string(30, 'g');
  finder::ContentMemo big;
  // The file on disk holds one byte, but its memo says 21 were hashed, one over the limit. Its
  // missing record therefore shows that the memo's count is respected.
  big.bytes_hashed = 21;
  ASSERT_TRUE(entries[5].set_memo(big));
  // The late entry has no scan time: not recorded.
  const uint64_t now = static_cast<uint64_t>(::time(nullptr)) + 2;
  // The times are matched to the entries by position. Dating them two seconds ahead makes files
  // written a moment ago look older than their scan, so they can be recorded without a sleep.
  const std::vector<uint64_t> times(entries.size() - 1, now);
  // The first detection's path merely begins with the clean file's path, so a prefix match would
  // wrongly mark that file. The two for two.php put the milder one first: the record must follow
  // the order of the list, not the severity.
  const std::vector<Detection> detections = {
      named(clean + "-other", "X", C::PhpMalware),
      named(two, "FirstSus", C::Suspicious),
      named(two, "SecondMal", C::PhpMalware),
  };
  test_support::LogLines logs;
  {
    auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
    ASSERT_TRUE(store);
    record_rapidscan_results(*store, entries, times, detections, settings_with(20));
    ASSERT_TRUE(store->finish());
  }
  const auto r_two = stored(dir, two);
  ASSERT_TRUE(r_two);
  EXPECT_EQ(r_two->verdict, Verdict::RX_SUSPICIOUS);
  EXPECT_EQ(r_two->signature_str(), "FirstSus");
  EXPECT_EQ(r_two->scanned_ts, static_cast<int64_t>(now));
  EXPECT_EQ(r_two->sha256, sha256_bytes("<?php two();"));
  const auto r_clean = stored(dir, clean);
  ASSERT_TRUE(r_clean);
  EXPECT_EQ(r_clean->verdict, Verdict::RX_GOOD);
  EXPECT_EQ(r_clean->signature_str(), "");
  EXPECT_TRUE(stored(dir, at_limit));
  EXPECT_FALSE(stored(dir, over));
  EXPECT_FALSE(stored(dir, grown));
  EXPECT_FALSE(stored(dir, memo_big));
  EXPECT_FALSE(stored(dir, unscanned));
  // The two files that outgrew the limit after they were listed are logged once each, with
  // different messages. over.php was already too large when listed and is passed over silently.
  EXPECT_EQ(logs.count("grew past 20 bytes during read; not caching hash-of-prefix"), 1u);
  EXPECT_EQ(logs.count("grew past 20 bytes after discovery; not caching a file over the scan cap"),
            1u);
  EXPECT_FALSE(logs.has("over.php"));
}

TEST(RecordRapidscanResults, CanonicalPathMatchesOnlyWhenFollowingLinks) {
  for (const bool follow : {false, true}) {
    Dir dir;
    const std::string real = dir.file("real.php", "<?php bad();");
    const std::string link = dir.db() + "-link.php";
    fs::create_symlink(real, link);
    std::vector<finder::FileEntry> entries = {*finder::FileEntry::from_path_no_fd(link)};
    const std::vector<uint64_t> times = {static_cast<uint64_t>(::time(nullptr)) + 2};
    RapidSettings settings = settings_with(1000);
    settings.follow_symlinks = follow;
    {
      auto store =
          rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
      ASSERT_TRUE(store);
      // The detection names the real file while the entry names the link. They can be matched only
      // by resolving the link, which is allowed when links are followed; otherwise the entry is
      // recorded as good.
      record_rapidscan_results(*store, entries, times, {named(real, "Mal", C::PhpMalware)},
                               settings);
      ASSERT_TRUE(store->finish());
    }
    const auto r = stored(dir, link);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->verdict, follow ? Verdict::RX_MALWARE : Verdict::RX_GOOD);
  }
}

// A scan seam that counts the files it is asked to scan, finds "Test.Sig"
// in every file whose name holds "bad" and fails on those named "broken".
struct CountingScan {
  // Guards both vectors, since pool workers call the scan function at the same time. With several
  // threads the order of the entries is not fixed, so those tests compare sizes or a single
  // element.
  std::mutex mutex;
  std::vector<std::string> scanned;
  // Per scanned file: whether it arrived with a descriptor already open.
  std::vector<bool> arrived_open;
  PipelineInputs inputs(size_t threads) {
    PipelineInputs in;
    // The function keeps a pointer to this object, so the CountingScan must outlive any pipeline
    // built from these inputs.
    in.scan_file = [this](const finder::FileEntry& entry, FileContext&) -> FileScanResult {
      {
        std::lock_guard lock(mutex);
        // Noted before the outcome is decided, so a file whose scan fails is counted as well. Both
        // vectors grow under one lock, which keeps equal positions describing the same file.
        scanned.push_back(entry.path());
        arrived_open.push_back(entry.file() != nullptr);
      }
      if (entry.path().find("broken") != std::string::npos) {
        return std::unexpected(utils::Error("internal error: scan blew up"));
      }
      std::vector<Detection> found;
      if (entry.path().find("bad") != std::string::npos) {
        Detection d = named(entry.path(), "Test.Sig", C::PhpMalware);
        d.size = entry.size();
        found.push_back(d);
      }
      return std::optional<std::vector<Detection>>(std::move(found));
    };
    in.scan_target = "/scan";
    in.threads = threads;
    return in;
  }
};

// `adjust`, when given, changes the pipeline's inputs last.
ScanResult run_pipeline(CountingScan& scan, size_t threads, rapidscan::RapidAccountScan& store,
                        const std::vector<std::string>& paths, PipelineCounters* counters,
                        uint64_t batch_size = 2,
                        const std::function<void(PipelineInputs&)>& adjust = {}) {
  PipelineInputs in = scan.inputs(threads);
  in.rapid = &store;
  in.rapid_settings = settings_with(1 << 20);
  // The prefix marks paths that went through a replay. CountingScan reports the plain path, so
  // "report:" on a detection proves that it came from the store.
  in.rapid_settings.report_path = [](const std::string& p) { return "report:" + p; };
  // The root is taken from the first path alone, so the list must not be empty and all files must
  // share one directory.
  const std::string root = fs::path(paths.front()).parent_path().string();
  const auto gate = FileGate::create({root}, {fs::canonical(root)}, false);
  // The settings hold a bare pointer. The gate is declared before the pipeline, so it is still
  // alive for the whole run.
  in.rapid_settings.gate = gate.get();
  scan_list::ScanList list(scan_list::kDefaultMemBudget, {"/tmp"}, scan_list::real_spill_fs());
  for (const auto& p : paths) list.push(p);
  // Runs after the other inputs are set, so a test can wrap the finished scan function instead of
  // having its change overwritten.
  if (adjust) adjust(in);
  ScanResult result;
  BatchPipeline pipeline(std::move(in), result, paths.size(), batch_size);
  EXPECT_TRUE(pipeline.run(std::move(list)));
  *counters = pipeline.counters();
  return result;
}

TEST(RapidStage, SecondScanOfAnUnchangedTreeScansNothingAndReplays) {
  for (const size_t threads : {size_t{1}, size_t{3}}) {
    Dir dir;
    const std::string bad_content = "<?php bad();";
    const std::vector<std::string> paths = {dir.file("a.php", "<?php a();"),
                                            dir.file("bad.php", bad_content),
                                            dir.file("c.js", "c()"), dir.file("d.txt", "d")};
    // Files written in this second must look older than their records.
    ::sleep(1);
    PipelineCounters counters;
    {
      CountingScan first;
      auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
      ASSERT_TRUE(store);
      const ScanResult r = run_pipeline(first, threads, *store, paths, &counters);
      EXPECT_EQ(first.scanned.size(), 4u);
      EXPECT_EQ(counters.cache_hits, 0u);
      ASSERT_EQ(r.php_malware.size(), 1u);
      auto summary = store->finish();
      ASSERT_TRUE(summary);
      EXPECT_EQ(summary->writes, 4u);
    }
    CountingScan second;
    auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
    ASSERT_TRUE(store);
    const ScanResult r = run_pipeline(second, threads, *store, paths, &counters);
    EXPECT_TRUE(second.scanned.empty()) << threads;
    EXPECT_EQ(counters.cache_hits, 4u);
    // Replayed files count as processed too: four hits and no scans still give four.
    EXPECT_EQ(counters.processed, 4u);
    ASSERT_EQ(r.php_malware.size(), 1u);
    const Detection& d = r.php_malware[0];
    EXPECT_EQ(d.path, "report:" + paths[1]);
    EXPECT_EQ(d.name, "Test.Sig");
    // CountingScan sets neither hash on its detections, so the values checked here and below must
    // be supplied by the replay.
    EXPECT_EQ(d.sha256, utils::hex::encode(sha256_bytes(bad_content)));
    EXPECT_EQ(d.sha1, compute_sha1(bad_content));
    EXPECT_EQ(d.size, bad_content.size());
    auto summary = store->finish();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->hits, 4u);
    EXPECT_EQ(summary->writes, 4u);  // every skipped record carried over
    EXPECT_EQ(summary->skipped, 4u);
  }
}

TEST(RapidStage, ChangedFileIsScannedAgainAndTheRestSkipped) {
  Dir dir;
  const std::vector<std::string> paths = {dir.file("a.php", "<?php a();"),
                                          dir.file("b.php", "<?php b();")};
  ::sleep(1);
  PipelineCounters counters;
  {
    CountingScan first;
    auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
    ASSERT_TRUE(store);
    (void)run_pipeline(first, 1, *store, paths, &counters);
    ASSERT_TRUE(store->finish());
  }
  ::sleep(1);
  // Truncating in place keeps the inode, and with it the key. The old record is therefore still
  // found and has to be rejected because the file changed, not because it is missing.
  std::ofstream(paths[1], std::ios::binary | std::ios::trunc) << "<?php bad_now();";
  CountingScan second;
  auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
  ASSERT_TRUE(store);
  (void)run_pipeline(second, 1, *store, paths, &counters);
  EXPECT_EQ(second.scanned, (std::vector<std::string>{paths[1]}));
  EXPECT_EQ(counters.cache_hits, 1u);
  EXPECT_EQ(counters.processed, 2u);
}

TEST(RapidStage, FileTheStoreHashedReachesItsScanOnTheSameOpen) {
  for (const size_t threads : {size_t{1}, size_t{3}}) {
    SCOPED_TRACE(threads);
    Dir dir;
    const std::vector<std::string> paths = {dir.file("a.php", "<?php a();"),
                                            dir.file("b.php", "<?php b();")};
    PipelineCounters counters;
    CountingScan first;
    auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
    ASSERT_TRUE(store);
    (void)run_pipeline(first, threads, *store, paths, &counters);
    // No record yet: the store hashed both files through the gate, and each
    // file's scan got that open instead of opening the path again.
    ASSERT_EQ(first.scanned.size(), paths.size());
    EXPECT_EQ(first.arrived_open, (std::vector<bool>{true, true}));
    auto summary = store->finish();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->writes, 2u);
  }
}

// A read large enough that the files' hashing is shared out (to the pool,
// or to threads beside the scan thread without one): every record carries
// its own file's digest, and only a bounded number of the hashed files stay
// open for their scans. In reads of 1,000 the later reads are hashed ahead,
// while the one before is scanned, and two of their paths are gone by then:
// each record must still carry its own file's digest.
TEST(RapidStage, FilesHashedTogetherKeepTheirOwnDigests) {
  constexpr size_t kFiles = 2500;
  // Spread over the list: near the start, on both sides of the middle (1249 and 1250) and next to
  // the end, so digests shifted between shares of the work would show.
  const std::set<size_t> bad = {3, 1249, 1250, 2498};
  // In reads of 1,000 these fall in the second read, which covers indexes 1000 to 1999.
  const std::set<size_t> gone = {1100, 1101};
  for (const uint64_t batch : {uint64_t{kFiles}, uint64_t{1000}}) {
    for (const size_t threads : {size_t{1}, size_t{4}}) {
      SCOPED_TRACE(testing::Message() << "reads of " << batch << ", " << threads << " threads");
      Dir dir;
      std::vector<std::string> paths;
      std::map<std::string, std::string> content_of;
      for (size_t i = 0; i < kFiles; ++i) {
        const std::string name = (bad.count(i) != 0 ? "bad" : "f") + std::to_string(i) + ".php";
        // The multiplied index gives each file different content, so no two files share a digest
        // and a swapped one cannot pass unnoticed.
        const std::string content = "<?php f(" + std::to_string(i * 7919) + ");";
        paths.push_back(dir.file(name, content));
        content_of[paths.back()] = content;
      }
      const size_t removed = batch < kFiles ? gone.size() : 0;
      if (removed != 0) {
        for (size_t i : gone) fs::remove(paths[i]);
      }
      ::sleep(1);
      PipelineCounters counters;
      {
        CountingScan first;
        auto store =
            rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
        ASSERT_TRUE(store);
        const ScanResult r = run_pipeline(first, threads, *store, paths, &counters, batch);
        ASSERT_EQ(first.scanned.size(), kFiles - removed);
        EXPECT_EQ(r.errors.size(), removed);
        if (batch == kFiles) {
          // One read hashes all 2,500 files, more than may stay open, so the number that arrive
          // open must equal the limit exactly.
          EXPECT_EQ(static_cast<size_t>(
                        std::count(first.arrived_open.begin(), first.arrived_open.end(), true)),
                    kMaxKeptOpenFiles);
        }
        auto summary = store->finish();
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->writes, kFiles - removed);
      }
      CountingScan second;
      auto store =
          rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
      ASSERT_TRUE(store);
      const ScanResult r = run_pipeline(second, threads, *store, paths, &counters, batch);
      EXPECT_TRUE(second.scanned.empty());
      // The removed paths are still in the list for the second run, but they have no record and so
      // add no hits.
      EXPECT_EQ(counters.cache_hits, kFiles - removed);
      ASSERT_EQ(r.php_malware.size(), bad.size());
      for (const Detection& d : r.php_malware) {
        const std::string path = d.path.substr(std::string("report:").size());
        EXPECT_EQ(d.sha256, utils::hex::encode(sha256_bytes(content_of.at(path)))) << path;
      }
    }
  }
}

// A file that vanishes or changes while it is scanned gets no record: the
// status the record is checked against is read after the scans, also when
// a read's statuses are read many at once (on the pool, or on threads
// beside the scan thread).
TEST(RapidStage, FileChangedOrGoneDuringItsScanGetsNoRecord) {
  constexpr size_t kFiles = 2100;
  for (const size_t threads : {size_t{1}, size_t{3}}) {
    SCOPED_TRACE(threads);
    Dir dir;
    std::vector<std::string> paths;
    for (size_t i = 0; i < kFiles; ++i) {
      // One of the two special files is near the start and the other near the end of a single read
      // of 2,100.
      const std::string name = i == 10     ? "vanish.php"
                               : i == 2000 ? "touch.php"
                                           : "f" + std::to_string(i) + ".php";
      paths.push_back(dir.file(name, "<?php f(" + std::to_string(i) + ");"));
    }
    ::sleep(1);
    CountingScan first;
    auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
    ASSERT_TRUE(store);
    PipelineCounters counters;
    (void)run_pipeline(first, threads, *store, paths, &counters, kFiles, [](PipelineInputs& in) {
      // The capture copies the original function before the assignment replaces it, so the wrapper
      // can still pass the call on. The file is altered first and then counted, which is why all
      // 2,100 appear as scanned.
      in.scan_file = [counted = in.scan_file](const finder::FileEntry& entry,
                                              FileContext& context) {
        if (entry.path().ends_with("vanish.php")) fs::remove(entry.path());
        if (entry.path().ends_with("touch.php")) {
          std::ofstream(entry.path(), std::ios::app) << "changed();";
          // Moves the access and modification times 100 seconds ahead, so the change shows in the
          // file's status even if the clock has not visibly moved since the file was written.
          const struct timespec later[2] = {{::time(nullptr) + 100, 0},
                                            {::time(nullptr) + 100, 0}};
          EXPECT_EQ(::utimensat(AT_FDCWD, entry.path().c_str(), later, 0), 0);
        }
        return counted(entry, context);
      };
    });
    EXPECT_EQ(first.scanned.size(), kFiles);
    auto summary = store->finish();
    ASSERT_TRUE(summary);
    // Both files reached the store with a finished scan and were turned away there, leaving 2,098
    // records.
    EXPECT_EQ(summary->withheld, 2u);
    EXPECT_EQ(summary->writes, kFiles - 2);
  }
}

// Regression: a file whose scan failed was recorded as clean, and every
// later scan skipped it unread.
TEST(RapidStage, FileWhoseScanFailedGetsNoRecord) {
  for (const size_t threads : {size_t{1}, size_t{3}}) {
    Dir dir;
    const std::vector<std::string> paths = {dir.file("a.php", "<?php a();"),
                                            dir.file("broken.php", "<?php b();"),
                                            dir.file("c.php", "<?php c();")};
    ::sleep(1);
    PipelineCounters counters;
    {
      CountingScan first;
      auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
      ASSERT_TRUE(store);
      const ScanResult r = run_pipeline(first, threads, *store, paths, &counters);
      EXPECT_EQ(r.errors.size(), 1u);
      auto summary = store->finish();
      ASSERT_TRUE(summary);
      EXPECT_EQ(summary->writes, 2u) << threads;
      // A failed scan is not offered to the store at all, so it lowers the writes to two without
      // counting as withheld.
      EXPECT_EQ(summary->withheld, 0u);
    }
    CountingScan second;
    auto store = rapidscan::RapidAccountScan::open(store_config(dir, rapidscan::RescanMode::None));
    ASSERT_TRUE(store);
    (void)run_pipeline(second, threads, *store, paths, &counters);
    // Having no record, the failed file is scanned again, while the two good ones are skipped.
    EXPECT_EQ(second.scanned, (std::vector<std::string>{paths[1]})) << threads;
  }
}

}  // namespace
}  // namespace tarnwick::scanner::pipeline
