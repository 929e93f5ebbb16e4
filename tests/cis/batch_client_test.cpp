// The batch client against the fake cloud server: what goes on the wire,
// how each answer turns into per-file outcomes or a failure, what the
// breaker hears, the environment settings, and calls that end at the
// deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <thread>

#include "cis/cis.hpp"
#include "main/test_env.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "support/secret_audit.hpp"
#include "support/temp_dir.hpp"

namespace tarnwick::cis {
namespace {

using namespace std::chrono_literals;
using cloudonly::ErrorCode;
using cloudonly::JobState;
using cloudonly::Verdict;
using cloudonly::batch::CandidateFile;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeCloudOptions;
using FK = FileOutcome::Kind;

[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

const cloudonly::Id16 kScanId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const test_support::FakeHeaders kEcho = {{"X-CIS-Profile", "tarnwick_only"}};

std::vector<CandidateFile> make_files(size_t n) {
  std::vector<CandidateFile> out;
  for (size_t i = 0; i < n; ++i) {
    CandidateFile f;
    f.path = "/home/site/public_html/wp-content/f" + std::to_string(i) + ".php";
    f.content = "<?php echo " + std::to_string(i) + ";";
    f.sha256.fill(static_cast<uint8_t>(i));
    f.size = f.content.size();
    out.push_back(std::move(f));
  }
  return out;
}

class BatchClient : public ::testing::Test {
 protected:
  BatchCisClient make(const FakeCloud& fake, std::shared_ptr<cloudonly::BreakerState> breaker = nullptr,
                      std::optional<BatchConfig> config = std::nullopt) {
    BatchConfig c = config ? *config : BatchConfig::create(fake.url("/"));
    BatchClientOptions o;
    if (!fake.ca_file().empty()) o.http.ca_file = fake.ca_file();
    auto client = BatchCisClient::create(
        c, test_support::write_and_load_dict(dir_.path() / "dict.dump"),
        breaker ? breaker : std::make_shared<cloudonly::BreakerState>(), o);
    if (!client) throw std::runtime_error(client.error().message());
    return std::move(*client);
  }

  test_support::TempDir dir_;
};

class BatchClientWire : public BatchClient, public ::testing::WithParamInterface<bool> {};

TEST_P(BatchClientWire, PostsOneCompressedScanFrameWithHeadersInOrder) {
  FakeCloud fake(FakeCloudOptions{GetParam()});
  fake.play(FakeAction::reply(200, test_support::poll_resp_frame(JobState::Complete, {}), kEcho));
  auto files = make_files(3);
  files[1].path = std::string("/tmp/bad-\xff-name.php");  // not UTF-8

  // Without identity and token: neither header is sent.
  auto plain = make(fake);
  EXPECT_FALSE(plain.scan_batch(files, kScanId).failure);

  BatchConfig c = BatchConfig::create(fake.url("//"));
  c.server_id = std::string(test_support::kTestServerId);
  c.xauth_token = std::string(test_support::kTestAgentToken);
  auto full = make(fake, nullptr, c);
  const auto out = full.scan_batch(files, kScanId);
  EXPECT_FALSE(out.failure) << out.failure->display();

  const auto reqs = fake.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_FALSE(reqs[0].header("X-Server-ID"));
  EXPECT_FALSE(reqs[0].header("X-Auth"));
  for (const auto& r : reqs) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/api/v1/scan/batch");  // trailing "/" of the base dropped
  }
  std::vector<std::pair<std::string, std::string>> ours;
  for (const auto& [name, value] : reqs[1].headers) {
    if (name == "Content-Type" || name == "X-CIS-Profile" || name == "X-Server-ID" ||
        name == "X-Auth") {
      ours.emplace_back(name, value);
    }
  }
  const std::vector<std::pair<std::string, std::string>> want = {
      {"Content-Type", "application/octet-stream"},
      {"X-CIS-Profile", "tarnwick_only"},
      {"X-Server-ID", std::string(test_support::kTestServerId)},
      {"X-Auth", std::string(test_support::kTestAgentToken)}};
  EXPECT_EQ(ours, want);

  // Header: "CVCS", version 1, type 8, flags 1; the payload decompresses
  // with the dictionary to the scan id and the files.
  const std::string& body = reqs[1].body;
  ASSERT_GT(body.size(), cloudonly::kFrameHeaderBytes);
  EXPECT_EQ(body.substr(0, 4), "CVCS");
  EXPECT_EQ(body[4], 1);
  EXPECT_EQ(body[5], 8);
  EXPECT_EQ(body[6], 1);
  EXPECT_EQ(body[7], 0);
  const std::string inner =
      test_support::decompress_with_dictionary(std::string_view(body).substr(cloudonly::kFrameHeaderBytes));
  const auto decoded = cloudonly::decode_frame(cloudonly::frame(8, 0, inner));
  ASSERT_TRUE(decoded) << decoded.error().message();
  const auto* submit = std::get_if<cloudonly::ScanSubmitReq>(&*decoded);
  ASSERT_NE(submit, nullptr);
  EXPECT_EQ(submit->scan_id, kScanId);
  ASSERT_EQ(submit->files.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(submit->files[i].content, files[i].content);
    EXPECT_EQ(submit->files[i].sha256, files[i].sha256);
    EXPECT_EQ(submit->files[i].size, files[i].size);
  }
  EXPECT_EQ(submit->files[0].path, files[0].path.native());
  EXPECT_EQ(submit->files[1].path, "/tmp/bad-\xEF\xBF\xBD-name.php");
}

INSTANTIATE_TEST_SUITE_P(ClearAndTls, BatchClientWire, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tls" : "Clear"; });

TEST_F(BatchClient, AnswersFailuresAndBreakerByTable) {
  using test_support::VerdictEntry;
  const auto poll = [](std::vector<VerdictEntry> e) {
    return test_support::poll_resp_frame(JobState::Complete, e);
  };
  const FileAnswer U{};
  const auto A = [](FK k, std::string t = {}, std::optional<std::string> ch = std::nullopt) {
    return FileAnswer{FileOutcome{k, std::move(t)}, std::move(ch)};
  };
  enum class Told { Success, Error, Nothing };
  struct Case {
    const char* name;
    FakeAction answer;
    std::vector<FileAnswer> want;  // empty: all three Unresolved
    std::string failure;           // display text; empty: none
    std::string warning;           // a line that must be logged; empty: no warning at all
    Told breaker;
  };
  const Case cases[] = {
      {"suspicious then black",
       FakeAction::reply(200, poll({{2, Verdict::Suspicious, "s"}, {2, Verdict::Black, "b"}}), kEcho),
       {U, U, A(FK::Black, "b")}, "", "", Told::Success},
      {"black then white keeps black",
       FakeAction::reply(200, poll({{2, Verdict::Black, "b"}, {2, Verdict::White, ""}}), kEcho),
       {U, U, A(FK::Black, "b")}, "",
       "[cis-batch] server sent White for index 2 after Black { class: \"b\" }; keeping the "
       "stronger outcome",
       Told::Success},
      {"first of two equal entries wins",
       FakeAction::reply(200, poll({{0, Verdict::Black, "a"}, {0, Verdict::Black, "z"}}), kEcho),
       {A(FK::Black, "a"), U, U}, "",
       "[cis-batch] server sent Black { class: \"z\" } for index 0 after Black { class: \"a\" }",
       Told::Success},
      {"clean hash beside black",
       FakeAction::reply(200, poll({{1, Verdict::CleanHash, "ch"}, {1, Verdict::Black, "b"}}), kEcho),
       {U, A(FK::Black, "b", "ch"), U}, "", "", Told::Success},
      {"unscannable without class",
       FakeAction::reply(200, poll({{0, Verdict::Unscannable, ""}, {1, Verdict::Injection, "i"}}), kEcho),
       {A(FK::Unscannable, "unknown"), A(FK::Injection, "i"), U}, "", "", Told::Success},
      {"index equal to the count",
       FakeAction::reply(200, poll({{3, Verdict::Black, "b"}, {0, Verdict::White, ""}}), kEcho),
       {A(FK::White), U, U}, "", "[cis-batch] server answered out-of-range index 3", Told::Success},
      {"partial job",
       FakeAction::reply(200, test_support::poll_resp_frame(JobState::Partial, {{0, Verdict::Black, "b"}}),
                         kEcho),
       {}, "protocol error: state Partial, want COMPLETE", "", Told::Error},
      {"not a frame", FakeAction::reply(200, "hello", kEcho), {},
       "protocol error: bad magic: expected CVCS, got [68, 65, 6c, 6c]", "", Told::Error},
      {"unexpected message",
       FakeAction::reply(200, cloudonly::frame(10, 0, std::string(8, '\0')), kEcho), {},
       "protocol error: unexpected message CancelResp (not a submit/poll response)", "",
       Told::Error},
      {"error frame in a 200",
       FakeAction::reply(200, test_support::error_frame(ErrorCode::DictMismatch, "dict"), kEcho), {},
       "server error DictMismatch: dict", "", Told::Error},
      {"overload frame in a 200",
       FakeAction::reply(200, test_support::error_frame(ErrorCode::Overload, "busy"), kEcho), {},
       "server error Overload: busy", "", Told::Success},
      {"full profile served",
       FakeAction::reply(200, poll({{0, Verdict::Black, "b"}}), {{"X-CIS-Profile", "full"}}), {},
       "server served profile \"full\", we asked for \"tarnwick_only\"",
       "[cis-batch] endpoint served profile \"full\" but \"tarnwick_only\" was requested",
       Told::Nothing},
      {"429 with Retry-After 30", FakeAction::reply(429, "", {{"Retry-After", "30"}}), {},
       "endpoint shed the batch (HTTP 429, no frame, Retry-After 10s)",
       "[cis-batch] endpoint shed the batch (HTTP 429, no frame, Retry-After 10s)", Told::Success},
      {"429 without Retry-After",
       FakeAction::reply(429, test_support::error_frame(ErrorCode::Overload, "shed")), {},
       "endpoint shed the batch (HTTP 429, OVERLOAD frame, Retry-After 5s)",
       "[cis-batch] endpoint shed", Told::Success},
      {"429 with unusable Retry-After", FakeAction::reply(429, "", {{"Retry-After", "-1"}}), {},
       "endpoint shed the batch (HTTP 429, no frame, Retry-After 5s)", "[cis-batch] endpoint shed",
       Told::Success},
      {"401 JSON error", FakeAction::reply(401, R"({"error":"invalid_token"})"), {},
       "endpoint rejected our credentials (HTTP 401 invalid_token)",
       "[cis-batch] endpoint rejected our credentials (HTTP 401 invalid_token)", Told::Nothing},
      {"401 error frame", FakeAction::reply(401, test_support::error_frame(ErrorCode::Auth, "expired")),
       {}, "endpoint rejected our credentials (HTTP 401 expired)", "[cis-batch] endpoint rejected",
       Told::Nothing},
      {"401 bare", FakeAction::reply(401, "<html>no</html>"), {},
       "endpoint rejected our credentials (HTTP 401)", "[cis-batch] endpoint rejected",
       Told::Nothing},
      {"502 HTML", FakeAction::reply(502, "<html><body>Bad Gateway</body></html>"), {},
       "transport error: HTTP 502", "[cis-batch] transport error: HTTP 502", Told::Error},
      {"503 overload frame",
       FakeAction::reply(503, test_support::error_frame(ErrorCode::Overload, "later")), {},
       "server error Overload: later", "[cis-batch] server error Overload: later", Told::Success},
      {"500 internal frame",
       FakeAction::reply(500, test_support::error_frame(ErrorCode::Internal, "boom")), {},
       "server error Internal: boom", "[cis-batch] server error Internal: boom", Told::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCloud fake;
    fake.play(c.answer);
    auto breaker = std::make_shared<cloudonly::BreakerState>();
    breaker->error_count = 2;
    auto client = make(fake, breaker);
    test_support::LogLines logs;
    const auto out = client.scan_batch(make_files(3), kScanId);

    const std::vector<FileAnswer> want = c.want.empty() ? std::vector<FileAnswer>(3) : c.want;
    EXPECT_EQ(out.answers, want);
    EXPECT_EQ(out.failure ? out.failure->display() : "", c.failure);
    if (c.warning.empty()) {
      EXPECT_EQ(logs.count(" WARN "), 0u) << logs.all();
    } else {
      EXPECT_EQ(logs.count(c.warning), 1u) << logs.all();
    }
    const uint32_t want_errors = c.breaker == Told::Success ? 0 : c.breaker == Told::Error ? 3 : 2;
    EXPECT_EQ(breaker->error_count.load(), want_errors);
    EXPECT_EQ(fake.request_count(), 1u);
  }
}

TEST_F(BatchClient, EmptyBatchSendsNothing) {
  FakeCloud fake;
  auto client = make(fake);
  const auto out = client.scan_batch({}, kScanId);
  EXPECT_TRUE(out.answers.empty());
  EXPECT_FALSE(out.failure);
  EXPECT_EQ(out.elapsed, 0ms);
  EXPECT_EQ(fake.request_count(), 0u);
}

TEST_F(BatchClient, MissingEchoWarnsOncePerClient) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, test_support::poll_resp_frame(JobState::Complete,
                                                                 {{0, Verdict::White, ""}})));
  test_support::LogLines logs;
  const std::string line =
      "[cis-batch] endpoint never echoed \"X-CIS-Profile\" (asked \"tarnwick_only\"); the served "
      "profile cannot be verified for this client";
  auto first = make(fake);
  for (int i = 0; i < 3; ++i) {
    const auto out = first.scan_batch(make_files(1), kScanId);
    EXPECT_FALSE(out.failure);
    EXPECT_EQ(out.answers.at(0).outcome.kind, FK::White);
  }
  EXPECT_EQ(logs.count(line), 1u) << logs.all();
  auto second = make(fake);
  EXPECT_FALSE(second.scan_batch(make_files(1), kScanId).failure);
  EXPECT_EQ(logs.count(line), 2u);
}

TEST_F(BatchClient, ClearTextToANonLoopbackHostIsNeverSent) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, test_support::poll_resp_frame(JobState::Complete, {}), kEcho));
  auto client = make(fake, nullptr, BatchConfig::create("http://0.0.0.0:" + std::to_string(fake.port())));
  const auto out = client.scan_batch(make_files(2), kScanId);
  ASSERT_TRUE(out.failure);
  EXPECT_EQ(out.failure->kind, BatchFailure::Kind::Transport);
  EXPECT_NE(out.failure->text.find("clear-text http is allowed only to a loopback host"),
            std::string::npos)
      << out.failure->text;
  EXPECT_EQ(out.answers, std::vector<FileAnswer>(2));
  EXPECT_EQ(fake.request_count(), 0u);
}

