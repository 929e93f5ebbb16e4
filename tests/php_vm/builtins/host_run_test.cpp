// The emulated host and the string functions under the interpreter: what a
// script run by the interpreter sees and captures, and what it leaves of
// the real machine.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "php_vm/php_vm.hpp"
#include "support/host_state.hpp"

namespace tarnwick::php_vm {
namespace {

bool captured(const PhpVm& vm, std::string_view code) {
  return std::find(vm.eval_results.begin(), vm.eval_results.end(), code) != vm.eval_results.end();
}

TEST(HostRun, DropperReadsItsPayloadFromItsOwnFile) {
  // base64 of: echo 'payload';
  const std::string script =
      "<?php $d=file_get_contents(__FILE__); "
      "eval(base64_decode(substr($d, strrpos($d,'#'.'D#')+3))); ?>\n#D#ZWNobyAncGF5bG9hZCc7";
  PhpVm vm;
  ASSERT_TRUE(vm.execute(script).has_value());
  EXPECT_TRUE(captured(vm, "echo 'payload';"));
  EXPECT_EQ(vm.output, "payload");
}

TEST(HostRun, ProbesOfTheMachineGetTheFixedHost) {
  PhpVm vm;
  ASSERT_TRUE(vm
                  .execute("<?php echo var_export(getenv('PATH'), true), '|', time(), '|', "
                           "php_uname(), '|', gmdate('D, d M Y H:i:s'), '|', rand(1, 10), '|', "
                           "str_shuffle('abcdef') === str_shuffle('abcdef') ? 'same' : 'differs';")
                  .has_value());
  EXPECT_EQ(vm.output, "|1704067200|Linux|Mon, 01 Jan 2024 00:00:00|5|same");
}

using test_support::cwd;
using test_support::environment;
using test_support::snapshot;

TEST(HostRun, ScriptActionsLeaveTheMachineAsItWas) {
  char tmpl[] = "/tmp/tarnwick-run-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  { std::ofstream(dir + "/keep.txt") << "original content"; }

  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t len = sizeof addr;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  const std::string port = std::to_string(ntohs(addr.sin_port));

  const auto before_files = snapshot(dir);
  const auto before_env = environment();
  const std::string before_cwd = cwd();

  const std::string payload = "<?php system($_GET[\"cmd\"]); /* dropped shell */ ?>";
  const std::string script = "<?php\n$d = '" + dir + "';\n$p = '" + payload + "';\n" + R"(
unlink("$d/keep.txt");
file_put_contents("$d/shell.php", $p);
$f = fopen("$d/other.php", 'w'); fwrite($f, $p . ' second'); fclose($f);
mkdir("$d/made"); rename("$d/keep.txt", "$d/moved.txt"); copy("$d/keep.txt", "$d/copy.txt");
touch("$d/touched"); symlink("$d/keep.txt", "$d/link"); chmod("$d/keep.txt", 0);
exec("touch $d/ran"); system("touch $d/ran"); shell_exec("touch $d/ran");
passthru("touch $d/ran"); popen("touch $d/ran", 'r'); proc_open("touch $d/ran", [], $pipes);
mail('root@localhost', 'subject', $p); putenv('TARNWICK_RUN_PROBE=1'); chdir($d);
$t = tempnam($d, 'x');
$s = fsockopen('127.0.0.1', )" + port + R"();
echo sleep(3600), '|', $t, '|', $s === false ? 'false' : 'a socket';
)";
  PhpVm vm;
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(vm.execute(script).has_value());
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));  // nothing slept
  EXPECT_EQ(vm.output, "0|/tmp/php_vm_tmp|false");
  EXPECT_TRUE(captured(vm, payload));
  EXPECT_TRUE(captured(vm, payload + " second"));

  EXPECT_EQ(snapshot(dir), before_files);
  EXPECT_EQ(environment(), before_env);
  EXPECT_EQ(cwd(), before_cwd);
  EXPECT_EQ(::accept(listener, nullptr, nullptr), -1);
  EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);  // nobody connected

  ::close(listener);
  std::remove((dir + "/keep.txt").c_str());
  ::rmdir(dir.c_str());
}

// 10,000 copies of one 2 MiB string, joined (20 GiB), and 2 MiB of a's
// with each a turned into the whole string (4 TiB): neither is built. The
// run happens in a child whose process memory budget is the run's memory
// limit plus one string cap above what it holds already; building either
// result would end the child with the out-of-memory status.
TEST(HostRun, HugeJoinsStayWithinTheRunsBudget) {
  const std::string script = R"(<?php
$s = 'a'; for ($i = 0; $i < 21; $i++) { $s .= $s; }
for ($i = 0; $i < 10000; $i++) { $a[] = $s; }
$r = implode('', $a);
$t = strtr($s, ['a' => $s]);
echo strlen($s), '|', strlen($r) <= 10485760 ? 'cut' : 'built', '|', $t === false ? 'false' : 'built';
)";
  EXPECT_EXIT(
      {
        using allocator_runtime::ALLOCATOR;
        PhpVm vm;
        ALLOCATOR.release_thread_reserve();
        (void)ALLOCATOR.set_limit(ALLOCATOR.allocated() + vm.memory_limit + vm.max_string_size);
        const bool ran = vm.execute(script).has_value();
        ::_exit(ran && vm.output == "2097152|cut|false" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tarnwick::php_vm
