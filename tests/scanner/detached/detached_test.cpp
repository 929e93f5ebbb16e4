// Detached mode: work-directory set-up, completion and its notice, the
// resident-size probe, and (in forked children, since the handlers stay for
// the rest of a process) the crash handlers and the out-of-memory marker.
#include "scanner/detached/detached.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "main/test_env.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/fault_env.hpp"
#include "utils/error.hpp"
#include "utils/sanitizers.hpp"
#include "utils/thread.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::scanner::detached {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TempDir;
using utils::UniqueFd;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

DetachedMode make(const fs::path& base, const std::string& id,
                  std::optional<fs::path> socket = std::nullopt,
                  std::optional<fs::path> json = std::nullopt) {
  auto d = DetachedMode::create(id, base.string(), socket, json, std::nullopt);
  if (!d) throw std::runtime_error(d.error().full());
  return std::move(*d);
}

// ---- Set-up ---------------------------------------------------------------

TEST(DetachedSetUp, ScanIdRules) {
  TempDir tmp;
  const std::string traversal =
      "Invalid scan_id: must not contain path separators or traversal sequences";
  struct Case {
    std::string id;
    std::string error;  // empty: accepted
  } cases[] = {
      {"", "Invalid scan_id: must not be empty"},
      {"a..b", traversal},
      {"..", traversal},
      {"a/b", traversal},
      {"a\\b", traversal},
      {std::string("a\0b", 3), traversal},
      {"scan.1", ""},
      {".", ""},
  };
  for (const auto& c : cases) {
    auto d = DetachedMode::create(c.id, tmp.path().string(), std::nullopt, std::nullopt,
                                  std::nullopt);
    if (c.error.empty()) {
      ASSERT_TRUE(d) << c.id << ": " << d.error().full();
      EXPECT_TRUE(fs::equivalent(d->workdir(), tmp.path() / c.id)) << c.id;
      EXPECT_EQ(slurp(d->pid_path()), std::to_string(::getpid())) << c.id;
    } else {
      ASSERT_FALSE(d) << c.id;
      EXPECT_EQ(d.error().message(), c.error) << c.id;
    }
  }
}

TEST(DetachedSetUp, PathsAndEarlierRunsLeftovers) {
  TempDir tmp;
  const fs::path work = tmp.dir("base/42");
  for (const char* name : {"done", "report.json", "report.csv"}) {
    std::ofstream(work / name) << "earlier";
  }
  const DetachedMode d = make(tmp.path() / "base", "42");
  EXPECT_EQ(d.workdir(), work);
  EXPECT_EQ(d.pid_path(), work / "pid");
  EXPECT_EQ(d.done_path(), work / "done");
  EXPECT_EQ(d.json_report_path(), work / "report.json");
  EXPECT_EQ(d.csv_report_path(), work / "report.csv");
  EXPECT_EQ(d.sensor_socket(), fs::path("/var/run/wardhold/generic_sensor.sock.2"));
  // An earlier marker would tell the agent this run is over; earlier
  // reports would pass for this run's after a crash.
  for (const char* name : {"done", "report.json", "report.csv"}) {
    EXPECT_FALSE(fs::exists(work / name)) << name;
  }

  // A report path of the caller's outside the work directory is left alone.
  std::ofstream(tmp.path() / "mine.json") << "theirs";
  const DetachedMode given = make(tmp.path() / "base", "43", tmp.path() / "sock",
                                  tmp.path() / "mine.json");
  EXPECT_EQ(slurp(tmp.path() / "mine.json"), "theirs");
  EXPECT_EQ(given.json_report_path(), tmp.path() / "mine.json");
  EXPECT_EQ(given.csv_report_path(), tmp.path() / "base/43/report.csv");
  EXPECT_EQ(given.sensor_socket(), tmp.path() / "sock");
}

// ---- Completion and notice ------------------------------------------------

