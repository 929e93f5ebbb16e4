// The digest, crypt, compression, formatting and packing functions reach
// no file, device, network or process: a child process runs them under a
// system-call filter that kills it on any call that could.
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

#include "value_builders.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;

// Calls that open, create, remove or rename paths, talk to the network,
// start programs or processes, or reach devices through ioctl.
constexpr int kForbidden[] = {
    SYS_open,     SYS_openat,   SYS_creat,    SYS_unlink,    SYS_unlinkat, SYS_rename,
    SYS_renameat, SYS_mkdir,    SYS_mkdirat,  SYS_rmdir,     SYS_symlink,  SYS_symlinkat,
    SYS_link,     SYS_linkat,   SYS_chmod,    SYS_fchmodat,  SYS_chown,    SYS_fchownat,
    SYS_truncate, SYS_socket,   SYS_connect,  SYS_sendto,    SYS_execve,   SYS_execveat,
    SYS_fork,     SYS_vfork,    SYS_clone,    SYS_ioctl,     SYS_kill,     SYS_ptrace,
#ifdef SYS_openat2
    SYS_openat2,
#endif
#ifdef SYS_renameat2
    SYS_renameat2,
#endif
#ifdef SYS_clone3
    SYS_clone3,
#endif
};

// Installs the filter on the calling thread (and its descendants).
bool forbid_host_calls() {
  std::vector<sock_filter> prog;
  prog.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  prog.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
  prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  prog.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  for (const int nr : kForbidden) {
    prog.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(nr), 0, 1));
    prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  }
  prog.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  sock_fprog fprog{static_cast<unsigned short>(prog.size()), prog.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &fprog) == 0;
}

std::vector<Row> calls() {
  const std::string blob(70000, 'q');
  return {
      {"crypt", {S("password"), S("$6$rounds=5000$salt$")}, {}},
      {"md5", {S(blob)}, {}},
      {"sha1", {S(blob)}, {}},
      {"crc32", {S(blob)}, {}},
      {"hash", {S("sha256"), S(blob), B(true)}, {}},
      {"hash", {S("whirlpool"), S(blob)}, {}},
      {"gzcompress", {S(blob), I(9)}, {}},
      {"compress", {S(blob)}, {}},
      {"gzdeflate", {S(blob)}, {}},
      {"gzencode", {S(blob), I(9), I(1)}, {}},
      {"preg_match_all", {S("/(q+)/i"), S(blob)}, {}},
      {"ereg", {S("Q"), S(blob)}, {}},
      {"sprintf", {S("%s %05d %x %.3f %c"), S("a"), I(1), I(255), F(1.5), I(65)}, {}},
      {"pack", {S("H*a4N"), S("6576616c"), S("x"), I(1)}, {}},
      {"unpack", {S("H*"), S(blob)}, {}},
      {"ip2long", {S("127.0.0.1")}, {}},
      {"long2ip", {I(2130706433)}, {}},
  };
}

TEST(NoHostAccess, DigestsEncodersAndFormattersMakeNoHostCalls) {
  const auto rows = calls();
  // Run alone (as ctest runs each test), the child makes every call for the
  // first time under the filter: the digests' library, which reads its
  // configuration on first use, must have been set up at program start.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!forbid_host_calls()) ::_exit(2);
    for (int round = 0; round < 3; ++round) {
      for (const auto& r : rows) {
        if (!call_direct(r.name, r.args).has_value()) ::_exit(3);
      }
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status)
                                    << ": a call reached the host";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no filter; 3: a call was not handled";
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
