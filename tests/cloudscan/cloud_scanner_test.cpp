/*
 * Checks the cloud lookup in three layers: reading the answer text, the client that sends hashes,
 * and the scanner that decides which files to ask about. The first tests feed JSON literals
 * straight to parse_answer, to_result and merge. The later ones build a ClientRig, queue replies
 * on its FakeCloud with play before the call, and then compare the returned result with the
 * requests the fake recorded. An answer names files by their position in the list of hashes sent,
 * so the order of hashes matters throughout. Time comes from a ManualClock, which lets back-off
 * windows pass by advancing it instead of sleeping.
 */
#include "cloudscan/cloud_scanner.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::cloudscan {
namespace {

using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeCloudOptions;
using test_support::LogLines;

std::string hex_of(int i) {
  std::string h = std::to_string(i);
  return std::string(64 - h.size(), 'a') + h;
}

// The hash at index i is hex_of(i), so the list has no duplicates and its order is known.
std::vector<std::string> hashes_of(size_t n) {
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) out.push_back(hex_of(static_cast<int>(i)));
  return out;
}

// ---- Answer reading -------------------------------------------------------

TEST(CloudAnswer, ReadsOrRejectsTheWholeAnswer) {
  // The fault text is compared only when it is not empty; an empty one means that rejection alone
  // is checked.
  struct Case {
    std::string text;
    bool ok;
    std::string fault;  // part of the error text when rejected
  };
  // Unknown members are accepted at either level, while a repeated known member rejects the whole
  // answer, even when both values are equal, as with the two "status" entries. Positions must be
  // non-negative integers, and a vulnerability ID may be an integer or a string but not a
  // fraction, a boolean or null.
  const Case cases[] = {
      {R"({"status":"ok"})", true, ""},
      {R"({"status":"ok","error":null,"result":{"white":[0]}})", true, ""},
      {R"({"result":{"white":[0],"extra":{"a":[1,{"b":2}]}},"other":5})", true, ""},
      {R"({"result":{"vulnerable":[0],"vulnerable_vulnerability_ids":[[1234,"CVE-1"]]}})", true,
       ""},
      {R"({"result":{"white":[0],"white":[1]}})", false, "white"},
      {R"({"status":"ok","status":"ok"})", false, "status"},
      {R"({"result":{"white":["0"]}})", false, ""},
      {R"({"result":{"white":[-1]}})", false, ""},
      {R"({"result":{"black":[0],"verdicts_black":[7]}})", false, ""},
      {R"({"result":[1]})", false, "struct CloudApiResponse"},
      {R"([1,2])", false, "struct CloudApiResponseWrapper"},
      {R"({"status":3})", false, ""},
      {R"({"error":5})", false, ""},
      {R"({"result":{"vulnerable":[0],"vulnerable_vulnerability_ids":[[3.5]]}})", false,
       "an integer or string vulnerability ID"},
      {R"({"result":{"vulnerable":[0],"vulnerable_vulnerability_ids":[[true]]}})", false,
       "an integer or string vulnerability ID"},
      {R"({"result":{"vulnerable":[0],"vulnerable_vulnerability_ids":[[null]]}})", false,
       "an integer or string vulnerability ID"},
      {R"({"status":"ok"} x)", false, ""},
  };
  for (const auto& c : cases) {
    auto r = parse_answer(c.text);
    EXPECT_EQ(r.has_value(), c.ok) << c.text;
    // The error is looked at only after a rejection, because a parsed result has none to read.
    if (!r && !c.fault.empty()) {
      EXPECT_NE(r.error().message().find(c.fault), std::string::npos)
          << c.text << " -> " << r.error().message();
    }
  }
  // An answer with an error member still parses, and its result part is kept beside the error.
  // Turning that error into a failed call is the job of check_hashes, which is tested further
  // down.
  auto quota = parse_answer(R"({"error":"quota","result":{"black":[0]}})");
  ASSERT_TRUE(quota);
  EXPECT_EQ(quota->error, "quota");
  EXPECT_EQ(quota->result.black, std::vector<uint64_t>{0});
}