TEST(DetachedNotice, CompactMethodFirstAndValidJsonForAnyId) {
  EXPECT_EQ(completion_notice("42"), "{\"method\":\"MALWARE_SCAN_COMPLETE\",\"scan_id\":\"42\"}\n");
  struct Case {
    std::string id, parsed;
  } cases[] = {
      {"a\"b\\c", "a\"b\\c"},
      {"tab\there\n", "tab\there\n"},
      {"bad\xff" "utf8", "bad\xEF\xBF\xBDutf8"},
  };
  for (const auto& c : cases) {
    const std::string notice = completion_notice(c.id);
    ASSERT_TRUE(notice.ends_with("\n"));
    const auto json = nlohmann::ordered_json::parse(notice.substr(0, notice.size() - 1),
                                                    nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << notice;
    EXPECT_EQ(json.size(), 2u);
    EXPECT_EQ(json.begin().key(), "method");
    EXPECT_EQ(json["scan_id"], c.parsed);
  }
}

// A listening Unix socket in a temporary directory.
class Listener {
 public:
  Listener(const fs::path& path, int backlog) : path_(path) {
    fd_.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (::bind(fd_.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd_.get(), backlog) != 0) {
      throw std::runtime_error(std::string("listener: ") + std::strerror(errno));
    }
  }
  // Everything one accepted connection sends; none when no client is queued.
  std::optional<std::string> accept_and_read() {
    ::fcntl(fd_.get(), F_SETFL, O_NONBLOCK);
    UniqueFd conn(::accept(fd_.get(), nullptr, nullptr));
    if (!conn.valid()) return std::nullopt;
    ::fcntl(conn.get(), F_SETFL, 0);
    std::string got;
    char buf[256];
    for (ssize_t n; (n = ::read(conn.get(), buf, sizeof buf)) > 0;) got.append(buf, n);
    return got;
  }
  // Connects clients that nobody accepts until the queue is full.
  void fill_queue() {
    for (int i = 0; i < 64; ++i) {
      UniqueFd c(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      std::strncpy(addr.sun_path, path_.c_str(), sizeof addr.sun_path - 1);
      if (::connect(c.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
      queued_.push_back(std::move(c));
    }
    throw std::runtime_error("listener queue never filled");
  }
  void close() { fd_.reset(); }

 private:
  fs::path path_;
  UniqueFd fd_;
  std::vector<UniqueFd> queued_;
};

TEST(DetachedComplete, ListenerReceivesExactlyTheNotice) {
  TempDir tmp;
  Listener listener(tmp.path() / "s", 4);
  DetachedMode d = make(tmp.path(), "42", tmp.path() / "s");
  test_support::LogLines logs;
  ASSERT_TRUE(d.complete());
  EXPECT_TRUE(fs::is_regular_file(d.done_path()));
  EXPECT_EQ(fs::file_size(d.done_path()), 0u);
  EXPECT_EQ(listener.accept_and_read(),
            "{\"method\":\"MALWARE_SCAN_COMPLETE\",\"scan_id\":\"42\"}\n");
  EXPECT_TRUE(logs.has("Sent completion notification to ")) << logs.all();
}

TEST(DetachedComplete, MissingSocketIsSkippedAndCompleteSucceeds) {
  TempDir tmp;
  DetachedMode d = make(tmp.path(), "1", tmp.path() / "no-such.sock");
  test_support::LogLines logs;
  ASSERT_TRUE(d.complete());
  EXPECT_TRUE(fs::exists(d.done_path()));
  EXPECT_TRUE(logs.has("does not exist, skipping notification")) << logs.all();
}

// A listener that never accepts, its queue full: a blocking connect would
// hold the run there for good.
TEST(DetachedComplete, PeerThatNeverAcceptsIsLoggedAndCompleteSucceeds) {
  TempDir tmp;
  Listener listener(tmp.path() / "s", 0);
  listener.fill_queue();
  DetachedMode d = make(tmp.path(), "1", tmp.path() / "s");
  test_support::LogLines logs;
  auto done = std::async(std::launch::async, [&] { return d.complete(); });
  if (done.wait_for(10s) != std::future_status::ready) {
    listener.close();  // lets a blocked connect fail, so the test can end
    done.wait();
    FAIL() << "complete() blocked on a peer that never accepts";
  }
  EXPECT_TRUE(done.get());
  EXPECT_TRUE(fs::exists(d.done_path()));
  EXPECT_TRUE(logs.has("Failed to send completion notification: Failed to connect to socket: "))
      << logs.all();
}

TEST(DetachedComplete, FailedReportsLeaveTheMarkerNoReportAndNoNotice) {
  TempDir tmp;
  Listener listener(tmp.path() / "s", 4);
  DetachedMode d = make(tmp.path(), "1", tmp.path() / "s");
  std::ofstream(d.json_report_path()) << "{\"partial";
  std::ofstream(d.csv_report_path()) << "half";
  ASSERT_TRUE(d.complete(ReportsOutcome::Failed));
  EXPECT_TRUE(fs::exists(d.done_path()));
  EXPECT_FALSE(fs::exists(d.json_report_path()));
  EXPECT_FALSE(fs::exists(d.csv_report_path()));
  EXPECT_EQ(listener.accept_and_read(), std::nullopt);
}

TEST(DetachedComplete, MarkerThatCannotBeMadeIsAnErrorWithoutNotice) {
  TempDir tmp;
  Listener listener(tmp.path() / "s", 4);
  DetachedMode d = make(tmp.path(), "1", tmp.path() / "s");
  fs::create_directory(d.done_path());  // "done" taken by a directory
  auto done = d.complete();
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().message(),
            "Failed to create done file: \"" + d.done_path().string() + "\"");
  EXPECT_EQ(listener.accept_and_read(), std::nullopt);
}

// Faults of the system on the way to the agent: the marker is what the
// agent waits for, so only a marker that cannot be made fails `complete`;
// a notice that cannot go out is logged, and set-up failures name the file.
TEST(DetachedFaults, SystemFaultsOnEveryStep) {
  using utils::sys::Call;
  struct Case {
    const char* what;
    Call call;
    int err;
    std::string path_contains;  // empty: every call of the kind
    bool set_up_fails;
    bool complete_fails;
    std::string logged;  // expected in the log of complete, if set up
  };
  const std::vector<Case> cases = {
      {"socket refused", Call::Socket, EMFILE, "", false, false,
       "Failed to send completion notification: Failed to connect to socket: "},
      {"connect refused", Call::Connect, ECONNREFUSED, "", false, false,
       "Failed to send completion notification: Failed to connect to socket: "},
      {"send fails", Call::Send, EPIPE, "", false, false,
       "Failed to send completion notification: Failed to write to socket"},
      {"marker cannot be made", Call::Openat, EACCES, "done", false, true, ""},
      {"pid file cannot be written", Call::Write, ENOSPC, "pid", true, false, ""},
      {"work directory cannot be made", Call::Mkdir, EACCES, "", true, false, ""},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    Listener listener(tmp.path() / "s", 4);
    utils::sys::FaultEnv faults;
    faults.use_real_clock();
    faults.add({.call = c.call, .err = c.err, .path_contains = c.path_contains});
    const utils::sys::ScopedDefaultEnv installed(faults);
    test_support::LogLines logs;
    auto d = DetachedMode::create("9", (tmp.path() / "base").string(), tmp.path() / "s",
                                  std::nullopt, std::nullopt);
    if (c.set_up_fails) {
      ASSERT_FALSE(d) << c.what;
      EXPECT_GT(faults.faults(c.call), 0u) << c.what;
      continue;
    }
    ASSERT_TRUE(d) << c.what << ": " << d.error().full();
    const auto done = d->complete();
    EXPECT_EQ(!done, c.complete_fails) << c.what;
    EXPECT_EQ(fs::exists(d->done_path()), !c.complete_fails) << c.what;
    if (!c.logged.empty()) EXPECT_TRUE(logs.has(c.logged)) << c.what << "\n" << logs.all();
    EXPECT_GT(faults.faults(c.call), 0u) << c.what;
  }
}

// ---- Resident size --------------------------------------------------------

TEST(DetachedRss, StatusTextRules) {
  struct Case {
    std::string text;
    std::optional<uint64_t> kb;
  } cases[] = {
      {"Name:\tx\nVmRSS:\t    1234 kB\nVmData: 9 kB\n", 1234},
      {"VmRSS:\t+77 kB\r\n", 77},
      {"VmRSS: 5", 5},
      {"VmRSS:\t12 MB\n", std::nullopt},
      {"VmRSS: abc kB\nVmRSS: 9 kB\n", std::nullopt},  // later lines not tried
      {"VmHWM: 3 kB\n", std::nullopt},
      {" VmRSS: 3 kB\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(rss_kb_from_status(c.text), c.kb) << c.text;
  const auto now = current_rss_kb();
  ASSERT_TRUE(now);
  EXPECT_GT(*now, 0u);
}

// ---- Crash handlers (forked children) ------------------------------------

constexpr bool kSanitized = utils::kUnderAsan;

// The child's standard error goes to a pipe; its umask is 0 so that the
// marker's own mode shows, and it writes no core file.
struct Child {
  pid_t pid = -1;
  UniqueFd err;
  Child(pid_t p, UniqueFd e) : pid(p), err(std::move(e)) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // A child left behind by a failed assertion is not left running.
  ~Child() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

Child fork_child(const std::function<void()>& body) {
  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipefd[1], STDERR_FILENO);
    ::umask(0);
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    try {
      body();
    } catch (...) {
      ::_exit(99);  // never back into the test runner
    }
    ::_exit(0);
  }
  ::close(pipefd[1]);
  return Child{pid, UniqueFd(pipefd[0])};
}

std::string drain(int fd) {
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) got.append(buf, n);
  return got;
}

// Wait status, or none after `limit` (the child is then killed).
std::optional<int> wait_for(Child& child, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(child.pid, &status, WNOHANG) == child.pid) {
      child.pid = -1;
      return status;
    }
    std::this_thread::sleep_for(5ms);
  }
  return std::nullopt;
}

bool appears_within(const fs::path& p, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (fs::exists(p)) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Set-up as the one-shot run does it, in the child; exit 100 on failure.
void set_up_in_child(const fs::path& base) {
  auto d = DetachedMode::create("77", base.string(), std::nullopt, std::nullopt, std::nullopt);
  if (!d || !d->install_crash_handlers()) ::_exit(100);
  // Kept for the rest of the child, as the entry keeps it.
  new DetachedMode(std::move(*d));
}

// Makes the child's standard error a full pipe, so that its next write
// blocks until the parent reads.
void fill_stderr() {
  const int flags = ::fcntl(STDERR_FILENO, F_GETFL);
  ::fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
  static const char filler[4096] = {};
  while (::write(STDERR_FILENO, filler, sizeof filler) > 0) {
  }
  ::fcntl(STDERR_FILENO, F_SETFL, flags);
}

int* volatile g_null = nullptr;
volatile bool g_keep_going = true;

[[gnu::noinline]] int recurse_forever(int depth) {
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  if (!g_keep_going) return frame[0];
  return recurse_forever(depth + 1) + frame[0];
}

void overflow_scanner_thread() {
  auto t = utils::NamedThread::spawn("scanner", 8u << 20, [] { (void)recurse_forever(0); });
  if (t) (void)t->join();
}

void bus_error(const fs::path& dir) {
  const fs::path empty = dir / "empty";
  UniqueFd fd(::open(empty.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  auto* page = static_cast<volatile char*>(
      ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd.get(), 0));
  (void)page[0];  // beyond the end of an empty file
}

TEST(DetachedCrash, FatalSignalsLeaveTheMarkerAndTheirLines) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer runtime takes these signals itself";
  const std::string rss_line = "tarnwick: VmRSS:";
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> crash;
    int signal;
    mode_t mode;
    std::vector<std::string> lines;
  } cases[] = {
      {"null write", [](const fs::path&) { *g_null = 1; }, SIGSEGV, 0644,
       {"tarnwick: caught SIGSEGV during detached scan - created done marker\n", rss_line}},
      {"stack overflow on the scanner thread", [](const fs::path&) { overflow_scanner_thread(); },
       SIGSEGV, 0644,
       {"tarnwick: caught SIGSEGV during detached scan - created done marker\n", rss_line}},
      {"bus error", bus_error, SIGBUS, 0644,
       {"tarnwick: caught SIGBUS during detached scan - created done marker\n", rss_line}},
      {"abort", [](const fs::path&) { std::abort(); }, SIGABRT, 0644,
       {"tarnwick: caught SIGABRT during detached scan - created done marker\n", rss_line}},
      // The terminate hook makes the marker first, as ordinary files are made.
      {"exception that ends the process",
       [](const fs::path&) { std::thread([] { throw utils::Panic("boom"); }).join(); }, SIGABRT,
       0666,
       {"tarnwick: panic in detached scan - created done marker\n", "what():  boom",
        "tarnwick: caught SIGABRT during detached scan - created done marker\n"}},
  };
  for (const auto& c : cases) {
    TempDir tmp;
    Child child = fork_child([&] {
      set_up_in_child(tmp.path());
      c.crash(tmp.path());
    });
    const std::string err = drain(child.err.get());
    const auto status = wait_for(child, 20s);
    ASSERT_TRUE(status) << c.name;
    ASSERT_TRUE(WIFSIGNALED(*status)) << c.name << " status " << *status << "\n" << err;
    EXPECT_EQ(WTERMSIG(*status), c.signal) << c.name;
    const fs::path done = tmp.path() / "77" / "done";
    ASSERT_TRUE(fs::is_regular_file(done)) << c.name;
    EXPECT_EQ(fs::file_size(done), 0u) << c.name;
    struct stat st {};
    ASSERT_EQ(::stat(done.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.mode) << c.name;
    for (const auto& line : c.lines) {
      EXPECT_NE(err.find(line), std::string::npos) << c.name << "\n" << err;
    }
  }
}

// A detached scan stopped by the agent (SIGTERM) or a terminal (SIGINT)
// used to end without its marker, leaving the agent waiting for a scan that
// would never finish.
TEST(DetachedCrash, StopSignalsEndTheScanWithTheMarkerAndTheSignalsStatus) {
  struct Case {
    int signal;
    std::string line;
  } cases[] = {
      {SIGTERM,
       "tarnwick: caught SIGTERM during detached scan - scan interrupted, created done marker\n"},
      {SIGINT,
       "tarnwick: caught SIGINT during detached scan - scan interrupted, created done marker\n"},
  };
  for (const auto& c : cases) {
    TempDir tmp;
    Child child = fork_child([&] {
      set_up_in_child(tmp.path());
      ::kill(::getpid(), c.signal);
      for (;;) ::pause();  // the scan would go on here
    });
    const std::string err = drain(child.err.get());
    const auto status = wait_for(child, 20s);
    ASSERT_TRUE(status) << c.signal;
    ASSERT_TRUE(WIFSIGNALED(*status)) << c.signal << " status " << *status << "\n" << err;
    EXPECT_EQ(WTERMSIG(*status), c.signal);
    const fs::path work = tmp.path() / "77";
    EXPECT_TRUE(fs::is_regular_file(work / "done")) << c.signal;
    EXPECT_FALSE(fs::exists(work / "report.json")) << c.signal;
    EXPECT_FALSE(fs::exists(work / "report.csv")) << c.signal;
    EXPECT_NE(err.find(c.line), std::string::npos) << err;
  }
}

// A panic that the scan thread's boundary turns into an error result must
// not make the marker: the agent would read reports not yet written.
TEST(DetachedCrash, PanicCaughtAtAThreadBoundaryMakesNoMarker) {
  TempDir tmp;
  Child child = fork_child([&] {
    set_up_in_child(tmp.path());
    auto t = utils::NamedThread::spawn("scanner", 0, [] { throw utils::Panic("boom"); });
    if (!t || t->join() == nullptr) ::_exit(101);
  });
  const std::string err = drain(child.err.get());
  const auto status = wait_for(child, 10s);
  ASSERT_TRUE(status && WIFEXITED(*status)) << err;
  EXPECT_EQ(WEXITSTATUS(*status), 0) << err;
  EXPECT_FALSE(fs::exists(tmp.path() / "77" / "done"));
}

// The first handler is held in its write to a full standard error; a
// second fatal signal then arrives inside it and must end the process at
// once, also when it is the same signal.
TEST(DetachedCrash, SecondSignalInsideTheHandlerExitsWith128PlusSignal) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer runtime takes these signals itself";
  for (int second : {SIGSEGV, SIGBUS}) {
    TempDir tmp;
    Child child = fork_child([&] {
      set_up_in_child(tmp.path());
      fill_stderr();
      *g_null = 1;
    });
    ASSERT_TRUE(appears_within(tmp.path() / "77" / "done", 10s)) << second;
    ::kill(child.pid, second);
    const auto status = wait_for(child, 10s);
    ASSERT_TRUE(status) << "the handler did not end the process on signal " << second;
    ASSERT_TRUE(WIFEXITED(*status)) << second << " status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 128 + second);
  }
}

// The child's standard error is full before it runs out of budget: the
// report's first write blocks, so the marker can only be seen while the
// child waits if it was made before the report.
TEST(DetachedCrash, MemoryBudgetExitMakesTheMarkerBeforeItsReport) {
  TempDir tmp;
  Child child = fork_child([&] {
    set_up_in_child(tmp.path());
    fill_stderr();
    auto& a = allocator_runtime::ALLOCATOR;
    (void)a.set_limit(a.allocated() + (1u << 20));
    void* block = a.alloc(64u << 20, 16);
    ::_exit(block == nullptr ? 101 : 102);
  });
  const bool marker_first = appears_within(tmp.path() / "77" / "done", 10s);
  const std::string err = drain(child.err.get());
  const auto status = wait_for(child, 10s);
  EXPECT_TRUE(marker_first);
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 7);
  EXPECT_NE(err.find("FATAL: Tarnwick memory limit exceeded!"), std::string::npos);
}

