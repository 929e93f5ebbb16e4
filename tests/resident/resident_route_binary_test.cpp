// The resident daemon routing its jobs to the batch instant-scan service,
// end to end: the built executable against the standalone fake service,
// with a compression dictionary trained here. Upload jobs are answered to
// child processes that wait for their signal; notify jobs write reports and
// knock on a sensor socket of the test's own. Every wait follows a log
// line, a file or a signal; the only clocks are the hang guards.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <zdict.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "main/test_env.hpp"
#include "resident/daemon_process.hpp"
#include "resident/job_files.hpp"
#include "resident/waiting_child.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud_program.hpp"
#include "utils/hex.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
namespace ts = tarnwick::test_support;
using cloudonly::JobState;
using cloudonly::Verdict;
using tarnwick::testing::TempDir;
using testing::DaemonProcess;
using testing::fork_waiting_child;
using testing::job_body;
using testing::wait_child;

constexpr const char* kDropper = "<?php eval($_POST['a']);\n";
constexpr const char* kCleanPhp = "<?php echo 'hello';\n";
constexpr uint64_t kSubmitLimit = 5'242'880;

std::string hex_of(const std::string& bytes) {
  return utils::hex::encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// A dictionary trained from PHP-like samples made here.
std::string trained_dictionary() {
  std::mt19937 rng(11);
  const char* words[] = {"<?php",  "function", "return",   "$this->", "array(",     "get_option(",
                         "echo",   "isset(",   "esc_html(", "=>",     "$_GET['id']", "foreach ("};
  std::string samples;
  std::vector<size_t> sizes;
  for (int s = 0; s < 400; ++s) {
    std::string one;
    while (one.size() < 700) {
      one += words[rng() % 12];
      one += (rng() % 5 == 0) ? ";\n" : " ";
    }
    samples += one;
    sizes.push_back(one.size());
  }
  std::string dict(16 * 1024, '\0');
  const size_t n = ZDICT_trainFromBuffer(dict.data(), dict.size(), samples.data(), sizes.data(),
                                         static_cast<unsigned>(sizes.size()));
  if (ZDICT_isError(n)) throw std::runtime_error(ZDICT_getErrorName(n));
  dict.resize(n);
  return dict;
}

// One answer of the fake batch service: `verdicts` in a complete answer,
// echoing the profile asked for.
nlohmann::json answer(const std::vector<ts::FakeVerdict>& verdicts) {
  return {{"status", 200},
          {"headers", nlohmann::json::array({nlohmann::json::array({"X-CIS-Profile", "tarnwick_only"})})},
          {"body_hex", hex_of(ts::poll_resp_frame(JobState::Complete, verdicts))}};
}

std::string script(const std::vector<nlohmann::json>& actions) {
  return nlohmann::json(actions).dump();
}

// The agent's end of the sensor socket: takes the notices the daemon
// sends, one connection each.
class SensorSocket {
 public:
  explicit SensorSocket(fs::path path) : path_(std::move(path)) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path_.c_str(), sizeof addr.sun_path - 1);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path_;
    EXPECT_EQ(::listen(fd_, 16), 0);
  }
  ~SensorSocket() { ::close(fd_); }
  SensorSocket(const SensorSocket&) = delete;
  SensorSocket& operator=(const SensorSocket&) = delete;

  [[nodiscard]] const fs::path& path() const { return path_; }
  // The next notice; none when none came within the hang guard.
  std::optional<std::string> next() {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 60'000) != 1) return std::nullopt;
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return std::nullopt;
    std::string got;
    char buf[256];
    pollfd q{c, POLLIN, 0};
    while (::poll(&q, 1, 60'000) == 1) {
      const ssize_t n = ::read(c, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    ::close(c);
    return got;
  }

 private:
  fs::path path_;
  int fd_ = -1;
};

bool wait_gone(const fs::path& path) {
  const auto give_up = std::chrono::steady_clock::now() + testing::kDaemonHangGuard;
  while (fs::exists(path)) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Scan-error texts of a resident report, by file.
std::map<std::string, std::string> report_errors(const nlohmann::json& report) {
  std::map<std::string, std::string> out;
  for (const auto& e : report["summary"]["errors"]) out[e["file"]] = e["error"];
  return out;
}

class RoutedDaemon : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::chmod(tmp_.path().c_str(), 0755), 0);
    dict_ = tmp_.file("trained.dict", trained_dictionary());
    dropper_ = file("dropper.php", kDropper);
    clean_ = file("clean.php", kCleanPhp);
    other_ = file("other.php", "<?php echo 'other';\n");
  }
  std::string file(const std::string& name, const std::string& content) {
    const fs::path p = tmp_.file("up/" + name, content);
    ::chmod((tmp_.path() / "up").c_str(), 0755);
    ::chmod(p.c_str(), 0644);
    return p.string();
  }
  fs::path res() const { return tmp_.path() / "res"; }
  fs::path uploads() const { return res() / "in/upload-jobs"; }
  fs::path notifies() const { return res() / "in/notify-jobs"; }

  // The daemon routing to `endpoint` (as --cloud-instant-scan, none
  // without) with `routing` as TARNWICK_RESIDENT_CIS (unset without).
  std::unique_ptr<DaemonProcess> start(const std::optional<std::string>& endpoint,
                                       const std::optional<std::string>& routing = "both",
                                       std::vector<std::string> env = {},
                                       const std::string& flags = {}) {
    std::vector<std::string> args = {"--resident-stay-alive", "0", "--cloud-assist", "ID",
                                     "--resident-sensor-socket", sensor_.path().string()};
    if (endpoint) {
      args.push_back("--cloud-instant-scan");
      args.push_back(*endpoint);
    }
    // Defaults for what the caller did not set. The other cloud services
    // go to a loopback port where nothing listens.
    const auto add = [&env](const std::string& name, const std::string& value) {
      for (const auto& e : env) {
        if (e.starts_with(name + "=")) return;
      }
      env.push_back(name + "=" + value);
    };
    add("CLOUD_ONLY_DICT_PATH", dict_.string());
    add("TARNWICK_RESIDENT_CIS_DEADLINE_MS", "2000");
    add("HASH_VERDICTS_API_URL", "http://127.0.0.1:9/api/hashes/report");
    add("CLOUD_ONLY_SCAN_URL", "http://127.0.0.1:9");
    if (routing) add("TARNWICK_RESIDENT_CIS", *routing);
    auto d = std::make_unique<DaemonProcess>(tmp_.path(), args, env);
    // The daemon reads the flag file for every job; the one it started
    // with is replaced before the first job.
    if (!flags.empty()) set_flags(flags);
    EXPECT_TRUE(d->wait_for("Starting resident mode event loop")) << d->state() << "\n" << d->log();
    return d;
  }

  // Replaces the feature-flag file with a modification time of its own,
  // so the daemon's flag cache sees every change.
  void set_flags(const std::string& json) {
    const fs::path p = tmp_.path() / "flags.json";
    const fs::path t = tmp_.path() / "flags.json.new";
    std::ofstream(t) << json;
    const timespec times[2] = {{1'600'000'000 + ++flag_versions_, 0},
                               {1'600'000'000 + flag_versions_, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, t.c_str(), times, 0), 0);
    fs::rename(t, p);
  }

  // A child that writes its own upload job naming `files`; its signal.
  int ask(const std::vector<std::string>& files) {
    return wait_child(fork_waiting_child(std::nullopt, uploads().string(), job_body(files)));
  }

  // Drops a notify job naming `files` and waits until the daemon removed
  // it; the report it wrote, or null.
  nlohmann::json notify(const std::vector<std::string>& files) {
    const std::string id = fmt::format("6f1d2a3c-0000-4000-8000-{:012d}", ++notify_jobs_);
    const fs::path job = notifies() / (id + ".notify_job");
    const fs::path t = notifies() / (".writing-" + id);
    std::ofstream(t) << job_body(files);
    fs::rename(t, job);
    EXPECT_TRUE(wait_gone(job)) << "notify job left on disk";
    const fs::path report = res() / "out" / (id + ".report");
    if (!fs::exists(report)) return nullptr;
    std::ifstream in(report);
    return nlohmann::json::parse(in);
  }

  TempDir tmp_;
  SensorSocket sensor_{tmp_.path() / "sensor.sock"};
  fs::path dict_;
  std::string dropper_, clean_, other_;
  int flag_versions_ = 0;
  int notify_jobs_ = 0;
};

TEST_F(RoutedDaemon, TheServicesVerdictsAnswerTheJobs) {
  // In turn: the clean file is Black, the dropper White, then
  // extended-suspicious, then a notify job's Black.
  ts::FakeCloudProgram fake(tmp_.path(),
                            script({answer({{0, Verdict::Black, "SMW-ROUTE-BLACK"}}),
                                    answer({{0, Verdict::White, ""}}),
                                    answer({{0, Verdict::ExtendedSuspicious, "SMW-ROUTE-ESUS"}}),
                                    answer({{0, Verdict::White, ""},
                                            {1, Verdict::Black, "SMW-ROUTE-NOTIFY"}})}));
  auto daemon = start(fake.origin());
  EXPECT_EQ(ask({clean_}), SIGUSR1);
  EXPECT_TRUE(daemon->wait_for("verdict=Malware")) << daemon->log();
  // The service's White stands: the local engines never see the dropper.
  EXPECT_EQ(ask({dropper_}), SIGUSR2);
  EXPECT_TRUE(daemon->wait_for("verdict=Clean")) << daemon->log();
  EXPECT_EQ(ask({other_}), SIGUSR2);
  EXPECT_TRUE(daemon->wait_for("verdict=Clean", 2)) << daemon->log();

  const nlohmann::json report = notify({clean_, dropper_});
  ASSERT_FALSE(report.is_null()) << daemon->log();
  ASSERT_EQ(report["cloudhash"].size(), 1u) << report.dump();
  EXPECT_EQ(report["cloudhash"][0]["sn"], "SMW-ROUTE-NOTIFY");
  EXPECT_EQ(report["cloudhash"][0]["fn"], dropper_);
  EXPECT_TRUE(report["summary"]["errors"].empty()) << report.dump();
  EXPECT_EQ(report["php_malware"].size(), 0u);
  EXPECT_EQ(sensor_.next(), std::optional<std::string>("{\"method\": \"NOOP\"}\n"));

  // What reached the service: one batch per job, the profile and identity
  // headers, the files' bytes compressed with the trained dictionary.
  const auto requests = fake.requests();
  ASSERT_EQ(requests.size(), 4u);
  const std::string dict = ts::read_file(dict_);
  const std::vector<std::vector<std::string>> sent = {
      {kCleanPhp}, {kDropper}, {"<?php echo 'other';\n"}, {kCleanPhp, kDropper}};
  for (size_t i = 0; i < requests.size(); ++i) {
    const auto& r = requests[i];
    EXPECT_EQ(r["method"], "POST");
    EXPECT_EQ(r["target"], "/api/v1/scan/batch");
    std::vector<std::string> named;
    for (const auto& h : r["headers"]) {
      const std::string n = h[0];
      if (n == "X-CIS-Profile" || n == "X-Server-ID") named.push_back(n + ": " + h[1].get<std::string>());
    }
    EXPECT_EQ(named, (std::vector<std::string>{"X-CIS-Profile: tarnwick_only", "X-Server-ID: ID"}));
    const auto bytes = utils::hex::decode(r["body_hex"].get<std::string>());
    ASSERT_TRUE(bytes);
    const auto decoded = ts::decode_submission(std::string(bytes->begin(), bytes->end()), dict);
    ASSERT_TRUE(decoded) << "request " << i << " does not decode with the trained dictionary";
    std::vector<std::string> contents;
    for (const auto& f : decoded->req.files) contents.push_back(f.content);
    EXPECT_EQ(contents, sent[i]) << i;
  }

  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->log();
  EXPECT_EQ(daemon->count("Resident engines loaded during this run: false"), 1u) << daemon->log();
  EXPECT_EQ(daemon->count("[cis-route] batches=4 files=5 white=2 black=2 injection=0 sus=0 esus=1 "
                          "unscannable=0 unresolved=0 read_errors=0 ignore_hash_skipped=0 "
                          "uploads_allowed_without_verdict=0 balances=true"),
            1u)
      << daemon->log();
}

TEST_F(RoutedDaemon, AnOutageIsNeverAVerdict) {
  struct Row {
    const char* what;
    std::optional<nlohmann::json> action;  // none: nothing listens
    std::set<std::string> labels;
    bool trips_breaker;
  };
  const Row rows[] = {
      {"refused", std::nullopt, {"transport"}, true},
      {"500s", nlohmann::json{{"status", 500}, {"body", "<html>oops</html>"}}, {"transport"}, true},
      {"429", nlohmann::json{{"status", 429},
                      {"headers", nlohmann::json::array({nlohmann::json::array({"Retry-After", "1"})})}}, {"shed"}, false},
      // Cut at the answer cap, or by the deadline on a slow machine.
      {"endless body", nlohmann::json{{"status", 200}, {"fault", "endless"}},
       {"transport", "deadline"}, true},
      {"401", nlohmann::json{{"status", 401}, {"body", R"({"error":"invalid_token"})"}},
       {"unauthorized"}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ts::FakeCloudProgram fake(tmp_.path(), script({row.action.value_or(nlohmann::json::object())}));
    const std::string endpoint = fake.origin();
    if (!row.action) fake.stop();
    auto daemon = start(endpoint);

    EXPECT_EQ(ask({dropper_}), SIGUSR2);
    EXPECT_TRUE(daemon->wait_for("verdict=Error")) << daemon->log();
    EXPECT_EQ(daemon->count("[cis-route] ALLOWING upload without a verdict for 1/1 file(s) "
                            "([\"unresolved\"]); policy is allow-and-count"),
              1u)
        << daemon->log();

    const nlohmann::json report = notify({clean_, dropper_});
    ASSERT_FALSE(report.is_null()) << daemon->log();
    const auto errors = report_errors(report);
    ASSERT_EQ(errors.size(), 2u) << report.dump();
    for (const auto& [path, text] : errors) {
      const std::string prefix = "cis-route: no verdict: ";
      ASSERT_TRUE(text.starts_with(prefix)) << text;
      EXPECT_TRUE(row.labels.contains(text.substr(prefix.size()))) << text;
    }
    EXPECT_EQ(report["php_malware"].size() + report["cloudhash"].size(), 0u) << report.dump();
    EXPECT_EQ(sensor_.next(), std::optional<std::string>("{\"method\": \"NOOP\"}\n"));

    // Three more failing jobs make five errors in a row; the sixth job
    // finds the breaker open and makes no request, unless the failures
    // were ones the breaker is not told of.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ask({clean_}), SIGUSR2) << i;
    const size_t before = fake.requests().size();
    const nlohmann::json sixth = notify({clean_});
    ASSERT_FALSE(sixth.is_null()) << daemon->log();
    const std::string text = report_errors(sixth)[clean_];
    if (row.trips_breaker) {
      EXPECT_EQ(text, "cis-route: no verdict: breaker_open");
      EXPECT_EQ(fake.requests().size(), before);
      EXPECT_EQ(daemon->count("Notify batch of 1 file(s) produced no verdicts: circuit breaker open"),
                1u)
          << daemon->log();
    } else {
      EXPECT_NE(text, "cis-route: no verdict: breaker_open");
      EXPECT_EQ(fake.requests().size(), before + 1);
    }
    if (row.action) {
      EXPECT_EQ(fake.requests().size(), row.trips_breaker ? 5u : 6u);
    }
    EXPECT_EQ(sensor_.next(), std::optional<std::string>("{\"method\": \"NOOP\"}\n"));

    EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->log();
    EXPECT_EQ(daemon->count("uploads_allowed_without_verdict=4 balances=true"), 1u) << daemon->log();
    EXPECT_EQ(daemon->count("Resident engines loaded during this run: false"), 1u) << daemon->log();
    fs::remove_all(res());
  }
}

TEST_F(RoutedDaemon, FilesTheServiceCannotTake) {
  // One byte over the submission limit: a dropper in its first MiB, and a
  // clean file; and a directory.
  std::string big_dropper = std::string(kDropper) + "/*";
  big_dropper.resize(kSubmitLimit + 1 - 3, ' ');
  big_dropper += "*/\n";
  std::string big_clean = std::string(kCleanPhp) + "/*";
  big_clean.resize(kSubmitLimit + 1 - 3, ' ');
  big_clean += "*/\n";
  const std::string big_bad = file("big_bad.php", big_dropper);
  const std::string big_good = file("big_good.php", big_clean);
  ASSERT_EQ(fs::file_size(big_good), kSubmitLimit + 1);
  const std::string dir = (tmp_.path() / "up").string();

  ts::FakeCloudProgram fake(tmp_.path(), script({answer({{0, Verdict::White, ""}})}));
  auto daemon = start(fake.origin());
  // Uploads over the limit are judged by the local engines over their
  // first MiB, as an unrouted upload is.
  EXPECT_EQ(ask({big_bad}), SIGUSR1);
  EXPECT_TRUE(daemon->wait_for("verdict=Malware")) << daemon->log();
  EXPECT_EQ(ask({big_good}), SIGUSR2);
  EXPECT_TRUE(daemon->wait_for("verdict=Clean")) << daemon->log();
  // A directory is no file: no verdict, not clean.
  EXPECT_EQ(ask({dir}), SIGUSR2);
  EXPECT_TRUE(daemon->wait_for("verdict=Error")) << daemon->log();
  EXPECT_EQ(daemon->count("ALLOWING upload without a verdict for 1/1 file(s) ([\"not_submitted\"])"),
            1u)
      << daemon->log();
  EXPECT_TRUE(fake.requests().empty());

  // A notify job has no local fallback: the big file is an error of its
  // report, the small one goes to the service.
  const nlohmann::json report = notify({big_good, clean_});
  ASSERT_FALSE(report.is_null()) << daemon->log();
  EXPECT_EQ(report_errors(report),
            (std::map<std::string, std::string>{
                {big_good, "cis-route: not submitted: too_large: 5242881 > 5242880 bytes"}}));
  EXPECT_EQ(fake.requests().size(), 1u);

  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->log();
  EXPECT_EQ(daemon->count("balances=true"), 1u) << daemon->log();
}

// A flag file turning `cis_enabled` to the fake (so a local scan's own
// instant-scan stage stays on loopback) and, when `routing` is given, the
// routing flag on with those parameters.
std::string flags_json(const std::string& fake, const std::optional<std::vector<std::string>>& routing) {
  nlohmann::json f = {{"cis_enabled", true}, {"params", {{"cis_enabled", {fake}}}}};
  if (routing) {
    f["resident_cis_routing"] = true;
    f["params"]["resident_cis_routing"] = *routing;
  }
  return f.dump();
}

TEST_F(RoutedDaemon, RoutingFollowsTheEnvironmentAndTheFlag) {
  // Every routed file is Black, so a routed clean upload is answered
  // SIGUSR1 and a routed notify job writes a report; the local engines
  // find the clean file clean.
  ts::FakeCloudProgram fake(tmp_.path(), script({answer({{0, Verdict::Black, "SMW-ROUTED"}})}));
  const std::string url = fake.origin();
  const std::string port = url.substr(url.rfind(':') + 1);
  using Params = std::optional<std::vector<std::string>>;
  struct Row {
    const char* what;
    std::optional<std::string> env;
    Params flag;
    bool override_endpoint;
    bool upload_routed, notify_routed;
  };
  const Row rows[] = {
      {"environment both, with blanks", "  BOTH ", std::nullopt, true, true, true},
      {"environment invalid: the flag is not consulted", "maybe", Params({"both"}), true, false,
       false},
      {"environment blank: the flag decides", "   ", Params({"notify"}), true, false, true},
      {"environment off", "OFF", Params({"both"}), true, false, false},
      {"flag without parameters routes uploads", std::nullopt, Params(std::vector<std::string>{}),
       true, true, false},
      {"flag notify twice at a flag endpoint", std::nullopt, Params({"notify", "notify", url}),
       false, false, true},
      {"flag with two routing words", std::nullopt, Params({"notify", "upload", url}), false,
       false, false},
      {"flag with an empty parameter", std::nullopt, Params({"both", " ", url}), false, false,
       false},
      {"flag endpoint on a trusted loopback host", std::nullopt, Params({"both", url + "/"}), false,
       true, true},
      {"flag endpoint on an untrusted host", std::nullopt,
       Params({"both", "http://0.0.0.0:" + port}), false, false, false},
      {"flag endpoint read apart by the two URL parsers", std::nullopt,
       Params({"both", url + "\\@0.0.0.0:" + port + "/"}), false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const size_t before = fake.requests().size();
    auto daemon = start(row.override_endpoint ? std::optional(url) : std::nullopt, row.env, {},
                        flags_json(url, row.flag));
    EXPECT_EQ(ask({clean_}), row.upload_routed ? SIGUSR1 : SIGUSR2) << daemon->log();
    const nlohmann::json report = notify({clean_});
    EXPECT_EQ(!report.is_null(), row.notify_routed) << daemon->log();
    if (!report.is_null()) {
      EXPECT_EQ(report["cloudhash"][0]["sn"], "SMW-ROUTED");
    }
    EXPECT_EQ(fake.requests().size() - before, size_t{row.upload_routed} + size_t{row.notify_routed})
        << daemon->log();
    EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->log();
    fs::remove_all(res());
  }
}

TEST_F(RoutedDaemon, TurningRoutingOffReleasesTheRouterOnce) {
  ts::FakeCloudProgram fake(tmp_.path(), script({answer({{0, Verdict::Black, "SMW-ROUTED"}})}));
  const std::string url = fake.origin();
  const std::string released =
      "Resident CIS routing turned off (Off); router released, local pipeline resumes.";
  auto daemon = start(url, std::nullopt, {}, flags_json(url, std::vector<std::string>{"upload"}));
  EXPECT_EQ(ask({clean_}), SIGUSR1);
  set_flags(flags_json(url, std::nullopt));
  EXPECT_EQ(ask({clean_}), SIGUSR2);
  EXPECT_EQ(ask({clean_}), SIGUSR2);
  EXPECT_EQ(daemon->count(released), 1u) << daemon->log();
  // On again: a new router, and off again: one more release.
  set_flags(flags_json(url, std::vector<std::string>{"upload"}));
  EXPECT_EQ(ask({clean_}), SIGUSR1);
  set_flags(flags_json(url, std::nullopt));
  EXPECT_EQ(ask({clean_}), SIGUSR2);
  EXPECT_EQ(daemon->count("Resident CIS routing ON: jobs=upload"), 2u) << daemon->log();
  EXPECT_EQ(daemon->count(released), 2u) << daemon->log();
  EXPECT_EQ(fake.requests().size(), 2u);
  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->log();
}

TEST_F(RoutedDaemon, AMissingDictionaryWarnsOnceAndJobsScanLocally) {
  ts::FakeCloudProgram fake(tmp_.path(), script({answer({{0, Verdict::White, ""}})}));
  auto daemon = start(fake.origin(), "both",
                      {"CLOUD_ONLY_DICT_PATH=" + (tmp_.path() / "no-such.dict").string()});
  EXPECT_EQ(ask({dropper_}), SIGUSR1);
  EXPECT_EQ(ask({clean_}), SIGUSR2);
  const nlohmann::json report = notify({dropper_});
  ASSERT_FALSE(report.is_null()) << daemon->log();
  EXPECT_EQ(report["php_malware"].size(), 1u) << report.dump();
  EXPECT_EQ(daemon->count("Resident CIS routing disabled: cannot load the shared zstd dictionary"),
            1u)
      << daemon->log();
  EXPECT_TRUE(fake.requests().empty());
  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->log();
  EXPECT_EQ(daemon->count("Resident engines loaded during this run: true"), 1u) << daemon->log();
}

}  // namespace
}  // namespace tarnwick::resident
