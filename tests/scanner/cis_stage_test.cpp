// The instant-scan stage on real files of a temporary tree, uploading to an
// in-process fake of the service: which files go, the gates on the way,
// the upload source (never a path followed again), and the resident job's
// client slot and verdicts.
#include "scanner/cis_stage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using detection::DetectionCategory;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::LogLines;

// An accepted upload whose result names no class, so tests that play it get uploads without
// verdicts.
const std::string kOk = R"({"status":"ok","result":{}})";

void write(const fs::path& p, const std::string& content) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
}

// Polls for up to about ten seconds (2000 sleeps of 5 ms) and asks once more after the last sleep,
// so a condition that turns true during it still counts. The caller must assert the result, since
// running out of time is reported only by the returned false.
template <typename F>
bool eventually(F done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return done();
}

// Fills in just what the direct submit tests need; size and mtime stay unset here, and
// Resident::job adds them from the real file.
Detection found(const std::string& path, DetectionCategory category, std::string name = "SIG") {
  Detection d;
  d.path = path;
  d.name = std::move(name);
  d.category = category;
  return d;
}

std::shared_ptr<cis::CisClient> client_for(const FakeCloud& fake, size_t uploaders = 1) {
  auto made = cis::CisClient::create(fake.url(), "ID", false, std::nullopt, uploaders);
  EXPECT_TRUE(made.has_value());
  // EXPECT_TRUE records a failure but goes on, so a failed creation has to become a null pointer
  // here instead of a read of an empty result.
  return made ? *made : nullptr;
}

// The members depend on their order: root is built from tmp, so tmp must be declared first, and
// the directory goes away last, after the gate is released.
struct Tree {
  test_support::TempDir tmp;
  fs::path root;
  std::shared_ptr<const FileGate> gate;
  // The allowed root is a subdirectory, which leaves room beside it in the same temporary
  // directory for files outside the site, such as the flags file and the "secret" link target.
  Tree() : root(tmp.path() / "site") {
    fs::create_directories(root);
    gate = FileGate::create({root}, {root}, false);
  }
  // A name used again truncates and rewrites the existing file in place, so it keeps its inode.
  std::string file(const std::string& name, const std::string& content) {
    write(root / name, content);
    return (root / name).string();
  }
  // Stands for what the scan recorded about the file, so when it is called matters: a test that
  // changes the file afterwards must take the entry first.
  finder::FileEntry entry(const std::string& path) {
    auto e = finder::FileEntry::from_path_no_fd(path);
    EXPECT_TRUE(e.has_value());
    return std::move(*e);
  }
};

// Uploads the detections of one file of `tree`, as a scan's hand-off does.
size_t hand_off(Tree& tree, cis::CisClient& main, cis::CisClient* esus,
                const finder::FileEntry& entry, const std::vector<Detection>& detections,
                CisSubmitScope scope = {}, const StopTest& stop = nullptr) {
  // The opener is bound to this one entry, so the detections passed in must all be of that file;
  // tests whose detections span several files build an opener that takes an entry per detection.
  return submit_detections_to_cis(main, esus, detections, scope, stop,
                                  gate_upload_opener(*tree.gate, entry), utils::sys::default_env());
}

TEST(CisSubmit, OneUploadPerPathSuspiciousFirst) {
  Tree tree;
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  auto main = client_for(fake);
  auto esus = client_for(fake);
  const std::string p = tree.file("a.php", "<?php sus();");
  const auto entry = tree.entry(p);
  std::atomic<uint64_t> budget{5}, capped{0};
  // The extended detection comes first on purpose: the plain suspicious one must still win the
  // path, which sends the file to the main client and leaves the extended budget at 5.
  const std::vector<Detection> ds = {found(p, DetectionCategory::ExtendedSuspicious),
                                     found(p, DetectionCategory::Suspicious),
                                     found(p, DetectionCategory::Suspicious)};
  EXPECT_EQ(hand_off(tree, *main, esus.get(), entry, ds, {true, &budget, &capped}), 1u);
  (void)main->close();
  (void)esus->close();
  EXPECT_EQ(main->stats().submitted, 1u);
  EXPECT_EQ(esus->stats().submitted, 0u);
  EXPECT_EQ(budget.load(), 5u);
  ASSERT_EQ(fake.request_count(), 1u);
  EXPECT_EQ(fake.requests()[0].body, "<?php sus();");
  // The expected value is the numeric effective uid, which is also the owner of the files this
  // test creates.
  EXPECT_EQ(fake.requests()[0].header("X-Username"), std::to_string(::geteuid()));
}

