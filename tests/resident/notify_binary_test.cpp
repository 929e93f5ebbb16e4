// Notify jobs through the built executable: a temporary resident directory,
// a signature database of the test's own, a fake host agent listening at
// the sensor socket, and reports in "out". The long jobs are sequenced by
// holding the daemon's log pipe (piped_daemon.hpp): while the test acts, the
// daemon stands inside a scan that logs a line per file and cannot finish
// it. A full disk is a small tmpfs in a private mount namespace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "main/test_env.hpp"
#include "resident/daemon_process.hpp"
#include "resident/job_files.hpp"
#include "resident/piped_daemon.hpp"
#include "resident/waiting_child.hpp"
#include "support/fake_agent.hpp"
#include "tools/sigdb_writer.hpp"
#include "support/files.hpp"

namespace tarnwick::resident {
namespace {

using test_support::FakeAgent;

namespace fs = std::filesystem;
using tarnwick::testing::TempDir;
using test_tools::SigList;
using testing::fork_waiting_child;
using testing::job_body;
using testing::PipedDaemon;
using testing::wait_child;

constexpr std::string_view kUuid = "6a1e0c3d-8b2f-4d17-9e40-52c7b9a1f3e6";
constexpr std::string_view kNotice = "{\"method\": \"NOOP\"}\n";
constexpr std::string_view kDropper = "<?php $f = fopen('x.php', 'w'); evil_php_marker(); ?>\n";
constexpr std::string_view kSuspicious = "<?php suspicious_call_marker(); ?>\n";
constexpr std::string_view kClean = "<?php echo 'hello'; ?>\n";
// Files of the long jobs: each logs a line when its dropper pattern
// matches, far more than a pipeful over the job.
constexpr int kLongJobFiles = 200;
// The scanner's line for each match: with it on, every dropper logs one.
constexpr std::string_view kMatchLine = "Pattern match: ";
constexpr std::string_view kMatchLog = "info,tarnwick::scanner=trace,tarnwick::resident=debug";
// Exit status of the namespace script when it may not mount.
constexpr int kNoMount = 77;

// Waits (within the hang guard) until `path` is there, or gone.
bool wait_exists(const fs::path& path, bool there = true) {
  const auto give_up = std::chrono::steady_clock::now() + testing::kDaemonHangGuard;
  while (fs::exists(path) != there) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
bool wait_gone(const fs::path& path) { return wait_exists(path, false); }

// Waits (within the hang guard) until `child` has written its job file
// `job`. A daemon that is not yet blocked on its log may take and answer
// the job at once, so a child that has already ended (left unreaped here)
// counts as written too.
bool wait_job_written(pid_t child, const fs::path& job) {
  const auto give_up = std::chrono::steady_clock::now() + testing::kDaemonHangGuard;
  for (;;) {
    if (fs::exists(job)) return true;
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == child) {
      return true;
    }
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// A socket file nobody listens at: connecting is refused.
void dead_socket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::close(fd);
}

// The number N of the daemon's "preempted mid-batch after N of ..." line.
std::optional<int> preempted_after(const std::string& log) {
  static const std::regex line(R"(preempted mid-batch after (\d+) of (\d+) files \(upload job pending, or shutdown requested\))");
  std::smatch m;
  if (!std::regex_search(log, m, line) || m[2] != std::to_string(kLongJobFiles)) return std::nullopt;
  return std::stoi(m[1]);
}

// One thread of a process, as /proc shows it.
struct TaskState {
  char state = '?';
  uint64_t voluntary_switches = 0;
};

std::optional<pid_t> task_named(pid_t pid, std::string_view comm) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fmt::format("/proc/{}/task", pid), ec)) {
    std::string name = test_support::read_file(e.path() / "comm");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    if (name == comm) return std::stoi(e.path().filename().string());
  }
  return std::nullopt;
}

std::optional<TaskState> task_state(pid_t pid, pid_t tid) {
  std::ifstream in(fmt::format("/proc/{}/task/{}/status", pid, tid));
  TaskState s;
  bool state = false, switches = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("State:")) {
      const size_t at = line.find_first_not_of(" \t", 6);
      if (at == std::string::npos) return std::nullopt;
      s.state = line[at];
      state = true;
    } else if (line.starts_with("voluntary_ctxt_switches:")) {
      s.voluntary_switches = std::stoull(line.substr(line.find(':') + 1));
      switches = true;
    }
  }
  if (!state || !switches) return std::nullopt;
  return s;
}

class NotifyBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::chmod(tmp_.path().c_str(), 0755), 0);
    test_tools::SigDb db;
    db.add(SigList::FlexDbShe, R"(evil_php_marker\(\))", "PHP.Dropper.1");
    db.add(SigList::SusDb, R"(suspicious_call_marker)", "SUS.Call.1");
    db.version = "2026.12";
    ASSERT_TRUE(test_tools::write_sigdb(db_path(), db));
    fs::create_directories(notify_dir());
  }

  fs::path db_path() const { return tmp_.path() / "sigs.db"; }
  fs::path notify_dir() const { return tmp_.path() / "res/in/notify-jobs"; }
  fs::path uploads() const { return tmp_.path() / "res/in/upload-jobs"; }
  fs::path out_dir() const { return tmp_.path() / "res/out"; }
  fs::path agent_socket() const { return tmp_.path() / "agent.sock"; }
  fs::path job_file(std::string_view stem = kUuid) const {
    return notify_dir() / (std::string(stem) + ".notify_job");
  }
  fs::path report_file(std::string_view stem = kUuid) const {
    return out_dir() / (std::string(stem) + ".report");
  }

  std::string site_file(const std::string& name, std::string_view content) {
    const fs::path p = tmp_.file("site/" + name, std::string(content));
    ::chmod(p.parent_path().c_str(), 0755);
    ::chmod(p.c_str(), 0644);
    return p.string();
  }
  // Writes a job file in place at once, so the daemon never sees it
  // half-written.
  void write_job(const fs::path& path, const std::string& body) {
    const fs::path tmp = path.parent_path() / ".writing";
    std::ofstream(tmp, std::ios::binary) << body;
    fs::rename(tmp, path);
  }
  // A notify job of `kLongJobFiles` droppers, each of its own content.
  void write_long_job() {
    std::vector<std::string> files;
    for (int i = 0; i < kLongJobFiles; ++i) {
      files.push_back(site_file(fmt::format("long/p{}.php", i), fmt::format("{}// {}\n", kDropper, i)));
    }
    write_job(job_file(), job_body(files));
  }

  std::vector<std::string> args(std::vector<std::string> extra = {}) const {
    std::vector<std::string> a{"--avdb", db_path().string(), "--resident-stay-alive", "0",
                               "--resident-sensor-socket", agent_socket().string()};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }
  std::unique_ptr<PipedDaemon> daemon(PipedDaemon::Options options) {
    return std::make_unique<PipedDaemon>(tmp_.path(), std::move(options));
  }
  std::unique_ptr<PipedDaemon> started(PipedDaemon::Options options) {
    auto d = daemon(std::move(options));
    EXPECT_TRUE(d->start());
    return d;
  }

  std::string completed(const fs::path& job, const std::string& outcome) const {
    return "Notify job completed: \"" + job.string() + "\" -> " + outcome;
  }
  std::string malware_found(int count) const {
    return completed(job_file(),
                     fmt::format("{} malware found, report: Some(\"{}\")", count, report_file().string()));
  }

  // The report's text with what differs between runs masked: the times and
  // the temporary directory.
  std::string masked_report() const {
    static const std::regex times(R"#(("(?:scan_time|report_time|ct|mt|et)": )-?[0-9][0-9.eE+-]*)#");
    std::string text = std::regex_replace(test_support::read_file(report_file()), times, "$010");
    const std::string dir = tmp_.path().string();
    for (size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at)) {
      text.replace(at, dir.size(), "{tmp}");
    }
    return text;
  }

  TempDir tmp_;
};

TEST_F(NotifyBinary, DropperAndCleanFileGiveTheGoldenReportAndTheNotice) {
  FakeAgent agent(agent_socket());
  write_job(job_file(), job_body({site_file("dropper.php", kDropper), site_file("clean.php", kClean)}));
  auto d = started({args()});
  ASSERT_TRUE(d->wait_for("Notify job completed: ")) << d->log();
  EXPECT_EQ(d->count(malware_found(1)), 1u) << d->log();
  EXPECT_TRUE(wait_gone(job_file()));
  // Exactly the 19 bytes of the notice, then the daemon's end.
  EXPECT_EQ(agent.take(), std::optional<std::string>(kNotice));
  EXPECT_EQ(agent.take(), std::nullopt);
  EXPECT_EQ(test_support::entry_names(out_dir()), std::set<std::string>{report_file().filename().string()});
  EXPECT_TRUE(std::regex_search(test_support::read_file(report_file()), std::regex(R"("report_time": [0-9]+\.0,)")));
  EXPECT_EQ(masked_report(),
            test_support::read_file(fs::path(TARNWICK_TEST_DATA_DIR) / "resident" / "daemon_report_golden.json"));
  EXPECT_EQ(d->stop(SIGTERM), 0) << d->log();
}