TEST(CloudAnswer, PositionsBecomePerFileVerdicts) {
  const std::vector<std::string> paths = {"/s/a.php", "/s/b.php", "/s/c.php"};
  const std::vector<std::string> hashes = {hex_of(0), hex_of(1), hex_of(2)};
  // Uses EXPECT because gtest's ASSERT macros return from the function without a value, and this
  // lambda has to return a result.
  auto read = [&](std::string_view text) {
    auto w = parse_answer(text);
    EXPECT_TRUE(w) << text;
    return w->result.to_result(paths, hashes);
  };

  // Position 7 lies beyond the three paths: it is dropped and not counted either, so white_count
  // is 1.
  auto white = read(R"({"result":{"white":[0,7]}})");
  EXPECT_EQ(white.white_count, 1u);
  EXPECT_EQ(white.white, (PathSet{"/s/a.php"}));
  EXPECT_EQ(white.hashes.at("/s/a.php"), hex_of(0));
  EXPECT_TRUE(white.black.empty());

  // With no verdict name for a black position, the general name SMW-CLOUD-HASH is used.
  auto black = read(R"({"result":{"black":[2],"verdicts_black":[]}})");
  EXPECT_EQ(black.black.at("/s/c.php"), "SMW-CLOUD-HASH");
  EXPECT_EQ(black.hashes.at("/s/c.php"), hex_of(2));
  // Verdict names pair with positions by their place in the list: position 1 is first and gets
  // SIG-A, while position 2 is second, finds no name and gets the general one.
  auto named = read(R"({"result":{"black":[1,2],"verdicts_black":["SIG-A"],
                                 "injection":[0],"verdicts_injection":["INJ-X"]}})");
  EXPECT_EQ(named.black.at("/s/b.php"), "SIG-A");
  EXPECT_EQ(named.black.at("/s/c.php"), "SMW-CLOUD-HASH");
  EXPECT_EQ(named.injection.at("/s/a.php"), "INJ-X");
  EXPECT_EQ(named.black_count, 2u);
  EXPECT_EQ(named.injection_count, 1u);
  auto inj = read(R"({"result":{"injection":[1]}})");
  EXPECT_EQ(inj.injection.at("/s/b.php"), "SMW-INJ-CLOUD");

  // An extended white entry lands in both path sets but raises only its own counter, so
  // white.size() and white_count may differ.
  auto ext = read(R"({"result":{"white_extended":[1]}})");
  EXPECT_EQ(ext.white, (PathSet{"/s/b.php"}));
  EXPECT_EQ(ext.white_extended, (PathSet{"/s/b.php"}));
  EXPECT_EQ(ext.white_count, 0u);
  EXPECT_EQ(ext.white_extended_count, 1u);

  // A vulnerable position without an ID list produces no entry at all.
  EXPECT_TRUE(read(R"({"result":{"vulnerable":[0]}})").vulnerable.empty());
  // The ID lists run parallel to the positions. File 0 gets its integer 1234 as the string "1234"
  // next to "WP-77"; file 1 has an empty list and is left out.
  auto vuln = read(
      R"({"result":{"vulnerable":[0,1],"vulnerable_vulnerability_ids":[[1234,"WP-77"],[]]}})");
  EXPECT_EQ(vuln.vulnerable.size(), 1u);
  EXPECT_EQ(vuln.vulnerable.at("/s/a.php"), (std::vector<std::string>{"1234", "WP-77"}));
  // Unlike white and black entries, a vulnerable entry does not record the file's hash.
  EXPECT_FALSE(vuln.hashes.contains("/s/a.php"));

  // Fewer hashes than paths: the verdict stands, no hash is recorded.
  auto w = parse_answer(R"({"result":{"white":[2]}})");
  // Only the hash for position 0 is passed, so position 2 has a path but no matching hash.
  auto short_hashes = w->result.to_result(paths, std::span(hashes).first(1));
  EXPECT_EQ(short_hashes.white.size(), 1u);
  EXPECT_TRUE(short_hashes.hashes.empty());
}

