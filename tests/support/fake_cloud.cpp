/*
 * Runs a small scripted HTTP/1.1 server on the loopback address, in clear text or over TLS, and
 * turns JSON text into the rules it plays. An acceptor thread gives each connection its own
 * worker, which loops through reading a request, recording it and picking an action, then sending
 * the answer or acting out the fault. The script, the record and the list of open descriptors are
 * shared under `mu_`, while held answers wait under `hold_mu_`. Stopping sets a flag, makes an
 * eventfd readable, wakes held answers and shuts open sockets down before joining the threads.
 */
#include "support/fake_cloud.hpp"

#include "utils/hex.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "utils/digits.hpp"

namespace tarnwick::test_support {
namespace {

// Tested only while the blank line that ends the head is still missing, before each further read,
// so the buffer can pass this figure by up to one read.
constexpr size_t kMaxRequestHeadBytes = 64 * 1024;
constexpr size_t kMaxRequestBodyBytes = 64 * 1024 * 1024;

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: `tolower` is undefined for negative values, which a plain `char`
           // above 0x7f may be.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string usual_reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
  }
}

// Chunk sizes go on the wire in hexadecimal: 16384 becomes "4000".
std::string hex(size_t n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%zx", n);
  return buf;
}

}  // namespace

FakeAction FakeAction::reply(int status, std::string body, FakeHeaders headers) {
  FakeAction a;
  a.status = status;
  a.body = std::move(body);
  a.headers = std::move(headers);
  return a;
}

FakeAction FakeAction::fault(Kind kind) {
  FakeAction a;
  a.kind = kind;
  return a;
}

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  for (const auto& [n, v] : headers) {
    if (iequals(n, name)) return v;
  }
  return std::nullopt;
}

// One accepted connection, clear or TLS. Reads wait on the socket and the
// stop event together, so a stop ends every wait.
struct FakeCloud::Conn {
  FakeCloud* owner;
  int fd;
  SSL* ssl = nullptr;
  // Bytes received but not yet consumed. They outlive a single `read_request`, so the start of a
  // following request that arrived with this one is kept for the next call.
  std::string in;

