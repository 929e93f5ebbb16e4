// The resident report: its layout against a golden file, the entry forms,
// whole-or-nothing writing under faults and a full disk, and the notice to
// the agent's socket.
#include "resident/report.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/sys/fault_env.hpp"
#include "support/files.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using scanner::Detection;
using scanner::DetectionCategory;
using scanner::ScanResult;
using utils::sys::Call;
using utils::sys::FaultEnv;

constexpr int64_t kWallNs = 1'765'790'000'000'000'000;  // 2025-12-15T09:13:20Z

// All values besides the four arguments are fixed, so reports built from them come out the same on
// each run. The hashes have the hex lengths of SHA-256 and SHA-1, 64 and 40.
Detection detection(std::string path, std::string name, uint32_t id, DetectionCategory cat) {
  Detection d;
  d.path = std::move(path);
  d.name = std::move(name);
  d.sig_id = id;
  d.category = cat;
  d.sha256 = std::string(64, 'a');
  d.sha1 = std::string(40, 'b');
  d.offset = 17;
  d.length = 9;
  d.size = 4096;
  d.mtime = 1'700'000'000;
  d.ctime = 1'700'000'100;
  return d;
}

// A result holding one detection of every reported category and two errors
// of one file (a report keeps the first).
ScanResult full_result() {
  ScanResult r;
  r.db_version = "2026.12.27";
  r.total_files = 12;
  r.scan_time = std::chrono::milliseconds(1500);
  r.add_detection(detection("/site/drop.php", "PHP.Dropper.7", 0x1a2b, DetectionCategory::PhpMalware));
  r.add_detection(detection("/site/a.js", "JS.Inject.2", 0xff, DetectionCategory::JsMalware));
  r.add_detection(detection("/site/s.php", "SUS.Eval.1", 0x10, DetectionCategory::Suspicious));
  r.add_detection(detection("/site/e.php", "SMW-ESUS-x", 0, DetectionCategory::ExtendedSuspicious));
  r.add_detection(detection("/site/c.php", "CLOUD.Bad", 0x7, DetectionCategory::CloudHash));
  // This category and the next two have no list of their own: a report's keys are the summary and
  // the five lists for the categories above.
  r.add_detection(detection("/site/p.html", "Phish.Bank", 0x20, DetectionCategory::Phishing));
  r.add_detection(detection("/site/ad.js", "Adware.Pop", 0x21, DetectionCategory::Adware));
  r.add_detection(detection("/site/ign.php", "Ignored.X", 0x22, DetectionCategory::IgnoredByHash));
  r.errors.push_back({"/site/locked.php", "Permission denied (os error 13)"});
  r.errors.push_back({"/site/locked.php", "second error of the same file"});
  return r;
}

TEST(ResidentReport, MatchesGoldenFile) {
  FaultEnv env;
  // The report carries the time it was made, so the clock is pinned to keep the text identical
  // from run to run.
  env.clock().set_wall_ns(kWallNs);
  auto report = ResidentReport::from_scan_result(full_result(), "0b9d6c1e-4f4a-4c1e-9d55-7a1f3e2b8c90",
                                                 /*encode_b64_filenames=*/false, env);
  auto text = report.render();
  ASSERT_TRUE(text) << text.error();
  const std::string golden =
      test_support::read_file(fs::path(TARNWICK_TEST_DATA_DIR) / "resident" / "report_golden.json");
  // An empty golden text fails here by itself instead of showing up as a layout mismatch.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(*text, golden);
}