// Runs the same three detections, two of them for e1.php, under different scopes. With no second
// client given, extended files that pass the scope and the budget are queued on the main client.
TEST(CisSubmit, ExtendedScopeAndItsBudget) {
  Tree tree;
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  auto main = client_for(fake);
  const std::string e1 = tree.file("e1.php", "1");
  const std::string e2 = tree.file("e2.php", "2");
  const std::vector<Detection> ds = {found(e1, DetectionCategory::ExtendedSuspicious),
                                     found(e1, DetectionCategory::ExtendedSuspicious),
                                     found(e2, DetectionCategory::ExtendedSuspicious)};
  LogLines log;
  // With the scope off nothing is queued and the budget of 5 is untouched. With the scope on and a
  // budget of 0, both distinct paths count as capped. With a budget of 5 both are queued and 3
  // remain, because the repeated e1.php is charged once.
  struct Case {
    bool extended;
    uint64_t budget;
    size_t queued;
    uint64_t capped, budget_left;
  } cases[] = {{false, 5, 0, 0, 5}, {true, 0, 0, 2, 0}, {true, 5, 2, 0, 3}};
  for (const auto& c : cases) {
    std::atomic<uint64_t> budget{c.budget}, capped{0};
    // Takes a fresh entry for each detection, because the list covers two files and one gate
    // opener serves one entry.
    const auto opener = [&](const Detection& d) {
      return gate_upload_opener(*tree.gate, tree.entry(d.path))(d);
    };
    EXPECT_EQ(submit_detections_to_cis(*main, nullptr, ds, {c.extended, &budget, &capped}, nullptr,
                                       opener, utils::sys::default_env()),
              c.queued);
    EXPECT_EQ(capped.load(), c.capped);
    EXPECT_EQ(budget.load(), c.budget_left);
  }
  (void)main->close();
  // Files left out by the scope or by the budget show up in the capped counter at most, never in
  // the client's own skipped count.
  EXPECT_EQ(main->stats().skipped, 0u);
}

TEST(CisSubmit, ABudgetOfOneOverTwoThreadsUploadsOne) {
  Tree tree;
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  auto main = client_for(fake, 2);
  const std::string a = tree.file("a.php", "a");
  const std::string b = tree.file("b.php", "b");
  const auto ea = tree.entry(a);
  const auto eb = tree.entry(b);
  // Repeated because the two threads race for the last unit of budget, and a single round could
  // pass by lucky timing. Each round starts with a fresh budget of 1, so one thread must queue its
  // file and the other must count as capped.
  for (int round = 0; round < 20; ++round) {
    std::atomic<uint64_t> budget{1}, capped{0};
    std::atomic<size_t> queued{0};
    std::thread t1([&] {
      queued += hand_off(tree, *main, nullptr, ea, {found(a, DetectionCategory::ExtendedSuspicious)},
                         {true, &budget, &capped});
    });
    std::thread t2([&] {
      queued += hand_off(tree, *main, nullptr, eb, {found(b, DetectionCategory::ExtendedSuspicious)},
                         {true, &budget, &capped});
    });
    t1.join();
    t2.join();
    EXPECT_EQ(queued.load(), 1u);
    EXPECT_EQ(capped.load(), 1u);
    EXPECT_EQ(budget.load(), 0u);
    // Waits until the round's upload is done, so that uploads piling up from earlier rounds cannot
    // get a file refused for a full queue and upset the counts.
    ASSERT_TRUE(eventually([&] { return main->in_flight() == 0; }));
  }
  (void)main->close();
}