  // False on end of stream, error or stop.
  bool read_more() {
    char buf[16384];
    while (true) {
      // Bytes already decrypted inside the SSL object no longer make the socket readable, so
      // polling while some are pending could wait for data that has already come.
      if (ssl == nullptr || SSL_pending(ssl) == 0) {
        pollfd p[2] = {{fd, POLLIN, 0}, {owner->stop_fd_, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
          if (errno == EINTR) continue;
          return false;
        }
        // Looked at before the socket, so a stop wins even when request data is ready too.
        if (p[1].revents != 0) return false;
      }
      ssize_t n = 0;
      if (ssl != nullptr) {
        n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) {
          const int err = SSL_get_error(ssl, static_cast<int>(n));
          // The TLS layer needs more traffic before it can hand over data, for example after part
          // of a record; go back to polling, where a stop is noticed as well.
          if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) continue;
          return false;
        }
      } else {
        n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
      }
      in.append(buf, static_cast<size_t>(n));
      return true;
    }
  }

  // Loops because a send may take only part of the data. The flag is checked between sends; one
  // that is blocked is ended by the socket shutdown in `stop()`.
  bool write_all(std::string_view data) {
    while (!data.empty()) {
      if (owner->stopping_) return false;
      ssize_t n = 0;
      if (ssl != nullptr) {
        n = SSL_write(ssl, data.data(), static_cast<int>(data.size()));
        if (n <= 0) return false;
      } else {
        n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
      }
      data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  // Reads one request; none when the peer closed or sent garbage.
  std::optional<RecordedRequest> read_request() {
    size_t head_end;
    while ((head_end = in.find("\r\n\r\n")) == std::string::npos) {
      if (in.size() > kMaxRequestHeadBytes || !read_more()) return std::nullopt;
    }
    RecordedRequest r;
    std::string_view head(in.data(), head_end);
    const auto line_end = head.find("\r\n");
    std::string_view line = head.substr(0, line_end);
    const auto sp1 = line.find(' ');
    // With no first space, `sp1 + 1` wraps to 0 and this search merely starts over; both results
    // are checked before use. For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, which gives
    // the six-character target "/a?b=1".
    const auto sp2 = line.find(' ', sp1 + 1);
    if (sp1 == std::string_view::npos || sp2 == std::string_view::npos) return std::nullopt;
    r.method = std::string(line.substr(0, sp1));
    r.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
    // The head excludes its closing blank line, so a request without headers has no line break
    // left in it and `line_end` is `npos`.
    std::string_view rest = line_end == std::string_view::npos ? "" : head.substr(line_end + 2);
    while (!rest.empty()) {
      const auto e = rest.find("\r\n");
      std::string_view h = rest.substr(0, e);
      rest = e == std::string_view::npos ? "" : rest.substr(e + 2);
      const auto colon = h.find(':');
      if (colon == std::string_view::npos) return std::nullopt;
      r.headers.emplace_back(std::string(h.substr(0, colon)), std::string(trim(h.substr(colon + 1))));
    }
    // `head`, `line` and `rest` are views into `in`, so the erase has to wait until the parts
    // needed have been copied into `r`. The 4 is the length of the blank-line marker.
    in.erase(0, head_end + 4);
    const auto te = r.header("Transfer-Encoding");
    // Chunked coding is tested first, so a Content-Length sent along with it is ignored. With
    // neither header the body stays empty.
    if (te && iequals(*te, "chunked")) {
      r.chunked = true;
      while (true) {
        size_t e;
        while ((e = in.find("\r\n")) == std::string::npos) {
          if (!read_more()) return std::nullopt;
        }
        // The conversion stops at the first character that is not a hex digit, so a chunk
        // extension is skipped: "1a;x=1" gives 26.
        const size_t size = std::strtoull(in.substr(0, e).c_str(), nullptr, 16);
        in.erase(0, e + 2);
        // The limit applies to the decoded total across chunks, not to a single chunk.
        if (r.body.size() + size > kMaxRequestBodyBytes) return std::nullopt;
        // The 2 covers the line break after the chunk's data. For "5\r\nhello\r\n0\r\n\r\n" the
        // first pass waits for 7 bytes and keeps 5; the second has size 0, consumes the final line
        // break and ends the loop.
        while (in.size() < size + 2) {
          if (!read_more()) return std::nullopt;
        }
        r.body.append(in, 0, size);
        in.erase(0, size + 2);
        if (size == 0) break;  // (trailers are not used by the clients)
      }
    } else if (const auto cl = r.header("Content-Length")) {
      const auto size = utils::parse_plus_digits_u64(*cl);
      if (!size || *size > kMaxRequestBodyBytes) return std::nullopt;
      while (in.size() < *size) {
        if (!read_more()) return std::nullopt;
      }
      r.body = in.substr(0, *size);
      in.erase(0, *size);
    }
    return r;
  }
};

FakeCloud::FakeCloud(FakeCloudOptions options) : options_(options) {
  ::signal(SIGPIPE, SIG_IGN);  // TLS writes to a closed peer
  // From here on a non-null `ca_` is what marks TLS mode: `serve` tests it before doing a
  // handshake.
  if (options_.tls) ca_ = std::make_unique<TestCa>();
  stop_fd_ = ::eventfd(0, EFD_CLOEXEC);
  if (stop_fd_ < 0) throw std::runtime_error("fake cloud: eventfd failed");
  const int family = options_.ipv6 ? AF_INET6 : AF_INET;
  listen_fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) throw std::runtime_error("fake cloud: socket failed");
  int one = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // Zeroed, so the port stays 0 and the kernel picks a free one at bind; `getsockname` then reads
  // back which.
  sockaddr_storage ss{};
  socklen_t len = 0;
  if (options_.ipv6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
    a->sin6_family = AF_INET6;
    a->sin6_addr = in6addr_loopback;
    len = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&ss);
    a->sin_family = AF_INET;
    a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    len = sizeof *a;
  }
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&ss), len) != 0 ||
      ::listen(listen_fd_, 64) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&ss), &len) != 0) {
    throw std::runtime_error(std::string("fake cloud: cannot listen: ") + std::strerror(errno));
  }
  port_ = ntohs(options_.ipv6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port
                              : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
  // Started last, because the loop uses both descriptors as soon as it runs.
  acceptor_ = std::thread([this] { accept_loop(); });
}

FakeCloud::~FakeCloud() {
  // Must come before the closes, as the threads poll both descriptors until they are joined.
  stop();
  ::close(listen_fd_);
  ::close(stop_fd_);
}

