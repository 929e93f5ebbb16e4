// One HTTP call on libcurl's multi interface.
//
// The call runs its own small loop (perform, then poll for at most
// kPollSlice) instead of curl_easy_perform, so that the total and stall
// bounds are checked on the client's clock between slices, whatever libcurl
// is waiting for. libcurl's own connect timeout bounds the connect and TLS
// handshake, and its overall timeout is set to the total bound as a
// backstop in real time. Callbacks never throw (no exception crosses into
// libcurl): they record what happened in the call's state and answer
// libcurl with an abort code.
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "http/http.hpp"
#include "http/http_internal.hpp"
#include "utils/digits.hpp"
#include "utils/log.hpp"

namespace tarnwick::http {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::http";

// How long one wait for socket activity lasts at most, so bounds are
// checked at least this often.
constexpr std::chrono::milliseconds kPollSlice{20};

// Folds ASCII letters only and ignores the locale, which is what header names need.
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Returns a view into the input. Line ends are cut from the back only, so on_header sees the blank
// line that ends the headers as empty.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' ||
                        s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

// The characters HTTP allows in a header name. Colon, blanks, control characters and bytes outside
// ASCII are refused, as each would change how the line is read.
bool is_token_char(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

utils::Status check_header(const Header& h) {
  if (h.name.empty() || !std::all_of(h.name.begin(), h.name.end(), is_token_char)) {
    return utils::fail("request header name is not a token");
  }
  // The value is never shown: it may be a credential.
  for (const char c : h.value) {
    // A line break in a value would start another header line, and a NUL would cut the value
    // short, since the line reaches libcurl as a C string.
    if (c == '\r' || c == '\n' || c == '\0') {
      return utils::fail(fmt::format("request header {} holds a line break", h.name));
    }
  }
  return {};
}

// Why this code ended a call. perform looks at it before libcurl's own result, because a callback
// that aborts leaves libcurl with just a generic error.
enum class Fault { None, Total, Stall, OverCap, HeadersTooLong, Producer };

// What the callbacks of one call record.
struct CallState {
  // The clock, request and handle are borrowed and must outlive the transfer. Callbacks run inside
  // curl_multi_perform on the calling thread, so the fields need no lock.
  utils::sys::Clock* clock = nullptr;
  const Request* request = nullptr;
  Response response;
  // Summed over the whole call and not reset by a new status line, so interim answers count
  // towards the limit too.
  uint64_t header_bytes = 0;
  bool connected = false;
  std::chrono::nanoseconds last_activity{0};
  Fault fault = Fault::None;
  uint64_t over_cap_size = 0;  // the answer's size, or what arrived before the cap
  bool over_cap_exact = false;
  std::string producer_error;
  // Body bytes taken from the producer so far; with a declared length it stays at or below that
  // length.
  uint64_t produced = 0;
  CURL* easy = nullptr;

  // Restarts the stall measurement; the callbacks call it when bytes move or the connection comes
  // up.
  void touch() { last_activity = clock->monotonic(); }
};

// libcurl passes one header line per call, line end included and without a terminating NUL.
// Returning anything but the full length makes it fail the transfer, so ignored lines still return
// n.
size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* st = static_cast<CallState*>(user);
  const size_t n = size * count;
  st->touch();
  st->header_bytes += n;
  if (st->header_bytes > kMaxAnswerHeaderBytes) {
    st->fault = Fault::HeadersTooLong;
    return 0;
  }
  const std::string_view line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line (after a 1xx interim answer too): start over.
    st->response.headers.clear();
    st->response.reason.clear();
    const auto sp1 = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the blanks are at 8 and 12, and the rest from 13 is the reason.
    // A status line without a second blank leaves it empty.
    if (sp1 != std::string_view::npos) {
      const auto sp2 = line.find(' ', sp1 + 1);
      if (sp2 != std::string_view::npos) st->response.reason = std::string(trim(line.substr(sp2 + 1)));
    }
    return n;
  }
  const std::string_view content = trim(line);
  if (content.empty()) {
    // End of the headers: an answer that announces more than the cap fails now.
    long status = 0;
    curl_easy_getinfo(st->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(st->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Interim answers below 200 are passed over, and a HEAD answer states a length without sending
    // a body. Length is -1 when the server gave none; on_body then enforces the cap as bytes
    // arrive.
    if (status >= 200 && st->request->method != "HEAD" && length >= 0 &&
        static_cast<uint64_t>(length) > st->request->max_answer_bytes) {
      st->fault = Fault::OverCap;
      st->over_cap_size = static_cast<uint64_t>(length);
      st->over_cap_exact = true;
      return 0;
    }
    return n;
  }
  // Tests the raw line, because trim has already taken the leading blank off content. "X-A: one"
  // followed by an indented "two" becomes the value "one two". With no header before it, such a
  // line is handled like an ordinary one.
  if ((line.front() == ' ' || line.front() == '\t') && !st->response.headers.empty()) {
    st->response.headers.back().value += ' ';
    st->response.headers.back().value += content;  // folded continuation
    return n;
  }
  // Splits at the first colon, so "X-A: b:c" gives the name "X-A" and the value "b:c".
  const auto colon = content.find(':');
  if (colon == std::string_view::npos) return n;  // not a header line: ignored
  st->response.headers.push_back(
      Header{std::string(trim(content.substr(0, colon))), std::string(trim(content.substr(colon + 1)))});
  return n;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* st = static_cast<CallState*>(user);
  const size_t n = size * count;
  st->touch();
  const uint64_t have = st->response.body.size();
  // Checked before appending, so the stored body stays within the cap; a body of exactly the cap
  // passes. With a cap of 65536, 60000 bytes held and 10000 arriving, the call fails and reports
  // at least 70000 bytes.
  if (have + n > st->request->max_answer_bytes) {
    st->fault = Fault::OverCap;
    st->over_cap_size = have + n;
    st->over_cap_exact = false;
    return 0;
  }
  st->response.body.append(data, n);
  return n;
}

// Fills libcurl's upload buffer from the request's producer. Returning 0 ends the body, and the
// abort code ends the call with the reason kept in producer_error.
size_t on_read(char* buffer, size_t size, size_t count, void* user) {
  auto* st = static_cast<CallState*>(user);
  const Request& req = *st->request;
  size_t room = size * count;
  if (req.producer_length) {
    // Cannot wrap, because each read is limited to what is left. With a length of 10 and 7 bytes
    // produced, the producer is offered room for 3.
    const uint64_t left = *req.producer_length - st->produced;
    if (left == 0) return 0;
    room = static_cast<size_t>(std::min<uint64_t>(room, left));
  }
  utils::Result<size_t> got = utils::fail("request body producer failed");
  try {
    got = req.producer(std::span<char>(buffer, room));
  } catch (const std::exception& e) {
    got = utils::fail(std::string("request body producer threw: ") + e.what());
  } catch (...) {
    got = utils::fail("request body producer threw");
  }
  if (!got) {
    st->fault = Fault::Producer;
    st->producer_error = got.error().message();
    return CURL_READFUNC_ABORT;
  }
  // A producer that reports more than it had room for is cut to the room, which keeps the count
  // within the declared length.
  const size_t n = std::min(*got, room);
  // With a declared length an early end is an error, because the server has been told to expect
  // more bytes. Without one, zero bytes is the normal end of the body.
  if (n == 0 && req.producer_length && st->produced < *req.producer_length) {
    st->fault = Fault::Producer;
    st->producer_error = fmt::format("request body ended after {} of {} bytes", st->produced,
                                     *req.producer_length);
    return CURL_READFUNC_ABORT;
  }
  st->produced += n;
  st->touch();
  return n;
}

// Called once the connection is up (new or reused), just before sending.
int on_connected(void* user, char*, char*, int, int) {
  auto* st = static_cast<CallState*>(user);
  // The stall bound applies from here on; time spent connecting falls under the connect bound
  // instead.
  st->connected = true;
  st->touch();
  return CURL_PREREQFUNC_OK;
}

// The fault named for a libcurl result; `detail` is libcurl's own text.
std::string describe_curl_failure(CURLcode code, CURL* easy, const std::string& detail,
                                  const Request& req, bool tls) {
  long os_err = 0;
  curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &os_err);
  const std::string tail = detail.empty() ? std::string() : " (" + detail + ")";
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      if (os_err == ECONNREFUSED) return "connection refused" + tail;
      return "cannot connect" + tail;
    case CURLE_COULDNT_RESOLVE_HOST: return "host name not resolved" + tail;
    case CURLE_OPERATION_TIMEDOUT: {
      curl_off_t connected_at = 0;
      curl_easy_getinfo(easy, tls ? CURLINFO_APPCONNECT_TIME_T : CURLINFO_CONNECT_TIME_T,
                        &connected_at);
      // libcurl has one code for both timeouts. A zero time means the phase was not finished; for
      // TLS that phase includes the handshake, so a server that accepts the connection but does
      // not complete the handshake is reported as a connect timeout.
      if (connected_at == 0) {
        return fmt::format("connect timed out: not connected within the connect bound of {} ms{}",
                           req.bounds.connect.count(), tail);
      }
      return fmt::format("timed out: no complete answer within the total bound of {} ms{}",
                         req.bounds.total.count(), tail);
    }
    case CURLE_PEER_FAILED_VERIFICATION:
#if LIBCURL_VERSION_NUM < 0x073e00
    // In newer libcurl this name has the same value as the case above, and a second label would
    // not compile.
    case CURLE_SSL_CACERT:
#endif
      return "TLS certificate of the server not trusted" + tail;
    case CURLE_SSL_CACERT_BADFILE: return "TLS trust store unusable" + tail;
    case CURLE_SSL_CONNECT_ERROR: return "TLS handshake failed" + tail;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      // A reset shows up as ECONNRESET, or as EPIPE when writing to a connection the peer has
      // closed.
      if (os_err == ECONNRESET || os_err == EPIPE) return "connection reset by the server" + tail;
      return (code == CURLE_SEND_ERROR ? "sending failed" : "receiving failed") + tail;
    case CURLE_GOT_NOTHING: return "connection closed without an answer" + tail;
    case CURLE_PARTIAL_FILE: return "connection closed before the whole answer arrived" + tail;
    case CURLE_WEIRD_SERVER_REPLY: return "the server's answer is not HTTP" + tail;
    case CURLE_TOO_MANY_REDIRECTS: return "redirect not followed" + tail;
    default: return std::string(curl_easy_strerror(code)) + tail;
  }
}

