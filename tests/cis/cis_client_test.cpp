// The per-file upload client against the fake cloud server: the request on
// the wire, how answers become verdicts or failures, the token retry, the
// 503 pause, the breaker, the full queue in both modes, the bounded close,
// the thread names and a dropped client's warning.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "cis/cis.hpp"
#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "support/secret_audit.hpp"
#include "support/task_count.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"
#include "utils/thread.hpp"

namespace tarnwick::cis {
namespace {

using namespace std::chrono_literals;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::LogLines;

[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

const std::string kId(test_support::kTestServerId);
const std::string kToken(test_support::kTestAgentToken);
const std::string kBlackA =
    R"({"status":"ok","result":{"black":true,"verdicts_black":["","A","B"]}})";
const std::string kOk = R"({"status":"ok","result":{}})";

// Waits (in real time) until `done` holds; false after a generous bound.
template <typename F>
bool eventually(F done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return done();
}

std::shared_ptr<CisClient> make(const std::string& url, size_t uploaders = 1,
                                bool synchronous = false,
                                std::optional<cloudscan::XAuthTokenSource> tokens = std::nullopt,
                                utils::sys::Env* env = nullptr) {
  CisClientOptions options;
  options.env = env;
  auto made = CisClient::create(url, kId, synchronous, std::move(tokens), uploaders, options);
  EXPECT_TRUE(made.has_value()) << (made ? "" : made.error().display());
  return made ? *made : nullptr;
}

bool idle(const CisClient& c) { return c.in_flight() == 0; }

// Declared right after a test's environment: before the environment goes,
// waits for the threads a client let go (the close watchdog, uploaders of
// a dropped client), which may still read its clock.
struct DetachedThreadsEnd {
  ~DetachedThreadsEnd() {
    EXPECT_TRUE(eventually([] { return utils::detached_threads_running() == 0; }));
  }
};

TEST(UploadAnswer, FlagsAndNamesGiveVerdicts) {
  using T = CisVerdictType;
  struct Case {
    std::string body;
    std::optional<std::vector<std::pair<T, std::string>>> want;  // none: unreadable
  } cases[] = {
      {kBlackA, {{{T::Black, "A"}}}},
      {R"({"status":"ok","result":{"black":[0],"verdicts_black":["X"]}})", {{{T::Black, "X"}}}},
      {R"({"status":"ok","result":{"black":[],"verdicts_black":["X"]}})", {{}}},
      {R"({"status":"ok","result":{"black":null,"verdicts_black":["X"]}})", {{}}},
      {R"({"status":"ok","result":{"black":"yes","verdicts_black":["X"]}})", {{}}},
      {R"({"status":"ok","result":{"black":true,"verdicts_black":["",""]}})", {{}}},
      {R"({"status":"ok","result":{"injection":true,"verdicts_injection":["I"],"black":true,)"
       R"("verdicts_black":["B"]}})",
       {{{T::Black, "B"}, {T::Injection, "I"}}}},
      {R"({"status":"OK","result":{"black":true,"verdicts_black":["X"]}})", {{}}},
      {R"({"result":{"black":true,"verdicts_black":["X"]}})", {{}}},
      {R"({"status":"ok","status":"ok"})", std::nullopt},
      {R"({"status":"ok","result":{"black":true,"black":false}})", std::nullopt},
      {R"({"status":"ok"} x)", std::nullopt},
      {R"({"status":1})", std::nullopt},
      {R"({"status":"ok","result":{"verdicts_black":"X"}})", std::nullopt},
      {R"({"status":"ok","result":{"verdicts_black":[1]}})", std::nullopt},
      {R"({"status":"ok","result":[]})", std::nullopt},
      {R"(["ok"])", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = parse_upload_answer(c.body, "/p", "abc");
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.body;
    if (!got) continue;
    std::vector<std::pair<T, std::string>> seen;
    for (const auto& v : *got) {
      EXPECT_EQ(v.path, "/p");
      EXPECT_EQ(v.sha256, "abc");
      seen.emplace_back(v.kind, v.verdict_name);
    }
    EXPECT_EQ(seen, *c.want) << c.body;
  }
}

TEST(UploadAnswer, FlagReading) {
  struct Case {
    nlohmann::json value;
    bool want;
  } cases[] = {{true, true},   {false, false},          {nlohmann::json::array({0}), true},
               {nlohmann::json::array(), false}, {nullptr, false}, {1, false},
               {"true", false}, {nlohmann::json::object({{"a", 1}}), false}};
  for (const auto& c : cases) EXPECT_EQ(de_bool_or_nonempty_array(c.value), c.want) << c.value;
}

TEST(UploadWire, SmallHelpers) {
  EXPECT_EQ(encode_filename("/a b/%/x\ny\t\x7f"), "/a b/%25/x%0Ay%09%7F");
  EXPECT_EQ(encode_filename("\xc3\xa9"), "%C3%A9");
  EXPECT_EQ(encode_filename("a\xff"), "a%EF%BF%BD");  // invalid UTF-8 becomes U+FFFD first
  EXPECT_EQ(upload_url("http://h:1//"), "http://h:1/api/v1/scan");
  EXPECT_EQ(upload_url("http://h:1"), "http://h:1/api/v1/scan");
  struct Case {
    std::optional<std::string> header;
    uint64_t want;
  } cases[] = {{std::nullopt, 5}, {"30", 30}, {" +7\t", 7}, {"-1", 5}, {"1.5", 5}, {"", 5},
               {"3\x01", 5},      {"++3", 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(parse_retry_after(c.header ? std::optional<std::string_view>(*c.header)
                                         : std::nullopt),
              c.want);
  }
  EXPECT_EQ(close_budget(true, 1), 220s);
  EXPECT_EQ(close_budget(true, 4), 80s);
  EXPECT_EQ(close_budget(true, 16), 40s);
  EXPECT_EQ(close_budget(false, 1), 30s);
  EXPECT_EQ(close_budget(false, 4), 30s);
}

TEST(UploadClient, RequestCarriesHeadersInOrderAndTheBytes) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kBlackA));
  test_support::TempDir tmp;
  const auto token_file = tmp.path() / "token";
  std::ofstream(token_file) << kToken << "\n";
  auto client = make(fake.url("//"), 1, false, cloudscan::XAuthTokenSource(token_file));
  const std::string path = "/home/u/a b%c\nd.php";
  const std::string body("<?php \0 eval();", 15);
  client->submit(path, body, 1001, "deadbeef");
  ASSERT_TRUE(eventually([&] { return idle(*client); }));
  const auto verdicts = client->close();
  ASSERT_EQ(fake.request_count(), 1u);
  const auto req = fake.requests()[0];
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.target, "/api/v1/scan");
  EXPECT_EQ(req.body, body);
  std::vector<std::pair<std::string, std::string>> ours;
  for (const auto& [name, value] : req.headers) {
    if (name == "Content-Type" || name.starts_with("X-")) ours.emplace_back(name, value);
  }
  const std::vector<std::pair<std::string, std::string>> want = {
      {"Content-Type", "application/octet-stream"},
      {"X-Server-ID", kId},
      {"X-Filename", "/home/u/a b%25c%0Ad.php"},
      {"X-Username", "1001"},
      {"X-Auth", kToken}};
  EXPECT_EQ(ours, want);
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_EQ(verdicts[0], (CisVerdict{path, "A", "deadbeef", CisVerdictType::Black}));
  const CisStats st = client->stats();
  EXPECT_EQ(st.submitted, 1u);
  EXPECT_EQ(st.bytes, body.size());
}

TEST(UploadClient, AnswersCountAsSubmittedOrAsErrors) {
  struct Case {
    FakeAction answer;
    uint64_t submitted, errors;
    std::string log;
  } cases[] = {
      {FakeAction::reply(200, R"({"status":"OK","result":{"black":true,"verdicts_black":["X"]}})"),
       1, 0, ""},
      {FakeAction::reply(200, std::string(65'537, ' ')), 0, 1,
       "[CIS] Response body exceeds 65536 bytes, discarding"},
      {FakeAction::reply(200, R"({"status":"ok","status":"ok"})"), 0, 1,
       "[CIS] Upload got HTTP 200 but unparseable response"},
      {FakeAction::reply(500, R"({"error":"boom"})"), 0, 1,
       "[CIS] Upload failed: HTTP 500 Internal Server Error (boom)"},
      {FakeAction::reply(503, R"({"error":"other"})"), 0, 1,
       "[CIS] Upload failed: HTTP 503 Service Unavailable (other)"},
      {FakeAction::reply(401, R"({"error":"invalid_token"})"), 0, 1,
       "[CIS] Upload rejected: 401 invalid_token"},
  };
  for (const auto& c : cases) {
    FakeCloud fake;
    fake.play(c.answer);
    LogLines log;
    auto client = make(fake.url());
    client->submit("/f.php", "x", 0, "h");
    ASSERT_TRUE(eventually([&] { return idle(*client); }));
    EXPECT_TRUE(client->close().empty());
    const CisStats st = client->stats();
    EXPECT_EQ(st.submitted, c.submitted) << c.log;
    EXPECT_EQ(st.errors, c.errors) << c.log;
    if (!c.log.empty()) {
      EXPECT_EQ(log.count(c.log), 1u) << log.all();
    }
  }
}

TEST(UploadClient, InvalidTokenRereadsTheTokenAndRetriesOnce) {
  test_support::TempDir tmp;
  const auto token_file = tmp.path() / "token";
  std::ofstream(token_file) << "a.b.c";
  FakeCloud fake;
  fake.play({FakeAction::reply(401, R"({"error":"invalid_token"})"), FakeAction::reply(200, kOk)});
  // The agent replaces the token while the first upload is being refused.
  fake.on_request([&](const test_support::RecordedRequest&) {
    std::ofstream(token_file, std::ios::trunc) << kToken;
  });
  LogLines log;
  auto client = make(fake.url(), 1, false, cloudscan::XAuthTokenSource(token_file));
  client->submit("/f.php", "x", 0, "h");
  ASSERT_TRUE(eventually([&] { return idle(*client); }));
  (void)client->close();
  const auto reqs = fake.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].header("X-Auth"), "a.b.c");
  EXPECT_EQ(reqs[1].header("X-Auth"), kToken);
  EXPECT_EQ(log.count("[CIS] 401 invalid_token \u2014 re-reading cvid token and retrying once"),
            1u);
  EXPECT_EQ(client->stats().submitted, 1u);
  EXPECT_EQ(client->stats().errors, 0u);
}

TEST(UploadClient, AuthUnavailablePausesTheUploader) {
  struct Case {
    test_support::FakeHeaders headers;
    std::string error;
    int64_t pause_s;
  } cases[] = {{{{"Retry-After", "30"}}, "auth_unavailable", 10},
               {{}, "auth_unavailable", 5},
               {{{"Retry-After", "2"}}, "auth_unavailable", 2},
               {{{"Retry-After", "30"}}, "other", 0}};
  for (const auto& c : cases) {
    FakeCloud fake;
    fake.play({FakeAction::reply(503, R"({"error":")" + c.error + R"("})", c.headers),
               FakeAction::reply(200, kOk)});
    utils::sys::FaultEnv env;
    DetachedThreadsEnd settle;
    LogLines log;
    auto client = make(fake.url(), 1, false, std::nullopt, &env);
    client->submit("/a.php", "x", 0, "h");
    client->submit("/b.php", "y", 0, "h");
    ASSERT_TRUE(eventually([&] { return idle(*client) && fake.request_count() == 2; }));
    // Only the uploader's pause has slept on this clock so far.
    EXPECT_EQ(env.clock().slept_ns(), std::chrono::nanoseconds(std::chrono::seconds(c.pause_s)).count())
        << c.error << " " << c.pause_s;
    (void)client->close();
    EXPECT_EQ(client->stats().errors, 1u);
    EXPECT_EQ(client->stats().submitted, 1u);
    if (c.pause_s > 0) {
      EXPECT_TRUE(log.has(
          "[CIS] Upload failed: HTTP 503 (auth_unavailable), waiting " + std::to_string(c.pause_s) +
          "s before next upload"))
          << log.all();
    }
  }
}

// Each file is handed over once the last is done, so the outcome order is
// the fake's script order whichever uploader takes a file.
void upload_in_turn(CisClient& client, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    client.submit("/f" + std::to_string(i), "x", 0, "h");
    ASSERT_TRUE(eventually([&] { return idle(client); }));
  }
}

