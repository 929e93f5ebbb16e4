#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "http/http.hpp"
#include "support/fake_cloud.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"
#include "support/secret_audit.hpp"

namespace tarnwick::http {
namespace {

using namespace std::chrono_literals;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeCloudOptions;
using test_support::kTestAgentToken;
using test_support::kTestServerId;
using Kind = FakeAction::Kind;

[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

Client make_client(const FakeCloud& fake, utils::sys::Clock* clock = nullptr) {
  ClientOptions o;
  if (!fake.ca_file().empty()) o.ca_file = fake.ca_file();
  o.clock = clock;
  auto c = Client::create(o);
  EXPECT_TRUE(c) << c.error().message();
  return std::move(*c);
}

Request get(std::string url, Bounds b = {2000ms, 5000ms, std::nullopt}) {
  Request r;
  r.url = std::move(url);
  r.bounds = b;
  return r;
}

// A producer that hands out `text` in pieces of at most `piece` bytes.
BodyProducer producer_of(std::string text, size_t piece) {
  auto pos = std::make_shared<size_t>(0);
  return [text = std::move(text), piece, pos](std::span<char> out) -> utils::Result<size_t> {
    const size_t n = std::min({piece, out.size(), text.size() - *pos});
    std::copy_n(text.data() + *pos, n, out.data());
    *pos += n;
    return n;
  };
}

class Exchange : public ::testing::TestWithParam<bool> {};

// Each request form reaches the server as sent and each answer comes back
// whole, in clear text and over TLS.
TEST_P(Exchange, RequestsArriveAsSentAndAnswersComeBackWhole) {
  FakeCloud fake(FakeCloudOptions{GetParam()});
  fake.play(FakeAction::reply(201, "answer-body", {{"X-Trace", "t1"}, {"Retry-After", "7"}}));
  Client client = make_client(fake);
  const std::string long_body(100000, 'b');
  struct Case {
    const char* label;
    Request req;
    std::string want_body;
    bool want_chunked;
  };
  std::vector<Case> cases;
  {
    Request r = get(fake.url("/api/v1/check?server_id=x&n=1"));
    r.headers = {{"X-Server-ID", "sid"}, {"A-Later", "2"}, {"User-Agent", "tw"}, {"Empty", ""}};
    cases.push_back({"GET with query and ordered headers", r, "", false});
  }
  {
    Request r = get(fake.url("/up"));
    r.method = "POST";
    r.headers = {{"Content-Type", "application/json"}};
    r.body = R"({"k":1})";
    cases.push_back({"POST text body", r, R"({"k":1})", false});
  }
  {
    Request r = get(fake.url("/up"));
    r.method = "POST";
    r.producer = producer_of(long_body, 999);
    r.producer_length = long_body.size();
    cases.push_back({"POST streamed body of known length", r, long_body, false});
  }
  {
    Request r = get(fake.url("/up"));
    r.method = "PUT";
    r.producer = producer_of(long_body, 4096);
    cases.push_back({"PUT streamed body of unknown length", r, long_body, true});
  }
  {
    Request r = get(fake.url("/job/7"));
    r.method = "DELETE";
    cases.push_back({"DELETE", r, "", false});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const size_t before = fake.request_count();
    auto resp = client.perform(c.req);
    ASSERT_TRUE(resp) << resp.error().full();
    EXPECT_EQ(resp->status, 201);
    EXPECT_EQ(resp->reason, "Created");
    EXPECT_EQ(resp->body, "answer-body");
    EXPECT_EQ(find_header(resp->headers, "x-trace"), "t1");
    EXPECT_EQ(find_header(resp->headers, "Retry-After"), "7");
    const auto reqs = fake.requests();
    ASSERT_EQ(reqs.size(), before + 1);
    const auto& got = reqs.back();
    EXPECT_EQ(got.method, c.req.method);
    EXPECT_EQ(got.target, c.req.url.substr(c.req.url.find('/', 8)));
    EXPECT_EQ(got.body, c.want_body);
    EXPECT_EQ(got.chunked, c.want_chunked);
    // The caller's headers arrive in the order given, and libcurl adds no
    // Accept, Expect or form Content-Type of its own.
    std::vector<std::pair<std::string, std::string>> given;
    for (const auto& h : c.req.headers) given.emplace_back(h.name, h.value);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& h : got.headers) {
      for (const auto& g : given) {
        if (g.first == h.first) seen.push_back(h);
      }
      EXPECT_NE(h.first, "Accept");
      EXPECT_NE(h.first, "Expect");
      if (h.first == "Content-Type") {
        EXPECT_EQ(h.second, "application/json");
      }
    }
    EXPECT_EQ(seen, given);
  }
  // Keep-alive: every call above went over one connection.
  EXPECT_EQ(fake.connections_accepted(), 1u);
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, Exchange, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tls" : "Plain"; });

TEST(HttpClient, RedirectIsReturnedNotFollowed) {
  FakeCloud fake;
  fake.play(FakeAction::reply(301, "", {{"Location", "/elsewhere"}}));
  Client client = make_client(fake);
  auto resp = client.perform(get(fake.url("/start")));
  ASSERT_TRUE(resp) << resp.error().full();
  EXPECT_EQ(resp->status, 301);
  EXPECT_EQ(resp->reason, "Moved Permanently");
  EXPECT_EQ(find_header(resp->headers, "Location"), "/elsewhere");
  EXPECT_EQ(fake.request_count(), 1u);
}

// An answer of exactly the cap is read; one byte more fails with its size,
// whether the length is announced or the body is chunked.
TEST(HttpClient, AnswerCapIsExact) {
  FakeCloud fake;
  Client client = make_client(fake);
  constexpr uint64_t kCap = 1024;
  struct Case {
    size_t bytes;
    bool chunked;
    std::optional<std::string> want_error;
  };
  const Case cases[] = {
      {kCap, false, std::nullopt},
      {kCap, true, std::nullopt},
      {kCap + 1, false, "answer of 1025 bytes is over the cap of 1024 bytes"},
      {kCap + 1, true, "answer of at least 1025 bytes is over the cap of 1024 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bytes << (c.chunked ? " chunked" : ""));
    FakeAction a = FakeAction::reply(200, std::string(c.bytes, 'y'));
    a.chunked = c.chunked;
    a.drip_bytes = c.chunked ? 100 : 0;  // several chunks, so the cap meets a partial body
    fake.play(a);
    Request r = get(fake.url("/big"));
    r.max_answer_bytes = kCap;
    auto resp = client.perform(r);
    if (!c.want_error) {
      ASSERT_TRUE(resp) << resp.error().full();
      EXPECT_EQ(resp->body.size(), c.bytes);
    } else {
      ASSERT_FALSE(resp);
      EXPECT_NE(resp.error().message().find(*c.want_error), std::string::npos)
          << resp.error().message();
    }
  }
}

TEST(HttpClient, UrlRules) {
  struct Case {
    const char* url;
    bool ok;
    const char* host;
    uint16_t port;
  };
  const Case cases[] = {
      {"https://cloud.example.net/api", true, "cloud.example.net", 443},
      {"https://cloud.example.net:8443/api", true, "cloud.example.net", 8443},
      {"http://127.0.0.1:8091/x", true, "127.0.0.1", 8091},
      {"http://127.0.0.2/x", true, "127.0.0.2", 80},
      {"http://[::1]:9000/", true, "[::1]", 9000},
      {"http://localhost:9000", true, "localhost", 9000},
      {"http://0.0.0.0:8091/x", false, "", 0},
      {"http://10.0.0.5:8091/x", false, "", 0},
      {"http://cloud.example.net/x", false, "", 0},
      {"ftp://127.0.0.1/x", false, "", 0},
      {"file:///etc/passwd", false, "", 0},
      {"not a url", false, "", 0},
  };
  for (const auto& c : cases) {
    auto ep = check_url(c.url);
    EXPECT_EQ(ep.has_value(), c.ok) << c.url;
    if (ep && c.ok) {
      EXPECT_EQ(ep->host, c.host) << c.url;
      EXPECT_EQ(ep->port, c.port) << c.url;
    }
  }
  EXPECT_EQ(url_for_log("https://u:pw@cloud.example.net:8443/api/v1/check?server_id=S#frag"),
            "https://cloud.example.net:8443/api/v1/check");
  EXPECT_EQ(url_for_log("::bad::?server_id=S"), "\"::bad::\"");
}

// A clear-text endpoint that is not loopback is refused before anything is
// sent: 0.0.0.0 would reach the local fake if the rule regressed.
TEST(HttpClient, ClearTextToNonLoopbackIsRefusedUnsent) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, "ok"));
  Client client = make_client(fake);
  auto resp = client.perform(get("http://0.0.0.0:" + std::to_string(fake.port()) + "/x"));
  ASSERT_FALSE(resp);
  EXPECT_NE(resp.error().message().find("loopback"), std::string::npos) << resp.error().message();
  EXPECT_EQ(fake.request_count(), 0u);
  // The same fake is reachable over loopback, so the count above means something.
  EXPECT_TRUE(client.perform(get(fake.url("/x"))));
  EXPECT_EQ(fake.request_count(), 1u);
}

// The stall bound is measured on the client's clock: with a manual clock
// that a test moves, a stalled body ends the call once the clock passes
// the bound, long before the real-time backstop.
TEST(HttpClient, StallBoundIsMeasuredOnTheInjectedClock) {
  FakeCloud fake;
  FakeAction a = FakeAction::fault(Kind::StallAfterHeaders);
  a.body = std::string(100, 'z');
  fake.play(a);
  utils::sys::ManualClock clock;
  Client client = make_client(fake, &clock);
  std::atomic<bool> done{false};
  std::thread mover([&] {
    while (!done) {
      std::this_thread::sleep_for(20ms);
      clock.advance_ns(100'000'000);
    }
  });
  const auto t0 = std::chrono::steady_clock::now();
  auto resp = client.perform(get(fake.url("/s"), Bounds{2000ms, 60000ms, 1000ms}));
  const auto real = std::chrono::steady_clock::now() - t0;
  done = true;
  mover.join();
  ASSERT_FALSE(resp);
  EXPECT_NE(resp.error().message().find("stalled"), std::string::npos) << resp.error().message();
  EXPECT_LT(real, 20s);
}

// Credentials in headers and in the query reach the server, but no error
// text holds them (the log lines are checked by the run's audit).
TEST(HttpClient, CredentialsStayOutOfErrors) {
  FakeCloud fake;
  fake.play({FakeAction::reply(401, "no"), FakeAction::fault(Kind::Reset)});
  Client client = make_client(fake);
  Request r = get(fake.url("/api?server_id=" + std::string(kTestServerId)), Bounds{2000ms, 2000ms, 500ms});
  r.headers = {{"X-Auth", std::string(kTestAgentToken)}, {"X-Server-ID", std::string(kTestServerId)}};
  auto first = client.perform(r);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 401);
  const auto got = fake.requests().at(0);
  EXPECT_EQ(got.header("X-Auth"), std::string(kTestAgentToken));
  EXPECT_NE(got.target.find(kTestServerId), std::string::npos);
  auto second = client.perform(r);
  ASSERT_FALSE(second);
  r.url = "http://127.0.0.1:1/api?server_id=" + std::string(kTestServerId);
  auto third = client.perform(r);
  ASSERT_FALSE(third);
  // Clear text off loopback is refused before any connection; 0.0.0.0 is
  // local, so a regressed rule would still dial nothing off this machine.
  r.url = "http://0.0.0.0:1/api?server_id=" + std::string(kTestServerId);
  auto fourth = client.perform(r);
  ASSERT_FALSE(fourth);
  r.url = fake.url("/api");
  r.headers = {{"X-Auth", std::string(kTestAgentToken) + "\r\nInjected: 1"}};
  auto fifth = client.perform(r);
  ASSERT_FALSE(fifth);
  for (const auto* e : {&second, &third, &fourth, &fifth}) {
    const std::string text = e->error().full();
    EXPECT_EQ(text.find(kTestServerId), std::string::npos) << text;
    EXPECT_EQ(text.find(kTestAgentToken), std::string::npos) << text;
  }
  // 401, then the reset request and libcurl's one retry of it on a fresh
  // connection; the header with a line break was never sent.
  EXPECT_EQ(fake.request_count(), 3u);
  EXPECT_GT(test_support::SecretAudit::lines_seen(), 0u);
}