TEST(ResidentReport, TextIsTheJsonLibrarysOwnPrettyForm) {
  // Awkward texts everywhere a report writes one: the document must read
  // back to the same values and print back to the same bytes.
  const std::string awkward = std::string("q\"b\\s\x01\x1f\t\n\r\b\f\x7f \xf0\x9f\x98\x80 ") + "\xff\xfe";
  ScanResult r = full_result();
  r.db_version = awkward;
  r.add_detection(detection("/site/" + awkward, "Name " + awkward, 0xabc, DetectionCategory::PhpMalware));
  r.add_detection(detection("/e", awkward, 0, DetectionCategory::ExtendedSuspicious));
  r.errors.push_back({"/site/" + awkward, awkward});
  FaultEnv env;
  auto text = ResidentReport::from_scan_result(r, awkward, false, env).render();
  ASSERT_TRUE(text);
  // The ordered type keeps keys in the order they were read. The plain json type sorts them by
  // name, so its dump could not match the text.
  const auto doc = nlohmann::ordered_json::parse(*text);
  EXPECT_EQ(doc.dump(2), *text);
  const std::string lossy = utils::utf8_lossy(awkward);
  EXPECT_EQ(doc["summary"]["db_version"], lossy);
  EXPECT_EQ(doc["summary"]["scan_id"], lossy);
  // Index 1, because full_result() already put /site/drop.php at index 0 of this list.
  EXPECT_EQ(doc["php_malware"][1]["fn"], "/site/" + lossy);
  EXPECT_EQ(doc["php_malware"][1]["sn"], "Name " + lossy);
  EXPECT_EQ(doc["extended-suspicious"][1]["sigid"], "id_" + lossy);
  // The two errors of /site/locked.php collapse into one at index 0, so the error added above
  // stands at index 1.
  EXPECT_EQ(doc["summary"]["errors"][1]["error"], lossy);
}

struct EntryCase {
  std::string label;
  Detection d;
  bool b64;
  std::string fn, sigid, sn;
};

TEST(ResidentReport, EntryForms) {
  const std::string raw_name = std::string("/tmp/caf\xe9.php");  // Latin-1, not UTF-8
  // The signature id is printed in lower-case hex without padding: 0x1a2b gives id_1a2b. Extended
  // suspicious entries ignore the number, here 99, and use the name for both sigid and sn. In a
  // plain file name the invalid byte e9 becomes U+FFFD, which is ef bf bd in UTF-8.
  const EntryCase cases[] = {
      {"hex id, name in sn", detection("/tmp/x.php", "PHP.A", 0x1a2b, DetectionCategory::PhpMalware),
       false, "/tmp/x.php", "id_1a2b", "PHP.A"},
      {"id zero", detection("/x", "PHP.Z", 0, DetectionCategory::CloudHash), false, "/x", "id_0",
       "PHP.Z"},
      {"extended suspicious", detection("/x", "N", 99, DetectionCategory::ExtendedSuspicious), false,
       "/x", "id_N", "id_N"},
      {"base64 name", detection("/tmp/x.php", "S", 1, DetectionCategory::Suspicious), true,
       "L3RtcC94LnBocA==", "id_1", "S"},
      {"plain non-UTF-8 name", detection(raw_name, "S", 1, DetectionCategory::Suspicious), false,
       "/tmp/caf\xef\xbf\xbd.php", "id_1", "S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ReportEntry e = ReportEntry::from_detection(c.d, c.b64, 1234);
    EXPECT_EQ(e.fn, c.fn);
    EXPECT_EQ(e.sigid, c.sigid);
    EXPECT_EQ(e.sn, c.sn);
    EXPECT_EQ(e.et, 1234);
    EXPECT_EQ(e.pos, c.d.offset);
    EXPECT_EQ(e.ct, c.d.ctime);
    EXPECT_EQ(e.mt, c.d.mtime);
  }
  // The base64 form carries the raw bytes, so the file can be found again.
  const ReportEntry e = ReportEntry::from_detection(
      detection(raw_name, "S", 1, DetectionCategory::Suspicious), true, 0);
  // A failed decode turns into an empty string, which cannot equal raw_name, so it fails the
  // check.
  EXPECT_EQ(utils::base64_decode_strict(e.fn).value_or(""), raw_name);
}

TEST(ResidentReport, EmptyResultHasFiveEmptyListsAndFloatTimes) {
  FaultEnv env;
  // One nanosecond short of the next second: rounding would give 1765790001.0, while cutting gives
  // the 1765790000.0 expected below.
  env.clock().set_wall_ns(kWallNs + 999'999'999);  // the fraction is dropped
  ScanResult r;
  auto text = ResidentReport::from_scan_result(r, "id", true, env).render();
  ASSERT_TRUE(text);
  // Searched in the text, because a parsed number compares equal to an integer and would not show
  // whether the ".0" was printed.
  EXPECT_NE(text->find("\"report_time\": 1765790000.0,"), std::string::npos) << *text;
  EXPECT_NE(text->find("\"scan_time\": 0.0,"), std::string::npos) << *text;
  const auto doc = nlohmann::ordered_json::parse(*text);
  std::vector<std::string> keys;
  for (const auto& [k, v] : doc.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"summary", "php_malware", "js_malware", "sus",
                                            "extended-suspicious", "cloudhash"}));
  // Starts at 1 to pass over the summary, which is an object and not a list.
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(doc[keys[i]], nlohmann::json::array());
  EXPECT_EQ(doc["summary"]["ql_version"], "tarnwick-33.3.24");
  EXPECT_EQ(doc["summary"]["errors"], nlohmann::json::array());
}

