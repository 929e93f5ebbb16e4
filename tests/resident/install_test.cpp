// Installing the program and the resident daemon's example units, as an
// administrator does: `make install PREFIX=...` over this build.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/files.hpp"
#include "support/temp_dir.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

struct CommandRun {
  int status = -1;
  std::string output;  // standard output and error
};

CommandRun run(const std::string& command) {
  CommandRun r;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
  const int raw = ::pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

const fs::path kBuildDir = fs::path(TARNWICK_BINARY).parent_path();
const fs::path kSourceDir = fs::path(TARNWICK_TEST_DATA_DIR).parent_path().parent_path();

// `make install` of this build into `prefix`. The make that may be running
// the tests hands its job-server settings down in the environment; they
// mean nothing to this one.
CommandRun make_install(const fs::path& prefix) {
  return run("env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -C " +
             quoted(kSourceDir) + " install BUILD_DIR=" + quoted(kBuildDir) +
             " PREFIX=" + quoted(prefix));
}

const char* const kUnits[] = {"tarnwick-resident.service", "tarnwick-resident.socket"};

TEST(Installing, MakeInstallPutsTheProgramAndBothUnitsUnderThePrefix) {
  TempDir prefix;
  const CommandRun made = make_install(prefix.path());
  ASSERT_EQ(made.status, 0) << made.output;

  const fs::path program = prefix.path() / "bin/tarnwick";
  struct stat st {};
  ASSERT_EQ(::stat(program.c_str(), &st), 0) << made.output;
  EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR) != 0);
  const fs::path examples = prefix.path() / "share/doc/tarnwick/examples";
  for (const char* unit : kUnits) {
    EXPECT_TRUE(fs::is_regular_file(examples / unit)) << unit;
  }
  // The service starts the program just installed, by socket activation,
  // as a notify service with a watchdog.
  const std::string service = test_support::read_file(examples / "tarnwick-resident.service");
  EXPECT_NE(service.find("\nExecStart=" + program.string() + " --resident\n"), std::string::npos)
      << service;
  EXPECT_NE(service.find("\nType=notify\n"), std::string::npos);
  EXPECT_NE(service.find("\nWatchdogSec="), std::string::npos);
  const std::string socket = test_support::read_file(examples / "tarnwick-resident.socket");
  EXPECT_NE(socket.find("\nListenDatagram="), std::string::npos) << socket;

  const CommandRun help = run(quoted(program) + " --help");
  EXPECT_EQ(help.status, 0) << help.output;
  EXPECT_NE(help.output.find("--resident"), std::string::npos) << help.output;
}

TEST(Installing, TheInstalledUnitsPassSystemdAnalyzeVerify) {
  if (run("command -v systemd-analyze").status != 0) {
    GTEST_SKIP() << "systemd-analyze is not installed here; the units are not verified";
  }
  TempDir prefix;
  // The install step alone: the build is make's business, checked above.
  const CommandRun made = run("cmake --install " + quoted(kBuildDir) + " --prefix " +
                              quoted(prefix.path()));
  ASSERT_EQ(made.status, 0) << made.output;
  const fs::path examples = prefix.path() / "share/doc/tarnwick/examples";
  // verify reports unknown settings and a missing program on its output
  // while still ending with 0, so both count.
  const CommandRun verified = run("systemd-analyze verify " + quoted(examples / kUnits[0]) + " " +
                           quoted(examples / kUnits[1]));
  EXPECT_EQ(verified.status, 0) << verified.output;
  EXPECT_EQ(verified.output, "");
}

}  // namespace
}  // namespace tarnwick