TEST_F(BatchClient, SlowResetAndStalledServersEndAtTheDeadline) {
  using BK = BatchFailure::Kind;
  FakeAction slow = FakeAction::reply(200, test_support::poll_resp_frame(JobState::Complete, {}), kEcho);
  slow.delay = 3000ms;
  FakeAction stall = FakeAction::fault(FakeAction::Kind::StallAfterHeaders);
  stall.headers = kEcho;
  stall.body = std::string(100, 'x');
  struct Case {
    const char* name;
    FakeAction action;
    BK want;
  };
  const Case cases[] = {
      {"slower than the deadline", slow, BK::Deadline},
      {"reset", FakeAction::fault(FakeAction::Kind::Reset), BK::Transport},
      {"stall after the headers", stall, BK::Deadline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCloud fake;
    fake.play(c.action);
    BatchConfig config = BatchConfig::create(fake.url());
    config.deadline = 300ms;
    auto breaker = std::make_shared<cloudonly::BreakerState>();
    auto client = make(fake, breaker, config);
    const auto out = client.scan_batch(make_files(4), kScanId);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->kind, c.want) << out.failure->display();
    EXPECT_EQ(out.answers, std::vector<FileAnswer>(4));
    // Within the bound (and far from the server's 3 s).
    EXPECT_LT(out.elapsed, 300ms + 1500ms);
    EXPECT_EQ(breaker->error_count.load(), 1u);
  }
}