TEST(UploadClient, FiveErrorsInARowAcrossUploadersSwitchTheClientOff) {
  FakeCloud fake;
  fake.play(FakeAction::reply(500));
  LogLines log;
  auto client = make(fake.url(), 2);
  upload_in_turn(*client, 4);
  EXPECT_FALSE(client->disabled());
  upload_in_turn(*client, 1);
  EXPECT_TRUE(client->disabled());
  EXPECT_EQ(log.count("[CIS] Circuit breaker tripped after 5 consecutive errors across the "
                      "uploader pool, disabling CIS"),
            1u);
  client->submit("/late", "x", 0, "h");
  EXPECT_EQ(fake.request_count(), 5u);
  EXPECT_EQ(client->stats().skipped, 1u);
  (void)client->close();
}

TEST(UploadClient, ASuccessResetsTheErrorRun) {
  FakeCloud fake;
  std::vector<FakeAction> script(4, FakeAction::reply(500));
  script.push_back(FakeAction::reply(200, kOk));
  for (int i = 0; i < 5; ++i) script.push_back(FakeAction::reply(500));
  fake.play(script);
  auto client = make(fake.url(), 2);
  upload_in_turn(*client, 9);
  EXPECT_FALSE(client->disabled());
  upload_in_turn(*client, 1);
  EXPECT_TRUE(client->disabled());
  (void)client->close();
}