TEST(CloudAnswer, MergeKeepsTheLaterEntryAndAddsCounters) {
  CloudScanResult a;
  a.black["/s/x.php"] = "OLD";
  a.white.insert("/s/w.php");
  a.white_count = 1;
  a.unanswered_batches = 2;
  CloudScanResult b;
  // The doubled and trailing slashes do not make this a different path, so the entry replaces
  // "OLD" instead of standing beside it.
  b.black["/s//x.php/"] = "NEW";
  // The same path in both results is one set member, yet the counters are summed without looking
  // at the sets: 1 + 3 = 4.
  b.white.insert("/s/w.php");
  b.white_count = 3;
  b.incomplete = true;
  // The incomplete flag set on one side survives the merge, and the two unanswered batches of the
  // receiving result are kept.
  a.merge(std::move(b));
  EXPECT_EQ(a.black.size(), 1u);
  EXPECT_EQ(a.black.begin()->second, "NEW");
  EXPECT_EQ(a.white.size(), 1u);
  EXPECT_EQ(a.white_count, 4u);
  EXPECT_EQ(a.unanswered_batches, 2u);
  EXPECT_TRUE(a.incomplete);
}

// Repeated slashes, a trailing slash and "." components are ignored, but a leading slash counts,
// so "/a/b" and "a/b" differ. The pair "/a/b/c" and "/a/bc" shows that component borders matter
// and not just the letters.
TEST(CloudAnswer, PathsCompareByComponents) {
  const std::pair<std::string, std::string> same[] = {
      {"/a/b", "/a//b"}, {"/a/b/", "/a/b"}, {"/a/./b", "/a/b"}, {"a/b", "a//b/"}};
  for (const auto& [x, y] : same) EXPECT_TRUE(same_lookup_path(x, y)) << x << " " << y;
  const std::pair<std::string, std::string> apart[] = {
      {"/a/b", "/a/bc"}, {"/a/b", "a/b"}, {"/a/b", "/a"}, {"/a/b/c", "/a/bc"}};
  for (const auto& [x, y] : apart) EXPECT_FALSE(same_lookup_path(x, y)) << x << " " << y;
}