TEST_F(NotifyBinary, OutcomesOfJobsThroughTheDaemon) {
  struct Case {
    std::string label;
    std::string stem;
    std::vector<std::string> files;
    std::vector<std::string> raw_entries;  // written as they are, not encoded
    std::string outcome;                   // after "-> "; {report} the report's path
  };
  std::vector<std::string> many;
  for (int i = 0; i < 600; ++i) {
    // Past the first 500 every file is a dropper: scanning one would show.
    many.push_back(site_file(fmt::format("many/m{}.php", i), i < 500 ? kClean : kDropper));
  }
  const std::string gone = (tmp_.path() / "site/gone.php").string();
  const std::vector<Case> cases = {
      {"suspicious only: no report", "00000000-0000-4000-8000-000000000001",
       {site_file("sus.php", kSuspicious)}, {}, "Clean { files_scanned: 1 }"},
      {"the first 500 of 600", "00000000-0000-4000-8000-000000000002", many, {},
       "Clean { files_scanned: 500 }"},
      {"only deleted files", "00000000-0000-4000-8000-000000000003", {gone, gone}, {}, "NoFiles"},
      {"an undecodable entry", "00000000-0000-4000-8000-000000000004", {}, {"not base64!"},
       "no detections, 1 scan errors, report: Some(\"{report}\")"},
      {"a dropper", "00000000-0000-4000-8000-000000000005", {site_file("d.php", kDropper)}, {},
       "1 malware found, report: Some(\"{report}\")"},
  };
  for (const Case& c : cases) {
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(job_body(c.files));
    for (const auto& raw : c.raw_entries) body["files"].push_back(raw);
    write_job(job_file(c.stem), body.dump());
  }
  // A job name must be UTF-8 to be listed at all: this one is left alone.
  const fs::path odd_job = notify_dir() / "caf\xe9.notify_job";
  write_job(odd_job, job_body({site_file("odd.php", kDropper)}));
  // Nobody listens at the sensor socket: each report's notice is refused,
  // and the job goes on.
  dead_socket(agent_socket());

  auto d = started({args({"--with-suspicious"}), {}, "info,tarnwick::resident=debug"});
  ASSERT_TRUE(d->wait_for("Notify job completed: ", cases.size())) << d->log();
  EXPECT_EQ(d->stop(SIGTERM), 0) << d->log();
  const std::string log = d->log();
  std::set<std::string> reports;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string outcome = c.outcome;
    if (const size_t at = outcome.find("{report}"); at != std::string::npos) {
      outcome.replace(at, 8, report_file(c.stem).string());
      reports.insert(report_file(c.stem).filename().string());
    }
    EXPECT_EQ(d->count(completed(job_file(c.stem), outcome)), 1u) << log;
  }
  EXPECT_EQ(test_support::entry_names(out_dir()), reports);
  const auto undecodable = nlohmann::json::parse(test_support::read_file(report_file(cases[3].stem)));
  ASSERT_EQ(undecodable["summary"]["errors"].size(), 1u);
  EXPECT_EQ(undecodable["summary"]["errors"][0]["file"], "not base64!");
  EXPECT_EQ(d->count("Failed to notify sensor socket: Connection refused"), reports.size()) << log;
  EXPECT_EQ(d->count("Notify job completed: "), cases.size());
  EXPECT_EQ(test_support::entry_names(notify_dir()), std::set<std::string>{odd_job.filename().string()});

  // With detections reported, the suspicious finding gets its report.
  FakeAgent agent(tmp_.path() / "agent2.sock");
  write_job(job_file(cases[0].stem), job_body(cases[0].files));
  auto reporting = started({{"--avdb", db_path().string(), "--resident-stay-alive", "0",
                             "--resident-sensor-socket", (tmp_.path() / "agent2.sock").string(),
                             "--with-suspicious", "--resident-report-detections"}});
  ASSERT_TRUE(reporting->wait_for(completed(
      job_file(cases[0].stem),
      fmt::format("1 suspicious found, report: Some(\"{}\")", report_file(cases[0].stem).string()))))
      << reporting->log();
  EXPECT_EQ(agent.take(), std::optional<std::string>(kNotice));
  const auto sus = nlohmann::json::parse(test_support::read_file(report_file(cases[0].stem)));
  ASSERT_EQ(sus["sus"].size(), 1u);
  EXPECT_EQ(sus["sus"][0]["sn"], "SUS.Call.1");
  EXPECT_EQ(reporting->stop(SIGTERM), 0) << reporting->log();
}

