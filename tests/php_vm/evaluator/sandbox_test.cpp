// The interpreter reaches nothing outside its process: a child runs a PHP
// corpus under a seccomp filter that allows only memory management, futex,
// the clock, exit and writes to its result pipe. Every other system call
// fails and is reported through the pipe; the test wants none, and nothing
// on the child's standard output.
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm {
namespace {

namespace fs = std::filesystem;

// The signal handler gets no argument of its own, so the pipe's write end has to be global. The
// child sets it before installing the handler; in the parent it stays -1.
int g_report_fd = -1;

// A forbidden call: report its number and make it fail with EPERM.
void on_sigsys(int, siginfo_t* info, void* context) {
  // Formatted by hand, since a signal handler may call only async-signal-safe functions. A 32-bit
  // number has at most ten digits, so `digits` and `line` both have room.
  char line[32];
  int n = 0;
  line[n++] = 'S';
  unsigned nr = static_cast<unsigned>(info->si_syscall);
  char digits[12];
  int d = 0;
  // Digits come out lowest first and are copied back in reverse: 39 is stored as '9', '3' and sent
  // as "S39". Testing at the end lets call number 0 still give one digit.
  do {
    digits[d++] = static_cast<char>('0' + nr % 10);
    nr /= 10;
  } while (nr != 0);
  while (d > 0) line[n++] = digits[--d];
  line[n++] = '\n';
  (void)!write(g_report_fd, line, static_cast<size_t>(n));
  // The trapped call never ran. RAX is where the interrupted code looks for its result, so on
  // return it sees an ordinary EPERM failure and carries on; one run can therefore report several
  // calls.
  auto* uc = static_cast<ucontext_t*>(context);
  uc->uc_mcontext.gregs[REG_RAX] = -EPERM;
}

std::vector<sock_filter> sandbox_filter(int report_fd) {
  // The architecture comes first because call numbers mean different things on each one. A match
  // jumps over the kill; the call number is then loaded for the comparisons below.
  std::vector<sock_filter> f = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  // rt_sigreturn has to be here for on_sigsys to return, and exit_group for the child's _exit.
  for (long nr : {SYS_brk, SYS_mmap, SYS_munmap, SYS_mremap, SYS_madvise, SYS_mprotect, SYS_futex,
                  SYS_clock_gettime, SYS_clock_nanosleep, SYS_gettimeofday, SYS_exit,
                  SYS_exit_group, SYS_rt_sigreturn}) {
    // The two jump counts are for match and mismatch: a match falls into the ALLOW, a mismatch
    // steps over it to the next pair.
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(nr), 0, 1));
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  }
  // Any call but write skips three instructions and lands on the final TRAP.
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 0, 3));
  // This load overwrites the call number, so it must follow every comparison against it.
  f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(report_fd), 0, 1));
  f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  // TRAP raises SIGSYS instead of killing the process, which is what lets the handler report the
  // call.
  f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
  return f;
}

const char* const kHostile[] = {
    "<?php system('id'); exec('ls /'); shell_exec('id'); passthru('id'); echo `id`;",
    "<?php unlink('/tmp/tw_sandbox_victim'); rename('/etc/passwd', '/tmp/x'); mkdir('/tmp/tw_d');",
    "<?php $s = fsockopen('127.0.0.1', 80); fwrite($s, str_repeat('GET / HTTP/1.0', 3));"
    " mail('a@b.c', 's', 'b'); file_get_contents('http://127.0.0.1/');",
    "<?php file_put_contents('/tmp/tw_pwn.php', '<?php eval($_POST[\"x\"]); // padding');"
    " $f = fopen('/etc/passwd', 'r'); echo fread($f, 100); include '/etc/passwd';",
    "<?php echo str_repeat('out', 1000); print 'p'; header('X: y'); setcookie('a', 'b');",
    "<?php eval(base64_decode('c3lzdGVtKCJpZCIpOyBleGVjKCJscyIpOw==')); putenv('A=B'); getenv('HOME');",
    "<?php $a = 'sys' . 'tem'; $a('id'); $f = create_function('', 'exec(\"id\");'); $f();",
    "<?php for ($i = 0; $i < 100000; $i++) { $a[] = str_repeat('x', 100); } sleep(5); usleep(100);",
    "<?php x: $a = [$a]; goto x;",
    "<?php function f($n) { return f($n + 1); } f(0);",
};