TEST(CloudRequestText, CompactListAndEncodedIdentity) {
  // A repeated hash stays in the list twice. Answers refer to positions in this list, so dropping
  // one would shift the verdicts of the files after it.
  EXPECT_EQ(serialize_request(std::vector<std::string>{"ab", "ab"}), R"({"hashes":["ab","ab"]})");
  EXPECT_EQ(serialize_request(std::vector<std::string>{}), R"({"hashes":[]})");
  // Encoding works byte by byte: the two UTF-8 bytes of one accented letter become two escapes,
  // and a blank becomes %20, not a plus sign.
  const std::pair<std::string, std::string> cases[] = {
      {"srv-01_x.y~", "srv-01_x.y~"}, {"a&b", "a%26b"}, {"a#b", "a%23b"},
      {"a b=c", "a%20b%3Dc"},         {"\xc3\xa9", "%C3%A9"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(percent_encode_query_value(in), out);
}

// ---- Client over the fake ---------------------------------------------------

struct ClientRig {
  // Starts the fake first, because the client's URL and, with TLS, its CA file come from it. The
  // limits are 650 KiB for files in general and 100 MiB for ELF files, which the scanner tests
  // rely on.
  explicit ClientRig(bool tls = false, std::string token = "ID")
      : fake(FakeCloudOptions{tls, false}) {
    CloudScanClientSettings s;
    s.token = std::move(token);
    s.url = fake.url("/api/hashes/check");
    if (tls) s.ca_file = fake.ca_file();
    s.max_file_size = 650 * 1024;
    s.max_elf_size = 100 * 1024 * 1024;
    s.timeout_secs = 5;
    // The client gets a pointer to the rig's clock, so the clock has to outlive the scanner.
    s.clock = &clock;
    auto made = CloudScanner::create(std::move(s));
    EXPECT_TRUE(made) << made.error().message();
    scanner.emplace(std::move(*made));
  }
  CloudScanClient& client() { return scanner->client(); }
  // Members are destroyed in reverse order of declaration: the scanner goes first, while the clock
  // it points to and the fake still exist. Keep scanner last.
  utils::sys::ManualClock clock;
  FakeCloud fake;
  std::optional<CloudScanner> scanner;
};

TEST(CloudScanClientTest, SendsThePostOverTlsAndReadsTheAnswer) {
  // The second token holds a character with a meaning of its own in a query. Unencoded, "a&b"
  // would end the server_id value after "a".
  for (const std::string token : {"ID", "a&b"}) {
    ClientRig rig(true, token);
    rig.fake.play(FakeAction::reply(200, R"({"status":"ok","result":{"white":[1],"black":[0],
        "verdicts_black":["SMW-X"]}})"));
    const std::vector<std::string> hashes = {hex_of(1), hex_of(2)};
    auto answer = rig.client().check_hashes(hashes);
    ASSERT_TRUE(answer) << answer.error().display();
    EXPECT_EQ(answer->white, std::vector<uint64_t>{1});
    EXPECT_EQ(answer->verdicts_black, std::vector<std::string>{"SMW-X"});
    const auto reqs = rig.fake.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    const std::string id = token == "a&b" ? "a%26b" : token;
    EXPECT_EQ(reqs[0].target, "/api/hashes/check?server_id=" + id + "&indexed=1");
    EXPECT_EQ(reqs[0].body, R"({"hashes":[")" + hex_of(1) + R"(",")" + hex_of(2) + R"("]})");
    // Host first (libcurl), then the lookup's own header and the length.
    std::vector<std::string> names;
    for (const auto& [n, v] : reqs[0].headers) names.push_back(n);
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "Host");
    EXPECT_EQ(names[1], "Content-Type");
    EXPECT_EQ(reqs[0].header("Content-Type"), "application/json");
    EXPECT_EQ(reqs[0].header("Content-Length"), std::to_string(reqs[0].body.size()));
    // libcurl adds an Accept header by default and may add Expect for larger bodies, so their
    // absence has to be arranged by the client.
    EXPECT_FALSE(reqs[0].header("Accept"));
    EXPECT_FALSE(reqs[0].header("Expect"));
  }
}

