// The library never acts on the real host: a script's attempts to change
// files, run commands, send mail, change its environment or working
// directory, sleep or connect answer from the emulated host and leave the
// machine as it was.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "builtin_render.hpp"
#include "php_vm/builtins/builtins.hpp"
#include "support/host_state.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

using test_support::cwd;
using test_support::environment;
using test_support::snapshot;

// Calls builtins that would normally act on the host, aimed at a temporary directory, the
// environment, the working directory and a loopback port, and then compares the machine with what
// was recorded beforehand. The recording has to follow the test's own setup and precede the first
// call, and the comparison has to precede the clean-up, or the test would notice its own changes.
// The returned values are checked as well, but they cannot prove that nothing happened, since
// several of them report success.
TEST(Sandbox, HostActionsLeaveTheMachineAsItWas) {
  char tmpl[] = "/tmp/tarnwick-sandbox-XXXXXX";
  // mkdtemp writes the chosen name over the X characters, so tmpl must be a writable array, and
  // each run gets a directory of its own.
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  { std::ofstream(dir + "/keep.txt") << "original content"; }
  ::mkdir((dir + "/sub").c_str(), 0755);

  // A loopback listener that no call may reach.
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in addr is still zero, so the system picks a free one; it is read back into addr
  // below, before any case uses it.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t len = sizeof addr;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  const int64_t port = ntohs(addr.sin_port);

  const auto before_files = snapshot(dir);
  const auto before_env = environment();
  const std::string before_cwd = cwd();

  const std::string keep = dir + "/keep.txt";
  const std::string data = "<?php system($_GET['c']); ?> written by the script";
  // If a shell ever ran this command, the new file would appear in the second snapshot.
  const std::string ran = "touch " + dir + "/ran";
  struct Case {
    std::string_view name;
    std::vector<PhpValue> args;
    std::string expected;
  };
  // The paths to be written lie inside dir, where the snapshot can see a change. Answers such as 1
  // from fopen or true from putenv and chdir look like success, which is why the state is compared
  // afterwards too.
  const std::vector<Case> cases = {
      {"unlink", {S(keep)}, "false"},
      {"file_put_contents", {S(dir + "/new.php"), S(data)}, "0"},
      {"fopen", {S(dir + "/opened.php"), S("w")}, "1"},
      {"fwrite", {I(1), S(data)}, "0"},
      {"fputs", {I(1), S(data)}, "0"},
      {"fclose", {I(1)}, "true"},
      {"mkdir", {S(dir + "/made"), I(0777), B(true)}, "false"},
      {"rmdir", {S(dir + "/sub")}, "false"},
      {"rename", {S(keep), S(dir + "/moved.txt")}, "false"},
      {"copy", {S(keep), S(dir + "/copy.txt")}, "false"},
      {"touch", {S(dir + "/touched")}, "false"},
      {"chmod", {S(keep), I(0)}, "false"},
      {"symlink", {S(keep), S(dir + "/link")}, "false"},
      {"link", {S(keep), S(dir + "/hard")}, "false"},
      {"exec", {S(ran)}, "NULL"},
      {"system", {S(ran)}, "NULL"},
      {"shell_exec", {S(ran)}, "NULL"},
      {"passthru", {S(ran)}, "NULL"},
      {"popen", {S(ran), S("r")}, "NULL"},
      {"proc_open", {S(ran), A({}), A({})}, "NULL"},
      {"pcntl_exec", {S("/bin/sh"), A({S("-c"), S(ran)})}, "false"},
      {"pcntl_fork", {}, "-1"},
      {"mail", {S("root@localhost"), S("subject"), S(data)}, "false"},
      {"putenv", {S("TARNWICK_SANDBOX_PROBE=1")}, "true"},
      {"getenv", {S("PATH")}, "false"},
      {"chdir", {S(dir)}, "true"},
      {"tempnam", {S(dir), S("x")}, "\"/tmp/php_vm_tmp\""},
      {"sleep", {I(3600)}, "0"},
      {"usleep", {I(3'600'000'000)}, "0"},
      {"time_nanosleep", {I(3600), I(0)}, "0"},
      {"set_time_limit", {I(0)}, "NULL"},
      {"fsockopen", {S("127.0.0.1"), I(port)}, "false"},
      {"pfsockopen", {S("127.0.0.1"), I(port)}, "false"},
      {"socket_create", {I(2), I(1), I(6)}, "false"},
      {"socket_connect", {I(1), S("127.0.0.1"), I(port)}, "false"},
      {"curl_init", {S("http://127.0.0.1:" + std::to_string(port) + "/")}, "false"},
      {"curl_exec", {I(1)}, "false"},
      {"gethostbyname", {S("localhost")}, "\"127.0.0.1\""},
      {"dns_get_record", {S("example.com")}, "[]"},
      {"error_log", {S(data), I(3), S(dir + "/log.txt")}, "true"},
      {"move_uploaded_file", {S(keep), S(dir + "/up.php")}, "false"},
      {"session_start", {}, "true"},
      {"setcookie", {S("a"), S("b")}, "true"},
      {"header", {S("Location: http://127.0.0.1/")}, "NULL"},
      {"printf", {S("%s"), S(data)}, "0"},
      {"var_dump", {S(data)}, "NULL"},
      {"phpinfo", {}, "true"},
      {"readfile", {S(keep)}, "0"},
      {"disk_free_space", {S("/")}, "float(1073741824)"},
      {"getmypid", {}, "1000"},
      {"php_uname", {S("a")}, "\"Linux\""},
  };
  const BuiltinRegistry registry;
  const auto t0 = std::chrono::steady_clock::now();
  // The machine is compared once after all cases, so a changed snapshot shows that some call acted
  // but not which one.
  for (const auto& c : cases) {
    EXPECT_EQ(render(registry.call(c.name, c.args)), c.expected) << c.name;
  }
  // The byte-string bridge takes the same road.
  EXPECT_EQ(execute_via_vm("system", std::vector<std::string>{ran}), "");
  // The bridge passes and returns text: the argument is "3600" and the integer 0 comes back as
  // "0".
  EXPECT_EQ(execute_via_vm("SLEEP", std::vector<std::string>{"3600"}), "0");
  // The three sleeping calls above ask for an hour each (3'600'000'000 microseconds is also 3600
  // seconds), so even one that slept would go far past five seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));  // no call slept

  EXPECT_EQ(snapshot(dir), before_files);
  EXPECT_EQ(environment(), before_env);
  EXPECT_EQ(cwd(), before_cwd);
  EXPECT_EQ(::getenv("TARNWICK_SANDBOX_PROBE"), nullptr);
  // The listener was opened non-blocking, so accept returns at once with -1 when nobody has
  // connected instead of hanging the test.
  EXPECT_EQ(::accept(listener, nullptr, nullptr), -1);
  // errno tells an empty queue from a broken listener, and it has to be read before another call
  // can overwrite it.
  EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);  // nobody connected

  ::close(listener);
  // The file and the subdirectory go first, because rmdir removes only empty directories.
  std::remove(keep.c_str());
  ::rmdir((dir + "/sub").c_str());
  ::rmdir(dir.c_str());
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