TEST(UploadClient, FullQueueSkipsOrWaitsInSynchronousMode) {
  for (const bool synchronous : {false, true}) {
    FakeCloud fake;
    fake.play(FakeAction::reply(200, kOk));
    fake.hold_answers(true);
    LogLines log;
    auto client = make(fake.url(), 1, synchronous);
    client->submit("/held", "x", 0, "h");
    ASSERT_TRUE(eventually([&] { return fake.answers_held() == 1; }));
    for (int i = 0; i < 10; ++i) client->submit("/q" + std::to_string(i), "x", 0, "h");
    EXPECT_EQ(client->stats().skipped, 0u);
    std::thread eleventh([&] { client->submit("/eleventh", "x", 0, "h"); });
    if (!synchronous) eleventh.join();
    EXPECT_EQ(client->stats().skipped, synchronous ? 0u : 1u);
    fake.hold_answers(false);
    if (synchronous) eleventh.join();
    ASSERT_TRUE(eventually([&] { return idle(*client); }));
    (void)client->close();
    EXPECT_EQ(client->stats().submitted, synchronous ? 12u : 11u);
    EXPECT_EQ(client->stats().skipped, synchronous ? 0u : 1u);
    EXPECT_EQ(log.count("[CIS] Channel full, skipping file \"/eleventh\""), synchronous ? 0u : 1u);
  }
}

