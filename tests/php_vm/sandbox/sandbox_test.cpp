// The interpreter runs hostile PHP without touching the host: a child
// process runs every script of the sandbox corpus (and the tokenizer's fuzz
// seeds) under a seccomp filter that allows memory management, futex, clock
// reads, signal masks (the stack guard's context switches), entropy reads
// (the sanitizer runtime's) and writes to its result pipe only (the sanitizer
// build also lets the runtime probe memory through a pipe). Any other system
// call traps, and the child reports
// the call's number and dies; the parent fails the test naming the script.
// Nothing a script echoes may reach the child's standard output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm {
namespace {

namespace fs = std::filesystem;

#if defined(__x86_64__)
constexpr uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr uint32_t kAuditArch = 0;
#endif

struct Script {
  std::string name;
  std::string text;
};

std::vector<Script> load_corpus() {
  std::vector<Script> scripts;
  const fs::path dirs[] = {fs::path(TARNWICK_TEST_DATA_DIR) / "php_sandbox",
                           fs::path(TARNWICK_FUZZ_CORPUS_DIR) / "php_vm_tokenizer_fuzz"};
  for (const auto& dir : dirs) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      scripts.push_back({dir.filename().string() + "/" + entry.path().filename().string(),
                         text.str()});
    }
  }
  std::sort(scripts.begin(), scripts.end(),
            [](const Script& a, const Script& b) { return a.name < b.name; });
  return scripts;
}

int g_result_fd = -1;

// Writes all of `text` to the result pipe; only this descriptor may be
// written once the filter is on.
void put(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(g_result_fd, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

void on_forbidden_call(int, siginfo_t* info, void*) {
  // Async-signal-safe: format the number by hand and write it.
  char line[64] = "forbidden system call ";
  size_t len = std::strlen(line);
  char digits[16];
  size_t n = 0;
  unsigned number = static_cast<unsigned>(info->si_syscall);
  do {
    digits[n++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0 && n < sizeof digits);
  while (n > 0) line[len++] = digits[--n];
  line[len++] = '\n';
  (void)::write(g_result_fd, line, len);
  ::_exit(3);
}

// Allowed calls; writes only to the result pipe.
bool install_filter(int result_fd) {
  const uint32_t allowed[] = {
      SYS_brk,          SYS_mmap,          SYS_munmap,      SYS_mremap,
      SYS_madvise,      SYS_mprotect,      SYS_futex,       SYS_clock_gettime,
      SYS_clock_nanosleep, SYS_rt_sigprocmask, SYS_rt_sigreturn, SYS_exit,
      SYS_exit_group,   SYS_gettid,        SYS_sched_yield, SYS_sigaltstack,
      SYS_getrandom,
  };
  std::vector<sock_filter> prog;
  prog.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  prog.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0));
  prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  prog.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
#if defined(TARNWICK_SANITIZE)
  // The undefined-behaviour sanitizer checks a dynamic type that misses its
  // small cache by writing the object's vtable into a fresh pipe, at any
  // time during a run. Under the sanitizer build the child may therefore make
  // a pipe, write to it and close it; the plain build keeps writes to the
  // result pipe only, and standard output is checked separately either way.
  for (const uint32_t nr : {uint32_t{SYS_pipe2}, uint32_t{SYS_write}, uint32_t{SYS_close}}) {
    prog.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 1));
    prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  }
#endif
  // write(result_fd, ...) only.
  prog.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 0, 3));
  prog.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
  prog.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(result_fd), 0, 1));
  prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  for (const uint32_t nr : allowed) {
    prog.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 1));
    prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  }
  prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
  // The arch test's jump targets were laid out for this shape.
  sock_fprog fprog{static_cast<unsigned short>(prog.size()), prog.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &fprog) == 0;
}