// Requests the layer refuses to send, and bodies whose producer fails, end
// the call with an error that says why; nothing half-sent is answered.
TEST(HttpClient, BadRequestsAndFailingProducers) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, "ok"));
  Client client = make_client(fake);
  struct Case {
    const char* label;
    std::function<void(Request&)> shape;
    const char* want_error;
  };
  const std::vector<Case> cases = {
      {"unsupported method", [](Request& r) { r.method = "PATCH"; }, "unsupported method PATCH"},
      {"GET with a body", [](Request& r) { r.body = "x"; }, "a GET request carries no body"},
      {"header name not a token", [](Request& r) { r.headers = {{"Bad Name", "v"}}; },
       "request header name is not a token"},
      {"producer fails",
       [](Request& r) {
         r.method = "POST";
         r.producer = [](std::span<char>) -> utils::Result<size_t> {
           return utils::fail("source file vanished");
         };
       },
       "source file vanished"},
      {"producer throws",
       [](Request& r) {
         r.method = "POST";
         r.producer = [](std::span<char>) -> utils::Result<size_t> { throw std::runtime_error("boom"); };
       },
       "request body producer threw: boom"},
      {"producer ends before its length",
       [](Request& r) {
         r.method = "POST";
         r.producer = producer_of("short", 2);
         r.producer_length = 10;
       },
       "request body ended after 5 of 10 bytes"},
  };
  for (const auto& c : cases) {
    Request r = get(fake.url("/x"));
    c.shape(r);
    auto resp = client.perform(r);
    ASSERT_FALSE(resp) << c.label;
    EXPECT_NE(resp.error().message().find(c.want_error), std::string::npos)
        << c.label << ": " << resp.error().message();
  }
  // The first three were refused before sending; a failed body is never answered.
  EXPECT_EQ(fake.request_count(), 0u);
  // The client is still fine afterwards.
  auto ok = client.perform(get(fake.url("/x")));
  ASSERT_TRUE(ok) << ok.error().full();
  EXPECT_EQ(ok->body, "ok");
}