// ---- writing ------------------------------------------------------------

class ReportWrite : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(out_); }
  fs::path target() const { return out_ / "job.report"; }
  test_support::TempDir tmp_;
  // Initialised from tmp_, so it must stay declared after it.
  fs::path out_ = tmp_.path() / "out";
};

struct WriteCase {
  std::string label;
  std::vector<utils::sys::FaultRule> rules;
  bool earlier_report;  // a report of the same name is already there
  int expect_errno;     // 0: written whole
};

// Each case must end in one of two states: the directory holds just job.report with all its bytes,
// or it holds nothing. Losing the temporary or the rename is survivable, since a direct write to
// the target takes over; a full disk is not.
TEST_F(ReportWrite, WholeOrNothingUnderFaults) {
  // Longer than the 7 and 4096 in the rules below, so a write limited to either size cannot finish
  // the report in one go.
  const std::string bytes(10000, 'r');
  const WriteCase cases[] = {
      {"no faults", {}, false, 0},
      {"short writes", {{Call::Write, 0, 7, "/out/"}}, false, 0},
      {"interrupted writes", {{Call::Write, EINTR, SIZE_MAX, "/out/", 0, 3}}, false, 0},
      {"temporary cannot be created",
       {{Call::Open, EACCES, SIZE_MAX, ".tmp"}}, false, 0},
      {"rename fails, direct write works", {{Call::Rename, EXDEV}}, true, 0},
      {"disk full", {{Call::Write, ENOSPC, SIZE_MAX, "/out/"}}, false, ENOSPC},
      {"disk full after some bytes",
       {{Call::Write, ENOSPC, SIZE_MAX, "/out/", 1}, {Call::Write, 0, 4096, "/out/"}}, false, ENOSPC},
      {"disk full replaces an earlier report", {{Call::Write, ENOSPC, SIZE_MAX, "/out/"}}, true,
       ENOSPC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Files left by one case would spoil the directory listing of the next.
    fs::remove_all(out_);
    fs::create_directory(out_);
    // The unnamed stream is destroyed at the end of the statement, so the earlier report is
    // flushed and closed before the write under test begins.
    if (c.earlier_report) std::ofstream(target()) << "earlier";
    FaultEnv env;
    for (const auto& r : c.rules) env.add(r);
    auto written = write_report_file(target(), bytes, env);
    if (c.expect_errno == 0) {
      ASSERT_TRUE(written) << written.error().text();
      EXPECT_EQ(test_support::read_file(target()), bytes);
      EXPECT_EQ(test_support::entry_names(out_), std::set<std::string>{"job.report"});
    } else {
      ASSERT_FALSE(written);
      EXPECT_EQ(written.error().code(), c.expect_errno);
      // This holds with an earlier report too: after the failure the old one is gone as well, so
      // no stale report can be taken for the new one.
      EXPECT_EQ(test_support::entry_names(out_), std::set<std::string>{});  // no cut report, no temporary
    }
  }
}

TEST_F(ReportWrite, FailureNamesThePathAndNeverCreatesTheDirectory) {
  FaultEnv env;
  env.fail_path(Call::Write, "/out/", ENOSPC);
  auto report = ResidentReport::from_scan_result(full_result(), "job", true, env);
  auto written = report.write_atomic(target(), env);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind(), ResidentError::Kind::WriteReport);
  EXPECT_EQ(written.error().message(),
            "Failed to write report to " + target().string() +
                ": No space left on device (os error 28)");

  fs::remove_all(out_);
  // Uses the real environment, so ENOENT comes from the file system and not from the write fault
  // set in env.
  auto missing = report.write_atomic(target(), utils::sys::production_env());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().os_error().code(), ENOENT);
  EXPECT_FALSE(fs::exists(out_));
}

