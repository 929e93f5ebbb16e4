/*
 * Checks the statistics message from its making to its posting: the JSON body, what a send does to
 * the period, which endpoints are accepted and where the run id comes from. Most tests build a
 * reporter through the harness, move its manual clock, and then either read the body directly or
 * send it to a fake service on loopback. The reporter remembers the time and hash-verdict totals
 * of its last send, so the order of clock steps and sends decides the expected numbers. Log lines
 * are captured from the point where the capture object is made, so it comes before the call under
 * test.
 */
#include "resident/stats_reporter.hpp"

#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/fake_cloud.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::resident {
namespace {

using namespace std::chrono_literals;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::LogLines;
using test_support::TempDir;
namespace sys = utils::sys;

constexpr int64_t kSecond = 1'000'000'000;

// A reporter on a manual clock, posting to `url`, with a fixed run id.
struct Harness {
  // The settings carry a pointer to this member. It is declared before the reporter so that it is
  // destroyed after it, and a harness must not be copied or moved while its reporter is in use.
  sys::FaultEnv env;
  std::optional<StatsReporter> reporter;

  explicit Harness(std::string url, nlohmann::json identity = {{"id", "srv-1"}, {"region", "eu"}},
                   std::optional<std::string> invocation = "run-1") {
    StatsReporterSettings s;
    s.api_url = std::move(url);
    s.invocation_id = std::move(invocation);
    s.env = &env;
    // The HTTP side runs on the real clock: the manual one moves only when a test advances it, so
    // a timeout measured on it would not run out.
    s.http.clock = &sys::system_clock();
    auto made = StatsReporter::create("33.3.24", "db-7", std::move(identity), env.monotonic(), s);
    // A fatal assertion cannot be used in a constructor, so a failed creation leaves the reporter
    // empty and each test checks it before use.
    EXPECT_TRUE(made.has_value()) << (made ? "" : made.error().message());
    if (made) reporter.emplace(std::move(*made));
  }
};

// The latencies add up to 7,000 ms over three jobs, an average of 2.33 s; p50 is the sample at
// index 1 and p95 the one at index 2.
ResidentStats sample_stats() {
  ResidentStats s(0ns);
  for (const uint64_t ms : {1000, 2000, 4000}) s.record_upload_job(ms);
  s.files_upload = 3;
  s.files_notify = 40;
  s.white_count = 5;
  s.white_extended_count = 6;
  s.black_count = 7;
  s.cas_time = 1.5;
  return s;
}

// Each figure has a value of its own, so two swapped members would show in the message.
proc_stats::ProcStats sample_figures() {
  proc_stats::ProcStats f;
  f.utime = 11;
  f.stime = 12;
  f.vmrss = 13;
  f.vmhwm = 14;
  f.rss_anon = 15;
  f.syscr = 16;
  f.read_bytes = 17;
  f.write_bytes = 18;
  return f;
}

TEST(StatsReporter, MessageHasItsMembersInOrder) {
  Harness h("https://127.0.0.1:1/api/send-message");
  ASSERT_TRUE(h.reporter);
  // Half a second past the hour: the message carries whole seconds, so both times read 3600.
  h.env.clock().advance_ns(3600 * kSecond + kSecond / 2);
  const auto body = h.reporter->build_body_with(sample_stats(), sample_figures(),
                                                HashVerdictCounters{10, 2, 1, 0, 4});
  // Compared as text, because comparing parsed objects could miss a change in the order of
  // members.
  EXPECT_EQ(
      body.dump(),
      R"({"method":"QUELLOR_RESIDENT_STATS","identity":{"id":"srv-1","region":"eu"},"payload":{)"
      R"("quellor_version":"33.3.24","signatures_version":"db-7","running_time":3600,"period":3600,)"
      R"("files_upload":3,"files_notify":40,"upload_job_latency_avg":2.33,)"
      R"("upload_job_latency_overflow":0,"upload_job_latency_p50_ms":2000,)"
      R"("upload_job_latency_p95_ms":4000,"invocation_id":"run-1","hash_verdicts_recorded":10,)"
      R"("hash_verdicts_batches_sent":2,"hash_verdicts_batches_failed":1,"hash_verdicts_dropped":0,)"
      R"("hash_verdicts_deduped":4,"white_count":5,"white_extended_count":6,"black_count":7,)"
      R"("cas_time":1.5,"utime":11,"stime":12,"vmrss":13,"vmhwm":14,"rss_anon":15,"syscr":16,)"
      R"("read_bytes":17,"write_bytes":18},"server_id":"srv-1"})");
}

TEST(StatsReporter, LatencyAverageAndServerIdEdges) {
  struct Case {
    std::vector<uint64_t> latencies;
    nlohmann::json identity;
    double avg;
    uint64_t overflow;
    std::string server_id;
  };
  // The average is in seconds, rounded to two decimals: 5 ms is 0.005 s and gives 0.01, while 4 ms
  // gives 0. A server id that is missing or not a string becomes an empty string, and the identity
  // itself is still sent as given.
  const std::vector<Case> cases = {
      {{}, {{"id", "a"}}, 0.0, 0, "a"},
      {{1000, 2000, 4000}, {{"name", "x"}}, 2.33, 0, ""},       // no "id"
      {{5}, {{"id", 42}}, 0.01, 0, ""},                         // "id" not a string
      {{4}, nlohmann::json::object(), 0.0, 0, ""},              // 0.004 s
      {{1005, 20'000}, {{"id", ""}}, 10.5, 1, ""},              // 10.5025 s, one over 10 s
      {{1, 2}, {{"id", nullptr}}, 0.0, 0, ""},                  // 0.0015 s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identity.dump());
    Harness h("https://127.0.0.1:1/", c.identity);
    ASSERT_TRUE(h.reporter);
    ResidentStats s(0ns);
    for (const uint64_t ms : c.latencies) s.record_upload_job(ms);
    const auto body = h.reporter->build_body_with(s, {}, {});
    EXPECT_DOUBLE_EQ(body["payload"]["upload_job_latency_avg"].get<double>(), c.avg);
    EXPECT_EQ(body["payload"]["upload_job_latency_overflow"], c.overflow);
    EXPECT_EQ(body["server_id"], c.server_id);
    EXPECT_EQ(body["identity"].dump(), nlohmann::ordered_json(c.identity).dump());
  }
}

TEST(StatsReporter, EachSendStartsTheNextPeriodForTimeAndHashVerdicts) {
  FakeCloud cloud;
  cloud.play(FakeAction::reply(200, "ok"));
  Harness h(cloud.url("/api/send-message"));
  ASSERT_TRUE(h.reporter);
  LogLines logs;
  h.env.clock().advance_ns(50 * kSecond);
  // The hash-verdict counters are running totals, in the order recorded, batches sent, batches
  // failed, dropped, deduped. The first send reports them whole, as nothing was sent before.
  EXPECT_TRUE(h.reporter->send_with(sample_stats(), sample_figures(), {10, 1, 0, 0, 3}));
  h.env.clock().advance_ns(100 * kSecond);
  EXPECT_TRUE(h.reporter->send_with(ResidentStats(0ns), {}, {25, 1, 0, 0, 2}));
  const auto requests = cloud.requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/api/send-message");
  EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
  const auto first = nlohmann::json::parse(requests[0].body)["payload"];
  const auto second = nlohmann::json::parse(requests[1].body)["payload"];
  EXPECT_EQ(first["hash_verdicts_recorded"], 10);
  // The difference from the last send: 25 - 10 = 15.
  EXPECT_EQ(second["hash_verdicts_recorded"], 15);
  EXPECT_EQ(first["hash_verdicts_batches_sent"], 1);
  EXPECT_EQ(second["hash_verdicts_batches_sent"], 0);
  EXPECT_EQ(second["hash_verdicts_deduped"], 0);  // a counter that went back counts 0
  EXPECT_EQ(first["running_time"], 50);
  EXPECT_EQ(first["period"], 50);
  // The running time counts from creation, 50 + 100 s; the period only from the first send.
  EXPECT_EQ(second["running_time"], 150);
  EXPECT_EQ(second["period"], 100);
  EXPECT_EQ(logs.count("StatsReporter: sent stats (status=200 OK, response_bytes=2)"), 2U);
  // Neither the identity record nor the server identity reaches the log.
  EXPECT_FALSE(logs.has("srv-1")) << logs.all();
}

TEST(StatsReporter, FailedAttemptsAreLoggedAndStillEndThePeriod) {
  // A port held by a socket that does not listen: connecting is refused,
  // and no other test can take the port meanwhile.
  const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in held{};
  held.sin_family = AF_INET;
  held.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t held_len = sizeof held;
  // The port in the zeroed address is 0, so the kernel picks a free one, and getsockname reads
  // back which.
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&held), sizeof held), 0);
  ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&held), &held_len), 0);
  const uint16_t closed_port = ntohs(held.sin_port);
  FakeCloud cloud;
  // A refused answer of 1,000 bytes whose 200th byte falls inside a
  // two-byte character: the log gets the 199 bytes before it.
  std::string answer = "a";
  for (int i = 0; i < 500; ++i) answer += "\xC3\xA9";
  // The second answer has status 200 but is one byte over the size cap, so it counts as a failed
  // send.
  cloud.set_rules({
      {"POST", "/500", {FakeAction::reply(500, answer)}},
      {"POST", "/huge", {FakeAction::reply(200, std::string(kStatsMaxAnswerBytes + 1, 'x'))}},
  });
  struct Case {
    std::string path;
    std::string line;
  };
  std::string logged = "a";
  // One byte and 99 two-byte characters make 199 bytes. The newline after them in the expected
  // line shows that no half character follows.
  for (int i = 0; i < 99; ++i) logged += "\xC3\xA9";
  const std::vector<Case> cases = {
      {"/500", "StatsReporter: backend returned 500 Internal Server Error: " + logged + "\n"},
      {"/huge", "StatsReporter: HTTP send failed: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Harness h(cloud.url(c.path));
    ASSERT_TRUE(h.reporter);
    LogLines logs;
    h.env.clock().advance_ns(30 * kSecond);
    // The result is true although the send failed, so it does not tell whether the backend took
    // the message.
    EXPECT_TRUE(h.reporter->send_with(sample_stats(), {}, {7, 0, 0, 0, 0}));
    EXPECT_TRUE(logs.has(c.line)) << logs.all();
    h.env.clock().advance_ns(5 * kSecond);
    // The failed send at 30 s still moved the starting point: 35 - 30 = 5 s, and 7 - 7 = 0
    // verdicts. The figures of a failed send are not carried into the next message.
    const auto next = h.reporter->build_body_with(sample_stats(), {}, {7, 0, 0, 0, 0});
    EXPECT_EQ(next["payload"]["period"], 5);
    EXPECT_EQ(next["payload"]["hash_verdicts_recorded"], 0);
  }
  // Nobody listening: the same, with the transport's error.
  Harness h("http://127.0.0.1:" + std::to_string(closed_port) + "/");
  ASSERT_TRUE(h.reporter);
  LogLines logs;
  // The holder socket stays open until this send is over; closing it earlier would free the port
  // for another process.
  EXPECT_TRUE(h.reporter->send(sample_stats(), {}));
  EXPECT_TRUE(logs.has("StatsReporter: HTTP send failed: "));
  ::close(holder);
}