void FakeCloud::stop() {
  // The exchange lets one caller do the shutdown; a later call, such as the destructor's after an
  // explicit stop, returns at once.
  if (stopping_.exchange(true)) return;
  {
    // The empty critical section closes a gap: an answer that has tested the wait condition but is
    // not yet asleep still holds this mutex, so the notify below cannot slip in between and be
    // missed.
    std::lock_guard lock(hold_mu_);
  }
  hold_cv_.notify_all();
  // The eventfd is written once and not read anywhere here, so it stays readable and wakes each
  // thread that polls it, now or later.
  const uint64_t one = 1;
  (void)!::write(stop_fd_, &one, sizeof one);
  // Joined before the workers are collected, so no new worker can be added afterwards.
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<std::thread> workers;
  {
    // A worker takes its descriptor off the list under this lock before closing it, so the numbers
    // shut down here still belong to this server. The threads are swapped out and joined after the
    // lock is released, because each needs `mu_` to finish.
    std::lock_guard lock(mu_);
    for (const int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);  // ends blocking reads and writes
    workers.swap(workers_);
  }
  for (auto& t : workers) t.join();
}

std::string FakeCloud::url(std::string_view path) const {
  const std::string host = options_.ipv6 ? "[::1]" : "127.0.0.1";
  return std::string(options_.tls ? "https://" : "http://") + host + ":" + std::to_string(port_) +
         std::string(path);
}

std::filesystem::path FakeCloud::ca_file() const { return ca_ ? ca_->ca_file() : std::filesystem::path(); }

void FakeCloud::set_rules(std::vector<FakeRule> rules) {
  std::lock_guard lock(mu_);
  rules_ = std::move(rules);
  // `played_` runs parallel to `rules_`, so both change under one lock, and a new script starts
  // from its first actions.
  played_.assign(rules_.size(), 0);
}

void FakeCloud::play(std::vector<FakeAction> actions) {
  // An empty method and prefix match any request. An empty action list makes the rule be passed
  // over, so requests then get the 404.
  set_rules({FakeRule{"", "", std::move(actions)}});
}

std::vector<RecordedRequest> FakeCloud::requests() const {
  std::lock_guard lock(mu_);
  return requests_;
}

size_t FakeCloud::request_count() const {
  std::lock_guard lock(mu_);
  return requests_.size();
}

void FakeCloud::on_request(std::function<void(const RecordedRequest&)> hook) {
  // The hook is later called with `mu_` held, so its calls come one at a time, and it must not
  // call members that lock `mu_`, such as `requests()` or `set_rules()`, or it would deadlock.
  std::lock_guard lock(mu_);
  hook_ = std::move(hook);
}

bool FakeCloud::wait_stop_for(std::chrono::milliseconds d) {
  pollfd p{stop_fd_, POLLIN, 0};
  // The poll returns 0 once the time is up and a positive count as soon as a stop makes the
  // eventfd readable. The flag covers a poll that fails during a stop.
  return ::poll(&p, 1, static_cast<int>(d.count())) > 0 || stopping_;
}

