/*
 * Runs hash-verdict reporting end to end against a fake HTTP server: a flag file and a token file
 * arm it, begin_file and record feed it, and close posts what is pending and logs the totals. The
 * fixture sets this up afresh for each test, because the reporter, the flag path and the store
 * path are process-wide. Posts go out on another thread, so a test closes or polls with eventually
 * before it expects a request. Tests of time limits install a manual clock before arming and move
 * it themselves.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "feature_flags/feature_flags.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/digest.hpp"
#include "utils/hex.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::hash_verdicts {
namespace {

using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::LogLines;
using test_support::TempDir;

// The two tokens differ so that a request's X-Auth header shows which content of the token file
// was used.
constexpr std::string_view kToken = "eyJhbGciOi.eyJzdWIiOiJ0dyJ9.c2lnbmF0dXJl";
constexpr std::string_view kNewToken = "bmV3aGVhZGVy.bmV3Ym9keQ.bmV3c2ln";
constexpr std::string_view kPath = "/api/hashes/report";

// The limit is the largest 64-bit value, so no text is refused for its length.
std::string sha_hex(const std::string& text) {
  utils::MemorySource src(text);
  return utils::hex::encode(utils::stream_sha256(src, UINT64_MAX)->digest);
}

void write_file(const std::filesystem::path& p, std::string_view text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Waits (really) for a condition another thread makes true.
template <typename F>
bool eventually(F done) {
  // 2000 rounds of 5 ms give the other thread at least 10 s of real time before the test fails.
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One last look, so a condition that came true during the final sleep still counts.
  return done();
}

// Runs `close()` on another thread and moves the manual clock on until it
// returns; gives the manual time that passed.
std::chrono::nanoseconds close_advancing(utils::sys::ManualClock& clock) {
  const int64_t start = clock.monotonic_ns();
  auto done = std::async(std::launch::async, [] { close(); });
  // Each round that times out takes 5 ms of real time and adds 100 ms of manual time. A 30 s
  // window thus passes in about 300 rounds, or 1.5 s; the full 4000 rounds would cover 400 s.
  for (int i = 0; i < 4000; ++i) {
    if (done.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready) break;
    clock.advance_ns(100'000'000);
  }
  // Blocks until close has returned, even if the loop ran out of rounds, and rethrows anything it
  // threw. The manual time is read only after that.
  done.get();
  return std::chrono::nanoseconds(clock.monotonic_ns() - start);
}

// Gives each test a temporary directory, a fake server and a log capture, and puts the
// process-wide store and flag paths back afterwards. The members live as long as one test, so the
// reporter must not outlast them: TearDown resets it before they are destroyed.
class ReportingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_for_tests();
    // Must be read before use_shared_store below replaces it; TearDown restores from this copy.
    saved_store_ = shared_store_path();
    Settings settings;
    settings.seen_path = (dir_.path() / "seen.bin").string();
    use_shared_store(settings);
    write_file(token_path(), kToken);
    // The default answer is success; tests that need another call play again.
    fake_.play(FakeAction::reply(200, "{}"));
  }
  void TearDown() override {
    reset_for_tests();
    Settings settings;
    if (saved_store_) settings.seen_path = saved_store_->string();
    // No saved path means a development run without the variable, so that is the setting which
    // brings back "no shared store".
    settings.development_run = !saved_store_;
    use_shared_store(settings);
    feature_flags::set_flags_path(feature_flags::flags_path_from(std::nullopt));
    // Checked after every test, so each path through the reporter, failures included, is also a
    // test that tokens stay out of the log.
    EXPECT_FALSE(logs_.has(kToken)) << "the token reached a log line";
    EXPECT_FALSE(logs_.has(kNewToken)) << "the token reached a log line";
  }

  std::filesystem::path token_path() const { return dir_.path() / "cvid-token"; }

  // A fresh flag file (a new path each time, so the flag cache reloads).
  std::filesystem::path flags(bool enabled, const std::vector<std::string>& params = {},
                              bool all_labels = false) {
    nlohmann::json j;
    j["flags"] = nlohmann::json::array();
    if (enabled) j["flags"].push_back("hash_verdicts_enabled");
    if (all_labels) j["flags"].push_back("hash_verdicts_all_labels");
    j["params"]["hash_verdicts_enabled"] = params;
    const auto p = dir_.path() / ("flags-" + std::to_string(++flag_files_) + ".json");
    write_file(p, j.dump());
    return p;
  }

  Config config(std::chrono::seconds timeout = kPostBound) const {
    return Config{fake_.url(kPath), token_path(), timeout};
  }

  // Arms through the scanner's path: init, then the per-scan refresh.
  bool arm(const std::filesystem::path& flag_file, std::chrono::seconds timeout = kPostBound) {
    feature_flags::set_flags_path(flag_file);
    init(config(timeout));
    return refresh_gate_from(flag_file);
  }

  std::vector<nlohmann::json> bodies() const {
    std::vector<nlohmann::json> out;
    // A body that is not valid JSON makes parse throw, which fails the test.
    for (const auto& r : fake_.requests()) out.push_back(nlohmann::json::parse(r.body));
    return out;
  }

  TempDir dir_;
  FakeCloud fake_;
  LogLines logs_;
  int flag_files_ = 0;
  std::optional<std::filesystem::path> saved_store_;
};

TEST_F(ReportingTest, CloseSendsPendingBatchWithHeadersAndLogsTotals) {
  ASSERT_TRUE(arm(flags(true)));
  ASSERT_NE(current(), nullptr);
  EXPECT_TRUE(logs_.has("hash-verdict reporting on (http://127.0.0.1:"));
  const std::string a = sha_hex("a"), b = sha_hex("b"), c = sha_hex("c");
  for (const auto& h : {a, b, c}) {
    // Each digest stands for a file of its own, so the per-file state is reset before each record.
    begin_file();
    record("pcre", "no_match", HexDigest{h});
  }
  // Three hashes are far below the 5,000 that fill a batch, so it is close that sends them.
  close();
  EXPECT_EQ(current(), nullptr);
  const auto reqs = fake_.requests();
  ASSERT_EQ(reqs.size(), 1U);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].target, kPath);
  EXPECT_EQ(reqs[0].header("Content-Type"), "application/json");
  EXPECT_EQ(reqs[0].header("X-Auth"), std::string(kToken));
  // Comparing parsed JSON ignores spacing and key order but not array order: the hashes must
  // arrive in the order they were recorded.
  EXPECT_EQ(nlohmann::json::parse(reqs[0].body),
            nlohmann::json::parse(R"({"pcre:no_match":[")" + a + R"(",")" + b + R"(",")" + c +
                                  R"("]})"));
  EXPECT_EQ(logs_.count("hash-verdict reporting closed: 3 verdicts, 0 deduped, 1 batches sent, 0 "
                        "failed, 0 dropped"),
            1U)
      << logs_.all();
  // A closed reporter is never armed again, even with the flag on.
  EXPECT_FALSE(refresh_gate_from(flags(true)));
  EXPECT_EQ(current(), nullptr);
}

TEST_F(ReportingTest, OneHashFromContentIsPostedUnderItsLabel) {
  ASSERT_TRUE(arm(flags(true)));
  begin_file();
  record("pcre", "no_match", Content{"<?php echo 1;"});
  close();
  ASSERT_EQ(fake_.request_count(), 1U);
  EXPECT_EQ(bodies()[0], nlohmann::json::parse(R"({"pcre:no_match":[")" +
                                               sha_hex("<?php echo 1;") + R"("]})"));
}

TEST_F(ReportingTest, LabelFilterOffAndOn) {
  struct Case {
    bool all_labels;
    const char* engine;
    const char* reason;
    bool reported;
  };
  // With the filter on, "is_die" passes and "is_dies" does not, so that reason is not matched as a
  // prefix, while "no_match_php" shows that more than the bare "no_match" gets through.
  const Case cases[] = {
      {false, "hyperscan", "no_match", true},
      {false, "pcre", "no_match_php", true},
      {false, "smart_scan", "is_not_interesting", true},
      {false, "smart_scan", "is_die", true},
      {false, "smart_scan", "is_dies", false},
      {false, "checker_before_norm", "interesting_for_esus", false},
      {false, "checker_size_range_sig_scan", "TOO_BIG", false},
      {true, "hyperscan", "no_match", true},
      {true, "checker_before_norm", "interesting_for_esus", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.engine) + ":" + c.reason);
    // arm runs only when the refresh returns false. Once a reporter is armed, later rows change
    // its label filter through the refresh alone.
    ASSERT_TRUE(refresh_gate_from(flags(true, {}, c.all_labels)) || arm(flags(true, {}, c.all_labels)));
    EXPECT_EQ(reports(c.engine, c.reason), c.reported);
  }
  // And what reaches the wire follows the filter.
  ASSERT_TRUE(refresh_gate_from(flags(true, {}, false)));
  const std::string h = sha_hex("x");
  begin_file();
  record("hyperscan", "no_match", HexDigest{h});
  record("checker_before_norm", "interesting_for_esus", HexDigest{h});
  ASSERT_TRUE(refresh_gate_from(flags(true, {}, true)));
  // The hash is already recorded under hyperscan, but another label makes it new, so the body
  // carries it twice.
  record("checker_before_norm", "interesting_for_esus", HexDigest{h});
  // Off: armed but recording nothing.
  EXPECT_FALSE(refresh_gate_from(flags(false)));
  // Turning the flag off keeps the reporter, so the hashes recorded earlier are still sent by
  // close.
  EXPECT_NE(current(), nullptr);
  EXPECT_FALSE(reports("hyperscan", "no_match"));
  // A label not used before, so its absence from the body cannot be put down to dedup.
  record("hyperscan", "no_match_other", HexDigest{h});
  close();
  ASSERT_EQ(fake_.request_count(), 1U);
  EXPECT_EQ(bodies()[0], nlohmann::json::parse(R"({"hyperscan:no_match":[")" + h +
                                               R"("],"checker_before_norm:interesting_for_esus":[")" +
                                               h + R"("]})"));
}

TEST_F(ReportingTest, SamplingKeepsMultiplesOfTheRate) {
  std::string a3 = sha_hex("one"), a4 = sha_hex("two");
  a3.replace(0, 4, "00a3");  // 163 = 4 * 40 + 3
  a4.replace(0, 4, "00a4");  // 164 = 4 * 41
  struct Case {
    std::vector<std::string> params;
    bool a3_kept;
  };
  // A rate of 4 drops 163, which leaves 3, and keeps 164. The parameter is found behind others and
  // with blanks or a plus sign around the number. A rate that is zero, unreadable or too large
  // turns sampling off, so both hashes are kept.
  const Case cases[] = {
      {{"sample=4"}, false},
      {{"other", " sample= +4 "}, false},
      {{"sample=0"}, true},
      {{"sample=x"}, true},
      {{"sample="}, true},
      {{"sample=4294967296"}, true},  // over 32 bits
      {{}, true},
  };
  ASSERT_TRUE(arm(flags(true)));
  int round = 0;
  for (const auto& c : cases) {
    ASSERT_TRUE(refresh_gate_from(flags(true, c.params)));
    // A new label per round, since the same two hashes come back each time and would otherwise be
    // deduped instead of counted.
    const std::string label = "no_match_" + std::to_string(++round);
    // The counter runs on across refreshes, so only the difference belongs to this round.
    const uint64_t before = current()->verdicts();
    begin_file();
    record("pcre", label, HexDigest{a3});
    begin_file();
    record("pcre", label, HexDigest{a4});
    EXPECT_EQ(current()->verdicts() - before, c.a3_kept ? 2U : 1U)
        << (c.params.empty() ? "(none)" : c.params.back());
  }
}

TEST_F(ReportingTest, DuplicatesAreDedupedPerLabel) {
  ASSERT_TRUE(arm(flags(true, {}, true)));
  const std::string h = sha_hex("dup");
  for (int i = 0; i < 2; ++i) {
    begin_file();
    record("pcre", "no_match", HexDigest{h});
    begin_file();
    record("smart_scan", "is_die", HexDigest{h});
  }
  // Four records make two label and hash pairs; the second pass over the loop repeats both.
  EXPECT_EQ(current()->deduped(), 2U);
  close();
  ASSERT_EQ(fake_.request_count(), 1U);
  EXPECT_EQ(bodies()[0], nlohmann::json::parse(R"({"pcre:no_match":[")" + h +
                                               R"("],"smart_scan:is_die":[")" + h + R"("]})"));
  EXPECT_TRUE(logs_.has("2 verdicts, 2 deduped, 1 batches sent")) << logs_.all();
}

TEST_F(ReportingTest, AFileIsHashedOncePerBeginFile) {
  ASSERT_TRUE(arm(flags(true, {}, true)));
  // The hash stays cached until the next begin_file. A caller that skipped it between two files
  // would report the first file's hash for the second.
  begin_file();
  record("pcre", "no_match", Content{"first"});
  record("smart_scan", "is_die", Content{"second"});  // same file: cached hash
  close();
  ASSERT_EQ(fake_.request_count(), 1U);
  const auto body = bodies()[0];
  EXPECT_EQ(body["smart_scan:is_die"][0], sha_hex("first"));
}

TEST_F(ReportingTest, OpenFileIsHashedWithinItsLimitOnly) {
  ASSERT_TRUE(arm(flags(true)));
  const auto file = dir_.path() / "f.php";
  write_file(file, "0123456789");
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ::lseek(fd, 4, SEEK_SET);  // the position is neither used nor moved
  begin_file();
  // The limit is inclusive: the file has 10 bytes, so 9 refuses it and 10 accepts it.
  record("pcre", "no_match_over", OpenFile{fd, 9});  // one byte over: not hashed
  begin_file();
  record("pcre", "no_match", OpenFile{fd, 10});
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 4);
  ::close(fd);
  // Unqualified, this is the reporter's close, not the system call used on fd. The descriptor is
  // gone by now, so the digest must have been taken inside record.
  close();
  ASSERT_EQ(fake_.request_count(), 1U);
  EXPECT_EQ(bodies()[0], nlohmann::json::parse(R"({"pcre:no_match":[")" + sha_hex("0123456789") +
                                               R"("]})"));
}

TEST_F(ReportingTest, FullBatchIsPostedAtOnceAndAThirdWaitingBatchIsDropped) {
  utils::sys::FaultEnv env;
  // Installed before arming so that the reporter runs on the manual clock. env is local to this
  // body, so the reporter has to be closed before the body ends.
  utils::sys::ScopedDefaultEnv scoped(env);
  // The first post never gets an answer; the sender stays busy with it.
  fake_.play(std::vector<FakeAction>{
      [] {
        auto a = FakeAction::reply(200, "{}");
        a.delay = std::chrono::hours(1);
        return a;
      }(),
      FakeAction::reply(200, "{}")});
  ASSERT_TRUE(arm(flags(true)));
  int n = 0;
  auto record_many = [&](int count) {
    for (int i = 0; i < count; ++i) {
      begin_file();
      // n runs on across calls, so all hashes differ and none is deduped.
      record("pcre", "no_match", HexDigest{sha_hex(std::to_string(n++))});
    }
  };
  record_many(4999);
  EXPECT_EQ(fake_.request_count(), 0U);
  record_many(1);  // the 5,000th
  // This wait matters for the counts below: the first batch must have left the channel, or the
  // next two would not both find room.
  ASSERT_TRUE(eventually([&] { return fake_.request_count() == 1; }));
  // 5000 hashes of 64 digits are 320,000 bytes before any quotes or commas.
  EXPECT_EQ(fake_.requests()[0].body.size() > 5000 * 64, true);
  EXPECT_EQ(nlohmann::json::parse(fake_.requests()[0].body)["pcre:no_match"].size(), 5000U);
  record_many(10000);  // two batches wait in the channel
  EXPECT_EQ(current()->stats().dropped.load(), 0U);
  record_many(5000);  // a third: no room
  // Drops are counted in batches, not hashes, while verdicts() below still includes the 5,000
  // hashes of the dropped batch.
  EXPECT_EQ(current()->stats().dropped.load(), 1U);
  EXPECT_EQ(current()->verdicts(), 20000U);
  // The stalled post ends with its 30 s bound, which is also where the
  // close's window ends: the two waiting batches are abandoned.
  close_advancing(env.clock());
  // The failed batch is the stalled post; the three dropped are the one that found no room and the
  // two abandoned at close.
  EXPECT_TRUE(logs_.has("20000 verdicts, 0 deduped, 0 batches sent, 1 failed, 3 dropped"))
      << logs_.all();
}

TEST_F(ReportingTest, UnauthorizedReReadsTheTokenAndPostsOnceMore) {
  fake_.play({FakeAction::reply(401), FakeAction::reply(200, "{}")});
  ASSERT_TRUE(arm(flags(true)));
  // Written after arming, so the reporter still holds the old token and learns of the new one only
  // through the 401.
  write_file(token_path(), kNewToken);  // the agent replaced the token
  begin_file();
  record("pcre", "no_match", HexDigest{sha_hex("t")});
  close();
  const auto reqs = fake_.requests();
  ASSERT_EQ(reqs.size(), 2U);
  EXPECT_EQ(reqs[0].header("X-Auth"), std::string(kToken));
  EXPECT_EQ(reqs[1].header("X-Auth"), std::string(kNewToken));
  EXPECT_EQ(reqs[0].body, reqs[1].body);
  // The retry belongs to the same batch: two requests count as one batch sent and none failed.
  EXPECT_TRUE(logs_.has("1 verdicts, 0 deduped, 1 batches sent, 0 failed, 0 dropped"))
      << logs_.all();
}

TEST_F(ReportingTest, UnauthorizedWithAnUnreadableTokenFailsTheBatch) {
  fake_.play(FakeAction::reply(401));
  ASSERT_TRUE(arm(flags(true)));
  // Removed only after arming, which needs the file to be there.
  std::filesystem::remove(token_path());
  begin_file();
  record("pcre", "no_match", HexDigest{sha_hex("t")});
  close();
  // With no token to retry with, the batch is not posted a second time.
  EXPECT_EQ(fake_.request_count(), 1U);
  EXPECT_TRUE(logs_.has("hash-verdict token re-read failed: ")) << logs_.all();
  EXPECT_TRUE(logs_.has("0 batches sent, 1 failed, 0 dropped")) << logs_.all();
}

TEST_F(ReportingTest, RejectedAndOversizedAnswersFailTheBatch) {
  struct Case {
    FakeAction answer;
    const char* log;
  };
  const Case cases[] = {
      {FakeAction::reply(500), "hash-verdict POST rejected: HTTP 500"},
      {FakeAction::reply(200, std::string(kMaxAnswerBytes + 1, 'x')), "hash-verdict POST failed: "},
  };
  for (const auto& c : cases) {
    // A closed reporter cannot be armed again, so each row needs the state reset.
    reset_for_tests();
    fake_.play(c.answer);
    ASSERT_TRUE(arm(flags(true)));
    begin_file();
    // The log text gives each row its own hash, so the second cannot count as seen because of the
    // first.
    record("pcre", "no_match", HexDigest{sha_hex(c.log)});
    close();
    EXPECT_TRUE(logs_.has(c.log)) << logs_.all();
  }
  EXPECT_EQ(logs_.count("0 batches sent, 1 failed, 0 dropped"), 2U) << logs_.all();
}

TEST_F(ReportingTest, WithoutATokenFileNothingIsArmed) {
  std::filesystem::remove(token_path());
  EXPECT_FALSE(arm(flags(true)));
  EXPECT_EQ(current(), nullptr);
  EXPECT_FALSE(ENABLED.load());
  begin_file();
  record("pcre", "no_match", Content{"x"});
  EXPECT_TRUE(logs_.has("hash-verdict transport unavailable: no usable cvid token: "))
      << logs_.all();
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "seen.bin")) << "the store is opened last";
  // The next scan's refresh tries again and succeeds once the token is there.
  write_file(token_path(), kToken);
  // No second init is needed: the configuration given to the failed attempt is kept.
  EXPECT_TRUE(refresh_gate_from(flags(true)));
  close();
  // The verdict recorded while nothing was armed was discarded, not queued for later.
  EXPECT_EQ(fake_.request_count(), 0U);
}

TEST_F(ReportingTest, ClearTextEndpointOffThisMachineIsRefusedWithOneWarning) {
  // The port is the fake's own, so the request count at the end has a server behind it. Appending
  // kPath.data() works because kPath views a whole literal, which ends in a null.
  const std::string url = "http://0.0.0.0:" + std::to_string(fake_.port()) + kPath.data();
  feature_flags::set_flags_path(flags(true));
  init(Config{url, token_path(), kPostBound});
  EXPECT_FALSE(refresh_gate_from(flags(true)));
  // Refused again, but the warning is not repeated: the count below stays at 1.
  EXPECT_FALSE(refresh_gate_from(flags(true)));
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(logs_.count("hash-verdict reporting off: endpoint"), 1U) << logs_.all();
  EXPECT_EQ(fake_.request_count(), 0U);
}

TEST_F(ReportingTest, CloseIsBoundedWhenTheServerNeverAnswers) {
  utils::sys::FaultEnv env;
  utils::sys::ScopedDefaultEnv scoped(env);
  auto silent = FakeAction::reply(200, "{}");
  silent.delay = std::chrono::hours(1);
  fake_.play(silent);
  // Posts of 60 s: only the close's window can end the last one sooner.
  ASSERT_TRUE(arm(flags(true), std::chrono::seconds(60)));
  for (const char* t : {"1", "2", "3"}) {
    begin_file();
    record("pcre", "no_match", HexDigest{sha_hex(t)});
  }
  const auto waited = close_advancing(env.clock());
  // The post begun at close is cut to the 30 s window. The clock runs on
  // while the call looks at it, so allow for that, well short of the 60 s
  // the post would otherwise have had.
  EXPECT_GE(waited, kCloseAbandonWindow - std::chrono::seconds(1));
  EXPECT_LT(waited, std::chrono::seconds(45));
  // All three hashes share the one batch that close was posting, so it counts as failed and
  // nothing was left waiting to be dropped.
  EXPECT_TRUE(logs_.has("3 verdicts, 0 deduped, 0 batches sent, 1 failed, 0 dropped"))
      << logs_.all();
}

TEST_F(ReportingTest, FlushOlderThanSendsOnlyOldBatches) {
  utils::sys::FaultEnv env;
  utils::sys::ScopedDefaultEnv scoped(env);
  ASSERT_TRUE(arm(flags(true)));
  begin_file();
  record("pcre", "no_match", HexDigest{sha_hex("old")});
  const auto reporter = current();
  // The batch has just begun, so its age on the manual clock is 0 s; after the next advance it is
  // 299 s, still under the limit.
  reporter->flush_older_than(std::chrono::seconds(300));
  env.clock().advance_ns(299'000'000'000);
  reporter->flush_older_than(std::chrono::seconds(300));
  // Had either flush sent, this second hash would travel in a batch of its own.
  begin_file();
  record("pcre", "no_match", HexDigest{sha_hex("new")});
  // Now the first hash is exactly 300 s old, which is enough to send. The batch's age counts from
  // its first hash, so the second one travels along at 1 s old.
  env.clock().advance_ns(1'000'000'000);
  reporter->flush_older_than(std::chrono::seconds(300));
  // Waiting for the post before calling close proves that the flush sent it.
  ASSERT_TRUE(eventually([&] { return fake_.request_count() == 1; }));
  close();
  ASSERT_EQ(fake_.request_count(), 1U);
  EXPECT_EQ(bodies()[0]["pcre:no_match"].size(), 2U);
}

}  // namespace
}  // namespace tarnwick::hash_verdicts
