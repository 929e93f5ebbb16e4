// Cloud-only activation: which endpoint, if any, the cloud-only service is
// used at, and the two URL tests behind that decision.
//
// An endpoint given by the local operator (the override) only has to be a
// usable URL. An endpoint read from the feature-flag file must also lie on
// a trusted host (the local machine or a host under one of the built-in
// domain suffixes): the flag file is fleet configuration, and a URL planted
// there must not make the scanner upload customer files to a foreign host.
//
// One reading of a URL: the endpoint parser below and libcurl, which makes
// the connection, must read the same scheme, host and port, or the URL is
// not used. Otherwise an authority such as "trusted.host\@other.host" is
// judged by one host and connected to another.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <array>

#include "cloudonly/cloudonly.hpp"
#include "http/http.hpp"
#include "utils/digits.hpp"
#include "utils/text.hpp"

namespace tarnwick::cloudonly {
namespace {

constexpr uint32_t kMaxPort = 65535;

bool printable_ascii(std::string_view text) {
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x21 || b > 0x7E) return false;
  }
  return true;
}

bool parses_ipv4(const std::string& text, in_addr* out = nullptr) {
  in_addr a{};
  if (::inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
  if (out != nullptr) *out = a;
  return true;
}

bool parses_ipv6(const std::string& text, in6_addr* out = nullptr) {
  in6_addr a{};
  if (::inet_pton(AF_INET6, text.c_str(), &a) != 1) return false;
  if (out != nullptr) *out = a;
  return true;
}

// An optional single "+", then decimal digits, at most 65535.
std::optional<uint16_t> parse_port(std::string_view port) {
  const auto value = utils::parse_plus_digits_u64(port);
  if (!value || *value > kMaxPort) return std::nullopt;
  return static_cast<uint16_t>(*value);
}

// Whether libcurl (through the HTTP layer's reader, the one the client
// connects with) reads the URL with the same scheme, host (ASCII
// lower-cased on both sides) and port as `parts`; a URL without a port is
// read with its scheme's default.
bool curl_reads_alike(std::string_view url, const SchemeHost& parts) {
  const auto endpoint = http::check_url(url);
  if (!endpoint) return false;
  const uint16_t port = parts.port.value_or(parts.scheme == "https" ? 443 : 80);
  return endpoint->scheme == parts.scheme &&
         utils::ascii_lower(endpoint->host) == utils::ascii_lower(parts.host) &&
         endpoint->port == port;
}

// The host without its brackets is a loopback address (127.x.x.x or ::1).
bool is_loopback_host(std::string_view host) {
  while (!host.empty() && host.front() == '[') host.remove_prefix(1);
  while (!host.empty() && host.back() == ']') host.remove_suffix(1);
  const std::string bare(host);
  in_addr v4{};
  if (parses_ipv4(bare, &v4)) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (parses_ipv6(bare, &v6)) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

}  // namespace

std::optional<SchemeHost> split_scheme_host(std::string_view url) {
  if (!printable_ascii(url)) return std::nullopt;
  SchemeHost out;
  std::string_view rest;
  if (url.starts_with("https://")) {
    out.scheme = "https";
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    out.scheme = "http";
    rest = url.substr(7);
  } else {
    return std::nullopt;
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?\\#"));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
    if (authority.substr(0, at).find('@') != std::string_view::npos) return std::nullopt;
    authority.remove_prefix(at + 1);
  }
  if (authority.starts_with("[")) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string inside(authority.substr(1, close - 1));
    if (!parses_ipv4(inside) && !parses_ipv6(inside)) return std::nullopt;
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      out.port = parse_port(after.substr(1));
      if (!out.port) return std::nullopt;
    }
    out.host = "[" + inside + "]";
  } else {
    std::string_view host = authority;
    if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      const std::string_view port = authority.substr(colon + 1);
      if (port.find(':') != std::string_view::npos) return std::nullopt;
      out.port = parse_port(port);
      if (!out.port) return std::nullopt;
    }
    if (host.empty() || host.find_first_of(" @[]") != std::string_view::npos) return std::nullopt;
    out.host = utils::ascii_lower(host);
  }
  if (!curl_reads_alike(url, out)) return std::nullopt;
  return out;
}

bool is_usable_cloud_only_url(std::string_view url) {
  const auto parts = split_scheme_host(url);
  if (!parts) return false;
  if (parts->scheme == "https") return true;
  return parts->host == "localhost" || is_loopback_host(parts->host);
}

bool is_trusted_flag_origin(std::string_view url) {
  const auto parts = split_scheme_host(url);
  if (!parts) return false;
  if (parts->host == "localhost" || is_loopback_host(parts->host)) return true;
  for (std::string_view suffix : kTrustedDomainSuffixes) {
    if (parts->host.size() >= suffix.size() && parts->host.ends_with(suffix)) return true;
  }
  return false;
}

CloudOnlyActivation decide_cloud_only_activation(bool flag_enabled,
                                                 const std::vector<std::string>& flag_params,
                                                 const std::optional<std::string>& override_url,
                                                 const std::optional<std::string>& server_id) {
  using Kind = CloudOnlyActivation::Kind;
  const bool has_server_id = server_id.has_value();
  const auto chosen = [has_server_id](std::string url) {
    if (!has_server_id) return CloudOnlyActivation{Kind::MissingToken, {}};
    return CloudOnlyActivation{Kind::Enabled, std::move(url)};
  };
  if (override_url) {
    const std::string_view u = utils::trim_unicode_whitespace(*override_url);
    if (!u.empty()) {
      if (is_usable_cloud_only_url(u)) return chosen(std::string(u));
      return CloudOnlyActivation{Kind::InvalidUrl, std::string(u)};
    }
  }
  if (!flag_enabled) return CloudOnlyActivation{Kind::FlagDisabled, {}};
  if (flag_params.empty()) return chosen(std::string(kDefaultEndpoint));
  const std::string_view p = utils::trim_unicode_whitespace(flag_params.front());
  if (p.empty()) return CloudOnlyActivation{Kind::UrlKillSwitch, {}};
  if (is_usable_cloud_only_url(p) && is_trusted_flag_origin(p)) return chosen(std::string(p));
  return CloudOnlyActivation{Kind::InvalidUrl, std::string(p)};
}

}  // namespace tarnwick::cloudonly