TEST(UploadClient, CloseWithASilentEndpointEndsWithinItsBudgetAndOneRequest) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  fake.hold_answers(true);
  utils::sys::FaultEnv env;
  DetachedThreadsEnd settle;
  LogLines log;
  auto client = make(fake.url(), 1, false, std::nullopt, &env);
  client->submit("/silent", "x", 0, "h");
  ASSERT_TRUE(eventually([&] { return fake.answers_held() == 1; }));
  const auto start = env.clock().monotonic();
  (void)client->close();
  const auto took = env.clock().monotonic() - start;
  EXPECT_LE(took, close_budget(false, 1) + kUploadRequestBound + 1s);
  EXPECT_EQ(client->stats().submitted, 0u);
  EXPECT_EQ(client->stats().errors, 1u);
  fake.stop();
}

// The names of this process's uploader threads, sorted.
std::vector<std::string> uploader_threads() {
  std::vector<std::string> names;
  if (DIR* d = ::opendir("/proc/self/task")) {
    while (auto* e = ::readdir(d)) {
      std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
      std::string name;
      if (std::getline(comm, name) && name.starts_with("cis-uploader-")) names.push_back(name);
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(UploadClient, UploadersAreNamedAndEndAfterClose) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  // Uploaders of clients dropped by earlier tests end by themselves.
  ASSERT_TRUE(eventually([] { return uploader_threads().empty(); }));
  auto client = make(fake.url(), 3);
  EXPECT_EQ(uploader_threads(),
            (std::vector<std::string>{"cis-uploader-0", "cis-uploader-1", "cis-uploader-2"}));
  (void)client->close();
  // Joined threads may linger a moment in the kernel's list.
  EXPECT_TRUE(eventually([] { return uploader_threads().empty(); }));
}

TEST(UploadClient, ThreadThatCannotStartFailsCreation) {
  utils::sys::FaultEnv env;
  DetachedThreadsEnd settle;
  env.use_real_clock();
  utils::sys::FaultRule rule;
  rule.call = utils::sys::Call::ThreadStart;
  rule.err = EAGAIN;
  rule.skip = 1;
  env.add(rule);
  const size_t before = test_support::task_count();
  CisClientOptions options;
  options.env = &env;
  auto made = CisClient::create("http://127.0.0.1:9", kId, false, std::nullopt, 3, options);
  ASSERT_FALSE(made.has_value());
  EXPECT_EQ(made.error().kind, CisError::Kind::ThreadSpawn);
  EXPECT_TRUE(made.error().display().starts_with("Failed to spawn upload thread: "))
      << made.error().display();
  // The one uploader that started ends by itself.
  EXPECT_LE(test_support::task_count_settled(before), before);
}

TEST(UploadClient, DroppedClientWithVerdictsNamesTheirFiles) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kBlackA));
  LogLines log;
  auto client = make(fake.url());
  client->submit("/x/evil.php", "x", 0, "h");
  ASSERT_TRUE(eventually([&] { return idle(*client); }));
  client.reset();
  EXPECT_EQ(log.count("[CIS] Discarding 1 undelivered verdict(s) on client shutdown (files "
                      "re-detect on next scan): [\"/x/evil.php\"]"),
            1u)
      << log.all();
}