TEST(BatchConfigSettings, DeadlineByTable) {
  struct Case {
    std::optional<std::string> value;
    std::chrono::milliseconds want;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {std::nullopt, 4000ms, ""},
      {"", 4000ms, ""},
      {"   ", 4000ms, ""},
      {"2500", 2500ms, ""},
      {" +750 ", 750ms, ""},
      {"0", 4000ms,
       "Ignoring TARNWICK_RESIDENT_CIS_DEADLINE_MS=0: a zero budget would never produce a verdict"},
      {"abc", 4000ms, "Ignoring unparseable TARNWICK_RESIDENT_CIS_DEADLINE_MS=\"abc\""},
      {"-5", 4000ms, "Ignoring unparseable TARNWICK_RESIDENT_CIS_DEADLINE_MS=\"-5\""},
      {"18446744073709551616", 4000ms, "Ignoring unparseable"},
      // Past what a nanosecond clock holds: the bound checks would overflow.
      {"9223372036855", 4000ms, "Ignoring unparseable"},
      {"9223372036854", 9223372036854ms, ""},
      {"\xff", 4000ms, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(unset)"));
    BatchSettings settings;
    settings.deadline_ms = c.value;
    test_support::LogLines logs;
    EXPECT_EQ(BatchConfig::create("https://a.corvane.net", settings).deadline, c.want);
    if (*c.warning == '\0') {
      EXPECT_EQ(logs.count("Ignoring"), 0u) << logs.all();
    } else {
      EXPECT_EQ(logs.count(c.warning), 1u) << logs.all();
    }
  }
}

TEST(BatchConfigSettings, ConnectBudgetAboveTheDeadlineIsCutToIt) {
  struct Case {
    const char* deadline;
    const char* connect;
    std::chrono::milliseconds total;
    std::chrono::milliseconds connect_bound;
  };
  const Case cases[] = {
      {"500", "2000", 500ms, 500ms},
      {"2500", "300", 2500ms, 300ms},
      {"", "", 4000ms, 1000ms},
  };
  test_support::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deadline);
    BatchSettings settings;
    settings.deadline_ms = c.deadline;
    settings.connect_ms = c.connect;
    auto client = BatchCisClient::create(BatchConfig::create("https://a.corvane.net/", settings),
                                         test_support::write_and_load_dict(dir.path() / "d"),
                                         std::make_shared<cloudonly::BreakerState>());
    ASSERT_TRUE(client);
    EXPECT_EQ(client->bounds().total, c.total);
    EXPECT_EQ(client->bounds().connect, c.connect_bound);
    EXPECT_EQ(client->url(), "https://a.corvane.net/api/v1/scan/batch");
  }
}

