#pragma once
// A fake cloud server for tests: real HTTP/1.1 on 127.0.0.1 (or ::1) with
// an ephemeral port, in clear text or over TLS with a CA made at test time.
//
// It records every request (method, target, headers in order, body, with
// chunked bodies decoded) and answers from a script: rules matched in order
// by method and path prefix, each playing its actions in turn and repeating
// the last one. An action is an answer (status, reason, headers, body,
// optionally chunked, after a delay, dripped in pieces) or a fault: a
// connection reset, a stall after the headers, a body that never ends, a
// close without an answer. Requests no rule matches get 404.
//
// Each connection has its own thread; `stop()` (also run by the
// destructor) ends every wait at once and joins all threads, so a test
// that stops the fake leaves no thread behind. All members are safe from
// any thread.
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/test_ca.hpp"

namespace tarnwick::test_support {

using FakeHeaders = std::vector<std::pair<std::string, std::string>>;

struct FakeAction {
  enum class Kind {
    Respond,            // the answer below
    Reset,              // close the connection with a TCP reset, no answer
    Close,              // close the connection cleanly, no answer
    StallAfterHeaders,  // send status and headers (Content-Length of `body`), then nothing
    EndlessBody,        // send status and a chunked body that never ends
  };
  Kind kind = Kind::Respond;
  int status = 200;
  std::string reason;  // empty: the usual phrase for the status
  FakeHeaders headers;
  std::string body;
  bool chunked = false;  // send the body chunked, without Content-Length
  std::chrono::milliseconds delay{0};  // before anything is sent
  size_t drip_bytes = 0;               // > 0: body sent in pieces of this size...
  std::chrono::milliseconds drip_interval{0};  // ...this far apart

  static FakeAction reply(int status, std::string body = {}, FakeHeaders headers = {});
  static FakeAction fault(Kind kind);
};

struct FakeRule {
  std::string method;       // empty: any
  std::string path_prefix;  // empty: any
  std::vector<FakeAction> actions;
};

struct RecordedRequest {
  std::string method;
  std::string target;
  FakeHeaders headers;  // in the order received
  std::string body;
  bool chunked = false;
  // The first header called `name` (ASCII case ignored).
  [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

struct FakeCloudOptions {
  bool tls = false;
  bool ipv6 = false;  // listen on ::1 instead of 127.0.0.1
  // false: a request's body goes to the `on_request` hook only and is not
  // kept in the record (for benchmarks that send gigabytes).
  bool keep_bodies = true;
};

// The script format of the standalone program: a JSON array of actions (one
// catch-all rule) or {"rules": [{"method", "path", "actions": [...]}]}. An
// action: {"status", "reason", "headers": [[name, value]], "body",
// "body_bytes" (that many 'x'), "body_hex" (bytes in hexadecimal, appended), "chunked", "delay_ms", "drip_bytes",
// "drip_ms", "fault": "reset" | "close" | "stall_after_headers" | "endless"}.
// Throws std::runtime_error naming the fault.
std::vector<FakeRule> parse_fake_script(const std::string& json_text);

class FakeCloud {
 public:
  explicit FakeCloud(FakeCloudOptions options = {});  // listening once built; throws on failure
  ~FakeCloud();
  FakeCloud(const FakeCloud&) = delete;
  FakeCloud& operator=(const FakeCloud&) = delete;

  void stop();

  [[nodiscard]] uint16_t port() const { return port_; }
  // "http(s)://127.0.0.1:PORT" + path.
  [[nodiscard]] std::string url(std::string_view path = "") const;
  // The CA to trust for the TLS form (empty path in clear text).
  [[nodiscard]] std::filesystem::path ca_file() const;

  // Replaces the script.
  void set_rules(std::vector<FakeRule> rules);
  // Replaces the script with one catch-all rule playing `actions`.
  void play(std::vector<FakeAction> actions);
  void play(FakeAction action) { play(std::vector<FakeAction>{std::move(action)}); }

  // While held, every answer waits (after its request is recorded) until
  // `hold_answers(false)` or `stop()`; answers that are waiting are counted.
  void hold_answers(bool held);
  [[nodiscard]] size_t answers_held() const;

  [[nodiscard]] std::vector<RecordedRequest> requests() const;
  [[nodiscard]] size_t request_count() const;
  [[nodiscard]] size_t connections_accepted() const { return accepted_.load(); }
  // Called with each request once it has been read (the standalone program
  // writes its record file from here).
  void on_request(std::function<void(const RecordedRequest&)> hook);

 private:
  struct Conn;
  void accept_loop();
  void serve(int fd);
  bool answer(Conn& c, const RecordedRequest& req, const FakeAction& a, bool& keep_alive);
  FakeAction next_action(const RecordedRequest& req);
  bool wait_stop_for(std::chrono::milliseconds d);  // true when stopping

  FakeCloudOptions options_;
  std::unique_ptr<TestCa> ca_;
  int listen_fd_ = -1;
  int stop_fd_ = -1;  // eventfd, readable once stopping
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> accepted_{0};
  std::thread acceptor_;

  mutable std::mutex mu_;
  std::vector<FakeRule> rules_;
  std::vector<size_t> played_;  // per rule
  std::vector<RecordedRequest> requests_;
  std::vector<std::thread> workers_;
  std::vector<int> open_fds_;
  std::function<void(const RecordedRequest&)> hook_;
  mutable std::mutex hold_mu_;
  std::condition_variable hold_cv_;
  bool held_ = false;
  size_t waiting_ = 0;
};

}  // namespace tarnwick::test_support