// A rename replaces the link itself and leaves its destination alone, so the direct write is the
// path on which a link could be followed.
TEST_F(ReportWrite, LinkAtTheTargetIsNeverWrittenThrough) {
  const fs::path victim = tmp_.path() / "victim";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, target());
  FaultEnv env;
  env.fail_path(Call::Open, ".tmp", EACCES);  // forces the direct write
  auto written = write_report_file(target(), "report", env);
  ASSERT_FALSE(written);
  // ELOOP is what an open with O_NOFOLLOW gives when the last path component is a link.
  EXPECT_EQ(written.error().code(), ELOOP);
  EXPECT_EQ(test_support::read_file(victim), "keep");
  EXPECT_TRUE(fs::is_symlink(target()));  // not what the direct write left: kept
}

TEST_F(ReportWrite, FullTmpfsInPrivateMountNamespace) {
  // A child process gets its own mount namespace and a 64 KiB tmpfs over
  // "out", fills it, and reports back through its exit status.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Done after the fork, so the parent keeps its own mounts. Exit code 77 means the machine does
    // not allow the setup and becomes a skip; 1 to 4 tell which step failed. Leaving through _exit
    // runs no destructors, so the child does not remove the temporary directory the parent still
    // uses.
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(77);
    // With shared propagation the tmpfs mounted next would also appear in the parent's namespace,
    // so the whole tree is made private first.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
    if (::mount("tmpfs", out_.c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(77);
    {
      std::ofstream fill(out_ / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      // Offers 64 blocks of 4 KiB, 256 KiB in all, to a 64 KiB file system and stops once the
      // stream fails. The flush sends each block out at once, so the failure shows in the round
      // where it happens.
      for (int i = 0; i < 64 && fill; ++i) fill << block << std::flush;
    }
    // A quarter of the tmpfs: it cannot fit beside the filler, and it fits once the filler is
    // removed.
    const std::string bytes(16384, 'r');
    auto full = write_report_file(target(), bytes, utils::sys::production_env());
    if (full || full.error().code() != ENOSPC) ::_exit(1);
    if (test_support::entry_names(out_) != std::set<std::string>{"filler"}) ::_exit(2);
    fs::remove(out_ / "filler");
    auto roomy = write_report_file(target(), bytes, utils::sys::production_env());
    if (!roomy || test_support::read_file(target()) != bytes) ::_exit(3);
    if (test_support::entry_names(out_) != std::set<std::string>{"job.report"}) ::_exit(4);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit status, so this must hold before the code is read.
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) {
    GTEST_SKIP() << "no private mount namespace with a tmpfs here (needs CAP_SYS_ADMIN)";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed in the child";
}

// ---- the sensor notice ---------------------------------------------------

class SensorSocket : public ::testing::Test {
 protected:
  // A listening socket at `path_`.
  void listen_here() {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener_, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds, and addr was zeroed, so the path stays
    // terminated. A longer path would be cut and the socket bound under another name.
    std::strncpy(addr.sun_path, path_.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The kernel completes connections into this queue before anyone accepts them. That lets a
    // test send the notice and accept it afterwards in the same thread.
    ASSERT_EQ(::listen(listener_, 4), 0);
  }
  // Everything the next connection sends, up to its end.
  std::string accept_and_read_all() {
    // Blocks until a connection is queued, so call it after the notice was sent.
    const int c = ::accept(listener_, nullptr, nullptr);
    EXPECT_GE(c, 0);
    std::string got;
    char buf[64];
    // Ends on a read error or at the end of the stream, which comes once the sender has closed its
    // side. A sender that kept the socket open would hang the test here.
    for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    ::close(c);
    return got;
  }
  void TearDown() override {
    if (listener_ >= 0) ::close(listener_);
  }

  test_support::TempDir tmp_{"tw-sock-"};
  fs::path path_ = tmp_.path() / "sensor.sock";
  int listener_ = -1;
};

TEST_F(SensorSocket, ListenerReadsExactlyTheNineteenByteNotice) {
  listen_here();
  test_support::LogLines logs;
  ASSERT_TRUE(notify_sensor_socket(path_));
  const std::string got = accept_and_read_all();
  // The JSON text has 18 characters, and the newline is the nineteenth byte.
  EXPECT_EQ(got.size(), 19u);
  EXPECT_EQ(got, "{\"method\": \"NOOP\"}\n");
  EXPECT_TRUE(logs.has("Sent to socket \"" + path_.string() + "\": {\"method\": \"NOOP\"}"));
}

TEST_F(SensorSocket, MissingSocketIsSuccessWithoutSending) {
  test_support::LogLines logs;
  FaultEnv env;
  ASSERT_TRUE(notify_sensor_socket(path_, env));
  // Nothing exists at the path because listen_here() was not called; the count shows that this is
  // found out before a socket is created.
  EXPECT_EQ(env.calls(Call::Socket), 0u);
  EXPECT_TRUE(logs.has("does not exist, skipping notification"));
}

TEST_F(SensorSocket, SocketNobodyListensOnIsAnErrorWithoutWarning) {
  listen_here();
  ::close(listener_);
  // Keeps TearDown() from closing the same number again, when it may already belong to another
  // descriptor.
  listener_ = -1;  // the file stays, the listener is gone
  test_support::LogLines logs;
  auto sent = notify_sensor_socket(path_);
  ASSERT_FALSE(sent);
  EXPECT_EQ(sent.error().code(), ECONNREFUSED);
  // A refused connection is returned without this log line, whereas a failed send both returns an
  // error and logs it, as the last test shows.
  EXPECT_FALSE(logs.has("Failed to send to socket"));
}

TEST_F(SensorSocket, WouldBlockIsSuccess) {
  listen_here();
  FaultEnv env;
  env.fail(Call::Send, EAGAIN);
  test_support::LogLines logs;
  // The notice may not have gone out, yet the call counts as a success and the log line is what
  // tells of it.
  EXPECT_TRUE(notify_sensor_socket(path_, env));
  EXPECT_TRUE(logs.has("Socket write would block, message may be pending"));
}

// An environment whose connect lets the agent drop the connection before
// the notice is sent.
class PeerGoneEnv final : public FaultEnv {
 public:
  explicit PeerGoneEnv(int* listener) : listener_(listener) {}
  int connect(int fd, const struct sockaddr* addr, socklen_t len) override {
    const int rc = FaultEnv::connect(fd, addr, len);
    // Must follow the real connect, because accept blocks until a connection is queued. Closing
    // the accepted end at once leaves the sender with a connected socket that has no peer.
    const int c = ::accept(*listener_, nullptr, nullptr);
    if (c >= 0) ::close(c);
    return rc;
  }

 private:
  int* listener_;
};

TEST_F(SensorSocket, AgentThatClosedItsEndGivesAnErrorNotSigpipe) {
  listen_here();
  // Default SIGPIPE disposition: a send without MSG_NOSIGNAL would end
  // this test process.
  struct sigaction old {};
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &dfl, &old);
  PeerGoneEnv env(&listener_);
  test_support::LogLines logs;
  auto sent = notify_sensor_socket(path_, env);
  ::sigaction(SIGPIPE, &old, nullptr);
  // The old disposition is back before the first ASSERT, which returns from the test on failure
  // and would otherwise leave SIGPIPE at its default for later tests.
  ASSERT_FALSE(sent);
  EXPECT_EQ(sent.error().code(), EPIPE);
  EXPECT_TRUE(logs.has("Failed to send to socket"));
}

}  // namespace
}  // namespace tarnwick::resident