TEST(BatchConfigSettings, ProfileByTable) {
  struct Case {
    std::optional<std::string> value;
    CisProfile want;
    bool warns;
  };
  const Case cases[] = {
      {std::nullopt, CisProfile::TarnwickOnly, false},
      {"  ", CisProfile::TarnwickOnly, false},
      {"FULL", CisProfile::Full, false},
      {" Tarnwick-Only ", CisProfile::TarnwickOnly, false},
      {"tarnwick", CisProfile::TarnwickOnly, false},
      {"tarnwick_only", CisProfile::TarnwickOnly, false},
      {"fullest", CisProfile::TarnwickOnly, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(unset)"));
    test_support::LogLines logs;
    EXPECT_EQ(profile_from(c.value), c.want);
    EXPECT_EQ(logs.count("Ignoring unrecognised TARNWICK_RESIDENT_CIS_PROFILE=\"" +
                         c.value.value_or("") + "\""),
              c.warns ? 1u : 0u)
        << logs.all();
  }
  EXPECT_EQ(header_value(CisProfile::Full), "full");
  EXPECT_EQ(header_value(CisProfile::TarnwickOnly), "tarnwick_only");
}

TEST_F(BatchClient, FullProfileIsAskedForInItsHeader) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, test_support::poll_resp_frame(JobState::Complete, {}),
                              {{"X-CIS-Profile", "full"}}));
  BatchSettings settings;
  settings.profile = "full";
  auto client = make(fake, nullptr, BatchConfig::create(fake.url("/"), settings));
  EXPECT_FALSE(client.scan_batch(make_files(1), kScanId).failure);
  EXPECT_EQ(fake.requests().at(0).header("X-CIS-Profile"), "full");
}

