// Every way a server can fail, against the one HTTP layer: each call ends
// within its bound, leaves no thread behind, and its error names the fault.
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "http/http.hpp"
#include "support/task_count.hpp"
#include "support/fake_cloud.hpp"
#include "support/secret_audit.hpp"
#include "support/test_ca.hpp"

namespace tarnwick::http {
namespace {

using namespace std::chrono_literals;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeCloudOptions;
using Kind = FakeAction::Kind;

// The initializer is run for its side effect during static initialization; nothing reads the
// value, hence maybe_unused.
[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

using test_support::task_count;
using test_support::task_count_settled;

// A loopback TCP port that accepts connections (the kernel completes them)
// but never says anything: a TLS handshake to it never ends.
class SilentListener {
 public:
  // The zeroed address leaves the port at 0, which asks the kernel to pick a free one. After the
  // bind, getsockname overwrites the same struct with the real port, so it has to come before
  // port_ is read.
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), len), 0);
    // Nothing here calls accept: the listen queue alone lets a TCP connect succeed, which moves
    // the wait into the TLS handshake.
    EXPECT_EQ(::listen(fd_, 8), 0);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  // Closing the socket is also what makes the port refuse connections again, which refused_port
  // depends on.
  ~SilentListener() { ::close(fd_); }
  [[nodiscard]] uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

// A loopback port nobody listens on.
uint16_t refused_port() {
  SilentListener l;  // bound, then closed: the port is free and refuses
  // The return value is read while the listener is still open; its destructor runs afterwards.
  return l.port();
}

// One row of the fault table. The rows are filled by position, so the field order must match them.
// A row needs a script or a url: with neither, the test would ask a null fake for its address.
struct OutageCase {
  const char* label;
  bool tls = false;
  std::function<void(FakeCloud&)> script;  // null: no fake (the URL below is used)
  std::function<std::string(const FakeCloud*)> url;  // null: the fake's "/api"
  // In order: the connect, total and stall bounds; nullopt leaves the stall bound unset.
  Bounds bounds{2000ms, 400ms, std::nullopt};
  uint64_t cap = kDefaultMaxAnswerBytes;
  // Whom the client trusts: the fake's CA, the system's store, or a CA that
  // did not sign the server.
  enum class Trust { FakeCa, SystemStore, OtherCa } trust = Trust::FakeCa;
  // Zero selects the error branch of the check; with any other value want_error is not looked at.
  long want_status = 0;         // a status answer, or...
  const char* want_error = "";  // ...an error holding this text
};

// The size and interval decide which bound is met. 100 bytes in pieces of 5 every 100 ms make 20
// pieces and about 2 s, past a 400 ms total. 40 bytes in pieces of 10 every 30 ms make 4 pieces,
// each well inside a 300 ms stall bound.
FakeAction drip(size_t bytes, size_t piece, std::chrono::milliseconds every) {
  FakeAction a = FakeAction::reply(200, std::string(bytes, 'd'));
  a.drip_bytes = piece;
  a.drip_interval = every;
  return a;
}

// Each row gets its own fake, if it has a script, and its own client, makes one call, and is
// checked for time taken, then for status or error text, then for threads left over.
TEST(HttpOutage, EveryFaultEndsWithinItsBoundAndNamesItself) {
  // The url lambdas capture this and the refused port by reference, so both are declared ahead of
  // the table and outlive it.
  SilentListener silent;
  // Picked while the silent listener holds its port, so the two numbers differ.
  const uint16_t refused = refused_port();
  // The endless body appears twice to tell two limits apart: with a cap of 256 * 1024 = 262144
  // bytes the cap must end it before the 3000 ms total, and with a cap of 2^40 bytes the 400 ms
  // total must.
  std::vector<OutageCase> cases = {
      {"401", false, [](FakeCloud& f) { f.play(FakeAction::reply(401, "bad token")); }, nullptr,
       {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 401, ""},
      {"413", false, [](FakeCloud& f) { f.play(FakeAction::reply(413, "")); }, nullptr,
       {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 413, ""},
      {"429 with Retry-After", false,
       [](FakeCloud& f) { f.play(FakeAction::reply(429, "", {{"Retry-After", "30"}})); }, nullptr,
       {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 429, ""},
      {"503", false, [](FakeCloud& f) { f.play(FakeAction::reply(503, "down")); }, nullptr,
       {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 503, ""},
      {"delay before the answer", false,
       [](FakeCloud& f) {
         // The 5000 ms delay is longer than both the 400 ms total bound and the time limit checked
         // below, so waiting for the answer would fail the row twice.
         FakeAction a = FakeAction::reply(200, "late");
         a.delay = 5000ms;
         f.play(a);
       },
       nullptr, {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0,
       "total bound of 400 ms"},
      {"dripped body past the total bound", false,
       [](FakeCloud& f) { f.play(drip(100, 5, 100ms)); }, nullptr, {2000ms, 400ms, std::nullopt},
       kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0, "total bound of 400 ms"},
      {"dripped body within the stall bound", false,
       [](FakeCloud& f) { f.play(drip(40, 10, 30ms)); }, nullptr, {2000ms, 3000ms, 300ms},
       kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 200, ""},
      {"body that never ends, capped", false,
       [](FakeCloud& f) { f.play(FakeAction::fault(Kind::EndlessBody)); }, nullptr,
       {2000ms, 3000ms, std::nullopt}, 256 * 1024, OutageCase::Trust::FakeCa, 0, "over the cap of 262144 bytes"},
      {"body that never ends, uncapped", false,
       [](FakeCloud& f) { f.play(FakeAction::fault(Kind::EndlessBody)); }, nullptr,
       {2000ms, 400ms, std::nullopt}, uint64_t{1} << 40, OutageCase::Trust::FakeCa, 0, "total bound of 400 ms"},
      {"connection reset", false, [](FakeCloud& f) { f.play(FakeAction::fault(Kind::Reset)); },
       nullptr, {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0,
       "connection reset"},
      {"close without an answer", false,
       [](FakeCloud& f) { f.play(FakeAction::fault(Kind::Close)); }, nullptr,
       {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0,
       "closed without an answer"},
      {"stall after the headers", false,
       [](FakeCloud& f) {
         // The stall bound of 300 ms is a tenth of the total, so the expected text shows which of
         // the two ended the call.
         FakeAction a = FakeAction::fault(Kind::StallAfterHeaders);
         a.body = std::string(50, 's');
         f.play(a);
       },
       nullptr, {2000ms, 3000ms, 300ms}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0, "stalled"},
      {"answer over the cap", false,
       [](FakeCloud& f) { f.play(FakeAction::reply(200, std::string(5000, 'o'))); }, nullptr,
       {2000ms, 400ms, std::nullopt}, 4096, OutageCase::Trust::FakeCa, 0, "answer of 5000 bytes is over the cap"},
      {"refused port", false, nullptr,
       [&](const FakeCloud*) { return "http://127.0.0.1:" + std::to_string(refused) + "/api"; },
       {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0, "connection refused"},
      {"TLS handshake never answered", false, nullptr,
       [&](const FakeCloud*) { return "https://127.0.0.1:" + std::to_string(silent.port()) + "/api"; },
       {300ms, 3000ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0,
       "connect bound of 300 ms"},
      // Reading the system store takes a while on a slow build, and the
      // refusal comes at the handshake, long before this total bound.
      {"unknown CA (system store)", true, [](FakeCloud& f) { f.play(FakeAction::reply(200, "x")); },
       nullptr, {2000ms, 3000ms, std::nullopt}, kDefaultMaxAnswerBytes,
       OutageCase::Trust::SystemStore, 0, "TLS certificate"},
      {"unknown CA (another test CA)", true,
       [](FakeCloud& f) { f.play(FakeAction::reply(200, "x")); }, nullptr,
       {2000ms, 3000ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::OtherCa, 0,
       "TLS certificate"},
      {"reset over TLS", true, [](FakeCloud& f) { f.play(FakeAction::fault(Kind::Reset)); },
       nullptr, {2000ms, 400ms, std::nullopt}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0,
       "connection reset"},
      {"stall after the headers over TLS", true,
       [](FakeCloud& f) {
         // The same stall through the TLS path, where the stall bound has to hold as well.
         FakeAction a = FakeAction::fault(Kind::StallAfterHeaders);
         a.body = std::string(50, 's');
         f.play(a);
       },
       nullptr, {2000ms, 3000ms, 300ms}, kDefaultMaxAnswerBytes, OutageCase::Trust::FakeCa, 0, "stalled"},
  };

  // Made once for all rows and kept until the loop ends, since a client is given only the path of
  // its file.
  test_support::TestCa other_ca;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Counted before the fake and the client exist, so threads of either one that survive the
    // inner block show up as a difference.
    const size_t threads_before = task_count();
    {
      std::unique_ptr<FakeCloud> fake;
      if (c.script) {
        // The script is loaded before the client is even created, so the first request already
        // meets the fault.
        fake = std::make_unique<FakeCloud>(FakeCloudOptions{c.tls});
        c.script(*fake);
      }
      ClientOptions o;
      // The store stays unset for SystemStore and for clear text. The silent listener's row also
      // leaves it unset, as it has no fake, but its handshake never gets as far as a certificate.
      if (c.trust == OutageCase::Trust::OtherCa) {
        o.ca_file = other_ca.ca_file();
      } else if (c.trust == OutageCase::Trust::FakeCa && fake && c.tls) {
        o.ca_file = fake->ca_file();
      }
      auto client = Client::create(o);
      ASSERT_TRUE(client);
      Request r;
      r.url = c.url ? c.url(fake.get()) : fake->url("/api");
      r.bounds = c.bounds;
      r.max_answer_bytes = c.cap;
      const auto t0 = std::chrono::steady_clock::now();
      auto resp = client->perform(r);
      const auto took = std::chrono::steady_clock::now() - t0;
      // Generous: the bound plus scheduling slack, never a tight timing.
      const auto limit = std::max(c.bounds.total, c.bounds.connect) + 1500ms;
      // With bounds of 2000 ms connect and 400 ms total the limit is 2000 + 1500 = 3500 ms. The
      // error text, not this limit, shows that the 400 ms bound was the one that fired.
      EXPECT_LT(took, limit) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
      if (c.want_status != 0) {
        ASSERT_TRUE(resp) << resp.error().full();
        EXPECT_EQ(resp->status, c.want_status);
      } else {
        ASSERT_FALSE(resp) << "status " << resp->status;
        EXPECT_NE(resp.error().message().find(c.want_error), std::string::npos)
            << resp.error().message();
      }
      // Stops the server explicitly while the client still exists; the closing brace then destroys
      // the client first and the fake after it.
      if (fake) fake->stop();
    }
    // Runs after the inner block, when both objects are destroyed, and takes the earlier count as
    // the one to settle at.
    EXPECT_EQ(task_count_settled(threads_before), threads_before);
  }
}

}  // namespace
}  // namespace tarnwick::http