TEST(CisSubmit, SizeGatesAndAFileThatGrows) {
  Tree tree;
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  auto main = client_for(fake);
  LogLines log;
  // The cap is inclusive: a file of exactly kMaxUploadBytes is queued, while one byte more is
  // refused, as is an empty file.
  const std::string exact = tree.file("exact.php", std::string(cis::kMaxUploadBytes, 'a'));
  const std::string over = tree.file("over.php", std::string(cis::kMaxUploadBytes + 1, 'b'));
  const std::string empty = tree.file("empty.php", "");
  EXPECT_EQ(hand_off(tree, *main, nullptr, tree.entry(exact), {found(exact, DetectionCategory::Suspicious)}), 1u);
  EXPECT_EQ(hand_off(tree, *main, nullptr, tree.entry(over), {found(over, DetectionCategory::Suspicious)}), 0u);
  EXPECT_EQ(hand_off(tree, *main, nullptr, tree.entry(empty), {found(empty, DetectionCategory::Suspicious)}), 0u);
  // The oversized file must be turned away by its size at opening, not by the check that catches
  // growth during the read, so that check's message must not appear yet.
  EXPECT_EQ(log.all().find("[CIS] File grew"), std::string::npos);
  EXPECT_EQ(main->stats().skipped, 2u);

  // Opened at the cap, grown by one byte before it is read.
  const std::string grows = tree.file("grows.php", std::string(cis::kMaxUploadBytes, 'c'));
  const auto entry = tree.entry(grows);
  // The order makes the case: the source is opened while the file is exactly at the cap, and the
  // extra byte is appended before the source is handed back for reading. Appending first would
  // only repeat the oversized case above. The temporary stream closes at the end of its statement,
  // so the byte is in the file by then.
  const UploadOpener then_grow = [&](const Detection& d) {
    auto source = gate_upload_opener(*tree.gate, entry)(d);
    std::ofstream(grows, std::ios::binary | std::ios::app) << "+";
    return source;
  };
  const std::vector<Detection> grown = {found(grows, DetectionCategory::Suspicious)};
  EXPECT_EQ(submit_detections_to_cis(*main, nullptr, grown, {}, nullptr, then_grow,
                                     utils::sys::default_env()),
            0u);
  EXPECT_EQ(log.count("[CIS] File grew past upload cap, skipping \"" + grows + "\""), 1u);
  ASSERT_TRUE(eventually([&] { return main->in_flight() == 0; }));
  (void)main->close();
  // The one request is the upload of exact.php; the grown file must not arrive, not even cut down
  // to the cap.
  ASSERT_EQ(fake.request_count(), 1u);
  EXPECT_EQ(fake.requests()[0].body.size(), cis::kMaxUploadBytes);
}

// A flagged file swapped after its scan (for a link to a file the owner may
// not read, for another file, or rewritten) uploads nothing.
TEST(CisSubmit, AFileSwappedAfterTheScanIsNotUploaded) {
  struct Case {
    std::string what;
    std::function<void(Tree&, const std::string& path, const fs::path& secret)> swap;
  } cases[] = {
      {"link",
       [](Tree&, const std::string& p, const fs::path& secret) {
         // The path has to be free first, since create_symlink fails on an existing name.
         fs::remove(p);
         fs::create_symlink(secret, p);
       }},
      {"other file",
       [](Tree&, const std::string& p, const fs::path&) {
         // The scanned file is kept aside, so its inode is not reused.
         fs::rename(p, p + ".scanned");
         // The replacement has the same 12 bytes as the scanned file, so neither its size nor its
         // content gives the swap away.
         write(p, "<?php sus();");
       }},
      {"rewritten",
       [](Tree&, const std::string& p, const fs::path&) { write(p, "<?php sus(); // longer"); }},
  };
  for (const auto& c : cases) {
    Tree tree;
    FakeCloud fake;
    fake.play(FakeAction::reply(200, kOk));
    auto main = client_for(fake);
    LogLines log;
    // Lies beside the site root, outside what the gate was created for.
    const fs::path secret = tree.tmp.path() / "secret";
    write(secret, "root-only secret");
    const std::string p = tree.file("a.php", "<?php sus();");
    // Must come before the swap: the entry describes the scanned file, and the upload is refused
    // because what the path leads to no longer matches it.
    const auto entry = tree.entry(p);
    c.swap(tree, p, secret);
    EXPECT_EQ(hand_off(tree, *main, nullptr, entry, {found(p, DetectionCategory::Suspicious)}), 0u)
        << c.what;
    (void)main->close();
    EXPECT_EQ(fake.request_count(), 0u) << c.what;
    EXPECT_EQ(main->stats().skipped, 1u) << c.what;
    // Counts the message up to the colon, leaving the reason after it open because it differs
    // between the kinds of swap.
    EXPECT_EQ(log.count("[CIS] Failed to open file for upload \"" + p + "\": "), 1u)
        << c.what << log.all();
  }
}