TEST(StatsReporter, OnlyHttpsOrLoopbackHttpEndpointsAreAccepted) {
  FakeCloud cloud;
  cloud.play(FakeAction::reply(200));
  struct Case {
    std::string url;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {cloud.url("/x"), true},
      {"http://[::1]:" + std::to_string(cloud.port()) + "/x", true},
      {"https://127.0.0.1:1/x", true},
      {"http://0.0.0.0:" + std::to_string(cloud.port()) + "/x", false},
      {"ftp://127.0.0.1/x", false},
      {"not a url", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    StatsReporterSettings s;
    s.api_url = c.url;
    s.invocation_id = "run";
    auto made = StatsReporter::create("v", "db", {{"id", "srv-1"}}, 0ns, s);
    EXPECT_EQ(made.has_value(), c.accepted);
    if (!made) {
      // The error text must not carry the identity, since callers may log it.
      EXPECT_EQ(made.error().message().find("srv-1"), std::string::npos);
    }
  }
  // Creating a reporter sends nothing, even for the accepted addresses.
  EXPECT_EQ(cloud.request_count(), 0U);
  // Without the variable the default endpoint is https.
  StatsReporterSettings s;
  s.invocation_id = "run";
  auto made = StatsReporter::create("v", "db", {}, 0ns, s);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->endpoint(), kDefaultStatsUrl);
}