TEST_F(NotifyBinary, AnUploadJobArrivingMidScanPreemptsTheNotifyJob) {
  FakeAgent agent(agent_socket());
  write_long_job();
  const std::string upload = site_file("upload.php", kClean);
  auto d = daemon({args(), {}, std::string(kMatchLog)});
  // The first file's match: the scan has begun (the test before it found
  // no upload job) and cannot end while the reader stands.
  d->hold_at(std::string(kMatchLine));
  ASSERT_TRUE(d->start());
  ASSERT_TRUE(d->wait_held()) << d->log();
  const pid_t child = fork_waiting_child(std::nullopt, uploads().string(), job_body({upload}));
  ASSERT_GT(child, 0);
  ASSERT_TRUE(wait_job_written(child, uploads() / fmt::format("{}.upload_job", child)));

  // Next stand: the upload answered. The rerun of the notify job logs far
  // more than a pipeful before its report, so nothing of it is done yet.
  d->hold_at("Upload job completed: ");
  d->release();
  ASSERT_TRUE(d->wait_held()) << d->log();
  EXPECT_EQ(wait_child(child), SIGUSR2);
  EXPECT_TRUE(fs::exists(job_file()));
  EXPECT_TRUE(test_support::entry_names(out_dir()).empty());
  EXPECT_EQ(agent.take(), std::nullopt);
  d->release();

  ASSERT_TRUE(d->wait_for(malware_found(kLongJobFiles))) << d->log().substr(0, 20000);
  EXPECT_TRUE(wait_gone(job_file()));
  EXPECT_EQ(agent.take(), std::optional<std::string>(kNotice));
  EXPECT_EQ(agent.take(), std::nullopt);
  EXPECT_EQ(d->stop(SIGTERM), 0);

  const std::string log = d->log();
  const auto after = preempted_after(log);
  ASSERT_TRUE(after) << log.substr(0, 20000);
  EXPECT_GE(*after, 1);
  EXPECT_LT(*after, kLongJobFiles);
  const size_t preempted = log.find("preempted mid-batch");
  const size_t answered = log.find("Upload job completed: ");
  const size_t rerun = log.find("Processing notify job", answered);
  ASSERT_NE(answered, std::string::npos);
  EXPECT_LT(preempted, answered);
  EXPECT_NE(rerun, std::string::npos);
  EXPECT_LT(rerun, log.find("Notify job completed: "));
  EXPECT_EQ(d->count("Processing notify job"), 2u);
  EXPECT_EQ(d->count("Notify job completed: "), 1u);
}