TEST(CisSubmit, StopDisabledClientsAndAFullQueueReadNothing) {
  Tree tree;
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  const std::string a = tree.file("a.php", "a");
  const std::string b = tree.file("b.php", "b");
  // Three distinct paths: a and b are suspicious, c is only extended. The repeated a and the
  // extended finding on b must not add to any count.
  const std::vector<Detection> ds = {found(a, DetectionCategory::Suspicious),
                                     found(a, DetectionCategory::Suspicious),
                                     found(b, DetectionCategory::Suspicious),
                                     found(b, DetectionCategory::ExtendedSuspicious),
                                     found(tree.file("c.php", "c"), DetectionCategory::ExtendedSuspicious)};
  // Shared by all the blocks below and checked once at the end: each refusal has to come before
  // the file is opened.
  size_t opened = 0;
  const UploadOpener counting = [&](const Detection& d) {
    ++opened;
    return gate_upload_opener(*tree.gate, tree.entry(d.path))(d);
  };
  auto& env = utils::sys::default_env();
  {
    auto main = client_for(fake);
    // The stop test is true from the first call, so nothing may be queued although the client is
    // working.
    EXPECT_EQ(submit_detections_to_cis(*main, nullptr, ds, {}, [] { return true; }, counting, env), 0u);
    (void)main->close();
  }
  {
    // All clients off: the distinct eligible paths are counted once each.
    auto main = client_for(fake);
    auto esus = client_for(fake);
    main->set_disabled();
    esus->set_disabled();
    std::atomic<uint64_t> budget{5}, capped{0};
    EXPECT_EQ(submit_detections_to_cis(*main, esus.get(), ds, {false, &budget, &capped}, nullptr,
                                       counting, env),
              0u);
    // The extended scope is off, so a and b count and c does not.
    EXPECT_EQ(main->stats().skipped, 2u);
    EXPECT_EQ(submit_detections_to_cis(*main, esus.get(), ds, {true, &budget, &capped}, nullptr,
                                       counting, env),
              0u);
    // The count carries on from the call before: 2 plus a, b and c, now that the extended scope is
    // on.
    EXPECT_EQ(main->stats().skipped, 5u);
    (void)main->close();
    (void)esus->close();
  }
  {
    // Uploaders behind: ten in flight with one uploader refuses the next.
    fake.hold_answers(true);
    auto main = client_for(fake);
    // The fake holds its answers, so these ten uploads stay in flight and the queue is still full
    // when the stage is called.
    for (int i = 0; i < 10; ++i) main->submit("/q" + std::to_string(i), "x", 0, "h");
    EXPECT_EQ(submit_detections_to_cis(*main, nullptr, ds, {}, nullptr, counting, env), 0u);
    EXPECT_EQ(main->stats().skipped, 2u);
    // The held uploads need their answers before the client is closed.
    fake.hold_answers(false);
    (void)main->close();
  }
  EXPECT_EQ(opened, 0u);
}

// ---- Resident jobs ----------------------------------------------------------