// The breaker shared with the client: five failures open it, then one
// probe per interval on the injected clock, and a shedding answer closes
// it.
TEST_F(BatchClient, BreakerOpensProbesOnceAndClosesOnShedding) {
  utils::sys::ManualClock clock;
  auto breaker = std::make_shared<cloudonly::BreakerState>(clock);
  FakeCloud fake;
  fake.play(FakeAction::reply(500, "oops"));
  auto client = make(fake, breaker);
  test_support::LogLines logs;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(client.scan_batch(make_files(2), kScanId).failure->display(), "transport error: HTTP 500");
  }
  EXPECT_EQ(logs.count("[cloud] circuit breaker opened after 5 consecutive errors; one probe every "
                       "60000ms until it recovers"),
            1u)
      << logs.all();
  EXPECT_EQ(client.scan_batch(make_files(2), kScanId).failure->kind, BatchFailure::Kind::BreakerOpen);
  EXPECT_EQ(fake.request_count(), 5u);

  clock.advance_ns(59'999'000'000);
  EXPECT_FALSE(breaker->allows_request());
  clock.advance_ns(1'000'000);
  std::atomic<int> probes{0};
  std::latch start(8);
  std::vector<std::thread> racers;
  for (int i = 0; i < 8; ++i) {
    racers.emplace_back([&] {
      start.arrive_and_wait();
      if (breaker->allows_request()) ++probes;
    });
  }
  for (auto& t : racers) t.join();
  EXPECT_EQ(probes.load(), 1);
  EXPECT_FALSE(breaker->allows_request());

  // The next interval's probe meets a shedding server: that is a success.
  clock.advance_ns(60'000'000'000);
  fake.play(FakeAction::reply(429, "", {{"Retry-After", "1"}}));
  EXPECT_EQ(client.scan_batch(make_files(2), kScanId).failure->kind, BatchFailure::Kind::Shed);
  EXPECT_FALSE(breaker->open.load());
  EXPECT_EQ(breaker->error_count.load(), 0u);
  EXPECT_EQ(logs.count("[cloud] circuit breaker closed: probe succeeded, traffic resumes"), 1u);

  // Opened again, an Overload error frame closes it the same way.
  fake.play(FakeAction::reply(500, "oops"));
  for (int i = 0; i < 5; ++i) (void)client.scan_batch(make_files(1), kScanId);
  EXPECT_TRUE(breaker->open.load());
  clock.advance_ns(60'000'000'000);
  fake.play(FakeAction::reply(503, test_support::error_frame(ErrorCode::Overload, "busy")));
  EXPECT_EQ(client.scan_batch(make_files(1), kScanId).failure->kind, BatchFailure::Kind::Server);
  EXPECT_FALSE(breaker->open.load());
  EXPECT_EQ(logs.count("[cloud] circuit breaker closed: probe succeeded, traffic resumes"), 2u);
  EXPECT_EQ(fake.request_count(), 12u);
}

TEST(BatchOutcome, AllUnresolvedGivesOneAnswerPerFile) {
  BatchFailure f;
  f.kind = BatchFailure::Kind::BreakerOpen;
  const auto o = BatchOutcome::all_unresolved(3, f, 7ms);
  EXPECT_EQ(o.answers, std::vector<FileAnswer>(3));
  EXPECT_EQ(o.failure->display(), "circuit breaker open");
  EXPECT_EQ(o.elapsed, 7ms);
}

}  // namespace
}  // namespace tarnwick::cis