// This and the next three deleters let unique_ptr free libcurl objects with libcurl's own
// functions, so early returns leak nothing.
struct EasyDeleter {
  void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter {
  void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Ignores case, so a caller's "content-type" counts as "Content-Type" and is not suppressed in
// perform.
bool has_header(const Headers& hs, std::string_view name) {
  return std::any_of(hs.begin(), hs.end(), [&](const Header& h) { return iequals(h.name, name); });
}

}  // namespace

// Sets up libcurl once per process, however many threads create clients. It has to come before
// other libcurl use, so create calls it first.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// Gives the first match when a name repeats. The view points into the given headers and is valid
// only while they stay unchanged. A header with an empty value yields an empty view, not nullopt.
std::optional<std::string_view> find_header(const Headers& headers, std::string_view name) {
  for (const auto& h : headers) {
    if (iequals(h.name, name)) return std::string_view(h.value);
  }
  return std::nullopt;
}

struct Client::Impl {
  ClientOptions options;
  utils::sys::Clock* clock = nullptr;
  // Held for a whole call, since the two libcurl handles must not be used by two threads at once.
  std::mutex mu;
  // Keeps the connection pool between calls, so later requests can reuse a connection. Declared
  // before easy so that easy is destroyed first.
  std::unique_ptr<CURLM, MultiDeleter> multi;
  std::unique_ptr<CURL, EasyDeleter> easy;