struct Resident {
  // The declaration order matters here too. The inputs hold raw pointers to the mutex and the
  // slot, so they are destroyed before both, and the client in the slot goes before the fake
  // service it talks to. The mutex also keeps the struct from being copied or moved, which would
  // leave those pointers and the captured this dangling.
  Tree tree;
  FakeCloud fake;
  std::mutex slot_mutex;
  std::shared_ptr<cis::CisClient> slot;
  ResidentCisInputs in;
  explicit Resident(const std::string& flags = "{}") {
    write(tree.tmp.path() / "flags.json", flags);
    in.flags_file = tree.tmp.path() / "flags.json";
    in.cloud_instant_scan = fake.url();
    in.server_id = "ID";
    in.slot_mutex = &slot_mutex;
    in.slot = &slot;
    // Looks the path up again at upload time, because a resident job has no scan entry to hand
    // over. Of the gate's error just the inner error is passed on, to fit the Result type.
    in.open = checked_upload_opener([this](const std::string& path) -> utils::Result<finder::OpenedFile> {
      auto opened = tree.gate->open(tree.entry(path));
      if (!opened) return std::unexpected(opened.error().error);
      return std::move(*opened);
    });
  }
  // A job result with one suspicious detection of a real file.
  ScanResult job(const std::string& name) {
    const std::string p = tree.file(name, "<?php sus();");
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Size and whole-second mtime come from the file as it is now, so the detection describes the
    // very file that the upload will open.
    Detection d = found(p, DetectionCategory::Suspicious);
    d.size = static_cast<uint64_t>(st.st_size);
    d.mtime = st.st_mtim.tv_sec;
    ScanResult r;
    r.add_detection(d);
    return r;
  }
};

// Builds the answer for one class. For example, verdict("black", "N1") gives
// {"status":"ok","result":{"black":true,"verdicts_black":["N1"]}}. Both arguments are pasted in
// unescaped, so they must not need JSON escaping.
std::string verdict(const std::string& cls, const std::string& name) {
  return R"({"status":"ok","result":{")" + cls + R"(":true,"verdicts_)" + cls + R"(":[")" + name +
         R"("]}})";
}

TEST(CisResident, VerdictsBecomeDetectionsOncePerPathAndClass) {
  Resident r;
  // Answers are used up in request order: N1 for the first job, N2 for a leftover, I1 for the
  // second job, N3 for another leftover and N4 for the third job. One extra upload anywhere would
  // shift every later name.
  r.fake.play({FakeAction::reply(200, verdict("black", "N1")),
               FakeAction::reply(200, verdict("black", "N2")),
               FakeAction::reply(200, verdict("injection", "I1")),
               FakeAction::reply(200, verdict("black", "N3")),
               FakeAction::reply(200, verdict("black", "N4"))});
  ScanResult first = r.job("a.php");
  first.add_detection(first.suspicious[0]);  // the same file found twice uploads once
  apply_cis_stage(r.in, first, nullptr);
  ASSERT_EQ(first.cloudhash.size(), 1u);
  EXPECT_EQ(first.cloudhash[0].name, "N1");
  EXPECT_EQ(first.cloudhash[0].category, DetectionCategory::CloudHash);
  // Both hash fields carry the same digest of 64 characters.
  EXPECT_EQ(first.cloudhash[0].sha256, first.cloudhash[0].sha1);
  EXPECT_EQ(first.cloudhash[0].sha256.size(), 64u);
  // The length of "<?php sus();", the content that job() writes.
  EXPECT_EQ(first.cloudhash[0].size, 12u);
  EXPECT_EQ(r.fake.request_count(), 1u);
  ASSERT_NE(r.slot, nullptr);
  // A verdict left from before and this job's own: two classes, two
  // detections; two of one class, one with the later name.
  const auto leftover = [&](const std::string& path) {
    // Submits straight to the kept client, outside any job, and waits for the answer. The verdict
    // then stays with the client until the next stage run collects it.
    r.slot->submit(path, "x", 0, "h");
    ASSERT_TRUE(eventually([&] { return r.slot->in_flight() == 0; }));
  };
  ScanResult second = r.job("a.php");
  leftover(second.suspicious[0].path);
  apply_cis_stage(r.in, second, nullptr);
  ASSERT_EQ(second.cloudhash.size(), 2u);
  EXPECT_EQ(second.cloudhash[0].name, "N2");
  EXPECT_EQ(second.cloudhash[1].name, "I1");
  ScanResult third = r.job("a.php");
  leftover(third.suspicious[0].path);
  apply_cis_stage(r.in, third, nullptr);
  ASSERT_EQ(third.cloudhash.size(), 1u);
  // N3 and N4 are both of class black for the same path, so they merge into one detection.
  EXPECT_EQ(third.cloudhash[0].name, "N4");
}