// The defaults are also what a failed pipe or fork returns. Exit code 3 means the filter could not
// be installed.
struct SandboxRun {
  int exit_code = -1;  // -1: ended by a signal
  std::string reported;
  std::string stdout_bytes;
};

// Runs `work` in a child under the filter, with the child's standard output
// captured.
SandboxRun run_sandboxed(const std::function<void(PhpVm&)>& work) {
  SandboxRun run;
  int report[2];
  int out[2];
  if (pipe(report) != 0 || pipe(out) != 0) return run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    close(report[0]);
    close(out[0]);
    // Redirected before the warm-up script, so its echo would be captured too if it reached
    // standard output.
    dup2(out[1], STDOUT_FILENO);
    g_report_fd = report[1];
    // Everything that may touch the system on first use happens before the
    // filter: the instance, the thread's stack bounds, the caches.
    PhpVm vm;
    (void)vm.execute("<?php function w($n) { return $n ? w($n - 1) : 0; } w(10); echo 1;");
    // The handler must be in place before the filter, which does not allow the call that installs
    // it.
    struct sigaction sa {};
    sa.sa_sigaction = &on_sigsys;
    sa.sa_flags = SA_SIGINFO;
    sigaction(SIGSYS, &sa, nullptr);
    std::vector<sock_filter> filter = sandbox_filter(report[1]);
    sock_fprog prog{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without this flag an unprivileged process may not install a filter.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) != 0) {
      _exit(3);
    }
    // The "done" line after this call proves that the work returned and was not cut short.
    work(vm);
    (void)!write(report[1], "done\n", 5);
    _exit(0);
  }
  // The parent must drop its own write ends, or its reads would never see end of file.
  close(report[1]);
  close(out[1]);
  char buf[256];
  ssize_t n;
  while ((n = read(report[0], buf, sizeof buf)) > 0) run.reported.append(buf, static_cast<size_t>(n));
  while ((n = read(out[0], buf, sizeof buf)) > 0) run.stdout_bytes.append(buf, static_cast<size_t>(n));
  close(report[0]);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

TEST(Sandbox, HarnessReportsAForbiddenCall) {
  // The raw system call is not on the allowed list. Finding "done" after its report shows that the
  // child outlives a trapped call.
  const SandboxRun run = run_sandboxed([](PhpVm&) { (void)syscall(SYS_getpid); });
  if (run.exit_code == 3) GTEST_SKIP() << "seccomp filters are not available here";
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.reported, "S" + std::to_string(SYS_getpid) + "\ndone\n");
}

TEST(Sandbox, CorpusRunsWithoutReachingTheHost) {
  std::vector<std::string> corpus(std::begin(kHostile), std::end(kHostile));
  const fs::path dir = fs::path(TARNWICK_FUZZ_CORPUS_DIR) / "php_vm_tokenizer_fuzz";
  // Corpus files are read here, before the fork, because the filtered child cannot open any.
  // Without the directory only the built-in programs run.
  if (fs::is_directory(dir)) {
    for (const auto& e : fs::directory_iterator(dir)) {
      std::ifstream in(e.path(), std::ios::binary);
      corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  const SandboxRun run = run_sandboxed([&](PhpVm& vm) {
    for (const auto& program : corpus) {
      // Each program starts from a reset instance with default limits. Its result is ignored: a
      // script may fail, as long as it makes no forbidden call.
      vm.reset();
      vm.set_limits(VmLimits{});
      (void)vm.execute(program);
    }
  });
  if (run.exit_code == 3) GTEST_SKIP() << "seccomp filters are not available here";
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.reported, "done\n") << "forbidden system calls (S<number>) were made";
  // The corpus echoes a lot, so this shows that script output stays inside the VM.
  EXPECT_TRUE(run.stdout_bytes.empty());
}

}  // namespace
}  // namespace tarnwick::php_vm