TEST(CloudScanClientTest, FailedAnswersGiveTheirErrorAndOpenAWindow) {
  struct Case {
    FakeAction action;
    CloudScanError::Kind kind;
    std::string display;  // exact, or a prefix when `prefix`
    bool prefix;
  };
  const std::string big(10000, 'e');
  // An error member, an HTTP error status and unreadable JSON are all reported as Api errors. An
  // answer one byte over kLookupMaxAnswerBytes and a reset connection are Request errors, since no
  // whole answer was received.
  const Case cases[] = {
      {FakeAction::reply(200, R"({"error":"quota","result":{"white":[0]}})"),
       CloudScanError::Kind::Api, "API returned error: quota", false},
      {FakeAction::reply(503, "down for maintenance"), CloudScanError::Kind::Api,
       "API returned error: HTTP 503 Service Unavailable: down for maintenance", false},
      {FakeAction::reply(500, big), CloudScanError::Kind::Api,
       "API returned error: HTTP 500 Internal Server Error: " + big, false},
      {FakeAction::reply(200, R"({"result":{"white":[0],"white":[0]}})"),
       CloudScanError::Kind::Api, "API returned error: JSON parse error: ", true},
      {FakeAction::reply(200, R"({"result":{"black":"0"}})"), CloudScanError::Kind::Api,
       "API returned error: JSON parse error: ", true},
      {FakeAction::reply(200, std::string(kLookupMaxAnswerBytes + 1, ' ')),
       CloudScanError::Kind::Request, "HTTP request failed: ", true},
      {FakeAction::fault(FakeAction::Kind::Reset), CloudScanError::Kind::Request,
       "HTTP request failed: ", true},
  };
  for (const auto& c : cases) {
    // A new rig for each case makes every failure the first one for its client, which is why the
    // window is 120 seconds each time.
    ClientRig rig;
    LogLines log;
    rig.fake.play(c.action);
    auto r = rig.client().check_hashes(hashes_of(2));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, c.kind);
    const std::string shown = r.error().display();
    if (c.prefix) {
      // rfind with start 0 can match only at the beginning, so this is a prefix test. The output
      // is cut to 200 characters to keep a failure readable.
      EXPECT_EQ(shown.rfind(c.display, 0), 0u) << shown.substr(0, 200);
    } else {
      EXPECT_EQ(shown, c.display);
    }
    EXPECT_EQ(rig.client().retry_after(), 120u);
    // The window is open: the next call sends nothing.
    auto next = rig.client().check_hashes(hashes_of(2));
    ASSERT_FALSE(next);
    EXPECT_EQ(next.error().kind, CloudScanError::Kind::RateLimited);
    EXPECT_EQ(next.error().display(), "Rate limited, retry after 120 seconds");
    EXPECT_EQ(rig.fake.request_count(), 1u);
    // Applies to the 10000-byte body only: it must appear in the log at full length.
    if (c.display.find(big) != std::string::npos) {
      EXPECT_TRUE(log.has("CloudScan: API returned error status 500 Internal Server Error: " + big));
    }
    // The query never reaches a log line.
    EXPECT_FALSE(log.has("server_id"));
  }
}