// The crash state holds at most 4,095 bytes of path; a longer done path is
// refused before anything is installed.
TEST(DetachedCrash, DonePathOfBufferSizeIsRefused) {
  for (size_t done_length : {kCrashPathBuffer - 1, kCrashPathBuffer}) {
    TempDir tmp;
    // Work directory of done_length - 5 bytes ("/done" follows).
    std::string work = tmp.path().string();
    const size_t target = done_length - 5;
    // Components of at most 200 bytes, the last one never empty.
    while (target - work.size() > 201) {
      work += "/" + std::string(target - work.size() - 201 >= 2 ? 200 : 100, 'd');
    }
    work += "/" + std::string(target - work.size() - 1, 'd');
    ASSERT_EQ(work.size(), target);
    const fs::path base = fs::path(work).parent_path();
    const std::string id = fs::path(work).filename().string();
    Child child = fork_child([&] {
      auto d = DetachedMode::create(id, base.string(), std::nullopt, std::nullopt, std::nullopt);
      if (!d) ::_exit(100);
      auto installed = d->install_crash_handlers();
      if (installed) ::_exit(0);
      const std::string& m = installed.error().message();
      (void)!::write(STDERR_FILENO, m.data(), m.size());
      ::_exit(1);
    });
    const std::string err = drain(child.err.get());
    const auto status = wait_for(child, 10s);
    ASSERT_TRUE(status && WIFEXITED(*status));
    if (done_length < kCrashPathBuffer) {
      EXPECT_EQ(WEXITSTATUS(*status), 0) << err;
    } else {
      EXPECT_EQ(WEXITSTATUS(*status), 1);
      EXPECT_TRUE(err.starts_with(
          "detached done-file path too long for crash-handler buffer (4096 >= 4096 bytes): \""))
          << err;
    }
  }
}

}  // namespace
}  // namespace tarnwick::scanner::detached