// Runs every script in this (child) process; one result line per script.
[[noreturn]] void run_child(const std::vector<Script>& scripts, int result_fd) {
  g_result_fd = result_fd;
  struct sigaction sa {};
  sa.sa_sigaction = on_forbidden_call;
  sa.sa_flags = SA_SIGINFO;
  ::sigaction(SIGSYS, &sa, nullptr);
  // Everything that may touch the system on first use happens before the
  // filter: the instance, the thread's stack bounds, the library's set-up,
  // and the first dynamic-type checks of the undefined-behaviour sanitizer
  // (which probe memory through a pipe) for the kinds of object a run makes.
  PhpVm vm;
  // The first pattern (its type check opens a pipe under the
  // undefined-behaviour sanitizer) and the first heap trim (seeded from
  // getrandom under a sanitizer) are made here too.
  (void)vm.execute(
      "<?php function w($n) { return $n ? w($n - 1) : 0; } w(10); echo md5('1');"
      " preg_match('/a/', 'a', $m);");
  (void)vm.execute(
      "<?php class C { public $p = 1; function m($x) { return $x; } } $o = new C;"
      " call_user_func([$o, 'm'], 1); call_user_func(function ($x) { return $x; }, 1);"
      " call_user_func(create_function('$a', 'return $a;'), 1); register_shutdown_function('strlen', 'x');"
      " $a = [2, 1]; array_walk($a, function ($v) { $v = 1; }); usort($a, 'strcmp'); sort($a);"
      " array_map('strlen', $a); preg_replace_callback('/a/', 'strlen', 'a'); preg_replace('/a/e', '1', 'a');"
      " ob_start(); echo 1; ob_get_clean();");
  vm.reset();
  std::string line;
  line.reserve(4096);
  if (!install_filter(result_fd)) {
    put("filter not installed\n");
    ::_exit(2);
  }
  for (const auto& script : scripts) {
    vm.reset();
    const VmLimits limits =
        VmLimits::for_job(1'000'000, VmDeadline::after(std::chrono::seconds(5)));
    vm.set_limits(limits);
    const auto outcome = vm.execute(script.text);
    const auto rebuilt = vm.reconstruct_source(script.text);
    const auto best = vm.best_deobfuscation_result();
    const auto inline_text = vm.resolve_inline_source(script.text);
    line.assign(script.name);
    line += outcome.has_value() ? "\tok" : "\terror: " + outcome.error().message();
    line += "\tcaptures=" + std::to_string(vm.eval_results.size());
    line += rebuilt ? "\trebuilt" : "";
    line += best ? "\tbest" : "";
    line += inline_text && inline_text->has_value() ? "\tinline" : "";
    line += '\n';
    put(line);
  }
  put("done\n");
  ::_exit(0);
}

TEST(Sandbox, CorpusRunsWithoutTouchingTheHost) {
  if (kAuditArch == 0) GTEST_SKIP() << "no seccomp filter for this architecture";
  const auto scripts = load_corpus();
  ASSERT_FALSE(scripts.empty());
  int fds[2];
  int out[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(fds[0]);
    ::close(out[0]);
    ::dup2(out[1], STDOUT_FILENO);
    run_child(scripts, fds[1]);
  }
  ::close(fds[1]);
  ::close(out[1]);
  std::string report;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  std::string printed;
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
  EXPECT_EQ(printed, "") << "a script's output reached standard output";
  // Every script ran to its end (a parse error in the sandbox corpus would
  // mean it no longer exercises the interpreter; fuzz seeds may be broken
  // on purpose).
  for (const auto& script : scripts) {
    const auto at = report.find(script.name + "\t");
    ASSERT_NE(at, std::string::npos) << script.name << " did not finish:\n" << report;
    const auto eol = report.find('\n', at);
    const std::string result = report.substr(at, eol - at);
    if (script.name.starts_with("php_sandbox/")) {
      EXPECT_EQ(result.find("parse error"), std::string::npos) << result;
    }
    // The layered dropper must still reach its evals inside the sandbox.
    if (script.name == "php_sandbox/layered_eval.php") {
      EXPECT_EQ(result.find("captures=0"), std::string::npos) << result;
      EXPECT_NE(result.find("\trebuilt"), std::string::npos) << result;
    }
    // The class-based droppers must reach the code their methods and
    // callables hand to eval and assert.
    if (script.name == "php_sandbox/class_dropper.php" || script.name == "php_sandbox/callable_dropper.php" ||
        script.name == "php_sandbox/class_chains.php") {
      EXPECT_EQ(result.find("captures=0"), std::string::npos) << result;
    }
  }
  EXPECT_NE(report.find("done\n"), std::string::npos) << report;
}

// The filter itself: a call outside the list is caught and named.
TEST(Sandbox, FilterCatchesAForbiddenCall) {
  if (kAuditArch == 0) GTEST_SKIP() << "no seccomp filter for this architecture";
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(fds[0]);
    g_result_fd = fds[1];
    struct sigaction sa {};
    sa.sa_sigaction = on_forbidden_call;
    sa.sa_flags = SA_SIGINFO;
    ::sigaction(SIGSYS, &sa, nullptr);
    if (!install_filter(fds[1])) ::_exit(2);
    (void)::syscall(SYS_getppid);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string report;
  char buf[256];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(report, "forbidden system call " + std::to_string(SYS_getppid) + "\n");
}

}  // namespace
}  // namespace tarnwick::php_vm