TEST(CloudScanClientTest, ConsecutiveFailuresWidenTheWindowThenDisable) {
  ClientRig rig;
  LogLines log;
  rig.fake.play(FakeAction::reply(500, "no"));
  // Each failure doubles the window until the cap: 480 would become 960 but stays at 600. The
  // fifth failure in a row, k == 4, also disables the client.
  const uint64_t windows[] = {120, 240, 480, 600, 600};
  for (size_t k = 0; k < std::size(windows); ++k) {
    // The previous round advanced the clock by the whole window, so the client must be willing to
    // send again here.
    ASSERT_FALSE(rig.client().should_skip()) << k;
    ASSERT_FALSE(rig.client().check_hashes(hashes_of(1)));
    EXPECT_EQ(rig.client().retry_after(), windows[k]) << k;
    EXPECT_EQ(rig.client().disabled(), k == 4) << k;
    EXPECT_EQ(log.count("CloudScan: Disabling cloud scanning due to repeated errors"),
              k == 4 ? 1u : 0u);
    // Open one second before the window ends, shut at its end.
    rig.clock.advance_ns(static_cast<int64_t>(windows[k] - 1) * 1'000'000'000);
    EXPECT_TRUE(rig.client().should_skip()) << k;
    auto skipped = rig.client().check_hashes(hashes_of(1));
    ASSERT_FALSE(skipped);
    // A disabled client reports Disabled instead of RateLimited, although the same kind of window
    // is running.
    EXPECT_EQ(skipped.error().kind,
              k == 4 ? CloudScanError::Kind::Disabled : CloudScanError::Kind::RateLimited);
    if (k < 4) {
      EXPECT_EQ(skipped.error().seconds_left, 1u);
    }
    // Together with the advance of windows[k] - 1 above, this last second completes the window.
    rig.clock.advance_ns(1'000'000'000);
  }
  // Ten calls were made but only five reached the server; the skipped ones also did not widen the
  // window.
  EXPECT_EQ(rig.fake.request_count(), 5u);
  EXPECT_TRUE(log.has("CloudScan: Rate limiting, 1 seconds remaining"));

  // One success after the last window clears everything.
  rig.fake.play(FakeAction::reply(200, R"({"status":"ok"})"));
  // Being disabled is not final: once the window has passed, a request goes out, and its success
  // resets the failure state.
  ASSERT_TRUE(rig.client().check_hashes(hashes_of(1)));
  EXPECT_FALSE(rig.client().disabled());
  // The idle value is 60; the first failure of the loop above had raised it to 120.
  EXPECT_EQ(rig.client().retry_after(), 60u);
  EXPECT_TRUE(log.has("CloudScan: Re-enabling cloud scanning after successful request"));
  EXPECT_FALSE(rig.client().should_skip());
}

// A batched call splits its hashes into requests of at most kHashesPerRequest and stops at the
// first failure. The failed request and those not sent after it all count as unanswered.
TEST(CloudScanClientTest, BatchedRequestsCountWhatWentUnanswered) {
  struct Case {
    std::vector<FakeAction> actions;
    size_t hashes;
    size_t sent;
    uint64_t unanswered_batches;
    uint64_t unanswered_hashes;
    std::vector<size_t> answered;
  };
  const auto ok = FakeAction::reply(200, R"({"result":{"white":[0]}})");
  const auto bad = FakeAction::reply(500, "x");
  // 2500 hashes make requests of 1000, 1000 and 500. If the second fails, two were sent, and two
  // batches with 1000 + 500 = 1500 hashes stay unanswered. When more requests come than actions
  // were queued, the last action is repeated.
  const Case cases[] = {
      {{bad}, 2500, 1, 3, 2500, {}},
      {{ok}, 2500, 3, 0, 0, {0, 1, 2}},
      {{ok, bad}, 2500, 2, 2, 1500, {0}},
      {{ok}, 1000, 1, 0, 0, {0}},
      {{ok}, 0, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    ClientRig rig;
    rig.fake.play(c.actions);
    auto out = rig.client().check_hashes_batched(hashes_of(c.hashes));
    EXPECT_EQ(rig.fake.request_count(), c.sent) << c.hashes;
    EXPECT_EQ(out.unanswered_batches, c.unanswered_batches);
    EXPECT_EQ(out.unanswered_hashes, c.unanswered_hashes);
    std::vector<size_t> answered;
    // The first part of each pair is the request's index within the call, which ties the positions
    // in the answer back to the right slice of hashes.
    for (const auto& [r, a] : out.answers) answered.push_back(r);
    EXPECT_EQ(answered, c.answered);
    for (const auto& req : rig.fake.requests()) {
      // Each hash takes 67 bytes: 64 characters, two quotes and a comma. The wrapper has 13 bytes,
      // and the last hash has no comma, which leaves 12.
      EXPECT_LE(req.body.size(), 12 + 67 * kHashesPerRequest);
    }
  }
}

TEST(CloudScanClientTest, OnlyHttpsOrLoopbackHttpIsAccepted) {
  FakeCloud fake;
  const std::string port = std::to_string(fake.port());
  const std::pair<std::string, bool> cases[] = {
      {"http://127.0.0.1:" + port + "/api/hashes/check", true},
      {"http://[::1]:" + port + "/api/hashes/check", true},
      {"https://cas.example.invalid/api/hashes/check", true},
      {"http://0.0.0.0:" + port + "/api/hashes/check", false},
      {"http://cas.example.invalid/api/hashes/check", false},
      {"ftp://127.0.0.1:" + port + "/x", false},
      {"", false},
  };
  for (const auto& [url, ok] : cases) {
    CloudScanClientSettings s;
    s.token = "ID";
    s.url = url;
    auto made = CloudScanner::create(s);
    EXPECT_EQ(made.has_value(), ok) << url;
    if (!made) {
      EXPECT_EQ(made.error().message().find("server_id"), std::string::npos);
    }
  }
  // The accepted URLs with this port point at the fake, so a zero count proves that create does
  // not connect.
  EXPECT_EQ(fake.request_count(), 0u);
}

// ---- Driver -------------------------------------------------------------------

// Files described in memory; counts how each was read.
class TableSource final : public LookupSource {
 public:
  // When known is set, known_hash returns it and the file needs no reading. fail_read makes both
  // the peek and the hash fail.
  struct File {
    std::string content;
    std::optional<LookupHash> known;
    bool fail_read = false;
  };
  std::vector<File> files;
  // Both counters are indexed like files and go up before a failure is returned, so attempts that
  // fail are counted too.
  std::vector<int> peeks, hashes;
  std::vector<bool> remembered;

  // Call this after filling files and before handing the source to the scanner: the methods index
  // these vectors without a bounds check.
  void resize() {
    peeks.assign(files.size(), 0);
    hashes.assign(files.size(), 0);
    remembered.assign(files.size(), false);
  }
  std::optional<LookupHash> known_hash(size_t i) override { return files[i].known; }
  utils::Result<bool> starts_with_elf_magic(size_t i) override {
    ++peeks[i];
    if (files[i].fail_read) return utils::fail("Permission denied (os error 13)");
    // The literal is split because "E" is a hex digit, and "\x7fELF" in one piece would read it as
    // part of the escape.
    return files[i].content.rfind("\x7f" "ELF", 0) == 0;
  }
  // The hash is made from the index, not from the content, so expected request bodies can be
  // written down directly. The length reported is the smaller of the limit and the content size.
  utils::Result<LookupHash> hash(size_t i, uint64_t limit, bool remember) override {
    ++hashes[i];
    if (files[i].fail_read) return utils::fail("Permission denied (os error 13)");
    remembered[i] = remember;
    const auto n = std::min<uint64_t>(limit, files[i].content.size());
    return LookupHash{hex_of(static_cast<int>(i)), n,
                      files[i].content.rfind("\x7f" "ELF", 0) == 0};
  }
};

TEST(CloudScannerTest, ChoosesFilesBySizeAndKindBeforeAsking) {
  ClientRig rig;
  rig.fake.play(FakeAction::reply(200, R"({"result":{"white":[0,1,2]}})"));
  LogLines log;
  const uint64_t max = 650 * 1024;
  // Four bytes of magic plus filler make exactly 1 MiB, which is above the general limit and below
  // the ELF limit.
  const std::string elf = std::string("\x7f" "ELF") + std::string(1024 * 1024 - 4, 'x');
  TableSource src;
  src.files = {
      {std::string(max, 'a'), {}, false},          // 0: exactly the limit: asked
      {std::string(max + 1, 'a'), {}, false},      // 1: one more, not ELF: peeked only
      {elf, {}, false},                            // 2: ELF of 1 MiB: asked
      {std::string(1024 * 1024, 'p'), {}, false},  // 3: PHP of 1 MiB: peeked only
      {"known", LookupHash{hex_of(4), 5, false}, false},  // 4: remembered hash, not read
      {"x", {}, true},                                    // 5: unreadable: dropped
      {std::string(10, 'z'), {}, false},                  // 6: small, asked
  };
  src.resize();
  std::vector<LookupFile> files;
  for (size_t i = 0; i < src.files.size(); ++i) {
    files.push_back({"/s/f" + std::to_string(i), src.files[i].content.size()});
  }
  files.push_back({"/s/huge", 200ull * 1024 * 1024});  // over both limits: never read
  // resize has already run, so the entries for this last file are added by hand. Its content is
  // empty; only the size in the LookupFile makes it huge.
  src.files.push_back({"", {}, false});
  src.peeks.push_back(0);
  src.hashes.push_back(0);
  src.remembered.push_back(false);

  auto result = rig.scanner->process_files(files, src, true);
  // Only files between the two limits are peeked at, since only there does the kind of file
  // decide: 1, 2 and 3.
  EXPECT_EQ(src.peeks, (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0}));
  // File 4 has a known hash and is not hashed. File 5 counts one attempt, although that read
  // failed.
  EXPECT_EQ(src.hashes, (std::vector<int>{1, 0, 1, 0, 0, 1, 1, 0}));
  EXPECT_TRUE(src.remembered[0]);
  EXPECT_EQ(result.files_asked, 4u);
  const auto reqs = rig.fake.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].body, R"({"hashes":[")" + hex_of(0) + R"(",")" + hex_of(2) + R"(",")" +
                              hex_of(4) + R"(",")" + hex_of(6) + R"("]})");
  // Positions count the files asked, not the files given: the request held f0, f2, f4 and f6, so
  // 0, 1 and 2 mean f0, f2 and f4.
  EXPECT_EQ(result.white, (PathSet{"/s/f0", "/s/f2", "/s/f4"}));
  // The three are f1, f3 and the huge file; the unreadable f5 has a log line of its own.
  EXPECT_TRUE(log.has("CloudScan: Skipped 3 files exceeding size limits"));
  EXPECT_TRUE(log.has("CloudScan: Failed to read file \"/s/f5\": Permission denied"));
  EXPECT_TRUE(log.has("CloudScan: Processing 4 files in batches of 5000"));
  EXPECT_TRUE(log.has("CloudScan: Completed - 3 whitelisted, 0 detected"));
}

