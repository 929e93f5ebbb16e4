#pragma once
// The HTTP client layer of the cloud services, over libcurl.
//
// Every cloud call goes through `Client::perform`, which keeps these
// promises whatever the server does:
//   - the call ends within its bounds: `Bounds::connect` for the TCP
//     connect and TLS handshake, `Bounds::total` for the whole call, and
//     `Bounds::stall` (when set) for the longest time with no byte moving
//     either way once connected; the total and stall bounds are measured on
//     the client's clock (the environment seam's `utils::sys::Clock`), so
//     tests drive them with a manual clock;
//   - redirects are never followed: a 301 comes back as a 301;
//   - TLS peers are always verified (certificate chain and host name)
//     against the trust store of `ClientOptions::ca_file`, or the system's
//     store when none is given; verification cannot be turned off;
//   - an answer body is read to `Request::max_answer_bytes` and no further:
//     a longer answer fails the call, and the error gives its size;
//   - URLs are checked before use (`check_url`): http or https only, and
//     clear-text http only to a loopback host; libcurl is handed the very
//     parse that was checked;
//   - no signal is used (CURLOPT_NOSIGNAL), so calls are safe on any thread;
//   - logs and error texts show URLs without their query, fragment or user
//     part (`url_for_log`), and never a header value or body, so neither the
//     agent token nor the server identity reaches them.
// A refused connection, an unknown CA or a TLS failure is an ordinary
// failed call; nothing aborts.
//
// Request headers are sent in the order given (after the Host line that
// libcurl writes first); libcurl's own Accept, Expect and Content-Type
// defaults are not sent unless the caller gives them. Request bodies are a
// string, or a producer callback of known length or of unknown length (sent
// chunked).
//
// Threads: a `Client` serves one call at a time (concurrent calls wait on
// its lock) and keeps its connections alive between calls; make one per
// thread for parallel calls. Calls start no thread of their own when the
// host is an IP address.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::http {

struct Header {
  std::string name;
  std::string value;
  bool operator==(const Header&) const = default;
};
using Headers = std::vector<Header>;

// The value of the first header called `name` (ASCII case ignored).
[[nodiscard]] std::optional<std::string_view> find_header(const Headers& headers,
                                                          std::string_view name);

// Default connect bound of the cloud services.
inline constexpr std::chrono::milliseconds kDefaultConnectBound{2000};
// Default answer cap: the services' JSON answers are small.
inline constexpr uint64_t kDefaultMaxAnswerBytes = 1024 * 1024;
// The status line and headers of one answer; far more is not a real server.
inline constexpr uint64_t kMaxAnswerHeaderBytes = 64 * 1024;

struct Bounds {
  std::chrono::milliseconds connect = kDefaultConnectBound;
  std::chrono::milliseconds total{20000};
  // None: only the total bound applies once connected.
  std::optional<std::chrono::milliseconds> stall;
};

// Writes the next bytes of a streamed request body into `out` and returns
// how many (at least 1), or 0 once the body is complete. An error ends the
// call with that error. Called on the calling thread, never concurrently.
using BodyProducer = std::function<utils::Result<size_t>(std::span<char> out)>;

struct Request {
  std::string method = "GET";  // GET, HEAD, POST, PUT or DELETE
  std::string url;
  Headers headers;
  // The body (POST and PUT) when `producer` is empty.
  std::string body;
  BodyProducer producer;
  // The streamed body's length when known; none sends it chunked.
  std::optional<uint64_t> producer_length;
  Bounds bounds;
  uint64_t max_answer_bytes = kDefaultMaxAnswerBytes;
};

struct Response {
  long status = 0;
  std::string reason;  // the status line's reason phrase, possibly empty
  Headers headers;     // in the order received
  std::string body;
  std::chrono::milliseconds elapsed{0};  // on the client's clock
};

struct ClientOptions {
  // PEM file of trusted CAs; none uses the system's trust store.
  std::optional<std::filesystem::path> ca_file;
  // Bounds are measured on this clock; null means the process default
  // environment's clock (`utils::sys::default_env()`).
  utils::sys::Clock* clock = nullptr;
};

class Client {
 public:
  [[nodiscard]] static utils::Result<Client> create(ClientOptions options = {});
  Client(Client&&) noexcept;
  Client& operator=(Client&&) noexcept;
  ~Client();

  // One call. A non-2xx status is a response, not an error; an error means
  // no complete answer (its text names the fault: "connection refused",
  // "stalled", "over the cap", "TLS certificate", ...).
  [[nodiscard]] utils::Result<Response> perform(const Request& request);

 private:
  struct Impl;
  explicit Client(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// What `check_url` read from a URL, as libcurl reads it.
struct Endpoint {
  std::string scheme;  // "http" or "https"
  std::string host;    // IPv6 addresses in brackets
  uint16_t port = 0;   // the scheme's default when the URL names none
};

// Accepts http and https URLs with a host; clear-text http only to a
// loopback host (127.0.0.0/8, ::1 or "localhost").
[[nodiscard]] utils::Result<Endpoint> check_url(std::string_view url);
// True for "localhost", 127.0.0.0/8 and ::1 (brackets allowed).
[[nodiscard]] bool is_loopback_host(std::string_view host);
// The URL as logs and errors may show it: no query, fragment or user part.
[[nodiscard]] std::string url_for_log(std::string_view url);

// The standard reason phrase of an HTTP status ("Not Found" for 404), or
// an empty text for a status without one here.
[[nodiscard]] std::string_view reason_phrase(long status);

}  // namespace tarnwick::http