TEST(CisResident, NoClientForAJobWithoutSuspiciousFilesAndLeftoversGoToTheNextJob) {
  Resident r;
  r.fake.play(FakeAction::reply(200, verdict("black", "LATE")));
  ScanResult clean;
  apply_cis_stage(r.in, clean, nullptr);
  EXPECT_EQ(r.slot, nullptr);
  EXPECT_TRUE(clean.cloudhash.empty());

  // Held so that the upload reaches the service but stays unanswered. The stop test below turns
  // true once the fake holds that one answer, which proves the file was sent before the job gave
  // up waiting.
  r.fake.hold_answers(true);
  ScanResult job = r.job("slow.php");
  // The job is told to stop during its wait: the verdict comes later.
  apply_cis_stage(r.in, job, [&] { return r.fake.answers_held() == 1; });
  EXPECT_TRUE(job.cloudhash.empty());
  r.fake.hold_answers(false);
  ASSERT_NE(r.slot, nullptr);
  ASSERT_TRUE(eventually([&] { return r.slot->in_flight() == 0; }));
  // Has no suspicious file, just like the first job, but this time the slot holds a client, so the
  // waiting verdict is collected and lands in this job's result.
  ScanResult next;
  apply_cis_stage(r.in, next, nullptr);
  ASSERT_EQ(next.cloudhash.size(), 1u);
  EXPECT_EQ(next.cloudhash[0].name, "LATE");
}

TEST(CisResident, ConcurrencyFromTheFlag) {
  // Zero, negative, non-numeric and missing values fall back to one uploader. A leading plus sign
  // and surrounding spaces are accepted, and 200 is cut to 16. The message is expected just when
  // the result is above one, so an explicit "1" stays silent.
  struct Case {
    std::string params;  // JSON array, or empty for no parameter
    size_t threads;
    bool message;
  } cases[] = {{R"(["0"])", 1, false},  {R"(["-3"])", 1, false}, {R"(["+"])", 1, false},
               {R"(["ab"])", 1, false}, {"", 1, false},          {R"(["+4"])", 4, true},
               {R"(["200"])", 16, true}, {R"(["1"])", 1, false}, {R"([" 3 "])", 3, true}};
  for (const auto& c : cases) {
    const std::string flags = c.params.empty()
                                  ? R"({"cis_upload_concurrency": true})"
                                  : R"({"cis_upload_concurrency": true, "params": {"cis_upload_concurrency": )" +
                                        c.params + "}}";
    Resident r(flags);
    r.fake.play(FakeAction::reply(200, kOk));
    LogLines log;
    // A suspicious file is needed, since the stage creates no client without one.
    ScanResult job = r.job("a.php");
    apply_cis_stage(r.in, job, nullptr);
    ASSERT_NE(r.slot, nullptr) << c.params;
    EXPECT_EQ(r.slot->uploader_count(), c.threads) << c.params;
    EXPECT_EQ(log.count("CIS upload concurrency set to " + std::to_string(c.threads) +
                        " (cis_upload_concurrency feature flag, resident)."),
              c.message ? 1u : 0u)
        << c.params;
  }
}

TEST(CisResident, TurningTheFlagOffDropsTheClient) {
  Resident r;
  r.fake.play(FakeAction::reply(200, kOk));
  ScanResult job = r.job("a.php");
  apply_cis_stage(r.in, job, nullptr);
  ASSERT_NE(r.slot, nullptr);
  // A second owner keeps the client alive once the slot lets go of it, so its disabled state can
  // still be checked.
  const std::shared_ptr<cis::CisClient> kept = r.slot;
  write(r.in.flags_file, R"({"cis_enabled": false})");
  r.in.cloud_instant_scan.reset();
  LogLines log;
  // Has a suspicious file, so the empty slot afterwards comes from the switched-off scan and not
  // from a job with nothing to upload.
  ScanResult later = r.job("b.php");
  apply_cis_stage(r.in, later, nullptr);
  EXPECT_EQ(r.slot, nullptr);
  EXPECT_TRUE(kept->disabled());
  EXPECT_EQ(log.count("Cloud Instant Scan deactivated (cis_enabled flag off / kill-switch / bad URL)"),
            1u);
}

}  // namespace
}  // namespace tarnwick::scanner