TEST_F(NotifyBinary, ShutdownMidScanKeepsTheJobForTheNextInstance) {
  FakeAgent agent(agent_socket());
  write_long_job();
  // The shutdown handler's own line is off: it must not wait for the held
  // log before it sets the shutdown flag.
  auto d = daemon({args(), {},
                   "info,tarnwick::scanner=trace,tarnwick::resident=off,"
                   "tarnwick::resident::notify=debug"});
  d->hold_at(std::string(kMatchLine));
  ASSERT_TRUE(d->start());
  ASSERT_TRUE(d->wait_held()) << d->log();

  // The handler thread sleeps until a signal wakes it; once it sleeps
  // again it has set the flag. (The daemon may also be gone by then: with
  // the flag set, what it still logs may fit in the pipe.)
  const auto handler = task_named(d->pid(), "shutdown-signal");
  ASSERT_TRUE(handler) << "no shutdown-signal thread";
  std::optional<TaskState> before;
  const auto give_up = std::chrono::steady_clock::now() + testing::kDaemonHangGuard;
  while ((before = task_state(d->pid(), *handler)) && before->state != 'S' &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(before && before->state == 'S');
  ASSERT_EQ(::kill(d->pid(), SIGTERM), 0);
  const fs::path task_dir = fmt::format("/proc/{}/task/{}", d->pid(), *handler);
  bool flag_set = false;
  while (!flag_set && std::chrono::steady_clock::now() < give_up) {
    if (const auto now = task_state(d->pid(), *handler)) {
      flag_set = now->state == 'S' && now->voluntary_switches > before->voluntary_switches;
    } else {
      flag_set = !fs::exists(task_dir);
    }
    if (!flag_set) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(flag_set);
  d->release();

  EXPECT_EQ(d->wait_exit(), 0) << d->log();
  const auto after = preempted_after(d->log());
  ASSERT_TRUE(after) << d->log();
  EXPECT_GE(*after, 1);
  EXPECT_LT(*after, kLongJobFiles);
  EXPECT_EQ(d->count("Notify job completed: "), 0u);
  EXPECT_TRUE(fs::exists(job_file()));
  EXPECT_TRUE(test_support::entry_names(out_dir()).empty());
  EXPECT_EQ(agent.take(), std::nullopt);

  // The next instance finishes the job: its report, the notice, and its
  // file removed.
  auto next = started({args()});
  EXPECT_TRUE(next->wait_for(malware_found(kLongJobFiles))) << next->log();
  EXPECT_TRUE(wait_gone(job_file()));
  EXPECT_EQ(agent.take(), std::optional<std::string>(kNotice));
  const auto doc = nlohmann::json::parse(test_support::read_file(report_file()));
  EXPECT_EQ(doc["php_malware"].size(), size_t{kLongJobFiles});
  EXPECT_EQ(next->stop(SIGTERM), 0) << next->log();
}

TEST_F(NotifyBinary, AFullDiskKeepsTheJobForTheNextInstance) {
  if (!fs::exists("/usr/bin/unshare")) GTEST_SKIP() << "no unshare(1) here";
  FakeAgent agent(agent_socket());
  write_job(job_file(), job_body({site_file("dropper.php", kDropper), site_file("clean.php", kClean)}));
  fs::create_directories(out_dir());
  // In a mount namespace of its own: a 64 KiB tmpfs over "out", filled,
  // then the daemon; what "out" holds afterwards is listed to a file
  // outside it (the tmpfs goes with the namespace).
  const fs::path listing = tmp_.path() / "out-listing";
  const std::string script =
      "mount -t tmpfs -o size=64k,mode=0700 tmpfs \"$1\" || exit 77\n"
      "head -c 1048576 /dev/zero > \"$1/filler\" 2>/dev/null\n"
      "out=$1; listing=$2; shift 2\n"
      "\"$@\"; st=$?\n"
      "ls -A \"$out\" > \"$listing\"\n"
      "exit $st\n";
  auto full = started({args(), {}, "info",
                       {"/usr/bin/unshare", "-m", "/bin/sh", "-c", script, "sh", out_dir().string(),
                        listing.string()}});
  const int status = full->wait_exit();
  const std::string log = full->log();
  if (status == kNoMount || log.find("unshare failed") != std::string::npos) {
    GTEST_SKIP() << "no private mount namespace with a tmpfs here: " << log.substr(0, 500);
  }
  EXPECT_EQ(status, 3) << log;
  EXPECT_NE(log.find("Failed to write report to " + report_file().string() +
                     ": No space left on device"),
            std::string::npos)
      << log;
  EXPECT_EQ(test_support::read_file(listing), "filler\n");
  EXPECT_TRUE(fs::exists(job_file()));
  EXPECT_EQ(agent.take(), std::nullopt);

  // With room again the next instance writes the report and removes the
  // job.
  auto next = started({args()});
  EXPECT_TRUE(next->wait_for(malware_found(1))) << next->log();
  EXPECT_TRUE(wait_gone(job_file()));
  EXPECT_EQ(test_support::entry_names(out_dir()), std::set<std::string>{report_file().filename().string()});
  EXPECT_EQ(agent.take(), std::optional<std::string>(kNotice));
  EXPECT_EQ(next->stop(SIGTERM), 0) << next->log();
}

}  // namespace
}  // namespace tarnwick::resident