void FakeCloud::accept_loop() {
  while (!stopping_) {
    pollfd p[2] = {{listen_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) continue;
    if (p[1].revents != 0) return;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++accepted_;
    int one = 1;  // answers go out as written, not held back for delayed ACKs
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Held across both steps, so the worker cannot remove the descriptor from the list before it
    // has been added. Finished threads stay in `workers_` until `stop()` joins them.
    std::lock_guard lock(mu_);
    open_fds_.push_back(fd);
    workers_.emplace_back([this, fd] { serve(fd); });
  }
}

FakeAction FakeCloud::next_action(const RecordedRequest& req) {
  std::lock_guard lock(mu_);
  // Recorded before an action is chosen, so requests that end in a fault, a hold or the 404 count
  // too.
  requests_.push_back(req);
  if (hook_) hook_(req);
  // Runs after the hook, which sees the full body through `req`. Swapping with an empty string
  // gives the memory back, which `clear()` need not do.
  if (!options_.keep_bodies) std::string().swap(requests_.back().body);
  // The query is left out of matching: "/a?b=1" is compared as "/a". Without a '?' the whole
  // target is used.
  const std::string path = req.target.substr(0, req.target.find('?'));
  for (size_t i = 0; i < rules_.size(); ++i) {
    const FakeRule& r = rules_[i];
    if (!r.method.empty() && r.method != req.method) continue;
    if (path.rfind(r.path_prefix, 0) != 0) continue;
    if (r.actions.empty()) continue;
    // The index stops at the last action: with three actions, successive requests get 0, 1, 2, 2
    // and so on.
    const size_t k = std::min(played_[i]++, r.actions.size() - 1);
    // Returned as a copy, so the script may be replaced while this action is still being played.
    return r.actions[k];
  }
  return FakeAction::reply(404, "no script for this request");
}

void FakeCloud::serve(int fd) {
  Conn c{this, fd};
  if (ca_) {
    c.ssl = SSL_new(ca_->server_context());
    SSL_set_fd(c.ssl, fd);
    if (SSL_accept(c.ssl) != 1) {
      SSL_free(c.ssl);
      c.ssl = nullptr;
      goto done;
    }
  }
  while (!stopping_) {
    auto req = c.read_request();
    if (!req) break;
    const FakeAction action = next_action(*req);
    bool keep_alive = true;
    // The connection is kept open by default; only a "close" from the client ends it after a
    // complete answer.
    const auto conn_hdr = req->header("Connection");
    if (conn_hdr && iequals(*conn_hdr, "close")) keep_alive = false;
    if (!answer(c, *req, action, keep_alive) || !keep_alive) break;
  }
  // Null here after a reset fault, since `answer` has already freed the object and no TLS goodbye
  // may be sent then.
  if (c.ssl != nullptr) {
    SSL_shutdown(c.ssl);
    SSL_free(c.ssl);
  }
done:
  {
    // Taken off the list before the close; otherwise `stop()` could shut down an unrelated
    // descriptor that had been given the same number.
    std::lock_guard lock(mu_);
    open_fds_.erase(std::remove(open_fds_.begin(), open_fds_.end(), fd), open_fds_.end());
  }
  ::close(fd);
}

// Sends one action's answer; false when the connection must end.
void FakeCloud::hold_answers(bool held) {
  {
    std::lock_guard lock(hold_mu_);
    held_ = held;
  }
  hold_cv_.notify_all();
}

size_t FakeCloud::answers_held() const {
  std::lock_guard lock(hold_mu_);
  return waiting_;
}

// Plays one action in a fixed order: hold, delay, fault or head, then body. False tells `serve` to
// drop the connection, which is also how faults end.
bool FakeCloud::answer(Conn& c, const RecordedRequest& req, const FakeAction& a, bool& keep_alive) {
  {
    // This lock is released before the delay and the sending, so one slow answer does not block
    // others or `hold_answers`.
    std::unique_lock lock(hold_mu_);
    if (held_) {
      ++waiting_;
      hold_cv_.wait(lock, [&] { return !held_ || stopping_; });
      --waiting_;
      if (stopping_) return false;
    }
  }
  if (a.delay.count() > 0 && wait_stop_for(a.delay)) return false;
  using Kind = FakeAction::Kind;
  if (a.kind == Kind::Reset) {
    // Linger on with a zero timeout makes the close in `serve` discard unsent data and send a
    // reset instead of an orderly end.
    linger lg{1, 0};
    ::setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    if (c.ssl != nullptr) {
      SSL_free(c.ssl);  // no close_notify: the reset is the point
      c.ssl = nullptr;
    }
    return false;
  }
  if (a.kind == Kind::Close) return false;

  std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " +
                     (a.reason.empty() ? usual_reason(a.status) : a.reason) + "\r\n";
  // Scripted headers go out as given and a framing header is added regardless, so a script that
  // names Content-Length or Transfer-Encoding itself sends two.
  for (const auto& [n, v] : a.headers) head += n + ": " + v + "\r\n";
  const bool chunked = a.chunked || a.kind == Kind::EndlessBody;
  if (chunked) {
    head += "Transfer-Encoding: chunked\r\n";
  } else {
    head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
  }
  head += "\r\n";
  if (!c.write_all(head)) return false;

  if (a.kind == Kind::StallAfterHeaders) {
    // Nothing more until the client gives up (its socket closes) or a stop.
    while (c.read_more()) {
    }
    return false;
  }
  if (a.kind == Kind::EndlessBody) {
    const std::string piece(16384, 'x');
    const std::string chunk = hex(piece.size()) + "\r\n" + piece + "\r\n";
    while (c.write_all(chunk)) {
    }
    return false;
  }
  // A HEAD answer carries the headers the body would have had but no body, so the connection can
  // go on to the next request.
  if (req.method == "HEAD") return true;
  std::string_view body = a.body;
  // Without dripping, the whole body is one piece. A 10-byte body with `drip_bytes` 4 goes out as
  // 4, 4 and 2 bytes, with a pause before the second and third.
  const size_t step = a.drip_bytes > 0 ? a.drip_bytes : std::max<size_t>(body.size(), 1);
  bool first = true;
  while (!body.empty()) {
    if (!first && a.drip_bytes > 0 && wait_stop_for(a.drip_interval)) return false;
    first = false;
    const std::string_view piece = body.substr(0, step);
    body.remove_prefix(piece.size());
    const std::string out =
        chunked ? hex(piece.size()) + "\r\n" + std::string(piece) + "\r\n" : std::string(piece);
    if (!c.write_all(out)) return false;
  }
  // The zero-size chunk ends the body; for an empty chunked body it is the only thing sent after
  // the head.
  if (chunked && !c.write_all("0\r\n\r\n")) return false;
  (void)keep_alive;
  return true;
}

std::vector<FakeRule> parse_fake_script(const std::string& json_text) {
  const auto doc = nlohmann::json::parse(json_text);
  auto action_of = [](const nlohmann::json& j) {
    FakeAction a;
    if (!j.is_object()) throw std::runtime_error("fake script: an action is not an object");
    // `value` falls back to the default only when the key is absent; a value of the wrong type
    // throws.
    a.status = j.value("status", 200);
    a.reason = j.value("reason", std::string());
    if (j.contains("headers")) {
      for (const auto& h : j.at("headers")) {
        a.headers.emplace_back(h.at(0).get<std::string>(), h.at(1).get<std::string>());
      }
    }
    a.body = j.value("body", std::string());
    // The three body sources add up in this order: "body" of "ab", "body_bytes" of 3 and
    // "body_hex" of "00ff" give "abxxx" followed by the bytes 0x00 and 0xff.
    if (j.contains("body_bytes")) a.body.append(j.at("body_bytes").get<size_t>(), 'x');
    if (j.contains("body_hex")) {
      // Binary answers (frames) in a JSON script.
      const std::string hex = j.at("body_hex").get<std::string>();
      auto bytes = utils::hex::decode(hex);
      if (!bytes) throw std::runtime_error("fake script: body_hex is not hexadecimal");
      a.body.append(bytes->begin(), bytes->end());
    }
    a.chunked = j.value("chunked", false);
    a.delay = std::chrono::milliseconds(j.value("delay_ms", 0));
    a.drip_bytes = j.value("drip_bytes", size_t{0});
    a.drip_interval = std::chrono::milliseconds(j.value("drip_ms", 0));
    // Without a fault the kind stays `Respond`. An unknown name is refused, so a misspelt fault
    // does not pass as a normal answer.
    const std::string fault = j.value("fault", std::string());
    if (fault == "reset") a.kind = FakeAction::Kind::Reset;
    else if (fault == "close") a.kind = FakeAction::Kind::Close;
    else if (fault == "stall_after_headers") a.kind = FakeAction::Kind::StallAfterHeaders;
    else if (fault == "endless") a.kind = FakeAction::Kind::EndlessBody;
    else if (!fault.empty()) throw std::runtime_error("fake script: unknown fault " + fault);
    return a;
  };
  auto actions_of = [&](const nlohmann::json& list) {
    std::vector<FakeAction> out;
    for (const auto& j : list) out.push_back(action_of(j));
    return out;
  };
  std::vector<FakeRule> rules;
  if (doc.is_array()) {
    rules.push_back(FakeRule{"", "", actions_of(doc)});
  } else if (doc.is_object() && doc.contains("rules")) {
    for (const auto& r : doc.at("rules")) {
      // A missing method or path becomes empty and so matches anything, but "actions" is required:
      // `at` throws when it is absent.
      rules.push_back(FakeRule{r.value("method", std::string()), r.value("path", std::string()),
                               actions_of(r.at("actions"))});
    }
  } else {
    throw std::runtime_error("fake script: want an array of actions or {\"rules\": [...]}");
  }
  return rules;
}

}  // namespace tarnwick::test_support