// A HEAD answer announces a body it does not send: neither the cap nor
// the missing body fails it.
TEST(HttpClient, HeadAnswerAnnouncingMoreThanTheCap) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, std::string(5000, 'h')));
  Client client = make_client(fake);
  Request r = get(fake.url("/h"));
  r.method = "HEAD";
  r.max_answer_bytes = 100;
  auto resp = client.perform(r);
  ASSERT_TRUE(resp) << resp.error().full();
  EXPECT_EQ(resp->status, 200);
  EXPECT_EQ(find_header(resp->headers, "Content-Length"), "5000");
  EXPECT_TRUE(resp->body.empty());
}

// A trust store that is missing, not a file, or whose status the system
// refuses is an error at creation, before any call could go out unverified.
TEST(HttpClient, TrustStoreMustBeAReadableFile) {
  const std::string dir = ::testing::TempDir();
  const std::string file = dir + "/tw-http-ca.pem";
  { std::ofstream(file) << "not read at creation"; }
  struct Case {
    const char* label;
    std::string path;
    bool refuse_stat;
    bool ok;
  } cases[] = {
      {"a file", file, false, true},
      {"missing", dir + "/tw-http-no-such-ca.pem", false, false},
      {"a directory", dir, false, false},
      {"status refused", file, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    utils::sys::ScopedFaults faults([&](utils::sys::Call call) -> std::optional<utils::sys::Fault> {
      if (c.refuse_stat && call == utils::sys::Call::Stat) return utils::sys::Fault{EACCES};
      return std::nullopt;
    });
    ClientOptions o;
    o.ca_file = c.path;
    auto made = Client::create(o);
    ASSERT_EQ(made.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(made.error().message(), "TLS trust store " + c.path + " is not a file");
    }
  }
  std::remove(file.c_str());
}

TEST(HttpClient, ReachesAFakeOnIpv6Loopback) {
  FakeCloud fake(FakeCloudOptions{true, true});
  fake.play(FakeAction::reply(200, "six"));
  Client client = make_client(fake);
  auto resp = client.perform(get(fake.url("/v6")));
  ASSERT_TRUE(resp) << resp.error().full();
  EXPECT_EQ(resp->body, "six");
  EXPECT_EQ(fake.requests().at(0).target, "/v6");
}

TEST(SecretAudit, FindsEitherCredential) {
  const std::vector<std::string> lines = {
      "a clean line", "X-Auth: " + std::string(kTestAgentToken),
      "GET /api?server_id=" + std::string(kTestServerId), "another"};
  EXPECT_EQ(test_support::lines_with_secrets(lines),
            (std::vector<std::string>{lines[1], lines[2]}));
}

}  // namespace
}  // namespace tarnwick::http
