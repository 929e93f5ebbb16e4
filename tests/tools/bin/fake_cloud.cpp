// The fake cloud server as a program, for tests that run the whole
// tarnwick binary against it:
//   fake_cloud --script FILE --port-file FILE [--record FILE] [--ipv6]
// It listens on 127.0.0.1 (or ::1) on an ephemeral port, writes the port
// number to the port file (atomically, once listening), appends one JSON
// line per request to the record file ({"method", "target", "headers":
// [[name, value]], "body", "body_hex"}) and serves the script until SIGTERM or SIGINT.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/fake_cloud.hpp"
#include "utils/hex.hpp"

namespace ts = tarnwick::test_support;

int main(int argc, char** argv) {
  std::string script_path, port_path, record_path;
  bool ipv6 = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "fake_cloud: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--script") script_path = value();
    else if (a == "--port-file") port_path = value();
    else if (a == "--record") record_path = value();
    else if (a == "--ipv6") ipv6 = true;
    else {
      std::cerr << "usage: fake_cloud --script FILE --port-file FILE [--record FILE] [--ipv6]\n";
      return 2;
    }
  }
  if (script_path.empty() || port_path.empty()) {
    std::cerr << "usage: fake_cloud --script FILE --port-file FILE [--record FILE] [--ipv6]\n";
    return 2;
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any thread starts

  try {
    std::ifstream in(script_path);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read the script " + script_path);
    auto rules = ts::parse_fake_script(text.str());

    ts::FakeCloud fake(ts::FakeCloudOptions{false, ipv6});
    fake.set_rules(std::move(rules));
    std::mutex record_mu;
    std::ofstream record;
    if (!record_path.empty()) {
      record.open(record_path, std::ios::app);
      fake.on_request([&](const ts::RecordedRequest& r) {
        nlohmann::json j = {{"method", r.method}, {"target", r.target}, {"body", r.body},
                            {"body_hex", tarnwick::utils::hex::encode(std::span(
                                             reinterpret_cast<const uint8_t*>(r.body.data()),
                                             r.body.size()))}};
        j["headers"] = nlohmann::json::array();
        for (const auto& [n, v] : r.headers) j["headers"].push_back({n, v});
        std::lock_guard lock(record_mu);
        record << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        record.flush();
      });
    }
    const std::string tmp = port_path + ".tmp";
    std::ofstream(tmp) << fake.port() << "\n";
    std::filesystem::rename(tmp, port_path);

    int sig = 0;
    sigwait(&set, &sig);
    fake.stop();
  } catch (const std::exception& e) {
    std::cerr << "fake_cloud: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
