/*
 * Decides which URLs the client may use, with libcurl doing the parsing. `parse_checked_url` runs
 * the checks and hands on the parsed handle, while `check_url` runs the same checks and frees it,
 * so the two cannot disagree. Refusals quote the URL through `url_for_log`, which makes a parse of
 * its own with looser scheme rules and falls back to cutting the text.
 */
#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "http/http.hpp"
#include "http/http_internal.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::http {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// libcurl allocates the text, so it is copied and given back with `curl_free`. A part the URL
// lacks and a failed read both come back as none.
std::optional<std::string> url_part(CURLU* u, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(u, part, &text, flags) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string out(text);
  curl_free(text);
  return out;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool is_loopback_host(std::string_view host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  if (iequals(host, "localhost")) return true;
  const std::string text(host);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
    static const in6_addr loop = IN6ADDR_LOOPBACK_INIT;
    return std::equal(std::begin(v6.s6_addr), std::end(v6.s6_addr), std::begin(loop.s6_addr));
  }
  return false;
}

namespace detail {

utils::Result<CheckedUrl> parse_checked_url(std::string_view url) {
  global_init();
  UrlHandle u(curl_url());
  if (!u) return utils::fail("out of memory parsing a URL");
  const std::string text(url);
  // With flags 0 a URL without a scheme is refused, not guessed.
  if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return utils::fail("not a usable URL: " + url_for_log(url));
  }
  Endpoint ep;
  ep.scheme = url_part(u.get(), CURLUPART_SCHEME).value_or("");
  ep.host = url_part(u.get(), CURLUPART_HOST).value_or("");
  const auto port = url_part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (ep.scheme != "http" && ep.scheme != "https") {
    return utils::fail("only http and https URLs are used: " + url_for_log(url));
  }
  if (ep.host.empty()) return utils::fail("URL without a host: " + url_for_log(url));
  if (port) ep.port = static_cast<uint16_t>(std::stoul(*port));
  if (ep.scheme == "http" && !is_loopback_host(ep.host)) {
    return utils::fail("clear-text http is allowed only to a loopback host: " + url_for_log(url));
  }
  // `release` stops `UrlHandle` from freeing the parse; each earlier return still frees it.
  return CheckedUrl{std::move(ep), u.release()};
}

}  // namespace detail

utils::Result<Endpoint> check_url(std::string_view url) {
  auto checked = TW_TRY(detail::parse_checked_url(url));
  curl_url_cleanup(checked.handle);
  return checked.endpoint;
}

std::string url_for_log(std::string_view url) {
  global_init();
  UrlHandle u(curl_url());
  const std::string text(url);
  if (u && curl_url_set(u.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) ==
               CURLUE_OK) {
    curl_url_set(u.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_FRAGMENT, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_OPTIONS, nullptr, 0);
    if (auto shown = url_part(u.get(), CURLUPART_URL)) return *shown;
  }
  // Unparsable: keep what comes before any query or fragment, and nothing
  // before an '@' that could be a user part.
  std::string_view kept = url.substr(0, url.find_first_of("?#"));
  if (const auto at = kept.rfind('@'); at != std::string_view::npos) kept.remove_prefix(at + 1);
  return utils::debug_quote(kept);
}

}  // namespace tarnwick::http