TEST(StatsReporter, InvocationIdFallsBackToTheBootUuidThenTimeAndPid) {
  TempDir dir;
  const std::string uuid_file = test_support::write_file(dir.path() / "uuid", " 1b4e28ba-2fa1\n");
  const std::string blank_file = test_support::write_file(dir.path() / "blank", " \n");
  struct Case {
    std::optional<std::string> variable;
    std::string boot_file;
    std::string want;
  };
  const std::string time_pid = "time-1700000000-pid-" + std::to_string(::getpid());
  // Blanks around a value are cut, and a value of blanks alone counts as missing, in the variable
  // as in the file. The last fallback is used when the file is blank or absent; its time comes
  // from the fake wall clock, its pid from the real process.
  const std::vector<Case> cases = {
      {"  abc-123 \n", uuid_file, "abc-123"},
      {"   ", uuid_file, "1b4e28ba-2fa1"},
      {std::nullopt, uuid_file, "1b4e28ba-2fa1"},
      {"", blank_file, time_pid},
      {std::nullopt, dir.file("absent"), time_pid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable.value_or("unset"));
    sys::FaultEnv env;  // wall clock at 1,700,000,000 s
    StatsReporterSettings s;
    s.api_url = "https://127.0.0.1:1/";
    s.invocation_id = c.variable;
    s.boot_id_path = c.boot_file;
    s.env = &env;
    LogLines logs;
    auto made = StatsReporter::create("v", "db", {}, 0ns, s);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->invocation_id(), c.want);
    EXPECT_TRUE(logs.has("StatsReporter: invocation_id = " + c.want + " (WRK-53335)"));
  }
  // The kernel's own file gives a UUID.
  StatsReporterSettings s;
  // Neither the run id nor the boot file path is set here, so the defaults apply.
  s.api_url = "https://127.0.0.1:1/";
  auto made = StatsReporter::create("v", "db", {}, 0ns, s);
  ASSERT_TRUE(made);
  // 32 hex digits and four hyphens; a line end left on the value would make it longer.
  EXPECT_EQ(made->invocation_id().size(), 36U);
}

}  // namespace
}  // namespace tarnwick::resident