TEST(CloudScannerTest, GroupsStopOnceTheClientIsDisabled) {
  ClientRig rig;
  rig.fake.play(FakeAction::reply(503, "busy"));
  // Four failures already: the next one disables the client.
  for (int i = 0; i < 4; ++i) {
    rig.client().set_error();
  }
  // The window after four failures is 600 seconds, so 601 lets the next request through.
  rig.clock.advance_ns(601'000'000'000);
  TableSource src;
  // Groups of 5000 files give 5000, 5000 and 2000, which at 1000 hashes per request makes 5 + 5 +
  // 2 = 12 requests.
  const size_t n = 12000;
  src.files.assign(n, TableSource::File{"x", {}, false});
  src.resize();
  std::vector<LookupFile> files;
  for (size_t i = 0; i < n; ++i) files.push_back({"/s/" + std::to_string(i), 1});
  LogLines log;
  auto result = rig.scanner->process_files(files, src, false);
  EXPECT_TRUE(rig.client().disabled());
  EXPECT_TRUE(result.incomplete);
  // The first request fails and disables the client; the other eleven are counted but not sent.
  EXPECT_EQ(rig.fake.request_count(), 1u);
  // First group: 5 requests unanswered; the two later groups: 5 and 2.
  EXPECT_EQ(result.unanswered_batches, 12u);
  EXPECT_EQ(result.unanswered_hashes, n);
  EXPECT_EQ(result.files_asked, n);
  EXPECT_TRUE(log.has("CloudScan: Client disabled, stopping batch processing"));
}

TEST(CloudScannerTest, BlackAnswersCarryTheHashedLengthAndAnEmptyListAsksNothing) {
  ClientRig rig;
  rig.fake.play(FakeAction::reply(200, R"({"result":{"black":[1],"injection":[0]}})"));
  TableSource src;
  src.files = {{"abc", {}, false}, {"defgh", {}, false}};
  src.resize();
  const std::vector<LookupFile> files = {{"/s/a", 3}, {"/s/b", 5}};
  auto result = rig.scanner->process_files(files, src, false);
  // The length comes from the LookupHash the source returned, 5 bytes for "defgh", and is kept for
  // injection entries as well.
  EXPECT_EQ(result.get_hashed_len("/s/b"), 5u);
  EXPECT_EQ(result.get_hashed_len("/s/a"), 3u);
  EXPECT_EQ(result.black.at("/s/b"), "SMW-CLOUD-HASH");

  LogLines log;
  // The source still holds two files, but the empty file list decides, and the request count stays
  // at 1.
  auto none = rig.scanner->process_files({}, src, false);
  EXPECT_TRUE(log.has("CloudScan: No files to check"));
  EXPECT_EQ(none.files_asked, 0u);
  EXPECT_EQ(none.unanswered_batches, 0u);
  EXPECT_EQ(rig.fake.request_count(), 1u);
}

}  // namespace
}  // namespace tarnwick::cloudscan
