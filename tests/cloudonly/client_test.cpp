/*
 * Runs the upload client against an in-process fake server that plays scripted answers and records
 * each request, then checks verdicts, stop reasons, log lines and traffic. A Rig supplies the
 * dictionary, breaker and hand-driven clock, so back-offs and poll waits of many seconds take
 * almost no real time; the stuck-server test uses the system clock instead, because its sockets
 * block for real. In the usual path a batch is posted, the answer gives a job id, and the job is
 * polled until it completes or a stop reason ends the call. Breaker and stream state are shared
 * objects that outlast a single call, so tests build fresh ones or share them on purpose. The last
 * tests cover the smaller pieces directly: wait parsing, the streaming switch, the breaker and
 * scan ids.
 */
#include "cloudonly/client.hpp"

#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::cloudonly {
namespace {

using namespace std::chrono_literals;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeRule;
using test_support::LogLines;

const Id16 kJob = {0xde, 0xad, 0xbe, 0xef, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The same 16 bytes as kJob, in order and in lower case, as they must appear in poll targets and
// log lines.
const std::string kJobHex = "deadbeef0102030405060708090a0b0c";

// Linux lists one entry per live thread in this directory. Names starting with a dot are the
// directory's own links and are not counted. The result is 0 if the directory can't be opened.
size_t task_count() {
  size_t n = 0;
  if (DIR* d = ::opendir("/proc/self/task")) {
    while (auto* e = ::readdir(d)) {
      if (e->d_name[0] != '.') ++n;
    }
    ::closedir(d);
  }
  return n;
}

// Clients made here hold a pointer to the rig's clock and share its breaker, so the rig must be
// declared before them and outlive them. Errors from one client count against the others of the
// same rig.
struct Rig {
  test_support::TempDir dir;
  // Kept after loading because decoding a captured submission needs the same raw dictionary bytes.
  std::string dict_raw;
  std::shared_ptr<const LoadedDict> dict;
  utils::sys::ManualClock clock;
  std::shared_ptr<BreakerState> breaker = std::make_shared<BreakerState>();

  Rig() {
    for (int i = 0; i < 200; ++i) dict_raw += "<?php echo $_GET['x" + std::to_string(i) + "']; ?>\n";
    const auto p = dir.path() / "dict";
    test_support::write_file(p, dict_raw);
    auto d = load_dict(p);
    // gtest's fatal assertions return from the function and so can't be used in a constructor;
    // this one only records the failure.
    EXPECT_TRUE(d.has_value());
    dict = std::make_shared<const LoadedDict>(std::move(*d));
  }

  CloudOnlyClient client(const std::string& url, bool stream, utils::sys::Clock* clk = nullptr,
                         std::optional<std::filesystem::path> ca = std::nullopt,
                         std::chrono::milliseconds poll_floor = 500ms) {
    CloudOnlyConfig cfg;
    // The extra slashes are deliberate. Tests expect targets such as "/api/v2/jobs", so the client
    // has to drop them before joining the path.
    cfg.endpoint = url + "//";
    cfg.server_id = "srv-1";
    cfg.token = "tok-secret";
    cfg.poll_floor = poll_floor;
    http::ClientOptions o;
    // Without an explicit clock the client waits on the manual one, where a sleep only moves the
    // time forward.
    o.clock = clk != nullptr ? clk : &clock;
    o.ca_file = std::move(ca);
    auto c = CloudOnlyClient::with_breaker(cfg, dict, breaker, o);
    EXPECT_TRUE(c.has_value());
    // Each client starts with its own stream state. A test about sharing replaces it after this
    // call.
    c->set_stream_state(std::make_shared<StreamState>(stream));
    return std::move(*c);
  }

  // An absolute point on the manual clock, 15 minutes ahead by default. A test on the system clock
  // must compute its own deadline.
  std::chrono::nanoseconds deadline(std::chrono::milliseconds in = 900s) {
    return clock.monotonic() + in;
  }
};

std::vector<batch::CandidateFile> php_files(size_t n, size_t bytes = 64) {
  std::vector<batch::CandidateFile> v;
  for (size_t i = 0; i < n; ++i) {
    batch::CandidateFile f;
    f.path = "/home/site/public_html/f" + std::to_string(i) + ".php";
    f.content = "<?php echo " + std::to_string(i) + "; ?>";
    // Pads with spaces up to the requested length but never cuts: with bytes = 0 the short script
    // stays whole.
    f.content.resize(std::max(bytes, f.content.size()), ' ');
    // Not a digest of the content, only a marker that tells files apart, so a swapped record would
    // show. It repeats after 256 files.
    f.sha256[0] = static_cast<uint8_t>(i);
    f.size = f.content.size();
    v.push_back(std::move(f));
  }
  return v;
}

// Answers are played in order and the last one repeats: a submit list holding a single 500 serves
// all five attempts in the breaker case. The GET rule ends in a slash because the job id follows
// it.
std::vector<FakeRule> job_rules(std::vector<FakeAction> submit, std::vector<FakeAction> poll) {
  return {FakeRule{"POST", "/api/v2/jobs", std::move(submit)},
          FakeRule{"GET", "/api/v2/jobs/", std::move(poll)}};
}

// Server errors also travel in frames under HTTP 200, so an ok reply does not mean the request
// succeeded.
FakeAction ok(std::string body) { return FakeAction::reply(200, std::move(body)); }

// Buffered and streamed submissions carry the same records, with the
// headers in order, and the job is polled by its hex id until complete.
TEST(CloudOnlyClient, SubmissionsDecodeAlikeAndPollToVerdicts) {
  struct Case {
    const char* name;
    bool stream;
    bool tls;
    bool ipv6;
  };
  const Case cases[] = {{"buffered", false, false, false},
                        {"streamed", true, false, true},
                        {"streamed over tls", true, true, false},
                        {"buffered over tls", false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    FakeCloud fake({.tls = c.tls, .ipv6 = c.ipv6});
    // The first poll is Partial and calls file 1 Php.Shell; the second is Complete and calls it
    // Php.Evil, so the later verdict must win. Index 9 does not exist in a batch of three and is
    // dropped with a log line. File 2 never gets a verdict and must end up unresolved.
    fake.set_rules(job_rules(
        {ok(test_support::submit_resp_frame(kJob, 3))},
        {ok(test_support::poll_resp_frame(JobState::Partial, {{1, Verdict::Black, "Php.Shell"}})),
         ok(test_support::poll_resp_frame(JobState::Complete,
                                          {{0, Verdict::White, ""}, {1, Verdict::Black, "Php.Evil"},
                                           {9, Verdict::Black, "x"}}))}));
    auto files = php_files(3);
    // A path that is not valid UTF-8. The file is still sent, with the bad byte replaced by
    // U+FFFD, which is EF BF BD on the wire.
    files[2].path = std::string("/home/site/bad\xff.php");
    auto client = rig.client(fake.url(), c.stream, nullptr,
                             c.tls ? std::optional(fake.ca_file()) : std::nullopt);
    ScanHandle scan(random_scan_id());
    LogLines logs;
    const auto out = client.submit_and_poll_interruptible(scan, files, rig.deadline(), [] {
      return false;
    });
    EXPECT_FALSE(out.stop.has_value()) << debug_form(out.stop);
    ASSERT_EQ(out.verdicts.size(), 2u);
    EXPECT_EQ(out.verdicts[0], (FileVerdict{0, Verdict::White, ""}));
    EXPECT_EQ(out.verdicts[1], (FileVerdict{1, Verdict::Black, "Php.Evil"}));
    EXPECT_EQ(out.unresolved, std::vector<uint32_t>{2});
    EXPECT_TRUE(logs.has("[cloud-only] verdict for out-of-range index 9"));
    EXPECT_TRUE(logs.has("[cloud-only] job " + kJobHex + " still Partial"));
    EXPECT_FALSE(logs.has("tok-secret"));

    const auto reqs = fake.requests();
    // One submission and two polls.
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].target, "/api/v2/jobs");
    EXPECT_EQ(reqs[0].chunked, c.stream);
    std::vector<std::string> names;
    for (const auto& [k, v] : reqs[0].headers) {
      if (k == "Content-Type" || k == "X-Server-ID" || k == "X-Auth") names.push_back(k);
    }
    // Comparing the filtered list checks the relative order and also that none of the three
    // headers is sent twice.
    EXPECT_EQ(names, (std::vector<std::string>{"Content-Type", "X-Server-ID", "X-Auth"}));
    EXPECT_EQ(reqs[0].header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(reqs[0].header("X-Auth"), "tok-secret");
    auto sub = test_support::decode_submission(reqs[0].body, rig.dict_raw);
    ASSERT_TRUE(sub.has_value());
    // The two ways of sending use different message types, but decoding must give the same
    // records.
    EXPECT_EQ(sub->msg_type, c.stream ? 11 : 8);
    if (!c.stream) EXPECT_EQ(static_cast<uint8_t>(reqs[0].body[6]), 1);  // flags: compressed
    EXPECT_EQ(sub->req.scan_id, scan.id);
    ASSERT_EQ(sub->req.files.size(), 3u);
    // The third file is left out because its path changes on the way; it is checked on its own
    // below.
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(sub->req.files[i].path, files[i].path.native());
      EXPECT_EQ(sub->req.files[i].content, files[i].content);
      EXPECT_EQ(sub->req.files[i].sha256, files[i].sha256);
      EXPECT_EQ(sub->req.files[i].size, files[i].size);
    }
    EXPECT_EQ(sub->req.files[2].path, "/home/site/bad\xEF\xBF\xBD.php");
    for (size_t i = 1; i < 3; ++i) {
      EXPECT_EQ(reqs[i].method, "GET");
      EXPECT_EQ(reqs[i].target, "/api/v2/jobs/" + kJobHex);
      EXPECT_EQ(reqs[i].header("X-Server-ID"), "srv-1");
    }
    // A streamed upload that the server accepted marks streaming as proven, while a buffered one
    // says nothing about it.
    EXPECT_EQ(client.stream_state()->proven.load(), c.stream);
  }
}

// How scripted failures end a call: stop reason, requests sent, log lines,
// time waited on the injected clock.
TEST(CloudOnlyClient, ScriptedAnswersEndTheCallAsTheyShould) {
  const auto submit_ok = ok(test_support::submit_resp_frame(kJob, 2));
  const auto complete = ok(test_support::poll_resp_frame(
      JobState::Complete, {{0, Verdict::Black, "a"}, {1, Verdict::Suspicious, "b"}}));
  const auto e500 = FakeAction::reply(500, "oops");
  auto ra = [](std::string v) {
    return FakeAction::reply(429, test_support::error_frame(ErrorCode::Overload, "busy"),
                             {{"Retry-After", std::move(v)}});
  };
  struct Case {
    const char* name;
    bool stream;
    std::vector<FakeAction> submit;
    std::vector<FakeAction> poll;
    std::optional<StopReason> stop;
    // Counts every submit attempt, retries and the buffered fallback included.
    size_t posts;
    size_t verdicts;
    std::vector<std::string> logs;
    std::vector<std::string> absent;
    // The defaults accept any wait: 1,000 s is more than the 900 s deadline allows.
    std::chrono::milliseconds slept_min{0};
    std::chrono::milliseconds slept_max{1'000'000};
  };
  const std::string s18(18, ' ');
  // Waits are jittered by 0.8 to 1.2 and include a 0.5 s wait before the first poll. An unusable
  // Retry-After gives 5 + 0.5 = 5.5 s, hence 4.4 to 6.6 s. The fallback row sleeps only 0.4 to 0.6
  // s, so switching to buffered costs no back-off. The 429 after four errors also ends the run:
  // the next 500 is logged as 1/5, otherwise it would be the fifth and open the breaker. 8,388,608
  // bytes pass the size check and fail as a frame; one more byte fails on size.
  const std::vector<Case> cases = {
      {"internal on an unproven stream falls back once",
       true,
       {ok(test_support::error_frame(ErrorCode::Internal, "what is 11")), submit_ok},
       {complete},
       std::nullopt,
       2,
       2,
       {"falling back to buffered uploads for the life of this process"},
       {"[cloud-only] error 1/5"},
       400ms,
       600ms},
      {"five 500s open the breaker",
       false,
       {e500},
       {},
       StopReason::BreakerOpen,
       5,
       0,
       {"[cloud-only] error 1/5: HTTP 500 Internal Server Error",
        "[cloud-only] error 5/5: HTTP 500 Internal Server Error",
        "[cloud-only] circuit breaker opened after 5 consecutive errors"}},
      {"internal on a buffered submission is an error",
       false,
       {ok(test_support::error_frame(ErrorCode::Internal, "boom")), submit_ok},
       {complete},
       std::nullopt,
       2,
       2,
       {"[cloud-only] error 1/5: server error Internal: boom"},
       {"falling back"}},
      {"retry-after 30 waits 10 s jittered, uncounted",
       false,
       {e500, e500, e500, e500, ra("30"), e500, submit_ok},
       {complete},
       std::nullopt,
       7,
       2,
       {"[cloud-only] submit: endpoint is shedding (HTTP 429, OVERLOAD frame), waiting 10s before "
        "retry",
        "[cloud-only] error 4/5", "[cloud-only] error 1/5"},
       {"[cloud-only] error 5/5"},
       // back-offs 0.5+1+2+4 s, then 10 s, then 8 s, then the first poll
       // wait: each jittered by 0.8 to 1.2
       20'000ms,
       31'200ms},
      {"retry-after without a usable value waits 5 s", false, {ra("-1"), submit_ok}, {complete},
       std::nullopt, 2, 2, {"waiting 5s before retry"}, {}, 4'400ms, 6'600ms},
      {"401 ends the call",
       false,
       {FakeAction::reply(401, test_support::error_frame(ErrorCode::Auth, "bad token"))},
       {},
       StopReason::Unauthorized,
       1,
       0,
       {"[cloud-only] endpoint rejected our credentials (HTTP 401 bad token); this" + s18 +
        "batch scans locally and the next one will try again — the client" + s18 +
        "holds no re-readable token source, so it cannot refresh and retry"}},
      {"413 ends the call", false, {FakeAction::reply(413)}, {}, StopReason::PayloadTooLarge, 1, 0,
       {}},
      {"an answer over 8 MiB is an error",
       false,
       {ok(std::string(8'388'609, 'x')), submit_ok},
       {complete},
       std::nullopt,
       2,
       2,
       {"[cloud-only] error 1/5: response body 8388609 bytes"}},
      {"an answer of 8 MiB is decoded",
       false,
       {ok(std::string(8'388'608, 'x')), submit_ok},
       {complete},
       std::nullopt,
       2,
       2,
       {"[cloud-only] error 1/5: malformed frame"}},
      {"dict mismatch is terminal and opens the breaker",
       true,
       {ok(test_support::error_frame(ErrorCode::DictMismatch, "dict 7"))},
       {},
       StopReason::DictMismatch,
       1,
       0,
       {"[cloud-only] terminal error from server: DictMismatch dict 7",
        "[cloud-only] circuit breaker opened: Some(DictMismatch) is not retryable"}},
      {"a failed job keeps the verdicts it gave",
       false,
       {submit_ok},
       {ok(test_support::poll_resp_frame(JobState::Failed, {{1, Verdict::Black, "z"}}))},
       StopReason::JobFailed,
       1,
       1,
       {}},
      {"an unknown job stops the poll",
       false,
       {submit_ok},
       {ok(test_support::poll_resp_frame(JobState::UnknownJob, {}))},
       StopReason::UnknownJob,
       1,
       0,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh rig per row: a breaker opened by one row would otherwise stop the next before it
    // sent anything.
    Rig rig;
    FakeCloud fake;
    fake.set_rules(job_rules(c.submit, c.poll));
    auto client = rig.client(fake.url(), c.stream);
    ScanHandle scan(random_scan_id());
    LogLines logs;
    const int64_t slept0 = rig.clock.slept_ns();
    const auto out = client.submit_and_poll_interruptible(scan, php_files(2), rig.deadline(), [] {
      return false;
    });
    const auto slept = std::chrono::nanoseconds(rig.clock.slept_ns() - slept0);
    EXPECT_EQ(out.stop, c.stop) << debug_form(out.stop);
    EXPECT_EQ(out.verdicts.size(), c.verdicts);
    // Both files must be accounted for however the call ends, either with a verdict or as
    // unresolved.
    EXPECT_EQ(out.verdicts.size() + out.unresolved.size(), 2u);
    size_t posts = 0;
    for (const auto& r : fake.requests()) posts += r.method == "POST";
    EXPECT_EQ(posts, c.posts);
    for (const auto& l : c.logs) EXPECT_TRUE(logs.has(l)) << l << "\n" << logs.all();
    for (const auto& l : c.absent) EXPECT_FALSE(logs.has(l)) << l;
    EXPECT_GE(slept, c.slept_min);
    EXPECT_LE(slept, c.slept_max);
    // The opening is logged once for the two reasons that open the breaker, and not at all for the
    // others.
    EXPECT_EQ(logs.count("[cloud-only] circuit breaker opened"),
              c.stop == StopReason::BreakerOpen || c.stop == StopReason::DictMismatch ? 1u : 0u);
  }
}

TEST(CloudOnlyClient, FallbackToBufferedHappensOncePerStreamState) {
  Rig rig;
  FakeCloud fake;
  const auto internal = ok(test_support::error_frame(ErrorCode::Internal, "x"));
  const auto submit_ok = ok(test_support::submit_resp_frame(kJob, 1));
  // Two answers for each client: the first has its stream refused and then sends buffered; the
  // second is buffered from the start, gets the same refusal as a plain error, and retries.
  fake.set_rules(job_rules({internal, submit_ok, internal, submit_ok},
                           {ok(test_support::poll_resp_frame(JobState::Complete, {}))}));
  auto stream = std::make_shared<StreamState>(true);
  auto a = rig.client(fake.url(), true);
  a.set_stream_state(stream);
  ScanHandle scan(random_scan_id());
  (void)a.submit_and_poll_interruptible(scan, php_files(1), rig.deadline(), [] { return false; });
  EXPECT_TRUE(stream->fallen_back.load());
  // A new client sharing the state never streams again, and an Internal
  // answer is an ordinary error now.
  auto b = rig.client(fake.url(), true);
  b.set_stream_state(stream);
  LogLines logs;
  (void)b.submit_and_poll_interruptible(scan, php_files(1), rig.deadline(), [] { return false; });
  EXPECT_TRUE(logs.has("[cloud-only] error 1/5: server error Internal: x"));
  const auto reqs = fake.requests();
  size_t chunked = 0;
  for (const auto& r : reqs) chunked += r.chunked;
  // Of the four submissions only the very first was chunked.
  EXPECT_EQ(chunked, 1u);
}

TEST(CloudOnlyClient, StopIsSeenWithinOneSlice) {
  Rig rig;
  FakeCloud fake;
  fake.set_rules(job_rules({ok(test_support::submit_resp_frame(kJob, 1, {}, 60'000))}, {}));
  auto client = rig.client(fake.url(), false);
  ScanHandle scan(random_scan_id());
  const auto t0 = rig.clock.monotonic();
  const auto out = client.submit_and_poll_interruptible(scan, php_files(1), rig.deadline(), [&] {
    // The manual clock moves when the client sleeps, so this turns true in the middle of its wait,
    // not after some real time.
    return rig.clock.monotonic() - t0 >= 250ms;
  });
  EXPECT_EQ(out.stop, StopReason::Interrupted);
  // A stop at 250 ms seen by 350 ms means the wait is cut into slices of at most 100 ms, with the
  // stop function asked between them.
  EXPECT_LE(rig.clock.monotonic() - t0, 350ms);
  EXPECT_EQ(out.unresolved, std::vector<uint32_t>{0});
  // Only the submission went out; the interrupted wait must not be followed by a poll.
  EXPECT_EQ(fake.request_count(), 1u);
}

TEST(CloudOnlyClient, DeadlineStopsWithoutSleepingAndNothingIsSentWithoutNeed) {
  Rig rig;
  FakeCloud fake;
  fake.set_rules(job_rules({FakeAction::reply(503)}, {}));
  auto client = rig.client(fake.url(), false);
  ScanHandle scan(random_scan_id());
  // 50 ms left and a 0.5 s back-off: no sleep at all.
  const auto slept0 = rig.clock.slept_ns();
  auto out = client.submit_and_poll_interruptible(scan, php_files(1), rig.deadline(50ms), [] {
    return false;
  });
  EXPECT_EQ(out.stop, StopReason::DeadlineExceeded);
  // A back-off that would pass the deadline is not started or shortened, so the manual clock has
  // not moved at all.
  EXPECT_EQ(rig.clock.slept_ns(), slept0);
  EXPECT_EQ(fake.request_count(), 1u);

  // An empty batch sends nothing and marks nothing; its cancel is a no-op.
  ScanHandle idle(random_scan_id());
  LogLines logs;
  out = client.submit_and_poll_interruptible(idle, {}, rig.deadline(), [] { return false; });
  EXPECT_FALSE(out.stop.has_value());
  EXPECT_TRUE(out.unresolved.empty());
  client.cancel_scan(idle);
  EXPECT_TRUE(logs.has("[cloud-only] nothing to cancel: scan sent no submission"));
  EXPECT_EQ(fake.request_count(), 1u);

  // An open breaker sends nothing either.
  rig.breaker->open = true;
  out = client.submit_and_poll_interruptible(scan, php_files(2), rig.deadline(), [] {
    return false;
  });
  EXPECT_EQ(out.stop, StopReason::BreakerOpen);
  EXPECT_EQ(out.unresolved, (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(fake.request_count(), 1u);
}

TEST(CloudOnlyClient, RefusedEndpointIsNeverContacted) {
  Rig rig;
  FakeCloud fake;
  fake.set_rules(job_rules({ok(test_support::submit_resp_frame(kJob, 1))}, {}));
  auto client = rig.client("http://0.0.0.0:" + std::to_string(fake.port()), false);
  ScanHandle scan(random_scan_id());
  const auto out = client.submit_and_poll_interruptible(scan, php_files(1), rig.deadline(), [] {
    return false;
  });
  // A refused endpoint reports the same reason as an open breaker, and the files are left
  // unresolved.
  EXPECT_EQ(out.stop, StopReason::BreakerOpen);
  EXPECT_EQ(out.unresolved, std::vector<uint32_t>{0});
  EXPECT_EQ(fake.request_count(), 0u);
  EXPECT_EQ(fake.connections_accepted(), 0u);
}

TEST(CloudOnlyClient, CancelIsSentOncePerScan) {
  Rig rig;
  FakeCloud fake;
  // The 413 ends the call at once, but a submission has been sent, and that is what makes the scan
  // worth cancelling.
  auto rules = job_rules({FakeAction::reply(413)}, {});
  rules.push_back(FakeRule{"POST", "/api/v2/cancel", {ok(test_support::cancel_resp_frame(1, 3))}});
  fake.set_rules(rules);
  auto client = rig.client(fake.url(), false);
  ScanHandle scan(random_scan_id());
  (void)client.submit_and_poll_interruptible(scan, php_files(1), rig.deadline(), [] {
    return false;
  });
  LogLines logs;
  client.cancel_scan(scan);
  // The second call must find the scan already cancelled and send nothing, which leaves two
  // requests in total.
  client.cancel_scan(scan);
  const auto reqs = fake.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[1].target, "/api/v2/cancel");
  EXPECT_EQ(reqs[1].body.size(), 29u);
  EXPECT_EQ(reqs[1].body, encode_cancel_req(CancelTarget::Scan, scan.id));
  EXPECT_EQ(reqs[1].header("Content-Type"), "application/octet-stream");
  EXPECT_TRUE(logs.has("jobs=1 files=3"));
}

// A server that never reads the upload, or never answers: the attempt ends
// at its bound and leaves no thread behind.
TEST(CloudOnlyClient, StuckServersEndAtTheBoundWithoutLeakingThreads) {
  // Accepted by the kernel, never read.
  const int lfd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(lfd, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is left at zero, so the kernel picks a free one and getsockname reads it back for the
  // URL.
  ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // The kernel completes connections to a listening socket even though accept is never called. The
  // client can connect and write until the buffers are full, then blocks.
  ASSERT_EQ(::listen(lfd, 4), 0);
  socklen_t alen = sizeof a;
  ASSERT_EQ(::getsockname(lfd, reinterpret_cast<sockaddr*>(&a), &alen), 0);
  const std::string deaf = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));

  // Incompressible content, far more than the socket buffers hold.
  std::mt19937_64 rng(7);
  auto big = php_files(4, 0);
  for (auto& f : big) {
    f.content.resize(2u << 20);
    for (auto& ch : f.content) ch = static_cast<char>(rng());
    // The content was replaced, so the size has to be set again to match. The batch is now four
    // files of 2 MiB.
    f.size = f.content.size();
  }
  struct Case {
    const char* name;
    bool silent;  // a fake that stalls after its headers, else the deaf socket
    bool stream;
  };
  const Case cases[] = {{"stops reading, streamed", false, true},
                        {"stops reading, buffered", false, false},
                        {"never answers", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    utils::sys::Clock& real = utils::sys::system_clock();
    // Counted before the fake server exists, so its threads have to be gone again by the final
    // count.
    const size_t before = task_count();
    std::unique_ptr<FakeCloud> silent;
    if (c.silent) {
      silent = std::make_unique<FakeCloud>();
      silent->play(FakeAction::fault(FakeAction::Kind::StallAfterHeaders));
    }
    // The system clock is needed here: a blocked socket does not move the manual one, so the
    // deadline would never arrive.
    auto client = rig.client(c.silent ? silent->url() : deaf, c.stream, &real);
    ScanHandle scan(random_scan_id());
    const auto t0 = real.monotonic();
    const auto out = client.submit_and_poll_interruptible(scan, big, t0 + 1500ms, [] {
      return false;
    });
    EXPECT_EQ(out.stop, StopReason::DeadlineExceeded) << debug_form(out.stop);
    EXPECT_EQ(out.unresolved.size(), big.size());
    // The deadline is 1.5 s; the wide margin allows for a slow machine while still catching a call
    // that hangs.
    EXPECT_LT(real.monotonic() - t0, 10s);
    if (silent) silent->stop();  // joins the fake's own threads
    EXPECT_EQ(task_count(), before);
  }
  ::close(lfd);
}

TEST(RetryAfter, ValuesGiveTheirWait) {
  // Numbers may have blanks and one plus sign and are capped at 10 s. UINT64_MAX still parses and
  // gives 10 s, while twenty nines overflow and give the 5 s used for unusable values. Zero is
  // usable and means no wait.
  const std::pair<std::optional<std::string_view>, std::chrono::milliseconds> cases[] = {
      {"3", 3s},       {" +3\t", 3s}, {"30", 10s},  {"-1", 5s}, {"abc", 5s}, {std::nullopt, 5s},
      {"", 5s},        {"+", 5s},     {"3\x01", 5s}, {"0", 0s}, {"99999999999999999999", 5s},
      {"18446744073709551615", 10s}};
  for (const auto& [v, want] : cases) EXPECT_EQ(retry_after_wait(v), want) << v.value_or("<none>");
}

TEST(StreamUpload, VariableTurnsStreamingOff) {
  // Only 0, no, false and off turn streaming off, in either case and with blanks around them.
  // Anything else, such as "2" or an empty value, leaves it on.
  const std::pair<std::optional<std::string_view>, bool> cases[] = {
      {std::nullopt, true}, {"", true}, {"2", true}, {"yes", true}, {" Off ", false},
      {"0", false},         {"NO", false}, {"false", false}, {"\tFalse\n", false}};
  for (const auto& [v, want] : cases) {
    EXPECT_EQ(stream_upload_enabled(v), want) << v.value_or("<none>");
  }
}

TEST(BreakerState, ProbesOncePerIntervalAndClosesOnSuccess) {
  utils::sys::ManualClock clock;
  BreakerState b(clock);
  LogLines logs;
  // The return value is the number of consecutive errors so far; four of them leave the breaker
  // closed.
  for (uint32_t i = 1; i <= 4; ++i) EXPECT_EQ(b.record_error(), i);
  EXPECT_TRUE(b.allows_request());
  EXPECT_EQ(b.record_error(), 5u);
  EXPECT_TRUE(logs.has(
      "[cloud] circuit breaker opened after 5 consecutive errors; one probe every 60000ms"));
  EXPECT_FALSE(b.allows_request());
  // 59.999 s after opening is still too early. The next step adds 1 ms and reaches the 60 s
  // interval exactly.
  clock.advance_ns(59'999'000'000);
  EXPECT_FALSE(b.allows_request());
  clock.advance_ns(1'000'000);
  // Asking is not free of effect: the first call takes the single probe of this interval, so the
  // same question right after it is refused.
  EXPECT_TRUE(b.allows_request());
  EXPECT_FALSE(b.allows_request());
  b.record_success();
  EXPECT_TRUE(logs.has("[cloud] circuit breaker closed: probe succeeded, traffic resumes"));
  EXPECT_TRUE(b.allows_request());
  // Success also clears the count, so five new errors are needed to open the breaker again.
  EXPECT_EQ(b.error_count.load(), 0u);
}

TEST(ScanId, UnreadableUrandomFallsBackToClockAndPid) {
  utils::sys::FaultEnv env;
  // With the open failing, the id has to be built from the clock and process id, and the failure
  // logged.
  env.fail(utils::sys::Call::Open, ENOENT);
  LogLines logs;
  const ScanId id = random_scan_id(env);
  EXPECT_TRUE(logs.has("[cloud-only] cannot read /dev/urandom ("));
  // Read after the id was made, so the comparison relies on the wall time of env standing still
  // between the two.
  const auto wall = static_cast<uint64_t>(env.wall_ns());
  const auto pid = static_cast<uint32_t>(::getpid());
  // Bytes 0 to 7 hold the wall time in nanoseconds, lowest byte first, and bytes 8 to 11 the
  // process id in the same order. The last four bytes are not checked.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(id[i], static_cast<uint8_t>(wall >> (8 * i)));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(id[8 + i], static_cast<uint8_t>(pid >> (8 * i)));
  // Without the injected fault, two ids drawn one after the other must differ.
  EXPECT_NE(random_scan_id(), random_scan_id());
}

TEST(StopReason, DebugForm) {
  // This form appears in log lines, such as the breaker's "Some(DictMismatch) is not retryable",
  // so its spelling has to stay as it is.
  EXPECT_EQ(debug_form(StopReason::DictMismatch), "Some(DictMismatch)");
  EXPECT_EQ(debug_form(std::nullopt), "None");
}

}  // namespace
}  // namespace tarnwick::cloudonly
