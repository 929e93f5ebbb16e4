// The fake cloud as a program (for tests of the whole binary): it writes
// its port once listening, plays its script, records each request and ends
// on SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "http/http.hpp"
#include "support/files.hpp"

// Runs the fake cloud as a child process and talks to it with the HTTP client. A JSON script goes
// in through a temporary directory, three calls go out over loopback, and the child's record is
// read back as one JSON object per line. The port file is the signal that calls may start, and the
// child is waited for before the record is opened. The external environ is passed to the spawn, so
// the child inherits this process's environment.
extern char** environ;

namespace tarnwick::http {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FakeCloudProgram, ServesItsScriptAndRecordsRequests) {
  std::string tmpl = (fs::temp_directory_path() / "tw-fake-cloud-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  const std::string script = test_support::write_file(dir / "script.json", R"({"rules": [
    {"method": "POST", "path": "/api/v1/scan", "actions": [
      {"status": 429, "headers": [["Retry-After", "3"]]},
      {"status": 200, "body": "{\"ok\":true}"}]},
    {"path": "/slow", "actions": [{"fault": "stall_after_headers", "body_bytes": 10}]}
  ]})");
  const std::string port_file = (dir / "port").string();
  const std::string record = (dir / "record.jsonl").string();
  std::vector<std::string> args = {TARNWICK_FAKE_CLOUD, "--script", script, "--port-file",
                                   port_file, "--record", record};
  // The pointers lead into the strings of args, which must stay unchanged until the spawn; the
  // closing null ends the list.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  // At most 500 sleeps of 10 ms, about 5 s, so a child that never comes up cannot hang the run.
  for (int i = 0; i < 500 && !fs::exists(port_file); ++i) std::this_thread::sleep_for(10ms);
  const std::string port = test_support::read_file(port_file);
  ASSERT_FALSE(port.empty());
  // Cuts the text at its first newline; without one, find gives npos and substr keeps it whole.
  const std::string base = "http://127.0.0.1:" + port.substr(0, port.find('\n'));

  auto client = Client::create();
  ASSERT_TRUE(client);
  Request r;
  r.method = "POST";
  r.url = base + "/api/v1/scan?x=1";
  r.headers = {{"X-Server-ID", "sid"}};
  r.body = "payload";
  r.bounds = Bounds{2000ms, 2000ms, std::nullopt};
  // The same request goes out twice because the scan rule holds two actions: 429 first, then 200.
  auto first = client->perform(r);
  auto second = client->perform(r);
  Request slow;
  slow.url = base + "/slow";
  slow.bounds = Bounds{2000ms, 3000ms, 300ms};
  auto third = client->perform(slow);

  ::kill(pid, SIGTERM);
  int status = 0;
  // Blocks until the child is gone and reaps it. Death by the signal itself would make WIFEXITED
  // false, so the program has to turn SIGTERM into a normal exit with status 0.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  // The results are asserted only now, so a failed call cannot leave the child running.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->status, 429);
  EXPECT_EQ(find_header(first->headers, "Retry-After"), "3");
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(second->body, R"({"ok":true})");
  ASSERT_FALSE(third);
  EXPECT_NE(third.error().message().find("stalled"), std::string::npos);

  std::ifstream in(record);
  std::vector<nlohmann::json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  // Two scans and one slow call, in the order sent, so index 2 is the slow one.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["method"], "POST");
  EXPECT_EQ(lines[0]["target"], "/api/v1/scan?x=1");
  EXPECT_EQ(lines[0]["body"], "payload");
  bool saw_server_id = false;
  for (const auto& h : lines[0]["headers"]) saw_server_id |= (h[0] == "X-Server-ID" && h[1] == "sid");
  EXPECT_TRUE(saw_server_id);
  EXPECT_EQ(lines[2]["target"], "/slow");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick::http