TEST(UploadClient, DrainWaitsForInFlightUploadsAndWarnsOnceOnTimeout) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kBlackA));
  fake.hold_answers(true);
  utils::sys::FaultEnv env;
  DetachedThreadsEnd settle;
  LogLines log;
  auto client = make(fake.url(), 1, false, std::nullopt, &env);
  client->submit("/a.php", "x", 0, "h");
  ASSERT_TRUE(eventually([&] { return fake.answers_held() == 1; }));
  EXPECT_TRUE(client->drain_pending(1s, nullptr).empty());
  EXPECT_TRUE(client->drain_pending(1s, nullptr).empty());
  EXPECT_EQ(log.count("[CIS] Verdict wait exceeded 1s with 1 uploads still in flight"), 1u)
      << log.all();
  // A stop asked for ends the wait at once, without the warning.
  client->reset_warn_once();
  EXPECT_TRUE(client->drain_pending(1s, [] { return true; }).empty());
  EXPECT_EQ(log.count("[CIS] Verdict wait exceeded"), 1u);
  fake.hold_answers(false);
  ASSERT_TRUE(eventually([&] { return idle(*client); }));
  EXPECT_EQ(client->drain_pending(1s, nullptr).size(), 1u);
  (void)client->close();
}

TEST(UploadClient, ASlowUploadWarnsOncePerClientUntilTheMarksAreReset) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, kOk));
  utils::sys::FaultEnv env;
  DetachedThreadsEnd settle;
  LogLines log;
  auto client = make(fake.url(), 1, false, std::nullopt, &env);
  const auto upload_taking = [&](std::chrono::seconds s) {
    fake.hold_answers(true);
    client->submit("/a.php", "x", 0, "h");
    ASSERT_TRUE(eventually([&] { return fake.answers_held() == 1; }));
    env.clock().advance_ns(std::chrono::nanoseconds(s).count());
    fake.hold_answers(false);
    ASSERT_TRUE(eventually([&] { return idle(*client); }));
  };
  const std::string slow = "[CIS] Endpoint is slow: an upload took ";
  upload_taking(9s);
  EXPECT_EQ(log.count(slow), 0u);
  upload_taking(11s);
  EXPECT_EQ(log.count(slow + "11.0s (>10s). In cis_sync_upload mode scan time scales"), 1u)
      << log.all();
  upload_taking(12s);
  EXPECT_EQ(log.count(slow), 1u);
  client->reset_warn_once();
  upload_taking(12s);
  EXPECT_EQ(log.count(slow), 2u);
  EXPECT_EQ(client->stats().submitted, 4u);
  (void)client->close();
}

}  // namespace
}  // namespace tarnwick::cis