  utils::Result<Response> perform(const Request& req);
  utils::Status configure(const Request& req, CallState& st, curl_slist* headers, CURLU* url,
                          char* errbuf);
};

Client::Client(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is a complete type, as destroying it requires. A moved-from client
// has no Impl and must not be used for requests.
Client::Client(Client&&) noexcept = default;
Client& Client::operator=(Client&&) noexcept = default;
Client::~Client() = default;

utils::Result<Client> Client::create(ClientOptions options) {
  global_init();
  auto impl = std::make_unique<Impl>();
  // Read before options is moved from on the next line. A clock passed in is borrowed and must
  // outlive the client.
  impl->clock = options.clock != nullptr ? options.clock : &utils::sys::default_env();
  impl->options = std::move(options);
  impl->multi.reset(curl_multi_init());
  impl->easy.reset(curl_easy_init());
  if (!impl->multi || !impl->easy) return utils::fail("cannot create a libcurl handle");
  // Checked up front, so a wrong path fails when the client is created and not at the first TLS
  // request.
  if (impl->options.ca_file) {
    struct stat st {};
    if (utils::sys::default_env().stat(impl->options.ca_file->c_str(), &st) != 0 ||
        !S_ISREG(st.st_mode)) {
      return utils::fail("TLS trust store " + impl->options.ca_file->string() + " is not a file");
    }
  }
  return Client(std::move(impl));
}

utils::Result<Response> Client::perform(const Request& request) {
  // Calls on one client run one after another. The wait for this lock is not part of the bounds,
  // which are measured from inside Impl::perform.
  std::lock_guard lock(impl_->mu);
  auto result = impl_->perform(request);
  if (!result) {
    return utils::fail(
        fmt::format("{} {}: {}", request.method, url_for_log(request.url), result.error().message()));
  }
  return result;
}

// Needs a local handle named e and returns from the enclosing function on failure. The do-while
// makes it a single statement, so it also works after an if without braces.
#define TW_CURL_SET(opt, value)                                                   \
  do {                                                                            \
    if (curl_easy_setopt(e, opt, value) != CURLE_OK) {                            \
      return utils::fail(std::string("libcurl refused option ") + #opt);          \
    }                                                                             \
  } while (0)

// Runs before the handle joins the multi handle, so a failure here leaves no transfer to undo. The
// state, header list, URL and error buffer are passed by pointer and must live until perform
// detaches them.
utils::Status Client::Impl::configure(const Request& req, CallState& st, curl_slist* headers,
                                      CURLU* url, char* errbuf) {
  CURL* e = easy.get();
  // Clears the options of the previous call; a HEAD or a custom method would otherwise carry over
  // into this one.
  curl_easy_reset(e);  // keeps live connections and TLS sessions
  TW_CURL_SET(CURLOPT_CURLU, url);
  TW_CURL_SET(CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for timeouts, which does not mix with a program that has
  // several threads.
  TW_CURL_SET(CURLOPT_NOSIGNAL, 1L);
  // A 3xx answer is returned to the caller like any other, and the request's headers are not sent
  // on to another host.
  TW_CURL_SET(CURLOPT_FOLLOWLOCATION, 0L);
  TW_CURL_SET(CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the host name, in addition to the chain check
  // above.
  TW_CURL_SET(CURLOPT_SSL_VERIFYHOST, 2L);
  if (options.ca_file) {
    TW_CURL_SET(CURLOPT_CAINFO, options.ca_file->c_str());
    // Clears the default certificate directory, so the given file is not merely added to it.
    TW_CURL_SET(CURLOPT_CAPATH, static_cast<char*>(nullptr));
  }
  // Loopback traffic never goes through a proxy from the environment.
  TW_CURL_SET(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  // libcurl reads a connect timeout of 0 as its default and a total timeout of 0 as none, so
  // neither means "no time".
  TW_CURL_SET(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(req.bounds.connect.count()));
  TW_CURL_SET(CURLOPT_TIMEOUT_MS, static_cast<long>(req.bounds.total.count()));
  TW_CURL_SET(CURLOPT_ERRORBUFFER, errbuf);
  TW_CURL_SET(CURLOPT_HTTPHEADER, headers);
  TW_CURL_SET(CURLOPT_HEADERFUNCTION, on_header);
  TW_CURL_SET(CURLOPT_HEADERDATA, &st);
  TW_CURL_SET(CURLOPT_WRITEFUNCTION, on_body);
  TW_CURL_SET(CURLOPT_WRITEDATA, &st);
  TW_CURL_SET(CURLOPT_PREREQFUNCTION, on_connected);
  TW_CURL_SET(CURLOPT_PREREQDATA, &st);
  if (req.method != "HEAD") {  // a HEAD answer announces a length it does not send
    // Makes libcurl refuse a larger announced length by itself; perform turns that result into the
    // over-cap message.
    TW_CURL_SET(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.max_answer_bytes));
  }

  const std::string& m = req.method;
  const bool with_body = (m == "POST" || m == "PUT");
  // Method names are compared exactly, so "get" in lower case is refused as unsupported.
  if (m == "GET") {
    TW_CURL_SET(CURLOPT_HTTPGET, 1L);
  } else if (m == "HEAD") {
    TW_CURL_SET(CURLOPT_NOBODY, 1L);
  } else if (m == "DELETE") {
    TW_CURL_SET(CURLOPT_CUSTOMREQUEST, "DELETE");
  } else if (!with_body) {
    return utils::fail("unsupported method " + m);
  }
  if (with_body) {
    TW_CURL_SET(CURLOPT_POST, 1L);
    // Changes only the method word. PUT otherwise goes through the POST path, so both kinds of
    // body work for it.
    if (m == "PUT") TW_CURL_SET(CURLOPT_CUSTOMREQUEST, "PUT");
    if (req.producer) {
      TW_CURL_SET(CURLOPT_READFUNCTION, on_read);
      TW_CURL_SET(CURLOPT_READDATA, &st);
      // Without a declared length the body runs until the producer returns zero bytes.
      if (req.producer_length) {
        TW_CURL_SET(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(*req.producer_length));
      }
    } else {
      // The size is given explicitly because the body may contain NUL bytes. libcurl keeps the
      // pointer without copying, so req.body must stay unchanged during the transfer.
      TW_CURL_SET(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
      TW_CURL_SET(CURLOPT_POSTFIELDS, req.body.data());
    }
  } else if (req.producer || !req.body.empty()) {
    // Refuses the request instead of silently leaving the body out.
    return utils::fail("a " + m + " request carries no body");
  }
  return {};
}

#undef TW_CURL_SET

utils::Result<Response> Client::Impl::perform(const Request& req) {
  auto checked = TW_TRY(detail::parse_checked_url(req.url));
  // Takes over the parsed URL handle, so it is freed on each return below.
  std::unique_ptr<CURLU, UrlDeleter> url(checked.handle);
  const bool tls = checked.endpoint.scheme == "https";

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  auto add = [&](const std::string& line) -> utils::Status {
    curl_slist* next = curl_slist_append(headers.get(), line.c_str());
    if (next == nullptr) return utils::fail("out of memory building request headers");
    // curl_slist_append returns the head of the list, usually the one already held, so ownership
    // is released first; a plain reset would free the list just extended. When the append fails,
    // the old list is still owned and freed as usual.
    headers.release();
    headers.reset(next);
    return {};
  };
  for (const auto& h : req.headers) {
    TW_TRY(check_header(h));
    // "Name;" is libcurl's way of sending a header with an empty value.
    TW_TRY(add(h.value.empty() ? h.name + ";" : h.name + ": " + h.value));
  }
  for (const char* name : {"Accept", "Expect", "Content-Type"}) {
    // A name with a bare colon tells libcurl to leave out the header it would add itself. For
    // Expect this avoids waiting for an interim answer before a body is sent; for Content-Type it
    // avoids the form type given to POST by default.
    if (!has_header(req.headers, name)) TW_TRY(add(std::string(name) + ":"));
  }

  CallState st;
  st.clock = clock;
  st.request = &req;
  st.easy = easy.get();
  char errbuf[CURL_ERROR_SIZE] = {};
  TW_TRY(configure(req, st, headers.get(), url.get(), errbuf));

  // Time spent checking the URL and building headers does not count towards the total bound.
  const auto start = clock->monotonic();
  st.last_activity = start;
  if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
    return utils::fail("libcurl refused the transfer");
  }
  CURLcode code = CURLE_OK;
  bool done = false;
  while (!done) {
    int running = 0;
    // The callbacks run inside this call and may set st.fault.
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      code = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &queued)) {
      if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy.get()) {
        code = msg->data.result;
        done = true;
      }
    }
    // Tested before the bounds, so an answer that completed during the last slice is not turned
    // into a timeout.
    if (done || st.fault != Fault::None) break;
    const auto now = clock->monotonic();
    if (now - start >= req.bounds.total) {
      st.fault = Fault::Total;
      break;
    }
    // The stall bound is optional. With 5 s set, a call whose last bytes moved 5 s ago ends here
    // even if the total bound leaves more time.
    if (req.bounds.stall && st.connected && now - st.last_activity >= *req.bounds.stall) {
      st.fault = Fault::Stall;
      break;
    }
    // Returns sooner when a socket is ready; otherwise the bounds are looked at again after 20 ms.
    curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(kPollSlice.count()), nullptr);
  }
  // Each way out of the loop comes through here, finished or not. The handle must leave the multi
  // handle before it can be added again by the next call.
  curl_multi_remove_handle(multi.get(), easy.get());
  // The URL, header list and body belong to this call: drop libcurl's
  // pointers to them before they go.
  curl_easy_setopt(easy.get(), CURLOPT_CURLU, nullptr);
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, nullptr);
  curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, nullptr);
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock->monotonic() - start);

  std::string failure;
  // A recorded fault decides first, since it is more exact than libcurl's result for the same
  // ending.
  switch (st.fault) {
    case Fault::Total:
      failure = fmt::format("timed out: no complete answer within the total bound of {} ms",
                            req.bounds.total.count());
      break;
    case Fault::Stall:
      failure = fmt::format("stalled: no bytes moved for {} ms (stall bound)",
                            req.bounds.stall->count());
      break;
    case Fault::OverCap:
      failure = st.over_cap_exact
                    ? fmt::format("answer of {} bytes is over the cap of {} bytes",
                                  st.over_cap_size, req.max_answer_bytes)
                    : fmt::format("answer of at least {} bytes is over the cap of {} bytes",
                                  st.over_cap_size, req.max_answer_bytes);
      break;
    case Fault::HeadersTooLong:
      failure = fmt::format("answer headers over {} bytes", kMaxAnswerHeaderBytes);
      break;
    case Fault::Producer: failure = st.producer_error; break;
    case Fault::None:
      // No result and no fault means curl_multi_perform itself failed, so there is no transfer
      // outcome to describe.
      if (!done) {
        failure = "libcurl transfer failed";
      } else if (code == CURLE_FILESIZE_EXCEEDED) {
        // libcurl refused the announced length before the headers ended.
        const auto announced = find_header(st.response.headers, "Content-Length");
        // An announced "70000" is quoted as the answer's size; if the header is absent or does not
        // parse, the message names the cap alone.
        const auto length = announced ? utils::parse_plus_digits_u64(*announced) : std::nullopt;
        failure = length ? fmt::format("answer of {} bytes is over the cap of {} bytes", *length,
                                       req.max_answer_bytes)
                         : fmt::format("answer over the cap of {} bytes", req.max_answer_bytes);
      } else if (code != CURLE_OK) {
        failure = describe_curl_failure(code, easy.get(), errbuf, req, tls);
      }
      break;
  }
  if (!failure.empty()) {
    TW_DEBUG("HTTP {} {} failed after {} ms: {}", req.method, url_for_log(req.url), elapsed.count(),
             failure);
    return utils::fail(failure);
  }
  // A complete answer is a success here whatever its status, so callers must judge 4xx and 5xx
  // themselves.
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &st.response.status);
  st.response.elapsed = elapsed;
  TW_DEBUG("HTTP {} {} -> {} ({} ms, {} bytes)", req.method, url_for_log(req.url), st.response.status,
           elapsed.count(), st.response.body.size());
  // The response is a member of st and would be copied, body included, without the explicit move.
  return std::move(st.response);
}

}  // namespace tarnwick::http
